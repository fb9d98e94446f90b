// The network part of a load: the cache database is asked first, an adaptor
// of the type definition may rewrite the request, the communication manager
// moves the bytes, and the events it reports become the load's events. A
// handler runs this for queued loads; the synchronous road runs it on the
// caller's thread and delivers the whole body at once.
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_HttpSettings.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "lumcore/PlatformLib/Comm/Cy_AuthInfoRequestDlg2.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Load/Cy_CommProcEventAgent.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Load/Cy_LoadObserver.h"
#include "PlatformLib/Load/Cy_LoadManager2_p.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"

#include "lumbase/io/Cy_Compress.h"

#include <atomic>
#include <chrono>
#include <cstring>

namespace {
constexpr char kUnit[] = "Cy_LoadManager2.cpp";
// How long a handler waits for the next event of a transfer before it
// looks again whether it was stopped.
constexpr int32_t kEventWaitMs = 200;

thread_local std::chrono::steady_clock::time_point t_syncDeadline = std::chrono::steady_clock::time_point::max();

bool IsProtocol(const Cy_XString& protocol, const char* name)
{
    return protocol.CompareNoCase(name) == 0;
}

bool IsTransactionTarget(const Cy_Object* target)
{
    return target && target->IsInstanceOf(kDatasetItemType);
}

// Transactions, bodies sent with POST and multipart transfers answer one
// request each: neither served from nor kept in the cache.
bool IsCacheable(int32_t kind, const Cy_Buffer& body, Cy_Object* target)
{
    if (kind == CY_LOAD_UPLOAD || kind == CY_LOAD_DOWNLOAD || !body.IsEmpty())
        return false;
    return !IsTransactionTarget(target);
}

Cy_Object* OwnerForm(Cy_Object* requester)
{
    auto* component = dynamic_cast<Cy_Component*>(requester);
    if (!component)
        return nullptr;
    if (dynamic_cast<Cy_FormBase*>(component))
        return component;
    return component->GetBaseForm();
}

Cy_XString ProtocolOf(const Cy_XString& url)
{
    const int at = url.Findi("://");
    return at < 0 ? Cy_XString() : url.Left(at);
}

// A fetched answer is kept for a new record and replaces a stale one.
bool StoresAnswer(int32_t cacheState)
{
    return cacheState == CY_CACHECHECK_NOTCACHED || cacheState == CY_CACHECHECK_REVALIDATE ||
           cacheState == CY_CACHECHECK_REFETCH;
}

std::atomic<Cy_LoadObserver*> g_loadObserver{nullptr};

Cy_Buffer Utf8(const Cy_XString& text)
{
    Cy_Buffer out;
    (void)out.AppendStr(text, 65001);
    return out;
}
}  // namespace

void CySetLoadObserver(Cy_LoadObserver* observer)
{
    g_loadObserver.store(observer, std::memory_order_release);
}

Cy_LoadObserver* CyGetLoadObserver()
{
    return g_loadObserver.load(std::memory_order_acquire);
}

// What one network load carries from step to step. Its end, whichever road
// the load took, is what the process's load observer hears.
struct Cy_LoadManager2::Network {
    Network() = default;
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    ~Network()
    {
        if (Cy_LoadObserver* observer = CyGetLoadObserver()) {
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
            observer->LoadEnded(kind, url, status, took.count());
        }
    }

    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    // The HTTP status the load ended with (200 from the cache), 0 until
    // one is known.
    int32_t status = 0;
    Cy_PlatformGlobal* global = nullptr;
    Cy_LoadResponse2* response = nullptr;
    Cy_Object* requester = nullptr;
    Cy_XString url;
    Cy_XString protocol;
    int32_t kind = 0;
    Cy_XString version;
    int32_t level = -1;

    Cy_ProtocolAdaptorFunction* adaptor = nullptr;
    Cy_VariableArray headers;

    int32_t cacheState = CY_CACHECHECK_UNUSED;
    Cy_XString cacheTag;
    Cy_XString cacheDate;
    Cy_Buffer cacheContent;
    int32_t cacheLength = 0;

    // The validators and body of a completed transfer, for the cache.
    Cy_XString entityTag;
    Cy_XString lastModified;
    Cy_Buffer data;
};

// --- Cy_LoadContext2 -------------------------------------------------------

