// The debug control against a script running under the engine's end of the
// channel in a child process: runs without breakpoints, stops at enabled
// breakpoints only, steps over a call at depth 2, steps into one, runs to
// the cursor by the file's name in any case, refreshes the call stack,
// ends a paused debuggee, and leaves a wait for an answer once the
// debuggee has died.
#include "lumide/formdesigner/engine/CQDPlatformDebugCtrl.h"

#include "lumdesignkit/tests/TiRecordingWindow.h"

#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <sys/mman.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform_debug_ctrl_test {

#ifdef LUM_DEBUG_HOST

const char* const kScript = "function leaf(a) {\n"     // 1
                            "    return a + 1;\n"      // 2
                            "}\n"                      // 3
                            "function inner(a) {\n"    // 4
                            "    var r = leaf(a);\n"   // 5
                            "    return r * 2;\n"      // 6
                            "}\n"                      // 7
                            "function outer(b) {\n"    // 8
                            "    return inner(b);\n"   // 9
                            "}\n"                      // 10
                            "var total = outer(2);\n"; // 11

class RecordingPanes : public CQDDebugPanes {
public:
    bool HasEnabledBreakpoint(const Cy_XString& file, int32_t line) override
    {
        return enabled.count({file.GetString(), line}) > 0;
    }
    void ClearCallStack() override { frames.clear(); }
    void AddCallStackFrame(int32_t frame, const Cy_XString& function, const Cy_XString& file, int32_t line) override
    {
        frames.push_back(std::to_string(frame) + " " + function.GetString() + " " + file.GetString() + ":" +
                         std::to_string(line));
    }
    void SetActiveCallStack(int32_t) override {}
    void SetReportValue(int list, const Cy_XString& expression, int32_t kind, const Cy_XString& value) override
    {
        values.push_back(std::to_string(list) + " " + expression.GetString() + " " + std::to_string(kind) + " " +
                         value.GetString());
    }
    void SetExpandable(int, const Cy_XString&, bool) override {}
    void AddReportChild(int, const Cy_XString&, const Cy_XString&) override {}
    std::vector<Cy_XString> GetExpandedExpressions(int) override { return {}; }

    std::set<std::pair<std::string, int32_t>> enabled;
    std::vector<std::string> frames;  // written on the listener thread; read once it is quiet
    std::vector<std::string> values;
};

// The control with short wait steps, so that a test of the dead peer ends
// soon.
class QuickCtrl : public CQDPlatformDebugCtrl {
public:
    using CQDPlatformDebugCtrl::CQDPlatformDebugCtrl;

protected:
    int PendingStepMs() const override { return 20; }
};

class PlatformDebugCtrl : public ::testing::Test {
protected:
    // The channel is named after a live process: this one's. A debuggee
    // killed while it holds the channel leaves its names behind for good,
    // so the test that kills one names it after the parent instead.
    void Start(pid_t channel)
    {
        ASSERT_EQ(ctrl.InitializeNames(Cy_XString(std::to_string(channel).c_str())), 1);
        ASSERT_TRUE(plat::StartProcess(LUM_DEBUG_HOST, {std::to_string(channel), "dbg.vex", kScript}, nullptr,
                                       child));
        ctrl.SetProcessId(child);
    }
    void SetUp() override
    {
        if (!std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).starts_with("Ending"))
            Start(getpid());
    }
    void TearDown() override
    {
        // Stopped from another thread while this one takes the messages the
        // listener may still be sending the owner; the closed channel lets
        // the script run on to its end.
        std::atomic<bool> stopped{false};
        std::thread stop([&] {
            ctrl.Stop(false);
            stopped = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return stopped.load(); }));
        stop.join();
        int32_t code = 0;
        if (child > 0)
            (void)plat::WaitProcess(child, code);
    }
    // Pumps the owner's messages until done holds (at most 20 s).
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    size_t Count(unsigned message) const
    {
        size_t n = 0;
        for (const TiRecordedMessage& record : owner.m_log)
            n += record.message == message;
        return n;
    }
    // The next stop, told to the owner, is at line.
    bool StopsAt(int32_t line)
    {
        const size_t told = Count(5025);
        return PumpUntil([&] { return ctrl.IsPaused() && Count(5025) == told + 1; }) &&
               ctrl.GetCurrentLine() == line;
    }
    bool RunsToEnd()
    {
        return PumpUntil([&] { return Count(5027) == 1; });
    }

    TiRecordingWindow owner{{5025, 5026, 5027}};
    RecordingPanes panes;
    QuickCtrl ctrl{owner.Handle(), &panes};
    plat::ProcessId child = -1;
};

