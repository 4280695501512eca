// The main window's pieces, built from the design table at the window's DPI.
#include "app/window_building.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick {
namespace {

// Turns entries of the design table into Win32 child controls, a menu bar, a label font and a
// frame size. ClassOf chooses an entry's window class and styles, ControlRect converts its twips
// to client pixels, and CreateDesignedControl joins the two into one window. That window gets the
// plain ControlRect place and no font; OptionRect and FitLabel only compute adjusted rectangles
// for a caller to apply.
struct ControlClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ControlClass ClassOf(const ControlDesign& control) {
    const DWORD tabStop = WS_TABSTOP;
    switch (control.kind) {
    case ControlKind::Label:
        return {L"STATIC", control.note == ControlNote::RightAligned ? DWORD{SS_RIGHT} : 0, 0};
    case ControlKind::TextBox: {
        // Inputs are tab stops; outputs are disabled, so they take no focus and no typing.
        const DWORD role = control.note == ControlNote::Output ? DWORD{WS_DISABLED} : tabStop;
        return {L"EDIT", DWORD{ES_LEFT | ES_AUTOHSCROLL} | role, WS_EX_CLIENTEDGE};
    }
    case ControlKind::Button:
        return {L"BUTTON", DWORD{BS_PUSHBUTTON} | tabStop, 0};
    case ControlKind::Frame:
        return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::Option: {
        // Only the selected option of a frame is its tab stop; the button moves it when checked.
        const DWORD role = control.note == ControlNote::Selected ? tabStop : 0;
        return {L"BUTTON", DWORD{BS_AUTORADIOBUTTON} | role, 0};
    }
    }
    return {L"STATIC", 0, 0};
}

} // namespace

// A framed control's position is relative to its frame, so the frame's origin is added first.
// Adding in twips rounds only once: 100 + 205 twips at 96 dpi gives pixel 20, while rounding each
// part would give 7 + 14 = 21.
RECT ControlRect(const ControlDesign& control, UINT dpi) {
    int left = control.left;
    int top = control.top;
    if (control.frame != ControlId::None) {
        left += Design(control.frame).left;
        top += Design(control.frame).top;
    }
    const int x = TwipsToPixels(left, dpi);
    const int y = TwipsToPixels(top, dpi);
    return {x, y, x + TwipsToPixels(control.width, dpi), y + TwipsToPixels(control.height, dpi)};
}

HWND CreateDesignedControl(const ControlDesign& control, bool startsGroup, HWND parent,
                           HINSTANCE instance, UINT dpi) {
    const ControlClass cls = ClassOf(control);
    const RECT rect = ControlRect(control, dpi);
    const DWORD style = WS_CHILD | WS_VISIBLE | cls.style | (startsGroup ? WS_GROUP : 0);
    // For a child window the menu argument carries the control's id, which its WM_COMMAND messages
    // report.
    HWND window = CreateWindowExW(cls.exStyle, cls.className, control.caption, style, rect.left,
                                  rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                                  instance, nullptr);
    if (window == nullptr)
        return nullptr;
    if (control.kind == ControlKind::TextBox)
        SendMessageW(window, EM_SETLIMITTEXT, 0, 0); // no length limit beyond the control's own
    if (control.note == ControlNote::Selected)
        SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
    return window;
}

// Scans all the controls, so the nearest option to the right decides whatever the table's order:
// an option spanning 10 to 90 with neighbours starting at 70 and 120 ends at 70. Only exactly
// equal design tops count as one row.
RECT OptionRect(const ControlDesign& option, UINT dpi) {
    RECT rect = ControlRect(option, dpi);
    for (const ControlDesign& other : MainControls()) {
        if (other.kind == ControlKind::Option && other.frame == option.frame &&
            other.top == option.top && other.left > option.left)
            rect.right = std::min(rect.right, ControlRect(other, dpi).left);
    }
    return rect;
}

// A caption of 80 pixels in a label from 100 to 160 moves the left edge to 80; one of 200 would
// need -40 and stops at the client's edge, 0. A caption that already fits changes nothing.
RECT FitLabel(RECT designed, int captionWidth) {
    if (captionWidth > designed.right - designed.left)
        designed.left = std::max(0L, designed.right - captionWidth);
    return designed;
}

namespace {

bool LabelsFit(HFONT font, UINT dpi) {
    for (const ControlDesign& control : MainControls()) {
        // Measured against the right edge, not the width, because FitLabel can widen a label as
        // far left as 0.
        if (control.kind == ControlKind::Label &&
            CaptionWidth(font, control.caption) > ControlRect(control, dpi).right)
            return false;
    }
    return true;
}

} // namespace

UniqueFont CreateLabelFont(UINT dpi) {
    return CreateFittingFont(dpi, [dpi](HFONT font) { return LabelsFit(font, dpi); });
}

UniqueMenu CreateMainMenu() {
    UniqueMenu bar(CreateMenu());
    if (!bar)
        return bar;
    for (const MenuDesign& menu : MainMenu()) {
        UniqueMenu popup(CreatePopupMenu());
        // The popup is filled before it joins the bar. Until Release, its own handle still
        // destroys it, so a failure at any step frees both the popup and the bar with the popups
        // already attached.
        if (!popup ||
            !AppendMenuW(popup.Get(), MF_STRING, static_cast<UINT_PTR>(menu.item),
                         menu.itemCaption) ||
            !AppendMenuW(bar.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Get()),
                         menu.caption))
            return UniqueMenu();
        popup.Release(); // the bar owns it now
    }
    return bar;
}

SIZE MainWindowSize(DWORD style, DWORD exStyle, UINT dpi) {
    RECT rect{0, 0, TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi)};
    AdjustWindowRectExForDpi(&rect, style, TRUE, exStyle, dpi);
    // The adjusted left and top are usually negative, so the size is the difference of the edges,
    // not right and bottom alone.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace tarnwick
