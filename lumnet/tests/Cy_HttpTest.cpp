// Tests of the request engine over its own sockets: URL parsing, the header
// lists and the request head, and whole exchanges with the scripted server
// (exact request bytes, statuses, response heads, known-length, chunked and
// until-close bodies, kept connections, slow answers), "file" URLs and the
// variant without a transport.
#include "lumnet/Cy_Http.h"

#include "lumnet/Cy_CookieManager.h"
#include "tests/Cy_TestPeers.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumtest::ScriptedHttpPeer;

std::string Body(const Cy_Http& http)
{
    const Cy_Buffer& body = http.GetContents().GetContents();
    return std::string(reinterpret_cast<const char*>(body.GetData()), size_t(body.GetLength()));
}

Cy_ObjectPtrT<Cy_Http> NewHttp()
{
    Cy_ObjectPtrT<Cy_Http> http(new Cy_Http);
    http->Init(0, 5, 5, 1, 1);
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

std::string Ok(const std::string& body, const std::string& extra = "")
{
    return "HTTP/1.1 200 OK\r\n" + extra + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// --------------------------------------------------------------- no peer

TEST(HttpTest, ParseUrl)
{
    struct Row {
        const char* url;
        int32_t result;
        const char* scheme;
        const char* host;
        int32_t port;
        const char* path;
        const char* query;
        const char* hostStr;
    } rows[] = {
        {"http://h/a?x=1", 0, "http", "h", 80, "/a", "x=1", "h"},
        {"http://h", 1, "http", "h", 80, "/", "", "h"},
        {"http://h:0/x", 0, "http", "h", 80, "/x", "", "h"},
        {"https://h:8443/x", 0, "https", "h", 8443, "/x", "", "h:8443"},
        {"HTTPS://h/x", 0, "https", "h", 443, "/x", "", "h"},
        {"http://h:8080/a/b?c?d", 0, "http", "h", 8080, "/a/b", "c?d", "h:8080"},
        // The server is read as the trust checks read it; a fragment of the
        // path is not sent, a "#" in the query is data.
        {"http://h?x=1", 0, "http", "h", 80, "/", "x=1", "h"},
        {"http://h#f", 1, "http", "h", 80, "/", "", "h"},
        {"http://h/a#b?c", 0, "http", "h", 80, "/a", "", "h"},
        {"http://h/a?b#c", 0, "http", "h", 80, "/a", "b#c", "h"},
        {"http://evil.example#@127.0.0.1:8080/x", 1, "http", "evil.example", 80, "/", "", "evil.example"},
        {"http://[::ffff:127.0.0.1]:8080/x", 0, "http", "[::ffff:127.0.0.1]", 8080, "/x", "", "[::ffff:127.0.0.1]:8080"},
        {"http://[::1]/", 0, "http", "[::1]", 80, "/", "", "[::1]"},
    };
    for (const Row& row : rows) {
        Cy_Http http;
        EXPECT_EQ(http.ParseUrl(row.url), row.result) << row.url;
        EXPECT_EQ(http.GetScheme(), row.scheme) << row.url;
        EXPECT_EQ(http.GetHost(), row.host) << row.url;
        EXPECT_EQ(http.GetPort(), row.port) << row.url;
        EXPECT_EQ(http.GetPath(), row.path) << row.url;
        EXPECT_EQ(http.GetQuery(), row.query) << row.url;
        EXPECT_EQ(http.GetHostStr(), row.hostStr) << row.url;
    }

    // Refused: no scheme before a port, other schemes, line breaks, empty,
    // user-info (never the host, never kept in it), a server the checks
    // cannot name, a port that is none, a scheme without its "//".
    for (const char* url : {"h:8080/x", "ftp://h/x", "http://h/a\r\nX: y", "http://", "",
                            "http://evil.example:9999@127.0.0.1:8080/x", "http://u:p@h/x", "http://@h/x",
                            "http://evil.example\\@127.0.0.1/", "http://[::1/x", "http://h:99999/x", "http://h:8o/x",
                            "http:h/x", "http:/h/x", "http:///h/x", "http://h%2e/x"}) {
        Cy_Http http;
        EXPECT_EQ(http.ParseUrl(url), -1) << url;
    }
    EXPECT_EQ(Cy_Http().ParseUrl(Cy_XString("http://h/a\0b", 12)), -1);

    // A path alone keeps the host; SetURL takes only URLs with a path.
    Cy_Http http;
    ASSERT_EQ(http.ParseUrl("http://h:81/x"), 0);
    EXPECT_EQ(http.ParseUrl("/y?q"), 0);
    EXPECT_EQ(http.GetHostStr(), "h:81");
    EXPECT_EQ(http.GetPath(), "/y");
    EXPECT_EQ(http.SetURL("http://h"), 0);
    EXPECT_EQ(http.GetURL(), "");
    EXPECT_EQ(http.SetURL("http://h/z"), 1);
    EXPECT_EQ(http.GetURL(), "http://h/z");
}

TEST(HttpTest, HeaderListsAndRequestHead)
{
    Cy_Http http;
    EXPECT_EQ(http.AddHeader("X-One", "1", 1), 1);
    EXPECT_EQ(http.AddHeader("x-one", "2", 1), 1);
    EXPECT_EQ(http.GetHeaderValue("X-ONE"), "2");
    EXPECT_EQ(http.GetHeaderCount(), 1);
    // Values and names that would break the head are refused.
    for (const char* bad : {"a\r\nInjected: 1", "a\nb", "a\rb"}) {
        EXPECT_EQ(http.AddHeader("X-Bad", bad, 1), 0) << bad;
        EXPECT_EQ(http.AddHeader(bad, "v", 1), 0) << bad;
    }
    EXPECT_EQ(http.AddHeader("X-Bad", Cy_XString("a\0b", 3), 1), 0);
    EXPECT_EQ(http.AddHeader("", "v", 1), 0);
    EXPECT_EQ(http.GetHeaderCount(), 1);

    // A POST head: the automatic list sorted, the caller's in the order
    // added, the body's type and length, the query's runs encoded while
    // "=" and "&" stay.
    ASSERT_EQ(http.ParseUrl("http://h:8080/p? a = b&c"), 0);
    http.AddHeader("Accept", "*/*", 0);
    http.GetContents().SetContentsType("text/plain");
    http.GetContents().SetContents(reinterpret_cast<const unsigned char*>("abc"), 3);
    EXPECT_EQ(http.GetHeaderStr("POST", 0), "POST /p?%20a%20=%20b&c HTTP/1.1\r\n"
                                            "Host: h:8080\r\n"
                                            "Accept: */*\r\n"
                                            "X-One: 2\r\n"
                                            "Content-Type: text/plain\r\n"
                                            "Content-Length: 3\r\n\r\n");
    // The absolute form for a proxy; a present Host replaces the automatic one.
    http.AddHeader("Host", "other", 1);
    EXPECT_EQ(http.GetHeaderStr("GET", 1), "GET http://h:8080/p?%20a%20=%20b&c HTTP/1.1\r\n"
                                           "Accept: */*\r\n"
                                           "X-One: 2\r\n"
                                           "Host: other\r\n\r\n");
    // A content type with a line break is never sent.
    http.GetContents().SetContentsType("text/plain\r\nX: y");
    EXPECT_EQ(http.GetHeaderStr("POST", 0), "");

    Cy_Http defaults;
    defaults.AddHeader("Accept", "text/html", 0);
    defaults.MakeDefaultHeaderList();
    EXPECT_EQ(defaults.GetHeaderValue("Accept"), "text/html");
    EXPECT_EQ(defaults.GetAgent(), "Mozilla/4.0 (compatible; MSIE 6.00; Windows NT 5.1)");
    EXPECT_EQ(defaults.GetHeaderValue("Cache-Control"), "no-cache");
    EXPECT_EQ(defaults.GetHeaderValue("Accept-Encoding"), "gzip, deflate");
    EXPECT_EQ(defaults.GetScheme(), "http");
    EXPECT_EQ(defaults.GetPort(), 80);
}

TEST(HttpTest, TypesEventsAndMimeTypes)
{
    Cy_ObjectPtrT<Cy_Http> http(new Cy_Http);
    EXPECT_STREQ(http->GetTypeName(), "Http");
    Cy_Variant event;
    ASSERT_EQ(http->GetProperty("onhttpdownloadprocess", event), 0);
    Cy_Object* object = event.ToObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetName(), "onhttpdownloadprocess");
    EXPECT_EQ(object, http->GetDownloadEvent());
    void* cell = nullptr;
    EXPECT_EQ(http->ReservedMethod(0, nullptr, 0, &cell), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(cell), 65001);

    // The transport-less variant fails every request and leaves the status.
    Cy_ObjectPtrT<Cy_Https> https(new Cy_Https);
    EXPECT_TRUE(https->IsInstanceOf("Http"));
    EXPECT_STREQ(https->GetTypeName(), "Https");
    EXPECT_EQ(https->Open("https://127.0.0.1/", "GET", Cy_Buffer(), 1, 1), -1);
    EXPECT_EQ(https->Read(1), -1);
    EXPECT_EQ(https->GetReturnCode(), 0);

    EXPECT_EQ(Cy_Http::FindMimeType("noextension"), "application/octet-stream");
    EXPECT_EQ(Cy_Http::FindMimeType("a.no-such-extension"), "application/octet-stream");
    // The system's table, where there is one, is read without regard to case.
    if (Cy_Http::FindMimeType("x.html") != "application/octet-stream") {
        EXPECT_EQ(Cy_Http::FindMimeType("x.HTML"), "text/html");
    }
}

TEST(HttpTest, RefusedRequestsSendNothing)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok("x"))}), why), why);
    auto http = NewHttp();
    EXPECT_EQ(http->Open(peer.Url("/a").c_str(), "PUT", Cy_Buffer(), 1, 5), -1);
    // No TLS on this transport: https is refused, never sent in the clear.
    const std::string https = "https://127.0.0.1:" + std::to_string(peer.Port()) + "/a";
    EXPECT_EQ(http->Open(https.c_str(), "GET", Cy_Buffer(), 1, 5), -1);
    EXPECT_EQ(http->Open("ftp://127.0.0.1/a", "GET", Cy_Buffer(), 1, 5), -1);
    EXPECT_EQ(peer.RequestCount(), 0);
}

