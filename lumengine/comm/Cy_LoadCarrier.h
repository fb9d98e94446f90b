// What a resource item needs of the load that carries it and of the
// platform global it reports to. The load request and the platform global
// answer these; the items stay below both, and the tests carry items
// through small stand-ins.
#pragma once

#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

class Cy_CacheManager;
class Cy_CookieManager;
class Cy_LoadRequestObject;
class Cy_PlatformGlobal;
class Cy_ResourceItem;
class Cy_ResourceManager;

// The codes a finished load posts to the platform window.
constexpr uint32_t kLoadCompleteMessage = 0x0B00;
constexpr uint32_t kLoadFailedMessage = 0x0B01;
constexpr uint32_t kLoadPartialMessage = 0x0B02;
constexpr uint32_t kLoadCancelledMessage = 0x0B03;

// The platform global as the loads see it.
class Cy_LoadHost {
public:
    virtual ~Cy_LoadHost() = default;
    // Posts code with the integer and the item (counted) to the platform
    // window, the global as receiver; -1 when there is no window.
    virtual int PostLoadMessage(uint32_t code, int32_t value, Cy_ResourceItem* item) = 0;
    virtual bool HasPlatformWindow() const = 0;
    // Hands a finished load to the bootstrap while it still runs; false
    // when there is none or it has finished.
    virtual bool ReportToBootstrap(const Cy_XString& name, const Cy_Buffer& data, bool ok) = 0;

    // What the load manager asks before it queues a load. The defaults
    // are those of a global without a cache, trust checks or adaptors.
    virtual Cy_PlatformGlobal* GetPlatformGlobal() { return nullptr; }
    virtual Cy_CacheManager* GetCacheManager() { return nullptr; }
    // The cookie store every request reads, and the URL whose cookies
    // each request carries (the application's start URL).
    virtual Cy_CookieManager* GetCookieManager() { return nullptr; }
    virtual Cy_XString GetStartUrl() { return Cy_XString(); }
    virtual Cy_XString GetApplicationUrl() { return Cy_XString(); }
    // Once the bootstrap has prepared the script environment the sandbox
    // rule applies.
    virtual bool IsEnvironmentPrepared() { return false; }
    // 0 when url lies in the application's own domain.
    virtual int CheckValidDomain(const Cy_XString& url)
    {
        (void)url;
        return 0;
    }
    virtual int IsAccessPermitted(int level)
    {
        (void)level;
        return 1;
    }
    virtual int IsTrustDomain(const Cy_XString& url)
    {
        (void)url;
        return 1;
    }
    virtual int ConfirmUntrustedAccess(const Cy_XString& url, int remote)
    {
        (void)url;
        (void)remote;
        return 1;
    }
    // The sandbox's refusal, shown to the user.
    virtual void ShowSandboxNotice(const Cy_XString& text) { (void)text; }
    // Whether a script's file:// load may read path: 0 allowed, -1
    // refused (a remote application's reach into local folders is the
    // virtual file's, asked once the environment is prepared).
    virtual int CheckFileAccess(const Cy_XString& path)
    {
        (void)path;
        return 0;
    }
    // A dataset through a protocol-adaptor module chosen by url's scheme:
    // headers and body put on request, the new URL in url.
    virtual void RunProtocolAdaptor(Cy_XString& url, Cy_LoadRequestObject* request)
    {
        (void)url;
        (void)request;
    }
    virtual void ReleaseProtocolAdaptor(Cy_LoadRequestObject* request) { (void)request; }
    virtual void DecodeWithProtocolAdaptor(Cy_LoadRequestObject* request, Cy_Buffer& data)
    {
        (void)request;
        (void)data;
    }
};

// The load request as its resource item sees it.
class Cy_LoadCarrier {
public:
    virtual ~Cy_LoadCarrier() = default;
    virtual int IsAsync() const = 0;
    virtual Cy_ResourceManager* GetCarrierManager() const = 0;
    virtual Cy_LoadHost* GetCarrierHost() const = 0;
    virtual Cy_XString GetCarrierName() const = 0;
    // Wakes a synchronous caller.
    virtual void SignalCompletion() = 0;
    // Forgets the response items delivered so far (a partial delivery
    // took their bytes).
    virtual void ClearResponseItems() = 0;
    // The decoded bytes of a dataset through the load's protocol adaptor;
    // unchanged without one.
    virtual void ApplyProtocolAdaptor(Cy_Buffer& data) { (void)data; }
};

}  // namespace lumrt
