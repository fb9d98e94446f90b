// The runtime's thread class over the platform's threads.
#include "lumv8base/core/Cy_Thread.h"

#include "platform/sync/Wait.h"
#include "platform/thread/Thread.h"

namespace lumrt {

// Keeps a function and argument that outlast each run, so BeginThread can start them again once
// the previous thread has ended. The thread object stays held after its function returns, until
// WaitThread, the next BeginThread or the destructor deletes it.
Cy_Thread::Cy_Thread() = default;

Cy_Thread::~Cy_Thread()
{
    delete m_thread;
}

int Cy_Thread::SetThreadFunc(ThreadFunc func, void* arg)
{
    if (!func)
        return -1;
    m_func = func;
    m_arg = arg;
    return 0;
}

int Cy_Thread::BeginThread(size_t stackSize, uint32_t flags)
{
    if (!m_func || IsRunning())
        return -1;
    // A thread that ended without WaitThread still has its object here, which would leak if
    // overwritten.
    delete m_thread;
    m_thread = plat::Thread::Create(m_func, m_arg, stackSize).release();
    return m_thread ? 0 : -1;
}

int Cy_Thread::WaitThread()
{
    if (!m_thread)
        return -1;
    m_thread->Wait(plat::INFINITE);
    delete m_thread;
    m_thread = nullptr;
    return 0;
}

int Cy_Thread::StopThread(uint32_t flags)
{
    if (m_thread)
        WaitThread();
    return 0;
}

int Cy_Thread::IsRunning() const
{
    return m_thread && m_thread->IsRunning() ? 1 : 0;
}

uint32_t Cy_Thread::GetThreadId() const
{
    return m_thread ? m_thread->Id() : 0;
}

}  // namespace lumrt
