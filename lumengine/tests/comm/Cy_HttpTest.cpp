// The HTTP client against a loopback server: the URL's parts, the exact
// request on the wire, the body in blocks, the byte ceiling, the deadline,
// an abort from another thread, file:// URLs, certificate checks,
// redirects, response cookies, the multipart upload and the message ids.
#include "lumengine/comm/Cy_Http.h"

#include "lumengine/comm/Cy_CookieManager.h"
#include "lumengine/tests/comm/CommPeer.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace lumrt {
namespace {

using lumrt_test::CommPeer;

// Drives the HTTP client through whole exchanges and checks both ends: what the client returns and
// what the loopback peer recorded. A typical test sets the peer's routes, opens a request, adds
// headers or a body, sends, reads the blocks until none are left and then compares the recorded
// request. The byte ceiling and the deadline live in a session shared by all clients, so the
// fixture resets them after each test. URL parsing and the message ids need no peer, and the
// certificate test starts a peer of its own with TLS.
std::string Utf8(const Cy_XString& text)
{
    return text.ToUtf8String();
}

Cy_XString Text(const std::string& utf8)
{
    Cy_XString text;
    text.SetUtf8(utf8.c_str());
    return text;
}

// The whole body, block by block; -1 in result when a read failed.
std::string ReadAll(Cy_Http& http, std::vector<int>* blocks = nullptr, int* result = nullptr)
{
    std::string out;
    for (;;) {
        Cy_Buffer block;
        const int got = http.ReadResponse(block);
        // Overwritten on each round, so after the loop it holds the code that ended it: 0 for a
        // complete body, negative for a failure. The bytes read before a failure are still
        // returned.
        if (result)
            *result = got;
        if (got <= 0)
            break;
        if (blocks)
            blocks->push_back(got);
        out.append(reinterpret_cast<const char*>(block.GetData()), size_t(got));
    }
    return out;
}

class Cy_HttpPeerTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        // A skip in SetUp also keeps the test body from running, so a machine that cannot start
        // the peer reports a skip rather than a failure.
        if (!m_peer.Start(why))
            GTEST_SKIP() << why;
    }
    void TearDown() override
    {
        // Both limits belong to the one shared session, not to a client object. Without this
        // reset, a ceiling of 4 bytes or a deadline of 1 would carry over into later tests.
        Cy_HttpSession::Get().SetByteCeiling(Cy_HttpSession::kDefaultByteCeiling);
        Cy_HttpSession::Get().SetDeadline(Cy_HttpSession::kDefaultDeadline);
    }
    int Open(Cy_Http& http, const std::string& method, const std::string& target)
    {
        return http.OpenRequest(Text(method), Text(m_peer.Url(target)), 30, 0, 30, 0, 0, 0);
    }
    // The framework builds a new fixture for each test, so the request counts checked below start
    // from zero.
    CommPeer m_peer;
};

// One URL and the parts expected from it. Rows with result -1 hold a null rebuilt text, which must
// not reach the comparison.
struct UrlCase {
    const char* url;
    int result;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
    const char* query;
    const char* rebuilt;
};

