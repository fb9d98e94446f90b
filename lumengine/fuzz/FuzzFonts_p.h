// The font set of the fuzz targets that draw text: the test fonts alone
// (tests/fonts/fonts.conf), so a crash found on one machine replays on
// another with the same faces.
#pragma once

#include <climits>
#include <cstdlib>

namespace lumrt::fuzz {

inline void UseTestFonts()
{
#if defined(LUMENGINE_FONT_CONFIG)
    char resolved[PATH_MAX];
    if (realpath(LUMENGINE_FONT_CONFIG, resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);
#endif
}

}  // namespace lumrt::fuzz
