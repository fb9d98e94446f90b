// The communication manager's queue, its worker transfers and the objects
// through which they report.
//
// Two rules keep a transfer from doing harm twice: a request with a body
// (a POST or an upload) is sent once, so an empty answer to it fails at
// once where a GET is fetched again (the server may have acted on the body,
// but an empty answer acknowledges nothing); and the application's shared
// variables travel as cookies only
// to and from the application's own origin, so another server never sees
// them or changes them.
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/AppServices/Cy_HttpSettings.h"
#include "lumcore/PlatformLib/Comm/Cy_AuthInfoRequestDlg2.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Resource/Cy_CommonResourceItem.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumnet/Cy_HttpWininet.h"

#include "platform/thread/Thread.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

CY_IMPLEMENT_TYPE(Cy_CommResItem, Cy_ResponseItem, "CommResItem")
CY_IMPLEMENT_TYPE(Cy_CommAnyRes, Cy_ResponseObject, "CommAnyRes")
CY_IMPLEMENT_TYPE(Cy_CommReqObject, Cy_RequestObject, "CommReqObject")
CY_IMPLEMENT_TYPE(Cy_CommContext, Cy_QueueContext, "CommContext")

namespace {

constexpr const char* kUnit = "Cy_CommManager2.cpp";
constexpr int32_t kErrItemExists = int32_t(0x80010027);
constexpr int32_t kErrStoppedByUser = int32_t(0x8001002C);
constexpr uint32_t kWaitTimeout = 258;
constexpr int kMaxWaitThreads = 512;
constexpr int kStopWaitMs = 200;

// The Internet layer's numbers of a request that got no HTTP answer.
constexpr int32_t kInetTimeout = 12002;
constexpr int32_t kInetNameNotResolved = 12005;
constexpr int32_t kInetCannotConnectProtocol = 12008;

bool IsApplicationOrigin(const Cy_HttpSettings* http, const Cy_XString& url)
{
    return http && http->IsApplicationOrigin(url) == 1;
}

// The target of a transfer when it is an upload or download item.
Cy_CommonResourceItem* CommonItemOf(Cy_Object* target)
{
    return dynamic_cast<Cy_CommonResourceItem*>(target);
}

int32_t HeaderNumber(const Cy_XString& value)
{
    Cy_XString text = value;
    text.Trim();
    return text.IsEmpty() ? 0 : text.ToInt32(10, 1);
}

// The bounds of one transfer from its application's settings: the ceiling
// of its body by kind (a download into a file has its own) and the time the
// whole exchange may take. A setting of 0 or less, or no application, keeps
// the transport's default.
int64_t BodyCeilingOf(const Cy_HttpSettings* http, int32_t kind)
{
    const int32_t mib = !http ? 0 : kind == CY_LOAD_DOWNLOAD ? http->GetHttpDownloadLimit() : http->GetHttpTransferLimit();
    return mib > 0 ? int64_t(mib) << 20 : Cy_Http::kDefaultMaxBodyBytes;
}

int32_t ExchangeMsOf(const Cy_HttpSettings* http)
{
    const int32_t seconds = http ? http->GetHttpTransferTime() : 0;
    return seconds > 0 ? int32_t(std::min<int64_t>(int64_t(seconds) * 1000, INT32_MAX)) : Cy_Http::kDefaultExchangeMs;
}

void AppendText(Cy_Buffer& data, const Cy_XString& text)
{
    if (!text.IsEmpty())
        (void)data.AppendStr(text, 65001);
}

}  // namespace

// --- Cy_CommResItem ---------------------------------------------------------------

const char* Cy_CommResItem::GetTypeName() const
{
    return _TypeName();
}

// --- Cy_CommAnyRes ----------------------------------------------------------------

Cy_CommAnyRes::Cy_CommAnyRes()
{
    m_event.Create(nullptr);
}

Cy_CommAnyRes::~Cy_CommAnyRes()
{
    m_event.Close();
}

const char* Cy_CommAnyRes::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_CommAnyRes::Store(int32_t event)
{
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        m_lastEvent.store(event);
        if (event == CY_RESPONSE_START)
            m_taken = 0;
    }
    // A start comes without an item, and WaitResponse hands on only items,
    // a cancel and a termination: woken for it, the waiter would find
    // nothing and go back to sleep.
    if (event != CY_RESPONSE_START)
        m_event.Set();
    return 0;
}

int32_t Cy_CommAnyRes::OnStartResponse()
{
    return Store(CY_RESPONSE_START);
}

int32_t Cy_CommAnyRes::OnProcess(Cy_ResponseItem*)
{
    return Store(CY_RESPONSE_PROCESS);
}

int32_t Cy_CommAnyRes::OnEndResponse(Cy_ResponseItem*)
{
    return Store(CY_RESPONSE_END);
}

int32_t Cy_CommAnyRes::OnTerminate()
{
    return Store(CY_RESPONSE_TERMINATE);
}

int32_t Cy_CommAnyRes::OnCancel()
{
    return Store(CY_RESPONSE_CANCEL);
}

int32_t Cy_CommAnyRes::OnError(Cy_ResponseItem*)
{
    return Store(CY_RESPONSE_ERROR);
}

int32_t Cy_CommAnyRes::OnTimeout()
{
    return Store(CY_RESPONSE_TIMEOUT);
}

