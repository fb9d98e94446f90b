// The load manager's records and roads: choosing the road, the waiting list
// with its joined loads, the local road, the delivery of a whole body on the
// caller's thread, and stopping. The network part of a load (cache,
// adaptor, transfer) is in Cy_LoadManager2Transfer.cpp.
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Load/Cy_LoadObserver.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/io/Cy_File.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Load/Cy_PackageEntryAddress.h"
#include "lumcore/PlatformLib/Resource/Cy_CHMResourceManager.h"
#include "PlatformLib/Load/Cy_LoadManager2_p.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lummempool/CyMemPool.h"

#include "platform/thread/Thread.h"

#include <cerrno>
#include <chrono>
#include <vector>

// Loads are asked for by URL and answered through a response object, which hears the events fired
// on the request record it is set on. The free functions at the end pass to one shared manager,
// whose RequestLoad picks by scheme and mode: local schemes are read on the calling thread, mode 1
// goes to the waiting list for a handler thread, and other modes run through SyncLoad. Files and
// package entries get a record too, so their targets hear the same start and end events as a
// queued load's. The waiting list, the contexts and the request counter are guarded by m_lock,
// while StopRequests and the refusal of a duplicate transaction call into targets after letting it
// go.
CY_IMPLEMENT_TYPE(Cy_LoadReqObject2, Cy_RequestObject, "LoadReqObject2")
CY_IMPLEMENT_TYPE(Cy_LoadContext2, Cy_QueueContext, "LoadContext2")

namespace {
// Goes into the error reports together with the line number, so the pair names the place that
// reported.
constexpr char kUnit[] = "Cy_LoadManager2.cpp";
// Cancelled handlers are waited for this long at most, and this many.
constexpr int kStopWaitMs = 1000;
constexpr size_t kMaxStopWaits = 64;
}  // namespace

// --- Cy_LoadReqObject2 -----------------------------------------------------

Cy_LoadReqObject2::Cy_LoadReqObject2() = default;
Cy_LoadReqObject2::~Cy_LoadReqObject2() = default;

// Beyond what the base copies, just the URL and the kind are taken over. The response, cancel
// event, body and timeouts of this object stay as they are, and a source of another type gives it
// the base part alone.
void Cy_LoadReqObject2::FromObject(const Cy_Object* other)
{
    Cy_RequestObject::FromObject(other);
    if (auto* src = dynamic_cast<const Cy_LoadReqObject2*>(other); src && src != this) {
        m_url = src->m_url;
        m_kind = src->m_kind;
    }
}

Cy_ResponseItem* Cy_LoadReqObject2::CreateResponseItem()
{
    // The item takes the request's async flag, so whoever receives it can tell a queued load from
    // a direct one without the request.
    auto* item = new Cy_LoadResponseItem();
    if (item)
        item->m_async = m_async;
    return item;
}

void Cy_LoadReqObject2::SetLoadResponse(Cy_LoadResponse2* response)
{
    // The response is kept twice, here under its own type and in the base as the main response.
    // Both must name the same object, so set it through this method.
    m_response = response;
    SetMainResponse(response);
}

// Hands out a counted copy. StopRequests waits on it after leaving the manager's lock, and the
// event stays alive for that wait even if RenewCancelEvent puts another in its place meanwhile.
std::shared_ptr<Cy_AutoEvent> Cy_LoadReqObject2::GetCancelEvent() const
{
    Cy_CriticalSectionLock lock(&m_eventLock);
    return m_cancelEvent;
}

void Cy_LoadReqObject2::RenewCancelEvent()
{
    // The new event is built before the lock is taken, so a reader of m_cancelEvent gets either
    // the old event or a finished new one. Someone already waiting on the old event is not moved
    // to the new one.
    auto event = std::make_shared<Cy_AutoEvent>();
    event->Create(nullptr);
    Cy_CriticalSectionLock lock(&m_eventLock);
    m_cancelEvent = std::move(event);
}

