// The keep-alive cycle of a connected session against push_server.py, on
// the headless clock: on both transports a keep-alive every keepalivetime
// seconds; on two connections, where the client reads the reply itself, a
// keep-alive answered "OK" starts nothing and timer 2 restarts the cycle
// 60 s after the last empty reply, whatever keeptimeout says. A new
// channel type waits for the session to end. The client's own count of control
// requests tells what it sent; the server's log, what arrived.
#include "tests/Transport/TransportFixture.h"

#include <utility>

namespace tyrse_test {
namespace {

class KeepAliveSessionTest : public TransportTest, public ::testing::WithParamInterface<const char*> {
protected:
    const char* Mode() const { return GetParam(); }
    bool StartWith(const char* script)
    {
        PushServer::Options options;
        options.mode = Mode();
        options.script = script;
        return Start(options, Mode());
    }
    // The control requests the client has made so far.
    int32_t Requests() { return object->GetControlQueue().GetNextRequestId(); }
    // Moves the clock on, then pumps until both queues have nothing in hand
    // (the first pass takes in what fell due).
    bool Advance(uint32_t ms)
    {
        plat::headless::AdvanceClock(ms);
        bool pumped = false;
        return PumpUntil([&] {
            const bool idle = object->GetControlQueue().GetBusyCount() == 0 &&
                              object->GetRecvQueue().GetBusyCount() == 0;
            return std::exchange(pumped, true) && idle;
        });
    }
    bool Idle() { return Advance(0); }
};

TEST_P(KeepAliveSessionTest, KeepAlivesGoOutEveryKeepalivetimeSeconds)
{
    // One connection awaits no keep-alive reply (its timers start as the
    // keep-alive leaves); on two, the server's empty reply starts them.
    ASSERT_TRUE(StartWith("{}"));
    Set("keepalivetime", int32_t(20));
    ConnectAndSettle();
    EXPECT_EQ(server.Received("")[0], std::string("000001\xFF"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Requests(), 1);
    for (int32_t next = 2; next <= 4; ++next) {
        ASSERT_TRUE(Advance(19999));
        EXPECT_EQ(Requests(), next - 1);
        ASSERT_TRUE(Advance(1));
        EXPECT_EQ(Requests(), next);
        ASSERT_TRUE(PumpForFrames("", size_t(next)));
    }
    EXPECT_EQ(server.Received("").size(), 4u);
}

// The transport is in use while connected (its reader, the control worker
// and the timer window reach it): a new channel type is refused and the
// property keeps its value; once the session has ended it is taken.
TEST_P(KeepAliveSessionTest, AChannelTypeWaitsForTheSessionToEnd)
{
    ASSERT_TRUE(StartWith("{}"));
    ConnectAndSettle();
    const char* other = std::string(Mode()) == "single" ? "dual" : "single";
    Cy_PushTransport* const inUse = object->GetTransport();
    EXPECT_EQ(object->SetProperty(Cy_XString("channeltype"), Cy_Variant(Cy_XString(other))), -1);
    EXPECT_STREQ(Read(*object, "channeltype").ToString().GetString(), Mode());
    EXPECT_EQ(object->GetTransport(), inUse);
    ASSERT_EQ(Call("disConnect"), 0);
    ASSERT_TRUE(PumpUntil([&] { return !object->GetRecvThread().IsRunning(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(object->SetProperty(Cy_XString("channeltype"), Cy_Variant(Cy_XString(other))), 0);
    EXPECT_STREQ(Read(*object, "channeltype").ToString().GetString(), other);
    EXPECT_EQ(object->GetTimerWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, KeepAliveSessionTest, ::testing::Values("single", "dual"));

class DualKeepAliveTest : public KeepAliveSessionTest {};

// On two connections the control worker reads the keep-alive's reply. The
// second is answered "OK" and starts nothing: only timer 2, 60 s after the
// first reply and whatever keeptimeout says, starts both timers again, so
// the third keep-alive goes out 30 s after that.
TEST_P(DualKeepAliveTest, AnOkReplyStartsNothingAndTheQuietTimerRestartsTheCycle)
{
    ASSERT_TRUE(StartWith(R"({"replies": {"KEEP": ["empty", "ok:", "empty"]}})"));
    Set("keeptimeout", int32_t(1));
    ConnectAndSettle();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Advance(30000));
    ASSERT_EQ(Requests(), 2);
    ASSERT_TRUE(PumpForFrames("", 2));
    ASSERT_TRUE(Advance(29999));
    EXPECT_EQ(Requests(), 2);
    ASSERT_TRUE(Advance(1));  // t = 60 s: timer 2
    EXPECT_EQ(Requests(), 2);
    ASSERT_TRUE(Advance(29999));
    EXPECT_EQ(Requests(), 2);
    ASSERT_TRUE(Advance(1));
    EXPECT_EQ(Requests(), 3);
    ASSERT_TRUE(PumpForFrames("", 3));
}

TEST_P(DualKeepAliveTest, KeepAlivesAnsweredOkNeverStartTheTimers)
{
    ASSERT_TRUE(StartWith(R"({"replies": {"KEEP": ["ok:"]}})"));
    ConnectAndSettle();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Advance(120000));
    EXPECT_EQ(Requests(), 1);
}

INSTANTIATE_TEST_SUITE_P(TwoConnections, DualKeepAliveTest, ::testing::Values("dual"));

}  // namespace
}  // namespace tyrse_test
