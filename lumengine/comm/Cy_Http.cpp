// Opening and sending a request: the URL's parts, the header block, and
// the exchange itself through libcurl (or the disk for file:// URLs).
#include "lumengine/comm/Cy_Http.h"

#include "lumengine/comm/Cy_CookieManager.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace lumrt {

// The libcurl callbacks of the exchange in flight; their user pointer is
// the client.
struct Cy_Http::Exchange {
    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto* http = static_cast<Cy_Http*>(user);
        const size_t bytes = size * count;
        if (http->m_received + static_cast<int64_t>(bytes) > http->m_ceiling) {
            http->m_overCeiling = 1;
            return 0;
        }
        if (http->m_response.Append(data, static_cast<int32_t>(bytes)) != 0)
            return 0;
        http->m_received += static_cast<int64_t>(bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* http = static_cast<Cy_Http*>(user);
        const size_t bytes = size * count;
        std::string line(data, bytes);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        auto& headers = http->m_responseHeaders;
        if (line.empty()) {
            http->OnHeadEnd();
            return bytes;
        }
        if (line.compare(0, 5, "HTTP/") == 0) {
            // A new answer (after a redirect or an interim one).
            headers.clear();
            return bytes;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return bytes;
        Cy_XString name;
        Cy_XString value;
        if (name.SetUtf8(line.data(), static_cast<int32_t>(colon)) != 0 ||
            value.SetUtf8(line.data() + colon + 1, static_cast<int32_t>(line.size() - colon - 1)) != 0)
            return bytes;
        name.Trim();
        value.Trim();
        headers.emplace_back(name, value);
        return bytes;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Cy_Http*>(user)->m_aborted.load() ? 1 : 0;
    }
};

void Cy_Http::OnHeadEnd()
{
    // The head of an interim answer is not the answer the send waits for.
    CURL* curl = static_cast<CURL*>(m_connection->GetHandle());
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200)
        return;
    m_statusCode = static_cast<int32_t>(status);
    m_headFinal = 1;
}

Cy_Http::Cy_Http() = default;

Cy_Http::~Cy_Http()
{
    Detach();
}

int Cy_Http::ParseUrl(const Cy_XString& url)
{
    m_scheme.Empty();
    m_host.Empty();
    m_path.Empty();
    m_query.Empty();
    const int32_t mark = url.Find(u"://");
    if (mark <= 0)
        return -1;
    const Cy_XString scheme = url.Left(mark);
    if (scheme.CompareNoCase(u"https") == 0) {
        m_scheme = u"https";
        m_port = 443;
    } else if (scheme.CompareNoCase(u"http") == 0) {
        m_scheme = u"http";
        m_port = 80;
    } else if (scheme.CompareNoCase(u"file") == 0) {
        m_scheme = u"file";
        m_path = url.Mid(mark + 3);
        return 0;
    } else {
        return -1;
    }
    const int32_t slash = url.Find(u'/', mark + 3);
    if (slash < 0)
        return -1;
    Cy_XString server = url.Mid(mark + 3, slash - mark - 3);
    const int32_t colon = server.Find(u':');
    if (colon >= 0) {
        const Cy_XString port = server.Mid(colon + 1);
        // A port that is not a plain number in range refuses the URL
        // rather than reaching some other port.
        if (port.IsEmpty() || port.GetLength() > 5)
            return -1;
        for (int32_t i = 0; i < port.GetLength(); ++i)
            if (port.GetAt(i) < u'0' || port.GetAt(i) > u'9')
                return -1;
        const int32_t value = port.StrToLong(10);
        if (value <= 0 || value > 65535)
            return -1;
        m_port = value;
        server = server.Left(colon);
    }
    if (server.IsEmpty())
        return -1;
    m_host = server;
    const int32_t question = url.Find(u'?', slash);
    if (question < 0) {
        m_path = url.Mid(slash);
    } else {
        m_path = url.Mid(slash, question - slash);
        m_query = url.Mid(question + 1);
    }
    return 0;
}

Cy_XString Cy_Http::PathAndQuery() const
{
    Cy_XString out = m_path;
    if (m_query.IsEmpty())
        return out;
    out.ConcatInPlace(u"?");
    int32_t at = 0;
    bool first = true;
    for (;;) {
        const int32_t amp = m_query.Find(u'&', at);
        const Cy_XString item = amp < 0 ? m_query.Mid(at) : m_query.Mid(at, amp - at);
        if (!first)
            out.ConcatInPlace(u"&");
        first = false;
        if (item.Find(u'=') >= 0)
            out.ConcatInPlace(item);
        if (amp < 0)
            break;
        at = amp + 1;
    }
    return out;
}

