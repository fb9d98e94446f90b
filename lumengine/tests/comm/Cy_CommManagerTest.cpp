// The communication manager against a loopback server: the header set of
// a load, compressed bodies, the answers 200, 304, redirects and failures
// as load-response jobs, downloads, a cancel during the read, a failed
// send and the multipart upload, all through real worker queues.
#include "lumengine/comm/Cy_CommManager.h"

#include "lumengine/comm/Cy_CookieManager.h"
#include "lumengine/tests/comm/CommPeer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace lumrt {
namespace {

using lumrt_test::CommPeer;

// No length is passed, so the text ends at its first zero byte.
Cy_XString Text(const std::string& utf8)
{
    Cy_XString text;
    text.SetUtf8(utf8.c_str());
    return text;
}

// The load side: records every load-response job and the blocks it got.
class TestLoadOwner : public Cy_JobManager {
public:
    // Runs on a worker thread while the test thread waits in WaitEnd, so everything recorded here
    // is guarded by m_mutex.
    int ProcessResponse(Cy_RequestObject* request, int code) override
    {
        // The cast holds because the fixture hands out this owner only to TestLoad objects.
        auto* load = static_cast<Cy_CommLoadRequest*>(request);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_codes.push_back(code);
        // Blocks are counted apart from jobs, since a job takes whatever is pending, possibly
        // nothing: the final job of the first test brings no block of its own.
        for (auto& item : load->TakePendingItems()) {
            auto* block = static_cast<Cy_LoadResponseItem*>(item.Get());
            m_data.append(reinterpret_cast<const char*>(block->m_data.GetData()), size_t(block->m_data.GetLength()));
            ++m_blocks;
        }
        // Code 4 reports progress and is followed by more jobs; any other code ends the load, so
        // only then is there something to wake for.
        if (code != 4)
            m_cv.notify_all();
        return 0;
    }
    int OnRequestStateChanged(Cy_RequestObject* request) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The state read here is still the old one, so m_changes shows that a change was
        // announced, not what the state became. Use WaitState for that.
        m_changes.push_back(request->GetState());
        m_cv.notify_all();
        return 0;
    }
    // Waits for the final job (or a state change); false after 10 s.
    bool WaitEnd()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition looks at what was recorded, so a load that ended before the wait began
        // returns at once.
        return m_cv.wait_for(lock, std::chrono::seconds(10), [this] {
            return (!m_codes.empty() && m_codes.back() != 4) || !m_changes.empty();
        });
    }
    // Needed between two loads in one test: a final code left from the first would end the wait
    // for the second immediately.
    void Reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_codes.clear();
        m_changes.clear();
        m_data.clear();
        m_blocks = 0;
    }
    // Returns a copy made under the lock, so the caller can compare it while workers go on
    // recording.
    std::vector<int> Codes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_codes;
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<int> m_codes;
    std::vector<int> m_changes;
    std::string m_data;
    int m_blocks = 0;
};

// The owner hears of a change before the new state is stored: wait for
// the state itself.
bool WaitState(Cy_RequestObject* request, int32_t state)
{
    // The steady clock keeps the ten seconds right even if the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (request->GetState() != state) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A load that can cancel itself while its answer is being read, at an exact block, which a cancel
// from the test thread could not hit reliably.
class TestLoad : public Cy_CommLoadRequest {
public:
    void AddPendingItem(Cy_ResponseItem* item) override
    {
        // The block is queued before the cancel, so the block that triggers it still counts as
        // received.
        Cy_CommLoadRequest::AddPendingItem(item);
        if (++m_items == m_cancelAfter)
            SetState(kRequestCancelled);
    }
    int m_items = 0;
    // The count starts at 1, so the default of -1 never matches and the load runs to its end.
    int m_cancelAfter = -1;
};

class Cy_CommManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        // The skip leaves SetUp here, with the queues neither connected nor started. TearDown runs
        // all the same, so its stop calls must cope with that.
        if (!m_peer.Start(why))
            GTEST_SKIP() << why;
        // Queues and manager are connected before the handlers start, so no worker can pick up a
        // job without its manager.
        m_manager.SetQueues(&m_loadQueue, &m_commQueue);
        m_commQueue.SetJobManager(&m_manager);
        m_loadQueue.StartQueueHandler(2);
        m_commQueue.StartQueueHandler(3);
    }
    void TearDown() override
    {
        // The comm queue is stopped first because its work produces jobs for the load queue. Both
        // are stopped before the members are destroyed, which begins with m_owner, the last one
        // declared.
        m_commQueue.StopQueueHandler(-1);
        m_loadQueue.StopQueueHandler(-1);
    }
    // The type packs two values: the format in the high byte and the kind in the low byte. So
    // 0x0204 is format 2 with kind 4, and the default 3 is format 0 with kind 3.
    Cy_ObjectPtrT<TestLoad> MakeLoad(const std::string& target, int32_t type = 3)
    {
        Cy_ObjectPtrT<TestLoad> load(new TestLoad());
        load->SetName(Text(m_peer.Url(target)));
        // A plain pointer to a fixture member, so a load must not report anything after the
        // fixture is gone.
        load->m_owner = &m_owner;
        load->m_type = uint16_t(type);
        load->SetState(kRequestStarted);
        return load;
    }
    void Run(TestLoad* load)
    {
        // A failed ASSERT leaves only Run, not the test that called it; the checks after the call
        // still execute. When Run returns, the load has reported its end, but its new state may
        // not be stored yet.
        ASSERT_EQ(m_manager.CreateCommRequest(load->GetName(), load), 0);
        ASSERT_TRUE(m_owner.WaitEnd());
    }

    CommPeer m_peer;
    Cy_QueueManager m_loadQueue;
    Cy_QueueManager m_commQueue;
    Cy_CommManager m_manager;
    TestLoadOwner m_owner;
};

