// Cy_Folder: folder operations on the POSIX file system.
#include "lumbase/io/Cy_Folder.h"

#include "lumbase/core/Cy_CString.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool IsAsciiAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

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
    if (!path)
        return std::string();
    std::string s(path);
    if (s.size() >= 2 && IsAsciiAlpha(s[0]) && s[1] == ':') {
        s.erase(0, 2);
        if (s.empty())
            s = "/";
    }
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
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
    struct stat st;
    return ::stat(CySystemPath(text.c_str()).c_str(), &st) == 0 ? 1 : 0;
}

int Cy_Dir::IsDir(const char* path)
{
    if (!path || !*path)
        return 0;
    struct stat st;
    return ::stat(CySystemPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int Cy_Dir::MakeDir(const char* path)
{
    if (!path || !*path)
        return 0;
    std::error_code ec;
    std::filesystem::path target(CySystemPath(path));
    std::filesystem::create_directories(target, ec);
    if (!ec)
        return 1;
    return std::filesystem::is_directory(target, ec) ? 1 : 0;
}

int Cy_Dir::DelDir(const char* path)
{
    if (!path || !*path)
        return 0;
    return ::rmdir(CySystemPath(path).c_str()) == 0 ? 1 : 0;
}

int Cy_Dir::MoveDir(const char* oldPath, const char* newPath)
{
    if (!oldPath || !*oldPath || !newPath || !*newPath)
        return 0;
    std::string from = CySystemPath(oldPath);
    std::string to = CySystemPath(newPath);
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) // the system's move never replaces
        return 0;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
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
            list.Add(scratch.GetAt(i));
        return list.GetCount();
    }
    std::string lowered(extensions);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    Cy_XStrArrayBase exts;
    exts.Parse(lowered.c_str(), static_cast<int>(lowered.size()), ";", '/', 1, 1, 1, 1, 0);
    for (int e = 0; e < exts.GetCount(); ++e) {
        std::string suffix = ".";
        suffix += exts.GetAt(e).GetString();
        for (int i = 0; i < scratch.GetCount(); ++i) {
            const Cy_XString& name = scratch.GetAt(i);
            int n = name.GetLength();
            int m = static_cast<int>(suffix.size());
            if (n >= m && std::memcmp(name.GetString() + n - m, suffix.data(), m) == 0)
                list.Add(name);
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
        list.Add(s);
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
    std::string sys = CySystemPath(dir.c_str());
    if (sys.empty())
        sys = ".";
    DIR* d = ::opendir(sys.c_str());
    if (!d)
        return 0;
    int found = 0;
    for (;;) {
        errno = 0;
        struct dirent* entry = ::readdir(d);
        if (!entry) {
            if (errno != 0) {
                ::closedir(d);
                return -1;
            }
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (!MatchPattern(pat, name))
            continue;
        bool isDir;
        if (entry->d_type == DT_DIR)
            isDir = true;
        else if (entry->d_type == DT_REG)
            isDir = false;
        else {
            struct stat st;
            std::string full = sys + "/" + name;
            if (::stat(full.c_str(), &st) != 0)
                continue;
            isDir = S_ISDIR(st.st_mode);
        }
        if ((isDir && kind != 2) || (!isDir && kind != 1)) {
            list.Add(name);
            ++found;
        }
    }
    ::closedir(d);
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
            list.Add(entry.c_str(), static_cast<int>(entry.size()));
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