TEST(Cy_Http, OpenRequestTakesTheUrlApart)
{
    // The rebuilt URL differs from the input in three ways: the scheme is lower case, a default
    // port is dropped, and a query item without "=" loses its name but keeps its separator. So
    // "a=1&b&c=2" becomes "a=1&&c=2", while GetQuery still returns the query as given. Rejected
    // rows lack a path, scheme or host, use another scheme, or have a port that is not a number or
    // exceeds 65535.
    const UrlCase cases[] = {
        {"https://www.example.com/app/x.xml?a=1&b=2", 0, "https", "www.example.com", 443, "/app/x.xml", "a=1&b=2",
         "https://www.example.com/app/x.xml?a=1&b=2"},
        {"HTTP://host:8080/p", 0, "http", "host", 8080, "/p", "", "http://host:8080/p"},
        {"http://host:80/p?only", 0, "http", "host", 80, "/p", "only", "http://host/p?"},
        {"http://host/p?a=1&b&c=2", 0, "http", "host", 80, "/p", "a=1&b&c=2", "http://host/p?a=1&&c=2"},
        {"http://host", -1, "", "", 0, "", "", nullptr},
        {"://host/p", -1, "", "", 0, "", "", nullptr},
        {"host/p", -1, "", "", 0, "", "", nullptr},
        {"ftp://host/p", -1, "", "", 0, "", "", nullptr},
        {"http://host:99999/p", -1, "", "", 0, "", "", nullptr},
        {"http://host:8x/p", -1, "", "", 0, "", "", nullptr},
        {"http://:80/p", -1, "", "", 0, "", "", nullptr},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        Cy_Http http;
        EXPECT_EQ(http.OpenRequest(Text("GET"), Text(c.url), 30, 0, 30, 0, 0, 0), c.result);
        // Stops here for rejected URLs, whose remaining columns are only fillers.
        if (c.result != 0)
            continue;
        EXPECT_EQ(Utf8(http.GetScheme()), c.scheme);
        EXPECT_EQ(Utf8(http.GetHost()), c.host);
        EXPECT_EQ(http.GetPort(), c.port);
        EXPECT_EQ(Utf8(http.GetPath()), c.path);
        EXPECT_EQ(Utf8(http.GetQuery()), c.query);
        EXPECT_EQ(Utf8(http.GetUrl()), c.rebuilt);
    }
}

