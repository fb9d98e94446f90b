// ThemeFolderItems: the extracted theme as the theme view's tree shows
// it, read from the work folder without windows. In each folder the style
// sheets come first (in reverse of the folder's listing, as each is put
// in front), then the sub-folders and the other files in listing order.
// The listing is by name, so that two loads of a theme read alike.
//
// A resource file's mark says where its content lives:
//   2 (packed)  the file holds its bytes;
//   1 (extern)  the packed file is empty and the extern folder's "images"
//               holds a file of its name, which holds the content;
//   0 (none)    an empty file with nothing of its name outside, or any
//               file of a theme in the IDE's own theme folder.
#pragma once

#include <string>
#include <vector>

namespace lumide::theme {

enum class ThemeItemKind { Folder = 1, StyleSheet = 2, Resource = 3 };

inline constexpr int kNoMark = 0;
inline constexpr int kExternMark = 1;
inline constexpr int kPackedMark = 2;

struct ThemeItem {
    std::string name;  // the file or folder name with its extension
    std::string path;  // its full path inside the work folder
    ThemeItemKind kind = ThemeItemKind::Resource;
    bool madeFolder = false;  // a folder made with New Folder
    bool isExtern = false;    // its content lives at its extern path now
    int mark = kNoMark;
    std::vector<ThemeItem> children;
};

// The tree below `workFolder`; `hasExtern` tells whether any file loaded
// as extern. Links are left out: an extracted theme holds none.
std::vector<ThemeItem> LoadThemeItems(const std::string& workFolder, const std::string& externFolder,
                                      bool inThemeFolder, bool& hasExtern);

}  // namespace lumide::theme
