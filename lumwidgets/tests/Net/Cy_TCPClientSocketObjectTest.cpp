// The TCP client socket against a Python peer on 127.0.0.1
// (socket_peer.py): the access rules of open, connecting, reading bytes
// and lines, writing in code pages and in chunks, the ways a connection
// ends, and every event heard on the UI thread in the order it happened.
// Waits run the message loop until a state holds, with a bound.
#include "lumwidgets/Net/Cy_TCPClientSocketObject.h"

#include "lumwidgets/Net/Cy_SocketCloseEventInfo.h"
#include "lumwidgets/Net/Cy_SocketConnectEventInfo.h"
#include "lumwidgets/Net/Cy_SocketErrorEventInfo.h"
#include "lumwidgets/Net/Cy_SocketReceiveEventInfo.h"
#include "lumwidgets/Net/Cy_SocketSendEventInfo.h"

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/Cy_TestPeers.h"
#include "tests/Net/SocketPeer.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace {

using cy_transaction_road::RunUntil;
using cy_transaction_road::Text;

std::string Bytes(const Cy_Variant& value)
{
    const Cy_Buffer bytes = value.Deref().GetBlobRaw();
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
}

// The application as the access rule asks it.
class AskedApplication : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
    int CanAccessNonPrivate(int kind) override { return kind == 1 && !privateOnly; }
    int CallUserConfirm(const Cy_XString& target, int kind) override
    {
        asked.push_back(Text(target) + "|" + std::to_string(kind));
        return answer;
    }
    bool privateOnly = false;
    bool answer = false;
    std::vector<std::string> asked;
};

// The events heard: "name errno" plus the counts, and whether on the test's
// (the UI) thread.
class Heard : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string text;
        if (auto* e = dynamic_cast<Cy_SocketConnectEventInfo*>(info))
            text = "connect " + std::to_string(e->errnum);
        else if (auto* e = dynamic_cast<Cy_SocketSendEventInfo*>(info))
            text = "send " + std::to_string(e->bytessent) + " " + std::to_string(e->bytesremain);
        else if (auto* e = dynamic_cast<Cy_SocketReceiveEventInfo*>(info))
            text = "data " + std::to_string(e->bytesread);
        else if (auto* e = dynamic_cast<Cy_SocketCloseEventInfo*>(info))
            text = "close " + std::to_string(e->errnum);
        else if (auto* e = dynamic_cast<Cy_SocketErrorEventInfo*>(info))
            text = "error " + std::to_string(e->errnum) + (Text(e->errmsg).empty() ? "" : " text");
        events.push_back(text);
        if (std::this_thread::get_id() != ui)
            offThread = true;
        return 0;
    }
    bool Has(const std::string& prefix) const
    {
        for (const std::string& event : events)
            if (event.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
    std::vector<std::string> events;
    std::thread::id ui = std::this_thread::get_id();
    bool offThread = false;
};

using Peer = lum_socket_test::SocketPeer;

class TcpSocket : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        m_serving = peer.Start(false, m_why);
        if (!m_serving)
            return;
        global = new Cy_PlatformGlobal();
        const std::string adl = "http://127.0.0.1:" + std::to_string(peer.Port()) + "/app/start.xadl";
        global->SetADLUrl(Cy_XString(adl.c_str()));
        ASSERT_EQ(global->Init(Cy_XString((m_folder.Path() + "/").c_str()), Cy_XString(), Cy_XString(adl.c_str())), 0);
        global->SetPlatformWndHost(&application);
    }
    void TearDown() override
    {
        sockets.clear();
        heard.clear();
        if (global) {
            RunUntil([] { return false; }, 20);
            global->SetPlatformWndHost(nullptr);
            global->OnDestroy();
            global.Release();
        }
        plat::headless::Reset();
    }

    // A socket of the application, its five events heard in one log.
    Cy_TCPClientSocketObject& Make()
    {
        sockets.emplace_back(static_cast<Cy_TCPClientSocketObject*>(
            Cy_TCPClientSocketObject::GetClassObject()->CreateInstanceObject()));
        Cy_TCPClientSocketObject& socket = *sockets.back();
        socket.SetRunBaseObject(global.Get());
        heard.emplace_back(new Heard());
        for (const char* name : {"onconnect", "onsend", "ondataarrived", "onclose", "onerror"}) {
            Cy_Variant event;
            EXPECT_EQ(socket.GetProperty(Cy_XString(name), event), 0);
            auto* object = dynamic_cast<Cy_EventObject*>(event.Deref().ToObject());
            EXPECT_NE(object, nullptr) << name;
            if (object)
                object->AddHandler(heard.back().Get(), CyEventHandler(&Heard::Handle));
        }
        return socket;
    }
    Heard& Log() { return *heard.back(); }
    static int32_t Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    static std::string Run(Cy_Object& object, const char* method, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        EXPECT_EQ(Call(object, method, args, result), 0) << method;
        return Text(result.Deref().ToString());
    }
    static std::string Read(Cy_Object& object, const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(object.GetProperty(Cy_XString(name), value), 0) << name;
        return Text(value.Deref().ToString());
    }
    // A connected socket to the peer.
    Cy_TCPClientSocketObject& Connected()
    {
        Cy_TCPClientSocketObject& socket = Make();
        EXPECT_EQ(Run(socket, "open", {Cy_Variant(Cy_XString("127.0.0.1")), Cy_Variant(int32_t(peer.Port()))}), "true");
        EXPECT_TRUE(RunUntil([&] { return Log().Has("connect") || Log().Has("error"); }));
        EXPECT_EQ(Log().events, std::vector<std::string>{"connect 0"});
        return socket;
    }
    bool Captured(const std::string& bytes)
    {
        return RunUntil([&] { return peer.Captured().find(bytes) != std::string::npos; });
    }

    Peer peer;
    bool m_serving = false;
    std::string m_why;
    lumtest::TempDir m_folder;
    AskedApplication application;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global;
    std::vector<Cy_ObjectPtrT<Cy_TCPClientSocketObject>> sockets;
    std::vector<Cy_ObjectPtrT<Heard>> heard;
};

