// The three channels against the scripted push server: authentication and
// its retries, the data connection's credential, control requests and
// their waits, the single channel's reply routing and waiter list, session
// and data requests, the good-bye, and frames that arrive cut up or broken.
#include "Tyrse/Channel/Cy_PushControlChannel.h"
#include "Tyrse/Channel/Cy_PushDataChannel.h"
#include "Tyrse/Channel/Cy_PushSingleChannel.h"
#include "tests/Support/PushServer.h"

#include "lumbase/io/Cy_Compress.h"

#include "platform/debug/DebugOutput.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using tyrse_test::PushLogEntry;
using tyrse_test::PushServer;

constexpr const char* kHost = "127.0.0.1";

std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

Cy_Buffer Frame(const std::string& bytes)
{
    Cy_Buffer frame;
    frame.Set(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    return frame;
}

int64_t MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

struct Received {
    int32_t result;
    std::string command;
    std::string body;
};

// Runs a receiver's Read on a thread of its own, as the receive thread
// does, keeping what each read gave until one fails. The server ending
// ends it, so going out of scope stops the server first.
class ReaderThread {
public:
    ReaderThread(Cy_PushReceiver& receiver, PushServer& server, int32_t timeout)
        : m_server(server), m_thread([this, &receiver, timeout] {
              PushFrameRecord record;
              for (;;) {
                  const int32_t result = receiver.Read(record, timeout);
                  {
                      std::lock_guard<std::mutex> hold(m_lock);
                      m_reads.push_back({result, Text(record.command), Bytes(record.body)});
                  }
                  if (result != 0)
                      return;
              }
          })
    {
    }
    ~ReaderThread()
    {
        m_server.Stop();
        m_thread.join();
    }

    std::vector<Received> Reads()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_reads;
    }
    // Waits (bounded) for count reads to have ended.
    bool WaitForReads(size_t count, int limitMs = 10000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (Reads().size() < count) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    PushServer& m_server;
    std::mutex m_lock;
    std::vector<Received> m_reads;
    std::thread m_thread;
};

#define START_SERVER(server, ...)                                 \
    do {                                                          \
        std::string why;                                          \
        if (!(server).Start(PushServer::Options{__VA_ARGS__}, why)) \
            GTEST_SKIP() << why;                                  \
    } while (0)

// --- authentication ----------------------------------------------------------

struct AuthRow {
    const char* what;
    const char* script;
    int32_t attempts;
    int32_t result;
    size_t auths;        // "AUTH" frames the server got
    const char* kept;    // the control channel's reply text afterwards
    const char* error;   // the channel's error text afterwards
};

TEST(PushChannelAuth, RetriesRefusalsWithinTheAttempts)
{
    const std::vector<AuthRow> rows = {
        {"three refusals", R"({"auth": ["headng"]})", 3, PUSH_REFUSED, 3, "", ""},
        {"attempts 0 count as one", R"({"auth": ["headng"]})", 0, PUSH_REFUSED, 1, "", ""},
        {"refused, then accepted", R"({"auth": ["headng", "ok:T1"]})", 5, PUSH_OK, 2, "T1", ""},
        {"NG is no refusal to retry", R"({"auth": ["ng:bad user"]})", 3, PUSH_AUTH_REFUSED, 1, "", "bad user"},
        {"HEAD OK answers nothing", R"({"auth": ["headok"]})", 3, PUSH_LOST, 1, "", ""},
    };
    for (const AuthRow& row : rows) {
        SCOPED_TRACE(row.what);
        PushServer server;
        START_SERVER(server, .script = row.script);
        Cy_PushControlChannel channel;
        channel.SetUserId("u");
        channel.SetCredential("s");
        channel.SetAuthAttempts(row.attempts);
        EXPECT_EQ(channel.Connect(kHost, server.Port(), 1, 5), row.result);
        const std::vector<std::string> auths = server.Received("AUTH");
        EXPECT_EQ(auths.size(), row.auths);
        for (const std::string& auth : auths)
            EXPECT_EQ(auth, "000008AUTHu\x11s\xFF"s);
        EXPECT_EQ(Text(channel.GetAuthReplyText()), row.kept);
        EXPECT_EQ(Text(channel.GetErrorText()), row.error);
    }
}

TEST(PushChannelAuth, EachChannelKindRetriesTheSameWay)
{
    PushServer server;
    START_SERVER(server, .mode = "single", .script = R"({"auth": ["headng", "headng", "ok:S1"]})");
    Cy_PushSingleChannel single;
    single.SetUserId("u");
    single.SetCredential("s");
    single.SetAuthAttempts(3);
    EXPECT_EQ(single.ConnectAuthenticate(kHost, server.Port(), 1, 5, 0), PUSH_OK);
    EXPECT_EQ(server.Received("AUTH").size(), 3u);
    // The single channel keeps the accepted reply text as its session value.
    EXPECT_EQ(Text(single.GetSessionValue()), "S1");
}

TEST(PushChannelAuth, SkipFlagConnectsWithoutAuth)
{
    PushServer server;
    START_SERVER(server, .mode = "single");
    Cy_PushSingleChannel single;
    single.SetUserId("u");
    single.SetCredential("s");
    EXPECT_EQ(single.ConnectAuthenticate(kHost, server.Port(), 1, 5, 1), PUSH_OK);
    EXPECT_TRUE(single.IsOpen());
    PushFrameRecord reply;
    EXPECT_EQ(single.Request(Frame("000001\xFF"s), reply, PUSH_KIND_KEEPALIVE, 5), PUSH_OK);
    ASSERT_TRUE(server.WaitForFrames("", 1));
    EXPECT_TRUE(server.Received("AUTH").empty());
}

TEST(PushChannelAuth, UnreachableServerIsAConnectFailure)
{
    PushServer server;
    START_SERVER(server, .closed = 1);
    const int port = server.ClosedPorts().at(0);
    Cy_PushControlChannel control;
    Cy_PushDataChannel data;
    Cy_PushSingleChannel single;
    EXPECT_EQ(control.Connect(kHost, port, 2, 5), PUSH_CONNECT_FAILED);
    EXPECT_EQ(data.Connect(kHost, port, 1, 5), PUSH_CONNECT_FAILED);
    EXPECT_EQ(single.ConnectAuthenticate(kHost, port, 1, 5, 0), PUSH_CONNECT_FAILED);
    for (Cy_PushChannel* channel : {static_cast<Cy_PushChannel*>(&control), static_cast<Cy_PushChannel*>(&data),
                                    static_cast<Cy_PushChannel*>(&single)}) {
        EXPECT_FALSE(channel->IsOpen());
        // The system's text and the error number: "... (10060)".
        const std::string error = Text(channel->GetErrorText());
        EXPECT_NE(error.find(" (100"), std::string::npos) << error;
        EXPECT_EQ(error.back(), ')') << error;
    }
}

// --- the dual transport's two connections -----------------------------------

TEST(PushDataChannel, ProvesItselfWithTheControlReplyAndReadsPushes)
{
    PushServer server;
    START_SERVER(server, .script = R"({"auth": ["ok:TOKEN-7"], "pieces": "random", "on_auth": [
        {"data": "r1\u0011f1\u0012r2\u0011f2"},
        {"keyed": {"key": "K1", "type": "MKDT", "records": "a\u0011b"}},
        {"malformed": "no_terminator"},
        {"data": "after", "pieces": "bytes"},
        {"malformed": "short_length"},
        {"data": "aligned"},
        {"close": true}]})");
    Cy_PushControlChannel control;
    control.SetUserId("u");
    control.SetCredential("s");
    ASSERT_EQ(control.Connect(kHost, server.Port(), 1, 5), PUSH_OK);
    ASSERT_EQ(Text(control.GetAuthReplyText()), "TOKEN-7");

    Cy_PushDataChannel data;
    data.SetUserId(control.GetUserId());
    data.SetCredential(control.GetAuthReplyText());
    ASSERT_EQ(data.Connect(kHost, server.Port(), 1, 5), PUSH_OK);
    const std::vector<PushLogEntry> auths = server.ReceivedEntries("AUTH");
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_EQ(auths[1].role, "data");
    EXPECT_EQ(auths[1].bytes, "000014AUTHu\x11TOKEN-7\xFF"s);

    // The keyed body: key, 0x11, 0x12, type, 0x11, records, 0xFF, then the
    // CRC-32 of all that, most significant byte first.
    std::string keyed = "K1\x11\x12MKDT\x11" "a\x11" "b\xFF"s;
    const uint32_t crc =
        Cy_Compress::get_crc32(0, reinterpret_cast<const unsigned char*>(keyed.data()), uint32_t(keyed.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        keyed.push_back(char((crc >> shift) & 0xFF));
    const std::vector<Received> expected = {
        {PUSH_OK, "DATA", "r1\x11" "f1\x12r2\x11" "f2"},
        {PUSH_OK, "MKDT", keyed},
        {PUSH_NO_TERMINATOR, "", ""},
        {PUSH_OK, "DATA", "after"},
        {PUSH_OK, "", ""},
        {PUSH_OK, "DATA", "aligned"},
        {PUSH_LOST, "", ""},
    };
    PushFrameRecord record;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data.Read(record, 5), expected[i].result);
        if (expected[i].result == PUSH_OK) {
            EXPECT_EQ(Text(record.command), expected[i].command);
            EXPECT_EQ(Bytes(record.body), expected[i].body);
        }
    }
}

