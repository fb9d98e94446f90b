// The communication manager's jobs: sending a load's request on a
// communication worker, reading the answer, and queueing the results back
// to the load queue.
#include "lumengine/comm/Cy_CommManager.h"

#include "lumengine/comm/Cy_TraceLine.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace lumrt {

namespace {

// The body as one gzip member (the form the decoders recognise by its
// first two bytes); false when zlib fails.
bool GzipInto(const Cy_Buffer& in, Cy_Buffer& out)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const uLong bound = deflateBound(&stream, static_cast<uLong>(in.GetLength())) + 32;
    uint8_t* bytes = out.GetSafeBuff(static_cast<int32_t>(bound));
    if (!bytes) {
        deflateEnd(&stream);
        return false;
    }
    stream.next_in = const_cast<Bytef*>(in.GetData());
    stream.avail_in = static_cast<uInt>(in.GetLength());
    stream.next_out = bytes;
    stream.avail_out = static_cast<uInt>(bound);
    const int result = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return false;
    out.GetSafeBuff(static_cast<int32_t>(written));
    return true;
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 305 || status == 307;
}

}  // namespace

void Cy_CommQueueCtx::Stop()
{
    if (m_http)
        m_http->AbortRequest();
}

Cy_CommManager& Cy_CommManager::Get()
{
    static Cy_CommManager manager;
    return manager;
}

void Cy_CommManager::SetQueues(Cy_QueueManager* loadQueue, Cy_QueueManager* commQueue)
{
    m_loadQueue = loadQueue;
    m_commQueue = commQueue;
}

int Cy_CommManager::NextNumber()
{
    // The counter serves jobs queued under two different queue locks, so
    // it has a lock of its own.
    plat::CriticalSectionLock lock(m_lock);
    return m_counter++;
}

Cy_QueueContext* Cy_CommManager::CreateQueueContext()
{
    auto* context = new Cy_CommQueueCtx();
    if (!context)
        return nullptr;
    context->m_http = new Cy_Http();
    if (!context->m_http) {
        delete context;
        return nullptr;
    }
    return context;
}

Cy_Http* Cy_CommManager::HttpOf(Cy_RequestObject* request)
{
    auto* context = dynamic_cast<Cy_CommQueueCtx*>(request->m_queueContext);
    return context ? context->m_http.Get() : nullptr;
}

int Cy_CommManager::CreateCommRequest(const Cy_XString& url, Cy_CommLoadRequest* load)
{
    Cy_ObjectPtrT<Cy_CommRequestObject> request(new Cy_CommRequestObject());
    if (!request)
        return -1;
    request->SetName(url);
    request->m_owner = this;
    request->m_id = NextNumber();
    request->m_load = load;
    return AddJob(url, JOB_COMMREQUEST, request.Get(), kNoJobArgument);
}

int Cy_CommManager::AddJob(const Cy_XString& name, int kind, Cy_RequestObject* request, int argument)
{
    Cy_QueueManager& loadQueue = m_loadQueue ? *m_loadQueue : GetLoadQueue();
    Cy_QueueManager& commQueue = m_commQueue ? *m_commQueue : GetCommQueue();
    Cy_XString jobName;
    int result = -1;
    if (kind == JOB_COMMREQUEST || kind == JOB_COMMRESPONSE) {
        plat::CriticalSectionLock lock(commQueue.GetLock());
        jobName.Format(kind == JOB_COMMREQUEST ? u"CREQ%d%s" : u"CREP%d%s", NextNumber(), name.GetString());
        result = commQueue.AddJob(jobName, kind, request, kNoJobArgument);
        if (result == 0)
            commQueue.SignalQueue();
        if (result != 0 && kind == JOB_COMMRESPONSE) {
            Cy_XString text;
            text.Format(u"FAIL Cy_CommManager::AddJob JOB_COMMRESPONSE [%s]\n", name.GetString());
            TraceDebug(text, kTraceDebugLevel);
        }
        return result;
    }
    if (kind != JOB_LOADRESPONSE)
        return -1;
    auto* comm = static_cast<Cy_CommRequestObject*>(request);
    plat::CriticalSectionLock lock(loadQueue.GetLock());
    jobName.Format(u"LREP%d%s", NextNumber(), name.GetString());
    result = loadQueue.AddJob(jobName, kind, comm->m_load.Get(), argument);
    if (result == 0) {
        loadQueue.SignalQueue();
    } else {
        Cy_XString text;
        text.Format(u"FAIL Cy_CommManager::AddJob JOB_LOADRESPONSE [%s]\n", name.GetString());
        TraceDebug(text, kTraceDebugLevel);
    }
    return result;
}

