// Cy_CookieManager: the in-memory cookie jar the request engines share.
//
// Responses store their cookies here (SaveCookie with each Set-Cookie
// value), requests take the value of their Cookie header from here
// (LoadCookie), and the application's shared cookie variables travel in
// both directions through a named-value list (AddCookie, GetCookie). Nothing
// is written to disk.
//
// Cookies are kept per host (the URL's host, byte for byte; user information
// in front of it is never taken for it) and per directory of the page that
// set them, and go to no other host. Without a Path attribute a cookie goes
// only to pages of its own directory; with one it goes to every page at or
// below that path. A Secure cookie is taken only from an https response and
// sent only over https. An Expires or Max-Age in the past deletes the cookie;
// cookies past their expiry are dropped. HttpOnly cookies are kept out of
// the lists scripts see and cannot be changed from them.
//
// Any thread may call any operation: one lock serialises them all.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_VariantArray.h"

#include "platform/sync/ThreadSafety.h"

#include <cstdint>
#include <functional>

class Cy_Cookie;
class Cy_CookieArrayObject;
class Cy_CookiePath;
class Cy_CookieItem;
struct Cy_CookieAttributes;

class Cy_CookieManager {
public:
    // The longest name and value a cookie may have together, and the most
    // cookies one host may keep; cookies beyond them are refused.
    static constexpr int kMaxCookieBytes = 4096;
    static constexpr int kMaxCookiesPerHost = 180;

    Cy_CookieManager();
    virtual ~Cy_CookieManager();
    Cy_CookieManager(const Cy_CookieManager&) = delete;
    Cy_CookieManager& operator=(const Cy_CookieManager&) = delete;

    // The value of the Cookie request header for url: "name=value; " for
    // each cookie that applies, in stored order, the first of a name only;
    // empty when none does.
    Cy_XString LoadCookie(const Cy_XString& url);
    // Stores the cookies of one Set-Cookie header value received for url.
    // Always 0.
    int32_t SaveCookie(const Cy_XString& url, const Cy_XString& setCookie);

    // The script-visible value of a cookie that applies to url (name in any
    // case): 1 and value set, or 0 with value unchanged.
    int32_t GetCookie(const Cy_XString& url, const Cy_XString& name, Cy_XString& value);
    // Sets every script-visible cookie that applies to url into list as a
    // string under its name (the list is created when it has none). 1 when
    // the host has cookies stored, else 0.
    int32_t GetCookie(const Cy_XString& url, Cy_VariableArray& list);
    // Stores a cookie from a script under url's directory: the name trimmed,
    // the value unquoted once and trimmed. An empty or attribute name stores
    // nothing and gives 1. 0 when the cookie is refused (forbidden bytes, too
    // long, an HttpOnly or, over plain http, Secure cookie of that name, the
    // host full) or memory runs out; else 1.
    int32_t AddCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value);
    // AddCookie for every named value of list, its value as text, under one
    // hold of the lock; how many of them gave 1.
    int32_t AddCookie(const Cy_XString& url, const Cy_VariableArray& list);
    // Changes the value of script-visible cookies of that name (any case)
    // under url's host, walking the directories in stored order up to the
    // first whose path sorts before url's directory (any case). Adds nothing.
    // 1 when the host has cookies stored, else 0 (also for a value with
    // forbidden bytes, which changes nothing).
    int32_t SetCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value);
    // Forgets every cookie.
    void Clear();

    // The clock expiry is judged by, in seconds since 1970 UTC; an empty
    // function restores the system clock. It is called with the lock held.
    void SetClock(std::function<int64_t()> now);

private:
    int64_t Now() LUM_REQUIRES(m_lock);
    Cy_Cookie* FindHost(const Cy_XString& host) LUM_REQUIRES(m_lock);
    Cy_Cookie* FindOrAddHost(const Cy_XString& host) LUM_REQUIRES(m_lock);
    // Drops the host's cookies past their expiry and the directories left
    // empty.
    void DropExpired(Cy_Cookie* cookie) LUM_REQUIRES(m_lock);
    // Hands visit each live cookie that url may carry (over https only the
    // Secure ones; with scriptVisible no HttpOnly ones), in store order,
    // until visit answers false. False when the host has no cookies.
    bool VisitCookies(const Cy_XString& url, bool scriptVisible,
                      const std::function<bool(const Cy_CookieItem&)>& visit) LUM_REQUIRES(m_lock);
    // Stores (or, expired, deletes) one cookie of a Set-Cookie header; 0
    // when memory runs out.
    int StoreFromHeader(const Cy_XString& host, const Cy_XString& directory, int32_t exact, const Cy_XString& name,
                        const Cy_XString& value, const Cy_CookieAttributes& attributes, bool https)
        LUM_REQUIRES(m_lock);
    int32_t AddCookieLocked(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value)
        LUM_REQUIRES(m_lock);

    Cy_CriticalSection m_lock;
    Cy_ObjectPtrT<Cy_CookieArrayObject> m_domains LUM_GUARDED_BY(m_lock);
    std::function<int64_t()> m_clock LUM_GUARDED_BY(m_lock);
};
