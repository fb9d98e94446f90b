// Requests through real proxies: the absolute form through tinyproxy, Basic
// proxy credentials (from the proxy setting and from the prompt), a proxy
// chosen by the settings file or a proxy script for both transports (also a
// script fetched over https), the three-leg NTLM handshake through squid,
// and the TLS transport's CONNECT tunnel through tinyproxy and squid to
// nginx: bypass rules, and the prompt answering a proxy's 407.
// The origin is the scripted server, named "localhost" so that the default
// bypass entry 127.0.0.1 does not send it direct.
#include "lumnet/Cy_Http.h"

#include "lumnet/Cy_CookieManager.h"
#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_HttpWininet.h"
#include "lumnet/Cy_ProxySettings.h"
#include "tests/Cy_TestPeers.h"
#include "tests/Cy_TestProxyPeers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using lumtest::NginxPeer;
using lumtest::ProxyPeer;
using lumtest::ScriptedHttpPeer;
using lumtest::TempDir;

std::string Ok()
{
    return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
}

class Prompt : public Cy_AuthInfoRequest {
public:
    Prompt(const char* user, const char* password, int32_t answer = 1)
        : m_user(user), m_password(password), m_answer(answer)
    {
    }
    int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString&, const Cy_XString& site,
                    int32_t isProxy) override
    {
        ++calls;
        lastSite = site.GetString();
        lastIsProxy = isProxy;
        user = m_user.c_str();
        password = m_password.c_str();
        return m_answer;
    }
    int calls = 0;
    std::string lastSite;
    int32_t lastIsProxy = -1;

private:
    std::string m_user;
    std::string m_password;
    int32_t m_answer;
};

// nginx over TLS on localhost with a test authority the TLS transport
// trusts while the object lives.
class TlsOrigin {
public:
    bool Start(std::string& why, const std::string& extra = "")
    {
        if (!m_certificates.Make(why) || !m_root.Write("index.txt", "secure hello"))
            return false;
        NginxPeer::Options options;
        options.root = m_root.Path();
        options.certificate = m_certificates.goodCertificate;
        options.key = m_certificates.goodKey;
        options.extra = extra;
        if (!m_nginx.Start(options, why))
            return false;
        Cy_HttpWininet::SetCertificateStore(m_certificates.caCertificate, "");
        return true;
    }
    ~TlsOrigin() { Cy_HttpWininet::SetCertificateStore("", ""); }
    std::string Authority() const { return "localhost:" + std::to_string(m_nginx.Port()); }
    std::string Url() const { return "https://" + Authority() + "/index.txt"; }
    std::string AccessLog(int lines) const { return m_nginx.WaitForAccessLog(lines); }

private:
    lumtest::TestCertificates m_certificates;
    TempDir m_root;
    NginxPeer m_nginx;
};

// Opens url and reads the whole body: Open's result, the body in body.
int32_t Fetch(Cy_Http& http, const std::string& url, std::string& body)
{
    const int32_t opened = http.Open(url.c_str(), "GET", Cy_Buffer(), 1, 5);
    for (int i = 0; opened == 0 && i < 100000 && http.Read(5) == 1; ++i) {
    }
    const Cy_Buffer& contents = http.GetContents().GetContents();
    body.assign(reinterpret_cast<const char*>(contents.GetData()), size_t(contents.GetLength()));
    return opened;
}

// The process-wide proxy settings come from the environment each test
// gives, and go back to none afterwards.
class HttpProxyTest : public ::testing::Test {
protected:
    void TearDown() override { UseSettings({}); }

    static void UseSettings(std::map<std::string, std::string> env)
    {
        Cy_ProxySettings::Instance().Refresh([&env](const char* name) {
            const auto found = env.find(name);
            return found == env.end() ? Cy_XString() : Cy_XString(found->second.c_str());
        });
    }
    static std::string ProxyUrl(int port, const std::string& userInfo = "")
    {
        return "http://" + userInfo + "127.0.0.1:" + std::to_string(port);
    }
    static std::string OriginUrl(const ScriptedHttpPeer& peer, const std::string& path)
    {
        return "http://localhost:" + std::to_string(peer.Port()) + path;
    }

