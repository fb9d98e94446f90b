// Cy_ResourceCleanupThread: the one process-wide thread that visits the
// registered resource managers at a fixed period (60 s) so that each can
// drop the items it parked longer than it keeps them.
//
//   1. Stopped (run flag 0): Register and Unregister still work.
//   2. Start makes the thread (run flag 1) unless it runs already.
//   3. Every period the thread takes the registry lock and calls each
//      manager's sweep hook, in the order they were registered.
//   4. Stop sets the run flag to -1, wakes the thread and joins it; no
//      lock is held by the ended thread.
//
// A manager unregisters before it goes away; Unregister takes the registry
// lock, so it waits for a pass that is visiting the manager.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class Cy_ResourceCleanupThread {
public:
    using SweepHook = std::function<void()>;

    static Cy_ResourceCleanupThread& GetInstance();

    // 1 when registered, 0 for a null key or one registered already.
    int Register(const void* manager, SweepHook sweep);
    // 1 when the manager was registered.
    int Unregister(const void* manager);
    int IsRegistered(const void* manager);
    int GetCount();

    // 1 when the thread was started, 0 when it runs already.
    int Start();
    void Stop();
    int IsRunning();

    // One pass over the registered managers, on the calling thread.
    void RunPass();

    static constexpr int32_t kDefaultPeriodMs = 60000;
    int32_t GetPeriod() const { return m_periodMs; }
    // For tests: a shorter period, taken from the next wait on.
    void SetPeriod(int32_t ms) { m_periodMs = ms > 0 ? ms : kDefaultPeriodMs; }

    Cy_ResourceCleanupThread() = default;
    ~Cy_ResourceCleanupThread();
    Cy_ResourceCleanupThread(const Cy_ResourceCleanupThread&) = delete;
    Cy_ResourceCleanupThread& operator=(const Cy_ResourceCleanupThread&) = delete;

private:
    struct Entry {
        const void* manager;
        SweepHook sweep;
    };

    void Run();

    std::recursive_mutex m_registryLock;
    std::vector<Entry> m_entries;

    std::mutex m_runLock;
    std::condition_variable m_wake;
    int32_t m_runFlag = 0;
    std::thread m_thread;
    int32_t m_periodMs = kDefaultPeriodMs;
};
