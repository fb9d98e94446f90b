// Cy_QJLauncherBase: what a web page's launcher does, below the two hosts
// (the ActiveX control and the NPAPI plug-in) that give it the page's
// settings and carry its errors back. Its main command, Launch, checks the
// settings, finds the installed engine, writes the global-value file and
// the per-key profile lumetra.xml, downloads the splash image and starts
// the runtime program with the key and the bootstrap URL. Nothing of the
// engine is linked: the profile, the global-value file and the argument
// vector are all the runtime is given.
//
// Failures reach the page only through ReportError, as numbered errors
// with fixed texts (GetErrorText); the results of the commands stay here.
//
// The program starts with an argument vector, [path, "-K", key, "-S",
// url], never a command text: a key or a bootstrap holding a quote or a
// control character is refused as if it were missing (errors 102, 103), as
// such a value could no longer be told apart from an option in a command
// line.
#pragma once

#include "Cy_QJLauncherUtil.h"
#include "Cy_UrlDownLoadBase.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

class Cy_QJLauncherBase : public Cy_QJLauncherUtil {
public:
    // The value of a flag (onlyone, showiniterror, usewininet) not set:
    // such a flag is not written into the profile.
    inline static constexpr int32_t kNotSet = INT32_MIN;

    Cy_QJLauncherBase() = default;
    virtual ~Cy_QJLauncherBase() = default;
    Cy_QJLauncherBase(const Cy_QJLauncherBase&) = delete;
    Cy_QJLauncherBase& operator=(const Cy_QJLauncherBase&) = delete;

    // --- what the host asks of its kind ----------------------------------------
    // The downloader of the host's kind; none makes every download a silent
    // success without a file.
    virtual std::unique_ptr<Cy_UrlDownLoadBase> CreateDownloader() { return nullptr; }
    virtual std::string GetPageUrl() { return m_pageUrl; }
    // The code reported to the page for an internal error number (which it
    // replaces) and its message: empty, the number kept, for a number the
    // table does not know.
    virtual std::string GetErrorText(int32_t& code) const;
    // Delivers an error to the page; the base keeps it to itself. Hosts
    // word it with ErrorToReport.
    virtual void ReportError(int32_t code, const std::string* message) { (void)code, (void)message; }
    // The code and text an error reaches the page with: a given message is
    // used as it is with the code unchanged; without one, GetErrorText's.
    std::string ErrorToReport(int32_t& code, const std::string* message) const;

    // --- the page's commands ---------------------------------------------------
    void Launch();
    // Downloads the splash image and writes the profile, reporting nothing
    // of the profile.
    void Download();
    // 0 made, 1 not made, E_FAIL when the icon's URL resolves to no path.
    int32_t MakeShortcut(const std::string& name, const std::string& iconUrl, const std::string& position,
                         bool allUsers);

    // --- the steps the commands are made of ---------------------------------
    // 0, or 5 (the profile could not be loaded or replaced) or 6 (it could
    // not be written).
    int32_t WriteProfile();
    void WriteGlobalValueFile();
    void DeleteGlobalValueFile();
    void PrepareLaunchValues(int aliasKind);
    // The engine program's path; empty (error 4 reported) when the named
    // uninstall entry has no folder.
    std::string GetEnginePath();
    // Resolves url against the page and downloads it into the component
    // folder; localPath is the file's path. 0 (also without a downloader),
    // E_FAIL when the URL holds no "/", E_ACCESSDENIED (reported) when the
    // folder lies outside the per-user lumetra folder or the URL's last
    // segment is no plain file name, else the downloader's result.
    int32_t DownloadFile(const std::string& url, std::string& localPath, int aliasKind);

    // The global-value text of globalvalue and a cookie: the cookie's
    // entries "name=value" become "name:s=value", joined by ",".
    static std::string ComposeGlobalValues(const std::string& globalValue, const std::string& cookie);
    // The profile's path: the per-user folder, lumetra/14/lumetra.xml.
    std::string GetProfilePath() const;

    // --- the page's settings, in the system's order ----------------------------
    std::string m_cookie;
    std::string m_globalValueFileName;
    std::string m_pageUrl;
    std::string m_bootstrap;
    std::string m_resolvedBootstrap;
    std::string m_key;
    std::string m_componentPath;
    int32_t m_commThreadCount = 0;
    std::string m_errorFile;
    std::string m_errFile;
    int32_t m_onlyOne = kNotSet;
    std::string m_globalValue;
    std::string m_splashImage;
    std::string m_splashFile;
    int32_t m_commThreadWaitTime = -1;
    std::string m_version;
    int32_t m_showInitError = kNotSet;
    int32_t m_useWininet = kNotSet;
    std::string m_engineSetupKey;
    std::string m_splashMessage = "default";

private:
    // The checks Launch and MakeShortcut begin with: false, the error
    // reported, when the key or the bootstrap is missing or unsafe.
    bool CheckKeyAndBootstrap();
    // Whether a download may write into folder: the folder, made and with
    // its links followed, lies inside the per-user lumetra folder.
    bool IsDownloadFolder(const std::string& folder) const;
};
