// The whole-pixel mapping of the painter's fast paths: under the identity,
// a whole-number translation or a whole-number uniform scale (transform
// kinds 0, 1 and 3) integer geometry stays integer, so rectangles, frames
// and small rounded corners go to the rasterisers that need no outline.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/geometry/Cy_VGTransform.h"

#include <cstdint>

namespace lumrt {

struct Cy_PainterPixelMap
{
    int32_t k = 1;  // scale, truncated
    int32_t T = 0;  // translation, truncated
    int32_t U = 0;

    // True for the kinds that keep pixels whole.
    static bool Applies(const Cy_VGTransform& t) { return t.kind == 0 || t.kind == 1 || t.kind == 3; }

    explicit Cy_PainterPixelMap(const Cy_VGTransform& t)
    {
        if (t.kind == 1 || t.kind == 3) {
            T = Saturate(t.tx);
            U = Saturate(t.ty);
        }
        if (t.kind == 3)
            k = Saturate(t.sx);
    }

    int32_t X(int32_t x) const { return Saturate(double(x) * k + T); }
    int32_t Y(int32_t y) const { return Saturate(double(y) * k + U); }
    int32_t Length(int32_t d) const { return Saturate(double(d) * k); }
    Cy_Rect Map(const Cy_Rect& r) const { return {X(r.left), Y(r.top), X(r.right), Y(r.bottom)}; }

    // Truncation toward zero held to the int range, so that far-off
    // geometry cannot make the arithmetic undefined.
    static int32_t Saturate(double v)
    {
        if (!(v == v))
            return 0;
        if (v >= 2147483647.0)
            return INT32_MAX;
        if (v <= -2147483648.0)
            return INT32_MIN;
        return int32_t(v);
    }
};

}  // namespace lumrt