// ----------------------------------------------------- exchanges with a peer

TEST(HttpTest, ExactGetAndStatuses)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(Ok("hello", "Content-Type: text/plain\r\n")),
                                         ScriptedHttpPeer::Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nno!"),
                                     }),
                                     why),
                          why);
    auto http = NewHttp();
    http->AddHeader("Accept", "*/*", 1);
    ASSERT_EQ(http->Open(peer.Url("/a?x=1").c_str(), "GET", Cy_Buffer(), -1, -1), 0);
    EXPECT_EQ(peer.Request(0), "GET /a?x=1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(peer.Port()) +
                                   "\r\nConnection: Close\r\nAccept: */*\r\n\r\n");
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(http->GetContentLength(), 5);
    EXPECT_EQ(http->GetContents().GetContentsType(), "text/plain");
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), "hello");
    EXPECT_EQ(http->GetResponseHead().Find("HTTP/1.1 200 OK\r\n"), 0);

    http->ResetForReconnect();
    ASSERT_EQ(http->Open(peer.Url("/missing").c_str(), "get", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 404);
    EXPECT_EQ(http->GetMethod(), "GET");
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), "no!");
}

TEST(HttpTest, PostSendsItsBody)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok("ok"))}), why), why);
    auto http = NewHttp();
    http->GetContents().SetContentsType("text/plain");
    http->GetContents().SetContents(reinterpret_cast<const unsigned char*>("a=1&b"), 5);
    ASSERT_EQ(http->Open(peer.Url("/p").c_str(), "POST", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(peer.Request(0), "POST /p HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(peer.Port()) +
                                   "\r\nConnection: Close\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\na=1&b");
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), "ok");
}

