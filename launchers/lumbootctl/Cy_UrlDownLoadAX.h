// Cy_UrlDownLoadAX: the launcher control's download. It runs as a URL
// moniker binding reporting to the control: the control hears the binding
// start (and keeps it) and stop, and its negotiation callback gives the
// request's additional headers, of which the "Referer" line is sent. The
// fetch itself is the base's, with all of its bounds.
#pragma once

#include "lumlauncherbase/Cy_UrlDownLoadBase.h"

class Cy_QJLauncher;

class Cy_UrlDownLoadAX final : public Cy_UrlDownLoadBase {
public:
    explicit Cy_UrlDownLoadAX(Cy_QJLauncher& control);

    int32_t DownloadToFile(const std::string& url, const std::string& file) override;

    // The value of the "Referer: " line of a negotiation's headers (CR LF
    // ended lines), empty without one.
    static std::string RefererOf(const std::string& headers);

private:
    Cy_QJLauncher& m_control;
};