// --- control requests on the control channel --------------------------------

struct ControlRow {
    const char* what;
    const char* replies;   // the script's "replies"
    std::string frame;
    int32_t kind;
    int32_t timeout;
    int32_t result;
    size_t sent;           // frames of that command the server got
    std::string reply;     // command and body of the reply record
    int64_t atLeastMs, belowMs;
};

TEST(PushControlChannel, RequestsWaitAndRetryByKind)
{
    const std::string keepAlive = "000001\xFF"s;
    const std::string addf = "000013ADDFMKDT\x11K1\x11\xFF"s;
    const std::vector<ControlRow> rows = {
        {"keep-alive unanswered: its own time-out, one attempt", R"({"KEEP": "none"})", keepAlive,
         PUSH_KIND_KEEPALIVE, 30, PUSH_IO_FAILED, 1, "", 900, 2500},
        {"keep-alive refused: no retry", R"({"KEEP": "headng"})", keepAlive, PUSH_KIND_KEEPALIVE, 30,
         PUSH_REFUSED, 1, "HEADNG\x11"s, 0, 2500},
        {"keep-alive answered", R"({})", keepAlive, PUSH_KIND_KEEPALIVE, 30, PUSH_OK, 1, "", 0, 2500},
        {"subscription refused three times", R"({"ADDF": "headng"})", addf, PUSH_KIND_ADD, 5, PUSH_REFUSED, 3,
         "HEADNG\x11"s, 0, 2500},
        {"subscription refused, then accepted", R"({"ADDF": ["headng", "ok:done"]})", addf, PUSH_KIND_ADD, 5,
         PUSH_OK, 2, "ADDFOK\x11" "done"s, 0, 2500},
        {"a reply of another command is no refusal", R"({"ADDF": "ng:nope"})", addf, PUSH_KIND_ADD, 5, PUSH_OK, 1,
         "ADDFNG\x11nope"s, 0, 2500},
        {"DATA awaits its reply", R"({"DATA": "ok:seen"})", "000009DATAabcd\xFF"s, PUSH_KIND_DATA, 5, PUSH_OK, 1,
         "DATAOK\x11seen"s, 0, 2500},
        {"time-out 0 waits without limit", R"({"ADDF": {"answer": "ok:late", "delay_ms": 1200}})", addf,
         PUSH_KIND_RESTORE, 0, PUSH_OK, 1, "ADDFOK\x11late"s, 1100, 5000},
        {"reply cut mid-body", R"({"ADDF": "hex:303030303230414444464f4b"})", addf, PUSH_KIND_ADD, 1,
         PUSH_IO_FAILED, 1, "", 0, 2500},
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.what);
        PushServer server;
        START_SERVER(server, .script = std::string(R"({"replies": )") + row.replies + "}");
        Cy_PushControlChannel channel;
        channel.SetUserId("u");
        channel.SetCredential("s");
        channel.SetAuthAttempts(3);
        channel.SetKeepAliveTimeout(1);
        ASSERT_EQ(channel.Connect(kHost, server.Port(), 1, 5), PUSH_OK);
        PushFrameRecord reply;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(channel.Request(Frame(row.frame), reply, row.kind, row.timeout), row.result);
        const int64_t took = MillisecondsSince(start);
        EXPECT_GE(took, row.atLeastMs);
        EXPECT_LT(took, row.belowMs);
        const std::string command = row.kind == PUSH_KIND_KEEPALIVE ? "" : row.frame.substr(6, 4);
        const std::vector<std::string> sent = server.Received(command);
        EXPECT_EQ(sent.size(), row.sent);
        for (const std::string& frame : sent)
            EXPECT_EQ(frame, row.frame);
        if (row.result != PUSH_IO_FAILED)
            EXPECT_EQ(Text(reply.command) + Bytes(reply.body), row.reply);
    }
}

