// A plain (not re-entrant) mutex that clang's thread-safety analysis can
// follow, for state that threads wait on through a condition variable.
//
// std::mutex in libstdc++ carries no lock annotations, so members guarded by
// one cannot name it. This wraps one; waits go through the mutex, which
// lets go of it inside the condition variable and holds it again before the
// predicate runs and before the wait returns, just as the analysis assumes.
#pragma once

#include "platform/sync/ThreadSafety.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace plat {

class LUM_CAPABILITY("mutex") Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // The analysis takes these two on trust: they are its model of the lock.
    void Lock() LUM_ACQUIRE() LUM_NO_THREAD_SAFETY_ANALYSIS { mutex_.lock(); }
    void Unlock() LUM_RELEASE() LUM_NO_THREAD_SAFETY_ANALYSIS { mutex_.unlock(); }

    // Blocks on cond until done() holds; done runs with the mutex held.
    template <class Done>
    void Wait(std::condition_variable& cond, Done done) LUM_REQUIRES(this)
    {
        std::unique_lock<std::mutex> held(mutex_, std::adopt_lock);
        cond.wait(held, done);
        held.release();
    }

    // As Wait, for at most timeout; the last value of done().
    template <class Rep, class Period, class Done>
    bool WaitFor(std::condition_variable& cond, std::chrono::duration<Rep, Period> timeout, Done done)
        LUM_REQUIRES(this)
    {
        std::unique_lock<std::mutex> held(mutex_, std::adopt_lock);
        const bool result = cond.wait_for(held, timeout, done);
        held.release();
        return result;
    }

private:
    std::mutex mutex_;
};

// Holds a Mutex for the lifetime of a scope.
class LUM_SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) LUM_ACQUIRE(mutex) : mutex_(mutex) { mutex_.Lock(); }
    ~MutexLock() LUM_RELEASE() { mutex_.Unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& mutex_;
};

}  // namespace plat
