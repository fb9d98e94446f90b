// The theme view's work folder and extern paths (ThemeWorkFolder.h).
#include "lumide/views/theme/ThemeWorkFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace lumide::theme {

namespace {

// Works out and checks the paths the theme view uses, and clears the extern folder. Path
// containment is decided by IsInside on normalised text, without following links; ExternPathOf,
// ChildPathInside and RemoveMovedOutFiles all rest on it. Refusals are returned as empty strings,
// which callers must test before using the result as a path. Names are only chosen here: creating
// the work folder, or the file behind a free name, is left to the caller.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string ExtensionOf(const std::string& name)
{
    // "Bg.PNG" gives "png" and ".css" gives "css"; a name without a dot gives an empty string.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : Lower(name.substr(dot + 1));
}

// Whether `path` is `folder` or lies below it, both normalised.
bool IsInside(const fs::path& folder, const fs::path& path)
{
    // For folder /w, /w/a/../b becomes "b" and is inside, while /w/../x becomes "../x" and is not.
    // The folder itself gives "." and counts as inside, so callers that must exclude it test for
    // that separately.
    const fs::path base = folder.lexically_normal();
    const fs::path relative = path.lexically_normal().lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

bool Exists(const fs::path& path)
{
    // The link itself is queried, so a dangling link still makes its name taken.
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

std::string NewWorkFolder(const std::string& cacheFolder, const std::string& fileName)
{
    if (fileName.empty() || cacheFolder.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
        fileName == "..")
        return std::string();
    const fs::path temporary = fs::path(cacheFolder) / "TEMPORARY";
    std::error_code error;
    fs::create_directories(temporary, error);
    if (!fs::is_directory(temporary, error))
        return std::string();
    // Set on each call, so a folder left from earlier with wider access is closed as well.
    fs::permissions(temporary, fs::perms::owner_all, fs::perm_options::replace, error);
    for (unsigned n = 0;; ++n) {
        const fs::path candidate = temporary / (fileName + std::to_string(n));
        if (!Exists(candidate))
            return candidate.string();
    }
}

std::string ExternPathOf(const std::string& workFolder, const std::string& externFolder, const std::string& itemPath)
{
    if (workFolder.empty() || externFolder.empty() || !IsInside(workFolder, itemPath))
        return std::string();
    const fs::path relative = fs::path(itemPath).lexically_normal().lexically_relative(fs::path(workFolder).lexically_normal());
    // The work folder itself passes IsInside but is no item, so it has no extern path.
    if (relative == ".")
        return std::string();
    return (fs::path(externFolder) / relative).string();
}

std::string ChildPathInside(const std::string& workFolder, const std::string& folder, const std::string& name)
{
    // An empty name is blank too, since all_of is true for an empty range.
    const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (workFolder.empty() || blank || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return std::string();
    // The folder is checked as well as the joined path, and the work folder itself is refused as a
    // result.
    const fs::path joined = fs::path(folder) / name;
    if (!IsInside(workFolder, folder) || !IsInside(workFolder, joined) ||
        joined.lexically_normal() == fs::path(workFolder).lexically_normal())
        return std::string();
    return joined.lexically_normal().string();
}

std::string NextFreeName(const std::string& folder, const std::string& prefix, const std::string& suffix)
{
    for (unsigned n = 0;; ++n) {
        std::string name = prefix + std::to_string(n) + suffix;
        if (!Exists(fs::path(folder) / name))
            return name;
    }
}

std::string RefusedExtensionChange(const std::string& oldName, const std::string& newName)
{
    const bool wasSheet = ExtensionOf(oldName) == "css";
    const bool isSheet = ExtensionOf(newName) == "css";
    if (wasSheet && !isSheet)
        return "Fail to rename. Cannot change file extension '*.css' to non-css.";
    if (!wasSheet && isSheet)
        return "File to rename. Cannot change file extension non-css to '*.css'.";
    return std::string();
}

bool IsMainStyleSheet(const std::string& name)
{
    return Lower(name) == "theme.css";
}

bool RemoveMovedOutFiles(const std::string& externFolder, const std::vector<std::string>& relativePaths)
{
    if (externFolder.empty())
        return true;
    const fs::path root = fs::path(externFolder).lexically_normal();
    bool ok = true;
    std::set<fs::path> folders;
    for (const std::string& relative : relativePaths) {
        const fs::path file = (root / relative).lexically_normal();
        // Only what lies below the extern folder is ever deleted.
        if (relative.empty() || !IsInside(root, file) || file == root)
            continue;
        std::error_code error;
        // A link is removed as a link and its target stays. A listed file that is already missing
        // is no failure.
        if (fs::is_regular_file(fs::symlink_status(file, error)) || fs::is_symlink(fs::symlink_status(file, error))) {
            if (!fs::remove(file, error))
                ok = false;
        }
        // For images/a/b.png this collects images/a and images, stopping below the root; the set
        // keeps a folder shared by several files once.
        for (fs::path up = file.parent_path(); IsInside(root, up) && up != root; up = up.parent_path())
            folders.insert(up);
    }
    // Deepest first: a folder is left once it holds nothing.
    std::vector<fs::path> order(folders.begin(), folders.end());
    // A folder's path is longer than its parent's, so sorting by length puts children first and
    // lets a parent become empty before its turn.
    std::sort(order.begin(), order.end(),
              [](const fs::path& a, const fs::path& b) { return a.string().size() > b.string().size(); });
    order.push_back(root);
    for (const fs::path& folder : order) {
        std::error_code error;
        // The result speaks of files alone: a folder that cannot be removed does not turn it
        // false.
        if (fs::is_directory(folder, error) && fs::is_empty(folder, error))
            fs::remove(folder, error);
    }
    return ok;
}

}  // namespace lumide::theme
