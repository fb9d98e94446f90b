// The theme view's tree read from the work folder (ThemeFolderItems.h).
#include "lumide/views/theme/ThemeFolderItems.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lumide::theme {

namespace {

// Reads an extracted theme from disk into a tree of ThemeItem values. LoadThemeItems checks the
// folders and starts LoadFolder, which lists one folder, sorts it, classifies each entry and calls
// itself for sub-folders. The hasExtern flag is passed by reference through the whole recursion,
// so one extern file at any depth sets it. Style sheets are told by their extension, whatever its
// letter case.
bool IsStyleSheetName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == "css";
}

void LoadFolder(const fs::path& folder, const fs::path& externImages, bool inThemeFolder, bool& hasExtern,
                std::vector<ThemeItem>& out)
{
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    // The error code form keeps the walk from throwing: a folder that cannot be read simply adds
    // no entries.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    std::vector<ThemeItem> sheets, rest;
    for (const fs::directory_entry& entry : entries) {
        const fs::file_status status = entry.symlink_status(error);
        if (error || fs::is_symlink(status))
            continue;
        ThemeItem item;
        item.name = entry.path().filename().string();
        item.path = entry.path().string();
        if (fs::is_directory(status)) {
            item.kind = ThemeItemKind::Folder;
            LoadFolder(entry.path(), externImages, inThemeFolder, hasExtern, item.children);
            rest.push_back(std::move(item));
        } else if (IsStyleSheetName(item.name)) {
            item.kind = ThemeItemKind::StyleSheet;
            // With a.css and b.css listed in that order, the result holds b.css, then a.css.
            sheets.insert(sheets.begin(), std::move(item));
        } else if (fs::is_regular_file(status)) {
            item.kind = ThemeItemKind::Resource;
            if (!inThemeFolder) {
                // A failed size query returns the largest value, so the error is tested too; such
                // a file goes on to the extern check.
                if (fs::file_size(entry.path(), error) > 0 && !error) {
                    item.mark = kPackedMark;
                } else if (!externImages.empty() && fs::is_regular_file(externImages / item.name, error)) {
                    item.isExtern = true;
                    item.mark = kExternMark;
                    hasExtern = true;
                }
            }
            rest.push_back(std::move(item));
        }
    }
    for (ThemeItem& item : sheets)
        out.push_back(std::move(item));
    for (ThemeItem& item : rest)
        out.push_back(std::move(item));
}

}  // namespace

std::vector<ThemeItem> LoadThemeItems(const std::string& workFolder, const std::string& externFolder,
                                      bool inThemeFolder, bool& hasExtern)
{
    hasExtern = false;
    std::vector<ThemeItem> items;
    if (workFolder.empty())
        return items;
    // An empty path switches the extern check off; joining "images" to an empty folder would look
    // in the current directory instead.
    const fs::path images = externFolder.empty() ? fs::path() : fs::path(externFolder) / "images";
    LoadFolder(fs::path(workFolder), images, inThemeFolder, hasExtern, items);
    return items;
}

}  // namespace lumide::theme