void Cy_CommManager::AddRequestHeaders(Cy_Http* http, Cy_CommLoadRequest* load)
{
    http->AddHeader(Cy_XString(u"Cache-Control"), Cy_XString(u"no-cache"));
    http->AddHeader(Cy_XString(u"Connection"), Cy_XString(load->m_keepAlive ? u"Keep-Alive" : u"Close"));
    if (load->m_compress)
        http->AddHeader(Cy_XString(u"Accept-Encoding"), Cy_XString(u"gzip, deflate"));
    if (load->Kind() == kLoadKindUpload) {
        http->MakeBoundary();
        Cy_XString type;
        type.Format(u"multipart/form-data; boundary=%s", http->GetBoundary().GetString());
        http->AddHeader(Cy_XString(u"Content-Type"), type);
    } else if (load->Kind() == kLoadKindDownload) {
        // A download names no content type.
    } else if (load->Format() == kLoadFormatBinary) {
        http->AddHeader(Cy_XString(u"Content-Type"), Cy_XString(u"application/octet-stream"));
    } else {
        http->AddHeader(Cy_XString(u"Content-Type"), Cy_XString(u"text/xml"));
    }
    if (!load->m_baseUrl.IsEmpty())
        http->AddHeader(Cy_XString(u"Referer"), load->m_baseUrl);
    if (!load->m_etag.IsEmpty())
        http->AddHeader(Cy_XString(u"If-None-Match"), load->m_etag);
    if (!load->m_lastModified.IsEmpty())
        http->AddHeader(Cy_XString(u"If-Modified-Since"), load->m_lastModified);
    for (const auto& header : load->m_headers)
        http->AddHeader(header.first, header.second);
}

int Cy_CommManager::Fail(Cy_CommRequestObject* request, Cy_Http* http, bool opened)
{
    Cy_CommLoadRequest* load = request->m_load.Get();
    const int status = http->QueryStatusCode();
    load->m_statusCode = status > 0 ? status : 500;
    load->m_errorText = http->GetErrorText();
    if (opened)
        http->CloseRequest(1);
    load->SetCommRequest(nullptr);
    load->FireResponse(kRequestFailed, nullptr);
    return -1;
}

int Cy_CommManager::ProcessRequest(Cy_RequestObject* object, int argument)
{
    (void)argument;
    Cy_ObjectPtrT<Cy_CommRequestObject> request(static_cast<Cy_CommRequestObject*>(object));
    Cy_ObjectPtrT<Cy_CommLoadRequest> load = request->m_load;
    Cy_Http* http = HttpOf(object);
    if (!load || !http)
        return -1;
    load->SetCommRequest(request.Get());
    if (load->IsCancelled() || request->GetState() == kRequestCancelled) {
        load->SetCommRequest(nullptr);
        return 0;
    }
    Cy_XString method(u"GET");
    if (load->Kind() != kLoadKindDownload && !load->m_body.IsEmpty()) {
        method = u"POST";
        if (load->m_compress) {
            if (!GzipInto(load->m_body, http->GetBody()))
                http->GetBody() = load->m_body;
        } else {
            http->GetBody() = load->m_body;
        }
    }
    http->SetCookieManager(load->m_cookieManager);
    if (http->OpenRequest(method, request->GetName(), 30, 0, load->m_connectTimeout, 0, load->m_keepAlive,
                          load->m_trace) != 0)
        return Fail(request.Get(), http, false);
    // The body was stored before the open, which keeps it.
    http->AddCookieHeader(load->m_startUrl);
    AddRequestHeaders(http, load.Get());
    const bool multipart = load->Format() == kLoadFormatMultipart && load->Kind() == kLoadKindUpload;
    for (int sends = 0;; ++sends) {
        const int sent = multipart ? http->SendMultipartRequest() : http->SendRequest();
        if (sent != 0)
            return Fail(request.Get(), http, true);
        if (load->IsCancelled() || request->GetState() == kRequestCancelled) {
            http->CloseRequest(1);
            load->SetCommRequest(nullptr);
            return 0;
        }
        const int result = ProcessResponse(request.Get(), 0);
        if (result != -1000 || sends + 1 >= kMaxResends)
            break;
    }
    load->SetCommRequest(nullptr);
    return 0;
}