    Cy_ObjectPtrT<Cy_Http> NewHttp()
    {
        Cy_ObjectPtrT<Cy_Http> http(new Cy_Http);
        http->Init(0, 5, 5, 1, 1);
        http->SetHttpAuth(&m_map);
        return http;
    }
    static Cy_ObjectPtrT<Cy_Http> NewInet(int32_t dialogs = 1)
    {
        Cy_ObjectPtrT<Cy_Http> http(new Cy_HttpWininet);
        http->Init(0, 5, 5, 1, dialogs);
        return http;
    }

    Cy_HttpAuthMap m_map;
};

TEST_F(HttpProxyTest, AbsoluteFormThroughTinyproxy)
{
    ProxyPeer proxy;
    ScriptedHttpPeer origin;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({}, why), why);
    LUM_SKIP_WITHOUT_PEER(origin.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok(), true),
                                                                  ScriptedHttpPeer::Answer(Ok(), true)}),
                                       why),
                          why);
    UseSettings({{"http_proxy", ProxyUrl(proxy.Port())}});

    Cy_ObjectPtrT<Cy_Http> http = NewHttp();
    const std::string url = OriginUrl(origin, "/via?q=1");
    ASSERT_EQ(http->Open(url.c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(http->IsViaProxy(), 1);
    EXPECT_EQ(origin.Request(0).rfind("GET /via?q=1 HTTP/1.1\r\n", 0), 0u) << origin.Request(0);
    // The proxy got the absolute form.
    EXPECT_NE(proxy.Log().find("GET " + url + " HTTP/1.1"), std::string::npos) << proxy.Log();

    // The bypass list's 127.0.0.1 goes direct.
    http->ResetForReconnect();
    const std::string direct = "http://127.0.0.1:" + std::to_string(origin.Port()) + "/direct";
    ASSERT_EQ(http->Open(direct.c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->IsViaProxy(), 0);
    EXPECT_EQ(origin.Request(1).rfind("GET /direct HTTP/1.1\r\n", 0), 0u) << origin.Request(1);
    EXPECT_EQ(proxy.Log().find("/direct"), std::string::npos);
}

// Each leg of a redirection on the TLS transport goes the way the settings
// give for its own URL: from a bypassed host to one behind the proxy, and
// back. The scripted "proxy" answers whatever reaches it, so each peer's
// requests show the way taken; the final answer's cookie is its own host's.
TEST_F(HttpProxyTest, RedirectionsTakeTheProxyOfTheirNewUrl)
{
    const std::string end = ScriptedHttpPeer::Answer(
        "HTTP/1.1 200 OK\r\nSet-Cookie: at=end; Path=/\r\nContent-Length: 3\r\nConnection: close\r\n\r\nend", true);
    for (const bool startDirect : {true, false}) {
        SCOPED_TRACE(startDirect ? "direct, then through the proxy" : "through the proxy, then direct");
        ScriptedHttpPeer proxy;
        ScriptedHttpPeer origin;
        ScriptedHttpPeer target;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(target.Start(ScriptedHttpPeer::Script({end}), why), why);
        // 127.0.0.1 is bypassed, localhost goes through the proxy.
        const std::string next = startDirect ? OriginUrl(target, "/next")
                                             : "http://127.0.0.1:" + std::to_string(target.Port()) + "/next";
        const std::string moved =
            ScriptedHttpPeer::Answer("HTTP/1.1 302 Found\r\nLocation: " + next + "\r\nContent-Length: 0\r\n\r\n");
        // The leg through the proxy is answered by the proxy itself.
        LUM_SKIP_WITHOUT_PEER(proxy.Start(ScriptedHttpPeer::Script({startDirect ? end : moved}), why), why);
        LUM_SKIP_WITHOUT_PEER(origin.Start(ScriptedHttpPeer::Script({moved}), why), why);
        UseSettings({{"http_proxy", ProxyUrl(proxy.Port())}});
        const std::string first = startDirect ? "http://127.0.0.1:" + std::to_string(origin.Port()) + "/start"
                                              : OriginUrl(origin, "/start");

        Cy_CookieManager cookies;
        Cy_ObjectPtrT<Cy_Http> http = NewInet();
        http->SetCookieManager(&cookies);
        std::string body;
        ASSERT_EQ(Fetch(*http, first, body), 0);
        EXPECT_EQ(http->GetReturnCode(), 200);
        EXPECT_EQ(body, "end");
        ASSERT_EQ(proxy.RequestCount(), 1);
        const std::string proxied = proxy.Request(0);
        EXPECT_EQ(proxied.rfind("GET " + (startDirect ? next : first) + " HTTP/1.1\r\n", 0), 0u) << proxied;
        EXPECT_EQ(origin.RequestCount(), startDirect ? 1 : 0);
        EXPECT_EQ(target.RequestCount(), startDirect ? 0 : 1);
        EXPECT_NE(cookies.LoadCookie(next.c_str()).Find("at=end"), -1);
        EXPECT_EQ(cookies.LoadCookie(first.c_str()).Find("at=end"), -1);
    }
}

TEST_F(HttpProxyTest, BasicProxyCredentialsFromTheSettingOrThePrompt)
{
    ProxyPeer proxy;
    ScriptedHttpPeer origin;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({"alice", "s3cret"}, why), why);
    LUM_SKIP_WITHOUT_PEER(origin.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok(), true),
                                                                  ScriptedHttpPeer::Answer(Ok(), true)}),
                                       why),
                          why);

    // Credentials of the proxy setting answer the 407 without a prompt.
    UseSettings({{"http_proxy", ProxyUrl(proxy.Port(), "alice:s3cret@")}});
    Cy_ObjectPtrT<Cy_Http> http = NewHttp();
    Cy_ObjectPtrT<Prompt> prompt(new Prompt("nobody", "wrong"));
    http->SetAuthRequest(prompt);
    ASSERT_EQ(http->Open(OriginUrl(origin, "/one").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(prompt->calls, 0);
    EXPECT_EQ(origin.Request(0).find("Proxy-Authorization"), std::string::npos);

    // Without them the prompt is asked, for the proxy's host and port.
    Cy_HttpAuthMap::ProxyMap().Clear();
    UseSettings({{"http_proxy", ProxyUrl(proxy.Port())}});
    http = NewHttp();
    prompt = new Prompt("alice", "s3cret");
    http->SetAuthRequest(prompt);
    ASSERT_EQ(http->Open(OriginUrl(origin, "/two").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(prompt->calls, 1);
    EXPECT_EQ(prompt->lastIsProxy, 1);
    EXPECT_EQ(prompt->lastSite, "127.0.0.1:" + std::to_string(proxy.Port()));
    EXPECT_EQ(origin.Request(1).rfind("GET /two HTTP/1.1\r\n", 0), 0u);
    Cy_HttpAuthMap::ProxyMap().Clear();
}

// Both transports take the proxy that the settings file names, directly or
// through a proxy script.
TEST_F(HttpProxyTest, ProxyFromTheSettingsFileOrAScript)
{
    ProxyPeer proxy;
    ScriptedHttpPeer origin;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({}, why), why);
    LUM_SKIP_WITHOUT_PEER(origin.Start(ScriptedHttpPeer::Script(std::vector<std::string>(
                                           4, ScriptedHttpPeer::Answer(Ok(), true))),
                                       why),
                          why);
    TempDir config;
    const std::string proxyAddress = "127.0.0.1:" + std::to_string(proxy.Port());
    ASSERT_TRUE(config.Write("proxy.pac", "function FindProxyForURL(url, host) {\n"
                                          "  if (dnsDomainIs(host, 'localhost')) return 'PROXY " +
                                              proxyAddress + "; DIRECT';\n  return 'DIRECT';\n}\n"));
    std::filesystem::create_directories(config.File("lumetra"));
    const struct {
        const char* name;
        std::string settings;
    } sources[] = {
        {"script", "[Proxy]\nAutoConfigURL=file://" + config.File("proxy.pac") + "\n"},
        {"list", "[Proxy]\nProxyEnable=1\nProxyServer=http=" + proxyAddress + "\n"},
    };
    for (const auto& source : sources) {
        ASSERT_TRUE(config.Write("lumetra/proxy.ini", source.settings));
        UseSettings({{"XDG_CONFIG_HOME", config.Path()}});
        for (Cy_ObjectPtrT<Cy_Http> http : {NewHttp(), NewInet()}) {
            const std::string url = OriginUrl(origin, std::string("/") + source.name + "/" + http->GetTypeName());
            ASSERT_EQ(http->Open(url.c_str(), "GET", Cy_Buffer(), 1, 5), 0) << url;
            EXPECT_EQ(http->GetReturnCode(), 200) << url;
            EXPECT_NE(proxy.Log().find("GET " + url + " HTTP/1.1"), std::string::npos) << url << proxy.Log();
        }
    }
}

TEST_F(HttpProxyTest, NtlmHandshakeThroughSquid)
{
    ProxyPeer proxy;
    ScriptedHttpPeer origin;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartSquidNtlm("pw", why), why);
    LUM_SKIP_WITHOUT_PEER(origin.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok(), true),
                                                                  ScriptedHttpPeer::Answer(Ok(), true)}),
                                       why),
                          why);
    UseSettings({{"http_proxy", ProxyUrl(proxy.Port())}});

    int index = 0;
    for (Cy_ObjectPtrT<Cy_Http> http : {NewHttp(), NewInet()}) {
        Cy_ObjectPtrT<Prompt> prompt(new Prompt("CORP\\alice", "pw"));
        http->SetAuthRequest(prompt);
        const std::string path = std::string("/ntlm/") + http->GetTypeName();
        ASSERT_EQ(http->Open(OriginUrl(origin, path).c_str(), "GET", Cy_Buffer(), 1, 5), 0) << path;
        EXPECT_EQ(http->GetReturnCode(), 200) << path;
        EXPECT_EQ(prompt->calls, 1) << path;
        EXPECT_EQ(origin.Request(index++).rfind("GET " + path + " HTTP/1.1\r\n", 0), 0u) << path;
    }
    EXPECT_NE(proxy.Log().find("accepted CORP\\alice"), std::string::npos) << proxy.Log();
    Cy_HttpAuthMap::ProxyMap().Clear();
}

