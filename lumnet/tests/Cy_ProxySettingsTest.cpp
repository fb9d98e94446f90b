// Proxy choice: server lists per scheme, bypass lists, the answers of proxy
// scripts, the settings the proxy environment variables give, and the
// user's settings file with its auto-configuration sources.
#include "lumnet/Cy_ProxySettings.h"

#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Exercises Cy_ProxySettings on two levels. The table tests call its static parsers directly,
// while the environment test and the fixture tests build a settings object, call Refresh and then
// ask FindProxy. Refresh must come first, because the answers rest on what it loaded. It gets its
// variables through a lookup function, so a test passes its own map instead of changing the
// process. The fixture points XDG_CONFIG_HOME at a private folder, where settings, scripts and
// ".ins" files are real files named by file URLs.
std::string Str(const Cy_XString& text)
{
    // The length is passed so that bytes after a NUL take part in the comparison instead of being
    // cut off.
    return std::string(text.GetString(), size_t(text.GetLength()));
}

// One ParseServerList call. Rows with result 0 expect an empty host and port 0, so a list that
// names no proxy must also clear the outputs.
struct ServerListRow {
    const char* list;
    const char* scheme;
    int result;
    const char* host;
    int port;
};

// An entry without a port takes the default of the scheme that was asked for: "proxy" gives 443
// for https and 80 for http. An entry without a scheme serves both, but "http=" and "https="
// entries leave ftp without a proxy.
TEST(Cy_ProxySettingsTest, ServerListChoosesTheSchemesEntry)
{
    // Quotes around an entry are dropped, and a backslash makes the separator after it part of the
    // host: "http=a\;b:1" gives host "a;b" and port 1. An IPv6 address keeps its brackets, so only
    // the colon behind them starts the port.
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
        // No row expects "stale" or 9, so a parser that returns without writing its outputs fails
        // on every row.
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
    // Turns the entries into std::string so that one comparison covers their number, order and
    // text.
    auto split = [](const char* list) {
        std::vector<std::string> out;
        for (const Cy_XString& entry : Cy_ProxySettings::SplitBypassList(list))
            out.push_back(Str(entry));
        return out;
    };
    EXPECT_EQ(split("<local>;*.corp"), (std::vector<std::string>{"*.corp", "127.0.0.1"}));
    EXPECT_EQ(split(""), (std::vector<std::string>{"127.0.0.1"}));
    // Semicolon, blank, tab, newline and comma all separate, and a run of them yields no empty
    // entry. A list with other entries but no "<local>" gets no 127.0.0.1.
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
    // A lone "*" matches a host without any dot too.
    EXPECT_EQ(Cy_ProxySettings::IsBypassed({Cy_XString("*")}, "anything"), 1);
}

// One script answer and its parsed form. No scheme is passed here, so a missing port is always
// expected as 80.
struct PacRow {
    const char* answer;
    int result;
    const char* host;
    int port;
};

