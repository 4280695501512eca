// frmMain's creation and layout: the window, its controls at their places for its DPI, the
// panel shown or hidden, and a DPI change.
#include "app/win32/main_window.h"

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

} // namespace

MainWindow::MainWindow(SettingsStore& store, DecimalSeparatorSource decimalSeparator,
                       HighContrastSource highContrast)
    : store_(store), inputs_(texts_, store, decimalSeparator()),
      panel_(store, decimalSeparator(), highContrast), plan_(store, std::move(highContrast)),
      separatorSource_(std::move(decimalSeparator)), decimalSeparator_(separatorSource_()),
      units_(LoadUnits(store)) {
    panel_.SetUnits(units_);
    plan_.SetUnits(units_);
}

// The window goes first, then the link's thread is joined: a send that is stalled keeps the
// process a little longer, never a window on the screen.
MainWindow::~MainWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
    replies_.Revoke(); // also for a window that was never made
    link_.reset();
}

bool MainWindow::Create(HINSTANCE instance) {
    instance_ = instance;
    if (!RegisterWindowClass(instance, kClassName))
        return false;
    const SIZE size = MainWindowSize(kStyle, kExStyle, GetDpiForSystem(), false);
    // Made with the window, so that its frame is laid out once. The window owns it from then on,
    // also when its creation fails (the system destroys what it made), which ends the program.
    UniqueMenu menu = CreateMainMenu();
    const bool created = CreateWindowFor(kExStyle, kClassName, L"Tarnwick", kStyle,
                                         kDefaultPosition, size, nullptr, instance, menu.Get());
    menu.Release();
    if (!created)
        return false;
    messageBox_.SetOwner(window_);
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
    plan_.ShowAsLeft();
}

// Started by the first read or follow: a window that never asks the simulator pays nothing for it.
LinkWorker& MainWindow::Link() {
    if (!link_) {
        HWND window = window_;
        link_ = std::make_unique<LinkWorker>(linkPort_, &AnsiText,
                                             [window] { PostMessageW(window, kReadsDone, 0, 0); });
    }
    return *link_;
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

// Each control is made once, at its place for the window's DPI and in its font.
bool MainWindow::OnCreate() {
    const UINT dpi = GetDpiForWindow(window_);
    DpiResources resources = MakeDpiResources(dpi);
    const ControlKind none = ControlKind::Label;
    ControlKind previous = none;
    for (ControlId id : MainZOrder()) {
        const ControlDesign& design = Design(id);
        const bool startsGroup =
            design.kind != ControlKind::Option || previous != ControlKind::Option;
        HFONT font = FontFor(design, resources);
        HWND control = CreateDesignedControl(design, PlacedRectInFont(design, dpi, font),
                                             startsGroup, window_, instance_, font);
        if (control == nullptr)
            return false;
        controls_[ControlIndex(id)] = control;
        if (const auto field = FieldOf(id))
            texts_.Attach(*field, control);
        previous = design.kind;
    }
    panel_.Attach(window_, instance_, resources.font.Get());
    plan_.Attach(
        window_, instance_, [this](bool shown) { PlanShownChanged(shown); },
        [this] { PlanLinesChanged(); });
    UseDpiResources(std::move(resources));
    // Sized for the system's DPI when made; on a monitor of another DPI, for that one.
    const SIZE size = MainWindowSize(kStyle, kExStyle, dpi, false);
    RECT frame{};
    GetWindowRect(window_, &frame);
    if (frame.right - frame.left != size.cx || frame.bottom - frame.top != size.cy)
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
        HWND control = Control(design.id.As<ControlId>());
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
    plan_.KeepClearOfOwner(); // wider now, it may lie over the plan window's place
}

void MainWindow::SetProfileShown(bool shown) {
    if (shown == panel_.Shown())
        return;
    HWND focus = GetFocus();
    if (!shown && focus != nullptr && GetParent(focus) == window_ &&
        InPanel(static_cast<ControlId>(GetDlgCtrlID(focus))))
        SetFocus(Control(ControlId::txtMilesRemaining));
    panel_.SetShown(shown);
    if (panel_.Shown() != shown)
        return; // its controls could not be made
    if (shown)
        ShowFollowStatus();
    RECT frame{};
    GetWindowRect(window_, &frame);
    const int change = PanelHeight(GetDpiForWindow(window_)) * (shown ? 1 : -1);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top + change, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(MenuId::mnuProfile),
                  MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace tarnwick
