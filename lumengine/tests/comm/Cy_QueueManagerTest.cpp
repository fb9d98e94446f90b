// The worker pools: service order and the wake-up chain, refused
// duplicates, start and stop, one worker at a time for an exclusive
// request's responses, the request state machine, cancel at stop and a
// worker that ends on its own.
#include "lumengine/comm/Cy_QueueManager.h"

#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

// Records the name of each hook that FireResponse calls, so that a test can compare the calls and
// their order. CanCancelWith and IsExclusiveResponse only answer and leave no record.
class TestRequest : public Cy_RequestObject {
public:
    explicit TestRequest(int exclusive = 0) : m_exclusive(exclusive) {}
    int CanCancelWith(Cy_RequestObject*) override { return 1; }
    int IsExclusiveResponse() override { return m_exclusive; }
    int OnStartResponse() override { return Note("start"); }
    int OnProcess(Cy_ResponseItem*) override { return Note("process"); }
    int OnEndResponse(Cy_ResponseItem*) override { return Note("end"); }
    int OnTerminate() override { return Note("terminate"); }
    int OnCancel() override { return Note("cancel"); }
    int OnError(Cy_ResponseItem*) override { return Note("error"); }
    int OnHold() override { return Note("hold"); }

    int Note(const char* what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(what);
        // A value other than 0 on purpose: FireResponse gives 0 when it calls no hook, so 7 shows
        // that a hook's own result was passed through.
        return 7;
    }
    std::vector<std::string> Calls()
    {
        // The hooks run on workers while the test reads, so the list is copied under the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    int m_exclusive;
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// An owner whose handlers the test gives.
class TestOwner : public Cy_JobManager {
public:
    // Both handlers answer 0 unless a test replaces them. They are not guarded by a lock, so a
    // test has to set them before any job that uses them is queued.
    std::function<int(Cy_RequestObject*)> onRequest = [](Cy_RequestObject*) { return 0; };
    std::function<int(Cy_RequestObject*, int)> onResponse = [](Cy_RequestObject*, int) { return 0; };
    // Counts the owner's notices of state changes; atomic because they may come from a worker or
    // from the thread that stops the queue.
    std::atomic<int> told{0};

    int ProcessRequest(Cy_RequestObject* request, int) override { return onRequest(request); }
    int ProcessResponse(Cy_RequestObject* request, int code) override { return onResponse(request, code); }
    int OnRequestStateChanged(Cy_RequestObject*) override
    {
        ++told;
        return 0;
    }
};

// A gate the handlers wait at until the test opens it.
class Gate {
public:
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    void Pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers a gate that was opened before anyone waited as well as a wake-up
        // without cause. An open gate is never closed again, so later calls pass straight through.
        m_cv.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Polls every millisecond for up to ten seconds and returns false when the time is up, so a lost
// wake-up becomes a failed check and not a hang. The predicate runs on the calling thread and has
// to take whatever lock its data needs.
bool WaitFor(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The owner is stored as a plain pointer and has to outlive the work on the request. The returned
// reference keeps the request alive after the queue has dropped it, so its state can be read after
// a stop.
Cy_ObjectPtrT<TestRequest> MakeRequest(TestOwner& owner, const char16_t* name, int exclusive = 0)
{
    Cy_ObjectPtrT<TestRequest> request(new TestRequest(exclusive));
    request->m_owner = &owner;
    request->SetName(Cy_XString(name));
    return request;
}

// Jobs added under the lock with one signal, as the managers add them.
void AddJobs(Cy_QueueManager& queue, const std::vector<std::pair<Cy_XString, Cy_RequestObject*>>& jobs, int kind)
{
    // Held over all the additions and the signal, so no worker can take the first job before the
    // last one is in the queue.
    plat::CriticalSectionLock lock(queue.GetLock());
    for (const auto& job : jobs)
        ASSERT_EQ(queue.AddJob(job.first, kind, job.second), 0);
    queue.SignalQueue();
}

TEST(Cy_QueueManager, OneWorkerServesJobsInOrderAfterOneSignal)
{
    Cy_QueueManager queue;
    TestOwner owner;
    std::mutex mutex;
    std::vector<std::u16string> order;
    owner.onRequest = [&](Cy_RequestObject* request) {
        std::lock_guard<std::mutex> lock(mutex);
        // The name is copied into a string of the test's own, since the handler runs on the worker
        // and the list is compared later.
        order.emplace_back(request->GetName().GetString());
        return 0;
    };
    ASSERT_EQ(queue.StartQueueHandler(1), 1);
    auto a = MakeRequest(owner, u"a");
    auto b = MakeRequest(owner, u"b");
    auto c = MakeRequest(owner, u"c");
    // Three jobs and a single signal: the one worker has to go on to the next job by itself while
    // the queue is not empty.
    AddJobs(queue, {{u"LREQ1a", a.Get()}, {u"LREQ2b", b.Get()}, {u"LREQ3c", c.Get()}}, JOB_LOADREQUEST);
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return order.size() == 3;
    }));
    EXPECT_EQ(order, (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_EQ(queue.StopQueueHandler(-1), 0);
}

TEST(Cy_QueueManager, OneSignalWakesEveryWorkerWhileJobsRemain)
{
    // Three jobs that each wait for the others: they only all finish when
    // the first worker passed the wake-up on to the other two.
    Cy_QueueManager queue;
    TestOwner owner;
    std::atomic<int> running{0};
    owner.onRequest = [&](Cy_RequestObject*) {
        ++running;
        // Each handler stays until all three have entered. The count never goes down, so the
        // condition cannot be missed; if a worker is not woken, the ten seconds of WaitFor let the
        // handler return.
        WaitFor([&] { return running.load() == 3; });
        return 0;
    };
    queue.StartQueueHandler(3);
    auto a = MakeRequest(owner, u"a");
    auto b = MakeRequest(owner, u"b");
    auto c = MakeRequest(owner, u"c");
    AddJobs(queue, {{u"j1", a.Get()}, {u"j2", b.Get()}, {u"j3", c.Get()}}, JOB_COMMREQUEST);
    EXPECT_TRUE(WaitFor([&] { return running.load() == 3; }));
    queue.StopQueueHandler(-1);
    // Each request was told which worker ran it.
    EXPECT_NE(a->m_queueContext, nullptr);
}

TEST(Cy_QueueManager, DuplicateNameIsRefusedAndStartTwiceKeepsTheWorkers)
{
    Cy_QueueManager queue;
    TestOwner owner;
    Gate gate;
    owner.onRequest = [&](Cy_RequestObject*) {
        gate.Pass();
        return 0;
    };
    EXPECT_EQ(queue.StartQueueHandler(2), 2);
    // The second start keeps the pool as it is: it answers with the 2 running workers and ignores
    // the 5 asked for.
    EXPECT_EQ(queue.StartQueueHandler(5), 2);
    EXPECT_EQ(queue.GetLiveCount(), 2);
    auto a = MakeRequest(owner, u"a");
    {
        // With the lock held and no signal given, no worker can take the job between the two
        // additions, so the second one meets the same name still in the queue. It is refused and
        // the count stays at 1.
        plat::CriticalSectionLock lock(queue.GetLock());
        EXPECT_EQ(queue.AddJob(Cy_XString(u"CREQ0a"), JOB_COMMREQUEST, a.Get()), 0);
        EXPECT_EQ(queue.AddJob(Cy_XString(u"CREQ0a"), JOB_COMMREQUEST, a.Get()), -1);
        EXPECT_EQ(queue.GetJobCount(), 1);
    }
    // Opened before the stop, because the stop waits for the workers and a handler held at the
    // gate would keep it waiting.
    gate.Open();
    queue.StopQueueHandler(-1);
    EXPECT_EQ(queue.GetLiveCount(), 0);
    EXPECT_EQ(queue.GetRequestedCount(), 0);
    // A stopped queue starts afresh.
    EXPECT_EQ(queue.StartQueueHandler(1), 1);
    EXPECT_EQ(queue.GetLiveCount(), 1);
    queue.StopQueueHandler(-1);
}

TEST(Cy_QueueManager, StopOfIdleWorkersCancelsTheJobsNoWorkerTook)
{
    Cy_QueueManager queue;
    TestOwner owner;
    queue.StartQueueHandler(3);
    auto a = MakeRequest(owner, u"a");
    {
        // Added without a signal: no worker takes it.
        plat::CriticalSectionLock lock(queue.GetLock());
        queue.AddJob(Cy_XString(u"waiting"), JOB_LOADREQUEST, a.Get());
    }
    EXPECT_EQ(queue.StopQueueHandler(-1), 0);
    EXPECT_EQ(queue.GetLiveCount(), 0);
    EXPECT_EQ(queue.GetJobCount(), 0);
    EXPECT_EQ(a->GetState(), kRequestCancelled);
    // Here the hook runs and the owner is told. In the next test fresh, a request made the same
    // way but queued behind a running job, is cancelled with neither.
    EXPECT_EQ(a->Calls(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(owner.told.load(), 1);
}

TEST(Cy_QueueManager, StopWhileAJobRunsCancelsTheQueuedOnes)
{
    Cy_QueueManager queue;
    TestOwner owner;
    Gate gate;
    std::atomic<int> entered{0};
    owner.onRequest = [&](Cy_RequestObject*) {
        ++entered;
        gate.Pass();
        return 0;
    };
    queue.StartQueueHandler(1);
    auto running = MakeRequest(owner, u"running");
    AddJobs(queue, {{u"first", running.Get()}}, JOB_LOADREQUEST);
    // Waits until the only worker is inside its handler; from here on nothing can take the jobs
    // added below.
    ASSERT_TRUE(WaitFor([&] { return entered.load() == 1; }));
    auto started = MakeRequest(owner, u"started");
    // Sets the state that decides the outcome: a started request gets its cancel hook, while one
    // that has not begun is only marked as cancelled.
    started->SetState(kRequestStarted);
    auto fresh = MakeRequest(owner, u"fresh");
    {
        plat::CriticalSectionLock lock(queue.GetLock());
        queue.AddJob(Cy_XString(u"second"), JOB_LOADREQUEST, started.Get());
        queue.AddJob(Cy_XString(u"third"), JOB_LOADREQUEST, fresh.Get());
    }
    // The stop needs its own thread, since it does not return while the worker is held at the gate
    // and this thread has to open that gate.
    std::thread stopper([&] { queue.StopQueueHandler(-1); });
    // The queue is empty while the gate is still closed, which shows that the waiting jobs are
    // cleared without waiting for the running one.
    ASSERT_TRUE(WaitFor([&] { return queue.GetJobCount() == 0; }));
    gate.Open();
    stopper.join();
    EXPECT_EQ(started->GetState(), kRequestCancelled);
    EXPECT_EQ(started->Calls(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(fresh->GetState(), kRequestCancelled);
    EXPECT_TRUE(fresh->Calls().empty());
    // The single notice belongs to started; fresh was cancelled without telling the owner.
    EXPECT_EQ(owner.told.load(), 1);
}

TEST(Cy_QueueManager, ExclusiveResponsesGoOneWorkerAtATimeInQueueOrder)
{
    Cy_QueueManager queue;
    TestOwner owner;
    Gate gate;
    std::mutex mutex;
    std::vector<int> begun;
    std::vector<int> ended;
    std::atomic<int> inside{0};
    std::atomic<int> overlap{0};
    owner.onResponse = [&](Cy_RequestObject*, int code) {
        // The count is above 1 only while two workers are inside the handler together. The test
        // expects overlap to stay at 0 to the end.
        if (++inside > 1)
            ++overlap;
        {
            std::lock_guard<std::mutex> lock(mutex);
            begun.push_back(code);
        }
        // Only the first response waits at the gate. That keeps its worker busy while the second
        // worker meets the other two responses of the same request.
        if (code == 40)
            gate.Pass();
        --inside;
        std::lock_guard<std::mutex> lock(mutex);
        ended.push_back(code);
        return 0;
    };
    queue.StartQueueHandler(2);
    auto request = MakeRequest(owner, u"load", 1);
    {
        // The lock makes the three responses appear at once, in the order 40, 41, 1, with one
        // signal for them all.
        plat::CriticalSectionLock lock(queue.GetLock());
        queue.AddJob(Cy_XString(u"LREP1load"), JOB_LOADRESPONSE, request.Get(), 40);
        queue.AddJob(Cy_XString(u"LREP2load"), JOB_LOADRESPONSE, request.Get(), 41);
        queue.AddJob(Cy_XString(u"LREP3load"), JOB_LOADRESPONSE, request.Get(), 1);
        queue.SignalQueue();
    }
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return begun.size() == 1;
    }));
    // The second worker finds the first one delivering and leaves its
    // responses to it: nothing else begins meanwhile.
    ASSERT_TRUE(WaitFor([&] { return queue.GetJobCount() == 0; }));
    // An empty queue shows only that the responses were taken off it. The pause gives the second
    // worker time to begin one wrongly, which cannot be waited for in any other way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(begun, std::vector<int>{40});
    }
    gate.Open();
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return ended.size() == 3;
    }));
    // In queue order: the completion never overtakes the data before it.
    EXPECT_EQ(ended, (std::vector<int>{40, 41, 1}));
    EXPECT_EQ(overlap.load(), 0);
    queue.StopQueueHandler(-1);
}

