// Tests of the Internet transport: requests to the scripted server (the
// head it sends, statuses, the credential dialog and its budget, a 407 that
// comes from no proxy), TLS from nginx with a test authority (a good
// certificate; untrusted, wrong-name, expired and unverifiable ones failing
// with nothing sent), redirections that would leave https, keep-alive and
// gzip bodies decoded under the output limit, and downloads into a file.
// Both transports meet nginx.
#include "lumnet/Cy_HttpWininet.h"

#include "lumnet/Cy_CookieManager.h"
#include "tests/Cy_TestPeers.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>
#include <string>

namespace {

using lumtest::NginxPeer;
using lumtest::ScriptedHttpPeer;

std::string Body(const Cy_Http& http)
{
    const Cy_Buffer& body = http.GetContents().GetContents();
    return std::string(reinterpret_cast<const char*>(body.GetData()), size_t(body.GetLength()));
}

int32_t ReadAll(Cy_Http& http)
{
    int32_t rc = 1;
    for (int i = 0; rc == 1 && i < 1000000; ++i)
        rc = http.Read(-1);
    return rc;
}

class Prompt : public Cy_AuthInfoRequest {
public:
    int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString& realm, const Cy_XString&,
                    int32_t) override
    {
        ++calls;
        lastRealm = realm.GetString();
        user = "user";
        password = "pass";
        return 1;
    }
    int calls = 0;
    std::string lastRealm;
};

Cy_ObjectPtrT<Cy_HttpWininet> NewWininet(int32_t keepAlive = 0, int32_t dialogs = 1)
{
    Cy_ObjectPtrT<Cy_HttpWininet> http(new Cy_HttpWininet);
    http->Init(keepAlive, 5, 5, 0, dialogs);
    return http;
}

// The certificates and a served folder, made once for the TLS tests.
class TlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_certificates = new lumtest::TestCertificates;
        s_ready = s_certificates->Make(s_why);
    }
    static void TearDownTestSuite()
    {
        Cy_HttpWininet::SetCertificateStore("", "");
        delete s_certificates;
        s_certificates = nullptr;
    }
    void SetUp() override
    {
        LUM_SKIP_WITHOUT_PEER(s_ready, s_why);
        ASSERT_TRUE(m_root.Write("index.txt", "secure hello"));
        Cy_HttpWininet::SetCertificateStore(s_certificates->caCertificate, "");
    }
    void TearDown() override { Cy_HttpWininet::SetCertificateStore("", ""); }

    bool StartTls(NginxPeer& nginx, const std::string& certificate, const std::string& key, std::string& why,
                  const std::string& extra = "")
    {
        NginxPeer::Options options;
        options.root = m_root.Path();
        options.certificate = certificate;
        options.key = key;
        options.extra = extra;
        return nginx.Start(options, why);
    }

    static std::string Url(const char* host, const NginxPeer& nginx, const char* path)
    {
        return std::string("https://") + host + ":" + std::to_string(nginx.Port()) + path;
    }

    static lumtest::TestCertificates* s_certificates;
    static bool s_ready;
    static std::string s_why;
    lumtest::TempDir m_root;
};

lumtest::TestCertificates* TlsTest::s_certificates = nullptr;
bool TlsTest::s_ready = false;
std::string TlsTest::s_why;

// ------------------------------------------------------- with the scripted server

