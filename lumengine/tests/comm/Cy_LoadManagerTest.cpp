// The load manager's own road: the sandbox rule and the application host
// it looks at, local files, fresh cache entries served inside the call,
// and the cancel of a queued load. The network side is stood in for by a
// sender that records what reached it.
#include "lumengine/comm/Cy_LoadManager.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_CookieManager.h"
#include "lumengine/comm/Cy_QueueManager.h"
#include "lumengine/comm/Cy_ResourceManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace lumrt {
namespace {

// The byte count is passed explicitly and cast to int32_t. The result of SetUtf8 is dropped, so a
// failed conversion would show up only as a mismatch in a later check.
Cy_XString X(const std::string& text)
{
    Cy_XString out;
    (void)out.SetUtf8(text.data(), int32_t(text.size()));
    return out;
}

std::string S(const Cy_XString& text) { return text.ToUtf8String(); }

// The platform global as the load manager sees it, recording the posts.
class Host : public Cy_LoadHost {
public:
    // Runs on the test's thread for loads that complete inside the call and on a load worker for
    // queued ones, hence the lock. The item is kept as a raw pointer without a reference, so a
    // recorded post does not keep its item alive.
    int PostLoadMessage(uint32_t code, int32_t value, Cy_ResourceItem* item) override
    {
        std::lock_guard<std::mutex> held(m_lock);
        posts.push_back({code, value, item});
        m_changed.notify_all();
        return 0;
    }
    bool HasPlatformWindow() const override { return true; }
    bool ReportToBootstrap(const Cy_XString&, const Cy_Buffer&, bool) override { return false; }
    Cy_CacheManager* GetCacheManager() override { return cache; }
    // Gives the same field as GetStartUrl, so one assignment to applicationUrl moves both the host
    // the sandbox looks at and the URL the cookies are read for.
    Cy_XString GetApplicationUrl() override { return X(applicationUrl); }
    bool IsEnvironmentPrepared() override { return true; }
    // Turns the flag into the host's answer: validDomain 1 gives 0 (accepted), 0 gives -1
    // (refused). The counter is not under m_lock; the tests read it right after RequestLoad has
    // returned.
    int CheckValidDomain(const Cy_XString&) override
    {
        ++domainChecks;
        return validDomain ? 0 : -1;
    }
    int IsAccessPermitted(int) override { return permitted; }
    int IsTrustDomain(const Cy_XString&) override { return 0; }
    int ConfirmUntrustedAccess(const Cy_XString&, int) override { return confirm; }
    void ShowSandboxNotice(const Cy_XString& text) override { notices.push_back(S(text)); }
    // Records the path before answering, so a test can see which form of the name reached the host
    // even when the access is refused.
    int CheckFileAccess(const Cy_XString& path) override
    {
        fileChecks.push_back(S(path));
        return fileAccess;
    }
    Cy_CookieManager* GetCookieManager() override { return cookies; }
    Cy_XString GetStartUrl() override { return X(applicationUrl); }

    struct Post {
        uint32_t code;
        int32_t value;
        Cy_ResourceItem* item;
    };
    // Waits until count posts arrived (or ten seconds passed).
    bool WaitPosts(size_t count)
    {
        std::unique_lock<std::mutex> held(m_lock);
        // The count covers the posts since the fixture was built, not since this call. The
        // predicate is tested before sleeping, so posts that came earlier satisfy it at once;
        // false means the time ran out.
        return m_changed.wait_for(held, std::chrono::seconds(10), [&] { return posts.size() >= count; });
    }
    // Hands out a copy made under the lock, so a test can index it while workers go on posting.
    std::vector<Post> Posts()
    {
        std::lock_guard<std::mutex> held(m_lock);
        return posts;
    }

