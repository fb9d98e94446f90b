// The colour picker's two colour models and how its bars look, kept apart
// from the windows so each can be checked alone.
//
// RGBToHueSatLum and HueSatLumToRGB convert between a COLORREF and hue,
// saturation and luminance as ints 0 to 255 (the values the picker's edit
// boxes show). The bar drawing works on any DC: a bar is 14 pixels wide
// at its rectangle's left edge; its marker, an arrow pointing left, is an
// 11 x 5 pattern drawn pixel by pixel in the 5 columns from 13 pixels past
// the left edge, row 5 at the marker's y.
#pragma once

#include "platform/window/WinDef.h"

class CDC;

namespace lumide::colour {

void RGBToHueSatLum(COLORREF colour, int& hue, int& saturation, int& luminance);
COLORREF HueSatLumToRGB(int hue, int saturation, int luminance);

// The marker's pattern, '#' the outline RGB(88, 88, 88), 'o' the interior
// (black while the bar has the focus, else the kit's colour 16), '.' left.
extern const char* const kMarkerPattern[11];
void DrawBarMarker(CDC& dc, int left, int y, bool focused);

// The luminance bar from white at the top to dark at the bottom, one row
// a pixel of the bar (top to bottom exclusive), for that hue and
// saturation (0 to 1).
void DrawLuminanceBar(CDC& dc, const RECT& bar, double hue, double saturation);
// The alpha bar: the colour over a 4 x 4 checkerboard of grey 194 and
// white, fully opaque at the top and fading out toward the bottom.
void DrawAlphaBar(CDC& dc, const RECT& bar, COLORREF colour);
// One pixel of the alpha bar, row j (from the bar's top) and column x
// (from its left) of a bar `height` pixels high.
COLORREF AlphaBarPixel(COLORREF colour, int x, int j, int height);

}  // namespace lumide::colour
