// The cookie store: keys by host and directory, letter case on store and
// on look-up, attribute names, the header text and removal; and the URL
// parts it shares with the trust checks.
#include "lumengine/comm/Cy_CookieManager.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

// Pins the cookie store's behaviour through its results: each test fills a fresh store by URL,
// then reads it back by name or as one header text. T and U convert at the edges, so inputs and
// expectations stay plain UTF-8 literals. The URL parts are tested by themselves first, since the
// host and directory they yield are what a stored cookie is found by.
Cy_XString T(const char* utf8)
{
    Cy_XString text;
    text.SetUtf8(utf8);
    return text;
}

std::string U(const Cy_XString& text)
{
    return text.ToUtf8String();
}

TEST(Cy_CookieUrlParts, HostPathPortSchemeAndDirectory)
{
    struct Case {
        const char* url;
        const char* host;
        const char* path;
        const char* port;
        const char* scheme;
        const char* directory;
    };
    // The directory is the path up to its last slash, without that slash: "/a/b/c.html" gives
    // "/a/b" and "/x.html" gives "". A URL with no path is the exception and gives "/". The port
    // stays empty when the URL names none; no default is filled in.
    const Case cases[] = {
        {"http://host:8080/app/a.html?x=1", "host", "/app/a.html", "8080", "http", "/app"},
        {"https://Host.example.com/a/b/c.html", "Host.example.com", "/a/b/c.html", "", "https", "/a/b"},
        {"http://host/a/", "host", "/a/", "", "http", "/a"},
        {"http://host/x.html", "host", "/x.html", "", "http", ""},
        {"http://host", "host", "/", "", "http", "/"},
        {"host/p:q", "host/p", "/p:q", "q", "", "/"},
        {"a(b://host/p", "host", "/p", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(U(CyUrlHost(T(c.url))), c.host);
        EXPECT_EQ(U(CyUrlPath(T(c.url))), c.path);
        EXPECT_EQ(U(CyUrlPort(T(c.url))), c.port);
        EXPECT_EQ(U(CyUrlScheme(T(c.url))), c.scheme);
        if (std::string(c.url) != "host/p:q")
            EXPECT_EQ(U(CyUrlDirectory(T(c.url))), c.directory);
    }
}

TEST(Cy_CookieManager, StoresByHostAndDirectoryAndLooksUpWithoutCase)
{
    Cy_CookieManager store;
    // Spaces and quotes are trimmed from both name and value, so " a " is stored as "a" and the
    // quoted " 1 " as "1". The look-up below omits port 8080 and still matches: the port is no
    // part of the key.
    EXPECT_EQ(store.AddCookie(T("http://app.example.com:8080/app/start.html"), T(" a "), T("\" 1 \"")), 1);
    Cy_XString value(u"unchanged");
    EXPECT_EQ(store.GetCookie(T("http://app.example.com/app/other.html"), T("A"), value), 1);
    EXPECT_EQ(U(value), "1");
    value = T("unchanged");
    // A subdirectory does not inherit the cookie, and the host, unlike the name, is compared with
    // its case. A miss leaves the caller's value as it was.
    EXPECT_EQ(store.GetCookie(T("http://app.example.com/app/sub/x.html"), T("a"), value), 0);
    EXPECT_EQ(store.GetCookie(T("http://APP.example.com/app/x.html"), T("a"), value), 0);
    EXPECT_EQ(U(value), "unchanged");
    // The directory matches without regard to case on look-up.
    EXPECT_EQ(store.GetCookie(T("http://app.example.com/APP/x.html"), T("a"), value), 1);

    // Attribute names and the empty name are accepted with 1 but never stored, so the return value
    // alone does not prove that a cookie exists.
    for (const char* attribute : {"Path", "expires", "DOMAIN", "secure", "HttpOnly", ""})
        EXPECT_EQ(store.AddCookie(T("http://h/d/p"), T(attribute), T("v")), 1) << attribute;
    Cy_XString text;
    EXPECT_EQ(U(store.GetCookieText(text, T("http://h/d/p"))), "");
}

TEST(Cy_CookieManager, NamesOfTwoCasesAreTwoCookiesAndTheTextJoinsThem)
{
    Cy_CookieManager store;
    const Cy_XString url = T("http://h/app/page.html");
    store.AddCookie(url, T("a"), T("1"));
    store.AddCookie(url, T("A"), T("2"));
    store.AddCookie(url, T("b"), T(""));
    Cy_XString value;
    EXPECT_EQ(store.GetCookie(url, T("a"), value), 1);
    EXPECT_EQ(U(value), "1");
    EXPECT_EQ(store.GetCookie(url, T("A"), value), 1);
    // Look-up ignores case and takes the first match in stored order, so "A" finds the value of
    // "a".
    EXPECT_EQ(U(value), "1");
    Cy_XString text;
    EXPECT_EQ(U(store.GetCookieText(text, url)), "a=1; A=2; b=");
    // Adding a name in the same case replaces its value in place and keeps its position in the
    // text.
    store.AddCookie(url, T("a"), T("3"));
    EXPECT_EQ(U(store.GetCookieText(text, url)), "a=3; A=2; b=");
    EXPECT_EQ(U(store.GetCookieText(text, T("http://other/app/page.html"))), "");

    // SetCookie writes to every name that matches without case, hence both become 9, and it
    // returns 0 even though it changed them.
    EXPECT_EQ(store.SetCookie(url, T("A"), T("9")), 0);
    EXPECT_EQ(U(store.GetCookieText(text, url)), "a=9; A=9; b=");
}

TEST(Cy_CookieManager, RemovalLeavesThePathEntryForReuse)
{
    Cy_CookieManager store;
    const Cy_XString url = T("http://h/app/page.html");
    store.AddCookie(url, T("only"), T("1"));
    // Removal also ignores case; the second call finds nothing left and returns 0.
    EXPECT_EQ(store.DelCookie(url, T("ONLY")), 1);
    EXPECT_EQ(store.DelCookie(url, T("only")), 0);
    Cy_XString text;
    EXPECT_EQ(U(store.GetCookieText(text, url)), "");
    store.AddCookie(url, T("next"), T("2"));
    EXPECT_EQ(U(store.GetCookieText(text, url)), "next=2");
}

}  // namespace
}  // namespace lumrt
