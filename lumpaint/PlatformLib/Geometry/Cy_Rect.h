// Cy_Rect and Cy_RectF: rectangles as left, top, right, bottom with right
// and bottom exclusive, in whole pixels and in doubles. Widths and heights
// are computed in 64 bits, so rectangles spanning the whole 32-bit range
// report their true size instead of wrapping.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <algorithm>
#include <cstdint>

struct Cy_Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static const Cy_Rect CyEmptyRect;

    constexpr Cy_Rect() = default;
    constexpr Cy_Rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    // From two corners in any order: the edges are swapped into order.
    constexpr Cy_Rect(const Cy_Point& a, const Cy_Point& b)
        : left(std::min(a.x, b.x)), top(std::min(a.y, b.y)), right(std::max(a.x, b.x)), bottom(std::max(a.y, b.y))
    {
    }

    constexpr int64_t Width() const { return int64_t(right) - left; }
    constexpr int64_t Height() const { return int64_t(bottom) - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }

    // Narrows this rectangle to its overlap with other; false when nothing
    // is left, and the rectangle is then the empty one.
    bool Intersect(const Cy_Rect& other)
    {
        *this = Cy_Rect(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                        std::min(bottom, other.bottom));
        if (IsEmpty()) {
            *this = Cy_Rect();
            return false;
        }
        return true;
    }
    // Grows each side by dx, dy (negative values shrink).
    void Inflate(int32_t dx, int32_t dy)
    {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
    }
    void Offset(int32_t dx, int32_t dy)
    {
        left += dx;
        top += dy;
        right += dx;
        bottom += dy;
    }
    bool operator==(const Cy_Rect&) const = default;
};

inline constexpr Cy_Rect Cy_Rect::CyEmptyRect{0, 0, 0, 0};

struct Cy_RectF {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr Cy_RectF() = default;
    constexpr Cy_RectF(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}

    // Stores the edges in order: left <= right and top <= bottom.
    void Set(double l, double t, double r, double b)
    {
        left = std::min(l, r);
        right = std::max(l, r);
        top = std::min(t, b);
        bottom = std::max(t, b);
    }
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool IsEmpty() const { return !(right > left) || !(bottom > top); }
    bool operator==(const Cy_RectF&) const = default;
};
