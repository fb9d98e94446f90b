// The reader's gate: the script's pause and the hold around a connection
// that another thread replaces.
#include "Tyrse/Transport/Cy_PushReaderGate.h"

#include <chrono>

namespace {

// How often a waiting reader looks again: a release wakes it at once, this
// only bounds a wake-up that was missed.
constexpr auto kGateSlice = std::chrono::milliseconds(100);

}  // namespace

void Cy_PushReaderGate::Suspend()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_suspended = true;
}

void Cy_PushReaderGate::Resume()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_suspended = false;
    }
    m_changed.notify_all();
}

bool Cy_PushReaderGate::IsSuspended()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_suspended;
}

void Cy_PushReaderGate::BeginReplace()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    ++m_replacing;
    ++m_replacements;
}

void Cy_PushReaderGate::EndReplace()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (m_replacing > 0)
            --m_replacing;
    }
    m_changed.notify_all();
}

bool Cy_PushReaderGate::WaitNoRead(int32_t limitMs)
{
    std::unique_lock<std::mutex> hold(m_lock);
    return m_changed.wait_for(hold, std::chrono::milliseconds(limitMs), [&] { return !m_reading; });
}

void Cy_PushReaderGate::Release()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_suspended = false;
    }
    m_changed.notify_all();
}

uint64_t Cy_PushReaderGate::Pass()
{
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_suspended || m_replacing > 0)
        (void)m_changed.wait_for(hold, kGateSlice);
    return m_replacements;
}

bool Cy_PushReaderGate::EnterRead(uint64_t generation)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_replacing > 0 || generation != m_replacements)
        return false;
    m_reading = true;
    return true;
}

void Cy_PushReaderGate::LeaveRead()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_reading = false;
    }
    m_changed.notify_all();
}

bool Cy_PushReaderGate::MayEnd(uint64_t generation)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (generation != m_replacements || m_replacing > 0)
        return false;
    m_readerActive = false;
    return true;
}

bool Cy_PushReaderGate::HasReader()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_readerActive;
}

void Cy_PushReaderGate::MarkReaderStarted()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_readerActive = true;
}

void Cy_PushReaderGate::MarkReaderEnded()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_readerActive = false;
}
