// Writing theme packages: the inverse of CJThemeReader, for the tools that
// pack a theme folder (the engine's own default theme is packed this way
// at build time) and for the tests that need packages of their own.
//
// Entries are sorted by their lower-cased path bytes, as the reader's
// lookups expect; each is compressed as one zlib stream; then the mask, the
// header, the item table and the stored bytes follow in table order (the
// layout CJThemeFile.h draws).
#pragma once

#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"

#include <string>
#include <vector>

struct CJThemePackEntry {
    std::string path;      // relative, backslash-separated
    std::string bytes;     // content when diskPath is empty
    std::string diskPath;  // else the file to read
};

// The package bytes; empty when an entry cannot be written (an empty path)
// or memory runs out. An entry without content (or whose file cannot be
// read) is listed with size 0: the reader takes such an entry as a file
// that lives beside the package, so a packer of real folders checks its
// files first.
CJThemeFile CJThemePack(std::vector<CJThemePackEntry> entries);
