// Tests of the authenticators' challenge reading, identities and Basic
// header, of Set and Clear, and of the credential map: scopes, proxy keys
// and threads sharing one map.
#include "lumnet/Cy_HttpAuth.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(HttpAuthTest, ConstructedKinds)
{
    Cy_HttpAuthBasic server;
    Cy_HttpAuthProxyBasic proxy;
    EXPECT_EQ(server.responseHeaderName, "WWW-Authenticate");
    EXPECT_EQ(server.requestHeaderName, "Authorization");
    EXPECT_EQ(server.kindName, "HttpBasic");
    EXPECT_EQ(server.statusCode, 401);
    EXPECT_EQ(proxy.responseHeaderName, "Proxy-Authenticate");
    EXPECT_EQ(proxy.requestHeaderName, "Proxy-Authorization");
    EXPECT_EQ(proxy.kindName, "ProxyBasic");
    EXPECT_EQ(proxy.statusCode, 407);
    for (Cy_HttpAuth* auth : {static_cast<Cy_HttpAuth*>(&server), static_cast<Cy_HttpAuth*>(&proxy)}) {
        EXPECT_STREQ(auth->GetTypeName(), "HttpAuth");
        EXPECT_TRUE(auth->IsInstanceOf("HttpAuth"));
        EXPECT_EQ(auth->state, 0);
        EXPECT_TRUE(auth->params.IsNull());
        EXPECT_TRUE(auth->idString.IsEmpty());
        EXPECT_EQ(auth->IsHandshakePending(), 0);
    }
}

TEST(HttpAuthTest, ChallengeParsing)
{
    struct Row {
        const char* value;
        int result;
        const char* realm;  // after the call
        const char* id;     // after the call; "" when unchanged
    } rows[] = {
        {"Basic realm='My Realm'", 1, "My Realm", "HttpBasic:h:My Realm"},
        {"Basic realm=\"My Realm\"", 1, "My Realm", "HttpBasic:h:My Realm"},
        {"Basic realm='a', realm='b'", 1, "a", "HttpBasic:h:a"},
        {"Basic realm=x, charset=UTF-8", 0, "x", ""},
        {"Basic realm", 1, "", "HttpBasic:h:"},
        {"Basic ,realm=x", 0, "", ""},
        {"Basic realm=corp.example", 0, "corp", ""},
        {" \tBasic\r\n realm = \"a\\\"b\\\\c\" , charset = UTF_8 ", 1, "a\"b\\c", "HttpBasic:h:a\"b\\c"},
        {"Basic realm=\"open", 0, "", ""},
        {"Basic realm=\"a\r\nb\"", 0, "", ""},
        {"Basic realm=\"a\\", 0, "", ""},
        {"Basic realm , x=1", 0, "", ""},
        {"Basic", 1, "", "HttpBasic:h:"},
        {"", 1, "", "HttpBasic:h:"},
    };
    for (const Row& row : rows) {
        Cy_HttpAuthBasic auth;
        EXPECT_EQ(auth.SetResponseHeader("h", row.value), row.result) << row.value;
        EXPECT_EQ(auth.GetParam("realm"), row.realm) << row.value;
        EXPECT_EQ(auth.idString, row.id) << row.value;
        EXPECT_EQ(auth.host, row.result ? "h" : "") << row.value;
        EXPECT_STREQ(auth.GetName(), row.id);
    }

    // Every parameter is kept by name.
    Cy_HttpAuthProxyBasic proxy;
    ASSERT_EQ(proxy.SetResponseHeader("p:8080", "Basic realm=\"R\", charset=\"UTF-8\", flag"), 1);
    EXPECT_EQ(proxy.GetParam("charset"), "UTF-8");
    EXPECT_NE(proxy.params->Lookup("flag"), nullptr);
    EXPECT_EQ(proxy.idString, "ProxyBasic:p:8080:R");

    // A failed parse leaves the last good host and identity.
    EXPECT_EQ(proxy.SetResponseHeader("q:1", "Basic ,"), 0);
    EXPECT_EQ(proxy.idString, "ProxyBasic:p:8080:R");
    EXPECT_EQ(proxy.host, "p:8080");
}

