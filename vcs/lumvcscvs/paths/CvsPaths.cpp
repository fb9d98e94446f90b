// The CVS adaptor's path functions (CvsPaths.h).
#include "paths/CvsPaths.h"

#include "lummfc/app/CWinThread.h"
#include "lummfc/window/CWnd.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "platform/dialog/FileDialog.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace lumcvs {

namespace {

constexpr char16_t kSeparator = u'/';

bool Exists(const CString& path)
{
    struct stat info{};
    return !path.IsEmpty() && ::stat(path.ToUtf8().c_str(), &info) == 0;
}

// The first 4096 bytes of a file, trimmed at both ends; false when it
// can't be opened.
bool ReadFirstBytes(const CString& path, CString& text)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    if (!in)
        return false;
    std::string bytes(4096, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(size_t(in.gcount()));
    text = CString::FromUtf8(bytes);
    text.Trim();
    return true;
}

}  // namespace

BOOL IsDirectory(const CString& path)
{
    struct stat info{};
    return !path.IsEmpty() && ::stat(path.ToUtf8().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void AddTrailingBackslash(CString& text)
{
    if (text.IsEmpty() || text[text.GetLength() - 1] != kSeparator)
        text += kSeparator;
}

void RemoveTrailingBackslash(CString& text)
{
    if (!text.IsEmpty() && text[text.GetLength() - 1] == kSeparator)
        text = text.Left(text.GetLength() - 1);
}

int SplitPath(CString path, CString& folder, CString& name)
{
    RemoveTrailingBackslash(path);
    const int slash = path.ReverseFind(kSeparator);
    if (slash < 0)
        return 0;
    folder = path.Left(slash);
    name = path.Mid(slash + 1);
    return 1;
}

int IsUnderCvs(CString path)
{
    if (path.IsEmpty())
        return 0;
    RemoveTrailingBackslash(path);
    if (!IsDirectory(path)) {
        const int slash = path.ReverseFind(kSeparator);
        if (slash < 0)
            return 0;
        path = path.Left(slash);
    }
    const CString admin = path + u"/CVS";
    return IsDirectory(admin) && Exists(admin + u"/Repository") ? 1 : 0;
}

int IsInEntries(CString path)
{
    RemoveTrailingBackslash(path);
    const int slash = path.ReverseFind(kSeparator);
    if (slash < 0)
        return 0;
    std::ifstream in((path.Left(slash) + u"/CVS/Entries").ToUtf8());
    const std::string name = path.Mid(slash + 1).ToUtf8();
    // "/name/revision/date/options/tag" for a file, "D/name////" for a folder.
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.rfind("D/", 0) == 0 ? 2 : line.rfind('/', 0) == 0 ? 1 : std::string::npos;
        if (start != std::string::npos && line.compare(start, name.size(), name) == 0 &&
            line.size() > start + name.size() && line[start + name.size()] == '/')
            return 1;
    }
    return 0;
}

int ReadCvsInfo(CString path, CString& root, CString& repository)
{
    CString base;
    CString name;
    if (IsDirectory(path)) {
        base = path;
        AddTrailingBackslash(base);
    } else {
        const int slash = path.ReverseFind(kSeparator);
        if (slash < 0)
            return 0;
        base = path.Left(slash + 1);
        name = path.Mid(slash + 1);
    }
    base += u"CVS";
    CString readRoot;
    CString readRepository;
    if (!ReadFirstBytes(base + u"/Root", readRoot) || !ReadFirstBytes(base + u"/Repository", readRepository))
        return 0;
    if (readRoot.IsEmpty() || readRepository.IsEmpty())
        return 0;
    if (!name.IsEmpty()) {
        AddTrailingBackslash(readRepository);
        readRepository += name;
    }
    root = readRoot;
    repository = readRepository;
    return 1;
}

int CollectFiles(CString folder, CStringArray& list, BOOL recursive)
{
    if (!IsDirectory(folder))
        return -1;
    AddTrailingBackslash(folder);
    DIR* dir = ::opendir(folder.ToUtf8().c_str());
    if (!dir)
        return -1;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || name == "CVS")
            continue;
        names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const CString full = folder + CString::FromUtf8(name);
        list.Add(full);
        if (recursive && IsDirectory(full) && CollectFiles(full, list, recursive) < 0)
            return -1;
    }
    return int(list.GetSize());
}

CString SelectFolder()
{
    constexpr UINT kNewDialogStyle = 0x0040;
    CWnd* main = AfxGetMainWnd();
    BROWSEINFOW info{};
    info.hwndOwner = main ? main->GetSafeHwnd() : nullptr;
    info.lpszTitle = u"Folder Selection";
    info.ulFlags = BIF_RETURNONLYFSDIRS | kNewDialogStyle;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen)
        return CString();
    std::vector<char16_t> path(4096);
    const BOOL got = SHGetPathFromIDListEx(chosen, path.data(), DWORD(path.size()), 0);
    ILFree(chosen);
    if (!got)
        return CString();
    CString folder(path.data());
    // The root stays "/": an empty answer means Cancel.
    if (folder.GetLength() > 1)
        RemoveTrailingBackslash(folder);
    return folder;
}

int LoadPngBitmap(CBitmap& bitmap, UINT pictureId)
{
    BOOL alpha = FALSE;
    HBITMAP loaded = CXTPImageManagerIcon::LoadBitmapFromResource(pictureId, &alpha);
    if (!loaded)
        return 0;
    bitmap.DeleteObject();
    bitmap.Attach(loaded);
    return 1;
}

int LoadMaskedImageList(CImageList& list, UINT pictureId, COLORREF mask, int cx, int cy)
{
    BOOL alpha = FALSE;
    HBITMAP loaded = CXTPImageManagerIcon::LoadBitmapFromResource(pictureId, &alpha);
    if (!loaded)
        return 0;
    CBitmap bitmap;
    bitmap.Attach(loaded);
    UINT flags = alpha ? ILC_COLOR32 : ILC_COLOR24;
    if (mask != 0xFFFFFFFF)
        flags |= ILC_MASK;
    if (!list.Create(cx, cy, flags, 0, 1))
        return 0;
    list.Add(&bitmap, mask);
    return 1;
}

}  // namespace lumcvs