// --- Cy_LoadContext2 -------------------------------------------------------

Cy_LoadContext2::Cy_LoadContext2() = default;
Cy_LoadContext2::~Cy_LoadContext2() = default;

// --- Cy_LoadManager2 -------------------------------------------------------

Cy_LoadManager2::Cy_LoadManager2() = default;

Cy_LoadManager2::~Cy_LoadManager2()
{
    // Handlers must be gone before the derived part is: they call into it.
    StopQueueHandler(-1);
}

Cy_LoadManager2& Cy_LoadManager2::GetManager()
{
    // Built on the first call and destroyed at program exit, where the destructor stops the
    // handlers.
    static Cy_LoadManager2 manager;
    return manager;
}

Cy_QueueContext* Cy_LoadManager2::CreateQueueContext()
{
    // CancelContext and StopRequests cast contexts back to this type to reach their transfer. A
    // context of another type would be passed over by those casts and its transfer would run on.
    return new Cy_LoadContext2();
}

int32_t Cy_LoadManager2::NextRequestNumber()
{
    // EnqueueRequest gets here through CreateRequestObject with m_lock already held, so the lock
    // must admit its own thread a second time.
    Cy_CriticalSectionLock lock(&m_lock);
    // Gives the number before the step: with the counter at 7 the caller gets 7 and
    // GetRequestCount then answers 8. Keys of unnamed requests are built on these numbers being
    // unique.
    return m_requestCounter++;
}

int32_t Cy_LoadManager2::GetRequestCount()
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_requestCounter;
}

int32_t Cy_LoadManager2::CreateRequestObject(Cy_RequestObjectPtr& holder)
{
    // EnqueueRequest and MakeRecord cast the result with static_cast, so the object made here has
    // to be a Cy_LoadReqObject2. The holder is written on success only.
    Cy_LoadReqObject2Ptr request = new Cy_LoadReqObject2();
    if (!request)
        return -1;
    request->m_id.store(NextRequestNumber());
    holder = request.Get();
    return 0;
}

int32_t Cy_LoadManager2::StartLoadQueue(int32_t handlers, int32_t idleWaitMs)
{
    // Set before the handlers start, so the first of them already finds the new idle time.
    SetWaitTime(idleWaitMs);
    return StartQueueHandler(handlers);
}

int32_t Cy_LoadManager2::StopLoadQueue(int32_t timeoutMs)
{
    return StopQueueHandler(timeoutMs);
}

// --- reports ---------------------------------------------------------------

void Cy_LoadManager2::ReportSystemError(Cy_PlatformGlobal* global, int32_t code, const Cy_Object* requester,
                                        int line, std::span<const Cy_FmtArg> args)
{
    if (global)
        global->OnSystemError(1, code, int32_t(plat::CurrentThreadId()), requester, kUnit, line, args);
}

void Cy_LoadManager2::ReportHttpError(Cy_PlatformGlobal* global, int32_t code, int32_t status, const Cy_XString& url,
                                      const Cy_Object* requester, int line, std::span<const Cy_FmtArg> args)
{
    if (global)
        global->OnHttpError(1, code, int32_t(plat::CurrentThreadId()), status, url, Cy_XString(), requester, kUnit,
                            line, args);
}

void Cy_LoadManager2::NotifyCommProcess(int phase, const Cy_XString& url, Cy_Object* requester,
                                        Cy_PlatformGlobal* global)
{
    if (!global)
        return;
    // A requester that is not a form still has its load reported, with neither form nor frame. The
    // phase goes on as the agent's state, 1 for the start and 2 for the end.
    Cy_FormBase* form = requester && requester->IsInstanceOf(Cy_FormBase::_TypeCode())
                            ? static_cast<Cy_FormBase*>(requester)
                            : nullptr;
    Cy_FrameBase* frame = form ? form->GetOwnerFrame(1) : nullptr;
    (void)global->GetCommProcEventAgent().FireCommProcEvent(url, form, frame, global, phase);
}

