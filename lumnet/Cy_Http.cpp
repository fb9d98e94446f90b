// Cy_Http: configuration, URL parsing, the request head, response-head
// parsing, the bounds of an exchange, the socket transport's Open, Read and
// ReadStep, "file" URLs and the cookie bridge. The credential exchange is in Cy_HttpAuthExchange.cpp.
#include "lumnet/Cy_Http.h"

#include "Cy_HttpParse_p.h"
#include "lumnet/Cy_CookieManager.h"
#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_ProxySettings.h"
#include "lumnet/Cy_Url.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_TextEscape.h"

#include "platform/clock/Clock.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Runs one HTTP exchange at a time over a plain socket, with a separate path for "file" URLs. Open
// parses the URL, builds and sends the request, reads response heads until a final one stands,
// answering credential challenges on the way, and leaves the body to Read or ReadStep, which must
// come after it. m_contents carries the POST body into Open and then the response; the default
// header list likewise holds the generated request fields first and the response fields
// afterwards. A deadline, a cancel flag and a body limit bound the socket exchange. Cy_Https
// refuses to open or read.
CY_IMPLEMENT_TYPE(Cy_Http, Cy_Object, "Http")
CY_IMPLEMENT_TYPE(Cy_Https, Cy_Http, "Https")
CY_IMPLEMENT_TYPE(Cy_AuthInfoRequest, Cy_Object, "AuthInfoRequest")

namespace {

constexpr _MAP_OBJPROP_INFO kHttpProps[] = {
    CyPropRow<&Cy_Http::get_onhttpuploadprocess>("onhttpuploadprocess", 0, CY_PROPFLAG_READONLY),
    CyPropRow<&Cy_Http::get_onhttpdownloadprocess>("onhttpdownloadprocess", 0, CY_PROPFLAG_READONLY),
};

// Bytes one socket call of a body read asks for.
constexpr int32_t kBodyPiece = 64 << 10;
// Most stray empty lines taken before a response head, and most trailer
// lines after the last chunk.
constexpr int kMaxLeadingBlankLines = 8;
constexpr int kMaxTrailerLines = 64;

const Cy_XString& EmptyText()
{
    // Static, because GetHeaderValue returns a reference, which must stay valid after the call
    // when no field was found.
    static const Cy_XString empty;
    return empty;
}

// CR, LF or NUL would end a line of the head early or cut it.
bool HasLineBreak(const Cy_XString& text)
{
    // Goes by the stored length, not by a terminator, so a NUL in the middle of the text is found
    // instead of ending the scan.
    const char* s = text.GetString();
    for (int i = 0, n = text.GetLength(); i < n; ++i)
        if (s[i] == '\r' || s[i] == '\n' || s[i] == '\0')
            return true;
    return false;
}

// The extension table of the system (/etc/mime.types), read once.

}  // namespace

// Reads a decimal with optional blanks around it: " 42 " gives 42, while "", "+5", "4 2" and "5,"
// give -1.
int64_t CyParseHttpDecimal(const Cy_XString& text)
{
    const char* s = text.GetString();
    int i = 0;
    const int n = text.GetLength();
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    int64_t value = 0;
    int digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        // Ten digits at most, leading zeros included, keep the value far inside int64_t. They can
        // still pass 32 bits: "2147483648" comes back as a number here, and BeginBody marks such a
        // body as invalid.
        if (++digits > 10)
            return -1;
        value = value * 10 + (s[i++] - '0');
    }
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return digits == 0 || i != n ? -1 : value;
}

// Reduces the Content-Length values of a response to one text. "5, 5" and "5" give "5"; "5" and
// "6" return false with agreed left empty; no values give true and an empty agreed. When an
// element is not a number and the numbers do not disagree, agreed is the last value as it stands.
bool CyAgreedContentLength(const std::vector<Cy_XString>& values, Cy_XString& agreed)
{
    agreed.Release();
    if (values.empty())
        return true;
    int64_t length = -1;
    bool numbers = true;
    for (const Cy_XString& value : values) {
        const char* s = value.GetString();
        const int n = value.GetLength();
        // Running up to start == n gives an empty value one empty element and a trailing comma a
        // last empty one: "5," is read as "5" and "", and the empty element clears numbers.
        for (int start = 0; start <= n;) {
            int end = start;
            while (end < n && s[end] != ',')
                ++end;
            const int64_t element = CyParseHttpDecimal(Cy_XString(s + start, end - start));
            if (element < 0)
                numbers = false;
            else if (length >= 0 && element != length)
                return false;
            else
                length = element;
            start = end + 1;
        }
    }
    // The digits as the number reads them: a length past 32 bits stays
    // too long for the body reading, which refuses it.
    const std::string digits = std::to_string(length);
    agreed = numbers ? Cy_XString(digits.c_str(), int(digits.size())) : values.back();
    return true;
}