TEST(HttpTest, ResponseHeads)
{
    struct Row {
        const char* answer;
        int32_t open;
        int32_t code;
        int32_t keepAlive;  // after Open (Init gave 0)
    } rows[] = {
        {"HTTP/1.1 200 OK\r\n\r\n", 0, 200, 0},
        {"HTTP/1.1 200 OK\nConnection: Keep-Alive\nContent-Length: 0\n\n", 0, 200, 1},
        {"HTTP/1.0  302 Found\r\nLocation: /next\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", 0, 302, 0},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 0\r\n\r\n", 0, 201, 0},
        {"SMTP 200 OK\r\n\r\n", -1, 0, 0},
        {"HTTP/1.1 200 OK\r\nX: a\0b\r\n\r\n", -1, 200, 0},
    };
    for (const Row& row : rows) {
        // The NUL row is written with its length.
        std::string answer(row.answer);
        if (answer.find("X: a") != std::string::npos)
            answer = std::string("HTTP/1.1 200 OK\r\nX: a\0b\r\n\r\n", 27);
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(answer, true)}), why),
                              why);
        auto http = NewHttp();
        EXPECT_EQ(http->Open(peer.Url("/").c_str(), "GET", Cy_Buffer(), 1, 5), row.open) << row.answer;
        EXPECT_EQ(http->GetReturnCode(), row.code) << row.answer;
        EXPECT_EQ(http->IsKeepAlive(), row.keepAlive) << row.answer;
        if (row.code == 302) {
            EXPECT_EQ(http->GetRecvLocationField(), "/next");
        }
        if (row.code == 201) {
            EXPECT_NE(http->GetResponseHead().Find("100 Continue"), -1);
        }
    }

    // A head that never ends within the head limit is refused.
    ScriptedHttpPeer peer;
    std::string why;
    const std::string huge = "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a') + "\r\n\r\n";
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(huge, true)}), why), why);
    auto http = NewHttp();
    EXPECT_EQ(http->Open(peer.Url("/").c_str(), "GET", Cy_Buffer(), 1, 5), -1);
}

