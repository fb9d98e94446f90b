// Cy_Url: URL parts and host patterns. Every function reads its text by byte
// length (a text may hold any byte, NUL included) and keeps no state.
#include "lumnet/Cy_Url.h"

#include "lumbase/core/Cy_CString.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using View = std::string_view;

View AsView(const Cy_XString& text)
{
    return View(text.GetString(), size_t(text.GetLength()));
}

Cy_XString ToText(View part)
{
    return part.empty() ? Cy_XString() : Cy_XString(part.data(), int(part.size()));
}

bool EqualNoCase(View a, View b)
{
    return lum::EqualNoCase(a.data(), a.size(), b.data(), b.size());
}

bool StartsWithNoCase(View text, View prefix)
{
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Bytes that RFC 3986 allows nowhere in an authority.
bool IsForbidden(unsigned char c)
{
    return c < 0x21 || c == 0x7F || View("\"<>\\^`{|}").find(char(c)) != View::npos;
}

// Where the parts of a URL lie. Every part is a view into the URL itself.
struct UrlParts {
    bool hasSeparator = false;  // a "://" that counts
    size_t authorityStart = 0;
    size_t authorityEnd = 0;  // the path, query or fragment starts here
    View host;
    View port;  // ":" and the port, or empty
    bool userInfo = false;  // the authority holds an "@"
    bool readable = false;  // SplitAuthority accepted the authority
};

// The host and port of an authority, or nothing when the authority is not
// one RFC 3986 could produce.
bool SplitAuthority(View authority, UrlParts& parts)
{
    for (char c : authority) {
        if (IsForbidden((unsigned char)c))
            return false;
    }
    View hostPort = authority;
    const size_t at = authority.find('@');
    if (at != View::npos) {
        // User-info cannot hold "@" or brackets; a second "@" leaves readers
        // disagreeing on where the host starts, so there is none.
        const View userInfo = authority.substr(0, at);
        if (userInfo.find_first_of("[]") != View::npos || authority.find('@', at + 1) != View::npos)
            return false;
        hostPort = authority.substr(at + 1);
        parts.userInfo = true;
    }
    View host, port;
    if (!hostPort.empty() && hostPort[0] == '[') {
        const size_t close = hostPort.find(']');
        if (close == View::npos)
            return false;
        host = hostPort.substr(0, close + 1);
        port = hostPort.substr(close + 1);
        if (!port.empty() && port[0] != ':')
            return false;
        if (host.find('[', 1) != View::npos)
            return false;
    } else {
        const size_t colon = hostPort.find(':');
        host = hostPort.substr(0, colon);
        port = colon == View::npos ? View() : hostPort.substr(colon);
        if (host.find_first_of("[]") != View::npos)
            return false;
    }
    if (port.find_first_of("[]") != View::npos)
        return false;
    parts.host = host;
    parts.port = port;
    return true;
}

UrlParts Parse(View url)
{
    UrlParts parts;
    size_t start = 0;
    const size_t separator = url.find("://");
    // The "://" of "h/x?next=http://e/" lies in the query: such a URL has no
    // protocol, and its host is h.
    if (separator != View::npos && url.find_first_of("/?#") == separator + 1) {
        parts.hasSeparator = true;
        start = separator + 3;
    }
    parts.authorityStart = start;
    size_t end = url.find_first_of("/?#", start);
    if (end == View::npos)
        end = url.size();
    parts.authorityEnd = end;
    parts.readable = SplitAuthority(url.substr(start, end - start), parts);
    return parts;
}

// The labels of a host: split at "." and ":", a run of them counting as one
// separator. A leading run gives an empty first label; a trailing run gives
// no label, so "a.corp." and "a.corp" have the same labels.
std::vector<View> Labels(View host)
{
    std::vector<View> labels;
    size_t pos = 0;
    while (pos < host.size()) {
        const size_t next = host.find_first_of(".:", pos);
        if (next == View::npos) {
            labels.push_back(host.substr(pos));
            break;
        }
        labels.push_back(host.substr(pos, next - pos));
        pos = host.find_first_not_of(".:", next);
        if (pos == View::npos)
            break;
    }
    return labels;
}

// A pattern part with a "*" matches texts that start with its text before
// the "*"; any other part only the same text, ignoring case.
bool IsWildcard(View part, bool wildcards)
{
    return wildcards && part.find('*') != View::npos;
}

bool PartMatches(View patternPart, View part, bool wildcards)
{
    if (IsWildcard(patternPart, wildcards))
        return StartsWithNoCase(part, patternPart.substr(0, patternPart.find('*')));
    return EqualNoCase(patternPart, part);
}

// Matches host labels against pattern labels from the first to the last; a
// numeric address is handed in with both lists reversed, so that it is read
// from its last label. The match is anchored at both ends: the last pattern
// label must meet the last host label, or be a wildcard, which then takes
// every label left. Inside, a wildcard takes the host label its prefix
// matches and as many of the following labels as the next pattern label
// needs; where more than one split works, the earliest is taken first and
// later ones are tried when the rest fails. "*.corp" thus matches a.b.corp
// and a.corp.b.corp, but not x.corp.attacker.example.
//
// The failure code is that of the first way tried: -2 when the host ran out
// of labels, else -1.
int MatchLabels(const std::vector<View>& pattern, const std::vector<View>& host, bool wildcards, bool tailAlwaysOne)
{
    const size_t m = pattern.size();
    const size_t n = host.size();
    size_t j = 0, k = 0;
    bool haveWildcard = false;
    size_t wildcard = 0;  // pattern index of the last wildcard met
    size_t resume = 0;    // host index just past what that wildcard took
    int failure = 0;

    // Lets the last wildcard take one more host label; false when it cannot.
    // A host label that differs from the pattern label right after the
    // wildcard is the wildcard's ordinary reach, not a failure; any other
    // miss fixes the failure code if none is set yet.
    auto retry = [&](int code, bool differs) {
        const bool absorbing = differs && haveWildcard && j == wildcard + 1 && k == resume;
        if (!absorbing && failure == 0)
            failure = code;
        if (!haveWildcard || resume >= n)
            return false;
        ++resume;
        j = wildcard + 1;
        k = resume;
        return true;
    };

    for (;;) {
        if (k == n) {
            if (j == m)
                return 0;
            if (!retry(-2, false))
                break;
            continue;
        }
        if (j == m) {
            // Host labels left over: the pattern did not reach the host's end.
            if (!retry(-1, false))
                break;
            continue;
        }
        const View part = pattern[j];
        if (IsWildcard(part, wildcards)) {
            if (PartMatches(part, host[k], true)) {
                if (j + 1 == m)
                    return tailAlwaysOne || k + 1 < n ? 1 : 0;
                haveWildcard = true;
                wildcard = j;
                resume = k + 1;
                ++j;
                ++k;
                continue;
            }
        } else if (EqualNoCase(part, host[k])) {
            ++j;
            ++k;
            continue;
        }
        if (!retry(-1, true))
            break;
    }
    return failure != 0 ? failure : -1;
}

// A bracketed address literal is compared whole: splitting it at ":" would
// make [1::2] and [1:2] alike. Of the patterns that are no literal only a
// lone wildcard matches one.
int CompareLiteral(View pattern, View host, bool wildcards)
{
    if (pattern[0] != '[' || host[0] != '[')
        return wildcards && pattern == "*" && host[0] == '[' ? 1 : -1;
    if (IsWildcard(pattern, wildcards))
        return PartMatches(pattern, host, true) ? 1 : -1;
    return EqualNoCase(pattern, host) ? 0 : -1;
}

// A registered name or a dotted address: the unreserved characters only.
// Escapes and bytes above 0x7F are refused, as are the sub-delimiters: a
// resolver or a URL library could read any of them as another name than
// the text a check compares.
bool IsPlainHostName(View host)
{
    if (host.empty())
        return false;
    for (char c : host) {
        const unsigned char u = (unsigned char)c;
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool digit = u >= '0' && u <= '9';
        if (!letter && !digit && c != '-' && c != '.' && c != '_' && c != '~')
            return false;
    }
    return true;
}

// "[" an IPv6 address "]", as the system reads one: no zone, no future form.
bool IsIPv6Literal(View host)
{
    if (host.size() < 4 || host.front() != '[' || host.back() != ']')
        return false;
    const std::string inner(host.substr(1, host.size() - 2));
    in6_addr address{};
    return inet_pton(AF_INET6, inner.c_str(), &address) == 1;
}

// The port of ":digits": its value, 0 for ":" alone or ":0", -1 for
// anything that is no port.
int32_t PortValue(View port)
{
    if (port.size() <= 1)
        return 0;
    int32_t value = 0;
    for (char c : port.substr(1)) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        if (value > 65535)
            return -1;
    }
    return value;
}

}  // namespace