TEST(HttpWininetTest, RequestsAndStatuses)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(
        peer.Start(ScriptedHttpPeer::Script({
                       ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nSet-Cookie: s=1\r\n"
                                                "Connection: close\r\nContent-Length: 5\r\n\r\nhello",
                                                true),
                       ScriptedHttpPeer::Answer("HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n", true),
                   }),
                   why),
        why);
    auto http = NewWininet(1);
    EXPECT_STREQ(http->GetTypeName(), "HttpWininet");
    EXPECT_TRUE(http->IsInstanceOf("Http"));
    http->AddHeader("Accept", "*/*", 1);
    http->GetContents().SetContents(reinterpret_cast<const unsigned char*>("a=1"), 3);
    ASSERT_EQ(http->Open(peer.Url("/p?q=a b").c_str(), "post", Cy_Buffer(), -1, -1), 0);
    const std::string request = peer.Request(0);
    EXPECT_EQ(request.rfind("POST /p?q=a%20b HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nHost: 127.0.0.1:" + std::to_string(peer.Port()) + "\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nConnection: Keep-Alive\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nContent-Length: 3\r\n"), std::string::npos);
    // Nothing the caller did not ask for: no type, no waiting for 100.
    EXPECT_EQ(request.find("Content-Type"), std::string::npos);
    EXPECT_EQ(request.find("Expect"), std::string::npos);
    EXPECT_EQ(request.substr(request.size() - 7), "\r\n\r\na=1");
    EXPECT_EQ(http->GetContentLength(), 3);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(http->GetHeaderValue("Set-Cookie"), "s=1");
    EXPECT_EQ(http->GetContents().GetContentsType(), "text/plain");
    EXPECT_EQ(http->IsKeepAlive(), 0);
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), "hello");

    // Only a 200 is parsed: after a 304 the lists still hold the request's.
    http->ResetForReconnect();
    http->AddHeader("If-None-Match", "\"x\"", 1);
    ASSERT_EQ(http->Open(peer.Url("/p").c_str(), "GET", Cy_Buffer(), 0, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 304);
    EXPECT_EQ(http->GetHeaderValue("If-None-Match"), "\"x\"");

    EXPECT_EQ(http->Open(peer.Url("/p").c_str(), "PUT", Cy_Buffer(), 0, 5), -1);
    EXPECT_EQ(http->GetReturnCode(), 405);
    EXPECT_EQ(http->Open("ftp://127.0.0.1/p", "GET", Cy_Buffer(), 0, 5), -1);
    EXPECT_EQ(http->GetReturnCode(), 400);
}

// The room taken ahead for an announced body holds exactly what arrives:
// a body of several read pieces whole, a short one (the peer closes early)
// with only its bytes, and one whose parts come after the head, some
// written straight into the body as they arrive, in order.
TEST(HttpWininetTest, AnnouncedBodiesKeepExactlyTheirBytes)
{
    std::string big;
    for (int i = 0; big.size() < 200000; ++i)
        big += std::to_string(i) + ',';
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(
        peer.Start(ScriptedHttpPeer::Script({
                       ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                                    std::to_string(big.size()) + "\r\n\r\n" + big,
                                                true),
                       // The bytes come apart from the head, so that the head
                       // is answered before the peer closes.
                       ScriptedHttpPeer::Parts(
                           {{"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1000000\r\n\r\n", 0.0},
                            {"only this", 0.3}},
                           true),
                       ScriptedHttpPeer::Parts({{"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                                     std::to_string(big.size() + 6) + "\r\n\r\nfirst,",
                                                 0.0},
                                                {big.substr(0, 70000), 0.2},
                                                {big.substr(70000), 0.2}},
                                               true),
                   }),
                   why),
        why);
    auto http = NewWininet();
    ASSERT_EQ(http->Open(peer.Url("/big").c_str(), "GET", Cy_Buffer(), 0, 5), 0);
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), big);

    http->ResetForReconnect();
    ASSERT_EQ(http->Open(peer.Url("/short").c_str(), "GET", Cy_Buffer(), 0, 5), 0);
    EXPECT_EQ(ReadAll(*http), -1);
    EXPECT_EQ(Body(*http), "only this");

    http->ResetForReconnect();
    ASSERT_EQ(http->Open(peer.Url("/parts").c_str(), "GET", Cy_Buffer(), 0, 5), 0);
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_TRUE(Body(*http) == "first," + big) << Body(*http).size() << " bytes";
}