int32_t Cy_CommAnyRes::SetOwner(Cy_PlatformGlobal* global, Cy_Object* form)
{
    m_global.store(global);
    m_form.store(form);
    return 0;
}

void Cy_CommAnyRes::Wake()
{
    m_event.Set();
}

void Cy_CommAnyRes::SetTargetObject(Cy_Object* target)
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    m_target = target;
}

Cy_ObjectPtr Cy_CommAnyRes::GetTargetObject()
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_target;
}

int32_t Cy_CommAnyRes::WaitResponse(int32_t timeoutMs, Cy_ObjectPtrT<Cy_CommResItem>& item)
{
    if (!m_event.GetHandle())
        return -1;
    for (;;) {
        const uint32_t rc = m_event.Wait(timeoutMs <= 0 ? 0xFFFFFFFFu : uint32_t(timeoutMs));
        if (rc == kWaitTimeout)
            return CY_RESPONSE_TIMEOUT;
        if (rc != 0)
            return -1;
        std::lock_guard<std::mutex> lock(m_stateLock);
        const int32_t last = m_lastEvent.load();
        if (last == CY_RESPONSE_CANCEL || last == CY_RESPONSE_TERMINATE)
            return last;
        const int32_t count = GetItemCount();
        if (m_taken < count) {
            Cy_ResponseItemPtr next = GetItem(m_taken++);
            item = dynamic_cast<Cy_CommResItem*>(next.Get());
            if (m_taken < count)
                m_event.Set();
            return next ? next->m_responseType.load() : -1;
        }
    }
}

int32_t Cy_CommAnyRes::PeekNextEvent()
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    const int32_t last = m_lastEvent.load();
    if (last == CY_RESPONSE_CANCEL || last == CY_RESPONSE_TERMINATE)
        return last;
    if (m_taken >= GetItemCount())
        return 0;
    Cy_ResponseItemPtr next = GetItem(m_taken);
    return next ? next->m_responseType.load() : 0;
}

Cy_Buffer& Cy_CommAnyRes::GetAllData(Cy_Buffer& out)
{
    out = Cy_Buffer();
    const int32_t count = GetItemCount();
    for (int32_t i = 0; i < count; ++i) {
        Cy_ResponseItemPtr item = GetItem(i);
        auto* commItem = dynamic_cast<Cy_CommResItem*>(item.Get());
        if (!commItem || commItem->m_data.IsEmpty())
            continue;
        // A body that came in one piece is shared, not copied.
        if (out.IsEmpty())
            out = commItem->m_data;
        else
            (void)out.Append(commItem->m_data.GetData(), commItem->m_data.GetLength());
    }
    return out;
}

// --- Cy_CommReqObject ---------------------------------------------------------------

const char* Cy_CommReqObject::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_CommReqObject::GetName() const
{
    const char* text = m_url.GetString();
    return text ? text : "";
}

void Cy_CommReqObject::SetName(const char* name)
{
    m_url = name ? name : "";
}

void Cy_CommReqObject::FromObject(const Cy_Object* other)
{
    Cy_RequestObject::FromObject(other);
    if (const auto* source = dynamic_cast<const Cy_CommReqObject*>(other)) {
        m_url = source->m_url;
        m_kind = source->m_kind;
        m_compress = source->m_compress;
        m_referer = source->m_referer;
    }
}

Cy_ResponseItem* Cy_CommReqObject::CreateResponseItem()
{
    return new Cy_CommResItem();
}

int32_t Cy_CommReqObject::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    m_global = global;
    return 0;
}

int32_t Cy_CommReqObject::OnUploadProgress(const Cy_Object*, Cy_Object* info)
{
    Cy_CommResItemPtr item(new Cy_CommResItem());
    item->m_request = this;
    Cy_Variant packet;
    if (info && info->GetVariable("packetsize", packet, 0) == 0 && !packet.IsEmptyOrNull())
        item->m_length = packet.ToInt32();
    FireResponse(CY_RESPONSE_PROCESS, item);
    return 0;
}

int32_t Cy_CommReqObject::OnDownloadProgress(const Cy_Object* sender, Cy_Object* info)
{
    return OnUploadProgress(sender, info);
}

Cy_CommAnyResPtr Cy_CommReqObject::GetCommResponse()
{
    Cy_ResponseObjectPtr main = GetMainResponse();
    return Cy_CommAnyResPtr(dynamic_cast<Cy_CommAnyRes*>(main.Get()));
}

// --- Cy_CommContext -----------------------------------------------------------------

Cy_CommContext::~Cy_CommContext()
{
    std::lock_guard<std::mutex> lock(m_connLock);
    if (m_connection)
        m_connection->Close();
    m_connection.Release();
}

const char* Cy_CommContext::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_CommContext::Stop()
{
    m_state.store(CY_COMM_STOPPED);
    CancelConnection();
    return 0;
}

void Cy_CommContext::CancelConnection()
{
    // Only the cancel flag crosses threads: the worker that owns the
    // connection sees it, fails its transfer and closes the connection.
    std::lock_guard<std::mutex> lock(m_connLock);
    if (m_connection)
        m_connection->CancelCommunication();
}

Cy_ObjectPtrT<Cy_Http> Cy_CommContext::GetConnection()
{
    std::lock_guard<std::mutex> lock(m_connLock);
    return m_connection;
}

