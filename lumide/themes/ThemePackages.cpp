// Building theme packages from folders and file lists, reading their image
// names, and the theme file copies (see ThemePackages.h). Item names in a
// package are relative and backslash-separated; paths on disk use "/".
#include "lumide/themes/ThemePackages.h"

#include "lumide/themes/CQDThemeManager.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"
#include "lumide/project/model/lookup/ProjectXml.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace lumide::themes {

namespace {

// Takes off one trailing separator, not a run of them: "a/" gives "a", "a//" gives "a/", and "/"
// gives "".
std::string TrimSeparator(std::string text)
{
    if (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    return text;
}

std::string PackageName(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// An existing target is refused only with keepExisting; without it the later save goes ahead on
// that path. Both builders ask this before they gather anything.
bool Refused(const std::string& target, bool keepExisting)
{
    std::error_code error;
    return target.empty() || (keepExisting && fs::exists(target, error));
}

// A package of length zero counts as a failure and is never written, so an existing target is left
// alone then.
bool Save(const CJThemeFile& package, const std::string& target)
{
    return package.GetLength() > 0 && package.SaveFile(target.c_str()) == 1;
}

// Besides missing and unreadable files this turns down folders and files of zero bytes. Only the
// file-list builder applies it; the folder builder packs empty files too.
bool IsReadableFile(const std::string& path)
{
    std::error_code error;
    std::ifstream in(path, std::ios::binary);
    return fs::is_regular_file(path, error) && in.good() && fs::file_size(path, error) > 0;
}

// Whether an item name, once a path, could reach outside the folder it is
// extracted to or be taken as an absolute path.
bool IsUnsafeItemName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return true;
    size_t start = 0;
    // The name is compared part by part, so "a/../b" and "a\..\b" are refused while "a..b/c"
    // passes. The bound is <= because a name ending in a separator leaves start equal to the size,
    // where substr still gives a valid empty part.
    while (start <= name.size()) {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

bool IsImageName(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    // The extension is the text after the last dot of the whole name, so for "x.png/readme" it is
    // "png/readme" and does not match.
    if (dot == std::string::npos)
        return false;
    const std::string extension = name.substr(dot + 1);
    for (const char* image : {"BMP", "JPG", "JPEG", "JPE", "JFIF", "GIF", "PNG"})
        if (strcasecmp(extension.c_str(), image) == 0)
            return true;
    return false;
}

void ReportFile(uint32_t id, const char* text, const std::string& path)
{
    Cy_XString line;
    line.Format("%s \"%s\"", text, path.c_str());
    project::AddOutputLine(0, id, line);
}

} // namespace

std::string AddThemeTemplateSuffix(const std::string& name)
{
    return name.empty() ? std::string() : name + "." + kThemeTemplateSuffix;
}

std::string RemoveThemeTemplateSuffix(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    // One suffix is removed per call: "a.css.ThemeTempl" gives "a.css", and "a.css" comes back
    // unchanged.
    if (dot != std::string::npos && strcasecmp(name.c_str() + dot + 1, kThemeTemplateSuffix) == 0)
        return name.substr(0, dot);
    return name;
}

bool BuildThemePackageFromFolder(const std::string& sourceFolder, const std::string& target, bool keepExisting)
{
    const std::string folder = TrimSeparator(sourceFolder);
    std::error_code error;
    if (folder.empty() || Refused(target, keepExisting) || !fs::is_directory(folder, error))
        return false;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(fs::path(it->path()).lexically_relative(folder).string());
    // A walk that broke off leaves the error set; giving up here avoids writing a package with
    // part of the folder.
    if (error)
        return false;
    // Directory order is not defined, so sorting makes both the item order and the choice of root
    // repeatable.
    std::sort(files.begin(), files.end());
    // The theme root: the folder of the first "theme.css", the shallowest
    // first (a top-level one wins over any in a subfolder).
    std::string root;
    size_t depth = std::string::npos;
    for (const std::string& file : files) {
        const fs::path path(file);
        if (strcasecmp(path.filename().c_str(), "theme.css") != 0)
            continue;
        const size_t parts = size_t(std::count(file.begin(), file.end(), '/'));
        // The strict comparison keeps the first of equally deep candidates: with "a/theme.css" and
        // "b/theme.css", both at depth 1, the root is "a". The starting depth is the largest
        // size_t, so the first hit is always taken. If there is none, root stays empty and the
        // whole folder is packed.
        if (parts < depth) {
            depth = parts;
            root = path.parent_path().string();
        }
    }
    std::vector<CJThemePackEntry> entries;
    for (const std::string& file : files) {
        // The separator is part of the comparison so that root "sub" does not also take in
        // "sub2/a.png".
        if (!root.empty() && file.compare(0, root.size() + 1, root + "/") != 0)
            continue;
        // With root "sub", the file "sub/img/a.png" is stored as "img\a.png" but still read from
        // its full path below the folder.
        const std::string relative = root.empty() ? file : file.substr(root.size() + 1);
        entries.push_back({PackageName(relative), std::string(), folder + "/" + file});
    }
    return Save(CJThemePack(std::move(entries)), target);
}

bool BuildThemePackageFromFiles(std::vector<std::string>& files, std::string& base, const std::string& target,
                                bool keepExisting)
{
    if (files.empty() || Refused(target, keepExisting))
        return false;
    std::sort(files.begin(), files.end());
    base = TrimSeparator(base);
    std::vector<CJThemePackEntry> entries;
    for (std::string& file : files) {
        // The caller's list is changed here and stays changed even if the save fails. With base
        // "/p/t", the entry "/p/t/img/a.png" becomes "img/a.png".
        if (!base.empty() && file.compare(0, base.size() + 1, base + "/") == 0)
            file = file.substr(base.size() + 1);
        const std::string source = base.empty() || file.front() == '/' ? file : base + "/" + file;
        // The suffix is dropped from the item name only; the source path keeps it, as that is the
        // file's name on disk. A file left out of the package still stays in the caller's list.
        if (IsReadableFile(source))
            entries.push_back({PackageName(RemoveThemeTemplateSuffix(file)), std::string(), source});
    }
    return Save(CJThemePack(std::move(entries)), target);
}

int ReadThemePackageImages(const std::string& path, std::vector<std::string>& out)
{
    CJThemeFile package;
    if (path.empty() || package.LoadFile(path.c_str()) != 1)
        return -1;
    unsigned char mask[2] = {0, 0};
    Cy_XString magic, version;
    int32_t count = 0, dataSize = 0;
    // The || chain reads the header fields in their stored order, mask, magic, version, count and
    // data size, so its terms must not be reordered. dataSize is not used afterwards but has to be
    // read to reach the first entry.
    if (!package.Read(mask, 2) || mask[0] != kJThemeMask0 || mask[1] != kJThemeMask1 || !package.ReadString(magic) ||
        strcasecmp(magic.GetString(), kJThemeMagic) != 0 || !package.ReadString(version) ||
        !package.ReadInt32(count) || !package.ReadInt32(dataSize) || count < 0)
        return -1;
    // Every entry takes at least a length and two sizes: a count beyond
    // what the bytes can hold ends the table early.
    std::vector<std::string> images;
    for (int32_t i = 0; i < count; ++i) {
        Cy_XString name;
        int32_t size = 0, stored = 0;
        // Both sizes are read just to get to the next name. When an entry cannot be read, the
        // names gathered so far are kept and the call still succeeds.
        if (!package.ReadString(name) || !package.ReadInt32(size) || !package.ReadInt32(stored))
            break;
        const std::string text = name.GetString();
        // This test comes after all three fields are read, so continue resumes at the start of the
        // next entry.
        if (IsUnsafeItemName(text)) {
            ReportFile(0, "Skipped theme item :", text);
            continue;
        }
        if (IsImageName(text))
            images.push_back("theme://" + text);
    }
    // Names go into the caller's list only at the end, which leaves it untouched on the -1
    // returns. The result also counts what the list held before the call.
    out.insert(out.end(), images.begin(), images.end());
    return static_cast<int>(out.size());
}

void CopyThemeFileAndEmptySource(const std::string& source, const std::string& destination)
{
    std::error_code error;
    const fs::path folder = fs::path(destination).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, error) && !fs::create_directories(folder, error))
        return;
    // Returning on failure keeps the source's content. copy_file also fails when both paths name
    // the same file, so such a file is not emptied below.
    if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error)) {
        ReportFile(16606, "Fail to copy file :", source);
        return;
    }
    // Opening with trunc and dropping the stream at once cuts the file to zero bytes but leaves it
    // in place.
    std::ofstream(source, std::ios::binary | std::ios::trunc);
}

