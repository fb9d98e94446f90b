// The load manager's road: RequestLoad on the script thread, the request
// and response jobs on the load workers, and the cancel of a load.
#include "lumengine/comm/Cy_LoadManager.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_CommManager.h"
#include "lumengine/comm/Cy_QueueManager.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumv8base/io/Cy_File.h"

namespace lumrt {

namespace {

// Wraps the member call in a free function, since SendFn is a plain function pointer and cannot
// carry an object.
int SendThroughCommManager(const Cy_XString& url, Cy_LoadRequestObject* load)
{
    return Cy_CommManager::Get().CreateCommRequest(url, load);
}

}  // namespace

Cy_LoadManager::SendFn Cy_LoadManager::s_sender = &SendThroughCommManager;

// Null falls back to the communication manager, so s_sender always holds a callable function.
// Workers read the pointer without a lock, so change it only while no load job runs.
void Cy_LoadManager::SetSender(SendFn sender) { s_sender = sender ? sender : &SendThroughCommManager; }

Cy_LoadManager& GetLoadManager()
{
    // Built on the first call; the language makes that first construction happen once even when
    // several threads arrive together.
    static Cy_LoadManager manager;
    return manager;
}

namespace {

// The file a "file://" URL names: "file:///tmp/a" is /tmp/a, and
// "file://C:/fw/a.js" the engine path C:/fw/a.js.
Cy_XString FileOfUrl(const Cy_XString& url) { return url.Mid(7); }

}  // namespace

Cy_XString Cy_LoadManager::SandboxNotice(const Cy_XString& url)
{
    return Cy_XString(u"Try to Access Unsafe Domain.\nPlease note.\n\n") + url;
}

bool Cy_LoadManager::IsLocalHostUrl(const Cy_XString& url)
{
    // The host itself, not a text search: http://localhost.evil.example/
    // is somebody else's machine.
    Cy_XString host = Cy_SystemUtil::GetUrlHost(url);
    // Strips the brackets of an IPv6 host: "[::1]" has length 5, so Mid(1, 3) leaves "::1". The
    // length test keeps "[]" from becoming an empty host.
    if (host.GetLength() > 2 && host.GetAt(0) == u'[' && host.GetAt(host.GetLength() - 1) == u']')
        host = host.Mid(1, host.GetLength() - 2);
    return host.CompareNoCase(u"localhost") == 0 || host == u"127.0.0.1";
}

// Returns 0 when the load was served at once or queued, and -1 when it was refused, its file gave
// no bytes or its job name was taken. The request is put in out before any of these checks, so the
// caller can read status and error text from it after a failure too.
int Cy_LoadManager::RequestLoad(const Cy_XString& url, Cy_ResourceItem* item, Cy_ResourceManager* manager,
                                int32_t cacheLevel, const Cy_XString& version, int async, int compress,
                                int32_t kept1, int32_t kept2, int32_t connectTimeout, int32_t kept3, int keepAlive,
                                int trace, const Cy_Buffer& body, const Cy_XString& baseUrl, Cy_LoadHost* host,
                                Cy_ObjectPtrT<Cy_LoadRequestObject>& out)
{
    out = new Cy_LoadRequestObject;
    Cy_LoadRequestObject* request = out.Get();
    if (!request)
        return -1;
    request->m_host = host;
    request->m_global = host ? host->GetPlatformGlobal() : nullptr;
    request->m_resourceItem = item;
    // From here item and request hold each other. An end hook breaks the tie through Finished; a
    // return that runs no end hook has to call ClearRequest itself.
    if (item)
        item->SetRequest(request);
    request->m_async = async;
    request->m_resourceManager = manager;
    request->SetName(url);
    request->m_type = item ? uint16_t(item->m_kind) : 0;
    request->m_version = version;
    request->m_passThrough[0] = kept1;
    request->m_passThrough[1] = kept2;
    request->m_passThrough[2] = kept3;
    request->m_connectTimeout = connectTimeout;
    request->m_keepAlive = keepAlive;
    request->m_trace = trace;
    request->m_owner = this;
    request->m_cacheLevel = cacheLevel;

    Cy_XString trimmed = url;
    trimmed.TrimLeft();
    // Asked at most once: the answer may have needed a name resolved.
    int foreign = -1;
    // Uses host unchecked, so call it only where host is known to be set.
    const auto isForeign = [&] {
        if (foreign < 0)
            foreign = host->CheckValidDomain(trimmed) != 0 ? 1 : 0;
        return foreign == 1;
    };
    if (host) {
        request->m_cookieManager = host->GetCookieManager();
        // The application's cookies go to its own domain only, never to
        // whatever host a script names.
        if (request->m_cookieManager && !isForeign())
            request->m_startUrl = host->GetStartUrl();
    }

    // The sandbox: once the environment is prepared, a load outside the
    // application's domain needs a trusted domain or the user's yes.
    if (host && host->IsEnvironmentPrepared() && !IsLocalHostUrl(host->GetApplicationUrl()) && isForeign()) {
        // A denied access level refuses without a question; the user is asked only when access is
        // permitted but the domain is not trusted.
        if (host->IsAccessPermitted(1) == 0 ||
            (host->IsTrustDomain(trimmed) == 0 && host->ConfirmUntrustedAccess(trimmed, 1) == 0)) {
            host->ShowSandboxNotice(SandboxNotice(trimmed));
            if (item)
                item->ClearRequest();
            return -1;
        }
    }

    Cy_Buffer served;
    if (trimmed.GetLength() >= 7 && trimmed.Left(7).CompareNoCase(u"file://") == 0) {
        (void)request->OnStartResponse();
        const Cy_XString path = FileOfUrl(trimmed);
        const bool allowed = !host || !host->IsEnvironmentPrepared() || host->CheckFileAccess(path) == 0;
        // A refused file fails as an unreadable one, its bytes unread.
        const int32_t read = allowed ? Cy_File::ReadFile(path, served) : -1;
        // An empty file fails like an unreadable one. The read result becomes the status code, and
        // bytes left in served become the error text, with the URL in their place when there are
        // none.
        if (read <= 0) {
            Cy_ObjectPtrT<Cy_LoadResponseItem> failed(new Cy_LoadResponseItem(served));
            request->m_statusCode = read;
            Cy_XString text;
            if (!served.IsEmpty())
                (void)text.SetUtf8(reinterpret_cast<const char*>(served.GetData()), served.GetLength());
            request->m_errorText = text.IsEmpty() ? trimmed : text;
            (void)request->OnError(failed.Get());
            return -1;
        }
        request->m_cacheState = kCacheStateFresh;
    } else {
        Cy_CacheManager* cache = host ? host->GetCacheManager() : nullptr;
        int32_t length = 0;
        request->m_cacheState = cache ? cache->CheckCache(trimmed, cacheLevel, version, request->m_etag,
                                                          request->m_lastModified, served, length)
                                      : kCacheStateNone;
    }
    // Local files and fresh cache entries both end here, on the caller's thread. The response list
    // is still empty, so OnEndResponse takes the bytes straight from this item, and the completion
    // event is set before the return.
    if (request->m_cacheState == kCacheStateFresh) {
        Cy_ObjectPtrT<Cy_LoadResponseItem> whole(new Cy_LoadResponseItem(served));
        (void)request->OnEndResponse(whole.Get());
        return 0;
    }

    Cy_QueueManager& queue = GetLoadQueue();
    {
        plat::CriticalSectionLock held(queue.GetLock());
        request->m_id = m_counter++;
    }
    // These fields must be filled before AddLoadJob: a worker may take the request as soon as the
    // queue lock is released.
    request->m_compress = compress;
    request->m_baseUrl = baseUrl;
    request->m_body = body;
    const int queued = AddLoadJob(trimmed, 0, request);
    // No worker will run an end hook for a job that was not queued, so the tie to the item is cut
    // here.
    if (queued != 0 && item)
        item->ClearRequest();
    return queued;
}

int Cy_LoadManager::AddLoadJob(const Cy_XString& name, int flag, Cy_LoadRequestObject* request)
{
    if (flag)
        return -1;
    Cy_QueueManager& queue = GetLoadQueue();
    plat::CriticalSectionLock held(queue.GetLock());
    Cy_XString job;
    (void)job.Format(u"LREQ%d%s", request->m_id, name.GetString());
    const int result = queue.AddJob(job, JOB_LOADREQUEST, request, kNoJobArgument);
    // One signal is enough for a new job: a worker that takes a job sets the event again while
    // others remain.
    if (result == 0)
        queue.SignalQueue();
    return result;
}

int Cy_LoadManager::ProcessRequest(Cy_RequestObject* base, int)
{
    // Keeps the request alive to the end of the call, even if a hook drops the last other
    // reference.
    Cy_ObjectPtrT<Cy_RequestObject> hold(base);
    auto* request = dynamic_cast<Cy_LoadRequestObject*>(base);
    if (!request)
        return -1;
    if (request->GetState() == kRequestCancelled) {
        (void)request->FireResponse(kRequestCancelled, nullptr);
        return 0;
    }
    (void)request->FireResponse(kRequestStarted, nullptr);
    // The adaptor may rewrite this copy; the request's name stays as asked, and the cache is keyed
    // by it.
    Cy_XString url = request->GetName();
    if ((request->m_type & 0xFF) == kResourceDataset && request->m_host)
        request->m_host->RunProtocolAdaptor(url, request);
    if (!s_sender) {
        request->m_statusCode = 500;
        (void)request->FireResponse(kRequestFailed, nullptr);
        return -1;
    }
    // Any failure is folded to -1, because a result below -1 makes the worker loop end its thread.
    return s_sender(url, request) == 0 ? 0 : -1;
}

int Cy_LoadManager::ProcessResponse(Cy_RequestObject* base, int code)
{
    Cy_ObjectPtrT<Cy_RequestObject> hold(base);
    auto* request = dynamic_cast<Cy_LoadRequestObject*>(base);
    if (!request)
        return -1;
    if (request->GetState() == kRequestCancelled) {
        (void)request->FireResponse(kRequestCancelled, nullptr);
        return 0;
    }
    // Recursive, because the end hook can take the same lock again in BuildResponseData.
    std::lock_guard<std::recursive_mutex> held(request->GetLoadLock());
    if (code != kRequestReceiving && code != kRequestCompleted && code != kRequestFailed)
        return 0;
    // One job delivers everything pending. With three blocks and a completed code, the first two
    // go out as progress and the third with the end; with a receiving code all three are progress.
    std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> items = request->TakePendingItems();
    // A block still pending at the end is progress that came late: it is
    // delivered before the end, in order, so none is lost.
    const size_t progress = code == kRequestReceiving || items.empty() ? items.size() : items.size() - 1;
    for (size_t i = 0; i < progress; ++i)
        (void)request->FireResponse(kRequestReceiving, items[i].Get());
    // With nothing pending, the end is still fired, with a null item.
    if (code != kRequestReceiving)
        (void)request->FireResponse(code, progress < items.size() ? items.back().Get() : nullptr);
    return 0;
}

int Cy_LoadManager::CancelLoad(Cy_LoadRequestObject* request)
{
    if (!request)
        return 0;
    const int32_t state = request->GetState();
    if (state == kRequestCompleted || state == kRequestCancelled)
        return 0;
    const int32_t commState = request->GetCommState();
    if (commState == kRequestCompleted || commState == kRequestCancelled)
        return 0;
    // The exchange is stopped first, then the state is set before the job is queued, so the worker
    // that takes it fires the cancel instead of sending. If the load's first job still waits under
    // the same name, the add is refused and that job meets the cancelled state itself.
    request->CancelComm();
    (void)request->Cancel();
    (void)AddLoadJob(request->GetName(), 0, request);
    return 0;
}

}  // namespace lumrt
