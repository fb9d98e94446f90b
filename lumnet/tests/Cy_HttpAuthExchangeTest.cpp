// Tests of the socket transport's credential exchange with the scripted
// server: Basic answered after a prompt and sent at once afterwards, a
// cancelled prompt, a server that keeps refusing, unsupported schemes, a
// 401 without a credential map, a 407 when no proxy is in use, and a
// challenge with an empty body on a kept connection.
#include "lumnet/Cy_Http.h"

#include "lumnet/Cy_HttpAuth.h"
#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <string>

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
    // refused later start the count anew with a prompt.
    std::vector<std::string> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(ScriptedHttpPeer::Answer(kChallenge, true));
    answers.push_back(ScriptedHttpPeer::Answer(Ok(), true));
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
    EXPECT_TRUE(HasLine(peer.Request(6), "Authorization: Basic dXNlcjpuZXc="));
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
