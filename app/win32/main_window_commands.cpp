// frmMain's window procedure, the wiring of control events to their handlers, the activation
// and the menu's commands.
#include "app/win32/main_window.h"

#include "app/about/win32/about_dialog.h"
#include "app/win32/units_dialog.h"

#include <string_view>

namespace tarnwick {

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
    {int(MenuId::mnuPlan), 0, &MainWindow::mnuPlan_Click},
    {int(MenuId::mnuCopyPicture), 0, &MainWindow::mnuCopyPicture_Click},
    {int(MenuId::mnuFollow), 0, &MainWindow::mnuFollow_Click},
    {int(MenuId::mnuUnits), 0, &MainWindow::mnuUnits_Click},
    {int(MenuId::mnuSecondScreen), 0, &MainWindow::mnuSecondScreen_Click},
    {int(ControlId::chkFollow), BN_CLICKED, &MainWindow::chkFollow_Click},
    {int(ControlId::txtFollowPeriod), EN_CHANGE, &MainWindow::FollowPeriodChanged},
};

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
    case kShowWaitingBoxes:
        ShowWaitingBoxes();
        return 0;
    case WM_TIMER:
        if (wParam == kFollowTimer)
            OnFollowTimer();
        return 0;
    case kSelectAllAgain:
        SelectAllAgain(static_cast<ControlId>(wParam));
        return 0;
    case WM_SETTINGCHANGE:
        OnSettingChange(reinterpret_cast<const wchar_t*>(lParam));
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_SYSCOLORCHANGE:
        panel_.ColoursChanged();
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        // Told to stop now, joined once the window has gone: a read under way gives up after
        // the send that is running, and the link and its global atom go with the thread. What it
        // has finished already is never carried out: the replies would reach a window that is gone.
        replies_.Revoke();
        if (link_) // none before the first read
            link_->RequestStop();
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        controls_.fill(nullptr);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void MainWindow::OnCommand(int id, int notification, HWND control) {
    if (!eventsOn_)
        return;
    // A menu item and its shortcut key: one command, whichever way it came.
    if (control == nullptr)
        notification = 0;
    panel_.OnCommand(id, notification);
    for (const EventWiring& event : kEvents) {
        if (event.id == id && event.notification == notification) {
            (this->*event.handler)();
            return;
        }
    }
    if (id == int(ControlId::txtPathAngle) && notification == EN_CHANGE) {
        ShowFollowStatus(); // its note, if it is out of range
        FiguresChanged();
    }
}

// The focus goes back where it was when the window was last active, as in a dialog; this is the
// user's own activation, so it may. Message boxes that waited for it come now.
void MainWindow::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus))
            lastFocus_ = focus;
        return;
    }
    if (lastFocus_ != nullptr && !HIWORD(wParam))
        SetFocus(lastFocus_);
    if (boxesWaiting_.Count() > 0)
        PostMessageW(window_, kShowWaitingBoxes, 0, 0);
}

// The dialog manager asks for this when a label's access key is pressed: the focus goes to the
// label, then on to the box after it. A window that is no dialog answers it itself.
void MainWindow::OnNextDialogControl(WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
    if (target != nullptr)
        SetFocus(target);
}

// Taken up at once, as a fresh start with it would: the outputs worked out afresh with the new
// separator, the inputs left exactly as typed, nothing stored.
void MainWindow::OnSettingChange(const wchar_t* area) {
    panel_.ColoursChanged(); // the high-contrast setting comes without a name of its own
    if (area == nullptr || std::wstring_view(area) != L"intl")
        return;
    const wchar_t separator = separatorSource_();
    if (separator == decimalSeparator_)
        return;
    decimalSeparator_ = separator;
    BeginChange(); // one change: the figures worked out and announced once
    inputs_.SeparatorChanged(separator);
    panel_.SeparatorChanged(separator);
    FiguresChanged();
    EndChange();
    follow_.SetPeriod(panel_.FollowPeriodText(), separator);
    ShowFollowStatus();
}

bool MainWindow::TarnwickActive() {
    HWND foreground = GetForegroundWindow();
    DWORD process = 0;
    return foreground != nullptr && GetWindowThreadProcessId(foreground, &process) != 0 &&
           process == GetCurrentProcessId();
}

// At once, as the user asked, and without further events: the window goes from the screen
// first; then the link's thread, told to stop, is joined, so that the link is closed and its
// global atom released before the process ends.
void MainWindow::mnuExit_Click() {
    if (link_)
        link_->RequestStop();
    DestroyWindow(window_);
    link_.reset();
    ExitProcess(0);
}

void MainWindow::mnuAbout_Click() {
    ShowAbout(window_);
}

void MainWindow::mnuProfile_Click() {
    SetProfileShown(!panel_.Shown());
}

void MainWindow::mnuUnits_Click() {
    if (const auto chosen = ChooseUnits(window_, units_))
        ChangeUnits(*chosen);
}

} // namespace tarnwick
