// Proxy choice: server lists per scheme, bypass lists, the answers of proxy
// scripts, and the settings the proxy environment variables give.
#include "lumnet/Cy_ProxySettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

struct ServerListRow {
    const char* list;
    const char* scheme;
    int result;
    const char* host;
    int port;
};

TEST(Cy_ProxySettingsTest, ServerListChoosesTheSchemesEntry)
{
    const ServerListRow rows[] = {
        {"http=p1:8080;https=p2", "http", 1, "p1", 8080},
        {"http=p1:8080;https=p2", "https", 1, "p2", 443},
        {"http=p1:8080;https=p2", "HTTP", 1, "p1", 8080},
        {"http=p1:8080;https=p2", "ftp", 0, "", 0},
        {"proxy:3128", "https", 1, "proxy", 3128},
        {"proxy", "https", 1, "proxy", 443},
        {"proxy", "http", 1, "proxy", 80},
        // Two bare entries make the whole list invalid.
        {"a b", "http", 0, "", 0},
        {"http=a b", "http", 0, "", 0},
        // Runs of separators count as one; a later entry replaces an earlier.
        {" http=a:1 ,; http=b:2 ", "http", 1, "b", 2},
        {"\"http=a:1\"", "http", 1, "a", 1},
        {"http=a\\;b:1", "http", 1, "a;b", 1},
        {"https=[::1]:3128", "https", 1, "[::1]", 3128},
        // Ports outside 1..65535 or with stray characters name no proxy.
        {"http=p:0", "http", 0, "", 0},
        {"http=p:65536", "http", 0, "", 0},
        {"http=p:80x", "http", 0, "", 0},
        {"http=:80", "http", 0, "", 0},
        // An escaped blank or a control byte never reaches a request line.
        {"http=a\\ b:1", "http", 0, "", 0},
        {"http=a\r\nX:1", "http", 0, "", 0},
        {"", "http", 0, "", 0},
    };
    for (const ServerListRow& row : rows) {
        Cy_XString host("stale");
        int port = 9;
        EXPECT_EQ(Cy_ProxySettings::ParseServerList(row.list, row.scheme, host, port), row.result)
            << row.list << " " << row.scheme;
        EXPECT_EQ(Str(host), row.host) << row.list << " " << row.scheme;
        EXPECT_EQ(port, row.port) << row.list << " " << row.scheme;
    }
}

