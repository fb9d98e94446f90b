// The Internet layer under Cy_HttpWininet, over libcurl's multi interface.
//
// A session is a multi handle (its connection cache is the session's pool of
// open connections); a request is an easy handle added to it for each Send.
// The caller pulls the body: bytes libcurl delivers wait in the request's
// pending buffer (or, while a read waits with nothing pending, go straight
// into the reader's room), and the transfer is driven (and, when too much
// is waiting, paused) only while the caller asks for more. A receive waits at
// most the session's time-out without any byte arriving. An upload is
// pushed the other way: the caller's bytes wait in the request's outgoing
// buffer and libcurl's read callback takes them, pausing while none wait.
#include "Cy_Inet_p.h"

#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_ProxySettings.h"

#include "lumbase/core/Cy_CString.h"
#include "platform/thread/Thread.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace lumnet::inet {

namespace {

// Bytes that may wait unread before the transfer is paused.
constexpr size_t kMaxPending = 4u << 20;
// Upload bytes that may wait unsent before WriteData waits for the network.
constexpr size_t kMaxQueued = 256u << 10;
constexpr int kMaxRedirects = 10;

// Certificate verification results of the TLS library that matter here.
constexpr long kVerifyUnableToGetCrl = 3;
constexpr long kVerifyCertNotYetValid = 9;
constexpr long kVerifyCertHasExpired = 10;
constexpr long kVerifyCrlNotYetValid = 11;
constexpr long kVerifyCrlHasExpired = 12;
constexpr long kVerifyCertRevoked = 23;
constexpr long kVerifyHostnameMismatch = 62;

std::mutex g_storeLock;
std::string g_caFile;
std::string g_revocationFile;

// Credentials a proxy accepted, by its "host:port" key, for every later
// request of the process through it.
struct ProxyCredential {
    std::string user;
    std::string password;
    long schemes = 0;
};
std::mutex g_proxyCredentialLock;
std::map<std::string, ProxyCredential> g_proxyCredentials;

// The libcurl schemes that answer a challenge: Basic goes out at once, the
// others are negotiated.
long SchemesFor(const Cy_XString& challenge)
{
    const char* text = challenge.GetString();
    if (cy_strnicmp(text, "Basic", 5) == 0)
        return long(CURLAUTH_BASIC);
    if (cy_strnicmp(text, "NTLM", 4) == 0)
        return long(CURLAUTH_NTLM);
    if (cy_strnicmp(text, "Digest", 6) == 0)
        return long(CURLAUTH_DIGEST);
    return long(CURLAUTH_ANY);
}

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The transfers' TLS keeps an error queue per thread, freed only when the
// thread has gone; the engine's threads free it before they count as ended.
[[maybe_unused]] const bool g_cryptoFreedAtThreadEnd = plat::AddThreadEndRoutine(&OPENSSL_thread_stop);

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Trim(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r' ||
                            text[last - 1] == '\n'))
        --last;
    return text.substr(first, last - first);
}

int32_t MapError(CURLcode code, long verifyResult, const char* message)
{
    switch (code) {
    case CURLE_OK:
        return 0;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return kErrorNameNotResolved;
    case CURLE_COULDNT_CONNECT:
        return kErrorCannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return kErrorTimeout;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    // A kept connection that died under an upload, which cannot be wound
    // back: the caller sends it again.
    case CURLE_SEND_FAIL_REWIND:
        return kErrorConnectionReset;
    case CURLE_PARTIAL_FILE:
        return kErrorConnectionAborted;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
        return kErrorInvalidServerResponse;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return kErrorHttpsToHttpOnRedirect;
    case CURLE_TOO_MANY_REDIRECTS:
        return kErrorRedirectFailed;
    case CURLE_ABORTED_BY_CALLBACK:
        return kErrorOperationCancelled;
    case CURLE_SSL_CONNECT_ERROR:
        return kErrorSecurityChannel;
    case CURLE_SSL_CACERT_BADFILE:
        return kErrorInvalidCa;
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return kErrorCertRevocationFailed;
    case CURLE_SSL_CERTPROBLEM:
        return kErrorClientAuthCertNeeded;
    case CURLE_PEER_FAILED_VERIFICATION:
        // The chain may be good and the name not: libcurl checks the name
        // itself and says so in its message.
        if (verifyResult == kVerifyHostnameMismatch || std::strstr(message, "target host name"))
            return kErrorCertNameInvalid;
        switch (verifyResult) {
        case kVerifyCertNotYetValid:
        case kVerifyCertHasExpired:
            return kErrorCertDateInvalid;
        case kVerifyCertRevoked:
            return kErrorCertRevoked;
        case kVerifyUnableToGetCrl:
        case kVerifyCrlNotYetValid:
        case kVerifyCrlHasExpired:
            return kErrorCertRevocationFailed;
        default:
            return kErrorInvalidCa;
        }
    default:
        return kErrorInternalError;
    }
}

}  // namespace

