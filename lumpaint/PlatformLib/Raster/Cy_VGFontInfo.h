// Cy_VGFontInfo: the description of a font that text drawing and measuring
// take and that the font value builds from its style text. The face name
// may list several faces separated by commas; the first is the face proper
// and the others are tried, in order, for characters it lacks.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct Cy_VGFontInfo {
    // Style bits.
    enum : uint32_t { kBold = 1, kItalic = 2, kStrikeout = 4, kUnderline = 8, kAntialias = 16 };

    Cy_XString faceName;
    // Above 0 a size in points; 0 or below a character height passed on as
    // it is (negative: the em in pixels).
    int32_t size = 0;
    uint32_t style = 0;

    Cy_VGFontInfo() = default;
    Cy_VGFontInfo(const char* face, int32_t size, uint32_t style) : faceName(face), size(size), style(style) {}
};