void Cy_CommContext::SetConnection(Cy_Http* connection)
{
    Cy_ObjectPtrT<Cy_Http> old;
    {
        std::lock_guard<std::mutex> lock(m_connLock);
        old = m_connection;
        m_connection = connection;
        // A stop that came before the connection was put here still
        // reaches it.
        if (connection && m_state.load() == CY_COMM_STOPPED)
            connection->CancelCommunication();
    }
    if (old && old.Get() != connection)
        old->Close();
}

// --- matching ---------------------------------------------------------------------

namespace {

bool MatchesResponse(Cy_CommAnyRes* response, const Cy_PlatformGlobal* global, const Cy_Object* form, int32_t mode)
{
    if (!response)
        return false;
    if (!form)
        return response->GetPlatformGlobal() == global;
    Cy_Object* own = response->GetForm();
    if (!own)
        return false;
    if (mode == 0) {
        // Parent chains are short; the bound only guards against a cycle.
        int depth = 0;
        for (Cy_Object* at = own; at && depth < 1024; ++depth) {
            if (at == form)
                return true;
            at = Cy_ComponentLookup::Get().ParentFormOf(at);
        }
        return false;
    }
    if (mode == 1) {
        const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
        Cy_Window* window = components.WindowOf(own);
        return window && window == components.WindowOf(form);
    }
    return false;
}

bool MatchesRequest(Cy_RequestObject* request, const Cy_PlatformGlobal* global, const Cy_Object* form, int32_t mode)
{
    if (mode == -1)
        return request != nullptr;
    auto* comm = dynamic_cast<Cy_CommReqObject*>(request);
    if (!comm || comm->GetPlatformGlobal() != global)
        return false;
    return MatchesResponse(comm->GetCommResponse().Get(), global, form, mode);
}

Cy_CommonResourceItem* CommonItemOfRequest(Cy_RequestObject* request, Cy_ObjectPtr& hold)
{
    auto* comm = dynamic_cast<Cy_CommReqObject*>(request);
    Cy_CommAnyResPtr response = comm ? comm->GetCommResponse() : Cy_CommAnyResPtr();
    hold = response ? response->GetTargetObject() : Cy_ObjectPtr();
    return CommonItemOf(hold.Get());
}

}  // namespace

// --- Cy_CommManager2 ----------------------------------------------------------------

Cy_CommManager2::Cy_CommManager2() = default;

Cy_CommManager2::~Cy_CommManager2()
{
    // The workers use this object's virtual operations: they end first.
    StopQueueHandler(-1);
}

Cy_CommManager2& Cy_CommManager2::GetManager()
{
    static Cy_CommManager2 manager;
    return manager;
}

const Cy_XString& Cy_CommManager2::GetInternetVersion()
{
    // libcurl carries every transfer, so its version stands for the
    // Internet library's, written as a file version ("8,1,2").
    static const Cy_XString version = [] {
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        std::string text = info && info->version ? info->version : "";
        for (char& c : text)
            if (c == '.')
                c = ',';
        return Cy_XString(text.c_str());
    }();
    return version;
}

Cy_QueueContext* Cy_CommManager2::CreateQueueContext()
{
    return new Cy_CommContext();
}

int32_t Cy_CommManager2::CreateRequestObject(Cy_RequestObjectPtr& holder)
{
    Cy_CommReqObjectPtr request(new Cy_CommReqObject());
    if (!request)
        return -1;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        request->m_id.store(m_requestCounter++);
    }
    holder = request.Get();
    return 0;
}

int32_t Cy_CommManager2::AbortRequestHandler(Cy_QueueContext* context)
{
    if (auto* comm = dynamic_cast<Cy_CommContext*>(context))
        comm->Stop();
    return 0;
}

Cy_AuthInfoRequestDlg2* Cy_CommManager2::GetAuthRequester()
{
    std::lock_guard<std::mutex> lock(m_onceLock);
    if (!m_authRequester)
        m_authRequester = new Cy_AuthInfoRequestDlg2();
    return m_authRequester.Get();
}

Cy_XString Cy_CommManager2::GetAgent(Cy_PlatformGlobal* global)
{
    std::lock_guard<std::mutex> lock(m_onceLock);
    const Cy_HttpSettings* http = Cy_HttpSettingsOf(global);
    if (m_agent.IsEmpty() && http)
        m_agent = http->GetUserAgent();
    return m_agent;
}

