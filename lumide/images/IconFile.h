// Icons read from icon files, as the user picks them for the objects of
// a project and as the external tools' buttons show them. A file holds
// icons when it is an icon file (reserved 0, type 1): it then holds one
// icon, index 0, whose entries are pictures of several sizes. Programs and
// other files hold none here (a Linux program carries no icon resources).
#pragma once

#include "platform/window/WinDef.h"

// The number of icons the file holds: 1 for an icon file whose picture
// decodes, else 0 (also for a missing, unreadable, malformed or too large
// file).
int CountFileIcons(const char* path);
// A new icon of the file's icon at index from the entry that best fits a
// square of side pixels (16 small, 32 large); null when the file holds no
// such icon or the entry does not decode. The caller destroys it.
HICON ExtractFileIcon(const char* path, int index, int side);
