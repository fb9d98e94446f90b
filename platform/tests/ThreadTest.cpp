// Threads: waits that time out while the thread runs and succeed after,
// exit codes, stack sizes, the operations that must fail, a destructor that
// does not wait, and thread ids.
#include "platform/thread/Thread.h"

#include "platform/error/LastError.h"
#include "platform/sync/Event.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <pthread.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace plat;

namespace {

uint32_t AddSeven(void* arg)
{
    return *static_cast<uint32_t*>(arg) + 7;
}

}  // namespace

TEST(Thread, WaitTimesOutWhileRunningAndSucceedsAfter)
{
    Event gate(true, false);
    auto thread = Thread::Create([&] {
        gate.Wait(INFINITE);
        return 42u;
    });
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->IsRunning());
    EXPECT_EQ(thread->ExitCode(), STILL_ACTIVE);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thread->Wait(20), WAIT_TIMEOUT);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));

    gate.Set();
    EXPECT_EQ(thread->Wait(5000), WAIT_OBJECT_0);
    EXPECT_FALSE(thread->IsRunning());
    EXPECT_EQ(thread->ExitCode(), 42u);
    // An ended thread stays signalled for every later wait.
    EXPECT_EQ(thread->Wait(0), WAIT_OBJECT_0);
}

TEST(Thread, ExitCodeIsWhatTheFunctionLeftWith)
{
    static uint32_t value = 35;
    struct Row {
        const char* what;
        std::function<std::unique_ptr<Thread>()> start;
        uint32_t code;
    };
    const Row rows[] = {
        {"routine with argument", [] { return Thread::Create(AddSeven, &value); }, 42},
        {"throwing body",
         [] { return Thread::Create([]() -> uint32_t { throw std::runtime_error("body failed"); }); },
         THREAD_EXCEPTION_EXIT_CODE},
        {"pthread_exit", [] { return Thread::Create([]() -> uint32_t { pthread_exit(nullptr); }); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto thread = row.start();
        ASSERT_NE(thread, nullptr);
        ASSERT_EQ(thread->Wait(5000), WAIT_OBJECT_0);
        EXPECT_EQ(thread->ExitCode(), row.code);
    }
}

TEST(Thread, SmallStackRequestsAreRaisedToTheMinimum)
{
    size_t stackSize = 0;
    auto thread = Thread::Create(
        [&] {
            uintptr_t low = 0, high = 0;
            if (CurrentThreadStack(low, high))
                stackSize = high - low;
            return 0u;
        },
        1000);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(thread->Wait(5000), WAIT_OBJECT_0);
    EXPECT_GE(stackSize, kMinThreadStackSize);
}

// The bounds hold the caller's own locals, on the main thread (whose stack
// the system sizes from its limit) and on a started thread of a known size.
TEST(Thread, CurrentThreadStackHoldsTheCallersLocals)
{
    struct Seen {
        bool known = false;
        uintptr_t low = 0, high = 0, local = 0;
    };
    auto look = [](Seen& seen) {
        char local = 0;
        seen.local = reinterpret_cast<uintptr_t>(&local);
        seen.known = CurrentThreadStack(seen.low, seen.high);
    };
    Seen main;
    look(main);
    ASSERT_TRUE(main.known);
    EXPECT_LT(main.low, main.local);
    EXPECT_LT(main.local, main.high);

    constexpr size_t kAsked = 256 * 1024;
    Seen worker;
    auto thread = Thread::Create(
        [&] {
            look(worker);
            return 0u;
        },
        kAsked);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(thread->Wait(5000), WAIT_OBJECT_0);
    ASSERT_TRUE(worker.known);
    EXPECT_LT(worker.low, worker.local);
    EXPECT_LT(worker.local, worker.high);
    EXPECT_GE(worker.high - worker.low, kAsked);
    // Two running threads never share a stack.
    EXPECT_TRUE(worker.high <= main.low || main.high <= worker.low);
}

TEST(Thread, SuspendResumeAndTerminateFail)
{
    Event gate(true, false);
    auto thread = Thread::Create([&] { return gate.Wait(INFINITE); });
    ASSERT_NE(thread, nullptr);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(thread->Suspend(), 0xFFFFFFFFu);
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    EXPECT_EQ(thread->Resume(), 0xFFFFFFFFu);
    EXPECT_FALSE(thread->Terminate(1));
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    EXPECT_TRUE(thread->IsRunning());
    gate.Set();
    EXPECT_EQ(thread->Wait(5000), WAIT_OBJECT_0);
}

TEST(Thread, DestroyingARunningThreadDoesNotWaitForIt)
{
    // Shared with the thread, which outlives its Thread object.
    auto gate = std::make_shared<Event>(true, false);
    auto finished = std::make_shared<Event>(true, false);
    auto thread = Thread::Create([gate, finished] {
        gate->Wait(INFINITE);
        finished->Set();
        return 0u;
    });
    ASSERT_NE(thread, nullptr);
    // Destroyed on a helper, so that a destructor that joins shows as a
    // failed wait here instead of a hung test.
    Event destroyed(true, false);
    std::thread destroyer([&] {
        thread.reset();
        destroyed.Set();
    });
    EXPECT_EQ(destroyed.Wait(5000), WAIT_OBJECT_0);
    gate->Set();
    destroyer.join();
    EXPECT_EQ(finished->Wait(5000), WAIT_OBJECT_0);
}

TEST(Thread, IdsAreDistinctAndMatchTheThreadsOwnView)
{
    uint32_t seenInside = 0;
    auto thread = Thread::Create([&] {
        seenInside = CurrentThreadId();
        return 0u;
    });
    ASSERT_NE(thread, nullptr);
    uint32_t id = thread->Id();
    ASSERT_EQ(thread->Wait(5000), WAIT_OBJECT_0);
    EXPECT_EQ(id, seenInside);
    EXPECT_NE(id, CurrentThreadId());
    EXPECT_EQ(CurrentThreadId(), CurrentThreadId());
}

TEST(Thread, ForkedChildHasItsOwnThreadId)
{
    uint32_t parentId = CurrentThreadId();  // cached in the forking thread
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(CurrentThreadId() == static_cast<uint32_t>(getpid()) && CurrentThreadId() != parentId ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Thread, SleepWaitsAtLeastTheTimeAsked)
{
    auto start = std::chrono::steady_clock::now();
    Sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

namespace {

std::atomic<int> g_endCalls{0};
std::atomic<uint32_t> g_endThread{0};
std::atomic<bool> g_endBeforeDone{false};
Thread* g_endWatched = nullptr;

void RecordEnd()
{
    ++g_endCalls;
    g_endThread = CurrentThreadId();
    g_endBeforeDone = g_endWatched && g_endWatched->IsRunning();
}

}  // namespace

TEST(Thread, EndRoutinesRunOnTheEndingThreadBeforeItCountsAsEnded)
{
    EXPECT_FALSE(AddThreadEndRoutine(nullptr));
    ASSERT_TRUE(AddThreadEndRoutine(&RecordEnd));
    ASSERT_TRUE(AddThreadEndRoutine(&RecordEnd));  // kept once
    Event go(true, false);
    auto thread = Thread::Create([&] {
        go.Wait(INFINITE);
        return 1u;
    });
    ASSERT_NE(thread, nullptr);
    g_endWatched = thread.get();
    const uint32_t id = thread->Id();
    go.Set();
    ASSERT_EQ(thread->Wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(g_endCalls.load(), 1);
    EXPECT_EQ(g_endThread.load(), id);
    EXPECT_TRUE(g_endBeforeDone.load());
    g_endWatched = nullptr;
}