int32_t Cy_CommManager2::Request(int32_t kind, const Cy_XString& url, Cy_VariableArray headers, int32_t compress,
                                 const Cy_XString& entityTag, const Cy_XString& lastModified, const Cy_Buffer& body,
                                 Cy_Object* owner, Cy_RequestObjectPtr& out, const Cy_XString& referer,
                                 int32_t httpTimeout, int32_t httpRetry, int32_t keepAlive, const int32_t* callerState,
                                 const Cy_CommTransferBounds* bounds)
{
    Cy_RequestObjectPtr made;
    if (CreateRequestObject(made) != 0 || !made)
        return 0;
    auto* request = dynamic_cast<Cy_CommReqObject*>(made.Get());
    if (!request)
        return 0;
    auto* response = dynamic_cast<Cy_CommAnyRes*>(owner);
    Cy_PlatformGlobal* global = response ? response->GetPlatformGlobal() : nullptr;
    request->SetPlatformGlobal(global);
    const Cy_HttpSettings* http = Cy_HttpSettingsOf(global);

    request->m_kind = kind;
    request->m_url = url;
    request->SetMainResponse(response);
    request->m_headers = headers;
    request->m_body = body;
    request->m_compress = compress;
    request->m_keepAlive = keepAlive == -1 ? (http ? http->UseHttpKeepAlive() : 0) : keepAlive;
    if (request->m_keepAlive == 1)
        SetWaitTime(-1);
    if (http) {
        request->m_httpTimeout = httpTimeout == -1 ? http->GetHttpTimeout() : httpTimeout;
        request->m_httpRetry = httpRetry == -1 ? http->GetHttpRetry() : httpRetry;
        request->m_proxyTimeout = http->GetProxyTimeout();
        request->m_proxyRetry = http->GetProxyRetry();
    } else {
        if (httpTimeout != -1)
            request->m_httpTimeout = httpTimeout;
        if (httpRetry != -1)
            request->m_httpRetry = httpRetry;
    }
    request->m_entityTag = entityTag;
    request->m_lastModified = lastModified;
    request->m_referer = referer;
    if (bounds) {
        request->m_maxBodyBytes = bounds->maxBodyBytes;
        request->m_fileNameCodePage = bounds->fileNameCodePage;
    }
    out = made;

    AddQueueHandlerIfNoneWaits();

    {
        Cy_CriticalSectionLock lock(&m_lock);
        if (callerState && *callerState == CY_RESPONSE_CANCEL)
            return kErrStoppedByUser;
        Cy_XString key;
        key.Format("%d:%s", request->m_id.load(), url.GetString() ? url.GetString() : "");
        if (FindQueuedRequest(key) >= 0) {
            if (Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global)) {
                const Cy_FmtArg args[] = {Cy_FmtArg(url.GetString())};
                errors->OnSystemError(1, kErrItemExists, int32_t(plat::CurrentThreadId()),
                                      response ? response->GetForm() : nullptr, kUnit, 1444, args);
            }
            return 0;
        }
        if (!AddPendingLocked(key, request))
            return 0;
    }
    // Woken with the lock let go, the handler does not find it still held.
    WakeHandler();
    return 0;
}

int32_t Cy_CommManager2::ProcessRequestHandler(Cy_QueueContext* context)
{
    auto* comm = dynamic_cast<Cy_CommContext*>(context);
    if (!comm)
        return 0;
    Cy_RequestObjectPtr current;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        current = GetCurrentRequest(context);
    }
    auto* request = dynamic_cast<Cy_CommReqObject*>(current.Get());
    if (request && !request->m_url.IsEmpty())
        RunTransfer(comm, request);
    return 0;
}

int32_t Cy_CommManager2::StopRequests(const Cy_PlatformGlobal* global, const Cy_Object* form, int32_t mode)
{
    Cy_CriticalSectionLock lock(&m_lock);
    for (int k = GetQueuedCount() - 1; k >= 0; --k) {
        Cy_RequestObjectPtr request = GetQueuedAt(k);
        if (!MatchesRequest(request.Get(), global, form, mode))
            continue;
        request->SetState(CY_RESPONSE_START);
        request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
        RemoveQueuedAt(k);
    }
    for (int k = 0; k < GetContextCount(); ++k) {
        Cy_QueueContext* context = GetContextAt(k);
        if (!context || !context->m_thread)
            continue;
        Cy_RequestObjectPtr request = GetCurrentRequest(context);
        if (request && MatchesRequest(request.Get(), global, form, mode)) {
            AbortRequestHandler(context);
            if (mode == 0)
                request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
        }
        WakeHandler();
    }
    return 0;
}

int32_t Cy_CommManager2::StopRequestsOfObject(const Cy_PlatformGlobal*, const Cy_Object*, const Cy_Object* object)
{
    if (!object)
        return 0;
    Cy_CriticalSectionLock lock(&m_lock);
    // One still waiting for a worker ends as cancelled too: its owner
    // hears the end of every transfer it started.
    for (int k = GetQueuedCount() - 1; k >= 0; --k) {
        Cy_RequestObjectPtr request = GetQueuedAt(k);
        Cy_ObjectPtr hold;
        Cy_CommonResourceItem* item = CommonItemOfRequest(request.Get(), hold);
        if (!item || item->GetOwnerObject() != object)
            continue;
        request->SetState(CY_RESPONSE_START);
        request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
        RemoveQueuedAt(k);
    }
    for (int k = 0; k < GetContextCount(); ++k) {
        Cy_QueueContext* context = GetContextAt(k);
        if (!context || !context->m_thread || !GetCurrentRequest(context))
            continue;
        Cy_ObjectPtr hold;
        Cy_CommonResourceItem* item = CommonItemOfRequest(GetCurrentRequest(context), hold);
        if (item && item->GetOwnerObject() == object)
            AbortRequestHandler(context);
    }
    return 0;
}

