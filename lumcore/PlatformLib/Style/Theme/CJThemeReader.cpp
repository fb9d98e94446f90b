// Theme package reading, lookup and extraction, and the C-text wrapper.
//
// Loading trusts nothing in the package: counts and sizes are checked
// against the bytes really there (in 64-bit arithmetic) before they are
// used, and the data block must begin inside the file. Extraction first
// checks every name in the tree, so that no item path can reach outside the
// target folder, and reports an item that does not inflate or a file that
// cannot be written.
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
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

std::string WithBackslashes(const char* path)
{
    std::string text(path);
    for (char& c : text)
        if (c == '/')
            c = '\\';
    return text;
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
}

int CJThemeReader::Load(const char* path)
{
    Clear();
    if (!path || !*path || !Cy_Dir::IsExist(path) || !LoadFile(path))
        return 0;
    return ReadMask() && ReadHeader() && ReadItemList() ? 1 : 0;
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
    unsigned char byte = 0;
    if (!Read(&byte, 1) || byte != kJThemeMask0)
        return 0;
    return Read(&byte, 1) && byte == kJThemeMask1 ? 1 : 0;
}

int CJThemeReader::ReadHeader()
{
    Cy_XString magic;
    Cy_XString version;
    if (!ReadString(magic) || cy_stricmp(magic, kJThemeMagic) != 0 || !ReadString(version))
        return 0;
    int32_t itemCount = 0;
    int32_t dataSize = 0;
    if (!ReadInt32(itemCount) || !ReadInt32(dataSize))
        return 0;
    m_header.Set(magic, version, itemCount, dataSize);
    return 1;
}

int CJThemeReader::ReadItemList()
{
    const int64_t length = GetLength();
    int64_t offset = length - m_header.dataSize;
    if (m_header.itemCount < 0 || m_header.dataSize < 0 || offset < 0)
        return 0;
    if (m_header.itemCount == 0)
        return 1;
    if (int64_t(m_header.itemCount) * kMinEntrySize > length - m_cursor)
        return 0;
    for (int32_t i = 0; i < m_header.itemCount; ++i) {
        Cy_XString path;
        if (!ReadString(path))
            return 0;
        CJThemeItem* item = m_root.AddJThemeItem(path);
        if (!item)
            return 0;
        int32_t size = 0;
        int32_t storedSize = 0;
        if (!ReadInt32(size) || !ReadInt32(storedSize) || size < 0 || storedSize < 0)
            return 0;
        if (offset + storedSize > length)
            return 0;
        item->size = size;
        item->storedSize = storedSize;
        if (storedSize > 0)
            item->data.Set(m_data.GetData() + offset, storedSize);
        offset += storedSize;
    }
    return 1;
}

CJThemeItem* CJThemeReader::FindItem(const char* path)
{
    const std::string normal = NormalisePath(path, ".\\");
    return m_root.GetJThemeItem(normal.c_str());
}

int CJThemeReader::GetItem(const char* path, Cy_Buffer& out)
{
    CJThemeItem* item = FindItem(path);
    return item ? item->Get(out) : 0;
}

int CJThemeReader::GetItemEx(const char* path, Cy_Buffer& out)
{
    CJThemeItem* item = FindItem(path);
    if (!item)
        return 0;
    item->Get(out);
    return 1;
}

int CJThemeReader::ExtractFiles(const char* folder, int mustExist)
{
    if (!folder || !*folder || !IsSafeTree(m_root))
        return 0;
    if (!Cy_Dir::IsDir(folder)) {
        if (mustExist || !CreateDirectoryW(folder))
            return 0;
    }
    Cy_XString base(folder);
    if (base.GetAt(base.GetLength() - 1) != '\\')
        base += "\\";
    return ExtractGroup(base, m_root, Cy_XString());
}

int CJThemeReader::ExtractGroup(const Cy_XString& base, const CJThemeItemGroup& group, const Cy_XString& relative)
{
    for (int i = 0; i < group.GetGroupCount(); ++i) {
        const CJThemeItemGroup& child = *group.GetGroup(i);
        const Cy_XString folder = relative.IsEmpty() ? child.name : relative + "\\" + child.name;
        if (!ExtractGroup(base, child, folder))
            return 0;
    }
    for (int i = 0; i < group.GetItemCount(); ++i)
        if (!ExtractFile(base, *group.GetItem(i), relative))
            return 0;
    return 1;
}

int CJThemeReader::ExtractFile(const Cy_XString& base, const CJThemeItem& item, const Cy_XString& relative)
{
    const Cy_XString inner = relative.IsEmpty() ? item.name : relative + "\\" + item.name;
    if (!Cy_Path::IsInsideFolder(WithBackslashes(base).c_str(), WithBackslashes(inner).c_str()))
        return 0;
    const Cy_XString target = base + inner;
    Cy_Buffer bytes;
    if (!item.Decompress(bytes))
        return 0;
    const Cy_XString folder = Cy_Path(target).GetPurePath();
    if (!folder.IsEmpty() && !Cy_Dir::IsExist(folder) && !CreateDirectoryW(folder))
        return 0;
    Cy_File file;
    if (file.Open(target, CY_FILE_CREATE | CY_FILE_BINARY | CY_FILE_TRUNCATE | CY_FILE_WRITE, 0) != 0)
        return 0;
    const bool written = bytes.IsEmpty() || file.Write(bytes.GetData(), bytes.GetLength()) == bytes.GetLength();
    return file.Close() && written ? 1 : 0;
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
