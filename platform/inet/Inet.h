// The two WinINet calls the wrapped media and browser components make:
// URL canonicalisation (InternetCanonicalizeUrlW, our own code) and the
// cookie a browser control sends (InternetSetCookieW, into the cookie jar
// every browser control of this process reads before it navigates).
//
// Canonicalising in browser mode (ICU_BROWSER_MODE): the scheme and the
// host are lower-cased, "/./" and "/../" segments of the path are removed,
// and characters unsafe in a URL (a space becomes %20) are escaped up to
// the first "?" or "#"; the query and the fragment stay as they are. The
// length is in UTF-16 units: given the buffer's size, it answers the
// length written (without the terminator); a buffer too small answers
// FALSE with the last error ERROR_INSUFFICIENT_BUFFER (122) and the size
// needed (with the terminator). A URL is never cut.
#pragma once

#include "platform/com/ComBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using INTERNET_BOOL = int32_t;

inline constexpr uint32_t ICU_BROWSER_MODE = 0x20000000;
inline constexpr uint32_t ERROR_INSUFFICIENT_BUFFER_INET = 122;

INTERNET_BOOL InternetCanonicalizeUrlW(const char16_t* url, char16_t* buffer, uint32_t* length, uint32_t flags);

// Sets a cookie for the URL's host: name (may be null) and data as
// "name=value[; attributes]". Without an expiry it is a session cookie;
// it is host-only. FALSE for a URL without an http or https host.
INTERNET_BOOL InternetSetCookieW(const char16_t* url, const char16_t* name, const char16_t* data);

namespace plat {

// One cookie of the jar.
struct InetCookie {
    std::string host;  // lower-cased
    std::string name;
    std::string value;
    std::string path;  // "/" unless the data names one
};

// The cookies set for a host (exact, host-only match), in the order set; a
// later cookie of the same name and path replaces the earlier one.
std::vector<InetCookie> InetCookiesFor(const std::string& host);
// Called after each cookie set (the browser control hands it to its
// engine's cookie manager); one hook, replaced by the next, null to clear.
void SetInetCookieHook(std::function<void(const InetCookie&)> hook);
// Forgets every cookie (tests).
void ClearInetCookies();

}  // namespace plat
