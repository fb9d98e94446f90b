// The launch sequence of Cy_QJLauncherBase, its profile and global-value
// steps, the downloads into the component folder and the shortcut command.
#include "Cy_QJLauncherBase.h"
#include "Cy_QJText_p.h"

#include "Cy_ControlXml.h"
#include "platform/file/File.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

using cy_qj::Trim;

// A value that goes onto the runtime's command line as one argument: no
// quote and no control character.
bool IsSafeArgument(const std::string& text)
{
    for (unsigned char c : text)
        if (c == '\'' || c == '"' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

// The absolute path with "." and ".." worked out and no doubled or
// trailing "/"; empty for a relative path or one that climbs above "/".
std::string LexicalFolder(const std::string& path)
{
    const std::string system = plat::SystemPath(path.c_str());
    if (system.empty() || system[0] != '/')
        return std::string();
    std::vector<std::string> parts;
    size_t start = 1;
    while (start <= system.size()) {
        size_t end = system.find('/', start);
        if (end == std::string::npos)
            end = system.size();
        const std::string part = system.substr(start, end - start);
        if (part == "..") {
            if (parts.empty())
                return std::string();
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "/" + part;
    return out.empty() ? "/" : out;
}

std::string RealFolder(const std::string& path)
{
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return std::string();
    std::string out(real);
    std::free(real);
    return out;
}

// Whether folder lies below root and is neither of the folders the
// launchers keep their own files in (root and root/14, the setup record
// and the profile).
bool IsBelow(const std::string& folder, const std::string& root, const std::string& version)
{
    return folder.size() > root.size() + 1 && folder.compare(0, root.size(), root) == 0 &&
           folder[root.size()] == '/' && folder != root + "/" + version;
}

}  // namespace

std::string Cy_QJLauncherBase::GetErrorText(int32_t& code) const
{
    switch (code) {
    case 1: code = 102; return "Not exist key.\nPlease input key.";
    case 3: code = 103; return "Not exist bootstrap.\nPlease input bootstrap.";
    case 4: return "Invalid enginesetupkey.";
    case 5: code = 105; return "Fail to load config file.";
    case 6: code = 106; return "Fail to write config file.";
    case 7: code = 101; return "Fail to launch.";
    case 8: code = 104; return "Fail to download.";
    case 9: return "Require more arguments.";
    case 10: return "lumetra.exe not found in installed path.";
    default: return std::string();
    }
}

std::string Cy_QJLauncherBase::ErrorToReport(int32_t& code, const std::string* message) const
{
    return message ? *message : GetErrorText(code);
}

bool Cy_QJLauncherBase::CheckKeyAndBootstrap()
{
    if (m_key.empty() || !IsSafeArgument(m_key)) {
        ReportError(1, nullptr);
        return false;
    }
    if (m_bootstrap.empty()) {
        ReportError(3, nullptr);
        return false;
    }
    m_bootstrap = ToFileUrl(m_bootstrap);
    if (!IsSafeArgument(m_bootstrap)) {
        ReportError(3, nullptr);
        return false;
    }
    return true;
}

void Cy_QJLauncherBase::Launch()
{
    if (!CheckKeyAndBootstrap())
        return;
    const std::string path = GetEnginePath();
    if (path.empty())
        return;
    WriteGlobalValueFile();
    PrepareLaunchValues(0);
    const int32_t written = WriteProfile();
    if (written != 0) {
        DeleteGlobalValueFile();
        if (written == 5 || written == 6)
            ReportError(written, nullptr);
        return;
    }
    if (!FileExists(path)) {
        ReportError(10, nullptr);
        return;
    }
    if (StartProgram(path, {"-K", m_key, "-S", m_resolvedBootstrap}, nullptr) != kQJ_S_OK)
        ReportError(7, nullptr);
}

void Cy_QJLauncherBase::Download()
{
    if (!m_splashImage.empty() && strcasecmp(m_splashImage.c_str(), "none") != 0)
        (void)DownloadFile(ResolveAlias(m_splashImage, std::string(), 0), m_splashFile, 0);
    if (m_key.empty())
        return;
    if (!m_bootstrap.empty()) {
        m_bootstrap = ToFileUrl(m_bootstrap);
        (void)WriteProfile();
    }
}

int32_t Cy_QJLauncherBase::MakeShortcut(const std::string& name, const std::string& iconUrl,
                                        const std::string& position, bool allUsers)
{
    if (!CheckKeyAndBootstrap())
        return 0;
    const std::string target = GetEnginePath();
    if (target.empty())
        return 0;
    std::string icon;
    if (DownloadFile(iconUrl, icon, allUsers ? 1 : 0) == kQJ_E_FAIL)
        return kQJ_E_FAIL;
    WriteGlobalValueFile();
    PrepareLaunchValues(0);
    if (MakeShortcutFile(name, position, allUsers, target, m_key, m_resolvedBootstrap, icon) != 0)
        return 1;
    const int32_t written = WriteProfile();
    if (written == 0)
        return 0;
    DeleteGlobalValueFile();
    if (written == 5 || written == 6)
        ReportError(written, nullptr);
    return 1;
}

std::string Cy_QJLauncherBase::GetEnginePath()
{
    if (m_engineSetupKey.empty())
        return GetDefaultEnginePath();
    const std::string location = GetInstallLocation(m_engineSetupKey);
    if (location.empty()) {
        ReportError(4, nullptr);
        return std::string();
    }
    return location + "lumetra";
}

void Cy_QJLauncherBase::PrepareLaunchValues(int aliasKind)
{
    if (!m_splashImage.empty() && strcasecmp(m_splashImage.c_str(), "none") != 0)
        (void)DownloadFile(ResolveAlias(m_splashImage, std::string(), aliasKind), m_splashFile, 0);
    if (!m_errorFile.empty())
        m_errFile = ResolveAlias(m_errorFile, std::string(), aliasKind);
    m_resolvedBootstrap = MakeAbsoluteUrl(m_pageUrl, m_bootstrap);
}

std::string Cy_QJLauncherBase::ComposeGlobalValues(const std::string& globalValue, const std::string& cookie)
{
    std::string text = globalValue;
    if (cookie.empty())
        return text;
    if (!text.empty()) {
        text = Trim(text);
        if (text.empty() || text.back() != ',')
            text += ',';
    }
    std::string joined;
    size_t start = 0;
    for (;;) {
        const size_t end = cookie.find(';', start);
        std::string entry = cookie.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t equals = entry.find('=');
        if (equals != std::string::npos && equals > 0)
            entry.insert(equals, ":s");
        if (start > 0)
            joined += ',';
        joined += Trim(entry);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return text + joined;
}

void Cy_QJLauncherBase::WriteGlobalValueFile()
{
    const std::string text = ComposeGlobalValues(m_globalValue, m_cookie);
    if (text.empty())
        return;
    const std::string folder = AppendBackslash(ResolveAlias("%CACHE%", std::string(), 0));
    if (folder.empty())
        return;
    (void)CreateFolder(folder);
    std::string path = plat::SystemPath(folder.c_str()) + "kestrXXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    const std::string bytes = text + '\0';
    bool written = true;
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += written ? size_t(n) : 0;
    }
    if (close(fd) != 0 || !written) {
        unlink(path.c_str());
        return;
    }
    m_globalValueFileName = path.substr(path.rfind('/') + 1);
}

void Cy_QJLauncherBase::DeleteGlobalValueFile()
{
    if (m_globalValueFileName.empty())
        return;
    const std::string folder = AppendBackslash(ResolveAlias("%CACHE%", std::string(), 0));
    if (!folder.empty())
        (void)DeleteFileIfExists(folder + m_globalValueFileName);
}

std::string Cy_QJLauncherBase::GetProfilePath() const
{
    const std::string base = AppendBackslash(GetAppDataFolder(0));
    if (base.empty())
        return std::string();
    return base + "lumetra/" + GetVersionFolderName() + "/lumetra.xml";
}

int32_t Cy_QJLauncherBase::WriteProfile()
{
    const std::string file = GetProfilePath();
    if (file.empty())
        return 6;
    (void)CreateFolder(file.substr(0, file.rfind('/')));
    const Cy_ControlXml xml(*this);
    const int32_t result = FileExists(file) ? xml.UpdateProfile(file) : xml.CreateProfile(file);
    return result == kQJ_E_FAIL ? 5 : result == 1 ? 6 : 0;
}

bool Cy_QJLauncherBase::IsDownloadFolder(const std::string& folder) const
{
    const std::string root = LexicalFolder(ResolveAlias("%INSTALLROOT%", std::string(), 0));
    const std::string lexical = LexicalFolder(folder);
    const std::string version = GetVersionFolderName();
    if (root.empty() || root == "/" || lexical.empty() || !IsBelow(lexical, root, version))
        return false;
    // Made first, so that the folder met on disk, links followed, is the one
    // checked.
    (void)CreateFolder(root);
    (void)CreateFolder(lexical);
    const std::string realRoot = RealFolder(root);
    const std::string real = RealFolder(lexical);
    return !realRoot.empty() && !real.empty() && IsBelow(real, realRoot, version);
}

int32_t Cy_QJLauncherBase::DownloadFile(const std::string& url, std::string& localPath, int aliasKind)
{
    const std::string text = MakeAbsoluteUrl(m_pageUrl, url);
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos)
        return kQJ_E_FAIL;
    const std::string fileName = text.substr(slash + 1);
    std::string folder = AppendBackslash(
        ResolveAlias(m_componentPath.empty() ? std::string("%COMPONENT%") : m_componentPath, std::string(), aliasKind));
    if (folder.find("file://") != std::string::npos)
        folder.erase(0, 7);
    std::unique_ptr<Cy_UrlDownLoadBase> downloader = CreateDownloader();
    if (!IsPlainName(fileName) || !IsDownloadFolder(folder)) {
        localPath.clear();
        if (!downloader)
            return kQJ_S_OK;
        downloader->ReportDownloadError(kQJ_E_ACCESSDENIED, text);
        return kQJ_E_ACCESSDENIED;
    }
    localPath = LexicalFolder(folder) + "/" + fileName;
    return downloader ? downloader->DownloadToFile(text, localPath) : kQJ_S_OK;
}