TEST_F(Cy_CommManagerTest, ATextLoadSendsItsHeaderSetAndStreamsTheBody)
{
    m_peer.SetRoutes(R"({"/app/data.xml": {"body": "<r>0123456789</r>", "repeat": 600,
        "headers": {"ETag": "\"v2\"", "Last-Modified": "Tue, 01 Dec 2026 10:00:00 GMT",
                    "Set-Cookie": ["sid=42; Path=/", "theme=dark"]}}})");
    Cy_CookieManager cookies;
    // The cookie is filed under the same address that the load names as its m_startUrl below, and
    // it goes out with the request for data.xml.
    cookies.AddCookie(Text(m_peer.Url("/app/start.json")), Text("user"), Text("kim"));
    auto load = MakeLoad("/app/data.xml");
    load->m_cookieManager = &cookies;
    load->m_startUrl = Text(m_peer.Url("/app/start.json"));
    load->m_baseUrl = Text(m_peer.Url("/app/"));
    // This field works both ways: its value is sent as If-None-Match, then the ETag of the answer
    // replaces it, so "v1" goes out and "v2" is read back.
    load->m_etag = Text("\"v1\"");
    load->m_headers.emplace_back(Text("X-Form"), Text("main"));
    // The load's own set already has a Cache-Control header. This one takes over its value but
    // keeps its place, so it is expected second in the list while the new X-Form comes last.
    load->m_headers.emplace_back(Text("Cache-Control"), Text("max-age=0"));
    Run(load.Get());
    // One progress job for each of the three blocks, then the final 1.
    EXPECT_EQ(m_owner.Codes(), (std::vector<int>{4, 4, 4, 1}));
    std::string expected;
    for (int i = 0; i < 600; ++i)
        expected += "<r>0123456789</r>";
    EXPECT_EQ(m_owner.m_data, expected);
    EXPECT_EQ(m_owner.m_blocks, 3);  // 10200 bytes: 4096, 4096, 2008
    EXPECT_EQ(load->m_statusCode, 200);
    EXPECT_EQ(load->m_etag.ToUtf8String(), "\"v2\"");
    EXPECT_EQ(load->m_lastModified.ToUtf8String(), "Tue, 01 Dec 2026 10:00:00 GMT");
    // Only the name and value of each cookie are kept: "sid=42; Path=/" loses its path, and the
    // two are joined with "; ".
    EXPECT_EQ(load->m_responseCookies.ToUtf8String(), "sid=42; theme=dark");

    const auto requests = m_peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& sent = requests[0];
    EXPECT_EQ(sent.method, "GET");
    // The header block in its order: the cookie first, then the load's set,
    // a later header of a name replacing the earlier one in place.
    std::vector<std::string> names;
    for (const auto& header : sent.headers)
        names.push_back(header.first);
    // Names are matched exactly, including case, and other headers are passed over, so what the
    // HTTP client adds by itself does not matter. A header sent twice would appear twice in seen
    // and fail the comparison.
    const std::vector<std::string> own = {"Cookie",  "Cache-Control", "Connection",   "Content-Type",
                                          "Referer", "If-None-Match", "X-Form"};
    std::vector<std::string> seen;
    for (const std::string& name : names)
        if (std::find(own.begin(), own.end(), name) != own.end())
            seen.push_back(name);
    EXPECT_EQ(seen, own);
    EXPECT_EQ(sent.Header("Cookie"), "user=kim");
    EXPECT_EQ(sent.Header("Cache-Control"), "max-age=0");
    EXPECT_EQ(sent.Header("Connection"), "Close");
    EXPECT_EQ(sent.Header("Content-Type"), "text/xml");
    EXPECT_EQ(sent.Header("Referer"), m_peer.Url("/app/"));
    EXPECT_EQ(sent.Header("If-None-Match"), "\"v1\"");
    // Starts as true so that the false expected below can only come from Header.
    bool found = true;
    sent.Header("Accept-Encoding", &found);
    EXPECT_FALSE(found);
}

