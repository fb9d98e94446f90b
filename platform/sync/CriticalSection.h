// Critical sections: the in-process lock the engine guards its shared
// structures with.
//
// Windows sections are re-entrant: a thread that holds one may enter it again
// and must leave it as often as it entered. Engine code relies on this (a
// locked method calls another locked method), so the section is a recursive
// mutex, never a plain one.
#pragma once

#include "platform/sync/ThreadSafety.h"

#include <pthread.h>

namespace plat {

class LUM_CAPABILITY("critical section") CriticalSection {
public:
    CriticalSection();
    ~CriticalSection();
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    // Inline: sections guard short steps taken many times a paint, where a
    // call into this library on top of the mutex's own would be felt. The
    // section's own operations are where the analysis' model starts: it
    // takes their annotations on trust.
    void Enter() LUM_ACQUIRE() LUM_NO_THREAD_SAFETY_ANALYSIS { pthread_mutex_lock(&mutex_); }
    void Leave() LUM_RELEASE() LUM_NO_THREAD_SAFETY_ANALYSIS { pthread_mutex_unlock(&mutex_); }
    // Enters without blocking; false when another thread holds the section.
    bool TryEnter() LUM_TRY_ACQUIRE(true) LUM_NO_THREAD_SAFETY_ANALYSIS
    {
        return pthread_mutex_trylock(&mutex_) == 0;
    }

private:
    // A pthread mutex rather than std::recursive_mutex: its lock reports
    // failure by exception, and none may leave this library.
    pthread_mutex_t mutex_;
};

// Holds a section for the lifetime of a scope; Unlock leaves it early.
class LUM_SCOPED_CAPABILITY CriticalSectionLock {
public:
    explicit CriticalSectionLock(CriticalSection& section) LUM_ACQUIRE(section) : section_(&section)
    {
        section_->Enter();
    }
    ~CriticalSectionLock() LUM_RELEASE() { Unlock(); }
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

    // Leaves the section now; the destructor then leaves it alone. Leaves at
    // most once, which the analysis cannot follow.
    void Unlock() LUM_RELEASE() LUM_NO_THREAD_SAFETY_ANALYSIS
    {
        if (section_) {
            section_->Leave();
            section_ = nullptr;
        }
    }

private:
    CriticalSection* section_;
};

}  // namespace plat
