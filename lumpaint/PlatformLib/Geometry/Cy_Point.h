// Cy_Point and Cy_PointF: a pixel position in whole pixels and in doubles.
#pragma once

#include <cstdint>

struct Cy_Point {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Cy_Point() = default;
    constexpr Cy_Point(int32_t px, int32_t py) : x(px), y(py) {}
    bool operator==(const Cy_Point&) const = default;
};

struct Cy_PointF {
    double x = 0;
    double y = 0;

    constexpr Cy_PointF() = default;
    constexpr Cy_PointF(double px, double py) : x(px), y(py) {}
    bool operator==(const Cy_PointF&) const = default;
};
