// The resource clean-up thread and its registry of managers.
#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"

#include <algorithm>
#include <chrono>

// Runs the sweep hooks that managers register, one pass per period on a single background thread.
// Start launches that thread, which loops in Run and calls RunPass after each full wait; Stop
// wakes and joins it. The list of hooks and the run state have separate locks, so managers can
// come and go whether or not the thread is running.
Cy_ResourceCleanupThread& Cy_ResourceCleanupThread::GetInstance()
{
    static Cy_ResourceCleanupThread instance;
    return instance;
}

Cy_ResourceCleanupThread::~Cy_ResourceCleanupThread()
{
    Stop();
}

int Cy_ResourceCleanupThread::Register(const void* manager, SweepHook sweep)
{
    if (!manager)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(m_registryLock);
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.manager == manager; });
    // A manager that is listed already keeps its first hook; the new one is dropped.
    if (found != m_entries.end())
        return 0;
    m_entries.push_back({manager, std::move(sweep)});
    return 1;
}

int Cy_ResourceCleanupThread::Unregister(const void* manager)
{
    // RunPass holds this lock for the whole pass, so a call from another thread waits for the pass
    // to end, and the manager's hook is not run after that.
    std::lock_guard<std::recursive_mutex> lock(m_registryLock);
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.manager == manager; });
    if (found == m_entries.end())
        return 0;
    m_entries.erase(found);
    return 1;
}

int Cy_ResourceCleanupThread::IsRegistered(const void* manager)
{
    std::lock_guard<std::recursive_mutex> lock(m_registryLock);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.manager == manager; }) ? 1
                                                                                                               : 0;
}

int Cy_ResourceCleanupThread::GetCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_registryLock);
    return int(m_entries.size());
}

int Cy_ResourceCleanupThread::Start()
{
    std::lock_guard<std::mutex> lock(m_runLock);
    if (m_runFlag == 1)
        return 0;
    m_runFlag = 1;
    m_thread = std::thread([this] { Run(); });
    return 1;
}

void Cy_ResourceCleanupThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_runLock);
        if (m_runFlag != 1)
            return;
        m_runFlag = -1;
    }
    m_wake.notify_all();
    // The run lock is free by now, because Run must take it again to see the flag and leave;
    // joining while holding it would deadlock.
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_runLock);
    m_runFlag = 0;
}

int Cy_ResourceCleanupThread::IsRunning()
{
    std::lock_guard<std::mutex> lock(m_runLock);
    return m_runFlag == 1 ? 1 : 0;
}

void Cy_ResourceCleanupThread::RunPass()
{
    // A hook may unregister its own or another manager: the pass walks a
    // snapshot and skips entries that went away meanwhile.
    std::lock_guard<std::recursive_mutex> lock(m_registryLock);
    std::vector<const void*> order;
    order.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        order.push_back(entry.manager);
    for (const void* manager : order) {
        auto found =
            std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.manager == manager; });
        if (found != m_entries.end() && found->sweep) {
            // The hook is copied because it may unregister its own manager, which erases the entry
            // and would destroy the function while it runs.
            SweepHook sweep = found->sweep;
            sweep();
        }
    }
}

void Cy_ResourceCleanupThread::Run()
{
    std::unique_lock<std::mutex> lock(m_runLock);
    while (m_runFlag == 1) {
        const auto period = std::chrono::milliseconds(m_periodMs);
        // True means that a stop was asked for, false that the period ran out, so the first pass
        // comes one period after the start.
        if (m_wake.wait_for(lock, period, [this] { return m_runFlag != 1; }))
            break;
        // The pass runs without the run lock, so Stop never waits on a
        // manager's lock to raise the flag.
        lock.unlock();
        RunPass();
        lock.lock();
    }
}