// The TLS transport tunnels through the proxy the settings choose, and only
// through it: the proxy variables of the process itself are never read.
TEST_F(HttpProxyTest, TunnelOnlyWhereTheSettingsSay)
{
    TlsOrigin origin;
    ProxyPeer proxy;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(origin.Start(why), why);
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({}, why), why);
    const std::string proxyUrl = ProxyUrl(proxy.Port());
    setenv("https_proxy", proxyUrl.c_str(), 1);
    setenv("HTTPS_PROXY", proxyUrl.c_str(), 1);
    const struct {
        const char* name;
        std::map<std::string, std::string> settings;
        bool tunnel;
    } rows[] = {
        {"no proxy set", {}, false},
        {"bypassed", {{"https_proxy", proxyUrl}, {"no_proxy", "localhost"}}, false},
        {"proxied", {{"https_proxy", proxyUrl}}, true},
    };
    for (const auto& row : rows) {
        UseSettings(row.settings);
        std::string body;
        EXPECT_EQ(Fetch(*NewInet(), origin.Url(), body), 0) << row.name << proxy.Log();
        EXPECT_EQ(body, "secure hello") << row.name;
        EXPECT_EQ(proxy.Log().find("CONNECT " + origin.Authority()) != std::string::npos, row.tunnel) << row.name;
    }
    unsetenv("https_proxy");
    unsetenv("HTTPS_PROXY");
}