void Cy_LoadContext2::PutCommResource(Cy_CommAnyRes* resource)
{
    Cy_CriticalSectionLock lock(&m_contextLock);
    m_commRes = resource;
}

void Cy_LoadContext2::CancelCommResource()
{
    Cy_CriticalSectionLock lock(&m_contextLock);
    // The transfer's waiter sees the cancel as its last event.
    if (m_commRes)
        m_commRes->OnCancel();
}

void Cy_LoadContext2::WakeCommunication()
{
    Cy_CriticalSectionLock lock(&m_contextLock);
    if (m_commRes)
        m_commRes->Wake();
}

// --- cache -----------------------------------------------------------------

int32_t Cy_LoadManager2::CheckCache(Cy_PlatformGlobal* global, const Cy_XString& url, int32_t level,
                                    const Cy_XString& version, Cy_XString& entityTag, Cy_XString& date,
                                    Cy_Buffer& content, int32_t& length)
{
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!urls)
        return 0;
    return urls->GetCacheManager().CheckCache(url, level, version, entityTag, date, content, length);
}

int32_t Cy_LoadManager2::DecodeCache(Cy_PlatformGlobal* global, const Cy_XString& url, const Cy_Buffer& content,
                                     int32_t length, Cy_Buffer& out)
{
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!urls)
        return -1;
    return urls->GetCacheManager().DecodeCacheContent(url, content, length, out);
}

int32_t Cy_LoadManager2::StoreCache(Cy_PlatformGlobal* global, int32_t state, const Cy_XString& url,
                                    const Cy_XString& version, const Cy_XString& entityTag, const Cy_XString& date,
                                    int32_t level, const Cy_Buffer& data)
{
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!urls)
        return -1;
    Cy_CacheManager& cache = urls->GetCacheManager();
    const Cy_XString stored = version.IsEmpty() ? Cy_XString("0.0") : version;
    if (state == CY_CACHECHECK_REVALIDATE || state == CY_CACHECHECK_REFETCH)
        return cache.UpdateCache(url, stored, entityTag, date, level, data);
    if (state == CY_CACHECHECK_NOTCACHED)
        return cache.AddCache(url, stored, entityTag, date, level, data);
    return 0;
}

// --- the steps shared by both roads ----------------------------------------

void Cy_LoadManager2::OpenAdaptor(Network& net)
{
    if (IsProtocol(net.protocol, "theme") || IsProtocol(net.protocol, "file") || IsProtocol(net.protocol, "http") ||
        IsProtocol(net.protocol, "https"))
        return;
    net.adaptor = OpenProtocolAdaptor(net.global, net.protocol, net.url, net.requester);
    if (!net.adaptor)
        return;
    if (Cy_VariableArrayObject* list = net.adaptor->GetHTTPHeader()) {
        net.headers = Cy_VariableArray(list);
    }
}

void Cy_LoadManager2::CloseAdaptor(Network& net)
{
    if (net.adaptor)
        FreeProtocolAdaptor(net.global, net.protocol, net.adaptor);
    net.adaptor = nullptr;
}

void Cy_LoadManager2::LookUpCache(Network& net, const Cy_Buffer& body)
{
    net.cacheState = CY_CACHECHECK_UNUSED;
    if (!IsCacheable(net.kind, body, net.response->GetTarget()))
        return;
    net.cacheState = CheckCache(net.global, net.url, net.level, net.version, net.cacheTag, net.cacheDate,
                                net.cacheContent, net.cacheLength);
    if (net.cacheState < CY_CACHECHECK_UNUSED || net.cacheState > CY_CACHECHECK_REFETCH)
        net.cacheState = CY_CACHECHECK_UNUSED;
}

Cy_Buffer Cy_LoadManager2::CachedData(Network& net)
{
    Cy_Buffer plain;
    if (net.cacheContent.IsEmpty() || DecodeCache(net.global, net.url, net.cacheContent, net.cacheLength, plain) < 0)
        return Cy_Buffer();
    return plain;
}