TEST(Cy_Http, StatusMessageIdsFoldOntoTheTable)
{
    // Only some codes have an id of their own. Other 4xx codes fold to 499, as 418 and 409 do, and
    // 502 folds to 599; 200 also ends up at 499.
    const std::pair<int, const char*> cases[] = {
        {404, "comm_http_404"}, {418, "comm_http_499"}, {502, "comm_http_599"}, {503, "comm_http_503"},
        {301, "comm_http_301"}, {307, "comm_http_307"}, {400, "comm_http_400"}, {408, "comm_http_408"},
        {409, "comm_http_499"}, {410, "comm_http_499"}, {500, "comm_http_500"}, {200, "comm_http_499"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(GetHttpStatusMessageId(c.first)), c.second) << c.first;
    EXPECT_EQ(Utf8(GetUserAgent()), "lumetraplatform14-Win32/2014 (compatible; Mozilla/4.0; MSIE 7.0)");
}

TEST_F(Cy_HttpPeerTest, AGetSendsTheHeaderBlockAndNoBody)
{
    // Ten bytes repeated 1000 times make the 10000 bytes that the length and block checks below
    // rely on.
    m_peer.SetRoutes(R"({"/app/x": {"status": 200, "body": "0123456789", "repeat": 1000}})");
    Cy_Http http;
    ASSERT_EQ(Open(http, "GET", "/app/x?a=1&b&c=2"), 0);
    http.AddHeader(Text("Cache-Control"), Text("no-cache"));
    http.AddHeader(Text("X-One"), Text("first"));
    // A header added twice is sent once, with the later value.
    http.AddHeader(Text("X-One"), Text("second"));
    // A body set on a GET is left out: the peer sees neither these bytes nor a Content-Length.
    http.GetBody().Set("ignored", 7);
    ASSERT_EQ(http.SendRequest(), 0);
    EXPECT_EQ(http.QueryStatusCode(), 200);
    uint32_t length = 0;
    EXPECT_EQ(http.GetContentLength(length), 1);
    EXPECT_EQ(length, 10000u);
    std::vector<int> blocks;
    EXPECT_EQ(ReadAll(http, &blocks).size(), 10000u);
    // Blocks hold at most 4096 bytes and only the last is shorter: 4096 + 4096 + 1808 = 10000.
    EXPECT_EQ(blocks, (std::vector<int>{4096, 4096, 1808}));
    http.EndRequest();

    const auto requests = m_peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& sent = requests[0];
    EXPECT_EQ(sent.method, "GET");
    // The wire carries the rebuilt query, so the item "b" without a value is reduced to its empty
    // place between the separators.
    EXPECT_EQ(sent.target, "/app/x?a=1&&c=2");
    EXPECT_EQ(sent.Header("Host"), "127.0.0.1:" + std::to_string(m_peer.Port()));
    EXPECT_EQ(sent.Header("User-Agent"), "lumetraplatform14-Win32/2014 (compatible; Mozilla/4.0; MSIE 7.0)");
    EXPECT_EQ(sent.Header("Cache-Control"), "no-cache");
    EXPECT_EQ(sent.Header("X-One"), "second");
    // Starts as true so that the false expected below can only have come from the call.
    bool hasLength = true;
    sent.Header("Content-Length", &hasLength);
    EXPECT_FALSE(hasLength);
    EXPECT_EQ(sent.body, "");
}

TEST_F(Cy_HttpPeerTest, APostCarriesItsBodyAndANextRequestDropsTheQuery)
{
    m_peer.SetRoutes(R"({"/echo": {"status": 200, "echo": true}})");
    Cy_Http http;
    ASSERT_EQ(Open(http, "POST", "/echo?x=1"), 0);
    http.GetBody().Set("<a>body</a>", 11);
    ASSERT_EQ(http.SendRequest(), 0);
    EXPECT_EQ(ReadAll(http), "<a>body</a>");
    http.EndRequest();
    // The same client object is opened again on purpose: had the first request's x=1 survived, the
    // second target would read "/echo?x=1".
    ASSERT_EQ(Open(http, "GET", "/echo"), 0);
    ASSERT_EQ(http.SendRequest(), 0);
    http.EndRequest();
    const auto requests = m_peer.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Length"), "11");
    EXPECT_EQ(requests[0].body, "<a>body</a>");
    EXPECT_EQ(requests[1].target, "/echo");
}

TEST_F(Cy_HttpPeerTest, BodiesWithoutOrShortOfTheirLengthReadToTheirEnd)
{
    // The first route announces no length, so only the end of the data marks the end of the body;
    // the second announces more than it sends.
    m_peer.SetRoutes(R"({"/none": {"body": "x", "repeat": 5000, "length": "none"},
                        "/short": {"body": "y", "repeat": 300, "length": "more"}})");
    Cy_Http http;
    ASSERT_EQ(Open(http, "GET", "/none"), 0);
    ASSERT_EQ(http.SendRequest(), 0);
    std::vector<int> blocks;
    EXPECT_EQ(ReadAll(http, &blocks), std::string(5000, 'x'));
    EXPECT_EQ(blocks, (std::vector<int>{4096, 904}));
    // Closes the first exchange so that the same client can open the next one.
    http.CloseRequest(1);

    // The data ends 100 bytes before the announced length: what came is
    // the body and the read then reports the break.
    ASSERT_EQ(Open(http, "GET", "/short"), 0);
    // The send still succeeds, because the shortfall only shows once the data runs out during
    // reading.
    ASSERT_EQ(http.SendRequest(), 0);
    int last = 0;
    EXPECT_EQ(ReadAll(http, nullptr, &last), std::string(300, 'y'));
    EXPECT_EQ(last, -1);
}

TEST_F(Cy_HttpPeerTest, TheBodyIsHandedOutAsItArrives)
{
    // The server sends one block, then waits: that block is read before
    // the rest exists.
    m_peer.SetRoutes(R"({"/stream": {"body": "s", "repeat": 10000, "split": 4096, "pause": 2}})");
    Cy_Http http;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Open(http, "GET", "/stream"), 0);
    ASSERT_EQ(http.SendRequest(), 0);
    Cy_Buffer block;
    ASSERT_EQ(http.ReadResponse(block), 4096);
    // The peer pauses for two seconds after the first 4096 bytes. Getting them within 1.5 seconds
    // shows that the client does not wait for the whole body.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    // Seeded with the block read by hand above, so that the list covers all 10000 bytes.
    std::vector<int> blocks{4096};
    EXPECT_EQ(ReadAll(http, &blocks).size(), 10000u - 4096u);
    EXPECT_EQ(blocks, (std::vector<int>{4096, 4096, 1808}));
    // The lower bound proves that the pause really took place; without it, the early first block
    // would show nothing.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
}

