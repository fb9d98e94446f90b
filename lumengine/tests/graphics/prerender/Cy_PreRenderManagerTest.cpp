// The pre-render manager over counting commands: which commands of a batch
// run and in what order, which are destroyed unexecuted, the destroy
// hand-shake with and without a running loop, refusals, the life of the
// thread across Stop and Start, and the producers' outboxes (posting).
//
// A batch is made deterministic by queuing it before Start (a request
// then wakes nothing) and closing it with a fence whose execution the
// test waits for.
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/sync/Event.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

namespace lumrt {
namespace {

struct Log {
    std::mutex mutex;
    std::vector<std::string> executed;
    std::vector<std::string> destroyed;  // destroyed without running

    std::vector<std::string> Executed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return executed;
    }
    std::vector<std::string> Destroyed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return destroyed;
    }
};

class CountingCommand : public Cy_SGCommand {
public:
    CountingCommand(Cy_Window* window, int type, std::string name, Log& log, Cy_SGNode* node = nullptr)
        : Cy_SGCommand(window, node), m_type(type), m_name(std::move(name)), m_log(log)
    {
    }
    ~CountingCommand() override
    {
        if (!m_ran) {
            std::lock_guard<std::mutex> lock(m_log.mutex);
            m_log.destroyed.push_back(m_name);
        }
    }
    int Execute() override
    {
        {
            std::lock_guard<std::mutex> lock(m_log.mutex);
            m_log.executed.push_back(m_name);
        }
        m_ran = true;
        OnExecute();
        delete this;
        return 0;
    }
    int DelayType() override { return m_type; }

protected:
    virtual void OnExecute() {}

private:
    int m_type;
    std::string m_name;
    Log& m_log;
    bool m_ran = false;
};

// Signals when it runs: everything queued before it has been dealt with.
class FenceCommand : public CountingCommand {
public:
    FenceCommand(Cy_Window* window, Log& log, plat::Event& done) : CountingCommand(window, 0, "fence", log), m_done(done) {}

protected:
    void OnExecute() override { m_done.Set(); }

private:
    plat::Event& m_done;
};

// Holds the loop inside its execution until released, so that what is
// requested meanwhile lands in the next batch, all at once.
class GateCommand : public CountingCommand {
public:
    GateCommand(Cy_Window* window, Log& log, plat::Event& entered, plat::Event& release)
        : CountingCommand(window, 0, "gate", log), m_entered(entered), m_release(release)
    {
    }

protected:
    void OnExecute() override
    {
        m_entered.Set();
        m_release.Wait(plat::INFINITE);
    }

private:
    plat::Event& m_entered;
    plat::Event& m_release;
};

struct Windows {
    Cy_Window a, b, closing;
    Windows() { closing.closing = 1; }
    Cy_Window* Named(char name) { return name == 'A' ? &a : name == 'B' ? &b : &closing; }
};

// Requests a fence after what is queued, starts, waits for the fence and
// stops.
void RunToFence(Cy_PreRenderManager& manager, Windows& windows, Log& log)
{
    plat::Event done(false, false);
    ASSERT_EQ(manager.Request(new FenceCommand(&windows.a, log, done)), 0);
    manager.Init();
    ASSERT_EQ(manager.Start(), 0);
    ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);
    manager.Stop();
}

// Queues "A1:r" style requests (window, delay type letter r/s/o), starts,
// and waits for the fence after them.
void RunBatch(Cy_PreRenderManager& manager, Windows& windows, const std::vector<std::string>& requests, Log& log)
{
    for (const std::string& request : requests) {
        const int type = request.back() == 'r' ? 1 : request.back() == 's' ? 2 : 0;
        ASSERT_EQ(manager.Request(new CountingCommand(windows.Named(request[0]), type, request.substr(0, 2), log)), 0);
    }
    RunToFence(manager, windows, log);
}

using Names = std::vector<std::string>;

