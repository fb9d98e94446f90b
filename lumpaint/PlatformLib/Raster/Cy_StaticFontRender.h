// Cy_StaticFontRender: text measuring without a painter, for the text
// controls of other libraries. It holds one font description; every call
// may pass another description to use instead.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumbase/text/Cy_XString.h"

class Cy_StaticFontRender {
public:
    // 0 for a null description; otherwise copies it and returns 1.
    int SetFontInfo(const Cy_VGFontInfo* info);

    // out = (0, 0, sum of the advances, face height); the result is the
    // first character's advance minus its left bearing minus its bitmap
    // width, or -1 when it has no glyph. -1 with out untouched for an empty
    // text or when no face is found.
    int GetTextExtent(Cy_Rect* out, const Cy_XString& text, const Cy_VGFontInfo* info = nullptr) const;
    int GetTextExtent(Cy_RectF* out, const Cy_XString& text, const Cy_VGFontInfo* info = nullptr) const;

    // The face's height, ascent and descent: 1, or 0 with nothing written
    // when no face is found.
    [[nodiscard]] int GetTextLineHeight(int* height, int* ascent, int* descent,
                                        const Cy_VGFontInfo* info = nullptr) const;
    [[nodiscard]] int GetTextLineHeight(double* height, double* ascent, double* descent,
                                        const Cy_VGFontInfo* info = nullptr) const;

private:
    Cy_VGFontInfo m_info;
};
