// The process cookie jar behind InternetSetCookieW: host-only session
// cookies the browser controls of this process read before they navigate,
// and the hook that hands each new cookie to a control's engine. The jar
// is bounded (cookie size, cookies per host, cookies in all), so a page or
// a form that sets cookies in a loop gets an error, not unbounded memory.
#include "platform/inet/Inet.h"

#include "platform/error/LastError.h"
#include "platform/inet/InetText.h"
#include "platform/sync/Mutex.h"

#include <algorithm>
#include <map>
#include <optional>

namespace plat {

namespace {

// Counts the UTF-8 bytes of the trimmed name plus the trimmed value, without the "=" or the
// attributes; exactly 4096 still passes.
constexpr size_t kMaxCookieBytes = 4096;
constexpr size_t kMaxCookiesPerHost = 180;
constexpr size_t kMaxCookies = 3000;

// The lock guards the other three fields. Between calls, count equals the sum of the vector sizes
// in byHost and no host keeps an empty vector; code that adds or erases a cookie must keep both,
// since the limit on the whole jar is tested against count alone.
struct Jar {
    Mutex lock;
    std::map<std::string, std::vector<InetCookie>> byHost LUM_GUARDED_BY(lock);
    size_t count LUM_GUARDED_BY(lock) = 0;
    std::function<void(const InetCookie&)> hook LUM_GUARDED_BY(lock);
};

Jar& TheJar()
{
    // Built on the first call; the language makes other threads wait until that is done, so no
    // start-up step is needed.
    static Jar jar;
    return jar;
}

std::string AsciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return text;
}

// The result is a view into the text given, which must outlive it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool HasControl(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative,
        // compare below 0x20 and pass for a control.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The host of an http or https URL in canonical form (lower-cased, without
// user or port), or nothing.
std::optional<std::string> HostOf(const char16_t* url)
{
    const std::string canonical = Utf8FromUtf16(CanonicalUrl(url));
    size_t start = 0;
    if (canonical.rfind("http://", 0) == 0)
        start = 7;
    else if (canonical.rfind("https://", 0) == 0)
        start = 8;
    else
        return std::nullopt;
    const size_t end = canonical.find_first_of("/?#", start);
    std::string_view authority = std::string_view(canonical).substr(start, end - start);
    // The last "@" is also where AppendHierarchical starts the host, so the part taken here is the
    // part it lower-cased.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    size_t hostEnd = authority.find(':');
    // An IPv6 host has colons of its own: in "[::1]:80" the first ":" is at 1, so the end is taken
    // after the "]" at 4, giving "[::1]".
    if (!authority.empty() && authority.front() == '[') {
        const size_t bracket = authority.find(']');
        hostEnd = bracket == std::string_view::npos ? authority.size() : bracket + 1;
    }
    const std::string_view host = authority.substr(0, hostEnd);
    if (host.empty())
        return std::nullopt;
    return std::string(host);
}

struct ParsedCookie {
    InetCookie cookie;
    // When set, the cookie's name and path only say which entry to erase.
    bool remove = false;
};

// The cookie of name (may be null) and data, or nothing when it breaks a
// rule of Inet.h.
std::optional<ParsedCookie> ParseCookie(const char16_t* name, const char16_t* data)
{
    const std::string text = Utf8FromUtf16(data);
    // With no ";" find gives npos, which min turns into the text's length, so the whole text is
    // the pair.
    const size_t semicolon = std::min(text.find(';'), text.size());
    const std::string_view pair = std::string_view(text).substr(0, semicolon);
    ParsedCookie parsed;
    if (name != nullptr && *name != 0) {
        // The temporary string lives until this statement ends, long enough for the trimmed view
        // to be copied into name.
        parsed.cookie.name = Trimmed(Utf8FromUtf16(name));
        parsed.cookie.value = Trimmed(pair);
    } else {
        // The first "=" splits: "a=b=c" gives name "a" and value "b=c". Without one, "abc" is a
        // value with an empty name.
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            parsed.cookie.name = Trimmed(pair.substr(0, equals));
        parsed.cookie.value = Trimmed(equals == std::string_view::npos ? pair : pair.substr(equals + 1));
    }
    const InetCookie& cookie = parsed.cookie;
    // Tested after trimming, so a tab at the edge of a value is dropped while one inside it counts
    // as a control and refuses the cookie.
    if ((cookie.name.empty() && cookie.value.empty()) || cookie.name.size() + cookie.value.size() > kMaxCookieBytes ||
        cookie.name.find_first_of("= \t") != std::string::npos || HasControl(cookie.name) ||
        HasControl(cookie.value))
        return std::nullopt;

    parsed.cookie.path.assign(1, '/');  // GCC 12 -O2 misreads = "/" here (-Wrestrict)
    // The min keeps substr in range: for "a=1" semicolon is 3, the start is min(4, 3) = 3, and
    // there are no attributes.
    std::string_view attributes = std::string_view(text).substr(std::min(semicolon + 1, text.size()));
    while (!attributes.empty()) {
        const size_t next = std::min(attributes.find(';'), attributes.size());
        const std::string_view attribute = Trimmed(attributes.substr(0, next));
        attributes.remove_prefix(std::min(next + 1, attributes.size()));
        const size_t equals = attribute.find('=');
        const std::string key = AsciiLower(std::string(Trimmed(attribute.substr(0, equals))));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Trimmed(attribute.substr(equals + 1));
        // When an attribute is repeated, the last usable one wins; a path without a leading "/"
        // leaves the earlier one. The age is judged as text, so a long number cannot overflow:
        // "0", "00" and "-5" remove, "3600" does not.
        if (key == "path" && !value.empty() && value.front() == '/')
            parsed.cookie.path = value;
        else if (key == "max-age" && !value.empty())
            parsed.remove = value.front() == '-' || value.find_first_not_of('0') == std::string_view::npos;
    }
    return parsed;
}

}  // namespace