void SetCertificateStore(const std::string& caFile, const std::string& revocationFile)
{
    std::lock_guard<std::mutex> hold(g_storeLock);
    g_caFile = caFile;
    g_revocationFile = revocationFile;
}

void ApplyCertificateStore(void* curlEasy)
{
    CURL* easy = static_cast<CURL*>(curlEasy);
    std::lock_guard<std::mutex> hold(g_storeLock);
    if (!g_caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, g_caFile.c_str());
    if (!g_revocationFile.empty())
        curl_easy_setopt(easy, CURLOPT_CRLFILE, g_revocationFile.c_str());
}

// ----------------------------------------------------------------- session

struct SessionState {
    CURLM* multi = nullptr;
    std::string agent;
    int32_t timeoutMs = 0;
    ~SessionState()
    {
        if (multi)
            curl_multi_cleanup(multi);
    }
};

Cy_InetSession::Cy_InetSession(const Cy_XString& agent, int32_t timeoutMs) : m_state(std::make_shared<SessionState>())
{
    GlobalInit();
    m_state->multi = curl_multi_init();
    m_state->agent = agent.GetString();
    m_state->timeoutMs = timeoutMs > 0 ? timeoutMs : 0;
}

Cy_InetSession::~Cy_InetSession() = default;

bool Cy_InetSession::IsValid() const
{
    return m_state && m_state->multi;
}

// ----------------------------------------------------------------- request

struct RequestState {
    std::shared_ptr<SessionState> session;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string url;
    bool post = false;
    bool secure = false;
    bool added = false;

    // The proxy chosen for this request (an empty host: direct), and the
    // credentials given for it, kept once the proxy accepts them.
    Cy_XString proxyHost;
    int32_t proxyPort = 0;
    std::string proxyKey;
    ProxyCredential proxyOffered;
    bool proxyOfferedSet = false;
    // A negotiated scheme (NTLM and the like) runs its legs on one
    // connection, which the request must then not ask to close.
    bool negotiating = false;

    // The upload being written: bytes handed over and not yet taken.
    bool upload = false;
    std::string outgoing;
    size_t outgoingPos = 0;
    int64_t uploadLength = 0;
    int64_t uploadTaken = 0;
    bool readPaused = false;

    // The response being received.
    std::string statusLine;
    std::vector<std::string> lines;
    std::string finalHead;
    std::vector<std::string> finalLines;
    int32_t status = 0;
    bool headDone = false;
    bool unfollowed = false;
    const std::atomic<int32_t>* cancel = nullptr;
    bool Cancelled() const { return cancel && cancel->load() != 0; }
    bool done = false;
    bool paused = false;
    CURLcode result = CURLE_OK;
    Cy_Buffer pending;
    size_t pendingPos = 0;
    // Body bytes libcurl has handed over so far.
    int64_t bodyTaken = 0;
    // While a read waits with nothing pending, the caller's room: body
    // bytes go there straight from libcurl, and only what does not fit
    // waits in pending.
    char* target = nullptr;
    size_t targetRoom = 0;
    size_t targetFilled = 0;
    int64_t lastActivity = 0;
    bool timedOut = false;
    char message[CURL_ERROR_SIZE] = {};