// The destination comes first here, the reverse of CopyThemeFileAndEmptySource. Copying and then
// deleting also works between file systems, and a failed delete leaves both files.
void MoveThemeFile(const std::string& destination, const std::string& source)
{
    std::error_code error;
    if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error)) {
        ReportFile(16606, "Fail to copy file :", source);
        return;
    }
    if (!fs::remove(source, error))
        ReportFile(16602, "Fail to delete. :", source);
}

bool RenameThemeWorkFolder(const std::string& oldPath, const std::string& newPath, const ThemeEngineRename& renameEngine)
{
    const std::string from = CQDThemeManager::WorkFolderOf(oldPath);
    const std::string to = CQDThemeManager::WorkFolderOf(newPath);
    std::error_code error;
    bool moved = false;
    // A path that WorkFolderOf gives back unchanged has no folder of its own to move. An existing
    // target folder is left as it is, not merged or replaced.
    if (from != oldPath && to != newPath && fs::is_directory(from, error) && !fs::exists(to, error)) {
        fs::rename(from, to, error);
        moved = !error;
    }
    // Runs whether or not the folder moved, and the result says nothing about it. Just the file
    // names are passed, without their folders.
    if (renameEngine)
        renameEngine(fs::path(oldPath).filename().string(), fs::path(newPath).filename().string());
    return moved;
}

} // namespace lumide::themes
