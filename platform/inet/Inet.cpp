// URL canonicalisation in browser mode (InternetCanonicalizeUrlW), and the
// reader of the local path a file URL names, which builds on it. The rules
// are stated once, in Inet.h; here the URL goes through three steps:
//   1. trim, and cut at the first "?" or "#": the tail is copied as given;
//   2. read a scheme and an authority off the head (a path of this machine
//      turns into a file URL first);
//   3. lower-case scheme and host, remove dot segments, escape the unsafe.
// Every step only reads its input once, so the work is linear in the URL.
#include "platform/inet/Inet.h"

#include "platform/error/LastError.h"
#include "platform/inet/InetText.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsAsciiAlpha(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char32_t AsciiLower(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

bool IsSchemeChar(char32_t c)
{
    return IsAsciiAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool IsUnsafe(char32_t c)
{
    if (c <= 0x20 || c >= 0x7F)
        return true;
    switch (c) {
    case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
        return true;
    default:
        return false;
    }
}

// Schemes whose URLs have a host and a path, where a backslash is a slash.
bool IsSpecialScheme(const std::u32string& scheme)
{
    static const char* const kSpecial[] = {"http", "https", "ftp", "ws", "wss", "file"};
    for (const char* name : kSpecial)
        if (scheme.size() == std::strlen(name) && std::equal(scheme.begin(), scheme.end(), name))
            return true;
    return false;
}

// Escapes the unsafe characters of text; lower-cases its ASCII letters
// too when asked (a host), but not the digits of an escape, so that the
// canonical form stays its own.
void AppendEscaped(std::u16string& out, std::u32string_view text, bool lower = false)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = lower ? AsciiLower(text[i]) : text[i];
        if (c == '%') {
            const bool escape = i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]);
            if (escape) {
                out += u'%';
                out += static_cast<char16_t>(text[++i]);
                out += static_cast<char16_t>(text[++i]);
            } else {
                out += u"%25";
            }
        } else if (IsUnsafe(c)) {
            char bytes[4];
            const size_t count = EncodeUtf8(c, bytes);
            for (size_t b = 0; b < count; ++b) {
                const auto byte = static_cast<unsigned char>(bytes[b]);
                out += u'%';
                out += static_cast<char16_t>(kHex[byte >> 4]);
                out += static_cast<char16_t>(kHex[byte & 15]);
            }
        } else {
            out += static_cast<char16_t>(c);
        }
    }
}

// Removes "." and ".." segments of a path starting with "/", never going
// above the root; a path ending in one of them keeps its final "/".
std::u32string WithoutDotSegments(std::u32string_view path)
{
    std::vector<std::u32string_view> kept;
    bool trailingSlash = false;
    size_t start = 1;
    while (start <= path.size()) {
        size_t end = path.find(U'/', start);
        if (end == std::u32string_view::npos)
            end = path.size();
        const std::u32string_view segment = path.substr(start, end - start);
        const bool last = end == path.size();
        if (segment == U"." || segment == U"..") {
            if (segment == U".." && !kept.empty())
                kept.pop_back();
            trailingSlash = last;
        } else {
            kept.push_back(segment);
            trailingSlash = false;
        }
        start = end + 1;
    }
    std::u32string out;
    for (const std::u32string_view segment : kept) {
        out += U'/';
        out += segment;
    }
    if (trailingSlash || out.empty())
        out += U'/';
    return out;
}

// A head (the URL before "?" and "#") with an authority: rest is what
// follows "scheme://".
void AppendHierarchical(std::u16string& out, std::u32string_view rest, bool special)
{
    const auto isSlash = [special](char32_t c) { return c == '/' || (special && c == '\\'); };
    size_t pathStart = 0;
    while (pathStart < rest.size() && !isSlash(rest[pathStart]))
        ++pathStart;
    const std::u32string_view authority = rest.substr(0, pathStart);
    const size_t at = authority.rfind(U'@');
    const size_t hostStart = at == std::u32string_view::npos ? 0 : at + 1;
    if (hostStart > 0)
        AppendEscaped(out, authority.substr(0, hostStart));
    AppendEscaped(out, authority.substr(hostStart), true);

    std::u32string path(rest.substr(pathStart));
    if (special)
        std::replace(path.begin(), path.end(), U'\\', U'/');
    if (path.empty() && special)
        path = U"/";
    if (!path.empty() && path[0] == '/')
        path = WithoutDotSegments(path);
    AppendEscaped(out, path);
}

// A path of this machine: a drive letter with ":" and a slash (or nothing
// after it), or a single "/" at the start ("/\\x" too: as a reference it
// would escape to "/%5Cx", a path the next time).
bool IsLocalPath(std::u32string_view head)
{
    if (head.size() >= 2 && IsAsciiAlpha(head[0]) && head[1] == ':')
        return head.size() == 2 || head[2] == '/' || head[2] == '\\';
    return !head.empty() && head[0] == '/' && (head.size() == 1 || head[1] != '/');
}

