// Cy_Http: the HTTP/1.1 client of the engine over its own TCP sockets.
//
// One object holds one connection and one request at a time, driven by one
// thread: the caller sets it up, calls Open to send a request and receive
// the response head, then Read (or ReadStep) until the body is complete,
// and finds the body in GetContents(). It also reads "file" URLs from the
// local disk. Cy_HttpWininet derives from it and replaces the transport.
//
// Results: Open, Read and ReadStep give 0 when done, 1 when Read is to be
// called again, and negative values for failures; the HTTP status is read
// with GetReturnCode.
//
// This transport speaks plain HTTP only: an "https" URL is refused rather
// than sent in the clear. It neither tunnels through a proxy nor follows
// redirections (the caller reads GetRecvLocationField). Servers that ask for
// credentials are answered with the authenticators of Cy_HttpAuth.h (the
// exchange is in Cy_HttpAuthExchange.cpp); a 407 is answered only when the
// request went through a proxy.
//
// Header values and the request path never carry CR, LF or NUL: AddHeader
// refuses such values, ParseUrl such URLs, and a head that would still hold
// one is not sent.
#pragma once

#include "lumnet/Cy_AuthInfoRequest.h"
#include "lumnet/Cy_HttpContents.h"
#include "lumnet/Cy_HttpMultipart.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/net/Cy_Socket.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <atomic>
#include <cstdint>
#include <vector>

class Cy_CookieManager;
class Cy_EventObject;
class Cy_HttpAuth;
class Cy_HttpAuthMap;

