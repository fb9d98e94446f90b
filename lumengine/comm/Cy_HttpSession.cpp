// The shared session, the per-client connection handle, the error texts
// and the status message ids of the HTTP client.
#include "lumengine/comm/Cy_Http.h"

#include "platform/debug/DebugOutput.h"

#include <curl/curl.h>

#include <mutex>

namespace lumrt {

namespace {

std::once_flag g_curlInit;

// The trace form of a text: trimmed, "\n" as ";" and no "\r".
Cy_XString TraceForm(Cy_XString text)
{
    text.Trim();
    text.Replace(u"\r", u"");
    text.Replace(u"\n", u";");
    return text;
}

}  // namespace

const char16_t* const Cy_Http::kUserAgent = u"lumetraplatform14-Win32/2014 (compatible; Mozilla/4.0; MSIE 7.0)";

Cy_XString GetUserAgent()
{
    return Cy_XString(Cy_Http::kUserAgent);
}

Cy_HttpSession& Cy_HttpSession::Get()
{
    static Cy_HttpSession session;
    return session;
}

Cy_HttpSession::~Cy_HttpSession()
{
    Close();
}

int Cy_HttpSession::Open(int timeoutSeconds, int trace)
{
    (void)trace;
    CURLcode code = CURLE_OK;
    std::call_once(g_curlInit, [&code] { code = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (code != CURLE_OK) {
        ReportHttpError(nullptr, code, Cy_XString(u"InternetOpen"), m_errorText, trace);
        return -1;
    }
    m_open = 1;
    SetTimeouts(timeoutSeconds);
    return 0;
}

void Cy_HttpSession::Close()
{
    m_open = 0;
}

Cy_HttpConnection::~Cy_HttpConnection()
{
    Close();
}

int Cy_HttpConnection::Connect(Cy_HttpSession* session, const Cy_XString& host, int port, int trace)
{
    m_session = session;
    m_host = host;
    m_port = port;
    if (!m_handle)
        m_handle = curl_easy_init();
    if (!m_handle) {
        Cy_XString context;
        context.Format(u"error InternetConnect,host=%s,port=%d", host.GetString(), port);
        ReportHttpError(nullptr, CURLE_OUT_OF_MEMORY, context, m_errorText, trace);
        return -1;
    }
    return 0;
}

int Cy_HttpConnection::IsSameServer(const Cy_XString& host, int port) const
{
    return m_host.CompareNoCase(host.GetString()) == 0 && m_port == port ? 1 : 0;
}

void Cy_HttpConnection::Close()
{
    if (m_handle)
        curl_easy_cleanup(static_cast<CURL*>(m_handle));
    m_handle = nullptr;
}

void ReportHttpError(Cy_Http* http, int code, const Cy_XString& context, Cy_XString& out, int trace,
                     const char* detail)
{
    Cy_XString message;
    const char* text = curl_easy_strerror(static_cast<CURLcode>(code));
    if (detail && *detail)
        message.Format(u"%hs (%hs)", text ? text : "Not Found Error Message", detail);
    else
        message.SetUtf8(text ? text : "Not Found Error Message");
    message.TrimRight();
    Cy_XString line;
    if (http) {
        line.Format(u"[%s::%s; %s %s HTTP/1.1;User-Agent: %s;%s]\n", context.GetString(),
                    TraceForm(message).GetString(), http->GetMethod().GetString(), http->GetPath().GetString(),
                    Cy_Http::kUserAgent, TraceForm(http->HeaderBlock()).GetString());
    } else {
        line.Format(u"%s::%s\n", context.GetString(), message.GetString());
    }
    plat::OutputDebugStringW(line.GetString());
    out.Format(u"%s: %s\n", context.GetString(), message.GetString());
    if (trace)
        plat::OutputDebugStringW(out.GetString());
}

Cy_XString GetHttpStatusMessageId(int status)
{
    int id = status;
    const bool own = status == 301 || status == 302 || status == 305 || status == 307 ||
                     (status >= 400 && status <= 408) || status == 500 || status == 503 || status == 499 ||
                     status == 599;
    if (!own)
        id = status >= 500 ? 599 : 499;
    Cy_XString text;
    text.Format(u"comm_http_%d", id);
    return text;
}

}  // namespace lumrt
