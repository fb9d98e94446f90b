// ThemeWorkFolder: the files behind the theme view, without windows. A
// theme package is extracted into a work folder private to the user
// ("<cache>/TEMPORARY/<file name><n>"), edited there and packed again on
// save; a resource file marked extern lives in the extern folder beside
// the theme file, under the same path it has below the work folder, and
// its packed copy is an empty placeholder.
//
// Names the user types (a rename, New Folder, an inserted file's name) are
// joined to a folder only through ChildPathInside, which refuses anything
// that would leave the work folder.
#pragma once

#include <string>
#include <vector>

namespace lumide::theme {

// "<cacheFolder>/TEMPORARY" made when missing and closed to other users
// (0700); the answer is "<that>/<fileName><n>" with the smallest n from 0
// up for which nothing exists. The folder itself is left to the
// extraction. Empty for an empty file name or a folder that cannot be made.
std::string NewWorkFolder(const std::string& cacheFolder, const std::string& fileName);

// Where an item of the work folder lives when extern: the extern folder
// followed by the item's path below the work folder. Empty when either
// folder is empty or the item is not below the work folder.
std::string ExternPathOf(const std::string& workFolder, const std::string& externFolder, const std::string& itemPath);

// `name` inside `folder`, which must be the work folder or below it. Empty
// (refused) for a blank name, "." or "..", a name holding a separator, or
// a result that leaves the work folder once normalised.
std::string ChildPathInside(const std::string& workFolder, const std::string& folder, const std::string& name);

// prefix + n + suffix with the smallest n from 0 up whose path in `folder`
// does not exist ("NewFolder0", "NewCSS1.css").
std::string NextFreeName(const std::string& folder, const std::string& prefix, const std::string& suffix);

// The output-pane line that refuses renaming a file from oldName to
// newName across the style-sheet boundary (".css" to another extension or
// back); empty when the rename may go ahead.
std::string RefusedExtensionChange(const std::string& oldName, const std::string& newName);

// The main style sheet: "theme.css" in any letter case.
bool IsMainStyleSheet(const std::string& name);

// The extern folder emptied of the files this theme moved out (paths
// relative to it), then each folder left empty by that, the extern folder
// last; a file the user put there by hand keeps it. False when a listed
// file exists and cannot be deleted.
bool RemoveMovedOutFiles(const std::string& externFolder, const std::vector<std::string>& relativePaths);

}  // namespace lumide::theme
