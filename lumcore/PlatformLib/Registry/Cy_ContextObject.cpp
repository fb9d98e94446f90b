// The context base, the shared context list and the document fetch of the
// contexts.
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Manager/Cy_XMLDomResourceManager.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"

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

int Cy_ContextObject::GetXmlDocFromUrl(const Cy_XString& url, Cy_PlatformGlobal* global, const Cy_Service* service,
                                       Cy_XmlDocPtr& document)
{
    if (!global)
        return -1;
    Cy_ObjectPtrT<Cy_XMLDomResourceResponse> response = new Cy_XMLDomResourceResponse();
    if (!response)
        return -1;

    int cacheLevel = CY_CACHE_SESSION;
    Cy_XString version;
    if (service) {
        cacheLevel = service->GetCacheLevel();
        version = service->GetVersion();
    }
    const bool runTime = global->IsRunTime() != 0;
    if (!runTime)
        cacheLevel = CY_CACHE_DYNAMIC;

    response->SetPlatformGlobal(global);
    Cy_XMLDomResourceManager& manager = global->GetXmlDocManager();
    int32_t result = manager.LoadDocument(url, url, cacheLevel, version, nullptr, 0, 0, response.Get(),
                                          global->GetBaseUrl());
    if (result == 1 && response->HasCompletionEvent() && !response->WaitCompleted(global->GetLoadWaitTimeout())) {
        // The load is still running: give up on it rather than hold the UI
        // thread. Its use of the URL is given back when it ends, not here.
        const Cy_FmtArg args[] = {url, "timeout"};
        global->OnSystemError(0, int32_t(CY_ERR_INVALID_RESPONSE_ITEM), nullptr, kUnit, __LINE__, args);
        return -1;
    }
    if (result < 0) {
        const Cy_FmtArg args[] = {url, result};
        global->OnSystemError(0, int32_t(CY_ERR_INVALID_RESPONSE_ITEM), nullptr, kUnit, 73, args);
        return -1;
    }
    if (Cy_ResourceItem* item = response->GetResource())
        if (Cy_Object* object = item->GetObject())
            document = static_cast<Cy_XmlDoc*>(object);

    if (runTime && (cacheLevel == CY_CACHE_SESSION || cacheLevel == CY_CACHE_STATIC))
        (void)manager.ReleaseItem(url.GetString());
    else
        (void)manager.ClearItem(url.GetString());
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