TEST(Cy_PreRenderManager, ABatchRunsTheLastRefreshAndResizeOfEachWindowInQueueOrder)
{
    struct Row { const char* what; Names requests; Names executed; Names destroyed; } rows[] = {
        {"three refreshes of one window", {"A1:r", "A2:r", "A3:r"}, {"A3", "fence"}, {"A1", "A2"}},
        // Each window's last refresh runs: B's must not hide A's.
        {"refresh A, then B", {"A1:r", "B1:r"}, {"A1", "B1", "fence"}, {}},
        {"A, B, A", {"A1:r", "B1:r", "A2:r"}, {"B1", "A2", "fence"}, {"A1"}},
        {"resize, refresh, resize", {"A1:s", "A2:r", "A3:s"}, {"A2", "A3", "fence"}, {"A1"}},
        {"resizes of two windows", {"A1:s", "B1:s", "A2:s"}, {"B1", "A2", "fence"}, {"A1"}},
        {"ordinary commands all run", {"A1:o", "A2:o", "B1:o"}, {"A1", "A2", "B1", "fence"}, {}},
        {"a closing window's commands", {"C1:o", "C2:r", "C3:s", "A1:r"}, {"A1", "fence"}, {"C1", "C2", "C3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Windows windows;
        Log log;
        Cy_PreRenderManager manager;
        RunBatch(manager, windows, row.requests, log);
        EXPECT_EQ(log.Executed(), row.executed);
        EXPECT_EQ(log.Destroyed(), row.destroyed);
    }
}

TEST(Cy_PreRenderManager, ABurstOfRefreshesRendersOnce)
{
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    Names burst;
    for (int i = 0; i < 1000; ++i)
        burst.push_back("A:r");
    RunBatch(manager, windows, burst, log);
    EXPECT_EQ(log.Executed(), (Names{"A:", "fence"}));
    EXPECT_EQ(log.Destroyed().size(), 999u);
}

TEST(Cy_PreRenderManager, ACommandWithoutAWindowIsRefusedAndStaysTheCallers)
{
    Log log;
    Cy_PreRenderManager manager;
    auto* orphan = new CountingCommand(nullptr, 1, "orphan", log);
    EXPECT_EQ(manager.Request(orphan), -1);
    EXPECT_EQ(manager.Request(nullptr), -1);
    EXPECT_TRUE(log.Destroyed().empty());
    delete orphan;
    EXPECT_EQ(log.Destroyed(), Names{"orphan"});
}

TEST(Cy_PreRenderManager, ADestroyPurgesItsWindowAndSignalsItsRequester)
{
    // The window's side sets its closing flag before it asks (the
    // hand-shake): then nothing of it runs. Without the flag, what precedes
    // the destroy in the batch still runs in order; what follows is purged.
    struct Row { int closing; Names executed; Names destroyed; } rows[] = {
        {1, {"gate", "B1", "fence"}, {"A1", "A2"}},
        {0, {"gate", "A1", "B1", "fence"}, {"A2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.closing);
        Windows windows;
        Log log;
        Cy_PreRenderManager manager;
        manager.Init();
        ASSERT_EQ(manager.Start(), 0);
        plat::Event entered(false, false), release(false, false), done(false, false);
        ASSERT_EQ(manager.Request(new GateCommand(&windows.b, log, entered, release)), 0);
        ASSERT_EQ(entered.Wait(10000), plat::WAIT_OBJECT_0);
        ASSERT_EQ(manager.Request(new CountingCommand(&windows.a, 1, "A1", log)), 0);
        windows.a.closing = row.closing;
        auto* destroy = new Cy_SGCMD_DestroyWindow(&windows.a);
        ASSERT_EQ(manager.Request(destroy), 0);
        ASSERT_EQ(manager.Request(new CountingCommand(&windows.a, 0, "A2", log)), 0);
        ASSERT_EQ(manager.Request(new CountingCommand(&windows.b, 1, "B1", log)), 0);
        ASSERT_EQ(manager.Request(new FenceCommand(&windows.b, log, done)), 0);
        release.Set();
        EXPECT_EQ(destroy->GetDestroyEvent()->Wait(10000), 1);
        ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);
        manager.Stop();
        EXPECT_EQ(log.Executed(), row.executed);
        EXPECT_EQ(log.Destroyed(), row.destroyed);
        // The loop neither ran nor destroyed the destroy command.
        delete destroy;
    }
}

TEST(Cy_PreRenderManager, WithoutARunningLoopADestroyIsAnsweredAtOnce)
{
    Windows windows;
    Log log;
    for (bool startedOnce : {false, true}) {
        SCOPED_TRACE(startedOnce ? "after Stop" : "before Start");
        Cy_PreRenderManager manager;
        if (startedOnce) {
            manager.Init();
            ASSERT_EQ(manager.Start(), 0);
            manager.Stop();
        }
        ASSERT_EQ(manager.Request(new CountingCommand(&windows.a, 1, "A1", log)), 0);
        ASSERT_EQ(manager.Request(new CountingCommand(&windows.b, 1, "B1", log)), 0);
        Cy_SGCMD_DestroyWindow destroy(&windows.a);
        ASSERT_EQ(manager.Request(&destroy), 0);
        EXPECT_EQ(destroy.GetDestroyEvent()->Wait(0), 1);
        EXPECT_EQ(log.Destroyed(), Names{"A1"});
        // B's refresh is still queued; Stop destroys it unexecuted.
        manager.Stop();
        EXPECT_EQ(log.Destroyed(), (Names{"A1", "B1"}));
        EXPECT_TRUE(log.Executed().empty());
        log.destroyed.clear();
    }
}

TEST(Cy_PreRenderManager, StopJoinsTheThreadAndDestroysWhatIsQueuedUnexecuted)
{
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    manager.Init();
    ASSERT_EQ(manager.Start(), 0);
    EXPECT_EQ(manager.IsRunning(), 1);
    manager.Stop();
    EXPECT_EQ(manager.IsRunning(), 0);
    EXPECT_EQ(manager.GetThreadId(), 0u);
    // Queued while stopped: nothing runs them until the next Start.
    ASSERT_EQ(manager.Request(new CountingCommand(&windows.a, 0, "A1", log)), 0);
    ASSERT_EQ(manager.Request(new CountingCommand(&windows.b, 2, "B1", log)), 0);
    manager.Stop();
    EXPECT_TRUE(log.Executed().empty());
    EXPECT_EQ(log.Destroyed(), (Names{"A1", "B1"}));
    // Stop twice, and with nothing started, is harmless.
    manager.Stop();
}

TEST(Cy_PreRenderManager, ADestroyStillQueuedAtStopIsSignalledNotDestroyed)
{
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    manager.Init();
    ASSERT_EQ(manager.Start(), 0);
    plat::Event entered(false, false), release(false, false);
    ASSERT_EQ(manager.Request(new GateCommand(&windows.b, log, entered, release)), 0);
    ASSERT_EQ(entered.Wait(10000), plat::WAIT_OBJECT_0);
    auto* destroy = new Cy_SGCMD_DestroyWindow(&windows.a);
    ASSERT_EQ(manager.Request(destroy), 0);
    // Whether the loop sees the destroy or Stop empties the queue first,
    // the requester is answered and keeps its command.
    std::thread stopper([&] { manager.Stop(); });
    release.Set();
    stopper.join();
    EXPECT_EQ(destroy->GetDestroyEvent()->Wait(0), 1);
    delete destroy;
}

// Runs on the loop and notes its producer's sequence number.
class SequencedCommand : public Cy_SGCommand {
public:
    SequencedCommand(Cy_Window* window, std::vector<int>& seen, int sequence)
        : Cy_SGCommand(window), m_seen(seen), m_sequence(sequence)
    {
    }
    int Execute() override
    {
        m_seen.push_back(m_sequence);
        delete this;
        return 0;
    }

private:
    std::vector<int>& m_seen;
    int m_sequence;
};

TEST(Cy_PreRenderManager, RequestsOfManyThreadsRunOnceEachInEachThreadsOrder)
{
    // Each producer requests in bursts and waits for a fence after each, so
    // the loop keeps falling asleep while others push: a lost wake-up
    // hangs a producer, a lost or doubled command breaks its sequence.
    constexpr int kThreads = 4;
    constexpr int kBursts = 50;
    constexpr int kBurst = 40;
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    manager.Init();
    ASSERT_EQ(manager.Start(), 0);
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<int> fencesMissed(kThreads, 0);
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            int sequence = 0;
            for (int burst = 0; burst < kBursts; ++burst) {
                for (int i = 0; i < kBurst; ++i)
                    manager.Request(new SequencedCommand(&windows.a, seen[t], sequence++));
                plat::Event done(false, false);
                manager.Request(new FenceCommand(&windows.b, log, done));
                if (done.Wait(10000) != plat::WAIT_OBJECT_0)
                    ++fencesMissed[t];
            }
        });
    for (std::thread& producer : producers)
        producer.join();
    manager.Stop();
    std::vector<int> expected(kBursts * kBurst);
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = static_cast<int>(i);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(fencesMissed[t], 0) << t;
        EXPECT_EQ(seen[t], expected) << t;
    }
}