// A proxy that refuses the tunnel with 407 is answered through the prompt,
// within the dialog budget; credentials it accepted serve later requests
// through that proxy without asking again.
TEST_F(HttpProxyTest, TunnelCredentialsFromThePrompt)
{
    TlsOrigin origin;
    ProxyPeer proxy;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(origin.Start(why), why);
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({"alice", "s3cret"}, why), why);
    UseSettings({{"https_proxy", ProxyUrl(proxy.Port())}});
    const struct {
        const char* name;
        const char* password;
        int32_t confirm;
        int32_t open;
        int calls;
    } rows[] = {
        // A refused answer is asked once more, then the budget of one is spent.
        {"refused", "wrong", 1, -6, 2},
        {"cancelled", "s3cret", 0, -6, 1},
        // A prompt that could not ask anyone sends nothing.
        {"unanswered", "s3cret", -1, -6, 1},
        {"accepted", "s3cret", 1, 0, 1},
    };
    for (const auto& row : rows) {
        Cy_ObjectPtrT<Cy_Http> http = NewInet();
        Cy_ObjectPtrT<Prompt> prompt(new Prompt("alice", row.password, row.confirm));
        http->SetAuthRequest(prompt);
        std::string body;
        EXPECT_EQ(Fetch(*http, origin.Url(), body), row.open) << row.name;
        EXPECT_EQ(prompt->calls, row.calls) << row.name;
        EXPECT_EQ(prompt->lastIsProxy, 1) << row.name;
        EXPECT_EQ(prompt->lastSite, "127.0.0.1:" + std::to_string(proxy.Port())) << row.name;
        if (row.open == 0) {
            EXPECT_EQ(body, "secure hello");
        }
    }
    Cy_ObjectPtrT<Cy_Http> later = NewInet();
    Cy_ObjectPtrT<Prompt> prompt(new Prompt("nobody", "wrong"));
    later->SetAuthRequest(prompt);
    std::string body;
    EXPECT_EQ(Fetch(*later, origin.Url(), body), 0);
    EXPECT_EQ(body, "secure hello");
    EXPECT_EQ(prompt->calls, 0);
}

