// The Internet layer under Cy_HttpWininet, over libcurl's multi interface.
//
// A session is a multi handle (its connection cache is the session's pool of
// open connections); a request is an easy handle added to it for each Send.
// The caller pulls the body: bytes libcurl delivers wait in the request's
// pending buffer (or, while a read waits with nothing pending, go straight
// into the reader's room), and the transfer is driven (and, when too much
// is waiting, paused) only while the caller asks for more. A receive waits at
// most the session's time-out without any byte arriving, and nothing of a
// request goes past its deadline, nor past a cancel by more than one
// wait of a tenth of a second. An upload is
// pushed the other way: the caller's bytes wait in the request's outgoing
// buffer and libcurl's read callback takes them, pausing while none wait.
//
// libcurl does not follow redirections: a redirection ends its leg like any
// answer, and Send (or EndRequest) sets the same easy handle up for the
// next leg (URL, method, headers, the proxy of the new URL) and starts it.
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
#include <cstdlib>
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
    // The URL of the current leg: with its port always (libcurl's), and as
    // the caller writes it (the proxy settings and the cookie store see
    // that one); its host without brackets, and its port.
    std::string url;
    std::string shownUrl;
    Cy_XString host;
    int32_t port = 0;
    bool post = false;
    bool secure = false;
    bool added = false;

    // Redirections: the Location of the last head when it is one to follow,
    // the number followed since Send, and who hears of each.
    std::string redirectTo;
    int redirects = 0;
    Cy_InetRequest::RedirectHook redirectHook;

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
    // The end of the whole exchange on NowMs's clock (0: none): past it the
    // request times out however steadily bytes come.
    int64_t deadline = 0;
    bool timedOut = false;
    char message[CURL_ERROR_SIZE] = {};

    bool PastDeadline() const { return deadline > 0 && NowMs() >= deadline; }
    // Ends the transfer as timed out once past the deadline; true then.
    bool TimeOutAtDeadline()
    {
        if (!timedOut && PastDeadline()) {
            timedOut = true;
            Detach();
        }
        return timedOut;
    }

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
        if (done && result != CURLE_OK)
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
        if (TimeOutAtDeadline())
            return false;
        if (deadline > 0)
            waitMs = int(std::clamp<int64_t>(deadline - NowMs(), 1, waitMs));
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
            // The end of a head. Interim heads are not the answer. A
            // redirection is this leg's answer, which Send follows when its
            // Location is one a request follows (a scheme no request follows
            // leaves it the answer, as the system library hands it back).
            state->redirectTo.clear();
            if (IsFollowedStatus(state->status))
                for (const std::string& field : state->lines)
                    if (cy_strnicmp(field.c_str(), "Location:", 9) == 0 && FollowsTo(field.substr(9)))
                        state->redirectTo = Trim(field.substr(9));
            const bool interim = state->status >= 100 && state->status < 200;
            // A challenge may be answered by libcurl itself (a negotiated
            // scheme's next leg): it is the answer only once its body
            // arrives or the transfer ends without another head.
            const bool challenge = state->status == 401 || state->status == 407;
            if (!interim && !challenge)
                state->FinishHead();
        } else {
            state->lines.push_back(line);
        }
        return length;
    }

    static bool IsFollowedStatus(int32_t status)
    {
        return status == 300 || status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }

    // Whether a Location value is followed: a relative reference, or an
    // http or https URL (from https, an http one then fails the request).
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

    // Points the request at a URL: libcurl's form with the port always, the
    // caller's without the port its scheme implies.
    void SetTarget(bool secureTarget, const Cy_XString& targetHost, int32_t targetPort, const std::string& object)
    {
        secure = secureTarget;
        host = targetHost;
        port = targetPort;
        const bool bare6 = host.Find(':') >= 0 && host.GetAt(0) != '[';
        const std::string authority = std::string(bare6 ? "[" : "") + host.GetString() + (bare6 ? "]" : "");
        const std::string scheme = secure ? "https://" : "http://";
        url = scheme + authority + ":" + std::to_string(port) + object;
        const bool defaultPort = port == (secure ? 443 : 80);
        shownUrl = scheme + authority + (defaultPort ? "" : ":" + std::to_string(port)) + object;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    }

    // Picks the proxy of the current URL from the settings, as the socket
    // transport would, and hands it to libcurl with the credentials known
    // for it. Credentials given for another proxy (or none) never go to it.
    void ChooseProxy()
    {
        const Cy_ProxyAnswer proxy = Cy_ProxySettings::Instance().FindProxy(host, Cy_XString(shownUrl.c_str()),
                                                                            Cy_XString(secure ? "https" : "http"));
        const std::string previousKey = proxyKey;
        proxyHost.Release();
        proxyPort = 0;
        proxyKey.clear();
        // An empty proxy text keeps libcurl from reading the environment.
        std::string proxyUrl;
        if (proxy.useProxy && !proxy.host.IsEmpty() && proxy.port > 0) {
            proxyHost = proxy.host;
            proxyPort = proxy.port;
            proxyKey = Cy_HttpAuthMap::ProxyKey(proxy.host, proxy.port).GetString();
            const bool bare6 = proxy.host.Find(':') >= 0 && proxy.host.GetAt(0) != '[';
            proxyUrl = std::string("http://") + (bare6 ? "[" : "") + proxy.host.GetString() + (bare6 ? "]" : "") +
                       ":" + std::to_string(proxy.port);
        }
        if (proxyKey != previousKey) {
            proxyOffered = ProxyCredential();
            proxyOfferedSet = false;
        }
        curl_easy_setopt(easy, CURLOPT_PROXY, proxyUrl.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, static_cast<const char*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, static_cast<const char*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
        if (proxyUrl.empty())
            return;
        curl_easy_setopt(easy, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        // The tunnel's answers are not the server's: a refusal is taken from
        // libcurl's store of them (TakeTunnelRefusal).
        curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        ProxyCredential known = proxyOfferedSet ? proxyOffered : ProxyCredential();
        if (known.schemes == 0) {
            std::lock_guard<std::mutex> hold(g_proxyCredentialLock);
            const auto found = g_proxyCredentials.find(proxyKey);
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
            negotiating = negotiating || known.schemes != long(CURLAUTH_BASIC);
        }
    }

    // The values of a field of the final response head, in order.
    std::vector<Cy_XString> FieldValues(const char* name) const
    {
        const size_t length = std::strlen(name);
        std::vector<Cy_XString> values;
        for (const std::string& line : finalLines) {
            if (line.size() > length && line[length] == ':' && cy_strnicmp(line.c_str(), name, int(length)) == 0) {
                const std::string value = Trim(line.substr(length + 1));
                values.emplace_back(value.c_str(), int(value.size()));
            }
        }
        return values;
    }

    // Sets the header name to value (removes it for an empty value).
    void SetHeader(const char* name, const std::string& value)
    {
        std::erase_if(headers, [name](const auto& header) { return cy_stricmp(header.first.c_str(), name) == 0; });
        if (!value.empty())
            headers.emplace_back(name, value);
    }

    // Sets the request up for the leg the last answer's redirection asks
    // for: 0 to send it (post tells whether with the body), 1 when the
    // redirection stays the answer, or an error.
    //
    //   303, and 301 or 302 after a POST     the next leg is a GET
    //   307, 308                             the same method and body,
    //                                        but an upload's is gone
    //   another host or port                 no Host, Authorization or
    //                                        server credentials go along
    int32_t PrepareRedirection()
    {
        const std::string location = redirectTo;
        redirectTo.clear();
        const bool keepsMethod = status == 307 || status == 308;
        if (keepsMethod && upload)
            return 1;
        if (++redirects > kMaxRedirects)
            return kErrorRedirectFailed;
        bool nextSecure = false;
        Cy_XString nextHost;
        int32_t nextPort = 0;
        std::string object;
        if (!ResolveLocation(location, nextSecure, nextHost, nextPort, object))
            return 1;
        if (secure && !nextSecure)
            return kErrorHttpsToHttpOnRedirect;

        const bool sameAuthority = nextSecure == secure && nextPort == port && nextHost.CompareNoCase(host) == 0;
        const std::string from = shownUrl;
        const std::vector<Cy_XString> setCookies = FieldValues("Set-Cookie");
        SetTarget(nextSecure, nextHost, nextPort, object);
        SetHeader("Host", "");
        if (!sameAuthority) {
            SetHeader("Authorization", "");
            curl_easy_setopt(easy, CURLOPT_USERNAME, static_cast<const char*>(nullptr));
            curl_easy_setopt(easy, CURLOPT_PASSWORD, static_cast<const char*>(nullptr));
            curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        }
        if (redirectHook) {
            const Cy_XString cookie = redirectHook(Cy_XString(from.c_str()), setCookies, Cy_XString(shownUrl.c_str()));
            SetHeader("Cookie", std::string(cookie.GetString(), size_t(cookie.GetLength())));
        } else if (!sameAuthority) {
            SetHeader("Cookie", "");
        }
        if (status == 303 || ((status == 301 || status == 302) && (post || upload))) {
            post = false;
            upload = false;
            SetHeader("Content-Type", "");
            SetHeader("Content-Length", "");
        }
        ChooseProxy();
        return 0;
    }

    // The URL a Location value leads to from the current one, split; false
    // for one that is not an http or https URL.
    bool ResolveLocation(const std::string& location, bool& nextSecure, Cy_XString& nextHost, int32_t& nextPort,
                         std::string& object) const
    {
        CURLU* resolved = curl_url();
        if (!resolved)
            return false;
        char* scheme = nullptr;
        char* name = nullptr;
        char* number = nullptr;
        char* path = nullptr;
        char* query = nullptr;
        bool ok = curl_url_set(resolved, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                  curl_url_set(resolved, CURLUPART_URL, location.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) ==
                      CURLUE_OK &&
                  curl_url_get(resolved, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                  curl_url_get(resolved, CURLUPART_HOST, &name, 0) == CURLUE_OK &&
                  curl_url_get(resolved, CURLUPART_PORT, &number, CURLU_DEFAULT_PORT) == CURLUE_OK &&
                  curl_url_get(resolved, CURLUPART_PATH, &path, 0) == CURLUE_OK;
        if (ok) {
            (void)curl_url_get(resolved, CURLUPART_QUERY, &query, 0);
            nextSecure = cy_stricmp(scheme, "https") == 0;
            ok = nextSecure || cy_stricmp(scheme, "http") == 0;
            std::string bare = name;
            if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']')
                bare = bare.substr(1, bare.size() - 2);
            nextHost = Cy_XString(bare.c_str(), int(bare.size()));
            nextPort = std::atoi(number);
            object = std::string(path) + (query ? std::string("?") + query : std::string());
            ok = ok && nextPort > 0 && nextPort <= 65535 && !bare.empty();
        }
        for (char* part : {scheme, name, number, path, query})
            curl_free(part);
        curl_url_cleanup(resolved);
        return ok;
    }

    // Follows the redirections of the answer Send or EndRequest waited for,
    // each leg sent as PrepareRedirection sets it up; error is that wait's.
    int32_t FollowRedirections(int32_t error, const Cy_Buffer& body)
    {
        while (error == 0 && !redirectTo.empty()) {
            const int32_t prepared = PrepareRedirection();
            if (prepared == 1)
                return 0;
            if (prepared != 0)
                return prepared;
            const Cy_Buffer none;
            error = Start(post ? &body : &none, 0);
            if (error == 0)
                error = WaitForHead();
        }
        return error;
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

    CURL* easy = state.easy;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.message);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirections are followed here (FollowRedirections), leg by leg.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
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
    Cy_XString host = connection.host;
    if (host.GetLength() > 2 && host.GetAt(0) == '[' && host.GetAt(host.GetLength() - 1) == ']')
        host = host.Mid(1, host.GetLength() - 2);
    state.SetTarget(secure, host, connection.port, object.GetString());
    state.ChooseProxy();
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
    redirectTo.clear();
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
    // A request body goes at once. An upload's waits for the server's
    // "100 Continue", so that a challenge or a refusal comes before the
    // files go out; a server that says nothing within a second gets the
    // body all the same. No body carries a type the caller did not give.
    headerList = curl_slist_append(headerList, upload ? "Expect: 100-continue" : "Expect:");
    curl_easy_setopt(easy, CURLOPT_EXPECT_100_TIMEOUT_MS, 1000L);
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
    RequestState& state = *m_state;
    state.redirects = 0;
    int32_t error = state.Start(&body, 0);
    if (error == 0)
        error = state.WaitForHead();
    return state.FollowRedirections(error, body);
}

void Cy_InetRequest::SetRedirectHook(RedirectHook hook)
{
    m_state->redirectHook = std::move(hook);
}

Cy_XString Cy_InetRequest::Url() const
{
    return Cy_XString(m_state->shownUrl.c_str(), int(m_state->shownUrl.size()));
}

int32_t Cy_InetRequest::BeginUpload(int64_t length)
{
    if (length < 0)
        return kErrorInternalError;
    m_state->redirects = 0;
    return m_state->Start(nullptr, length);
}

bool Cy_InetRequest::WriteData(const unsigned char* data, int32_t length)
{
    RequestState& state = *m_state;
    const auto ended = [&state] {
        return !state.added || state.done || state.TimeOutAtDeadline() || state.headDone || state.Cancelled();
    };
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
    return state.FollowRedirections(state.WaitForHead(), Cy_Buffer());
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
    return m_state->FieldValues(name);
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
    // Bytes that wait are not handed out past a cancel or the deadline.
    if (state.Cancelled()) {
        error = kErrorOperationCancelled;
        return -1;
    }
    if (state.PastDeadline()) {
        (void)state.TimeOutAtDeadline();
        error = kErrorTimeout;
        return -1;
    }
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

void Cy_InetRequest::SetDeadline(int32_t msFromNow)
{
    m_state->deadline = msFromNow > 0 ? NowMs() + msFromNow : 0;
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
