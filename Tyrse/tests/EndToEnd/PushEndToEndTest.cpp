// The push client end to end, headless: a served application whose form
// declares a "Tyrse" with its address list naming two ports of the
// scripted push server and one port nothing listens on, and its layout
// document on the application's server. The test drives the object's own
// transport channels the way a session does: addresses taken from the
// object's list until one connects, authentication with the object's
// settings, control requests, pushed frames (cut in random pieces, keyed,
// broken) read and handed to the object's receive side, whose queue
// carries the items to the UI thread; the server's good-bye ends it. The
// server's log and the records read are compared byte for byte.
#include "tests/Support/PushServer.h"
#include "tests/Support/TyrseApplication.h"

#include "Tyrse/Channel/Cy_PushControlChannel.h"
#include "Tyrse/Channel/Cy_PushDataChannel.h"
#include "Tyrse/Channel/Cy_PushSingleChannel.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"
#include "Tyrse/Queue/Cy_RecvQueueManager.h"
#include "Tyrse/Transport/Cy_PushDualObject.h"
#include "Tyrse/Transport/Cy_PushSingleObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;
using tyrse_test::Bytes;
using tyrse_test::PushLogEntry;
using tyrse_test::PushServer;
using tyrse_test::Text;

constexpr const char* kHost = "127.0.0.1";

constexpr const char* kLayouts =
    "<?xml version=\"1.0\"?>\n<Root>\n"
    "  <!-- the price feed -->\n"
    "  <message id=\"MKDT\" key=\"\" repeat=\"\" noreg=\"\">\n"
    "    <f id=\"Code\" type=\"STRING\" size=\"10\" key=\"true\"/>\n"
    "    <f id=\"Price\" type=\"INT\" size=\"8\" check=\"true\"/>\n"
    "  </message>\n"
    "  <message id=\"QTDT\" noreg=\"true\">\n"
    "    <f id=\"Code\" type=\"STRING\" size=\"10\" key=\"true\"/>\n"
    "    <f id=\"Qty\" type=\"INT\" size=\"8\"/>\n"
    "  </message>\n"
    "</Root>\n";

// The form's script: what onkeepalive heard, in order (the definition
// names the handler).
constexpr const char* kScript =
    "var heard = '';\n"
    "function onkeep(obj, e) { heard += e.type + ';'; }\n"
    "function keepAlives() { return heard; }\n";

struct Read {
    int32_t result;
    std::string command;
    std::string body;
};

// The receive item a record makes, as kind, message type, key and records;
// kind 0 for a record that makes none.
struct Cut {
    int32_t kind;
    std::string type;
    std::string key;
    std::string records;
};

// One connection attempt over the address list: the port and what
// connecting gave.
struct Attempt {
    int32_t port;
    int32_t result;
};

class PushEndToEnd : public ::testing::Test {
protected:
    // Starts the push server (two listening ports and one closed), the
    // application and its form, whose Tyrse carries extra attributes.
    // False when the test cannot go on (skipped, or failures noted).
    bool Open(PushServer::Options options, const std::string& attributes)
    {
        options.ports = 2;
        options.closed = 1;
        std::string why;
        if (!m_server.Start(options, why) || !m_app.Start(why)) {
            if (!HasFailure())
                m_skip = why;
            return false;
        }
        m_app.site.Write("layout.xml", kLayouts);
        const std::vector<int> listening = m_server.Ports();
        const int closed = m_server.ClosedPorts().at(0);
        m_listening = {listening.at(0), listening.at(1)};
        m_closed = closed;
        // Blanks around the entries are the list's, not the hosts'.
        const std::string iplist = std::string(kHost) + ":" + std::to_string(listening[0]) + ", " + kHost + ":" +
                                   std::to_string(closed) + " ," + kHost + ":" + std::to_string(listening[1]);
        const std::string objects = "<Tyrse id=\"push\" iplist=\"" + iplist + "\" layouturl=\"" +
                                    m_app.site.Url("/layout.xml") +
                                    "\" userid=\"kim\" sessionid=\"s1\" timeout=\"5\" retry=\"1\""
                                    " controlretry=\"3\" keeptimeout=\"2\" onkeepalive=\"onkeep\" " +
                                    attributes + "/>";
        Cy_FormBase* form = m_app.Build(objects, kScript);
        if (!form)
            return false;
        m_push = dynamic_cast<Cy_PushObject*>(form->GetInvisibleObject(Cy_XString("push"), 0));
        if (!m_push) {
            ADD_FAILURE() << "the form made no Tyrse";
            return false;
        }
        return true;
    }

