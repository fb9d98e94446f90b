// The Internet layer under Cy_HttpWininet: sessions, connections and
// requests in the shape of the system Internet library the transport was
// written for, with its error numbers, carried out by libcurl.
//
//   Cy_InetSession     agent, time-outs and the pool of open connections
//                      (closing it closes them)
//   Cy_InetConnection  host and port of one server (no network by itself)
//   Cy_InetRequest     one request: headers, Send (the request, and the
//                      response head) or an upload whose body is written
//                      in steps (BeginUpload, WriteData, EndRequest), then
//                      Read of the body
//
// Like the system library opened with its preconfigured settings, the layer
// picks the proxy of every request itself, from Cy_ProxySettings (the same
// answer the socket transport gets), and hands libcurl that choice
// explicitly: libcurl never reads the proxy environment on its own, so the
// settings file, proxy scripts and bypass rules always apply. A proxy's
// refusal of a tunnel (407 to CONNECT) comes back as the request's answer,
// so the caller can ask for credentials; credentials a proxy accepted are
// kept for the process, by proxy host and port, and sent again on every
// later request through that proxy.
//
// libcurl is pinned to what the transport's callers expect: HTTP/1.1 only;
// the body comes as it was sent (no content decoding) and cookies are left
// to the engine's own store; certificates and host names are always
// checked. Redirections are followed by the layer itself, not by libcurl,
// so that every leg takes the proxy its own URL is given and the cookies
// of every answer on the way reach the store; never from https to
// anything but https. An error is one of the numbers below, 0 for none.
#pragma once

#include <atomic>

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumnet::inet {

enum : int32_t {
    kErrorCancelled = 1223,
    kErrorInternalError = 12004,
    kErrorTimeout = 12002,
    kErrorNameNotResolved = 12007,
    kErrorOperationCancelled = 12017,
    kErrorCannotConnect = 12029,
    kErrorConnectionAborted = 12030,
    kErrorConnectionReset = 12031,
    kErrorForceRetry = 12032,
    kErrorCertDateInvalid = 12037,
    kErrorCertNameInvalid = 12038,
    kErrorHttpsToHttpOnRedirect = 12042,
    kErrorClientAuthCertNeeded = 12044,
    kErrorInvalidCa = 12045,
    kErrorCertErrors = 12055,
    kErrorCertRevocationFailed = 12057,
    kErrorInvalidServerResponse = 12152,
    kErrorRedirectFailed = 12156,
    kErrorSecurityChannel = 12157,
    kErrorCertRevoked = 12170,
};

// The trusted roots and revocation lists that stand for the system's
// certificate store: PEM files, empty for the system's own roots and no
// revocation lists. Process-wide; read by every request sent afterwards.
void SetCertificateStore(const std::string& caFile, const std::string& revocationFile);
// Points a libcurl easy handle at that store; every TLS request of the
// library goes through here, so all check against the same roots.
void ApplyCertificateStore(void* curlEasy);

struct SessionState;

class Cy_InetSession {
public:
    Cy_InetSession(const Cy_XString& agent, int32_t timeoutMs);
    ~Cy_InetSession();
    Cy_InetSession(const Cy_InetSession&) = delete;
    Cy_InetSession& operator=(const Cy_InetSession&) = delete;
    bool IsValid() const;
    const std::shared_ptr<SessionState>& State() const { return m_state; }

private:
    std::shared_ptr<SessionState> m_state;
};

struct Cy_InetConnection {
    Cy_XString host;
    int32_t port = 0;
};

struct RequestState;

class Cy_InetRequest {
public:
    Cy_InetRequest(const Cy_InetSession& session, const Cy_InetConnection& connection, const Cy_XString& method,
                   const Cy_XString& object, bool secure);
    ~Cy_InetRequest();
    Cy_InetRequest(const Cy_InetRequest&) = delete;
    Cy_InetRequest& operator=(const Cy_InetRequest&) = delete;
    bool IsValid() const;

    // The proxy this request goes through; an empty host for a direct
    // connection.
    bool IsProxied() const;
    const Cy_XString& ProxyHost() const;
    int32_t ProxyPort() const;

    // Adds CR LF separated header lines, each replacing one of its name.
    // false for a line that is no header.
    bool AddHeaders(const Cy_XString& block);
    // Credentials to answer a server's (proxy's) challenge with on the next
    // send, in the scheme that challenge names: a Basic challenge is
    // answered at once, NTLM and others are negotiated.
    void SetCredentials(const Cy_XString& user, const Cy_XString& password, bool proxy, const Cy_XString& challenge);

    // Sends the request with body and waits for the final response head
    // (redirections followed). 0, or an error number.
    int32_t Send(const Cy_Buffer& body);

    // Told of every redirection followed, before the next leg goes out: the
    // URL that answered, the Set-Cookie values of its answer and the URL
    // followed. Its answer is the Cookie value for that URL (empty: none).
    // Without a hook, cookies go no further than the first host.
    using RedirectHook = std::function<Cy_XString(const Cy_XString& from, const std::vector<Cy_XString>& setCookies,
                                                  const Cy_XString& to)>;
    void SetRedirectHook(RedirectHook hook);
    // The URL the final answer came from, as a caller writes it (no port
    // its scheme implies).
    Cy_XString Url() const;

    // An upload of exactly length body bytes: BeginUpload starts the
    // request, WriteData hands over the bytes in order (false once the
    // transfer has ended or answered early: EndRequest then tells how),
    // EndRequest waits for the response head as Send does. A resend starts
    // again with BeginUpload. A redirection that keeps the method (307,
    // 308) cannot take the written body again: it is the answer.
    int32_t BeginUpload(int64_t length);
    bool WriteData(const unsigned char* data, int32_t length);
    int32_t EndRequest();

    int32_t GetStatusCode() const;
    // Every value of a field of the final response head, in order.
    std::vector<Cy_XString> GetHeaders(const char* name) const;
    // The final response head: status line, fields, empty line, each line
    // ended by CR LF.
    Cy_XString GetRawHeaders() const;
    // The last value of a field of the final response head (any case).
    Cy_XString GetHeader(const char* name) const;

    // Waits for body bytes: how many can be read at once (0 at the end), or
    // -1 with error set.
    int32_t QueryDataAvailable(int32_t& error);
    // A flag another thread may set to end the waits of Send, EndRequest
    // and the reads with kErrorOperationCancelled (not owned; null: none).
    void SetCancelFlag(const std::atomic<int32_t>* flag);
    // The end of the whole exchange, msFromNow from now (0 or less: none):
    // past it Send, EndRequest and the reads fail with kErrorTimeout,
    // however steadily bytes come; the session's time-out stays the limit
    // of each wait without a byte.
    void SetDeadline(int32_t msFromNow);
    // Reads up to size body bytes: the count (0 at the end), or -1 with
    // error set.
    int32_t ReadFile(unsigned char* into, int32_t size, int32_t& error);
    // Reads up to size body bytes onto the end of body, as ReadFile counts
    // them (kErrorInternalError when body cannot grow). Bytes that have
    // arrived and fit an empty body become its block instead of a copy.
    int32_t ReadOnto(Cy_Buffer& body, int32_t size, int32_t& error);

private:
    std::unique_ptr<RequestState> m_state;
};

}  // namespace lumnet::inet
