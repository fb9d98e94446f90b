// Multipart uploads through both transports to the scripted server: the
// server reads exactly the announced bytes, progress reaches the upload
// event, a credential resend uploads the files again, and an upload that
// cannot be made sends nothing. Over an old Internet library the TLS
// transport sends the request once without a body first. The TLS transport
// waits for "100 Continue" before the files, so a server's or a proxy's
// challenge is met before they go out.
#include "lumnet/Cy_Http.h"

#include "lumnet/Cy_CookieManager.h"
#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_HttpWininet.h"
#include "lumnet/Cy_ProxySettings.h"
#include "tests/Cy_TestPeers.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using lumtest::ScriptedHttpPeer;
using lumtest::TempDir;

std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

std::string Ok()
{
    return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
}

Cy_Buffer FileList(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

std::string BodyOf(const std::string& request)
{
    const size_t end = request.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : request.substr(end + 4);
}

// Records the values of every upload progress event.
class ProgressRecorder : public Cy_Object {
public:
    int32_t OnProgress(const Cy_Object*, Cy_Object* info)
    {
        std::vector<int> values;
        for (const char* name : {"current", "packetsize", "filesize"}) {
            Cy_Variant value;
            static_cast<Cy_EventInfo*>(info)->GetVariable(Cy_XString(name), value, 0);
            values.push_back(value.ToInt32(10, 0));
        }
        events.push_back(values);
        return 1;
    }
    std::vector<std::vector<int>> events;
};

// Runs each test on the socket transport (false) and the TLS one (true).
class HttpUploadTest : public ::testing::TestWithParam<bool> {
protected:
    static Cy_ObjectPtrT<Cy_Http> NewHttp()
    {
        Cy_ObjectPtrT<Cy_Http> http(GetParam() ? static_cast<Cy_Http*>(new Cy_HttpWininet) : new Cy_Http);
        http->Init(0, 5, 5, 1, 1);
        return http;
    }
    // Open's result for an upload refused before sending.
    static int32_t Refused() { return GetParam() ? -6 : -1; }
};

INSTANTIATE_TEST_SUITE_P(Transports, HttpUploadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Inet" : "Socket"; });

TEST_P(HttpUploadTest, ServerReadsExactlyTheAnnouncedBody)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok(), true)}), why), why);
    TempDir dir;
    ASSERT_TRUE(dir.Write("data.txt", "0123456789"));

    Cy_ObjectPtrT<Cy_Http> http = NewHttp();
    ASSERT_EQ(http->GenerateBoundary(), 1);
    const std::string boundary = Str(http->GetBoundary());
    ASSERT_EQ(boundary.size(), 43u);
    http->AddHeader("Content-Type", Cy_XString(("multipart/form-data; boundary=" + boundary).c_str()), 1);
    Cy_ObjectPtrT<ProgressRecorder> recorder(new ProgressRecorder);
    http->GetUploadEvent()->AddHandler(recorder, CyEventHandler(&ProgressRecorder::OnProgress));

    ASSERT_EQ(http->Open(peer.Url("/up").c_str(), "MULTI", FileList(dir.File("data.txt") + ";"), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(http->GetUploadFileCount(), 1);
    EXPECT_EQ(http->GetMethod(), "POST");

    const std::string request = peer.Request(0);
    EXPECT_EQ(request.compare(0, 19, "POST /up HTTP/1.1\r\n"), 0) << request;
    EXPECT_NE(request.find("\r\nContent-Length: 207\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nContent-Type: multipart/form-data; boundary=" + boundary + "\r\n"), std::string::npos);
    EXPECT_EQ(BodyOf(request), "--" + boundary +
                                   "\r\nContent-Disposition: form-data; name=\"upfile0\"; filename=\"data.txt\"\r\n"
                                   "Content-Type: text/plain\r\n\r\n0123456789\r\n--" +
                                   boundary + "--\r\n\r\n");
    // Nothing beyond the announced length reached the server.
    EXPECT_EQ(peer.RequestCount(), 1);
    EXPECT_EQ(recorder->events, (std::vector<std::vector<int>>{{10, 10, 10}}));
}

TEST_P(HttpUploadTest, CredentialResendUploadsTheFilesAgain)
{
    ScriptedHttpPeer peer;
    std::string why;
    const std::string challenge =
        "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"r\"\r\nContent-Length: 4\r\n\r\nnope";
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(challenge, true),
                                                                ScriptedHttpPeer::Answer(Ok(), true)}),
                                     why),
                          why);
    TempDir dir;
    ASSERT_TRUE(dir.Write("a.csv", "x,y\r\n"));
    // Larger than what the TLS transport queues before waiting for the network.
    ASSERT_TRUE(dir.Write("b.bin", std::string(600000, 'b')));

    struct Prompt : Cy_AuthInfoRequest {
        int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString&, const Cy_XString&, int32_t) override
        {
            user = "u";
            password = "p";
            return 1;
        }
    };
    Cy_HttpAuthMap map;
    Cy_ObjectPtrT<Cy_Http> http = NewHttp();
    http->SetHttpAuth(&map);
    http->SetAuthRequest(new Prompt);
    // Without a Content-Type of the caller's, the upload names its boundary.
    ASSERT_EQ(http->Open(peer.Url("/up").c_str(), "MULTI",
                         FileList(dir.File("a.csv") + ";" + dir.File("b.bin") + ";;ignored;"), 1, 5),
              0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(http->GetUploadFileCount(), 2);

    const std::string first = peer.Request(0);
    const std::string second = peer.Request(1);
    EXPECT_EQ(first.find("Authorization:"), std::string::npos);
    EXPECT_NE(second.find("\r\nAuthorization: Basic dTpw\r\n"), std::string::npos) << second;
    EXPECT_NE(second.find("\r\nContent-Type: multipart/form-data; boundary=" + Str(http->GetBoundary()) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(BodyOf(second), BodyOf(first));
    EXPECT_NE(BodyOf(second).find("name=\"upfile1\"; filename=\"b.bin\""), std::string::npos);
    EXPECT_EQ(BodyOf(second).find("ignored"), std::string::npos);
    EXPECT_NE(second.find("\r\nContent-Length: " + std::to_string(BodyOf(second).size()) + "\r\n"),
              std::string::npos);
}

TEST_P(HttpUploadTest, UploadThatCannotBeMadeSendsNothing)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok(), true)}), why), why);
    TempDir dir;
    ASSERT_TRUE(dir.Write("good.txt", "x"));
    const std::string lists[] = {
        dir.File("good.txt") + ";" + dir.File("missing.txt") + ";",
        dir.File("bad\r\nname.txt") + ";",
        "",
    };
    for (const std::string& list : lists) {
        Cy_ObjectPtrT<Cy_Http> http = NewHttp();
        EXPECT_EQ(http->Open(peer.Url("/up").c_str(), "MULTI", FileList(list), 1, 5), Refused()) << list;
    }
    EXPECT_EQ(peer.RequestCount(), 0);
}

