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
//
// In detail, before the first "?" or "#":
//   1. Blanks and control characters around the URL are dropped (at the
//      end only when there is no query or fragment, which stay as given).
//   2. Unsafe are the controls, space, DEL, `"<>\^`{|}`, every character
//      beyond ASCII (escaped as its UTF-8 bytes, a lone surrogate as
//      U+FFFD) and a "%" that does not start an escape; escapes already
//      there are kept, so canonicalising twice changes nothing more.
//   3. For http, https, ftp, ws, wss and file a backslash counts as "/",
//      and an empty path becomes "/". A path of this machine (a drive
//      letter with ":" and a slash, or one "/" at the start) becomes a file
//      URL: "C:\a b" -> "file:///C:/a%20b", "/tmp/x" -> "file:///tmp/x".
//   4. Dot segments are removed from paths that start with "/", as a
//      resolver does (never above the root); "//" stays.
// A text with no scheme is otherwise only escaped. Flags other than
// ICU_BROWSER_MODE, a null URL or length, or a URL of more than
// kInetMaxUrlUnits units answer FALSE with ERROR_INVALID_PARAMETER (87).
#pragma once

#include "platform/com/ComBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using INTERNET_BOOL = int32_t;

inline constexpr uint32_t ICU_BROWSER_MODE = 0x20000000;
inline constexpr uint32_t ERROR_INSUFFICIENT_BUFFER_INET = 122;
// The longest URL taken, in UTF-16 units (its canonical form may be up to
// nine times longer: each unit's UTF-8 bytes escaped).
inline constexpr uint32_t kInetMaxUrlUnits = 1u << 20;

INTERNET_BOOL InternetCanonicalizeUrlW(const char16_t* url, char16_t* buffer, uint32_t* length, uint32_t flags);

// Sets a cookie for the URL's host: name (may be null) and data as
// "name=value[; attributes]" (with a name, data is "value[; attributes]");
// the value ends at the first ";", blanks around name and value dropped.
// Without an expiry it is a session cookie; it is host-only (a Domain
// attribute is not followed). "Path=" sets the path when it starts with
// "/"; "Max-Age" of 0 or less removes the cookie of that name and path
// (no call of the hook); a cookie with an expiry lives as long as the process (the jar is never
// written out). The other attributes are not kept.
// FALSE for a URL without an http or https host, and for a name holding
// "=", a blank or a control character, a value holding a control
// character, an empty name and value, or a name and value of more
// than 4096 bytes (ERROR_INVALID_PARAMETER); FALSE with
// ERROR_NOT_ENOUGH_MEMORY for a new cookie beyond 180 of one host or 3000
// in the jar.
INTERNET_BOOL InternetSetCookieW(const char16_t* url, const char16_t* name, const char16_t* data);

namespace plat {

// The browser-mode canonical form of a URL (as above, with no length
// limit).
std::u16string CanonicalUrl(std::u16string_view url);

// The path of this machine a file URL names, for checking it against
// trusted folders and opening it: the URL is canonicalised, its host must
// be empty or "localhost", and its path is unescaped (UTF-8) up to the
// first "?" or "#"; "/C:/a" gives "C:/a". Nothing for another scheme or
// host, an escape that unescapes to a zero byte or to text that is not
// UTF-8, or a "." or ".." segment that unescaping brings back (between
// slashes or backslashes), so a path read here never climbs out of the
// folder it names.
std::optional<std::u16string> LocalPathOfFileUrl(std::u16string_view url);

// One cookie of the jar.
struct InetCookie {
    std::string host;  // lower-cased
    std::string name;
    std::string value;
    std::string path;  // "/" unless the data names one
};

// The cookies set for a host (exact, host-only match), in the order set; a
// later cookie of the same name and path replaces the earlier one in its
// place. The host is compared without regard to ASCII case.
std::vector<InetCookie> InetCookiesFor(const std::string& host);
// Called after each cookie set (the browser control hands it to its
// engine's cookie manager); one hook, replaced by the next, null to clear.
// It runs on the setting thread with no lock of the jar held.
void SetInetCookieHook(std::function<void(const InetCookie&)> hook);
// Forgets every cookie (tests).
void ClearInetCookies();

}  // namespace plat
