// URL parts and host patterns: the documented results, and the URLs that
// tempt a reader into taking user-info, a query or a path for the host.
#include "lumnet/Cy_Url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

Cy_XString Text(const std::string& text)
{
    return Cy_XString(text.data(), int(text.size()));
}

struct PartsRow {
    std::string url;
    const char* protocol;
    const char* domain;
    const char* domainEx;
    const char* port;
    const char* page;
};

}  // namespace

TEST(Url, TakesUrlsApart)
{
    const PartsRow rows[] = {
        {"http://h.corp:8080/app/x.jsp?a=1", "http", "h.corp", "h.corp:8080", ":8080", "/app/x.jsp"},
        {"h.corp/x", "", "h.corp", "h.corp", "", "/x"},
        {"h", "", "h", "h", "", "/"},
        {"HTTP://H.Corp/", "HTTP", "H.Corp", "H.Corp", "", "/"},
        {"http://", "http", "", "", "", ""},
        {"http://h/?a=/b", "http", "h", "h", "", "/"},
        {"http://h/a#b?c", "http", "h", "h", "", "/a#b"},
        {"http://h:", "http", "h", "h:", ":", "/"},
        {"a/b://c", "", "a", "a", "", "/b://c"},
        // User-info is never the host, nor part of the port.
        {"http://trusted:x@evil/", "http", "evil", "evil", "", "/"},
        {"http://u:p@h.corp:8080/a", "http", "h.corp", "h.corp:8080", ":8080", "/a"},
        {"u@h/a", "", "h", "h", "", "/a"},
        // The authority ends at the first "/", "?" or "#"; what follows is
        // not searched for a host or port.
        {"http://h/a:b", "http", "h", "h", "", "/a:b"},
        {"http://evil.example?@trusted.example/x", "http", "evil.example", "evil.example", "", "/"},
        {"http://evil.example#@trusted.example/x", "http", "evil.example", "evil.example", "", "/"},
        {"http://h?q=/x:1", "http", "h", "h", "", "/"},
        {"h/login?next=http://evil.example/", "", "h", "h", "", "/login"},
        // Address literals keep their brackets; a ":" inside is no port.
        {"http://[::1]:8080/x?y", "http", "[::1]", "[::1]:8080", ":8080", "/x"},
        {"http://u@[fe80::1%25eth0]/", "http", "[fe80::1%25eth0]", "[fe80::1%25eth0]", "", "/"},
        // Authorities no RFC 3986 reader agrees on have no host and no port.
        {"http://evil.example\\@trusted.example/", "http", "", "", "", "/"},
        {"http://a@b@c:1/", "http", "", "", "", "/"},
        {"http://[::1/", "http", "", "", "", "/"},
        {"http://[::1]x/", "http", "", "", "", "/"},
        {"http://h]/", "http", "", "", "", "/"},
        {"http://[u]@h/", "http", "", "", "", "/"},
        {"http://h\r\nX-Evil: 1/", "http", "", "", "", "/"},
        {"http://h x/", "http", "", "", "", "/"},
        {std::string("http://h\0x:1/p", 14), "http", "", "", "", "/p"},
    };
    for (const PartsRow& row : rows) {
        SCOPED_TRACE(row.url);
        const Cy_XString url = Text(row.url);
        EXPECT_EQ(Str(Cy_Url::ExtractProtocol(url)), row.protocol);
        EXPECT_EQ(Str(Cy_Url::ExtractDomain(url)), row.domain);
        EXPECT_EQ(Str(Cy_Url::ExtractDomainEx(url)), row.domainEx);
        EXPECT_EQ(Str(Cy_Url::ExtractPort(url)), row.port);
        EXPECT_EQ(Str(Cy_Url::ExtractPageUrl(url)), row.page);
    }
}

// The server the trust checks and both transports read: user-info, hosts
// a resolver could read as another name, and ports that are none leave a
// URL without a usable server.
TEST(Url, ReadsTheServerOnceForChecksAndTransports)
{
    const struct {
        std::string url;
        bool usable;
        const char* host;
        int32_t port;
        bool userInfo;
        int32_t rest;
    } rows[] = {
        {"http://h.corp:8080/app?x", true, "h.corp", 8080, false, 18},
        {"http://h", true, "h", 0, false, 8},
        {"http://h:/x", true, "h", 0, false, 9},
        {"http://h:0/x", true, "h", 0, false, 10},
        {"http://h:08080/x", true, "h", 8080, false, 14},
        {"h.corp/x", true, "h.corp", 0, false, 6},
        {"http://h?q=@x", true, "h", 0, false, 8},
        {"http://h#@x", true, "h", 0, false, 8},
        {"http://[::1]:81/x", true, "[::1]", 81, false, 15},
        {"http://[::ffff:127.0.0.1]/", true, "[::ffff:127.0.0.1]", 0, false, 25},
        // User-info, whatever it holds, is never the host and never passes.
        {"http://evil.example:9999@127.0.0.1:8080/x", false, "127.0.0.1", 8080, true, 39},
        {"http://u@h/", false, "h", 0, true, 10},
        {"http://@h/", false, "h", 0, true, 9},
        // Ports that are none.
        {"http://h:65536/", false, "h", -1, false, 14},
        {"http://h:80x/", false, "h", -1, false, 12},
        {"http://h:-1/", false, "h", -1, false, 11},
        // Hosts a resolver or a URL library could read as another name.
        {"http://127.0.0.1%2f.evil/", false, "", 0, false, 24},
        {"http://evil%2ecom/", false, "", 0, false, 17},
        {"http://a;b/", false, "", 0, false, 10},
        {"http://h\xef\xbd\x85/", false, "", 0, false, 11},
        {"http://[fe80::1%25eth0]/", false, "", 0, false, 23},
        {"http://[v1.x]/", false, "", 0, false, 13},
        {"http://[::1/", false, "", 0, false, 11},
        {"http://[::ffff:127.0.0.1/", false, "", 0, false, 24},
        {"http://", false, "", 0, false, 7},
        {"http://evil\\@h/", false, "", 0, false, 14},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        const Cy_Url::Server server = Cy_Url::ReadServer(Text(row.url));
        EXPECT_EQ(server.IsUsable(), row.usable);
        EXPECT_EQ(Str(server.host), row.host);
        EXPECT_EQ(server.port, row.port);
        EXPECT_EQ(server.userInfo, row.userInfo);
        EXPECT_EQ(server.rest, row.rest);
    }
    EXPECT_EQ(Str(Cy_Url::ConnectAddress(Text("[::ffff:127.0.0.1]"))), "127.0.0.1");
    EXPECT_EQ(Str(Cy_Url::ConnectAddress(Text("[::1]"))), "::1");
    EXPECT_EQ(Str(Cy_Url::ConnectAddress(Text("h.corp"))), "h.corp");
}

