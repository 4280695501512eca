// The link worker's thread, lock and wake-up off Windows: the C++ library's.
#include "base/platform_thread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace tarnwick {

// Keeps C++ library objects behind pointers, so that the header needs none of their types.
// WaitOnce sleeps on the very mutex the caller locked through PlatformMutex, and Wait repeats it
// until its predicate holds. Destroying a thread blocks until its body returns.
struct PlatformMutex::Native {
    std::mutex mutex;
};

PlatformMutex::PlatformMutex() : native_(std::make_unique<Native>()) {}
PlatformMutex::~PlatformMutex() = default;
void PlatformMutex::lock() {
    native_->mutex.lock();
}
void PlatformMutex::unlock() {
    native_->mutex.unlock();
}

struct PlatformCondition::Native {
    std::condition_variable condition;
};

PlatformCondition::PlatformCondition() : native_(std::make_unique<Native>()) {}
PlatformCondition::~PlatformCondition() = default;
void PlatformCondition::NotifyOne() {
    native_->condition.notify_one();
}
void PlatformCondition::WaitOnce(PlatformMutex& held) {
    // The caller already holds the mutex, so it is adopted; locking it again would be undefined.
    std::unique_lock<std::mutex> lock(held.native_->mutex, std::adopt_lock);
    native_->condition.wait(lock);
    lock.release(); // still held: the caller's lock lets it go
}

struct PlatformThread::Native {
    std::thread thread;
};

PlatformThread::PlatformThread(std::function<void()> body)
    : native_(std::make_unique<Native>(Native{std::thread(std::move(body))})) {}
PlatformThread::~PlatformThread() {
    Join();
}
bool PlatformThread::Joinable() const {
    return native_->thread.joinable();
}
void PlatformThread::Join() {
    // Join() may come before the destructor's; joining twice would throw.
    if (native_->thread.joinable())
        native_->thread.join();
}

} // namespace tarnwick
