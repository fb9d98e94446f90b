// The state machine behind every event. Event holds one by value, so the
// layout is public; only the library itself touches its members.
//
// Event keeps one in process memory; NamedEvent keeps one inside a shared
// segment, where its mutex and condition are process-shared and the mutex is
// robust (a process that dies holding it does not wedge the others). The
// structure therefore holds only plain data: no pointers, no C++ objects.
#pragma once

#include "platform/sync/ThreadSafety.h"

#include <cstdint>
#include <pthread.h>

namespace plat {

// A pthread mutex kept as plain data (it may live in a shared segment),
// marked as a lock so that what it guards can say so.
struct LUM_CAPABILITY("mutex") PthreadMutex {
    pthread_mutex_t handle;
};

// How a Set reaches the waiters, without losing a wake-up to a Reset that
// follows it at once (Windows releases the waiters on Set itself):
//  1. Manual reset: Set raises `signaled` and bumps `generation`. A waiter
//     leaves when it sees `signaled`, or a generation other than the one it
//     started with, so every thread blocked at the time of the Set goes even
//     if Reset runs before it is scheduled.
//  2. Auto reset: when more threads are blocked than already hold a pending
//     release, Set hands one more release (`releases`) and leaves the event
//     unsignaled; otherwise it raises `signaled`. A waiter leaves by taking a
//     release, else by taking `signaled` down. Each Set thus lets exactly one
//     thread through.
//  3. All fields change only under `mutex`.
struct EventCore {
    PthreadMutex mutex;
    pthread_cond_t cond;
    uint32_t manualReset LUM_GUARDED_BY(mutex);
    uint32_t signaled LUM_GUARDED_BY(mutex);
    uint32_t waiters LUM_GUARDED_BY(mutex);
    uint32_t releases LUM_GUARDED_BY(mutex);
    uint64_t generation LUM_GUARDED_BY(mutex);
};

// Prepares a core in place; processShared for one that lives in a shared
// segment. False only when the system refuses the attributes.
bool EventCoreInit(EventCore* core, bool manualReset, bool initialState, bool processShared);
void EventCoreDestroy(EventCore* core);

bool EventCoreSet(EventCore* core);
bool EventCoreReset(EventCore* core);
// WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED when the mutex is unusable.
uint32_t EventCoreWait(EventCore* core, uint32_t timeoutMs);

// Locks a mutex that may be robust: when its last owner died holding it, the
// lock is taken over and marked consistent (the data it guards is changed in
// single steps, so nothing is left half-written). False when it cannot be
// locked at all.
bool LockRobust(PthreadMutex* mutex) LUM_TRY_ACQUIRE(true, mutex);
void Unlock(PthreadMutex* mutex) LUM_RELEASE(mutex);

}  // namespace plat
