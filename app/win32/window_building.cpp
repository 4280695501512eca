// The windows' pieces, built from their design tables at the window's DPI.
#include "app/win32/window_building.h"

#include "app/form/main_layout.h"
#include "app/picture/win32/profile_view.h"
#include "win32/dpi.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace tarnwick {
namespace {

struct ControlClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ControlClass LabelClass(ControlNote note) {
    switch (note) {
    case ControlNote::RightAligned:
        return {L"STATIC", SS_RIGHT, 0};
    case ControlNote::Status: // SS_NOTIFY: its tooltip sees the mouse
        return {L"STATIC", DWORD{SS_LEFT | SS_ENDELLIPSIS | SS_NOPREFIX | SS_NOTIFY}, 0};
    case ControlNote::StatusLines: // wrapped: a line not understood has room to say why
        return {L"STATIC", DWORD{SS_LEFT | SS_NOPREFIX}, 0};
    default:
        return {L"STATIC", SS_LEFT, 0};
    }
}

// Inputs are tab stops; outputs are disabled, so they take no focus and no typing; figures are
// read-only tab stops, so that they show plainly, a keyboard or screen reader reaches them, and
// they can be copied from.
DWORD BoxRole(ControlNote note) {
    if (note == ControlNote::Output)
        return WS_DISABLED;
    if (note == ControlNote::ReadOnly)
        return ES_READONLY | WS_TABSTOP;
    return WS_TABSTOP;
}

ControlClass ClassOf(const ControlDesign& control) {
    const DWORD tabStop = WS_TABSTOP;
    const DWORD box = ES_LEFT | ES_AUTOHSCROLL;
    switch (control.kind) {
    case ControlKind::Label:
        return LabelClass(control.note);
    case ControlKind::TextBox:
        return {L"EDIT", box | BoxRole(control.note), WS_EX_CLIENTEDGE};
    case ControlKind::MultiLineBox: { // lines as typed, unwrapped however narrow
        // Enter makes a new line where one can be typed; in a read-only box it is the default
        // button's, as everywhere else in its window.
        const DWORD enter = control.note == ControlNote::ReadOnly ? 0 : ES_WANTRETURN;
        return {L"EDIT",
                box | BoxRole(control.note) | ES_MULTILINE | enter | ES_AUTOVSCROLL | WS_VSCROLL,
                WS_EX_CLIENTEDGE};
    }
    case ControlKind::Button:
        return {L"BUTTON", DWORD{BS_PUSHBUTTON} | tabStop, 0};
    case ControlKind::Frame:
        return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::CheckBox:
        return {L"BUTTON", DWORD{BS_AUTOCHECKBOX} | tabStop, 0};
    case ControlKind::Option: {
        // Only the selected option of a frame is its tab stop; the button moves it when checked.
        const DWORD role = control.note == ControlNote::Selected ? tabStop : 0;
        return {L"BUTTON", DWORD{BS_AUTORADIOBUTTON} | role, 0};
    }
    case ControlKind::Picture: // seen by a screen reader under its caption, its name
        return {ProfileView::kClassName, 0, 0};
    case ControlKind::List: // the common controls' own class, registered by the window using it
        return {WC_LISTVIEWW,
                tabStop | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", 0, 0};
}

} // namespace

HWND CreateDesignedControl(const ControlDesign& control, const PixelRect& place, bool startsGroup,
                           HWND parent, HINSTANCE instance, HFONT font, bool visible,
                           void* picture) {
    const ControlClass cls = ClassOf(control);
    const DWORD style =
        WS_CHILD | (visible ? WS_VISIBLE : 0) | cls.style | (startsGroup ? WS_GROUP : 0);
    HWND window = CreateWindowExW(cls.exStyle, cls.className, control.caption, style, place.left,
                                  place.top, place.Width(), place.Height(), parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id.Value())),
                                  instance, picture);
    if (window == nullptr)
        return nullptr;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control.kind == ControlKind::TextBox || control.kind == ControlKind::MultiLineBox)
        SendMessageW(window, EM_SETLIMITTEXT, 0, 0); // no length limit beyond the control's own
    if (control.note == ControlNote::Selected)
        SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
    return window;
}

UniqueAccelerators CreateMainAccelerators() {
    ACCEL keys[] = {{FVIRTKEY, VK_F2, static_cast<WORD>(MenuId::mnuProfile)},
                    {FVIRTKEY, VK_F3, static_cast<WORD>(MenuId::mnuPlan)},
                    {FVIRTKEY | FCONTROL | FSHIFT, 'C', static_cast<WORD>(MenuId::mnuCopyPicture)}};
    return UniqueAccelerators(CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys))));
}

UniqueFont CreateLabelFont(UINT dpi) {
    return CreateFittingFont(dpi, [dpi](HFONT font) {
        return LabelsFit(
            MainControls(), [font](const wchar_t* caption) { return CaptionWidth(font, caption); },
            dpi);
    });
}

PixelRect PlacedRectInFont(const ControlDesign& control, UINT dpi, HFONT font) {
    const int captionWidth =
        control.kind == ControlKind::Label ? CaptionWidth(font, control.caption) : 0;
    return PlacedRect(control, dpi, captionWidth);
}

UniqueMenu CreateMainMenu() {
    UniqueMenu bar(CreateMenu());
    if (!bar)
        return bar;
    const auto items = MainMenu();
    for (std::size_t first = 0; first < items.size();) {
        UniqueMenu popup(CreatePopupMenu());
        if (!popup)
            return UniqueMenu();
        std::size_t item = first;
        for (; item < items.size() && std::wstring_view(items[item].name) == items[first].name;
             ++item) {
            const UINT flags = MF_STRING | (items[item].checkItem ? MF_UNCHECKED : 0);
            if (!AppendMenuW(popup.Get(), flags, static_cast<UINT_PTR>(items[item].item),
                             items[item].itemCaption))
                return UniqueMenu();
        }
        if (!AppendMenuW(bar.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Get()),
                         items[first].caption))
            return UniqueMenu();
        popup.Release(); // the bar owns it now
        first = item;
    }
    return bar;
}

SIZE MainWindowSize(DWORD style, DWORD exStyle, UINT dpi, bool withPanel) {
    const PixelSize client = MainClientSize(dpi, withPanel);
    RECT rect{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&rect, style, TRUE, exStyle, dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void PlaceDialogOverOwner(HWND dialog, PixelSize client, UINT dpi) {
    RECT rect{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&rect, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HWND ownerWindow = GetWindow(dialog, GW_OWNER);
    RECT owner{};
    GetWindowRect(ownerWindow, &owner);
    LONG left = (owner.left + owner.right - width) / 2;
    LONG top = (owner.top + owner.bottom - height) / 2;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(ownerWindow, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        left = std::max(work.left, std::min(left, work.right - width));
        top = std::max(work.top, std::min(top, work.bottom - height));
    }
    SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace tarnwick