// Result 0 stands for a direct connection. A leading "DIRECT" entry does not settle the matter
// when a proxy follows: "DIRECT; PROXY p:1" gives p:1.
TEST(Cy_ProxySettingsTest, PacAnswerNamesTheFirstProxy)
{
    // A port out of range falls back to 80 here, whereas in a server list it makes the entry name
    // no proxy. Blanks after the colon are skipped, so "p: 81 " gives 81, and "PROXY p; PROXY
    // q:82" must not lend the second entry's port to the first.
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
    // The lower-case name wins when both are set, so a:1 beats b:2. A no_proxy entry "corp" covers
    // the host corp itself and names below it, and ".local" covers a.local.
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
        // A new object for each row keeps one row's settings and last answer out of the next.
        Cy_ProxySettings settings;
        // The lookup answers from the row's map alone and gives an empty string for a name that is
        // absent, so unset and empty look the same to Refresh.
        const int enabled = settings.Refresh([&row](const char* name) {
            const auto found = row.env.find(name);
            return found == row.env.end() ? Cy_XString() : Cy_XString(found->second.c_str());
        });
        // The return value tells whether any proxy is configured, not whether this question gets
        // one: a bypassed host still expects 1. Only the empty environment and HTTP_PROXY on its
        // own expect 0.
        EXPECT_EQ(enabled, row.env.empty() || (row.env.size() == 1 && row.env.count("HTTP_PROXY")) ? 0 : 1);
        const Cy_ProxyAnswer answer = settings.FindProxy(row.host, Cy_XString("http://h/"), row.scheme);
        const std::string label = std::string(row.host) + " " + row.scheme;
        EXPECT_EQ(answer.useProxy, row.useProxy) << label;
        EXPECT_EQ(Str(answer.host), row.proxyHost) << label;
        EXPECT_EQ(answer.port, row.proxyPort) << label;
        EXPECT_EQ(Str(answer.credentials), row.credentials) << label;
        // The getters must follow the last answer. For a bypassed host they give an empty host and
        // port 0, although a proxy is configured.
        EXPECT_EQ(Str(settings.GetProxyHost()), row.proxyHost) << label;
        EXPECT_EQ(settings.GetProxyPort(), row.proxyPort) << label;
    }
}

// A settings folder of its own for each test: XDG_CONFIG_HOME points at it,
// and files written into it serve as settings, scripts and ".ins" files.
class Cy_ProxySettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X letters in place, so the pattern has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/lumproxyXXXXXX";
        // A failure leaves SetUp at once and gtest then skips the test body, which would otherwise
        // write to paths directly under the root folder.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // ofstream creates no folders, so this one must exist before WriteSettings puts proxy.ini
        // into it.
        std::filesystem::create_directories(m_folder + "/lumetra");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_folder + "/" + name;
        // The stream is a temporary, so the file is closed and its bytes written out when this
        // statement ends, before Refresh reads it. An older file of that name is replaced.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void WriteSettings(const std::string& text) { Write("lumetra/proxy.ini", text); }
    std::string FileUrl(const std::string& name) { return "file://" + m_folder + "/" + name; }

    // The map is taken by value so that the settings folder can be added to it without touching
    // the caller's copy.
    int Refresh(std::map<std::string, std::string> env = {})
    {
        env["XDG_CONFIG_HOME"] = m_folder;
        return m_settings.Refresh([&env](const char* name) {
            const auto found = env.find(name);
            return found == env.end() ? Cy_XString() : Cy_XString(found->second.c_str());
        });
    }
    // Folds the answer into one string for short comparisons, "host:port" or "direct". Credentials
    // are left out.
    std::string Ask(const char* host, const char* url, const char* scheme = "http")
    {
        const Cy_ProxyAnswer answer = m_settings.FindProxy(host, url, scheme);
        if (!answer.useProxy)
            return "direct";
        return Str(answer.host) + ":" + std::to_string(answer.port);
    }

    std::string m_folder;
    // Shared by all Refresh calls of a test, so each call must also replace what the one before it
    // loaded.
    Cy_ProxySettings m_settings;
};

TEST_F(Cy_ProxySettingsFileTest, ServerListAndBypassFromTheFile)
{
    // Key names match in any letter case, blanks around "=" are ignored, and a line that starts
    // with a semicolon is a comment.
    WriteSettings("; the user's proxy\n[Proxy]\nproxyenable = 1\nProxyServer=proxy:3128\n"
                  "ProxyOverride=<local>;*.corp\n");
    EXPECT_EQ(Refresh(), 1);
    EXPECT_EQ(Ask("h", "https://h/", "https"), "proxy:3128");
    EXPECT_EQ(Ask("x.corp", "http://x.corp/"), "direct");
    EXPECT_EQ(Ask("127.0.0.1", "http://127.0.0.1/"), "direct");

    // A disabled server list is not used; nothing else names a proxy.
    WriteSettings("[Proxy]\nProxyEnable=0\nProxyServer=proxy:3128\n");
    EXPECT_EQ(Refresh(), 0);
    EXPECT_EQ(Ask("h", "http://h/"), "direct");

    // The environment comes first.
    WriteSettings("[Proxy]\nProxyEnable=1\nProxyServer=proxy:3128\n");
    EXPECT_EQ(Refresh({{"http_proxy", "http://envproxy:8080"}}), 1);
    EXPECT_EQ(Ask("h", "http://h/"), "envproxy:8080");
}

