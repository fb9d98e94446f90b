// The WinINet stand-in: browser-mode URL canonicalisation over one table
// of inputs and outputs (urllib.parse on the system Python checks the rows
// it can judge), the buffer protocol of InternetCanonicalizeUrlW, and the
// cookie jar behind InternetSetCookieW with its hook and its bounds.
#include "platform/inet/Inet.h"

#include "platform/error/LastError.h"
#include "platform/inet/InetText.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using plat::CanonicalUrl;

// One row serves two tests: TableOfUrls holds CanonicalUrl to the expected text, and the Python
// test holds the expected text itself to the script. A wrong expectation in a row marked true is
// therefore caught even if CanonicalUrl shares the mistake.
struct CanonicalRow {
    std::u16string input;
    std::u16string expected;
    bool oracle;  // urllib.parse can judge it
};

// Returns a reference to one table that lives until the program ends. The Python test keeps
// pointers to its rows, so returning a copy would leave them dangling.
const std::vector<CanonicalRow>& CanonicalRows()
{
    static const std::vector<CanonicalRow> rows = {
        // scheme and host lower-cased, nothing else
        {u"HTTP://Www.Example.COM/Index.HTML", u"http://www.example.com/Index.HTML", true},
        {u"http://User:PW@Host.EXAMPLE:8080/x", u"http://User:PW@host.example:8080/x", true},
        {u"http://[::1]:8080/a b", u"http://[::1]:8080/a%20b", true},
        {u"ws://H:1/", u"ws://h:1/", true},
        {u"http://Caf\u00e9.Example", u"http://caf%C3%A9.example/", true},
        {u"http://\u00c9.Example", u"http://%C3%89.example/", false},  // ASCII letters only
        {u"http://H%C3%A9/", u"http://h%C3%A9/", false},  // an escape's digits stay
        {u"HTTP://H/?Q", u"http://h/?Q", true},
        // escaping stops at the first "?" or "#"
        {u"http://h/a b/c", u"http://h/a%20b/c", true},
        {u"http://h/a b?q r#f g", u"http://h/a%20b?q r#f g", true},
        {u"http://h/p#frag ment?x y", u"http://h/p#frag ment?x y", true},
        {u"http://h/q\"<>^`{|}\x7f", u"http://h/q%22%3C%3E%5E%60%7B%7C%7D%7F", true},
        {u"http://h/caf\u00e9/\u4e2d", u"http://h/caf%C3%A9/%E4%B8%AD", true},
        {u"http://h/\U0001F600", u"http://h/%F0%9F%98%80", true},
        {u"http://h/already%20escaped%2fkept", u"http://h/already%20escaped%2fkept", true},
        {u"http://h/100%", u"http://h/100%25", false},
        {u"http://h/%zz%4", u"http://h/%25zz%254", false},
        {u"http://h/x\ty\nz", u"http://h/x%09y%0Az", false},
        {std::u16string(u"http://h/") + char16_t(0xD800) + u"x", u"http://h/%EF%BF%BDx", false},
        // dot segments, never above the root; the query keeps its own
        {u"http://h/a/./b/../c", u"http://h/a/c", true},
        {u"http://h/../../x", u"http://h/x", true},
        {u"http://h/a/b/..", u"http://h/a/", true},
        {u"http://h/a/.", u"http://h/a/", true},
        {u"ftp://H/a/../b", u"ftp://h/b", true},
        {u"http://h/a?p=/./b/../#/../", u"http://h/a?p=/./b/../#/../", true},
        {u"http://h/a//b/./c", u"http://h/a//b/c", false},
        {u"http://h/a/..b/.c", u"http://h/a/..b/.c", true},
        // the schemes with a host: an empty path, backslashes
        {u"http://h", u"http://h/", true},
        {u"https://H\\dir\\page.html", u"https://h/dir/page.html", true},
        {u"http:\\\\h\\x", u"http://h/x", false},
        {u"file:///tmp/x y", u"file:///tmp/x%20y", true},
        {u"FILE://LocalHost/Tmp", u"file://localhost/Tmp", true},
        // paths of this machine become file URLs
        {u"C:\\Clips\\my clip.ogg", u"file:///C:/Clips/my%20clip.ogg", false},
        {u"c:/a/../b", u"file:///c:/b", false},
        {u"/tmp/a b/./x.ogg", u"file:///tmp/a%20b/x.ogg", false},
        {u"/\\x", u"file:////x", false},
        // no host: the scheme lower-cased, the rest only escaped
        {u"about:blank", u"about:blank", false},
        {u"ABOUT:Blank", u"about:Blank", false},
        {u"mailto:A B@Example.com", u"mailto:A%20B@Example.com", false},
        {u"javascript:alert(1 + 2)", u"javascript:alert(1%20+%202)", false},
        {u"ab:/./a/../b", u"ab:/b", false},
        {u"ab:/.//a", u"ab:/.//a", false},  // never "ab://a", which has a host
        // no scheme: a reference, only escaped, its dots kept
        {u"help/page one.html", u"help/page%20one.html", false},
        {u"../up/./x", u"../up/./x", false},
        {u"//Host/x", u"//Host/x", false},
        {u"1http://h/x", u"1http://h/x", false},
        // blanks around the URL, kept at the end of a query
        {u"  http://h/x \r\n", u"http://h/x", false},
        {u"http://h/x?q ", u"http://h/x?q ", false},
        {u"", u"", false},
        {u" \t ", u"", false},
    };
    return rows;
}

