// How one application resolves and vets addresses: the application
// definition's URL and the base relative document URLs are taken against,
// making an address full (through the type definition's services), which
// full addresses it may load or reach, where documents named by a URL
// are fetched, and the synchronous load of a data file. The platform
// global answers them; the lower areas reach them through Cy_AppUrlsOf.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_BufferedObject;
class Cy_CacheManager;
class Cy_FormBase;
class Cy_Service;
class Cy_XMLDomResourceManager;

class Cy_AppUrls {
public:
    // The application definition's URL, and the URL or folder relative
    // document URLs are taken against.
    virtual const Cy_XString& GetADLUrl() const = 0;
    virtual const Cy_XString& GetBaseUrl() const = 0;
    // Address resolution: base B (the naming document), type-definition
    // URL T, address A. 1 when a full address was made and normalised; 0
    // when A was left as it is (relative without a base) or a service
    // address was malformed or names no service; -1 when a service address
    // could not be made full. result and service are always written
    // (service null unless a service address resolved).
    [[nodiscard]] virtual int32_t TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString& typeDefinitionUrl,
                                        const Cy_XString& address, Cy_XString& result, Cy_Service*& service) = 0;
    // With the application's own type-definition URL; with an empty base.
    [[nodiscard]] virtual int32_t TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString& address, Cy_XString& result,
                                        Cy_Service*& service) = 0;
    [[nodiscard]] virtual int32_t TransUrlIntoFullUrl(const Cy_XString& address, Cy_XString& result, Cy_Service*& service) = 0;
    // 1 when a server-named definition may be loaded from a full URL (a
    // local file only inside the definition's or a trusted folder), else 0.
    virtual int32_t CanLoadDefinitionUrl(const Cy_XString& fullUrl) const = 0;
    // 1 when the target counts as the application's own (the host and
    // port of its definition or of a type definition's service; for an
    // application loaded from a local file, a file below its folder).
    virtual int32_t CheckValidDomain(Cy_XString target) = 0;
    // 1 when the user trusted the URL's host with the same port (-1: a URL
    // without a port), else 0.
    virtual int32_t IsTrustDomain(Cy_XString url) const = 0;
    // 1 when the user trusted a folder that is the path or holds it.
    virtual int32_t IsTrustPath(const Cy_XString& path) const = 0;
    // Whether a full http or https URL may be fetched (the application's
    // own host, or a host the user trusts or confirms now); 1 for others.
    virtual int32_t CanReachUrl(const Cy_XString& fullUrl) = 0;
    // The one rule for every definition the application names (a form,
    // its type definition, its global variables, a style sheet set by
    // script): a place definitions may come from that the application may
    // reach (its own host, or a host beyond it with its leave and the
    // user's). 1 or 0.
    int32_t CanFetchDefinition(const Cy_XString& fullUrl)
    {
        return CanLoadDefinitionUrl(fullUrl) == 1 && CanReachUrl(fullUrl) == 1 ? 1 : 0;
    }
    // The manager XML documents are fetched through, and how long a
    // document request that joined another requester's load waits for it,
    // in milliseconds.
    virtual Cy_XMLDomResourceManager& GetXmlDocManager() = 0;
    virtual int GetLoadWaitTimeout() const = 0;
    // The cache database loads are checked against and stored in.
    virtual Cy_CacheManager& GetCacheManager() = 0;
    // Loads url (relative to baseUrl when that is given) into buffered,
    // made when it is null, for form (or none) at cacheLevel. With noWait 0
    // the load has ended on return and the result is 0 even when it failed:
    // an empty buffered then means nothing came. -1 when url does not
    // resolve or may not be reached.
    [[nodiscard]] virtual int32_t LoadBufferData(const Cy_XString& baseUrl, const Cy_XString& url, Cy_FormBase* form,
                                                 Cy_ObjectPtrT<Cy_BufferedObject>& buffered, int32_t noWait,
                                                 int32_t cacheLevel) = 0;

protected:
    ~Cy_AppUrls() = default;
};

// The address rules of an application; null for none, or before any
// platform global registered the service.
inline Cy_AppUrls* Cy_AppUrlsOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppUrls>::Find(global);
}
