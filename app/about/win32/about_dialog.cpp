// frmAbout's window: built from its design table at the dialog's DPI, driven by the dialog manager.
#include "app/about/win32/about_dialog.h"

#include "app/about/about_design.h"
#include "app/about/sys_info.h"
#include "app/about/win32/win_about_platform.h"
#include "app/win32/resource.h"
#include "win32/dpi.h"
#include "win32/message_box.h"
#include "win32/unique_handle.h"
#include "win32/window_base.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tarnwick {
namespace {

// Builds the About dialog from kAboutControls and runs it modally. ShowAbout puts an AboutDialog
// on the stack, and window messages reach it through HandleMessage, which hands each one to its
// handler. OnInitDialog creates the controls without size or font, then ApplyDpi dresses and
// places them; a later DPI change goes through ApplyDpi again. System Info passes through the
// AboutPlatform the caller supplied, so that object must outlive the dialog. The assertion keeps
// the design table's own number for cmdOK equal to the id the dialog manager sends for Enter.
static_assert(cmdOK == IDOK);

DWORD StyleOf(AboutKind kind) {
    switch (kind) {
    case AboutKind::DefButton:
        return BS_DEFPUSHBUTTON | WS_TABSTOP;
    case AboutKind::Button:
        return BS_PUSHBUTTON | WS_TABSTOP;
    case AboutKind::Picture:
        // Between the buttons in the tab order, but a picture cannot hold the focus: no tab stop.
        return SS_ICON | SS_CENTERIMAGE;
    case AboutKind::Label:
        // SS_NOPREFIX shows an ampersand in a label as it is instead of underlining the next
        // letter.
        return SS_LEFT | SS_NOPREFIX;
    case AboutKind::Line:
        // An owner-drawn static makes the dialog receive WM_DRAWITEM, which is where OnDrawItem
        // paints the line.
        return SS_OWNERDRAW;
    }
    return 0;
}

const wchar_t* ClassOf(AboutKind kind) {
    return kind == AboutKind::DefButton || kind == AboutKind::Button ? L"BUTTON" : L"STATIC";
}

// Every label's text shows whole in its designed rectangle, wrapped, in `font`.
bool LabelsFit(HFONT font, UINT dpi) {
    // The height is measured in the candidate font. At 96 dpi the description has 259 by 54
    // pixels, so a wrapped height of 54 passes and 55 fails.
    return AboutLabelsFit(
        [font](const wchar_t* text, int width) { return WrappedTextHeight(font, text, width); },
        dpi);
}

class AboutDialog : public WindowBase<AboutDialog> {
public:
    explicit AboutDialog(AboutPlatform& platform) : platform_(platform) {}

    // Returns once the dialog is closed; `owner` is disabled until then.
    void ShowModal(HWND owner);

private:
    friend WindowBase<AboutDialog>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnInitDialog();
    void OnCommand(int id);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    LRESULT OnCtlColorStatic(HDC dc, HWND control);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void ApplyDpi(UINT dpi);
    void PlaceAtDesignedCorner(UINT dpi);
    HWND Control(AboutControlId id) const;

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    AboutPlatform& platform_;
    // Runs parallel to kAboutControls: the same index gives a control's window and its design.
    // Empty until OnInitDialog fills it.
    std::array<HWND, kAboutControls.size()> controls_{};
    UniqueFont font_;
    UniqueIcon icon_;
};

} // namespace

void AboutDialog::ShowModal(HWND owner) {
    RunModalDialog(owner);
    // The child windows went with the dialog, so their handles must not be kept.
    controls_ = {};
}

LRESULT AboutDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    }
    return FALSE;
}

bool AboutDialog::OnInitDialog() {
    const UINT dpi = GetDpiForWindow(window_);
    for (std::size_t i = 0; i < kAboutControls.size(); ++i) {
        const auto& design = kAboutControls[i];
        // WS_GROUP on every control makes each its own group, so the arrow keys do not move
        // between them. Creation in table order sets the tab order.
        controls_[i] =
            CreateWindowExW(0, ClassOf(design.kind), design.caption ? design.caption : L"",
                            WS_CHILD | WS_VISIBLE | WS_GROUP | StyleOf(design.kind), 0, 0, 0, 0,
                            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)),
                            GetModuleHandleW(nullptr), nullptr);
    }
    ApplyDpi(dpi);
    PlaceAtDesignedCorner(dpi);
    Form_Load();
    // WM_NEXTDLGCTL moves the focus and keeps the default button's state in step, which a bare
    // SetFocus would not.
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(cmdOK)), TRUE);
    return false; // the focus is set
}

