// The version note of a file: files the update installs name their version
// in a short text inside their bytes, so a version is read without loading
// the file.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "platform/file/VersionNote.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The name as a path below the folder, with "/" between its parts; empty
// when the name is absolute or climbs out of the folder once "." and ".."
// are folded, since names come from update lists a server writes.
std::string NameInsideFolder(const Cy_XString& name)
{
    if (Cy_Dir::IsAbsolutePath(name.GetString()))
        return std::string();
    const Cy_XString folded = Cy_Path::NormalizePath(name.GetString());
    std::string inside = folded.GetString() ? folded.GetString() : "";
    if (inside.empty() || inside == "." || inside == ".." || inside.compare(0, 3, "..\\") == 0 ||
        inside[0] == '\\')
        return std::string();
    for (char& c : inside)
        if (c == '\\')
            c = '/';
    return inside;
}

}  // namespace

Cy_XString Cy_SystemUtil::LoadResourceVersion(const Cy_XString& name, const Cy_XString& folder)
{
    if (name.IsEmpty())
        return Cy_XString();
    const std::string inside = NameInsideFolder(name);
    if (inside.empty())
        return Cy_XString();
    std::string path = folder.GetString();
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += inside;
    std::string version;
    if (plat::ReadVersionNote(path, version) != 1)
        return Cy_XString();
    return Cy_XString(version.c_str(), int(version.size()));
}

int32_t Cy_SystemUtil::LoadModuleVersion(const void* addressInModule, Cy_XString& version)
{
    constexpr int32_t kNoVersion = int32_t(0x80070000u | 2u);
    constexpr int32_t kModuleNotFound = int32_t(0x80070000u | 126u);
    constexpr int32_t kOutOfMemory = int32_t(0x80070000u | 8u);
    Dl_info info{};
    if (!addressInModule || !dladdr(addressInModule, &info) || !info.dli_fname || !*info.dli_fname)
        return kModuleNotFound;
    try {
        std::error_code ec;
        const std::filesystem::path file = std::filesystem::absolute(info.dli_fname, ec);
        if (ec)
            return kModuleNotFound;
        const Cy_XString found = LoadResourceVersion(Cy_XString(file.filename().string().c_str()),
                                                     Cy_XString(file.parent_path().string().c_str()));
        if (found.IsEmpty())
            return kNoVersion;
        version = found;
        return 0;
    } catch (...) {
        return kOutOfMemory;
    }
}