namespace {

bool IsFieldBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsFieldBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsFieldBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The comma-separated elements of the values, trimmed, empty ones dropped.
std::vector<std::string_view> ListElements(const std::vector<std::string>& values)
{
    // The views point into the strings of values, so the result must not be used after values
    // changes or goes away.
    std::vector<std::string_view> elements;
    for (const std::string& value : values) {
        std::string_view rest(value);
        for (;;) {
            // Without a comma find gives npos and substr takes the whole rest, so the last element
            // goes through the same code before the loop ends.
            const size_t comma = rest.find(',');
            const std::string_view element = TrimBlanks(rest.substr(0, comma));
            if (!element.empty())
                elements.push_back(element);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return elements;
}

}  // namespace

// Decides whether the head tells the end of the body in one way. With Transfer-Encoding present,
// the single coding "chunked" without a Content-Length is accepted; otherwise the Content-Length
// elements must be decimals that agree, and having none is valid too. So "gzip, chunked", or
// "chunked" next to a length, is refused.
bool CyResponseFramingIsValid(const char* head, int32_t length)
{
    const std::string_view text(head ? head : "", head && length > 0 ? size_t(length) : 0);
    std::vector<std::string> lengths;
    std::vector<std::string> encodings;
    std::string* last = nullptr;  // the value a continuation line extends
    // The status line is skipped, not checked; MakeReturnCode reads it. A null or empty head has
    // no line end and is refused here.
    size_t pos = text.find('\n');
    if (pos == std::string_view::npos)
        return false;
    for (++pos; pos < text.size();) {
        size_t end = text.find('\n', pos);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = next;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            break;
        // A line that starts with a blank continues the field before it, joined by one space.
        // "Content-Length: 1" followed by " 2" becomes "1 2", which is no decimal and is refused
        // below. After a field of another name last is null and the line is dropped.
        if (IsFieldBlank(line.front())) {
            if (last) {
                *last += ' ';
                *last += TrimBlanks(line);
            }
            continue;
        }
        // Cleared before the next emplace_back, which may move the strings of the vector and leave
        // an older pointer dangling.
        last = nullptr;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, colon);
        // A blank in the name, as in "Content-Length : 5", makes the response invalid. Otherwise
        // the comparisons below would miss the field and its length would not count.
        if (name.empty() || name.find_first_of(" \t") != std::string_view::npos)
            return false;
        const std::string value(TrimBlanks(line.substr(colon + 1)));
        if (lum::EqualNoCase(name.data(), name.size(), "Content-Length", 14))
            last = &lengths.emplace_back(value);
        else if (lum::EqualNoCase(name.data(), name.size(), "Transfer-Encoding", 17))
            last = &encodings.emplace_back(value);
    }
    if (!encodings.empty()) {
        const std::vector<std::string_view> codings = ListElements(encodings);
        // ListElements drops empty elements, so "chunked," still counts as one coding.
        return lengths.empty() && codings.size() == 1 &&
               lum::EqualNoCase(codings[0].data(), codings[0].size(), "chunked", 7);
    }
    int64_t agreed = -1;
    for (const std::string& value : lengths) {
        std::string_view rest(value);
        for (;;) {
            // Empty elements are kept here, unlike in the coding list: "5,,5" holds one that
            // CyParseHttpDecimal refuses.
            const size_t comma = rest.find(',');
            const std::string_view element = rest.substr(0, comma);
            const int64_t number = CyParseHttpDecimal(Cy_XString(element.data(), int(element.size())));
            if (number < 0 || (agreed >= 0 && number != agreed))
                return false;
            agreed = number;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return true;
}

// Strict chunk-size line: hexadecimal digits, optional blanks, an optional
// extension after ";", and the line end. The size, or -1 for anything else
// or a size above the limit.
int32_t CyParseChunkSizeLine(const unsigned char* line, int32_t length, int32_t limit)
{
    // The LF is required, so a line that was cut short is refused. The CR before it is optional.
    int32_t end = length;
    if (end > 0 && line[end - 1] == '\n')
        --end;
    else
        return -1;
    if (end > 0 && line[end - 1] == '\r')
        --end;
    int32_t i = 0;
    int64_t size = 0;
    while (i < end && lum::HexValue(line[i]) >= 0) {
        // size is at most limit before each step, so the product stays inside int64_t and a long
        // run of digits is refused before it can overflow. "1A;x=1" gives 26.
        size = size * 16 + lum::HexValue(line[i++]);
        if (size > limit)
            return -1;
    }
    if (i == 0)
        return -1;
    // After the digits come blanks and then ";" or the end: "1A x" is refused. The extension is
    // not interpreted, just checked for a stray CR or NUL.
    while (i < end && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i < end && line[i] != ';')
        return -1;
    for (; i < end; ++i)
        if (line[i] == '\r' || line[i] == '\0')
            return -1;
    return int32_t(size);
}

CY_IMPLEMENT_MEMBER_MAPS(Cy_Http, Cy_Object, kHttpProps, {})

// ------------------------------------------------------------------ lifetime

Cy_Http::Cy_Http() = default;

Cy_Http::~Cy_Http()
{
    // The transport's own Close is gone by now; this class's is what stays.
    Cy_Http::Close();
    // After Close, because Close tells a file from a socket by m_scheme, which Reset releases.
    Reset();
}

const char* Cy_Http::GetTypeName() const
{
    return _TypeName();
}

// ------------------------------------------------------------- configuration

int32_t Cy_Http::Init(int32_t keepAlive, int32_t httpTimeout, int32_t proxyTimeout, int32_t httpRetry,
                      int32_t proxyRetry)
{
    // m_keepAlive is a starting value: ParseHeader sets it anew from a response's Connection
    // field. The timeouts and retry counts are used where a call passes a negative timeout or
    // negative attempts.
    m_keepAlive = keepAlive;
    m_httpTimeout = httpTimeout;
    m_proxyTimeout = proxyTimeout;
    m_httpRetry = httpRetry;
    m_proxyRetry = proxyRetry;
    return 1;
}

int32_t Cy_Http::SetHttpAuth(Cy_HttpAuthMap* map)
{
    m_httpAuth = map;
    return 0;
}

// With a null manager the request gets no Cookie line from a store, and Set-Cookie fields are not
// saved to one.
int32_t Cy_Http::SetCookieManager(Cy_CookieManager* manager)
{
    m_cookieManager = manager;
    return 0;
}

// Goes to the custom list, so the value outlasts ClearHeader(0) and is sent again with a resend.
void Cy_Http::SetAgent(const Cy_XString& agent)
{
    AddHeader("User-Agent", agent, 1);
}

const Cy_XString& Cy_Http::GetAgent() const
{
    return GetHeaderValue("User-Agent");
}

// Sets or replaces a field; 0 means it was refused. A line break or NUL, or a ":" in the name,
// would change how the head splits into fields. Custom fields last across sends; default ones are
// dropped by ClearHeader(0), and ParseHeader stores the response's fields among them.
int32_t Cy_Http::AddHeader(const Cy_XString& name, const Cy_XString& value, int32_t toCustom)
{
    if (name.IsEmpty() || HasLineBreak(name) || HasLineBreak(value) || name.Find(':') >= 0)
        return 0;
    Cy_HttpHeaderList& list = toCustom ? m_customHeaders : m_defaultHeaders;
    const auto it = list.find(name);
    if (it != list.end()) {
        // The value alone changes: the name keeps its first spelling and, in the custom list, its
        // place in m_customOrder.
        it->second = value;
    } else {
        list.emplace(name, value);
        if (toCustom)
            m_customOrder.push_back(name);
    }
    return 1;
}

// Returns pointers to name and value in turn, in the order the names were added. They point into
// m_customHeaders, so use them before that list changes.
std::vector<const Cy_XString*> Cy_Http::CustomHeadersInOrder() const
{
    // Each name once, with the value its list holds now.
    std::vector<const Cy_XString*> pairs;
    for (const Cy_XString& name : m_customOrder) {
        const auto it = m_customHeaders.find(name);
        if (it != m_customHeaders.end()) {
            pairs.push_back(&it->first);
            pairs.push_back(&it->second);
        }
    }
    return pairs;
}

// Removes the name from one list per call: the custom one if it is there, else the default one. A
// name held by both stays in the default list after the first call.
void Cy_Http::DelHeader(const Cy_XString& name)
{
    const auto it = m_customHeaders.find(name);
    if (it != m_customHeaders.end()) {
        m_customHeaders.erase(it);
        // The order must lose the name too. Left behind, it would stand there twice once the name
        // is added again, and the field would be sent twice.
        for (auto at = m_customOrder.begin(); at != m_customOrder.end(); ++at)
            if (cy_stricmp(at->GetString(), name.GetString()) == 0) {
                m_customOrder.erase(at);
                break;
            }
        return;
    }
    const auto at = m_defaultHeaders.find(name);
    if (at != m_defaultHeaders.end())
        m_defaultHeaders.erase(at);
}

// Open calls this with 0 between request and response and before a resend: generated request
// fields and response fields share the default list, and neither may leak into the next head.
// Custom fields stay for the resend; 1 drops them and their order too.
void Cy_Http::ClearHeader(int32_t all)
{
    m_defaultHeaders.clear();
    if (all == 1) {
        m_customHeaders.clear();
        m_customOrder.clear();
    }
}

// The default list comes first, so a response's field wins over a custom request field of the same
// name. A missing field gives an empty text, the same as a field with an empty value; HasHeader
// tells them apart.
const Cy_XString& Cy_Http::GetHeaderValue(const Cy_XString& name) const
{
    auto it = m_defaultHeaders.find(name);
    if (it != m_defaultHeaders.end())
        return it->second;
    it = m_customHeaders.find(name);
    if (it != m_customHeaders.end())
        return it->second;
    return EmptyText();
}

bool Cy_Http::HasHeader(const char* name) const
{
    return m_defaultHeaders.count(name) || m_customHeaders.count(name);
}

// A name held by both lists counts twice.
int32_t Cy_Http::GetHeaderCount() const
{
    return int32_t(m_defaultHeaders.size() + m_customHeaders.size());
}

// Also puts scheme and port back to http and 80, so a URL has to be parsed after this call, not
// before it. A default field that is already set keeps its value.
void Cy_Http::MakeDefaultHeaderList()
{
    m_scheme = "http";
    m_port = 80;
    if (!m_defaultHeaders.count("Accept"))
        m_defaultHeaders.emplace("Accept", "*/*");
    if (!m_defaultHeaders.count("User-Agent"))
        m_defaultHeaders.emplace("User-Agent", "Mozilla/4.0 (compatible; MSIE 6.00; Windows NT 5.1)");
    if (!m_defaultHeaders.count("Cache-Control"))
        m_defaultHeaders.emplace("Cache-Control", "no-cache");
    if (!m_defaultHeaders.count("Accept-Encoding"))
        m_defaultHeaders.emplace("Accept-Encoding", "gzip, deflate");
}

int32_t Cy_Http::SetURL(const Cy_XString& url)
{
    if (ParseUrl(url) != 0)
        return 0;
    m_url = url;
    return 1;
}

// Selector 0 hands out the address of m_fileNameCodePage, through which a caller can change the
// code page that Open passes to the multipart body. The pointer is good as long as this object
// lives.
int32_t Cy_Http::ReservedMethod(int32_t selector, void*, int32_t, void** out)
{
    if (selector == 0 && out)
        *out = &m_fileNameCodePage;
    return 0;
}

// ----------------------------------------------------------------- URLs

void Cy_Http::SetPathAndQuery(const char* text, int length)
{
    // The query runs to the end (a "#" in it is data and is sent escaped);
    // a fragment of the path is never sent.
    const char* question = static_cast<const char*>(std::memchr(text, '?', size_t(length)));
    const int pathLength = question ? int(question - text) : length;
    const char* hash = static_cast<const char*>(std::memchr(text, '#', size_t(pathLength)));
    if (hash) {
        // "/a#b?c" gives path "/a" and no query, since the "?" belongs to the fragment; "/a?b#c"
        // gives path "/a" and query "b#c".
        m_path.Set(text, int(hash - text));
        m_query.Release();
        return;
    }
    m_path.Set(text, pathLength);
    if (question)
        m_query.Set(question + 1, int(text + length - question) - 1);
    else
        m_query.Release();
}

// Splits url into the members. -1 is a refused text, 0 a URL with a path or query, and 1 a "file"
// URL or a server with nothing but perhaps a fragment behind it. Open goes on with 0 and 1 but
// stores m_url just for 0.
int32_t Cy_Http::ParseUrl(const Cy_XString& url)
{
    if (url.IsEmpty() || HasLineBreak(url))
        return -1;
    const char* s = url.GetString();
    const int n = url.GetLength();
    // A text that starts with "/" replaces path and query alone; scheme, host and port stay from
    // the URL before it.
    if (s[0] == '/') {
        SetPathAndQuery(s, n);
        return 0;
    }
    const int colon = url.Find(':');
    if (colon >= 0 && cy_strnicmp(s, "file", 4) == 0 && colon == 4) {
        // The file is opened from the URL text itself; host is kept only
        // as the rest of the text names it.
        m_scheme = "file";
        int rest = colon + 1;
        while (rest < n && (s[rest] == ':' || s[rest] == '/'))
            ++rest;
        if (rest >= n)
            return -1;
        SetHost(Cy_XString(s + rest, n - rest), -1);
        m_path = "/";
        m_query.Release();
        return 1;
    }
    // A network URL is "http://" or "https://" and a server as the trust
    // checks read it (Cy_Url::ReadServer): the host they pass is the host
    // connected to. Without any ":" the text is a server and path for the
    // scheme in use.
    if (colon >= 0) {
        // A colon anywhere demands a full URL, so "host:8080/x" is refused and not read as a
        // server with a port.
        const Cy_XString scheme = Cy_Url::ExtractProtocol(url);
        if (scheme.CompareNoCase("https") == 0)
            m_scheme = "https";
        else if (scheme.CompareNoCase("http") == 0)
            m_scheme = "http";
        else
            return -1;
        // The first "://" must sit right behind the scheme; "http:/a" has none and is refused.
        if (url.Find("://") != scheme.GetLength())
            return -1;
    }
    const Cy_Url::Server server = Cy_Url::ReadServer(url);
    if (!server.IsUsable())
        return -1;
    m_host = server.host;
    m_port = server.port > 0 ? server.port : (m_scheme == "https" ? 443 : 80);
    const int rest = server.rest;
    if (rest >= n || s[rest] == '#') {
        m_path = "/";
        m_query.Release();
        return 1;
    }
    if (s[rest] == '?') {
        m_path = "/";
        m_query.Set(s + rest + 1, n - rest - 1);
        return 0;
    }
    SetPathAndQuery(s + rest, n - rest);
    return 0;
}

// Splits "name:port" at the first colon; a text that starts with a colon is taken whole as the
// host. A negative or too large length means the whole text. m_scheme must be set before, since it
// picks the default port.
int32_t Cy_Http::SetHost(const Cy_XString& text, int32_t length)
{
    const int n = length < 0 || length > text.GetLength() ? text.GetLength() : length;
    const char* s = text.GetString();
    const char* colon = static_cast<const char*>(std::memchr(s, ':', size_t(n)));
    int32_t port = 0;
    if (colon && colon > s) {
        m_host.Set(s, int(colon - s));
        // Stops once the number is above 65535, so a long run of digits cannot overflow the
        // int32_t.
        for (const char* p = colon + 1; p < s + n && *p >= '0' && *p <= '9' && port <= 65535; ++p)
            port = port * 10 + (*p - '0');
    } else {
        m_host.Set(s, n);
    }
    m_port = port > 0 ? port : (m_scheme == "https" ? 443 : 80);
    return 1;
}

// The host as the Host field and the request URL carry it: "a" for http on port 80, "a:8080" on
// port 8080, empty for "file". CloseUnlessKeptFor compares this text to decide whether the open
// connection fits.
Cy_XString Cy_Http::GetHostStr() const
{
    if ((m_scheme == "https" && m_port == 443) || (m_scheme == "http" && m_port == 80))
        return m_host;
    if (m_scheme == "file")
        return Cy_XString();
    Cy_XString text;
    text.Format("%s:%d", m_host.GetString(), m_port);
    return text;
}

Cy_XString Cy_Http::EncodeQueryStr() const
{
    Cy_XString out;
    const char* s = m_query.GetString();
    const int n = m_query.GetLength();
    int start = 0;
    // Runs one past the last byte to flush the last piece. "a=b c&d" is escaped as the pieces "a",
    // "b c" and "d", while "=" and "&" are copied as they are and keep separating the fields.
    for (int i = 0; i <= n; ++i) {
        if (i < n && s[i] != '&' && s[i] != '=')
            continue;
        if (i > start)
            out += CyEncodeUrl(Cy_XString(s + start, i - start), 1);
        if (i < n)
            out.Append(s + i, 1);
        start = i + 1;
    }
    return out;
}

// Built from the parsed members, so a request given as "/x" gets its scheme and host back. The
// query goes in unescaped, unlike in the request line. Cookies are loaded by this URL and, through
// cookieUrl in Open, saved by the same one.
Cy_XString Cy_Http::RequestUrl() const
{
    Cy_XString url;
    url.Format("%s://%s%s", m_scheme.GetString(), GetHostStr().GetString(), m_path.GetString());
    if (!m_query.IsEmpty()) {
        url += "?";
        url += m_query;
    }
    return url;
}

// ------------------------------------------------------------- request head

Cy_XString Cy_Http::GetHeaderStr(const Cy_XString& method, int32_t proxyForm) const
{
    // Builds the head, or returns an empty text when the path, the host or a field holds a line
    // break or NUL. "MULTI" goes out as POST, but without a generated Content-Length and the
    // closing empty line, which follow during the upload. A POST body must already be in
    // m_contents, since its type and length are read from there.
    const bool get = method.CompareNoCase("GET") == 0;
    const bool multi = method.CompareNoCase("MULTI") == 0;
    Cy_XString head(get ? "GET " : "POST ");
    if (proxyForm == 1 && m_scheme != "https") {
        head += m_scheme;
        head += "://";
        head += GetHostStr();
    }
    if (HasLineBreak(m_path) || HasLineBreak(m_host))
        return Cy_XString();
    head += m_path;
    if (!m_query.IsEmpty()) {
        head += "?";
        head += EncodeQueryStr();
    }
    head += " HTTP/1.1\r\n";
    // A Host field set in either list takes the place of this one.
    if (!m_host.IsEmpty() && !HasHeader("Host")) {
        head += "Host: ";
        head += GetHostStr();
        head += "\r\n";
    }
    bool clean = true;
    // Goes on appending after a bad field; clean is tested once at the end, and the whole head is
    // then thrown away.
    auto line = [&](const Cy_XString& name, const Cy_XString& value) {
        clean = clean && !HasLineBreak(name) && !HasLineBreak(value);
        head += name;
        head += ": ";
        head += value;
        head += "\r\n";
    };
    for (const auto& [name, value] : m_defaultHeaders)
        line(name, value);
    const std::vector<const Cy_XString*> custom = CustomHeadersInOrder();
    for (size_t i = 0; i + 1 < custom.size(); i += 2)
        line(*custom[i], *custom[i + 1]);
    if (m_cookieManager) {
        const Cy_XString cookies = m_cookieManager->LoadCookie(RequestUrl());
        if (!cookies.IsEmpty())
            line("Cookie", cookies);
    }
    if (!get) {
        if (!HasHeader("Content-Type"))
            line("Content-Type", m_contents.GetContentsType());
        if (!multi && !HasHeader("Content-Length"))
            line("Content-Length", Cy_XString::FromInteger(m_contents.GetContentsLength()));
    }
    if (!clean)
        return Cy_XString();
    if (!multi)
        head += "\r\n";
    return head;
}

// ------------------------------------------------------------ response head

int32_t Cy_Http::MakeReturnCode(const Cy_XString& text)
{
    // "HTTP/1.1 200 OK" sets m_returnCode to 200. A line that does not start with "HTTP" or has no
    // space returns 0 and leaves m_returnCode unchanged; one without digits behind the space gives
    // code 0 and still returns 1.
    const char* s = text.GetString();
    int end = text.Find('\n');
    if (end < 0)
        end = text.GetLength();
    if (end > 0 && s[end - 1] == '\r')
        --end;
    if (end < 4 || cy_strnicmp(s, "HTTP", 4) != 0)
        return 0;
    const char* space = static_cast<const char*>(std::memchr(s, ' ', size_t(end)));
    if (!space)
        return 0;
    const char* p = space;
    while (p < s + end && (*p == ' ' || *p == '\t'))
        ++p;
    int32_t code = 0;
    bool negative = false;
    if (p < s + end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    // Nine digits at most keep code inside int32_t.
    for (int digits = 0; p < s + end && *p >= '0' && *p <= '9' && digits < 9; ++p, ++digits)
        code = code * 10 + (*p - '0');
    m_returnCode = negative ? -code : code;
    return 1;
}

int32_t Cy_Http::ParseHeader(const Cy_XString& url)
{
    // Works on the head at the front of m_contents and returns its length, which Open needs to cut
    // it off, or -1. m_returnCode is set before the checks, so it may hold the code of a refused
    // answer.
    const int32_t headLength = m_contents.GetHeadLength();
    const Cy_Buffer& bytes = m_contents.GetContents();
    const int32_t firstLine = headLength > 0 ? headLength : bytes.GetLength();
    if (MakeReturnCode(Cy_XString(reinterpret_cast<const char*>(bytes.GetData()), firstLine)) == 0)
        return -1;
    if (headLength <= 0)
        return -1;
    Cy_XString name;
    Cy_XString value;
    // The framing is settled before anything of the head is kept: an
    // answer refused for its lengths leaves no cookie behind either.
    if (!CyResponseFramingIsValid(reinterpret_cast<const char*>(bytes.GetData()), headLength)) {
        m_lastError = kErrorInvalidServerResponse;
        return -1;
    }
    // This first pass collects the lengths alone; the second stores the fields, with
    // Content-Length replaced by the agreed text.
    std::vector<Cy_XString> lengths;
    for (int32_t offset = 0;;) {
        const int32_t rc = m_contents.ReadHeaderField(offset, name, value);
        if (rc < 0)
            return -1;
        if (rc == 0)
            break;
        if (name.CompareNoCase("Content-Length") == 0)
            lengths.push_back(value);
    }
    Cy_XString length;
    if (!CyAgreedContentLength(lengths, length)) {
        m_lastError = kErrorInvalidServerResponse;
        return -1;
    }
    for (int32_t offset = 0;;) {
        const int32_t rc = m_contents.ReadHeaderField(offset, name, value);
        if (rc < 0)
            return -1;
        if (rc == 0)
            break;
        if (m_cookieManager && name.CompareNoCase("Set-Cookie") == 0)
            m_cookieManager->SaveCookie(url, value);
        // Goes to the default list, where a repeated field keeps its last value. For
        // "Content-Length: 5, 5" BeginBody thus finds "5".
        AddHeader(name, name.CompareNoCase("Content-Length") == 0 ? length : value, 0);
        // The server's answer overrides what Init set: "close" ends keep-alive, another value
        // turns it on. The next Open goes by it when it decides whether to reuse the socket.
        if (name.CompareNoCase("Connection") == 0)
            m_keepAlive = value.CompareNoCase("close") == 0 ? 0 : 1;
        else if (name.CompareNoCase("Content-Type") == 0)
            m_contents.SetContentsType(value);
        else if (name.CompareNoCase("Content-Encoding") == 0)
            m_contents.SetContentsEncodingType(value);
    }
    return headLength;
}

Cy_Http::HeadResult Cy_Http::ReadResponseHead(int32_t timeout)
{
    // Adds line after line to m_contents until GetHeadLength finds the end of the head, so that
    // reading stops there and the body is left for Read.
    Cy_Buffer line;
    int blankLines = 0;
    for (;;) {
        const int32_t n = m_socket.RecvLine(line, 1024, timeout);
        if (n < 0)
            return HeadResult::Failed;
        // The peer closed. With nothing received, Open may try again on a new connection; with a
        // partial head the result is Done, and ParseHeader then refuses it because the head has no
        // end.
        if (n == 0)
            return m_contents.GetContentsLength() == 0 ? HeadResult::PeerClosedEarly : HeadResult::Done;
        const unsigned char first = line.GetAt(0);
        // The CR LF that ends a previous chunked body may still be waiting.
        if (m_contents.GetContentsLength() == 0 && (first == '\r' || first == '\n')) {
            if (++blankLines > kMaxLeadingBlankLines)
                return HeadResult::Failed;
            continue;
        }
        if (!m_contents.AddContents(line.GetData(), n))
            return HeadResult::TooLarge;
        const int32_t headLength = m_contents.GetHeadLength();
        if (headLength > 0)
            return HeadResult::Done;
        if (headLength < 0)
            return HeadResult::TooLarge;
    }
}

// A missing Content-Length gives 0 too; m_bodyRemaining, not this value, tells an absent length
// (-1) from an empty body.
int32_t Cy_Http::GetRecvContentsLength() const
{
    const Cy_XString& value = GetHeaderValue("Content-Length");
    return value.IsEmpty() ? 0 : value.ToInt32(10, 0);
}

// An error set by this class, such as kErrorBodyTooLarge, comes before the socket's own.
int32_t Cy_Http::GetLastError() const
{
    return m_lastError ? m_lastError : m_socket.GetLastError();
}

// ---------------------------------------------------------------- Open

void Cy_Http::CloseSocket()
{
    m_socket.Close();
}

int32_t Cy_Http::Fail(int32_t result)
{
    m_lastError = m_socket.GetLastError();
    return result;
}

// The error is read before the socket is closed, so that it belongs to the call that failed.
int32_t Cy_Http::FailClosed()
{
    m_lastError = m_socket.GetLastError();
    CloseSocket();
    return -2;
}

// ------------------------------------------------------ bounds of an exchange

void Cy_Http::SetExchangeLimits(int64_t maxBodyBytes, int32_t deadlineMs)
{
    // Zero or a negative value restores the default. The body limit counts at once, while the time
    // is read by BeginExchange and so counts from the next one.
    m_maxBodyBytes = maxBodyBytes > 0 ? maxBodyBytes : kDefaultMaxBodyBytes;
    m_exchangeMs = deadlineMs > 0 ? deadlineMs : kDefaultExchangeMs;
}

// Open calls this once before its loop, so one deadline spans its connects, retries and resends
// and the body reads after it. The socket gets the address of cancelled, not its value, so that a
// cancel set later can be seen.
void Cy_Http::BeginExchange()
{
    m_exchangeDeadline = plat::GetTickCount64() + uint64_t(m_exchangeMs);
    m_bodyBytes = 0;
    m_socket.SetBounds(&cancelled, m_exchangeDeadline);
}

bool Cy_Http::ExchangeOver() const
{
    return cancelled.load() != 0 || plat::GetTickCount64() >= m_exchangeDeadline;
}

// Signed arithmetic, because the deadline may have passed and an unsigned difference would wrap to
// a huge value. The result is at least 1, since Open and Read take a negative timeout as the
// configured one. ExchangeOver tells that time is up.
int32_t Cy_Http::ExchangeMsLeft() const
{
    const int64_t left = int64_t(m_exchangeDeadline) - int64_t(plat::GetTickCount64());
    return int32_t(std::clamp<int64_t>(left, 1, INT32_MAX));
}

// Compares with the room left instead of adding, so a large n cannot overflow the sum. With a
// limit of 100 and 90 counted, 10 passes, while 11 is refused and not counted.
bool Cy_Http::CountBody(int64_t n)
{
    if (n > m_maxBodyBytes - m_bodyBytes) {
        m_lastError = kErrorBodyTooLarge;
        return false;
    }
    m_bodyBytes += n;
    return true;
}

// Moves n bytes from m_scratch to m_contents, counting first so that bytes over the limit are not
// stored. That case closes the socket by itself, because FailClosed would replace
// kErrorBodyTooLarge with the socket's error.
int32_t Cy_Http::TakeBody(int32_t n)
{
    if (!CountBody(n)) {
        CloseSocket();
        return -2;
    }
    return m_contents.AddContents(m_scratch.GetData(), n) ? 0 : FailClosed();
}

// Refuses by the announced length, before the bytes are read. The -1 of a body that runs to the
// close passes here; TakeBody bounds that one.
int32_t Cy_Http::RefuseAnnouncedBody()
{
    if (m_bodyRemaining <= m_maxBodyBytes - m_bodyBytes)
        return 0;
    m_lastError = kErrorBodyTooLarge;
    CloseSocket();
    return -2;
}

// Sends the request and returns once the final response head is parsed. 0 is success, -1 a request
// or response head that cannot be used, -2 a transport failure; results of the credential exchange
// are passed on. A POST takes its body from m_contents; the body argument serves MULTI, where it
// describes the parts.
int32_t Cy_Http::Open(const Cy_XString& url, const Cy_XString& method, const Cy_Buffer& body, int32_t attempts,
                      int32_t timeout)
{
    m_stepPending = 0;
    m_lastError = 0;
    BeginExchange();
    if (timeout < 0)
        timeout = m_httpTimeout;
    const bool isGet = method.CompareNoCase("GET") == 0;
    const bool isPost = method.CompareNoCase("POST") == 0;
    const bool isMulti = method.CompareNoCase("MULTI") == 0;
    if (!isGet && !isPost && !isMulti)
        return -1;

    // Must run before ParseUrl: it compares the new URL with the host members of the last
    // exchange, which ParseUrl overwrites.
    bool newConnection = CloseUnlessKeptFor(url);

    const int32_t parsed = ParseUrl(url);
    if (parsed < 0)
        return -1;
    if (parsed == 0)
        m_url = url;
    if (m_host.IsEmpty())
        return -1;
    m_method = isGet ? "GET" : "POST";
    if (m_scheme == "file")
        return OpenFile(url);
    // No TLS here: an https request would go out in the clear.
    if (m_scheme != "http" || m_port <= 0)
        return -1;

    const Cy_XString cookieUrl = RequestUrl();
    // m_contents is the request body on entry and the response buffer later. The POST body is held
    // here so that a resend can put it back.
    Cy_HttpContents requestBody;
    if (isPost)
        requestBody.Set(m_contents);
    m_contents.ClearContents();

    Cy_ObjectPtrT<Cy_HttpAuth> heldServer;
    Cy_ObjectPtrT<Cy_HttpAuth> heldProxy;
    // Proxy credentials are prepared after the first 407 of this Open, not ahead of it, and then
    // again for each later send.
    bool proxyChallenged = false;
    // Set when a challenge was drained and its connection stays open, so that the resend goes out
    // on it without connecting.
    bool keptForExchange = false;
    int resends = 0;
    int interimHeads = 0;
    bool serverAcceptedResent = false;
    bool proxyAcceptedResent = false;
    bool chooseRoute = true;

    // A header preparation that gives up ends Open; the authenticator it
    // held goes back to new.
    auto endExchange = [&](int32_t result, Cy_ObjectPtrT<Cy_HttpAuth>& held, Cy_HttpAuthMap* map) {
        // Nothing more is sent, so a connection kept for the resend is closed.
        if (keptForExchange)
            CloseSocket();
        if (held && map) {
            Cy_CriticalSectionLock hold(&map->Section());
            held->state = Cy_HttpAuth::kNew;
        }
        // Shifts the result of the header preparation, -2 to -3 and -3 to -4, so that it differs
        // from the -2 of a transport failure.
        return result - 1;
    };
    // The authenticators a request carried are accepted by any answer other
    // than their challenge.
    auto markAccepted = [&](Cy_ObjectPtrT<Cy_HttpAuth>& held, Cy_HttpAuthMap* map, int32_t challenge) {
        // A 407 comes from the proxy and tells nothing about the server's credentials, so it
        // accepts neither kind.
        if (!held || !map || m_returnCode == challenge || m_returnCode == 407)
            return;
        Cy_CriticalSectionLock hold(&map->Section());
        held->state = Cy_HttpAuth::kAccepted;
    };

    for (;;) {
        // The route is looked up on the first pass and again after some failures, since the
        // settings may then name another proxy or none. A resend that answers a challenge keeps
        // its route.
        if (chooseRoute) {
            chooseRoute = false;
            m_viaProxy = 0;
            Cy_ProxySettings& proxies = Cy_ProxySettings::Instance();
            if (proxies.IsEnabled() != 0) {
                const Cy_ProxyAnswer answer = proxies.FindProxy(m_host, url, m_scheme);
                m_viaProxy = answer.useProxy ? 1 : 0;
                m_proxyHost = answer.host;
                m_proxyPort = answer.port;
                m_proxyCredentials = answer.credentials;
            }
            // Resolved here because the configured count depends on the route.
            if (attempts < 0)
                attempts = m_viaProxy ? m_proxyRetry : m_httpRetry;
        }

        // Credential headers.
        int32_t rc = MakeHttpAuthHeader(url, m_method, m_path, heldServer);
        if (rc == -2 || rc == -3)
            return endExchange(rc, heldServer, m_httpAuth);
        if (proxyChallenged) {
            rc = MakeProxyAuthHeader(url, m_method, m_path, heldProxy);
            if (rc == -2 || rc == -3)
                return endExchange(rc, heldProxy, &Cy_HttpAuthMap::ProxyMap());
        }

        // Connection headers.
        if (m_viaProxy)
            AddHeader("Proxy-Connection", "Keep-Alive", 0);
        if (!GetHeaderValue("Proxy-Authorization").IsEmpty() && !HasHeader("Proxy-Connection"))
            AddHeader("Proxy-Connection", "Close", 0);
        if (!HasHeader("Connection"))
            AddHeader("Connection", m_keepAlive ? "Keep-Alive" : "Close", 0);

        if (isMulti) {
            // Planned for every send, so a resend reads the files from their
            // start and announces what they hold now. A file that cannot be
            // read or named fails the upload before anything is sent.
            if (m_multipart.Prepare(Cy_XString(reinterpret_cast<const char*>(body.GetData()), body.GetLength()),
                                    uint32_t(m_fileNameCodePage)) != Cy_HttpMultipart::kReady)
                return -1;
            m_uploadFileCount = m_multipart.GetFileCount();
            if (!HasHeader("Content-Type")) {
                Cy_XString type("multipart/form-data; boundary=");
                type += m_multipart.GetBoundary();
                AddHeader("Content-Type", type, 0);
            }
        }
        if (isPost)
            m_contents.Set(requestBody);
        // m_method holds "POST" for an upload too, so "MULTI" is passed by name to leave the head
        // open.
        const Cy_XString head = GetHeaderStr(isMulti ? Cy_XString("MULTI") : m_method, m_viaProxy);
        if (head.IsEmpty())
            return -1;
        const Cy_AString headBytes = head.ConvertCodePageTo(65001);
        Cy_Buffer packet(reinterpret_cast<const unsigned char*>(headBytes.GetString()), headBytes.GetLength());
        if (isPost && !packet.Append(m_contents.GetContents().GetData(), m_contents.GetContentsLength()))
            return -1;
        // The upload's head stays open for its length; the first part's CR LF
        // ends it.
        if (isMulti && !Cy_HttpMultipart::SetContentLength(packet, m_multipart.GetContentLength()))
            return -1;

        // Connecting.
        if (!keptForExchange) {
            // Through a proxy a send connects anew unless the connection was kept for a resend. A
            // direct request reuses the open socket if CloseUnlessKeptFor left it open and its
            // role is not 0.
            int32_t connected = 0;
            if (m_viaProxy) {
                CloseSocket();
                connected = m_socket.Connect(m_proxyHost, m_proxyPort, attempts, timeout);
            } else if (newConnection || m_socket.GetRole() == 0) {
                CloseSocket();
                connected = m_socket.Connect(Cy_Url::ConnectAddress(m_host), m_port, attempts, timeout);
            }
            if (connected < 0)
                return Fail(-2);
        }
        keptForExchange = false;
        newConnection = false;

        if (m_socket.SendPacket(packet) < 0) {
            // Read before CloseSocket, as in FailClosed. attempts counts the tries left including
            // this one, so 1 means no retry; a cancel or a passed deadline ends the retries as
            // well.
            m_lastError = m_socket.GetLastError();
            CloseSocket();
            m_contents.ClearContents();
            if (attempts > 1 && !ExchangeOver()) {
                --attempts;
                // With keep-alive the retry stays on the chosen route; without it the proxy
                // settings are asked again.
                chooseRoute = !m_keepAlive;
                continue;
            }
            return -2;
        }
        // Once the head is out, a failed part cannot be taken back: the
        // connection goes and no retry is made.
        if (isMulti && !SendUpload([this](const unsigned char* data, int length) {
                return m_socket.SendPacket(data, length) >= 0;
            })) {
            m_lastError = m_socket.GetLastError();
            CloseSocket();
            return -2;
        }

        // Response heads, with any interim 100 heads before the final one.
        ClearHeader(0);
        m_responseHead.Release();
        m_contents.Clear();
        bool again = false;
        for (;;) {
            const HeadResult read = ReadResponseHead(timeout);
            // With keep-alive, a close before the first byte can mean that the server had dropped
            // an idle connection, so the request may be sent again. Without it the empty head goes
            // on to ParseHeader, which refuses it.
            if (read == HeadResult::Failed || (read == HeadResult::PeerClosedEarly && m_keepAlive)) {
                m_lastError = m_socket.GetLastError();
                CloseSocket();
                ClearHeader(0);
                m_responseHead.Release();
                m_contents.Clear();
                if (attempts > 1 && !ExchangeOver()) {
                    --attempts;
                    chooseRoute = true;
                    again = true;
                    break;
                }
                return read == HeadResult::Failed ? -2 : -1;
            }
            const int32_t headLength = read == HeadResult::TooLarge ? -1 : ParseHeader(cookieUrl);
            if (headLength < 0) {
                // Reset drops the custom fields and the URL as well, so they must be set again
                // before another request. m_lastError and m_returnCode stay.
                Reset();
                CloseSocket();
                return -1;
            }
            m_responseHead.Append(reinterpret_cast<const char*>(m_contents.GetContents().GetData()), headLength);
            // Leaves m_contents without the head, ready for the next head after a 100 or for the
            // body after the final one. m_responseHead keeps the interim heads in front of the
            // final one.
            m_contents.CutContents(headLength);
            markAccepted(heldServer, m_httpAuth, 401);
            markAccepted(heldProxy, &Cy_HttpAuthMap::ProxyMap(), 407);
            if (m_returnCode != 100)
                break;
            // Bounds a server that goes on sending 100 heads.
            if (++interimHeads > kMaxInterimHeads) {
                Reset();
                CloseSocket();
                return -1;
            }
            ClearHeader(0);
        }
        if (again)
            continue;

        // A 407 without a proxy in use is an ordinary final answer.
        if (m_returnCode == 401 || (m_returnCode == 407 && m_viaProxy)) {
            // Counts both kinds of challenge together, so that credentials refused again and again
            // cannot loop.
            if (++resends > kMaxAuthResends) {
                CloseSocket();
                return -4;
            }
            const bool server = m_returnCode == 401;
            rc = server ? AnswerServerChallenge(url, heldServer, serverAcceptedResent)
                        : AnswerProxyChallenge(heldProxy, proxyAcceptedResent);
            if (rc == 1) {
                // Treated as the final answer.
                BeginBody();
                m_contentLength = GetRecvContentsLength();
                return 0;
            }
            if (rc < 0) {
                CloseSocket();
                return rc;
            }
            proxyChallenged = proxyChallenged || !server;
            // The challenge's body must be off the connection before the resend, or its bytes
            // would be read as the start of the next response. 1 means that the connection can
            // carry the resend.
            const int32_t drained = DrainChallengeBody(timeout);
            if (drained < 0)
                return Fail(-2);
            keptForExchange = drained == 1;
            ClearHeader(0);
            m_responseHead.Release();
            m_contents.Clear();
            continue;
        }

        BeginBody();
        m_contentLength = GetRecvContentsLength();
        return 0;
    }
}

// ------------------------------------------------------------------- body

void Cy_Http::BeginBody()
{
    // Sets up the body state from the stored response fields, so it must run before ClearHeader
    // drops them. Read and ReadStep go by this state; an m_bodyRemaining of -1 stands for a body
    // that ends with the connection.
    const Cy_XString& encoding = GetHeaderValue("Transfer-Encoding");
    m_chunked = encoding.Findi("chunked") >= 0;
    m_bodyDone = false;
    m_bodyInvalid = false;
    m_chunkNeedsEnd = false;
    m_chunkRemaining = 0;
    m_stepPending = 0;
    const Cy_XString& length = GetHeaderValue("Content-Length");
    if (length.IsEmpty()) {
        m_bodyRemaining = -1;
    } else {
        m_bodyRemaining = CyParseHttpDecimal(length);
        // The readers count in int32_t, so a longer length marks the body invalid, and Read or
        // ReadStep then closes and returns -2. 2147483647 is still taken, 2147483648 is not.
        if (m_bodyRemaining < 0 || m_bodyRemaining > INT32_MAX)
            m_bodyInvalid = !m_chunked;
    }
    // These answers carry no body, whatever their headers say.
    if (m_returnCode == 204 || m_returnCode == 304 || (m_returnCode >= 100 && m_returnCode < 200)) {
        m_chunked = false;
        m_bodyInvalid = false;
        m_bodyRemaining = 0;
    }
    m_stepRemaining = int32_t(m_bodyRemaining > 0 ? m_bodyRemaining : 0);
}

// Returns 1 when data was added, 0 at the end and -2 on failure; the members keep the place in the
// stream between calls. For "5\r\nhello\r\n0\r\n\r\n" with stepwise off, the first call adds
// "hello" and sets m_chunkNeedsEnd; the second reads the CR LF, the size 0 and the empty line.
int32_t Cy_Http::ReadChunk(int32_t timeout, bool stepwise)
{
    if (m_bodyDone)
        return 0;
    auto fail = [this]() { return FailClosed(); };
    // With bytes of a chunk left over, a stepwise call skips the size line and goes on with the
    // data.
    if (m_chunkRemaining == 0) {
        Cy_Buffer line;
        if (m_chunkNeedsEnd) {
            // The line end that closes the previous chunk's data.
            const int32_t n = m_socket.RecvLine(line, 1024, timeout);
            // Takes a bare LF or CR LF; other bytes mean that the data did not end where the size
            // said.
            if (n <= 0 || !(n == 1 || (n == 2 && line.GetAt(0) == '\r')) || line.GetAt(n - 1) != '\n')
                return fail();
            m_chunkNeedsEnd = false;
        }
        const int32_t n = m_socket.RecvLine(line, 1024, timeout);
        if (n <= 0)
            return fail();
        const int32_t size = CyParseChunkSizeLine(line.GetData(), n, kMaxChunkSize);
        if (size < 0)
            return fail();
        if (size == 0) {
            // Trailer fields up to the empty line, so that a kept connection
            // starts the next response clean.
            for (int i = 0;; ++i) {
                const int32_t got = m_socket.RecvLine(line, 1024, timeout);
                // The data is already complete, so bad or endless trailers do not fail the body.
                // Closing the socket keeps their rest from being read as the next response.
                if (got <= 0 || i >= kMaxTrailerLines || line.GetAt(got - 1) != '\n') {
                    CloseSocket();
                    break;
                }
                if (line.GetAt(0) == '\n' || (got == 2 && line.GetAt(0) == '\r'))
                    break;
            }
            m_bodyDone = true;
            m_stepPending = 0;
            return 0;
        }
        m_chunkRemaining = size;
    }
    // A whole chunk per call, or one receipt of at most a step's bytes.
    do {
        int32_t want = m_chunkRemaining;
        if (stepwise && want > kStepBytes)
            want = kStepBytes;
        if (!stepwise && want > kBodyPiece)
            want = kBodyPiece;
        const int32_t n = m_socket.RecvData(m_scratch, want, timeout);
        if (n <= 0)
            return fail();
        if (TakeBody(n) < 0)
            return -2;
        m_chunkRemaining -= n;
    } while (!stepwise && m_chunkRemaining > 0);
    // Tells ReadStep that the chunk goes on, so that its next call keeps this timeout.
    m_stepPending = m_chunkRemaining > 0 ? 1 : 0;
    // The line end behind the data is left to the next call, so this one returns as soon as the
    // data is complete.
    if (m_chunkRemaining == 0)
        m_chunkNeedsEnd = true;
    return 1;
}

// 0 means the body is complete, 1 that more may follow and Read must be called again, -2 a failure
// with the connection closed. A body of announced length is read whole in one call; a chunked one
// comes chunk by chunk, and one that runs to the close piece by piece.
int32_t Cy_Http::Read(int32_t timeout)
{
    if (m_scheme == "file")
        return ReadFileBody();
    if (timeout < 0)
        timeout = m_viaProxy ? m_proxyTimeout : m_httpTimeout;
    if (m_bodyInvalid) {
        CloseSocket();
        return -2;
    }
    if (m_chunked)
        return ReadChunk(timeout, false);
    if (m_bodyRemaining == 0)
        return 0;
    if (m_bodyRemaining < 0) {
        // Until the server closes the connection.
        const int32_t n = m_socket.RecvData(m_scratch, kBodyPiece, timeout);
        if (n < 0)
            return FailClosed();
        // Without an announced length the close is the proper end. Setting the rest to 0 makes a
        // further Read return 0 without touching the socket.
        if (n == 0) {
            m_bodyRemaining = 0;
            return 0;
        }
        return TakeBody(n) < 0 ? -2 : 1;
    }
    if (RefuseAnnouncedBody() < 0)
        return -2;
    while (m_bodyRemaining > 0) {
        const int32_t want = m_bodyRemaining < kBodyPiece ? int32_t(m_bodyRemaining) : kBodyPiece;
        const int32_t n = m_socket.RecvData(m_scratch, want, timeout);
        // A connection that ends before the announced length cut the body.
        if (n <= 0)
            return FailClosed();
        if (TakeBody(n) < 0)
            return -2;
        m_bodyRemaining -= n;
    }
    return 0;
}

// Takes at most kStepBytes per call from a chunked body or one of announced length. The last step
// of an announced length also returns 1, and the call after it returns 0.
int32_t Cy_Http::ReadStep(int32_t timeout)
{
    if (m_scheme == "file")
        return ReadFileBody();
    // While a step is pending its timeout stays in force and the argument is ignored.
    if (m_stepPending)
        timeout = m_stepTimeout;
    else if (timeout < 0)
        timeout = m_viaProxy ? m_proxyTimeout : m_httpTimeout;
    m_stepTimeout = timeout;
    if (m_bodyInvalid) {
        CloseSocket();
        return -2;
    }
    if (m_chunked)
        return ReadChunk(timeout, true);
    if (m_bodyRemaining < 0)
        return Read(timeout);
    if (m_stepRemaining <= 0) {
        m_stepPending = 0;
        return 0;
    }
    if (RefuseAnnouncedBody() < 0) {
        m_stepPending = 0;
        return -2;
    }
    const int32_t want = m_stepRemaining < kStepBytes ? m_stepRemaining : kStepBytes;
    const int32_t n = m_socket.RecvPacket(m_scratch, want, timeout);
    // Exactly want bytes are needed, so fewer mean that the body was cut short.
    if (n <= 0 || n < want) {
        m_stepPending = 0;
        return FailClosed();
    }
    if (TakeBody(n) < 0) {
        m_stepPending = 0;
        return -2;
    }
    m_stepRemaining -= n;
    // Kept equal, because RefuseAnnouncedBody and Read go by m_bodyRemaining: a Read after some
    // steps takes up where they stopped.
    m_bodyRemaining = m_stepRemaining;
    m_stepPending = 1;
    return 1;
}

int32_t Cy_Http::Close()
{
    if (m_scheme == "file") {
        if (m_file.IsOpen())
            m_file.Close();
        return 0;
    }
    CloseConnection();
    return 0;
}

void Cy_Http::CloseConnection()
{
    CloseSocket();
}

bool Cy_Http::CloseUnlessKeptFor(const Cy_XString& url)
{
    bool newConnection = true;
    if (m_keepAlive) {
        Cy_Http probe;
        probe.ParseUrl(url);
        newConnection = probe.GetHostStr().CompareNoCase(GetHostStr()) != 0;
    }
    if (newConnection)
        CloseConnection();
    return newConnection;
}

// Reads the stored fields, which after Open include the response's, so it must be called before
// they are cleared.
bool Cy_Http::ConnectionEnds() const
{
    return (m_viaProxy && GetHeaderValue("Proxy-Connection").CompareNoCase("Close") == 0) ||
           GetHeaderValue("Connection").CompareNoCase("Close") == 0;
}

// Scheme, host, port, path and m_url stay for the next request. The connection is checked first,
// because ClearHeader drops the fields that ConnectionEnds reads.
void Cy_Http::ResetForReconnect()
{
    m_query.Release();
    m_method.Release();
    if (ConnectionEnds())
        Close();
    ClearHeader(1);
    m_responseHead.Release();
    m_contents.Clear();
}

// Host, port, m_lastError, m_returnCode and the connection stay. With the scheme gone Close takes
// the socket branch, so an open file has to be closed before this.
void Cy_Http::Reset()
{
    m_url.Release();
    m_path.Release();
    m_query.Release();
    m_scheme.Release();
    m_method.Release();
    ClearHeader(1);
    m_responseHead.Release();
    m_contents.Clear();
}

// ------------------------------------------------------------- file URLs

int32_t Cy_Http::OpenFile(const Cy_XString& url)
{
    // An opened file gets the return code of a successful response, 200, and a failed one 0, so a
    // caller can test both kinds of URL alike.
    if (m_file.IsOpen())
        m_file.Close();
    m_file.Open(url, "rb");
    if (!m_file.IsOpen()) {
        m_returnCode = 0;
        return -1;
    }
    m_returnCode = 200;
    return 0;
}

int32_t Cy_Http::ReadFileBody()
{
    if (!m_file.IsOpen())
        return 0;
    // On the heap: request threads may run on small stacks.
    std::vector<unsigned char> block(kBodyPiece);
    for (;;) {
        // Goes in as the room in block and comes back as the bytes read, so it is set anew for
        // each block.
        int32_t count = kBodyPiece;
        m_file.Read(block.data(), count);
        if (count <= 0)
            break;
        if (!m_contents.AddContents(block.data(), count))
            return -1;
    }
    // Closed at the end, so a further call finds no open file and returns 0 without adding the
    // content again.
    m_file.Close();
    return 0;
}

// ------------------------------------------------------------------ misc

Cy_XString Cy_Http::FindMimeType(const Cy_XString& fileName)
{
    return Cy_HttpMultipart::FindMimeType(fileName);
}

bool Cy_Http::SendUpload(const Cy_HttpMultipart::Sender& send)
{
    Cy_ObjectPtrT<Cy_EventInfo> info;
    auto progress = [this, &info](int current, int packet, int fileSize) {
        if (!m_uploadEvent || m_uploadEvent->GetHandlerCount() <= 0)
            return;
        // One info object serves the whole upload. fresh is taken before it is created: the first
        // report adds the three variables, later ones overwrite them.
        const bool fresh = !info;
        if (fresh)
            info = new Cy_EventInfo;
        if (!info)
            return;
        const std::pair<const char*, int> values[] = {
            {"current", current}, {"packetsize", packet}, {"filesize", fileSize}};
        for (const auto& [name, value] : values) {
            if (fresh)
                info->AddVariable(Cy_XString(name), Cy_Variant(int32_t(value)));
            else
                info->SetVariable(Cy_XString(name), Cy_Variant(int32_t(value)));
        }
        m_uploadEvent->FireEvent(this, info, 0);
    };
    return m_multipart.Send(send, progress, [this] { return cancelled != 0; });
}

int32_t Cy_Http::AddSharedtoCookie(const Cy_XString& url, const Cy_VariableArray& values)
{
    if (m_cookieManager)
        m_cookieManager->AddCookie(url, values);
    return 0;
}

// Mode 1 lets the manager fill values for the URL. Otherwise values lists the wanted names: an
// entry whose cookie is found gets its value, the others keep theirs.
int32_t Cy_Http::SaveCookietoShared(const Cy_XString& url, Cy_VariableArray& values, int32_t mode)
{
    if (!m_cookieManager)
        return 0;
    if (mode == 1) {
        m_cookieManager->GetCookie(url, values);
        return 0;
    }
    for (int i = 0; values.GetAt(i); ++i) {
        Cy_Variable* entry = values.GetAt(i);
        Cy_XString value;
        if (m_cookieManager->GetCookie(url, entry->name, value) == 1)
            entry->value.Set(value);
    }
    return 0;
}

// Created on first request. Until then SendUpload's progress finds no event and returns at once.
Cy_EventObject* Cy_Http::GetUploadEvent()
{
    if (!m_uploadEvent) {
        m_uploadEvent = new Cy_EventObject;
        if (m_uploadEvent)
            m_uploadEvent->SetName("onhttpuploadprocess");
    }
    return m_uploadEvent;
}

Cy_EventObject* Cy_Http::GetDownloadEvent()
{
    if (!m_downloadEvent) {
        m_downloadEvent = new Cy_EventObject;
        if (m_downloadEvent)
            m_downloadEvent->SetName("onhttpdownloadprocess");
    }
    return m_downloadEvent;
}

// The getter is const, yet asking for the property may create the event, hence the cast.
int32_t Cy_Http::get_onhttpuploadprocess(Cy_Variant& out) const
{
    out.SetObject(const_cast<Cy_Http*>(this)->GetUploadEvent(), 0);
    return 0;
}

int32_t Cy_Http::get_onhttpdownloadprocess(Cy_Variant& out) const
{
    out.SetObject(const_cast<Cy_Http*>(this)->GetDownloadEvent(), 0);
    return 0;
}

// ------------------------------------------------------------------ Cy_Https

const char* Cy_Https::GetTypeName() const
{
    return _TypeName();
}

// Opening and both kinds of reading fail with -1 here without touching the socket.
int32_t Cy_Https::Open(const Cy_XString&, const Cy_XString&, const Cy_Buffer&, int32_t, int32_t)
{
    return -1;
}

int32_t Cy_Https::Read(int32_t)
{
    return -1;
}

// Closes nothing itself; the base destructor calls Cy_Http::Close by name, so the socket is still
// closed there.
int32_t Cy_Https::Close()
{
    return 0;
}

int32_t Cy_Https::ReadStep(int32_t)
{
    return -1;
}

const char* Cy_AuthInfoRequest::GetTypeName() const
{
    return _TypeName();
}
