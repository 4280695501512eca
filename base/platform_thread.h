// The compatibility header for threads: the one thread, lock and wake-up the link's worker needs.
// On Windows they are the system's own (a thread, a slim reader/writer lock and a condition
// variable, in the Windows support layer), so the program carries no pthreads emulation, which
// mingw-w64's C++ library would link in for std::thread and std::mutex at a tenth of the
// program's size; elsewhere they are the C++ library's. All three have the members the worker
// uses, and nothing more: PlatformMutex is lockable, PlatformCondition has Wait(lock, ready) and
// NotifyOne(), PlatformThread starts its body at once and has Joinable() and Join().
#pragma once

#if defined(_WIN32)

#include "win32/platform_thread_win32.h"

#else

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace tarnwick {

using PlatformMutex = std::mutex;

class PlatformCondition {
public:
    // Waits, the lock released meanwhile, until `ready` holds; the lock is held again after.
    template <typename Lock, typename Ready>
    void Wait(Lock& lock, Ready ready) {
        condition_.wait(lock, ready);
    }
    void NotifyOne() { condition_.notify_one(); }

private:
    std::condition_variable condition_;
};

class PlatformThread {
public:
    explicit PlatformThread(std::function<void()> body) : thread_(std::move(body)) {}
    PlatformThread(const PlatformThread&) = delete;
    PlatformThread& operator=(const PlatformThread&) = delete;
    ~PlatformThread() { Join(); }

    bool Joinable() const { return thread_.joinable(); }
    void Join() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

} // namespace tarnwick

#endif
