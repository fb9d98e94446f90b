// Cy_FileTransferService: starting, watching and stopping file transfers.
//
// A job's life:
//   1. The start checks everything local first (URL, trust, paths, the
//      temporary file) and queues the request; a refusal tells nothing.
//   2. The worker thread fires the transfer's events on the job: progress
//      (an item without data), answer bytes (an upload's), then exactly one
//      of end, error, cancel or termination. The first final event ends
//      the job: the temporary file is renamed onto the target or removed,
//      on the worker thread, before the end is reported.
//   3. Every report goes into the job's queue. An asynchronous job posts
//      one message per report to the platform window, whose thread takes
//      the reports in order and tells the listener; a synchronous start
//      takes them itself while it waits, on the calling thread.
//   4. The listener is let go on the thread that told it the end.
#include "lumcore/PlatformLib/App/Cy_FileTransferService.h"

#include "lumbase/io/Cy_File.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Comm/Cy_AuthInfoRequestDlg2.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Resource/Cy_CommonResourceItem.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumnet/Cy_Http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemPath(const Cy_XString& enginePath)
{
    const Cy_XString path = Cy_File::ToSystemPath(enginePath.GetString() ? enginePath.GetString() : "");
    return path.GetString() ? path.GetString() : "";
}

bool IsLink(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsRegularFile(const std::string& path, int64_t& size)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    size = int64_t(info.st_size);
    return true;
}

// A name beside the target that nobody else uses: the caller creates it
// exclusively and tries again when it exists after all.
std::string TemporaryName(const std::string& target, int attempt)
{
    static std::atomic<uint32_t> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const auto ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%d.%llx.%u.%d.part", int(::getpid()), (unsigned long long)(ticks & 0xffffffffffULL),
                  counter.fetch_add(1), attempt);
    return folder + "/." + name + suffix;
}

int32_t HttpStatusOf(const Cy_ResponseItem* item)
{
    const auto* result = dynamic_cast<const Cy_CommResItem*>(item);
    return result ? result->m_status : 0;
}

}  // namespace

// One transfer (see the top).
class Cy_FileTransferJob : public Cy_CommAnyRes {
public:
    struct Report {
        bool end = false;
        int64_t bytes = 0;
        int64_t total = -1;
        Cy_TransferEnd result;
    };

    Cy_FileTransferJob(int32_t kind, Cy_TransferListener* listener, bool async, HWND window)
        : m_kind(kind), m_listener(listener), m_async(async), m_window(window)
    {
    }

    ~Cy_FileTransferJob() override
    {
        DropTemporaryFile();
        m_file.Close();
    }