// open under the access rules: the application's own host and port
// connect without a question; another address asks once, in an
// application that allows it, and connects only when the user agrees.
TEST_F(TcpSocket, OpenFollowsTheAccessRules)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Peer other;
    ASSERT_TRUE(other.Start(false, m_why)) << m_why;
    const std::string foreign = "127.0.0.1:" + std::to_string(other.Port());
    const struct Row {
        const char* what;
        std::string address;
        int port;
        bool privateOnly;
        bool answer;
        std::string opened;
        std::vector<std::string> asked;
    } rows[] = {
        {"own host", "127.0.0.1", peer.Port(), false, false, "true", {}},
        {"empty address", "", peer.Port(), false, true, "false", {}},
        {"an address with URL characters", "evil.example/@127.0.0.1", peer.Port(), false, true, "false", {}},
        {"port out of range", "127.0.0.1", 70000, false, true, "false", {}},
        {"foreign, declined", "127.0.0.1", other.Port(), false, false, "false", {foreign + "|1"}},
        {"foreign, agreed", "127.0.0.1", other.Port(), false, true, "true", {foreign + "|1"}},
        {"foreign, private application", "127.0.0.1", other.Port(), true, true, "false", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        application.asked.clear();
        application.privateOnly = row.privateOnly;
        application.answer = row.answer;
        Cy_TCPClientSocketObject& socket = Make();
        EXPECT_EQ(Run(socket, "open", {Cy_Variant(Cy_XString(row.address.c_str())), Cy_Variant(int32_t(row.port))}),
                  row.opened);
        EXPECT_EQ(application.asked, row.asked);
        if (row.opened == "true") {
            EXPECT_TRUE(RunUntil([&] { return !Log().events.empty(); }));
            EXPECT_EQ(Log().events, std::vector<std::string>{"connect 0"});
            EXPECT_EQ(Read(socket, "isopen"), "true");
            EXPECT_EQ(Read(socket, "address"), row.address);
            EXPECT_EQ(Read(socket, "port"), std::to_string(row.port));
        } else {
            EXPECT_EQ(Read(socket, "port"), "-1");
        }
        EXPECT_FALSE(Log().offThread);
    }
    Cy_Variant result;
    Cy_TCPClientSocketObject& socket = Make();
    EXPECT_EQ(Call(socket, "open", {Cy_Variant(Cy_XString("127.0.0.1"))}, result), int32_t(0x8500012Bu));
    // Without an application nothing connects.
    Cy_ObjectPtrT<Cy_TCPClientSocketObject> alone(new Cy_TCPClientSocketObject());
    EXPECT_EQ(Run(*alone, "open", {Cy_Variant(Cy_XString("127.0.0.1")), Cy_Variant(int32_t(peer.Port()))}), "false");
}