std::string Gunzip(const std::string& bytes)
{
    z_stream stream{};
    // 15 is the largest window and the added 16 makes zlib expect a gzip wrapper instead of its
    // own, so a plain zlib body would not unpack here.
    inflateInit2(&stream, 15 + 16);
    // The room is fixed at 65536 bytes. The body tested here has 2019 (9 + 2000 + 10); a longer
    // one than the buffer would come back cut off.
    std::string out(1 << 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    inflate(&stream, Z_FINISH);
    // total_out is what was really written; without the trim the zero padding would be part of the
    // text.
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

TEST_F(Cy_CommManagerTest, APostWithTheCompressFlagSendsAGzipBody)
{
    m_peer.SetRoutes(R"({"/svc": {"body": "done"}})");
    const std::string body = "<dataset>" + std::string(2000, 'a') + "</dataset>";
    // The uncompressed pass is the counterpart: same load, same body, but no Accept-Encoding
    // header and the bytes sent as they are.
    for (int compress : {1, 0}) {
        SCOPED_TRACE(compress);
        m_owner.Reset();
        auto load = MakeLoad("/svc", 0x0204);
        load->m_body.Set(body.data(), int32_t(body.size()));
        load->m_compress = compress;
        load->m_keepAlive = 1;
        Run(load.Get());
        // The log keeps growing over both passes and is in arrival order, so the last entry
        // belongs to this pass.
        const auto sent = m_peer.Requests().back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.Header("Content-Type"), "application/octet-stream");
        EXPECT_EQ(sent.Header("Connection"), "Keep-Alive");
        bool found = false;
        EXPECT_EQ(sent.Header("Accept-Encoding", &found), compress ? "gzip, deflate" : "");
        EXPECT_EQ(found, compress == 1);
        if (compress) {
            ASSERT_GE(sent.body.size(), 2u);
            // These two bytes open every gzip stream, which tells it from a zlib or raw deflate
            // body.
            EXPECT_EQ(uint8_t(sent.body[0]), 0x1F);
            EXPECT_EQ(uint8_t(sent.body[1]), 0x8B);
            EXPECT_LT(sent.body.size(), body.size());
            EXPECT_EQ(Gunzip(sent.body), body);
        } else {
            EXPECT_EQ(sent.body, body);
        }
    }
}

// One route and what its load must end with. No case expects a block, although some error answers
// have a body: the text of a 404 or 500 page does not reach the owner as data.
struct AnswerCase {
    const char* route;
    int finalCode;
    int status;
    const char* errorText;  // "" for the request's own URL, nullptr: unchecked
    int blocks;
};

TEST_F(Cy_CommManagerTest, AnswersBecomeLoadResponseJobs)
{
    // Redirects are not followed: the load fails and names the target.
    static const char kElse[] = "http://127.0.0.1:9/else";
    m_peer.SetRoutes(R"({"/same": {"status": 304},
                        "/gone": {"status": 500, "body": "server broke"},
                        "/missing": {"status": 404, "body": "no such page"},
                        "/moved": {"status": 301, "headers": {"Location": "http://127.0.0.1:9/else"}},
                        "/found": {"status": 302, "headers": {"Location": "http://127.0.0.1:9/else"}},
                        "/proxy": {"status": 305, "headers": {"Location": "http://127.0.0.1:9/else"}},
                        "/again": {"status": 307, "headers": {"Location": "http://127.0.0.1:9/else"}},
                        "/auth": {"status": 401, "body": "who are you"},
                        "/empty": {"status": 200, "body": ""}})");
    const AnswerCase cases[] = {
        {"/same", 1, 304, nullptr, 0},  {"/gone", -1, 500, "", 0}, {"/missing", -1, 404, "", 0},
        {"/moved", -1, 301, kElse, 0},  {"/found", -1, 302, kElse, 0}, {"/proxy", -1, 305, kElse, 0},
        {"/again", -1, 307, kElse, 0},  {"/auth", -1, 401, "", 0},     {"/empty", 1, 200, nullptr, 0},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.route);
        m_owner.Reset();
        auto load = MakeLoad(c.route);
        load->m_etag = Text("\"v1\"");
        Run(load.Get());
        // Exactly one job is expected, so an answer without delivered data sends no progress
        // before its end.
        EXPECT_EQ(m_owner.Codes(), std::vector<int>{c.finalCode});
        EXPECT_EQ(load->m_statusCode, c.status);
        EXPECT_EQ(m_owner.m_blocks, c.blocks);
        // Tests the first character: an empty text stands for the URL of the request itself, as
        // for "/gone", while the redirects expect the address from their Location header.
        if (c.errorText)
            EXPECT_EQ(load->m_errorText.ToUtf8String(), *c.errorText ? c.errorText : m_peer.Url(c.route));
    }
}

