// The load road end to end against the loopback server: load queue,
// communication workers over libcurl and back. A revalidated entry sends
// its tag and a 304 serves the cached bytes; a large dataset arrives in
// two partial deliveries of fifty blocks before its end, every byte once;
// a binary one arrives as the text of its whole conversion; an answer past
// the byte ceiling or one that stalls fails its load with the client's
// code and text and leaves nothing held.
#include "CommPeer.h"
#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_CommManager.h"
#include "lumengine/comm/Cy_Http.h"
#include "lumengine/comm/Cy_LoadManager.h"
#include "lumengine/comm/Cy_QueueManager.h"
#include "lumengine/comm/Cy_ResourceManager.h"
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lumrt {
namespace {

Cy_XString X(const std::string& text)
{
    Cy_XString out;
    (void)out.SetUtf8(text.data(), int32_t(text.size()));
    return out;
}

// Keeps only the message codes, in the order they arrive; the value and the item are dropped. Host
// methods not overridden here keep the behaviour of Cy_LoadHost.
class RoadHost : public Cy_LoadHost {
public:
    int PostLoadMessage(uint32_t code, int32_t, Cy_ResourceItem*) override
    {
        // The posts come from queue workers while the test waits or reads, so codes is touched
        // only under this lock.
        std::lock_guard<std::mutex> held(m_lock);
        codes.push_back(code);
        m_changed.notify_all();
        return 0;
    }
    bool HasPlatformWindow() const override { return true; }
    bool ReportToBootstrap(const Cy_XString&, const Cy_Buffer&, bool) override { return false; }
    Cy_CacheManager* GetCacheManager() override { return cache; }
    // Waits for the end of a load (a code other than partial data).
    bool WaitEnd(size_t ends)
    {
        std::unique_lock<std::mutex> held(m_lock);
        // The number of ends is counted over the host's whole life, so a second load waits for 2,
        // not for 1. Partial deliveries are left out: partial, partial, complete counts as one
        // end.
        return m_changed.wait_for(held, std::chrono::seconds(20), [&] {
            size_t n = 0;
            for (uint32_t code : codes)
                n += code != kLoadPartialMessage;
            return n >= ends;
        });
    }
    std::vector<uint32_t> Codes()
    {
        std::lock_guard<std::mutex> held(m_lock);
        return codes;
    }
    Cy_CacheManager* cache = nullptr;

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<uint32_t> codes;
};

class LoadRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        // A machine where the loopback server cannot start skips the test instead of failing it.
        // TearDown still runs after a skip, with queues that this SetUp did not start.
        if (!m_peer.Start(why))
            GTEST_SKIP() << why;
        // Set before the communication workers start, so that none of them takes a job without a
        // manager to run it.
        GetCommQueue().SetJobManager(&Cy_CommManager::Get());
        ASSERT_EQ(GetLoadQueue().StartQueueHandler(2), 2);
        ASSERT_EQ(GetCommQueue().StartQueueHandler(3), 3);
    }
    // The communication queue stops first, since its answers travel back through the load queue.
    // Both queues belong to the process, so workers left running would reach into the next test.
    void TearDown() override
    {
        (void)GetCommQueue().StopQueueHandler(-1);
        (void)GetLoadQueue().StopQueueHandler(-1);
    }
    Cy_ObjectPtrT<Cy_ResourceItem> Load(const std::string& target, int kind, int level)
    {
        Cy_ObjectPtrT<Cy_LoadRequestObject> request;
        return Load(target, kind, level, request);
    }
    Cy_ObjectPtrT<Cy_ResourceItem> Load(const std::string& target, int kind, int level,
                                        Cy_ObjectPtrT<Cy_LoadRequestObject>& request)
    {
        Cy_ObjectPtrT<Cy_ResourceItem> item;
        const Cy_XString url = X(m_peer.Url(target));
        // The caller gets an empty pointer here and has to check it before use.
        if (m_manager.MakeItem(url, item) != 0)
            return {};
        item->SetKindAndGlobal(kind, &m_host);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A refused request is therefore reported, but the item is still returned.
        EXPECT_EQ(0, GetLoadManager().RequestLoad(url, item.Get(), &m_manager, level, Cy_XString(), 1, 0, 30, 0, 30,
                                                  0, 1, 2, Cy_Buffer(), Cy_XString(), &m_host, request));
        return item;
    }
    static std::string Text(Cy_ResourceItem* item)
    {
        return static_cast<Cy_BaseResourceItem*>(item)->m_text.ToUtf8String();
    }

    // Destroyed in reverse order: the manager with its items goes first, then the host they point
    // to, then the server.
    lumrt_test::CommPeer m_peer;
    RoadHost m_host;
    Cy_ResourceManager m_manager;
};