Cy_ProtocolAdaptorFunction* Cy_LoadManager2::OpenProtocolAdaptor(Cy_PlatformGlobal* global, const Cy_XString& scheme,
                                                                 const Cy_XString& url, Cy_Object* requester)
{
    // Without a global or a module agent there is no adaptor, and the caller gets null.
    Cy_ModuleAgent* agent = global ? global->GetModuleAgent(Cy_XString()) : nullptr;
    return agent ? agent->OpenProtocolAdaptor(scheme.GetString(), url, requester, global) : nullptr;
}

void Cy_LoadManager2::FreeProtocolAdaptor(Cy_PlatformGlobal* global, const Cy_XString& scheme,
                                          Cy_ProtocolAdaptorFunction* adaptor)
{
    // The agent is looked up in the same way as on opening. It is told the scheme as well as the
    // adaptor, so pass the scheme the adaptor was opened with.
    Cy_ModuleAgent* agent = global ? global->GetModuleAgent(Cy_XString()) : nullptr;
    if (agent && adaptor)
        agent->FreeProtocolModule(scheme.GetString(), adaptor);
}

int32_t Cy_LoadManager2::LoadPackageEntry(const Cy_XString& protocol, const Cy_XString& url,
                                          const Cy_XString& originalUrl, int32_t, const Cy_XString& version,
                                          Cy_Object* requester, Cy_LoadResponse2* response, int32_t mode,
                                          Cy_RequestObjectPtr* requestOut, const Cy_XString& referer,
                                          int32_t timeout, int32_t retry, int32_t keepAlive)
{
    // Answers a URL whose scheme stands for a package: find the package's own URL, load the
    // package, then deliver the entry's bytes or go on to a URL beside the package. The caller's
    // cache level, the unnamed parameter, is not used; the service's level takes its place.
    Cy_PlatformGlobal* global = response->GetPlatformGlobal();
    if (!global)
        return -1;
    // Filled in by GetCHMURL. It may stay null, and then the session level and an empty version
    // are used below.
    Cy_Service* service = nullptr;
    const Cy_XString packageUrl = global->GetCHMURL(protocol, service);
    if (packageUrl.IsEmpty())
        return -1;
    // The scheme is what stands before the separator: in a URL that begins with "file" it is found
    // at 4, and Left(4) gives "file". That one local scheme is let through, because LocalLoad
    // reads it from disk without coming back to this method.
    const int at = packageUrl.Findi("://");
    if (at >= 0 && Cy_PlatformGlobal::IsLocalFileProtocol(packageUrl.Left(at)) &&
        packageUrl.Left(at).CompareNoCase("file") != 0) {
        // A package inside a package would come straight back here.
        const Cy_FmtArg args[] = {url};
        ReportSystemError(global, CY_LOAD_E_PACKAGE, requester, __LINE__, args);
        return -1;
    }
    // The package is fetched as any load is: only from where the
    // application may reach.
    if (!global->CanReachUrl(packageUrl)) {
        const Cy_FmtArg args[] = {url};
        ReportSystemError(global, CY_LOAD_E_PACKAGE, requester, __LINE__, args);
        return -1;
    }

    // Every lookup asks for the package; the manager shares one open
    // package between them at every level but none.
    const int32_t level = service ? service->GetCacheLevel() : CY_CACHELEVEL_SESSION;
    const Cy_XString packageVersion = service ? service->GetVersion() : Cy_XString();
    Cy_CHMResourceManager& packages = global->GetHelpPackageResourceManager();
    Cy_CHMResourceResponsePtr package(new Cy_CHMResourceResponse());
    package->SetPlatformGlobal(global);
    const int32_t answer = packages.LoadPackage(packageUrl, Cy_XString(), level, packageVersion, requester, 0, 0,
                                                package.Get(), global->GetADLUrl());
    // The wait is on the calling thread, even when the caller asked for mode 1: the mode counts
    // only later, for the entry itself.
    if (answer == 1)
        package->WaitCompleted(-1);
    const Cy_CHMResourceItemPtr item(package->GetPackageItem());
    // The lookup's hold on the shared item is given back once the entry is
    // read, so the open package is parked between lookups instead of
    // counting one more requester for each. A refused load has dropped its
    // hold already.
    struct GiveBack {
        Cy_CHMResourceManager& packages;
        const Cy_XString& url;
        const Cy_CHMResourceItem* item;
        // Declared after item and package, the guard is destroyed before them on every return
        // below, while item still holds the object. On the road beside the package the hold
        // therefore lasts until RequestLoad has returned.
        ~GiveBack() { (void)packages.ReleaseHeldItem(url, item); }
    } giveBack{packages, packageUrl, answer >= 0 ? item.Get() : nullptr};
    // Also catches a refused load and a wait that ended in failure: an item is read only in the
    // end state.
    if (!item || item->GetStatus() != CY_RESPONSE_END) {
        const Cy_FmtArg args[] = {url};
        ReportSystemError(global, CY_LOAD_E_PACKAGE, requester, __LINE__, args);
        return -1;
    }

    const Cy_XString path = CyPackageEntryPath(url);
    unsigned char* data = nullptr;
    int32_t length = 0;
    if (!item->LookUpEntry(path.GetString(), &data, &length)) {
        const Cy_FmtArg args[] = {url};
        ReportSystemError(global, CY_LOAD_W_PACKAGE_ENTRY, requester, __LINE__, args);
        return -1;
    }
    // An entry that is found but has no bytes is not delivered as an empty body; it sends the load
    // on to the URL beside the package.
    if (length > 0) {
        // The bytes are taken into the buffer first, because data belongs to this method and is
        // freed before Deliver runs.
        const Cy_Buffer bytes(data, length);
        CyMemFree(data);
        return Deliver(url, response, bytes, mode);
    }
    Cy_XString beside;
    if (!CyPackageBesideUrl(packageUrl, path, beside)) {
        const Cy_FmtArg args[] = {url};
        ReportSystemError(global, CY_LOAD_E_PATH_CHANGE, requester, __LINE__, args);
        return -1;
    }
    // Goes through the choice of road again, so with mode 1 a network URL is queued and 1 comes
    // back. The key is the URL itself, which lets equal waiting loads join. The kind is
    // CY_LOAD_IMAGE whatever the first call asked for, as the kind is not passed down to here.
    return RequestLoad(CY_LOAD_IMAGE, beside, beside, originalUrl, Cy_Buffer(), requester, level, version, mode, 0,
                       response, requestOut, referer, timeout, retry, keepAlive);
}

