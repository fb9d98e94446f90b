// The platform global's images: turning the image names components show
// into loads of the image manager and giving them back, and the decoded
// images its two resource agents share by name.
//
// A name is either an image item of the global variables (loaded by its URL
// against the context) or an address against the caller's base. A request
// and its release resolve the address the same way, so that the release
// finds the item the request listed.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
constexpr int32_t kInvalidResponseItem = int32_t(0x80010008u);
constexpr int32_t kImageFailed = int32_t(0x80010014u);

bool IsNoName(const Cy_XString& name)
{
    return name.IsEmpty() || name == "\"\"";
}

}  // namespace

int32_t Cy_PlatformGlobal::GetResourceCacheLevel(int32_t start, const Cy_Service* service, Cy_XString& version) const
{
    int32_t level = start;
    if (service) {
        level = service->GetCacheLevel();
        version = service->GetVersion();
    }
    return IsRunTime() ? level : int32_t(CY_CACHELEVEL_DYNAMIC);
}

int32_t Cy_PlatformGlobal::GetImage(const Cy_XString& url, const Cy_XString& baseUrl, Cy_Component* component,
                                    Cy_Image* image, int mode, int redraw)
{
    if (IsNoName(url))
        return 0;
    Cy_XString itemUrl, contextName;
    if (GetImageURL(url, itemUrl, contextName) == 1 && !contextName.IsEmpty())
        return RequestImage(itemUrl, contextName, component, image, 0, mode, redraw);
    const int32_t result = RequestImage(url, baseUrl, component, image, 0, mode, redraw);
    if (result < 0) {
        const Cy_FmtArg args[] = {Cy_FmtArg(url.GetString())};
        OnSystemError(0, kImageFailed, component, kUnit, __LINE__, args);
        return -1;
    }
    return result;
}

int32_t Cy_PlatformGlobal::DelImage(const Cy_XString& key, const Cy_XString& baseUrl)
{
    Cy_XString itemUrl, contextName;
    if (GetImageURL(key, itemUrl, contextName) == 1 && !contextName.IsEmpty())
        return ReleaseImage(itemUrl, contextName);
    const int32_t result = ReleaseImage(key, baseUrl);
    if (result < 0) {
        const Cy_FmtArg args[] = {Cy_FmtArg(key.GetString())};
        OnSystemError(0, kImageFailed, GetApplicationObject(), kUnit, __LINE__, args);
        return -1;
    }
    return result;
}

int32_t Cy_PlatformGlobal::RequestImage(const Cy_XString& url, const Cy_XString& baseUrl, Cy_Component* component,
                                        Cy_ImageObject* image, int32_t share, int32_t mode, int32_t redraw)
{
    Cy_XString fullUrl;
    Cy_Service* service = nullptr;
    if (TransUrlIntoFullUrl(baseUrl, url, fullUrl, service) <= 0)
        return -1;
    // What the application may not load (a host it may not reach, a local
    // file outside its folder) fails as a refused request, as forms do.
    if (!CanFetchDefinition(fullUrl)) {
        const Cy_FmtArg args[] = {Cy_FmtArg(fullUrl.GetString()), Cy_FmtArg(-1)};
        OnSystemError(0, kInvalidResponseItem, component, kUnit, __LINE__, args);
        return -1;
    }
    Cy_XString version;
    const int32_t level = GetResourceCacheLevel(CY_CACHELEVEL_SESSION, service, version);

    Cy_ImageResourceResponsePtr response(new Cy_ImageResourceResponse());
    response->Set(this, component, image, redraw);
    const Cy_XString referer = baseUrl.IsEmpty() ? GetDefinitionUrl() : baseUrl;
    Cy_Object* requester = component ? component->GetBaseForm() : nullptr;

    const bool waitAnywhere = mode == Cy_AppImages::kWaitOnAnyThread;
    const int32_t loadMode = waitAnywhere ? 0 : mode;
    const int32_t answer = GetImageResourceManager().LoadImage(fullUrl, url, level, version, requester, share,
                                                               loadMode, response.Get(), referer);
    // Answer 1 to a mode-0 request: the URL was already loading on another
    // road (a queued load the request joined). Another thread waits for it;
    // the UI thread waits only when asked to, and then no longer than the
    // load wait, since that load may itself wait for the UI thread: else
    // the image arrives through the response as a queued one does.
    if (answer == 1 && loadMode == 0) {
        if (!IsEngineWindowThread())
            response->WaitCompleted(-1);
        else if (waitAnywhere)
            (void)response->WaitCompleted(GetLoadWaitTimeout());
        return 1;
    }
    if (answer < 0) {
        ReleaseImage(fullUrl, baseUrl);
        const Cy_FmtArg args[] = {Cy_FmtArg(fullUrl.GetString()), Cy_FmtArg(answer)};
        OnSystemError(0, kInvalidResponseItem, component, kUnit, __LINE__, args);
        return -1;
    }
    return answer;
}

bool Cy_PlatformGlobal::IsEngineWindowThread() const
{
    const Cy_Window* window = GetEngineWindow();
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    return handle && GetWindowThreadProcessId(handle, nullptr) == GetCurrentThreadId();
}

int32_t Cy_PlatformGlobal::ReleaseImage(const Cy_XString& url, const Cy_XString& baseUrl)
{
    Cy_XString fullUrl;
    Cy_Service* service = nullptr;
    if (!baseUrl.IsEmpty()) {
        if (TransUrlIntoFullUrl(baseUrl, url, fullUrl, service) <= 0)
            return -1;
    } else if (TransUrlIntoFullUrl(baseUrl, url, fullUrl, service) <= 0) {
        // Without a base a request could only have listed a full address;
        // anything else is released under its own text.
        fullUrl = url;
        service = nullptr;
    }
    Cy_XString version;
    const int32_t level = GetResourceCacheLevel(CY_CACHELEVEL_SESSION, service, version);
    if (level != CY_CACHELEVEL_STATIC && level != CY_CACHELEVEL_SESSION)
        return 0;
    const int32_t result = GetImageResourceManager().ReleaseItem(fullUrl);
    return result < 0 ? -1 : result;
}

// --- the agents' images ----------------------------------------------------------------------

int32_t Cy_PlatformGlobal::ExGetImageHandle(const Cy_XString& url, const Cy_Buffer& bytes, void*& handle)
{
    handle = nullptr;
    Cy_ResourceAgent* agent = GetResourceAgent(1);
    if (!agent || url.IsEmpty())
        return -1;
    handle = agent->GetResourceHandle(CY_RESOURCE_TYPE_IMAGE, url.GetString());
    if (!handle)
        handle = agent->CreateResourceImage(url.GetString(), bytes);
    return handle ? 0 : -1;
}

int32_t Cy_PlatformGlobal::AddResourceRef(int32_t type, const Cy_XString& url)
{
    Cy_ResourceAgent* agent = GetResourceAgent(0);
    return agent ? agent->AddResourceRef(type, url.GetString()) : -1;
}

int32_t Cy_PlatformGlobal::DelResourceRef(int32_t type, const Cy_XString& url)
{
    Cy_ResourceAgent* agent = GetResourceAgent(0);
    return agent ? agent->DelResourceRef(type, url.GetString()) : -1;
}
