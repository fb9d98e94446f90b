// The platform global's buffered loads: data files loaded into buffered
// objects through the buffer resource manager, and their release.
//
// A load resolves its address, chooses its cache level (the caller's, the
// service's when the address resolved through one, "dynamic" in design mode
// or outside run time), asks the manager and, when synchronous, waits for
// the data and lets go of the item again. The data arrives without its
// byte-order mark.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
constexpr int32_t kRequestFailed = int32_t(0x80010008u);

bool IsSharedLevel(int32_t level)
{
    return level == CY_CACHELEVEL_STATIC || level == CY_CACHELEVEL_SESSION;
}

// The address of a load and its cache level and version; -1 when the
// address does not resolve against its base.
int32_t ResolveLoad(Cy_PlatformGlobal& global, const Cy_XString& baseUrl, const Cy_XString& url, int32_t& level,
                    Cy_XString& version, Cy_XString& resolved)
{
    Cy_Service* service = nullptr;
    if (!baseUrl.IsEmpty()) {
        if (global.TransUrlIntoFullUrl(baseUrl, url, resolved, service) <= 0)
            return -1;
    } else {
        resolved = url;
        // A local path needs its scheme before the load manager takes it.
        if (resolved.Findi("://") < 0 && Cy_UrlHlp::IsFullUrl(resolved))
            (void)Cy_UrlHlp::TransAbsUrl(Cy_XString(), resolved);
    }
    level = global.GetResourceCacheLevel(level, service, version);
    return 0;
}

}  // namespace

int32_t Cy_PlatformGlobal::LoadBufferData(const Cy_XString& baseUrl, const Cy_XString& url, Cy_FormBase* form,
                                          Cy_BufferedObjectPtr& buffered, int32_t noWait, int32_t cacheLevel)
{
    int32_t level = cacheLevel;
    Cy_XString version;
    Cy_XString resolved;
    if (ResolveLoad(*this, baseUrl, url, level, version, resolved) < 0)
        return -1;
    // A host the application may not reach fails as a refused request,
    // before anything is asked of the network.
    if (!CanReachUrl(resolved)) {
        const Cy_FmtArg args[] = {resolved, -1};
        OnSystemError(0, kRequestFailed, form, kUnit, __LINE__, args);
        return -1;
    }
    const Cy_XString& referer = baseUrl.IsEmpty() ? GetADLUrl() : baseUrl;

    Cy_BufferResourceResponsePtr response(new Cy_BufferResourceResponse());
    if (!buffered)
        buffered = Cy_BufferedObject::Create();
    if (!response || !buffered)
        return -1;
    response->SetPlatformGlobal(this, buffered.Get());
    Cy_Object* requester = form;
    const int32_t answer = m_bufferResources.LoadBuffer(resolved, url, level, version, requester, 0, 0,
                                                        response.Get(), referer);
    if (noWait == 0) {
        if (answer == 1)
            response->WaitCompleted(-1);
        // Only the listed item this load holds is let go of: a private item
        // goes with the response, a refused load has dropped its count
        // already, and releasing the URL then would take a count from
        // another requester's item.
        if (IsSharedLevel(level) && !IsDesignMode() && IsRunTime() && response->GetItem() &&
            m_bufferResources.GetItem(resolved) == response->GetItem())
            (void)m_bufferResources.ReleaseItem(resolved);
    } else if (answer < 0) {
        const Cy_FmtArg args[] = {resolved, answer};
        OnSystemError(0, kRequestFailed, requester, kUnit, __LINE__, args);
        return -1;
    }
    if (!buffered->GetBuffer().IsEmpty())
        (void)buffered->GetBuffer().SetBOM(0);
    return 0;
}

int32_t Cy_PlatformGlobal::UnloadBufferData(const Cy_XString& url, const Cy_XString& baseUrl)
{
    int32_t level = CY_CACHELEVEL_SESSION;
    Cy_XString version;
    Cy_XString resolved;
    if (ResolveLoad(*this, baseUrl, url, level, version, resolved) < 0)
        return -1;
    if (IsSharedLevel(level) && !IsDesignMode() && IsRunTime())
        (void)m_bufferResources.ReleaseItem(resolved);
    return 0;
}
