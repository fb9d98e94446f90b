// The cookie store's operations and the URL parts they key on.
#include "lumengine/comm/Cy_CookieManager.h"

namespace lumrt {

namespace {

// The text after the first "://", or the whole text without one.
Cy_XString AfterScheme(const Cy_XString& url)
{
    const int32_t mark = url.Find(u"://");
    return mark < 0 ? url : url.Mid(mark + 3);
}

}  // namespace

Cy_XString CyUrlHost(const Cy_XString& url)
{
    const Cy_XString rest = AfterScheme(url);
    int32_t cut = rest.Find(u':');
    if (cut < 0)
        cut = rest.Find(u'/');
    return cut < 0 ? rest : rest.Left(cut);
}

Cy_XString CyUrlPath(const Cy_XString& url)
{
    const Cy_XString rest = AfterScheme(url);
    if (rest.IsEmpty())
        return Cy_XString();
    const int32_t slash = rest.Find(u'/');
    if (slash < 0)
        return Cy_XString(u"/");
    const int32_t question = rest.Find(u'?', slash);
    return question < 0 ? rest.Mid(slash) : rest.Mid(slash, question - slash);
}

Cy_XString CyUrlPort(const Cy_XString& url)
{
    const int32_t mark = url.Find(u"://");
    const int32_t colon = url.Find(u':', mark < 0 ? 1 : mark + 3);
    if (colon < 0)
        return Cy_XString();
    const int32_t slash = url.Find(u'/', colon + 1);
    return slash < 0 ? url.Mid(colon + 1) : url.Mid(colon + 1, slash - colon - 1);
}

Cy_XString CyUrlScheme(const Cy_XString& url)
{
    const int32_t mark = url.Find(u"://");
    if (mark < 0)
        return Cy_XString();
    const Cy_XString scheme = url.Left(mark);
    return scheme.FindOneOf(u"/:?{}()[]") >= 0 ? Cy_XString() : scheme;
}

Cy_XString CyUrlDirectory(const Cy_XString& url)
{
    const int32_t mark = url.Find(u"://");
    if (mark >= 0 && url.Find(u'/', mark + 3) < 0)
        return Cy_XString(u"/");
    Cy_XString path = CyUrlPath(url);
    if (path.GetLength() == 0 || path.GetAt(0) != u'/')
        path = Cy_XString(u"/") + path;
    if (path == u"/")
        return path;
    return path.Left(path.ReverseFind(u'/'));
}

int Cy_CookieManager::IsCookieAttributeName(const Cy_XString& name)
{
    static const char16_t* const kNames[] = {u"domain", u"path", u"secure", u"expires", u"httponly"};
    for (const char16_t* attribute : kNames)
        if (name.CompareNoCase(attribute) == 0)
            return 1;
    return 0;
}

Cy_Cookie* Cy_CookieManager::FindHost(const Cy_XString& host)
{
    for (auto& entry : m_hosts)
        if (entry->m_host == host)
            return entry.Get();
    return nullptr;
}

int Cy_CookieManager::AddCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value)
{
    plat::CriticalSectionLock lock(m_lock);
    const Cy_XString host = CyUrlHost(url);
    const Cy_XString directory = CyUrlDirectory(url);
    Cy_XString cookieName = name;
    cookieName.Trim();
    Cy_XString cookieValue = value.Unquote();
    cookieValue.Trim();
    if (IsCookieAttributeName(cookieName) || cookieName.IsEmpty())
        return 1;
    Cy_Cookie* entry = FindHost(host);
    if (!entry) {
        Cy_ObjectPtrT<Cy_Cookie> made(new Cy_Cookie());
        if (!made)
            return 0;
        made->m_host = host;
        m_hosts.push_back(made);
        entry = made.Get();
    }
    Cy_CookiePath* path = nullptr;
    for (auto& candidate : entry->m_paths)
        if (candidate->m_directory == directory) {
            path = candidate.Get();
            break;
        }
    if (!path) {
        Cy_ObjectPtrT<Cy_CookiePath> made(new Cy_CookiePath());
        if (!made)
            return 0;
        made->m_directory = directory;
        entry->m_paths.push_back(made);
        path = made.Get();
    }
    Cy_CookieItem* cookie = nullptr;
    for (auto& candidate : path->m_cookies)
        if (candidate->m_name == cookieName) {
            cookie = candidate.Get();
            break;
        }
    if (!cookie) {
        Cy_ObjectPtrT<Cy_CookieItem> made(new Cy_CookieItem());
        if (!made)
            return 0;
        made->m_name = cookieName;
        path->m_cookies.push_back(made);
        cookie = made.Get();
    }
    cookie->m_value = cookieValue;
    return 1;
}