// An upload whose tunnel is refused sends nothing until the prompt has
// answered, then goes out whole.
TEST_F(HttpProxyTest, UploadThroughATunnelAskingForCredentials)
{
    TlsOrigin origin;
    ProxyPeer proxy;
    TempDir files;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(origin.Start(why, "    location = /up { return 200 \"ok\"; }\n"), why);
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({"alice", "s3cret"}, why), why);
    ASSERT_TRUE(files.Write("a.txt", std::string(70000, 'a')));
    UseSettings({{"https_proxy", ProxyUrl(proxy.Port())}});
    Cy_ObjectPtrT<Cy_Http> http = NewInet();
    Cy_ObjectPtrT<Prompt> prompt(new Prompt("alice", "s3cret"));
    http->SetAuthRequest(prompt);
    const std::string list = files.File("a.txt") + ";";
    const std::string url = "https://" + origin.Authority() + "/up";
    ASSERT_EQ(http->Open(url.c_str(), "MULTI",
                         Cy_Buffer(reinterpret_cast<const unsigned char*>(list.data()), int(list.size())), 1, 5),
              0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(prompt->calls, 1);
    EXPECT_NE(origin.AccessLog(1).find(" 200 POST /up HTTP/1.1"), std::string::npos) << origin.AccessLog(1);
}

TEST_F(HttpProxyTest, TunnelThroughAnNtlmProxy)
{
    TlsOrigin origin;
    ProxyPeer proxy;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(origin.Start(why), why);
    LUM_SKIP_WITHOUT_PEER(proxy.StartSquidNtlm("pw", why), why);
    UseSettings({{"https_proxy", ProxyUrl(proxy.Port())}});
    Cy_ObjectPtrT<Cy_Http> http = NewInet();
    Cy_ObjectPtrT<Prompt> prompt(new Prompt("CORP\\alice", "pw"));
    http->SetAuthRequest(prompt);
    std::string body;
    ASSERT_EQ(Fetch(*http, origin.Url(), body), 0) << proxy.Log();
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(body, "secure hello");
    EXPECT_EQ(prompt->calls, 1);
    EXPECT_NE(proxy.Log().find("accepted CORP\\alice"), std::string::npos) << proxy.Log();
}

// A script named by an https URL is used only when its certificate checks
// out against the process's trusted roots.
TEST_F(HttpProxyTest, ScriptOverHttpsNeedsATrustedCertificate)
{
    lumtest::TestCertificates certificates;
    NginxPeer nginx;
    TempDir root;
    TempDir config;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(certificates.Make(why), why);
    ASSERT_TRUE(root.Write("proxy.pac", "function FindProxyForURL(url, host) { return 'PROXY p:3128'; }"));
    NginxPeer::Options options;
    options.root = root.Path();
    options.certificate = certificates.goodCertificate;
    options.key = certificates.goodKey;
    LUM_SKIP_WITHOUT_PEER(nginx.Start(options, why), why);
    std::filesystem::create_directories(config.File("lumetra"));
    ASSERT_TRUE(config.Write("lumetra/proxy.ini", "[Proxy]\nAutoConfigURL=https://localhost:" +
                                                      std::to_string(nginx.Port()) + "/proxy.pac\n"));
    const auto env = [&config](const char* name) {
        return std::string(name) == "XDG_CONFIG_HOME" ? Cy_XString(config.Path().c_str()) : Cy_XString();
    };

    Cy_ProxySettings settings;
    EXPECT_EQ(settings.Refresh(env), 0);
    EXPECT_EQ(settings.FindProxy("h", "http://h/", "http").useProxy, 0);

    Cy_HttpWininet::SetCertificateStore(certificates.caCertificate, "");
    const int enabled = settings.Refresh(env);
    const Cy_ProxyAnswer answer = settings.FindProxy("h", "http://h/", "http");
    Cy_HttpWininet::SetCertificateStore("", "");
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(answer.useProxy, 1);
    EXPECT_EQ(std::string(answer.host.GetString()), "p");
    EXPECT_EQ(answer.port, 3128);
}

}  // namespace
