#include "lumbase/thread/Cy_Thread.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/thread/Cy_SharedMemory.h"

#include "platform/thread/Thread.h"

#include <atomic>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A routine with a stop flag of its own, as every user of Cy_Thread has.
struct Worker {
    std::atomic<bool> stop{false};
    std::atomic<bool> running{false};
    std::atomic<int> runs{0};
    std::atomic<size_t> stackSize{0};
};

uint32_t Loop(void* arg)
{
    auto* w = static_cast<Worker*>(arg);
    uintptr_t low = 0, high = 0;
    if (plat::CurrentThreadStack(low, high))
        w->stackSize = high - low;
    w->running = true;
    while (!w->stop)
        plat::Sleep(1);
    w->runs++;
    w->running = false;
    return 7;
}

void WaitUntil(const std::atomic<bool>& flag, bool value)
{
    for (int i = 0; i < 5000 && flag != value; ++i)
        plat::Sleep(1);
}

std::string UniqueName(const char* stem)
{
    return std::string(stem) + "." + std::to_string(getpid()) + "." +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

TEST(CyThread, RefusedWithoutRoutine)
{
    Cy_Thread t;
    EXPECT_EQ(t.BeginThread(0, 0), -1);
    EXPECT_EQ(t.GetLastError(), 22);
    EXPECT_EQ(t.IsStarted(), 0);
    EXPECT_FALSE(t.HasThread());

    Cy_Thread u;
    EXPECT_EQ(u.SetThreadFunc(nullptr, nullptr), -1);
    EXPECT_EQ(u.GetLastError(), 22);
    Cy_Thread v;
    EXPECT_EQ(v.CreateThread(nullptr, nullptr, 0, 0, 0), -1);
    EXPECT_EQ(v.GetLastError(), 22);

    EXPECT_EQ(t.SuspendThread(), -1);
    EXPECT_EQ(t.ResumeThread(), -1);
    EXPECT_EQ(t.StopThread(0), 0);
    EXPECT_EQ(t.TerminateThread(), 0);
}

TEST(CyThread, CooperativeStopAndWait)
{
    Worker w, other;
    Cy_Thread t;
    ASSERT_EQ(t.SetThreadFunc(Loop, &w), 0);
    ASSERT_EQ(t.SetThreadFunc(Loop, nullptr), 0);  // keeps &w
    ASSERT_EQ(t.BeginThread(0, 0), 0);
    EXPECT_EQ(t.IsStarted(), 1);
    WaitUntil(w.running, true);
    ASSERT_TRUE(w.running);
    EXPECT_EQ(t.SuspendThread(), -1);
    EXPECT_EQ(t.ResumeThread(), -1);

    w.stop = true;
    EXPECT_EQ(t.WaitThread(), 0);
    EXPECT_EQ(w.runs, 1);
    EXPECT_TRUE(t.HasThread());  // WaitThread keeps the handle
    EXPECT_EQ(t.StopThread(0), 0);
    EXPECT_FALSE(t.HasThread());
    EXPECT_EQ(t.GetLastError(), 0);

    // A stop with a limit waits for a routine that honours its flag.
    ASSERT_EQ(t.SetThreadParam(&other), 0);
    ASSERT_EQ(t.BeginThread(0, 0), 0);
    WaitUntil(other.running, true);
    other.stop = true;
    EXPECT_EQ(t.StopThread(-1), 0);
    EXPECT_EQ(other.runs, 1);
    EXPECT_FALSE(t.HasThread());
}

TEST(CyThread, NeverKilled)
{
    Worker a, b;
    {
        Cy_Thread t;
        ASSERT_EQ(t.CreateThread(Loop, &a, 0, 0, 0), 0);
        WaitUntil(a.running, true);
        // Past its limit the thread is let go, not killed.
        EXPECT_EQ(t.StopThread(10), 0);
        EXPECT_FALSE(t.HasThread());
        EXPECT_EQ(t.GetLastError(), 50);
        EXPECT_TRUE(a.running);

        ASSERT_EQ(t.CreateThread(Loop, &b, 0, 0, 0), 0);
        WaitUntil(b.running, true);
        EXPECT_EQ(t.TerminateThread(), -1);
        EXPECT_FALSE(t.HasThread());
    }
    // Neither the stop, the termination nor the destructor ended them.
    plat::Sleep(20);
    EXPECT_TRUE(a.running);
    EXPECT_TRUE(b.running);
    a.stop = b.stop = true;
    WaitUntil(a.running, false);
    WaitUntil(b.running, false);
    EXPECT_EQ(a.runs + b.runs, 2);
}

TEST(CyThread, StacksAtLeast64KiBAndDetached)
{
    Worker held, loose;
    Cy_Thread t;
    ASSERT_EQ(t.CreateThread(Loop, &held, 2048, 0, 0), 0);
    // A detached start keeps the handle held before.
    ASSERT_EQ(t.CreateThread(Loop, &loose, 2048, 0, 1), 0);
    WaitUntil(held.running, true);
    WaitUntil(loose.running, true);
    EXPECT_GE(held.stackSize, 64u * 1024);
    EXPECT_GE(loose.stackSize, 64u * 1024);
    held.stop = true;
    EXPECT_EQ(t.WaitThread(), 0);
    EXPECT_EQ(held.runs, 1);
    loose.stop = true;
    WaitUntil(loose.running, false);
    EXPECT_EQ(loose.runs, 1);
}

// The section's tests take it apart on purpose (entered again while held,
// tried from another thread, left more often than entered), which clang's
// lock analysis cannot follow.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wthread-safety-analysis"
#endif

// Whether another thread may enter the section just now.
bool FreeForOthers(Cy_CriticalSection& cs)
{
    std::atomic<bool> got{false};
    auto th = plat::Thread::Create([&]() -> uint32_t {
        got = cs.TryEnter();
        if (got)
            cs.Leave();
        return 0;
    });
    th->Wait(0xFFFFFFFF);
    return got;
}

TEST(CyThread, CriticalSectionLock)
{
    Cy_CriticalSection cs;
    {
        Cy_CriticalSectionLock outer(&cs);
        Cy_CriticalSectionLock inner(&cs);  // re-entrant
        inner.Unlock();
        inner.Unlock();  // nothing left to leave
        EXPECT_FALSE(FreeForOthers(cs));
        outer.Unlock();
        EXPECT_TRUE(FreeForOthers(cs));
        cs.Enter();
    }
    // The scope's end left nothing more: the manual Enter still holds it.
    EXPECT_FALSE(FreeForOthers(cs));
    cs.Leave();
    EXPECT_TRUE(FreeForOthers(cs));
    Cy_CriticalSectionLock none(nullptr);
    none.Unlock();
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif

TEST(CyThread, AutoEvent)
{
    const std::string name = UniqueName("cyevent");
    Cy_AutoEvent empty;
    empty.Set();
    empty.Close();
    EXPECT_EQ(empty.GetHandle(), nullptr);

    Cy_AutoEvent a, b;
    a.Create(name.c_str());
    b.Create(name.c_str());
    ASSERT_NE(a.GetHandle(), nullptr);
    ASSERT_NE(b.GetHandle(), nullptr);
    a.Set();
    EXPECT_EQ(b.Wait(1000), 0u);
    EXPECT_EQ(b.Wait(0), 258u);  // reset by itself

    // Re-creating without a name leaves the named event behind.
    b.Create(nullptr);
    ASSERT_NE(b.GetHandle(), nullptr);
    a.Set();
    EXPECT_EQ(b.Wait(0), 258u);
    b.Set();
    EXPECT_EQ(b.Wait(0), 0u);
    EXPECT_EQ(a.Wait(0), 0u);  // a's own signal stayed pending
    b.Close();
    b.Close();
    EXPECT_EQ(b.GetHandle(), nullptr);
}

uint32_t HeaderWord(const Cy_SharedMemory& m, int index)
{
    uint32_t v;
    std::memcpy(&v, m.GetAddress() + 4 * index, 4);
    return v;
}

TEST(CySharedMemory, CreateOpenAndExisting)
{
    const std::string name = UniqueName("cyshm");
    Cy_SharedMemory m;
    Cy_Buffer out;
    EXPECT_EQ(m.Read(out), -1);
    EXPECT_EQ(m.Write("x", 1), -1);
    ASSERT_EQ(m.Create(name.c_str(), 0, 1024, 0), 0);
    EXPECT_EQ(HeaderWord(m, 0), 1024u);
    EXPECT_EQ(m.GetCapacity(), 1024);

    Cy_SharedMemory again;
    EXPECT_EQ(again.Create(name.c_str(), 0, 1024, 0), -1);
    EXPECT_EQ(again.GetLastError(), 183u);
    EXPECT_FALSE(again.IsOpen());
    EXPECT_EQ(again.Create(name.c_str(), 0, 1024, 1), 0);

    // A larger capacity on an existing block is held to the real block.
    Cy_SharedMemory larger;
    ASSERT_EQ(larger.Create(name.c_str(), 0, 1 << 20, 1), 0);
    EXPECT_EQ(larger.GetCapacity(), 1024);
    EXPECT_EQ(larger.Write(std::string(1020, 'x').data(), 1020), -1);

    Cy_SharedMemory missing;
    EXPECT_EQ(missing.Open((name + ".none").c_str(), 0), -1);
    EXPECT_NE(missing.GetLastError(), 0u);
    EXPECT_EQ(missing.Remove(), 0);
    EXPECT_EQ(m.Close(), 0);
    EXPECT_EQ(m.Close(), 0);
}

TEST(CySharedMemory, WriteBoundsAndDamagedHeader)
{
    const std::string name = UniqueName("cyshm");
    Cy_SharedMemory m;
    ASSERT_EQ(m.Create(name.c_str(), 0, 64, 1), 0);
    std::string full(56, 'a');
    EXPECT_EQ(m.Write(full.data(), 56), 0);  // capacity - 8
    EXPECT_EQ(m.Write(full.data(), 57), -1);
    EXPECT_EQ(m.Write(full.data(), -1), -1);
    EXPECT_EQ(HeaderWord(m, 1), 56u);  // unchanged by the refusals
    Cy_Buffer out;
    ASSERT_EQ(m.Read(out), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.GetData()), size_t(out.GetLength())), full);
    EXPECT_EQ(m.Write(nullptr, 3), 0);  // length only
    ASSERT_EQ(m.Read(out), 0);
    EXPECT_EQ(out.GetLength(), 3);

    // A length in the header beyond the block is held to the block.
    const uint32_t damaged = 0x7FFFFFFF;
    std::memcpy(m.GetAddress() + 4, &damaged, 4);
    ASSERT_EQ(m.Read(out), 0);
    EXPECT_EQ(out.GetLength(), 64);
    const uint32_t negative = 0x80000000u;
    std::memcpy(m.GetAddress() + 4, &negative, 4);
    ASSERT_EQ(m.Read(out), 0);
    EXPECT_EQ(out.GetLength(), 0);
}

TEST(CySharedMemory, SeenByAnotherProcess)
{
    const std::string name = UniqueName("cyshm");
    Cy_SharedMemory m;
    ASSERT_EQ(m.Create(name.c_str(), 0, 1024, 1), 0);
    ASSERT_EQ(m.Write("ping", 4), 0);

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Cy_SharedMemory c;
        int rc = 1;
        Cy_Buffer in;
        if (c.Open(name.c_str(), 0) == 0 && c.GetCapacity() == 1024 && c.Read(in) == 0 && in.GetLength() == 4 &&
            std::memcmp(in.GetData(), "ping", 4) == 0 && c.Write("pong!", 5) == 0)
            rc = 0;
        // _exit skips destructors: the handle is closed here, as a process
        // end closes it, or the name outlives both processes.
        c.Close();
        _exit(rc);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    Cy_Buffer out;
    ASSERT_EQ(m.Read(out), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.GetData()), size_t(out.GetLength())), "pong!");
}

}  // namespace
