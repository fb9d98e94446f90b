// Cy_HttpWininet: Open, Read, the download into a file, the credential
// dialog and the handles of the Internet layer.
#include "lumnet/Cy_HttpWininet.h"

#include "Cy_HttpParse_p.h"
#include "Cy_Inet_p.h"
#include "lumnet/Cy_CookieManager.h"
#include "lumnet/Cy_HttpAuth.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace lumnet::inet;

CY_IMPLEMENT_TYPE(Cy_HttpWininet, Cy_Http, "HttpWininet")

namespace {

constexpr int32_t kReadPiece = 64 << 10;
// Most room taken ahead for an announced body.
constexpr int64_t kMaxReserve = 64 << 20;

bool IsConnectionClose(const Cy_XString& value)
{
    return value.IsEmpty() || value.CompareNoCase("close") == 0;
}

}  // namespace

Cy_HttpWininet::Cy_HttpWininet() = default;

Cy_HttpWininet::Cy_HttpWininet(const Cy_XString& version) : m_wininetVersion(version) {}

Cy_HttpWininet::~Cy_HttpWininet()
{
    Cy_HttpWininet::Close();
}

const char* Cy_HttpWininet::GetTypeName() const
{
    return _TypeName();
}

void Cy_HttpWininet::SetCertificateStore(const std::string& caFile, const std::string& revocationFile)
{
    lumnet::inet::SetCertificateStore(caFile, revocationFile);
}

void Cy_HttpWininet::CloseHandles()
{
    m_request.reset();
    m_connection.reset();
    m_internet.reset();
    m_connected = 0;
}

void Cy_HttpWininet::CloseConnection()
{
    CloseHandles();
}

bool Cy_HttpWininet::ConnectionEnds() const
{
    return !m_request || IsConnectionClose(m_request->GetHeader("Connection"));
}

int32_t Cy_HttpWininet::CredentialDialog(bool proxy)
{
    if (!authRequest || !m_request)
        return kErrorCancelled;
    const Cy_XString challenge = m_request->GetHeader(proxy ? "Proxy-Authenticate" : "WWW-Authenticate");
    Cy_ObjectPtrT<Cy_HttpAuth> reader(new Cy_HttpAuthBasic);
    Cy_XString realm;
    if (reader && reader->SetResponseHeader(m_host, challenge))
        realm = reader->GetParam("realm");
    // A proxy's dialog names the proxy, a server's the server.
    Cy_XString site;
    if (proxy)
        site.Format("%s:%d", m_request->ProxyHost().GetString(), m_request->ProxyPort());
    else
        site.Format("%s:%d", m_host.GetString(), m_port);
    Cy_XString user;
    Cy_XString password;
    // Only OK sends credentials: a dialog that could not open is no answer.
    if (authRequest->Request(user, password, realm, site, proxy ? 1 : 0) <= 0)
        return kErrorCancelled;
    m_request->SetCredentials(user, password, proxy, challenge);
    m_given[proxy ? 1 : 0] = GivenCredentials{true, user, password, challenge};
    return kErrorForceRetry;
}

bool Cy_HttpWininet::PlanUpload(const Cy_XString& fileList)
{
    if (m_multipart.Prepare(fileList, uint32_t(m_fileNameCodePage)) != Cy_HttpMultipart::kReady)
        return false;
    m_uploadFileCount = m_multipart.GetFileCount();
    return true;
}

int32_t Cy_HttpWininet::SendMultipart(int32_t& failed)
{
    failed = 0;
    const int64_t length = m_multipart.GetContentLength();
    int32_t error = m_request->BeginUpload(length);
    if (error != 0)
        return error;
    // The head travels on its own, so the CR LF that would end it is not
    // part of the body.
    int skip = 2;
    bool transferEnded = false;
    int64_t given = 0;
    auto write = [&](const unsigned char* data, int count) {
        const int cut = count < skip ? count : skip;
        data += cut;
        count -= cut;
        skip -= cut;
        if (count == 0)
            return true;
        if (!m_request->WriteData(data, count)) {
            transferEnded = true;
            return false;
        }
        given += count;
        return true;
    };
    if (SendUpload(write))
        return m_request->EndRequest();
    if (transferEnded) {
        // The server or the proxy answered, or the connection failed, before
        // the body was out: a challenge is answered, a failure retried.
        error = m_request->EndRequest();
        if (error != 0)
            return error;
        const int32_t status = m_request->GetStatusCode();
        if (status == 401 || (status == 407 && m_request->IsProxied()))
            return 0;
    }
    // "\r\n--" boundary "--\r\n\r\n" closes the body.
    const int64_t closing = 10 + m_multipart.GetBoundary().GetLength();
    failed = transferEnded && given >= length - closing ? -7 : -6;
    return 0;
}

