// The compatibility header for threads: the one thread, lock and wake-up the link's worker needs.
// On Windows they are the system's own (a thread, a slim reader/writer lock and a condition
// variable), so the program carries no pthreads emulation, which mingw-w64's C++ library would
// link in for std::thread and std::mutex at a tenth of the program's size; elsewhere they are
// the C++ library's. All three have the members the worker uses, and nothing more.
#pragma once

#include <functional>
#include <memory>

#if defined(_WIN32)
#include <windows.h>
#else
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace tarnwick {

#if defined(_WIN32)

// Lockable, so std::lock_guard and std::unique_lock take it.
class PlatformMutex {
public:
    void lock() { AcquireSRWLockExclusive(&lock_); }
    void unlock() { ReleaseSRWLockExclusive(&lock_); }
    SRWLOCK* Native() { return &lock_; }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
};

class PlatformCondition {
public:
    // Waits, the lock released meanwhile, until `ready` holds; the lock is held again after.
    template <typename Lock, typename Ready>
    void Wait(Lock& lock, Ready ready) {
        while (!ready())
            SleepConditionVariableSRW(&condition_, lock.mutex()->Native(), INFINITE, 0);
    }
    void NotifyOne() { WakeConditionVariable(&condition_); }

private:
    CONDITION_VARIABLE condition_ = CONDITION_VARIABLE_INIT;
};

class PlatformThread {
public:
    explicit PlatformThread(std::function<void()> body) {
        auto owned = std::make_unique<std::function<void()>>(std::move(body));
        thread_ = CreateThread(nullptr, 0, &Start, owned.get(), 0, nullptr);
        if (thread_ != nullptr)
            owned.release(); // the thread owns it now
    }
    PlatformThread(const PlatformThread&) = delete;
    PlatformThread& operator=(const PlatformThread&) = delete;
    ~PlatformThread() { Join(); }

    bool Joinable() const { return thread_ != nullptr; }
    void Join() {
        if (thread_ == nullptr)
            return;
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }

private:
    static DWORD WINAPI Start(void* body) {
        const std::unique_ptr<std::function<void()>> owned(
            static_cast<std::function<void()>*>(body));
        (*owned)();
        return 0;
    }
    HANDLE thread_ = nullptr;
};

#else

using PlatformMutex = std::mutex;

class PlatformCondition {
public:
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

#endif

} // namespace tarnwick
