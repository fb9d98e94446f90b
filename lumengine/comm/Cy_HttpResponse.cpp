// Reading an answer: status, headers, cookies, the body in blocks, the
// status decisions and the end of a request.
#include "lumengine/comm/Cy_Http.h"

#include "lumengine/comm/Cy_CookieManager.h"
#include "lumv8base/text/Cy_XStrArray.h"

namespace lumrt {

const Cy_XString* Cy_Http::FindResponseHeader(const char16_t* name, int index) const
{
    for (const auto& header : m_responseHeaders)
        if (header.first.CompareNoCase(name) == 0 && index-- == 0)
            return &header.second;
    return nullptr;
}

int Cy_Http::QueryStatusCode()
{
    if (!m_hasRequest)
        return -999;
    if (m_statusCode <= 0)
        return -998;
    return m_statusCode;
}

int Cy_Http::QueryHeader(int level, Cy_XString& out)
{
    const char16_t* name = nullptr;
    switch (level) {
    case HTTP_QUERY_ETAG:
        name = u"ETag";
        break;
    case HTTP_QUERY_LAST_MODIFIED:
        name = u"Last-Modified";
        break;
    case HTTP_QUERY_LOCATION:
        name = u"Location";
        break;
    case HTTP_QUERY_CONNECTION:
        name = u"Connection";
        break;
    default:
        return 0;
    }
    if (const Cy_XString* value = FindResponseHeader(name)) {
        out = *value;
        return 1;
    }
    if (level == HTTP_QUERY_LOCATION)
        out = GetUrl();
    return 0;
}

int Cy_Http::GetContentLength(uint32_t& out)
{
    const Cy_XString* value = FindResponseHeader(u"Content-Length");
    if (!value || value->IsEmpty())
        return 0;
    const int32_t length = value->StrToLong(10);
    if (length < 0)
        return 0;
    out = static_cast<uint32_t>(length);
    return 1;
}

int Cy_Http::ReadResponse(Cy_Buffer& out)
{
    if (m_aborted.load()) {
        CloseRequest(1);
        return -1;
    }
    const int32_t left = m_response.GetLength() - m_readAt;
    if (left > 0) {
        const int32_t take = left < kHttpReadBlock ? left : kHttpReadBlock;
        out.Set(m_response.GetData() + m_readAt, take);
        m_readAt += take;
        return take;
    }
    out.Empty();
    if (m_readError) {
        if (m_readTimedOut)
            m_statusCode = 408;
        m_readError = 0;
        m_hasRequest = 0;
        return -1;
    }
    return 0;
}

void Cy_Http::GetResponseCookies(const Cy_XString& url, Cy_XString& out)
{
    (void)url;
    Cy_XString text;
    bool found = false;
    for (int index = 0;; ++index) {
        const Cy_XString* header = FindResponseHeader(u"Set-Cookie", index);
        if (!header)
            break;
        found = true;
        Cy_XStrArray pieces;
        pieces.Parse(header->GetString(), header->GetLength(), u";", 0, 0, 0, 0, 1, 0);
        for (int32_t i = 0; i < pieces.GetSize(); ++i) {
            const Cy_XString& piece = pieces.GetAt(i);
            Cy_XStrArray pair;
            pair.Parse(piece.GetString(), piece.GetLength(), u"=", 0, 0, 0, 0, 1, 0);
            Cy_XString name = pair.GetAt(0);
            name.Trim();
            Cy_XString value = pair.GetAt(1).Unquote();
            value.Trim();
            if (name.IsEmpty())
                continue;
            if (m_cookieManager && Cy_CookieManager::IsCookieAttributeName(name))
                continue;
            text.ConcatInPlace(name);
            text.ConcatInPlace(u"=");
            text.ConcatInPlace(value);
            text.ConcatInPlace(u"; ");
        }
    }
    if (!found)
        return;
    const int32_t last = text.ReverseFind(u';');
    out = last >= 0 ? text.Left(last) : text;
}

int Cy_Http::HandleStatus(int status)
{
    // No authentication dialog exists here: a 401 or 407 is answered as a
    // dismissed dialog would be, so the load fails with its status and
    // the process goes on.
    if (status == 401 || status == 407)
        return 0;
    return -1;
}

void Cy_Http::EndRequest()
{
    Cy_XString connection;
    if (QueryHeader(HTTP_QUERY_CONNECTION, connection) == 1 && connection.CompareNoCase(u"Keep-Alive") == 0)
        CloseRequest(0);
    else
        CloseRequest(1);
}

int Cy_Http::CloseRequest(int drop)
{
    m_headers.clear();
    m_path.Empty();
    m_method.Empty();
    m_body.Empty();
    m_hasRequest = 0;
    if (drop != 1 && m_keepAlive)
        return 0;
    m_connection.Reset();
    m_port = 0;
    m_host.Empty();
    return 1;
}

void Cy_Http::AbortRequest()
{
    m_aborted.store(1);
}

}  // namespace lumrt
