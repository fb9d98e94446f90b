// Sessions with the runtime of this build on the debugger's fixture: every
// text command against a real script, checked by its exact reply.
//
// The fixture's calc form (lines of its script, generated line = script
// line + the registerScript line):
//    5      total = total + i;          (the loop, three times)
//    9  var result = outer(total);
//   14      var depth = 1;              (outer)
//   15      return inner(n) + depth;
//   20      var depth = 2;              (inner)
#include "DebugRuntime.h"

#include "lumdebugctl/CTiDebugControl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace lumdebugctl::test;

namespace {

class DebugSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Fixture().folder.empty())
            GTEST_SKIP() << "the generator did not generate the fixture";
        m_port = FreeLoopbackPort();
        ASSERT_GT(m_port, 0);
    }
    void TearDown() override { EndProgram(m_runtime); }

    std::string Line(int scriptLine) const { return std::to_string(Fixture().calcOffset + scriptLine); }
    std::string Url() const { return Fixture().calcUrl; }
    // One command and its one reply.
    std::string Ask(const std::string& command)
    {
        m_control.DebugCommand(command.c_str());
        return WaitReply(m_control);
    }

    CTiDebugControl m_control;
    int m_port = 0;
    pid_t m_runtime = -1;
};

TEST_F(DebugSession, BreakpointsStepsAndValuesAgainstTheRuntime)
{
    const std::string url = Url();
    EXPECT_TRUE(m_control.IsTerminate());
    // Started before the runtime listens: the connection is tried again.
    ASSERT_TRUE(m_control.StartDebug(m_port, ("b " + url + "|" + Line(5) + "|1").c_str()));
    EXPECT_FALSE(m_control.IsTerminate());
    EXPECT_FALSE(m_control.StartDebug(m_port, "")) << "a second run while one exists";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    m_runtime = StartRuntime(Fixture(), m_port);
    ASSERT_GT(m_runtime, 0);

    EXPECT_EQ("set breakpoint #1," + url + "," + Line(5), WaitReply(m_control));
    EXPECT_EQ("breakpoint #1\n" + url + "," + Line(5), WaitReply(m_control));
    EXPECT_FALSE(m_control.IsRunning());
    EXPECT_EQ("#00 Local\ntotal,0\ni,0\nlabel,undefined\norder,undefined\nresult,undefined\nafter,undefined\n"
              "outer,[function outer]\ninner,[function inner]\n",
              Ask("scope 0"));

    // Disabled and enabled again, it stops on the next round.
    EXPECT_EQ("successfully changed breakpoint", Ask("dis 1"));
    EXPECT_EQ("successfully changed breakpoint", Ask("en 1"));
    m_control.DebugCommand("continue");
    EXPECT_EQ("breakpoint #1\n" + url + "," + Line(5), WaitReply(m_control));
    EXPECT_EQ("#00 Local\ntotal,0\ni,1\n", Ask("scope 0").substr(0, 22));

    // Disabled, the loop runs past it to the next breakpoint.
    EXPECT_EQ("successfully changed breakpoint", Ask("dis 1"));
    EXPECT_EQ("set breakpoint #2," + url + "," + Line(9), Ask("b " + url + "|" + Line(9) + "|1"));
    m_control.DebugCommand("continue");
    EXPECT_EQ("breakpoint #2\n" + url + "," + Line(9), WaitReply(m_control));
    const std::string locals = Ask("scope 0");
    EXPECT_EQ("#00 Local\ntotal,3\ni,3\nlabel,x,y\\nz\norder,[object]:o2#0\nresult,undefined\nafter,undefined\n"
              "outer,[function outer]\ninner,[function inner]\n",
              locals);
    EXPECT_EQ("[object property]\nvariable\na,[object]:o1#1\ncount,2\n", Ask("variableset o2#0"));
    EXPECT_EQ("[object property]\nvariable\nb,41\n", Ask("variableset o1#1"));
    EXPECT_EQ("[object value]\nwatch\n42", Ask("watchset order.a.b + 1"));
    EXPECT_EQ("[object value]\nwatch\nx,y\\nz", Ask("watchset label"));
    EXPECT_EQ("[object property]\nwatch\na,[object]:o1#2\ncount,2\n", Ask("watchset order"));
    EXPECT_EQ("[undefined]", Ask("watchset nosuch"));
    EXPECT_EQ("[object value]\nvariable2\n", Ask("variable2set nosuch"));
    EXPECT_EQ("[object value]\nvariable\n", Ask("variableset nosuch"));
    EXPECT_EQ("[object value]\nwatch2\nObject", Ask("watch2set order"));
    EXPECT_EQ("[error] unknown command", Ask("objectset order"));

    // After a continue the pause's handles are gone.
    EXPECT_EQ("set breakpoint #3," + url + "," + Line(14), Ask("b " + url + "|" + Line(14) + "|1"));
    m_control.DebugCommand("continue");
    EXPECT_EQ("breakpoint #3\n" + url + "," + Line(14), WaitReply(m_control));
    EXPECT_EQ("[object property]\nvariable\n", Ask("variableset o2#0"));
    EXPECT_EQ("cleared breakpoint #1", Ask("d 1"));
    EXPECT_EQ("[error] no breakpoint #1", Ask("d 1"));

    // Steps: over, into the called function, out to the caller.
    EXPECT_EQ("[break]\n" + url + "," + Line(15), Ask("next"));
    EXPECT_EQ("[break]\n" + url + "," + Line(20), Ask("step"));
    const std::string stack = Ask("backtrace");
    const std::string frames[] = {
        "[call stack]\ninner|" + url + "|" + std::to_string(Fixture().calcOffset + 20 - 1) + "\n",
        "[frame end]\nouter|" + url + "|" + std::to_string(Fixture().calcOffset + 15 - 1) + "\n",
        "[frame end]\n|" + url + "|" + std::to_string(Fixture().calcOffset + 9 - 1) + "\n",
    };
    size_t at = 0;
    for (const std::string& frame : frames) {
        const size_t found = stack.find(frame, at);
        ASSERT_NE(std::string::npos, found) << frame << "\nin\n" << stack;
        at = found + frame.size();
    }
    EXPECT_NE(std::string::npos, stack.find("(n)\n{\n    var depth = 2;\n    return n + depth;\n}[frame end]\n"))
        << stack;
    EXPECT_EQ("[active call stack]\n1", Ask("frame 1"));
    EXPECT_EQ("#00 Local\nn,3\ndepth,1\n", Ask("scope 0"));
    EXPECT_EQ("[error] no frame 99", Ask("frame 99"));
    EXPECT_EQ("[break]\n" + url + "," + Line(15), Ask("finish"));

    // To the end: the runtime's exit ends the run.
    m_control.DebugCommand("continue");
    EXPECT_TRUE(m_control.IsRunning() || !m_control.IsTerminate());
    EXPECT_TRUE(WaitTerminate(m_control, std::chrono::seconds(60)));
    EXPECT_FALSE(m_control.IsRunning());
}