TEST(Cy_ProxySettingsTest, BypassListReplacesLocal)
{
    auto split = [](const char* list) {
        std::vector<std::string> out;
        for (const Cy_XString& entry : Cy_ProxySettings::SplitBypassList(list))
            out.push_back(Str(entry));
        return out;
    };
    EXPECT_EQ(split("<local>;*.corp"), (std::vector<std::string>{"*.corp", "127.0.0.1"}));
    EXPECT_EQ(split(""), (std::vector<std::string>{"127.0.0.1"}));
    EXPECT_EQ(split("a;; b\t\nc,d"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Only the first "<local>" is replaced; CR separates nothing.
    EXPECT_EQ(split("<LOCAL> <local> a\rb"), (std::vector<std::string>{"<local>", "a\rb", "127.0.0.1"}));
}

TEST(Cy_ProxySettingsTest, BypassMatchesOnLabelBoundaries)
{
    const std::vector<Cy_XString> bypass = Cy_ProxySettings::SplitBypassList("<local>;*.corp");
    EXPECT_EQ(Cy_ProxySettings::IsBypassed(bypass, "x.corp"), 1);
    EXPECT_EQ(Cy_ProxySettings::IsBypassed(bypass, "127.0.0.1"), 1);
    EXPECT_EQ(Cy_ProxySettings::IsBypassed(bypass, "x.corp.attacker.example"), 0);
    EXPECT_EQ(Cy_ProxySettings::IsBypassed(bypass, "xcorp"), 0);
    EXPECT_EQ(Cy_ProxySettings::IsBypassed({Cy_XString("*")}, "anything"), 1);
}

struct PacRow {
    const char* answer;
    int result;
    const char* host;
    int port;
};

TEST(Cy_ProxySettingsTest, PacAnswerNamesTheFirstProxy)
{
    const PacRow rows[] = {
        {"PROXY p:8080; DIRECT", 1, "p", 8080},
        {"DIRECT", 0, "", 0},
        {"direct", 0, "", 0},
        {"", 0, "", 0},
        {"PROXY p", 1, "p", 80},
        {"DIRECT; PROXY p:1", 1, "p", 1},
        {"proxy q:3128", 1, "q", 3128},
        {"PROXY p:0", 1, "p", 80},
        {"PROXY p:99999", 1, "p", 80},
        {"PROXY p: 81 ; PROXY q:82", 1, "p", 81},
        {"PROXY p; PROXY q:82", 1, "p", 80},
        // A later "DIRECT" before the first entry ends means direct.
        {"PROXY DIRECT", 0, "", 0},
        {"PROXY ;", 0, "", 0},
        {"PROXY p\r\nX:1", 0, "", 0},
        // Without "PROXY" the whole answer is read as a host.
        {"p:8080", 1, "p", 8080},
    };
    for (const PacRow& row : rows) {
        Cy_XString host("stale");
        int port = 9;
        EXPECT_EQ(Cy_ProxySettings::ParsePacAnswer(row.answer, host, port), row.result) << row.answer;
        EXPECT_EQ(Str(host), row.host) << row.answer;
        EXPECT_EQ(port, row.port) << row.answer;
    }
}

struct EnvRow {
    std::map<std::string, std::string> env;
    const char* host;
    const char* scheme;
    int useProxy;
    const char* proxyHost;
    int proxyPort;
    const char* credentials;
};

TEST(Cy_ProxySettingsTest, EnvironmentGivesTheSettings)
{
    const EnvRow rows[] = {
        {{{"http_proxy", "http://p1:8080/"}}, "h", "http", 1, "p1", 8080, ""},
        {{{"http_proxy", "http://p1:8080/"}}, "h", "https", 0, "", 0, ""},
        {{{"https_proxy", "http://u:pw@p2"}}, "h", "https", 1, "p2", 443, "u:pw"},
        {{{"HTTPS_PROXY", "p2:3128"}}, "h", "https", 1, "p2", 3128, ""},
        {{{"https_proxy", "a:1"}, {"HTTPS_PROXY", "b:2"}}, "h", "https", 1, "a", 1, ""},
        // The upper-case HTTP_PROXY may come from a request header; never read.
        {{{"HTTP_PROXY", "evil:80"}}, "h", "http", 0, "", 0, ""},
        {{{"http_proxy", "p:1"}, {"no_proxy", "corp,.local"}}, "x.corp", "http", 0, "", 0, ""},
        {{{"http_proxy", "p:1"}, {"no_proxy", "corp,.local"}}, "corp", "http", 0, "", 0, ""},
        {{{"http_proxy", "p:1"}, {"no_proxy", "corp,.local"}}, "a.local", "http", 0, "", 0, ""},
        {{{"http_proxy", "p:1"}, {"no_proxy", "corp"}}, "x.corp.attacker.example", "http", 1, "p", 1, ""},
        {{{"http_proxy", "p:1"}, {"NO_PROXY", "*"}}, "h", "http", 0, "", 0, ""},
        {{{"http_proxy", "p:1"}}, "127.0.0.1", "http", 0, "", 0, ""},
        {{}, "h", "http", 0, "", 0, ""},
    };
    for (const EnvRow& row : rows) {
        Cy_ProxySettings settings;
        const int enabled = settings.Refresh([&row](const char* name) {
            const auto found = row.env.find(name);
            return found == row.env.end() ? Cy_XString() : Cy_XString(found->second.c_str());
        });
        EXPECT_EQ(enabled, row.env.empty() || (row.env.size() == 1 && row.env.count("HTTP_PROXY")) ? 0 : 1);
        const Cy_ProxyAnswer answer = settings.FindProxy(row.host, Cy_XString("http://h/"), row.scheme);
        const std::string label = std::string(row.host) + " " + row.scheme;
        EXPECT_EQ(answer.useProxy, row.useProxy) << label;
        EXPECT_EQ(Str(answer.host), row.proxyHost) << label;
        EXPECT_EQ(answer.port, row.proxyPort) << label;
        EXPECT_EQ(Str(answer.credentials), row.credentials) << label;
        EXPECT_EQ(Str(settings.GetProxyHost()), row.proxyHost) << label;
        EXPECT_EQ(settings.GetProxyPort(), row.proxyPort) << label;
    }
}

}  // namespace
