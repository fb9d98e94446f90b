// The value records of device geometry: integer and double rectangles and
// points. Rectangles are left, top, right, bottom with right and bottom
// exclusive; they are plain records, copied by value.
#pragma once

#include <cstdint>

namespace lumrt {

struct Cy_Rect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const Cy_Rect&) const = default;
};

struct Cy_RectF
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct Cy_Point
{
    int32_t x = 0;
    int32_t y = 0;
};

struct Cy_PointF
{
    double x = 0;
    double y = 0;
};

// The largest coordinate magnitude that 24.8 fixed point in 32 bits holds,
// in pixels. Geometry further out than this is never visible and is
// clipped or clamped before it reaches integer arithmetic.
inline constexpr double kVGCoordLimit = 8388607.0;

}  // namespace lumrt