// The attempts that fail: onerror with the errno of each, on the UI
// thread; a second open while the first still connects is refused.
TEST_F(TcpSocket, FailedConnectionsReportTheirErrno)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    application.answer = true;
    Peer holding;
    ASSERT_TRUE(holding.Start(true, m_why)) << m_why;
    const int refused = lumtest::FreeLoopbackPort();
    const struct Row {
        const char* what;
        const char* address;
        int port;
        int timeout;
        std::string heard;
    } rows[] = {
        {"refused", "127.0.0.1", refused, 5, "error 32 text"},
        {"never answered, one second", "127.0.0.1", holding.Port(), 1, "error 32 text"},
        {"no such host", "no-such-host.invalid", 80, 5, "error 21 text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_TCPClientSocketObject& socket = Make();
        const auto started = std::chrono::steady_clock::now();
        const Cy_Variant address{Cy_XString(row.address)};
        EXPECT_EQ(Run(socket, "open", {address, Cy_Variant(int32_t(row.port)), Cy_Variant(int32_t(row.timeout))}),
                  "true");
        if (row.timeout == 1) {
            EXPECT_EQ(Run(socket, "open", {address, Cy_Variant(int32_t(row.port))}), "false");
        }
        EXPECT_TRUE(RunUntil([&] { return !Log().events.empty(); }, 8000));
        EXPECT_EQ(Log().events, std::vector<std::string>{row.heard});
        EXPECT_FALSE(Log().offThread);
        if (row.timeout == 1) {
            EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
        }
    }
}

// Reading: a size of 0 takes nothing, bytes and lines as binary values,
// and false once the peer closed; the peer's close is heard as onclose
// (26) and a reset the same, never as onerror.
TEST_F(TcpSocket, ReadsAndTheWaysAPeerEnds)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_TCPClientSocketObject& socket = Connected();
    EXPECT_EQ(Run(socket, "write", {Cy_Variant(Cy_XString("!hello\n"))}), "true");
    EXPECT_TRUE(RunUntil([&] { return Log().Has("data"); }));
    Cy_Variant result;
    EXPECT_EQ(Call(socket, "read", {Cy_Variant(int32_t(0))}, result), 0);
    EXPECT_EQ(result.Deref().GetTag(), CY_VT_BLOB);
    EXPECT_EQ(Bytes(result), "");
    EXPECT_EQ(Call(socket, "readLine", {Cy_Variant(int32_t(100)), Cy_Variant(int32_t(2))}, result), 0);
    EXPECT_EQ(Bytes(result), "line1\n");
    // A size beyond what one read may take is cut to it, not allocated.
    EXPECT_EQ(Call(socket, "read", {Cy_Variant(int32_t(0x7fffffff)), Cy_Variant(int32_t(2))}, result), 0);
    EXPECT_EQ(Bytes(result), "line2");
    EXPECT_EQ(Call(socket, "read", {}, result), int32_t(0x8500012Bu));
    EXPECT_EQ(Call(socket, "readLine", {}, result), int32_t(0x8500012Bu));

    EXPECT_EQ(Run(socket, "write", {Cy_Variant(Cy_XString("!close\n"))}), "true");
    EXPECT_TRUE(RunUntil([&] { return Log().Has("close"); }));
    EXPECT_EQ(Log().events.back(), "close 26");
    EXPECT_FALSE(Log().Has("error"));

    Cy_TCPClientSocketObject& reset = Connected();
    EXPECT_EQ(Run(reset, "write", {Cy_Variant(Cy_XString("!reset\n"))}), "true");
    EXPECT_TRUE(RunUntil([&] { return Log().Has("close"); }));
    EXPECT_EQ(Log().events.back(), "close 26");
    EXPECT_FALSE(Log().Has("error"));
    EXPECT_FALSE(Log().offThread);
}