// Starts the transfer of net.url for resource; 0, 0x8001002C when the load
// was cancelled first, else negative.
int32_t Cy_LoadManager2::StartTransfer(Network& net, Cy_LoadReqObject2& request, Cy_CommAnyRes* resource,
                                       Cy_RequestObjectPtr& out, const int32_t* state)
{
    // A transfer handed to a queue without workers would never end.
    if (Cy_CommManager2::GetManager().GetRunState() != 1)
        return -1;
    Cy_Buffer body = request.m_body;
    Cy_XString url = net.url;
    if (net.adaptor) {
        if (CyProtocolEncode(net.adaptor, body) < 0)
            return -1;
        const int at = net.url.Findi("://");
        url = net.adaptor->GetUsingProtocol();
        url += net.url.Mid(at);
    }
    const Cy_XString& tag = net.cacheState == CY_CACHECHECK_REVALIDATE ? net.cacheTag : Cy_XString::_CyNullString;
    const Cy_XString& date = net.cacheState == CY_CACHECHECK_REVALIDATE ? net.cacheDate : Cy_XString::_CyNullString;
    return CommRequest(net.kind, url, net.headers, request.m_compress, tag, date, body, resource, out,
                       request.m_referer, request.m_timeout, request.m_retry, request.m_keepAlive, state);
}

// The message an HTTP failure carries to the requester.
Cy_Buffer Cy_LoadManager2::HttpErrorBody(Cy_PlatformGlobal* global, int32_t status)
{
    const Cy_HttpSettings* http = Cy_HttpSettingsOf(global);
    if (!http)
        return Cy_Buffer();
    return Utf8(http->GetHttpErrorMsg(status, nullptr, kUnit, __LINE__, {}));
}

void Cy_LoadManager2::ReportTransferError(Network& net, int32_t event, int32_t status)
{
    if (event == CY_RESPONSE_CANCEL) {
        const Cy_FmtArg args[] = {net.url};
        ReportSystemError(net.global, CY_LOAD_E_STOPPED, net.requester, __LINE__, args);
        return;
    }
    const Cy_FmtArg args[] = {net.url, status};
    ReportHttpError(net.global, CY_LOAD_E_LOAD_FAILED, status, net.url, net.requester, __LINE__, args);
}

// The body of an adaptor's transfer as the adaptor decodes it, unpacked
// first when it came compressed; the raw body when either step fails.
Cy_Buffer Cy_LoadManager2::DecodeForAdaptor(Network& net)
{
    Cy_Buffer decoded = net.data;
    if (Cy_Compress::GetCompHeadSize(decoded) > 0) {
        Cy_Compress codec;
        codec.SetOutputLimit(Cy_Compress::GetBodyLimit());
        Cy_Buffer plain;
        if (codec.Decode(decoded, plain) >= 0)
            decoded = plain;
    }
    if (CyProtocolDecode(net.adaptor, decoded) < 0)
        return net.data;
    return decoded;
}

// What an ended transfer answers is worked out alike on both roads; they
// differ only in how they hand it to the response. The answer and what the
// cache keeps of it end in net.data.
void Cy_LoadManager2::TakeFreshAnswer(Network& net, const Cy_Buffer& whole)
{
    net.data = whole;
    if (net.adaptor)
        net.data = DecodeForAdaptor(net);
}

void Cy_LoadManager2::TakeCachedAnswer(Network& net)
{
    // Not modified: the record is valid again, unless it is to be fetched
    // anew whatever the server says.
    if (net.cacheState != CY_CACHECHECK_REFETCH)
        net.cacheState = CY_CACHECHECK_VALID;
    net.data = CachedData(net);
    if (net.data.IsEmpty())
        ReportSystemError(net.global, CY_LOAD_E_INVALID_CACHE, net.requester, __LINE__, {});
}

// --- queued road -----------------------------------------------------------

int32_t Cy_LoadManager2::ProcessRequestHandler(Cy_QueueContext* context)
{
    auto* load = dynamic_cast<Cy_LoadContext2*>(context);
    return load ? ProcessRequest(load) : 0;
}