TEST_F(Cy_ProxySettingsFileTest, ScriptAnswersThroughTheHelper)
{
    struct Row {
        const char* answer;
        const char* expected;
    };
    const Row rows[] = {
        {"PROXY p:8080; DIRECT", "p:8080"},
        {"PROXY p", "p:80"},
        {"DIRECT; PROXY p:1", "p:1"},
        {"DIRECT", "direct"},
    };
    for (const Row& row : rows) {
        // The file name stays the same while the script changes, so a Refresh that kept the old
        // script or its cached answers would give the previous row's result.
        Write("proxy.pac", std::string("function FindProxyForURL(url, host) { return '") + row.answer + "'; }");
        // No ProxyEnable is written: a script URL is enough for Refresh to return 1.
        WriteSettings("[Proxy]\nAutoConfigURL=" + FileUrl("proxy.pac") + "\nProxyOverride=*.corp\n");
        EXPECT_EQ(Refresh(), 1) << row.answer;
        EXPECT_EQ(Ask("h", "http://h/a"), row.expected) << row.answer;
        // The script gives the same answer for any host, so "direct" in the rows that name a proxy
        // can only come from the bypass list.
        EXPECT_EQ(Ask("x.corp", "http://x.corp/"), "direct") << row.answer;
    }
}

TEST_F(Cy_ProxySettingsFileTest, ScriptIsAskedAboutTheOriginOnce)
{
    // The script sees the scheme, host and port only; a random port shows
    // whether an answer was computed again.
    Write("proxy.pac",
          "function FindProxyForURL(url, host) {\n"
          "  if (url == 'http://[::1]:81/' && host == '[::1]') return 'PROXY v6:1';\n"
          "  if (url != 'https://h:8443/' || host != 'h') return 'PROXY wrong:1';\n"
          "  return 'PROXY p:' + Math.floor(Math.random() * 60000 + 1);\n"
          "}\n");
    WriteSettings("[Proxy]\nAutoConfigURL=" + FileUrl("proxy.pac") + "\n");
    ASSERT_EQ(Refresh(), 1);
    // User, path, query and fragment must be gone before the script sees the URL, and the port
    // must be gone from the host. Otherwise the script answers "wrong:1" and the prefix check
    // fails.
    const std::string first = Ask("h:8443", "https://u@h:8443/a/b?secret=1#f", "https");
    EXPECT_EQ(first.substr(0, 2), "p:");
    // Another path and a host without its port still mean the same origin. An equal port, drawn
    // from 1 to 60000, shows that the first answer was used again.
    EXPECT_EQ(Ask("h", "https://h:8443/other", "https"), first);
    // A different origin must not get the cached answer, so the script runs again for this one.
    EXPECT_EQ(Ask("[::1]:81", "http://[::1]:81/x"), "v6:1");
}

