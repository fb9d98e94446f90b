// Tests of the socket transport's credential exchange with the scripted
// server: Basic answered after a prompt and sent at once afterwards, a
// cancelled prompt, a server that keeps refusing, unsupported schemes, a
// 401 without a credential map, a 407 when no proxy is in use, and a
// challenge with an empty body on a kept connection.
#include "lumnet/Cy_Http.h"

#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_ProxySettings.h"
#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lumtest::ScriptedHttpPeer;

class Prompt : public Cy_AuthInfoRequest {
public:
    int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString& realm, const Cy_XString& site,
                    int32_t isProxy) override
    {
        ++calls;
        lastRealm = realm.GetString();
        lastSite = site.GetString();
        lastIsProxy = isProxy;
        user = answerUser.c_str();
        password = answerPassword.c_str();
        return confirm;
    }

    int calls = 0;
    int32_t confirm = 1;
    std::string answerUser = "user";
    std::string answerPassword = "pass";
    std::string lastRealm;
    std::string lastSite;
    int32_t lastIsProxy = -1;
};

const std::string kChallenge =
    "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm='My Realm'\r\nContent-Length: 4\r\n\r\nnope";

std::string Ok()
{
    return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
}

struct Client {
    Client()
    {
        http = new Cy_Http;
        http->Init(0, 5, 5, 1, 1);
        prompt = new Prompt;
        http->SetAuthRequest(prompt);
        http->SetHttpAuth(&map);
    }
    int32_t Open(const ScriptedHttpPeer& peer, const std::string& path)
    {
        http->ResetForReconnect();
        return http->Open(peer.Url(path).c_str(), "GET", Cy_Buffer(), 1, 5);
    }
    Cy_HttpAuthMap map;
    Cy_ObjectPtrT<Cy_Http> http;
    Cy_ObjectPtrT<Prompt> prompt;
};

bool HasLine(const std::string& request, const std::string& line)
{
    return request.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(HttpAuthExchangeTest, BasicAnsweredAndSentAtOnceLater)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(kChallenge, true),
                                         ScriptedHttpPeer::Answer(Ok(), true),
                                         ScriptedHttpPeer::Answer(Ok(), true),
                                     }),
                                     why),
                          why);
    Client client;
    ASSERT_EQ(client.Open(peer, "/app/a.jsp"), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    EXPECT_EQ(client.prompt->calls, 1);
    EXPECT_EQ(client.prompt->lastRealm, "My Realm");
    EXPECT_EQ(client.prompt->lastSite, "127.0.0.1:" + std::to_string(peer.Port()));
    EXPECT_EQ(client.prompt->lastIsProxy, 0);
    EXPECT_EQ(peer.Request(0).find("Authorization"), std::string::npos);
    // "user:pass" in Base64.
    EXPECT_TRUE(HasLine(peer.Request(1), "Authorization: Basic dXNlcjpwYXNz")) << peer.Request(1);

    Cy_HttpAuthPtr auth = client.map.Lookup("HttpBasic:127.0.0.1:My Realm");
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->state, Cy_HttpAuth::kAccepted);

    // Another page of the same scope carries the header before any challenge.
    ASSERT_EQ(client.Open(peer, "/app/b.jsp?x=/y"), 0);
    EXPECT_TRUE(HasLine(peer.Request(2), "Authorization: Basic dXNlcjpwYXNz"));
    EXPECT_EQ(client.prompt->calls, 1);
}