// --- RequestLoad -----------------------------------------------------------

int32_t Cy_LoadManager2::RequestLoad(int32_t kind, const Cy_XString& key, const Cy_XString& url,
                                     const Cy_XString& originalUrl, const Cy_Buffer& body, Cy_Object* requester,
                                     int32_t cacheLevel, const Cy_XString& version, int32_t mode, int32_t compress,
                                     Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                                     const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive)
{
    if (!response)
        return -1;
    // A response without a global is still served. The closing check then does not apply, and
    // errors go unreported because the report methods need a global.
    Cy_PlatformGlobal* global = response->GetPlatformGlobal();
    if (global && global->IsClosing())
        return -1;
    const int at = url.Findi("://");
    if (at < 0) {
        const Cy_FmtArg args[] = {url};
        ReportSystemError(global, CY_LOAD_E_PATH_CHANGE, requester, __LINE__, args);
        return -1;
    }
    const Cy_XString protocol = url.Left(at);
    // Tested before the mode: a file or a package entry with bytes is answered before this call
    // returns, even in mode 1.
    if (Cy_PlatformGlobal::IsLocalFileProtocol(protocol)) {
        const auto started = std::chrono::steady_clock::now();
        const int32_t loaded = LocalLoad(protocol, url, originalUrl, cacheLevel, version, requester, response, mode,
                                         requestOut, referer, timeout, retry, keepAlive);
        if (Cy_LoadObserver* observer = CyGetLoadObserver()) {
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
            // There is no HTTP status on the local road, so one is made up from the result:
            // negative becomes 404, everything else 200, including the 1 of a load queued beside a
            // package.
            observer->LoadEnded(kind, url, loaded < 0 ? 404 : 200, took.count());
        }
        return loaded;
    }
    if (mode == 1) {
        if (EnqueueRequest(kind, key, url, originalUrl, body, requester, cacheLevel, version, compress, response,
                           requestOut, referer, timeout, retry, keepAlive) < 0)
            return -1;
        // The queue's lock was released when EnqueueRequest returned, so the woken handler can
        // take it at once. The 1 returned next tells the caller that the answer will come later
        // through the response.
        WakeHandler();
        return 1;
    }
    // The key is not handed on, as a direct load does not join a waiting one.
    return SyncLoad(kind, url, originalUrl, body, requester, cacheLevel, version, mode, compress, response,
                    requestOut, referer, timeout, retry, keepAlive);
}