// A head whose framing readers could take two ways frames no body: the
// answer is refused whole on both transports, its cookie not kept (lengths
// that disagree or are no number, a transfer coding beside a length or
// other than chunked alone, a blank before a colon). One length repeated,
// in fields or in a list, is that length.
TEST(HttpWininetTest, AnswersWithMalformedFramingAreRefusedOnBothTransports)
{
    const std::string digits = "0123456789";
    const std::string chunked = "a\r\n0123456789\r\n0\r\n\r\n";
    const struct Row {
        const char* what;
        const char* fields;
        std::string body;
        bool refused;
    } rows[] = {
        {"two fields", "Content-Length: 3\r\nContent-Length: 10\r\n", digits, true},
        {"one list", "Content-Length: 3, 10\r\n", digits, true},
        {"a list and a field", "Content-Length: 10, 10\r\nContent-Length: 3\r\n", digits, true},
        {"a signed length", "Content-Length: +3\r\n", digits, true},
        {"a length that is no number", "Content-Length: 1x\r\n", digits, true},
        {"an empty length", "Content-Length:\r\n", digits, true},
        {"a length continued on the next line", "Content-Length: 3\r\n 0\r\n", digits, true},
        {"a blank before the colon", "Content-Length : 10\r\nContent-Length: 3\r\n", digits, true},
        {"a tab before the colon", "Content-Length\t: 10\r\n", digits, true},
        {"chunked beside a length", "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n", chunked, true},
        {"a length beside chunked", "Transfer-Encoding: chunked\r\nContent-Length: 10\r\n", chunked, true},
        {"chunked twice", "Transfer-Encoding: chunked, chunked\r\n", chunked, true},
        {"a coding before chunked", "Transfer-Encoding: gzip, chunked\r\n", chunked, true},
        {"a coding other than chunked", "Transfer-Encoding: identity\r\n", digits, true},
        {"one length twice", "Content-Length: 10\r\nContent-Length: 10\r\n", digits, false},
        {"one length listed twice", "Content-Length: 10 ,10\r\n", digits, false},
        {"chunked in any case", "Transfer-Encoding: Chunked\r\n", chunked, false},
        // 2^32 + 10 agreeing with itself is still no 10.
        {"a length past 32 bits twice", "Content-Length: 4294967306, 4294967306\r\n", digits, false},
    };
    for (const bool internet : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (internet ? " (Internet transport)" : " (sockets)"));
            ScriptedHttpPeer peer;
            std::string why;
            const std::string answer = std::string("HTTP/1.1 200 OK\r\nSet-Cookie: s=1; Path=/\r\n") + row.fields +
                                       "Connection: close\r\n\r\n" + row.body;
            LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(answer, true)}), why),
                                  why);
            Cy_CookieManager cookies;
            Cy_ObjectPtrT<Cy_Http> http(internet ? new Cy_HttpWininet : new Cy_Http);
            http->Init(0, 5, 5, 0, 0);
            http->SetCookieManager(&cookies);
            const int32_t opened = http->Open(peer.Url("/x").c_str(), "GET", Cy_Buffer(), 0, 5);
            if (row.refused) {
                EXPECT_EQ(opened, internet ? -Cy_Http::kErrorInvalidServerResponse : -1);
                EXPECT_EQ(http->GetLastError(), Cy_Http::kErrorInvalidServerResponse);
                EXPECT_EQ(cookies.LoadCookie(peer.Url("/x").c_str()), "");
                EXPECT_EQ(Body(*http), "");
                continue;
            }
            if (std::string(row.what) == "a length past 32 bits twice") {
                // Never read as the 10 bytes that came.
                EXPECT_TRUE(opened < 0 || ReadAll(*http) < 0);
                continue;
            }
            ASSERT_EQ(opened, 0);
            if (std::string(row.fields).find("Content-Length") != std::string::npos)
                EXPECT_EQ(http->GetHeaderValue("Content-Length"), "10");
            EXPECT_EQ(ReadAll(*http), 0);
            EXPECT_EQ(Body(*http), "0123456789");
        }
    }
}

