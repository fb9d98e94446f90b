// Cy_AxFontText: a font as the engine writes it in text, "face,size"
// followed by ",Bold", ",Italic", ",Underline" and ",StrikeOut" for the
// styles that are set (in that order), read from and written to the
// values of font properties of hosted controls.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct Cy_AxFontText {
    // Reads a font text: the face, then the size in points and the style
    // words in any order and letter case. Answers whether any field
    // changed; a text that names nothing changes nothing.
    bool Parse(const char* text);
    Cy_XString Format() const;

    Cy_XString face = Cy_XString("Default");
    int32_t size = -1;  // -1: not set
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t underline = 0;
    int32_t strikeout = 0;
};