    ~RequestState()
    {
        Detach();
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    void Detach()
    {
        if (added && session && session->multi)
            curl_multi_remove_handle(session->multi, easy);
        added = false;
    }

    size_t Queued() const { return outgoing.size() - outgoingPos; }

    void ResumeUpload()
    {
        if (readPaused && added) {
            readPaused = false;
            curl_easy_pause(easy, CURLPAUSE_CONT);
        }
    }

    // A proxy that refuses the tunnel ends the transfer with an error; its
    // answer (kept by libcurl, not passed to the header callback) becomes
    // the request's answer, so the caller can ask for credentials. No server
    // was reached, so a proxy that refuses with 401 and WWW-Authenticate (as
    // some do for wrong credentials) is taken as the 407 it stands for.
    bool TakeTunnelRefusal()
    {
        long connectCode = 0;
        curl_easy_getinfo(easy, CURLINFO_HTTP_CONNECTCODE, &connectCode);
        if (connectCode != 407 && connectCode != 401)
            return false;
        statusLine = "HTTP/1.1 407 Proxy Authentication Required\r\n";
        lines.clear();
        for (curl_header* field = nullptr; (field = curl_easy_nextheader(easy, CURLH_CONNECT, -1, field));) {
            const bool challenge = cy_stricmp(field->name, "WWW-Authenticate") == 0;
            lines.push_back(std::string(challenge ? "Proxy-Authenticate" : field->name) + ": " + field->value +
                            "\r\n");
        }
        status = 407;
        result = CURLE_OK;
        FinishHead();
        return true;
    }

    // Drives the transfer until the final response head: 0, or an error.
    int32_t WaitForHead()
    {
        lastActivity = NowMs();
        while (!headDone && !Cancelled() && Drive(100)) {
        }
        if (!headDone && Cancelled())
            return kErrorOperationCancelled;
        if (timedOut)
            return kErrorTimeout;
        if (!headDone && done && result != CURLE_OK)
            TakeTunnelRefusal();
        // A challenge that libcurl did not answer again, and that carried no
        // body, is the answer.
        if (!headDone && done && result == CURLE_OK && (status == 401 || status == 407) && !statusLine.empty())
            FinishHead();
        if (done && result != CURLE_OK && !(headDone && unfollowed))
            return Error();
        if (!headDone)
            return kErrorInvalidServerResponse;
        if (proxyOfferedSet && status != 407 && !proxyKey.empty()) {
            std::lock_guard<std::mutex> hold(g_proxyCredentialLock);
            g_proxyCredentials[proxyKey] = proxyOffered;
        }
        return 0;
    }

    void FinishHead()
    {
        headDone = true;
        finalLines = lines;
        finalHead = statusLine;
        for (const std::string& line : lines)
            finalHead += line;
        finalHead += "\r\n";
    }

    size_t Available() const { return size_t(pending.GetLength()) - pendingPos; }

    // Drops the bytes that wait, keeping their block for the next ones.
    void ClearPending()
    {
        (void)pending.SetDataLength(0);
        pendingPos = 0;
    }

    // Puts length bytes behind those that wait. The first bytes of an
    // announced body take room for as much of it as may wait, so that
    // pending does not grow by steps; false when memory runs out.
    bool AddPending(const char* data, size_t length)
    {
        const int32_t at = pending.GetLength();
        if (length == 0)
            return true;
        if (int64_t(at) + int64_t(length) > INT32_MAX - 16)
            return false;
        int64_t room = at + int64_t(length);
        curl_off_t announced = -1;
        if (at == 0 && curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
            announced > bodyTaken)
            room = std::max<int64_t>(room, std::min<int64_t>(announced - bodyTaken, int64_t(kMaxPending)));
        const int32_t end = at + int32_t(length);
        char* bytes = room > end ? pending.SetDataLength(end, int32_t(room)) : pending.GrowDataLength(end);
        if (!bytes)
            return false;
        std::memcpy(bytes + at, data, length);
        return true;
    }

    int32_t Error() const
    {
        if (timedOut)
            return kErrorTimeout;
        long verify = 0;
        if (result == CURLE_PEER_FAILED_VERIFICATION)
            curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verify);
        return MapError(result, verify, message);
    }

