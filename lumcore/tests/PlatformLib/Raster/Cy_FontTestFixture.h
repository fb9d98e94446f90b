// The fonts every text test sees: FONTCONFIG_FILE points at the bundled
// fontconfig file (the DejaVu families only) before fontconfig starts, so
// glyphs and metrics do not depend on the machine's font set.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"

#include <gtest/gtest.h>

// Sets FONTCONFIG_FILE once; every test that opens a face calls it first
// (the fixture below does), and it also runs at program start.
void CyUseTestFonts();

class Cy_FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CyUseTestFonts(); }

    static Cy_VGFontFace* Face(const char* name, int32_t size, uint32_t style = 0)
    {
        return Cy_VGFontFace::Find(Cy_VGFontInfo(name, size, style));
    }
};