TEST_F(LoadRoad, ARevalidatedEntryIsServedFromTheCacheOn304)
{
    Cy_CacheManager cache;
    ASSERT_EQ(0, cache.Open(X("demo"), X(m_peer.Folder() + "/"), X(m_peer.Url("/start.json")), 0));
    m_host.cache = &cache;
    // The quotation marks are part of the tag itself, so the server sends "d1" with them and the
    // second request has to repeat them.
    m_peer.SetRoutes(R"({"/d.txt": {"status": 200, "body": "default text", "headers": {"ETag": "\"d1\""}}})");
    auto first = Load("/d.txt", kResourceText, kCacheDefault);
    ASSERT_TRUE(m_host.WaitEnd(1));
    EXPECT_EQ(Text(first.Get()), "default text");
    // The entry is written just after the completion is delivered: the
    // second load is to find it.
    Cy_Buffer stored;
    // Polls the cache for up to 5000 rounds. Without this wait the second load could find no
    // entry, send no tag and get a 304 with nothing to serve.
    for (int i = 0; i < 5000 && cache.ReadContent(X(m_peer.Url("/d.txt")), stored) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // The new route has no body, so the text checked below can only come from the cache.
    m_peer.SetRoutes(R"({"/d.txt": {"status": 304, "reason": "Not Modified"}})");
    auto again = Load("/d.txt", kResourceText, kCacheDefault);
    ASSERT_TRUE(m_host.WaitEnd(2));
    EXPECT_EQ(m_host.Codes().back(), kLoadCompleteMessage);
    EXPECT_EQ(Text(again.Get()), "default text");
    const auto log = m_peer.LogLines();
    // One log line per request. The first must not carry the tag, as nothing was stored yet; the
    // second must. The searched text is the header pair in the log's JSON form, hence the escaped
    // quotes.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].find("If-None-Match"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find(R"(["If-None-Match", "\"d1\""])"), std::string::npos) << log[1];
    // The entry stays as it was.
    Cy_Buffer kept;
    ASSERT_EQ(0, cache.ReadContent(X(m_peer.Url("/d.txt")), kept));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kept.GetData()), size_t(kept.GetLength())), "default text");
    cache.Close();
}

TEST_F(LoadRoad, ALargeDatasetArrivesInPartsOfFiftyBlocks)
{
    // 120 blocks of 4096 bytes, each ending with a record separator.
    std::string body = "SSV:utf-8\x1E";
    // The head is 10 bytes, nine characters and the separator, so 4096 - 10 - 1 = 4085 fill
    // characters and one more separator make the first block exactly 4096 bytes.
    body += std::string(4096 - body.size() - 1, 'h') + '\x1E';
    for (int i = 1; i < 120; ++i)
        body += std::string(4095, char('a' + i % 26)) + '\x1E';
    m_peer.PutFile("big.ssv", body);
    auto item = Load("/big.ssv", kResourceDataset, 0);
    ASSERT_TRUE(m_host.WaitEnd(1));
    const std::vector<uint32_t> codes = m_host.Codes();
    // 120 blocks give a partial message at block 50 and another at block 100; the remaining 20
    // blocks come with the completion.
    EXPECT_EQ(codes, (std::vector<uint32_t>{kLoadPartialMessage, kLoadPartialMessage, kLoadCompleteMessage}));
    std::string delivered;
    Cy_XString fragment;
    auto* base = static_cast<Cy_BaseResourceItem*>(item.Get());
    // Takes the fragments in order of arrival until none is left.
    while (base->TakeFragment(fragment))
        delivered += fragment.ToUtf8String();
    // The body is plain ASCII, so characters and bytes count alike: 409600 of the 491520 were
    // delivered in parts.
    EXPECT_EQ(delivered.size(), 100u * 4096);
    // m_text holds only the rest after the last part, here 20 blocks or 81920 bytes. Adding it to
    // the fragments gives the whole body, which shows that nothing was lost or sent twice.
    delivered += Text(item.Get());
    EXPECT_EQ(delivered, body);
}