    // --- set-up, before the request is queued --------------------------------------
    // Creates the temporary file beside target (exclusively, so never
    // through a link); false when it cannot be made.
    bool CreateTemporaryFile(const std::string& target)
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const std::string name = TemporaryName(target, attempt);
            if (m_file.Open(name.c_str(), CY_GENERIC_WRITE, CY_FILE_SHARE_READ, CY_CREATE_NEW, 0) == 0) {
                m_temporary = name;
                m_target = target;
                return true;
            }
        }
        return false;
    }
    Cy_File* DownloadFile() { return &m_file; }
    const std::string& TemporaryPath() const { return m_temporary; }
    void SetUploadTotal(int64_t total) { m_total = total; }

    // --- the worker's events --------------------------------------------------------
    int32_t OnProcess(Cy_ResponseItem* item) override
    {
        (void)Cy_CommAnyRes::OnProcess(item);
        const auto* result = dynamic_cast<const Cy_CommResItem*>(item);
        if (!result || m_ended.load())
            return 0;
        if (m_kind == CY_LOAD_DOWNLOAD) {
            // The connection writes the body into the file on this thread.
            const int64_t bytes = m_file.IsOpen() ? m_file.TellPos() : 0;
            if (result->m_data.IsEmpty() && bytes > m_reported) {
                m_reported = bytes;
                Push(Report{false, bytes, -1, {}});
            }
            return 0;
        }
        if (!result->m_data.IsEmpty()) {
            (void)m_answer.Append(result->m_data.GetData(), result->m_data.GetLength());
            return 0;
        }
        m_sent = std::min(m_total, m_sent + std::max<int64_t>(0, result->m_length));
        Push(Report{false, m_sent, m_total, {}});
        return 0;
    }

    int32_t OnEndResponse(Cy_ResponseItem* item) override
    {
        (void)Cy_CommAnyRes::OnEndResponse(item);
        Cy_TransferEnd end;
        end.httpStatus = HttpStatusOf(item);
        end.code = CY_TRANSFER_DONE;
        if (m_kind == CY_LOAD_DOWNLOAD) {
            if (!CommitTemporaryFile())
                end.code = CY_TRANSFER_FAILED;
        } else {
            end.body = m_answer;
        }
        Finish(std::move(end));
        return 0;
    }

    int32_t OnError(Cy_ResponseItem* item) override
    {
        (void)Cy_CommAnyRes::OnError(item);
        Cy_TransferEnd end;
        end.httpStatus = HttpStatusOf(item);
        end.code = end.httpStatus == Cy_Http::kErrorBodyTooLarge ? CY_TRANSFER_TOO_LARGE : CY_TRANSFER_FAILED;
        const auto* result = dynamic_cast<const Cy_CommResItem*>(item);
        if (result && result->m_serverBody == 1)
            end.body = result->m_data;
        else
            end.httpStatus = end.httpStatus >= 300 && end.httpStatus <= 599 ? end.httpStatus : 0;
        Finish(std::move(end));
        return 0;
    }

    int32_t OnCancel() override
    {
        (void)Cy_CommAnyRes::OnCancel();
        FinishCancelled();
        return 0;
    }

    int32_t OnTerminate() override
    {
        (void)Cy_CommAnyRes::OnTerminate();
        FinishCancelled();
        return 0;
    }

    // A cancel and a stop of the whole queue end alike.
    void FinishCancelled()
    {
        Cy_TransferEnd end;
        end.code = CY_TRANSFER_CANCELLED;
        Finish(std::move(end));
    }

    int32_t OnTimeout() override
    {
        (void)Cy_CommAnyRes::OnTimeout();
        Finish(Cy_TransferEnd{});
        return 0;
    }

    // A request that was never queued ends here, on the caller's thread.
    void Refused() { Finish(Cy_TransferEnd{}); }

    // --- the reports' delivery --------------------------------------------------------
    // The platform window's thread, one report a message.
    int32_t MessageProc(int32_t id, const Cy_Variant*, int, Cy_Variant&) override
    {
        if (id == int32_t(Cy_FileTransferService::kReportMessage))
            (void)TellNext();
        return 0;
    }

    // The synchronous start's wait: tells every report on this thread and
    // answers the end's code once the end has been told.
    int32_t WaitAndTell()
    {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_reportLock);
                m_reportReady.wait_for(lock, std::chrono::milliseconds(50), [&] { return !m_reports.empty(); });
            }
            // A credentials challenge of this transfer is asked from here:
            // this thread does not dispatch while it waits.
            Cy_AuthInfoRequestDlg2::RunWaitingDialogs();
            while (const int32_t told = TellNext()) {
                if (told == 2)
                    return m_endCode;
            }
        }
    }

