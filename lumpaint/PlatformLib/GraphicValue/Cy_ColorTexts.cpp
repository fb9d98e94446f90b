// The colour writer every colour text shares; the readers are registered
// by the style area (see Cy_ColorTexts.h).
#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorTexts.h"

Cy_XString GetRGBColorValue(uint32_t colorref)
{
    Cy_XString out;
    out.Format("#%02x%02x%02xff", colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
    return out;
}
