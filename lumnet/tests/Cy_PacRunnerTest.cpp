// Proxy scripts run in the helper process: the standard helper functions,
// the answer handed back, and every way a script can fail or misbehave
// ending in no answer while this process goes on.
#include "Cy_PacRunner_p.h"

#include "platform/error/LastError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

// Small limits keep the misbehaving scripts short. The wall clock is
// generous: on a loaded machine a second of processor time can take many
// seconds, and an endless loop must still end by its processor limit.
Cy_PacLimits Tight()
{
    Cy_PacLimits limits;
    limits.wallMilliseconds = 60000;
    limits.cpuSeconds = 1;
    limits.memoryMiB = 128;
    return limits;
}

int Ask(const std::string& script, std::string& answer, const char* url = "http://www.example.com/a?b",
        const char* host = "www.example.com")
{
    Cy_XString text;
    const int result = Cy_PacRunner::Run(Cy_XString(script.data(), int(script.size())), Cy_XString(url),
                                         Cy_XString(host), text, Tight());
    answer = Str(text);
    return result;
}

TEST(Cy_PacRunnerTest, ScriptSeesTheUrlAndHost)
{
    std::string answer;
    ASSERT_EQ(Ask("function FindProxyForURL(url, host) { return 'PROXY ' + host + ':1; ' + url; }", answer), 1);
    EXPECT_EQ(answer, "PROXY www.example.com:1; http://www.example.com/a?b");
    // Bytes that are not ASCII come back as they went in.
    ASSERT_EQ(Ask("function FindProxyForURL(u, h) { return h; }", answer, "http://x/", "h\xc3\xa9"), 1);
    EXPECT_EQ(answer, "h\xc3\xa9");
}

TEST(Cy_PacRunnerTest, StandardHelpers)
{
    struct Row {
        const char* expression;
        const char* expected;
    };
    const Row rows[] = {
        {"isPlainHostName('www')", "true"},
        {"isPlainHostName('www.example.com')", "false"},
        {"dnsDomainIs('www.example.com', '.example.com')", "true"},
        {"dnsDomainIs('www.example.org', '.example.com')", "false"},
        {"localHostOrDomainIs('www', 'www.example.com')", "true"},
        {"localHostOrDomainIs('www.example.com', 'www.example.com')", "true"},
        {"localHostOrDomainIs('www.other.com', 'www.example.com')", "false"},
        {"dnsDomainLevels('www')", "0"},
        {"dnsDomainLevels('www.example.com')", "2"},
        {"shExpMatch('http://a.example.com/x', '*.example.com/*')", "true"},
        {"shExpMatch('http://aexample.com/x', '*.example.com/*')", "false"},
        {"shExpMatch('a1c', 'a?c')", "true"},
        {"shExpMatch('a(b)c', 'a(b)*')", "true"},
        {"isInNet('10.1.2.3', '10.1.0.0', '255.255.0.0')", "true"},
        {"isInNet('10.2.2.3', '10.1.0.0', '255.255.0.0')", "false"},
        {"isInNet('192.168.1.200', '192.168.1.128', '255.255.255.128')", "true"},
        {"isInNet('10.1.2.300', '10.1.0.0', '255.255.0.0')", "false"},
        {"isInNet('localhost', '127.0.0.0', '255.0.0.0')", "true"},
        {"dnsResolve('127.0.0.1')", "127.0.0.1"},
        {"dnsResolve('localhost')", "127.0.0.1"},
        {"dnsResolve('no-such-host.invalid')", "null"},
        {"isResolvable('localhost')", "true"},
        {"isResolvable('no-such-host.invalid')", "false"},
        {"/^\\d+\\.\\d+\\.\\d+\\.\\d+$/.test(myIpAddress())", "true"},
        // Ranges that cover every day, month and hour hold at any time.
        {"weekdayRange('SUN', 'SAT')", "true"},
        {"weekdayRange('SAT', 'FRI', 'GMT')", "true"},
        {"weekdayRange('XYZ')", "false"},
        {"dateRange('JAN', 'DEC')", "true"},
        {"dateRange(1, 31)", "true"},
        {"dateRange(1, 'JAN', 31, 'DEC')", "true"},
        {"dateRange(1995, 1996)", "false"},
        {"dateRange(1, 'JAN')", "false"},
        {"timeRange(0, 23)", "true"},
        {"timeRange(0, 0, 23, 59, 'GMT')", "true"},
        {"timeRange(0, 0, 0, 23, 59, 59)", "true"},
        {"timeRange('x')", "false"},
    };
    for (const Row& row : rows) {
        std::string answer;
        const std::string script =
            std::string("function FindProxyForURL(u, h) { return String(") + row.expression + "); }";
        EXPECT_EQ(Ask(script, answer), 1) << row.expression;
        EXPECT_EQ(answer, row.expected) << row.expression;
    }
}

