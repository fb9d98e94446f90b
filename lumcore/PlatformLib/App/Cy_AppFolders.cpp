// The folder services of the command line and the platform global's
// settings (see Cy_AppFolders_p.h).
#include "PlatformLib/App/Cy_AppFolders_p.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "platform/file/OwnFile.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Cy_AppFolders {

namespace {

// HOME counts only when it is an absolute path; otherwise the user database entry is asked under
// the same condition. An empty string means neither gave one, so callers must test for it.
std::string HomeFolder()
{
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
        return home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // The call can return 0 and still leave found null when the user has no entry. The strings of
    // the entry lie in buffer, so the path is copied into the returned string before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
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

int32_t IsPersonalPath(const Cy_XString& folder)
{
    if (folder.IsEmpty())
        return 0;
    const std::string home = HomeFolder();
    // With no known home folder this test is skipped and the application data folder alone
    // decides.
    if (!home.empty() && Cy_Path::IsInsideFolder(home.c_str(), folder.GetString()))
        return 1;
    const Cy_XString data = Cy_SystemUtil::GetAppFolderPath();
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
        // With "/a" listed, adding "/b" gives "/b;/a"; a folder added twice stands twice.
        if (!list.folders.empty())
            joined += ";" + list.folders;
        // The new list is built aside and swapped in last, so running out of memory leaves the old
        // one whole.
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

int ReadSmallFile(const std::string& path, size_t limit, std::string& out)
{
    return plat::ReadSmallFile(path, limit, out);
}

int ReadOwnSmallFile(const std::string& path, size_t limit, std::string& out)
{
    return plat::ReadOwnSmallFile(path, limit, out);
}

int32_t IsPlainFileName(const Cy_XString& name)
{
    const char* text = name.GetString();
    // Only the exact names "." and ".." are refused, so "..." and "a..b" pass.
    return !name.IsEmpty() && !std::strpbrk(text, "/\\:") && std::strcmp(text, ".") != 0 &&
                   std::strcmp(text, "..") != 0
               ? 1
               : 0;
}

int32_t HasParentSegment(std::string_view path)
{
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        // Whole segments are compared: "a/../b" yields "a", then ".." at 2 to 4 and answers 1,
        // while "a..b" answers 0.
        if (path.substr(start, end - start) == "..")
            return 1;
        start = end + 1;
    }
    return 0;
}

}  // namespace Cy_AppFolders