int Cy_CommManager::ProcessResponse(Cy_RequestObject* object, int argument)
{
    (void)argument;
    Cy_ObjectPtrT<Cy_CommRequestObject> request(static_cast<Cy_CommRequestObject*>(object));
    Cy_ObjectPtrT<Cy_CommLoadRequest> load = request->m_load;
    Cy_Http* http = HttpOf(object);
    if (!load || !http)
        return -1;
    auto cancelled = [&] { return load->IsCancelled() || request->GetState() == kRequestCancelled; };
    if (cancelled()) {
        http->CloseRequest(1);
        return 0;
    }
    const int status = http->QueryStatusCode();
    load->m_statusCode = status > 0 ? status : 500;
    if (cancelled()) {
        http->CloseRequest(1);
        return 0;
    }
    const Cy_XString& name = request->GetName();
    if (status == 200) {
        http->QueryHeader(HTTP_QUERY_ETAG, load->m_etag);
        http->QueryHeader(HTTP_QUERY_LAST_MODIFIED, load->m_lastModified);
        Cy_XString cookies;
        http->GetResponseCookies(name, cookies);
        if (!cookies.IsEmpty())
            load->SetResponseCookies(cookies);
        const int read = ReadResponseBody(request.Get(), http);
        AddJob(name, JOB_LOADRESPONSE, request.Get(), cancelled() ? -9 : read < 0 ? -1 : 1);
        http->EndRequest();
        return 0;
    }
    if (status == 304) {
        AddJob(name, JOB_LOADRESPONSE, request.Get(), 1);
        http->EndRequest();
        return 0;
    }
    // A redirect that was not followed fails like any other status: the
    // error text names where it pointed.
    const int result = IsRedirect(status) ? -1 : http->HandleStatus(status);
    if (result == -1000)
        return -1000;
    load->m_statusCode = status > 0 ? status : 500;
    http->QueryHeader(HTTP_QUERY_LOCATION, load->m_errorText);
    AddJob(name, JOB_LOADRESPONSE, request.Get(), -1);
    http->EndRequest();
    return result;
}

int Cy_CommManager::ReadResponseBody(Cy_CommRequestObject* request, Cy_Http* http)
{
    Cy_CommLoadRequest* load = request->m_load.Get();
    uint32_t length = 0;
    const bool known = http->GetContentLength(length) == 1;
    std::unique_ptr<FILE, int (*)(FILE*)> file(nullptr, &fclose);
    const bool download = load->Kind() == kLoadKindDownload && !load->m_body.IsEmpty();
    if (download) {
        Cy_XString path;
        path.SetUtf8(reinterpret_cast<const char*>(load->m_body.GetData()), load->m_body.GetLength());
        file.reset(fopen(path.ToUtf8String().c_str(), "wb"));
        if (!file)
            return -1;
    }
    if (known && length == 0)
        return 0;
    int64_t total = 0;
    for (;;) {
        Cy_Buffer block;
        const int got = http->ReadResponse(block);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
        if (download) {
            if (fwrite(block.GetData(), 1, size_t(got), file.get()) != size_t(got))
                return -1;
        } else {
            Cy_ObjectPtrT<Cy_LoadResponseItem> item(new Cy_LoadResponseItem(block));
            if (!item)
                return -1;
            load->AddPendingItem(item.Get());
            AddJob(request->GetName(), JOB_LOADRESPONSE, request, 4);
        }
        if (load->IsCancelled())
            break;
        if (known && total >= length)
            break;
    }
    if (file && fclose(file.release()) != 0)
        return -1;
    return static_cast<int>(total);
}

}  // namespace lumrt
