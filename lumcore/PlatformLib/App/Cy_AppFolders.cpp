// The folder services of the command line and the platform global's
// settings (see Cy_AppFolders_p.h).
#include "PlatformLib/App/Cy_AppFolders_p.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"

#include <mutex>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace Cy_AppFolders {

namespace {

// Rounds of alias expansion; every real alias is replaced within three.
constexpr int kMaxAliasRounds = 16;

std::string HomeFolder()
{
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
        return home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
}

std::string WithBackslash(std::string folder)
{
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder;
}

std::string ExecutableFolder()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return std::string();
    std::string text(path, size_t(n));
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
}

std::string DocumentFolder()
{
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/Documents/";
}

// The text an alias stands for; it may hold %USERAPP% again.
std::string AliasText(const std::string& name, const Cy_XString& base)
{
    const Cy_XString alias(name.c_str());
    if (alias.CompareNoCase("INSTALLROOT") == 0)
        return "%USERAPP%lumetra\\";
    if (alias.CompareNoCase("COMPONENT") == 0)
        return base.IsEmpty() ? "%USERAPP%lumetra\\14\\Component\\" : WithBackslash(base.GetString());
    if (alias.CompareNoCase("USERAPP") == 0)
        return GetAppFolderPath().GetString();
    if (alias.CompareNoCase("THEME") == 0)
        return "%USERAPP%lumetra\\14\\Cache\\Theme\\";
    if (alias.CompareNoCase("CACHE") == 0)
        return "%USERAPP%lumetra\\14\\Cache\\";
    if (alias.CompareNoCase("MYDOCUMENT") == 0 || alias.CompareNoCase("DOCUMENT") == 0)
        return DocumentFolder();
    if (alias.CompareNoCase("EXECUTE") == 0)
        return ExecutableFolder();
    return "%USERAPP%lumetra\\14\\";
}

struct SearchList {
    std::mutex mutex;
    std::string folders;
};

SearchList& Search()
{
    static SearchList list;
    return list;
}

}  // namespace

Cy_XString GetAppFolderPath()
{
    std::string folder;
    const char* data = getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (data && data[0] == '/') {
        folder = data;
    } else {
        const std::string home = HomeFolder();
        if (home.empty())
            return Cy_XString();
        folder = home + "/.local/share";
    }
    Cy_Dir::MakeDir(folder.c_str());
    folder = WithBackslash(folder);
    return Cy_XString(folder.c_str(), int(folder.size()));
}

Cy_XString ConvertRealPath(const Cy_XString& path, const Cy_XString& base)
{
    std::string text = path.GetString();
    for (int round = 0; round < kMaxAliasRounds; ++round) {
        const size_t open = text.find('%');
        if (open == std::string::npos)
            break;
        const size_t close = text.find('%', open + 1);
        if (close == std::string::npos)
            break;
        text.replace(open, close - open + 1, AliasText(text.substr(open + 1, close - open - 1), base));
    }
    if (!text.empty() && !Cy_Dir::IsAbsolutePath(text.c_str())) {
        const std::string root = base.IsEmpty() ? ExecutableFolder() : WithBackslash(base.GetString());
        text = root + text;
    }
    return Cy_XString(text.c_str(), int(text.size()));
}

int32_t IsPersonalPath(const Cy_XString& folder)
{
    if (folder.IsEmpty())
        return 0;
    const std::string home = HomeFolder();
    if (!home.empty() && Cy_Path::IsInsideFolder(home.c_str(), folder.GetString()))
        return 1;
    const Cy_XString data = GetAppFolderPath();
    return !data.IsEmpty() && Cy_Path::IsInsideFolder(data.GetString(), folder.GetString()) ? 1 : 0;
}

int32_t SetEnvironmentPath(const Cy_XString& folder)
{
    if (folder.IsEmpty())
        return 0;
    try {
        SearchList& list = Search();
        std::lock_guard<std::mutex> lock(list.mutex);
        std::string joined = folder.GetString();
        if (!list.folders.empty())
            joined += ";" + list.folders;
        list.folders.swap(joined);
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

Cy_XString GetEnvironmentPath()
{
    SearchList& list = Search();
    std::lock_guard<std::mutex> lock(list.mutex);
    return Cy_XString(list.folders.c_str(), int(list.folders.size()));
}

}  // namespace Cy_AppFolders