class Cy_Http : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Longest chunk a chunked body may announce, and the most interim (100)
    // heads and credential resends one Open accepts.
    static constexpr int32_t kMaxChunkSize = 64 << 20;
    static constexpr int32_t kMaxInterimHeads = 8;
    static constexpr int32_t kMaxAuthResends = 8;
    // Most bytes of a challenge body drained to keep its connection; a
    // larger one goes with the connection, which is closed.
    static constexpr int32_t kMaxDrainBytes = 1 << 20;
    // The last error of an answer refused for its head: a framing that
    // CyResponseFramingIsValid refuses, such as Content-Length fields that
    // name different lengths (Open gives -1, or its negation on the
    // Internet transport).
    static constexpr int32_t kErrorInvalidServerResponse = 12152;

    Cy_Http();
    ~Cy_Http() override;
    Cy_Http(const Cy_Http&) = delete;
    Cy_Http& operator=(const Cy_Http&) = delete;

    const char* GetTypeName() const override;

    // --- request and response (the transport's operations) ----------------
    // Sends one request and reads the response head. method is "GET", "POST"
    // or "MULTI" (any case); a POST sends what GetContents() holds. attempts
    // -1 takes the retry setting; a negative timeout (seconds) the time-out
    // setting.
    virtual int32_t Open(const Cy_XString& url, const Cy_XString& method, const Cy_Buffer& body, int32_t attempts,
                         int32_t timeout);
    // Reads body data into the contents: 1 more to come, 0 complete, negative
    // on failure. -1 takes the time-out setting.
    virtual int32_t Read(int32_t timeout);
    virtual int32_t Close();
    // Prepares the next request on a kept connection.
    virtual void ResetForReconnect();
    // As Read, in steps of at most kStepBytes for a progress display.
    virtual int32_t ReadStep(int32_t timeout);
    // Selector 0 writes the address of the upload file names' code page.
    virtual int32_t ReservedMethod(int32_t selector, void* data, int32_t size, void** out);

    static constexpr int32_t kStepBytes = 1024000;

    // --- configuration (none touches the network) ---------------------------
    using Cy_Object::Init;
    int32_t Init(int32_t keepAlive, int32_t httpTimeout, int32_t proxyTimeout, int32_t httpRetry, int32_t proxyRetry);
    int32_t SetHttpAuth(Cy_HttpAuthMap* map);
    int32_t SetCookieManager(Cy_CookieManager* manager);
    void SetAuthRequest(Cy_AuthInfoRequest* request) { authRequest = request; }
    void SetAgent(const Cy_XString& agent);
    const Cy_XString& GetAgent() const;
    // Puts the pair into the caller's list (toCustom non-zero) or the
    // automatic one, replacing the value of a present name. 0, nothing
    // stored, for an empty name or a name or value holding CR, LF or NUL.
    int32_t AddHeader(const Cy_XString& name, const Cy_XString& value, int32_t toCustom);
    void DelHeader(const Cy_XString& name);
    void ClearHeader(int32_t all);
    const Cy_XString& GetHeaderValue(const Cy_XString& name) const;
    int32_t GetHeaderCount() const;
    void MakeDefaultHeaderList();
    int32_t SetURL(const Cy_XString& url);
    // -1 refused, 0 parsed with a path or query, 1 a scheme and host only
    // (or a file). The server is read as Cy_Url::ReadServer reads it, the
    // one reading of the trust checks: a URL with user-info, a host that
    // reading does not name or a port that is none is refused. An IPv6
    // literal keeps its brackets in the host (and the Host header).
    int32_t ParseUrl(const Cy_XString& url);
    int32_t SetHost(const Cy_XString& text, int32_t length);
    Cy_XString GetHostStr() const;
    Cy_XString EncodeQueryStr() const;
    void CancelCommunication() { cancelled = 1; }

    // --- bounds of one exchange ---------------------------------------------
    // What one exchange, from Open to the end of its body, may take: the
    // most bytes of the response's body and the whole time in milliseconds,
    // for the requests that follow (0 or less: the default). The time-outs
    // of Init and Open stay the limit of each single wait for the network.
    // Past the ceiling (an announced length is checked before any byte is
    // read) the read fails with kErrorBodyTooLarge as the last error; past
    // the deadline the exchange fails as a time-out (10060 over the own
    // sockets, 408 on the Internet transport) and is not tried again. A
    // cancel ends every wait for an answer, on either transport, within a
    // tenth of a second (a connect over the own sockets before its next
    // attempt).
    void SetExchangeLimits(int64_t maxBodyBytes, int32_t deadlineMs);
    static constexpr int64_t kDefaultMaxBodyBytes = int64_t(256) << 20;
    static constexpr int32_t kDefaultExchangeMs = 10 * 60 * 1000;
    // The system's "file size exceeds the limit allowed".
    static constexpr int32_t kErrorBodyTooLarge = 223;

    // --- state ------------------------------------------------------------------
    void Reset();
    int32_t GetReturnCode() const { return m_returnCode; }
    int32_t IsKeepAlive() const { return m_keepAlive; }
    int32_t IsViaProxy() const { return m_viaProxy; }
    int32_t GetRecvContentsLength() const;
    const Cy_XString& GetRecvLocationField() const { return GetHeaderValue("Location"); }
    Cy_HttpContents& GetContents() { return m_contents; }
    const Cy_HttpContents& GetContents() const { return m_contents; }
    const Cy_XString& GetResponseHead() const { return m_responseHead; }
    int32_t GetContentLength() const { return m_contentLength; }
    const Cy_XString& GetURL() const { return m_url; }
    const Cy_XString& GetHost() const { return m_host; }
    const Cy_XString& GetPath() const { return m_path; }
    const Cy_XString& GetQuery() const { return m_query; }
    const Cy_XString& GetScheme() const { return m_scheme; }
    int32_t GetPort() const { return m_port; }
    const Cy_XString& GetMethod() const { return m_method; }
    // The system error of the last failure (socket or transport).
    int32_t GetLastError() const;

    // The request head (request line, Host, both header lists, Cookie and,
    // for a body, its type and length). Empty when a part of it would carry
    // CR, LF or NUL.
    Cy_XString GetHeaderStr(const Cy_XString& method, int32_t proxyForm) const;
    // The content type of a file's extension (Cy_HttpMultipart's table);
    // "application/octet-stream" when it has none.
    static Cy_XString FindMimeType(const Cy_XString& fileName);

    // --- multipart upload ("MULTI") -------------------------------------------
    // A new boundary from the system's random source: 1, or 0 when it fails.
    // The caller names it in its "Content-Type" header; without one, Open
    // adds "multipart/form-data; boundary=" and the boundary itself.
    int32_t GenerateBoundary() { return m_multipart.GenerateBoundary(); }
    Cy_XString GetBoundary() const { return m_multipart.GetBoundary(); }
    int32_t GetUploadFileCount() const { return m_uploadFileCount; }

    // --- cookie bridge ---------------------------------------------------------
    int32_t AddSharedtoCookie(const Cy_XString& url, const Cy_VariableArray& values);
    int32_t SaveCookietoShared(const Cy_XString& url, Cy_VariableArray& values, int32_t mode);

    // --- credential headers -----------------------------------------------------
    // Prepare the server (proxy) credential header before a request: 0
    // nothing to send, 1 an accepted authenticator's header, -1 an answer in
    // progress, -2 given up (server only), -3 an authenticator that cannot
    // answer. out holds the authenticator the request answers with.
    int32_t MakeHttpAuthHeader(const Cy_XString& url, const Cy_XString& method, const Cy_XString& path,
                               Cy_ObjectPtrT<Cy_HttpAuth>& out);
    int32_t MakeProxyAuthHeader(const Cy_XString& url, const Cy_XString& method, const Cy_XString& path,
                                Cy_ObjectPtrT<Cy_HttpAuth>& out);

    // The script events, created on first use.
    Cy_EventObject* GetUploadEvent();
    Cy_EventObject* GetDownloadEvent();
    int32_t get_onhttpuploadprocess(Cy_Variant& out) const;
    int32_t get_onhttpdownloadprocess(Cy_Variant& out) const;

    // Written directly by the caller before Open.
    int32_t transferKind = 0;                 // 16: download the body into a file
    Cy_XString downloadPath;                  // the file a download writes
    Cy_File* downloadFile = nullptr;          // an open file to write instead (not owned)
    Cy_ObjectPtrT<Cy_AuthInfoRequest> authRequest;
    // Set by CancelCommunication, which may come from another thread.
    std::atomic<int32_t> cancelled{0};