// What the observer test shares with its observer, which cannot carry
// state of its own.
struct ObservedRun {
    plat::Event* release = nullptr;
    plat::Event* ran = nullptr;
    int ranWhileObserved = 0;
};
ObservedRun* s_observed = nullptr;

TEST(Cy_PreRenderManager, AnObservedCommandIsSeenBeforeTheLoopCanRunIt)
{
    // The loop is held in a gate; the observer lets it go and gives it the
    // time to take whatever is queued. Seen before it is queued, the
    // command cannot have run (nor gone) while the observer looks.
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    manager.Init();
    ASSERT_EQ(manager.Start(), 0);
    plat::Event entered(false, false), release(false, false), ran(false, false);
    ASSERT_EQ(manager.Request(new GateCommand(&windows.b, log, entered, release)), 0);
    ASSERT_EQ(entered.Wait(10000), plat::WAIT_OBJECT_0);
    ObservedRun observed{&release, &ran, 0};
    s_observed = &observed;
    Cy_PreRenderManager::SetRequestObserver([](const Cy_SGCommand*) {
        s_observed->release->Set();
        if (s_observed->ran->Wait(300) == plat::WAIT_OBJECT_0)
            ++s_observed->ranWhileObserved;
    });
    ASSERT_EQ(manager.Request(new FenceCommand(&windows.a, log, ran)), 0);
    Cy_PreRenderManager::SetRequestObserver(nullptr);
    EXPECT_EQ(observed.ranWhileObserved, 0);
    EXPECT_EQ(ran.Wait(10000), plat::WAIT_OBJECT_0);
    manager.Stop();
    s_observed = nullptr;
}

