// A connected session on both transports: the good-bye and the server's
// own, the script's pause of the receive thread, "requestMessage", and
// the dual transport's data connection failures.
#include "tests/Transport/TransportFixture.h"

#include "Tyrse/Transport/Cy_PushDualObject.h"

#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace tyrse_test {
namespace {

constexpr int32_t kMissingArgument = int32_t(0x8500012bu);
constexpr int32_t kTooManyArguments = int32_t(0x85000030u);

class SessionTest : public TransportTest, public ::testing::WithParamInterface<const char*> {
protected:
    const char* Mode() const { return GetParam(); }
    bool StartWith(const char* script, int ports = 1)
    {
        PushServer::Options options;
        options.mode = Mode();
        options.script = script;
        options.ports = ports;
        return Start(options, Mode());
    }
};

TEST_P(SessionTest, DisconnectSendsTheFinalGoodbyeAndTheAnswerEndsTheReaderQuietly)
{
    ASSERT_TRUE(StartWith("{}"));
    ListenForErrors();
    ConnectAndSettle();
    RegisterKey("MKDT", "A,B");
    ASSERT_EQ(Call("disConnect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 1);
    ASSERT_TRUE(PumpForFrames("BYEC", 1));
    EXPECT_EQ(server.Received("BYEC")[0], std::string("000010BYECFINAL\xFF"));
    // The reader ends; the UI thread then resets the session.
    ASSERT_TRUE(PumpUntil([&] {
        return !object->GetTransport()->IsReaderRunning() && !object->GetTransport()->IsControlOpen();
    }));
    EXPECT_FALSE(object->GetTransport()->IsClosing());
    EXPECT_FALSE(object->GetTransport()->IsControlOpen());
    EXPECT_EQ(object->GetServerKeys().GetCount(), 0);
    EXPECT_EQ(object->GetTransport()->GetCommandList(), nullptr);
    EXPECT_EQ(ErrorCode(), 0);
    EXPECT_TRUE(errors->heard.empty());
    // A later connect starts with no registrations.
    ConnectAndSettle();
    EXPECT_TRUE(server.Received("ADDF").empty());
}

TEST_P(SessionTest, TheServersOwnGoodbyeIsALostConnection)
{
    ASSERT_TRUE(StartWith(R"({"on_auth": [{"sleep_ms": 300}, {"bye": true}]})"));
    TransportErrorListener& heard = ListenForErrors();
    ConnectAndSettle();
    ASSERT_TRUE(PumpUntil([&] { return !heard.heard.empty(); }));
    EXPECT_EQ(heard.heard[0].code, -100);
    EXPECT_EQ(heard.heard[0].message, std::string(CySysErrorStr(0).GetString()));
    EXPECT_EQ(ErrorCode(), -100);
    EXPECT_FALSE(object->GetTransport()->IsControlOpen());
}

TEST_P(SessionTest, ASuspendedReaderHoldsItsFramesAndDeliversThemInOrder)
{
    ASSERT_TRUE(StartWith(R"({"on_auth": [{"sleep_ms": 400}, {"data": "one"}, {"data": "two"}]})"));
    // Suspended at once: the pushes come 400 ms after "AUTH".
    ASSERT_EQ(Call("connect"), 0);
    ASSERT_EQ(lastResult.ToInt32(), 1);
    ASSERT_EQ(Call("suspend"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 1);
    ASSERT_TRUE(server.WaitFor([](const std::vector<PushLogEntry>& log) {
        size_t sent = 0;
        for (const PushLogEntry& entry : log)
            sent += entry.dir == "out" && entry.Command() == "DATA";
        return sent >= 2;
    }));
    // Both are on their way; the reader holds them at its gate.
    EXPECT_FALSE(PumpUntil([&] { return !object->Frames().empty(); }, 300));
    ASSERT_EQ(Call("resume"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 1);
    ASSERT_TRUE(PumpUntil([&] { return object->Frames().size() >= 2; }));
    const std::vector<std::string> frames = object->Frames();
    EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 2),
              (std::vector<std::string>{"DATA:one", "DATA:two"}));
}

TEST_P(SessionTest, RequestMessage)
{
    ASSERT_TRUE(StartWith(R"({"reqd": ["ok", "ng", "ok"]})"));
    ConnectAndSettle();
    const bool single = std::string(Mode()) == "single";
    struct Case {
        std::vector<const char*> args;
        int32_t code;
        bool answer;
    };
    const Case cases[] = {
        {{"T", "U1", "U2"}, 0, true},
        {{"T", "U1", "U2"}, 0, false},
        {{"T"}, 0, true},
        {{}, kMissingArgument, false},
        {{"a", "b", "c", "d"}, kTooManyArguments, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size());
        std::vector<Cy_Variant> args;
        for (const char* text : c.args)
            args.push_back(Text(text));
        Cy_Variant result;
        const int32_t code = Call("requestMessage", args, result);
        if (!single) {
            // The dual transport does nothing: no code, the result untouched.
            EXPECT_EQ(code, 0);
            EXPECT_TRUE(result.IsEmpty());
            continue;
        }
        EXPECT_EQ(code, c.code);
        if (c.code == 0)
            EXPECT_EQ(result.ToBoolean() != 0, c.answer);
    }
    if (single) {
        const std::vector<std::string> sent = server.Received("REQD");
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[0], FrameBytes("REQD", "T\x11U1\x11U2"));
        EXPECT_EQ(sent[2], FrameBytes("REQD", "T"));
    } else {
        EXPECT_TRUE(server.Received("REQD").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothTransports, SessionTest, ::testing::Values("single", "dual"));

// The dual transport's data connection.
class DualConnectTest : public TransportTest {
protected:
    bool StartWith(const char* script, int ports = 1)
    {
        PushServer::Options options;
        options.mode = "dual";
        options.script = script;
        options.ports = ports;
        return Start(options, "dual");
    }
    Cy_PushDualObject& Dual() { return *static_cast<Cy_PushDualObject*>(object->GetTransport()); }
};

TEST_F(DualConnectTest, ADataConnectionRefusedAsAWholeMovesOnThenFailsAuthentication)
{
    ASSERT_TRUE(StartWith(R"({"data_auth": "headng"})", 2));
    Set("controlretry", int32_t(2));
    ASSERT_EQ(Call("connect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 0);
    EXPECT_EQ(ErrorCode(), -201);
    EXPECT_EQ(ErrorMsg(), "Fail to all commandsocket authentication");
    // Two addresses, each a control "AUTH" and two data "AUTH"s.
    EXPECT_EQ(server.Received("AUTH").size(), 6u);
    EXPECT_FALSE(Dual().GetControlChannel().IsOpen());
    EXPECT_FALSE(Dual().GetDataChannel().IsOpen());
    EXPECT_TRUE(global->Reports().empty());
}

TEST_F(DualConnectTest, ADataAuthenticationRefusedIsReportedAndNoOtherAddressIsTried)
{
    ASSERT_TRUE(StartWith(R"({"data_auth": "ng:no entry"})", 2));
    ASSERT_EQ(Call("connect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 0);
    EXPECT_EQ(ErrorCode(), -202);
    EXPECT_EQ(ErrorMsg(), "Fail to datasocket authentication");
    EXPECT_EQ(server.Received("AUTH").size(), 2u);
    EXPECT_FALSE(Dual().GetControlChannel().IsOpen());
    EXPECT_FALSE(Dual().GetDataChannel().IsOpen());
    const std::vector<SystemReport> reports = global->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(uint32_t(reports[0].code), 0x83000002u);
    EXPECT_EQ(reports[0].source, static_cast<const Cy_Object*>(object.Get()));
    EXPECT_EQ(reports[0].unit, "Cy_PushDualObject");
    // The control channel had no error: one bracket, the refusal's text.
    EXPECT_EQ(reports[0].text, "Connect Fail[no entry]");
    // Never the credentials.
    EXPECT_EQ(reports[0].text.find("TOKEN"), std::string::npos);
}


// A server that accepts one control connection, reads its "AUTH" and stops
// listening before it answers, so that the data connection that follows
// is refused.
class OneConnectionServer {
public:
    ~OneConnectionServer()
    {
        m_listener.Close();
        if (m_thread.joinable())
            m_thread.join();
    }
    bool Start()
    {
        const int32_t first = 41000 + int32_t(getpid() % 2000);
        for (int32_t port = first; port < 65000 && m_port == 0; port += 7)
            if (m_listener.Listen(port, "127.0.0.1", 0, 4) == 0)
                m_port = port;
        if (m_port == 0)
            return false;
        m_thread = std::thread([this] { Serve(); });
        return true;
    }
    int32_t Port() const { return m_port; }

private:
    void Serve()
    {
        Cy_XString from;
        const int32_t handle = m_listener.Accept(from);
        if (handle < 0)
            return;
        m_peer.AttachSocket(handle);
        Cy_Buffer request;
        if (m_peer.RecvPacket(request, 6, 5) != 6)
            return;
        const int32_t length = std::atoi(std::string(reinterpret_cast<const char*>(request.GetData()), 6).c_str());
        (void)m_peer.RecvPacket(request, length, 5);
        m_listener.Close();
        const std::string reply = FrameBytes("AUTH", "OK\x11T1");
        (void)m_peer.SendPacket(reinterpret_cast<const unsigned char*>(reply.data()), int32_t(reply.size()));
    }

    Cy_Socket m_listener;
    Cy_Socket m_peer;
    std::thread m_thread;
    int32_t m_port = 0;
};

TEST_F(DualConnectTest, ADataConnectionThatCannotConnectFailsToConnect)
{
    OneConnectionServer fake;
    ASSERT_TRUE(fake.Start());
    Set("channeltype", "dual");
    Set("iplist", ("127.0.0.1:" + std::to_string(fake.Port())).c_str());
    Set("userid", "u");
    Set("sessionid", "s");
    Set("timeout", int32_t(2));
    ASSERT_EQ(Call("connect"), 0);
    EXPECT_EQ(lastResult.ToInt32(), 0);
    EXPECT_EQ(ErrorCode(), -300);
    EXPECT_EQ(ErrorMsg(), "Fail to connect");
    EXPECT_FALSE(Dual().GetControlChannel().IsOpen());
    EXPECT_FALSE(Dual().GetDataChannel().IsOpen());
    const std::vector<SystemReport> reports = global->Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The data channel's socket error, in its bracket.
    EXPECT_EQ(reports[0].text.rfind("Connect Fail[", 0), 0u);
    EXPECT_NE(reports[0].text.find(Dual().GetDataChannel().GetErrorText().GetString()), std::string::npos);
}

}  // namespace
}  // namespace tyrse_test