TEST(HttpAuthTest, BasicHeader)
{
    struct Row {
        const char* user;
        const char* password;
        const char* header;
    } rows[] = {
        {"user", "pass", "Basic dXNlcjpwYXNz"},
        {"", "", "Basic Og=="},
        {"Aladdin", "open sesame", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
        // UTF-8 bytes: "é" is c3 a9.
        {"\xc3\xa9", "\xe2\x82\xac", "Basic w6k64oKs"},
        // A character beyond the BMP leaves as one 4-byte sequence.
        {"\xed\xa0\xbd\xed\xb8\x80", "", "Basic 8J+YgDo="},
    };
    for (const Row& row : rows) {
        Cy_HttpAuthBasic auth;
        auth.user = row.user;
        auth.password = row.password;
        EXPECT_EQ(auth.MakeAuthRequestHeader("ignored", "ignored"), row.header) << row.user;
    }
}

TEST(HttpAuthTest, SetCopiesAllButTheHeaderValueAndClearKeepsTheIdentity)
{
    Cy_HttpAuthBasic source;
    ASSERT_EQ(source.SetResponseHeader("h", "Basic realm=R"), 1);
    source.user = "u";
    source.password = "p";
    source.state = Cy_HttpAuth::kAccepted;
    source.requestHeaderValue = "Basic source";

    Cy_HttpAuthBasic target;
    target.requestHeaderValue = "Basic target";
    target.Set(source);
    EXPECT_EQ(target.idString, "HttpBasic:h:R");
    EXPECT_EQ(target.host, "h");
    EXPECT_EQ(target.user, "u");
    EXPECT_EQ(target.password, "p");
    EXPECT_EQ(target.state, Cy_HttpAuth::kAccepted);
    EXPECT_EQ(target.params.Get(), source.params.Get());
    EXPECT_EQ(target.requestHeaderValue, "Basic target");

    target.Clear();
    EXPECT_TRUE(target.host.IsEmpty());
    EXPECT_TRUE(target.user.IsEmpty());
    EXPECT_TRUE(target.password.IsEmpty());
    EXPECT_TRUE(target.params.IsNull());
    EXPECT_EQ(target.idString, "HttpBasic:h:R");
    EXPECT_EQ(target.requestHeaderValue, "Basic target");
    EXPECT_EQ(target.state, Cy_HttpAuth::kAccepted);
    EXPECT_EQ(target.kindName, "HttpBasic");
}

TEST(HttpAuthMapTest, ScopesAndProxyKeys)
{
    struct Row {
        const char* url;
        const char* scope;
    } rows[] = {
        {"http://h/app/x.jsp?a=/b/c", "http://h/app"},
        {"http://h/app/x.jsp", "http://h/app"},
        {"http://h/x.jsp", "http://h"},
        {"http://h", "http://h"},
        {"http://h?x=/y", "http://h"},
        {"relative", "relative"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_HttpAuthMap::ScopeOf(row.url), row.scope) << row.url;

    EXPECT_EQ(Cy_HttpAuthMap::ProxyKey("Proxy.Corp", 8080), "proxy.corp:8080");
    EXPECT_EQ(Cy_HttpAuthMap::ProxyKey("::1", 3128), "[::1]:3128");
    EXPECT_EQ(Cy_HttpAuthMap::ProxyKey("[::1]", 3128), "[::1]:3128");
}

Cy_HttpAuthPtr MakeBasic(const char* host, const char* challenge, const char* user)
{
    Cy_HttpAuthPtr auth(new Cy_HttpAuthBasic);
    EXPECT_EQ(auth->SetResponseHeader(host, challenge), 1);
    auth->user = user;
    return auth;
}

TEST(HttpAuthMapTest, LookupByIdentityAndScope)
{
    Cy_HttpAuthMap map;
    EXPECT_TRUE(map.Lookup("HttpBasic:h:R").IsNull());
    EXPECT_TRUE(map.FindByScope("http://h/app").empty());

    const Cy_HttpAuthPtr first = MakeBasic("h", "Basic realm=R", "a");
    const Cy_HttpAuthPtr second = MakeBasic("h", "Basic realm=S", "b");
    EXPECT_EQ(map.Add("http://h/app", first), 1);
    EXPECT_EQ(map.Add("http://h/app", second), 1);
    EXPECT_EQ(map.Add("http://h/app", second), 1);  // named once only
    EXPECT_EQ(map.Add("http://h/other", first), 1);
    EXPECT_EQ(map.Lookup("HttpBasic:h:R").Get(), first.Get());

    // Scope URLs compare without regard to case.
    const std::vector<Cy_HttpAuthPtr> found = map.FindByScope("HTTP://H/APP");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Get(), first.Get());
    EXPECT_EQ(found[1].Get(), second.Get());

    // A newer authenticator of one identity replaces the older.
    const Cy_HttpAuthPtr again = MakeBasic("h", "Basic realm=R", "c");
    EXPECT_EQ(map.Add("http://h/app", again), 1);
    EXPECT_EQ(map.Lookup("HttpBasic:h:R")->user, "c");
    EXPECT_EQ(map.FindByScope("http://h/app").size(), 2u);

    EXPECT_EQ(map.Remove("HttpBasic:h:R"), 1);
    EXPECT_EQ(map.Remove("HttpBasic:h:R"), 0);
    EXPECT_TRUE(map.FindByScope("http://h/other").empty());
    EXPECT_EQ(map.FindByScope("http://h/app").size(), 1u);

    Cy_HttpAuthBasic unnamed;
    EXPECT_EQ(map.Add("http://h/app", &unnamed), 0);
    map.Clear();
    EXPECT_TRUE(map.Lookup("HttpBasic:h:S").IsNull());
}

TEST(HttpAuthMapTest, ProxyCredentialsAreKeptPerProxyPort)
{
    Cy_HttpAuthMap& proxies = Cy_HttpAuthMap::ProxyMap();
    proxies.Clear();
    Cy_HttpAuthPtr auth(new Cy_HttpAuthProxyBasic);
    const Cy_XString key = Cy_HttpAuthMap::ProxyKey("proxy", 8080);
    ASSERT_EQ(auth->SetResponseHeader(key, "Basic realm=P"), 1);
    EXPECT_EQ(proxies.Add(key, auth), 1);
    EXPECT_EQ(proxies.FindByScope(Cy_HttpAuthMap::ProxyKey("PROXY", 8080)).size(), 1u);
    EXPECT_TRUE(proxies.FindByScope(Cy_HttpAuthMap::ProxyKey("proxy", 3128)).empty());
    EXPECT_TRUE(proxies.Lookup("ProxyBasic:proxy:3128:P").IsNull());
    proxies.Clear();
}

TEST(HttpAuthMapTest, ThreadsShareOneMap)
{
    Cy_HttpAuthMap map;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&map, t] {
            for (int i = 0; i < 200; ++i) {
                const std::string realm = "Basic realm=r" + std::to_string(i % 7);
                const Cy_HttpAuthPtr auth = MakeBasic("h", realm.c_str(), "u");
                const std::string scope = "http://h/s" + std::to_string(t);
                EXPECT_EQ(map.Add(scope.c_str(), auth), 1);
                for (const Cy_HttpAuthPtr& found : map.FindByScope(scope.c_str()))
                    EXPECT_EQ(found->user, "u");
                if (i % 5 == 0)
                    map.Remove(auth->idString);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_LE(map.FindByScope(("http://h/s" + std::to_string(t)).c_str()).size(), 7u);
}

}  // namespace
