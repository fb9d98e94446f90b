// The libcurl fetch of Cy_UrlDownLoadBase.h and the words for its
// failures.
#include "Cy_UrlDownLoadBase.h"

#include "Cy_QJLauncherBase.h"
#include "Cy_QJText_p.h"
#include "platform/file/File.h"
#include "platform/inet/Inet.h"

#include <cerrno>
#include <cstring>
#include <curl/curl.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int32_t kAbort = int32_t(0x80004004u);
constexpr int32_t kUnexpected = int32_t(0x8000FFFFu);

// The URL moniker's codes the fetch answers with.
constexpr int32_t kInvalidUrl = int32_t(0x800C0002u);
constexpr int32_t kCannotConnect = int32_t(0x800C0004u);
constexpr int32_t kResourceNotFound = int32_t(0x800C0005u);
constexpr int32_t kDownloadFailure = int32_t(0x800C0008u);
constexpr int32_t kConnectionTimeout = int32_t(0x800C000Bu);
constexpr int32_t kUnknownProtocol = int32_t(0x800C000Du);
constexpr int32_t kSecurityProblem = int32_t(0x800C000Eu);

std::mutex g_settingsLock;
Cy_UrlDownLoadBase::Limits g_limits;
std::string g_caFile;

struct Sink {
    int fd = -1;
    uint64_t written = 0;
    uint64_t limit = 0;
    bool tooLarge = false;
    bool failed = false;
};

size_t Write(char* data, size_t size, size_t count, void* user)
{
    Sink& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink.written + bytes > sink.limit) {
        sink.tooLarge = true;
        return 0;
    }
    for (size_t done = 0; done < bytes;) {
        const ssize_t n = write(sink.fd, data + done, bytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            sink.failed = true;
            return 0;
        }
        done += size_t(n);
    }
    sink.written += bytes;
    return bytes;
}

bool HasControl(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

bool HasScheme(const std::string& url, const char* scheme)
{
    return strncasecmp(url.c_str(), scheme, std::strlen(scheme)) == 0;
}

int32_t FromCurl(CURLcode code, long status, const Sink& sink)
{
    if (sink.tooLarge)
        return kDownloadFailure;
    switch (code) {
    case CURLE_OK:
        return 0;
    case CURLE_URL_MALFORMAT:
    case CURLE_LOGIN_DENIED:  // a user named in the URL
        return kInvalidUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return kUnknownProtocol;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_FILE_COULDNT_READ_FILE:
        return kResourceNotFound;
    case CURLE_COULDNT_CONNECT:
        return kCannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return kConnectionTimeout;
    case CURLE_FILESIZE_EXCEEDED:
        return kDownloadFailure;
    case CURLE_HTTP_RETURNED_ERROR:
        return status == 404 ? kResourceNotFound : kUnexpected;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return kSecurityProblem;
    default:
        return kUnexpected;
    }
}

// A file URL is copied without libcurl, which would wait for ever on a
// named pipe: only a regular file is read, and no further than the limit.
int32_t Copy(const std::string& url, Sink& sink)
{
    const std::optional<std::u16string> path = plat::LocalPathOfFileUrl(cy_qj::ToUtf16(url));
    if (!path)
        return kInvalidUrl;
    const int fd = open(plat::SystemPath(cy_qj::ToUtf8(*path).c_str()).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            close(fd);
        return kResourceNotFound;
    }
    sink.limit = Cy_UrlDownLoadBase::GetLimits().maxBytes;
    char chunk[65536];
    int32_t result = 0;
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result = kDownloadFailure;
            break;
        }
        if (n == 0)
            break;
        if (Write(chunk, 1, size_t(n), &sink) != size_t(n)) {
            result = sink.tooLarge ? kDownloadFailure : kUnexpected;
            break;
        }
    }
    close(fd);
    return result;
}

int32_t Transfer(CURL* easy, const std::string& url, const std::string& referer, Sink& sink)
{
    const Cy_UrlDownLoadBase::Limits limits = Cy_UrlDownLoadBase::GetLimits();
    std::string caFile;
    {
        std::lock_guard<std::mutex> hold(g_settingsLock);
        caFile = g_caFile;
    }
    sink.limit = limits.maxBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    curl_easy_setopt(easy, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_NONE));
    curl_easy_setopt(easy, CURLOPT_PROXYAUTH, long(CURLAUTH_NONE));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(limits.deadlineMs));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(limits.deadlineMs));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long((limits.idleMs + 999) / 1000));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // The page's address goes with every request, redirects included; one
    // holding a line break would write header lines of its own.
    if (!referer.empty() && !HasControl(referer))
        curl_easy_setopt(easy, CURLOPT_REFERER, referer.c_str());
    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && sink.failed)
        return kUnexpected;
    return code == CURLE_WRITE_ERROR && !sink.tooLarge ? kUnexpected : FromCurl(code, status, sink);
}

}  // namespace