TEST(PushControlChannel, SendsTheGoodBye)
{
    PushServer server;
    START_SERVER(server);
    Cy_PushControlChannel channel;
    channel.SetUserId("u");
    channel.SetCredential("s");
    ASSERT_EQ(channel.Connect(kHost, server.Port(), 1, 5), PUSH_OK);
    EXPECT_EQ(channel.SendBye(0), PUSH_OK);
    ASSERT_TRUE(server.WaitForFrames("BYEC", 1));
    EXPECT_EQ(server.Received("BYEC").at(0), "000008BYECTRY\xFF"s);
    channel.Close();
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(channel.SendBye(1), PUSH_LOST);
}

// --- the debug trace ----------------------------------------------------------

// Keeps what the channels write to the debugger output.
class PushChannelTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = plat::SetDebugSink([this](std::string_view text) {
            std::lock_guard<std::mutex> hold(m_lock);
            m_text += text;
        });
    }
    void TearDown() override { plat::SetDebugSink(m_previous); }
    std::string TakeText()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return std::exchange(m_text, std::string());
    }

    PushServer m_server;

private:
    std::mutex m_lock;
    std::string m_text;
    plat::DebugSink m_previous;
};

TEST_F(PushChannelTrace, RequestsAndReceivedFramesAreTraced)
{
    std::string why;
    if (!m_server.Start({.script = R"({"on_auth": [{"data": "d1"}, {"malformed": "no_terminator"}]})"}, why))
        GTEST_SKIP() << why;
    Cy_PushControlChannel control;
    control.SetUserId("u");
    control.SetCredential("s");
    ASSERT_EQ(control.Connect(kHost, m_server.Port(), 1, 5), PUSH_OK);
    EXPECT_EQ(TakeText(), "") << "authentication is not traced";
    PushFrameRecord reply;
    ASSERT_EQ(control.Request(Frame("000013ADDFMKDT\x11K1\x11\xFF"s), reply, PUSH_KIND_ADD, 5), PUSH_OK);
    const std::string sent = TakeText();
    EXPECT_EQ(sent.rfind("\n" + std::string(49, '*') + "\nPUSH Control SendData:000013ADDFMKDT\x11K1\x11", 0), 0u)
        << sent;
    EXPECT_TRUE(sent.ends_with("\n" + std::string(55, '=') + "\n")) << sent;

    Cy_PushDataChannel data;
    data.SetUserId(control.GetUserId());
    data.SetCredential(control.GetAuthReplyText());
    ASSERT_EQ(data.Connect(kHost, m_server.Port(), 1, 5), PUSH_OK);
    TakeText();
    ASSERT_EQ(data.Read(reply, 5), PUSH_OK);
    const std::string received = TakeText();
    EXPECT_EQ(received.rfind("\n" + std::string(55, '=') + "\n Time : ", 0), 0u) << received;
    EXPECT_TRUE(received.ends_with("\nPUSH RecvData:000007DATAd1\n")) << received;
    ASSERT_EQ(data.Read(reply, 5), PUSH_NO_TERMINATOR);
    const std::string stars(55, '*');
    EXPECT_EQ(TakeText(), "\n" + stars + "\n\n     Last Byte Fail \n\n" + stars + "\n");
}