void Cy_HttpWininet::SendBodilessFirst()
{
    // Old Internet libraries lost the cookies of an upload's answer; the
    // upload was preceded by the same request without a body.
    if (m_request->Send(Cy_Buffer()) != 0)
        return;
    std::vector<unsigned char> drain(kReadPiece);
    int32_t error = 0;
    while (m_request->ReadFile(drain.data(), kReadPiece, error) > 0) {
    }
    if (m_request->GetStatusCode() != 200 || !m_cookieManager)
        return;
    for (const Cy_XString& value : m_request->GetHeaders("Set-Cookie"))
        m_cookieManager->SaveCookie(RequestUrl(), value);
}

int32_t Cy_HttpWininet::Open(const Cy_XString& url, const Cy_XString& method, const Cy_Buffer& body,
                             int32_t attempts, int32_t timeout)
{
    if (transferKind == 16)
        downloadPath.Set(reinterpret_cast<const char*>(body.GetData()), body.GetLength());
    m_stepPending = 0;
    m_lastError = 0;
    BeginExchange();
    if (timeout < 0)
        timeout = m_httpTimeout;
    const bool isGet = method.CompareNoCase("GET") == 0;
    const bool isPost = method.CompareNoCase("POST") == 0;
    const bool isMulti = method.CompareNoCase("MULTI") == 0;
    if (!isGet && !isPost && !isMulti) {
        m_returnCode = 405;
        return -1;
    }

    CloseUnlessKeptFor(url);

    const int32_t parsed = ParseUrl(url);
    if (parsed < 0) {
        m_returnCode = 400;
        return -1;
    }
    if (parsed == 0)
        m_url = url;
    if (m_host.IsEmpty()) {
        m_returnCode = 400;
        return -1;
    }
    m_method = isGet ? "GET" : "POST";
    if (m_scheme == "file")
        return OpenFile(url);
    if (m_port < 0 || m_scheme.IsEmpty()) {
        m_returnCode = 400;
        return -1;
    }

    const int comma = m_wininetVersion.Find(',');
    const Cy_XString major = comma < 0 ? m_wininetVersion : m_wininetVersion.Left(comma);
    m_viaProxy = !m_wininetVersion.IsEmpty() && major.ToInt32(10, 0) <= 5 ? 1 : 0;
    if (attempts < 0)
        attempts = m_httpRetry;
    int32_t dialogBudget = m_proxyRetry;
    Cy_Buffer requestBody;
    if (isPost && m_contents.GetContentsLength() > 0) {
        requestBody = m_contents.GetContents();
        m_contents.ClearContents();
    }
    const Cy_XString fileList =
        isMulti ? Cy_XString(reinterpret_cast<const char*>(body.GetData()), body.GetLength()) : Cy_XString();
    const bool secure = m_scheme == "https";
    int32_t previousError = 0;
    m_given[0] = GivenCredentials();
    m_given[1] = GivenCredentials();

    for (;;) {
        if (!HasHeader("Connection"))
            AddHeader("Connection", m_keepAlive ? "Keep-Alive" : "Close", 0);
        if (!m_connected || !m_internet) {
            m_internet = std::make_unique<Cy_InetSession>(GetAgent(), timeout * 1000);
            if (!m_internet->IsValid()) {
                m_lastError = kErrorInternalError;
                CloseHandles();
                return -1;
            }
            m_connection = std::make_unique<Cy_InetConnection>();
            m_connection->host = m_host;
            m_connection->port = m_port;
            m_connected = 1;
        }
        Cy_XString object = m_path;
        if (!m_query.IsEmpty()) {
            object += "?";
            object += EncodeQueryStr();
        }
        m_request = std::make_unique<Cy_InetRequest>(*m_internet, *m_connection, m_method, object, secure);
        if (!m_request->IsValid()) {
            CloseHandles();
            return -3;
        }
        m_request->SetCancelFlag(&cancelled);
        // The cookies of the answers a redirection passes through reach the
        // store, and each leg carries the store's cookies for its own URL.
        m_request->SetRedirectHook([this](const Cy_XString& from, const std::vector<Cy_XString>& setCookies,
                                          const Cy_XString& to) {
            if (!m_cookieManager)
                return Cy_XString();
            for (const Cy_XString& value : setCookies)
                m_cookieManager->SaveCookie(from, value);
            return m_cookieManager->LoadCookie(to);
        });
        m_request->SetDeadline(ExchangeMsLeft());
        m_proxyHost = m_request->ProxyHost();
        m_proxyPort = m_request->ProxyPort();
        for (int side = 0; side < 2; ++side) {
            const GivenCredentials& given = m_given[side];
            if (given.given)
                m_request->SetCredentials(given.user, given.password, side == 1, given.challenge);
        }

        // Every file is opened and sized before anything is sent, so the
        // announced length is met and an unreadable file sends nothing.
        if (isMulti) {
            if (!PlanUpload(fileList)) {
                CloseHandles();
                return -6;
            }
            if (!HasHeader("Content-Type"))
                AddHeader("Content-Type", "multipart/form-data; boundary=" + m_multipart.GetBoundary(), 0);
        }
        Cy_XString cookieLine;
        if (m_cookieManager) {
            const Cy_XString cookies = m_cookieManager->LoadCookie(RequestUrl());
            if (!cookies.IsEmpty())
                cookieLine = "Cookie: " + cookies + "\r\n";
        }
        Cy_XString block = isMulti ? cookieLine : Cy_XString();
        if (!m_host.IsEmpty())
            block += "Host: " + GetHostStr() + "\r\n";
        for (const auto& [name, value] : m_defaultHeaders)
            block += name + ": " + value + "\r\n";
        const std::vector<const Cy_XString*> custom = CustomHeadersInOrder();
        for (size_t i = 0; i + 1 < custom.size(); i += 2)
            block += *custom[i] + ": " + *custom[i + 1] + "\r\n";
        if (!isMulti)
            block += cookieLine;
        block += "\r\n";
        if (!m_request->AddHeaders(block)) {
            CloseHandles();
            return -4;
        }
        if (isMulti && m_viaProxy)
            SendBodilessFirst();
        m_contentLength = isMulti ? m_multipart.GetContentLength() : requestBody.GetLength();

        int32_t error = 0;
        for (;;) {
            int32_t failed = 0;
            error = isMulti ? SendMultipart(failed) : m_request->Send(requestBody);
            if (failed != 0) {
                CloseHandles();
                return failed;
            }
            if (error != 0)
                break;
            m_returnCode = m_request->GetStatusCode();
            m_responseHead = m_request->GetRawHeaders();
            // A 407 is a proxy's only when the request went through one.
            const bool proxyChallenge = m_returnCode == 407 && m_request->IsProxied();
            if (m_returnCode != 401 && !proxyChallenge)
                break;
            const int32_t answer = CredentialDialog(proxyChallenge);
            if (answer != kErrorForceRetry || dialogBudget <= 0 || (isMulti && !PlanUpload(fileList))) {
                CloseHandles();
                return -6;
            }
            --dialogBudget;
        }
        if (error == 0)
            break;

        // The send failed. A certificate that is refused is never retried
        // with a check switched off.
        m_lastError = error;
        if (error == kErrorTimeout) {
            if (attempts > 0 && !ExchangeOver()) {
                --attempts;
                previousError = error;
                continue;
            }
            if (!isMulti)
                m_returnCode = 408;
            CloseHandles();
            return -5;
        }
        if (error == previousError) {
            CloseHandles();
            return -5;
        }
        previousError = error;
        if (error == kErrorClientAuthCertNeeded && !isMulti) {
            CloseHandles();
            return -6;
        }
        CloseHandles();
        if ((error == kErrorCannotConnect || error == kErrorConnectionReset || error == kErrorInvalidServerResponse) &&
            attempts > 0 && !ExchangeOver()) {
            --attempts;
            continue;
        }
        return isMulti ? -5 : -error;
    }

    // An answer whose framing is malformed (lengths that disagree or are no
    // number, a transfer coding beside a length, a blank before a colon)
    // frames no body: nothing of it is taken, as on the socket transport.
    const Cy_XString rawHead = m_request->GetRawHeaders();
    if (!CyResponseFramingIsValid(rawHead.GetString(), rawHead.GetLength())) {
        m_lastError = kErrorInvalidServerResponse;
        CloseHandles();
        return -kErrorInvalidServerResponse;
    }
    if (m_returnCode == 200) {
        m_contents.SetContentsType(m_request->GetHeader("Content-Type"));
        m_contents.SetContentsEncodingType(m_request->GetHeader("Content-Encoding"));
        const Cy_AString head = m_responseHead.ConvertCodePageTo(65001);
        m_contents.SetContents(reinterpret_cast<const unsigned char*>(head.GetString()), head.GetLength());
        ClearHeader(0);
        // The final answer's cookies belong to the URL that gave it.
        ParseHeader(m_request->Url());
        m_contents.ClearContents();
        m_keepAlive = IsConnectionClose(m_request->GetHeader("Connection")) ? 0 : 1;
    }
    return 0;
}