std::vector<InetCookie> InetCookiesFor(const std::string& host)
{
    Jar& jar = TheJar();
    MutexLock held(jar.lock);
    // find rather than [] keeps a lookup from adding an empty host. The cookies are copied out
    // under the lock, so the caller's list does not change with the jar.
    const auto found = jar.byHost.find(AsciiLower(host));
    return found == jar.byHost.end() ? std::vector<InetCookie>() : found->second;
}

void SetInetCookieHook(std::function<void(const InetCookie&)> hook)
{
    Jar& jar = TheJar();
    MutexLock held(jar.lock);
    jar.hook = std::move(hook);
}

void ClearInetCookies()
{
    Jar& jar = TheJar();
    MutexLock held(jar.lock);
    // The map and its count go together under one lock; the hook stays set.
    jar.byHost.clear();
    jar.count = 0;
}

}  // namespace plat

INTERNET_BOOL InternetSetCookieW(const char16_t* url, const char16_t* name, const char16_t* data)
{
    using namespace plat;
    // The null tests must come first, as length reads through the pointer.
    const bool readable = url != nullptr && data != nullptr &&
                          std::char_traits<char16_t>::length(url) <= kInetMaxUrlUnits &&
                          std::char_traits<char16_t>::length(data) <= kInetMaxUrlUnits;
    // Each step runs only if the one before gave a result, so a bad URL, an unusable host and a
    // bad cookie end in the same error below.
    const std::optional<std::string> host = readable ? HostOf(url) : std::nullopt;
    std::optional<ParsedCookie> parsed = host ? ParseCookie(name, data) : std::nullopt;
    if (!parsed) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    InetCookie& cookie = parsed->cookie;
    cookie.host = *host;

    Jar& jar = TheJar();
    std::function<void(const InetCookie&)> hook;
    {
        MutexLock held(jar.lock);
        // This adds an empty vector for a new host, so the paths below that store nothing erase it
        // again.
        std::vector<InetCookie>& cookies = jar.byHost[cookie.host];
        const auto same = std::find_if(cookies.begin(), cookies.end(), [&](const InetCookie& other) {
            return other.name == cookie.name && other.path == cookie.path;
        });
        if (parsed->remove) {
            if (same != cookies.end()) {
                cookies.erase(same);
                --jar.count;
            }
            if (cookies.empty())
                jar.byHost.erase(cookie.host);
            return 1;
        }
        // Tested before the limits: replacing changes no count, so a full jar still takes new
        // values for cookies it holds.
        if (same != cookies.end()) {
            *same = cookie;
        } else if (cookies.size() >= kMaxCookiesPerHost || jar.count >= kMaxCookies) {
            if (cookies.empty())
                jar.byHost.erase(cookie.host);
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        } else {
            cookies.push_back(cookie);
            ++jar.count;
        }
        // Copied under the lock and called after it is released, so the hook may itself read or
        // set cookies. A copy taken here can still run after another thread has replaced the hook.
        hook = jar.hook;
    }
    if (hook) {
        // The hook is the control's code; whatever it throws stays here.
        try {
            hook(cookie);
        } catch (...) {
        }
    }
    return 1;
}
