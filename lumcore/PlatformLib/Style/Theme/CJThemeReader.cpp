// Theme package reading, lookup and extraction, and the C-text wrapper.
//
// Loading trusts nothing in the package: counts and sizes are checked
// against the bytes really there (in 64-bit arithmetic) before they are
// used, and the data block must begin inside the file; a package that fails
// is not kept in part. Extraction first checks every name in the tree, so
// that no item path can reach outside the target folder, and the item count
// and the sizes the table gives against the reader's limits (an item never
// inflates to other than its size), before anything touches the disk; the
// writing itself is CJThemeExtractTree's, all or nothing.
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include "PlatformLib/Style/Theme/CJThemeExtraction_p.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lummempool/CyMemPool.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Bytes every table entry takes at least: path length, one path byte and
// the two sizes.
constexpr int64_t kMinEntrySize = 13;

// A path as the lookups take it: forward slashes as backslashes, and a first
// character that is one of dropFirst removed once (before the slashes turn).
std::string NormalisePath(const char* path, const char* dropFirst)
{
    std::string text(path ? path : "");
    if (!text.empty() && std::strchr(dropFirst, text[0]))
        text.erase(0, 1);
    for (char& c : text)
        if (c == '/')
            c = '\\';
    return text;
}

// One folder or file name that stays where it is put: not empty, not "." or
// "..", and free of separators (a quoted path part may hold backslashes) and
// of colons (drives, streams).
bool IsSafeName(const Cy_XString& name)
{
    if (name.IsEmpty() || name == "." || name == "..")
        return false;
    return std::strpbrk(name.GetString(), "\\/:") == nullptr;
}

bool IsSafeTree(const CJThemeItemGroup& group)
{
    for (int i = 0; i < group.GetItemCount(); ++i)
        if (!IsSafeName(group.GetItem(i)->name))
            return false;
    for (int i = 0; i < group.GetGroupCount(); ++i)
        if (!IsSafeName(group.GetGroup(i)->name) || !IsSafeTree(*group.GetGroup(i)))
            return false;
    return true;
}

// Items and the bytes their sizes give, counted until they pass the limits.
struct TreeSize {
    int64_t items = 0;
    int64_t bytes = 0;
};

void Measure(const CJThemeItemGroup& group, TreeSize& size, int64_t maxItems)
{
    size.items += group.GetItemCount();
    for (int i = 0; i < group.GetItemCount(); ++i)
        size.bytes += group.GetItem(i)->size;
    for (int i = 0; i < group.GetGroupCount() && size.items <= maxItems; ++i)
        Measure(*group.GetGroup(i), size, maxItems);
}

// The folders CreateDirectoryW would make for path, outermost first.
std::vector<std::string> MissingFolders(const char* path)
{
    std::string text(path);
    if (!text.empty() && (text.back() == '\\' || text.back() == '/'))
        text.pop_back();
    std::vector<std::string> missing;
    for (size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size() && ((text[i] != '\\' && text[i] != '/') || text[i - 1] == ':'))
            continue;
        const std::string prefix = text.substr(0, i);
        if (!Cy_Dir::IsExist(prefix.c_str()))
            missing.push_back(prefix);
    }
    return missing;
}

// Copies bytes into a pool block one byte longer, ending in a zero.
unsigned char* CopyToPoolBlock(const Cy_Buffer& bytes)
{
    auto* block = static_cast<unsigned char*>(CyMemAlloc(size_t(bytes.GetLength()) + 1));
    if (!block)
        return nullptr;
    std::memcpy(block, bytes.GetData(), size_t(bytes.GetLength()));
    block[bytes.GetLength()] = 0;
    return block;
}

} // namespace

// --- CJThemeReader ---------------------------------------------------------------------

void CJThemeReader::Clear()
{
    CJThemeFile::Clear();
    m_header.Clear();
    m_root.Clear();
    m_loadFailed = false;
}

int CJThemeReader::FailLoad()
{
    Clear();
    m_loadFailed = true;
    return 0;
}

