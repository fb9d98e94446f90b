// The brush: what fills the inside of a shape. A plain record copied by
// value; the gradient and hatch it points to belong to its owner and must
// outlive every drawing made with it.
#pragma once

#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "lumengine/graphics/span/Cy_Colorref.h"

#include <cstdint>

namespace lumrt {

struct Cy_Brush
{
    static constexpr int32_t kStyleNone = 0;
    static constexpr int32_t kStyleSolid = 1;
    static constexpr int32_t kStyleGradient = 2;
    static constexpr int32_t kStyleHatch = 3;

    Cy_Colorref colour;
    // 0 none, 2 gradient, 3 hatch; every other value paints solid.
    int32_t style = kStyleNone;
    Cy_Gradient* gradient = nullptr;
    const Cy_HatchPattern* hatch = nullptr;
    // Kept and copied, never read by the painter.
    int32_t reserved = 0;

    Cy_Brush() = default;
    explicit Cy_Brush(const Cy_Colorref& c) : colour(c), style(kStyleSolid), reserved(1) {}

    // False when nothing would be painted: style 0, or a solid colour that
    // is wholly transparent. A gradient or hatch brush is not judged by its
    // colour.
    bool Draws() const
    {
        if (style == kStyleNone)
            return false;
        return style == kStyleGradient || style == kStyleHatch || colour.alpha != 0;
    }
};

}  // namespace lumrt