// Comparisons and failure messages go through UTF-8 so that gtest prints a mismatch as readable
// text.
std::string Utf8(const std::u16string& text)
{
    return plat::Utf8FromUtf16(text);
}

TEST(InetCanonical, TableOfUrls)
{
    for (const CanonicalRow& row : CanonicalRows()) {
        const std::u16string once = CanonicalUrl(row.input);
        // A non-fatal check, so one bad row does not hide the rows after it; the streamed input
        // tells which row failed.
        EXPECT_EQ(Utf8(once), Utf8(row.expected)) << Utf8(row.input);
        // Canonical text is its own canonical form.
        EXPECT_EQ(Utf8(CanonicalUrl(once)), Utf8(once)) << Utf8(row.input);
    }
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The byte must be unsigned: a negative char shifted right would index before the digits. For
    // 0xE9 the high half is 14, "e", and the low half 9, "9".
    for (const unsigned char byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// Undoes Hex, one pair of digits at a time. An odd last digit is dropped, and std::stoi throws if
// a pair does not start with a number.
std::string Unhex(const std::string& hex)
{
    std::string out;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // line.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Sends the inputs of the judged rows to the script as hex lines and compares its answers, line by
// line, with the expected column. CanonicalUrl is not called here; TableOfUrls ties it to the same
// column.
TEST(InetCanonical, PythonAgreesWhereItCanJudge)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("inet-oracle-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Holds the rows in the order their lines are written; the reading loop relies on it to match
    // answer lines to rows.
    std::vector<const CanonicalRow*> judged;
    {
        // The stream lives in a block of its own so that its destructor flushes and closes the
        // file before the script reads it.
        std::ofstream in(folder / "in");
        for (const CanonicalRow& row : CanonicalRows())
            if (row.oracle) {
                // Recorded together with writing the line, so row n of this list and line n of the
                // file belong together.
                judged.push_back(&row);
                in << Hex(Utf8(row.input)) << "\n";
            }
    }
    // The single quotes keep a temporary path with spaces in it as one argument to the shell.
    const std::string command = "/usr/bin/python3 " + std::string(LUM_URL_ORACLE) + " '" + (folder / "in").string() +
                                "' '" + (folder / "out").string() + "'";
    // Fatal, since without a successful run there are no answers to read. A fatal failure also
    // returns before the folder is removed, which leaves the exchanged files there to look at.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream out(folder / "out");
    std::string line;
    for (const CanonicalRow* row : judged) {
        // Fatal as well: after a failed read there is no answer for this row or the ones after it.
        ASSERT_TRUE(std::getline(out, line)) << Utf8(row->input);
        EXPECT_EQ(Unhex(line), Utf8(row->expected)) << Utf8(row->input);
    }
    fs::remove_all(folder);
}

// The length goes in as the room in UTF-16 units and comes back with one of two meanings: on
// failure the size needed with the terminator, on success the text's length without it. Here the
// text has 14 units, so the answers are 15 and 14.
TEST(InetCanonical, BufferTooSmallAnswersTheSizeNeeded)
{
    const std::u16string url = u"HTTP://H/a b";
    const std::u16string canonical = u"http://h/a%20b";
    // "#" does not occur in the canonical text, so any unit written by a refused call would show.
    std::u16string buffer(32, u'#');
    struct Row {
        uint32_t given;
        bool ok;
        uint32_t answered;
    };
    const Row rows[] = {
        {0, false, 15},
        {14, false, 15},  // room for the text, not its terminator
        {15, true, 14},
        {32, true, 14},
    };
    for (const Row& row : rows) {
        // Filled afresh for each row, or the text from a successful row would still be there when
        // the next one is checked.
        buffer.assign(32, u'#');
        uint32_t length = row.given;
        // Cleared so that an error left by an earlier row cannot satisfy the check below.
        plat::SetLastError(0);
        EXPECT_EQ(InternetCanonicalizeUrlW(url.c_str(), buffer.data(), &length, ICU_BROWSER_MODE), row.ok ? 1 : 0);
        EXPECT_EQ(length, row.answered) << row.given;
        if (row.ok) {
            // Fifteen units are compared: the 14 of the text and the terminator, which the
            // returned length does not count.
            EXPECT_EQ(buffer.substr(0, 15), canonical + u'\0');
        } else {
            EXPECT_EQ(plat::GetLastError(), 122u);
            EXPECT_EQ(buffer, std::u16string(32, u'#')) << "nothing written";
        }
    }
    // With no buffer and a length of 0 the call serves purely to ask for the size.
    uint32_t length = 0;
    EXPECT_EQ(InternetCanonicalizeUrlW(url.c_str(), nullptr, &length, ICU_BROWSER_MODE), 0);
    EXPECT_EQ(length, 15u);
}

// A caller's road for a long URL: a buffer one longer than the URL, then
// one of the size the first call asked for. Nothing is cut.
TEST(InetCanonical, LongUrlIsCanonicalisedWhole)
{
    // The URL has 9 + 60 * 5 = 309 units. Each of its 60 spaces grows from one unit to three, so
    // the canonical text has 429, and the first buffer of 310 is too small.
    std::u16string url = u"http://h/";
    for (int i = 0; i < 60; ++i)
        url += u"seg " + std::u16string(1, char16_t(u'a' + i % 26));
    std::u16string buffer(url.size() + 1, 0);
    uint32_t length = static_cast<uint32_t>(buffer.size());
    ASSERT_EQ(InternetCanonicalizeUrlW(url.c_str(), buffer.data(), &length, ICU_BROWSER_MODE), 0);
    EXPECT_EQ(plat::GetLastError(), 122u);
    const std::u16string expected = CanonicalUrl(url);
    EXPECT_EQ(length, expected.size() + 1);
    EXPECT_GT(expected.size(), 255u);
    // The length now holds the size needed, terminator included, so this buffer has one unit to
    // spare. The next line must hand in the new capacity, because the call reads it from the same
    // variable.
    buffer.assign(length + 1, 0);
    length = static_cast<uint32_t>(buffer.size());
    ASSERT_EQ(InternetCanonicalizeUrlW(url.c_str(), buffer.data(), &length, ICU_BROWSER_MODE), 1);
    EXPECT_EQ(buffer.substr(0, length), expected);
    // Checks the very end of the text: the last round has i = 59, and 59 % 26 = 7 gives the letter
    // "h".
    EXPECT_EQ(expected.substr(expected.size() - 7), u"seg%20h");
}

// Each row spoils a single argument and leaves the others valid, so a refusal can only come from
// that one.
TEST(InetCanonical, RefusesWhatItCannotRead)
{
    char16_t buffer[64];
    // Shared by the rows and never set again, since a refused call must leave it alone. The 64
    // checked after each row also shows that the over-long URL is not answered with a needed size.
    uint32_t length = 64;
    const std::u16string tooLong(kInetMaxUrlUnits + 1, u'a');
    struct Row {
        const char16_t* url;
        uint32_t* length;
        uint32_t flags;
    };
    const Row rows[] = {
        {nullptr, &length, ICU_BROWSER_MODE},
        {u"http://h/", nullptr, ICU_BROWSER_MODE},
        {u"http://h/", &length, 0},
        {u"http://h/", &length, ICU_BROWSER_MODE | 1},
        {tooLong.c_str(), &length, ICU_BROWSER_MODE},
    };
    for (const Row& row : rows) {
        plat::SetLastError(0);
        EXPECT_EQ(InternetCanonicalizeUrlW(row.url, buffer, row.length, row.flags), 0);
        EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
        EXPECT_EQ(length, 64u);
    }
}

// Expects a path only where the URL names a file on this machine. Dots written plainly are
// resolved first, so "/tmp/../etc/hosts" gives "/etc/hosts", but dots, backslashes or a null that
// appear only after unescaping give no path, as do bytes that are not valid UTF-8. A drive path
// comes back without the slash that stands before it in the URL.
TEST(InetCanonical, LocalPathOfFileUrl)
{
    struct Row {
        const char16_t* url;
        const char16_t* path;  // nullptr: none
    };
    const Row rows[] = {
        {u"file:///tmp/a%20b.ogg", u"/tmp/a b.ogg"},
        {u"C:\\Clips\\my clip.ogg", u"C:/Clips/my clip.ogg"},
        {u"/tmp/caf\u00e9/\U0001F600", u"/tmp/caf\u00e9/\U0001F600"},
        {u"FILE://LocalHost/x", u"/x"},
        {u"file:///tmp/x?y#z", u"/tmp/x"},
        {u"/tmp/../etc/hosts", u"/etc/hosts"},  // resolved as written, before anything is unescaped
        {u"file:///tmp/%2e%2e/etc", nullptr},
        {u"file:///tmp/a%5C..%5Cb", nullptr},
        {u"file:///tmp/%2E", nullptr},
        {u"file:///tmp/%00x", nullptr},
        {u"file:///tmp/%C3", nullptr},
        {u"file:///tmp/%ED%A0%80", nullptr},  // a surrogate
        {u"file:///tmp/%C0%AF", nullptr},     // an overlong "/"
        {u"file://server/share", nullptr},
        {u"http://h/x", nullptr},
        {u"tmp/x", nullptr},
    };
    for (const Row& row : rows) {
        const std::optional<std::u16string> path = plat::LocalPathOfFileUrl(row.url);
        // Fatal, so past this line the path and row.path are either both there or both absent, and
        // testing one is enough before reading both.
        ASSERT_EQ(path.has_value(), row.path != nullptr) << Utf8(row.url);
        if (path)
            EXPECT_EQ(Utf8(*path), Utf8(row.path));
    }
}

// Every test of the jar starts and ends with it empty and with no hook.
class InetCookies : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        // Jar and hook outlive a single test. A hook that captures a test's local variables by
        // reference must not stay set after that test has returned.
        plat::ClearInetCookies();
        plat::SetInetCookieHook(nullptr);
    }
};

// One line per cookie, in the order the jar returns them, so a single comparison covers content,
// count and order. A cookie without a name shows as two bars in a row: "h||lonely|/".
std::string Describe(const std::vector<plat::InetCookie>& cookies)
{
    std::string out;
    for (const plat::InetCookie& cookie : cookies)
        out += cookie.host + "|" + cookie.name + "|" + cookie.value + "|" + cookie.path + "\n";
    return out;
}

// A row has three forms: no host means the call must be refused, a host with stored text means an
// exact match, and a host alone means that just the count is checked. The stored host has no port
// or user name, and a Domain attribute does not change it. A path that does not start with "/"
// becomes "/".
TEST_F(InetCookies, TableOfCookies)
{
    struct Row {
        const char16_t* url;
        const char16_t* name;
        std::u16string data;
        const char* host;   // nullptr: refused
        const char* stored; // host|name|value|path
    };
    // The limit counts name and value but not the "=": "k" with this value makes 1 + 4095 = 4096
    // bytes and is taken, while "kk" with one more "v" makes 4098 and is refused.
    const std::u16string longValue(4095, u'v');
    const Row rows[] = {
        {u"http://Example.COM:8080/x", nullptr, u"n=v", "example.com", "example.com|n|v|/\n"},
        {u"https://u@h/", nullptr, u" a = b c ; Path=/app; Domain=other.com; Secure", "h", "h|a|b c|/app\n"},
        {u"http://h/", u"sid", u"42; path=/p", "h", "h|sid|42|/p\n"},
        {u"http://h/", nullptr, u"lonely", "h", "h||lonely|/\n"},
        {u"http://h/", nullptr, u"a=1;b=2", "h", "h|a|1|/\n"},
        {u"http://h/", nullptr, u"n=v; path=relative", "h", "h|n|v|/\n"},
        {u"http://h/", nullptr, u"n=caf\u00e9", "h", "h|n|caf\xC3\xA9|/\n"},
        {u"http://h/", nullptr, u"n=a%3Bb", "h", "h|n|a%3Bb|/\n"},
        {u"http://[::1]:9/", nullptr, u"n=v", "[::1]", "[::1]|n|v|/\n"},
        {u"http://h/", nullptr, u"k=" + longValue, "h", nullptr},  // 4096 bytes: taken
        {u"http://h/", nullptr, u"kk=" + longValue + u"v", nullptr, nullptr},
        {u"ftp://h/", nullptr, u"n=v", nullptr, nullptr},
        {u"about:blank", nullptr, u"n=v", nullptr, nullptr},
        {u"http:///x", nullptr, u"n=v", nullptr, nullptr},
        {u"http://h/", nullptr, u"a b=1", nullptr, nullptr},
        {u"http://h/", nullptr, u"a=\x01", nullptr, nullptr},
        {u"http://h/", u"n\n", u"v", nullptr, nullptr},
        {u"http://h/", nullptr, u"=", nullptr, nullptr},
        {u"http://h/", nullptr, u" ; path=/", nullptr, nullptr},
        {nullptr, nullptr, u"n=v", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        // Emptied for each row, because many rows share the host "h" and the checks expect nothing
        // but this row's cookie.
        plat::ClearInetCookies();
        plat::SetLastError(0);
        // With a null name the data holds "name=value"; with a name given, as in the "sid" row,
        // the data starts directly with the value. Attributes may follow in both forms.
        const INTERNET_BOOL set = InternetSetCookieW(row.url, row.name, row.data.c_str());
        EXPECT_EQ(set, row.host ? 1 : 0) << Utf8(row.data);
        if (!row.host) {
            EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
            EXPECT_TRUE(plat::InetCookiesFor("h").empty());
        } else if (row.stored) {
            EXPECT_EQ(Describe(plat::InetCookiesFor(row.host)), row.stored) << Utf8(row.data);
        } else {
            EXPECT_EQ(plat::InetCookiesFor(row.host).size(), 1u);
        }
    }
    // Null data stands outside the table because the row's std::u16string cannot express it.
    EXPECT_EQ(InternetSetCookieW(u"http://h/", nullptr, nullptr), 0);
}

// A cookie is identified by host, name and path together. Setting "a" again with path "/" changes
// the value in its old place, ahead of "b", while "a" with path "/other" is a separate cookie
// added at the end.
TEST_F(InetCookies, HostOnlyInOrderLaterReplaces)
{
    ASSERT_EQ(InternetSetCookieW(u"http://App.Example/", nullptr, u"a=1"), 1);
    ASSERT_EQ(InternetSetCookieW(u"http://app.example/x", nullptr, u"b=2"), 1);
    ASSERT_EQ(InternetSetCookieW(u"http://app.example/", nullptr, u"a=3"), 1);
    ASSERT_EQ(InternetSetCookieW(u"http://app.example/", nullptr, u"a=4; Path=/other"), 1);
    EXPECT_EQ(Describe(plat::InetCookiesFor("APP.example")),
              "app.example|a|3|/\napp.example|b|2|/\napp.example|a|4|/other\n");
    // Lookups match the whole host: neither a subdomain nor a parent domain sees the cookie.
    EXPECT_TRUE(plat::InetCookiesFor("sub.app.example").empty());
    EXPECT_TRUE(plat::InetCookiesFor("example").empty());

    // Removes just the "a" with path "/"; the one under "/other" is still listed below.
    ASSERT_EQ(InternetSetCookieW(u"http://app.example/", nullptr, u"a=; Max-Age=0"), 1);
    // Removing a cookie that does not exist still counts as success.
    ASSERT_EQ(InternetSetCookieW(u"http://app.example/", nullptr, u"none=; max-age=-1"), 1);
    ASSERT_EQ(InternetSetCookieW(u"http://app.example/", nullptr, u"b=5; Max-Age=60"), 1);
    EXPECT_EQ(Describe(plat::InetCookiesFor("app.example")), "app.example|b|5|/\napp.example|a|4|/other\n");
}

TEST_F(InetCookies, HookSeesEachCookieSet)
{
    std::string seen;
    // The size it records is 1 on the first cookie, which shows that the cookie is already in the
    // jar when the hook is called.
    plat::SetInetCookieHook([&](const plat::InetCookie& cookie) {
        seen += cookie.host + "|" + cookie.name + "=" + cookie.value + "\n";
        // The jar is not locked while the hook runs.
        seen += std::to_string(plat::InetCookiesFor(cookie.host).size()) + "\n";
    });
    ASSERT_EQ(InternetSetCookieW(u"http://h/", nullptr, u"a=1"), 1);
    ASSERT_EQ(InternetSetCookieW(u"http://h/", nullptr, u"a=; max-age=0"), 1);  // a removal: no call
    ASSERT_EQ(InternetSetCookieW(u"http://h/", nullptr, u"bad name=1"), 0);
    EXPECT_EQ(seen, "h|a=1\n1\n");

    // An exception from the hook must neither reach the caller nor undo the cookie: the call
    // returns 1 and "b" is in the final list.
    plat::SetInetCookieHook([](const plat::InetCookie&) { throw std::runtime_error("engine gone"); });
    EXPECT_EQ(InternetSetCookieW(u"http://h/", nullptr, u"b=2"), 1);
    plat::SetInetCookieHook(nullptr);
    EXPECT_EQ(InternetSetCookieW(u"http://h/", nullptr, u"c=3"), 1);
    EXPECT_EQ(Describe(plat::InetCookiesFor("h")), "h|b|2|/\nh|c|3|/\n");
}

// Reaches the two bounds one after the other: 180 cookies for one host, then 3000 in the whole
// jar. The order matters, as the first bound has to be met while the jar is still far from the
// second.
TEST_F(InetCookies, JarIsBounded)
{
    // Turns two numbers into a cookie: set(0, 7) sets "n7=v" for the host "ha". Different indexes
    // give different names, so each new index is a new cookie.
    const auto set = [](int host, int index) {
        const std::u16string url = u"http://h" + std::u16string(1, char16_t(u'a' + host)) + u"/";
        std::u16string data = u"n";
        for (const char c : std::to_string(index))
            data += char16_t(c);
        return InternetSetCookieW(url.c_str(), nullptr, (data + u"=v").c_str());
    };
    for (int i = 0; i < 180; ++i)
        ASSERT_EQ(set(0, i), 1);
    plat::SetLastError(0);
    EXPECT_EQ(set(0, 180), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(set(0, 7), 1) << "replacing is no new cookie";
    // Hosts 0 to 15 end up full with 16 * 180 = 2880 cookies, and host 16 adds 120 to make exactly
    // 3000.
    for (int host = 1; host < 17; ++host)
        for (int i = 0; i < (host < 16 ? 180 : 120); ++i)
            ASSERT_EQ(set(host, i), 1);
    // Host 17 has no cookies yet, so its own bound cannot be the cause of this refusal.
    EXPECT_EQ(set(17, 0), 0) << "3000 in the jar";
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_TRUE(plat::InetCookiesFor("hr").empty());
}

// Four threads set 40 cookies each under names of their own. The total of 160 stays below the 180
// allowed per host, so a lower count means that a cookie was lost between threads.
TEST_F(InetCookies, ThreadsSetAtOnce)
{
    std::vector<std::thread> threads;
    // The thread number is captured by value, since the loop changes t while the threads are
    // running.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 40; ++i) {
                const std::string name = "t" + std::to_string(t) + "c" + std::to_string(i);
                std::u16string data(name.begin(), name.end());
                InternetSetCookieW(u"http://h/", nullptr, (data + u"=1").c_str());
            }
        });
    // All threads must be finished before the count is taken and before TearDown empties the jar;
    // destroying a thread that is still joinable would end the program.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(plat::InetCookiesFor("h").size(), 160u);
}

}  // namespace