TEST(Cy_PacRunnerTest, MisbehavingScriptsGiveNoAnswer)
{
    struct Row {
        const char* label;
        std::string script;
        uint32_t error;
    };
    const Row rows[] = {
        {"syntax error", "function FindProxyForURL(u, h) { return ", plat::ERROR_NOT_SUPPORTED},
        {"no function", "var x = 1;", plat::ERROR_NOT_SUPPORTED},
        {"throws", "function FindProxyForURL(u, h) { throw new Error('x'); }", plat::ERROR_NOT_SUPPORTED},
        {"not a text", "function FindProxyForURL(u, h) { return 42; }", plat::ERROR_NOT_SUPPORTED},
        {"long answer", "function FindProxyForURL(u, h) { return new Array(5000).join('x'); }",
         plat::ERROR_NOT_SUPPORTED},
        {"endless loop", "function FindProxyForURL(u, h) { for (;;) {} }", plat::ERROR_NOT_SUPPORTED},
        {"endless loop at load", "for (;;) {}", plat::ERROR_NOT_SUPPORTED},
        {"endless memory",
         "function FindProxyForURL(u, h) { var a = []; for (;;) a.push(new Array(100000).join('y') + a.length); }",
         plat::ERROR_NOT_SUPPORTED},
        {"script too large", std::string(size_t(Cy_PacRunner::kMaxScript) + 1, ' '), plat::ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        std::string answer = "stale";
        plat::SetLastError(0);
        EXPECT_EQ(Ask(row.script, answer), 0) << row.label;
        EXPECT_EQ(answer, "") << row.label;
        EXPECT_EQ(plat::GetLastError(), row.error) << row.label;
    }
}

TEST(Cy_PacRunnerTest, HelperThatHangsOrIsMissingGivesNoAnswer)
{
    // A helper that waits without using CPU time (here a program that only
    // sleeps, as a hanging name lookup would) is killed by the wall clock.
    Cy_PacRunner::SetHelperPath("/bin/sleep");
    Cy_PacLimits limits;
    limits.wallMilliseconds = 200;
    Cy_XString answer;
    plat::SetLastError(0);
    EXPECT_EQ(Cy_PacRunner::Run("x", "http://h/", "h", answer, limits), 0);
    EXPECT_EQ(plat::GetLastError(), uint32_t(plat::ERROR_TIMEOUT));

    Cy_PacRunner::SetHelperPath("/nonexistent/lumpac");
    EXPECT_EQ(Cy_PacRunner::Run("function FindProxyForURL(u, h) { return 'DIRECT'; }", "http://h/", "h", answer), 0);
    EXPECT_EQ(plat::GetLastError(), uint32_t(plat::ERROR_FILE_NOT_FOUND));
    Cy_PacRunner::SetHelperPath("");
    EXPECT_EQ(Cy_PacRunner::Run("function FindProxyForURL(u, h) { return 'DIRECT'; }", "http://h/", "h", answer), 1);
    EXPECT_EQ(Str(answer), "DIRECT");
}

}  // namespace