TEST(Url, ProtocolIsEmptyWhenItsTextHoldsAReservedCharacter)
{
    for (const char* url : {"a/b://c", "a:b://c", "a?b://c", "a{b://c", "a}b://c", "a(b://c", "a)b://c", "a[b://c",
                            "a]b://c", "no separator"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Str(Cy_Url::ExtractProtocol(Cy_XString(url))), "");
    }
    EXPECT_EQ(Str(Cy_Url::ExtractProtocol(Cy_XString("x-y+z.1://h"))), "x-y+z.1");
}

TEST(Url, IsDomainMarksNumericAddressesAndAddressPatterns)
{
    const struct {
        const char* text;
        int expected;
    } rows[] = {
        {"10.1.2.3", 1}, {"10.*", 1}, {"*.*", 1}, {"", 1}, {"127.0.0.1", 1},
        {"h.corp", 0},   {"corp", 0}, {"10.a", 0}, {"[::1]", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Cy_Url::IsDomain(Cy_XString(row.text)), row.expected);
    }
}

TEST(Url, ComparesHostPatterns)
{
    const struct {
        const char* pattern;
        const char* url;
        int wildcards;
        int expected;
    } rows[] = {
        {"*.corp", "a.b.corp", 1, 0},
        {"web.*", "web.x.corp", 1, 1},
        {"h.corp", "web.h.corp", 1, -1},
        {"10.*", "10.1.2.3", 1, 0},
        {"*.corp", "a.b.corp", 0, -1},
        {"a.b", "a", 1, -2},
        {"a.b.c", "b.c", 1, -1},

        {"h.corp", "H.CORP", 0, 0},
        {"h.corp", "h.corp.", 0, 0},
        {"web.*", "web.x", 1, 0},
        {"*", "any.example", 1, 1},
        {"w*.corp", "web.corp", 1, 0},
        {"w*.corp", "app.corp", 1, -1},
        {"*.corp", "corp", 1, -2},
        {"", "h", 1, -1},
        {"h", "", 1, -1},

        // Fixed labels must meet the end of the host: a pattern never
        // matches a name that merely starts like it.
        {"*.corp", "x.corp.attacker.example", 1, -1},
        {"*.corp", "http://x.corp.attacker.example/", 1, -1},
        {"h.corp", "h.corp.attacker.example", 1, -1},
        {"*.corp", "xcorp", 1, -2},
        // A wildcard takes as many labels as the rest of the pattern needs.
        {"*.corp", "a.corp.b.corp", 1, 0},
        {"*.a.b", "x.a.a.b", 1, 0},
        // Numeric addresses are anchored at their first label too.
        {"10.*", "1.10.1.2", 1, -1},
        {"2.3", "10.1.2.3", 1, -1},
        {"*.2.3", "10.1.2.3", 1, 1},
        {"127.0.0.1", "127.0.0.1", 1, 0},

        // The host of a URL, never its user-info or an unreadable authority.
        {"*.corp", "http://a.corp@evil.example/", 1, -2},
        {"*.corp", "http://evil.example\\@a.corp/", 1, -1},
        {"*.corp", "http://u:p@a.corp:8080/", 1, 0},

        // Protocol and port, when the pattern names them.
        {"http://*.corp", "http://a.corp/", 1, 0},
        {"https://*.corp", "http://a.corp/", 1, -1},
        {"HTTP*://*.corp", "https://a.corp/", 1, 0},
        {"*.corp:8080", "http://a.corp:8080/", 1, 0},
        {"*.corp:8080", "http://a.corp:9090/", 1, -1},
        {"*.corp:*", "http://a.corp:9090/", 1, 0},
        {"*.corp:*", "http://a.corp/", 1, -1},

        // Address literals compare whole.
        {"[::1]", "http://[::1]:80/", 1, 0},
        {"[1::2]", "http://[1:2]/", 1, -1},
        {"[fe80::*]", "http://[FE80::1]/", 1, 1},
        {"*", "http://[::1]/", 1, 1},
        {"[::1]", "1", 1, -1},
        {"*.1", "http://[::1]/", 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pattern) + " | " + row.url + " | " + std::to_string(row.wildcards));
        EXPECT_EQ(Cy_Url::CompareDomain(Cy_XString(row.pattern), Cy_XString(row.url), row.wildcards), row.expected);
    }
}
