// The bounds of one exchange on both transports, against the scripted
// server: a body past its ceiling (announced, streamed until the server
// closes, streamed without end, chunked without end, downloaded into a
// file), a head or a body dripped a byte at a time past the deadline of the
// whole exchange though no single wait runs out, and a cancel from another
// thread while Open or Read waits.
#include "lumnet/Cy_HttpWininet.h"

#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using lumtest::ScriptedHttpPeer;

struct Transport {
    const char* name;
    std::function<Cy_Http*()> make;
    // Open's attempts for one retry: the own sockets count every attempt,
    // the Internet layer only those after the first.
    int32_t oneRetry;
    // The last error past the deadline while the head, then the body, was
    // awaited; and after a cancel.
    int32_t headTimeout;
    int32_t bodyTimeout;
    int32_t cancelled;
};

const Transport kTransports[] = {
    {"own sockets", [] { return new Cy_Http; }, 2, 10060, 10060, 10004},
    {"Internet layer", [] { return static_cast<Cy_Http*>(new Cy_HttpWininet); }, 1, 12002, 408, 12017},
};

Cy_ObjectPtrT<Cy_Http> Make(const Transport& transport, int64_t ceiling, int32_t deadlineMs)
{
    Cy_ObjectPtrT<Cy_Http> http(transport.make());
    http->Init(0, 5, 5, 1, 1);
    http->SetExchangeLimits(ceiling, deadlineMs);
    return http;
}

// Reads until Read gives 0 or less; its last result.
int32_t ReadAll(Cy_Http& http)
{
    int32_t rc = 1;
    for (int i = 0; rc == 1 && i < 100000; ++i)
        rc = http.Read(-1);
    return rc;
}

std::string Head(const std::string& fields = "")
{
    return "HTTP/1.1 200 OK\r\n" + fields + "\r\n";
}

std::string Sized(size_t length)
{
    return Head("Content-Length: " + std::to_string(length) + "\r\n") + std::string(length, 'b');
}

// bytes one at a time, 50 ms apart, after what goes at once.
std::string Dripped(const std::string& atOnce, const std::string& bytes)
{
    std::vector<std::pair<std::string, double>> parts;
    if (!atOnce.empty())
        parts.emplace_back(atOnce, 0.0);
    for (char byte : bytes)
        parts.emplace_back(std::string(1, byte), 0.05);
    return ScriptedHttpPeer::Parts(parts, true);
}

}  // namespace

TEST(HttpBoundsTest, ABodyEndsAtItsCeiling)
{
    constexpr int64_t kCeiling = 1000;
    const std::string piece(64 << 10, 'x');
    const struct Row {
        const char* name;
        std::string answer;
        bool fits;
    } rows[] = {
        {"announced, exactly the ceiling", ScriptedHttpPeer::Answer(Sized(1000)), true},
        {"announced, one byte more", ScriptedHttpPeer::Answer(Sized(1001)), false},
        {"until close, exactly the ceiling", ScriptedHttpPeer::Answer(Head() + std::string(1000, 'c'), true), true},
        {"until close, one byte more", ScriptedHttpPeer::Answer(Head() + std::string(1001, 'c'), true), false},
        {"without end", ScriptedHttpPeer::Endless(Head(), piece, 64), false},
        {"chunked without end",
         ScriptedHttpPeer::Endless(Head("Transfer-Encoding: chunked\r\n"), "10000\r\n" + piece + "\r\n", 64), false},
    };
    std::vector<std::string> answers;
    for (const Row& row : rows)
        answers.push_back(row.answer);
    for (const Transport& transport : kTransports) {
        // One server answers the rows in turn, each on its own connection.
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script(answers), why), why);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(transport.name) + ": " + row.name);
            auto http = Make(transport, kCeiling, 0);
            ASSERT_EQ(http->Open(peer.Url("/big").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
            ASSERT_EQ(http->GetReturnCode(), 200);
            const int32_t rc = ReadAll(*http);
            if (row.fits) {
                EXPECT_EQ(rc, 0);
                EXPECT_EQ(http->GetContents().GetContentsLength(), kCeiling);
            } else {
                EXPECT_LT(rc, 0);
                EXPECT_EQ(http->GetLastError(), Cy_Http::kErrorBodyTooLarge);
                EXPECT_LE(http->GetContents().GetContentsLength(), kCeiling);
            }
        }
    }

    // A download into a file stops there too, and leaves no file behind.
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Endless(Head(), piece, 64)}), why),
                          why);
    lumtest::TempDir dir;
    const std::string target = dir.File("saved.bin");
    auto http = Make(kTransports[1], kCeiling, 0);
    http->transferKind = 16;
    const Cy_Buffer path(reinterpret_cast<const unsigned char*>(target.data()), int(target.size()));
    ASSERT_EQ(http->Open(peer.Url("/big").c_str(), "GET", path, 0, 5), 0);
    EXPECT_EQ(http->Read(5), -1);
    EXPECT_EQ(http->GetLastError(), Cy_Http::kErrorBodyTooLarge);
    EXPECT_FALSE(std::filesystem::exists(target));
}