    // Takes addresses from the object's list until connect (host, port)
    // answers 0: every attempt made, in order.
    std::vector<Attempt> ConnectOverList(const std::function<int32_t(const char*, int32_t)>& connect)
    {
        std::vector<Attempt> attempts;
        while (Cy_IPPtr address = m_push->PickNextAddress()) {
            attempts.push_back({address->port, connect(Text(address->host).c_str(), address->port)});
            if (attempts.back().result == PUSH_OK)
                break;
        }
        return attempts;
    }

    // Each address was tried at most once, the closed port (when tried)
    // failed to connect, and the last attempt reached a listening port.
    void ExpectConnected(const std::vector<Attempt>& attempts)
    {
        ASSERT_FALSE(attempts.empty());
        std::set<int32_t> ports;
        for (const Attempt& attempt : attempts) {
            EXPECT_TRUE(ports.insert(attempt.port).second) << attempt.port << " tried twice";
            if (attempt.port == m_closed)
                EXPECT_EQ(attempt.result, PUSH_CONNECT_FAILED);
        }
        EXPECT_EQ(attempts.back().result, PUSH_OK);
        EXPECT_TRUE(attempts.back().port == m_listening[0] || attempts.back().port == m_listening[1])
            << attempts.back().port;
    }

    // The layouts the object read from the application's server.
    void ExpectLayouts()
    {
        Cy_LayOutArrayObject* layouts = m_push->GetLayoutList();
        ASSERT_NE(layouts, nullptr);
        ASSERT_EQ(layouts->GetCount(), 2);
        EXPECT_EQ(FindLayout(layouts, Cy_XString("qtdt")), 1);
        const Cy_LayOut* prices = layouts->GetLayoutAt(0);
        ASSERT_NE(prices, nullptr);
        EXPECT_EQ(Text(prices->name), "MKDT");
        EXPECT_EQ(prices->checkField, 1);
        EXPECT_EQ(layouts->GetLayoutAt(1)->noRegister, 1);
    }

    // The first frame of the server's log that carried a command out, whole.
    std::string Sent(const std::string& command)
    {
        std::string bytes;
        EXPECT_TRUE(m_server.WaitFor([&](const std::vector<PushLogEntry>& log) {
            for (const PushLogEntry& entry : log)
                if (entry.dir == "out" && entry.Command() == command) {
                    bytes = entry.bytes;
                    return true;
                }
            return false;
        })) << command;
        return bytes;
    }

    static PushFrameRecordPtr Copy(const PushFrameRecord& record)
    {
        auto copy = std::make_unique<PushFrameRecord>();
        copy->command = record.command;
        copy->length = record.length;
        copy->body = record.body;
        return copy;
    }

    // Hands a read record to the object as the receive thread does.
    int32_t Hand(const PushFrameRecord& record) { return m_push->OnRecvFrame(Copy(record)); }

    // Files a keep-alive item behind everything posted so far and pumps the
    // UI thread until onkeepalive heard it: the items before it were all
    // handled by then (one worker, in order). The item's request name
    // counts the items posted before it.
    std::string FenceThroughTheQueue()
    {
        auto item = std::make_unique<PushRecvItem>();
        item->kind = PUSH_ITEM_KEEPALIVE;
        Cy_RecvReqObjectPtr request;
        EXPECT_EQ(m_push->GetRecvQueue().PostRequest(std::move(item), request), 0);
        const std::string name = request ? Text(Cy_XString(request->GetName())) : "";
        request.Release();
        EXPECT_TRUE(m_app.PumpUntil([&] { return !m_app.Call("keepAlives").empty(); }));
        return name;
    }

    PushServer m_server;
    tyrse_test::TyrseApplication m_app;
    Cy_PushObject* m_push = nullptr;
    std::vector<int> m_listening;
    int m_closed = 0;
    std::string m_skip;
};

#define OPEN_OR_SKIP(options, attributes)          \
    do {                                           \
        if (!Open(options, attributes)) {          \
            if (!m_skip.empty())                   \
                GTEST_SKIP() << m_skip;            \
            FAIL() << "the scene did not open";    \
        }                                          \
    } while (0)

// What onkeepalive heard once: the info's type and a semicolon.
bool HeardOneKeepAlive(const std::string& heard)
{
    return heard.size() >= 2 && heard.back() == ';' && heard.find(';') == heard.size() - 1;
}

}  // namespace