TEST_F(Cy_HttpPeerTest, TheByteCeilingEndsAnOversizedAnswer)
{
    Cy_HttpSession::Get().SetByteCeiling(1000);
    m_peer.SetRoutes(R"({"/big": {"body": "z", "repeat": 5000},
                        "/bignolength": {"body": "z", "repeat": 5000, "length": "none"},
                        "/fits": {"body": "z", "repeat": 1000}})");
    Cy_Http http;
    ASSERT_EQ(Open(http, "GET", "/big"), 0);
    // The announced 5000 bytes already exceed the ceiling of 1000, so the send itself fails,
    // before any read.
    EXPECT_EQ(http.SendRequest(), -1);
    EXPECT_NE(Utf8(http.GetErrorText()).find("byte ceiling"), std::string::npos) << Utf8(http.GetErrorText());
    http.CloseRequest(1);

    ASSERT_EQ(Open(http, "GET", "/bignolength"), 0);
    int last = 0;
    // Without an announced length the excess is noticed only as data arrives, which may be during
    // the send or during a read. Either is accepted, as long as no more than 1000 bytes are handed
    // out and the exchange ends in -1.
    if (http.SendRequest() == 0)
        EXPECT_LE(ReadAll(http, nullptr, &last).size(), 1000u);
    else
        last = -1;
    EXPECT_EQ(last, -1);
    http.CloseRequest(1);

    // A body of exactly 1000 bytes passes, so the ceiling is inclusive.
    ASSERT_EQ(Open(http, "GET", "/fits"), 0);
    ASSERT_EQ(http.SendRequest(), 0);
    EXPECT_EQ(ReadAll(http).size(), 1000u);
}

TEST_F(Cy_HttpPeerTest, TheDeadlineBoundsTheWholeExchange)
{
    // The deadline of 1 is well below the route's stall of 4, and the time limit checked below
    // lies between the two, so waiting out the stall would fail the test.
    Cy_HttpSession::Get().SetDeadline(1);
    m_peer.SetRoutes(R"({"/slow": {"body": "late", "stall": 4}})");
    Cy_Http http;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Open(http, "GET", "/slow"), 0);
    int last = 0;
    // The deadline may expire in the send or in a read; both paths leave -1 in last.
    if (http.SendRequest() == 0)
        ReadAll(http, nullptr, &last);
    else
        last = -1;
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(last, -1);
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    // The client reports an expired deadline as status 408 by itself; the route sets no such
    // status.
    EXPECT_EQ(http.GetStatus(), 408);
}

TEST_F(Cy_HttpPeerTest, AnAbortFromAnotherThreadEndsTheSend)
{
    m_peer.SetRoutes(R"({"/slow": {"body": "late", "delay": 5}})");
    Cy_Http http;
    ASSERT_EQ(Open(http, "GET", "/slow"), 0);
    const auto start = std::chrono::steady_clock::now();
    // SendRequest blocks this thread, so the abort has to come from another. The 200 ms give the
    // send time to get under way, far short of the route's delay of 5.
    std::thread aborter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        http.AbortRequest();
    });
    // Expected rather than asserted: an assertion would return from the test before the join, and
    // destroying a joinable thread ends the process.
    EXPECT_EQ(http.SendRequest(), -1);
    aborter.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    Cy_Buffer block;
    // The abort outlasts the send, so a later read on the same request fails as well.
    EXPECT_EQ(http.ReadResponse(block), -1);
}

