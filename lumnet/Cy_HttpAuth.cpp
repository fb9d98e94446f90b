// The authenticator base, the Basic kinds, their array and the credential
// map.
#include "lumnet/Cy_HttpAuth.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_Buffer.h"

#include <iterator>
#include <string>

CY_IMPLEMENT_TYPE(Cy_HttpAuth, Cy_Object, "HttpAuth")
CY_IMPLEMENT_TYPE(Cy_HttpAuthBasicBase, Cy_HttpAuth, "HttpAuthBasicBase")
CY_IMPLEMENT_TYPE(Cy_HttpAuthBasic, Cy_HttpAuthBasicBase, "HttpAuthBasic")
CY_IMPLEMENT_TYPE(Cy_HttpAuthProxyBasic, Cy_HttpAuthBasicBase, "HttpAuthProxyBasic")
CY_IMPLEMENT_TYPE(Cy_HttpAuthArrayObject, Cy_ObjectHashArrayObject, "HttpAuthArray")

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

int SkipBlanks(const char* s, int n, int i)
{
    while (i < n && IsBlank(s[i]))
        ++i;
    return i;
}

int SkipWord(const char* s, int n, int i)
{
    while (i < n && IsWordChar(s[i]))
        ++i;
    return i;
}

}  // namespace

// --- Cy_HttpAuth ------------------------------------------------------------------------

Cy_HttpAuth::Cy_HttpAuth(const char* responseHeader, const char* requestHeader, const char* kind, int32_t status)
    : responseHeaderName(responseHeader), requestHeaderName(requestHeader), kindName(kind), statusCode(status)
{
}

const char* Cy_HttpAuth::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_HttpAuth::GetName() const
{
    return idString.GetString();
}

int32_t Cy_HttpAuth::SetResponseHeader(const Cy_XString& newHost, const Cy_XString& value)
{
    const char* s = value.GetString();
    const int n = value.GetLength();
    int i = SkipBlanks(s, n, 0);
    i = SkipWord(s, n, i);  // the scheme: the caller chose this kind by it
    i = SkipBlanks(s, n, i);
    params.Release();

    // Parameters: name [= value] separated by ","; values are one word or a
    // quoted string with backslash escapes. A repeated name keeps its first
    // value.
    while (i < n) {
        const int nameStart = i;
        i = SkipWord(s, n, i);
        if (i == nameStart)
            return 0;
        const Cy_XString name(s + nameStart, i - nameStart);
        i = SkipBlanks(s, n, i);
        if (i < n && s[i] == ',')
            return 0;
        if (i >= n || s[i] != '=') {
            if (Cy_NamedStrArrayObject* array = params.Create())
                (void)array->Add(name, "");
            i = SkipBlanks(s, n, i + 1);
            continue;
        }
        i = SkipBlanks(s, n, i + 1);
        Cy_XString item;
        if (i < n && (s[i] == '"' || s[i] == '\'')) {
            const char quote = s[i++];
            std::string text;
            for (;;) {
                if (i >= n || s[i] == '\r' || s[i] == '\n')
                    return 0;
                if (s[i] == quote)
                    break;
                if (s[i] == '\\') {
                    if (++i >= n)
                        return 0;
                    if (s[i] == '\r' || s[i] == '\n')
                        return 0;
                }
                text += s[i++];
            }
            ++i;
            item.Set(text.data(), int(text.size()));
        } else {
            const int start = i;
            i = SkipWord(s, n, i);
            item.Set(s + start, i - start);
        }
        if (Cy_NamedStrArrayObject* array = params.Create())
            (void)array->Add(name, item, item.GetLength());
        i = SkipBlanks(s, n, i);
        if (i < n) {
            if (s[i] != ',')
                return 0;
            i = SkipBlanks(s, n, i + 1);
        }
    }
    host = newHost;
    MakeIDString();
    return 1;
}

void Cy_HttpAuth::Clear()
{
    host.Release();
    user.Release();
    password.Release();
    params.Release();
}

void Cy_HttpAuth::Set(const Cy_HttpAuth& other)
{
    if (&other == this)
        return;
    idString = other.idString;
    host = other.host;
    user = other.user;
    password = other.password;
    responseHeaderName = other.responseHeaderName;
    requestHeaderName = other.requestHeaderName;
    kindName = other.kindName;
    params = other.params;
    statusCode = other.statusCode;
    state = other.state;
}

Cy_XString Cy_HttpAuth::MakeAuthRequestHeader(const Cy_XString&, const Cy_XString&)
{
    return Cy_XString();
}

int32_t Cy_HttpAuth::IsHandshakePending() const
{
    return 0;
}