TEST_F(LoadRoad, ABinaryDatasetInPartsGivesTheTextOfTheWholeConversion)
{
    // Rows whose records straddle the block ends, well past 100 blocks.
    std::u16string ssv = u"SSV\x1E" u"Dataset:big\x1E" u"_RowType_\x1F" u"s:STRING(200)\x1F" u"n:INT(4)\x1E";
    // In the head above, the literal is split after \x1E because the D of Dataset is a hex digit
    // and would otherwise be read as part of the escape.
    for (int i = 0; i < 3000; ++i) {
        // The text is 150 to 186 characters long, changing from row to row, so record ends drift
        // across the 4096-byte blocks and do not settle at one offset.
        ssv += u"n\x1F" + std::u16string(size_t(150 + i % 37), char16_t(u'a' + i % 26)) + u"\x1F";
        for (char c : std::to_string(i))
            ssv += char16_t(c);
        ssv += u"\x1E";
    }
    ssv += u"\x1E";
    Cy_Buffer bin;
    ASSERT_GT(ConvertStreamData_SSVtoBIN(Cy_XString(ssv.data(), int32_t(ssv.size())), bin), 0);
    // Two parts need at least 100 blocks, and the margin keeps clear of that edge. A third part
    // would come at 150 blocks, so adding many rows changes the codes expected below.
    ASSERT_GT(bin.GetLength(), 110 * 4096);
    Cy_XString whole;
    // The yardstick: the same bytes converted in one go, against which the joined parts are
    // compared.
    ASSERT_GT(ConvertStreamData_BINtoSSV(bin, whole), 0);
    m_peer.PutFile("big.bin", std::string(reinterpret_cast<const char*>(bin.GetData()), size_t(bin.GetLength())));

    auto item = Load("/big.bin", kResourceDataset, 0);
    ASSERT_TRUE(m_host.WaitEnd(1));
    EXPECT_EQ(m_host.Codes(),
              (std::vector<uint32_t>{kLoadPartialMessage, kLoadPartialMessage, kLoadCompleteMessage}));
    std::u16string delivered;
    Cy_XString fragment;
    auto* base = static_cast<Cy_BaseResourceItem*>(item.Get());
    while (base->TakeFragment(fragment))
        delivered.append(fragment.GetString(), size_t(fragment.GetLength()));
    // Appended with explicit lengths, so the comparison covers the exact UTF-16 units and does not
    // stop at a zero one.
    delivered.append(base->m_text.GetString(), size_t(base->m_text.GetLength()));
    // Compared inside EXPECT_TRUE, so a mismatch does not print two very long strings; the check
    // of the sizes after it gives a readable number.
    EXPECT_TRUE(delivered == std::u16string(whole.GetString(), size_t(whole.GetLength())));
    EXPECT_EQ(delivered.size(), size_t(whole.GetLength()));
}

TEST_F(LoadRoad, AnAnswerTooLargeOrTooSlowFailsTheLoadAndLetsItGo)
{
    // The session is one object for the whole process, so both limits are remembered here and put
    // back at the end.
    const int32_t ceiling = Cy_HttpSession::Get().GetByteCeiling();
    const int32_t deadline = Cy_HttpSession::Get().GetDeadline();
    Cy_HttpSession::Get().SetByteCeiling(1000);
    Cy_HttpSession::Get().SetDeadline(1);
    // The bodies are 5000 bytes against a ceiling of 1000. The second route gives no length, so
    // there the excess shows only as the bytes come in. The third stalls for 4 against a deadline
    // of 1.
    m_peer.SetRoutes(R"({"/big.txt": {"body": "z", "repeat": 5000},
                        "/bignolength.txt": {"body": "z", "repeat": 5000, "length": "none"},
                        "/stalled.txt": {"body": "late", "stall": 4}})");
    struct Row {
        const char* target;
        int32_t code;
        const char* text;  // within the item's error message
    } rows[] = {
        {"/big.txt", 500, "the response is larger than the byte ceiling"},
        {"/bignolength.txt", 500, "the response is larger than the byte ceiling"},
        {"/stalled.txt", 408, "Operation timed out after"},  // libcurl counts the milliseconds
    };
    size_t ends = 0;
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_LoadRequestObject> request;
        // Taken before the load is asked for, so the time in the queues counts too. The bound of
        // three seconds is below the stall of 4, which shows that the deadline ended the load and
        // not the late answer.
        const auto start = std::chrono::steady_clock::now();
        Cy_ObjectPtrT<Cy_ResourceItem> item = Load(row.target, kResourceText, 0, request);
        ASSERT_TRUE(item && request) << row.target;
        // The host's count of ends runs on through the loop, so the rows wait for 1, 2 and 3.
        ASSERT_TRUE(m_host.WaitEnd(++ends)) << row.target;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << row.target;
        EXPECT_EQ(m_host.Codes().back(), kLoadFailedMessage) << row.target;
        EXPECT_EQ(item->m_state, -1) << row.target;
        EXPECT_EQ(item->m_errorCode, row.code) << row.target;
        const std::string message = item->m_errorMessage.ToUtf8String();
        EXPECT_NE(message.find(row.text), std::string::npos) << row.target << ": " << message;
        // Bytes received before the failure must not be left in the item as if they were its
        // content.
        EXPECT_EQ(Text(item.Get()), "") << row.target;
        // Nothing keeps the failed load: the item let go of it, the queues
        // are empty and only this test still counts it.
        for (int i = 0; i < 2000 && (GetLoadQueue().GetJobCount() > 0 || GetCommQueue().GetJobCount() > 0 ||
                                     request->GetRefCount() > 1);
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The loop above waits because the failure is posted before the workers have let go of the
        // load. It ends without a report when its rounds run out, so it is these checks that fail
        // when something is still held.
        EXPECT_FALSE(item->GetRequest()) << row.target;
        EXPECT_EQ(GetLoadQueue().GetJobCount(), 0) << row.target;
        EXPECT_EQ(GetCommQueue().GetJobCount(), 0) << row.target;
        // The one reference left is the local variable request.
        EXPECT_EQ(request->GetRefCount(), 1) << row.target;
    }
    Cy_HttpSession::Get().SetByteCeiling(ceiling);
    Cy_HttpSession::Get().SetDeadline(deadline);
}

}  // namespace
}  // namespace lumrt