TEST(Cy_PreRenderManager, ARequestBeforeStartRunsAfterStart)
{
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    plat::Event done(false, false);
    ASSERT_EQ(manager.Request(new FenceCommand(&windows.a, log, done)), 0);
    EXPECT_EQ(done.Wait(0), plat::WAIT_TIMEOUT);
    manager.Init();
    ASSERT_EQ(manager.Start(), 0);
    ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);
    // Later requests wake the running loop on their own.
    plat::Event again(false, false);
    ASSERT_EQ(manager.Request(new FenceCommand(&windows.b, log, again)), 0);
    ASSERT_EQ(again.Wait(10000), plat::WAIT_OBJECT_0);
    manager.Stop();
    EXPECT_EQ(log.Executed(), (Names{"fence", "fence"}));
}

// Stand-ins for nodes: posts are told apart by their address alone.
char s_nodes[2];
Cy_SGNode* NodeX() { return reinterpret_cast<Cy_SGNode*>(&s_nodes[0]); }
Cy_SGNode* NodeY() { return reinterpret_cast<Cy_SGNode*>(&s_nodes[1]); }
const char s_position = 0, s_size = 0;

// Runs steps before Start and the fence after them: "post A1" (no
// property), "set x1" / "set y1" (the position of node x or y, by the
// name's first letter), "size xs1" (node x's size), "request B1".
void RunSteps(Cy_PreRenderManager& manager, Windows& windows, const Names& steps, Log& log)
{
    for (const std::string& step : steps) {
        const std::string verb = step.substr(0, step.find(' '));
        const std::string name = step.substr(step.find(' ') + 1);
        Cy_SGNode* node = name[0] == 'x' ? NodeX() : name[0] == 'y' ? NodeY() : nullptr;
        auto* command = new CountingCommand(&windows.a, 0, name, log, node);
        if (verb == "request")
            ASSERT_EQ(manager.Request(command), 0);
        else
            ASSERT_EQ(manager.Post(command, verb == "post" ? nullptr : verb == "set" ? &s_position : &s_size), 0);
    }
    RunToFence(manager, windows, log);
}