TEST(Cy_QueueManager, AWorkerWhoseOwnerFailsHardRemovesItself)
{
    Cy_QueueManager queue;
    TestOwner owner;
    // An answer of -5 makes the worker that got it leave the pool, so the live count goes from 2
    // to 1 while the other worker stays. The stop then has only that one left to end.
    owner.onRequest = [](Cy_RequestObject*) { return -5; };
    queue.StartQueueHandler(2);
    auto a = MakeRequest(owner, u"a");
    AddJobs(queue, {{u"j", a.Get()}}, JOB_COMMREQUEST);
    EXPECT_TRUE(WaitFor([&] { return queue.GetLiveCount() == 1; }));
    queue.StopQueueHandler(-1);
}

// A queue whose wake event was never made ends its worker's wait and says
// so at the debug level only.
TEST(Cy_QueueManager, AWaitWithoutItsEventEndsAndTracesAtLevelFour)
{
    std::vector<std::string> lines;
    // The sink is shared by the process and captures the local list. It is put back before the
    // first check, so an early exit cannot leave it pointing at a list that is gone.
    plat::DebugSink previous = plat::SetDebugSink([&](std::string_view utf8) { lines.emplace_back(utf8); });
    Cy_QueueManager queue;
    Cy_QueueContext context;
    // The queue was never started, so the wait returns -1 at once and leaves the context without a
    // job.
    const int waited = queue.WaitRequestObject(&context);
    plat::SetDebugSink(previous);
    EXPECT_EQ(waited, -1);
    EXPECT_EQ(context.m_job.Get(), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // Only the first 18 characters are compared, up to and including the line break; what follows
    // them is left open.
    EXPECT_EQ(lines[0].substr(0, 18), "[WAIT_FAILED][6] \n");
}

TEST(Cy_QueueManager, TheProcessQueuesAreTwoDistinctObjects)
{
    EXPECT_NE(&GetLoadQueue(), &GetCommQueue());
    EXPECT_EQ(&GetLoadQueue(), &GetLoadQueue());
    // Not running: never started (0), or stopped by an earlier test of
    // the same program (-1).
    EXPECT_NE(GetLoadQueue().GetRunState(), 1);
}

// One step of the state machine: the state the request is in, the code fired, the hook expected to
// run, and whether the owner hears of it.
struct FireCase {
    int32_t from;
    int fired;
    const char* hook;  // nullptr: none
    bool toldOwner;
};

// The new state is taken over in every row, even when no hook runs: from completed, firing failed
// leaves the request failed, but with no call, no notice and a result of 0.
TEST(Cy_RequestObject, FireResponseCallsTheHookOnlyFromAllowedStates)
{
    const FireCase cases[] = {
        {kRequestCreated, kRequestStarted, "start", false},
        {kRequestStarted, kRequestStarted, nullptr, false},
        {kRequestCreated, kRequestCompleted, nullptr, false},
        {kRequestStarted, kRequestReceiving, "process", false},
        {kRequestReceiving, kRequestReceiving, "process", false},
        {kRequestReceiving, kRequestCompleted, "end", true},
        {kRequestStarted, kRequestFailed, "error", true},
        {kRequestCompleted, kRequestFailed, nullptr, false},
        {kRequestCancelled, kRequestCancelled, "cancel", true},
        {kRequestCreated, kRequestCancelled, nullptr, false},
        {kRequestReceiving, kRequestHeld, "hold", false},
        {kRequestStarted, kRequestTerminated, "terminate", true},
        {kRequestCompleted, 12, nullptr, false},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " fired " << c.fired);
        TestOwner owner;
        auto request = MakeRequest(owner, u"r");
        // Puts the request straight into the starting state; the list of calls compared below
        // holds only what FireResponse causes.
        request->SetState(c.from);
        Cy_ObjectPtrT<Cy_LoadResponseItem> item(new Cy_LoadResponseItem());
        const int result = request->FireResponse(c.fired, item.Get());
        EXPECT_EQ(request->GetState(), c.fired);
        // The item is stamped with the fired code as well, whether or not a hook ran.
        EXPECT_EQ(item->m_state, c.fired);
        EXPECT_EQ(result, c.hook ? 7 : 0);
        EXPECT_EQ(request->Calls(), c.hook ? std::vector<std::string>{c.hook} : std::vector<std::string>{});
        // In the table the owner is told of the endings, that is completed, failed, cancelled and
        // terminated, and only when their hook ran. Start, data and hold pass without a notice.
        EXPECT_EQ(owner.told.load(), c.toldOwner ? 1 : 0);
        // Data, completion and failure items are kept for the owner.
        const bool kept = c.hook && (std::string(c.hook) == "process" || std::string(c.hook) == "end" ||
                                     std::string(c.hook) == "error");
        // An item that was not kept gives an empty list. In the row from completed to failed no
        // hook runs, so its item is not kept, although failure items otherwise are.
        EXPECT_EQ(request->TakeResponseItems().size(), kept ? 1u : 0u);
    }
}

}  // namespace
}  // namespace lumrt
