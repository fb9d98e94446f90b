// The folder getFileList lists and the listing itself.
#include "lumdevice/File/Cy_AsyncFileList.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/text/Cy_Regex.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace cy_async_file {

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::string TextOf(const Cy_XString& text)
{
    return std::string(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
}

// A compiled name pattern, closed when it goes.
class NamePattern {
public:
    NamePattern(const Cy_XString& expression, bool caseless)
    {
        const std::string text = TextOf(expression);
        m_all = text.empty() || text == "*";
        if (!m_all)
            m_compiled = FindPatternCompile(text.c_str(), caseless ? 0 : 1);
    }
    ~NamePattern()
    {
        if (m_compiled)
            FindPatternClose(m_compiled);
    }
    NamePattern(const NamePattern&) = delete;
    NamePattern& operator=(const NamePattern&) = delete;

    bool Usable() const { return m_all || m_compiled; }
    bool Matches(const char* name) const { return m_all || IsMatchedPattern(m_compiled, name) > 0; }

private:
    bool m_all = false;
    void* m_compiled = nullptr;
};

}  // namespace

Cy_XString ListedFolder(const Cy_XString& text, const Cy_XString& base)
{
    std::string path = TextOf(text);
    // A leading backslash names a place in the documents folder.
    if (!path.empty() && path[0] == '\\') {
        path[0] = '.';
        if (path.size() > 1)
            path.insert(1, "//");
    }
    Cy_XString folder = Cy_Path::NormalizePath(path.c_str());
    if (!Cy_Dir::IsAbsolutePath(folder.GetString() ? folder.GetString() : "")) {
        std::string root = TextOf(base);
        if (!root.empty() && !path.empty() && IsSeparator(path[0])) {
            // Below the root of the documents folder's drive.
            size_t cut = root.find('\\');
            if (cut == std::string::npos)
                cut = root.find('/');
            if (cut != std::string::npos)
                root.resize(cut + 1);
            path.erase(0, 1);
        }
        if (!root.empty() && !IsSeparator(root.back()))
            root += '\\';
        folder = Cy_Path::NormalizePath((root + path).c_str());
    }
    const int length = folder.GetLength();
    if (length > 0 && IsSeparator(folder.GetString()[length - 1]))
        folder = folder.Left(length - 1);
    return folder;
}

std::string PermittedListingFolder(Cy_PlatformGlobal* global, const Cy_XString& text)
{
    // The check is made on the place itself, so the listing reads what
    // was allowed, not where a link on the way leads later.
    if (text.GetLength() > 0 && !cy_local_file::IsPlainPath(text))
        return std::string();
    const Cy_XString folder = ListedFolder(text, Cy_SystemUtil::GetMyDocumentPath());
    const std::string real = cy_local_file::ResolvedSystemPath(folder);
    if (real.empty() ||
        !cy_local_file::CheckAccess(global, Cy_Path::NormalizePath(real.c_str()), cy_local_file::Use::kListing))
        return std::string();
    return real;
}

int32_t ListingOption(int32_t option)
{
    return (option & (kListFolders | kListFiles)) ? option : option | kListFolders | kListFiles;
}

Cy_ObjectPtrT<Cy_FileAttributeArrayObject> BuildFileList(const Cy_XString& folder, const Cy_XString& expression,
                                                         int32_t option, size_t cap)
{
    Cy_ObjectPtrT<Cy_FileAttributeArrayObject> list = new Cy_FileAttributeArrayObject;
    if (!list)
        return list;
    option = ListingOption(option);
    const NamePattern pattern(expression, (option & kListCaseless) != 0);
    if (!pattern.Usable() || folder.IsEmpty())
        return list;

    using Entry = std::pair<std::string, Cy_ObjectPtrT<Cy_FileAttribute>>;
    std::vector<Entry> taken;
    DIR* directory = ::opendir(TextOf(folder).c_str());
    if (!directory)
        return list;
    const int descriptor = ::dirfd(directory);
    size_t read = 0;
    // readdir tells each entry's own kind; only where the file system does
    // not is the entry examined, and then without following a link.
    while (read < cap) {
        const dirent* entry = ::readdir(directory);
        if (!entry)
            break;
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        ++read;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat status {};
            if (::fstatat(descriptor, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISLNK(status.st_mode) ? DT_LNK : DT_REG;
        }
        const bool isFolder = type == DT_DIR;
        if (!(option & (isFolder ? kListFolders : kListFiles)) || !pattern.Matches(name))
            continue;
        const size_t length = std::strlen(name);
        Cy_ObjectPtrT<Cy_FileAttribute> record = new Cy_FileAttribute;
        if (!record || !record->GetStat(folder, Cy_XString(name, int(length))))
            continue;
        if (type == DT_LNK)
            record->SetFlags((record->GetFlags() & Cy_FileAttribute::kReadOnly) | Cy_FileAttribute::kNormal);
        if (taken.empty())
            taken.reserve(256);
        taken.emplace_back(std::string(name, length), std::move(record));
    }
    ::closedir(directory);
    std::sort(taken.begin(), taken.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    for (const Entry& entry : taken)
        if (!list->Append(entry.second.Get()))
            break;
    return list;
}

}  // namespace cy_async_file