TEST_F(PushEndToEnd, DualChannelsConnectAuthenticateRequestAndReceive)
{
    OPEN_OR_SKIP((PushServer::Options{.mode = "dual", .script = R"({
        "pieces": "random",
        "replies": {"ADDF": "ok:added"},
        "on_auth": [
            {"data": "A001\u001150\u0012A002\u001151"},
            {"keyed": {"key": "K1", "type": "MKDT", "records": "A001\u001152"}},
            {"malformed": "bad_crc"},
            {"malformed": "missing_ff"},
            {"keyed": {"command": "PUSH", "key": "K2", "type": "QTDT", "records": "A001\u00117"}},
            {"malformed": "no_terminator"},
            {"data": "aligned", "pieces": "bytes"}]})"}),
                 "");
    ExpectLayouts();
    auto* transport = dynamic_cast<Cy_PushDualObject*>(m_push->GetTransport());
    ASSERT_NE(transport, nullptr);
    const Cy_PushSettings settings = m_push->GetSettings();
    Cy_PushControlChannel& control = transport->GetControlChannel();
    Cy_PushDataChannel& data = transport->GetDataChannel();

    // The control connection over the address list, with the object's
    // credentials; the data connection proves itself with the reply text.
    control.SetUserId(settings.userId);
    control.SetCredential(settings.sessionId);
    control.SetAuthAttempts(settings.controlRetry);
    control.SetKeepAliveTimeout(settings.keepTimeout);
    const std::vector<Attempt> attempts = ConnectOverList([&](const char* host, int32_t port) {
        return control.Connect(host, port, settings.retry, settings.timeout);
    });
    ExpectConnected(attempts);
    ASSERT_TRUE(control.IsOpen());
    EXPECT_EQ(Text(control.GetAuthReplyText()), "TOKEN-1");
    data.SetUserId(control.GetUserId());
    data.SetCredential(control.GetAuthReplyText());
    ASSERT_EQ(data.Connect(kHost, attempts.back().port, settings.retry, settings.timeout), PUSH_OK);
    const std::vector<PushLogEntry> auths = m_server.ReceivedEntries("AUTH");
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_EQ(auths[0].role, "control");
    EXPECT_EQ(auths[0].bytes, "000011AUTHkim\x11s1\xFF"s);
    EXPECT_EQ(auths[1].role, "data");
    EXPECT_EQ(auths[1].bytes, "000016AUTHkim\x11TOKEN-1\xFF"s);

    // Control requests: a subscription and a keep-alive, each answered.
    Cy_Buffer addf, keepAlive;
    ASSERT_EQ(BuildFilterFrame(addf, Cy_XString("MKDT"), Cy_XString("K1,K2"), PUSH_KIND_ADD), 0);
    ASSERT_EQ(BuildFilterFrame(keepAlive, Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE), 0);
    PushFrameRecord reply;
    EXPECT_EQ(control.Request(addf, reply, PUSH_KIND_ADD, settings.timeout), PUSH_OK);
    EXPECT_EQ(Text(reply.command) + Bytes(reply.body), "ADDFOK\x11" "added"s);
    EXPECT_EQ(control.Request(keepAlive, reply, PUSH_KIND_KEEPALIVE, settings.timeout), PUSH_OK);
    EXPECT_EQ(m_server.Received("ADDF"), std::vector<std::string>{"000016ADDFMKDT\x11K1\x11K2\x11\xFF"s});
    EXPECT_EQ(m_server.Received(""), std::vector<std::string>{"000001\xFF"s});

    // The pushes, in random pieces, as the receive thread reads them; each
    // read record goes to the object. The keyed frames are the bytes the
    // server built (check sums included); the two that fail their check
    // are read whole and dropped by the object; the unterminated one
    // leaves the stream aligned.
    const std::string mkdt = Sent("MKDT"), push = Sent("PUSH");
    const std::vector<Cut> items = {
        {PUSH_ITEM_DATA, "DATA", "", "A001\x11" "50\x12" "A002\x11" "51"},
        {PUSH_ITEM_KEYED, "MKDT", "K1", "A001\x11" "52"},
        {0, "", "", ""},
        {0, "", "", ""},
        {PUSH_ITEM_KEYED, "QTDT", "K2", "A001\x11" "7"},
        {0, "", "", ""},
        {PUSH_ITEM_DATA, "DATA", "", "aligned"},
    };
    const std::vector<Read> expected = {
        {PUSH_OK, "DATA", "A001\x11" "50\x12" "A002\x11" "51"},
        {PUSH_OK, "MKDT", mkdt.substr(10, mkdt.size() - 11)},
        {PUSH_OK, "MKDT", ""},
        {PUSH_OK, "MKDT", ""},
        {PUSH_OK, "PUSH", push.substr(10, push.size() - 11)},
        {PUSH_NO_TERMINATOR, "", ""},
        {PUSH_OK, "DATA", "aligned"},
    };
    PushFrameRecord record;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(data.Read(record, settings.timeout), expected[i].result);
        if (expected[i].result != PUSH_OK)
            continue;
        EXPECT_EQ(Text(record.command), expected[i].command);
        if (!expected[i].body.empty())
            EXPECT_EQ(Bytes(record.body), expected[i].body);
        // What the object makes of it: the keyed body cut into type, key
        // and records, a failed check into nothing.
        const PushRecvItemPtr item = MakeFrameItem(Copy(record));
        EXPECT_EQ(item ? item->kind : 0, items[i].kind);
        if (item && item->frame) {
            EXPECT_EQ(Text(item->frame->command), items[i].type);
            EXPECT_EQ(Text(item->text), items[i].key);
            EXPECT_EQ(Bytes(item->frame->body), items[i].records);
        }
        EXPECT_EQ(Hand(record), 0);
    }
    EXPECT_NE(Bytes(record.body).find("aligned"), std::string::npos);

    // Four items reached the queue (the two data frames and the two keyed
    // frames whose check held); the fence behind them is the fifth.
    EXPECT_EQ(FenceThroughTheQueue(), "4");
    EXPECT_TRUE(HeardOneKeepAlive(m_app.Call("keepAlives"))) << m_app.Call("keepAlives");

    // The good-bye: the server answers on the pushing connection, and the
    // object, handed that answer, resets its transport.
    EXPECT_EQ(control.SendBye(1), PUSH_OK);
    ASSERT_EQ(data.Read(record, settings.timeout), PUSH_OK);
    EXPECT_EQ(Text(record.command), "BYEC");
    EXPECT_EQ(Bytes(record.body), "FINAL");
    EXPECT_EQ(Hand(record), -1);
    EXPECT_FALSE(control.IsOpen());
    EXPECT_FALSE(data.IsOpen());
    EXPECT_EQ(m_server.Received("BYEC"), std::vector<std::string>{"000010BYECFINAL\xFF"s});
}