private:
    void Push(Report report)
    {
        {
            std::lock_guard<std::mutex> lock(m_reportLock);
            m_reports.push_back(std::move(report));
        }
        if (!m_async) {
            m_reportReady.notify_all();
            return;
        }
        Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
        if (!args)
            return;
        args[0].SetObject(this, 0);
        if (Cy_Window::PostHandleMessage(m_window, Cy_FileTransferService::kReportMessage, 1, args,
                                         &Cy_Canvas::ClearPostMessageArgs) != 0)
            Cy_Canvas::ClearPostMessageArgs(1, args);
    }

    // Tells the oldest report: 0 none was waiting, 1 progress, 2 the end.
    int32_t TellNext()
    {
        Report report;
        Cy_ObjectPtrT<Cy_TransferListener> listener;
        {
            std::lock_guard<std::mutex> lock(m_reportLock);
            if (m_reports.empty())
                return 0;
            report = std::move(m_reports.front());
            m_reports.pop_front();
            listener = m_listener;
            if (report.end)
                m_listener.Release();
        }
        if (!report.end) {
            if (listener)
                listener->OnTransferProgress(report.bytes, report.total);
            return 1;
        }
        m_endCode = report.result.code;
        if (listener)
            listener->OnTransferEnd(report.result);
        return 2;
    }

    void Finish(Cy_TransferEnd end)
    {
        if (m_ended.exchange(true))
            return;
        DropTemporaryFile();
        Report report;
        report.end = true;
        report.result = std::move(end);
        Push(std::move(report));
    }

    // On the worker thread, once the whole answer is in the file.
    bool CommitTemporaryFile()
    {
        std::lock_guard<std::mutex> lock(m_fileLock);
        if (m_temporary.empty() || !m_file.IsOpen())
            return false;
        m_file.Close();
        // The target may have become a link meanwhile: it is replaced, never
        // written through, so a link is refused here too.
        if (IsLink(m_target) || ::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            return false;
        m_temporary.clear();
        return true;
    }

    // A stop of all requests may end a transfer from another thread while
    // its worker still writes: the name goes at once, the file stays open
    // (its bytes go nowhere) until the job is let go.
    void DropTemporaryFile()
    {
        std::lock_guard<std::mutex> lock(m_fileLock);
        if (!m_temporary.empty())
            (void)::unlink(m_temporary.c_str());
        m_temporary.clear();
    }

    const int32_t m_kind;
    // The connection writes into the file on the worker thread; the name
    // and the closing are guarded by m_fileLock.
    std::mutex m_fileLock;
    Cy_File m_file;
    std::string m_temporary;
    std::string m_target;
    int64_t m_reported = 0;
    int64_t m_total = 0;
    int64_t m_sent = 0;
    Cy_Buffer m_answer;
    std::atomic<bool> m_ended{false};

    std::mutex m_reportLock;
    std::condition_variable m_reportReady;
    std::deque<Report> m_reports;                   // guarded by m_reportLock
    Cy_ObjectPtrT<Cy_TransferListener> m_listener;  // guarded by m_reportLock
    int32_t m_endCode = CY_TRANSFER_FAILED;         // the telling thread's
    const bool m_async;
    const HWND m_window;
};

// --- the service ------------------------------------------------------------------------

namespace {

using JobPtr = Cy_ObjectPtrT<Cy_FileTransferJob>;

// Queues the job's request and, for a synchronous one, waits for its end.
int32_t Run(Cy_PlatformGlobal* global, int32_t kind, const Cy_XString& fullUrl, const Cy_Buffer& body,
            Cy_FileTransferJob* job, Cy_CommonResourceItem* item, const Cy_TransferOptions& options,
            uint32_t codePage)
{
    (void)job->SetOwner(global, nullptr);
    job->SetTargetObject(item);
    Cy_CommTransferBounds bounds;
    bounds.maxBodyBytes = options.maxBytes > 0 ? options.maxBytes : 0;
    bounds.fileNameCodePage = int32_t(codePage > 0 ? codePage : 65001);
    Cy_RequestObjectPtr request;
    const int32_t queued = CommRequest(kind, fullUrl, Cy_VariableArray(), 0, Cy_XString(), Cy_XString(), body, job,
                                       request, Cy_XString(), options.timeout, options.retry, 0, nullptr, &bounds);
    // Not queued: the end is told all the same, as for any started transfer.
    if (queued != 0 || !request)
        job->Refused();
    return options.async ? CY_TRANSFER_STARTED : job->WaitAndTell();
}

}  // namespace

int32_t Cy_FileTransferService::ResolveUrl(const Cy_XString& url, Cy_XString& fullUrl, uint32_t* codePage) const
{
    Cy_AppUrls* urls = Cy_AppUrlsOf(m_global);
    if (!urls || url.IsEmpty())
        return CY_TRANSFER_BAD_REQUEST;
    Cy_Service* service = nullptr;
    if (urls->TransUrlIntoFullUrl(url, fullUrl, service) <= 0) {
        fullUrl = url;
        service = nullptr;
    }
    if (codePage && *codePage == 0)
        *codePage = service && service->GetCodePage() > 0 ? service->GetCodePage() : 65001;
    // Only the network: a "file:" address would copy a local file past the
    // access check.
    const int colon = fullUrl.Find("://");
    const Cy_XString scheme = colon > 0 ? fullUrl.Left(colon) : Cy_XString();
    if (scheme.CompareNoCase("http") != 0 && scheme.CompareNoCase("https") != 0)
        return CY_TRANSFER_BAD_REQUEST;
    return urls->CanReachUrl(fullUrl) ? 0 : CY_TRANSFER_URL_REFUSED;
}

