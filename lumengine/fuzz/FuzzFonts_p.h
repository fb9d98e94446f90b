// The font set of the fuzz targets that draw text: the test fonts alone
// (tests/fonts/fonts.conf), so a crash found on one machine replays on
// another with the same faces.
//
// The build gives the file's path relative to the engine's build folder
// (<build>/lumengine), where the suite's replays run; scripts/fuzz.sh runs
// the targets from wherever it is called, so the path is also tried from
// that folder as found beside the program (<build>/bin).
#pragma once

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace lumrt::fuzz {

inline void UseTestFonts()
{
#if defined(LUMENGINE_FONT_CONFIG)
    char resolved[PATH_MAX];
    if (realpath(LUMENGINE_FONT_CONFIG, resolved)) {
        setenv("FONTCONFIG_FILE", resolved, 1);
        return;
    }
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return;
    std::string path(program, size_t(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return;
    path.resize(slash);
    path += "/../lumengine/";
    path += LUMENGINE_FONT_CONFIG;
    if (realpath(path.c_str(), resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);
#endif
}

}  // namespace lumrt::fuzz
