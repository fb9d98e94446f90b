// The pre-render manager: its life (start, stop), requests and the loop.
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"

#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "platform/sync/Wait.h"

namespace lumrt {

namespace {

constexpr int kRefresh = 1;
constexpr int kResize = 2;
constexpr int kDestroyWindow = 10;

bool Every(Cy_SGCommand*)
{
    return true;
}

// On a line of its own: read by every request, written by tests only.
alignas(64) std::atomic<Cy_PreRenderManager::RequestObserver> s_requestObserver{nullptr};

}  // namespace

Cy_PreRenderManager* Cy_PreRenderManager::GetManager()
{
    static Cy_PreRenderManager manager;
    return &manager;
}

Cy_PreRenderManager::Cy_PreRenderManager() = default;

Cy_PreRenderManager::~Cy_PreRenderManager()
{
    Stop();
}

int Cy_PreRenderManager::Init()
{
    SetThreadFunc(PreRenderLoop, this);
    return 0;
}

int Cy_PreRenderManager::Start()
{
    plat::CriticalSectionLock lock(m_lockQueue.Lock());
    if (m_running)
        return 0;
    if (m_wakeup.Create() != 0)
        return -1;
    m_stopRequested = 0;
    // What was requested while no loop ran is served at once: the loop
    // looks at the queue before it first sleeps.
    if (BeginThread(0, 0) != 0) {
        m_wakeup.Close();
        return -1;
    }
    m_running = 1;
    return 0;
}

int Cy_PreRenderManager::Stop()
{
    // 1. flag and wake; 2. wait for the end without the lock (a command
    //    being executed may request again); 3. only then mark the manager
    //    stopped, close the event and empty both queues. Until 3, requests
    //    queue as usual, so a destroy asked for meanwhile is answered by
    //    the emptying, after the last command has run.
    {
        plat::CriticalSectionLock lock(m_lockQueue.Lock());
        m_stopRequested = 1;
        m_wakeup.Set();
    }
    StopThread(0);
    plat::CriticalSectionLock lock(m_lockQueue.Lock());
    m_running = 0;
    m_wakeup.Close();
    m_subQueue.RemoveIf(Every, Discard);
    m_lockQueue.RemoveIf(Every, Discard);
    return 0;
}

void Cy_PreRenderManager::SetRequestObserver(RequestObserver observer)
{
    s_requestObserver.store(observer);
}

int Cy_PreRenderManager::IsRunning()
{
    plat::CriticalSectionLock lock(m_lockQueue.Lock());
    return m_running;
}

int Cy_PreRenderManager::Request(Cy_SGCommand* command)
{
    if (!command || !command->IsExistReceiver())
        return -1;
    const int type = command->DelayType();
    if (type == kDestroyWindow || s_requestObserver.load(std::memory_order_relaxed))
        return RequestHeld(command, type);
    // Only the request that finds the queue empty may have to wake the
    // loop, and only when the loop has said it is going to sleep: the ones
    // after it join the batch the loop takes next.
    bool first;
    m_lockQueue.PushNoting(command, first);
    if (first && m_sleeping.load(std::memory_order_seq_cst))
        Wake();
    return 0;
}

int Cy_PreRenderManager::RequestHeld(Cy_SGCommand* command, int type)
{
    plat::CriticalSectionLock lock(m_lockQueue.Lock());
    if (type == kDestroyWindow && !m_running) {
        // No loop to hand the destroy to: purge and answer here. No thread
        // consumes the queue, and this lock keeps other such requests and
        // Start out.
        PurgeWindow(command, false);
        return 0;
    }
    // Seen before it is pushed: once pushed, the loop may run and destroy
    // it at any moment, lock or not.
    if (RequestObserver observer = s_requestObserver.load(std::memory_order_relaxed))
        observer(command);
    bool first;
    m_lockQueue.PushNoting(command, first);
    if (m_running && first)
        m_wakeup.Set();
    return 0;
}

void Cy_PreRenderManager::Wake()
{
    // The event lives from Start until Stop has seen the loop end.
    plat::CriticalSectionLock lock(m_lockQueue.Lock());
    if (m_running)
        m_wakeup.Set();
}

uint32_t Cy_PreRenderManager::PreRenderLoop(void* manager)
{
    static_cast<Cy_PreRenderManager*>(manager)->Serve();
    return 0;
}

void Cy_PreRenderManager::Serve()
{
    // The commands run here give their windows back a batch at a time,
    // always before the loop sleeps.
    CySGGatherReleases(true);
    for (;;) {
        CySGFlushReleases();
        // Says it sleeps, then looks: a push that this look misses sees the
        // flag and wakes the event. The event is closed only after this
        // thread has ended.
        m_sleeping.store(1, std::memory_order_seq_cst);
        if (m_lockQueue.Empty())
            m_wakeup.Wait(plat::INFINITE);
        m_sleeping.store(0, std::memory_order_relaxed);
        if (m_stopRequested) {
            CySGGatherReleases(false);
            return;
        }
        Cy_CommandNodeT<Cy_SGCommand>* head;
        Cy_CommandNodeT<Cy_SGCommand>* tail;
        int32_t count, refreshes, resizes;
        m_lockQueue.TakeAll(head, tail, count, refreshes, resizes);
        if (count == 0)
            continue;
        m_subQueue.AssignCounted(head, tail, count, refreshes, resizes);
        // A stop asked for mid-batch leaves the rest to Stop, unexecuted.
        for (Cy_SGCommand* command; !m_stopRequested && m_subQueue.Pop(command) == 0;)
            Dispatch(command);
    }
}

void Cy_PreRenderManager::Dispatch(Cy_SGCommand* command)
{
    const int type = command->DelayType();
    if (type == kRefresh || type == kResize) {
        // Superseded only by a later command of its type for its own
        // window: a refresh of another window renders another dirty
        // rectangle and must not hide this one.
        Cy_Window* window = command->GetReceiver();
        if (m_subQueue.CountOut(type) > 0 && m_subQueue.Any([&](Cy_SGCommand* later) {
                return later->DelayType() == type && later->GetReceiver() == window;
            })) {
            delete command;
            return;
        }
        // A barrier with the producers' rare roads (destroys, observed
        // requests) before the work of the batch.
        m_lockQueue.Lock().Enter();
        m_lockQueue.Lock().Leave();
    } else if (type == kDestroyWindow) {
        PurgeWindow(command, true);
        return;
    }
    if (command->IsReceiverClosing())
        delete command;
    else
        command->Execute();
}

void Cy_PreRenderManager::PurgeWindow(Cy_SGCommand* destroy, bool withBatch)
{
    Cy_Window* window = destroy->GetReceiver();
    auto ofWindow = [&](Cy_SGCommand* command) { return command != destroy && command->GetReceiver() == window; };
    if (window) {
        m_lockQueue.RemoveIf(ofWindow, Discard);
        if (withBatch)
            m_subQueue.RemoveIf(ofWindow, Discard);
    }
    // The window's requester waits for its count to reach zero next.
    CySGFlushReleases();
    static_cast<Cy_SGCMD_DestroyWindow*>(destroy)->GetDestroyEvent()->Set();
}

void Cy_PreRenderManager::Discard(Cy_SGCommand* command)
{
    if (command->DelayType() == kDestroyWindow)
        static_cast<Cy_SGCMD_DestroyWindow*>(command)->GetDestroyEvent()->Set();
    else
        delete command;
}

}  // namespace lumrt