// A challenge of a realm the map already holds an authenticator for, met
// under another scope, takes that authenticator (its credentials and its
// count) and names it for the new scope too: no second one replaces it.
TEST(HttpAuthExchangeTest, ARealmKnownUnderAnotherScopeReusesItsAuthenticator)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(kChallenge, true),
                                         ScriptedHttpPeer::Answer(Ok(), true),
                                         ScriptedHttpPeer::Answer(kChallenge, true),
                                         ScriptedHttpPeer::Answer(Ok(), true),
                                     }),
                                     why),
                          why);
    Client client;
    ASSERT_EQ(client.Open(peer, "/a/x"), 0);
    Cy_HttpAuthPtr first = client.map.Lookup("HttpBasic:127.0.0.1:My Realm");
    ASSERT_TRUE(first);

    ASSERT_EQ(client.Open(peer, "/b/y"), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    EXPECT_EQ(client.prompt->calls, 1);
    EXPECT_TRUE(HasLine(peer.Request(3), "Authorization: Basic dXNlcjpwYXNz")) << peer.Request(3);
    EXPECT_EQ(client.map.Lookup("HttpBasic:127.0.0.1:My Realm").Get(), first.Get());
    EXPECT_EQ(first->state, Cy_HttpAuth::kAccepted);
    for (const char* scope : {"/a", "/b"}) {
        const std::vector<Cy_HttpAuthPtr> named = client.map.FindByScope(peer.Url(scope).c_str());
        ASSERT_EQ(named.size(), 1u) << scope;
        EXPECT_EQ(named.front().Get(), first.Get()) << scope;
    }
}

TEST(HttpAuthExchangeTest, CancelledPromptSendsNothingMore)
{
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(kChallenge, true),
                                         ScriptedHttpPeer::Answer(Ok(), true),
                                     }),
                                     why),
                          why);
    Client client;
    client.prompt->confirm = 0;
    EXPECT_EQ(client.Open(peer, "/app/a"), -3);
    EXPECT_EQ(client.prompt->calls, 1);
    EXPECT_EQ(peer.RequestCount(), 1);
    // The next Open tries the stored credentials once more.
    Cy_HttpAuthPtr auth = client.map.Lookup("HttpBasic:127.0.0.1:My Realm");
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->state, Cy_HttpAuth::kFirstAnswer);
}

TEST(HttpAuthExchangeTest, RefusalsAreBounded)
{
    // A server that refuses every answer: one request without credentials,
    // three with them, then Open gives up. Accepted credentials that are
    // challenged later are sent once more as they are; refused again in the
    // same Open, they start the count anew with a prompt.
    std::vector<std::string> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(ScriptedHttpPeer::Answer(kChallenge, true));
    answers.push_back(ScriptedHttpPeer::Answer(Ok(), true));
    answers.push_back(ScriptedHttpPeer::Answer(kChallenge, true));
    answers.push_back(ScriptedHttpPeer::Answer(kChallenge, true));
    answers.push_back(ScriptedHttpPeer::Answer(Ok(), true));
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script(answers), why), why);
    Client client;
    EXPECT_EQ(client.Open(peer, "/app/a"), -3);
    EXPECT_EQ(peer.RequestCount(), 4);
    EXPECT_EQ(client.prompt->calls, 3);

    // The given-up authenticator was set back to its first answer: the next
    // Open sends the credentials and is accepted.
    ASSERT_EQ(client.Open(peer, "/app/a"), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    EXPECT_TRUE(HasLine(peer.Request(4), "Authorization: Basic dXNlcjpwYXNz"));

    client.prompt->answerPassword = "new";
    ASSERT_EQ(client.Open(peer, "/app/a"), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    EXPECT_EQ(client.prompt->calls, 4);
    EXPECT_TRUE(HasLine(peer.Request(5), "Authorization: Basic dXNlcjpwYXNz"));
    EXPECT_TRUE(HasLine(peer.Request(6), "Authorization: Basic dXNlcjpwYXNz"));
    EXPECT_TRUE(HasLine(peer.Request(7), "Authorization: Basic dXNlcjpuZXc="));
}

TEST(HttpAuthExchangeTest, ChallengesThatAreNotAnswered)
{
    struct Row {
        const char* name;
        std::string answer;
        bool withMap;
        int32_t open;
        int32_t code;
    } rows[] = {
        {"digest", "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"r\"\r\nContent-Length: 0\r\n\r\n",
         true, -4, 401},
        {"unparsable basic", "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=a.b\r\nContent-Length: 0\r\n\r\n",
         true, -4, 401},
        {"no credential map", kChallenge, false, 0, 401},
        {"407 without a proxy",
         "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"p\"\r\nContent-Length: "
         "0\r\n\r\n",
         true, 0, 407},
    };
    for (const Row& row : rows) {
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(row.answer, true),
                                                                   ScriptedHttpPeer::Answer(Ok(), true)}),
                                         why),
                              why);
        Client client;
        if (!row.withMap)
            client.http->SetHttpAuth(nullptr);
        EXPECT_EQ(client.Open(peer, "/x"), row.open) << row.name;
        EXPECT_EQ(client.http->GetReturnCode(), row.code) << row.name;
        EXPECT_EQ(client.prompt->calls, 0) << row.name;
        EXPECT_EQ(peer.RequestCount(), 1) << row.name;
        EXPECT_EQ(Cy_HttpAuthMap::ProxyMap().FindByScope(("127.0.0.1:" + std::to_string(peer.Port())).c_str()).size(), 0u)
            << row.name;
    }
}

