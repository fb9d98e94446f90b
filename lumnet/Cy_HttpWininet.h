// Cy_HttpWininet: the transport the platform library's communication manager
// uses. It keeps the interface and the data of Cy_Http and sends requests
// through the Internet layer (Cy_Inet_p.h) instead of the engine's own
// sockets: TLS for "https", the system's proxy settings, redirections,
// pooled connections and the host's credential prompt, with the engine's
// own cookie store (which also takes the cookies of the redirections on the
// way and gives each leg its own). It can also write a downloaded body
// straight into a file and reports download progress through
// "onhttpdownloadprocess".
//
// Certificates are always checked: an untrusted authority, a wrong name, an
// expired certificate or a revocation check that cannot be made fails the
// request with the layer's error, and no request is ever sent again with a
// check switched off. Redirections never lead from https to http.
#pragma once

#include "lumnet/Cy_Http.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lumnet::inet {
class Cy_InetSession;
struct Cy_InetConnection;
class Cy_InetRequest;
}  // namespace lumnet::inet

class Cy_HttpWininet : public Cy_Http {
    CY_DECLARE_TYPE()
public:
    // Bytes a download writes between two progress events: the event is
    // fired after the first block and then after every 125th.
    static constexpr int32_t kDownloadBlock = 8192;
    static constexpr int32_t kDownloadEventBlocks = 125;

    Cy_HttpWininet();
    // version: the Internet library's version text ("major,minor,..."); a
    // major number of 5 or lower marks requests as going through a proxy.
    explicit Cy_HttpWininet(const Cy_XString& version);
    ~Cy_HttpWininet() override;

    const char* GetTypeName() const override;

    // method: "GET", "POST", or "MULTI" to upload the files listed in body
    // (each path followed by ";").
    // Results: 0 a response (any status) or an opened file; -1 bad method
    // (status 405), empty host or unusable URL (status 400), no session, a
    // file that does not open; -2 no connection; -3 no request; -4 headers
    // refused; -5 a send that timed out with no attempt left (status 408
    // but for uploads), failed twice alike, or an upload that failed to go
    // out; -6 credentials not given or refused, an upload file that cannot
    // be read or named, a part not written; -7 the upload's end not
    // written; any other negative value is the negated error of the
    // Internet layer. A 407 asks for proxy credentials only when the
    // request went through a proxy; from a server it is an answer.
    int32_t Open(const Cy_XString& url, const Cy_XString& method, const Cy_Buffer& body, int32_t attempts,
                 int32_t timeout) override;
    // 1 more may come, 0 complete, -1 failure (status and last error 408
    // for a time-out). The time-out argument is not used.
    int32_t Read(int32_t timeout) override;
    int32_t ReadStep(int32_t timeout) override;

    // The trusted roots and revocation lists (PEM files) all requests of
    // the process check certificates against, in place of the system's;
    // empty texts restore the system's roots and no lists.
    static void SetCertificateStore(const std::string& caFile, const std::string& revocationFile);

protected:
    void CloseConnection() override;
    bool ConnectionEnds() const override;
    // Stands for the system's credential dialog: asks the host's prompt and
    // gives the request its answer. kErrorForceRetry when the user gave
    // credentials to send, else kErrorCancelled.
    int32_t CredentialDialog(bool proxy);
    // Opens and sizes the listed files for the upload; false when one
    // cannot be read or named.
    bool PlanUpload(const Cy_XString& fileList);
    // Sends the planned upload and waits for the answer: 0 or an error of
    // the Internet layer, as Send gives; failed -6 when a part could not be
    // written, -7 when the closing delimiter could not.
    int32_t SendMultipart(int32_t& failed);
    // The bodiless request that precedes an upload for old Internet
    // libraries; its answer's cookies are kept.
    void SendBodilessFirst();
    int32_t ReadDownload();
    // The body length the answer announces (its Content-Length fields
    // agreeing), or -1 for none.
    int64_t AnnouncedLength() const;
    void FireDownloadEvent(int32_t current, int32_t packetSize, int32_t fileSize);
    void CloseHandles();

    std::unique_ptr<lumnet::inet::Cy_InetRequest> m_request;
    std::unique_ptr<lumnet::inet::Cy_InetSession> m_internet;
    std::unique_ptr<lumnet::inet::Cy_InetConnection> m_connection;
    int32_t m_connected = 0;
    // The credentials the dialogs of this Open gave (server, proxy), handed
    // to every request handle a new attempt opens.
    struct GivenCredentials {
        bool given = false;
        Cy_XString user;
        Cy_XString password;
        Cy_XString challenge;
    };
    GivenCredentials m_given[2];
    Cy_XString m_wininetVersion;
};