protected:
    // The status of a status line ("HTTP..." with a code after the first
    // blanks): 1 and returnCode set, or 0.
    int32_t MakeReturnCode(const Cy_XString& line);
    // Reads the head at the front of the contents into the header lists,
    // the cookie store and keep-alive; its length or -1.
    int32_t ParseHeader(const Cy_XString& url);
    // The absolute URL of the current request, for the cookie store.
    Cy_XString RequestUrl() const;

    enum class HeadResult { Done, PeerClosedEarly, Failed, TooLarge };
    // Reads one response head from the socket into the contents.
    HeadResult ReadResponseHead(int32_t timeout);
    // One chunk of a chunked body: 1 read, 0 the last chunk, -2 failure.
    int32_t ReadChunk(int32_t timeout, bool stepwise);
    // Drains the body of a 401 or 407 so that the connection can carry the
    // resend: 1 kept, 0 closed (the resend connects anew), -2 failure.
    int32_t DrainChallengeBody(int32_t timeout);
    // The answers to a 401 and a 407: 0 to send again, 1 to take the
    // challenge as the answer, else Open's result. acceptedResent records
    // for one Open that accepted credentials were sent again.
    int32_t AnswerServerChallenge(const Cy_XString& url, Cy_ObjectPtrT<Cy_HttpAuth>& held, bool& acceptedResent);
    int32_t AnswerProxyChallenge(Cy_ObjectPtrT<Cy_HttpAuth>& held, bool& acceptedResent);
    // The path and query of a request from the text at a path's "/": the
    // query after the first "?", a fragment of the path dropped.
    void SetPathAndQuery(const char* text, int length);
    // Sets up the body reading from the response headers.
    void BeginBody();
    int32_t OpenFile(const Cy_XString& url);
    int32_t ReadFileBody();
    bool HasHeader(const char* name) const;
    // Sends the planned upload's parts through send, firing the upload
    // event; false when a send fails, a file changed or the caller cancelled.
    bool SendUpload(const Cy_HttpMultipart::Sender& send);
    void CloseSocket();
    // What Close ends for a network URL (the socket here) and whether the
    // last response ends the kept connection, so that ResetForReconnect
    // closes it; a client over another transport answers both.
    virtual void CloseConnection();
    virtual bool ConnectionEnds() const;
    // Before a request to url: closes the connection unless it is kept
    // alive and goes to the same host; true when it closed it.
    bool CloseUnlessKeptFor(const Cy_XString& url);
    // Keep the socket's error as the object's; FailClosed also closes the
    // socket and gives -2.
    int32_t Fail(int32_t result);
    int32_t FailClosed();

    // The bounds of the exchange Open starts: the deadline from now, no body
    // bytes yet, and the socket's waits bound by both and the cancel flag.
    void BeginExchange();
    // Cancelled or past the deadline: no further attempt is made.
    bool ExchangeOver() const;
    // Milliseconds before the deadline, at least 1.
    int32_t ExchangeMsLeft() const;
    // Counts n more body bytes: false, with kErrorBodyTooLarge kept, when
    // the body would pass its ceiling.
    bool CountBody(int64_t n);
    // The socket transport's body bytes: n bytes of m_scratch into the
    // contents within the ceiling; 0, or -2 with the socket closed.
    int32_t TakeBody(int32_t n);
    // -2 with the socket closed when the rest the head announced would pass
    // the ceiling; else 0.
    int32_t RefuseAnnouncedBody();

    int32_t m_stepPending = 0;
    int32_t m_stepTimeout = 0;
    int32_t m_stepRemaining = 0;
    Cy_HttpHeaderList m_defaultHeaders;
    Cy_HttpHeaderList m_customHeaders;
    // The caller's headers in the order their names were first added, the
    // order a request carries them in (the list itself sorts by name).
    std::vector<const Cy_XString*> CustomHeadersInOrder() const;
    std::vector<Cy_XString> m_customOrder;
    Cy_XString m_url;
    Cy_XString m_host;
    Cy_XString m_path;
    Cy_XString m_query;
    Cy_XString m_scheme;
    int32_t m_port = 0;
    Cy_XString m_method;
    // The multipart upload of a MULTI request, planned anew for every send.
    Cy_HttpMultipart m_multipart;
    int32_t m_uploadFileCount = 0;
    int32_t m_returnCode = 0;
    Cy_XString m_responseHead;
    Cy_HttpContents m_contents;
    Cy_Socket m_socket;
    Cy_File m_file;
    int32_t m_contentLength = 0;
    int32_t m_proxyTimeout = 10;
    int32_t m_httpTimeout = 10;
    int32_t m_httpRetry = 3;
    int32_t m_proxyRetry = 3;
    int32_t m_keepAlive = 0;
    int32_t m_viaProxy = 0;
    Cy_HttpAuthMap* m_httpAuth = nullptr;
    Cy_CookieManager* m_cookieManager = nullptr;
    Cy_ObjectPtrT<Cy_EventObject> m_uploadEvent;
    Cy_ObjectPtrT<Cy_EventObject> m_downloadEvent;
    // The code page of upload file names (UTF-8 unless a caller changes it
    // through the address ReservedMethod hands out).
    int32_t m_fileNameCodePage = 65001;

    // The proxy of the current request, copied from the answer it got.
    Cy_XString m_proxyHost;
    int32_t m_proxyPort = 0;
    Cy_XString m_proxyCredentials;
    int32_t m_lastError = 0;

    // Body reading: bytes still to come (-1 until the server closes), the
    // chunked form, and what the chunk reader has left of the current chunk.
    int64_t m_bodyRemaining = 0;
    bool m_chunked = false;
    bool m_bodyDone = false;
    bool m_bodyInvalid = false;
    bool m_chunkNeedsEnd = false;
    int32_t m_chunkRemaining = 0;
    Cy_Buffer m_scratch;

    // The bounds of the current exchange (SetExchangeLimits, BeginExchange):
    // its deadline on the monotonic clock and the body bytes counted so far.
    int64_t m_maxBodyBytes = kDefaultMaxBodyBytes;
    int32_t m_exchangeMs = kDefaultExchangeMs;
    uint64_t m_exchangeDeadline = 0;
    int64_t m_bodyBytes = 0;
};

// The engine's own-socket TLS variant: it has no transport, so every request
// operation fails and "https" goes through Cy_HttpWininet.
class Cy_Https : public Cy_Http {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    int32_t Open(const Cy_XString& url, const Cy_XString& method, const Cy_Buffer& body, int32_t attempts,
                 int32_t timeout) override;
    int32_t Read(int32_t timeout) override;
    int32_t Close() override;
    int32_t ReadStep(int32_t timeout) override;
};