TEST_F(Cy_ProxySettingsFileTest, AutoConfigurationFiles)
{
    Write("proxy.pac", "function FindProxyForURL(url, host) { return 'PROXY script:81'; }");
    struct Row {
        const char* label;
        std::string ins;
        int enabled;
        const char* expected;
    };
    // With Use_Same_Proxy=1 the value of Proxy_Override is taken as the proxy, so ovr:1 is
    // expected and not ins:3128. A list of two bare entries is invalid and leaves nothing enabled.
    const Row rows[] = {
        {"script URL", "[URL]\nAutoConfig=1\nAutoConfigJSURL=" + FileUrl("proxy.pac") + "\n", 1, "script:81"},
        {"second script key", "[URL]\nAutoConfig=1\nAutoConfigURL=" + FileUrl("proxy.pac") + "\n", 1, "script:81"},
        {"server list", "[Proxy]\nProxy_Enable=1\nUse_Same_Proxy=0\nHTTP_Proxy_Server=ins:3128\n", 1, "ins:3128"},
        {"same proxy", "[Proxy]\nProxy_Enable=1\nUse_Same_Proxy=1\nHTTP_Proxy_Server=ins:3128\nProxy_Override=ovr:1\n",
         1, "ovr:1"},
        {"invalid list", "[Proxy]\nProxy_Enable=1\nUse_Same_Proxy=0\nHTTP_Proxy_Server=a b\n", 0, "direct"},
        {"nothing enabled", "[Proxy]\nProxy_Enable=0\nHTTP_Proxy_Server=ins:3128\n", 0, "direct"},
        {"script over plain http", "[URL]\nAutoConfig=1\nAutoConfigJSURL=http://127.0.0.1:9/x.pac\n", 0, "direct"},
        {"empty script URL", "[URL]\nAutoConfig=1\n", 0, "direct"},
    };
    for (const Row& row : rows) {
        // Each row overwrites the same file, so Refresh has to read it again although its URL has
        // not changed.
        Write("cfg.ins", row.ins);
        // The query does not count when the name is checked for ".ins".
        WriteSettings("[Proxy]\nAutoConfigURL=" + FileUrl("cfg.ins") + "?x\n");
        EXPECT_EQ(Refresh(), row.enabled) << row.label;
        EXPECT_EQ(Ask("h", "http://h/"), row.expected) << row.label;
    }
}

TEST_F(Cy_ProxySettingsFileTest, SourcesThatAreNotUsed)
{
    std::string debug;
    // The sink holds a reference to the local string, so the previous sink must be back before the
    // test returns. The checks are EXPECT and not ASSERT, so a failed one still reaches that last
    // line.
    const plat::DebugSink previous = plat::SetDebugSink([&debug](std::string_view text) { debug.append(text); });
    const char* const urls[] = {
        // Anyone on the network could forge these.
        "http://127.0.0.1:9/proxy.pac",
        "http://127.0.0.1:9/cfg.ins",
        "ftp://127.0.0.1/proxy.pac",
        // A missing file, another host's file and an empty script.
        "file:///nonexistent/proxy.pac",
        "file://otherhost/tmp/proxy.pac",
    };
    for (const char* url : urls) {
        WriteSettings(std::string("[Proxy]\nAutoConfigURL=") + url + "\n");
        // A refused source already shows in Refresh, which returns 0. The broken script further
        // down loads, returns 1 and fails only when it is asked.
        EXPECT_EQ(Refresh(), 0) << url;
        EXPECT_EQ(Ask("h", "http://h/"), "direct") << url;
    }
    Write("empty.pac", " \n");
    WriteSettings("[Proxy]\nAutoConfigURL=" + FileUrl("empty.pac") + "\n");
    EXPECT_EQ(Refresh(), 0);

    // A script that fails to answer means a direct connection and one message.
    Write("broken.pac", "function FindProxyForURL(url, host) { throw 1; }");
    WriteSettings("[Proxy]\nAutoConfigURL=" + FileUrl("broken.pac") + "\n");
    EXPECT_EQ(Refresh(), 1);
    // Drops whatever the refused sources wrote, so that the exact comparison sees the output of
    // this one question only.
    debug.clear();
    EXPECT_EQ(Ask("h", "http://h/"), "direct");
    EXPECT_EQ(debug, "\n  ERROR: InternetGetProxyInfo failed with error number 50.\n");
    plat::SetDebugSink(previous);
}

}  // namespace
