// Drives a modal window from inside its own message loop: runs a test's steps one at a time, each
// once the thread has worked through everything queued before it.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace tarnwick::test {

class StepDriver {
public:
    explicit StepDriver(std::vector<std::function<void()>> steps);
    ~StepDriver();
    StepDriver(const StepDriver&) = delete;
    StepDriver& operator=(const StepDriver&) = delete;

    // Schedules the first step; the steps run in whatever message loop the thread enters next.
    // The last step must close the dialogs: a dialog still open after it fails the test.
    void Start();
    bool Finished() const { return next_ == steps_.size(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Schedule();
    void RunNext();

    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    HWND window_ = nullptr;
};

// The dialogs (#32770) this thread shows whose owner is `owner`.
std::vector<HWND> DialogsOwnedBy(HWND owner);

} // namespace tarnwick::test