// Each byte comes well within the time-out of one wait (5 s), so only the
// deadline of the whole exchange (300 ms) ends it; the request is not sent
// again once the deadline has passed.
TEST(HttpBoundsTest, ADrippedExchangeEndsAtItsDeadline)
{
    const std::string body(40, 'd');
    for (const Transport& transport : kTransports) {
        SCOPED_TRACE(transport.name);
        {
            ScriptedHttpPeer peer;
            std::string why;
            LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({Dripped("", Sized(40))}), why), why);
            auto http = Make(transport, 0, 300);
            EXPECT_LT(http->Open(peer.Url("/head").c_str(), "GET", Cy_Buffer(), transport.oneRetry, 5), 0);
            EXPECT_EQ(http->GetLastError(), transport.headTimeout);
            EXPECT_EQ(peer.RequestCount(), 1);
        }
        {
            ScriptedHttpPeer peer;
            std::string why;
            LUM_SKIP_WITHOUT_PEER(
                peer.Start(ScriptedHttpPeer::Script({Dripped(Head("Content-Length: 40\r\n"), body)}), why), why);
            auto http = Make(transport, 0, 300);
            ASSERT_EQ(http->Open(peer.Url("/body").c_str(), "GET", Cy_Buffer(), transport.oneRetry, 5), 0);
            EXPECT_LT(ReadAll(*http), 0);
            EXPECT_EQ(http->GetLastError(), transport.bodyTimeout);
        }
    }
}

// The server would answer after three seconds; a cancel from another thread
// ends the wait for the head, then the wait for the body, at once. A
// cancel that comes before the wait begins ends it as well.
TEST(HttpBoundsTest, ACancelEndsTheWaitsOfOpenAndRead)
{
    for (const Transport& transport : kTransports) {
        SCOPED_TRACE(transport.name);
        {
            ScriptedHttpPeer peer;
            std::string why;
            LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Sized(4), true, 3.0)}),
                                             why),
                                  why);
            auto http = Make(transport, 0, 0);
            int32_t opened = 0;
            std::thread opener([&] {
                opened = http->Open(peer.Url("/late").c_str(), "GET", Cy_Buffer(), transport.oneRetry, 5);
            });
            EXPECT_FALSE(peer.Request(0).empty());  // the request is out, its answer awaited
            http->CancelCommunication();
            opener.join();
            EXPECT_LT(opened, 0);
            EXPECT_EQ(http->GetLastError(), transport.cancelled);
            EXPECT_EQ(peer.RequestCount(), 1);
        }
        {
            ScriptedHttpPeer peer;
            std::string why;
            LUM_SKIP_WITHOUT_PEER(
                peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Parts(
                               {{Head("Content-Length: 4\r\n"), 0.0}, {"late", 3.0}}, true)}),
                           why),
                why);
            auto http = Make(transport, 0, 0);
            ASSERT_EQ(http->Open(peer.Url("/late").c_str(), "GET", Cy_Buffer(), transport.oneRetry, 5), 0);
            int32_t read = 0;
            std::thread reader([&] { read = ReadAll(*http); });
            http->CancelCommunication();
            reader.join();
            EXPECT_LT(read, 0);
            EXPECT_EQ(http->GetLastError(), transport.cancelled);
        }
    }
}
