// The worker pools: start, the worker loop, the job hand-over between the
// list and the workers, cancel and stop.
#include "lumengine/comm/Cy_QueueManager.h"

#include "lumengine/comm/Cy_TraceLine.h"

#include <sched.h>

namespace lumrt {

namespace {

constexpr int kWaitAgain = 999;
constexpr int kWaitTimedOut = -2;
constexpr int kWaitEnd = -1;
constexpr int32_t kDefaultStackSize = 4096;

}  // namespace

Cy_QueueContext* Cy_JobManager::CreateQueueContext()
{
    return new Cy_QueueContext();
}

Cy_QueueContext::~Cy_QueueContext()
{
    if (m_job && m_queue) {
        plat::CriticalSectionLock lock(m_queue->GetLock());
        m_job.Reset();
    }
}

Cy_QueueManager::~Cy_QueueManager()
{
    // A process that never stopped its queues leaves the workers blocked
    // on the event; end them before their contexts go.
    if (m_requested > 0)
        StopQueueHandler(-1);
}

int32_t Cy_QueueManager::GetLiveCount()
{
    plat::CriticalSectionLock lock(m_lock);
    return m_live;
}

int32_t Cy_QueueManager::GetJobCount()
{
    plat::CriticalSectionLock lock(m_lock);
    return m_jobs.Count();
}

int Cy_QueueManager::StartQueueHandler(int count)
{
    if (m_requested > 0)
        return m_requested;
    plat::CriticalSectionLock lock(m_lock);
    m_event.Close();
    m_event.Create(0);
    m_requested = count;
    m_runState.store(1, std::memory_order_release);
    AddQueueHandler(count);
    return m_requested;
}

int Cy_QueueManager::AddQueueHandler(int count)
{
    plat::CriticalSectionLock lock(m_lock);
    if (m_stackSize == 0)
        m_stackSize = kDefaultStackSize;
    for (int i = 0; i < count; ++i) {
        Cy_QueueContext* context = CreateQueueContext();
        if (!context)
            continue;
        context->m_queue = this;
        ++m_live;
        m_workers.emplace_back(context);
        context->m_index = static_cast<int32_t>(m_workers.size()) - 1;
        // The thread holds its own reference: a worker that ends on its own
        // leaves the array while its thread still runs. The stack size
        // field is kept, but the platform's default stack is used: the
        // HTTP and TLS code of a worker needs far more than 4 KB.
        context->AddRef();
        if (context->m_thread.SetThreadFunc(&Cy_QueueManager::WorkerProc, context) == 0 &&
            context->m_thread.BeginThread(0, 0) == 0) {
            context->m_started = 1;
            context->m_threadId = context->m_thread.GetThreadId();
        } else {
            context->Release();
        }
    }
    return m_live;
}

uint32_t Cy_QueueManager::WorkerProc(void* arg)
{
    auto* context = static_cast<Cy_QueueContext*>(arg);
    if (!context)
        return 0;
    Cy_QueueManager* queue = context->m_queue;
    if (queue && context->m_index >= 0) {
        for (;;) {
            const int waited = queue->WaitRequestObject(context);
            if (waited == kWaitAgain)
                continue;
            if (waited < 0)
                break;
            if (queue->ExecuteJob(queue, context) < -1)
                break;
        }
        if (queue->GetRunState() != -1)
            queue->RemoveQueueHandler(context);
        else
            queue->SignalQueue();  // passes the stop on to the next worker
    }
    context->Release();
    return 0;
}

int Cy_QueueManager::WaitRequestObject(Cy_QueueContext* context)
{
    const bool hasEvent = m_event.GetHandle() != nullptr;
    bool signalled = false;
    if (hasEvent) {
        const uint32_t timeout = m_waitTimeout <= 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(m_waitTimeout);
        signalled = m_event.Wait(timeout) == 1;
    }
    if (GetRunState() == -1)
        return kWaitEnd;
    plat::CriticalSectionLock lock(m_lock);
    if (!hasEvent) {
        // A queue without its event cannot wake anyone: the worker ends
        // rather than spinning on a wait that returns at once.
        Cy_XString text;
        text.Format(u"[WAIT_FAILED][%d] \n", 6);
        TraceDebug(text, kTraceDebugLevel);
        return kWaitEnd;
    }
    if (!signalled)
        return kWaitTimedOut;
    if (m_jobs.Count() == 0)
        return kWaitAgain;
    context->m_job = m_jobs.ValueAt(0);
    m_jobs.Remove(m_jobs.KeyAt(0));
    if (m_jobs.Count() > 0)
        m_event.Set();
    return 0;
}

int Cy_QueueManager::ExecuteJob(Cy_QueueManager* queue, Cy_QueueContext* context)
{
    (void)queue;
    Cy_ObjectPtrT<Cy_JobRequestObject> job = context->m_job;
    if (!job)
        return 0;
    Cy_ObjectPtrT<Cy_RequestObject> request = job->m_request;
    int result = 0;
    Cy_JobManager* owner = request ? request->m_owner : nullptr;
    if (request && owner) {
        switch (job->m_kind) {
        case JOB_LOADREQUEST:
        case JOB_COMMREQUEST:
            request->m_queueContext = context;
            result = owner->ProcessRequest(request.Get(), kNoJobArgument);
            break;
        case JOB_LOADRESPONSE:
        case JOB_COMMRESPONSE:
            if (request->IsExclusiveResponse() == 1) {
                // One worker at a time delivers a request's responses, and
                // in the order they were queued: a worker that finds
                // another delivering parks its response for that one, so
                // a completion can never overtake the data before it.
                if (!request->ParkResponse(job->m_sequence, job->m_argument)) {
                    plat::CriticalSectionLock lock(m_lock);
                    context->m_job.Reset();
                    return -1;
                }
                for (int32_t argument = 0; request->NextDeliverable(argument);)
                    result = owner->ProcessResponse(request.Get(), argument);
            } else {
                result = owner->ProcessResponse(request.Get(), job->m_argument);
            }
            break;
        default:
            break;
        }
    }
    plat::CriticalSectionLock lock(m_lock);
    context->m_job.Reset();
    return result;
}

int Cy_QueueManager::CancelRequestObjects(Cy_QueueContext* context)
{
    Cy_RequestObject* current = context && context->m_job ? context->m_job->m_request.Get() : nullptr;
    for (int32_t i = m_jobs.Count() - 1; i >= 0; --i) {
        Cy_ObjectPtrT<Cy_JobRequestObject> job = m_jobs.ValueAt(i);
        Cy_RequestObject* request = job->m_request.Get();
        if (!request || request->CanCancelWith(current) != 1)
            continue;
        const int32_t state = request->GetState();
        if (state == kRequestStarted || state == kRequestReceiving || state == kRequestCancelled) {
            request->OnCancel();
            request->TellOwner();
        }
        request->SetState(kRequestCancelled);
        m_jobs.Remove(job->m_name);
    }
    return 0;
}

void Cy_QueueManager::CancelQueuedJobs()
{
    // No worker will take these any more: whoever waits for one hears a
    // cancel instead of nothing.
    for (int32_t i = m_jobs.Count() - 1; i >= 0; --i) {
        Cy_ObjectPtrT<Cy_JobRequestObject> job = m_jobs.ValueAt(i);
        m_jobs.Remove(job->m_name);
        Cy_RequestObject* request = job->m_request.Get();
        if (!request)
            continue;
        const int32_t state = request->GetState();
        if (state == kRequestCompleted || state == kRequestFailed || state == kRequestCancelled ||
            state == kRequestTerminated)
            continue;
        request->SetState(kRequestCancelled);
        request->OnCancel();
        request->TellOwner();
    }
}

int Cy_QueueManager::StopQueueHandler(int timeoutMs)
{
    (void)timeoutMs;  // every worker is waited for; the system passes -1
    m_runState.store(-1, std::memory_order_release);
    std::vector<Cy_ObjectPtrT<Cy_QueueContext>> workers;
    {
        plat::CriticalSectionLock lock(m_lock);
        for (int32_t i = 0; i < m_live && i < static_cast<int32_t>(m_workers.size()); ++i) {
            Cy_QueueContext* context = m_workers[static_cast<size_t>(i)].Get();
            workers.emplace_back(context);
            if (context->m_job) {
                CancelRequestObjects(context);
                // A worker inside a long exchange would hold the stop up to
                // the exchange's deadline.
                context->Stop();
            }
            m_event.Set();
            sched_yield();
        }
    }
    for (auto& context : workers)
        if (context->m_started)
            context->m_thread.WaitThread();
    plat::CriticalSectionLock lock(m_lock);
    CancelQueuedJobs();
    m_workers.clear();
    m_event.Close();
    m_live = 0;
    m_requested = 0;
    return 0;
}

Cy_QueueContext* Cy_QueueManager::CreateQueueContext()
{
    if (m_jobManager)
        return m_jobManager->CreateQueueContext();
    return new Cy_QueueContext();
}

Cy_QueueContext* Cy_QueueManager::CreateVolatileQueueContext()
{
    Cy_QueueContext* context = CreateQueueContext();
    if (context)
        context->m_volatile = 1;
    return context;
}

int Cy_QueueManager::AddJob(const Cy_XString& name, int kind, Cy_RequestObject* request, int argument)
{
    if (m_jobs.Lookup(name))
        return -1;
    Cy_ObjectPtrT<Cy_JobRequestObject> job(new Cy_JobRequestObject());
    if (!job)
        return -1;
    job->m_name = name;
    job->m_kind = kind;
    job->m_argument = argument;
    job->m_request = request;
    if (request && (kind == JOB_LOADRESPONSE || kind == JOB_COMMRESPONSE))
        job->m_sequence = request->NextResponseSequence();
    return m_jobs.Add(name, job) ? 0 : -1;
}

int Cy_QueueManager::RemoveQueueHandler(Cy_QueueContext* context)
{
    plat::CriticalSectionLock lock(m_lock);
    int32_t found = -1;
    if (m_requested >= 0) {
        for (size_t i = 0; i < m_workers.size(); ++i)
            if (m_workers[i].Get() == context && context->m_started) {
                found = static_cast<int32_t>(i);
                break;
            }
        if (found >= 0 && context->m_job)
            CancelRequestObjects(context);
    }
    if (context->m_job && context->m_job->m_request) {
        Cy_RequestObject* request = context->m_job->m_request.Get();
        const int32_t state = request->GetState();
        if (state == kRequestStarted || state == kRequestReceiving) {
            request->OnTerminate();
            request->TellOwner();
        }
        request->SetState(kRequestTerminated);
        context->m_job->m_request.Reset();
    }
    const int32_t old = m_live;
    if (found >= 0) {
        m_workers.erase(m_workers.begin() + found);
        for (size_t i = static_cast<size_t>(found); i < m_workers.size(); ++i)
            m_workers[i]->m_index = static_cast<int32_t>(i);
    }
    --m_live;
    return old;
}

Cy_QueueManager& GetLoadQueue()
{
    static Cy_QueueManager queue;
    return queue;
}

Cy_QueueManager& GetCommQueue()
{
    static Cy_QueueManager queue;
    return queue;
}

}  // namespace lumrt
