// The virtual file's folder operations and the calls scripts make on the
// class itself: listing a folder with attributes, existence, removal, and
// creating, deleting and renaming folders. Each runs the local-file access
// check before it touches the file system, and a refusal answers false.
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/text/Cy_Regex.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "VirtualFile/Cy_VirtualFileFolders_p.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace cy_virtual_file {

namespace {

using cy_local_file::Use;

bool StartsWithNoCase(const char* text, const char* prefix)
{
    return text && strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// Returns an owned string, so the result outlives the temporary path object; a null conversion
// becomes an empty string.
std::string SystemPathOf(const Cy_XString& path)
{
    const Cy_XString system = Cy_File::ToSystemPath(path.GetString());
    return system.GetString() ? system.GetString() : "";
}

Cy_XString WithoutTrailingSeparators(Cy_XString path)
{
    int length = path.GetLength();
    // Stops at one character, so a lone "\" survives, while "C:\" is cut to "C:".
    while (length > 1 && (path.GetString()[length - 1] == '\\' || path.GetString()[length - 1] == '/'))
        --length;
    return length == path.GetLength() ? path : path.Left(length);
}

// A folder that a deletion or a rename must never take away, whatever the
// check says: a file-system root (a drive alone), the documents folder
// and any folder that holds it (the home folder).
bool IsProtectedFolder(const Cy_XString& path)
{
    const std::string real = cy_local_file::ResolvedSystemPath(path);
    // A path that cannot be resolved counts as protected, so doubt leads to a refusal.
    if (real.empty() || real == "/")
        return true;
    const std::string documents = cy_local_file::ResolvedSystemPath(Cy_SystemUtil::GetMyDocumentPath());
    // The added "/" makes the match end at a folder boundary. With documents at
    // "/home/u/Documents", the folder "/home/u" is protected because the first 8 characters equal
    // "/home/u/", but "/home/u/Doc" is not, although it is a prefix of the text.
    return !documents.empty() && (documents == real || documents.compare(0, real.size() + 1, real + "/") == 0);
}

// The path a folder operation works on, or empty when the text cannot be a
// path (a zero byte in it).
Cy_XString ScriptPath(const Cy_Variant& argument)
{
    // A relative argument ends up under the documents folder. Unlike method_open, this takes off
    // no file scheme and expands no aliases.
    const Cy_XString text = argument.Deref().ToString();
    return cy_local_file::IsPlainPath(text) ? Cy_VirtualFile::MakeFileName(text) : Cy_XString();
}

// The empty path with which ScriptPath reports unusable text is refused here, before the access
// check is asked.
bool Allowed(Cy_PlatformGlobal* global, const Cy_XString& path, Use use)
{
    return !path.IsEmpty() && cy_local_file::CheckAccess(global, path, use);
}

// Deletes the files (and links) directly in the folder, leaving subfolders.
void DeleteFilesIn(const std::string& folder)
{
    // A folder that cannot be opened is passed over silently; the caller learns of it only when
    // its rmdir fails.
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return;
    // Entries are examined and removed relative to the open folder, so no full path has to be
    // built for each one.
    const int descriptor = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat status {};
        // Links are not followed: a link to a folder is not a folder here, so the link is removed
        // and its target stays. A failed removal is ignored and shows up when the caller's rmdir
        // finds the folder not empty.
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(status.st_mode))
            (void)::unlinkat(descriptor, entry->d_name, 0);
    }
    ::closedir(directory);
}

}  // namespace

Cy_XString WithoutFileScheme(const Cy_XString& text)
{
    return StartsWithNoCase(text.GetString(), "file://") ? text.Mid(7, -1) : text;
}

bool IsUrl(const Cy_XString& text)
{
    const char* bytes = text.GetString();
    if (!bytes)
        return false;
    if (StartsWithNoCase(bytes, "file://"))
        bytes += 7;
    return std::strstr(bytes, "://") != nullptr;
}

Cy_XString ExpandAliases(const Cy_XString& text)
{
    const char* bytes = text.GetString();
    // An alias needs an opening and a closing percent sign. "100%.txt" has only one and is
    // returned as it is, without a conversion.
    const char* first = bytes ? std::strchr(bytes, '%') : nullptr;
    if (!first || !std::strchr(first + 1, '%'))
        return text;
    return Cy_SystemUtil::ConvertRealPath(text, Cy_XString());
}