TEST_F(Cy_HttpPeerTest, RedirectsAreAnswersAndCookiesAreCollected)
{
    m_peer.SetRoutes(R"({"/old": {"status": 302, "headers": {"Location": "/new"}},
                        "/new": {"body": "moved here", "headers": {"Set-Cookie":
                          ["a=\"1\"; Path=/; HttpOnly", " b = 2 ; expires=Wed, 21 Oct 2037 07:28:00 GMT"]},
                          "length": "exact"}})");
    {
        // The redirect is not followed: its status and target are the answer.
        Cy_Http moved;
        ASSERT_EQ(Open(moved, "GET", "/old"), 0);
        ASSERT_EQ(moved.SendRequest(), 0);
        EXPECT_EQ(moved.QueryStatusCode(), 302);
        Cy_XString target;
        EXPECT_EQ(moved.QueryHeader(HTTP_QUERY_LOCATION, target), 1);
        EXPECT_EQ(Utf8(target), "/new");
        moved.EndRequest();
        // A followed redirect would have added a second request for "/new" to the peer's record.
        EXPECT_EQ(m_peer.Requests().size(), 1u);
    }
    Cy_Http http;
    ASSERT_EQ(Open(http, "GET", "/new"), 0);
    ASSERT_EQ(http.SendRequest(), 0);
    EXPECT_EQ(http.QueryStatusCode(), 200);
    EXPECT_EQ(ReadAll(http), "moved here");
    Cy_XString cookies(u"untouched");
    // The text passed in is replaced, not appended to: "untouched" is gone afterwards.
    http.GetResponseCookies(Cy_XString(), cookies);
    // Without a cookie manager the attributes stay in the text as if they were cookies. Quotes and
    // outer spaces are dropped, and HttpOnly, which has no value, gains an "=".
    EXPECT_EQ(Utf8(cookies), "a=1; Path=/; HttpOnly=; b=2; expires=Wed, 21 Oct 2037 07:28:00 GMT");
    Cy_CookieManager manager;
    // With a manager set, the same response yields only a=1 and b=2; Path, HttpOnly and expires
    // are names the store accepts without keeping. No new request is needed for the second call.
    http.SetCookieManager(&manager);
    http.GetResponseCookies(Cy_XString(), cookies);
    EXPECT_EQ(Utf8(cookies), "a=1; b=2");
    Cy_XString location;
    // The response has no Location header, so the result is 0, yet the text is filled with the
    // request's own URL. Callers have to look at the result to tell the two apart.
    EXPECT_EQ(http.QueryHeader(HTTP_QUERY_LOCATION, location), 0);
    EXPECT_EQ(Utf8(location), m_peer.Url("/new"));
}

TEST_F(Cy_HttpPeerTest, FileUrlsAreReadFromTheDisk)
{
    m_peer.PutFile("fw/Framework.js", "var fw = 1;");
    Cy_Http http;
    const std::string url = "file://" + m_peer.Root() + "/fw/Framework.js";
    ASSERT_EQ(http.OpenRequest(Text("GET"), Text(url), 30, 0, 30, 0, 0, 0), 0);
    ASSERT_EQ(http.SendRequest(), 0);
    EXPECT_EQ(http.QueryStatusCode(), 200);
    EXPECT_EQ(ReadAll(http), "var fw = 1;");
    EXPECT_EQ(Utf8(http.GetUrl()), url);
    // An absent file, a path with a drive letter and a folder all open and send without error;
    // only the status of 404 tells them from a readable file.
    const std::string missing[] = {"file://" + m_peer.Root() + "/fw/none.js", "file://C:/fw/Framework.js",
                                   "file://" + m_peer.Root() + "/fw"};
    for (const std::string& other : missing) {
        ASSERT_EQ(http.OpenRequest(Text("GET"), Text(other), 30, 0, 30, 0, 0, 0), 0) << other;
        ASSERT_EQ(http.SendRequest(), 0);
        EXPECT_EQ(http.QueryStatusCode(), 404) << other;
    }
    // The ceiling covers files too: the script is 11 bytes long, so a ceiling of 4 fails the send.
    Cy_HttpSession::Get().SetByteCeiling(4);
    ASSERT_EQ(http.OpenRequest(Text("GET"), Text(url), 30, 0, 30, 0, 0, 0), 0);
    EXPECT_EQ(http.SendRequest(), -1);
}

