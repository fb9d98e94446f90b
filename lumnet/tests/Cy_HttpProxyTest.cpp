// Requests through real proxies: the absolute form through tinyproxy, Basic
// proxy credentials (from the proxy setting and from the prompt), a proxy
// chosen by a proxy script (also one fetched over https), the three-leg NTLM
// handshake through squid, and the TLS transport's CONNECT tunnel through
// tinyproxy to nginx.
// The origin is the scripted server, named "localhost" so that the default
// bypass entry 127.0.0.1 does not send it direct.
#include "lumnet/Cy_Http.h"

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
    Prompt(const char* user, const char* password) : m_user(user), m_password(password) {}
    int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString&, const Cy_XString& site,
                    int32_t isProxy) override
    {
        ++calls;
        lastSite = site.GetString();
        lastIsProxy = isProxy;
        user = m_user.c_str();
        password = m_password.c_str();
        return 1;
    }
    int calls = 0;
    std::string lastSite;
    int32_t lastIsProxy = -1;

private:
    std::string m_user;
    std::string m_password;
};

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

TEST_F(HttpProxyTest, ProxyChosenByAScript)
{
    ProxyPeer proxy;
    ScriptedHttpPeer origin;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({}, why), why);
    LUM_SKIP_WITHOUT_PEER(origin.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok(), true)}), why), why);
    TempDir config;
    ASSERT_TRUE(config.Write("proxy.pac", "function FindProxyForURL(url, host) {\n"
                                          "  if (dnsDomainIs(host, 'localhost')) return 'PROXY 127.0.0.1:" +
                                              std::to_string(proxy.Port()) + "; DIRECT';\n"
                                              "  return 'DIRECT';\n}\n"));
    std::filesystem::create_directories(config.File("lumetra"));
    ASSERT_TRUE(config.Write("lumetra/proxy.ini", "[Proxy]\nAutoConfigURL=file://" + config.File("proxy.pac") + "\n"));
    UseSettings({{"XDG_CONFIG_HOME", config.Path()}});

    Cy_ObjectPtrT<Cy_Http> http = NewHttp();
    const std::string url = OriginUrl(origin, "/pac");
    ASSERT_EQ(http->Open(url.c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(http->IsViaProxy(), 1);
    EXPECT_NE(proxy.Log().find("GET " + url + " HTTP/1.1"), std::string::npos) << proxy.Log();
}

TEST_F(HttpProxyTest, NtlmHandshakeThroughSquid)
{
    ProxyPeer proxy;
    ScriptedHttpPeer origin;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartSquidNtlm("pw", why), why);
    LUM_SKIP_WITHOUT_PEER(origin.Start(ScriptedHttpPeer::Script({ScriptedHttpPeer::Answer(Ok(), true)}), why), why);
    UseSettings({{"http_proxy", ProxyUrl(proxy.Port())}});

    Cy_ObjectPtrT<Cy_Http> http = NewHttp();
    Cy_ObjectPtrT<Prompt> prompt(new Prompt("CORP\\alice", "pw"));
    http->SetAuthRequest(prompt);
    ASSERT_EQ(http->Open(OriginUrl(origin, "/ntlm").c_str(), "GET", Cy_Buffer(), 1, 5), 0);
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(prompt->calls, 1);
    EXPECT_NE(proxy.Log().find("accepted CORP\\alice"), std::string::npos) << proxy.Log();
    EXPECT_EQ(origin.Request(0).rfind("GET /ntlm HTTP/1.1\r\n", 0), 0u) << origin.Request(0);
    Cy_HttpAuthMap::ProxyMap().Clear();
}

// The TLS transport takes its proxy from the process environment, as the
// system's own proxy settings, and tunnels through it.
TEST_F(HttpProxyTest, ConnectTunnelToTlsThroughTinyproxy)
{
    lumtest::TestCertificates certificates;
    ProxyPeer proxy;
    NginxPeer nginx;
    TempDir root;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(certificates.Make(why), why);
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({}, why), why);
    ASSERT_TRUE(root.Write("index.txt", "secure hello"));
    NginxPeer::Options options;
    options.root = root.Path();
    options.certificate = certificates.goodCertificate;
    options.key = certificates.goodKey;
    LUM_SKIP_WITHOUT_PEER(nginx.Start(options, why), why);

    Cy_HttpWininet::SetCertificateStore(certificates.caCertificate, "");
    setenv("https_proxy", ProxyUrl(proxy.Port()).c_str(), 1);
    Cy_ObjectPtrT<Cy_HttpWininet> http(new Cy_HttpWininet);
    http->Init(0, 5, 5, 1, 1);
    const std::string authority = "localhost:" + std::to_string(nginx.Port());
    const int32_t opened = http->Open(("https://" + authority + "/index.txt").c_str(), "GET", Cy_Buffer(), 1, 5);
    std::string body;
    while (opened == 0 && http->Read(5) == 1) {
    }
    const Cy_Buffer& contents = http->GetContents().GetContents();
    body.assign(reinterpret_cast<const char*>(contents.GetData()), size_t(contents.GetLength()));
    unsetenv("https_proxy");
    Cy_HttpWininet::SetCertificateStore("", "");

    ASSERT_EQ(opened, 0) << proxy.Log();
    EXPECT_EQ(http->GetReturnCode(), 200);
    EXPECT_EQ(body, "secure hello");
    EXPECT_NE(proxy.Log().find("CONNECT " + authority), std::string::npos) << proxy.Log();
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
