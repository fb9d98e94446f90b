// The communication manager's jobs: sending a load's request on a
// communication worker, reading the answer, and queueing the results back
// to the load queue.
#include "lumengine/comm/Cy_CommManager.h"

#include "lumengine/comm/Cy_TraceLine.h"

#include <zlib.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
    // A cancel breaks the transfer off: that is the cancel's end, not a
    // failure, and the load stays cancelled.
    if (load->IsCancelled() || request->GetState() == kRequestCancelled)
        return 0;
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

namespace {

// A download goes to a temporary file beside its target and is renamed
// over it only once the whole body arrived, so a broken transfer leaves
// nothing half-written under the target's name.
class DownloadFile {
public:
    ~DownloadFile() { Discard(); }
    bool Open(const std::string& target)
    {
        m_target = target;
        m_temp = target + ".partXXXXXX";
        const int fd = mkstemp(m_temp.data());
        if (fd < 0) {
            m_temp.clear();
            return false;
        }
        m_file = fdopen(fd, "wb");
        if (!m_file) {
            close(fd);
            Discard();
            return false;
        }
        return true;
    }
    bool Write(const uint8_t* bytes, size_t count) { return fwrite(bytes, 1, count, m_file) == count; }
    bool Commit()
    {
        FILE* file = m_file;
        m_file = nullptr;
        if (fclose(file) != 0 || rename(m_temp.c_str(), m_target.c_str()) != 0)
            return false;
        m_temp.clear();
        return true;
    }
    void Discard()
    {
        if (m_file)
            fclose(m_file);
        m_file = nullptr;
        if (!m_temp.empty())
            unlink(m_temp.c_str());
        m_temp.clear();
    }

private:
    std::string m_target;
    std::string m_temp;
    FILE* m_file = nullptr;
};

}  // namespace

int Cy_CommManager::ReadResponseBody(Cy_CommRequestObject* request, Cy_Http* http)
{
    Cy_CommLoadRequest* load = request->m_load.Get();
    uint32_t length = 0;
    const bool known = http->GetContentLength(length) == 1;
    DownloadFile file;
    const bool download = load->Kind() == kLoadKindDownload && !load->m_body.IsEmpty();
    if (download) {
        Cy_XString path;
        path.SetUtf8(reinterpret_cast<const char*>(load->m_body.GetData()), load->m_body.GetLength());
        if (!file.Open(path.ToUtf8String()))
            return -1;
    }
    int64_t total = 0;
    while (!(known && total >= length)) {
        Cy_Buffer block;
        const int got = http->ReadResponse(block);
        if (got < 0) {
            // The head said 200, but the body broke off (a stall, the byte
            // ceiling): the load fails with the client's code and text.
            const int status = http->GetStatus();
            load->m_statusCode = status > 0 && status != 200 ? status : 500;
            load->m_errorText = http->GetErrorText();
            return -1;
        }
        if (got == 0)
            break;
        total += got;
        if (download) {
            if (!file.Write(block.GetData(), size_t(got)))
                return -1;
        } else {
            Cy_ObjectPtrT<Cy_LoadResponseItem> item(new Cy_LoadResponseItem(block));
            if (!item)
                return -1;
            load->AddPendingItem(item.Get());
            AddJob(request->GetName(), JOB_LOADRESPONSE, request, 4);
        }
        if (load->IsCancelled())
            return static_cast<int>(total);
    }
    if (download && !file.Commit())
        return -1;
    return static_cast<int>(total);
}

}  // namespace lumrt
