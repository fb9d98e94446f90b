// Where the runtime keeps its files: the user folders (XDG), the runtime's
// own tree under the application folder, folder aliases and the path
// tests the sandbox uses.
//
// Each folder is computed on first use and kept for the process. The first
// computations run on the UI thread before other threads start; later
// readers (the device-command thread expands aliases too) only read, so a
// mutex guards the few writes without slowing the reads much.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilText_p.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace lumrt {
namespace {

using namespace sysutil;

std::string Home()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::string();
}

// An XDG folder variable, else home + fallback; absolute or empty.
std::string XdgFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return WithSlash(value);
    const std::string home = Home();
    return home.empty() ? std::string() : WithSlash(home + "/" + fallback);
}

// The documents folder: XDG_DOCUMENTS_DIR from the environment, else from
// the user's user-dirs.dirs ("$HOME/..." expanded), else ~/Documents.
std::string DocumentsFolder()
{
    if (const char* value = std::getenv("XDG_DOCUMENTS_DIR"); value && value[0] == '/')
        return WithSlash(value);
    const std::string home = Home();
    std::ifstream dirs(XdgFolder("XDG_CONFIG_HOME", ".config") + "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(dirs, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        value = value.substr(0, value.find('"'));
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (!value.empty() && value[0] == '/')
            return WithSlash(value);
    }
    return home.empty() ? std::string() : WithSlash(home + "/Documents");
}

std::string ExecuteFolder()
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    const std::string file(buffer, size_t(length));
    return file.substr(0, file.rfind('/') + 1);
}

// Makes every folder of path; true when it exists afterwards.
bool MakeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        (void)mkdir(path.substr(0, at).c_str(), 0700);
    (void)mkdir(path.c_str(), 0700);
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

enum Folder { kApp, kLocal, kDocuments, kExecute, kSettings, kComponent, kCache, kFolderCount };

struct Folders {
    std::mutex lock;
    std::string path[kFolderCount];
    bool known[kFolderCount] = {};
};

Folders& Kept()
{
    static Folders* folders = new Folders;  // outlives every static reader
    return *folders;
}

std::string Compute(Folder which);

std::string Get(Folder which)
{
    Folders& kept = Kept();
    {
        std::lock_guard<std::mutex> held(kept.lock);
        if (kept.known[which])
            return kept.path[which];
    }
    std::string path = Compute(which);
    std::lock_guard<std::mutex> held(kept.lock);
    if (!kept.known[which]) {
        kept.path[which] = path;
        kept.known[which] = !path.empty();
    }
    return kept.path[which];
}

std::string Compute(Folder which)
{
    std::string path;
    switch (which) {
    case kApp:
    case kLocal:
        path = XdgFolder("XDG_DATA_HOME", ".local/share");
        break;
    case kDocuments:
        path = DocumentsFolder();
        break;
    case kExecute:
        return ExecuteFolder();
    case kSettings: {
        const std::string app = Get(kApp);
        path = app.empty() ? std::string() : app + "lumetra/14/";
        break;
    }
    case kComponent: {
        const std::string settings = Get(kSettings);
        path = settings.empty() ? std::string() : settings + "Component/";
        break;
    }
    case kCache: {
        const std::string settings = Get(kSettings);
        if (settings.empty())
            return std::string();
        path = settings + "Cache/";
        (void)MakeFolders(path + "Temp/");
        break;
    }
    default:
        break;
    }
    if (!path.empty())
        (void)MakeFolders(path);
    return path;
}

int Answer(Folder which, Cy_XString& out)
{
    const std::string path = Get(which);
    out = FromUtf8(path);
    return path.empty() ? -1 : 0;
}