TEST(HttpTest, CookiesFromTheHeadAndToTheNextRequest)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(
        peer.Start(ScriptedHttpPeer::Script({
                       ScriptedHttpPeer::Answer(Ok("", "Set-Cookie: a=1; Path=/\r\nSet-Cookie: lang=en; Path=/\r\n")),
                       ScriptedHttpPeer::Answer(Ok("")),
                   }),
                   why),
        why);
    Cy_CookieManager cookies;
    auto http = NewHttp();
    http->SetCookieManager(&cookies);
    ASSERT_EQ(http->Open(peer.Url("/app/x").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetHeaderValue("Set-Cookie"), "lang=en; Path=/");
    EXPECT_EQ(ReadAll(*http), 0);
    http->ResetForReconnect();
    ASSERT_EQ(http->Open(peer.Url("/app/y").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_NE(peer.Request(1).find("\r\nCookie: a=1; lang=en; \r\n"), std::string::npos) << peer.Request(1);

    // The bridge to named values.
    Cy_VariableArray shared;
    EXPECT_EQ(http->SaveCookietoShared(peer.Url("/app/y").c_str(), shared, 1), 0);
    EXPECT_EQ(shared.GetValue("lang").ToString(), "en");
}

TEST(HttpTest, Bodies)
{
    struct Row {
        const char* name;
        std::string answer;
        int32_t firstRead;
        int32_t lastRead;
        const char* body;
    } rows[] = {
        {"one chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 1, 0, "hello"},
        {"chunks with extension and trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n3;x=y\r\nabc\r\nA \r\n0123456789\r\n0\r\nT: 1\r\n\r\n", 1,
         0, "abc0123456789"},
        {"until close", "HTTP/1.1 200 OK\r\n\r\nstream", 1, 0, "stream"},
        {"no body for 204", "HTTP/1.1 204 No Content\r\n\r\n", 0, 0, ""},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", -2, -2, ""},
        {"digits after junk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nx5\r\nhello\r\n0\r\n\r\n", -2, -2,
         ""},
        {"chunk above the limit", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffff\r\nabc", -2, -2, ""},
        {"chunk without its end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcX\r\n0\r\n\r\n", 1, -2,
         "abc"},
        {"chunked body cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", -2, -2, "hel"},
        {"known length cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", -2, -2, "hello"},
    };
    for (const Row& row : rows) {
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(row.answer, true)}), why),
                              why);
        auto http = NewHttp();
        ASSERT_EQ(http->Open(peer.Url("/").c_str(), "GET", Cy_Buffer(), 1, 5), 0) << row.name;
        EXPECT_EQ(http->Read(5), row.firstRead) << row.name;
        EXPECT_EQ(ReadAll(*http), row.lastRead) << row.name;
        EXPECT_EQ(Body(*http), row.body) << row.name;
    }
}

