// The version comparison and the version test of Cy_InstallVersion.h.
#include "Cy_InstallVersion.h"

#include "platform/file/VersionNote.h"

#include <cerrno>
#include <vector>

namespace Cy_InstallVersion {

namespace {

std::vector<uint64_t> Parts(const std::string& version)
{
    std::vector<uint64_t> parts(1, 0);
    bool leading = true;
    for (char c : version) {
        if (c == '.' || c == ',') {
            parts.push_back(0);
            leading = true;
        } else if (leading && c >= '0' && c <= '9') {
            // Saturates: a part past the largest number stays the largest.
            const uint64_t digit = uint64_t(c - '0');
            parts.back() = parts.back() > (UINT64_MAX - digit) / 10 ? UINT64_MAX : parts.back() * 10 + digit;
        } else {
            leading = false;
        }
    }
    return parts;
}

}  // namespace

int Compare(const std::string& first, const std::string& second)
{
    if (first.empty() || second.empty())
        return first.empty() == second.empty() ? 0 : first.empty() ? -1 : 1;
    const std::vector<uint64_t> a = Parts(first);
    const std::vector<uint64_t> b = Parts(second);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    return a.size() == b.size() ? 0 : a.size() > b.size() ? 1 : -1;
}

int32_t FileVersion(const std::string& folder, const std::string& name, std::string& version)
{
    version.clear();
    if (name.empty())
        return 1;
    const std::string path = folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
    const int read = plat::ReadVersionNote(path, version);
    if (read < 0)
        return int32_t(0x80070000u | uint32_t(errno == EACCES ? 5 : 30));
    return 0;
}

bool ReplacesByVersion(const std::string& sourceFolder, const std::string& targetFolder, const std::string& name)
{
    std::string source, target;
    if (FileVersion(sourceFolder, name, source) != 0 || source.empty())
        return false;
    if (FileVersion(targetFolder, name, target) != 0)
        return false;
    return target.empty() || Compare(source, target) > 0;
}

}  // namespace Cy_InstallVersion