    // Both managers are borrowed and null until a test sets them; a test without a cache or a
    // cookie store runs with the null answers.
    Cy_CacheManager* cache = nullptr;
    Cy_CookieManager* cookies = nullptr;
    int fileAccess = 0;
    std::vector<std::string> fileChecks;
    std::string applicationUrl = "http://app.example.com/start.json";
    int validDomain = 1;
    int permitted = 1;
    int confirm = 1;
    int domainChecks = 0;
    std::vector<std::string> notices;

private:
    // Guards posts only. The other fields are plain and are set by the tests before the load that
    // reads them.
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Post> posts;
};

// Atomic because two workers may run the sender while the test reads the count. It is a global
// because SetSender takes a plain function, which has no place for state of its own.
std::atomic<int> s_sent{0};

// Stands in for the network by failing the load on the spot. The status is set before
// FireResponse, so that it is in place when the failure is handled; without that call the load
// would not end and WaitPosts would run into its limit.
int CountingSender(const Cy_XString&, Cy_LoadRequestObject* load)
{
    ++s_sent;
    load->m_statusCode = 500;
    (void)load->FireResponse(kRequestFailed, nullptr);
    return 0;
}

// The load queue belongs to the process and is shared by the tests here. SetUp starts no workers,
// so a load that goes to the queue stays there and can be counted with GetJobCount until the test
// calls StartLoadWorkers.
class LoadManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be a writable array: mkdtemp replaces the six X characters in place, and the
        // result is the folder's name.
        char pattern[] = "/tmp/lumrt-loads-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        s_sent = 0;
        Cy_LoadManager::SetSender(&CountingSender);
    }
    // The order matters. The queue is emptied first, then the workers are stopped, and only then
    // is the sender taken away, since a worker may call it until it has stopped. The folder goes
    // last.
    void TearDown() override
    {
        // Jobs left queued would meet the next test's workers.
        if (GetLoadQueue().GetRequestedCount() == 0)
            StartLoadWorkers();
        Drain();
        (void)GetLoadQueue().StopQueueHandler(5000);
        Cy_LoadManager::SetSender(nullptr);
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(m_folder, ignored);
    }
    // Jobs queued before the start wait for a signal of the new event.
    void StartLoadWorkers()
    {
        ASSERT_EQ(GetLoadQueue().StartQueueHandler(2), 2);
        GetLoadQueue().SignalQueue();
    }
    // Waits until the load queue has no job left.
    void Drain()
    {
        // Gives up silently after 2000 rounds, about two seconds or more. A count of zero means
        // that the jobs have left the queue; the last one may still be running on its worker.
        for (int i = 0; i < 2000 && GetLoadQueue().GetJobCount() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Makes the item, ties it to the host and then asks for the load. A failed MakeItem gives -2,
    // which keeps it apart from the 0 and -1 that the tests expect of RequestLoad itself.
    int Load(const std::string& url, int kind, int level, Cy_ObjectPtrT<Cy_ResourceItem>& item,
             Cy_ObjectPtrT<Cy_LoadRequestObject>& request, int async = 1)
    {
        if (m_manager.MakeItem(X(url), item) != 0)
            return -2;
        item->SetKindAndGlobal(kind, &m_host);
        return GetLoadManager().RequestLoad(X(url), item.Get(), &m_manager, level, Cy_XString(), async, 0, 30, 0, 30,
                                            0, 1, 2, Cy_Buffer(), Cy_XString(), &m_host, request);
    }
    // The cast is unchecked and relies on MakeItem having made a Cy_BaseResourceItem for the URL.
    static std::string Text(Cy_ResourceItem* item) { return S(static_cast<Cy_BaseResourceItem*>(item)->m_text); }

    std::string m_folder;
    Host m_host;
    // Declared after the host, so it is destroyed before it: the items were given a pointer to
    // m_host.
    Cy_ResourceManager m_manager;
};

TEST_F(LoadManager, TheSandboxLooksAtTheApplicationsHost)
{
    struct Row {
        const char* application;
        int checked;
    } rows[] = {
        {"http://localhost/app/start.json", 0},
        {"http://LOCALHOST:8080/start.json", 0},
        {"http://127.0.0.1:9/start.json", 0},
        {"http://localhost.evil.example/start.json", 1},
        {"http://evil.example/localhost/start.json", 1},
        {"http://127.0.0.10/start.json", 1},
    };
    for (const Row& row : rows) {
        m_host.applicationUrl = row.application;
        // Reset for each row, so that the expected value is 0 or 1 and not a running total.
        m_host.domainChecks = 0;
        Cy_ObjectPtrT<Cy_ResourceItem> item;
        Cy_ObjectPtrT<Cy_LoadRequestObject> request;
        EXPECT_EQ(Load("http://other.example/a.txt", kResourceText, 0, item, request), 0) << row.application;
        EXPECT_EQ(m_host.domainChecks, row.checked) << row.application;
    }
}

// With validDomain 1 the request carries the application's URL as m_startUrl. With 0 the field
// stays empty, yet the load still goes on, because permitted and confirm keep their default of 1.
// The cookie manager is handed over in both cases.
TEST_F(LoadManager, TheApplicationsCookiesGoToItsOwnDomainOnly)
{
    Cy_CookieManager store;
    m_host.cookies = &store;
    struct Row {
        int validDomain;
        const char* startUrl;  // the URL the request's cookies are read for
    } rows[] = {{1, "http://app.example.com/start.json"}, {0, ""}};
    for (const Row& row : rows) {
        m_host.validDomain = row.validDomain;
        m_host.domainChecks = 0;
        Cy_ObjectPtrT<Cy_ResourceItem> item;
        Cy_ObjectPtrT<Cy_LoadRequestObject> request;
        // A trusted answer lets the foreign load go on.
        EXPECT_EQ(Load("http://other.example/c.txt", kResourceText, 0, item, request), 0);
        ASSERT_TRUE(request);
        EXPECT_EQ(S(request->m_startUrl), row.startUrl) << row.validDomain;
        EXPECT_EQ(request->m_cookieManager, &store);
        EXPECT_EQ(m_host.domainChecks, 1) << "asked once for the cookies and the sandbox";
    }
    StartLoadWorkers();
    // Both loads were queued, and each ends in one post through the sender's failure.
    ASSERT_TRUE(m_host.WaitPosts(2));
}

TEST_F(LoadManager, ARefusedDomainShowsTheNoticeAndQueuesNothing)
{
    m_host.validDomain = 0;
    struct Row {
        int permitted;
        int confirm;
        int expected;
    } rows[] = {{0, 1, -1}, {1, 0, -1}, {1, 1, 0}};
    // Traced by row: permitted 0 refuses although confirm is 1; permitted 1 with confirm 0 refuses
    // as well; only 1 and 1 let the load through. The accepted row has to come last, since its job
    // stays queued and would break the count of 0 expected of a refused row.
    for (const Row& row : rows) {
        m_host.permitted = row.permitted;
        m_host.confirm = row.confirm;
        m_host.notices.clear();
        Cy_ObjectPtrT<Cy_ResourceItem> item;
        Cy_ObjectPtrT<Cy_LoadRequestObject> request;
        // The two leading blanks are there on purpose: the notice is expected to show the URL
        // without them.
        const std::string url = "  http://outside.example/x.txt";
        EXPECT_EQ(Load(url, kResourceText, 0, item, request), row.expected);
        if (row.expected == -1) {
            ASSERT_EQ(m_host.notices.size(), 1u);
            EXPECT_EQ(m_host.notices[0], "Try to Access Unsafe Domain.\nPlease note.\n\nhttp://outside.example/x.txt");
            EXPECT_EQ(GetLoadQueue().GetJobCount(), 0);
        } else {
            EXPECT_TRUE(m_host.notices.empty());
            EXPECT_EQ(GetLoadQueue().GetJobCount(), 1);
        }
    }
    StartLoadWorkers();
    ASSERT_TRUE(m_host.WaitPosts(1));
    // Of the three rows only the accepted one reached the sender.
    EXPECT_EQ(s_sent, 1);
}

// No worker is started here, so the posts that are checked can only come from the calling thread,
// within RequestLoad.
TEST_F(LoadManager, LocalFilesCompleteInsideTheCall)
{
    const std::string file = m_folder + "/local.txt";
    std::ofstream(file) << "local bytes";
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    Cy_ObjectPtrT<Cy_LoadRequestObject> request;
    ASSERT_EQ(Load("file://" + file, kResourceText, 0, item, request), 0);
    ASSERT_EQ(m_host.Posts().size(), 1u);
    EXPECT_EQ(m_host.Posts()[0].code, kLoadCompleteMessage);
    EXPECT_EQ(Text(item.Get()), "local bytes");
    EXPECT_EQ(GetLoadQueue().GetJobCount(), 0);

    Cy_ObjectPtrT<Cy_ResourceItem> missing;
    // The failure is reported three ways: the call returns -1, a failure message is posted, and
    // the item holds state -1 with the full URL, scheme included, as its error text.
    EXPECT_EQ(Load("file://" + file + ".none", kResourceText, 0, missing, request), -1);
    ASSERT_EQ(m_host.Posts().size(), 2u);
    EXPECT_EQ(m_host.Posts()[1].code, kLoadFailedMessage);
    EXPECT_EQ(missing->m_state, -1);
    EXPECT_EQ(S(missing->m_errorMessage), "file://" + file + ".none");
    EXPECT_EQ(s_sent, 0);

    // A folder the application may not reach fails like a missing file.
    m_host.fileAccess = -1;
    m_host.fileChecks.clear();
    Cy_ObjectPtrT<Cy_ResourceItem> refused;
    EXPECT_EQ(Load("file://" + file, kResourceText, 0, refused, request), -1);
    EXPECT_EQ(m_host.fileChecks, std::vector<std::string>{file});
    ASSERT_EQ(m_host.Posts().size(), 3u);
    EXPECT_EQ(m_host.Posts()[2].code, kLoadFailedMessage);
    EXPECT_EQ(Text(refused.Get()), "");
    EXPECT_EQ(S(refused->m_errorMessage), "file://" + file);
}

TEST_F(LoadManager, FreshCacheEntriesCompleteInsideTheCall)
{
    Cy_CacheManager cache;
    ASSERT_EQ(cache.Open(X("demo"), X(m_folder + "/"), X("http://h/start.json"), 0), 0);
    m_host.cache = &cache;
    const Cy_Buffer bytes("cached", 6);
    // The two entries differ only in URL and cache level. The strings t and d are the validators
    // that come back below as m_etag and m_lastModified.
    ASSERT_EQ(cache.AddCache(X("http://h/s.txt"), X(""), X("t"), X("d"), kCacheSession, bytes), 0);
    ASSERT_EQ(cache.AddCache(X("http://h/d.txt"), X(""), X("t"), X("d"), kCacheDefault, bytes), 0);
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    Cy_ObjectPtrT<Cy_LoadRequestObject> request;
    // A session entry is used as it stands: the text is in the item when the call returns, and no
    // job was queued.
    ASSERT_EQ(Load("http://h/s.txt", kResourceText, kCacheSession, item, request), 0);
    EXPECT_EQ(Text(item.Get()), "cached");
    EXPECT_EQ(GetLoadQueue().GetJobCount(), 0);
    // A default entry goes out again with its validators.
    Cy_ObjectPtrT<Cy_ResourceItem> other;
    ASSERT_EQ(Load("http://h/d.txt", kResourceText, kCacheDefault, other, request), 0);
    EXPECT_EQ(GetLoadQueue().GetJobCount(), 1);
    EXPECT_EQ(request->m_cacheState, kCacheStateRevalidate);
    EXPECT_EQ(S(request->m_etag), "t");
    EXPECT_EQ(S(request->m_lastModified), "d");
    cache.Close();
}

TEST_F(LoadManager, CancellingAQueuedLoadCallsBackOnceAndSendsNothing)
{
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    Cy_ObjectPtrT<Cy_LoadRequestObject> request;
    // With no worker running, the load is certain to be still in the queue when the cancel comes.
    ASSERT_EQ(Load("http://h/never.txt", kResourceDataset, 0, item, request), 0);
    m_manager.Lock();
    EXPECT_EQ(GetLoadManager().CancelLoad(request.Get()), 0);
    m_manager.Unlock();
    StartLoadWorkers();
    ASSERT_TRUE(m_host.WaitPosts(1));
    // Draining before the posts are read gives a second, unwanted callback time to appear;
    // WaitPosts alone is content with the first.
    Drain();
    const auto posts = m_host.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].code, kLoadCancelledMessage);
    EXPECT_EQ(item->m_state, -9);
    EXPECT_EQ(s_sent, 0);
    // A finished load is not cancelled again.
    EXPECT_EQ(GetLoadManager().CancelLoad(request.Get()), 0);
    Drain();
    EXPECT_EQ(m_host.Posts().size(), 1u);
}

}  // namespace
}  // namespace lumrt