int32_t Cy_LoadManager2::EnqueueRequest(int32_t kind, const Cy_XString& key, const Cy_XString& url,
                                        const Cy_XString& originalUrl, const Cy_Buffer& body, Cy_Object* requester,
                                        int32_t cacheLevel, const Cy_XString& version, int32_t compress,
                                        Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                                        const Cy_XString& referer, int32_t timeout, int32_t retry,
                                        int32_t keepAlive)
{
    // Done before m_lock is taken, so that a handler is there for the request about to be listed.
    AddQueueHandlerIfNoneWaits();
    Cy_PlatformGlobal* global = response->GetPlatformGlobal();
    // The fields a handler reads are all set before the request can be
    // taken, and a joined request's only while it still waits.
    auto prepare = [&](Cy_LoadReqObject2* request) {
        request->m_global = global;
        request->RenewCancelEvent();
        request->m_cacheLevel = cacheLevel;
        // An empty version leaves the one already set, while the cache level is overwritten. A
        // request waiting with version "3" and level 1 that is joined with no version and level 2
        // goes out with version "3" and level 2.
        if (!version.IsEmpty())
            request->m_version = version;
    };

    Cy_Object* target = response->GetTarget();
    const bool transaction = target && target->IsInstanceOf(kDatasetItemType);
    // Held from the search to the adding. Otherwise two threads with the same key could both find
    // nothing waiting and both add a request, or a handler could take the found one while it is
    // being joined.
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_XString name = key;
    const int32_t pendingAt = name.IsEmpty() ? -1 : FindQueuedRequest(name);
    if (pendingAt >= 0) {
        // Comes before the test of the kind, so a dataset item is refused whatever it loads. Its
        // response gets no event; the caller sees -1 and the item its two variables.
        if (transaction) {
            // The item hears of it through its answer variables, outside
            // the queue's lock.
            lock.Unlock();
            const Cy_Variant code{int32_t(CY_LOAD_E_DUPLICATE_TRANSACTION)};
            (void)target->SetVariable(Cy_XString("ErrorCode"), code);
            Cy_XString message;
            if (global)
                message = global->GetErrorMsg(CY_LOAD_E_DUPLICATE_TRANSACTION, target, kUnit, __LINE__, {});
            (void)target->SetVariable(Cy_XString("ErrorMsg"), Cy_Variant(message));
            return -1;
        }
        auto* pending = static_cast<Cy_LoadReqObject2*>(GetQueuedAt(pendingAt));
        if (kind == CY_LOAD_XML || kind == CY_LOAD_DATA || kind == CY_LOAD_DOWNLOAD) {
            // Each of these answers its own request: never joined, and
            // served under a key of its own below.
            name = Cy_XString();
        } else if (pending && pending->m_responseList.load() != 0 && pending->AddResponse(response) >= 0) {
            // Still under the lock, so no handler has the request yet. It keeps the requester of
            // its first load, and StopRequests matches it by that one. The caller's requestOut
            // then shares the request with the earlier callers.
            prepare(pending);
            if (requestOut)
                *requestOut = pending;
            return 0;
        }
    }

    Cy_RequestObjectPtr made;
    const int32_t rc = CreateRequestObject(made);
    if (rc != 0 || !made)
        return rc != 0 ? rc : -1;
    auto* request = static_cast<Cy_LoadReqObject2*>(made.Get());
    request->m_kind = kind;
    request->m_name = name;
    request->m_url = url;
    request->m_originalUrl = originalUrl;
    request->m_referer = referer;
    request->m_async = 1;
    request->m_compress = compress;
    request->m_body = body;
    request->m_timeout = timeout;
    request->m_retry = retry;
    request->m_keepAlive = keepAlive;
    request->SetLoadResponse(response);
    // A form's own load carries no requester, so Matches turns it down for a single form; it is
    // stopped only when everything is (all == -1).
    if (kind != CY_LOAD_FORM)
        request->m_requester = requester;
    request->SetListener(this);
    prepare(request);
    // Gives an unnamed load a list key no other has: request 12 for URL U is listed as "12:U", and
    // a second load of U as "13:U", so the two wait side by side.
    if (name.IsEmpty())
        name.Format("%d:%s", request->m_id.load(), url.GetString() ? url.GetString() : "");
    if (AddQueuedRequestUnique(name, request) < 0) {
        // A numbered key is unique; only a list that cannot grow refuses it.
        const Cy_FmtArg args[] = {name};
        ReportSystemError(global, CY_LOAD_E_ITEM_EXISTS, requester, __LINE__, args);
        return CY_LOAD_E_ITEM_EXISTS;
    }
    if (requestOut)
        *requestOut = request;
    return 0;
}

