// Events on a mutex, a condition and a flag, shared by Event and NamedEvent.
#include "platform/sync/EventCore.h"

#include "platform/sync/Wait.h"

#include <cerrno>
#include <ctime>

namespace plat {

namespace {

// The waits run on the monotonic clock so that a change of the wall clock
// neither stretches nor cuts a timeout.
timespec DeadlineAfter(uint32_t timeoutMs)
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    now.tv_sec += timeoutMs / 1000;
    now.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
    if (now.tv_nsec >= 1000000000L) {
        now.tv_sec += 1;
        now.tv_nsec -= 1000000000L;
    }
    return now;
}

// Whether a waiter that started at `generation` may leave, and if so takes
// what lets it through.
bool TryPass(EventCore* core, uint64_t generation) LUM_REQUIRES(core->mutex)
{
    if (core->manualReset)
        return core->signaled || core->generation != generation;
    if (core->releases > 0) {
        --core->releases;
        return true;
    }
    if (core->signaled) {
        core->signaled = 0;
        return true;
    }
    return false;
}

}  // namespace

// These two are the analysis' model of the lock: it takes them on trust.
bool LockRobust(PthreadMutex* mutex) LUM_NO_THREAD_SAFETY_ANALYSIS
{
    int r = pthread_mutex_lock(&mutex->handle);
    if (r == EOWNERDEAD)
        r = pthread_mutex_consistent(&mutex->handle);
    return r == 0;
}

void Unlock(PthreadMutex* mutex) LUM_NO_THREAD_SAFETY_ANALYSIS
{
    pthread_mutex_unlock(&mutex->handle);
}

// The core is filled before any other thread can see it, so without its lock.
bool EventCoreInit(EventCore* core, bool manualReset, bool initialState, bool processShared)
    LUM_NO_THREAD_SAFETY_ANALYSIS
{
    pthread_mutexattr_t mattr;
    pthread_condattr_t cattr;
    pthread_mutexattr_init(&mattr);
    pthread_condattr_init(&cattr);
    bool ok = pthread_condattr_setclock(&cattr, CLOCK_MONOTONIC) == 0;
    if (processShared) {
        ok = ok && pthread_mutexattr_setpshared(&mattr, PTHREAD_PROCESS_SHARED) == 0;
        ok = ok && pthread_mutexattr_setrobust(&mattr, PTHREAD_MUTEX_ROBUST) == 0;
        ok = ok && pthread_condattr_setpshared(&cattr, PTHREAD_PROCESS_SHARED) == 0;
    }
    bool mutexMade = ok && pthread_mutex_init(&core->mutex.handle, &mattr) == 0;
    bool condMade = mutexMade && pthread_cond_init(&core->cond, &cattr) == 0;
    if (mutexMade && !condMade)
        pthread_mutex_destroy(&core->mutex.handle);
    pthread_mutexattr_destroy(&mattr);
    pthread_condattr_destroy(&cattr);
    if (!condMade)
        return false;
    core->manualReset = manualReset ? 1 : 0;
    core->signaled = initialState ? 1 : 0;
    core->waiters = 0;
    core->releases = 0;
    core->generation = 0;
    return true;
}

void EventCoreDestroy(EventCore* core)
{
    pthread_cond_destroy(&core->cond);
    pthread_mutex_destroy(&core->mutex.handle);
}

bool EventCoreSet(EventCore* core)
{
    if (!LockRobust(&core->mutex))
        return false;
    if (core->manualReset) {
        core->signaled = 1;
        ++core->generation;
        pthread_cond_broadcast(&core->cond);
    } else if (!core->signaled) {
        if (core->waiters > core->releases) {
            ++core->releases;
            // One wake-up for one release. Whoever takes the mutex first
            // takes the release (a newcomer, or a waiter whose time ran out
            // meanwhile: it leaves with the event rather than by timeout), so
            // none is lost; waking every waiter of a handler pool only had
            // all but one fight for the mutex and go back to sleep.
            pthread_cond_signal(&core->cond);
        } else {
            core->signaled = 1;
        }
    }
    Unlock(&core->mutex);
    return true;
}

bool EventCoreReset(EventCore* core)
{
    if (!LockRobust(&core->mutex))
        return false;
    core->signaled = 0;
    Unlock(&core->mutex);
    return true;
}

uint32_t EventCoreWait(EventCore* core, uint32_t timeoutMs)
{
    if (!LockRobust(&core->mutex))
        return WAIT_FAILED;
    uint64_t generation = core->generation;
    uint32_t result = WAIT_TIMEOUT;
    if (TryPass(core, generation)) {
        result = WAIT_OBJECT_0;
    } else if (timeoutMs != 0) {
        timespec deadline = timeoutMs == INFINITE ? timespec{} : DeadlineAfter(timeoutMs);
        ++core->waiters;
        for (;;) {
            // The wait lets go of the mutex and holds it again on return,
            // as the analysis assumes it stays held.
            int r = timeoutMs == INFINITE ? pthread_cond_wait(&core->cond, &core->mutex.handle)
                                          : pthread_cond_timedwait(&core->cond, &core->mutex.handle, &deadline);
            if (r == EOWNERDEAD)
                r = pthread_mutex_consistent(&core->mutex.handle);
            // A release handed out while the time ran out is still taken, so
            // that no Set is lost.
            if (TryPass(core, generation)) {
                result = WAIT_OBJECT_0;
                break;
            }
            if (r == ETIMEDOUT)
                break;
            if (r != 0) {
                result = WAIT_FAILED;
                break;
            }
        }
        --core->waiters;
    }
    Unlock(&core->mutex);
    return result;
}

}  // namespace plat
