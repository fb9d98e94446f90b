// Transactions, dataset URL loads and the multipart transfers: each builds
// its request and hands it to the load manager. What the answer does is the
// dataset resource item's: on the synchronous road it is finished here once
// the load has ended, on the asynchronous road the platform window finishes
// it on this thread when the answer has come. A transaction or a dataset
// URL load of a global without a platform window always takes the
// synchronous road.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Resource/Cy_DatasetResourceItem.h"

namespace {

constexpr int32_t kSessionCache = 3;
constexpr int32_t kDynamicCache = 4;
constexpr int32_t kApplicationSetting = -1;

// Runs the load and, on the synchronous road, waits for its end.
int32_t RunLoad(int32_t kind, const Cy_XString& key, const Cy_XString& fullUrl, const Cy_XString& url,
             const Cy_Buffer& body, Cy_Object* requester, int32_t cacheLevel, const Cy_XString& version, int32_t async,
             int32_t compress, Cy_LoadResponse2* response, const Cy_XString& referer, int32_t timeout, int32_t retry,
             int32_t keepAlive)
{
    Cy_RequestObjectPtr requestOut;
    const int32_t result = RequestLoad(kind, key, fullUrl, url, body, requester, cacheLevel, version, async, compress,
                                       response, &requestOut, referer, timeout, retry, keepAlive);
    if (async == 0 && result == 1)
        (void)response->WaitCompletion(-1);
    return result;
}

// A transaction stopped before anything was sent still ends for its
// script: the callback hears -1 at once, as for a load refused at once,
// so that a script waiting for it never waits forever.
void CallBackRefused(Cy_PlatformGlobal* global, Cy_FormBase* form, const Cy_XString& id, const Cy_XString& callback)
{
    if (callback.IsEmpty())
        return;
    Cy_Object* target = form ? static_cast<Cy_Object*>(form) : static_cast<Cy_Object*>(global);
    Cy_ObjectPtr hold(target);
    const Cy_Variant args[] = {Cy_Variant(id), Cy_Variant(int32_t(-1)), Cy_Variant(Cy_XString("FAILED"))};
    Cy_Variant result;
    (void)target->CallMethod(callback, args, 3, result);
}

}  // namespace

int32_t Cy_PlatformGlobal::Transaction(Cy_FormBase* form, const Cy_XString& id, const Cy_XString& url,
                                       const Cy_XString& inputList, const Cy_XString& outputList,
                                       const Cy_XString& arguments, const Cy_XString& callback, int32_t async,
                                       int32_t dataType, int32_t compress)
{
    Cy_ObjectPtr hold(this);
    // Without a platform window the answer of the asynchronous road would
    // reach nobody and the callback would never run (see LoadDatasetUrl).
    if (async != 0 && !GetPlatformWnd())
        async = 0;
    Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
    m_transactionErrorCode = 0;
    m_transactionErrorMessage = Cy_XString("");

    // Beyond the application's own host only with the application's leave
    // and a host the user trusts or confirms now.
    if (!CanAccessUrl(url)) {
        CallBackRefused(this, form, id, callback);
        return 0;
    }

    Cy_Service* service = nullptr;
    if (request->InitTransaction(this, form, id, url, inputList, outputList, arguments, callback, service, async,
                                 dataType) != 0) {
        CallBackRefused(this, form, id, callback);
        return 0;
    }
    Cy_Buffer body;
    if (request->HasBody()) {
        const int32_t made = request->MakeRequestBody(body);
        if (made != 0) {
            CallBackRefused(this, form, id, callback);
            return made;
        }
    }

    Cy_DatasetResourceItemPtr item(new Cy_DatasetResourceItem(request.Get()));
    Cy_ObjectPtrT<Cy_LoadResponse2> response(new Cy_LoadResponse2);
    (void)response->Attach(item.Get(), nullptr, this);

    const int32_t cacheLevel = !IsRunTime() ? 0 : service ? service->GetCacheLevel() : kSessionCache;
    const Cy_XString version = service ? service->GetVersion() : Cy_XString();
    const Cy_XString base = form ? form->GetFormUrl() : m_adlUrl;
    const int32_t kind = dataType != 0 ? CY_LOAD_DATA : CY_LOAD_XML;
    const int32_t result = RunLoad(kind, id, request->GetFullUrl(), url, body, form, cacheLevel, version, async,
                                compress, response.Get(), base, kApplicationSetting, kApplicationSetting,
                                kApplicationSetting);

    // A refused load is finished here on either road; otherwise the
    // synchronous road has its answer read by now, and the asynchronous
    // one is finished by the platform window on this thread later.
    if (result == -1)
        item->FinishRefused();
    else if (async == 0)
        item->FinishTransaction();
    return 0;
}