int32_t CreateDirectory(Cy_PlatformGlobal* global, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || argc > 2)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    const bool allLevels = argc >= 2 && args[1].Deref().ToBoolean();
    // Trailing separators must go before the loop below. With "C:\a\b\" the last separator would
    // otherwise demand that "C:\a\b", the folder to be created, already exists.
    const Cy_XString path = WithoutTrailingSeparators(ScriptPath(args[0]));
    if (path.IsEmpty())
        return 0;
    if (!allLevels) {
        // Every folder on the way must be there already.
        const char* text = path.GetString();
        // Each separator marks the end of a parent folder. For "C:\a\b" the one at index 2 follows
        // the drive colon and is skipped, and the one at index 4 tests "C:\a". The last part is
        // not tested, since no separator follows it. Starting at 1 also keeps text[i - 1] inside
        // the string.
        for (int i = 1; text[i]; ++i)
            if ((text[i] == '\\' || text[i] == '/') && text[i - 1] != ':' &&
                !Cy_Dir::IsExist(path.Left(i).GetString()))
                return 0;
    }
    if (!Allowed(global, path, Use::kFile))
        return 0;
    // Only the answer 1 from MakeDir counts as success; any other value becomes false.
    result.SetBoolean(Cy_Dir::MakeDir(path.GetString()) == 1);
    return 0;
}

int32_t DeleteDirectory(Cy_PlatformGlobal* global, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || argc > 2)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    const bool wholeTree = argc >= 2 && args[1].Deref().ToBoolean();
    const Cy_XString path = WithoutTrailingSeparators(ScriptPath(args[0]));
    // The protected-folder test applies even where the access check would allow the path. All
    // three refusals give the same false.
    if (path.IsEmpty() || IsProtectedFolder(path) || !Allowed(global, path, Use::kFile))
        return 0;
    const std::string system = SystemPathOf(path);
    std::error_code error;
    if (wholeTree) {
        // Links inside are removed, never followed.
        const bool exists = std::filesystem::symlink_status(system, error).type() != std::filesystem::file_type::not_found;
        // symlink_status looks at the path itself, so a dangling link still counts as existing.
        // With the whole-tree flag a missing folder answers false, while the plain form below
        // answers true for it.
        if (!exists)
            return 0;
        // The overload with an error code reports file-system failures without throwing. After a
        // failure part of the tree may already be gone, so false does not mean that nothing
        // changed.
        std::filesystem::remove_all(system, error);
        result.SetBoolean(!error);
        return 0;
    }
    struct stat status {};
    // lstat does not follow links, so a link to a folder, like an ordinary file, takes this
    // branch: the answer is true and nothing is deleted.
    if (::lstat(system.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        // What cannot be opened as a folder counts as gone.
        result.SetBoolean(1);
        return 0;
    }
    // The files go first because rmdir removes only an empty folder. If a subfolder remains, rmdir
    // fails and the answer is false, but the files beside it have already been deleted.
    DeleteFilesIn(system);
    result.SetBoolean(::rmdir(system.c_str()) == 0);
    return 0;
}

int32_t RenameDirectory(Cy_PlatformGlobal* global, const Cy_Variant* args, int argc, Cy_Variant& result,
                        bool instanceForm)
{
    if (argc != 2)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    const Cy_XString source = WithoutTrailingSeparators(ScriptPath(args[0]));
    if (source.IsEmpty())
        return 0;
    Cy_XString target;
    if (instanceForm) {
        // The second argument is resolved as a path by itself, so a relative one lands under the
        // documents folder and not beside the source.
        target = WithoutTrailingSeparators(ScriptPath(args[1]));
    } else {
        // A new name, not a path: it stays in the source's folder.
        const Cy_XString name = args[1].Deref().ToString();
        const char* text = name.GetString();
        // Separators and the names "." and ".." are refused because each could lead the target out
        // of the source's folder.
        if (!cy_local_file::IsPlainPath(name) || std::strpbrk(text, "\\/") || std::strcmp(text, ".") == 0 ||
            std::strcmp(text, "..") == 0)
            return 0;
        const char* bytes = source.GetString();
        // Both kinds of separator may occur, and the greater pointer is the one nearer the end.
        const char* slash = std::max(std::strrchr(bytes, '\\'), std::strrchr(bytes, '/'));
        if (!slash)
            return 0;
        // The separator is kept: for "C:\data\old" it sits at index 7, so the first 8 characters
        // "C:\data\" plus "new" give "C:\data\new".
        target = source.Left(int(slash - bytes) + 1) + name;
    }
    // Both ends need permission, since a rename takes a folder away in one place and makes it
    // appear in another. The protected-folder test applies to the source.
    if (target.IsEmpty() || IsProtectedFolder(source) || !Allowed(global, source, Use::kFile) ||
        !Allowed(global, target, Use::kFile))
        return 0;
    result.SetBoolean(Cy_Dir::MoveDir(source.GetString(), target.GetString()) != 0);
    return 0;
}

}  // namespace cy_virtual_file