// --- the single channel -----------------------------------------------------

class PushSingleChannelTest : public ::testing::Test {
protected:
    // Starts a single-mode server with script and connects with "AUTH".
    bool Open(const std::string& script)
    {
        std::string why;
        if (!m_server.Start({.mode = "single", .script = script}, why)) {
            m_skip = why;
            return false;
        }
        m_channel.SetUserId("u");
        m_channel.SetCredential("s");
        m_channel.SetAuthAttempts(3);
        return m_channel.ConnectAuthenticate(kHost, m_server.Port(), 1, 5, 0) == PUSH_OK;
    }

    PushServer m_server;
    Cy_PushSingleChannel m_channel;
    std::string m_skip;
};

#define OPEN_OR_SKIP(script)                    \
    do {                                        \
        if (!Open(script)) {                    \
            if (!m_skip.empty())                \
                GTEST_SKIP() << m_skip;         \
            FAIL() << "could not connect";      \
        }                                       \
    } while (0)

TEST_F(PushSingleChannelTest, KeepAliveAndDataReturnOnceSent)
{
    OPEN_OR_SKIP(R"({"replies": {"KEEP": "none"}})");
    PushFrameRecord reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_channel.Request(Frame("000001\xFF"s), reply, PUSH_KIND_KEEPALIVE, 30), PUSH_OK);
    EXPECT_EQ(m_channel.Request(Frame("000008DATAa,b\xFF"s), reply, PUSH_KIND_DATA, 30), PUSH_OK);
    EXPECT_LT(MillisecondsSince(start), 1000);
    EXPECT_EQ(m_channel.GetWaiterCount(), 0u);
    ASSERT_TRUE(m_server.WaitForFrames("DATA", 1));
    EXPECT_EQ(m_server.Received("").size(), 1u);
    EXPECT_EQ(m_server.Received("DATA").at(0), "000008DATAa,b\xFF"s);
}

