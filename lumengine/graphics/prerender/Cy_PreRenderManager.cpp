// The pre-render manager: its life (start, stop), requests and the loop.
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"

#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "platform/sync/Wait.h"

#include <cstring>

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

// A producer thread's outbox: its posts in order, not yet published. Only
// its own thread touches it. An entry whose command was superseded stays
// empty in its place. The index is an open-addressed table (linear probe)
// of the entries posted with a property, one slot per node and property,
// naming the newest entry of that key; it is at most half full.
struct Cy_PreRenderOutbox {
    static constexpr int32_t kBatch = 64;
    static constexpr uint32_t kSlots = 2 * kBatch;
    struct Entry {
        Cy_SGCommand* command;
        const Cy_SGNode* node;
        const void* property;
        const Cy_Window* receiver;
    };

    // The slot of node and property: theirs, or the empty one where it
    // goes.
    uint8_t& Slot(const Cy_SGNode* node, const void* property)
    {
        const uint64_t key = reinterpret_cast<uintptr_t>(node) * 0x9E3779B97F4A7C15ull ^
                             reinterpret_cast<uintptr_t>(property) * 0xC2B2AE3D27D4EB4Full;
        for (uint32_t at = static_cast<uint32_t>(key >> 57);; at = (at + 1) & (kSlots - 1)) {
            uint8_t& slot = index[at];
            if (slot == 0)
                return slot;
            const Entry& entry = entries[slot - 1];
            if (entry.node == node && entry.property == property)
                return slot;
        }
    }

    void Add(Cy_PreRenderManager* to, Cy_SGCommand* command, const void* property)
    {
        if (manager != to) {
            Publish();
            manager = to;
        } else if (count == kBatch) {
            Publish(true);
        }
        if (count == 0)
            PublishAtThreadEnd();
        const Cy_SGNode* node = command->GetNode();
        if (property) {
            uint8_t& slot = Slot(node, property);
            if (slot != 0 && entries[slot - 1].command) {
                // Superseded before it was handed over: it never runs.
                Entry& earlier = entries[slot - 1];
                delete earlier.command;
                if (&earlier == &entries[count - 1]) {
                    earlier.command = command;
                    return;
                }
                earlier.command = nullptr;
            }
            slot = static_cast<uint8_t>(count + 1);
        }
        entries[count++] = {command, node, property, command->GetReceiver()};
    }

    // Makes sure the thread's end publishes what is left (the outbox
    // itself stays trivial, so that a post reaches it without a guard).
    static void PublishAtThreadEnd();

    // full: published because the outbox is full, in the middle of a
    // burst; the loop may be left asleep over a few such batches (a
    // wake-up costs more than running a batch), never over a publish of
    // another cause.
    void Publish(bool full = false)
    {
        Cy_CommandNodeT<Cy_SGCommand>* newest = nullptr;
        Cy_CommandNodeT<Cy_SGCommand>* oldest = nullptr;
        for (int32_t i = 0; i < count; ++i) {
            Entry& entry = entries[i];
            if (!entry.command)
                continue;
            Cy_CommandNodeT<Cy_SGCommand>* node = &entry.command->queueNode;
            node->command = entry.command;
            node->next = newest;
            newest = node;
            if (!oldest)
                oldest = node;
        }
        if (count)
            std::memset(index, 0, sizeof index);
        count = 0;
        if (newest) {
            unwoken = manager->PushBatch(newest, oldest, full, unwoken);
        } else if (unwoken && !full) {
            manager->Wake();
            unwoken = 0;
        }
    }

    // Something to hand over: commands, or batches the loop was not woken
    // for.
    bool Pending() const { return count != 0 || unwoken != 0; }

    Cy_PreRenderManager* manager = nullptr;
    int32_t count = 0;
    // Batches pushed onto an empty queue without waking the loop.
    int32_t unwoken = 0;
    uint8_t index[kSlots] = {};
    Entry entries[kBatch];
};

namespace {

thread_local Cy_PreRenderOutbox t_outbox;

struct OutboxAtThreadEnd {
    ~OutboxAtThreadEnd() { t_outbox.Publish(); }
};
thread_local OutboxAtThreadEnd t_outboxAtThreadEnd;

}  // namespace

void Cy_PreRenderOutbox::PublishAtThreadEnd()
{
    (void)&t_outboxAtThreadEnd;
}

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
    if (t_outbox.manager == this && t_outbox.Pending())
        t_outbox.Publish();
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
    // What this thread posted runs first.
    PublishPosted();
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

int Cy_PreRenderManager::Post(Cy_SGCommand* command, const void* property)
{
    if (!command || !command->IsExistReceiver())
        return -1;
    if (s_requestObserver.load(std::memory_order_relaxed))
        return Request(command);
    t_outbox.Add(this, command, property);
    return 0;
}

Cy_SGCommand* Cy_PreRenderManager::PostedToRenew(const Cy_SGNode* node, const void* property,
                                                 const Cy_Window* receiver)
{
    Cy_PreRenderOutbox& box = t_outbox;
    if (box.count == 0)
        return nullptr;
    // A burst of one setter: the newest, without a look-up.
    if (const Cy_PreRenderOutbox::Entry& newest = box.entries[box.count - 1];
        newest.command && newest.node == node && newest.property == property && newest.receiver == receiver)
        return newest.command;
    uint8_t& slot = box.Slot(node, property);
    if (slot == 0)
        return nullptr;
    Cy_PreRenderOutbox::Entry& entry = box.entries[slot - 1];
    if (!entry.command || entry.receiver != receiver || &entry == &box.entries[box.count - 1])
        return nullptr;
    // Moved to the newest place, where the post that renews it would go;
    // a full outbox has no place, and the post supersedes it instead.
    if (box.count == Cy_PreRenderOutbox::kBatch)
        return nullptr;
    box.entries[box.count] = entry;
    entry.command = nullptr;
    slot = static_cast<uint8_t>(++box.count);
    return box.entries[box.count - 1].command;
}

void Cy_PreRenderManager::PublishPosted()
{
    if (Cy_PreRenderOutbox& box = t_outbox; box.Pending())
        box.Publish();
}

int32_t Cy_PreRenderManager::PushBatch(Cy_CommandNodeT<Cy_SGCommand>* newest, Cy_CommandNodeT<Cy_SGCommand>* oldest,
                                       bool full, int32_t unwoken)
{
    bool first;
    m_lockQueue.PushChain(newest, oldest, first);
    // Pushed behind another thread's commands: the loop is awake or that
    // thread wakes it.
    if (!first && unwoken == 0)
        return 0;
    const int32_t pending = first ? 1 : unwoken + 1;
    if (full && pending < kBatchesUnwoken)
        return pending;
    if (m_sleeping.load(std::memory_order_seq_cst))
        Wake();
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