    // Moves the transfer on, waiting at most waitMs for the network; false
    // once it has ended or the idle limit has passed.
    bool Drive(int waitMs)
    {
        if (done || timedOut)
            return false;
        int running = 0;
        curl_multi_perform(session->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(session->multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                done = true;
                result = message->data.result;
            }
        }
        if (done)
            return false;
        const int32_t limit = session->timeoutMs;
        if (limit > 0 && NowMs() - lastActivity > limit) {
            timedOut = true;
            Detach();
            return false;
        }
        int ready = 0;
        curl_multi_poll(session->multi, nullptr, 0, waitMs, &ready);
        return true;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self)
    {
        auto* state = static_cast<RequestState*>(self);
        const size_t length = size * count;
        std::string line(data, length);
        state->lastActivity = NowMs();
        if (line.rfind("HTTP/", 0) == 0) {
            state->statusLine = line;
            state->lines.clear();
            const size_t space = line.find(' ');
            state->status = space == std::string::npos ? 0 : std::atoi(line.c_str() + space + 1);
        } else if (line == "\r\n" || line == "\n") {
            // The end of a head: interim heads and redirections that will be
            // followed are not the answer.
            bool location = false;
            for (const std::string& field : state->lines)
                if (cy_strnicmp(field.c_str(), "Location:", 9) == 0)
                    location = FollowsTo(field.substr(9));
            const bool interim = state->status >= 100 && state->status < 200;
            const bool follows = location && state->status >= 300 && state->status < 400 && state->status != 304;
            // A redirection to a scheme no request follows is the answer,
            // as the system library hands it back; libcurl's refusal to
            // follow it afterwards is no failure of the request.
            state->unfollowed = !interim && !follows && state->status >= 300 && state->status < 400;
            // A challenge may be answered by libcurl itself (a negotiated
            // scheme's next leg): it is the answer only once its body
            // arrives or the transfer ends without another head.
            const bool challenge = state->status == 401 || state->status == 407;
            if (!interim && !follows && !challenge)
                state->FinishHead();
        } else {
            state->lines.push_back(line);
        }
        return length;
    }

