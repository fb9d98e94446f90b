// The runtime's cookie store: in memory only, by host (case-sensitive),
// then by the directory of the path, then by name. It knows no expiry,
// secure flag or domain suffix; the attribute names of a Set-Cookie
// header are never stored as cookies.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_CookieItem : public Cy_Object {
public:
    Cy_XString m_name;
    Cy_XString m_value;
};

class Cy_CookiePath : public Cy_Object {
public:
    std::vector<Cy_ObjectPtrT<Cy_CookieItem>> m_cookies;
    Cy_XString m_directory;
    int32_t m_exact = 1;
};

class Cy_Cookie : public Cy_Object {
public:
    Cy_XString m_host;
    std::vector<Cy_ObjectPtrT<Cy_CookiePath>> m_paths;
};

class LUMRT_API Cy_CookieManager {
public:
    Cy_CookieManager() = default;
    Cy_CookieManager(const Cy_CookieManager&) = delete;
    Cy_CookieManager& operator=(const Cy_CookieManager&) = delete;

    int AddCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value);
    int GetCookie(const Cy_XString& url, const Cy_XString& name, Cy_XString& value);
    int DelCookie(const Cy_XString& url, const Cy_XString& name);
    int SetCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value);
    Cy_XString& GetCookieText(Cy_XString& out, const Cy_XString& url);
    static int IsCookieAttributeName(const Cy_XString& name);

private:
    Cy_Cookie* FindHost(const Cy_XString& host);

    std::vector<Cy_ObjectPtrT<Cy_Cookie>> m_hosts;
    plat::CriticalSection m_lock;
};

// The URL parts the cookie store and the trust checks share.
Cy_XString CyUrlHost(const Cy_XString& url);
Cy_XString CyUrlPath(const Cy_XString& url);
Cy_XString CyUrlPort(const Cy_XString& url);
Cy_XString CyUrlScheme(const Cy_XString& url);
Cy_XString CyUrlDirectory(const Cy_XString& url);

}  // namespace lumrt
