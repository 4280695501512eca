// The link worker's thread, lock and wake-up on Windows: the system's own thread, slim
// reader/writer lock and condition variable, behind base/platform_thread.h.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <utility>

namespace tarnwick {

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

} // namespace tarnwick
