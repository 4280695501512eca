// The stand-in module's window and its message handling.
#include "tools/standin/standin_window.h"

#include "app/form/main_layout.h"
#include "tools/standin/module_facts.h"
#include "tools/standin/standin_place.h"
#include "tools/standin/standin_request.h"

#include <string>
#include <vector>

namespace tarnwick::standin {
namespace {

// Serves as both the timer's period and the flight time each tick adds, 250 / 1000.0 = 0.25 s.
// Windows merges overdue WM_TIMER messages, so after a stall the flight lags the clock rather than
// jumping ahead.
constexpr UINT kFlightTickMs = 250;

PixelRect FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.left, frame.top, frame.right, frame.bottom};
}

// Beside Tarnwick's main window and its plan window when shown, on the main window's monitor;
// the system's usual place when Tarnwick is not running or is minimized.
POINT StartPosition(SIZE size) {
    HWND main = FindWindowW(kTarnwickMainClass, nullptr);
    // A minimized window still counts as visible, but its frame is parked off the screen, so it
    // needs its own check.
    if (main == nullptr || !IsWindowVisible(main) || IsIconic(main))
        return kDefaultPosition;
    // Clear of the main window as F2 can grow it, its panel shown.
    RECT client{};
    GetClientRect(main, &client);
    // Measured at the main window's own DPI, so that its height compares with `client.bottom` in
    // the same pixels.
    const PixelSize withPanel = MainClientSize(GetDpiForWindow(main), true);
    const PixelRect grown = WithRoomToGrow(FrameOf(main), client.bottom, withPanel.height);
    // The main window goes first: the placing takes the first frame as the main one.
    std::vector<PixelRect> tarnwick{FrameOf(main)};
    HWND plan = FindWindowW(kTarnwickPlanClass, nullptr);
    if (plan != nullptr && IsWindowVisible(plan))
        tarnwick.push_back(FrameOf(plan));
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in beforehand.
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitor))
        return kDefaultPosition;
    const RECT& work = monitor.rcWork;
    const auto place = StandinPlaceWithRoom(tarnwick, grown, {size.cx, size.cy},
                                            {work.left, work.top, work.right, work.bottom});
    return place ? POINT{place->left, place->top} : kDefaultPosition;
}

} // namespace

bool StandinWindow::Create(HINSTANCE instance) {
    requestMessage_ = RegisterWindowMessageA(kMessageName);
    if (requestMessage_ == 0)
        return false;
    // The module's class name is plain ASCII.
    const std::wstring className(options_.windowClass.begin(), options_.windowClass.end());
    if (!RegisterWindowClass(instance, className.c_str()))
        return false;
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // The notice is 380 wide and starts at 12, so 404 leaves 12 on its right too.
    const SIZE client = withForm_ ? StandinForm::ClientSize() : SIZE{404, 81};
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    // AdjustWindowRectEx moves the left and top edges below zero, so the size is the difference of
    // the edges, not `right` and `bottom`.
    const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    if (!CreateWindowFor(0, className.c_str(), L"Tarnwick stand-in simulator module", kStyle,
                         StartPosition(size), size, nullptr, instance))
        return false;
    if (!options_.hidden)
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    return true;
}

LRESULT StandinWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Registered messages get their number at run time, so this can't be a case label below. Until
    // registration the member is 0, which is also WM_NULL; the second test keeps that from being
    // served.
    if (message == requestMessage_ && requestMessage_ != 0) {
        // Counts the request before anything in it can fail, so refused ones count too: with
        // `vanishAfter` 3, the third request closes the window whatever its reply.
        const LRESULT reply = ServeRequest(wParam, options_);
        // Gone right after this answer: the window is destroyed once the reply is on its way.
        if (options_.vanishAfter != 0 && options_.requestsSeen >= options_.vanishAfter)
            PostMessageW(window_, WM_CLOSE, 0, 0);
        return reply;
    }
    switch (message) {
    case WM_CREATE:
        // Returning -1 makes the window's creation fail, and so Create return false.
        return OnCreate() ? 0 : -1;
    case WM_COMMAND:
        if (withForm_ && LOWORD(wParam) == kFlyBox && HIWORD(wParam) == BN_CLICKED) {
            SetFlying(IsDlgButtonChecked(window_, kFlyBox) == BST_CHECKED);
            return 0;
        }
        if (withForm_ && form_.OnCommand(LOWORD(wParam), HIWORD(wParam)))
            return 0;
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_TIMER:
        // Moves on the same values that ServeRequest reads and writes. Both run in this window's
        // message handling, so no lock is needed, but a stalled request also holds up the flight.
        flight_.Advance(options_.values, kFlightTickMs / 1000.0);
        if (withForm_)
            form_.Refresh();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// Keeps the option, the timer and the box in step. Repeating a state is harmless: SetTimer
// replaces the timer with the same id, and KillTimer without one merely fails.
void StandinWindow::SetFlying(bool flying) {
    options_.fly = flying;
    if (flying)
        SetTimer(window_, 1, kFlightTickMs, nullptr);
    else
        KillTimer(window_, 1);
    // Setting a check box this way sends no BN_CLICKED, so it does not lead back here.
    if (withForm_)
        CheckDlgButton(window_, kFlyBox, flying ? BST_CHECKED : BST_UNCHECKED);
}

bool StandinWindow::OnCreate() {
    if (withForm_ && !form_.Create(window_, options_.windowClass))
        return false;
    if (!withForm_) {
        const std::string text = "Serving simulator values as " + options_.windowClass +
                                 ", misbehaving as asked.\nClose this window to stop.";
        CreateWindowExA(0, "STATIC", text.c_str(), WS_CHILD | WS_VISIBLE, 12, 12, 380, 40, window_,
                        nullptr, nullptr, nullptr);
    }
    // Comes after the form is created, since the box has to exist to be checked.
    SetFlying(options_.fly);
    return true;
}

} // namespace tarnwick::standin