// A read after the peer closed answers false.
TEST_F(TcpSocket, ReadAfterThePeerClosedIsFalse)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_TCPClientSocketObject& socket = Connected();
    // Nobody listens for the close: the socket stays as the peer left it.
    Cy_Variant event;
    ASSERT_EQ(socket.GetProperty(Cy_XString("onclose"), event), 0);
    dynamic_cast<Cy_EventObject*>(event.Deref().ToObject())->RemoveHandler(&Log());
    EXPECT_EQ(Run(socket, "write", {Cy_Variant(Cy_XString("!close\n"))}), "true");
    EXPECT_TRUE(Captured("!close\n"));
    Cy_Variant result;
    EXPECT_EQ(Call(socket, "read", {Cy_Variant(int32_t(10)), Cy_Variant(int32_t(2))}, result), 0);
    EXPECT_EQ(Text(result.Deref().ToString()), "false");
}

// Writing: text in UTF-8 or in the named character set, bytes and buffers
// as they are, in the order written; a long write leaves in chunks of the
// send-buffer size, one onsend each.
TEST_F(TcpSocket, WritesLeaveInOrderInChunks)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_TCPClientSocketObject& socket = Connected();
    const unsigned char raw[] = {0x00, 0xFF, 0x0A};
    Cy_Variant binary;
    binary.SetBinary(raw, 3);
    const Cy_Buffer bufferBytes(reinterpret_cast<const unsigned char*>("buf"), 3);
    Cy_ObjectPtrT<Cy_BufferedObject> buffer(new Cy_BufferedObject(bufferBytes));
    Cy_Variant bufferArg;
    bufferArg.SetObject(buffer.Get(), 0);
    EXPECT_EQ(Run(socket, "write", {Cy_Variant(Cy_XString("\xED\x95\x9C|"))}), "true");
    const Cy_Variant korean{Cy_XString("\xED\x95\x9C|")};
    EXPECT_EQ(Run(socket, "write", {korean, Cy_Variant(Cy_XString("euc-kr"))}), "true");
    EXPECT_EQ(Run(socket, "write", {binary}), "true");
    EXPECT_EQ(Run(socket, "write", {bufferArg}), "true");
    const std::string expected =
        std::string("\xED\x95\x9C|\xC7\xD1|") + std::string(reinterpret_cast<const char*>(raw), 3) + "buf";
    EXPECT_TRUE(Captured(expected)) << peer.Captured();
    EXPECT_EQ(peer.Captured(), expected);
    EXPECT_EQ(Log().events, (std::vector<std::string>{"connect 0", "send 4 0", "send 3 0", "send 3 0", "send 3 0"}));

    const int chunk = socket.SendBufferSize();
    ASSERT_GT(chunk, 0);
    Log().events.clear();
    std::string big(100000, 'x');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char('a' + i % 26);
    EXPECT_EQ(Run(socket, "write", {Cy_Variant(Cy_XString(big.c_str()))}), "true");
    const int sends = (100000 + chunk - 1) / chunk;
    EXPECT_TRUE(RunUntil([&] { return int(Log().events.size()) >= sends; }));
    std::vector<std::string> wanted;
    for (int i = 0, remain = 100000; i < sends; ++i) {
        const int sent = std::min(chunk, remain);
        remain -= sent;
        wanted.push_back("send " + std::to_string(sent) + " " + std::to_string(remain));
    }
    EXPECT_EQ(Log().events, wanted);
    EXPECT_TRUE(Captured(expected + big));
    EXPECT_FALSE(Log().offThread);
    Cy_Variant result;
    EXPECT_EQ(Call(socket, "write", {}, result), int32_t(0x8500012Bu));
}