Cy_XString Cy_Http::GetUrl() const
{
    Cy_XString out;
    if (m_scheme == u"file") {
        out.Format(u"file://%s", m_path.GetString());
        return out;
    }
    Cy_XString server = m_host;
    if (!((m_scheme == u"https" && m_port == 443) || (m_scheme == u"http" && m_port == 80))) {
        Cy_XString port;
        port.Format(u":%d", m_port);
        server.ConcatInPlace(port);
    }
    out.Format(u"%s://%s%s", m_scheme.GetString(), server.GetString(), PathAndQuery().GetString());
    return out;
}

int Cy_Http::OpenRequest(const Cy_XString& method, const Cy_XString& url, int ignored1, int ignored2,
                         int connectTimeout, int ignored3, int keepAlive, int trace)
{
    (void)ignored1;
    (void)ignored2;
    (void)ignored3;
    m_aborted.store(0);
    m_method = method;
    m_errorText.Empty();
    m_connectTimeout = connectTimeout > 0 ? connectTimeout : kHttpDefaultTimeout;
    m_keepAlive = keepAlive;
    m_trace = trace;
    m_hasRequest = 0;
    m_statusCode = 0;
    if (ParseUrl(url) != 0)
        return -1;
    if (m_scheme == u"file") {
        m_hasRequest = 1;
        return 0;
    }
    Cy_HttpSession& session = Cy_HttpSession::Get();
    if (session.IsOpen()) {
        session.SetTimeouts(m_connectTimeout);
    } else if (session.Open(m_connectTimeout, trace) != 0) {
        m_errorText = session.m_errorText;
        return -1;
    }
    if (!m_connection) {
        m_connection = new Cy_HttpConnection();
        if (!m_connection)
            return -1;
    }
    if (m_connection->Connect(&session, m_host, m_port, trace) != 0) {
        m_errorText = m_connection->m_errorText;
        return -1;
    }
    m_hasRequest = 1;
    return 0;
}

void Cy_Http::AddHeader(const Cy_XString& name, const Cy_XString& value)
{
    for (auto& header : m_headers)
        if (header.first == name) {
            header.second = value;
            return;
        }
    m_headers.emplace_back(name, value);
}

void Cy_Http::AddCookieHeader(const Cy_XString& url)
{
    if (!m_cookieManager || url.IsEmpty())
        return;
    Cy_XString text;
    m_cookieManager->GetCookieText(text, url);
    if (!text.IsEmpty())
        AddHeader(Cy_XString(u"Cookie"), text);
}

Cy_XString Cy_Http::HeaderBlock() const
{
    Cy_XString block;
    if (!m_host.IsEmpty()) {
        Cy_XString host;
        host.Format(u"Host: %s:%d\r\n", m_host.GetString(), m_port);
        block.ConcatInPlace(host);
    }
    for (const auto& header : m_headers) {
        block.ConcatInPlace(header.first);
        block.ConcatInPlace(u": ");
        block.ConcatInPlace(header.second);
        block.ConcatInPlace(u"\r\n");
    }
    // Only a POST carries its body, so only a POST announces it: a length
    // on a GET would leave the server waiting for bytes that never come.
    if (!m_body.IsEmpty() && m_method.CompareNoCase(u"POST") == 0) {
        Cy_XString length;
        length.Format(u"Content-length: %d", m_body.GetLength());
        block.ConcatInPlace(length);
    }
    return block;
}

int Cy_Http::FailSend(int code, const char* detail)
{
    ReportHttpError(this, code, GetUrl(), m_errorText, m_trace, detail);
    return -1;
}

int Cy_Http::SendRequest()
{
    m_errorText.Empty();
    if (!m_hasRequest)
        return -1;
    if (m_scheme == u"file")
        return ReadFileUrl();
    const bool post = m_method.CompareNoCase(u"POST") == 0;
    return Perform(post ? &m_body : nullptr);
}

void Cy_Http::Detach()
{
    if (m_attached && m_connection)
        curl_multi_remove_handle(static_cast<CURLM*>(m_connection->GetDriver()),
                                 static_cast<CURL*>(m_connection->GetHandle()));
    m_attached = 0;
    curl_slist_free_all(static_cast<curl_slist*>(m_sendHeaders));
    m_sendHeaders = nullptr;
}

bool Cy_Http::Drive(int32_t wantBytes)
{
    const auto done = [this, wantBytes] {
        return wantBytes < 0 ? m_headFinal != 0 : m_response.GetLength() - m_readAt >= wantBytes;
    };
    CURLM* driver = static_cast<CURLM*>(m_connection->GetDriver());
    while (!m_done) {
        if (m_aborted.load())
            return false;
        int running = 0;
        if (curl_multi_perform(driver, &running) != CURLM_OK) {
            m_done = 1;
            m_result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(driver, &queued))
            if (message->msg == CURLMSG_DONE) {
                m_done = 1;
                m_result = message->data.result;
            }
        if (m_done || done())
            break;
        // A short poll, so an abort from another thread is seen soon.
        curl_multi_poll(driver, nullptr, 0, 100, nullptr);
    }
    return !m_aborted.load();
}

