// Folder look-ups and listings over the platform's folders.
#include "lumv8base/io/Cy_Dir.h"

#include "platform/file/File.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lumrt {

namespace {

char16_t Fold(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Entries of a folder as texts; false when the folder cannot be read.
bool ListFolder(const Cy_XString& path, bool filesOnly, const char16_t* pattern, std::vector<std::u16string>& names)
{
    std::string folder = path.ToUtf8String();
    plat::FolderListing listing;
    if (!listing.Open(folder.c_str()))
        return false;
    plat::FolderEntry entry;
    while (listing.Next(entry)) {
        if (filesOnly && entry.isFolder)
            continue;
        Cy_XString name;
        if (name.SetUtf8(entry.name.c_str(), static_cast<int32_t>(entry.name.size())) != 0)
            return false;
        if (pattern && !Cy_Dir::IsMatchName(name.GetString(), pattern))
            continue;
        names.emplace_back(name.GetString(), static_cast<size_t>(name.GetLength()));
    }
    if (listing.Failed())
        return false;
    std::sort(names.begin(), names.end());
    return true;
}

int32_t Fill(bool ok, const std::vector<std::u16string>& names, Cy_XStrArray& out)
{
    out.RemoveAll();
    if (!ok)
        return -1;
    for (const std::u16string& name : names) {
        if (out.Add(Cy_XString(name.data(), static_cast<int32_t>(name.size()))) < 0) {
            out.RemoveAll();
            return -1;
        }
    }
    return out.GetSize();
}

}  // namespace

int Cy_Dir::IsExist(const Cy_XString& path)
{
    if (path.IsEmpty())
        return 0;
    plat::FileInfo info;
    std::string name = path.ToUtf8String();
    return plat::GetFileInfo(name.c_str(), info) && info.isFolder ? 1 : 0;
}

int Cy_Dir::MakeDir(const Cy_XString& path)
{
    if (path.IsEmpty())
        return -1;
    std::string name = path.ToUtf8String();
    return plat::CreateFolders(name.c_str()) ? 0 : -1;
}

int32_t Cy_Dir::GetList(const Cy_XString& path, Cy_XStrArray& out)
{
    std::vector<std::u16string> names;
    bool ok = !path.IsEmpty() && ListFolder(path, false, nullptr, names);
    return Fill(ok, names, out);
}

int32_t Cy_Dir::GetFileList(const Cy_XString& path, const Cy_XString& pattern, Cy_XStrArray& out)
{
    std::vector<std::u16string> names;
    bool ok = !path.IsEmpty() && ListFolder(path, true, pattern.GetString(), names);
    return Fill(ok, names, out);
}

int Cy_Dir::IsMatchName(const char16_t* name, const char16_t* pattern)
{
    if (!name || !pattern)
        return 0;
    // Greedy with one back-up point, the last "*": linear in practice and
    // never exponential, whatever the pattern.
    const char16_t* star = nullptr;
    const char16_t* resume = nullptr;
    while (*name) {
        if (*pattern == u'*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == u'?' || Fold(*pattern) == Fold(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return 0;
        }
    }
    while (*pattern == u'*')
        ++pattern;
    return *pattern ? 0 : 1;
}

}  // namespace lumrt