int64_t Cy_HttpWininet::AnnouncedLength() const
{
    Cy_XString agreed;
    return CyAgreedContentLength(m_request->GetHeaders("Content-Length"), agreed) && !agreed.IsEmpty()
               ? CyParseHttpDecimal(agreed)
               : -1;
}

int32_t Cy_HttpWininet::Read(int32_t)
{
    if (m_scheme == "file")
        return ReadFileBody();
    if (!m_request)
        return -1;
    if (transferKind == 16 && !downloadPath.IsEmpty())
        return ReadDownload();

    auto fail = [this](int32_t error) {
        m_lastError = error;
        if (error == kErrorTimeout) {
            m_lastError = 408;
            m_returnCode = 408;
        }
        CloseHandles();
        return -1;
    };
    // Past the body's ceiling the transfer ends; its bytes are not kept.
    auto tooLarge = [this] {
        m_lastError = kErrorBodyTooLarge;
        CloseHandles();
        m_contents.ClearContents();
        return -1;
    };
    Cy_Buffer& body = m_contents.GetContents();
    const int64_t length = AnnouncedLength();
    if (length >= 0) {
        if (length > m_maxBodyBytes - m_bodyBytes)
            return tooLarge();
        int64_t missing = length;
        while (missing > 0) {
            if (cancelled) {
                m_lastError = kErrorOperationCancelled;
                CloseHandles();
                return -1;
            }
            // All that is missing at once: the first read takes room for the
            // whole announced body (or the bytes already received become the
            // body), so that it is not copied as it grows, and the bytes go
            // from the network straight into it. The length is the peer's
            // word, so the room only up to a bound.
            int32_t error = 0;
            const int32_t n = m_request->ReadOnto(body, int32_t(std::min<int64_t>(missing, kMaxReserve)), error);
            if (n < 0)
                return fail(error);
            if (n == 0)
                break;
            (void)CountBody(n);  // within the announced length, checked above
            missing -= n;
        }
        // Lets the transfer finish, so that its connection goes back to
        // the pool instead of being dropped with the request.
        if (missing == 0) {
            int32_t error = 0;
            m_request->QueryDataAvailable(error);
        }
        return 0;
    }
    // No length: as much as has arrived, so that the room taken fits it.
    int32_t error = 0;
    const int32_t available = m_request->QueryDataAvailable(error);
    if (available < 0)
        return fail(error);
    if (available == 0)
        return 0;
    const int32_t n = m_request->ReadOnto(body, std::min(available, kReadPiece), error);
    if (n < 0)
        return fail(error);
    if (!CountBody(n))
        return tooLarge();
    return n == 0 ? 0 : 1;
}