// A redirection's Set-Cookie reaches the store and the next leg carries
// it; 302 and 303 after a POST go on as a GET without the body, 307 as the
// same POST.
TEST(HttpWininetTest, RedirectionsKeepTheirCookiesAndTheirMethod)
{
    const struct Row {
        const char* status;
        const char* nextLine;
        const char* nextBody;
    } rows[] = {
        {"302 Found", "GET /next HTTP/1.1", ""},
        {"303 See Other", "GET /next HTTP/1.1", ""},
        {"307 Temporary Redirect", "POST /next HTTP/1.1", "u=1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(
            peer.Start(ScriptedHttpPeer::Script({
                           ScriptedHttpPeer::Answer(std::string("HTTP/1.1 ") + row.status +
                                                    "\r\nLocation: /next\r\nSet-Cookie: sid=abc; Path=/\r\n"
                                                    "Content-Length: 5\r\n\r\nmoved"),
                           ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nSet-Cookie: last=1; Path=/\r\n"
                                                    "Content-Length: 4\r\n\r\ndone",
                                                    true),
                       }),
                       why),
            why);
        Cy_CookieManager cookies;
        auto http = NewWininet();
        http->SetCookieManager(&cookies);
        http->AddHeader("Content-Type", "application/x-www-form-urlencoded", 1);
        http->GetContents().SetContents(reinterpret_cast<const unsigned char*>("u=1"), 3);
        ASSERT_EQ(http->Open(peer.Url("/login").c_str(), "POST", Cy_Buffer(), 0, 5), 0);
        EXPECT_EQ(http->GetReturnCode(), 200);
        EXPECT_EQ(ReadAll(*http), 0);
        EXPECT_EQ(Body(*http), "done");

        const std::string next = peer.Request(1);
        EXPECT_EQ(next.substr(0, next.find("\r\n")), row.nextLine) << next;
        EXPECT_NE(next.find("\r\nCookie: sid=abc"), std::string::npos) << next;
        EXPECT_EQ(ScriptedHttpPeer::Body(next), row.nextBody);
        EXPECT_EQ(next.find("Content-Type") != std::string::npos, *row.nextBody != 0) << next;
        EXPECT_NE(cookies.LoadCookie(peer.Url("/other").c_str()).Find("sid=abc"), -1);
        EXPECT_NE(cookies.LoadCookie(peer.Url("/other").c_str()).Find("last=1"), -1);
    }

    // A server that keeps redirecting is left after ten redirections.
    ScriptedHttpPeer loop;
    std::string why;
    const std::vector<std::string> again(
        12, ScriptedHttpPeer::Answer("HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n"));
    LUM_SKIP_WITHOUT_PEER(loop.Start(ScriptedHttpPeer::Script(again), why), why);
    auto http = NewWininet();
    EXPECT_EQ(http->Open(loop.Url("/again").c_str(), "GET", Cy_Buffer(), 0, 5), -12156);
    EXPECT_EQ(loop.RequestCount(), 11);
}

TEST(HttpWininetTest, CredentialDialogAndItsBudget)
{
    const std::string challenge =
        "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Area\"\r\nContent-Length: 0\r\n\r\n";
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(challenge, true),
                                         ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true),
                                         ScriptedHttpPeer::Answer(challenge, true),
                                         ScriptedHttpPeer::Answer("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                                                  "Proxy-Authenticate: Basic realm=\"P\"\r\n"
                                                                  "Content-Length: 0\r\n\r\n",
                                                                  true),
                                     }),
                                     why),
                          why);
    Cy_ObjectPtrT<Prompt> prompt(new Prompt);
    auto http = NewWininet();
    http->SetAuthRequest(prompt);
    ASSERT_EQ(http->Open(peer.Url("/a").c_str(), "GET", Cy_Buffer(), 0, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(prompt->calls, 1);
    EXPECT_EQ(prompt->lastRealm, "Area");
    EXPECT_NE(peer.Request(1).find("\r\nAuthorization: Basic dXNlcjpwYXNz\r\n"), std::string::npos);

    // With no dialog budget the prompt is still shown, but nothing is resent.
    auto spent = NewWininet(0, 0);
    spent->SetAuthRequest(prompt);
    EXPECT_EQ(spent->Open(peer.Url("/a").c_str(), "GET", Cy_Buffer(), 0, 5), -6);
    EXPECT_EQ(prompt->calls, 2);
    EXPECT_EQ(peer.RequestCount(), 3);

    // A 407 from a server reached directly is its answer: no proxy asked.
    auto direct = NewWininet();
    direct->SetAuthRequest(prompt);
    EXPECT_EQ(direct->Open(peer.Url("/a").c_str(), "GET", Cy_Buffer(), 0, 5), 0);
    EXPECT_EQ(direct->GetReturnCode(), 407);
    EXPECT_EQ(prompt->calls, 2);
}

TEST(HttpWininetTest, SlowAnswerTimesOut)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(
                                         "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", true, 3.0)}),
                                     why),
                          why);
    auto http = NewWininet();
    EXPECT_EQ(http->Open(peer.Url("/slow").c_str(), "GET", Cy_Buffer(), 0, 1), -5);
    EXPECT_EQ(http->GetReturnCode(), 408);
}

