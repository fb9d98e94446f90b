// The button tests draw text: fontconfig is pinned to the bundled set (the
// DejaVu families) before any test starts it, so glyphs and metrics are
// the same on every machine.
#include <climits>
#include <cstdlib>

namespace {

const bool g_testFonts = [] {
    char resolved[PATH_MAX];
    const char* path = realpath(LUM_FONT_TEST_CONFIG, resolved) ? resolved : LUM_FONT_TEST_CONFIG;
    setenv("FONTCONFIG_FILE", path, 1);
    return true;
}();

}  // namespace