TEST(Cy_PreRenderManager, PostsRunInOrderAndALaterSetSupersedesAnEarlierOneStillInTheOutbox)
{
    struct Row { const char* what; Names steps; Names executed; Names destroyed; } rows[] = {
        {"posts, then a request after them", {"post A1", "post A2", "request A3"}, {"A1", "A2", "A3", "fence"}, {}},
        {"the same position again", {"set x1", "set x2", "set x3"}, {"x3", "fence"}, {"x1", "x2"}},
        // The later one runs in its own place: after what came between.
        {"a post between", {"set x1", "post A1", "set x2"}, {"A1", "x2", "fence"}, {"x1"}},
        {"another node", {"set x1", "set y1", "set x2"}, {"y1", "x2", "fence"}, {"x1"}},
        {"two properties", {"set x1", "size xs1", "set x2", "size xs2"}, {"x2", "xs2", "fence"}, {"x1", "xs1"}},
        {"a size beside a position", {"set x1", "size xs1"}, {"x1", "xs1", "fence"}, {}},
        {"posts without a property", {"post A1", "post A1"}, {"A1", "A1", "fence"}, {}},
        // A request publishes the outbox: what it held is no longer the
        // poster's to supersede.
        {"a request between", {"set x1", "request B1", "set x2"}, {"x1", "B1", "x2", "fence"}, {}},
    };
    for (const Row& row : rows) {
        Windows windows;
        Log log;
        Cy_PreRenderManager manager;
        RunSteps(manager, windows, row.steps, log);
        EXPECT_EQ(log.Executed(), row.executed) << row.what;
        EXPECT_EQ(log.Destroyed(), row.destroyed) << row.what;
        EXPECT_EQ(CySGReceiverRefs(&windows.a), 0) << row.what;
    }
}

TEST(Cy_PreRenderManager, AFullOutboxIsPublishedAndTheNextBatchFollowsIt)
{
    // Far more posts than an outbox holds, with a request halfway: every
    // one runs once, in post order, the request in its place.
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    Names steps, expected;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "A" + std::to_string(i);
        steps.push_back((i == 150 ? "request " : "post ") + name);
        expected.push_back(name);
    }
    expected.push_back("fence");
    RunSteps(manager, windows, steps, log);
    EXPECT_EQ(log.Executed(), expected);
    EXPECT_EQ(log.Destroyed(), Names{});
}

TEST(Cy_PreRenderManager, APostStillInTheOutboxMovesToTheNewestPlaceToBeRenewed)
{
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    auto* x1 = new CountingCommand(&windows.a, 0, "x1", log, NodeX());
    ASSERT_EQ(manager.Post(x1, &s_position), 0);
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeX(), &s_position, &windows.a), x1);
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeX(), &s_size, &windows.a), nullptr);
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeY(), &s_position, &windows.a), nullptr);
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeX(), &s_position, &windows.b), nullptr);
    // Behind a later post: found again, and now after it.
    ASSERT_EQ(manager.Post(new CountingCommand(&windows.a, 0, "A1", log), nullptr), 0);
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeX(), &s_position, &windows.a), x1);
    // A full outbox (x1's old place, A1, x1 and 61 more) has no newer
    // place for it.
    Names expected = {"A1", "x1"};
    for (int i = 0; i < 61; ++i) {
        expected.push_back("P" + std::to_string(i));
        ASSERT_EQ(manager.Post(new CountingCommand(&windows.a, 0, expected.back(), log), nullptr), 0);
    }
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeX(), &s_position, &windows.a), nullptr);
    Cy_PreRenderManager::PublishPosted();
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeX(), &s_position, &windows.a), nullptr);
    RunSteps(manager, windows, {}, log);
    expected.push_back("fence");
    EXPECT_EQ(log.Executed(), expected);
    EXPECT_EQ(log.Destroyed(), Names{});
    EXPECT_EQ(CySGReceiverRefs(&windows.a), 0);
}

