// The painter's flat entry points: plain functions with the painter first,
// through which the scene-graph nodes do all their drawing. Each answers 0
// unless its line says otherwise; a null painter draws nothing (the ones
// that say so answer -1 for it). The image entry points are declared
// beside the image drawing and come with this header.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"
#include "lumengine/graphics/painter/Cy_Pen.h"
#include "lumengine/graphics/source/Cy_VGColorSource.h"
#include "lumengine/graphics/span/Cy_Colorref.h"

#include <cstdint>

namespace lumrt {

class Cy_Painter;
class Cy_Window;

int CyPainterSetClip(Cy_Painter* p, const Cy_Rect& rect, int rx, int ry, int corners);
int CyPainterPushClip(Cy_Painter* p);
int CyPainterPopClip(Cy_Painter* p);
int CyPainterPushOpacity(Cy_Painter* p, int percent);
int CyPainterPopOpacity(Cy_Painter* p);
int CyPainterPushTransform(Cy_Painter* p);
int CyPainterPopTransform(Cy_Painter* p);
int CyPainterScale(Cy_Painter* p, int percent);
int CyPainterTranslate(Cy_Painter* p, int dx, int dy);
int CyPainterFillClipRegion(Cy_Painter* p, const Cy_Brush& brush, const Cy_Rect& rect);
int CyPainterFillRect(Cy_Painter* p, const Cy_Brush& brush, const Cy_Rect& rect);
// -1, drawing nothing, when x1 = x2 (y1 = y2).
int CyPainterDrawHLine(Cy_Painter* p, const Cy_Pen& pen, int y, int x1, int x2, int top);
int CyPainterDrawVLine(Cy_Painter* p, const Cy_Pen& pen, int x, int y1, int y2, int left);
int CyPainterDrawRectInset(Cy_Painter* p, const Cy_Pen& pen, const Cy_Rect& rect);
int CyPainterDrawRoundRectInset(Cy_Painter* p, const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners,
                                int sides);
// Text of length UTF-16 units laid out in rect; a null font or text draws
// nothing.
int CyPainterDrawText(Cy_Painter* p, const Cy_VGFontInfo* font, const Cy_Colorref& colour, const Cy_Rect& rect,
                      const char16_t* text, int length, unsigned align, unsigned flags, int spacing, int tabSize);
// The same with the units [selStart, selEnd) on a selection box.
int CyPainterDrawTextForSelectBox(Cy_Painter* p, const Cy_VGFontInfo* font, const Cy_Colorref& colour,
                                  const Cy_Rect& rect, const char16_t* text, int length, int selStart, int selEnd,
                                  const Cy_Colorref& selectedText, const Cy_Colorref& selection, unsigned align,
                                  unsigned flags, int spacing, int tabSize);
// mask holds width x height bytes, rows (width + 3) & ~3 apart; placed at
// (x, y) with nearest-pixel sampling, leaving out exclusion.
int CyPainterFillMask(Cy_Painter* p, const uint8_t* mask, int x, int y, int width, int height,
                      const Cy_Rect& exclusion, const Cy_Colorref& colour, Cy_VGColorSource* source);

// The scene graph's render step: clear the dirty rectangle (transparent
// zero for a layered window, white with alpha 0 otherwise) and reset the
// clip to it; afterwards announce it to the window. ClearRect answers -1
// for a null painter; PostRendered always 0 (it lives with the window).
int CyPainterClearRect(Cy_Painter* p, const Cy_Rect& r, int layered);
int CyPainterPostRendered(Cy_Painter* p, Cy_Window* w, const Cy_Rect& r);

}  // namespace lumrt