int32_t Cy_HttpWininet::ReadStep(int32_t timeout)
{
    return Read(timeout);
}

void Cy_HttpWininet::FireDownloadEvent(int32_t current, int32_t packetSize, int32_t fileSize)
{
    if (!m_downloadEvent || m_downloadEvent->GetHandlerCount() <= 0)
        return;
    Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
    if (!info)
        return;
    Cy_Variant value;
    value.Set(current);
    info->AddVariable("current", value, 0);
    value.Set(packetSize);
    info->AddVariable("packetsize", value, 0);
    value.Set(fileSize);
    info->AddVariable("filesize", value, 0);
    m_downloadEvent->FireEvent(this, info, 0);
}

int32_t Cy_HttpWininet::ReadDownload()
{
    const int64_t total = AnnouncedLength();
    if (total > m_maxBodyBytes - m_bodyBytes) {
        m_lastError = kErrorBodyTooLarge;
        CloseHandles();
        return -1;
    }
    Cy_File own;
    Cy_File* target = downloadFile && downloadFile->IsOpen() ? downloadFile : &own;
    if (target == &own) {
        own.Open(downloadPath, "wb");
        if (!own.IsOpen()) {
            m_lastError = kErrorInternalError;
            CloseHandles();
            return -1;
        }
    }
    auto fail = [&](int32_t error) {
        m_lastError = error;
        if (target == &own)
            own.Close();
        CloseHandles();
        return -1;
    };
    std::vector<unsigned char> block(kDownloadBlock);
    int64_t written = 0;
    int32_t blocks = 0;
    while (total < 0 || written < total) {
        if (cancelled)
            return fail(-1);
        int32_t error = 0;
        int32_t want = kDownloadBlock;
        if (total >= 0 && total - written < want)
            want = int32_t(total - written);
        const int32_t n = m_request->ReadFile(block.data(), want, error);
        if (n < 0)
            return fail(error);
        if (n == 0)
            break;
        if (!CountBody(n)) {
            // A file of our own is not left half-written.
            fail(kErrorBodyTooLarge);
            if (target == &own)
                (void)Cy_File::Delete(downloadPath.GetString());
            return -1;
        }
        if (target->Write(block.data(), n) != n)
            return fail(kErrorInternalError);
        written += n;
        ++blocks;
        if (blocks == 1 || (blocks - 1) % kDownloadEventBlocks == 0)
            FireDownloadEvent(blocks, n, int32_t(written));
    }
    if (target == &own)
        own.Close();
    FireDownloadEvent(blocks, int32_t(written), int32_t(written));
    m_contents.SetContents(reinterpret_cast<const unsigned char*>(downloadPath.GetString()), downloadPath.GetLength());
    return 0;
}