// --- local road and delivery ----------------------------------------------

Cy_LoadReqObject2Ptr Cy_LoadManager2::MakeRecord(const Cy_XString& url, Cy_LoadResponse2* response, int32_t async)
{
    // Makes the record for a load answered on the spot. It is not put on the waiting list; it is
    // there to carry the response and the listener, so that events can be fired as for a queued
    // request.
    Cy_RequestObjectPtr made;
    if (CreateRequestObject(made) != 0 || !made)
        return Cy_LoadReqObject2Ptr();
    Cy_LoadReqObject2Ptr record(static_cast<Cy_LoadReqObject2*>(made.Get()));
    record->m_name = url;
    record->m_url = url;
    record->m_async = async;
    record->SetLoadResponse(response);
    record->SetListener(this);
    return record;
}

int32_t Cy_LoadManager2::Deliver(const Cy_XString& url, Cy_LoadResponse2* response, const Cy_Buffer& body,
                                 int32_t async)
{
    Cy_LoadReqObject2Ptr record = MakeRecord(url, response, async);
    if (!record)
        return -1;
    // The result decides the closing event. If START gives 0 the load closes with END, otherwise
    // with ERROR, and in both cases the item carries the body. An empty body is left out of the
    // item, yet the events still fire.
    const int32_t started = record->FireResponse(CY_RESPONSE_START, nullptr);
    Cy_ResponseItemPtr item(record->CreateResponseItem());
    auto* load = static_cast<Cy_LoadResponseItem*>(item.Get());
    if (load && !body.IsEmpty())
        load->m_body = CyLoadStripBOM(body);
    return record->FireResponse(started == 0 ? CY_RESPONSE_END : CY_RESPONSE_ERROR, item.Get());
}