void AboutDialog::OnCommand(int id) {
    switch (id) {
    case IDOK:
    case IDCANCEL: // cmdOK is the cancel button too
        cmdOK_Click();
        break;
    case cmdSysInfo:
        cmdSysInfo_Click();
        break;
    }
}

void AboutDialog::OnDpiChanged(UINT dpi, const RECT& suggested) {
    ApplyDpi(dpi);
    // The system's suggested rectangle is already the outer window at the new DPI, so it needs no
    // frame adjustment.
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT AboutDialog::OnCtlColorStatic(HDC dc, HWND control) {
    const AboutControlDesign* design = AboutDesignOf(GetDlgCtrlID(control));
    if (design == nullptr || design->colour == kSysColour)
        return FALSE; // the dialog's own colours
    SetTextColor(dc, design->colour);
    // Text is drawn on its own background colour, which has to match the brush returned below or
    // the letters would sit in differently coloured boxes.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void AboutDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const AboutControlDesign* design = AboutDesignOf(static_cast<int>(item.CtlID));
    if (design == nullptr || design->kind != AboutKind::Line)
        return;
    SetDCBrushColor(item.hDC, design->colour);
    // DC_BRUSH is a stock object that takes the colour set above, so there is nothing to delete.
    // At 96 dpi grey Line1_1 fills rows 163 to 164 and white Line1_0 rows 164 to 166, which
    // together look like an etched rule.
    FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void AboutDialog::ApplyDpi(UINT dpi) {
    UniqueFont font =
        CreateFittingFont(dpi, [dpi](HFONT candidate) { return LabelsFit(candidate, dpi); });
    UniqueIcon icon = LoadIconForDpi(GetModuleHandleW(nullptr), IDI_TARNWICK, dpi, false);
    // A program built without our icon (a test) still shows an icon.
    HICON shown = icon ? icon.Get() : LoadIconW(nullptr, IDI_APPLICATION);
    for (std::size_t i = 0; i < kAboutControls.size(); ++i) {
        if (font)
            SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
        if (kAboutControls[i].kind == AboutKind::Picture)
            SendMessageW(controls_[i], STM_SETICON, reinterpret_cast<WPARAM>(shown), 0);
        // Positions are relative to the client area. cmdOK's left of 4245 twips is 283 pixels at
        // 96 dpi; at 144 dpi it is 424.5, rounded to 425.
        PlaceWindow(controls_[i], AboutControlRect(kAboutControls[i], dpi));
    }
    // Only now that no control uses the old ones any more.
    font_ = std::move(font);
    icon_ = std::move(icon);
}

void AboutDialog::PlaceAtDesignedCorner(UINT dpi) {
    RECT rect = ToRect(AboutClientRect(dpi));
    // The design gives the client area, so the frame and title bar are added outside it. At 96 dpi
    // the client corner stays at 156, 129 and the window itself starts further up and left.
    AdjustWindowRectExForDpi(&rect, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)),
                             dpi);
    SetWindowPos(window_, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Looks the id up in the design table and returns the window at the same index; nullptr for an id
// the table lacks.
HWND AboutDialog::Control(AboutControlId id) const {
    for (std::size_t i = 0; i < kAboutControls.size(); ++i)
        if (kAboutControls[i].id == id)
            return controls_[i];
    return nullptr;
}

// Fills in texts that the design table leaves as nullptr. The controls must exist by now, since
// Control reads their handles.
void AboutDialog::Form_Load() {
    SetWindowTextW(window_, AboutCaption().c_str());
    SetWindowTextW(Control(lblVersion), ProgramVersionText().c_str());
    SetWindowTextW(Control(lblTitle), kAppTitle);
}

void AboutDialog::cmdOK_Click() {
    // EndDialog only marks the dialog to close; the modal loop ends after this handler returns.
    // ShowModal ignores the result code.
    EndDialog(window_, IDOK);
}

void AboutDialog::cmdSysInfo_Click() {
    // Owned by the dialog rather than the main window, so the message appears over it.
    WinMessageBox messageBox(window_);
    StartSysInfo(platform_, messageBox);
}

void ShowAbout(HWND owner, AboutPlatform& platform) {
    AboutDialog dialog(platform);
    dialog.ShowModal(owner);
}

void ShowAbout(HWND owner) {
    // The local platform is enough because the call below returns only once the dialog has closed.
    WinAboutPlatform platform;
    ShowAbout(owner, platform);
}

} // namespace tarnwick
