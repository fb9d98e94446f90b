/*
 * Tests the request queue and its pool of handler threads, then the request and response objects
 * on their own. TestManager holds handlers inside processing behind a gate, so a test can look at
 * the pool while requests are known to be running. A usual run starts the queue with a limit,
 * queues requests, waits on the processing counters, opens the gate and stops. CountingResponse
 * counts the notices that FireResponse lets through. The later tests fire states by hand, without
 * handler threads, to check which notices pass, what copies share and what teardown sends.
 */
#include "lumbase/thread/Cy_QueueManager.h"

#include "platform/thread/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

struct TestItem : Cy_ResponseItem {};

struct TestRequest : Cy_RequestObject {
    Cy_ResponseItem* CreateResponseItem() override { return new TestItem; }
};

// The counters are atomic because handler threads raise them while the test reads them. The return
// values 12 and 7 differ from the 0 of the others, so a test can tell from FireResponse that a
// start or end notice was delivered.
struct CountingResponse : Cy_ResponseObject {
    std::atomic<int> start{0}, process{0}, end{0}, terminate{0}, cancel{0}, error{0}, timeout{0};
    int32_t OnStartResponse() override { ++start; return 12; }
    int32_t OnProcess(Cy_ResponseItem*) override { ++process; return 0; }
    int32_t OnEndResponse(Cy_ResponseItem*) override { ++end; return 7; }
    int32_t OnTerminate() override { ++terminate; return 0; }
    int32_t OnCancel() override { ++cancel; return 0; }
    int32_t OnError(Cy_ResponseItem*) override { ++error; return 0; }
    int32_t OnTimeout() override { ++timeout; return 0; }
};

// Processing blocks until the gate opens or (unless told to ignore it) an abort.
class TestManager : public Cy_QueueManager {
public:
    // Handler threads call the overrides and use the mutex below, so they must end while this part
    // of the object still exists. In the base destructor it would be too late.
    ~TestManager() override { StopQueueHandler(-1); }

    Cy_QueueContext* CreateQueueContext() override { return new Cy_QueueContext; }
    int32_t CreateRequestObject(Cy_RequestObjectPtr& holder) override
    {
        holder = Cy_RequestObjectPtr(new TestRequest);
        holder->m_id.store(m_requestCounter++);
        return 0;
    }
    // Counts itself in, waits at the gate, then counts itself out. Both counters change under the
    // mutex and are announced, which is what WaitProcessing and WaitProcessed sleep on.
    int32_t ProcessRequestHandler(Cy_QueueContext*) override
    {
        std::unique_lock<std::mutex> guard(mutex);
        ++processing;
        cond.notify_all();
        // The aborted flag stays set once raised, so after an abort later requests pass the gate
        // as well, unless ignoreAbort is set.
        cond.wait(guard, [this] { return open || (aborted && !ignoreAbort); });
        --processing;
        ++processed;
        cond.notify_all();
        return 0;
    }
    int32_t AbortRequestHandler(Cy_QueueContext*) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        // The flag is set under the mutex; otherwise a handler could test its condition, miss the
        // change and then sleep through the notification.
        aborted = true;
        cond.notify_all();
        return 0;
    }
    int32_t OnRequestNotified(Cy_RequestObject*) override { ++notified; return 0; }

    // Makes sure of a handler, then builds and queues a request. The returned holder lets the test
    // read the request's state after the queue is done with it.
    Cy_RequestObjectPtr Queue(Cy_ResponseObject* response, bool onWaiting = false)
    {
        if (onWaiting)
            AddQueueHandlerIfNoneWaits();
        else
            AddQueueHandler(0);
        Cy_RequestObjectPtr request;
        CreateRequestObject(request);
        request->SetMainResponse(response);
        // The manager is the listener, so a request held by a test has to go before the manager
        // does. Locals declared after the manager go in that order by themselves.
        request->SetListener(this);
        QueueRequest("req", request.Get());
        return request;
    }
    // Passing false closes the gate again for requests that reach it later.
    void Open(bool state = true)
    {
        std::lock_guard<std::mutex> guard(mutex);
        open = state;
        cond.notify_all();
    }
    // Waits until n handlers are inside processing at the same moment. This is dependable only
    // while the gate holds them there; after five seconds it returns false and does not hang.
    bool WaitProcessing(int n)
    {
        std::unique_lock<std::mutex> guard(mutex);
        return cond.wait_for(guard, 5s, [&] { return processing >= n; });
    }
    // Unlike processing, this count only goes up, so n is the total for the manager's whole life.
    bool WaitProcessed(int n)
    {
        std::unique_lock<std::mutex> guard(mutex);
        return cond.wait_for(guard, 5s, [&] { return processed >= n; });
    }

    // Guards the plain fields below; notified is atomic because it is raised without this lock.
    std::mutex mutex;
    std::condition_variable cond;
    bool open = false;
    bool aborted = false;
    bool ignoreAbort = false;
    int processing = 0;
    int processed = 0;
    std::atomic<int> notified{0};
};