TEST_F(Cy_CommManagerTest, ADownloadWritesTheFileAndQueuesNoProgress)
{
    m_peer.SetRoutes(R"({"/file.bin": {"body": "0123456789abcdef", "repeat": 1000},
                        "/broken.bin": {"body": "0123456789abcdef", "repeat": 1000, "length": "more"}})");
    const std::string path = m_peer.Folder() + "/saved.bin";
    auto load = MakeLoad("/file.bin", kLoadKindDownload);
    // For a download m_body holds the path of the file to write, not bytes to send; the request
    // goes out as a GET.
    load->m_body.Set(path.data(), int32_t(path.size()));
    Run(load.Get());
    // As a text load these 16000 bytes would arrive in 4096-byte blocks with a progress job for
    // each; here the end is the only job.
    EXPECT_EQ(m_owner.Codes(), std::vector<int>{1});
    std::ifstream file(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved.size(), 16000u);
    const auto sent = m_peer.Requests().back();
    EXPECT_EQ(sent.method, "GET");
    bool found = true;
    sent.Header("Content-Type", &found);
    EXPECT_FALSE(found);

    // A body that breaks off leaves neither the target nor a temporary
    // file behind.
    m_owner.Reset();
    const std::string brokenPath = m_peer.Folder() + "/broken.bin";
    auto broken = MakeLoad("/broken.bin", kLoadKindDownload);
    broken->m_body.Set(brokenPath.data(), int32_t(brokenPath.size()));
    Run(broken.Get());
    EXPECT_EQ(m_owner.Codes(), std::vector<int>{-1});
    // Looks for the name anywhere in the file name, so a temporary file named after the target
    // with something added is found too.
    for (const auto& entry : std::filesystem::directory_iterator(m_peer.Folder()))
        EXPECT_EQ(entry.path().filename().string().find("broken.bin"), std::string::npos) << entry.path();

    // A file that cannot be made fails the load.
    m_owner.Reset();
    auto bad = MakeLoad("/file.bin", kLoadKindDownload);
    // The parent folders do not exist, and the load is expected to fail rather than create them.
    // The route itself is the one that worked above, so only the file can be the cause.
    const std::string nowhere = m_peer.Folder() + "/no/such/folder/x.bin";
    bad->m_body.Set(nowhere.data(), int32_t(nowhere.size()));
    Run(bad.Get());
    EXPECT_EQ(m_owner.Codes(), std::vector<int>{-1});
}

TEST_F(Cy_CommManagerTest, ACancelDuringTheReadStopsItAndEndsWithMinusNine)
{
    m_peer.SetRoutes(R"({"/big": {"body": "x", "repeat": 40000}})");
    auto load = MakeLoad("/big");
    // The body of 40000 bytes would take ten blocks. The cancel comes with the second, so 8192
    // bytes arrive and the other eight blocks do not.
    load->m_cancelAfter = 2;
    Run(load.Get());
    const auto codes = m_owner.Codes();
    ASSERT_FALSE(codes.empty());
    // Only the last code is checked, because how many progress jobs run before it depends on how
    // the workers are scheduled.
    EXPECT_EQ(codes.back(), -9);
    EXPECT_EQ(m_owner.m_data.size(), 2u * 4096u);
}

