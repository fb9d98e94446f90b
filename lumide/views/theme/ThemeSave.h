// ThemeSave: the theme view's save without windows. The marks of the
// resource files decide where each file's content goes before the work
// folder is packed again:
//   mark extern, content packed   -> copied out to its extern path and the
//                                    packed copy emptied;
//   other mark, content extern    -> copied back and the extern file
//                                    deleted;
// a move that cannot be made puts the mark back, so that the next save
// tries again, and tells the user why. With no file extern the extern
// folder loses the files the theme moved out. The package lists every
// file of the work folder in lower-cased path order, the template suffix
// taken off the names.
#pragma once

#include "lumide/views/theme/ThemeFolderItems.h"

#include <string>
#include <vector>

namespace lumide::theme {

struct ThemeSaveResult {
    bool anyExtern = false;     // a file is marked extern after the moves
    bool written = false;       // the package file was written
    std::vector<std::string> messages;  // message boxes, "Error", error icon
    std::vector<std::string> outputLines;  // kind-0 lines of the output pane
};

// The extern marks made true on disk, item by item in outline order; the
// items' marks and extern flags follow what happened.
void ApplyExternMarks(std::vector<ThemeItem>& items, const std::string& workFolder, const std::string& externFolder,
                      ThemeSaveResult& result);

// Every file below the work folder packed into `target`.
bool WriteThemeFolderPackage(const std::string& workFolder, const std::string& target);

// ApplyExternMarks, the extern folder cleared when nothing is extern, then
// the package written (string 16636 on failure).
ThemeSaveResult SaveTheme(std::vector<ThemeItem>& items, const std::string& workFolder,
                          const std::string& externFolder, const std::string& target);

}  // namespace lumide::theme