int32_t Cy_PlatformGlobal::LoadDatasetUrl(Cy_FormBase* form, Cy_NormalDataset* target, const Cy_XString& url,
                                          const Cy_XString& responseId, const Cy_XString& arguments, Cy_Service*,
                                          int32_t async, int32_t dataType)
{
    Cy_ObjectPtr hold(this);
    // The asynchronous road hands the answer back through the platform
    // window. A global that has none (never started) would send the request
    // and never hear of it again, so its load takes this thread's own road:
    // the dataset hears its answer or its failure before the call returns,
    // as a dataset's own events are delivered where they arise when there
    // is no window.
    if (async != 0 && !GetPlatformWnd())
        async = 0;
    Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
    Cy_Service* service = nullptr;
    if (request->InitDatasetUrl(this, form, target, url, responseId, arguments, service, async, dataType) != 0)
        return -1;
    // A dataset's own URL goes only where a transaction may.
    if (!CanReachUrl(request->GetFullUrl()))
        return -1;
    Cy_Buffer body;
    if (request->HasBody()) {
        const int32_t made = request->MakeRequestBody(body);
        if (made != 0)
            return made;
    }
    Cy_DatasetResourceItemPtr item(new Cy_DatasetResourceItem(request.Get()));
    Cy_ObjectPtrT<Cy_LoadResponse2> response(new Cy_LoadResponse2);
    (void)response->Attach(item.Get(), nullptr, this);

    const int32_t cacheLevel = service ? service->GetCacheLevel() : kDynamicCache;
    const Cy_XString version = service ? service->GetVersion() : Cy_XString();
    const Cy_XString base = form ? form->GetFormUrl() : m_adlUrl;
    const int32_t kind = dataType != 0 ? CY_LOAD_DATA : CY_LOAD_XML;
    const char* name = GetName();
    const int32_t result = RunLoad(kind, Cy_XString(name ? name : ""), request->GetFullUrl(), url, body, form,
                                cacheLevel, version, async, 0, response.Get(), base, kApplicationSetting,
                                kApplicationSetting, kApplicationSetting);
    // A dataset's load, refused or not, reports no code of its own.
    if (async == 0)
        item->FinishTransaction();
    return result;
}

namespace {

int32_t MultiPart(Cy_PlatformGlobal* global, int32_t kind, const Cy_XString& base, const Cy_XString& url,
                  const Cy_XString& data, Cy_ResourceItem2* item, Cy_FormBase* form, int32_t timeout, int32_t retry,
                  int32_t keepAlive, int32_t async, int32_t compress, int32_t unresolved)
{
    if (data.IsEmpty())
        return -1;
    Cy_Buffer body;
    if (kind == CY_LOAD_UPLOAD &&
        !body.Append(reinterpret_cast<const unsigned char*>(data.GetString()), data.GetLength()))
        return -1;
    Cy_ObjectPtrT<Cy_LoadResponse2> response(new Cy_LoadResponse2);
    (void)response->Attach(item, nullptr, global);
    Cy_XString fullUrl;
    Cy_Service* service = nullptr;
    if (global->TransUrlIntoFullUrl(base, url, fullUrl, service) < 0)
        return unresolved;
    if (!global->CanReachUrl(fullUrl))
        return -1;
    const int32_t cacheLevel = service ? service->GetCacheLevel() : 0;
    const Cy_XString version = service ? service->GetVersion() : Cy_XString();
    return RunLoad(kind, url, fullUrl, url, body, form, cacheLevel, version, async, compress, response.Get(), base,
                timeout, retry, keepAlive);
}

}  // namespace

int32_t Cy_PlatformGlobal::SendMultiPartData(const Cy_XString& base, const Cy_XString& url, const Cy_XString& data,
                                             Cy_ResourceItem2* item, Cy_FormBase* form, int32_t timeout,
                                             int32_t retry, int32_t keepAlive, int32_t async, int32_t compress)
{
    return MultiPart(this, CY_LOAD_UPLOAD, base, url, data, item, form, timeout, retry, keepAlive, async, compress,
                     -5);
}

int32_t Cy_PlatformGlobal::ReceiveMultiPartData(const Cy_XString& base, const Cy_XString& url,
                                                const Cy_XString& data, Cy_ResourceItem2* item, Cy_FormBase* form,
                                                int32_t timeout, int32_t retry, int32_t keepAlive, int32_t async)
{
    return MultiPart(this, CY_LOAD_DOWNLOAD, base, url, data, item, form, timeout, retry, keepAlive, async, 0, -1);
}

// --- stopping requests -------------------------------------------------------------------

int Cy_PlatformGlobal::HasRequestForStop(Cy_Object* form, int flag)
{
    return CyGetApp()->HasRequestForStop(this, form, flag);
}

void Cy_PlatformGlobal::Stop(Cy_Object* form, int flag)
{
    CyGetApp()->Stop(this, form, flag);
}