// close: onclose with errno 0, twice when closed twice.
TEST_F(TcpSocket, CloseTwiceHearsTwoCloses)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_TCPClientSocketObject& socket = Connected();
    EXPECT_EQ(Run(socket, "close", {}), "true");
    EXPECT_EQ(Run(socket, "close", {}), "true");
    EXPECT_TRUE(RunUntil([&] { return Log().events.size() >= 3; }));
    EXPECT_EQ(Log().events, (std::vector<std::string>{"connect 0", "close 0", "close 0"}));
    Cy_Variant result;
    EXPECT_EQ(Call(socket, "read", {Cy_Variant(int32_t(1))}, result), 0);
    EXPECT_EQ(Text(result.Deref().ToString()), "false");
    // The failed read reports through the error path on the UI thread.
    EXPECT_TRUE(RunUntil([&] { return Log().Has("error"); }));
    EXPECT_EQ(Log().events.back(), "error 2 text");
}

// A socket let go while the service thread reports the peer's close. The
// report reaches the socket's relay on that thread, so the relay must not
// go with the socket before the report is over. The spin lets go of the
// socket the moment its error number is set, just before the report, and
// the rounds repeat for a second.
TEST_F(TcpSocket, LetGoWhileThePeerCloses)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        Cy_TCPClientSocketObject& socket = Connected();
        const std::string command = "round " + std::to_string(round) + "\n!close\n";
        ASSERT_EQ(Run(socket, "write", {Cy_Variant(Cy_XString(command.c_str()))}), "true");
        // Sent once onsend is heard; from here the message loop stays idle.
        // A quick peer's close may have been heard in the same pass already.
        ASSERT_TRUE(RunUntil([&] { return Log().Has("send"); }));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        Cy_Variant errnum;
        do {
            (void)socket.get_errno(errnum);
        } while (errnum.ToInt32() == 0 && !Log().Has("close") && std::chrono::steady_clock::now() < giveUp);
        EXPECT_TRUE(errnum.ToInt32() == 26 || Log().Has("close")) << "round " << round;
        sockets.pop_back();
    }
}

// Script variables of a socket: found by name after its own members,
// enumerated after its properties unless hidden, kept when fixed.
TEST(TcpSocketVariables, AddFindEnumerateDelete)
{
    Cy_ObjectPtrT<Cy_TCPClientSocketObject> socket(new Cy_TCPClientSocketObject());
    EXPECT_EQ(socket->AddVariable(Cy_XString("tag"), Cy_Variant(Cy_XString("a")), 0), 0);
    EXPECT_EQ(socket->AddVariable(Cy_XString("tag"), Cy_Variant(Cy_XString("b")), 0), 0);
    EXPECT_EQ(socket->AddVariable(Cy_XString("keep"), Cy_Variant(int32_t(1)), 2), 0);
    EXPECT_EQ(socket->AddVariable(Cy_XString("quiet"), Cy_Variant(int32_t(1)), 1), 0);
    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    EXPECT_EQ(socket->GetObjectByName(Cy_XString("tag"), &holder, info, CY_OBJECT_RELATION()), 1);
    EXPECT_EQ(Text(holder.Deref().ToString()), "b");
    std::vector<std::string> names;
    Cy_XString name;
    for (int at = socket->GetNextEnumerable(-1, name, 1); at >= 0; at = socket->GetNextEnumerable(at, name, 1))
        names.push_back(Text(name));
    EXPECT_EQ(std::count(names.begin(), names.end(), "isopen"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "tag"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "quiet"), 0);
    EXPECT_EQ(socket->DelVariable(Cy_XString("keep")), -1);
    EXPECT_EQ(socket->DelVariable(Cy_XString("tag")), 0);
    EXPECT_EQ(socket->DelVariable(Cy_XString("tag")), -5);
}

// The error numbers of the socket codes.
TEST(TcpSocketErrno, CodesTranslateByTheTable)
{
    const int32_t cases[][2] = {{0, 0},      {10004, 1},  {10049, 21}, {10054, 26}, {10060, 32},
                                {10061, 33}, {10065, 37}, {10014, 99}, {-1, 99},    {5, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(Cy_TCPClientSocketObject::TranslateErrno(c[0]), c[1]) << c[0];
}

}  // namespace