int32_t Cy_FileTransferService::StartDownload(const Cy_XString& url, const Cy_XString& targetPath,
                                              const Cy_TransferOptions& options, Cy_TransferPathCheck& check,
                                              Cy_TransferListener* listener)
{
    const Cy_AppWindowHost* windows = Cy_AppWindowHostOf(m_global);
    const HWND window = windows ? windows->GetPlatformWndHandle() : nullptr;
    if (options.async && !window)
        return CY_TRANSFER_NO_WINDOW;
    Cy_XString fullUrl;
    if (const int32_t refused = ResolveUrl(url, fullUrl, nullptr))
        return refused;
    const std::string target = SystemPath(targetPath);
    if (target.empty() || target.back() == '/')
        return CY_TRANSFER_BAD_REQUEST;
    if (!check.MayUse(targetPath, true) || IsLink(target))
        return CY_TRANSFER_PATH_REFUSED;

    JobPtr job(new Cy_FileTransferJob(CY_LOAD_DOWNLOAD, listener, options.async, window));
    Cy_ObjectPtrT<Cy_CommonResourceItem> item(new Cy_CommonResourceItem());
    if (!job || !item)
        return CY_TRANSFER_FAILED;
    if (!job->CreateTemporaryFile(target))
        return CY_TRANSFER_FAILED;
    item->SetName(targetPath.GetString());
    item->SetOwnerObject(options.owner ? options.owner : listener);
    item->SetDownloadFile(job->DownloadFile());
    // The connection names the file it writes by the request's body; the
    // open temporary file is what it writes into.
    const std::string& temporary = job->TemporaryPath();
    const Cy_Buffer body(reinterpret_cast<const unsigned char*>(temporary.data()), int32_t(temporary.size()));
    return Run(m_global, CY_LOAD_DOWNLOAD, fullUrl, body, job.Get(), item.Get(), options, 65001);
}

int32_t Cy_FileTransferService::StartUpload(const Cy_XString& url, const std::vector<Cy_XString>& paths,
                                            uint32_t codePage, const Cy_TransferOptions& options,
                                            Cy_TransferPathCheck& check, Cy_TransferListener* listener)
{
    const Cy_AppWindowHost* windows = Cy_AppWindowHostOf(m_global);
    const HWND window = windows ? windows->GetPlatformWndHandle() : nullptr;
    if (options.async && !window)
        return CY_TRANSFER_NO_WINDOW;
    Cy_XString fullUrl;
    if (const int32_t refused = ResolveUrl(url, fullUrl, &codePage))
        return refused;
    if (paths.empty())
        return CY_TRANSFER_BAD_REQUEST;
    // The list the multipart sender reads: each path followed by ";".
    std::vector<std::string> listed;
    std::string list;
    int64_t total = 0;
    for (const Cy_XString& path : paths) {
        const std::string text = path.GetString() ? path.GetString() : "";
        if (text.empty() || text.find(';') != std::string::npos)
            return CY_TRANSFER_BAD_REQUEST;
        if (std::find(listed.begin(), listed.end(), text) != listed.end())
            continue;
        int64_t size = 0;
        if (!check.MayUse(path, false) || !IsRegularFile(SystemPath(path), size))
            return CY_TRANSFER_PATH_REFUSED;
        listed.push_back(text);
        list += text + ";";
        total += size;
    }

    JobPtr job(new Cy_FileTransferJob(CY_LOAD_UPLOAD, listener, options.async, window));
    Cy_ObjectPtrT<Cy_CommonResourceItem> item(new Cy_CommonResourceItem());
    if (!job || !item)
        return CY_TRANSFER_FAILED;
    job->SetUploadTotal(total);
    item->SetName(list.c_str());
    item->SetOwnerObject(options.owner ? options.owner : listener);
    const Cy_Buffer body(reinterpret_cast<const unsigned char*>(list.data()), int32_t(list.size()));
    return Run(m_global, CY_LOAD_UPLOAD, fullUrl, body, job.Get(), item.Get(), options, codePage);
}

void Cy_FileTransferService::StopTransfers(Cy_Object* owner)
{
    if (owner)
        (void)Cy_CommManager2::GetManager().StopRequestsOfObject(m_global, nullptr, owner);
}
