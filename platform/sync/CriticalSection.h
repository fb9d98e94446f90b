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

    void Enter() LUM_ACQUIRE();
    void Leave() LUM_RELEASE();
    // Enters without blocking; false when another thread holds the section.
    bool TryEnter() LUM_TRY_ACQUIRE(true);

private:
    // A pthread mutex rather than std::recursive_mutex: its lock reports
    // failure by exception, and none may leave this library.
    pthread_mutex_t mutex_;
};

// Holds a section for the lifetime of a scope; Unlock leaves it early.
class LUM_SCOPED_CAPABILITY CriticalSectionLock {
public:
    explicit CriticalSectionLock(CriticalSection& section) LUM_ACQUIRE(section);
    ~CriticalSectionLock() LUM_RELEASE();
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

    // Leaves the section now; the destructor then leaves it alone.
    void Unlock() LUM_RELEASE();

private:
    CriticalSection* section_;
};

}  // namespace plat
