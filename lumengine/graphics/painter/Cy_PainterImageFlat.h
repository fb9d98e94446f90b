// The painter's flat entry points for images, beside the others in
// Cy_PainterFlat.h: the scene-graph nodes draw images only through these.
// Each answers 0; a null painter draws nothing.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"

namespace lumrt {

class Cy_Painter;

int CyPainterDrawImage(Cy_Painter* p, const Cy_Rect& rect, const void* image, int stretch, unsigned align,
                       unsigned frame);
int CyPainterDrawOffsetImage(Cy_Painter* p, const Cy_Rect& rect, const void* image, int stretch, unsigned repeat,
                             int xPercent, int yPercent, unsigned frame);
int CyPainterDrawSplitStretchImage(Cy_Painter* p, const Cy_Rect& rect, const void* image, int splitX, int splitY,
                                   int repeat, unsigned frame);

}  // namespace lumrt