int32_t Cy_CommManager2::StopTransfer(const Cy_RequestObject* transfer)
{
    if (!transfer)
        return 0;
    Cy_CriticalSectionLock lock(&m_lock);
    for (int k = GetQueuedCount() - 1; k >= 0; --k)
        if (GetQueuedAt(k) == transfer) {
            RemoveQueuedAt(k);
            return 1;
        }
    for (int k = 0; k < GetContextCount(); ++k) {
        Cy_QueueContext* context = GetContextAt(k);
        auto* comm = dynamic_cast<Cy_CommContext*>(context);
        if (comm && comm->m_thread && GetCurrentRequest(comm) == transfer) {
            comm->CancelConnection();
            return 1;
        }
    }
    return 0;
}

int32_t Cy_CommManager2::StopAndWaitRequests(const Cy_PlatformGlobal* global, const Cy_Object* form)
{
    std::vector<std::shared_ptr<plat::Thread>> threads;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        for (int k = 0; k < GetContextCount(); ++k) {
            Cy_QueueContext* context = GetContextAt(k);
            if (!context || !context->m_thread || !GetCurrentRequest(context))
                continue;
            if (form) {
                Cy_ObjectPtr hold;
                Cy_CommonResourceItem* item = CommonItemOfRequest(GetCurrentRequest(context), hold);
                Cy_Object* owner = item ? item->GetOwnerObject() : nullptr;
                if (!owner || (owner->GetParentObject() != form && owner->GetRunBaseObject() != form))
                    continue;
            } else {
                // The whole application's stop (its global going): every
                // transfer made for it, as a worker that fails to open
                // reads the global's settings for the error's text.
                const auto* transfer = dynamic_cast<const Cy_CommReqObject*>(GetCurrentRequest(context));
                if (!global || !transfer || transfer->GetPlatformGlobal() != global)
                    continue;
            }
            if (int(threads.size()) < kMaxWaitThreads)
                threads.push_back(context->m_thread);
            AbortRequestHandler(context);
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopWaitMs);
    for (const auto& thread : threads) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        thread->Wait(uint32_t(left.count()));
    }
    return 0;
}

int32_t Cy_CommManager2::HasRequest(const Cy_PlatformGlobal* global, const Cy_Object* form, int32_t mode)
{
    Cy_CriticalSectionLock lock(&m_lock);
    for (int k = 0; k < GetQueuedCount(); ++k)
        if (MatchesRequest(GetQueuedAt(k), global, form, mode))
            return 1;
    for (int k = 0; k < GetContextCount(); ++k) {
        auto* context = dynamic_cast<Cy_CommContext*>(GetContextAt(k));
        if (!context || !context->m_thread || context->m_state.load() == CY_COMM_STOPPED)
            continue;
        if (MatchesRequest(GetCurrentRequest(context), global, form, mode))
            return 1;
    }
    return 0;
}

// --- free functions -----------------------------------------------------------------

int32_t StartCommQueue(int32_t workers, int32_t idleMs)
{
    Cy_CommManager2& manager = Cy_CommManager2::GetManager();
    manager.SetWaitTime(idleMs);
    return manager.StartQueueHandler(workers < INT32_MAX ? workers + 1 : workers);
}

int32_t StopCommQueue(int32_t timeoutMs)
{
    return Cy_CommManager2::GetManager().StopQueueHandler(timeoutMs);
}

int32_t CommRequest(int32_t kind, const Cy_XString& url, const Cy_VariableArray& headers, int32_t compress,
                    const Cy_XString& entityTag, const Cy_XString& lastModified, const Cy_Buffer& body,
                    Cy_Object* owner, Cy_RequestObjectPtr& out, const Cy_XString& referer, int32_t httpTimeout,
                    int32_t httpRetry, int32_t keepAlive, const int32_t* callerState,
                    const Cy_CommTransferBounds* bounds)
{
    return Cy_CommManager2::GetManager().Request(kind, url, headers, compress, entityTag, lastModified, body, owner,
                                                 out, referer, httpTimeout, httpRetry, keepAlive, callerState, bounds);
}

// --- the transfer -------------------------------------------------------------------