// ---------------------------------------------------------------- TLS

TEST_F(TlsTest, TrustedCertificate)
{
    NginxPeer nginx;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(StartTls(nginx, s_certificates->goodCertificate, s_certificates->goodKey, why), why);
    for (const char* host : {"localhost", "127.0.0.1"}) {
        auto http = NewWininet();
        ASSERT_EQ(http->Open(Url(host, nginx, "/index.txt").c_str(), "GET", Cy_Buffer(), 0, 5), 0) << host;
        EXPECT_EQ(http->GetReturnCode(), 200) << host;
        EXPECT_EQ(ReadAll(*http), 0);
        EXPECT_EQ(Body(*http), "secure hello");
    }
    // The transport without TLS refuses the same URL.
    Cy_ObjectPtrT<Cy_Http> plain(new Cy_Http);
    EXPECT_EQ(plain->Open(Url("localhost", nginx, "/index.txt").c_str(), "GET", Cy_Buffer(), 1, 5), -1);
}

TEST_F(TlsTest, RefusedCertificatesSendNothing)
{
    struct Row {
        const char* name;
        std::string certificate;
        std::string key;
        bool trustAuthority;
        std::string revocationList;
        int32_t open;
    } rows[] = {
        {"untrusted authority", s_certificates->goodCertificate, s_certificates->goodKey, false, "", -12045},
        {"wrong name", s_certificates->wrongNameCertificate, s_certificates->wrongNameKey, true, "", -12038},
        {"expired", s_certificates->expiredCertificate, s_certificates->expiredKey, true, "", -12037},
        {"revocation not checkable", s_certificates->goodCertificate, s_certificates->goodKey, true,
         s_certificates->foreignRevocationList, -12057},
    };
    for (const Row& row : rows) {
        NginxPeer nginx;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(StartTls(nginx, row.certificate, row.key, why), why);
        Cy_HttpWininet::SetCertificateStore(row.trustAuthority ? s_certificates->caCertificate : "", row.revocationList);
        auto http = NewWininet();
        EXPECT_EQ(http->Open(Url("localhost", nginx, "/index.txt").c_str(), "GET", Cy_Buffer(), 2, 5), row.open)
            << row.name;
        EXPECT_EQ(http->GetLastError(), -row.open) << row.name;
        // No request was served: nothing went out without the check.
        EXPECT_EQ(nginx.AccessLog(), "") << row.name;
    }
}

TEST_F(TlsTest, RedirectionsStayOnHttps)
{
    NginxPeer nginx;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(StartTls(nginx, s_certificates->goodCertificate, s_certificates->goodKey, why,
                                   "    location = /down { return 302 http://127.0.0.1:1/index.txt; }\n"
                                   "    location = /up { return 302 /index.txt; }\n"),
                          why);
    auto http = NewWininet();
    ASSERT_EQ(http->Open(Url("localhost", nginx, "/up").c_str(), "GET", Cy_Buffer(), 0, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), "secure hello");

    auto down = NewWininet();
    EXPECT_EQ(down->Open(Url("localhost", nginx, "/down").c_str(), "GET", Cy_Buffer(), 0, 5), -12042);
}

// ----------------------------------------------- nginx over plain HTTP