int32_t Cy_LoadManager2::LocalLoad(const Cy_XString& protocol, const Cy_XString& url, const Cy_XString& originalUrl,
                                   int32_t cacheLevel, const Cy_XString& version, Cy_Object* requester,
                                   Cy_LoadResponse2* response, int32_t mode, Cy_RequestObjectPtr* requestOut,
                                   const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive)
{
    if (protocol.CompareNoCase("file") != 0)
        return LoadPackageEntry(protocol, url, originalUrl, cacheLevel, version, requester, response, mode,
                                requestOut, referer, timeout, retry, keepAlive);
    // "file" and "://" are 4 + 3 = 7 characters; the rest is the path, so /tmp/a.xml written after
    // them comes out with its leading slash.
    const Cy_XString path = url.Mid(7);
    Cy_Buffer bytes;
    // Successful calls do not reset errno, so without this an older error could be reported as the
    // cause. If the read fails and sets nothing, -1 is reported.
    errno = 0;
    if (Cy_File::ReadFile(path.GetString(), bytes) < 0) {
        const int32_t error = errno != 0 ? errno : -1;
        Cy_Object* target = response->GetTarget();
        // A dataset item's failed read is not reported here. As no event is fired on this path
        // either, the -1 is all that tells of the failure.
        if (!(target && target->IsInstanceOf(kDatasetItemType))) {
            const Cy_FmtArg args[] = {url, error};
            ReportSystemError(response->GetPlatformGlobal(), CY_LOAD_E_LOAD_FAILED, requester, __LINE__, args);
        }
        return -1;
    }
    return Deliver(url, response, bytes, mode);
}

// --- stopping --------------------------------------------------------------

int32_t Cy_LoadManager2::CancelContext(Cy_QueueContext* context)
{
    Cy_CriticalSectionLock lock(&m_lock);
    auto* load = dynamic_cast<Cy_LoadContext2*>(context);
    if (!load)
        return 0;
    // The state is set before the transfer is broken off, so the handler finds CANCEL when its
    // transfer returns. A context of another type was left alone above, with 0.
    if (Cy_RequestObject* request = GetCurrentRequest(context))
        request->SetState(CY_RESPONSE_CANCEL);
    load->CancelCommResource();
    return 0;
}

bool Cy_LoadManager2::Matches(Cy_LoadReqObject2* request, const Cy_PlatformGlobal* global, const Cy_Object* form,
                              int all)
{
    if (!request)
        return false;
    // With -1 the global and the form are not looked at, so requests without a requester match
    // too. Any other value needs the same global, a response and a requester that belongs to the
    // form.
    if (all == -1)
        return true;
    if (!global || request->m_global.Get() != global || !request->GetLoadResponse() || !request->m_requester)
        return false;
    return IsOfForm(request->m_requester.Get(), form);
}

// Whether requester belongs to form: a component of it or of a form inside
// it, or a component of a form that shares form's delegate.
bool Cy_LoadManager2::IsOfForm(Cy_Object* requester, const Cy_Object* form)
{
    auto* component = dynamic_cast<Cy_Component*>(requester);
    if (!component || !form)
        return false;
    const Cy_Object* formDelegate = form->GetDelegateObject();
    // Climbs from the innermost form outwards. For a component in form C, inside B, inside A, a
    // stop for A compares C, then B, and matches at the third step. Two forms without a delegate
    // do not count as sharing one, and a base that is no component ends the climb.
    for (Cy_Object* base = component->GetBaseForm(); base;) {
        if (base == form)
            return true;
        if (const Cy_Object* delegate = base->GetDelegateObject(); delegate && formDelegate && delegate == formDelegate)
            return true;
        auto* baseForm = dynamic_cast<Cy_Component*>(base);
        base = baseForm ? baseForm->GetParentForm() : nullptr;
    }
    return false;
}