void CJThemeReader::SetExtractLimits(int64_t maxBytes, int32_t maxItems)
{
    m_maxExtractBytes = maxBytes > 0 ? maxBytes : kDefaultMaxExtractBytes;
    m_maxExtractItems = maxItems > 0 ? maxItems : kDefaultMaxExtractItems;
}

int CJThemeReader::Load(const char* path)
{
    Clear();
    if (!path || !*path || !Cy_Dir::IsExist(path) || !LoadFile(path))
        return FailLoad();
    return ReadMask() && ReadHeader() && ReadItemList() ? 1 : FailLoad();
}

int CJThemeReader::IsJTheme(const char* path)
{
    if (!path || !*path || !Cy_Dir::IsExist(path))
        return 0;
    Cy_File file;
    if (file.Open(path, CY_FILE_READ | CY_FILE_BINARY, 0) != 0)
        return 0;
    unsigned char head[28];
    int32_t count = int32_t(sizeof head);
    if (file.Read(head, count) != int32_t(sizeof head))
        return 0;
    return head[0] == kJThemeMask0 && head[1] == kJThemeMask1 && std::memcmp(head + 6, kJThemeMagic, 15) == 0 &&
                   std::memcmp(head + 25, kJThemeVersion, 3) == 0
               ? 1
               : 0;
}

int CJThemeReader::ReadMask()
{
    unsigned char first = 0;
    unsigned char second = 0;
    if (Read(&first, 1) && first == kJThemeMask0 && Read(&second, 1) && second == kJThemeMask1)
        return 1;
    m_loadFailed = true;
    return 0;
}

int CJThemeReader::ReadHeader()
{
    Cy_XString magic;
    Cy_XString version;
    int32_t itemCount = 0;
    int32_t dataSize = 0;
    if (!ReadString(magic) || cy_stricmp(magic, kJThemeMagic) != 0 || !ReadString(version) ||
        !ReadInt32(itemCount) || !ReadInt32(dataSize)) {
        m_loadFailed = true;
        return 0;
    }
    m_header.Set(magic, version, itemCount, dataSize);
    return 1;
}

// An entry is filed in the tree only once all of it has been read and
// checked; a table that fails leaves no tree behind.
int CJThemeReader::ReadItemList()
{
    const int64_t length = GetLength();
    int64_t offset = length - m_header.dataSize;
    bool valid = m_header.itemCount >= 0 && m_header.dataSize >= 0 && offset >= 0 &&
                 int64_t(m_header.itemCount) * kMinEntrySize <= length - m_cursor;
    for (int32_t i = 0; valid && i < m_header.itemCount; ++i) {
        Cy_XString path;
        int32_t size = 0;
        int32_t storedSize = 0;
        valid = ReadString(path) && ReadInt32(size) && ReadInt32(storedSize) && size >= 0 && storedSize >= 0 &&
                offset + storedSize <= length;
        CJThemeItem* item = valid ? m_root.AddJThemeItem(path) : nullptr;
        if (!item) {
            valid = false;
            break;
        }
        item->size = size;
        item->storedSize = storedSize;
        if (storedSize > 0)
            item->data.Set(m_data.GetData() + offset, storedSize);
        offset += storedSize;
    }
    if (valid)
        return 1;
    m_root.Clear();
    m_loadFailed = true;
    return 0;
}

CJThemeItem* CJThemeReader::FindItem(const char* path)
{
    const std::string normal = NormalisePath(path, ".\\");
    return m_root.GetJThemeItem(normal.c_str());
}

int CJThemeReader::GetItem(const char* path, Cy_Buffer& out)
{
    CJThemeItem* item = FindItem(path);
    return item && item->size <= m_maxExtractBytes ? item->Get(out) : 0;
}

int CJThemeReader::GetItemEx(const char* path, Cy_Buffer& out)
{
    CJThemeItem* item = FindItem(path);
    if (!item || item->size > m_maxExtractBytes)
        return 0;
    item->Get(out);
    return 1;
}

