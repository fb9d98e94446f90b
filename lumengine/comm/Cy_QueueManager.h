// The runtime's two worker pools. A queue manager is a first-in first-out
// list of named jobs under one lock and one auto-reset event, served by
// worker threads that each carry a queue context; a job names a request
// and its kind, and the worker runs it through the request's owner (a job
// manager). The load queue has two workers, the communication queue three.
#pragma once

#include "lumengine/comm/Cy_JobManager.h"
#include "lumengine/comm/Cy_RequestObject.h"
#include "lumengine/platform/Cy_StringHashArrayT.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "lumv8base/core/Cy_Thread.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_QueueManager;

enum Cy_JobKind : int32_t {
    JOB_LOADREQUEST = 0,
    JOB_LOADRESPONSE = 1,
    JOB_COMMREQUEST = 2,
    JOB_COMMRESPONSE = 3,
};

// The argument of a job that has none.
constexpr int32_t kNoJobArgument = -9999;

class Cy_JobRequestObject : public Cy_Object {
public:
    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }

    Cy_XString m_name;
    int32_t m_kind = 0;
    int32_t m_argument = kNoJobArgument;
    // A response job's place in its request's delivery order.
    int32_t m_sequence = -1;
    Cy_ObjectPtrT<Cy_RequestObject> m_request;
};

// One worker's state: its queue, its place there and the job it runs.
class Cy_QueueContext : public Cy_Object {
public:
    ~Cy_QueueContext() override;
    // Breaks off the job being run (the communication worker aborts its
    // HTTP exchange); nothing here.
    virtual void Stop() {}

    Cy_QueueManager* m_queue = nullptr;
    // The place in the queue's worker array: set under the queue's lock
    // (a worker that leaves renumbers the others), read by the worker as
    // it starts.
    std::atomic<int32_t> m_index{-1};
    int32_t m_volatile = 0;
    Cy_Thread m_thread;
    uint32_t m_threadId = 0;
    int32_t m_started = 0;
    // Under the queue's lock.
    Cy_ObjectPtrT<Cy_JobRequestObject> m_job;
};

class Cy_QueueManager {
public:
    Cy_QueueManager() = default;
    virtual ~Cy_QueueManager();
    Cy_QueueManager(const Cy_QueueManager&) = delete;
    Cy_QueueManager& operator=(const Cy_QueueManager&) = delete;

    virtual int ExecuteJob(Cy_QueueManager* queue, Cy_QueueContext* context);
    virtual int ReservedHook(Cy_QueueManager* queue, int value)
    {
        (void)queue;
        (void)value;
        return 0;
    }
    // 0 with a job moved into the context, 999 to wait again, -2 on a
    // time-out and -1 when the worker is to end.
    virtual int WaitRequestObject(Cy_QueueContext* context);
    // Called with the lock held.
    virtual int CancelRequestObjects(Cy_QueueContext* context);
    // Cancels and removes every job still queued (the stop's last step,
    // under the lock).
    void CancelQueuedJobs();
    virtual int StopQueueHandler(int timeoutMs);
    virtual Cy_QueueContext* CreateQueueContext();
    virtual Cy_QueueContext* CreateVolatileQueueContext();

    int StartQueueHandler(int count);
    int AddQueueHandler(int count);
    // The caller holds the lock and sets the event after a 0.
    int AddJob(const Cy_XString& name, int kind, Cy_RequestObject* request, int argument = kNoJobArgument);
    int RemoveQueueHandler(Cy_QueueContext* context);

    // What the managers lock and signal around AddJob.
    plat::CriticalSection& GetLock() { return m_lock; }
    void SignalQueue() { m_event.Set(); }

    void SetJobManager(Cy_JobManager* manager) { m_jobManager = manager; }
    Cy_JobManager* GetJobManager() const { return m_jobManager; }
    void SetWaitTimeout(int32_t timeoutMs) { m_waitTimeout = timeoutMs; }
    int32_t GetRunState() const { return m_runState.load(std::memory_order_acquire); }
    int32_t GetRequestedCount() const { return m_requested; }
    int32_t GetLiveCount();
    int32_t GetJobCount();

private:
    static uint32_t WorkerProc(void* arg);

    plat::CriticalSection m_lock;
    Cy_StringHashArrayT<Cy_ObjectPtrT<Cy_JobRequestObject>> m_jobs;
    Cy_SingleEvent m_event;
    std::atomic<int32_t> m_runState{0};
    int32_t m_waitTimeout = -1;
    int32_t m_requested = 0;
    int32_t m_live = 0;
    int32_t m_stackSize = 0;
    std::vector<Cy_ObjectPtrT<Cy_QueueContext>> m_workers;
    Cy_JobManager* m_jobManager = nullptr;
};

// The two process-wide queues.
Cy_QueueManager& GetLoadQueue();
Cy_QueueManager& GetCommQueue();

}  // namespace lumrt
