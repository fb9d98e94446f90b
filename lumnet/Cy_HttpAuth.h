// The HTTP authenticators and the credential map.
//
// A request engine that meets a 401 or a 407 makes the authenticator of the
// challenge's scheme and side, feeds it the challenge (SetResponseHeader),
// gives it the user's name and password and asks it for the value of the
// header that answers (MakeAuthRequestHeader). Kinds:
//
//   Cy_HttpAuthBasic        Basic to a server      (401, Authorization)
//   Cy_HttpAuthProxyBasic   Basic to a proxy       (407, Proxy-Authorization)
//   Cy_HttpAuthProxyNTLM    NTLMv2 to a proxy      (407, Proxy-Authorization),
//                           in Cy_HttpAuthProxyNTLM.h
//
// An authenticator is named by its identity "kind:host:realm", so that a
// Cy_HttpAuthMap finds it again for later requests to the same place.
// Proxy authenticators are given "host:port" of the proxy as their host
// (Cy_HttpAuthMap::ProxyKey), so that credentials for one proxy are never
// offered to another on the same host.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include "platform/sync/ThreadSafety.h"

#include <cstdint>
#include <map>
#include <vector>

class Cy_HttpAuth : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // Progress of authentication with one object; the request engine moves
    // it, Set copies it.
    enum State : int32_t {
        kNew = 0,
        kFirstAnswer = 1,
        kAccepted = 2,
        kInactive = 3,
        kSecondAnswer = 4,
        kThirdAnswer = 5,
        kGivenUp = 6,
    };

    // Every kind answers "HttpAuth".
    const char* GetTypeName() const override;
    // The identity string: object hash arrays find authenticators by it.
    const char* GetName() const override;

    // Reads the challenge header's value for host: 1, or 0 when it does not
    // parse (host and idString then unchanged, params holding what was read
    // before the fault).
    virtual int32_t SetResponseHeader(const Cy_XString& host, const Cy_XString& value);
    // Forgets host, user, password and the challenge parameters.
    virtual void Clear();
    // Copies identity, host, credentials, names, status code, state and (shared)
    // parameters of other; requestHeaderValue stays.
    virtual void Set(const Cy_HttpAuth& other);
    // The value of requestHeaderName made from this object's own user and
    // password (the arguments are not read); empty when none can be made.
    virtual Cy_XString MakeAuthRequestHeader(const Cy_XString& unused1, const Cy_XString& unused2);
    // Non-zero while a handshake needs the connection kept alive.
    virtual int32_t IsHandshakePending() const;

    // Rebuilds idString from kindName, host and the "realm" parameter.
    const Cy_XString& MakeIDString();
    // A parameter of the last challenge; empty when absent.
    const Cy_XString& GetParam(const char* name) const;

    Cy_XString idString;
    Cy_XString host;
    Cy_XString user;
    Cy_XString password;
    Cy_XString requestHeaderValue;
    Cy_XString responseHeaderName;
    Cy_XString requestHeaderName;
    Cy_XString kindName;
    int32_t statusCode = 0;
    Cy_NamedStrArray params;
    int32_t state = kNew;

protected:
    Cy_HttpAuth(const char* responseHeader, const char* requestHeader, const char* kind, int32_t status);
};

using Cy_HttpAuthPtr = Cy_ObjectPtrT<Cy_HttpAuth>;

class Cy_HttpAuthBasicBase : public Cy_HttpAuth {
    CY_DECLARE_TYPE()
public:
    // "Basic " and the Base64 of the UTF-8 bytes of "user:password".
    Cy_XString MakeAuthRequestHeader(const Cy_XString& unused1, const Cy_XString& unused2) override;

protected:
    using Cy_HttpAuth::Cy_HttpAuth;
};

class Cy_HttpAuthBasic : public Cy_HttpAuthBasicBase {
    CY_DECLARE_TYPE()
public:
    Cy_HttpAuthBasic();
};

class Cy_HttpAuthProxyBasic : public Cy_HttpAuthBasicBase {
    CY_DECLARE_TYPE()
public:
    Cy_HttpAuthProxyBasic();
};

// Authenticators by identity string.
class Cy_HttpAuthArrayObject : public Cy_ObjectHashArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    Cy_HttpAuth* LookupAuth(const char* id) const { return static_cast<Cy_HttpAuth*>(LookupObject(id)); }
};

// Where an application keeps its authenticators: by identity, and by the
// scope URL of the requests they answered. One scope may name several
// authenticators. Every operation holds the map's lock, so request threads
// may share one map.
class Cy_HttpAuthMap {
public:
    Cy_HttpAuthMap() = default;
    Cy_HttpAuthMap(const Cy_HttpAuthMap&) = delete;
    Cy_HttpAuthMap& operator=(const Cy_HttpAuthMap&) = delete;

    // The URL cut before the last "/" ahead of the first "?"; a URL with no
    // path keeps its whole authority.
    static Cy_XString ScopeOf(const Cy_XString& url);
    // The key of a proxy: "host:port", the host in lower case, an IPv6
    // address in brackets.
    static Cy_XString ProxyKey(const Cy_XString& host, int32_t port);

    // The authenticator of an identity, or null.
    Cy_HttpAuthPtr Lookup(const Cy_XString& id);
    // The authenticators named for scope (any case), in the order added.
    std::vector<Cy_HttpAuthPtr> FindByScope(const Cy_XString& scope);
    // Keeps auth under its identity (replacing one of that identity) and
    // names it for scope unless it already is; 0 when memory runs out or
    // auth has no identity.
    int32_t Add(const Cy_XString& scope, Cy_HttpAuth* auth);
    // Forgets the identity and every scope entry naming it; 1 when it was
    // held.
    int32_t Remove(const Cy_XString& id);
    void Clear();

    // The process-wide map of proxy credentials, scoped by ProxyKey.
    static Cy_HttpAuthMap& ProxyMap();

    // The map's lock. A request engine holds it while it reads and moves the
    // states and credentials of the map's authenticators, so that requests
    // on other threads see each step whole. Re-entrant: the operations
    // above may be called under it.
    Cy_CriticalSection& Section() LUM_RETURN_CAPABILITY(m_lock) { return m_lock; }

private:
    struct NoCaseLess {
        bool operator()(const Cy_XString& a, const Cy_XString& b) const { return a.CompareNoCase(b) < 0; }
    };

    Cy_CriticalSection m_lock;
    Cy_ObjectPtrT<Cy_HttpAuthArrayObject> m_auths LUM_GUARDED_BY(m_lock);
    std::multimap<Cy_XString, Cy_XString, NoCaseLess> m_scopes LUM_GUARDED_BY(m_lock);
};