TEST_F(PushSingleChannelTest, ReplyGoesToTheWaiterAndAStrayOneIsDropped)
{
    OPEN_OR_SKIP(R"({"pieces": "random", "on_auth": [
        {"frame": {"command": "ADDF", "body": "OK\u0011stray"}}, {"data": "first"}],
        "replies": {"ADDF": ["headng", "ok:K1 added"], "DELF": "ok:gone"}})");
    ReaderThread reader(m_channel, m_server, 5);
    // Once the pushed frame came out, the stray reply before it is gone.
    ASSERT_TRUE(reader.WaitForReads(1));
    EXPECT_EQ(reader.Reads()[0].command, "DATA");
    EXPECT_EQ(reader.Reads()[0].body, "first");

    PushFrameRecord reply;
    EXPECT_EQ(m_channel.Request(Frame("000013ADDFMKDT\x11K1\x11\xFF"s), reply, PUSH_KIND_ADD, 5), PUSH_OK);
    EXPECT_EQ(Text(reply.command), "ADDF");
    EXPECT_EQ(Bytes(reply.body), "OK\x11K1 added");
    EXPECT_EQ(m_server.Received("ADDF").size(), 2u);
    PushFrameRecord gone;
    EXPECT_EQ(m_channel.Request(Frame("000013DELFMKDT\x11K1\x11\xFF"s), gone, PUSH_KIND_DELETE, 5), PUSH_OK);
    EXPECT_EQ(Bytes(gone.body), "OK\x11gone");
    EXPECT_EQ(m_channel.GetWaiterCount(), 0u);

    m_server.Stop();
    ASSERT_TRUE(reader.WaitForReads(2));
    EXPECT_EQ(reader.Reads().back().result, PUSH_LOST);
    // Replies never come out of Read.
    EXPECT_EQ(reader.Reads().size(), 2u);
}