namespace {

// A field of a raw response head (the last of that name, any case); the
// connection parses the head into its lists only for a 200, and those lists
// also answer with the request's own fields.
Cy_XString HeadField(const Cy_XString& head, const char* name)
{
    const char* text = head.GetString();
    if (!text)
        return Cy_XString();
    const size_t nameLength = std::strlen(name);
    std::string found;
    bool first = true;
    for (const char* line = text; *line;) {
        const char* end = std::strchr(line, '\n');
        const size_t length = end ? size_t(end - line) : std::strlen(line);
        if (!first && length > nameLength && line[nameLength] == ':' && cy_strnicmp(line, name, int(nameLength)) == 0) {
            std::string value(line + nameLength + 1, length - nameLength - 1);
            const size_t start = value.find_first_not_of(" \t");
            const size_t stop = value.find_last_not_of(" \t\r");
            found = start == std::string::npos ? std::string() : value.substr(start, stop - start + 1);
        }
        first = false;
        if (!end)
            break;
        line = end + 1;
    }
    return Cy_XString(found.c_str());
}

void ReadResponseHeaders(Cy_CommResItem& item, const Cy_XString& head)
{
    item.m_contentType = HeadField(head, "content-type");
    if (HeadField(head, "Transfer-Encoding").CompareNoCase("chunked") == 0) {
        item.m_openLength = 1;
    } else {
        const Cy_XString length = HeadField(head, "Content-Length");
        item.m_openLength = length.IsEmpty() || length == "0" ? 1 : 0;
    }
}

// The text of an HTTP status from the application's catalogue, as UTF-8
// bytes appended to the item's data.
void AppendStatusText(Cy_CommResItem& item, Cy_PlatformGlobal* global, int32_t status, const Cy_Object* object,
                      int line, const Cy_XString& url)
{
    const Cy_HttpSettings* http = Cy_HttpSettingsOf(global);
    if (!http)
        return;
    const Cy_FmtArg args[] = {Cy_FmtArg(url.GetString())};
    AppendText(item.m_data, http->GetHttpErrorMsg(status, object, kUnit, line, args));
}


// Where each road reports a transfer that got no HTTP answer, for the
// error text's source line: a time-out, an unreachable host or protocol,
// another failure of the Internet layer, a failure of another connection.
struct NoAnswerLines {
    int timeout, unreachable, other, foreign;
};

// A transfer without an HTTP answer: a time-out becomes 408 and an
// unreachable host or protocol 400, each with its text; a body past its
// ceiling keeps 223 with the text of a refused request; any other failure
// keeps its error number and gets the 404 text.
int32_t StatusOfNoAnswer(Cy_CommResItem& item, Cy_PlatformGlobal* global, Cy_CommReqObject* request,
                         Cy_Http* connection, int32_t error, const NoAnswerLines& lines)
{
    // A body past its ceiling keeps its number, with the text of a refused
    // request rather than of a missing document.
    if (error == Cy_Http::kErrorBodyTooLarge) {
        AppendStatusText(item, global, 413, request, lines.other, request->m_url);
        return error;
    }
    if (!dynamic_cast<Cy_HttpWininet*>(connection)) {
        AppendStatusText(item, global, 404, request, lines.foreign, request->m_url);
        return error;
    }
    if (error == kInetTimeout || error == 408) {
        AppendStatusText(item, global, 408, request, lines.timeout, request->m_url);
        return 408;
    }
    if (error == kInetNameNotResolved || error == kInetCannotConnectProtocol) {
        AppendStatusText(item, global, 400, request, lines.unreachable, request->m_url);
        return 400;
    }
    AppendStatusText(item, global, 404, request, lines.other, request->m_url);
    return error;
}

// The body of a refused upload or download as the server sent it, up to a
// small ceiling (a longer one is dropped whole): the scripts read the
// server's own message from it. Never written into the download's file.
Cy_Buffer ErrorAnswerBody(Cy_Http& connection, const Cy_HttpSettings* http)
{
    constexpr int64_t kMaxErrorBody = 64 << 10;
    connection.transferKind = 0;
    connection.downloadFile = nullptr;
    connection.SetExchangeLimits(kMaxErrorBody, ExchangeMsOf(http));
    int32_t read = 0;
    for (int steps = 0; steps < 1024 && (read = connection.Read(-1)) > 0; ++steps) {
    }
    Cy_Buffer body;
    if (read == 0)
        body = connection.GetContents().GetContents();
    connection.GetContents().ClearContents();
    return body;
}

}  // namespace

void Cy_CommManager2::ErrorOnOpening(Cy_CommContext* context, Cy_CommReqObject* request, Cy_Http* connection,
                                     int32_t opened)
{
    Cy_PlatformGlobal* global = request->GetPlatformGlobal();
    Cy_CommResItemPtr item(new Cy_CommResItem());
    item->m_request = request;
    int32_t status = connection->GetReturnCode();
    // A kept connection keeps the status of its last answer until another
    // comes: a failed open below 300 got none.
    if (opened < 0 && status < 300)
        status = 0;
    if (status >= 300 && status <= 599) {
        item->m_data = Cy_Buffer();
        // The file transfers tell their script what the server said.
        if (opened >= 0 && (request->m_kind == CY_LOAD_UPLOAD || request->m_kind == CY_LOAD_DOWNLOAD)) {
            item->m_data = ErrorAnswerBody(*connection, Cy_HttpSettingsOf(global));
            item->m_serverBody = 1;
        } else
            AppendStatusText(*item, global, status, request, 871, request->m_url);
    }
    const Cy_XString head = connection->GetResponseHead();
    if (status == 301 || status == 302 || status == 305 || status == 307) {
        item->m_location = HeadField(head, "Location");
    } else if (status == 304) {
        item->m_status = status;
        item->m_entityTag = request->m_entityTag;
        item->m_lastModified = request->m_lastModified;
        request->FireResponse(CY_RESPONSE_END, item);
        return;
    }
    if (status == 0)
        status = StatusOfNoAnswer(*item, global, request, connection, connection->GetLastError(), {914, 919, 922, 929});
    item->m_status = status;
    if (context->m_state.load() == CY_COMM_STOPPED) {
        request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
        context->m_state.store(CY_COMM_READY);
        return;
    }
    request->FireResponse(CY_RESPONSE_ERROR, item);
}

void Cy_CommManager2::ErrorOnReading(Cy_CommContext* context, Cy_CommReqObject* request, Cy_Http* connection)
{
    if (context->m_state.load() == CY_COMM_STOPPED) {
        request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
        context->m_state.store(CY_COMM_READY);
        return;
    }
    Cy_PlatformGlobal* global = request->GetPlatformGlobal();
    Cy_CommResItemPtr item(new Cy_CommResItem());
    item->m_request = request;
    int32_t status = connection->GetReturnCode();
    // The head said 200 but the body failed: the status is the failure's.
    if (status == 200)
        status = 0;
    if (status == 0) {
        status = StatusOfNoAnswer(*item, global, request, connection, connection->GetLastError(),
                                  {1162, 1167, 1170, 1177});
    } else if (status >= 300 && status <= 599) {
        AppendStatusText(*item, global, status, request, 1162, request->m_url);
    }
    item->m_status = status;
    request->FireResponse(CY_RESPONSE_ERROR, item);
}