TEST(HttpAuthExchangeTest, EmptyChallengeBodyOnAKeptConnection)
{
    // The resend goes on the same connection: the server's second answer is
    // given on it.
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(
        peer.Start(ScriptedHttpPeer::Script({
                       ScriptedHttpPeer::Answer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"r\"\r\n"
                                                "Connection: Keep-Alive\r\nContent-Length: 0\r\n\r\n"),
                       ScriptedHttpPeer::Answer(Ok()),
                   }),
                   why),
        why);
    Client client;
    client.http->Init(1, 5, 5, 1, 1);
    ASSERT_EQ(client.Open(peer, "/k"), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    EXPECT_TRUE(HasLine(peer.Request(1), "Authorization: Basic dXNlcjpwYXNz"));
}

}  // namespace

namespace {

// The scripted server stands in for a proxy named by the settings.
class ScriptedProxy {
public:
    explicit ScriptedProxy(const std::string& proxyUrl)
    {
        Cy_ProxySettings::Instance().Refresh([proxyUrl](const char* name) {
            return Cy_XString(std::string(name) == "http_proxy" ? proxyUrl.c_str() : "");
        });
    }
    ~ScriptedProxy()
    {
        Cy_ProxySettings::Instance().Refresh([](const char*) { return Cy_XString(); });
    }
};

TEST(HttpAuthExchangeTest, BasicProxyScopedByItsHostAndPort)
{
    const std::string challenge = "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
                                  "realm=\"corp\"\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(challenge, true),
                                         ScriptedHttpPeer::Answer(ok, true),
                                         ScriptedHttpPeer::Answer(challenge, true),
                                         ScriptedHttpPeer::Answer(ok, true),
                                     }),
                                     why),
                          why);
    const std::string port = std::to_string(peer.Port());
    ScriptedProxy proxy("http://puser:ppass@127.0.0.1:" + port);
    Client client;
    ASSERT_EQ(client.http->Open("http://origin.example/app/x?q=1", "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    EXPECT_EQ(client.http->IsViaProxy(), 1);
    const std::string first = peer.Request(0);
    EXPECT_EQ(first.rfind("GET http://origin.example/app/x?q=1 HTTP/1.1\r\nHost: origin.example\r\n", 0), 0u)
        << first;
    EXPECT_TRUE(HasLine(first, "Proxy-Connection: Keep-Alive"));
    EXPECT_EQ(first.find("Proxy-Authorization"), std::string::npos);
    // The settings' credentials answer the first challenge; no prompt.
    EXPECT_TRUE(HasLine(peer.Request(1), "Proxy-Authorization: Basic cHVzZXI6cHBhc3M=")) << peer.Request(1);
    EXPECT_EQ(client.prompt->calls, 0);

    Cy_HttpAuthPtr auth = Cy_HttpAuthMap::ProxyMap().Lookup(("ProxyBasic:127.0.0.1:" + port + ":corp").c_str());
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->state, Cy_HttpAuth::kAccepted);
    EXPECT_EQ(Cy_HttpAuthMap::ProxyMap().FindByScope(("127.0.0.1:" + port).c_str()).size(), 1u);
    EXPECT_EQ(Cy_HttpAuthMap::ProxyMap().FindByScope("origin.example").size(), 0u);

    // The next Open starts without the header; the challenge finds the
    // accepted authenticator, which is sent again without asking.
    client.http->ResetForReconnect();
    ASSERT_EQ(client.http->Open("http://origin.example/app/y", "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    EXPECT_EQ(peer.Request(2).find("Proxy-Authorization"), std::string::npos);
    EXPECT_TRUE(HasLine(peer.Request(3), "Proxy-Authorization: Basic cHVzZXI6cHBhc3M="));
    EXPECT_EQ(client.prompt->calls, 0);
    Cy_HttpAuthMap::ProxyMap().Remove(auth->idString);
}

TEST(HttpAuthExchangeTest, NtlmProxyHandshakeOnOneConnection)
{
    // A challenge message (type 2) for the domain "Domain", in Base64.
    const unsigned char type2[] = {
        0x4e, 0x54, 0x4c, 0x4d, 0x53, 0x53, 0x50, 0x00, 0x02, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x0c, 0x00, 0x38, 0x00,
        0x00, 0x00, 0x33, 0x82, 0x8a, 0xe2, 0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x24, 0x00, 0x24, 0x00, 0x44, 0x00, 0x00, 0x00, 0x06, 0x00, 0x70, 0x17, 0x00, 0x00,
        0x00, 0x0f, 0x53, 0x00, 0x65, 0x00, 0x72, 0x00, 0x76, 0x00, 0x65, 0x00, 0x72, 0x00, 0x02, 0x00, 0x0c, 0x00,
        0x44, 0x00, 0x6f, 0x00, 0x6d, 0x00, 0x61, 0x00, 0x69, 0x00, 0x6e, 0x00, 0x01, 0x00, 0x0c, 0x00, 0x53, 0x00,
        0x65, 0x00, 0x72, 0x00, 0x76, 0x00, 0x65, 0x00, 0x72, 0x00, 0x00, 0x00, 0x00, 0x00};
    const std::string token = Cy_Buffer(type2, int(sizeof type2)).EncodeBase64().GetString();
    const std::string kept = "Proxy-Connection: Keep-Alive\r\nContent-Length: 0\r\n\r\n";
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(
        peer.Start(ScriptedHttpPeer::Script({
                       ScriptedHttpPeer::Answer("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                                "Proxy-Authenticate: NTLM\r\n" +
                                                kept),
                       ScriptedHttpPeer::Answer("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                                "Proxy-Authenticate: NTLM " +
                                                token + "\r\n" + kept),
                       ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"),
                   }),
                   why),
        why);
    const std::string port = std::to_string(peer.Port());
    ScriptedProxy proxy("http://user:pass@127.0.0.1:" + port);
    Client client;
    ASSERT_EQ(client.http->Open("http://origin.example/n", "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(client.http->GetReturnCode(), 200);
    // Negotiate, then authenticate, on the connection of the first request,
    // which is asked to stay open while the handshake is under way.
    const std::string negotiate = peer.Request(1);
    const std::string authenticate = peer.Request(2);
    EXPECT_NE(negotiate.find("\r\nProxy-Authorization: NTLM TlRMTVNTUAAB"), std::string::npos) << negotiate;
    EXPECT_NE(authenticate.find("\r\nProxy-Authorization: NTLM TlRMTVNTUAAD"), std::string::npos) << authenticate;
    EXPECT_TRUE(HasLine(negotiate, "Proxy-Connection: Keep-Alive"));
    EXPECT_TRUE(HasLine(negotiate, "Connection: Keep-Alive"));
    EXPECT_EQ(peer.RequestConnection(1), peer.RequestConnection(0));
    EXPECT_EQ(peer.RequestConnection(2), peer.RequestConnection(0));
    EXPECT_EQ(client.prompt->calls, 0);
    Cy_HttpAuthPtr auth = Cy_HttpAuthMap::ProxyMap().Lookup(("ProxyNTLM:127.0.0.1:" + port + ":").c_str());
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->state, Cy_HttpAuth::kAccepted);
    Cy_HttpAuthMap::ProxyMap().Remove(auth->idString);
}

}  // namespace
