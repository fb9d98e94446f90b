// The context base, the shared context list and the document fetch of the
// contexts.
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Resource/Cy_XMLDomResourceManager.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

CY_IMPLEMENT_TYPE(Cy_ContextObject, Cy_Object, "ContextObject")
CY_IMPLEMENT_TYPE(Cy_ContextObjectArrayObject, Cy_ObjectHashArrayObject, "ContextObjectArray")
CY_IMPLEMENT_TYPE(Cy_GlobalApiContext, Cy_ContextObject, "GlobalApiContext")

namespace {
constexpr const char* kUnit = "..\\PlatformLib\\Cy_ContextObject";
}

Cy_ContextObject::~Cy_ContextObject() = default;

const char* Cy_ContextObject::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ContextObject::LoadContextUrl(const Cy_XString&, Cy_PlatformGlobal*, Cy_Service*)
{
    return -1;
}

Cy_Variable* Cy_ContextObject::FindContext(const Cy_XString&)
{
    return nullptr;
}

namespace {

// The full URL of a document address: one with a scheme stays as it is; a
// relative one is taken against the base folder (or folder URL) first; a
// path gains "file://".
Cy_XString DocumentUrl(const Cy_XString& url, const Cy_XString& base)
{
    if (url.Find("://") >= 0)
        return url;
    Cy_XString full = url;
    if (!IsFullUrl(url) && !base.IsEmpty()) {
        full = base;
        const char last = base.GetString()[base.GetLength() - 1];
        if (last != '/' && last != '\\')
            full += "/";
        full += url;
    }
    (void)Cy_UrlHlp::TransAbsUrl(base, full);
    return full;
}

}  // namespace

int Cy_ContextObject::GetXmlDocFromUrl(const Cy_XString& url, Cy_PlatformGlobal* global, const Cy_Service* service,
                                       Cy_XmlDocPtr& document, Cy_Object* requester)
{
    const Cy_AppState* state = Cy_AppStateOf(global);
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global);
    if (!state || !urls || !errors)
        return -1;
    Cy_ObjectPtrT<Cy_XMLDomResourceResponse> response = new Cy_XMLDomResourceResponse();
    if (!response)
        return -1;

    int32_t cacheLevel = CY_CACHELEVEL_SESSION;
    Cy_XString version;
    if (service) {
        cacheLevel = service->GetCacheLevel();
        version = service->GetVersion();
    }
    if (!state->IsRunTime())
        cacheLevel = CY_CACHELEVEL_DYNAMIC;

    response->SetPlatformGlobal(global);
    Cy_XMLDomResourceManager& manager = urls->GetXmlDocManager();
    const Cy_XString full = DocumentUrl(url, urls->GetBaseUrl());
    const int32_t result =
        manager.LoadDocument(full, full, cacheLevel, version, requester, 0, 0, response.Get(), urls->GetADLUrl());
    if (result < 0) {
        const Cy_FmtArg args[] = {url, result};
        errors->OnSystemError(0, int32_t(CY_ERR_INVALID_RESPONSE_ITEM), requester, kUnit, 73, args);
        return -1;
    }
    // Joined to another requester's load, which tells this response when
    // it ends: waited for at most the global's load-wait time, so that a
    // load that hangs does not hold the caller for good.
    if (result == 1 && !response->WaitCompleted(urls->GetLoadWaitTimeout())) {
        (void)manager.ReleaseDocument(full, cacheLevel);
        const Cy_FmtArg args[] = {url, "timeout"};
        errors->OnSystemError(0, int32_t(CY_ERR_INVALID_RESPONSE_ITEM), requester, kUnit, __LINE__, args);
        return -1;
    }
    document = response->GetDocument();
    (void)manager.ReleaseDocument(full, cacheLevel);
    return 0;
}

const char* Cy_ContextObjectArrayObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ContextObject* Cy_ContextObjectArray::SearchContextObject(const char* name) const
{
    if (!Get())
        return nullptr;
    return static_cast<Cy_ContextObject*>(Get()->LookupObject(name));
}

int Cy_ContextObjectArray::Add(const char* name, Cy_ContextObject* context)
{
    Cy_ContextObjectArrayObject* array = Create();
    return array ? array->Add(name, context) : -2;
}

int Cy_ContextObjectArray::Remove(const char* name)
{
    return Get() ? Get()->Remove(name) : 0;
}

const char* Cy_GlobalApiContext::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_GlobalApiContext::LoadContextUrl(Cy_XString, Cy_PlatformGlobal*)
{
    return -1;
}
