// Writing a package's folder tree below a folder on disk as one unit: every
// file is written first under a temporary name beside its place, and only
// when all of them are there do they take their names. A failure on the way
// removes what this extraction made (temporary files, new files, new
// folders), so a refused package leaves nothing half-written behind.
//
// Nothing below the target folder is reached through a link: each folder is
// opened from its parent without following one, files are created
// exclusively and renamed over their place (which replaces a file there and
// never writes into it), and a link met where a folder or a file of the
// package belongs fails the extraction. The target folder itself is the
// caller's and is opened as named.
#pragma once

#include "lumcore/PlatformLib/Style/Theme/CJThemeItemGroup.h"

#include <cstdint>

// Writes every item of root below folder (the system's path of an existing
// folder), each folder's subfolders before its files; items are inflated one
// at a time, and together they may not pass maxBytes. 1 when all were
// written and took their names; 0 otherwise, with the extraction undone.
int CJThemeExtractTree(const char* folder, const CJThemeItemGroup& root, int64_t maxBytes);
