// The flat entry points of the painter's text, beside the other flat
// functions: the scene-graph nodes draw their text through these. Each
// answers 0; a null painter or an empty text draws nothing.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class Cy_Painter;

int CyPainterDrawText(Cy_Painter* p, const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_Rect& rect,
                      const Cy_XString& text, unsigned align, unsigned flags, int lineSpacing, int tabSize);
int CyPainterDrawTextForSelectBox(Cy_Painter* p, const Cy_VGFontInfo& font, const Cy_Colorref& colour,
                                  const Cy_Rect& rect, const Cy_XString& text, int selStart, int selEnd,
                                  const Cy_Colorref& selectedText, const Cy_Colorref& selection, unsigned align,
                                  unsigned flags, int lineSpacing, int tabSize);

}  // namespace lumrt