    // Whether libcurl follows a Location value: a relative reference, or an
    // http or https URL (one it refuses to follow is a failure then).
    static bool FollowsTo(const std::string& value)
    {
        const size_t start = value.find_first_not_of(" \t");
        if (start == std::string::npos)
            return false;
        size_t at = start;
        while (at < value.size() && (std::isalnum(static_cast<unsigned char>(value[at])) || value[at] == '+' ||
                                     value[at] == '-' || value[at] == '.'))
            ++at;
        if (at == start || at >= value.size() || value[at] != ':' ||
            !std::isalpha(static_cast<unsigned char>(value[start])))
            return true;
        std::string scheme = value.substr(start, at - start);
        for (char& c : scheme)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return scheme == "http" || scheme == "https";
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self)
    {
        auto* state = static_cast<RequestState*>(self);
        const size_t length = size * count;
        state->lastActivity = NowMs();
        if (!state->headDone)
            state->FinishHead();
        if (state->Available() > kMaxPending) {
            state->paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        size_t taken = 0;
        if (state->Available() == 0) {
            state->ClearPending();
            if (state->target) {
                taken = std::min(length, state->targetRoom - state->targetFilled);
                std::memcpy(state->target + state->targetFilled, data, taken);
                state->targetFilled += taken;
            }
        }
        // No room for the rest fails the transfer.
        if (!state->AddPending(data + taken, length - taken))
            return 0;
        state->bodyTaken += int64_t(length);
        return length;
    }

    static size_t OnRead(char* into, size_t size, size_t count, void* self)
    {
        auto* state = static_cast<RequestState*>(self);
        const size_t room = size * count;
        const size_t queued = state->Queued();
        if (queued == 0) {
            if (state->uploadTaken >= state->uploadLength)
                return 0;
            state->readPaused = true;
            return CURL_READFUNC_PAUSE;
        }
        const size_t taken = queued < room ? queued : room;
        std::memcpy(into, state->outgoing.data() + state->outgoingPos, taken);
        state->outgoingPos += taken;
        state->uploadTaken += int64_t(taken);
        state->lastActivity = NowMs();
        if (state->outgoingPos == state->outgoing.size()) {
            state->outgoing.clear();
            state->outgoingPos = 0;
        }
        return taken;
    }

    // Waits until body bytes are pending or written into the target: how
    // many (0 at the end), or -1 with error set.
    int32_t WaitForBytes(int32_t& error);

    // Resets the response state, gives libcurl the headers and the body
    // (uploadLength >= 0: an upload written later) and starts the transfer.
    int32_t Start(const Cy_Buffer* body, int64_t length);
};

Cy_InetRequest::Cy_InetRequest(const Cy_InetSession& session, const Cy_InetConnection& connection,
                               const Cy_XString& method, const Cy_XString& object, bool secure)
    : m_state(std::make_unique<RequestState>())
{
    if (!session.IsValid())
        return;
    RequestState& state = *m_state;
    state.session = session.State();
    state.easy = curl_easy_init();
    if (!state.easy)
        return;
    state.post = method.CompareNoCase("POST") == 0;
    state.secure = secure;
    Cy_XString host = connection.host;
    if (host.Find(':') >= 0 && host.GetAt(0) != '[')
        host = "[" + host + "]";
    state.url = std::string(secure ? "https://" : "http://") + host.GetString() + ":" +
                std::to_string(connection.port) + object.GetString();
    // The proxy settings see the URL as the caller would write it.
    const bool defaultPort = connection.port == (secure ? 443 : 80);
    const std::string shownUrl = std::string(secure ? "https://" : "http://") + host.GetString() +
                                 (defaultPort ? "" : ":" + std::to_string(connection.port)) + object.GetString();
    const Cy_ProxyAnswer proxy = Cy_ProxySettings::Instance().FindProxy(
        connection.host, Cy_XString(shownUrl.c_str()), Cy_XString(secure ? "https" : "http"));

    CURL* easy = state.easy;
    curl_easy_setopt(easy, CURLOPT_URL, state.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.message);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Only https may follow https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(kMaxRedirects));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, state.session->agent.c_str());
    if (state.session->timeoutMs > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(state.session->timeoutMs));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &RequestState::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &RequestState::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &RequestState::OnRead);
    curl_easy_setopt(easy, CURLOPT_READDATA, &state);
    ApplyCertificateStore(easy);

    // An empty proxy text keeps libcurl from reading the environment.
    std::string proxyUrl;
    if (proxy.useProxy && !proxy.host.IsEmpty() && proxy.port > 0) {
        state.proxyHost = proxy.host;
        state.proxyPort = proxy.port;
        state.proxyKey = Cy_HttpAuthMap::ProxyKey(proxy.host, proxy.port).GetString();
        const bool bare6 = proxy.host.Find(':') >= 0 && proxy.host.GetAt(0) != '[';
        proxyUrl = std::string("http://") + (bare6 ? "[" : "") + proxy.host.GetString() + (bare6 ? "]" : "") + ":" +
                   std::to_string(proxy.port);
    }
    curl_easy_setopt(easy, CURLOPT_PROXY, proxyUrl.c_str());
    if (proxyUrl.empty())
        return;
    curl_easy_setopt(easy, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
    // The tunnel's answers are not the server's: a refusal is taken from
    // libcurl's store of them (TakeTunnelRefusal).
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    ProxyCredential known;
    {
        std::lock_guard<std::mutex> hold(g_proxyCredentialLock);
        const auto found = g_proxyCredentials.find(state.proxyKey);
        if (found != g_proxyCredentials.end())
            known = found->second;
    }
    if (known.schemes == 0 && !proxy.credentials.IsEmpty()) {
        // The user-info of the proxy setting, offered to any challenge.
        const int colon = proxy.credentials.Find(':');
        known.user = (colon < 0 ? proxy.credentials : proxy.credentials.Left(colon)).GetString();
        if (colon >= 0)
            known.password = proxy.credentials.Mid(colon + 1).GetString();
        known.schemes = long(CURLAUTH_ANY);
    }
    if (known.schemes != 0) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, known.user.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, known.password.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXYAUTH, known.schemes);
        state.negotiating = known.schemes != long(CURLAUTH_BASIC);
    }
}

Cy_InetRequest::~Cy_InetRequest() = default;

bool Cy_InetRequest::IsValid() const
{
    return m_state->easy != nullptr;
}

bool Cy_InetRequest::IsProxied() const
{
    return !m_state->proxyHost.IsEmpty();
}

const Cy_XString& Cy_InetRequest::ProxyHost() const
{
    return m_state->proxyHost;
}

int32_t Cy_InetRequest::ProxyPort() const
{
    return m_state->proxyPort;
}

