// Threads, critical sections and the automatic-reset event holder.
//
// Cy_Thread never tells its routine to stop: every routine has a stop
// condition of its own (an event or a flag) that its owner sets before
// StopThread. A thread cannot be killed here; where a thread would be
// terminated it is let go instead and the call reports the failure, so a
// routine must really honour its stop condition.
#pragma once

#include "platform/sync/CriticalSection.h"
#include "platform/sync/ThreadSafety.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {
class Thread;
class NamedEvent;
}  // namespace plat

typedef uint32_t (*Cy_ThreadFunc)(void* arg);

class Cy_Thread {
public:
    Cy_Thread();
    // Closes the handle only: a running thread keeps running.
    virtual ~Cy_Thread();
    Cy_Thread(const Cy_Thread&) = delete;
    Cy_Thread& operator=(const Cy_Thread&) = delete;

    // Stacks smaller than 64 KiB (0 included) are raised to it.
    int32_t CreateThread(Cy_ThreadFunc routine, void* arg, uint32_t stackSize, int32_t unused, int32_t detached);
    int32_t SetThreadFunc(Cy_ThreadFunc routine, void* arg);
    int32_t SetThreadParam(void* arg);
    int32_t BeginThread(uint32_t stackSize, int32_t unused);

    // Always -1: threads cannot be suspended here.
    int32_t SuspendThread();
    int32_t ResumeThread();
    // 0 once the held thread has ended; the handle stays held.
    int32_t WaitThread();
    // No thread held: 0. Otherwise the thread is let go (it cannot be
    // killed), last error 50 and -1.
    int32_t TerminateThread();
    // Waits up to timeoutMs (negative: no limit) for the thread to end; one
    // still running then is let go as by TerminateThread. Always 0.
    int32_t StopThread(int32_t timeoutMs);

    int32_t GetLastError() const { return m_lastError; }
    int32_t IsStarted() const { return m_started; }
    bool HasThread() const { return m_thread != nullptr; }
    // True while the held thread runs.
    bool IsRunning() const;

private:
    std::unique_ptr<plat::Thread> Start(Cy_ThreadFunc routine, void* arg, uint32_t stackSize);

    int32_t m_lastError;
    int32_t m_started;
    std::unique_ptr<plat::Thread> m_thread;
    void* m_arg;
    Cy_ThreadFunc m_routine;
};

// A re-entrant lock. The platform section lives inside it: every counted
// object with a lock of its own (resource items, responses, requests) makes
// one, and a section of its own block cost an allocation each.
class LUM_CAPABILITY("critical section") Cy_CriticalSection {
public:
    Cy_CriticalSection();
    ~Cy_CriticalSection();
    Cy_CriticalSection(const Cy_CriticalSection&) = delete;
    Cy_CriticalSection& operator=(const Cy_CriticalSection&) = delete;

    void Enter() LUM_ACQUIRE();
    void Leave() LUM_RELEASE();
    bool TryEnter() LUM_TRY_ACQUIRE(true);

private:
    plat::CriticalSection m_section;
};

// Holds a section (which may be null) until Unlock or the end of its scope.
class LUM_SCOPED_CAPABILITY Cy_CriticalSectionLock {
public:
    explicit Cy_CriticalSectionLock(Cy_CriticalSection* section) LUM_ACQUIRE(section);
    ~Cy_CriticalSectionLock() LUM_RELEASE();
    Cy_CriticalSectionLock(const Cy_CriticalSectionLock&) = delete;
    Cy_CriticalSectionLock& operator=(const Cy_CriticalSectionLock&) = delete;

    void Unlock() LUM_RELEASE();

private:
    Cy_CriticalSection* m_section;
};

// One automatic-reset event, unnamed or shared by name between processes.
class Cy_AutoEvent {
public:
    Cy_AutoEvent();
    ~Cy_AutoEvent();
    Cy_AutoEvent(const Cy_AutoEvent&) = delete;
    Cy_AutoEvent& operator=(const Cy_AutoEvent&) = delete;

    // name is in the locale code page; null makes an unnamed event. An event
    // of that name that exists already is opened instead.
    void Create(const char* name);
    void Set();
    void Close();

    // The held event (null when none), for its users to wait on.
    plat::NamedEvent* GetHandle() const { return m_event.get(); }
    // WAIT_OBJECT_0 (0) when signalled, WAIT_TIMEOUT (258) when the time
    // passed, WAIT_FAILED when no event is held.
    uint32_t Wait(uint32_t timeoutMs);

private:
    std::unique_ptr<plat::NamedEvent> m_event;
};