void AppendCanonicalHead(std::u16string& out, std::u32string_view head)
{
    if (IsLocalPath(head)) {
        out += u"file://";
        std::u32string path = head[0] == '/' ? std::u32string(head) : U"/" + std::u32string(head);
        AppendHierarchical(out, path, true);
        return;
    }
    size_t colon = 0;
    while (colon < head.size() && IsSchemeChar(head[colon]))
        ++colon;
    if (colon < 2 || colon == head.size() || head[colon] != ':' || !IsAsciiAlpha(head[0])) {
        AppendEscaped(out, head);  // no scheme: a reference, only escaped
        return;
    }
    std::u32string scheme(head.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), AsciiLower);
    const bool special = IsSpecialScheme(scheme);
    for (const char32_t c : scheme)
        out += static_cast<char16_t>(c);
    out += u':';
    std::u32string_view rest = head.substr(colon + 1);
    const auto isSlash = [special](char32_t c) { return c == '/' || (special && c == '\\'); };
    if (rest.size() >= 2 && isSlash(rest[0]) && isSlash(rest[1])) {
        out += u"//";
        AppendHierarchical(out, rest.substr(2), special);
        return;
    }
    // No authority ("about:blank", "mailto:..."): a path only when it
    // starts with "/".
    if (!rest.empty() && rest[0] == '/') {
        // A path that would start with "//" keeps a "/." before it, or it
        // would read as an authority the next time.
        const std::u32string path = WithoutDotSegments(rest);
        AppendEscaped(out, path.compare(0, 2, U"//") == 0 ? U"/." + path : path);
    } else {
        AppendEscaped(out, rest);
    }
}

bool IsBlank(char16_t c)
{
    return c <= 0x20;
}

}  // namespace

std::u16string CanonicalUrl(std::u16string_view url)
{
    size_t begin = 0;
    while (begin < url.size() && IsBlank(url[begin]))
        ++begin;
    url.remove_prefix(begin);
    size_t split = url.find_first_of(u"?#");
    if (split == std::u16string_view::npos) {
        size_t end = url.size();
        while (end > 0 && IsBlank(url[end - 1]))
            --end;
        url = url.substr(0, end);
        split = url.size();
    }
    std::u16string out;
    out.reserve(url.size() + 8);
    AppendCanonicalHead(out, DecodeUtf16(url.substr(0, split)));
    out.append(url.substr(split));
    return out;
}

std::optional<std::u16string> LocalPathOfFileUrl(std::u16string_view url)
{
    const std::u16string canonical = CanonicalUrl(url);
    std::u16string_view rest(canonical);
    for (const std::u16string_view prefix : {u"file:///", u"file://localhost/"})
        if (rest.substr(0, prefix.size()) == prefix) {
            rest.remove_prefix(prefix.size() - 1);
            break;
        }
    if (rest.size() == canonical.size())
        return std::nullopt;
    rest = rest.substr(0, std::min(rest.find_first_of(u"?#"), rest.size()));
    // The canonical head is ASCII: unescape it to UTF-8 bytes.
    std::string bytes;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%') {
            const auto digit = [](char16_t c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
            bytes += static_cast<char>(digit(rest[i + 1]) * 16 + digit(rest[i + 2]));
            i += 2;
        } else {
            bytes += static_cast<char>(rest[i]);
        }
    }
    if (bytes.find('\0') != std::string::npos)
        return std::nullopt;
    for (size_t start = 0; start <= bytes.size();) {
        const size_t end = std::min(bytes.find_first_of("/\\", start), bytes.size());
        const std::string_view segment = std::string_view(bytes).substr(start, end - start);
        if (segment == "." || segment == "..")
            return std::nullopt;
        start = end + 1;
    }
    std::u16string path;
    if (!DecodeUtf8(bytes, path))
        return std::nullopt;
    if (path.size() >= 3 && path[0] == '/' && IsAsciiAlpha(path[1]) && path[2] == ':')
        path.erase(0, 1);
    return path;
}

}  // namespace plat

INTERNET_BOOL InternetCanonicalizeUrlW(const char16_t* url, char16_t* buffer, uint32_t* length, uint32_t flags)
{
    if (url == nullptr || length == nullptr || flags != ICU_BROWSER_MODE) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t units = 0;
    while (url[units] != 0) {
        if (++units > kInetMaxUrlUnits) {
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return 0;
        }
    }
    const std::u16string canonical = plat::CanonicalUrl(std::u16string_view(url, units));
    const size_t needed = canonical.size() + 1;
    if (buffer == nullptr || *length < needed) {
        *length = static_cast<uint32_t>(needed);
        plat::SetLastError(ERROR_INSUFFICIENT_BUFFER_INET);
        return 0;
    }
    std::copy(canonical.begin(), canonical.end(), buffer);
    buffer[canonical.size()] = 0;
    *length = static_cast<uint32_t>(canonical.size());
    return 1;
}