int32_t Cy_LoadManager2::ProcessRequest(Cy_LoadContext2* context)
{
    Cy_LoadReqObject2Ptr request;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        request = dynamic_cast<Cy_LoadReqObject2*>(GetCurrentRequest(context));
    }
    Cy_LoadResponse2* response = request ? request->GetLoadResponse() : nullptr;
    if (!response)
        return 0;
    Cy_PlatformGlobal* global = response->GetPlatformGlobal();
    const Cy_AppState* state = Cy_AppStateOf(global);
    // A closing application is told nothing more; the request's end lets
    // its waiters go. The handler itself stays for other applications.
    if (!state || state->IsClosing())
        return 0;

    Network net;
    net.global = global;
    net.response = response;
    net.requester = request->m_requester.Get();
    net.url = request->m_url;
    net.protocol = ProtocolOf(request->m_url);
    net.kind = request->m_kind;
    net.version = request->m_version;
    net.level = request->m_cacheLevel;
    const bool notify = request->m_async == 1 && net.kind != 0 && net.kind != CY_LOAD_IMAGE;
    auto endNotice = [&] {
        if (notify)
            NotifyCommProcess(CY_CPE_ENDED, net.url, net.requester, global);
    };
    auto finish = [&] {
        CloseAdaptor(net);
        context->DropCommResource();
        if (request->GetState() == CY_RESPONSE_CANCEL)
            if (auto event = request->GetCancelEvent())
                event->Set();
        return 0;
    };

    // Cancelled events reach every response only from a started request.
    auto fireCancel = [&] {
        request->SetState(CY_RESPONSE_START);
        request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
    };
    if (request->GetState() == CY_RESPONSE_CANCEL) {
        const Cy_FmtArg args[] = {net.url};
        ReportSystemError(global, CY_LOAD_E_STOPPED, net.requester, __LINE__, args);
        fireCancel();
        return finish();
    }

    OpenAdaptor(net);
    LookUpCache(net, request->m_body);
    if (notify)
        NotifyCommProcess(CY_CPE_STARTED, net.url, net.requester, global);

    if (net.cacheState == CY_CACHECHECK_VALID) {
        net.status = 200;
        Cy_Buffer plain = CachedData(net);
        if (state->IsClosing()) {
            CloseAdaptor(net);
            return 0;
        }
        if (request->GetState() == CY_RESPONSE_CANCEL) {
            endNotice();
            return finish();
        }
        request->FireResponse(CY_RESPONSE_START, nullptr);
        Cy_ResponseItemPtr item(request->CreateResponseItem());
        static_cast<Cy_LoadResponseItem*>(item.Get())->m_body = plain;
        endNotice();
        request->FireResponse(CY_RESPONSE_END, item.Get());
        return finish();
    }

    Cy_CommAnyResPtr resource = new Cy_CommAnyRes();
    if (!resource) {
        endNotice();
        ReportSystemError(global, CY_LOAD_E_UNKNOWN, net.requester, __LINE__, {});
        request->FireResponse(CY_RESPONSE_ERROR, nullptr);
        return finish();
    }
    resource->SetOwner(global, OwnerForm(net.requester));
    resource->SetTargetObject(response->GetTarget());
    context->PutCommResource(resource.Get());

    int32_t sent = CY_LOAD_E_STOPPED;
    Cy_RequestObjectPtr transfer;
    if (request->GetState() != CY_RESPONSE_CANCEL && resource->GetLastEvent() != CY_RESPONSE_CANCEL) {
        const int32_t state = request->GetState();
        sent = StartTransfer(net, *request, resource.Get(), transfer, &state);
    }
    if (sent == int32_t(CY_LOAD_E_STOPPED)) {
        endNotice();
        ReportTransferError(net, CY_RESPONSE_CANCEL, 0);
        fireCancel();
        return finish();
    }
    if (sent < 0) {
        endNotice();
        ReportSystemError(global, CY_LOAD_E_UNKNOWN, net.requester, __LINE__, {});
        request->FireResponse(CY_RESPONSE_ERROR, nullptr);
        return finish();
    }

    int32_t ended = 0;
    int32_t httpStatus = 0;
    for (;;) {
        Cy_CommResItemPtr result;
        const int32_t event = resource->WaitResponse(kEventWaitMs, result);
        Cy_ResponseItemPtr item;
        if (result) {
            item = request->CreateResponseItem();
            static_cast<Cy_LoadResponseItem*>(item.Get())->m_body = result->m_data;
        }
        const bool stopping = GetRunState() == -1;
        if (stopping || resource->GetLastEvent() == CY_RESPONSE_CANCEL ||
            request->GetState() == CY_RESPONSE_CANCEL) {
            endNotice();
            if (stopping) {
                if (request->GetState() == CY_RESPONSE_CANCEL)
                    request->SetState(CY_RESPONSE_START);
                request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
            } else {
                fireCancel();
            }
            return finish();
        }
        if (event == CY_RESPONSE_START) {
            request->FireResponse(CY_RESPONSE_START, nullptr);
        } else if (event == CY_RESPONSE_PROCESS) {
            if (net.adaptor)
                continue;
            if (result && (net.kind == CY_LOAD_XML || net.kind == CY_LOAD_DOWNLOAD)) {
                response->SetContentEncoding(result->m_contentEncoding);
                response->SetContentLength(result->m_length);
            } else if (result && net.kind == CY_LOAD_UPLOAD) {
                response->SetContentLength(result->m_length);
            }
            if (item) {
                // More data or the end already behind this part: a target
                // that hands it to another thread need not hold this one.
                const int32_t next = resource->PeekNextEvent();
                static_cast<Cy_LoadResponseItem*>(item.Get())->m_nextQueued =
                    next == CY_RESPONSE_PROCESS || next == CY_RESPONSE_END ? 1 : 0;
            }
            request->FireResponse(CY_RESPONSE_PROCESS, item.Get());
        } else if (event == CY_RESPONSE_END) {
            httpStatus = result ? result->m_status : 200;
            net.status = httpStatus;
            if (result) {
                net.entityTag = result->m_entityTag;
                net.lastModified = result->m_lastModified;
                if (httpStatus == 200 && (net.kind == CY_LOAD_XML || net.kind == CY_LOAD_DOWNLOAD)) {
                    response->SetContentEncoding(result->m_contentEncoding);
                    response->SetContentLength(result->m_length);
                }
            }
            ended = 1;
            break;
        } else if (event < 0) {
            const int32_t status = result ? result->m_status : 404;
            net.status = status;
            if (!result) {
                item = request->CreateResponseItem();
                static_cast<Cy_LoadResponseItem*>(item.Get())->m_body = HttpErrorBody(global, 404);
            }
            endNotice();
            ReportTransferError(net, event, status);
            request->FireResponse(event, item.Get());
            return finish();
        }
    }

    if (ended && httpStatus == 200) {
        Cy_ResponseItemPtr item(request->CreateResponseItem());
        // The target has had every part; the whole body is put together
        // only for the adaptor's decoding and for the cache, so that an
        // answer in many parts is not copied once more for nothing.
        if (net.adaptor || StoresAnswer(net.cacheState)) {
            Cy_Buffer whole;
            TakeFreshAnswer(net, resource->GetAllData(whole));
        }
        if (net.adaptor)
            static_cast<Cy_LoadResponseItem*>(item.Get())->m_body = net.data;
        endNotice();
        // A target that hands the end to the UI thread may keep the record
        // until it has been read there; whatever it did not take is let go.
        Cy_ObjectPtr targetObject(response->GetTarget());
        auto* target = dynamic_cast<Cy_LoadTarget*>(targetObject.Get());
        if (target)
            target->KeepUntilRead(request.Get());
        request->FireResponse(CY_RESPONSE_END, item.Get());
        if (target)
            target->KeepUntilRead(nullptr);
    } else if (ended && httpStatus == 304) {
        TakeCachedAnswer(net);
        if (net.data.IsEmpty()) {
            // The end comes without an item, so the target is not told of
            // it; a transaction's item is, with an empty answer, as on the
            // synchronous road, so that its script hears the failure.
            endNotice();
            Cy_ResponseItemPtr item;
            if (IsTransactionTarget(response->GetTarget()))
                item = request->CreateResponseItem();
            request->FireResponse(CY_RESPONSE_END, item.Get());
        } else {
            Cy_ResponseItemPtr item(request->CreateResponseItem());
            static_cast<Cy_LoadResponseItem*>(item.Get())->m_body = net.data;
            endNotice();
            request->FireResponse(CY_RESPONSE_END, item.Get());
        }
    } else {
        request->FireResponse(CY_RESPONSE_ERROR, nullptr);
        endNotice();
    }

    if (request->GetState() == CY_RESPONSE_END && StoresAnswer(net.cacheState))
        (void)StoreCache(global, net.cacheState, net.url, net.version, net.entityTag, net.lastModified, net.level,
                         net.data);  // a copy not stored is fetched anew by the next load
    return finish();
}

