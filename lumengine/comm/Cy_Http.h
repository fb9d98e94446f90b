// The runtime's HTTP client over libcurl: one process-wide session, one
// connection object per client and one client per communication worker.
//
// A client cycles OpenRequest, headers, SendRequest (or
// SendMultipartRequest), status and headers, ReadResponse until 0,
// EndRequest. The exchange runs whole inside the send, with certificate
// checks on, a byte ceiling on the body and a deadline on the whole
// exchange, so a hostile server can neither hold a worker nor fill memory;
// ReadResponse then hands the body out in blocks of 4096 bytes. file://
// URLs are read from the disk under the same ceiling.
#pragma once

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace lumrt {

class Cy_CookieManager;
class Cy_Http;

// The info levels QueryHeader answers.
enum Cy_HttpQuery : int32_t {
    HTTP_QUERY_LAST_MODIFIED = 11,
    HTTP_QUERY_CONNECTION = 23,
    HTTP_QUERY_LOCATION = 33,
    HTTP_QUERY_ETAG = 54,
};

constexpr int32_t kHttpReadBlock = 4096;
constexpr int32_t kHttpDefaultTimeout = 30;

class Cy_HttpSession : public Cy_Object {
public:
    // The bytes a body may have, and the seconds a whole exchange may take.
    static constexpr int32_t kDefaultByteCeiling = 256 * 1024 * 1024;
    static constexpr int32_t kDefaultDeadline = 600;

    ~Cy_HttpSession() override;
    int Open(int timeoutSeconds, int trace);
    int IsOpen() const { return m_open; }
    void SetTimeouts(int seconds) { m_timeout.store(seconds); }
    int GetTimeout() const { return m_timeout.load(); }
    void Close();

    void SetByteCeiling(int32_t bytes) { m_byteCeiling.store(bytes); }
    int32_t GetByteCeiling() const { return m_byteCeiling.load(); }
    void SetDeadline(int32_t seconds) { m_deadline.store(seconds); }
    int32_t GetDeadline() const { return m_deadline.load(); }

    static Cy_HttpSession& Get();

    Cy_XString m_errorText;

private:
    int m_open = 0;
    std::atomic<int32_t> m_timeout{kHttpDefaultTimeout};
    std::atomic<int32_t> m_byteCeiling{kDefaultByteCeiling};
    std::atomic<int32_t> m_deadline{kDefaultDeadline};
};

// The libcurl handle of one client, which keeps its connections alive
// between requests to the same server.
class Cy_HttpConnection : public Cy_Object {
public:
    ~Cy_HttpConnection() override;
    int Connect(Cy_HttpSession* session, const Cy_XString& host, int port, int trace);
    int IsSameServer(const Cy_XString& host, int port) const;
    void Close();
    void* GetHandle() const { return m_handle; }

    Cy_HttpSession* m_session = nullptr;
    Cy_XString m_host;
    int32_t m_port = 0;
    Cy_XString m_errorText;

private:
    void* m_handle = nullptr;
};

class Cy_Http : public Cy_Object {
public:
    static const char16_t* const kUserAgent;

    Cy_Http();
    ~Cy_Http() override;

    int OpenRequest(const Cy_XString& method, const Cy_XString& url, int ignored1, int ignored2,
                    int connectTimeout, int ignored3, int keepAlive, int trace);
    void AddHeader(const Cy_XString& name, const Cy_XString& value);
    void AddCookieHeader(const Cy_XString& url);
    int SendRequest();
    int SendMultipartRequest();
    int QueryStatusCode();
    int QueryHeader(int level, Cy_XString& out);
    int GetContentLength(uint32_t& out);
    int ReadResponse(Cy_Buffer& out);
    void GetResponseCookies(const Cy_XString& url, Cy_XString& out);
    int HandleStatus(int status);
    void EndRequest();
    int CloseRequest(int drop);
    // May be called from another thread.
    void AbortRequest();
    Cy_XString GetUrl() const;

    // The header block of the traces and of every send.
    Cy_XString HeaderBlock() const;
    // Makes the multipart boundary of the next upload.
    void MakeBoundary();

    void SetCookieManager(Cy_CookieManager* manager) { m_cookieManager = manager; }
    Cy_Buffer& GetBody() { return m_body; }
    const Cy_XString& GetErrorText() const { return m_errorText; }
    const Cy_XString& GetBoundary() const { return m_boundary; }
    int32_t GetStatus() const { return m_statusCode; }
    const Cy_XString& GetMethod() const { return m_method; }
    const Cy_XString& GetPath() const { return m_path; }
    const Cy_XString& GetHost() const { return m_host; }
    const Cy_XString& GetQuery() const { return m_query; }
    const Cy_XString& GetScheme() const { return m_scheme; }
    int32_t GetPort() const { return m_port; }
    int32_t GetMultipartLength() const { return m_multipartLength; }

    // What the libcurl callbacks reach.
    struct Exchange;

private:
    int ParseUrl(const Cy_XString& url);
    Cy_XString PathAndQuery() const;
    int Perform(const Cy_Buffer* body);
    int ReadFileUrl();
    int FailSend(int code, const char* detail);
    const Cy_XString* FindResponseHeader(const char16_t* name, int index = 0) const;
    int BuildMultipart(Cy_Buffer& out, int32_t& announced);

    int m_hasRequest = 0;
    Cy_ObjectPtrT<Cy_HttpConnection> m_connection;
    int32_t m_bytesWritten = 0;
    Cy_Buffer m_body;
    int32_t m_statusCode = 0;
    std::atomic<int32_t> m_aborted{0};
    Cy_XString m_scheme;
    Cy_XString m_host;
    Cy_XString m_path;
    Cy_XString m_query;
    int32_t m_port = 0;
    int32_t m_keepAlive = 0;
    int32_t m_connectTimeout = kHttpDefaultTimeout;
    Cy_XString m_method;
    Cy_XString m_errorText;
    int32_t m_trace = 1;
    std::vector<std::pair<Cy_XString, Cy_XString>> m_headers;
    Cy_CookieManager* m_cookieManager = nullptr;
    Cy_XString m_boundary;
    int32_t m_fileParts = 0;
    uint32_t m_codePage = 65001;
    int32_t m_multipartLength = 0;
    std::vector<Cy_XString> m_partValues;
    std::vector<Cy_XString> m_partTypes;

    // The response as the exchange left it.
    std::vector<std::pair<Cy_XString, Cy_XString>> m_responseHeaders;
    Cy_Buffer m_response;
    int32_t m_readAt = 0;
    // A failure after the status arrived, reported by ReadResponse.
    int32_t m_readError = 0;
    int32_t m_readTimedOut = 0;
};

// The error text of a failed call (and its trace line when http is given).
void ReportHttpError(Cy_Http* http, int code, const Cy_XString& context, Cy_XString& out, int trace,
                     const char* detail = nullptr);
// "comm_http_%d" with the status folded onto the message table's ids.
Cy_XString GetHttpStatusMessageId(int status);
Cy_XString GetUserAgent();

}  // namespace lumrt