TEST_F(PushSingleChannelTest, TimeOutZeroWaitsForTheReply)
{
    OPEN_OR_SKIP(R"({"replies": {"ADDF": {"answer": "ok:slow", "delay_ms": 1200}}})");
    ReaderThread reader(m_channel, m_server, 5);
    PushFrameRecord reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_channel.Request(Frame("000013ADDFMKDT\x11K1\x11\xFF"s), reply, PUSH_KIND_RESTORE, 0), PUSH_OK);
    EXPECT_GE(MillisecondsSince(start), 1100);
    EXPECT_EQ(Bytes(reply.body), "OK\x11slow");
}

// Requests from several threads take turns; each gets a reply of its own.
TEST_F(PushSingleChannelTest, ConcurrentRequestsEachGetOneReply)
{
    OPEN_OR_SKIP(R"({"pieces": "random", "replies": {"ADDF": ["ok:1", "ok:2", "ok:3", "ok:4"]}})");
    ReaderThread reader(m_channel, m_server, 5);
    std::vector<std::string> bodies(4);
    std::vector<int32_t> results(4, -99);
    std::vector<std::thread> requesters;
    for (size_t i = 0; i < bodies.size(); ++i)
        requesters.emplace_back([&, i] {
            PushFrameRecord reply;
            results[i] = m_channel.Request(Frame("000013ADDFMKDT\x11K1\x11\xFF"s), reply, PUSH_KIND_ADD, 5);
            bodies[i] = Bytes(reply.body);
        });
    for (std::thread& requester : requesters)
        requester.join();
    EXPECT_EQ(results, std::vector<int32_t>(4, PUSH_OK));
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"OK\x11" "1", "OK\x11" "2", "OK\x11" "3", "OK\x11" "4"}));
    EXPECT_EQ(m_channel.GetWaiterCount(), 0u);
}

// Two channels waiting at once: the reply of one never wakes the other.
TEST(PushSingleChannel, ChannelsDoNotWakeEachOther)
{
    PushServer slow, quick;
    std::string why;
    if (!slow.Start({.mode = "single", .script = R"({"replies": {"ADDF": {"answer": "ok:A", "delay_ms": 600}}})"},
                    why) ||
        !quick.Start({.mode = "single", .script = R"({"replies": {"ADDF": {"answer": "ok:B", "delay_ms": 50}}})"},
                     why))
        GTEST_SKIP() << why;
    Cy_PushSingleChannel first, second;
    for (auto [channel, server] : {std::pair{&first, &slow}, std::pair{&second, &quick}}) {
        channel->SetUserId("u");
        channel->SetCredential("s");
        ASSERT_EQ(channel->ConnectAuthenticate(kHost, server->Port(), 1, 5, 0), PUSH_OK);
    }
    ReaderThread firstReader(first, slow, 5), secondReader(second, quick, 5);
    PushFrameRecord firstReply, secondReply;
    int32_t firstResult = -99, secondResult = -99;
    std::thread waiting([&] {
        firstResult = first.Request(Frame("000013ADDFMKDT\x11K1\x11\xFF"s), firstReply, PUSH_KIND_ADD, 5);
    });
    secondResult = second.Request(Frame("000013ADDFMKDT\x11K2\x11\xFF"s), secondReply, PUSH_KIND_ADD, 5);
    waiting.join();
    EXPECT_EQ(firstResult, PUSH_OK);
    EXPECT_EQ(secondResult, PUSH_OK);
    EXPECT_EQ(Bytes(firstReply.body), "OK\x11" "A");
    EXPECT_EQ(Bytes(secondReply.body), "OK\x11" "B");
}

