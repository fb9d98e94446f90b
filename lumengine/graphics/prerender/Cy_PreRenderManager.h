// The process-wide pre-render manager: the one thread that executes the
// scene-graph commands of every runtime window, and so the only thread
// that draws into the windows' back buffers and presents them.
//
// The loop, each time it is woken:
// 1. leaves when Stop has asked it to;
// 2. takes the whole lock queue (list and counters) into the sub queue in
//    one step (an exchange: producers append without a lock, and only the
//    one that finds the queue empty while the loop sleeps wakes it);
// 3. pops the batch in order. A refresh or resize is dropped when a later
//    command of the same delay type for the same window is in the batch;
//    the last one executes, after one pass through the producers' lock.
//    A destroy command purges every command of its window from both queues
//    and signals its event; the requester destroys it. Anything else
//    executes. Commands whose window is closing are destroyed unexecuted.
//
// Posting: a thread that makes many commands in a row (the script natives)
// posts them into an outbox of its own instead of requesting each:
// 1. Post appends to the calling thread's outbox, touching nothing shared.
//    A post for the same node and property as an earlier one still in the
//    outbox supersedes it: the earlier one is destroyed unexecuted and the
//    later one runs in its own place.
// 2. The outbox is published as one batch, pushed onto the lock queue with
//    one swap (no other thread's command falls inside it, and the loop
//    runs it whole, in order): when it is full; before any Request of the
//    same thread, so that a refresh (the frame), a resize, a destroy and
//    anything else requested after the posts runs after them; on
//    PublishPosted (the script hooks call it when a script call returns,
//    a runtime window's procedure before each message, the idle handler
//    too); at Stop; and when the thread ends. The loop
//    is woken as for a request, except that a burst's full outboxes may
//    pile up a few batches before it is; any other publish wakes it.
// 3. While an observer watches, a post is a plain request.
// A thread posts to a manager only while it lives; the outbox goes to the
// manager its first command was posted to, and moves to another only
// after it is published.
//
// While no loop runs (before Start, after Stop) requests queue up and are
// served by the next Start, and a destroy is answered on the requester's
// thread at once, so that a closing window never waits for a thread that
// is not there.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/prerender/Cy_PreRenderQueue.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "lumv8base/core/Cy_Thread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace lumrt {

class Cy_SGCommand;
class Cy_SGNode;
class Cy_Window;

class LUMRT_API Cy_PreRenderManager : public Cy_Thread {
public:
    // The one instance, made on the first call.
    static Cy_PreRenderManager* GetManager();

    Cy_PreRenderManager();
    // Stops a loop still running, so that it never outlives the manager.
    ~Cy_PreRenderManager() override;

    // Sets the thread function to the loop; 0.
    int Init();
    // Makes a new wake-up event and starts the loop; commands already
    // queued are served at once. 0, or -1 when the event or the thread
    // cannot be made (the manager then stays stopped).
    int Start();
    // Asks the loop to leave, wakes it and waits for its end, then closes
    // the event and destroys every command still queued unexecuted (a
    // destroy command's requester is signalled instead). 0.
    int Stop();
    // Queues the command and wakes the loop; 0, after which the queue owns
    // the command. -1 when the command has no window, or no memory is left
    // to queue it: the command then stays the caller's.
    int Request(Cy_SGCommand* command);

    // Posts the command into the calling thread's outbox. property, when
    // not null, names what the command sets on its node: a later post of
    // the same node and property supersedes this one while it is still in
    // the outbox. 0, after which the manager owns the command; -1 when the
    // command has no window (it stays the caller's).
    int Post(Cy_SGCommand* command, const void* property);
    // The command in the calling thread's outbox posted for node and
    // property with receiver as its window, moved to the newest place
    // (where a post now would go); null when there is none, or when the
    // outbox is full and it is not the newest. Until the outbox is
    // published it is still the poster's to renew, with what a post that
    // superseded it would bring.
    static Cy_SGCommand* PostedToRenew(const Cy_SGNode* node, const void* property, const Cy_Window* receiver);
    // Publishes the calling thread's outbox now (nothing when empty).
    static void PublishPosted();

    // 1 while the loop runs.
    int IsRunning();

    // Lets a test watch the road: the observer sees every command the
    // queue accepts, under the producers' lock and before it is queued (so
    // while it still exists), in the order the loop will take them,
    // whichever thread requested. It must not request itself.
    // Null (the default) costs one load per request.
    using RequestObserver = void (*)(const Cy_SGCommand* command);
    static void SetRequestObserver(RequestObserver observer);

private:
    static uint32_t PreRenderLoop(void* manager);
    // Request's road under the producers' lock: destroys and, while an
    // observer watches, every request.
    int RequestHeld(Cy_SGCommand* command, int type);
    // Pushes a published outbox (newest to oldest, linked by their nodes)
    // and wakes the loop when it may sleep over it; unwoken counts the
    // publisher's batches it was not woken for, the count after this one
    // the answer. A full outbox's batch leaves the loop asleep up to
    // kBatchesUnwoken batches.
    int32_t PushBatch(Cy_CommandNodeT<Cy_SGCommand>* newest, Cy_CommandNodeT<Cy_SGCommand>* oldest, bool full,
                      int32_t unwoken);
    static constexpr int32_t kBatchesUnwoken = 16;
    friend struct Cy_PreRenderOutbox;
    // Sets the event if the loop runs.
    void Wake();
    void Serve();
    // Executes one command of a batch by its delay type.
    void Dispatch(Cy_SGCommand* command);
    // Destroys the destroy command's window's commands in the lock queue
    // (and the batch, on the loop's thread), then signals its event.
    void PurgeWindow(Cy_SGCommand* destroy, bool withBatch);
    // A command taken out of the queues unexecuted: destroyed, except a
    // destroy command, whose requester owns it and is signalled.
    static void Discard(Cy_SGCommand* command);

    // Three groups, each on cache lines of its own (every request would
    // otherwise miss on a line the loop has just written): what the
    // producers and the loop share (the lock queue and the state read
    // with it), what only the loop touches (the batch), and the rest.
    static constexpr size_t kLine = 64;
    alignas(kLine) Cy_PreRenderLockQueueT<Cy_SGCommand> m_lockQueue;
    // Guarded by the lock queue's lock: 1 from Start until a Stop has seen
    // the loop end.
    int32_t m_running = 0;
    std::atomic<int32_t> m_stopRequested{0};
    alignas(kLine) Cy_PreRenderSubQueueT<Cy_SGCommand> m_subQueue;
    alignas(kLine) Cy_SingleEvent m_wakeup;
    // 1 from the loop's last look at the queue before it waits until it
    // wakes: read by the push that finds the queue empty.
    std::atomic<int32_t> m_sleeping{0};
};

}  // namespace lumrt
