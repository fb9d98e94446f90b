// Local paths (LocalPaths.h).
#include "vcs/common/paths/LocalPaths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lumvcs {

namespace {

// The absolute form of a path; empty for a relative path when the current
// folder cannot be read.
std::string Absolute(std::string_view path)
{
    std::string whole;
    if (path.empty() || path[0] != '/') {
        char here[PATH_MAX];
        if (!::getcwd(here, sizeof here))
            return std::string();
        whole = here;
        whole += '/';
    }
    whole += path;
    return whole;
}

std::string RealPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string out(resolved);
    std::free(resolved);
    return out;
}

std::string Parent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

// Where an absolute path leads, walked a name at a time as the system
// walks it: each existing step is replaced by its real path (so a link,
// and a ".." after it, go where the system would go); from the first
// missing step on, the rest is resolved as text. Empty when a step cannot
// be read.
std::string Resolve(const std::string& whole)
{
    std::string current = "/";
    bool missing = false;
    size_t start = 0;
    while (start <= whole.size()) {
        size_t end = whole.find('/', start);
        if (end == std::string::npos)
            end = whole.size();
        const std::string part = whole.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            current = Parent(current);
            continue;
        }
        const std::string next = (current == "/" ? "" : current) + "/" + part;
        if (!missing) {
            struct stat info {};
            if (::lstat(next.c_str(), &info) == 0) {
                current = RealPath(next);
                if (current.empty())
                    return std::string();
                continue;
            }
            if (errno != ENOENT)
                return std::string();
            missing = true;
        }
        current = next;
    }
    return current;
}

}  // namespace

namespace {

// A folder of this account, made 0700 when missing. The adaptor's own
// folder must grant nobody else anything; the shared "lumetra" folder above
// it (other parts of the system make it too) need only be this account's
// and writable by nobody else, so no one can put another folder in place
// of the adaptor's.
bool MakeOwnFolder(const std::string& folder, mode_t refused)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & refused) == 0;
}

}  // namespace

std::string JoinLocal(std::string_view folder, std::string_view name)
{
    if (folder.empty())
        return std::string(name);
    if (name.empty())
        return std::string(folder);
    std::string out(folder);
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    if (out.back() != '/')
        out += '/';
    out += name;
    return out;
}

bool IsInsideFolder(std::string_view folder, std::string_view path)
{
    if (folder.empty() || path.empty() || folder.find('\0') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    const std::string base = RealPath(Absolute(folder));
    if (base.empty())
        return false;
    const std::string whole = Absolute(path);
    const std::string target = whole.empty() ? whole : Resolve(whole);
    if (target.empty())
        return false;
    const std::string prefix = base == "/" ? base : base + "/";
    return target.size() > prefix.size() && target.compare(0, prefix.size(), prefix) == 0;
}

std::string AdaptorUserFolder(std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
        return std::string();
    std::string cache;
    const char* variable = std::getenv("XDG_CACHE_HOME");
    if (variable && variable[0] == '/') {
        cache = variable;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/')
            return std::string();
        cache = std::string(home) + "/.cache";
    }
    if (::mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    const std::string ours = cache + "/lumetra";
    const std::string folder = ours + "/" + std::string(name);
    return MakeOwnFolder(ours, 022) && MakeOwnFolder(folder, 077) ? folder : std::string();
}

}  // namespace lumvcs
