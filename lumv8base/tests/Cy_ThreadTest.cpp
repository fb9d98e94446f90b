// The thread and event classes and the debugger output.
#include "lumv8base/core/CyDebugMsg.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "lumv8base/core/Cy_Thread.h"
#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace lumrt {
namespace {

struct Shared {
    Cy_SingleEvent go;
    std::atomic<int> runs{0};
    std::atomic<bool> stop{false};
};

// Each pass waits for its go first, so a stop asked before the thread got
// this far still ends it after exactly one pass.
uint32_t Loop(void* arg)
{
    auto* shared = static_cast<Shared*>(arg);
    do {
        shared->go.Wait(0xFFFFFFFF);
        ++shared->runs;
    } while (!shared->stop.load());
    return 0;
}

TEST(Cy_Thread, RunsItsFunctionAndEndsWhenAskedCooperatively)
{
    Cy_Thread thread;
    EXPECT_EQ(thread.SetThreadFunc(nullptr, nullptr), -1);
    EXPECT_EQ(thread.BeginThread(0, 0), -1);
    EXPECT_EQ(thread.WaitThread(), -1);
    EXPECT_EQ(thread.StopThread(0), 0);

    Shared shared;
    ASSERT_EQ(shared.go.Create(), 0);
    ASSERT_EQ(thread.SetThreadFunc(Loop, &shared), 0);
    ASSERT_EQ(thread.BeginThread(0, 0), 0);
    EXPECT_EQ(thread.IsRunning(), 1);
    EXPECT_NE(thread.GetThreadId(), 0u);
    // A second start while it runs is refused.
    EXPECT_EQ(thread.BeginThread(0, 0), -1);
    shared.stop = true;
    EXPECT_EQ(shared.go.Set(), 1);
    EXPECT_EQ(thread.StopThread(0), 0);
    EXPECT_EQ(thread.IsRunning(), 0);
    EXPECT_EQ(shared.runs.load(), 1);
    // The object starts again after the end.
    shared.stop = false;
    ASSERT_EQ(thread.BeginThread(0, 0), 0);
    shared.stop = true;
    shared.go.Set();
    EXPECT_EQ(thread.WaitThread(), 0);
}

TEST(Cy_SingleEvent, AutomaticResetLetsOneWaitThroughAndAClosedEventRefuses)
{
    Cy_SingleEvent event;
    EXPECT_EQ(event.GetHandle(), nullptr);
    EXPECT_EQ(event.Set(), 0);
    EXPECT_EQ(event.Wait(0), 0);
    ASSERT_EQ(event.Create(), 0);
    EXPECT_EQ(event.Wait(0), 0);
    event.Set();
    event.Set();
    EXPECT_EQ(event.Wait(0), 1);
    EXPECT_EQ(event.Wait(0), 0);
    ASSERT_EQ(event.Create(1), 0);
    event.Set();
    EXPECT_EQ(event.Wait(0), 1);
    EXPECT_EQ(event.Wait(0), 1);
    event.Close();
    EXPECT_EQ(event.GetHandle(), nullptr);
}

TEST(CyDebugMsg, SendsTheFormattedTextInUtf8AsOneMessage)
{
    std::string seen;
    int messages = 0;
    plat::DebugSink old = plat::SetDebugSink([&](std::string_view text) {
        seen.append(text);
        ++messages;
    });
    CyDebugMsg(u"%s\n", u"[0.020000 sec] : caf\u00e9");
    CyDebugMsg(u"");
    plat::SetDebugSink(old);
    EXPECT_EQ(seen, "[0.020000 sec] : caf\xc3\xa9\n");
    EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace lumrt