// --- the class object's calls ---------------------------------------------------------

using Cy_VirtualFileClass = Cy_VirtualFile::Cy_VirtualFileClassObject;

namespace {

// The folder getFileList lists: a leading "\" stands for the documents
// folder, and every path is normalised; one trailing separator is dropped.
Cy_XString ListedFolder(const Cy_XString& text)
{
    const char* bytes = text.GetString() ? text.GetString() : "";
    Cy_XString path;
    // The dot turns the leading backslash into a relative path: "\sub" becomes ".\sub", which
    // MakeFileName joins to the documents folder and normalises.
    if (bytes[0] == '\\')
        path = Cy_VirtualFile::MakeFileName(Cy_XString(".") + bytes);
    else
        path = Cy_VirtualFile::MakeFileName(text);
    const int length = path.GetLength();
    if (length > 1 && (path.GetString()[length - 1] == '\\' || path.GetString()[length - 1] == '/'))
        path = path.Left(length - 1);
    return path;
}

struct ListedEntry {
    std::string name;
    bool folder = false;
};

// Returns names in the order readdir gives them, which is not sorted. A folder that cannot be
// opened yields an empty list, the same as an empty folder.
std::vector<ListedEntry> EntriesOf(const std::string& folder)
{
    std::vector<ListedEntry> entries;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return entries;
    const int descriptor = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat status {};
        // This lookup follows links, unlike the one in DeleteFilesIn, so a link to a folder is
        // listed as a folder. If the lookup fails, as for a dangling link, the entry counts as a
        // file.
        const bool folderEntry = ::fstatat(descriptor, entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        entries.push_back({entry->d_name, folderEntry});
    }
    ::closedir(directory);
    return entries;
}

}  // namespace

int32_t Cy_VirtualFileClass::method_getFileList(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    Cy_ObjectPtrT<Cy_FileAttributeArrayObject> list = new Cy_FileAttributeArrayObject;
    if (!list)
        return CY_E_INTERNAL;
    // The empty list becomes the result before anything is tested, so later returns of 0 hand the
    // script a list it can loop over. Records appended afterwards go into this same list.
    result.SetObjectValue(list.Get(), 0);
    const Cy_XString text = args[0].Deref().ToString();
    // An empty text is let through and lists the documents folder; other text that is not a plain
    // path answers the empty list.
    if (!cy_local_file::IsPlainPath(text) && !text.IsEmpty())
        return 0;
    const Cy_XString folder = ListedFolder(text);
    if (!cy_local_file::CheckAccess(GetPlatformGlobal(), folder, cy_local_file::Use::kListing)) {
        // A refused folder replaces the list with false, which lets a script tell refusal from a
        // folder without matches.
        result.SetBoolean(0);
        return 0;
    }
    const Cy_XString pattern = args[1].Deref().ToString();
    int32_t option = argc >= 3 ? args[2].Deref().ToInt32() : Cy_VirtualFile::kFindAll;
    // With neither kind chosen, both are listed: option 16 (caseless alone) becomes 19, while 17
    // keeps to folders.
    if (!(option & Cy_VirtualFile::kFindAll))
        option |= Cy_VirtualFile::kFindAll;

    void* compiled = nullptr;
    // A lone "*" matches every name, so no pattern is compiled and compiled stays null. The loop
    // and the release below rely on that null.
    const bool everything = pattern.GetLength() == 1 && pattern.GetString()[0] == '*';
    if (!everything) {
        compiled = FindPatternCompile(pattern.GetString() ? pattern.GetString() : "",
                                      (option & Cy_VirtualFile::kFindCaseless) ? 0 : 1);
        // A pattern that does not compile leaves the empty list as the answer, not an error code.
        if (!compiled)
            return 0;
    }
    std::vector<Cy_ObjectPtrT<Cy_FileAttribute>> records;
    for (const ListedEntry& entry : EntriesOf(Cy_File::ToSystemPath(folder.GetString()).GetString())) {
        const bool wanted = entry.folder ? (option & Cy_VirtualFile::kFindDirectoryOnly)
                                         : (option & Cy_VirtualFile::kFindFileOnly);
        // The kind is tested before the pattern, and both before a record is created, so
        // attributes are read only for entries that will be listed.
        if (!wanted || (compiled && IsMatchedPattern(compiled, entry.name.c_str()) <= 0))
            continue;
        Cy_ObjectPtrT<Cy_FileAttribute> record = new Cy_FileAttribute;
        // An entry whose attributes cannot be read, for instance because it vanished after the
        // folder was read, is left out without failing the listing.
        if (record && record->GetStat(folder, Cy_XString(entry.name.c_str(), int(entry.name.size()))))
            records.push_back(record);
    }
    // The compiled pattern is owned by this call. A return added between the compile and this
    // point would have to release it as well.
    if (compiled)
        FindPatternClose(compiled);
    // The order is by byte value, so "B" comes before "a", and it does not depend on the file
    // system.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return std::strcmp(a->GetFileName().GetString(), b->GetFileName().GetString()) < 0;
    });
    // If an append fails, the loop stops and the script receives the records added so far.
    for (const auto& record : records)
        if (!list->Append(record.Get()))
            break;
    return 0;
}