bool Cy_InetRequest::AddHeaders(const Cy_XString& block)
{
    const std::string text(block.GetString(), size_t(block.GetLength()));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const size_t colon = line.find(':');
        if (colon == 0 || colon == std::string::npos || line.find('\0') != std::string::npos ||
            line.find('\r') != std::string::npos)
            return false;
        const std::string name = line.substr(0, colon);
        const std::string value = Trim(line.substr(colon + 1));
        bool replaced = false;
        for (auto& header : m_state->headers) {
            if (cy_stricmp(header.first.c_str(), name.c_str()) == 0) {
                header.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            m_state->headers.emplace_back(name, value);
    }
    return true;
}

void Cy_InetRequest::SetCredentials(const Cy_XString& user, const Cy_XString& password, bool proxy,
                                    const Cy_XString& challenge)
{
    CURL* easy = m_state->easy;
    if (!easy)
        return;
    const long schemes = SchemesFor(challenge);
    m_state->negotiating = m_state->negotiating || schemes != long(CURLAUTH_BASIC);
    if (proxy) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, user.GetString());
        curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, password.GetString());
        curl_easy_setopt(easy, CURLOPT_PROXYAUTH, schemes);
        m_state->proxyOffered = ProxyCredential{user.GetString(), password.GetString(), schemes};
        m_state->proxyOfferedSet = true;
    } else {
        curl_easy_setopt(easy, CURLOPT_USERNAME, user.GetString());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.GetString());
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, schemes);
    }
}