int Cy_CookieManager::GetCookie(const Cy_XString& url, const Cy_XString& name, Cy_XString& value)
{
    plat::CriticalSectionLock lock(m_lock);
    Cy_Cookie* entry = FindHost(CyUrlHost(url));
    if (!entry)
        return 0;
    const Cy_XString directory = CyUrlDirectory(url);
    for (auto& path : entry->m_paths) {
        if (path->m_directory.CompareNoCase(directory.GetString()) != 0)
            continue;
        for (auto& cookie : path->m_cookies)
            if (cookie->m_name.CompareNoCase(name.GetString()) == 0) {
                value = cookie->m_value;
                return 1;
            }
    }
    return 0;
}

int Cy_CookieManager::DelCookie(const Cy_XString& url, const Cy_XString& name)
{
    plat::CriticalSectionLock lock(m_lock);
    Cy_Cookie* entry = FindHost(CyUrlHost(url));
    if (!entry)
        return 0;
    const Cy_XString directory = CyUrlDirectory(url);
    for (auto& path : entry->m_paths) {
        if (path->m_directory.CompareNoCase(directory.GetString()) != 0)
            continue;
        for (size_t i = 0; i < path->m_cookies.size(); ++i)
            if (path->m_cookies[i]->m_name.CompareNoCase(name.GetString()) == 0) {
                path->m_cookies.erase(path->m_cookies.begin() + static_cast<std::ptrdiff_t>(i));
                return 1;
            }
    }
    return 0;
}

int Cy_CookieManager::SetCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value)
{
    plat::CriticalSectionLock lock(m_lock);
    Cy_Cookie* entry = FindHost(CyUrlHost(url));
    if (!entry)
        return 0;
    const Cy_XString directory = CyUrlDirectory(url);
    for (auto& path : entry->m_paths) {
        if (path->m_directory.CompareNoCase(directory.GetString()) != 0)
            continue;
        for (auto& cookie : path->m_cookies)
            if (cookie->m_name.CompareNoCase(name.GetString()) == 0)
                cookie->m_value = value;
    }
    return 0;
}

Cy_XString& Cy_CookieManager::GetCookieText(Cy_XString& out, const Cy_XString& url)
{
    plat::CriticalSectionLock lock(m_lock);
    out.Empty();
    Cy_Cookie* entry = FindHost(CyUrlHost(url));
    if (!entry)
        return out;
    const Cy_XString directory = CyUrlDirectory(url);
    std::vector<Cy_CookieItem*> collected;
    for (auto& path : entry->m_paths) {
        if (path->m_directory.CompareNoCase(directory.GetString()) != 0)
            continue;
        for (auto& cookie : path->m_cookies) {
            bool seen = false;
            for (Cy_CookieItem* earlier : collected)
                seen = seen || earlier->m_name == cookie->m_name;
            if (!seen)
                collected.push_back(cookie.Get());
        }
    }
    Cy_XString text;
    for (Cy_CookieItem* cookie : collected) {
        Cy_XString pair;
        pair.Format(u"%s=%s; ", cookie->m_name.GetString(), cookie->m_value.GetString());
        text.ConcatInPlace(pair);
    }
    const int32_t last = text.ReverseFind(u';');
    out = last >= 0 ? text.Left(last) : text;
    return out;
}

}  // namespace lumrt
