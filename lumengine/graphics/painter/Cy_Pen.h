// The pen: what draws lines and frames. A plain record copied by value,
// its dash record included, so a pen can be kept by a scene node and
// handed to the painter as it is.
#pragma once

#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/graphics/vertex/Cy_VGDashes.h"

#include <cstdint>

namespace lumrt {

struct Cy_Pen
{
    static constexpr int32_t kStyleNone = 0;
    static constexpr int32_t kStyleSolid = 1;

    // 0 none, 1 solid, any other value dashed with the dash record.
    int32_t style = kStyleNone;
    Cy_Colorref colour;
    int32_t width = 0;  // pixels
    int32_t lineJoin = 0;
    int32_t lineCap = 0;
    Cy_VGDashPattern dashes;
    // Kept and copied, never read by the painter.
    int32_t reserved = 0;
    int32_t miterLimit = 0;

    Cy_Pen() = default;
    explicit Cy_Pen(const Cy_Colorref& c) : style(kStyleSolid), colour(c), width(1), reserved(1), miterLimit(10) {}

    // False when the pen draws nothing at all.
    bool Draws() const { return style != kStyleNone && colour.alpha != 0 && width != 0; }
    bool IsSolid() const { return style == kStyleSolid; }
};

}  // namespace lumrt
