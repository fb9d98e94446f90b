// Cy_UrlDownLoadBase: one download of a launcher (the splash image, a
// shortcut's icon) into a file, and the report of its failure to the page.
// A launcher's host makes one for each download (CreateDownloader), calls
// DownloadToFile once and deletes it; the launcher outlives it.
//
// A download fetches over libcurl, synchronously:
//  1. Only http, https and file URLs are fetched; redirects lead to http or
//     https only. Certificates are always checked.
//  2. No credentials are ever sent: a URL naming a user is refused, nothing
//     is taken from a netrc file, an authentication request is answered by
//     no one.
//  3. The answer is bounded: at most kMaxBytes, within a deadline for the
//     whole transfer, besides the time a silent peer is given.
//  4. The bytes go to a temporary file beside the target, renamed over it
//     only once everything arrived: a failed download leaves no partial
//     file and an earlier file of that name as it was.
// Failures come back as the URL moniker's result codes (0x800C00xx), which
// GetDownloadErrorText words.
#pragma once

#include <cstdint>
#include <string>

class Cy_QJLauncherBase;

class Cy_UrlDownLoadBase {
public:
    inline static constexpr uint64_t kMaxBytes = 16u << 20;
    inline static constexpr int kDeadlineMs = 60000;
    inline static constexpr int kIdleMs = 30000;

    explicit Cy_UrlDownLoadBase(Cy_QJLauncherBase& launcher) : m_launcher(launcher) {}
    virtual ~Cy_UrlDownLoadBase() = default;
    Cy_UrlDownLoadBase(const Cy_UrlDownLoadBase&) = delete;
    Cy_UrlDownLoadBase& operator=(const Cy_UrlDownLoadBase&) = delete;

    // Fetches url into file: 0 (S_OK), or the failure's code, which has been
    // reported to the launcher.
    virtual int32_t DownloadToFile(const std::string& url, const std::string& file);

    // The message of a URL moniker failure code.
    static std::string GetDownloadErrorText(int32_t code);
    // Reports a failed download to the launcher as error 8:
    // "<message>\n\nFail to download.\n<url>".
    void ReportDownloadError(int32_t code, const std::string& url);

    // The bounds every download keeps, and the certificate authorities it
    // trusts (empty: the system's). Process-wide; tests narrow them.
    struct Limits {
        uint64_t maxBytes = kMaxBytes;
        int deadlineMs = kDeadlineMs;
        int idleMs = kIdleMs;
    };
    static Limits GetLimits();
    static void SetLimits(const Limits& limits);
    static void SetCertificateFile(const std::string& caFile);

protected:
    // The fetch under the rules above, with a "Referer: " header line when
    // referer is not empty (and holds no control character); S_OK, E_ABORT
    // or a failure code, nothing reported.
    static int32_t Fetch(const std::string& url, const std::string& file, const std::string& referer);
    // A fetch's result as DownloadToFile gives it: S_OK and E_ABORT are 0,
    // anything else is reported and returned.
    int32_t Complete(int32_t result, const std::string& url);

    Cy_QJLauncherBase& m_launcher;
};