// A server (401) or a proxy (407) that answers an upload's head at once
// with its challenge gets no body: the files go out once, with the
// credentials, after the "100 Continue" of the resend.
TEST(HttpUploadInetTest, ChallengeBeforeTheBodyKeepsTheFilesBack)
{
    struct Case {
        const char* name;
        bool proxy;
        std::string challenge;
        const char* credential;
    };
    const Case cases[] = {
        {"server", false,
         "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"r\"\r\nContent-Length: 4\r\n\r\nnope",
         "\r\nAuthorization: Basic dTpw\r\n"},
        {"proxy", true,
         "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"p\"\r\n"
         "Content-Length: 4\r\n\r\nnope",
         "\r\nProxy-Authorization: Basic dTpw\r\n"},
    };
    struct Prompt : Cy_AuthInfoRequest {
        int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString&, const Cy_XString&, int32_t) override
        {
            ++calls;
            user = "u";
            password = "p";
            return 1;
        }
        int calls = 0;
    };
    TempDir dir;
    ASSERT_TRUE(dir.Write("big.bin", std::string(600000, 'b')));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Early(c.challenge),
                                                                    ScriptedHttpPeer::Answer(Ok(), true)}),
                                         why),
                              why);
        // Through the proxy the origin is named "localhost", which the
        // default bypass entry 127.0.0.1 does not send direct.
        const std::map<std::string, std::string> env = {
            {"http_proxy", c.proxy ? "http://127.0.0.1:" + std::to_string(peer.Port()) : ""}};
        Cy_ProxySettings::Instance().Refresh([&env](const char* name) {
            const auto found = env.find(name);
            return found == env.end() ? Cy_XString() : Cy_XString(found->second.c_str());
        });
        const std::string url = c.proxy ? "http://localhost:1/up" : peer.Url("/up");

        Cy_HttpAuthMap map;
        Cy_ObjectPtrT<Prompt> prompt(new Prompt);
        Cy_ObjectPtrT<Cy_HttpWininet> http(new Cy_HttpWininet);
        http->Init(0, 5, 5, 1, 1);
        http->SetHttpAuth(&map);
        http->SetAuthRequest(prompt);
        EXPECT_EQ(http->Open(url.c_str(), "MULTI", FileList(dir.File("big.bin") + ";"), 1, 5), 0);
        EXPECT_EQ(http->GetReturnCode(), 200);
        EXPECT_EQ(prompt->calls, 1);

        const std::string first = peer.Request(0);
        const std::string second = peer.Request(1);
        EXPECT_NE(first.find("\r\nExpect: 100-continue\r\n"), std::string::npos) << first;
        EXPECT_EQ(BodyOf(first).size(), 0u);  // nothing followed the head, even after the challenge
        EXPECT_NE(second.find(c.credential), std::string::npos) << second;
        EXPECT_NE(second.find("\r\nExpect: 100-continue\r\n"), std::string::npos);
        EXPECT_NE(BodyOf(second).find(std::string(600000, 'b')), std::string::npos);
        EXPECT_NE(second.find("\r\nContent-Length: " + std::to_string(BodyOf(second).size()) + "\r\n"),
                  std::string::npos);
        Cy_ProxySettings::Instance().Refresh([](const char*) { return Cy_XString(); });
    }
}