// --- synchronous road ------------------------------------------------------

// Lists a synchronous load for the time its caller waits on the transfer.
class Cy_LoadManager2::SyncRunEntry {
public:
    SyncRunEntry(Cy_LoadManager2& manager, const SyncRun& run) : m_manager(manager), m_request(run.request)
    {
        Cy_CriticalSectionLock lock(&m_manager.m_lock);
        m_manager.m_syncRuns.push_back(run);
    }
    ~SyncRunEntry()
    {
        Cy_CriticalSectionLock lock(&m_manager.m_lock);
        auto& runs = m_manager.m_syncRuns;
        std::erase_if(runs, [this](const SyncRun& run) { return run.request == m_request; });
    }
    SyncRunEntry(const SyncRunEntry&) = delete;
    SyncRunEntry& operator=(const SyncRunEntry&) = delete;

private:
    Cy_LoadManager2& m_manager;
    const Cy_LoadReqObject2* m_request;
};

void Cy_LoadManager2::CancelSyncRunsLocked(const Cy_PlatformGlobal* global, const Cy_Object* form, int all)
{
    for (const SyncRun& run : m_syncRuns) {
        const bool matches =
            all == -1 || (global && run.global == global &&
                          (!form || run.requester == form || IsOfForm(run.requester, form)));
        if (!matches)
            continue;
        run.request->SetState(CY_RESPONSE_CANCEL);
        run.resource->Wake();
    }
}