// The registry store of one test, under its own configuration folder.
class ScopedRegistry {
public:
    explicit ScopedRegistry(const std::string& folder)
    {
        // Environment variables apply to the whole process, so the object must exist before the
        // registry is used and stay alive until the send is done.
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (folder + "/sysconfig").c_str(), 1);
    }
    ~ScopedRegistry()
    {
        // Later tests must not resolve their registry under this test's folder.
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CONFIG_DIRS");
    }
    void SetText(plat::HKEY root, const char16_t* sub, const char16_t* name, const std::u16string& value)
    {
        plat::HKEY key = nullptr;
        // The fatal assertions return from the function at once, which the framework allows only
        // in functions returning void.
        ASSERT_EQ(plat::RegCreateKeyExW(root, sub, 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr, &key, nullptr), 0u);
        // The size is in bytes and includes the closing null: "text/plain" has 10 characters, so
        // (10 + 1) * 2 = 22.
        ASSERT_EQ(plat::RegSetValueExW(key, name, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(value.c_str()),
                                       uint32_t((value.size() + 1) * 2)),
                  0u);
        plat::RegCloseKey(key);
    }
};

TEST_F(Cy_HttpPeerTest, AMultipartUploadSendsFilesThenTheDataPart)
{
    ScopedRegistry registry(m_peer.Folder());
    // Gives .txt a registered type, while the second file has no extension and falls back to
    // application/octet-stream.
    registry.SetText(plat::HKEY_CLASSES_ROOT, u".txt", u"Content Type", u"text/plain");
    m_peer.SetRoutes(R"({"/up": {"status": 200, "body": "ok"}})");
    m_peer.PutFile("one.txt", "first file");
    m_peer.PutFile("two", "second");
    const std::string one = m_peer.Root() + "/one.txt";
    const std::string two = m_peer.Root() + "/two";
    Cy_Http http;
    ASSERT_EQ(Open(http, "POST", "/up"), 0);
    // The body serves as a description here, not as the bytes to send: file paths separated by
    // semicolons, then the marker naming the data part, then that part's content, which keeps its
    // own semicolon.
    const std::string description = one + ";" + two + ";**ds_command**;cmd=list;x";
    http.GetBody().Set(description.data(), int32_t(description.size()));
    // The boundary must exist before the Content-Type header is added, since the header quotes it
    // and the parts have to use the same text.
    http.MakeBoundary();
    const std::string boundary = Utf8(http.GetBoundary());
    ASSERT_EQ(boundary.size(), 27u + 16u);
    EXPECT_EQ(boundary.substr(0, 27), std::string(27, '-'));
    http.AddHeader(Text("Content-Type"), Text("multipart/form-data; boundary=" + boundary));
    ASSERT_EQ(http.SendMultipartRequest(), 0);
    EXPECT_EQ(http.QueryStatusCode(), 200);
    const auto requests = m_peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Each part opens with "--" and the boundary, and the final one has a further "--" behind it.
    // File parts are numbered from upfile0 and carry the full path as their file name. The two
    // length checks below hold only if every byte, line ends included, is counted.
    const std::string expected =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"upfile0\"; filename=\"" + one +
        "\"\r\nContent-Type: text/plain\r\n\r\nfirst file\r\n--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"upfile1\"; filename=\"" + two +
        "\"\r\nContent-Type: application/octet-stream\r\n\r\nsecond\r\n--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"ds_command\"\r\nContent-Type: t\r\n\r\ncmd=list;x\r\n--" +
        boundary + "--\r\n\r\n";
    EXPECT_EQ(requests[0].body, expected);
    EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(expected.size()));
    EXPECT_EQ(http.GetMultipartLength(), int32_t(expected.size()));

    // A file that cannot be opened ends the send; nothing goes out.
    ASSERT_EQ(Open(http, "POST", "/up"), 0);
    const std::string broken = m_peer.Root() + "/absent.bin;";
    http.GetBody().Set(broken.data(), int32_t(broken.size()));
    EXPECT_EQ(http.SendMultipartRequest(), -1);
    // Still the one request from the successful upload above, so the failure came before anything
    // reached the peer.
    EXPECT_EQ(m_peer.Requests().size(), 1u);
}