// One connection carries everything: the session and data requests are
// read in line before the receive thread starts; then the receive thread
// reads the pushes a "DATA" request set off and hands them to the object
// while control replies reach the requests waiting for them.
TEST_F(PushEndToEnd, SingleChannelCarriesRequestsRepliesAndPushes)
{
    OPEN_OR_SKIP((PushServer::Options{.mode = "single", .script = R"({
        "auth": ["ok:S1"],
        "sess": "ok:S2",
        "reqd": "ok",
        "pieces": "random",
        "replies": {"ADDF": "ok:added"},
        "on_data": {"go": [
            {"data": "A001\u001150"},
            {"keyed": {"key": "K1", "type": "MKDT", "records": "A001\u001152"}},
            {"malformed": "missing_ff"},
            {"frame": {"command": "ADDF", "body": "OK\u0011stray"}},
            {"data": "last", "pieces": "bytes"}]}})"}),
                 "channeltype=\"SINGLE\"");
    ExpectLayouts();
    auto* transport = dynamic_cast<Cy_PushSingleObject*>(m_push->GetTransport());
    ASSERT_NE(transport, nullptr);
    const Cy_PushSettings settings = m_push->GetSettings();
    Cy_PushSingleChannel& channel = transport->GetChannel();
    channel.SetUserId(settings.userId);
    channel.SetCredential(settings.sessionId);
    channel.SetAuthAttempts(settings.controlRetry);
    channel.SetKeepAliveTimeout(settings.keepTimeout);
    ExpectConnected(ConnectOverList([&](const char* host, int32_t port) {
        return channel.ConnectAuthenticate(host, port, settings.retry, settings.timeout, 0);
    }));
    ASSERT_TRUE(channel.IsOpen());
    EXPECT_EQ(m_server.Received("AUTH"), std::vector<std::string>{"000011AUTHkim\x11s1\xFF"s});

    // Resumption and a data request, each answered in line.
    EXPECT_EQ(channel.ResumeSession(settings.timeout), PUSH_SESSION_OK);
    EXPECT_EQ(Text(channel.GetSessionValue()), "S2");
    EXPECT_EQ(channel.RequestData(Cy_XString("T\x11U1"), settings.timeout), PUSH_DATA_OK);
    EXPECT_EQ(m_server.Received("SESS"), std::vector<std::string>{"000007SESSS1\xFF"s});
    EXPECT_EQ(m_server.Received("REQD"), std::vector<std::string>{"000009REQDT\x11U1\xFF"s});

    // The receive thread: every push to the object until its good-bye.
    std::mutex lock;
    std::vector<Read> reads;
    std::thread receiver([&] {
        PushFrameRecord record;
        for (;;) {
            const int32_t result = channel.Read(record, settings.timeout);
            const int32_t handed = result == PUSH_OK ? Hand(record) : 0;
            {
                const std::lock_guard<std::mutex> hold(lock);
                reads.push_back({result, Text(record.command), Bytes(record.body)});
            }
            if (result != PUSH_OK || handed != 0)
                return;
        }
    });
    // A test that stops early ends the thread by ending the server.
    struct JoinOnExit {
        std::thread& thread;
        PushServer& server;
        ~JoinOnExit()
        {
            if (thread.joinable()) {
                server.Stop();
                thread.join();
            }
        }
    } joinOnExit{receiver, m_server};
    const auto readCount = [&] {
        const std::lock_guard<std::mutex> hold(lock);
        return reads.size();
    };

    // "DATA" and the keep-alive return once sent; the subscription waits
    // for its reply while the pushes go by (the stray reply among them
    // reaches nobody).
    Cy_Buffer go, keepAlive, addf;
    ASSERT_EQ(BuildFilterFrame(go, Cy_XString(), Cy_XString("go"), PUSH_KIND_DATA), 0);
    ASSERT_EQ(BuildFilterFrame(keepAlive, Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE), 0);
    ASSERT_EQ(BuildFilterFrame(addf, Cy_XString("MKDT"), Cy_XString("K1"), PUSH_KIND_ADD), 0);
    PushFrameRecord reply;
    EXPECT_EQ(channel.Request(go, reply, PUSH_KIND_DATA, settings.timeout), PUSH_OK);
    EXPECT_TRUE(m_server.WaitFor([&](const std::vector<PushLogEntry>&) { return readCount() >= 4; }));
    EXPECT_EQ(channel.Request(keepAlive, reply, PUSH_KIND_KEEPALIVE, settings.timeout), PUSH_OK);
    EXPECT_EQ(channel.Request(addf, reply, PUSH_KIND_ADD, settings.timeout), PUSH_OK);
    EXPECT_EQ(Text(reply.command) + Bytes(reply.body), "ADDFOK\x11" "added"s);
    EXPECT_EQ(channel.GetWaiterCount(), 0u);
    EXPECT_EQ(m_server.Received("DATA"), std::vector<std::string>{"000007DATAgo\xFF"s});
    EXPECT_EQ(m_server.Received(""), std::vector<std::string>{"000001\xFF"s});
    EXPECT_EQ(m_server.Received("ADDF"), std::vector<std::string>{"000013ADDFMKDT\x11K1\x11\xFF"s});

    // Two data frames and the keyed frame whose check held went to the
    // queue (the empty keep-alive answer and the broken frame did not);
    // the fence is the fourth item.
    EXPECT_EQ(FenceThroughTheQueue(), "3");
    EXPECT_TRUE(HeardOneKeepAlive(m_app.Call("keepAlives"))) << m_app.Call("keepAlives");

    // The good-bye's answer ends the receive thread and resets the
    // transport.
    EXPECT_EQ(channel.SendBye(0), PUSH_OK);
    receiver.join();
    const std::string mkdt = Sent("MKDT");
    const std::vector<Read> expected = {
        {PUSH_OK, "DATA", "A001\x11" "50"},
        {PUSH_OK, "MKDT", mkdt.substr(10, mkdt.size() - 11)},
        {PUSH_OK, "MKDT", ""},
        {PUSH_OK, "DATA", "last"},
        // The keep-alive's empty answer: no reply a request waits for.
        {PUSH_OK, "", ""},
        {PUSH_OK, "BYEC", "TRY"},
    };
    ASSERT_EQ(reads.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reads[i].result, expected[i].result);
        EXPECT_EQ(reads[i].command, expected[i].command);
        if (!expected[i].body.empty())
            EXPECT_EQ(reads[i].body, expected[i].body);
    }
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(m_server.Received("BYEC"), std::vector<std::string>{"000008BYECTRY\xFF"s});
}
