// Finding a tool (ToolProbe.h).
#include "vcs/common/export/ToolProbe.h"

#include "vcs/common/paths/LocalPaths.h"
#include "vcs/common/registry/CAdaptorRegKey.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace lumvcs {

namespace {

// stat follows links, so a link to a program qualifies. The regular-file test is needed because
// folders commonly carry the execute bit too.
bool IsProgram(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindInPath(const std::string& program)
{
    // A name holding a slash would lead to a place other than directly inside the PATH folder it
    // is joined to.
    if (program.empty() || program.find('/') != std::string::npos)
        return std::string();
    const char* variable = std::getenv("PATH");
    const std::string path = variable ? variable : "";
    size_t start = 0;
    // For "/usr/bin:/bin" the first pass ends at 8 and the second starts at 9 and ends at 13, the
    // text's length; start then becomes 14 and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string folder = path.substr(start, end - start);
        start = end + 1;
        // An empty entry in PATH conventionally means the current folder, so it is skipped along
        // with the relative ones.
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string candidate = JoinLocal(folder, program);
        if (IsProgram(candidate))
            return candidate;
    }
    return std::string();
}

std::string ProbeTool(plat::HKEY root, const CString& keyPath, const CString& valueName, ToolValue kind,
                      const std::string& program)
{
    CAdaptorRegKey key;
    CString value;
    if (key.Open(root, keyPath, 0) && key.ReadString(valueName, value) && !value.IsEmpty()) {
        const std::string named = value.ToUtf8();
        const std::string candidate = kind == ToolValue::Folder ? JoinLocal(named, program) : named;
        // A value left behind by a removed tool fails this test, and the search goes on in PATH.
        if (IsProgram(candidate))
            return candidate;
    }
    return FindInPath(program);
}

}  // namespace lumvcs
