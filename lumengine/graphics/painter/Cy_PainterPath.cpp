// Storage of the painter's path and the flattening of arcs and Bezier
// curves into it.
#include "lumengine/graphics/painter/Cy_PainterPath.h"

#include "lumengine/graphics/geometry/Cy_VGDegrees.h"
#include "lummem/CyMem.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace lumrt {

namespace {

// Small paths grow 64 vertices at a time; past kSteadyGrowth a long path
// grows by half its size, so building it costs linear time, not quadratic.
constexpr int32_t kGrowth = 64;
constexpr int32_t kSteadyGrowth = 4096;
// The parametric step of the curves, as single precision holds 0.01.
constexpr double kBezierStep = double(0.01f);
// Radians to whole degrees with pi as single precision holds it.
constexpr double kPiSingle = double(3.14159265358979f);

// (int)v for the bounds, held to the int range: a coordinate far outside
// it (or not a number) must not make the conversion undefined.
int32_t Truncate(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return int32_t(v);
}

// Whole degrees, truncated, of an angle in radians; 0 for one that is not
// a finite number (from and to the same point leave the angles undefined).
int WholeDegrees(double radians)
{
    const double d = radians * 180.0 / kPiSingle;
    return std::isfinite(d) ? int(d) : 0;
}

// The angle from u to v, signed by their cross product.
double VectorAngle(double ux, double uy, double vx, double vy)
{
    double d = (ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy));
    if (d >= 1)
        d = 1;
    else if (d <= -1)
        d = -1;
    const double a = std::acos(d);
    return ux * vy - uy * vx < 0 ? -a : a;
}

}  // namespace

Cy_PainterPath::~Cy_PainterPath()
{
    m_count = 0;
    m_bounds = Cy_Rect{};
    m_reset = 1;
    CyMemFree(m_vertices);
    m_vertices = nullptr;
}

void Cy_PainterPath::AddRealVertex(Cy_PointF p, int32_t)
{
    if (m_count == m_capacity) {
        if (m_capacity >= kMaxVertices)
            return;
        int32_t capacity = m_capacity + (m_capacity < kSteadyGrowth ? kGrowth : m_capacity / 2);
        if (capacity > kMaxVertices)
            capacity = kMaxVertices;
        auto* grown = static_cast<Vertex*>(CyMemRealloc(m_vertices, size_t(capacity) * sizeof(Vertex)));
        if (!grown)
            return;  // out of memory: the point is lost, the path stays whole
        m_vertices = grown;
        m_capacity = capacity;
    }
    const int32_t x = Truncate(p.x), y = Truncate(p.y);
    if (x < m_bounds.left)
        m_bounds.left = x;
    if (x > m_bounds.right)
        m_bounds.right = x;
    if (y < m_bounds.top)
        m_bounds.top = y;
    if (y > m_bounds.bottom)
        m_bounds.bottom = y;
    Vertex& v = m_vertices[m_count++];
    v.x = p.x;
    v.y = p.y;
}

void Cy_PainterPath::AddPoint(double x, double y) { AddRealVertex({x, y}, 0); }

void Cy_PainterPath::AddArc(double cx, double cy, double rx, double ry, int start, int sweep)
{
    // In 64 bits: start - 90 + sweep may leave the int range.
    const int64_t a = int64_t(start) - 90;
    const int64_t e = a + sweep;
    auto at = [&](int64_t t) {
        const int deg = int(t % 360);
        AddPoint(rx * CyCosDeg(deg) + cx, ry * CySinDeg(deg) + cy);
    };
    if (sweep > 0) {
        for (int64_t t = a; t < e && m_count < kMaxVertices; t += 5)
            at(t);
    }
    at(e);
}

void Cy_PainterPath::AddArc(int cx, int cy, int rx, int ry, int start, int sweep)
{
    AddArc(double(cx), double(cy), double(rx), double(ry), start, sweep);
}

void Cy_PainterPath::AddArc(Cy_PointF from, double rx, double ry, int rotation, int largeArc, int sweepFlag,
                            Cy_PointF to)
{
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        AddPoint(from.x, from.y);
        AddPoint(to.x, to.y);
        return;
    }
    const double cosPhi = CyCosDeg(rotation), sinPhi = CySinDeg(rotation);
    const double dx2 = (from.x - to.x) / 2, dy2 = (from.y - to.y) / 2;
    const double x1 = cosPhi * dx2 + sinPhi * dy2;
    const double y1 = -sinPhi * dx2 + cosPhi * dy2;

    // Radii too small to reach from one end to the other grow until they do.
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda >= 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }

    const double rx2 = rx * rx, ry2 = ry * ry;
    const double radicand = (rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / (rx2 * y1 * y1 + ry2 * x1 * x1);
    double coef = radicand > 0 ? std::sqrt(radicand) : 0;
    if (largeArc == sweepFlag)
        coef = -coef;
    const double cx1 = coef * rx * y1 / ry;
    const double cy1 = -coef * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (from.x + to.x) / 2;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (from.y + to.y) / 2;

    const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
    const int theta1 = WholeDegrees(VectorAngle(1, 0, ux, uy));
    int delta = WholeDegrees(VectorAngle(ux, uy, vx, vy)) % 360;
    if (!sweepFlag && delta > 0)
        delta -= 360;
    else if (sweepFlag && delta < 0)
        delta += 360;

    auto at = [&](int t) {
        const double c = CyCosDeg(t), s = CySinDeg(t);
        AddPoint(cosPhi * rx * c - sinPhi * ry * s + cx, sinPhi * rx * c + cosPhi * ry * s + cy);
    };
    const int end = theta1 + delta;
    if (delta > 0) {
        for (int t = theta1; t < end; t += 5)
            at(t);
    } else {
        for (int t = theta1; t > end; t -= 5)
            at(t);
    }
    at(end);
}

void Cy_PainterPath::AddBezier(double x0, double y0, double x1, double y1, double x2, double y2)
{
    for (double t = 0; t <= 1; t += kBezierStep) {
        const double u = 1 - t;
        AddPoint(u * u * x0 + 2 * t * u * x1 + t * t * x2, u * u * y0 + 2 * t * u * y1 + t * t * y2);
    }
    AddPoint(x2, y2);
}

void Cy_PainterPath::AddBezier(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                               double y3)
{
    for (double t = 0; t <= 1; t += kBezierStep) {
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        AddPoint(a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3);
    }
    AddPoint(x3, y3);
}

}  // namespace lumrt