// The replacement of one alias name (compared without ASCII case).
std::string Expand(const std::u16string& name, const Cy_XString& componentFolder)
{
    const std::string settings = Get(kSettings);
    if (EqualsNoCase(name, u"COMPONENT"))
        return componentFolder.IsEmpty() ? Get(kComponent) : ToUtf8(componentFolder);
    if (EqualsNoCase(name, u"THEME"))
        return settings + "Cache/Theme/";
    if (EqualsNoCase(name, u"CACHE"))
        return Get(kCache);
    if (EqualsNoCase(name, u"MYDOCUMENT") || EqualsNoCase(name, u"DOCUMENT"))
        return Get(kDocuments);
    if (EqualsNoCase(name, u"EXECUTE"))
        return Get(kExecute);
    if (EqualsNoCase(name, u"USERAPPLOCAL"))
        return Get(kLocal);
    // USERAPP, INSTALLROOT, and every other name.
    return settings;
}

}  // namespace

namespace Cy_SystemUtil {

int GetAppFolderPath(Cy_XString& out) { return Answer(kApp, out); }
int GetAppLocalFolderPath(Cy_XString& out) { return Answer(kLocal, out); }
int GetMyDocumentPath(Cy_XString& out) { return Answer(kDocuments, out); }
int GetExecuteFolderPath(Cy_XString& out) { return Answer(kExecute, out); }
int GetSettingXmlPath(Cy_XString& out) { return Answer(kSettings, out); }
int GetDefaultComponentPath(Cy_XString& out) { return Answer(kComponent, out); }
int GetDefaultCachePath(Cy_XString& out) { return Answer(kCache, out); }

int GetFolderPath(int csidl, Cy_XString& out)
{
    std::string path;
    switch (csidl & 0xFF) {
    case 5:
        path = Get(kDocuments);
        break;
    case 28:
        path = Get(kLocal);
        break;
    case 26:
    case 35:
        path = XdgFolder("XDG_CONFIG_HOME", ".config");
        break;
    case 40:
        path = Home().empty() ? std::string() : WithSlash(Home());
        break;
    default:
        return -1;
    }
    out = FromUtf8(path);
    return path.empty() ? -1 : 0;
}

int GetSpacialFolderPath(int csidl, Cy_XString& out)
{
    return GetFolderPath(csidl, out);
}

void ForgetFolders()
{
    Folders& kept = Kept();
    std::lock_guard<std::mutex> held(kept.lock);
    for (int i = 0; i < kFolderCount; ++i) {
        kept.path[i].clear();
        kept.known[i] = false;
    }
}

int ConvertRealPath(const Cy_XString& path, const Cy_XString& componentFolder, Cy_XString& out)
{
    const std::u16string in(path.GetString(), size_t(path.GetLength()));
    std::u16string result;
    size_t at = 0;
    while (at < in.size()) {
        const size_t open = in.find(u'%', at);
        const size_t close = open == std::u16string::npos ? open : in.find(u'%', open + 1);
        if (close == std::u16string::npos) {
            result.append(in, at, std::u16string::npos);
            break;
        }
        result.append(in, at, open - at);
        result += Utf16(Expand(in.substr(open + 1, close - open - 1), componentFolder));
        at = close + 1;
        if (result.size() > size_t(kMaxExpandedLength))
            break;
    }
    if (result.size() > size_t(kMaxExpandedLength)) {
        out.Empty();
        return -1;
    }
    out = Cy_XString(result.data(), int32_t(result.size()));
    return 0;
}

int IsPersonalPath(const Cy_XString& path)
{
    if (path.IsEmpty())
        return 0;
    // Inside the documents folder, not merely beginning with its text:
    // ".../Documents2/" is a sibling, not a personal folder.
    const std::string documents = Get(kDocuments);
    if (documents.empty())
        return 0;
    return IsPathUnderOf(path, FromUtf8(documents));
}

int IsPathUnderOf(Cy_XString path, Cy_XString base)
{
    const std::vector<std::u16string> inner = FoldedParts(path);
    const std::vector<std::u16string> outer = FoldedParts(base);
    // An empty base would hold every path; the sandbox asks with folders.
    if (inner.empty() || outer.empty())
        return 0;
    const size_t shorter = inner.size() < outer.size() ? inner.size() : outer.size();
    for (size_t k = 0; k < shorter; ++k)
        if (!EqualsNoCase(inner[k], outer[k]))
            return 0;
    return inner.size() >= outer.size() ? 1 : 0;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