Cy_XString Cy_Url::ExtractProtocol(const Cy_XString& url)
{
    const View text = AsView(url);
    const size_t separator = text.find("://");
    if (separator == View::npos)
        return Cy_XString();
    const View protocol = text.substr(0, separator);
    if (protocol.find_first_of("/:?{}()[]") != View::npos)
        return Cy_XString();
    return ToText(protocol);
}

Cy_XString Cy_Url::ExtractDomain(const Cy_XString& url)
{
    return ToText(Parse(AsView(url)).host);
}

Cy_XString Cy_Url::ExtractDomainEx(const Cy_XString& url)
{
    const UrlParts parts = Parse(AsView(url));
    // User-info comes before the host, so host and port are one run of text.
    if (parts.host.empty() && parts.port.empty())
        return Cy_XString();
    const char* begin = !parts.host.empty() ? parts.host.data() : parts.port.data();
    return ToText(View(begin, parts.host.size() + parts.port.size()));
}

Cy_XString Cy_Url::ExtractPort(const Cy_XString& url)
{
    return ToText(Parse(AsView(url)).port);
}

Cy_XString Cy_Url::ExtractPageUrl(const Cy_XString& url)
{
    const View text = AsView(url);
    const UrlParts parts = Parse(text);
    if (parts.hasSeparator && parts.authorityStart == text.size())
        return Cy_XString();
    if (parts.authorityEnd == text.size() || text[parts.authorityEnd] != '/')
        return Cy_XString("/");
    // The fragment is not cut: only the query is.
    const View path = text.substr(parts.authorityEnd);
    return ToText(path.substr(0, path.find('?')));
}