TEST_F(PlatformDebugCtrl, WithoutBreakpointsTheScriptRunsToTheEnd)
{
    EXPECT_TRUE(RunsToEnd());
    EXPECT_EQ(Count(5025), 0u);
    int32_t code = -1;
    EXPECT_TRUE(plat::WaitProcess(child, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ctrl.GetCallDepth(), 0);
    EXPECT_EQ(ctrl.Continue(), 0); // not paused
}

TEST_F(PlatformDebugCtrl, EnabledBreakpointsStopAndSteps)
{
    // Disabled ones are not in the enabled set: line 2 of leaf never stops.
    panes.enabled = {{"dbg.vex", 5}};
    ASSERT_TRUE(StopsAt(5));
    EXPECT_EQ(Count(5025), 1u);
    EXPECT_EQ(ctrl.GetCallDepth(), 2);

    // Over the call at depth 2: leaf runs through, the stop is on line 6.
    EXPECT_EQ(ctrl.StepOver(), 1);
    EXPECT_EQ(Count(5026), 1u);
    ASSERT_TRUE(StopsAt(6));
    EXPECT_EQ(ctrl.GetTargetDepth(), 2);
    EXPECT_EQ(ctrl.GetCallDepth(), 2);

    // The call stack, innermost first.
    ctrl.RefreshWatches({}, {});
    ASSERT_TRUE(PumpUntil([&] { return ctrl.GetPendingRequests() == 0 && panes.frames.size() >= 2; }));
    EXPECT_EQ(panes.frames[0], "0 inner(a=2) dbg.vex:6");

    EXPECT_EQ(ctrl.Go(), 1);
    EXPECT_TRUE(RunsToEnd());
    EXPECT_EQ(Count(5025), 2u);
}

TEST_F(PlatformDebugCtrl, StepIntoStopsAtTheNextStatement)
{
    panes.enabled = {{"dbg.vex", 5}};
    ASSERT_TRUE(StopsAt(5));
    EXPECT_EQ(ctrl.StepInto(), 1);
    ASSERT_TRUE(StopsAt(2));
    EXPECT_EQ(ctrl.GetCallDepth(), 3);
    EXPECT_EQ(ctrl.Go(), 1);
    EXPECT_TRUE(RunsToEnd());
}

TEST_F(PlatformDebugCtrl, RunToCursorComparesTheFileWithoutCase)
{
    panes.enabled = {{"dbg.vex", 11}};
    ASSERT_TRUE(StopsAt(11));
    EXPECT_EQ(ctrl.RunToCursor(Cy_XString("DBG.VEX"), 6), 1);
    ASSERT_TRUE(StopsAt(6));
    EXPECT_EQ(ctrl.Go(), 1);
    EXPECT_TRUE(RunsToEnd());
}

// Stopped on the owner's own thread while the listener waits for it to take
// the stop notice: the notice is withdrawn (never run) and Stop returns
// rather than wait for a listener that waits for it.
TEST_F(PlatformDebugCtrl, StopOnTheOwnersThreadDuringAStopNotice)
{
    panes.enabled = {{"dbg.vex", 5}};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ctrl.IsPaused() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(ctrl.IsPaused());
    // The paused debuggee is ended too: nobody is left to let it go on.
    ctrl.Stop(true);
    EXPECT_EQ(Count(5025), 0u);
    int32_t code = 0;
    EXPECT_TRUE(plat::WaitProcess(child, code));
    child = -1;
    // The killed debuggee's share of the channel is never given back.
    for (const char* name : {"QdDebug_", "QdEventC_", "QdEventS_"})
        (void)shm_unlink(("/lum." + std::to_string(getuid()) + "." + name + std::to_string(getpid())).c_str());
}

// Ending a paused debuggee, and a request it will never answer: the wait
// for it ends once the process is gone instead of holding the caller for
// good.
TEST_F(PlatformDebugCtrl, EndingThePausedDebuggee)
{
    Start(getppid());
    panes.enabled = {{"dbg.vex", 11}};
    ASSERT_TRUE(StopsAt(11));
    EXPECT_EQ(ctrl.TerminateDebuggee(), 1);
    ASSERT_TRUE(PumpUntil([&] { return !plat::IsProcessRunning(child); }));
    ctrl.RefreshWatches({Cy_XString("total")}, {});
    EXPECT_EQ(ctrl.GetPendingRequests(), 1);
    std::atomic<bool> returned{false};
    std::thread resume([&] {
        (void)ctrl.Continue();
        returned = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return returned.load(); }));
    if (!returned) {
        std::thread stop([&] { ctrl.Stop(false); });
        (void)PumpUntil([&] { return returned.load(); });
        stop.join();
    }
    resume.join();

    int32_t code = 0;
    EXPECT_TRUE(plat::WaitProcess(child, code));
    EXPECT_EQ(code, int32_t(0xC000000Fu)); // SIGTERM
    // A number that is no live child of this process is never signalled.
    EXPECT_EQ(ctrl.TerminateDebuggee(), 0);
    ctrl.SetProcessId(plat::ProcessId(getpid()));
    EXPECT_EQ(ctrl.TerminateDebuggee(), 0);
    child = -1;
    // The killed debuggee's share of the channel is never given back: its
    // names are removed here, so that runs leave nothing behind.
    ctrl.Stop(false);
    for (const char* name : {"QdDebug_", "QdEventC_", "QdEventS_"})
        (void)shm_unlink(("/lum." + std::to_string(getuid()) + "." + name + std::to_string(getppid())).c_str());
}

#endif

} // namespace platform_debug_ctrl_test
