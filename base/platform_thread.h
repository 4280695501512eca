// The compatibility header for threads: the one thread, lock and wake-up the link's worker needs.
// The build chooses their platform half, a source file for each: on Windows the system's own (a
// thread, a slim reader/writer lock and a condition variable), so the program carries no pthreads
// emulation, which mingw-w64's C++ library would link in for std::thread and std::mutex at a
// tenth of the program's size; elsewhere the C++ library's. All three have the members the
// worker uses, and nothing more: PlatformMutex is lockable, PlatformCondition has Wait(lock,
// ready) and NotifyOne(), PlatformThread starts its body at once and has Joinable() and Join().
#pragma once

#include <functional>
#include <memory>

namespace tarnwick {

// Lockable, so std::lock_guard and std::unique_lock take it.
class PlatformMutex {
public:
    PlatformMutex();
    PlatformMutex(const PlatformMutex&) = delete;
    PlatformMutex& operator=(const PlatformMutex&) = delete;
    ~PlatformMutex();
    void lock();
    void unlock();

private:
    friend class PlatformCondition;
    struct Native;
    std::unique_ptr<Native> native_;
};

class PlatformCondition {
public:
    PlatformCondition();
    PlatformCondition(const PlatformCondition&) = delete;
    PlatformCondition& operator=(const PlatformCondition&) = delete;
    ~PlatformCondition();
    // Waits, the lock released meanwhile, until `ready` holds; the lock is held again after.
    template <typename Lock, typename Ready>
    void Wait(Lock& lock, Ready ready) {
        while (!ready())
            WaitOnce(*lock.mutex());
    }
    void NotifyOne();

private:
    // Releases the held mutex until woken (or woken for nothing), then holds it again.
    void WaitOnce(PlatformMutex& held);
    struct Native;
    std::unique_ptr<Native> native_;
};

class PlatformThread {
public:
    explicit PlatformThread(std::function<void()> body);
    PlatformThread(const PlatformThread&) = delete;
    PlatformThread& operator=(const PlatformThread&) = delete;
    ~PlatformThread(); // joins

    bool Joinable() const;
    void Join();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace tarnwick
