// Critical sections, the annotated mutex and in-process events: re-entrancy,
// mutual exclusion, condition waits, how many waiters each kind of event lets
// through (also when a Reset follows the Set at once), and timed waits.
#include "platform/sync/CriticalSection.h"
#include "platform/sync/Event.h"
#include "platform/sync/EventCore.h"
#include "platform/sync/Mutex.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

// These tests take the locks apart on purpose: entering again while held,
// trying from another thread, leaving what a try took. clang's lock
// analysis cannot follow that; the code under test is checked by it.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wthread-safety-analysis"
#endif

using namespace plat;

namespace {

// Waits up to a generous bound for a condition that other threads bring
// about.
template <typename Pred>
bool Eventually(Pred pred)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pred() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pred();
}

// Whether another thread can enter the section right now.
bool OtherThreadCanEnter(CriticalSection& section)
{
    bool entered = false;
    std::thread([&] {
        entered = section.TryEnter();
        if (entered)
            section.Leave();
    }).join();
    return entered;
}

// Counts how many threads got through an event; each waits long enough
// that only a missing Set keeps it from passing.
struct Waiters {
    Waiters(Event& event, int count)
    {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&] {
                if (event.Wait(5000) == WAIT_OBJECT_0)
                    ++passed;
            });
    }
    ~Waiters()
    {
        for (auto& t : threads)
            t.join();
    }
    bool AwaitPassed(int n)
    {
        return Eventually([&] { return passed.load() >= n; });
    }
    std::atomic<int> passed{0};
    std::vector<std::thread> threads;
};

// Reads an event's counters under its own lock.
struct CoreCounts {
    uint32_t signaled, waiters, releases;
};

CoreCounts Counts(EventCore& core)
{
    LockRobust(&core.mutex);
    CoreCounts counts{core.signaled, core.waiters, core.releases};
    Unlock(&core.mutex);
    return counts;
}

}  // namespace

TEST(CriticalSection, IsReentrantAndHeldUntilLeftAsOftenAsEntered)
{
    CriticalSection section;
    section.Enter();
    EXPECT_TRUE(section.TryEnter());
    EXPECT_FALSE(OtherThreadCanEnter(section));
    section.Leave();
    EXPECT_FALSE(OtherThreadCanEnter(section));
    section.Leave();
    EXPECT_TRUE(OtherThreadCanEnter(section));
}

TEST(CriticalSection, ExcludesOtherThreadsUnderContention)
{
    CriticalSection section;
    int counter = 0;  // deliberately not atomic: only the section guards it
    constexpr int kThreads = 4, kRounds = 5000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                CriticalSectionLock outer(section);
                CriticalSectionLock inner(section);
                int seen = counter;
                counter = seen + 1;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, kThreads * kRounds);
}

TEST(CriticalSectionLock, EarlyUnlockLeavesOnceOnly)
{
    CriticalSection section;
    section.Enter();  // held once outside the lock
    {
        CriticalSectionLock lock(section);
        lock.Unlock();
        lock.Unlock();
    }
    // Still held by the outer Enter: a second Leave by the lock would have
    // released it.
    EXPECT_FALSE(OtherThreadCanEnter(section));
    section.Leave();
    EXPECT_TRUE(OtherThreadCanEnter(section));
}

// A wait lets go of the mutex while it blocks (else neither side below could
// take it to move the stage on) and holds it again when it returns, so the
// scope's unlock leaves it free for the next locker.
TEST(Mutex, WaitsLetGoWhileBlockedAndHoldAfter)
{
    Mutex mutex;
    std::condition_variable cond;
    int stage = 0;
    std::thread waiter([&] {
        MutexLock lock(mutex);
        stage = 1;
        cond.notify_all();
        mutex.Wait(cond, [&] { return stage == 2; });
        stage = 3;
        cond.notify_all();
    });
    {
        MutexLock lock(mutex);
        mutex.Wait(cond, [&] { return stage == 1; });
        stage = 2;
        cond.notify_all();
        EXPECT_TRUE(mutex.WaitFor(cond, std::chrono::seconds(5), [&] { return stage == 3; }));
        // An unmet condition with no time left answers false, still holding.
        EXPECT_FALSE(mutex.WaitFor(cond, std::chrono::milliseconds(0), [&] { return stage == 4; }));
    }
    waiter.join();
    std::thread([&] {
        MutexLock lock(mutex);
        stage = 4;
    }).join();
    EXPECT_EQ(stage, 4);
}