const Cy_XString& Cy_HttpAuth::MakeIDString()
{
    idString.Format("%s:%s:%s", kindName.GetString(), host.GetString(), GetParam("realm").GetString());
    return idString;
}

const Cy_XString& Cy_HttpAuth::GetParam(const char* name) const
{
    return params.GetValue(name);
}

// --- Basic -----------------------------------------------------------------------------------

Cy_XString Cy_HttpAuthBasicBase::MakeAuthRequestHeader(const Cy_XString&, const Cy_XString&)
{
    Cy_XString pair;
    pair.Format("%s:%s", user.GetString(), password.GetString());
    const Cy_AString utf8 = pair.ConvertCodePageTo(65001);
    const Cy_Buffer bytes(reinterpret_cast<const unsigned char*>(utf8.GetString()), utf8.GetLength());
    Cy_XString header;
    header.Format("Basic %s", bytes.EncodeBase64().GetString());
    return header;
}

Cy_HttpAuthBasic::Cy_HttpAuthBasic() : Cy_HttpAuthBasicBase("WWW-Authenticate", "Authorization", "HttpBasic", 401)
{
}

Cy_HttpAuthProxyBasic::Cy_HttpAuthProxyBasic()
    : Cy_HttpAuthBasicBase("Proxy-Authenticate", "Proxy-Authorization", "ProxyBasic", 407)
{
}

const char* Cy_HttpAuthArrayObject::GetTypeName() const
{
    return _TypeName();
}

// --- Cy_HttpAuthMap ---------------------------------------------------------------------

Cy_XString Cy_HttpAuthMap::ScopeOf(const Cy_XString& url)
{
    const char* s = url.GetString();
    int end = url.Find('?');
    if (end < 0)
        end = url.GetLength();
    int slash = -1;
    for (int i = 0; i < end; ++i)
        if (s[i] == '/')
            slash = i;
    // A slash of "scheme://" is no path: such a URL is its own scope.
    const int authority = url.Find("://");
    if (slash < 0 || (authority >= 0 && slash <= authority + 2))
        return url.Left(end);
    return url.Left(slash);
}

Cy_XString Cy_HttpAuthMap::ProxyKey(const Cy_XString& host, int32_t port)
{
    Cy_XString key;
    const bool bare6 = host.Find(':') >= 0 && host.GetAt(0) != '[';
    key.Format(bare6 ? "[%s]:%d" : "%s:%d", host.GetString(), port);
    for (int i = 0; i < key.GetLength(); ++i)
        key.SetAt(i, lum::AsciiLower(key.GetAt(i)));
    return key;
}

Cy_HttpAuthPtr Cy_HttpAuthMap::Lookup(const Cy_XString& id)
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_auths ? Cy_HttpAuthPtr(m_auths->LookupAuth(id)) : Cy_HttpAuthPtr();
}

std::vector<Cy_HttpAuthPtr> Cy_HttpAuthMap::FindByScope(const Cy_XString& scope)
{
    Cy_CriticalSectionLock lock(&m_lock);
    std::vector<Cy_HttpAuthPtr> found;
    if (!m_auths)
        return found;
    const auto range = m_scopes.equal_range(scope);
    for (auto it = range.first; it != range.second; ++it)
        if (Cy_HttpAuth* auth = m_auths->LookupAuth(it->second))
            found.emplace_back(auth);
    return found;
}

int32_t Cy_HttpAuthMap::Add(const Cy_XString& scope, Cy_HttpAuth* auth)
{
    if (!auth || auth->idString.IsEmpty())
        return 0;
    Cy_CriticalSectionLock lock(&m_lock);
    if (!m_auths) {
        m_auths = new Cy_HttpAuthArrayObject;
        if (!m_auths)
            return 0;
    }
    const Cy_XString id = auth->idString;
    if (m_auths->SetAt(id, auth) < 0)
        return 0;
    const auto range = m_scopes.equal_range(scope);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == id)
            return 1;
    m_scopes.emplace(scope, id);
    return 1;
}

int32_t Cy_HttpAuthMap::Remove(const Cy_XString& id)
{
    Cy_CriticalSectionLock lock(&m_lock);
    for (auto it = m_scopes.begin(); it != m_scopes.end();)
        it = it->second == id ? m_scopes.erase(it) : std::next(it);
    return m_auths && m_auths->Remove(id) ? 1 : 0;
}

void Cy_HttpAuthMap::Clear()
{
    Cy_CriticalSectionLock lock(&m_lock);
    m_scopes.clear();
    m_auths.Release();
}

Cy_HttpAuthMap& Cy_HttpAuthMap::ProxyMap()
{
    static Cy_HttpAuthMap map;
    return map;
}