// Without a registered type a file's part takes the system's type of its
// extension, as Python's mimetypes names it.
TEST_F(Cy_HttpPeerTest, AFilePartsTypeAgreesWithPythonsMimetypes)
{
    m_peer.SetRoutes(R"({"/up": {"status": 200, "body": "ok"}})");
    // The upper-case extension checks that case is ignored, and the made-up one checks the
    // fallback to application/octet-stream.
    for (const char* name : {"a.csv", "b.PDF", "c.png", "d.html", "e.json", "f.zz9"}) {
        SCOPED_TRACE(name);
        m_peer.PutFile(name, "x");
        const std::string path = m_peer.Root() + "/" + name;
        FILE* pipe = popen(("python3 -c 'import mimetypes,sys; print(mimetypes.guess_type(sys.argv[1])[0] or "
                            "\"application/octet-stream\")' '" + path + "'")
                               .c_str(),
                           "r");
        ASSERT_NE(pipe, nullptr);
        char line[256] = {};
        // Kept in a variable so that the pipe is closed before the assertion can leave the test.
        const bool read = fgets(line, sizeof(line), pipe) != nullptr;
        pclose(pipe);
        ASSERT_TRUE(read);
        std::string python(line);
        while (!python.empty() && (python.back() == '\n' || python.back() == '\r'))
            python.pop_back();

        Cy_Http http;
        ASSERT_EQ(Open(http, "POST", "/up"), 0);
        const std::string description = path + ";";
        http.GetBody().Set(description.data(), int32_t(description.size()));
        http.MakeBoundary();
        ASSERT_EQ(http.SendMultipartRequest(), 0);
        // Each round adds one request to the same peer, so the last one belongs to this file.
        const std::string body = m_peer.Requests().back().body;
        const size_t at = body.find("Content-Type: ");
        ASSERT_NE(at, std::string::npos) << body;
        // Skips the 14 characters of "Content-Type: " and takes the rest of that line. The search
        // finds the first such line, which is the file's part because the description names a
        // single file.
        EXPECT_EQ(body.substr(at + 14, body.find("\r\n", at) - at - 14), python);
    }
}

TEST(Cy_HttpTls, AnUnknownAuthorityFailsTheRequest)
{
    CommPeer peer;
    const std::string cert = peer.Folder() + "/cert.pem";
    const std::string key = peer.Folder() + "/key.pem";
    // The certificate is signed with its own key, so no authority known to the client vouches for
    // it.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout '" +
                                key + "' -out '" + cert + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "openssl could not make a certificate";
    std::string why;
    // The peer gets the paths of the certificate and key at its start, so both files have to be
    // made first.
    if (!peer.Start(why, {"--tls-cert", cert, "--tls-key", key}))
        GTEST_SKIP() << why;
    Cy_Http http;
    const std::string url = "https://127.0.0.1:" + std::to_string(peer.Port()) + "/x";
    // Opening an https URL succeeds; the certificate problem comes up only in the send.
    ASSERT_EQ(http.OpenRequest(Text("GET"), Text(url), 30, 0, 30, 0, 0, 0), 0);
    EXPECT_EQ(http.SendRequest(), -1);
    const std::string error = Utf8(http.GetErrorText());
    // A search limited to position 0 tests for a prefix: the error text has to begin with the URL
    // and a colon.
    EXPECT_EQ(error.rfind(url + ": ", 0), 0u) << error;
    // The failure has to come before the request goes out, so the peer must have recorded nothing.
    EXPECT_TRUE(peer.Requests().empty());
}

}  // namespace
}  // namespace lumrt