template <class Pred>
bool Eventually(Pred pred)
{
    for (int i = 0; i < 500; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return pred();
}

TEST(CyQueueManager, StartTwiceKeepsLimitAndPoolStopsAtThree)
{
    TestManager m;
    EXPECT_EQ(m.StartQueueHandler(3), 3);
    EXPECT_EQ(m.StartQueueHandler(3), 3);
    // A later start does not change the limit already set; the return value is the limit in force.
    EXPECT_EQ(m.StartQueueHandler(5), 3);
    EXPECT_EQ(m.GetHandlerLimit(), 3);
    EXPECT_EQ(m.AddQueueHandler(0), 1);
    EXPECT_EQ(m.AddQueueHandler(0), 2);
    EXPECT_EQ(m.AddQueueHandler(0), 3);
    // At the limit no handler is added and the count comes back unchanged.
    EXPECT_EQ(m.AddQueueHandler(0), 3);
    EXPECT_EQ(m.GetHandlerCount(), 3);
    EXPECT_EQ(m.GetLiveThreadCount(), 3);
    // Forced beyond the limit: a volatile fourth handler.
    EXPECT_EQ(m.AddQueueHandler(1), 4);
    EXPECT_EQ(m.StopQueueHandler(2000), 0);
    EXPECT_EQ(m.GetLiveThreadCount(), 0);
    EXPECT_EQ(m.GetHandlerCount(), 0);
    // Stopping also clears the limit.
    EXPECT_EQ(m.GetHandlerLimit(), 0);
}

TEST(CyQueueManager, QueuedRequestsRunAndEndStarted)
{
    TestManager m;
    m.StartQueueHandler(2);
    Cy_ResponseObjectPtr r1(new CountingResponse), r2(new CountingResponse);
    Cy_RequestObjectPtr a = m.Queue(r1.Get());
    Cy_RequestObjectPtr b = m.Queue(r2.Get());
    // Two requests at once wake two handlers.
    ASSERT_TRUE(m.WaitProcessing(2));
    EXPECT_EQ(a->GetState(), CY_RESPONSE_START);
    // The holder gives the base type, so the cast is needed to reach the counters.
    EXPECT_EQ(static_cast<CountingResponse*>(r1.Get())->start.load(), 1);
    m.Open();
    ASSERT_TRUE(m.WaitProcessed(2));
    EXPECT_EQ(m.StopQueueHandler(2000), 0);
    EXPECT_EQ(m.GetLiveThreadCount(), 0);
}

TEST(CyQueueManager, ClearEndsWaitingWithTerminateStateAndStartedWithCancel)
{
    TestManager m;
    m.StartQueueHandler(1);
    auto* started = new CountingResponse;
    auto* waiting = new CountingResponse;
    // The holders keep both responses alive, so the raw pointers can be read for counts until the
    // test ends.
    Cy_ResponseObjectPtr hs(started), hw(waiting);
    Cy_RequestObjectPtr a = m.Queue(started);
    // The single handler must have taken the first request before the others are queued; otherwise
    // the clear could still find it waiting and end it with the wrong state.
    ASSERT_TRUE(m.WaitProcessing(1));
    Cy_RequestObjectPtr b = m.Queue(waiting);
    Cy_RequestObjectPtr c = m.Queue(waiting);
    EXPECT_EQ(m.GetHandlerCount(), 1);
    EXPECT_EQ(m.ClearQueueObjects(), 0);
    EXPECT_EQ(b->GetState(), CY_RESPONSE_TERMINATE);
    EXPECT_EQ(c->GetState(), CY_RESPONSE_TERMINATE);
    EXPECT_EQ(waiting->terminate.load(), 0);  // never started: no notice
    EXPECT_EQ(a->GetState(), CY_RESPONSE_CANCEL);
    EXPECT_EQ(started->cancel.load(), 1);
    // Three requests were cleared, but the listener heard just once.
    EXPECT_EQ(m.notified.load(), 1);
    m.Open();
    ASSERT_TRUE(m.WaitProcessed(1));
    // Cleared requests are not run afterwards.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(waiting->start.load(), 0);
    EXPECT_EQ(m.StopQueueHandler(2000), 0);
}

TEST(CyQueueManager, StopWithStuckHandlerReturnsAndDestructorJoins)
{
    auto m = std::make_unique<TestManager>();
    m->ignoreAbort = true;
    m->StartQueueHandler(1);
    Cy_ResponseObjectPtr r(new CountingResponse);
    Cy_RequestObjectPtr a = m->Queue(r.Get());
    ASSERT_TRUE(m->WaitProcessing(1));
    auto t0 = std::chrono::steady_clock::now();
    // The stop gives up after its 100 ms and still returns 0, so the return value does not tell
    // whether threads remain. The live count does.
    EXPECT_EQ(m->StopQueueHandler(100), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 3s);
    EXPECT_EQ(m->GetLiveThreadCount(), 1);  // still inside processing, not killed
    {
        std::lock_guard<std::mutex> guard(m->mutex);
        EXPECT_TRUE(m->aborted);
    }
    // The opener can't go through m, because reset empties the pointer before it destroys the
    // manager.
    TestManager* raw = m.get();
    std::thread opener([raw] {
        // The pause lets the destructor start waiting first, so the handler is still stuck when it
        // gets there.
        std::this_thread::sleep_for(30ms);
        raw->Open();
    });
    a = Cy_RequestObjectPtr();  // its listener is the manager
    m.reset();  // waits for the handler before anything is freed
    opener.join();
}

TEST(CyQueueManager, ARequestGoesToAWaitingHandlerBeforeANewOneIsMade)
{
    TestManager m;
    m.StartQueueHandler(3);
    Cy_ResponseObjectPtr response(new CountingResponse);
    m.Open();
    for (int i = 1; i <= 3; ++i) {
        m.Queue(response.Get(), true);
        ASSERT_TRUE(m.WaitProcessed(i));
        // The next request may come only once the handler is back in its wait. If it were still
        // finishing, a second handler would be made and the count of 1 below would fail.
        ASSERT_TRUE(Eventually([&] { return m.GetWaitingHandlerCount() == 1; }));
    }
    EXPECT_EQ(m.GetHandlerCount(), 1);
    // The waiting handler is spoken for by the first of two requests, so
    // the second gets a handler of its own and both run at once.
    m.Open(false);
    m.Queue(response.Get(), true);
    m.Queue(response.Get(), true);
    EXPECT_EQ(m.GetHandlerCount(), 2);
    EXPECT_TRUE(m.WaitProcessing(2));
    m.Open();
    // Three requests from the loop and two from here.
    EXPECT_TRUE(m.WaitProcessed(5));
    EXPECT_EQ(m.GetHandlerCount(), 2);
}

TEST(CyQueueManager, IdleHandlerRetiresUnlessLast)
{
    TestManager m;
    // The idle limit leaves room for both adds on a loaded machine.
    m.SetWaitTime(300);
    m.StartQueueHandler(2);
    EXPECT_EQ(m.AddQueueHandler(0), 1);
    EXPECT_EQ(m.AddQueueHandler(0), 2);
    ASSERT_TRUE(Eventually([&] { return m.GetHandlerCount() == 1; }));
    // A retiring thread leaves the count before it has ended.
    ASSERT_TRUE(Eventually([&] { return m.GetLiveThreadCount() == 1; }));
    // Longer than the 300 ms idle limit, so the remaining handler has gone past it and still stays
    // as the last one.
    std::this_thread::sleep_for(450ms);
    EXPECT_EQ(m.GetHandlerCount(), 1);
    EXPECT_EQ(m.GetLiveThreadCount(), 1);
    m.StopQueueHandler(2000);
    EXPECT_EQ(m.GetLiveThreadCount(), 0);
}

TEST(CyQueueManager, VolatileHandlerServesOneRequestAndRetires)
{
    TestManager m;
    m.Open();
    m.StartQueueHandler(1);
    EXPECT_EQ(m.AddQueueHandler(0), 1);
    // The limit is 1, so this second handler exists only because it was forced.
    EXPECT_EQ(m.AddQueueHandler(1), 2);
    Cy_ResponseObjectPtr r(new CountingResponse);
    Cy_RequestObjectPtr a = m.Queue(r.Get());
    Cy_RequestObjectPtr b = m.Queue(r.Get());
    ASSERT_TRUE(m.WaitProcessed(2));
    m.StopQueueHandler(2000);
    EXPECT_EQ(m.GetLiveThreadCount(), 0);
}

// State a handler thread leaves behind, freed slowly as its thread ends, the
// way a transfer library frees its per-thread state.
std::atomic<int> g_threadStatesMade{0};
std::atomic<int> g_threadStatesFreed{0};
struct SlowThreadState {
    SlowThreadState() { ++g_threadStatesMade; }
    // Runs as the owning thread ends. The count goes up after the pause, so a stop that waited for
    // the handler's loop but not for the thread would find it too low.
    ~SlowThreadState()
    {
        std::this_thread::sleep_for(50ms);
        ++g_threadStatesFreed;
    }
};

class ThreadStateManager : public TestManager {
public:
    int32_t ProcessRequestHandler(Cy_QueueContext*) override
    {
        // Built the first time a thread gets here and destroyed when that thread exits, so there
        // is one state per handler thread, not per request.
        thread_local SlowThreadState state;
        (void)&state;
        std::lock_guard<std::mutex> guard(mutex);
        ++processed;
        cond.notify_all();
        return 0;
    }
};

TEST(CyQueueManager, AStopReturnsOnlyOnceItsThreadsHaveEnded)
{
    // A lasting handler and a volatile one that retires after its request:
    // every thread that made state has freed it when the stop returns.
    g_threadStatesMade = 0;
    g_threadStatesFreed = 0;
    ThreadStateManager m;
    m.StartQueueHandler(1);
    EXPECT_EQ(m.AddQueueHandler(0), 1);
    EXPECT_EQ(m.AddQueueHandler(1), 2);
    Cy_ResponseObjectPtr r(new CountingResponse);
    Cy_RequestObjectPtr a = m.Queue(r.Get());
    Cy_RequestObjectPtr b = m.Queue(r.Get());
    ASSERT_TRUE(m.WaitProcessed(2));
    EXPECT_EQ(m.StopQueueHandler(2000), 0);
    // One handler may serve both requests, so one state is the least that is sure. The next check
    // compares freed with made for the same reason.
    EXPECT_GE(g_threadStatesMade.load(), 1);
    EXPECT_EQ(g_threadStatesFreed.load(), g_threadStatesMade.load());
}

TEST(CyQueueResponse, StateGatesNotices)
{
    Cy_RequestObjectPtr req(new TestRequest);
    auto* main = new CountingResponse;
    Cy_ResponseObjectPtr hm(main);
    req->SetMainResponse(main);
    Cy_ResponseItemPtr item(req->CreateResponseItem());
    // No start was fired, so the process notice is held back, yet the request still moves to the
    // new state.
    EXPECT_EQ(req->FireResponse(CY_RESPONSE_PROCESS, item.Get()), 0);
    EXPECT_EQ(main->process.load(), 0);
    EXPECT_EQ(req->GetState(), CY_RESPONSE_PROCESS);
    EXPECT_EQ(req->FireResponse(CY_RESPONSE_END, item.Get()), 7);
    EXPECT_EQ(main->end.load(), 1);
    // Firing marks the item with the response type and adds it to the main response's list.
    EXPECT_EQ(item->m_responseType.load(), CY_RESPONSE_END);
    EXPECT_EQ(main->GetItemCount(), 1);
    // Nothing passes after end.
    EXPECT_EQ(req->FireResponse(CY_RESPONSE_ERROR, item.Get()), 0);
    EXPECT_EQ(main->error.load(), 0);
    EXPECT_EQ(req->FireResponse(12345, nullptr), 0);
    // A code without a notice of its own is still stored as the state.
    EXPECT_EQ(req->GetState(), 12345);
}

TEST(CyQueueResponse, RepeatedCancelReachesOnlyMainAgain)
{
    Cy_RequestObjectPtr req(new TestRequest);
    auto* main = new CountingResponse;
    auto* extra = new CountingResponse;
    Cy_ResponseObjectPtr hm(main), he(extra);
    req->SetMainResponse(main);
    EXPECT_EQ(req->AddResponse(extra), 0);
    EXPECT_EQ(req->FireResponse(CY_RESPONSE_START, nullptr), 12);
    EXPECT_EQ(extra->start.load(), 1);
    // The first cancel reaches both responses, the second just the main one, giving 2 and 1.
    req->FireResponse(CY_RESPONSE_CANCEL, nullptr);
    req->FireResponse(CY_RESPONSE_CANCEL, nullptr);
    EXPECT_EQ(main->cancel.load(), 2);
    EXPECT_EQ(extra->cancel.load(), 1);
    // Destroying a cancelled request cancels the main response once more.
    req = Cy_RequestObjectPtr();
    EXPECT_EQ(main->cancel.load(), 3);
    EXPECT_EQ(extra->cancel.load(), 1);
}

TEST(CyQueueResponse, ClearedListFlagSkipsItemsAndFurtherResponses)
{
    Cy_RequestObjectPtr req(new TestRequest);
    auto* main = new CountingResponse;
    auto* extra = new CountingResponse;
    Cy_ResponseObjectPtr hm(main), he(extra);
    req->SetMainResponse(main);
    EXPECT_EQ(req->AddResponse(extra), 0);
    // With this flag at 0 the request refuses new responses, skips those it already has and
    // records no items. The main response still gets its notices.
    req->m_responseList.store(0);
    EXPECT_EQ(req->AddResponse(extra), -1);
    req->FireResponse(CY_RESPONSE_START, nullptr);
    Cy_ResponseItemPtr item(req->CreateResponseItem());
    EXPECT_EQ(req->FireResponse(CY_RESPONSE_END, item.Get()), 7);
    EXPECT_EQ(main->end.load(), 1);
    EXPECT_EQ(main->GetItemCount(), 0);
    EXPECT_EQ(extra->start.load(), 0);
    EXPECT_EQ(extra->end.load(), 0);
}

TEST(CyQueueResponse, DestroyingStartedRequestCancels)
{
    auto* main = new CountingResponse;
    Cy_ResponseObjectPtr hm(main);
    {
        // The inner scope destroys the request while hm keeps the response alive, so the cancel
        // can be counted afterwards.
        Cy_RequestObjectPtr req(new TestRequest);
        req->SetMainResponse(main);
        req->FireResponse(CY_RESPONSE_START, nullptr);
    }
    EXPECT_EQ(main->cancel.load(), 1);
    {
        Cy_RequestObjectPtr req(new TestRequest);
        req->SetMainResponse(main);
    }
    EXPECT_EQ(main->cancel.load(), 1);  // never started
}

#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wthread-safety-analysis"
#endif
// The context fields are meant to be used under the manager's lock. This test sets them without
// it, which is why clang's thread-safety analysis is turned off around it.
TEST(CyQueueResponse, FromObjectCopiesAndShares)
{
    // A response copy shares the item list: what one records the other sees.
    auto* original = new CountingResponse;
    auto* copy = new CountingResponse;
    Cy_ResponseObjectPtr ho(original), hc(copy);
    copy->FromObject(original);
    Cy_ResponseItemPtr item(new TestItem);
    EXPECT_EQ(copy->AddResponse(item.Get()), 0);
    EXPECT_EQ(original->GetItemCount(), 1);
    EXPECT_EQ(original->GetItem(0).Get(), item.Get());
    // An index past the end gives an empty holder.
    EXPECT_EQ(original->GetItem(1).Get(), nullptr);

    // A request copy takes id, state and both kinds of response.
    Cy_RequestObjectPtr source(new TestRequest), target(new TestRequest);
    source->m_id.store(41);
    source->SetMainResponse(original);
    EXPECT_EQ(source->AddResponse(copy), 0);
    // Sets the state without sending a start notice.
    source->SetState(CY_RESPONSE_START);
    target->FromObject(source.Get());
    EXPECT_EQ(target->m_id.load(), 41);
    EXPECT_EQ(target->GetState(), CY_RESPONSE_START);
    // The end goes to the main response and to the added one, which shows that the copy took both.
    target->FireResponse(CY_RESPONSE_END, nullptr);
    EXPECT_EQ(original->end.load(), 1);
    EXPECT_EQ(copy->end.load(), 1);
    source->SetState(CY_RESPONSE_END);  // no cancel on teardown

    // A context copy takes all six fields; anything else is ignored. No
    // queue thread runs, so the fields are set without the manager's lock.
    TestManager manager;
    Cy_ObjectPtrT<Cy_QueueContext> from(new Cy_QueueContext), to(new Cy_QueueContext);
    from->m_manager = &manager;
    from->m_index = 3;
    from->m_volatile = 1;
    from->m_thread = plat::Thread::Create([] { return 0u; });
    // Covers the case where no thread could be created; the comparisons below then hold for null
    // and 0.
    from->m_threadId = from->m_thread ? from->m_thread->Id() : 0;
    from->m_request = source;
    to->FromObject(from.Get());
    EXPECT_EQ(to->m_manager, &manager);
    EXPECT_EQ(to->m_index, 3);
    EXPECT_EQ(to->m_volatile, 1);
    EXPECT_EQ(to->m_thread, from->m_thread);
    EXPECT_EQ(to->m_threadId, from->m_threadId);
    EXPECT_EQ(to->m_request.Get(), source.Get());
    // The source is a response item, not a context, so the fields stay as they were.
    to->FromObject(item.Get());
    EXPECT_EQ(to->m_index, 3);
    // Lets the short thread finish before its last holders go.
    if (to->m_thread) to->m_thread->Wait(5000);
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif

TEST(CyQueueResponse, SharedItemListTakesConcurrentNotices)
{
    auto* first = new CountingResponse;
    auto* second = new CountingResponse;
    Cy_ResponseObjectPtr hf(first), hs(second);
    // From here both responses use one item list, so the two threads below add to the same list
    // through different objects.
    second->FromObject(first);
    Cy_ResponseItemPtr item(new TestItem);
    constexpr int kEach = 2000;
    auto fill = [&](Cy_ResponseObject* response) {
        for (int k = 0; k < kEach; ++k) response->AddResponse(item.Get());
    };
    std::thread a(fill, first), b(fill, second);
    a.join();
    b.join();
    EXPECT_EQ(first->GetItemCount(), 2 * kEach);
    EXPECT_EQ(second->GetItemCount(), 2 * kEach);
    // The same item is added 4,000 times and each entry holds a reference; the local holder makes
    // it 4,001. A lost update would show here or in the counts above.
    EXPECT_EQ(item->GetRefCount(), 2 * kEach + 1);
}

TEST(CyQueueResponse, ListTypeNames)
{
    Cy_ResponseItemArrayObject items;
    Cy_ResponseObjectArrayObject responses;
    Cy_QueueContextArrayObject handlers;
    Cy_RequestObjectArrayObject requests;
    // The last column says whether the list also answers to "ObjectArray". The request list does
    // not, though like the others it is an "ArrayBase".
    struct Row {
        const Cy_Object* list;
        const char* name;
        int objectArray;
    };
    const Row rows[] = {{&items, "ResponseItemArray", 1},
                        {&responses, "ResponseObjectArray", 1},
                        {&handlers, "QueueContextArray", 1},
                        {&requests, "RequestObjectArray", 0}};
    for (const Row& r : rows) {
        EXPECT_STREQ(r.list->GetTypeName(), r.name);
        EXPECT_EQ(r.list->IsInstanceOf(r.name), 1) << r.name;
        EXPECT_EQ(r.list->IsInstanceOf("ArrayBase"), 1) << r.name;
        EXPECT_EQ(r.list->IsInstanceOf("ObjectArray"), r.objectArray) << r.name;
    }
}

}  // namespace
