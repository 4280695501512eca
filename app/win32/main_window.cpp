// frmMain's window procedure and its event handlers, one per control event.
#include "app/win32/main_window.h"

#include "app/about/win32/about_dialog.h"
#include "app/form/main_layout.h"
#include "app/win32/resource.h"
#include "app/win32/window_building.h"
#include "win32/dpi.h"

#include <utility>

namespace tarnwick {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
// Without WS_MAXIMIZEBOX beside WS_MINIMIZEBOX the maximize box is shown, disabled.
constexpr DWORD kExStyle = 0;

// Sent to ourselves once the event that brought the focus into a box is over: a mouse click
// places the caret after the box has reported its focus, which would undo the selection.
constexpr UINT kSelectAllAgain = WM_APP + 1;
// Posted by the link's thread each time a read has ended.
constexpr UINT kReadsDone = WM_APP + 2;

} // namespace

struct MainWindow::EventWiring {
    int id;
    int notification;
    void (MainWindow::*handler)();
};

// Menu items arrive with notification 0, as BN_CLICKED does; their ids never meet a control's.
const MainWindow::EventWiring MainWindow::kEvents[] = {
    {int(ControlId::txtAltitudeNow), EN_CHANGE, &MainWindow::txtAltitudeNow_Change},
    {int(ControlId::txtAltitudeTarget), EN_CHANGE, &MainWindow::txtAltitudeTarget_Change},
    {int(ControlId::txtSpeed), EN_CHANGE, &MainWindow::txtSpeed_Change},
    {int(ControlId::txtMilesRemaining), EN_CHANGE, &MainWindow::txtMilesRemaining_Change},
    {int(ControlId::txtAltitudeNow), EN_SETFOCUS, &MainWindow::txtAltitudeNow_GotFocus},
    {int(ControlId::txtAltitudeTarget), EN_SETFOCUS, &MainWindow::txtAltitudeTarget_GotFocus},
    {int(ControlId::txtSpeed), EN_SETFOCUS, &MainWindow::txtSpeed_GotFocus},
    {int(ControlId::txtMilesRemaining), EN_SETFOCUS, &MainWindow::txtMilesRemaining_GotFocus},
    {int(ControlId::btnReadFromFS), BN_CLICKED, &MainWindow::btnReadFromFS_Click},
    {int(ControlId::btnReadFSDistance), BN_CLICKED, &MainWindow::btnReadFSDistance_Click},
    {int(MenuId::mnuExit), 0, &MainWindow::mnuExit_Click},
    {int(MenuId::mnuAbout), 0, &MainWindow::mnuAbout_Click},
    {int(MenuId::mnuProfile), 0, &MainWindow::mnuProfile_Click},
    {int(MenuId::mnuFollow), 0, &MainWindow::mnuFollow_Click},
    {int(ControlId::chkFollow), BN_CLICKED, &MainWindow::chkFollow_Click},
};

MainWindow::MainWindow(SettingsStore& store, wchar_t decimalSeparator)
    : inputs_(texts_, store, decimalSeparator), panel_(store, decimalSeparator),
      decimalSeparator_(decimalSeparator) {}

MainWindow::~MainWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

bool MainWindow::Create(HINSTANCE instance) {
    instance_ = instance;
    WNDCLASSEXW windowClass{};
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass))
        return false;
    const SIZE size = MainWindowSize(kStyle, kExStyle, GetDpiForSystem(), false);
    if (!CreateWindowFor(kExStyle, kClassName, L"Tarnwick", kStyle, kDefaultPosition, size, nullptr,
                         instance))
        return false;
    messageBox_.SetOwner(window_);
    HWND window = window_;
    link_ = std::make_unique<LinkWorker>(linkPort_, &AnsiText,
                                         [window] { PostMessageW(window, kReadsDone, 0, 0); });
    // Given to the window only once it exists, so that a failed creation cannot destroy it twice.
    UniqueMenu menu = CreateMainMenu();
    if (menu && SetMenu(window_, menu.Get()))
        menu.Release(); // the window owns it now
    accelerators_ = CreateMainAccelerators();
    eventsOn_ = true;
    Form_Load();
    return true;
}

