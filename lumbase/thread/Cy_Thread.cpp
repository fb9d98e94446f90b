// Threads over the platform thread, locks and the event holder.
#include "lumbase/thread/Cy_Thread.h"

#include "lumbase/text/Cy_XString.h"

#include "platform/error/LastError.h"
#include "platform/ipc/NamedEvent.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/Wait.h"
#include "platform/thread/Thread.h"

namespace {
// Both a missing routine and a failed start record this one value, so m_lastError alone does not
// tell the two apart.
constexpr int32_t kInvalidArgument = 22;
}

Cy_Thread::Cy_Thread() : m_lastError(0), m_started(0), m_arg(nullptr), m_routine(nullptr) {}

Cy_Thread::~Cy_Thread() = default;  // plat::Thread lets a running thread go

std::unique_ptr<plat::Thread> Cy_Thread::Start(Cy_ThreadFunc routine, void* arg, uint32_t stackSize)
{
    // Small requests are raised to the platform minimum, so a stackSize of 0 starts the thread
    // with kMinThreadStackSize.
    size_t stack = stackSize < plat::kMinThreadStackSize ? plat::kMinThreadStackSize : stackSize;
    return plat::Thread::Create(routine, arg, stack);
}

// Runs the routine passed in, without storing it: m_routine and m_arg, which BeginThread uses,
// stay as they were. A detached start leaves m_thread alone too, so WaitThread and StopThread
// still refer to whichever thread was held before.
int32_t Cy_Thread::CreateThread(Cy_ThreadFunc routine, void* arg, uint32_t stackSize, int32_t, int32_t detached)
{
    if (!routine) {
        m_lastError = kInvalidArgument;
        return -1;
    }
    if (!detached)
        m_thread.reset();
    // Set before the start is tried, so it stays 1 even when creation fails.
    m_started = 1;
    std::unique_ptr<plat::Thread> thread = Start(routine, arg, stackSize);
    bool ok = thread != nullptr;
    if (!detached)
        m_thread = std::move(thread);
    // A detached thread is let go at once and cleans up after itself.
    if (!ok) {
        m_lastError = kInvalidArgument;
        return -1;
    }
    return 0;
}

int32_t Cy_Thread::SetThreadFunc(Cy_ThreadFunc routine, void* arg)
{
    if (!routine) {
        m_lastError = kInvalidArgument;
        return -1;
    }
    m_routine = routine;
    // A null arg keeps the argument set earlier; only SetThreadParam can put it back to null.
    if (arg)
        m_arg = arg;
    return 0;
}

int32_t Cy_Thread::SetThreadParam(void* arg)
{
    m_arg = arg;
    return 0;
}

// Needs a routine from SetThreadFunc first. Any thread already held is let go, not waited for,
// before the new one starts.
int32_t Cy_Thread::BeginThread(uint32_t stackSize, int32_t)
{
    if (!m_routine) {
        m_lastError = kInvalidArgument;
        return -1;
    }
    m_thread.reset();
    m_started = 1;
    m_thread = Start(m_routine, m_arg, stackSize);
    if (!m_thread) {
        m_lastError = kInvalidArgument;
        return -1;
    }
    return 0;
}

int32_t Cy_Thread::SuspendThread()
{
    return m_thread ? static_cast<int32_t>(m_thread->Suspend()) : -1;
}

int32_t Cy_Thread::ResumeThread()
{
    return m_thread ? static_cast<int32_t>(m_thread->Resume()) : -1;
}

int32_t Cy_Thread::WaitThread()
{
    if (!m_thread)
        return static_cast<int32_t>(plat::WAIT_FAILED);
    return static_cast<int32_t>(m_thread->Wait(plat::INFINITE));
}

// Never stops a running thread: it only gives up the handle. The result is 0 when there was no
// thread or it had already ended, and -1 when it runs on by itself.
int32_t Cy_Thread::TerminateThread()
{
    if (!m_thread)
        return 0;
    // Must be asked before the reset, which drops the handle needed to ask.
    bool ended = !m_thread->IsRunning();
    m_thread.reset();
    if (ended)
        return 0;
    m_lastError = static_cast<int32_t>(plat::ERROR_NOT_SUPPORTED);
    return -1;
}

int32_t Cy_Thread::StopThread(int32_t timeoutMs)
{
    if (!m_thread)
        return 0;
    // A negative timeout such as -1 waits without limit; 0 or more is taken as milliseconds.
    uint32_t limit = timeoutMs < 0 ? plat::INFINITE : static_cast<uint32_t>(timeoutMs);
    if (m_thread->Wait(limit) == plat::WAIT_OBJECT_0) {
        m_thread.reset();
        return 0;
    }
    // The wait ran out, so the handle is dropped and the thread may still be using its argument.
    // The result is 0 here as well; m_lastError is set if the thread was still running.
    TerminateThread();
    return 0;
}

bool Cy_Thread::IsRunning() const
{
    return m_thread && m_thread->IsRunning();
}

Cy_CriticalSection::Cy_CriticalSection() = default;
Cy_CriticalSection::~Cy_CriticalSection() = default;
// The analysis would see the platform section taken here, not this one: these
// three are the model it trusts.
void Cy_CriticalSection::Enter() LUM_NO_THREAD_SAFETY_ANALYSIS { m_section.Enter(); }
void Cy_CriticalSection::Leave() LUM_NO_THREAD_SAFETY_ANALYSIS { m_section.Leave(); }
bool Cy_CriticalSection::TryEnter() LUM_NO_THREAD_SAFETY_ANALYSIS { return m_section.TryEnter(); }

Cy_CriticalSectionLock::Cy_CriticalSectionLock(Cy_CriticalSection* section) : m_section(section)
{
    if (m_section)
        m_section->Enter();
}

Cy_CriticalSectionLock::~Cy_CriticalSectionLock() { Unlock(); }

// Leaves at most once, and nothing for a null section: beyond the analysis.
void Cy_CriticalSectionLock::Unlock() LUM_NO_THREAD_SAFETY_ANALYSIS
{
    if (m_section) {
        m_section->Leave();
        // Clearing the pointer makes a second call do nothing, so the destructor does not leave
        // again after an early Unlock.
        m_section = nullptr;
    }
}

Cy_AutoEvent::Cy_AutoEvent() = default;
Cy_AutoEvent::~Cy_AutoEvent() { Close(); }

void Cy_AutoEvent::Create(const char* name)
{
    // An event held from an earlier Create is released first, so this object holds at most one.
    Close();
    if (!name) {
        m_event = plat::NamedEvent::Create(nullptr, false, false);
        return;
    }
    // The platform names objects in UTF-8.
    Cy_XString utf8;
    utf8.Set(0u, name, -1);
    m_event = plat::NamedEvent::Create(utf8.GetString(), false, false);
}

void Cy_AutoEvent::Set()
{
    if (m_event)
        m_event->Set();
}

void Cy_AutoEvent::Close() { m_event.reset(); }

uint32_t Cy_AutoEvent::Wait(uint32_t timeoutMs)
{
    // Without a created event this returns WAIT_FAILED at once instead of blocking, so a loop
    // around it must check the result.
    return m_event ? m_event->Wait(timeoutMs) : plat::WAIT_FAILED;
}