Cy_UrlDownLoadBase::Limits Cy_UrlDownLoadBase::GetLimits()
{
    std::lock_guard<std::mutex> hold(g_settingsLock);
    return g_limits;
}

void Cy_UrlDownLoadBase::SetLimits(const Limits& limits)
{
    std::lock_guard<std::mutex> hold(g_settingsLock);
    g_limits = limits;
}

void Cy_UrlDownLoadBase::SetCertificateFile(const std::string& caFile)
{
    std::lock_guard<std::mutex> hold(g_settingsLock);
    g_caFile = caFile;
}

int32_t Cy_UrlDownLoadBase::Fetch(const std::string& url, const std::string& file, const std::string& referer)
{
    const bool local = HasScheme(url, "file://");
    if ((!local && !HasScheme(url, "http://") && !HasScheme(url, "https://")) || HasControl(url))
        return kInvalidUrl;
    const size_t slash = file.rfind('/');
    std::string temporary = (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) +
                            ".download.XXXXXX";
    Sink sink;
    sink.fd = mkostemp(temporary.data(), O_CLOEXEC);
    int32_t result = kUnexpected;
    if (sink.fd >= 0 && local) {
        result = Copy(url, sink);
    } else if (sink.fd >= 0) {
        static std::once_flag started;
        std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        if (CURL* easy = curl_easy_init()) {
            result = Transfer(easy, url, referer, sink);
            curl_easy_cleanup(easy);
        }
    }
    if (sink.fd >= 0) {
        if (close(sink.fd) != 0 && result == 0)
            result = kUnexpected;
        if (result != 0 || rename(temporary.c_str(), file.c_str()) != 0) {
            unlink(temporary.c_str());
            if (result == 0)
                result = kUnexpected;
        }
    }
    return result;
}

int32_t Cy_UrlDownLoadBase::Complete(int32_t result, const std::string& url)
{
    if (result == 0 || result == kAbort)
        return 0;
    ReportDownloadError(result, url);
    return result;
}

int32_t Cy_UrlDownLoadBase::DownloadToFile(const std::string& url, const std::string& file)
{
    return Complete(Fetch(url, file, std::string()), url);
}

std::string Cy_UrlDownLoadBase::GetDownloadErrorText(int32_t code)
{
    switch (uint32_t(code)) {
    case 0x800C0002u: return "The URL could not be parsed.";
    case 0x800C0003u: return "No Internet session was established.";
    case 0x800C0004u: return "The attempt to connect to the Internet has failed.";
    case 0x800C0005u:
    case 0x800C0006u:
        return "File not found.\nThe file could not be found at the specified URL.\nPlease make sure the URL is correct.";
    case 0x800C0007u: return "An Internet connection was established, but the data cannot be retrieved.";
    case 0x800C0008u: return "The download has failed (the connection was interrupted).";
    case 0x800C0009u: return "Authentication is needed to access the object.";
    case 0x800C000Au: return "The object is not in one of the acceptable MIME types.";
    case 0x800C000Bu: return "The Internet connection has timed out.";
    case 0x800C000Cu: return "The request was invalid.";
    case 0x800C000Du:
        return "The protocol is not known and no pluggable protocols have been entered that match.";
    case 0x800C000Eu: return "A security problem was encountered.";
    case 0x800C000Fu: return "The object could not be loaded.";
    case 0x800C0010u: return "CoCreateInstance failed.";
    case 0x800C0011u: return "Use the default action.";
    case 0x800C0013u: return "The requested option is unknown.";
    case 0x800C0014u: return "The request is being redirected.";
    case 0x800C0015u: return "The request is being redirected to a directory.";
    case 0x800C0016u: return "The requested resource could not be locked.";
    case 0x800C0100u: return "The component download was declined by the user.";
    case 0x800C0200u:
        return "The binding has already been completed and the result has been dispatched, so your abort call has "
               "been canceled.";
    case 0x800C0300u: return "The exact version requested by a component download cannot be found.";
    default: return "Unknown Error!\n Request A/S Center";
    }
}

void Cy_UrlDownLoadBase::ReportDownloadError(int32_t code, const std::string& url)
{
    const std::string message = GetDownloadErrorText(code) + "\n";
    const std::string text = message + "\n" + "Fail to download." + "\n" + url;
    m_launcher.ReportError(8, &text);
}
