// The theme view's save (ThemeSave.h).
#include "lumide/views/theme/ThemeSave.h"

#include "lumide/themes/ThemePackages.h"
#include "lumide/views/theme/ThemeWorkFolder.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lumide::theme {

namespace {

// Makes the files on disk agree with the marks of the theme's items and packs the work folder into
// the theme file. SaveTheme runs the steps in a fixed order: ApplyExternMarks moves contents in or
// out, the extern folder is cleared if nothing is extern any longer, and WriteThemeFolderPackage
// packs what the work folder then holds. Failures gather in one ThemeSaveResult as messages and
// output lines, while the items themselves carry the marks and flags that resulted.
std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// A file the owner may not write: the read-only attribute.
bool IsReadOnly(const fs::path& path)
{
    // A file that is missing or cannot be queried counts as writable, so a first copy out is not
    // refused.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return !error && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::uintmax_t SizeOf(const fs::path& path)
{
    // A missing file counts as empty, which makes ResourcePaths leave its extern counterpart
    // alone.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

void ApplyOne(ThemeItem& item, const std::string& workFolder, const std::string& externFolder,
              ThemeSaveResult& result)
{
    const std::string externPath = ExternPathOf(workFolder, externFolder, item.path);
    if (item.kind != ThemeItemKind::Resource || externPath.empty())
        return;
    std::error_code error;
    const std::string readOnly = "Cannot save file. The file is read-only.\n" + Quoted(externPath);
    // The mark is what the user wants and isExtern is where the content is now; a move is due when
    // the two disagree.
    if (item.mark == kExternMark && !item.isExtern) {
        if (IsReadOnly(externPath)) {
            item.mark = kPackedMark;
            result.messages.push_back(readOnly);
            return;
        }
        // Taken before the copy, which empties the source. A file of 5000 bytes has moved when the
        // source reads 0 and the extern file 5000.
        const std::uintmax_t size = SizeOf(item.path);
        themes::CopyThemeFileAndEmptySource(item.path, externPath);
        // A copy that failed leaves the packed file as it was: the file
        // stays packed.
        if (SizeOf(item.path) == 0 && fs::is_regular_file(externPath, error) && SizeOf(externPath) == size) {
            item.isExtern = true;
        } else {
            item.mark = kPackedMark;
            result.outputLines.push_back("Fail to copy file : " + Quoted(item.path));
        }
        return;
    }
    if (item.mark != kExternMark && item.isExtern) {
        if (!fs::exists(externPath, error)) {
            item.mark = kExternMark;
            result.messages.push_back("This file is not exist.\n" + Quoted(externPath));
            return;
        }
        if (IsReadOnly(externPath)) {
            item.mark = kExternMark;
            result.messages.push_back(readOnly);
            return;
        }
        // Success is judged by the extern file being gone. While it still exists the item stays
        // extern, so its content is still looked for there.
        themes::MoveThemeFile(item.path, externPath);
        if (!fs::exists(externPath, error))
            item.isExtern = false;
        else
            item.mark = kExternMark;
    }
}

void ApplyAll(std::vector<ThemeItem>& items, const std::string& workFolder, const std::string& externFolder,
              ThemeSaveResult& result)
{
    for (ThemeItem& item : items) {
        ApplyOne(item, workFolder, externFolder, result);
        // Read after ApplyOne, which may have put the mark back: a refused copy out does not count
        // as extern, a refused copy back does.
        if (item.kind == ThemeItemKind::Resource && item.mark == kExternMark)
            result.anyExtern = true;
        ApplyAll(item.children, workFolder, externFolder, result);
    }
}

// The extern files the package now holds again: those of resource items
// whose packed copy has bytes. An empty packed copy may be all that is
// left of a file whose content lives outside only (one of a sub-folder
// loading does not look in): that file is kept.
void ResourcePaths(const std::vector<ThemeItem>& items, const std::string& workFolder, std::vector<std::string>& out)
{
    for (const ThemeItem& item : items) {
        if (item.kind == ThemeItemKind::Resource && SizeOf(item.path) > 0)
            out.push_back(fs::path(item.path).lexically_normal().lexically_relative(fs::path(workFolder).lexically_normal()).string());
        ResourcePaths(item.children, workFolder, out);
    }
}

// Items go in the order of their lower-cased paths.
std::string OrderKey(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

void ApplyExternMarks(std::vector<ThemeItem>& items, const std::string& workFolder, const std::string& externFolder,
                      ThemeSaveResult& result)
{
    result.anyExtern = false;
    ApplyAll(items, workFolder, externFolder, result);
}

bool WriteThemeFolderPackage(const std::string& workFolder, const std::string& target)
{
    std::error_code error;
    if (workFolder.empty() || target.empty() || !fs::is_directory(workFolder, error))
        return false;
    std::vector<std::pair<std::string, std::string>> files;  // relative, full
    // Links are passed over, so a link's target is not packed under the link's name.
    for (fs::recursive_directory_iterator it(workFolder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !it->is_symlink(error))
            files.emplace_back(it->path().lexically_relative(workFolder).string(), it->path().string());
    // A walk that broke off would give a package with files missing, so nothing is written and the
    // target keeps its content.
    if (error || files.empty())
        return false;
    // Names that differ in case only, such as A.png and a.png, have equal keys; comparing the real
    // paths then keeps the order the same on each save.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const std::string left = OrderKey(a.first), right = OrderKey(b.first);
        return left != right ? left < right : a.first < b.first;
    });
    std::vector<CJThemePackEntry> entries;
    for (const auto& [relative, full] : files) {
        // Package names use backslashes, so "images/bg.png" is stored as "images\bg.png", less any
        // template suffix.
        std::string name = themes::RemoveThemeTemplateSuffix(relative);
        std::replace(name.begin(), name.end(), '/', '\\');
        entries.push_back({name, std::string(), full});
    }
    const CJThemeFile package = CJThemePack(std::move(entries));
    return package.GetLength() > 0 && package.SaveFile(target.c_str()) == 1;
}

ThemeSaveResult SaveTheme(std::vector<ThemeItem>& items, const std::string& workFolder,
                          const std::string& externFolder, const std::string& target)
{
    ThemeSaveResult result;
    ApplyExternMarks(items, workFolder, externFolder, result);
    // This must follow the moves: ResourcePaths picks files by the size of their packed copy,
    // which is 0 until the content is back.
    if (!result.anyExtern && !externFolder.empty()) {
        std::vector<std::string> moved;
        ResourcePaths(items, workFolder, moved);
        if (!RemoveMovedOutFiles(externFolder, moved))
            result.outputLines.push_back("Fail to delete directory : " + Quoted(externFolder));
    }
    // A failure to clear the extern folder is reported but does not stop the package from being
    // written.
    result.written = WriteThemeFolderPackage(workFolder, target);
    if (!result.written)
        result.outputLines.push_back("Fail to create file : " + Quoted(target));
    return result;
}

}  // namespace lumide::theme
