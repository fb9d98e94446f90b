// Pins fontconfig to the bundled font set for a fuzz target that draws
// text, before anything starts fontconfig. The set's path
// (LUM_FONT_TEST_CONFIG) is relative to the build's folder of this
// library, where the replay runs; an open-ended run may start anywhere, so
// the program's own folder, as deep in the build, is tried too.
#pragma once

#include <climits>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace lum_fuzz_fonts {

inline void PinBundledFonts()
{
#if defined(LUM_FONT_TEST_CONFIG)
    char resolved[PATH_MAX];
    bool found = realpath(LUM_FONT_TEST_CONFIG, resolved) != nullptr;
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (!found && length > 0) {
        std::string beside(program, size_t(length));
        beside.resize(beside.rfind('/') + 1);
        found = realpath((beside + LUM_FONT_TEST_CONFIG).c_str(), resolved) != nullptr;
    }
    if (found)
        setenv("FONTCONFIG_FILE", resolved, 1);
#endif
}

}  // namespace lum_fuzz_fonts