// Runs on the loop and notes its producer and sequence number.
class ThreadedCommand : public Cy_SGCommand {
public:
    ThreadedCommand(Cy_Window* window, std::vector<std::pair<int, int>>& seen, int thread, int sequence)
        : Cy_SGCommand(window), m_seen(seen), m_thread(thread), m_sequence(sequence)
    {
    }
    int Execute() override
    {
        m_seen.emplace_back(m_thread, m_sequence);
        delete this;
        return 0;
    }

private:
    std::vector<std::pair<int, int>>& m_seen;
    int m_thread;
    int m_sequence;
};

TEST(Cy_PreRenderManager, TwoPostingThreadsHandOverWholeBatchesAndLoseNothingWhenTheyEnd)
{
    // Each thread posts whole outboxes' worth and ends without publishing
    // the last: its end does. The loop sees each thread's posts in order,
    // in unbroken runs of whole outboxes (one hand-off a batch), and all
    // of them.
    constexpr int kBatch = 64;
    constexpr int kPosts = 20 * kBatch;
    Windows windows;
    Cy_PreRenderManager manager;
    manager.Init();
    ASSERT_EQ(manager.Start(), 0);
    std::vector<std::pair<int, int>> seen;
    std::vector<std::thread> producers;
    for (int t = 0; t < 2; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                manager.Post(new ThreadedCommand(&windows.a, seen, t, i), nullptr);
        });
    for (std::thread& producer : producers)
        producer.join();
    Log log;
    plat::Event done(false, false);
    ASSERT_EQ(manager.Request(new FenceCommand(&windows.b, log, done)), 0);
    ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);
    manager.Stop();
    ASSERT_EQ(seen.size(), size_t(2 * kPosts));
    int next[2] = {0, 0};
    size_t runStart = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        const auto [thread, sequence] = seen[i];
        ASSERT_EQ(sequence, next[thread]++) << i;
        if (i + 1 == seen.size() || seen[i + 1].first != thread) {
            EXPECT_EQ((i + 1 - runStart) % kBatch, 0u) << "a run of thread " << thread << " ending at " << i;
            runStart = i + 1;
        }
    }
    EXPECT_EQ(CySGReceiverRefs(&windows.a), 0);
}

TEST(Cy_PreRenderManager, StopTakesTheOutboxOfItsThreadAlong)
{
    // Posted and never published by hand: Stop publishes and, as with any
    // command queued at Stop, destroys them unexecuted; none is left to
    // hold its window.
    Windows windows;
    Log log;
    Cy_PreRenderManager manager;
    ASSERT_EQ(manager.Post(new CountingCommand(&windows.a, 0, "A1", log), nullptr), 0);
    ASSERT_EQ(manager.Post(new CountingCommand(&windows.a, 0, "x1", log, NodeX()), &s_position), 0);
    auto* refused = new CountingCommand(nullptr, 0, "none", log);
    EXPECT_EQ(manager.Post(refused, nullptr), -1);
    manager.Stop();
    EXPECT_EQ(log.Executed(), Names{});
    EXPECT_EQ(log.Destroyed(), (Names{"A1", "x1"}));
    delete refused;
    EXPECT_EQ(CySGReceiverRefs(&windows.a), 0);
    EXPECT_EQ(Cy_PreRenderManager::PostedToRenew(NodeX(), &s_position, &windows.a), nullptr);
}

}  // namespace
}  // namespace lumrt
