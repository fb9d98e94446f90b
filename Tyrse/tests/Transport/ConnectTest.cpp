// connect on both transports against push_server.py: the credentials it
// sends, a connect while connected, addresses that refuse, authentication
// refused everywhere, a server that hangs up after "AUTH", and a
// successful connect (timer window, receive thread, keep-alive).
#include "tests/Transport/TransportFixture.h"

#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Transport/Cy_PushDualObject.h"
#include "Tyrse/Transport/Cy_PushSingleObject.h"

namespace tyrse_test {
namespace {

constexpr int32_t kMissingArgument = int32_t(0x8500012bu);

// The parameter names the transport, "single" or "dual". It goes both to the scripted server and
// to Start, so the two sides agree on the number of connections.
class ConnectTest : public TransportTest, public ::testing::WithParamInterface<const char*> {
protected:
    const char* Mode() const { return GetParam(); }
    PushServer::Options Options(const char* script = "{}", int ports = 1, int closed = 0) const
    {
        PushServer::Options options;
        options.mode = Mode();
        options.script = script;
        options.ports = ports;
        options.closed = closed;
        return options;
    }
    // The first "AUTH" the server got (the control connection's).
    std::string FirstAuth() { return server.Received("AUTH").empty() ? "" : server.Received("AUTH")[0]; }
};

TEST_P(ConnectTest, WithoutArgumentsTheSettingsAreTheCredentialsAndSuccessStartsTheSession)
{
    ASSERT_TRUE(Start(Options(), Mode()));
    // No timer window exists before the connect, so finding one afterwards shows that the
    // successful connect made it.
    EXPECT_EQ(object->GetTimerWindow(), nullptr);
    ConnectAndSettle();
    EXPECT_EQ(FirstAuth(), FrameBytes("AUTH", "u\x11s"));
    EXPECT_EQ(ErrorCode(), 0);
    EXPECT_NE(object->GetTimerWindow(), nullptr);
    EXPECT_TRUE(object->GetTransport()->IsReaderRunning());
    // The keep-alive is the seven bytes of the empty frame.
    EXPECT_EQ(server.Received("").at(0), std::string("000001\xFF"));
    EXPECT_EQ(object->GetTransport()->GetAddressInUse()->port, server.Port());
    // The trace shows the frames sent, never the credentials; the sending
    // thread writes its line after the frame has gone.
    EXPECT_TRUE(PumpUntil([&] { return Debug().find("SendData") != std::string::npos; }));
    // Looked for only after a "SendData" line has arrived; on an empty trace this check would pass
    // without showing anything.
    EXPECT_EQ(Debug().find("u\x11s"), std::string::npos);
}

TEST_P(ConnectTest, OneArgumentReplacesOnlyTheUserId)
{
    ASSERT_TRUE(Start(Options(), Mode()));
    // Only the user id is given, so the session id "s" in the expected frame still comes from the
    // settings.
    ASSERT_EQ(Call("connect", {Text("kim")}), 0);
    EXPECT_EQ(lastResult.ToInt32(), 1);
    EXPECT_EQ(FirstAuth(), FrameBytes("AUTH", "kim\x11s"));
}

TEST_P(ConnectTest, AnEmptyUserIdIsAMissingArgumentAndLeavesNoError)
{
    ASSERT_TRUE(Start(Options(), Mode()));
    Set("userid", "");
    Cy_Variant result;
    // The 7 is a marker. A missing argument is told by the return code alone: the result keeps its
    // 7 and the error code stays 0.
    result.Set(int32_t(7));
    EXPECT_EQ(Call("connect", {}, result), kMissingArgument);
    EXPECT_EQ(result.ToInt32(), 7);
    EXPECT_EQ(ErrorCode(), 0);
    EXPECT_EQ(Opens(""), 0u);
}

TEST_P(ConnectTest, ConnectWhileConnectedSendsNothing)
{
    ASSERT_TRUE(Start(Options(), Mode()));
    ConnectAndSettle();
    // The address and the number of logged frames are taken after the first connect has settled,
    // so any difference later comes from the second call. That call returns 0 to the script; the
    // refusal is in the result 0 and in error -302.
    Cy_IPPtr inUse = object->GetTransport()->GetAddressInUse();
    const size_t frames = server.Log().size();
    ASSERT_EQ(Call("connect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 0);
    EXPECT_EQ(ErrorCode(), -302);
    EXPECT_EQ(ErrorMsg(), "Connected already.");
    EXPECT_EQ(object->GetTransport()->GetAddressInUse(), inUse);
    EXPECT_EQ(server.Log().size(), frames);
}

TEST_P(ConnectTest, AddressesThatRefuseAreEachTriedOnceThenFailToConnect)
{
    ASSERT_TRUE(Start(Options("{}", 1, 3), Mode()));
    // Only the closed ports.
    std::string list;
    for (int port : server.ClosedPorts())
        list += (list.empty() ? "" : ",") + std::string("127.0.0.1:") + std::to_string(port);
    // The list names the three closed ports and leaves out the open one, so no attempt can
    // succeed. Each address ends with tried at 1, which shows that there is no second round.
    Set("iplist", list.c_str());
    ASSERT_EQ(Call("connect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 0);
    EXPECT_EQ(ErrorCode(), -300);
    EXPECT_EQ(ErrorMsg(), "Fail to connect");
    EXPECT_EQ(object->GetTransport()->GetAddressInUse(), nullptr);
    ASSERT_EQ(object->GetAddressList()->GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(object->GetAddressList()->GetAddressAt(i)->tried, 1);
    EXPECT_FALSE(object->GetTransport()->IsReaderRunning());
}

TEST_P(ConnectTest, AuthenticationRefusedOnEveryAddress)
{
    ASSERT_TRUE(Start(Options(R"({"auth": "ng:who"})", 2), Mode()));
    ASSERT_EQ(Call("connect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 0);
    EXPECT_EQ(ErrorCode(), -201);
    EXPECT_EQ(ErrorMsg(), "Fail to all commandsocket authentication");
    // Two ports give two "AUTH" frames, one for each address: a refusal moves on to the next
    // address, and error -201 is set once none is left.
    EXPECT_EQ(server.Received("AUTH").size(), 2u);
    EXPECT_FALSE(object->GetTransport()->IsControlOpen());
}

TEST_P(ConnectTest, AServerThatHangsUpAfterAuthFailsToSendOrReceive)
{
    ASSERT_TRUE(Start(Options(R"({"auth": "close"})"), Mode()));
    ASSERT_EQ(Call("connect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 0);
    // The connection was made but broke before the reply, so the error is -301 and neither the
    // -300 of a refused connection nor the -201 of refused credentials.
    EXPECT_EQ(ErrorCode(), -301);
    EXPECT_EQ(ErrorMsg(), "Fail to send/receive data");
    EXPECT_FALSE(object->GetTransport()->IsControlOpen());
}

TEST_P(ConnectTest, SuspendBeforeConnectAndTheCurrentAddress)
{
    ASSERT_TRUE(Start(Options(), Mode()));
    // Both calls answer 1 with no connection yet, and the connect after them works as usual.
    ASSERT_EQ(Call("suspend"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 1);
    ASSERT_EQ(Call("resume"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 1);
    ConnectAndSettle();
    ASSERT_EQ(Call("getCurrentIP"), 0);
    EXPECT_STREQ(lastResult.ToString().GetString(), "127.0.0.1");
    ASSERT_EQ(Call("getCurrentPort"), 0);
    EXPECT_EQ(lastResult.ToInt32(), server.Port());
}

TEST_P(ConnectTest, TheKeepAliveTimeoutGoesToTheSettingAndTheOpenChannel)
{
    ASSERT_TRUE(Start(Options(), Mode()));
    Cy_PushTransport& transport = *object->GetTransport();
    // No connection is open yet, so the value goes to the setting, and the text "9" is read back
    // as the number 9.
    EXPECT_EQ(transport.SetKeepTimeout(Cy_Variant(Cy_XString("9"))), 0);
    EXPECT_EQ(Read(*object, "keeptimeout").ToInt32(), 9);
    ConnectAndSettle();
    EXPECT_EQ(transport.SetKeepTimeout(Cy_Variant(int32_t(12))), 0);
    Cy_Variant out;
    EXPECT_EQ(transport.GetKeepTimeout(out), 0);
    EXPECT_EQ(out.ToInt32(), 12);
    // The static_cast checks nothing at run time, so the mode must be tested before the transport
    // is treated as one class or the other.
    if (std::string(Mode()) == "single") {
        EXPECT_EQ(static_cast<Cy_PushSingleObject&>(transport).GetChannel().GetKeepAliveTimeout(), 12);
        return;
    }
    // The control channel takes it up at once, or with its next request
    // when one was still waiting for its reply.
    ASSERT_EQ(object->AddControlRequest(Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE), 0);
    // The connect has already sent one empty frame, so the second is the keep-alive queued just
    // above. Once it has gone out, the control channel must have taken up the 12.
    ASSERT_TRUE(PumpForFrames("", 2));
    EXPECT_EQ(static_cast<Cy_PushDualObject&>(transport).GetControlChannel().GetKeepAliveTimeout(), 12);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, ConnectTest, ::testing::Values("single", "dual"));

}  // namespace
}  // namespace tyrse_test
