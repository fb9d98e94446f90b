// ThemeArchive: a generated theme packed for distribution. The compiled
// theme folder (the generator's output for the theme below the target
// path) is zipped into "<output>/<theme name>.zip", its theme script
// carrying a block that registers every theme image with the runtime's
// local cache in place of the marker "//[add theme images]".
//
// The script on disk is never touched: the archive is made from a copy of
// the folder whose script alone is patched, so a failed or interrupted
// run leaves the generator's output as it was.
#pragma once

#include "lumide/archive/model/ArchiveBuild.h"

#include <string>
#include <vector>

namespace lumide::archive {

inline constexpr const char* kThemeImagesMarker = "//[add theme images]";

// "<target>/_theme_/[<prefix>/]<theme name>" for a row "prefix::name.jtheme"
// or "name.jtheme"; "" for an empty target or row.
std::string CompiledThemeFolder(const std::string& target, const std::string& rowText);
// "<output>/<theme name>.zip"; "" for an empty output.
std::string ThemeArchivePath(const std::string& output, const std::string& rowText);

// The files below the folder, recursively, as full paths in name order.
std::vector<std::string> FilesBelow(const std::string& folder);
// The registration block of the theme's files: a line for each file but
// style sheets and scripts, with its path relative to folder.
std::string ThemeImageBlock(const std::vector<std::string>& files, const std::string& folder);
// The last file with the extension "js" (any case), "" when none.
std::string ThemeScriptOf(const std::vector<std::string>& files);
// The script text with every marker replaced by the block.
std::string PatchThemeScript(const std::string& script, const std::string& block);

// One checked row of the theme list: checks, question, archive. 1 when
// the archive was made; a failure has been reported.
int MakeThemeArchive(const std::string& target, const std::string& output, const std::string& rowText,
                     ArchiveReporter& reporter);
// Every row in order, a failed one not stopping the next; the number made.
int MakeThemeArchives(const std::string& target, const std::string& output, const std::vector<std::string>& rows,
                      ArchiveReporter& reporter);

}  // namespace lumide::archive