int Cy_Http::Perform(const Cy_Buffer* body)
{
    Detach();
    m_responseHeaders.clear();
    m_response.Empty();
    m_readAt = 0;
    m_received = 0;
    m_overCeiling = 0;
    m_headFinal = 0;
    m_done = 0;
    m_result = 0;
    m_statusCode = 0;
    m_curlError[0] = 0;
    CURL* curl = m_connection ? static_cast<CURL*>(m_connection->GetHandle()) : nullptr;
    if (!curl || !m_connection->GetDriver())
        return FailSend(CURLE_FAILED_INIT, nullptr);
    // The reset keeps the handle's live connections for keep-alive.
    curl_easy_reset(curl);
    Cy_HttpSession& session = Cy_HttpSession::Get();
    m_ceiling = session.GetByteCeiling();

    Cy_XString target;
    target.Format(u"%s://%s:%d%s", m_scheme.GetString(), m_host.GetString(), m_port, PathAndQuery().GetString());
    const std::string url = target.ToUtf8String();
    const std::string agent = GetUserAgent().ToUtf8String();

    curl_slist* headers = nullptr;
    const std::string block = HeaderBlock().ToUtf8String();
    for (size_t at = 0; at < block.size();) {
        size_t end = block.find("\r\n", at);
        const std::string line = block.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty())
            headers = curl_slist_append(headers, line.c_str());
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    headers = curl_slist_append(headers, "Expect:");
    m_sendHeaders = headers;

    // libcurl copies the texts it is given; the header list lives until
    // the exchange is detached.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is the load's answer, not a hop: the communication side
    // fails it with its target.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const long timeout = session.GetTimeout() > 0 ? session.GetTimeout() : kHttpDefaultTimeout;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeout);
    // The receive timeout: an exchange that stalls this long fails.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(session.GetDeadline()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_ceiling));
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, m_keepAlive ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Exchange::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_curlError);
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->GetLength()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS,
                         body->IsEmpty() ? "" : reinterpret_cast<const char*>(body->GetData()));
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(m_connection->GetDriver()), curl) != CURLM_OK)
        return FailSend(CURLE_FAILED_INIT, nullptr);
    m_attached = 1;
    m_bytesWritten = body ? body->GetLength() : 0;

    if (!Drive(-1)) {
        Detach();
        return FailSend(CURLE_ABORTED_BY_CALLBACK, "the request was aborted");
    }
    if (m_headFinal && !(m_done && m_result == CURLE_FILESIZE_EXCEEDED))
        return 0;  // a body that breaks off later is reported by the read
    const int code = m_done && m_result != CURLE_OK ? m_result : CURLE_RECV_ERROR;
    const std::string detail = m_overCeiling || code == CURLE_FILESIZE_EXCEEDED
                                   ? std::string("the response is larger than the byte ceiling")
                                   : std::string(m_curlError);
    Detach();
    return FailSend(code, detail.c_str());
}

namespace {

// The local path of a file:// URL's rest ("localhost" as host allowed),
// percent escapes decoded; empty when it names no absolute path.
std::string FilePath(const Cy_XString& rest)
{
    std::string text = rest.ToUtf8String();
    if (text.compare(0, 9, "localhost") == 0)
        text.erase(0, 9);
    if (text.empty() || text[0] != '/')
        return std::string();
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '?' || text[i] == '#')
            break;
        if (text[i] == '%' && i + 2 < text.size() && isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            path += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += text[i];
        }
    }
    if (path.find('\0') != std::string::npos)
        return std::string();
    return path;
}

}  // namespace

int Cy_Http::ReadFileUrl()
{
    Detach();
    m_responseHeaders.clear();
    m_response.Empty();
    m_readAt = 0;
    m_done = 1;
    m_result = 0;
    const std::string path = FilePath(m_path);
    const int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            close(fd);
        m_statusCode = 404;
        return 0;
    }
    if (info.st_size > Cy_HttpSession::Get().GetByteCeiling()) {
        close(fd);
        return FailSend(CURLE_FILESIZE_EXCEEDED, "the file is larger than the byte ceiling");
    }
    const int32_t size = static_cast<int32_t>(info.st_size);
    uint8_t* bytes = m_response.GetSafeBuff(size);
    int32_t done = 0;
    while (bytes && done < size) {
        const ssize_t got = read(fd, bytes + done, static_cast<size_t>(size - done));
        if (got <= 0)
            break;
        done += static_cast<int32_t>(got);
    }
    close(fd);
    if (!bytes || done != size)
        return FailSend(CURLE_READ_ERROR, "the file could not be read");
    Cy_XString length;
    length.Format(u"%d", size);
    m_responseHeaders.emplace_back(Cy_XString(u"Content-Length"), length);
    m_statusCode = 200;
    return 0;
}

}  // namespace lumrt