// Waiting requests are taken off the list and ended by this thread; running ones are only marked
// and woken, then waited for. The result is 0 even when the time runs out before they have all
// finished.
int32_t Cy_LoadManager2::StopRequests(const Cy_PlatformGlobal* global, const Cy_Object* form, int all)
{
    std::vector<std::shared_ptr<Cy_AutoEvent>> waits;
    std::vector<std::pair<Cy_LoadReqObject2Ptr, Cy_ObjectPtr>> stopped;
    {
        // One hold covers the waiting list, the contexts and the direct loads, so a request cannot
        // slip from the list to a handler between the passes.
        Cy_CriticalSectionLock lock(&m_lock);
        // Runs downwards because a removal shifts what follows: of 0, 1 and 2, taking out 1 moves
        // 2 to place 1, which has already been looked at.
        for (int32_t k = GetQueuedCount() - 1; k >= 0; --k) {
            auto* request = static_cast<Cy_LoadReqObject2*>(GetQueuedAt(k));
            if (!Matches(request, global, form, all))
                continue;
            // The counted pointers are taken before the removal and keep both objects alive until
            // the events have fired. The requester is kept apart, so the report made after
            // TERMINATE does not depend on the request's own field.
            stopped.emplace_back(request, request->m_requester);
            RemoveQueuedAt(k);
        }
        for (int32_t k = 0; k < GetContextCount(); ++k) {
            Cy_QueueContext* context = GetContextAt(k);
            auto* request = dynamic_cast<Cy_LoadReqObject2*>(GetCurrentRequest(context));
            if (!request || !Matches(request, global, form, all))
                continue;
            // Marked before the wake, so that a transfer coming out of its wait sees the cancel.
            request->SetState(CY_RESPONSE_CANCEL);
            if (auto* load = dynamic_cast<Cy_LoadContext2*>(context))
                load->WakeCommunication();
            // Beyond the limit a request is still cancelled; its end is just not waited for.
            if (waits.size() < kMaxStopWaits)
                if (auto event = request->GetCancelEvent())
                    waits.push_back(std::move(event));
        }
        // Needs m_lock held, so it belongs inside this block.
        CancelSyncRunsLocked(global, form, all);
    }
    // Terminated outside the lock: the responses call into their targets,
    // which may load again.
    for (auto& [request, requester] : stopped) {
        request->SetState(CY_RESPONSE_START);
        request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
        // A stop of everything may come without a global; the responses are then ended but nothing
        // is reported.
        if (global) {
            const Cy_FmtArg args[] = {request->m_url};
            ReportSystemError(const_cast<Cy_PlatformGlobal*>(global), CY_LOAD_E_STOPPED, requester.Get(), __LINE__,
                              args);
        }
    }
    // One deadline serves all the events. If the first takes 700 ms, the second has at most 300
    // left, and once nothing is left the others are not waited for. The lock is free by now, so
    // the handlers can finish their work.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopWaitMs);
    for (auto& event : waits) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        // Must come before the cast below: a negative rest turned into uint32_t would become a
        // wait of many days.
        if (left <= 0)
            break;
        event->Wait(uint32_t(left));
    }
    return 0;
}

// --- entry points ----------------------------------------------------------

int32_t RequestLoad(int32_t kind, const Cy_XString& key, const Cy_XString& url, const Cy_XString& originalUrl,
                    const Cy_Buffer& body, Cy_Object* requester, int32_t cacheLevel, const Cy_XString& version,
                    int32_t mode, int32_t compress, Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                    const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive)
{
    // The free functions share one manager, so the handlers started by StartLoadQueue serve the
    // mode 1 loads made here, and StopLoadQueue stops them for every caller.
    return Cy_LoadManager2::GetManager().RequestLoad(kind, key, url, originalUrl, body, requester, cacheLevel, version,
                                                     mode, compress, response, requestOut, referer, timeout, retry,
                                                     keepAlive);
}

int32_t StartLoadQueue(int32_t handlers, int32_t idleWaitMs)
{
    return Cy_LoadManager2::GetManager().StartLoadQueue(handlers, idleWaitMs);
}

int32_t StopLoadQueue(int32_t timeoutMs)
{
    return Cy_LoadManager2::GetManager().StopLoadQueue(timeoutMs);
}
