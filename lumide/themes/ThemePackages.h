// The theme packages the IDE writes and reads itself: a package built from
// a theme folder (the theme view's save) or from a list of files (project
// templates and exports, whose files may carry the template suffix), the
// image names a package offers, and the copies and moves of theme files.
// The package format and its packer are the style system's
// (CJThemeFile.h, CJThemeWriter.h); this fixes what goes in.
//
// Package item names are outside input: a name that could leave a folder
// ("..", a leading separator) is never offered.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumide::themes {

inline constexpr const char* kThemeTemplateSuffix = "ThemeTempl";

// "x" -> "x.ThemeTempl" ("" stays ""), and back when the text after the
// last "." is the suffix (any case).
std::string AddThemeTemplateSuffix(const std::string& name);
std::string RemoveThemeTemplateSuffix(const std::string& name);

// Every file below the folder, under its path relative to the theme root:
// the folder itself when "theme.css" lies at its top, else the subfolder
// of the first "theme.css" found (files outside it are not packed). False
// for an empty folder or target, an existing target with keepExisting,
// or a failed write.
bool BuildThemePackageFromFolder(const std::string& folder, const std::string& target, bool keepExisting);
// The files (sorted and made relative to base in place; files that cannot
// be read are left out), stored without the template suffix.
bool BuildThemePackageFromFiles(std::vector<std::string>& files, std::string& base, const std::string& target,
                                bool keepExisting);

// Appends "theme://" + name for every image item of the package; the
// list's size, or -1 (list unchanged) for a missing file, a file that is
// not a theme package or a header that cannot be read.
int ReadThemePackageImages(const std::string& path, std::vector<std::string>& out);

// The destination's folder made, the source copied over it and emptied
// (16606 on a failed copy).
void CopyThemeFileAndEmptySource(const std::string& source, const std::string& destination);
// Copied, then the source deleted (16606, 16602 on failure).
void MoveThemeFile(const std::string& destination, const std::string& source);

// The design-time engine kept under a theme's file name renamed to
// another's (the IDE's per-screen engines; nothing when none is kept).
using ThemeEngineRename = std::function<void(const std::string& oldName, const std::string& newName)>;
// The old theme's working folder moved to the new theme's (when there is
// one to move and nothing stands there), then the engine kept under the
// old file name named after the new one. Whether the folder moved.
bool RenameThemeWorkFolder(const std::string& oldPath, const std::string& newPath,
                           const ThemeEngineRename& renameEngine = {});

} // namespace lumide::themes