int Cy_Url::IsDomain(const Cy_XString& text)
{
    std::string digits;
    for (char c : AsView(text)) {
        if (c != '.' && c != '*')
            digits += c;
    }
    if (digits.empty())
        return 1;
    return std::isnan(Cy_XString(digits.data(), int(digits.size())).ToDouble()) ? 0 : 1;
}

// Protocol, then port, then host; each pattern part that is present has to
// match. Host labels are compared from the first, or for a numeric address
// (IsDomain of the host) from the last, so that "*.corp" and "10.*" both
// anchor their fixed labels where they belong.
int Cy_Url::CompareDomain(const Cy_XString& pattern, const Cy_XString& url, int wildcards)
{
    const bool wild = wildcards == 1;
    const Cy_XString patternProtocol = ExtractProtocol(pattern);
    if (!patternProtocol.IsEmpty() && !PartMatches(AsView(patternProtocol), AsView(ExtractProtocol(url)), wild))
        return -1;
    const View patternText = AsView(pattern);
    const View urlText = AsView(url);
    const UrlParts patternParts = Parse(patternText);
    const UrlParts urlParts = Parse(urlText);
    if (!patternParts.port.empty() && !PartMatches(patternParts.port, urlParts.port, wild))
        return -1;
    const View patternHost = patternParts.host;
    const View host = urlParts.host;
    if (patternHost.empty() || host.empty())
        return -1;
    if (patternHost[0] == '[' || host[0] == '[')
        return CompareLiteral(patternHost, host, wild);

    std::vector<View> patternLabels = Labels(patternHost);
    std::vector<View> hostLabels = Labels(host);
    const bool numeric = IsDomain(ToText(host)) == 1;
    if (numeric) {
        std::reverse(patternLabels.begin(), patternLabels.end());
        std::reverse(hostLabels.begin(), hostLabels.end());
    }
    return MatchLabels(patternLabels, hostLabels, wild, numeric);
}

Cy_Url::Server Cy_Url::ReadServer(const Cy_XString& url)
{
    const View text = AsView(url);
    const UrlParts parts = Parse(text);
    Server server;
    server.rest = int32_t(parts.authorityEnd);
    server.userInfo = parts.userInfo;
    if (!parts.readable)
        return server;
    const View host = parts.host;
    server.named = !host.empty() && (host[0] == '[' ? IsIPv6Literal(host) : IsPlainHostName(host));
    if (!server.named)
        return server;
    server.host = ToText(parts.host);
    server.port = PortValue(parts.port);
    return server;
}

Cy_XString Cy_Url::ConnectAddress(const Cy_XString& host)
{
    const View text = AsView(host);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return host;
    const std::string inner(text.substr(1, text.size() - 2));
    in6_addr address{};
    if (inet_pton(AF_INET6, inner.c_str(), &address) == 1 && IN6_IS_ADDR_V4MAPPED(&address)) {
        char dotted[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &address.s6_addr[12], dotted, sizeof dotted))
            return Cy_XString(dotted);
    }
    return Cy_XString(inner.data(), int(inner.size()));
}