TEST_F(PushSingleChannelTest, LateReplyReachesNobody)
{
    OPEN_OR_SKIP(R"({"replies": {"ADDF": {"answer": "ok:late", "delay_ms": 1500}},
        "on_data": {"next": [{"sleep_ms": 1000}, {"data": "next"}]}})");
    ReaderThread reader(m_channel, m_server, 5);
    PushFrameRecord reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_channel.Request(Frame("000013ADDFMKDT\x11K1\x11\xFF"s), reply, PUSH_KIND_ADD, 1), PUSH_IO_FAILED);
    const int64_t took = MillisecondsSince(start);
    EXPECT_GE(took, 1000);
    EXPECT_LT(took, 1500);
    EXPECT_EQ(m_channel.GetWaiterCount(), 0u);

    // The late reply comes before "next": the reader drops it and goes on.
    PushFrameRecord none;
    EXPECT_EQ(m_channel.Request(Frame("000009DATAnext\xFF"s), none, PUSH_KIND_DATA, 5), PUSH_OK);
    ASSERT_TRUE(reader.WaitForReads(1));
    EXPECT_EQ(reader.Reads()[0].command, "DATA");
    EXPECT_EQ(reader.Reads()[0].body, "next");
    std::vector<std::string> sent;
    for (const PushLogEntry& entry : m_server.Log())
        if (entry.dir == "out")
            sent.push_back(entry.Command());
    EXPECT_EQ(sent, (std::vector<std::string>{"AUTH", "ADDF", "DATA"}));
    EXPECT_TRUE(reply.command.IsEmpty());
    EXPECT_EQ(reply.body.GetLength(), 0);
    m_server.Stop();
}

TEST_F(PushSingleChannelTest, LostConnectionEndsTheWait)
{
    OPEN_OR_SKIP(R"({"replies": {"ADDF": "close"}})");
    ReaderThread reader(m_channel, m_server, 5);
    PushFrameRecord reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_channel.Request(Frame("000013ADDFMKDT\x11K1\x11\xFF"s), reply, PUSH_KIND_ADD, 5), PUSH_IO_FAILED);
    EXPECT_LT(MillisecondsSince(start), 2000);
    EXPECT_EQ(m_channel.GetWaiterCount(), 0u);
    ASSERT_TRUE(reader.WaitForReads(1));
    EXPECT_EQ(reader.Reads()[0].result, PUSH_LOST);
}

TEST_F(PushSingleChannelTest, ReaderKeepsOnlyAnUnterminatedDataInCapitals)
{
    OPEN_OR_SKIP(R"({"pieces": "random", "on_auth": [
        {"malformed": "no_terminator"}, {"data": "one"},
        {"raw_hex": "303030303038646174616162637a"}, {"data": "two"},
        {"raw_hex": "3030303030384d4b44546162637a"}, {"data": "three"},
        {"malformed": "cut_mid_body"}]})");
    const std::vector<Received> expected = {
        {PUSH_OK, "DATA", "abcx"},  // all L bytes kept
        {PUSH_OK, "DATA", "one"},
        {PUSH_NO_TERMINATOR, "", ""},
        {PUSH_OK, "DATA", "two"},
        {PUSH_NO_TERMINATOR, "", ""},
        {PUSH_OK, "DATA", "three"},
        {PUSH_LOST, "", ""},        // the body stopped arriving
    };
    PushFrameRecord record;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(m_channel.Read(record, 1), expected[i].result);
        EXPECT_LT(MillisecondsSince(start), 2500);
        if (expected[i].result == PUSH_OK) {
            EXPECT_EQ(Text(record.command), expected[i].command);
            EXPECT_EQ(Bytes(record.body), expected[i].body);
        }
    }
    EXPECT_FALSE(m_channel.GetErrorText().IsEmpty());
}

struct SessionRow {
    const char* what;
    const char* script;
    int32_t result;
    const char* session;  // the session value afterwards
    const char* error;
};

