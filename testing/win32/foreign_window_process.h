// Another program's window as a separate process for a test: started in front with the focus in
// its edit box, asked from outside whether it still has them, brought to the front again, and
// closed when the test is done with it.
#pragma once

#include "testing/win32/child_process.h"

#include <windows.h>

#include <functional>
#include <string>

namespace tarnwick::test {

class ForeignWindowProcess {
public:
    ForeignWindowProcess() = default;
    ForeignWindowProcess(const ForeignWindowProcess&) = delete;
    ForeignWindowProcess& operator=(const ForeignWindowProcess&) = delete;
    ~ForeignWindowProcess() { Stop(); }

    // Starts the program and waits, for a few seconds at most, for its ready line and its
    // window; false when either does not come, with what it printed in `output`.
    bool Start(std::string& output);
    void Stop();

    // Its window is the foreground window.
    bool IsForeground() const;
    // Its thread's active window is its window, and its thread's focus is the edit box.
    bool HasFocusInEdit() const;
    // Has the program bring itself to the front again, as a click on it would, and waits for a
    // few seconds at most until it is there with the focus in its box; false when it is not.
    bool Activate();

    HWND Window() const { return window_; }

private:
    ChildProcess process_;
    HWND window_ = nullptr;
    HWND edit_ = nullptr;
    DWORD thread_ = 0;
};

// Waits until `done`, for about `timeoutMs` at most, taking only the messages sent to this
// thread meanwhile (the window manager's word that a window of ours went to the back among
// them): what is posted stays queued for the test's own pump. False when `done` never came.
bool WaitTakingSentMessages(const std::function<bool()>& done, DWORD timeoutMs);

} // namespace tarnwick::test