void MainWindow::Show(int showCommand) {
    lastFocus_ = Control(ControlId::txtMilesRemaining);
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    if (GetFocus() != lastFocus_)
        SetFocus(lastFocus_);
}

HWND MainWindow::Control(ControlId id) const {
    if (InPanel(id))
        return panel_.Control(id);
    const std::size_t index = ControlIndex(id);
    return index < controls_.size() ? controls_[index] : nullptr;
}

bool MainWindow::IsSelected(ControlId option) const {
    return SendMessageW(Control(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void MainWindow::SetInputText(Field input, const std::wstring& text) {
    texts_.SetText(input, text); // the box's EN_CHANGE runs its change handling
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        if (const auto brush = panel_.OnCtlColorStatic(reinterpret_cast<HDC>(wParam),
                                                       reinterpret_cast<HWND>(lParam)))
            return *brush;
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_SETFOCUS:
        if (lastFocus_ != nullptr)
            SetFocus(lastFocus_);
        return 0;
    case WM_NEXTDLGCTL:
        OnNextDialogControl(wParam, lParam);
        return 0;
    case kReadsDone:
        OnReadsDone();
        return 0;
    case WM_TIMER:
        if (wParam == kFollowTimer)
            OnFollowTimer();
        return 0;
    case kSelectAllAgain:
        SelectAllAgain(static_cast<ControlId>(wParam));
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        // Within the send that is running, if any: the last read's link and its global atom go.
        link_->Stop();
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        controls_.fill(nullptr);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// Each control is made once, at its place for the window's DPI and in its font.
bool MainWindow::OnCreate() {
    const UINT dpi = GetDpiForWindow(window_);
    DpiResources resources = MakeDpiResources(dpi);
    const ControlKind none = ControlKind::Label;
    ControlKind previous = none;
    for (ControlId id : MainTabOrder()) {
        const ControlDesign& design = Design(id);
        const bool startsGroup =
            design.kind != ControlKind::Option || previous != ControlKind::Option;
        HWND control = CreateDesignedControl(design, startsGroup, window_, instance_, dpi,
                                             FontFor(design, resources));
        if (control == nullptr)
            return false;
        controls_[ControlIndex(id)] = control;
        if (const auto field = FieldOf(id))
            texts_.Attach(*field, control);
        previous = design.kind;
    }
    panel_.Attach(window_, instance_, resources.font.Get());
    UseDpiResources(std::move(resources));
    const SIZE size = MainWindowSize(kStyle, kExStyle, dpi, false);
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

MainWindow::DpiResources MainWindow::MakeDpiResources(UINT dpi) const {
    return {CreateMessageFont(dpi), CreateLabelFont(dpi),
            LoadIconForDpi(instance_, IDI_TARNWICK, dpi, false),
            LoadIconForDpi(instance_, IDI_TARNWICK, dpi, true)};
}

// The old fonts and icons are destroyed only once nothing uses them any more.
void MainWindow::UseDpiResources(DpiResources resources) {
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(resources.bigIcon.Get()));
    SendMessageW(window_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(resources.smallIcon.Get()));
    dpiResources_ = std::move(resources);
}

HFONT MainWindow::FontFor(const ControlDesign& design, const DpiResources& resources) const {
    return design.kind == ControlKind::Label ? resources.labelFont.Get() : resources.font.Get();
}

// Every control at its designed place for the new DPI, in the new fonts.
void MainWindow::ApplyDpi(UINT dpi) {
    DpiResources resources = MakeDpiResources(dpi);
    for (const ControlDesign& design : MainControls()) {
        HWND control = Control(design.id);
        HFONT font = FontFor(design, resources);
        PlaceWindow(control, PlacedRectInFont(design, dpi, font));
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    panel_.ApplyDpi(dpi, resources.font.Get());
    UseDpiResources(std::move(resources));
}

void MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
    ApplyDpi(dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::OnCommand(int id, int notification, HWND control) {
    if (!eventsOn_)
        return;
    // A menu item and its shortcut key: one command, whichever way it came.
    if (control == nullptr)
        notification = 0;
    for (const EventWiring& event : kEvents) {
        if (event.id == id && event.notification == notification) {
            (this->*event.handler)();
            return;
        }
    }
    if (panel_.OnCommand(id, notification, texts_) && id == int(ControlId::txtFollowPeriod))
        schedule_.SetPeriod(panel_.FollowPeriod());
}

// The focus goes back where it was when the window was last active, as in a dialog.
void MainWindow::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus))
            lastFocus_ = focus;
    } else if (lastFocus_ != nullptr && !HIWORD(wParam)) {
        SetFocus(lastFocus_);
    }
}

// The dialog manager asks for this when a label's access key is pressed: the focus goes to the
// label, then on to the box after it. A window that is no dialog answers it itself.
void MainWindow::OnNextDialogControl(WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
    if (target != nullptr)
        SetFocus(target);
}

void MainWindow::SelectAllText(ControlId box) {
    HWND control = Control(box);
    SendMessageW(control, EM_SETSEL, 0, GetWindowTextLengthW(control));
    PostMessageW(window_, kSelectAllAgain, static_cast<WPARAM>(box), 0);
}

void MainWindow::SelectAllAgain(ControlId box) {
    HWND control = Control(box);
    if (control != nullptr && GetFocus() == control)
        SendMessageW(control, EM_SETSEL, 0, GetWindowTextLengthW(control));
}

// The classic load first, exactly as ever; then the panel, which a new user never sees.
void MainWindow::Form_Load() {
    inputs_.LoadInputs(assignInput_);
    if (panel_.Load())
        SetProfileShown(true);
}

void MainWindow::InputChanged(Field input) {
    inputs_.InputChanged(input);
    panel_.InputsChanged(texts_, groundSpeed_);
}

void MainWindow::txtAltitudeNow_Change() {
    InputChanged(Field::txtAltitudeNow);
}
void MainWindow::txtAltitudeTarget_Change() {
    InputChanged(Field::txtAltitudeTarget);
}
void MainWindow::txtSpeed_Change() {
    InputChanged(Field::txtSpeed);
}
void MainWindow::txtMilesRemaining_Change() {
    InputChanged(Field::txtMilesRemaining);
}

void MainWindow::txtAltitudeNow_GotFocus() {
    SelectAllText(ControlId::txtAltitudeNow);
}
void MainWindow::txtAltitudeTarget_GotFocus() {
    SelectAllText(ControlId::txtAltitudeTarget);
}
void MainWindow::txtSpeed_GotFocus() {
    SelectAllText(ControlId::txtSpeed);
}
void MainWindow::txtMilesRemaining_GotFocus() {
    SelectAllText(ControlId::txtMilesRemaining);
}

// At once, as the user asked: no further events. The link goes first, as its global atom would
// otherwise stay in the system's table after the program.
void MainWindow::mnuExit_Click() {
    link_->Stop();
    ExitProcess(0);
}

void MainWindow::mnuAbout_Click() {
    ShowAbout(window_);
}

void MainWindow::mnuProfile_Click() {
    SetProfileShown(!panel_.Shown());
}

void MainWindow::SetProfileShown(bool shown) {
    if (shown == panel_.Shown())
        return;
    HWND focus = GetFocus();
    if (!shown && focus != nullptr && GetParent(focus) == window_ &&
        InPanel(static_cast<ControlId>(GetDlgCtrlID(focus))))
        SetFocus(Control(ControlId::txtMilesRemaining));
    panel_.SetShown(shown, texts_);
    if (panel_.Shown() != shown)
        return; // its controls could not be made
    RECT frame{};
    GetWindowRect(window_, &frame);
    const int change = PanelHeight(GetDpiForWindow(window_)) * (shown ? 1 : -1);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top + change, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(MenuId::mnuProfile),
                  MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace tarnwick