// An Internet library of major version 5 or lower loses the cookies of an
// upload's answer: the upload is preceded by the request without a body,
// whose cookies are kept.
TEST(HttpUploadOldLibraryTest, BodilessRequestFirst)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(
        peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nSet-Cookie: pre=1\r\n"
                                                                      "Content-Length: 2\r\n\r\nok",
                                                                      true),
                                             ScriptedHttpPeer::Answer(Ok(), true)}),
                   why),
        why);
    TempDir dir;
    ASSERT_TRUE(dir.Write("data.txt", "0123456789"));
    Cy_CookieManager cookies;
    Cy_ObjectPtrT<Cy_HttpWininet> http(new Cy_HttpWininet("5,0,2600,0"));
    http->Init(0, 5, 5, 1, 1);
    http->SetCookieManager(&cookies);
    ASSERT_EQ(http->Open(peer.Url("/up").c_str(), "MULTI", FileList(dir.File("data.txt") + ";"), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    const std::string first = peer.Request(0);
    EXPECT_NE(first.find("\r\nContent-Length: 0\r\n"), std::string::npos) << first;
    EXPECT_EQ(BodyOf(first), "");
    EXPECT_NE(BodyOf(peer.Request(1)).find("0123456789"), std::string::npos);
    EXPECT_EQ(Str(cookies.LoadCookie(peer.Url("/up").c_str())), "pre=1; ");
}

}  // namespace