int32_t Cy_VirtualFileClass::method_getFileAttributes(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

namespace {

// The virtual file an argument holds, or null.
Cy_VirtualFile* FileOf(const Cy_Variant& argument)
{
    // The type is confirmed before the static_cast, so any other object, or no object, gives null
    // and callers go on to treat the argument as text.
    Cy_Object* object = argument.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_VirtualFile::_TypeCode()) ? static_cast<Cy_VirtualFile*>(object)
                                                                         : nullptr;
}

}  // namespace

int32_t Cy_VirtualFileClass::method_isExist(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    const Cy_VirtualFile* file = FileOf(args[0]);
    // For a virtual file the stored name is tested, not the path it has open. It takes the same
    // road as text, including the access check, even if the user picked the file.
    const Cy_XString text = file ? file->GetFileName() : args[0].Deref().ToString();
    if (!cy_local_file::IsPlainPath(text))
        return 0;
    const Cy_XString path = Cy_VirtualFile::MakeFileName(text);
    if (!cy_local_file::CheckAccess(GetPlatformGlobal(), path, cy_local_file::Use::kExist))
        return 0;
    result.SetBoolean(Cy_Dir::IsExist(path.GetString()) != 0);
    return 0;
}

int32_t Cy_VirtualFileClass::method_remove(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    if (Cy_VirtualFile* file = FileOf(args[0])) {
        // The file the object has open, closed first; a file the user
        // picked needs no check.
        if (!file->IsOpen())
            return 0;
        // A copy is needed: OpenPath returns a reference into the file object's own m_file, which
        // is closed before the path is used for deletion.
        const Cy_XString path = file->OpenPath();
        // The check precedes the close, so a refusal leaves the script's file open and usable.
        if (!file->IsPickedByUser() &&
            !cy_local_file::CheckAccess(GetPlatformGlobal(), path, cy_local_file::Use::kFile))
            return 0;
        // method_close needs somewhere to put its answer; a separate variant keeps it from
        // overwriting the result of the removal.
        Cy_Variant scratch;
        (void)file->method_close(nullptr, 0, scratch);
        // If the deletion fails, the answer is false, but the object has already been closed.
        result.SetBoolean(Cy_File::Delete(path.GetString()) != 0);
        return 0;
    }
    const Cy_XString text = args[0].Deref().ToString();
    if (!cy_local_file::IsPlainPath(text))
        return 0;
    const Cy_XString path = Cy_VirtualFile::MakeFileName(text);
    if (!cy_local_file::CheckAccess(GetPlatformGlobal(), path, cy_local_file::Use::kFile))
        return 0;
    result.SetBoolean(Cy_File::Delete(path.GetString()) != 0);
    return 0;
}

int32_t Cy_VirtualFileClass::method_createDirectory(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_virtual_file::CreateDirectory(GetPlatformGlobal(), args, argc, result);
}

int32_t Cy_VirtualFileClass::method_deleteDirectory(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_virtual_file::DeleteDirectory(GetPlatformGlobal(), args, argc, result);
}

int32_t Cy_VirtualFileClass::method_renameDirectory(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The final false takes the second argument as a bare name, so through the class a folder can
    // change its name but not its place.
    return cy_virtual_file::RenameDirectory(GetPlatformGlobal(), args, argc, result, false);
}