void Cy_LoadManager2::SetSyncDeadline(std::chrono::steady_clock::time_point deadline)
{
    t_syncDeadline = deadline;
}

bool Cy_LoadManager2::SyncRunStopped(const Network& net, const Cy_LoadReqObject2& request)
{
    if (request.GetState() == CY_RESPONSE_CANCEL || std::chrono::steady_clock::now() >= t_syncDeadline)
        return true;
    const Cy_AppState* state = Cy_AppStateOf(net.global);
    return state && state->IsClosing();
}

int32_t Cy_LoadManager2::SyncLoad(int32_t kind, const Cy_XString& url, const Cy_XString&, const Cy_Buffer& body,
                                  Cy_Object* requester, int32_t cacheLevel, const Cy_XString& version, int32_t mode,
                                  int32_t compress, Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                                  const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive)
{
    Cy_LoadReqObject2Ptr request = MakeRecord(url, response, mode);
    if (!request)
        return -1;
    request->m_kind = kind;
    request->m_body = body;
    request->m_compress = compress;
    request->m_referer = referer;
    request->m_timeout = timeout;
    request->m_retry = retry;
    request->m_keepAlive = keepAlive;
    if (kind != CY_LOAD_FORM)
        request->m_requester = requester;
    if (requestOut)
        *requestOut = request.Get();

    Network net;
    net.global = response->GetPlatformGlobal();
    net.response = response;
    net.requester = requester;
    net.url = url;
    net.protocol = ProtocolOf(url);
    net.kind = kind;
    net.version = version.IsEmpty() ? Cy_XString("0.0") : version;
    net.level = cacheLevel;
    request->m_version = net.version;
    request->m_cacheLevel = cacheLevel;

    OpenAdaptor(net);
    LookUpCache(net, body);

    // A failure: the message of an HTTP status, else what was received.
    auto fail = [&](int32_t status, const Cy_Buffer& received) {
        Cy_LoadReqObject2Ptr record = MakeRecord(url, response, mode);
        if (!record)
            return -1;
        Cy_ResponseItemPtr item(record->CreateResponseItem());
        auto* load = static_cast<Cy_LoadResponseItem*>(item.Get());
        if (status >= 300 && status <= 599)
            load->m_body = HttpErrorBody(net.global, status);
        else if (!received.IsEmpty())
            load->m_body = CyLoadStripBOM(received);
        record->SetState(CY_RESPONSE_PROCESS);
        record->FireResponse(CY_RESPONSE_ERROR, item.Get());
        return -1;
    };
    auto done = [&](int32_t result) {
        CloseAdaptor(net);
        return result;
    };

    if (net.cacheState == CY_CACHECHECK_VALID) {
        net.status = 200;
        return done(Deliver(url, response, CachedData(net), mode));
    }

    Cy_CommAnyResPtr resource = new Cy_CommAnyRes();
    if (!resource) {
        ReportSystemError(net.global, CY_LOAD_E_UNKNOWN, requester, __LINE__, {});
        return done(fail(0, Cy_Buffer()));
    }
    resource->SetOwner(net.global, OwnerForm(requester));
    resource->SetTargetObject(response->GetTarget());

    Cy_RequestObjectPtr transfer;
    const int32_t state = request->GetState();
    const int32_t sent = StartTransfer(net, *request, resource.Get(), transfer, &state);
    if (sent < 0) {
        if (sent == int32_t(CY_LOAD_E_STOPPED))
            ReportTransferError(net, CY_RESPONSE_CANCEL, 0);
        else
            ReportSystemError(net.global, CY_LOAD_E_UNKNOWN, requester, __LINE__, {});
        return done(fail(0, Cy_Buffer()));
    }

    // A stop, or the close of the application, ends the wait at once: the
    // requester (a frame waiting for its form) is let go with it instead of
    // being held for as long as a silent server keeps the transfer open.
    const SyncRunEntry listed(*this, SyncRun{request.Get(), resource.Get(), net.global, requester});
    auto cancelled = [&] {
        // Its worker is freed too, rather than held by a silent server
        // until the time-out while other transfers wait for it.
        (void)Cy_CommManager2::GetManager().StopTransfer(transfer.Get());
        ReportTransferError(net, CY_RESPONSE_CANCEL, 0);
        request->SetState(CY_RESPONSE_START);
        request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
        return done(-1);
    };
    Cy_Buffer received;
    int32_t httpStatus = 0;
    for (;;) {
        if (SyncRunStopped(net, *request))
            return cancelled();
        // This thread does not dispatch while it waits: a credentials
        // challenge of the transfer is asked from here.
        Cy_AuthInfoRequestDlg2::RunWaitingDialogs();
        Cy_CommResItemPtr result;
        const int32_t event = resource->WaitResponse(kEventWaitMs, result);
        if (result && !result->m_data.IsEmpty()) {
            // A body that comes in one piece is shared, not copied.
            if (received.IsEmpty())
                received = result->m_data;
            else
                (void)received.Append(result->m_data.GetData(), result->m_data.GetLength());
        }
        if (event == CY_RESPONSE_PROCESS && result && !net.adaptor &&
            (kind == CY_LOAD_UPLOAD || kind == CY_LOAD_DOWNLOAD)) {
            response->SetContentEncoding(result->m_contentEncoding);
            response->SetContentLength(result->m_length);
            request->SetState(CY_RESPONSE_PROCESS);
            Cy_ResponseItemPtr item(request->CreateResponseItem());
            static_cast<Cy_LoadResponseItem*>(item.Get())->m_body = result->m_data;
            request->FireResponse(CY_RESPONSE_PROCESS, item.Get());
        } else if (event == CY_RESPONSE_END) {
            httpStatus = result ? result->m_status : 200;
            net.status = httpStatus;
            if (result) {
                net.entityTag = result->m_entityTag;
                net.lastModified = result->m_lastModified;
                if (kind == CY_LOAD_XML || kind == CY_LOAD_DOWNLOAD) {
                    response->SetContentEncoding(result->m_contentEncoding);
                    response->SetContentLength(result->m_length);
                }
            }
            break;
        } else if (event == CY_RESPONSE_CANCEL) {
            // Cancelled from the communication side (its application's
            // stop): ends as a stopped load, as on the queued road.
            return cancelled();
        } else if (event < 0) {
            const int32_t status = result ? result->m_status : 404;
            net.status = status;
            ReportTransferError(net, event, status);
            return done(fail(status, received));
        }
    }

    int32_t delivered = -1;
    if (httpStatus == 200) {
        TakeFreshAnswer(net, received);
        delivered = Deliver(url, response, net.data, mode);
    } else if (httpStatus == 304) {
        // A missing copy is delivered empty: the target hears of the end.
        TakeCachedAnswer(net);
        delivered = Deliver(url, response, net.data, mode);
    } else {
        return done(fail(httpStatus, received));
    }
    // The answer is delivered: a copy that cannot be stored is fetched anew.
    if (delivered >= 0 && StoresAnswer(net.cacheState))
        (void)StoreCache(net.global, net.cacheState, url, net.version, net.entityTag, net.lastModified, net.level,
                         net.data);
    return done(delivered);
}
