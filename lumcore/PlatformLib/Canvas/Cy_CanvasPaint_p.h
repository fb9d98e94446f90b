// What the canvas paint road shares with the canvas effects: drawing a
// 32-bit canvas bitmap (own bitmap, blurred image) through the painter.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_VGTransform.h"

class Cy_CanvasOwnBitmap;
class Cy_Painter;

// Draws the whole bitmap, as rendered by DrawCanvasToBitmap (colours
// premultiplied by their alpha), into target of the painter's current
// coordinate space.
void CyRenderCanvasBitmap(Cy_Painter& painter, Cy_CanvasOwnBitmap& bitmap, const Cy_VGRect& target);
