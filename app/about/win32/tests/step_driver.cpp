// The step driver's timer and the keyboard.
#include "app/about/win32/tests/step_driver.h"

#include "testing/win32/window_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick::test {
namespace {

constexpr UINT_PTR kStepTimer = 1;

BOOL CALLBACK CloseDialog(HWND window, LPARAM) {
    if (IsDialogWindow(window))
        EndDialog(window, IDCANCEL);
    return TRUE;
}

// Ends the menu and every dialog this thread shows, so that a failed test ends instead of waiting.
void CloseEverything() {
    EndMenu();
    EnumThreadWindows(GetCurrentThreadId(), CloseDialog, 0);
}

} // namespace

StepDriver::StepDriver(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TarnwickStepDriver";
    RegisterClassW(&windowClass); // fails harmlessly when a driver before this one registered it
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                              nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

StepDriver::~StepDriver() {
    DestroyWindow(window_);
}

void StepDriver::Start() {
    Schedule();
}

// A timer message is only delivered when no posted message and no keystroke is waiting, so the
// next step sees what the keys of the one before have done. Its delay is no part of any check.
void StepDriver::Schedule() {
    SetTimer(window_, kStepTimer, USER_TIMER_MINIMUM, nullptr);
}

void StepDriver::RunNext() {
    KillTimer(window_, kStepTimer);
    if (Finished()) {
        // Reached only when the last step should have closed the dialogs and has not.
        ADD_FAILURE() << "a dialog is still open after the last step";
        CloseEverything();
        return;
    }
    steps_[next_++]();
    if (testing::Test::HasFailure()) {
        next_ = steps_.size();
        CloseEverything();
        return;
    }
    // After the last step too: its timer only comes if the loop it closes is still running.
    Schedule();
}

LRESULT CALLBACK StepDriver::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<StepDriver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_TIMER && wParam == kStepTimer && self != nullptr) {
        self->RunNext();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::vector<HWND> DialogsOwnedBy(HWND owner) {
    struct Search {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(lParam);
            if (IsDialogWindow(window) && GetWindow(window, GW_OWNER) == s.owner)
                s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace tarnwick::test
