// themeextract: reads a theme package (a project export among them) with
// the engine's reader, as the IDE's import does, and writes its entries
// below a folder, for the IDE's tests that check a package it wrote:
//   lumide_themeextract PACKAGE FOLDER
// Exit code 0 when the package loaded and every entry was written, 1
// otherwise (with the reason on standard error).
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumide_themeextract PACKAGE FOLDER\n");
        return 1;
    }
    CJThemeReader reader;
    if (reader.Load(argv[1]) != 1) {
        std::fprintf(stderr, "lumide_themeextract: %s is no package the reader takes\n", argv[1]);
        return 1;
    }
    if (reader.ExtractFiles(argv[2], 0) != 1) {
        std::fprintf(stderr, "lumide_themeextract: the entries of %s could not be written below %s\n", argv[1],
                     argv[2]);
        return 1;
    }
    return 0;
}