TEST_F(Cy_CommManagerTest, ACancelDuringTheSendBreaksTheTransferOffQuietly)
{
    m_peer.SetRoutes(R"({"/slow": {"body": "late", "delay": 8}})");
    auto load = MakeLoad("/slow");
    load->m_trace = 0;
    const auto start = std::chrono::steady_clock::now();
    // Run is no use here: it waits for a report to the owner, and this load must end without one.
    ASSERT_EQ(m_manager.CreateCommRequest(load->GetName(), load.Get()), 0);
    // A line in the server's log proves that the request has arrived, so the cancel falls while
    // the worker is waiting for the answer.
    const auto seen = [&] { return !m_peer.LogLines().empty(); };
    while (!seen() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(seen());
    // The state is set before the transfer is broken off, so that the worker coming back from it
    // finds a cancelled load and not one that failed to send.
    load->SetState(kRequestCancelled);
    load->CancelComm();
    while (load->InExchange() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(load->InExchange());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(load->GetState(), kRequestCancelled);
    EXPECT_TRUE(m_owner.Codes().empty());
    // m_changes is read directly and needs the lock. Codes() takes the same mutex, which is not
    // recursive, so it has to be called before this line.
    std::lock_guard<std::mutex> lock(m_owner.m_mutex);
    EXPECT_TRUE(m_owner.m_changes.empty());
}

TEST_F(Cy_CommManagerTest, AFailedSendFailsTheLoadOnTheWorker)
{
    // A port nothing listens on: the connect fails.
    auto load = MakeLoad("/x");
    load->SetName(Text("http://127.0.0.1:1/x"));
    load->m_trace = 0;
    Run(load.Get());
    // No load-response job comes from a failed send; the owner hears of it as a state change, and
    // that is what ends the wait in Run.
    EXPECT_TRUE(m_owner.Codes().empty());
    EXPECT_TRUE(WaitState(load.Get(), kRequestFailed));
    // No server answered, yet the load carries status 500, so the status alone does not tell this
    // from a real server error. The error text does.
    EXPECT_EQ(load->m_statusCode, 500);
    // rfind with position 0 tests for a prefix: the text must begin with the URL and ": ", and the
    // reason after it is left open.
    EXPECT_EQ(load->m_errorText.ToUtf8String().rfind("http://127.0.0.1:1/x: ", 0), 0u);

    // A URL the client refuses fails the same way.
    m_owner.Reset();
    auto refused = MakeLoad("/x");
    refused->SetName(Text("gopher://127.0.0.1/x"));
    Run(refused.Get());
    EXPECT_TRUE(WaitState(refused.Get(), kRequestFailed));
}

TEST_F(Cy_CommManagerTest, AnUploadLoadSendsTheMultipartBody)
{
    m_peer.SetRoutes(R"({"/up": {"body": "stored"}})");
    m_peer.PutFile("a.dat", "AAAA");
    // Parts are separated by semicolons: the path of a file to send, then a field name between
    // double asterisks, then its value. The file becomes the part "upfile0" and the field becomes
    // "ds_command" with the value "save".
    const std::string description = m_peer.Root() + "/a.dat;**ds_command**;save";
    auto load = MakeLoad("/up", (kLoadFormatMultipart << 8) | kLoadKindUpload);
    load->m_body.Set(description.data(), int32_t(description.size()));
    Run(load.Get());
    EXPECT_EQ(m_owner.Codes().back(), 1);
    EXPECT_EQ(m_owner.m_data, "stored");
    const auto sent = m_peer.Requests().back();
    const std::string type = sent.Header("Content-Type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    // The prefix checked above is 30 characters long, so the rest is the boundary. It is read from
    // the header, not fixed in the test, and must then match the one in the body.
    const std::string boundary = type.substr(30);
    EXPECT_EQ(sent.body.rfind("--" + boundary + "\r\nContent-Disposition: form-data; name=\"upfile0\"", 0), 0u);
    // The bytes from the end of the file part to the closing boundary are checked as one string,
    // so "AAAA" must stand there unchanged, with no extra part after "save".
    EXPECT_NE(sent.body.find("\r\n\r\nAAAA\r\n--" + boundary + "\r\nContent-Disposition: form-data; "
                             "name=\"ds_command\"\r\nContent-Type: t\r\n\r\nsave\r\n--" + boundary + "--\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(sent.Header("Content-Length"), std::to_string(sent.body.size()));
}

}  // namespace
}  // namespace lumrt
