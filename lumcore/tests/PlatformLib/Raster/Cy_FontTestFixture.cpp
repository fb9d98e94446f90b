// Pins fontconfig to the bundled configuration for the whole test program.
#include "Cy_FontTestFixture.h"

#include <climits>
#include <cstdlib>
#include <string>

void CyUseTestFonts()
{
    static const bool done = [] {
        char resolved[PATH_MAX];
        const char* path = realpath(LUM_FONT_TEST_CONFIG, resolved) ? resolved : LUM_FONT_TEST_CONFIG;
        setenv("FONTCONFIG_FILE", path, 1);
        return true;
    }();
    (void)done;
}

namespace {
// Before any test, so no test can start fontconfig on the machine's set.
const int g_pinned = (CyUseTestFonts(), 0);
}  // namespace