int CJThemeReader::ExtractFiles(const char* folder, int mustExist)
{
    if (!folder || !*folder || m_loadFailed || !IsSafeTree(m_root))
        return 0;
    TreeSize size;
    Measure(m_root, size, m_maxExtractItems);
    if (size.items > m_maxExtractItems || size.bytes > m_maxExtractBytes)
        return 0;
    std::vector<std::string> made;
    auto removeMade = [&made] {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            (void)Cy_Dir::DelDir(it->c_str());
        return 0;
    };
    if (!Cy_Dir::IsDir(folder)) {
        if (mustExist)
            return 0;
        made = MissingFolders(folder);
        if (!CreateDirectoryW(folder))
            return removeMade();
    }
    return CJThemeExtractTree(CySystemPath(folder).c_str(), m_root, m_maxExtractBytes) ? 1 : removeMade();
}

int CJThemeReader::CreateDirectoryW(const char* path)
{
    if (!path || !*path)
        return 0;
    std::string text(path);
    if (text.back() == '\\')
        text.pop_back();
    // Each parent first; their results do not count (a parent may exist, a
    // bare drive cannot be made).
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == '\\' && text[i - 1] != ':')
            (void)Cy_Dir::MakeDir(text.substr(0, i).c_str());
    return Cy_Dir::MakeDir(text.c_str()) ? 1 : 0;
}

// Depth-first, each folder's entries from the last listed to the first,
// with an explicit stack so that a deep tree on disk cannot exhaust the
// call stack. Links are never followed: a link to a folder is removed as a
// file would be.
int CJThemeReader::DeleteDirectory(const char* path)
{
    namespace fs = std::filesystem;
    if (!path || !*path)
        return 0;
    std::error_code error;
    const fs::path root(CySystemPath(path));
    const fs::file_status status = fs::symlink_status(root, error);
    if (error)
        return 0;
    if (fs::is_symlink(status))
        return fs::remove(root, error) && !error ? 1 : 0;
    if (!fs::is_directory(status))
        return 0;

    struct Folder {
        fs::path path;
        std::vector<fs::path> entries;
    };
    auto list = [](const fs::path& folder) {
        Folder listed{folder, {}};
        std::error_code listError;
        for (fs::directory_iterator it(folder, listError), end; !listError && it != end; it.increment(listError))
            listed.entries.push_back(it->path());
        return listed;
    };
    std::vector<Folder> stack;
    stack.push_back(list(root));
    for (;;) {
        Folder& top = stack.back();
        if (top.entries.empty()) {
            const bool removed = fs::remove(top.path, error) && !error;
            stack.pop_back();
            if (stack.empty())
                return removed ? 1 : 0;
            continue;
        }
        const fs::path entry = top.entries.back();
        top.entries.pop_back();
        if (fs::is_directory(fs::symlink_status(entry, error)) && !error)
            stack.push_back(list(entry));
        else
            fs::remove(entry, error);
    }
}

// --- CJThemeWrapInterface --------------------------------------------------------------

int CJThemeWrapInterface::Open(const char* path)
{
    Cy_XString text;
    text.Set(CyGetLocaleCP(), path ? path : "", -1);
    return Load(text);
}

int CJThemeWrapInterface::GetThemeInnerFile(const char* name, unsigned char** data, int32_t* length)
{
    if (!name || !data || !length)
        return 0;
    Cy_Buffer bytes;
    if (!GetItem(NormalisePath(name, ".").c_str(), bytes))
        return 0;
    unsigned char* block = CopyToPoolBlock(bytes);
    if (!block)
        return 0;
    *data = block;
    *length = bytes.GetLength();
    return 1;
}

int CJThemeWrapInterface::GetThemeInnerFileEx(const char* name, unsigned char** data, int32_t* length)
{
    if (!name || !data || !length)
        return 0;
    Cy_Buffer bytes;
    if (!GetItemEx(NormalisePath(name, ".").c_str(), bytes))
        return 0;
    *length = 0;
    if (bytes.IsEmpty())
        return 1;
    unsigned char* block = CopyToPoolBlock(bytes);
    if (!block)
        return 0;
    *data = block;
    *length = bytes.GetLength();
    return 1;
}

int CJThemeWrapInterface::DecThemeFile(const char* folder)
{
    Cy_XString text;
    text.Set(CyGetLocaleCP(), folder ? folder : "", -1);
    return ExtractFiles(text, 0);
}
