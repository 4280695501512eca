// The link worker's thread, lock and wake-up on Windows: the system's own thread, slim
// reader/writer lock and condition variable.
#include "base/platform_thread.h"

#include <windows.h>

#include <utility>

namespace tarnwick {

// Wraps a slim lock, a condition variable and a thread handle. The thread's constructor passes its
// body to Start as a raw pointer, and Start frees it on the new thread. The handle doubles as
// state: null means joined or never started.
struct PlatformMutex::Native {
    SRWLOCK lock = SRWLOCK_INIT;
};

PlatformMutex::PlatformMutex() : native_(std::make_unique<Native>()) {}
PlatformMutex::~PlatformMutex() = default;
void PlatformMutex::lock() {
    AcquireSRWLockExclusive(&native_->lock);
}
void PlatformMutex::unlock() {
    ReleaseSRWLockExclusive(&native_->lock);
}

struct PlatformCondition::Native {
    CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

PlatformCondition::PlatformCondition() : native_(std::make_unique<Native>()) {}
PlatformCondition::~PlatformCondition() = default;
void PlatformCondition::NotifyOne() {
    WakeConditionVariable(&native_->condition);
}
void PlatformCondition::WaitOnce(PlatformMutex& held) {
    // Flag 0 says the lock is held exclusively, as lock() takes it.
    SleepConditionVariableSRW(&native_->condition, &held.native_->lock, INFINITE, 0);
}

struct PlatformThread::Native {
    HANDLE thread = nullptr;
};

namespace {

DWORD WINAPI Start(void* body) {
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(body));
    (*owned)();
    return 0;
}

} // namespace

PlatformThread::PlatformThread(std::function<void()> body) : native_(std::make_unique<Native>()) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    // If this fails, the handle is null, Joinable() is false and `owned` frees the body, which
    // never runs.
    native_->thread = CreateThread(nullptr, 0, &Start, owned.get(), 0, nullptr);
    // The new thread may already have deleted the function; release() only drops the pointer,
    // without touching it.
    if (native_->thread != nullptr)
        owned.release(); // the thread owns it now
}
PlatformThread::~PlatformThread() {
    Join();
}
bool PlatformThread::Joinable() const {
    return native_->thread != nullptr;
}
void PlatformThread::Join() {
    if (native_->thread == nullptr)
        return;
    WaitForSingleObject(native_->thread, INFINITE);
    CloseHandle(native_->thread);
    // Makes the destructor's Join() return at once instead of closing the handle twice.
    native_->thread = nullptr;
}

} // namespace tarnwick
