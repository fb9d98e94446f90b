// The faces' operating-system font: a FreeType face opened from the file
// fontconfig matches for a family name, weight and slant, sized to the
// description's height, with its character set and line metrics. Fonts are
// found by family name only; no caller names a file.
//
// Everything here runs under the font lock.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"

#include <cstdint>
#include <vector>

namespace lumrt {

struct Cy_VGSystemFont
{
    void* face = nullptr;     // FT_Face
    void* charset = nullptr;  // FcCharSet, owned
    bool embolden = false;    // bold asked, the file is not
    bool oblique = false;     // italic asked, the file is upright
    int32_t height = 0, ascent = 0, descent = 0, maxCharWidth = 0;

    // The font of family name for info's height and flags; null when no
    // file can be opened.
    static Cy_VGSystemFont* Open(const char* name, const Cy_VGFontInfo& info);
    // fontconfig's fonts for name ranked for info (FcFontSet, owned); null
    // when there are none.
    static void* SortedFallback(const char* name, const Cy_VGFontInfo& info);
    static void FreeFallback(void* fallback);
    // The fallback list's first font that has codePoint, opened; or null.
    static Cy_VGSystemFont* OpenFallback(void* fallback, uint32_t codePoint, const Cy_VGFontInfo& info);
    static void Close(Cy_VGSystemFont* font);

    // False when the font's character set lacks the character.
    bool HasChar(uint32_t codePoint) const;

    // Draws codePoint white on black into a cell of width x height bytes,
    // pen at column 0, baseline at row height - descent; ink outside the
    // cell is lost. The advance is the hinted one, in whole pixels.
    bool Render(uint32_t codePoint, int32_t width, int32_t height, int32_t descent, std::vector<uint8_t>& cell,
                int32_t& advance) const;
    // The same advance, the glyph loaded but not drawn.
    int32_t Advance(uint32_t codePoint) const;
};

}  // namespace lumrt