void Cy_CommManager2::RunTransfer(Cy_CommContext* context, Cy_CommReqObject* request)
{
    Cy_PlatformGlobal* global = request->GetPlatformGlobal();
    Cy_HttpSettings* http = Cy_HttpSettingsOf(global);
    const Cy_AppState* state = Cy_AppStateOf(global);
    const Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global);
    const Cy_XString url = request->m_url;
    const int32_t kind = request->m_kind;
    const int sep = url.Find("://");
    const Cy_XString scheme = sep >= 0 ? url.Left(sep) : Cy_XString();
    const bool secure = scheme.CompareNoCase("https") == 0;

    // A plain transfer keeps the worker's connection; a secure one, or one
    // after a cancelled transfer, gets a fresh object.
    Cy_ObjectPtrT<Cy_Http> connection = context->GetConnection();
    const bool keptSecure = connection && dynamic_cast<Cy_Https*>(connection.Get()) != nullptr;
    if (!connection || keptSecure != secure || secure || connection->cancelled.load() != 0) {
        connection = new Cy_HttpWininet(GetInternetVersion());
        context->SetConnection(connection);
    }
    // A kept connection is told too: it must never write into the file of
    // an earlier download.
    {
        Cy_CommAnyResPtr response = request->GetCommResponse();
        Cy_ObjectPtr target = response ? response->GetTargetObject() : Cy_ObjectPtr();
        Cy_CommonResourceItem* item = CommonItemOf(target.Get());
        connection->downloadFile = item && kind == CY_LOAD_DOWNLOAD ? item->GetDownloadFile() : nullptr;
    }
    if (kind == CY_LOAD_UPLOAD) {
        void* codePage = nullptr;
        (void)connection->ReservedMethod(0, nullptr, 0, &codePage);
        if (codePage)
            *static_cast<int32_t*>(codePage) = request->m_fileNameCodePage > 0 ? request->m_fileNameCodePage : 65001;
    }

    connection->SetAuthRequest(GetAuthRequester());
    // A challenge met in this transfer asks the user on the application's
    // UI thread.
    Cy_AuthInfoRequestDlg2::DialogWindowScope dialogs(state && windows && !state->IsClosing()
                                                          ? windows->GetEngineWindow()
                                                          : nullptr);
    if (http) {
        connection->SetCookieManager(&http->GetCookieManager());
        connection->SetHttpAuth(&http->GetHttpAuthMap());
    }
    const int32_t keepAlive = request->m_keepAlive;
    connection->Init(keepAlive, request->m_httpTimeout, request->m_proxyTimeout, request->m_httpRetry,
                     request->m_proxyRetry);
    int64_t ceiling = BodyCeilingOf(http, kind);
    if (request->m_maxBodyBytes > 0)
        ceiling = std::min(ceiling, request->m_maxBodyBytes);
    connection->SetExchangeLimits(ceiling, ExchangeMsOf(http));

    auto finish = [&] {
        connection->downloadFile = nullptr;
        if (keepAlive == 1 && connection->cancelled.load() == 0) {
            connection->ResetForReconnect();
        } else {
            connection->Close();
            context->SetConnection(nullptr);
        }
    };
    auto stopping = [&] { return GetRunState() == -1 || (state && state->IsDestroying()); };

    Cy_XString method("GET");
    connection->AddHeader("Accept", "*/*", 1);
    connection->AddHeader("Cache-Control", "no-cache", 1);
    connection->AddHeader("Accept-Encoding", "gzip, deflate", 1);
    if (!request->m_referer.IsEmpty())
        connection->AddHeader("Referer", request->m_referer, 1);

    if (stopping()) {
        request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
        finish();
        return;
    }

    const bool ownOrigin = IsApplicationOrigin(http, url);
    Cy_GlobalVariableContext* variables = http ? http->GetGlobalVariableContext() : nullptr;
    if (ownOrigin && variables) {
        Cy_VariableArray shared;
        variables->CopyFromSharedVariableList(shared);
        connection->AddSharedtoCookie(url, shared);
    }

    connection->SetAgent(GetAgent(global));
    if (!request->m_entityTag.IsEmpty())
        connection->AddHeader("If-None-Match", request->m_entityTag, 1);
    if (!request->m_lastModified.IsEmpty())
        connection->AddHeader("If-Modified-Since", request->m_lastModified, 1);

    Cy_Buffer body = request->m_body;
    if (kind != CY_LOAD_DOWNLOAD && !body.IsEmpty()) {
        method = "POST";
        if (request->m_compress == 1) {
            Cy_Compress compressor;
            Cy_Buffer packed;
            if (compressor.Encode(body, packed, -1) >= 0)
                body = packed;
        }
        if (kind == CY_LOAD_FORM || kind == CY_LOAD_XML) {
            connection->AddHeader("Content-Type", "text/xml; charset=UTF-8", 1);
            connection->GetContents().AddContents(body);
        } else if (kind == CY_LOAD_UPLOAD) {
            method = "MULTI";
            connection->GenerateBoundary();
            Cy_XString type;
            type.Format("multipart/form-data; boundary=%s", connection->GetBoundary().GetString());
            connection->AddHeader("Content-Type", type, 1);
        } else {
            connection->AddHeader("Content-Type", "application/octet-stream", 1);
            connection->GetContents().AddContents(body);
        }
    }
    // A body goes out once: no attempt sends it again, whatever comes back.
    const bool sendsBody = method != "GET";

    const Cy_VariableArray& headers = request->m_headers;
    for (int i = 0; i < headers.GetSize(); ++i)
        if (const Cy_Variable* header = headers.GetAt(i))
            connection->AddHeader(header->name, header->value.ToString(), 1);

    Cy_EventObject* uploadEvent = kind == CY_LOAD_UPLOAD ? connection->GetUploadEvent() : nullptr;
    Cy_EventObject* downloadEvent = kind == CY_LOAD_DOWNLOAD ? connection->GetDownloadEvent() : nullptr;
    if (uploadEvent)
        uploadEvent->AddHandler(request, CyEventHandler(&Cy_CommReqObject::OnUploadProgress));
    if (downloadEvent)
        downloadEvent->AddHandler(request, CyEventHandler(&Cy_CommReqObject::OnDownloadProgress));
    auto detach = [&](Cy_EventObject*& event) {
        if (event)
            event->RemoveHandler(request);
        event = nullptr;
    };

    int32_t attempts = sendsBody ? 1 : std::max<int32_t>(1, request->m_httpRetry);
    for (;;) {
        --attempts;
        connection->transferKind = kind;
        const int32_t opened = connection->Open(url, method, body, sendsBody ? 0 : -1, -1);
        if (kind == CY_LOAD_UPLOAD || kind == CY_LOAD_DOWNLOAD) {
            if (http)
                http->SetTransferSize(connection->GetContentLength());
        }
        if (kind == CY_LOAD_UPLOAD)
            detach(uploadEvent);
        if (GetRunState() == -1) {
            request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
            break;
        }
        if (opened < 0 || connection->GetReturnCode() != 200) {
            ErrorOnOpening(context, request, connection, opened);
            break;
        }

        const Cy_XString head = connection->GetResponseHead();
        const Cy_XString encoding = connection->GetContents().GetContentsEncodingType();
        const Cy_XString announced = HeadField(head, "Content-Length");
        int64_t received = 0;
        int32_t read = 0;
        for (;;) {
            if (context->m_state.load() == CY_COMM_STOPPED) {
                read = -1;
                break;
            }
            read = kind == CY_LOAD_DOWNLOAD ? connection->ReadStep(-1) : connection->Read(-1);
            if (read <= 0)
                break;
            Cy_CommResItemPtr item(new Cy_CommResItem());
            item->m_request = request;
            item->m_data = connection->GetContents().GetContents();
            connection->GetContents().CutContents(item->m_data.GetLength());
            ReadResponseHeaders(*item, head);
            item->m_contentEncoding = encoding;
            item->m_length = announced.IsEmpty() ? 0 : HeaderNumber(announced);
            received += item->m_data.GetLength();
            request->FireResponse(CY_RESPONSE_PROCESS, item);
            if (kind == CY_LOAD_DOWNLOAD)
                detach(downloadEvent);
        }

        if (stopping()) {
            request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
            break;
        }
        if (ownOrigin && variables) {
            Cy_VariableArray cookies;
            connection->SaveCookietoShared(url, cookies, 1);
            variables->CopyToSharedVariableList(cookies, http->AddCookieToVariable() == 0 ? 1 : 0);
        }
        if (keepAlive != 1)
            connection->Close();
        if (read < 0) {
            ErrorOnReading(context, request, connection);
            break;
        }
        if (connection->GetContents().GetContentsLength() > 0) {
            Cy_CommResItemPtr item(new Cy_CommResItem());
            item->m_request = request;
            item->m_data = connection->GetContents().GetContents();
            connection->GetContents().CutContents(item->m_data.GetLength());
            item->m_contentEncoding = encoding;
            received += item->m_data.GetLength();
            request->FireResponse(CY_RESPONSE_PROCESS, item);
        }
        if (received != 0) {
            Cy_CommResItemPtr item(new Cy_CommResItem());
            ReadResponseHeaders(*item, head);
            item->m_request = request;
            item->m_entityTag = HeadField(head, "Etag");
            item->m_lastModified = HeadField(head, "Last-Modified");
            item->m_status = 200;
            item->m_contentEncoding = encoding;
            request->FireResponse(CY_RESPONSE_END, item);
            break;
        }
        // Nothing came: a GET is fetched again while attempts remain; a
        // request with a body has only its one attempt.
        connection->Close();
        if (attempts > 0)
            continue;
        Cy_CommResItemPtr item(new Cy_CommResItem());
        item->m_request = request;
        item->m_status = 204;
        request->FireResponse(CY_RESPONSE_ERROR, item);
        break;
    }
    detach(uploadEvent);
    detach(downloadEvent);
    finish();
    // A stop that came after the transfer had reported its end is spent.
    context->m_state.store(CY_COMM_READY);
}
