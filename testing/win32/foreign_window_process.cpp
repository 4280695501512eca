// Starting, asking and ending the other program the focus tests put in front of Tarnwick.
#include "testing/win32/foreign_window_process.h"

#include <chrono>
#include <future>

namespace tarnwick::test {
namespace {

constexpr wchar_t kClassName[] = L"TarnwickForeignWindow";
constexpr wchar_t kActivateMessage[] = L"TarnwickForeignWindowActivate";
constexpr DWORD kStep = 20;

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindProgramWindow(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (processId != search->processId || std::wstring(className) != kClassName)
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

bool WaitTakingSentMessages(const std::function<bool()>& done, DWORD timeoutMs) {
    for (DWORD waited = 0; !done(); waited += kStep) {
        if (waited >= timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kStep, QS_SENDMESSAGE);
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return true;
}

bool ForeignWindowProcess::Start(std::string& output) {
    Stop();
    if (!process_.Start(BuildPathToWindows(TARNWICK_FOREIGN_WINDOW_EXE), L"", true))
        return false;
    // Read on a thread of its own, so that this one can wait for a bounded time and take the
    // messages the program's coming to the front sends to our windows meanwhile.
    auto line = std::async(std::launch::async, [this] { return process_.ReadLine(); });
    const bool printed = WaitTakingSentMessages(
        [&line] { return line.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000);
    if (!printed)
        process_.Kill(); // which ends the read
    output = line.get();
    if (!printed || output.rfind("ForeignWindow ready", 0) != 0)
        return false;
    Search search{process_.Id(), nullptr};
    EnumWindows(&FindProgramWindow, reinterpret_cast<LPARAM>(&search));
    window_ = search.found;
    if (window_ == nullptr)
        return false;
    edit_ = FindWindowExW(window_, nullptr, L"Edit", nullptr);
    thread_ = GetWindowThreadProcessId(window_, nullptr);
    return edit_ != nullptr;
}

void ForeignWindowProcess::Stop() {
    // Closed as a user closes it, so that Wine lets go of the window at once; ended if it hangs.
    if (window_ != nullptr && process_.Running()) {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        WaitTakingSentMessages([this] { return !process_.Running(); }, 5000);
    }
    process_.Kill(0);
    window_ = nullptr;
    edit_ = nullptr;
    thread_ = 0;
}

bool ForeignWindowProcess::IsForeground() const {
    return window_ != nullptr && GetForegroundWindow() == window_;
}

bool ForeignWindowProcess::HasFocusInEdit() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return thread_ != 0 && GetGUIThreadInfo(thread_, &info) && info.hwndFocus == edit_ &&
           info.hwndActive == window_;
}

bool ForeignWindowProcess::Activate() {
    if (window_ == nullptr)
        return false;
    // Windows lets a process take the foreground only when the one in front allows it.
    AllowSetForegroundWindow(process_.Id());
    PostMessageW(window_, RegisterWindowMessageW(kActivateMessage), 0, 0);
    return WaitTakingSentMessages([this] { return IsForeground() && HasFocusInEdit(); }, 5000);
}

} // namespace tarnwick::test
