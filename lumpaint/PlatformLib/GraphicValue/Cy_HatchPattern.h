// Cy_HatchPattern: which of the painter's built-in 32x32 hatch tiles a brush
// of hatch style fills with, and the colour of the tile's clear bits (the
// brush's own colour paints the set bits).
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <cstdint>

enum _Cy_HatchStyle : int32_t {
    CY_HS_NONE = 0,
    CY_HS_FIRST = 2,
    CY_HS_LAST = 9,
};

class Cy_HatchPattern {
public:
    // Callers set the style before use; a new pattern starts on the first
    // built-in tile so that it never names a tile that does not exist.
    Cy_HatchPattern() = default;

    Cy_Colorref GetColor() const { return m_color; }
    _Cy_HatchStyle GetStyle() const { return m_style; }
    unsigned char* GetCustomPattern() const { return m_customPattern; }

    // Each setter answers the value it replaced.
    Cy_Colorref SetColor(const Cy_Colorref& color)
    {
        Cy_Colorref old = m_color;
        m_color = color;
        return old;
    }
    _Cy_HatchStyle SetStyle(const _Cy_HatchStyle& style)
    {
        _Cy_HatchStyle old = m_style;
        m_style = style;
        return old;
    }
    // The pattern bytes are the caller's; the pattern only refers to them.
    unsigned char* SetCustomPattern(unsigned char* pattern)
    {
        unsigned char* old = m_customPattern;
        m_customPattern = pattern;
        return old;
    }

private:
    Cy_Colorref m_color = Cy_Colorref::FromValue(0xff000000);
    _Cy_HatchStyle m_style = CY_HS_FIRST;
    unsigned char* m_customPattern = nullptr;
};