TEST(Event, InitialStateAndResetMode)
{
    struct Row {
        bool manual, initial;
        uint32_t first, second;
    };
    const Row rows[] = {
        {false, true, WAIT_OBJECT_0, WAIT_TIMEOUT},  // auto: one pass turns it off
        {true, true, WAIT_OBJECT_0, WAIT_OBJECT_0},  // manual: stays on
        {false, false, WAIT_TIMEOUT, WAIT_TIMEOUT},
        {true, false, WAIT_TIMEOUT, WAIT_TIMEOUT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "manual=" << row.manual << " initial=" << row.initial);
        Event event(row.manual, row.initial);
        EXPECT_EQ(event.Wait(0), row.first);
        EXPECT_EQ(event.Wait(0), row.second);
    }
}

TEST(Event, AutoResetLetsExactlyOneWaiterThroughPerSet)
{
    Event event(false, false);
    Waiters waiters(event, 4);
    event.Set();
    ASSERT_TRUE(waiters.AwaitPassed(1));
    // Time for a wrongly released second waiter to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(waiters.passed.load(), 1);
    for (int i = 0; i < 3; ++i) {
        event.Set();
        ASSERT_TRUE(waiters.AwaitPassed(2 + i));
    }
    EXPECT_EQ(event.Wait(0), WAIT_TIMEOUT);
}

TEST(Event, EachSetReachesOneOfAPoolOfWaitersEvenAsTheirTimesRunOut)
{
    // A handler pool: two threads wait with long timeouts, two with timeouts
    // so short that many Sets meet them leaving or not yet back. Every Set
    // must let exactly one through, and none may be lost to a thread that
    // timed out.
    Event event(false, false);
    std::atomic<bool> stop{false};
    std::atomic<int> passed{0};
    std::atomic<int> left{0};
    std::vector<std::thread> pool;
    for (uint32_t timeout : {5000u, 5000u, 1u, 1u})
        pool.emplace_back([&, timeout] {
            while (!stop.load())
                if (event.Wait(timeout) == WAIT_OBJECT_0)
                    ++passed;
            ++left;
        });
    const int rounds = 300;
    for (int i = 0; i < rounds; ++i) {
        event.Set();
        ASSERT_TRUE(Eventually([&] { return passed.load() >= i + 1; })) << "round " << i;
        EXPECT_EQ(passed.load(), i + 1) << "round " << i;
    }
    stop = true;
    while (left.load() < int(pool.size())) {
        event.Set();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto& t : pool)
        t.join();
}

TEST(Event, ManualResetLetsAllWaitersThroughAndStaysSetUntilReset)
{
    Event event(true, false);
    {
        Waiters waiters(event, 4);
        event.Set();
        EXPECT_TRUE(waiters.AwaitPassed(4));
    }
    EXPECT_EQ(event.Wait(0), WAIT_OBJECT_0);
    event.Reset();
    EXPECT_EQ(event.Wait(0), WAIT_TIMEOUT);
}

TEST(Event, TimedWaitTimesOutNoEarlierThanAsked)
{
    for (bool manual : {false, true}) {
        Event event(manual, false);
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(event.Wait(30), WAIT_TIMEOUT);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    }
}

TEST(Event, SetFollowedAtOnceByResetStillReleasesTheBlockedWaiters)
{
    // The core behind Event and NamedEvent, driven directly so the test can
    // see that every waiter is blocked before the Set.
    struct Row {
        bool manual;
        uint32_t waiters;
        uint32_t released;
    };
    const Row rows[] = {
        {true, 3, 3},   // manual: all that were waiting at the Set
        {false, 3, 1},  // auto: exactly one
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.manual ? "manual" : "auto");
        EventCore core;
        ASSERT_TRUE(EventCoreInit(&core, row.manual, false, false));
        std::atomic<uint32_t> passed{0};
        std::vector<std::thread> threads;
        for (uint32_t i = 0; i < row.waiters; ++i)
            threads.emplace_back([&] {
                if (EventCoreWait(&core, 5000) == WAIT_OBJECT_0)
                    ++passed;
            });
        EXPECT_TRUE(Eventually([&] { return Counts(core).waiters == row.waiters; }));

        EventCoreSet(&core);
        EventCoreReset(&core);
        EXPECT_TRUE(Eventually([&] { return passed.load() == row.released; }));
        // The rest are still blocked, and nothing is left over for them.
        CoreCounts after = Counts(core);
        EXPECT_EQ(after.waiters, row.waiters - row.released);
        EXPECT_EQ(after.releases, 0u);
        EXPECT_EQ(after.signaled, 0u);

        for (uint32_t i = row.released; i < row.waiters; ++i)
            EventCoreSet(&core);
        for (auto& t : threads)
            t.join();
        EXPECT_EQ(passed.load(), row.waiters);
        EventCoreDestroy(&core);
    }
}
