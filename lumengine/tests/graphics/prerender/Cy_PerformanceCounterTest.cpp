// The stopwatch's texts on a clock the test moves, to the debugger output
// and to the console; the render manager's synchronous requests.
#include "lumengine/graphics/prerender/Cy_PerformanceCounter.h"
#include "lumengine/graphics/prerender/Cy_RenderManager.h"
#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace lumrt {
namespace {

// Counts nanoseconds: adding 20000000 reads back as 0.020000 sec. It sits at file scope because
// VirtualClock is a plain function with no fixture to read from.
int64_t s_now = 0;
int64_t VirtualClock()
{
    return s_now;
}

class Cy_PerformanceCounterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before a test builds its counter, so each test starts from the same reading. The
        // start is not zero, so a printed 0.000000 must be a difference and not the raw clock.
        s_now = 1000000000;
        m_previousClock = Cy_PerformanceCounter::SetCounterSource(VirtualClock);
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        m_previousSink = plat::SetDebugSink([this](std::string_view text) { m_seen.append(text); });
    }
    void TearDown() override
    {
        plat::SetDebugSink(m_previousSink);
        Cy_PerformanceCounter::SetCounterSource(m_previousClock);
    }
    std::string Seen()
    {
        std::string seen;
        // The swap empties m_seen, so each expectation sees only the text written since the
        // previous call.
        seen.swap(m_seen);
        return seen;
    }

private:
    Cy_PerformanceCounter::CounterSource m_previousClock = nullptr;
    plat::DebugSink m_previousSink;
    std::string m_seen;
};

TEST_F(Cy_PerformanceCounterTest, ElapsedTimesAndRatesInTheirFormats)
{
    Cy_PerformanceCounter counter;
    counter.DisplayElapsedTime(u"start");
    EXPECT_EQ(Seen(), "[0.000000 sec] : start\n");
    s_now += 20000000;  // 20 ms
    // 1 / 0.020 s gives 50 fps. This call leaves the start time alone, so the next line still
    // measures 20 ms.
    counter.DisplayFPS(u"frame");
    EXPECT_EQ(Seen(), "[50.00 fps] : frame\n");
    counter.DisplayElapsedTimeWithReset(u"after");
    EXPECT_EQ(Seen(), "[0.020000 sec] : after\n");
    counter.DisplayElapsedTime(u"reset");
    EXPECT_EQ(Seen(), "[0.000000 sec] : reset\n");
    s_now += 4000000;  // 4 ms
    counter.DisplayFPSWithReset(u"fast");
    EXPECT_EQ(Seen(), "[250.00 fps] : fast\n");
    // Two and a half minutes in single precision keep six digits.
    s_now += 150000000000;
    // The call before restarted the count, so this reads 150 s and not 150.004.
    counter.DisplayElapsedTime(u"long");
    EXPECT_EQ(Seen(), "[150.000000 sec] : long\n");
}

TEST_F(Cy_PerformanceCounterTest, TheConsoleIsStandardOutput)
{
    Cy_PerformanceCounter counter;
    counter.EnableConsole(1);
    testing::internal::CaptureStdout();
    counter.DisplayText(u"caf\u00e9");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "caf\xc3\xa9\n");
    // Nothing reached the sink: with the console on, text goes there instead of to the debugger,
    // not to both.
    EXPECT_EQ(Seen(), "");
    counter.EnableConsole(0);
    counter.DisplayText(u"debugger");
    EXPECT_EQ(Seen(), "debugger\n");
}

class CountedRenderCommand : public Cy_RenderCommand {
public:
    CountedRenderCommand(int target, int& runs) : m_target(target), m_runs(runs) {}
    int Execute() override
    {
        ++m_runs;
        // The command frees itself, so no member may be touched after this; the count survives
        // because it belongs to the test.
        delete this;
        return 0;
    }
    // A target of 0 makes Request refuse the command with -1.
    int IsExistReceiver() override { return m_target; }

private:
    int m_target;
    int& m_runs;
};

TEST(Cy_RenderManager, RequestsRunAtOnceOnTheCallersThreadOrAreRefused)
{
    Cy_RenderManager* manager = Cy_RenderManager::GetManager();
    EXPECT_EQ(manager, Cy_RenderManager::GetManager());
    EXPECT_EQ(manager->Init(), 0);
    int runs = 0;
    EXPECT_EQ(manager->Request(new CountedRenderCommand(1, runs)), 0);
    EXPECT_EQ(runs, 1);
    auto* refused = new CountedRenderCommand(0, runs);
    EXPECT_EQ(manager->Request(refused), -1);
    EXPECT_EQ(runs, 1);
    // A refused command was neither run nor freed, so the caller still owns it.
    delete refused;
    EXPECT_EQ(manager->Request(nullptr), -1);
}

TEST(Cy_RenderManager, TheLockedQueueKeepsOrder)
{
    int runs = 0;
    Cy_RenderLockQueueT<Cy_RenderCommand> queue;
    Cy_RenderCommand* out = nullptr;
    EXPECT_EQ(queue.Pop(out), -1);
    auto* first = new CountedRenderCommand(1, runs);
    auto* second = new CountedRenderCommand(1, runs);
    ASSERT_EQ(queue.Push(first), 0);
    ASSERT_EQ(queue.Push(second), 0);
    EXPECT_EQ(queue.Count(), 2);
    ASSERT_EQ(queue.Pop(out), 0);
    EXPECT_EQ(out, first);
    // Popping handed the command over; Execute frees it, leaving out and first dangling.
    out->Execute();
    // What is left goes with the queue.
}

}  // namespace
}  // namespace lumrt