TEST_F(PushSingleChannelTest, ResumeSessionSendsTheKeptValue)
{
    OPEN_OR_SKIP(R"({"auth": ["ok:S1"], "sess": ["ok:S2", "ng:expired", "headng", "none"]})");
    const std::vector<SessionRow> rows = {
        {"accepted", "", PUSH_SESSION_OK, "S2", ""},
        {"refused", "", PUSH_SESSION_REFUSED, "S2", "expired"},
        {"another command", "", PUSH_LOST, "S2", "expired"},
        {"no answer", "", PUSH_IO_FAILED, "S2", nullptr},
    };
    for (const SessionRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(m_channel.ResumeSession(1), row.result);
        EXPECT_EQ(Text(m_channel.GetSessionValue()), row.session);
        if (row.error)
            EXPECT_EQ(Text(m_channel.GetErrorText()), row.error);
    }
    const std::vector<std::string> sent = m_server.Received("SESS");
    EXPECT_EQ(sent, (std::vector<std::string>{"000007SESSS1\xFF"s, "000007SESSS2\xFF"s, "000007SESSS2\xFF"s,
                                              "000007SESSS2\xFF"s}));
}

TEST_F(PushSingleChannelTest, RequestDataReadsThirteenBytes)
{
    OPEN_OR_SKIP(R"({"auth": ["ok:S1"], "reqd": ["ok", "ng", "hex:303030"]})");
    const Cy_XString payload("T\x11U1\x11U2");
    EXPECT_EQ(m_channel.RequestData(payload, 1), PUSH_DATA_OK);
    EXPECT_EQ(Text(m_channel.GetSessionValue()), "S1");
    EXPECT_EQ(m_channel.RequestData(payload, 1), PUSH_DATA_REFUSED);
    EXPECT_EQ(m_channel.RequestData(payload, 1), PUSH_IO_FAILED);
    EXPECT_FALSE(m_channel.GetErrorText().IsEmpty());
    const std::vector<std::string> sent = m_server.Received("REQD");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "000012REQDT\x11U1\x11U2\xFF"s);
}

// While the receive thread reads, it hands "SESS" and "REQD" replies to
// the request, which would otherwise race it for the same bytes.
TEST_F(PushSingleChannelTest, RunningReaderHandsOverSessionAndDataReplies)
{
    OPEN_OR_SKIP(R"({"auth": ["ok:S1"], "sess": ["ok:S2"], "reqd": ["ng"], "pieces": "random",
        "on_auth": [{"data": "ready"}]})");
    ReaderThread reader(m_channel, m_server, 5);
    ASSERT_TRUE(reader.WaitForReads(1));
    EXPECT_EQ(m_channel.ResumeSession(5), PUSH_SESSION_OK);
    EXPECT_EQ(Text(m_channel.GetSessionValue()), "S2");
    EXPECT_EQ(m_channel.RequestData("T", 5), PUSH_DATA_REFUSED);
    EXPECT_EQ(m_channel.GetWaiterCount(), 0u);
    EXPECT_EQ(m_server.Received("SESS").at(0), "000007SESSS1\xFF"s);
    m_server.Stop();
    ASSERT_TRUE(reader.WaitForReads(2));
    // Neither reply came out of Read.
    EXPECT_EQ(reader.Reads().size(), 2u);
    EXPECT_EQ(reader.Reads()[1].result, PUSH_LOST);
}

TEST_F(PushSingleChannelTest, GoodByeIsAnsweredOnTheSameConnection)
{
    OPEN_OR_SKIP("{}");
    EXPECT_EQ(m_channel.SendBye(1), PUSH_OK);
    PushFrameRecord record;
    EXPECT_EQ(m_channel.Read(record, 5), PUSH_OK);
    EXPECT_EQ(Text(record.command), "BYEC");
    EXPECT_EQ(Bytes(record.body), "FINAL");
    EXPECT_EQ(m_server.Received("BYEC").at(0), "000010BYECFINAL\xFF"s);
    EXPECT_EQ(m_channel.Read(record, 5), PUSH_LOST);
}

}  // namespace