TEST_F(DebugSession, APortNobodyOpensEndsTheRunAfterTenSeconds)
{
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_control.StartDebug(m_port, "b file:///w/a.js|1|1"));
    EXPECT_TRUE(WaitTerminate(m_control, std::chrono::seconds(20)));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, std::chrono::milliseconds(9500));
    EXPECT_EQ("", std::string(m_control.GetDebugMessage()));
    // A new run may start once the last one ended.
    EXPECT_TRUE(m_control.StartDebug(m_port, ""));
}

// The IDE's three threads on one object: the sender, the reader and the UI
// thread asking whether the runtime runs.
TEST_F(DebugSession, ThreeThreadsShareOneControl)
{
    ASSERT_TRUE(m_control.StartDebug(m_port, ("b " + Url() + "|" + Line(5) + "|1").c_str()));
    m_runtime = StartRuntime(Fixture(), m_port);
    std::atomic<int> stops{0};
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!m_control.IsTerminate()) {
            const std::string reply = m_control.GetDebugMessage();
            if (reply.rfind("breakpoint #1", 0) == 0)
                ++stops;
            m_control.RunDebug();
        }
        done = true;
    });
    std::thread ui([&] {
        while (!done)
            (void)m_control.IsRunning();
    });
    // Three stops in the loop, each answered by a scope, a backtrace and a
    // continue from this thread (the sender).
    for (int expected = 1; expected <= 3; ++expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (stops < expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(expected, stops.load());
        m_control.DebugCommand("scope 0");
        m_control.DebugCommand("backtrace");
        m_control.DebugCommand("continue");
    }
    // The end of the connection ends the run for all three.
    EndProgram(m_runtime);
    m_runtime = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(done.load());
    reader.join();
    ui.join();
}

} // namespace
