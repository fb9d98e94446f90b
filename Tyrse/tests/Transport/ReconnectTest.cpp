// Losing the connection and reconnecting, against push_server.py: a frame
// without terminator makes the receive thread reconnect at once (with
// "sess" to the same server, resuming the session), a control request that
// fails reconnects from the control worker, the reader reads the new
// connection (started again when it had ended), the server keys are
// registered again with a bounded wait, and with no address left the
// connection is lost: -100 and onerror.
#include "tests/Transport/TransportFixture.h"

#include "Tyrse/Protocol/Cy_PushFrame.h"

namespace tyrse_test {
namespace {

class ReconnectTest : public TransportTest {
protected:
    bool StartWith(const char* mode, const char* script, int ports)
    {
        PushServer::Options options;
        options.mode = mode;
        options.script = script;
        options.ports = ports;
        return Start(options, mode);
    }
    // The "ADDF" frame that registers the type's keys again.
    static std::string Restore(const std::string& type, const std::vector<std::string>& keys)
    {
        std::string body = type + "\x11";
        for (const std::string& key : keys)
            body += key + "\x11";
        return FrameBytes("ADDF", body);
    }
    bool HasFrame(const std::string& frame)
    {
        for (const std::string& seen : object->Frames())
            if (seen == frame)
                return true;
        return false;
    }
};

constexpr char kBrokenThenData[] = R"({
    "on_data": {"go": [{"raw_hex":"3030303030384d4b445461626378"}], "after": [{"data": "X"}]}
})";

TEST_F(ReconnectTest, AFrameWithoutTerminatorMakesTheReaderReconnectToAnotherServer)
{
    ASSERT_TRUE(StartWith("single", kBrokenThenData, 2));
    ConnectAndSettle();
    const int firstPort = object->GetTransport()->GetAddressInUse()->port;
    RegisterKey("MKDT", "A,B");
    object->SendData(Cy_XString("go"));
    // A new connection, authenticated, its keep-alive, then the keys again:
    // the replies come through the reader that reconnected.
    ASSERT_TRUE(PumpForFrames("AUTH", 2));
    ASSERT_TRUE(PumpForFrames("ADDF", 1));
    EXPECT_EQ(server.Received("ADDF")[0], Restore("MKDT", {"A", "B"}));
    const std::vector<PushLogEntry> adds = server.ReceivedEntries("ADDF");
    EXPECT_NE(adds[0].port, firstPort);
    EXPECT_NE(object->GetTransport()->GetAddressInUse()->port, firstPort);
    // The reader goes on with the new connection.
    object->SendData(Cy_XString("after"));
    ASSERT_TRUE(PumpUntil([&] { return HasFrame("DATA:X"); }));
    EXPECT_EQ(ErrorCode(), 0);
    EXPECT_TRUE(object->GetTransport()->IsReaderRunning());
}

TEST_F(ReconnectTest, WithSessTheSameServerResumesTheSession)
{
    ASSERT_TRUE(StartWith("single", R"({
        "auth": "ok:S1",
        "on_data": {"go": [{"raw_hex":"3030303030384d4b445461626378"}], "after": [{"data": "X"}]}
    })", 1));
    Set("sess", "true");
    ConnectAndSettle();
    RegisterKey("QTDT", "K1");
    object->SendData(Cy_XString("go"));
    ASSERT_TRUE(PumpForFrames("SESS", 1));
    EXPECT_EQ(server.Received("SESS")[0], FrameBytes("SESS", "S1"));
    EXPECT_EQ(server.Received("AUTH").size(), 1u);
    ASSERT_TRUE(PumpForFrames("ADDF", 1));
    EXPECT_EQ(server.Received("ADDF")[0], Restore("QTDT", {"K1"}));
    object->SendData(Cy_XString("after"));
    ASSERT_TRUE(PumpUntil([&] { return HasFrame("DATA:X"); }));
}

TEST_F(ReconnectTest, AFailedControlRequestReconnectsAndRegistersTheKeysAgain)
{
    ASSERT_TRUE(StartWith("dual", R"({
        "replies": {"ADDF": ["close", "ok:"]},
        "on_auth": [{"data": "hello"}]
    })", 2));
    ConnectAndSettle();
    ASSERT_TRUE(PumpUntil([&] { return HasFrame("DATA:hello"); }));
    RegisterKey("MKDT", "K1");
    ASSERT_EQ(object->AddControlRequest(Cy_XString("MKDT"), Cy_XString("K1"), PUSH_KIND_ADD), 0);
    // The first "ADDF" is hung up on; the reconnect's re-registration is
    // the second.
    ASSERT_TRUE(PumpForFrames("ADDF", 2));
    EXPECT_EQ(server.Received("ADDF")[1], Restore("MKDT", {"K1"}));
    EXPECT_EQ(server.Received("AUTH").size(), 4u);
    // The reader reads the new data connection.
    ASSERT_TRUE(PumpUntil([&] {
        size_t count = 0;
        for (const std::string& frame : object->Frames())
            count += frame == "DATA:hello";
        return count >= 2;
    }));
    EXPECT_EQ(ErrorCode(), 0);
}

TEST_F(ReconnectTest, AReaderThatEndedIsStartedAgainByTheReconnect)
{
    ASSERT_TRUE(StartWith("single", R"({
        "on_data": {"drop": [{"close": true}], "after": [{"data": "X"}]}
    })", 2));
    Set("keeptimeout", int32_t(1));
    ConnectAndSettle();
    object->SendData(Cy_XString("drop"));
    // The server hangs up: the reader's read fails and it ends, silently.
    ASSERT_TRUE(PumpUntil([&] { return !object->GetTransport()->IsReaderRunning(); }));
    EXPECT_EQ(ErrorCode(), 0);
    RegisterKey("MKDT", "K1");
    // Its reply never comes (nobody reads): after the bounded wait the
    // worker reconnects, which starts a reader again.
    ASSERT_EQ(object->AddControlRequest(Cy_XString("MKDT"), Cy_XString("K1"), PUSH_KIND_ADD), 0);
    ASSERT_TRUE(PumpForFrames("AUTH", 2));
    ASSERT_TRUE(PumpUntil([&] { return object->GetTransport()->IsReaderRunning(); }));
    object->SendData(Cy_XString("after"));
    ASSERT_TRUE(PumpUntil([&] { return HasFrame("DATA:X"); }));
}

class LostTest : public ReconnectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LostTest, WithNoAddressLeftTheConnectionIsLost)
{
    ASSERT_TRUE(StartWith(GetParam(), R"({"replies": {"ADDF": "close"}})", 1));
    Set("keeptimeout", int32_t(1));
    TransportErrorListener& heard = ListenForErrors();
    ConnectAndSettle();
    RegisterKey("MKDT", "K1");
    ASSERT_EQ(object->AddControlRequest(Cy_XString("MKDT"), Cy_XString("K1"), PUSH_KIND_ADD), 0);
    ASSERT_TRUE(PumpUntil([&] { return !heard.heard.empty(); }));
    EXPECT_EQ(heard.heard[0].code, -100);
    EXPECT_EQ(ErrorCode(), -100);
    // Reset on the UI thread: registrations dropped, channels closed.
    EXPECT_EQ(object->GetServerKeys().GetCount(), 0);
    EXPECT_FALSE(object->GetTransport()->IsControlOpen());
    EXPECT_TRUE(PumpUntil([&] { return !object->GetTransport()->IsReaderRunning(); }));
}

INSTANTIATE_TEST_SUITE_P(BothTransports, LostTest, ::testing::Values("single", "dual"));

}  // namespace
}  // namespace tyrse_test
