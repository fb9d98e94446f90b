// The canvas node's saved drawing state, shared by its files.
#pragma once

#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGServices.h"

#include <memory>

namespace lumrt {

struct Cy_SGCanvasNode::SavedState {
    Cy_Pen pen;
    Cy_Colorref fillColour;
    int32_t fillType = 1;
    std::unique_ptr<Cy_Gradient> gradient;
    std::unique_ptr<Cy_HatchPattern> hatch;
    Cy_VGFontInfo font;
    uint32_t textFlags = 0;
    uint8_t globalAlpha = 255;
    int32_t composite = 0;
    Cy_Colorref shadowColour;
    int32_t shadowX = 0;
    int32_t shadowY = 0;
    int32_t shadowBlur = 0;
};

// A copy of a gradient's stops and placement; null for null or when memory
// runs out.
std::unique_ptr<Cy_Gradient> CySGCopyGradient(const Cy_Gradient* from);

}  // namespace lumrt