int32_t RequestState::Start(const Cy_Buffer* body, int64_t length)
{
    if (!easy || !session || !session->multi)
        return kErrorInternalError;
    Detach();
    statusLine.clear();
    lines.clear();
    finalHead.clear();
    finalLines.clear();
    status = 0;
    headDone = false;
    done = false;
    paused = false;
    timedOut = false;
    result = CURLE_OK;
    ClearPending();
    bodyTaken = 0;
    message[0] = 0;
    upload = body == nullptr;
    outgoing.clear();
    outgoingPos = 0;
    uploadLength = upload ? length : 0;
    uploadTaken = 0;
    readPaused = false;

    curl_slist_free_all(headerList);
    headerList = nullptr;
    bool hasType = false;
    bool closing = false;
    for (const auto& [name, value] : headers) {
        hasType = hasType || cy_stricmp(name.c_str(), "Content-Type") == 0;
        closing = closing || (cy_stricmp(name.c_str(), "Connection") == 0 && cy_stricmp(value.c_str(), "close") == 0);
        // "Name;" sends a field with an empty value; "Name:" would remove it.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (negotiating && cy_stricmp(name.c_str(), "Connection") == 0)
            line = "Connection: Keep-Alive";
        headerList = curl_slist_append(headerList, line.c_str());
    }
    // The body goes at once and carries no type the caller did not give.
    headerList = curl_slist_append(headerList, "Expect:");
    if ((post || upload) && !hasType)
        headerList = curl_slist_append(headerList, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    // A connection the request asked to close is not used again, even when
    // the server keeps it open for a moment.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, closing && !negotiating ? 1L : 0L);
    if (upload) {
        // No fields: the body comes from OnRead, exactly length bytes.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(length));
    } else if (post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(body->GetLength()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS,
                         body->GetLength() ? reinterpret_cast<const char*>(body->GetData()) : "");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    if (curl_multi_add_handle(session->multi, easy) != CURLM_OK)
        return kErrorInternalError;
    added = true;
    lastActivity = NowMs();
    return 0;
}

int32_t Cy_InetRequest::Send(const Cy_Buffer& body)
{
    const int32_t error = m_state->Start(&body, 0);
    return error != 0 ? error : m_state->WaitForHead();
}

int32_t Cy_InetRequest::BeginUpload(int64_t length)
{
    if (length < 0)
        return kErrorInternalError;
    return m_state->Start(nullptr, length);
}

bool Cy_InetRequest::WriteData(const unsigned char* data, int32_t length)
{
    RequestState& state = *m_state;
    const auto ended = [&state] { return !state.added || state.done || state.timedOut || state.headDone; };
    if (!state.upload || ended() || length < 0 ||
        state.uploadTaken + int64_t(state.Queued()) + length > state.uploadLength)
        return false;
    state.outgoing.append(reinterpret_cast<const char*>(data), size_t(length));
    state.ResumeUpload();
    while (state.Queued() > kMaxQueued) {
        state.Drive(100);
        if (ended())
            return false;
        state.ResumeUpload();
    }
    return !ended();
}

int32_t Cy_InetRequest::EndRequest()
{
    RequestState& state = *m_state;
    if (!state.upload)
        return kErrorInternalError;
    state.ResumeUpload();
    return state.WaitForHead();
}

int32_t Cy_InetRequest::GetStatusCode() const
{
    return m_state->headDone ? m_state->status : 0;
}

Cy_XString Cy_InetRequest::GetRawHeaders() const
{
    return Cy_XString(m_state->finalHead.c_str(), int(m_state->finalHead.size()));
}

std::vector<Cy_XString> Cy_InetRequest::GetHeaders(const char* name) const
{
    const size_t length = std::strlen(name);
    std::vector<Cy_XString> values;
    for (const std::string& line : m_state->finalLines) {
        if (line.size() > length && line[length] == ':' && cy_strnicmp(line.c_str(), name, int(length)) == 0) {
            const std::string value = Trim(line.substr(length + 1));
            values.emplace_back(value.c_str(), int(value.size()));
        }
    }
    return values;
}

Cy_XString Cy_InetRequest::GetHeader(const char* name) const
{
    const size_t length = std::strlen(name);
    std::string value;
    for (const std::string& line : m_state->finalLines)
        if (line.size() > length && line[length] == ':' && cy_strnicmp(line.c_str(), name, int(length)) == 0)
            value = Trim(line.substr(length + 1));
    return Cy_XString(value.c_str(), int(value.size()));
}

int32_t Cy_InetRequest::QueryDataAvailable(int32_t& error)
{
    return m_state->WaitForBytes(error);
}

int32_t RequestState::WaitForBytes(int32_t& error)
{
    RequestState& state = *this;
    error = 0;
    while (state.Available() == 0 && state.targetFilled == 0) {
        if (state.paused) {
            state.paused = false;
            curl_easy_pause(state.easy, CURLPAUSE_CONT);
            continue;
        }
        if (state.done || state.timedOut || !state.added) {
            if (state.timedOut || state.result != CURLE_OK) {
                error = state.Error();
                return -1;
            }
            return 0;
        }
        if (state.Cancelled()) {
            error = kErrorOperationCancelled;
            return -1;
        }
        state.Drive(100);
    }
    const size_t ready = state.Available() + state.targetFilled;
    return int32_t(ready > INT32_MAX ? INT32_MAX : ready);
}

void Cy_InetRequest::SetCancelFlag(const std::atomic<int32_t>* flag)
{
    m_state->cancel = flag;
}

int32_t Cy_InetRequest::ReadFile(unsigned char* into, int32_t size, int32_t& error)
{
    RequestState& state = *m_state;
    if (size > 0 && state.Available() == 0) {
        // Nothing waits: what arrives next is written into the caller's
        // room as libcurl hands it over, instead of passing through pending.
        state.target = reinterpret_cast<char*>(into);
        state.targetRoom = size_t(size);
        state.targetFilled = 0;
        const int32_t available = state.WaitForBytes(error);
        const size_t filled = state.targetFilled;
        state.target = nullptr;
        state.targetRoom = 0;
        state.targetFilled = 0;
        if (filled > 0) {
            error = 0;
            return int32_t(filled);
        }
        if (available <= 0)
            return available;
    }
    const int32_t available = QueryDataAvailable(error);
    if (available <= 0)
        return available;
    const int32_t count = size < available ? size : available;
    std::memcpy(into, state.pending.GetData() + state.pendingPos, size_t(count));
    state.pendingPos += size_t(count);
    if (state.Available() == 0)
        state.ClearPending();
    return count;
}

int32_t Cy_InetRequest::ReadOnto(Cy_Buffer& body, int32_t size, int32_t& error)
{
    RequestState& state = *m_state;
    error = 0;
    if (size <= 0)
        return 0;
    // Bytes that wait and would fill an empty body from their start become
    // the body as they are.
    const size_t waiting = state.Available();
    if (body.IsEmpty() && state.pendingPos == 0 && waiting > 0 && waiting <= size_t(size)) {
        body = std::move(state.pending);
        state.pending.ReleaseBuffer();
        return int32_t(waiting);
    }
    const int32_t at = body.GetLength();
    char* room = int64_t(at) + size <= INT32_MAX ? body.GrowDataLength(at + size) : nullptr;
    if (!room) {
        error = kErrorInternalError;
        return -1;
    }
    const int32_t n = ReadFile(reinterpret_cast<unsigned char*>(room) + at, size, error);
    (void)body.SetDataLength(at + (n > 0 ? n : 0));
    return n;
}

}  // namespace lumnet::inet
