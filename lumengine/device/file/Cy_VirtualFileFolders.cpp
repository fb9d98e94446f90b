// The virtual file's path operations: remove, exists, folders made,
// deleted (never through a symbolic link) and renamed (never over an
// existing name), and the folder list text with its values JSON-escaped.
#include "lumengine/device/file/Cy_VirtualFile.h"

#include "lumengine/device/file/Cy_FileAttribute.h"
#include "lumv8base/core/Cy_DateTime.h"
#include "lumv8base/core/Cy_Pattern.h"
#include "lumv8base/io/Cy_Dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace lumrt {
namespace {

Cy_XString FromUtf8(const std::string& text)
{
    Cy_XString out;
    out.SetUtf8(text.data(), static_cast<int32_t>(text.size()));
    return out;
}

bool Exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

// JSON string contents: quote, backslash and control characters escaped.
void AppendJson(std::string& out, const std::string& text)
{
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out.append(escape);
        } else {
            out.push_back(c);
        }
    }
}

std::string TimeText(int64_t seconds)
{
    return Cy_DateTime(seconds * 1000).Format(u"%Y-%m-%d %H:%M:%S").ToUtf8String();
}

}  // namespace

int Cy_VirtualFile::Remove(const Cy_XString& path, int& ok)
{
    ok = 0;
    std::string resolved;
    if (ResolvePath(path, true, resolved) != 0) {
        SetError(kErrPermission);
        return -1;
    }
    if (IsFolder(resolved) || unlink(resolved.c_str()) != 0) {
        SetError(kErrIO);
        return -1;
    }
    ok = 1;
    return 0;
}

int Cy_VirtualFile::IsExist(const Cy_XString& path, int& exists)
{
    exists = 0;
    std::string resolved;
    if (ResolvePath(path, true, resolved) != 0) {
        SetError(kErrPermission);
        return -1;
    }
    exists = Exists(resolved) ? 1 : 0;
    return 0;
}

int Cy_VirtualFile::CreateDirectory(const Cy_XString& path, int createParents, int& ok)
{
    ok = 0;
    std::string resolved;
    if (ResolvePath(path, false, resolved) != 0)
        return -1;
    while (resolved.size() > 1 && resolved.back() == '/')
        resolved.pop_back();
    if (!createParents) {
        const size_t cut = resolved.rfind('/');
        if (cut != std::string::npos && cut > 0 && !IsFolder(resolved.substr(0, cut)))
            return -1;
    }
    if (!m_host || m_host->CheckFileAccess(FromUtf8(resolved)) != 0)
        return -1;
    ok = Cy_Dir::MakeDir(FromUtf8(resolved)) == 0 ? 1 : 0;
    return 0;
}

int Cy_VirtualFile::DeleteDirectory(const Cy_XString& path, int deleteAll, int& ok)
{
    ok = 0;
    std::string resolved;
    if (ResolvePath(path, true, resolved) != 0)
        return -1;
    if (deleteAll == 1) {
        // A physical walk, deepest first: a link inside is removed as a
        // link, never followed.
        ok = IsFolder(resolved) && nftw(resolved.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS) == 0 ? 1 : 0;
        return 0;
    }
    DIR* folder = opendir(resolved.c_str());
    if (!folder) {
        ok = 1;
        return 0;
    }
    const int fd = dirfd(folder);
    while (dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        if (fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode))
            unlinkat(fd, name.c_str(), 0);
    }
    closedir(folder);
    ok = rmdir(resolved.c_str()) == 0 ? 1 : 0;
    return 0;
}

int Cy_VirtualFile::RenameDirectory(const Cy_XString& path, const Cy_XString& newName, int& ok)
{
    ok = 0;
    std::string from;
    if (ResolvePath(path, false, from) != 0)
        return -1;
    const size_t cut = from.rfind('/');
    if (cut == std::string::npos || newName.IsEmpty())
        return -1;
    std::string to;
    if (ResolvePath(FromUtf8(from.substr(0, cut + 1)) + newName, false, to) != 0)
        return -1;
    if (m_host->CheckFileAccess(FromUtf8(from)) != 0 || m_host->CheckFileAccess(FromUtf8(to)) != 0)
        return -1;
    ok = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 1 : 0;
    return 0;
}

int Cy_VirtualFile::GetFileList(const Cy_XString& path, const Cy_XString& pattern, int options, Cy_XString& out)
{
    std::string text = "{\"fileattrlist\":[";
    std::string folder;
    // The list is checked like every other path: the names of a folder
    // the user did not allow are not handed out either.
    if (ResolvePath(path, true, folder) != 0) {
        SetError(kErrPermission);
        return -1;
    }
    bool wantFolders = options & 1;
    bool wantFiles = options & 2;
    if (!wantFolders && !wantFiles)
        wantFolders = wantFiles = true;
    void* compiled = nullptr;
    const bool everything = pattern == Cy_XString(u"*");
    if (!everything)
        compiled = FindPatternCompile(pattern, (options & 16) ? 0 : 1);
    DIR* dir = (everything || compiled) ? opendir(folder.c_str()) : nullptr;
    std::vector<std::string> names;
    if (dir) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    bool first = true;
    for (const std::string& name : names) {
        Cy_FileAttribute attribute;
        if (attribute.GetStat(folder + "/" + name) != 0)
            continue;
        if (attribute.isDirectory ? !wantFolders : !wantFiles)
            continue;
        if (!everything && IsMatchedPattern(compiled, FromUtf8(name)) <= 0)
            continue;
        const double kilobytes = static_cast<double>(attribute.size / 1024 + (attribute.size % 1024 ? 1 : 0));
        char size[64];
        std::snprintf(size, sizeof size, "%lf", kilobytes);
        text.append(first ? "{" : ",{");
        first = false;
        text.append("\"accesstime\":\"").append(TimeText(attribute.accessTime));
        text.append("\",\"createtime\":\"").append(TimeText(attribute.createTime));
        text.append("\",\"filename\":\"");
        AppendJson(text, name);
        text.append("\",\"groupid\":\"\",\"modifytime\":\"").append(TimeText(attribute.modifyTime));
        text.append("\",\"size\":").append(size);
        text.append(",\"userid\":\"\",\"isdirectory\":").append(attribute.isDirectory ? "true" : "false");
        text.append(",\"isreadonly\":").append(attribute.isReadOnly ? "true" : "false").append("}");
    }
    if (compiled)
        FindPatternClose(compiled);
    text.append("]}");
    out.ConcatInPlace(FromUtf8(text));
    return 0;
}

}  // namespace lumrt