TEST(HttpTest, ReadStepMovesAtMostOneStepPerCall)
{
    // 2048 blocks of 1000 bytes and 5 more.
    const int32_t size = 2 * Cy_Http::kStepBytes + 5;
    const std::string answer = "{\"parts\": [{\"data\": \"HTTP/1.1 200 OK\\r\\nContent-Length: " +
                               std::to_string(size) + "\\r\\n\\r\\n\"}, {\"data\": \"" + std::string(1000, 'x') +
                               "\", \"repeat\": 2048}, {\"data\": \"xxxxx\"}], \"close\": true}";
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({answer}), why), why);
    auto http = NewHttp();
    ASSERT_EQ(http->Open(peer.Url("/big").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    const int32_t expected[] = {Cy_Http::kStepBytes, 2 * Cy_Http::kStepBytes, size};
    for (int32_t length : expected) {
        EXPECT_EQ(http->ReadStep(5), 1);
        EXPECT_EQ(http->GetContents().GetContentsLength(), length);
    }
    EXPECT_EQ(http->ReadStep(5), 0);
    EXPECT_EQ(http->GetContents().GetContentsLength(), size);
}

TEST(HttpTest, KeptConnectionThatTheServerClosedIsOpenedAgain)
{
    // The first answer promises to keep the connection and then closes it.
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(Ok("one", "Connection: Keep-Alive\r\n"), true),
                                         ScriptedHttpPeer::Answer(Ok("two", "Connection: Keep-Alive\r\n")),
                                     }),
                                     why),
                          why);
    Cy_ObjectPtrT<Cy_Http> http(new Cy_Http);
    http->Init(1, 5, 5, 2, 2);
    ASSERT_EQ(http->Open(peer.Url("/1").c_str(), "GET", Cy_Buffer(), -1, -1), 0);
    EXPECT_NE(peer.Request(0).find("Connection: Keep-Alive\r\n"), std::string::npos);
    EXPECT_EQ(ReadAll(*http), 0);
    http->ResetForReconnect();
    ASSERT_EQ(http->Open(peer.Url("/2").c_str(), "GET", Cy_Buffer(), -1, -1), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), "two");
    EXPECT_EQ(peer.Request(1).rfind("GET /2 ", 0), 0u);
}

TEST(HttpTest, SlowAnswers)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(Ok("late"), true, 0.2),
                                         ScriptedHttpPeer::Answer(Ok("too late"), true, 3.0),
                                     }),
                                     why),
                          why);
    auto http = NewHttp();
    ASSERT_EQ(http->Open(peer.Url("/slow").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(ReadAll(*http), 0);
    EXPECT_EQ(Body(*http), "late");
    // A head that does not come within the time-out fails the request.
    http->ResetForReconnect();
    EXPECT_EQ(http->Open(peer.Url("/slower").c_str(), "GET", Cy_Buffer(), 1, 1), -2);
    EXPECT_EQ(http->GetLastError(), 10060);
}

TEST(HttpTest, FileUrls)
{
    lumtest::TempDir dir;
    ASSERT_TRUE(dir.Write("page.txt", "local bytes"));
    auto http = NewHttp();
    const std::string url = "file://" + dir.File("page.txt");
    ASSERT_EQ(http->Open(url.c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(http->Read(5), 0);
    EXPECT_EQ(Body(*http), "local bytes");
    http->Close();

    const std::string missing = "file://" + dir.File("missing.txt");
    EXPECT_EQ(http->Open(missing.c_str(), "GET", Cy_Buffer(), 1, 5), -1);
    EXPECT_EQ(http->GetReturnCode(), 0);
}

}  // namespace
