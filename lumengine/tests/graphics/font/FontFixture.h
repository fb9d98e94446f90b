// The text tests' fonts: fontconfig reads the fixture configuration, which
// shows it the DejaVu families alone, before any face is made.
#pragma once

#include <climits>
#include <cstdlib>

namespace lumrt_test {

inline void UseTestFonts()
{
    static const bool once = [] {
        char resolved[PATH_MAX];
        const char* path = realpath(LUMENGINE_FONT_CONFIG, resolved) ? resolved : LUMENGINE_FONT_CONFIG;
        setenv("FONTCONFIG_FILE", path, 1);
        return true;
    }();
    (void)once;
}

}  // namespace lumrt_test