TEST(HttpNginxTest, KeepAliveAndGzipOnBothTransports)
{
    lumtest::TempDir root;
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "line " + std::to_string(i) + " of a compressible text\n";
    ASSERT_TRUE(root.Write("big.txt", text));
    NginxPeer nginx;
    NginxPeer::Options options;
    options.root = root.Path();
    options.gzip = true;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(nginx.Start(options, why), why);
    const std::string url = "http://127.0.0.1:" + std::to_string(nginx.Port()) + "/big.txt";

    Cy_ObjectPtrT<Cy_Http> socketHttp(new Cy_Http);
    socketHttp->Init(1, 5, 5, 1, 1);
    Cy_ObjectPtrT<Cy_HttpWininet> inetHttp(new Cy_HttpWininet);
    inetHttp->Init(1, 5, 5, 1, 1);
    for (Cy_Http* http : {static_cast<Cy_Http*>(socketHttp.Get()), static_cast<Cy_Http*>(inetHttp.Get())}) {
        for (int round = 0; round < 2; ++round) {
            http->ResetForReconnect();
            http->AddHeader("Accept-Encoding", "gzip", 1);
            ASSERT_EQ(http->Open(url.c_str(), "GET", Cy_Buffer(), -1, -1), 0) << http->GetTypeName();
            EXPECT_EQ(http->GetReturnCode(), 200);
            EXPECT_EQ(http->IsKeepAlive(), 1) << http->GetTypeName();
            ASSERT_EQ(ReadAll(*http), 0) << http->GetTypeName();
            // The body comes as sent; the caller decodes it under its limit.
            Cy_HttpContents& contents = http->GetContents();
            EXPECT_EQ(contents.GetContentsEncodingType(), "gzip");
            EXPECT_LT(contents.GetContentsLength(), int32_t(text.size()));
            Cy_HttpContents small;
            small.Set(contents);
            small.SetOutputLimit(1000);
            EXPECT_EQ(small.DecodeContents(), -1);
            EXPECT_EQ(small.GetContentsEncodingType(), "gzip");
            ASSERT_EQ(contents.DecodeContents(), 0);
            EXPECT_EQ(Body(*http), text);
        }
    }
    // Two requests for each transport, on one connection each.
    std::istringstream log(nginx.WaitForAccessLog(4));
    std::set<std::string> connections;
    std::string line;
    int requests = 0;
    while (std::getline(log, line)) {
        ++requests;
        connections.insert(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(requests, 4);
    EXPECT_EQ(connections.size(), 2u);
}

// Records the values of each progress event.
class ProgressListener : public Cy_Object {
public:
    int32_t OnProgress(const Cy_Object*, Cy_Object* info)
    {
        std::vector<int32_t> values;
        for (const char* name : {"current", "packetsize", "filesize"}) {
            Cy_Variant value;
            info->GetVariable(name, value, 0);
            values.push_back(value.ToInt32(10, 0));
        }
        events.push_back(values);
        return 1;
    }
    std::vector<std::vector<int32_t>> events;
};

TEST(HttpNginxTest, DownloadIntoAFile)
{
    lumtest::TempDir root;
    const std::string bytes(3 * Cy_HttpWininet::kDownloadBlock + 17, 'd');
    ASSERT_TRUE(root.Write("file.bin", bytes));
    NginxPeer nginx;
    NginxPeer::Options options;
    options.root = root.Path();
    std::string why;
    LUM_SKIP_WITHOUT_PEER(nginx.Start(options, why), why);

    auto http = NewWininet();
    Cy_ObjectPtrT<ProgressListener> listener(new ProgressListener);
    http->GetDownloadEvent()->AddHandler(listener, CyEventHandler(&ProgressListener::OnProgress));
    http->transferKind = 16;
    const std::string target = root.File("saved.bin");
    const Cy_Buffer path(reinterpret_cast<const unsigned char*>(target.data()), int(target.size()));
    ASSERT_EQ(http->Open(("http://127.0.0.1:" + std::to_string(nginx.Port()) + "/file.bin").c_str(), "GET", path, 0,
                         5),
              0);
    EXPECT_EQ(http->Read(5), 0);
    EXPECT_EQ(Body(*http), target);
    EXPECT_EQ(root.Read("saved.bin"), bytes);
    // After the first block, and once at the end with the whole size.
    const int32_t size = int32_t(bytes.size());
    const std::vector<std::vector<int32_t>> expected = {{1, Cy_HttpWininet::kDownloadBlock, Cy_HttpWininet::kDownloadBlock},
                                                        {4, size, size}};
    EXPECT_EQ(listener->events, expected);
    http->GetDownloadEvent()->RemoveHandler(listener.Get());

    // A cancelled transfer stops at its next block.
    http->ResetForReconnect();
    ASSERT_EQ(http->Open(("http://127.0.0.1:" + std::to_string(nginx.Port()) + "/file.bin").c_str(), "GET", path, 0,
                         5),
              0);
    http->CancelCommunication();
    EXPECT_EQ(http->Read(5), -1);
    EXPECT_EQ(http->GetLastError(), -1);
}

}  // namespace
