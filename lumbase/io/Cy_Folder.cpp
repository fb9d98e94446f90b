// Cy_Folder: folder operations and listings over the platform layer's file
// calls; this file keeps the engine's rules (wildcards, list kinds, results)
// and leaves every system call to platform/file.
#include "lumbase/io/Cy_Folder.h"

#include "lumbase/core/Cy_CString.h"

#include "platform/file/File.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// '*' any run, '?' one byte; ASCII case ignored.
bool WildMatch(const char* p, const char* s)
{
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*s) {
        if (*p == '*') {
            star = p++;
            resume = s;
        } else if (*p == '?' || (*p && Lower(*p) == Lower(*s))) {
            ++p;
            ++s;
        } else if (star) {
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*')
        ++p;
    return *p == 0;
}

bool MatchPattern(const std::string& pattern, const char* name)
{
    if (pattern.empty() || pattern == "*" || pattern == "*.*")
        return true;
    return WildMatch(pattern.c_str(), name);
}

} // namespace

std::string CySystemPath(const char* path)
{
    return plat::SystemPath(path);
}

int Cy_Dir::IsExist(const char* path)
{
    if (!path || !*path)
        return 0;
    std::string text(path);
    if (!text.empty() && text.back() == '\\')
        text.pop_back();
    if (text.size() >= 7 && cy_strnicmp(text.c_str(), "file://", 7) == 0)
        text.erase(0, 7);
    if (text.empty())
        return 0;
    plat::FileInfo info;
    return plat::GetFileInfo(text.c_str(), info) ? 1 : 0;
}

int Cy_Dir::IsDir(const char* path)
{
    if (!path || !*path)
        return 0;
    plat::FileInfo info;
    return plat::GetFileInfo(path, info) && info.isFolder ? 1 : 0;
}

int Cy_Dir::MakeDir(const char* path)
{
    if (!path || !*path)
        return 0;
    return plat::CreateFolders(path) ? 1 : 0;
}

int Cy_Dir::DelDir(const char* path)
{
    if (!path || !*path)
        return 0;
    return plat::RemoveFolder(path) ? 1 : 0;
}

int Cy_Dir::MoveDir(const char* oldPath, const char* newPath)
{
    if (!oldPath || !*oldPath || !newPath || !*newPath)
        return 0;
    // The system's move never replaces.
    return plat::MoveFile(oldPath, newPath, false) ? 1 : 0;
}

int Cy_Dir::IsAbsolutePath(const char* path)
{
    if (!path || !*path)
        return 0;
    if (path[0] == '/' || path[0] == '\\')
        return 1;
    if (std::strstr(path, "::"))
        return 0;
    return std::strstr(path, ":/") || std::strstr(path, ":\\") ? 1 : 0;
}

Cy_XString Cy_Dir::GetSystemRootDir()
{
    static const Cy_XString root("C:\\");
    return root;
}

int Cy_Dir::GetFileList(const char* folder, Cy_XStrArray& list, const char* pattern)
{
    return cy_getfilelist(folder, list, pattern, 3);
}

int Cy_Dir::GetList(const char* folder, Cy_XStrArray& list, const char* extensions)
{
    Cy_XStrArray scratch;
    int count = cy_getfilelist(folder, scratch, "*.*", 3);
    if (count < 0)
        return count;
    if (!extensions || !*extensions) {
        list.RemoveAll();
        for (int i = 0; i < scratch.GetCount(); ++i)
            if (list.Add(scratch.GetAt(i)) < 0)
                return -1;
        return list.GetCount();
    }
    std::string lowered(extensions);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    Cy_XStrArrayBase exts;
    if (exts.Parse(lowered.c_str(), static_cast<int>(lowered.size()), ";", '/', 1, 1, 1, 1, 0) < 0)
        return -1;
    for (int e = 0; e < exts.GetCount(); ++e) {
        std::string suffix = ".";
        suffix += exts.GetAt(e).GetString();
        for (int i = 0; i < scratch.GetCount(); ++i) {
            const Cy_XString& name = scratch.GetAt(i);
            int n = name.GetLength();
            int m = static_cast<int>(suffix.size());
            // Extensions compare without case, as the file dialogs match them.
            if (n >= m && cy_strnicmp(name.GetString() + n - m, suffix.data(), m) == 0 && list.Add(name) < 0)
                return -1;
        }
    }
    std::vector<Cy_XString> sorted;
    for (int i = 0; i < list.GetCount(); ++i)
        sorted.push_back(list.GetAt(i));
    std::stable_sort(sorted.begin(), sorted.end(), [](const Cy_XString& a, const Cy_XString& b) {
        return cy_strcmp(a.GetString(), b.GetString()) < 0;
    });
    list.RemoveAll();
    for (const Cy_XString& s : sorted)
        if (list.Add(s) < 0)
            return -1;
    return list.GetCount();
}

int cy_getfilelist(const char* folder, Cy_XStrArray& list, const char* pattern, int kind)
{
    std::string dir = folder ? folder : "";
    std::string pat = pattern ? pattern : "";
    // A pattern may carry folders of its own ("sub\*.txt").
    size_t cut = pat.find_last_of("\\/");
    if (cut != std::string::npos) {
        if (!dir.empty() && dir.back() != '\\' && dir.back() != '/')
            dir += '\\';
        dir += pat.substr(0, cut);
        pat.erase(0, cut + 1);
    }
    // An empty folder name lists the current folder.
    plat::FolderListing listing;
    if (!listing.Open(dir.c_str()))
        return 0;
    int found = 0;
    plat::FolderEntry entry;
    while (listing.Next(entry)) {
        const char* name = entry.name.c_str();
        if (!MatchPattern(pat, name))
            continue;
        if ((entry.isFolder && kind != 2) || (!entry.isFolder && kind != 1)) {
            if (list.Add(name) < 0)
                return -1;
            ++found;
        }
    }
    if (listing.Failed())
        return -1;
    return found ? list.GetCount() : 0;
}

int cy_findfilelist(const char* folder, Cy_XStrArray& list, const char* pattern, int recurse, const char* prefix)
{
    std::string pre = prefix ? prefix : "";
    int result;
    if (pre.empty()) {
        result = cy_getfilelist(folder, list, pattern, 2);
    } else {
        Cy_XStrArray files;
        result = cy_getfilelist(folder, files, pattern, 2);
        for (int i = 0; i < files.GetCount(); ++i) {
            std::string entry = pre;
            if (entry.back() != '\\')
                entry += '\\';
            entry += files.GetAt(i).GetString();
            if (list.Add(entry.c_str(), static_cast<int>(entry.size())) < 0)
                return -1;
        }
        if (result > 0)
            result = files.GetCount();
    }
    if (!recurse || result < 0)
        return result;
    Cy_XStrArray subs;
    int n = cy_getfilelist(folder, subs, "*", 1);
    if (n < 0)
        return n;
    std::string base = folder ? folder : "";
    for (int i = 0; i < subs.GetCount(); ++i) {
        const char* sub = subs.GetAt(i).GetString();
        std::string path = base;
        if (!path.empty() && path.back() != '\\' && path.back() != '/')
            path += '\\';
        path += sub;
        std::string subPrefix = pre;
        if (!subPrefix.empty() && subPrefix.back() != '\\')
            subPrefix += '\\';
        subPrefix += sub;
        int r = cy_findfilelist(path.c_str(), list, pattern, recurse, subPrefix.c_str());
        if (r < 0)
            return r;
    }
    return list.GetCount();
}
