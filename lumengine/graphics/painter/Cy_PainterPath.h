// The polyline container through which the painter strokes and fills every
// curved or free-form outline, and through which script canvases build
// their paths. It stores points only: arcs and curves are flattened as
// they are added, with fixed steps of whole degrees (from the degree
// tables) and of t, so nothing downstream sees a curve.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"

#include <cstdint>

namespace lumrt {

class Cy_PainterPath
{
public:
    struct Vertex
    {
        int32_t type;  // never stored nor read: the slot keeps the layout
        double x;
        double y;
    };

    // No path holds more vertices than this; further points are dropped,
    // so a runaway sweep or loop cannot take all memory.
    static constexpr int32_t kMaxVertices = 1 << 21;

    Cy_PainterPath() = default;
    ~Cy_PainterPath();
    Cy_PainterPath(const Cy_PainterPath&) = delete;
    Cy_PainterPath& operator=(const Cy_PainterPath&) = delete;

    void AddPoint(double x, double y);
    // Elliptic arc around (cx, cy) in whole degrees, 0 pointing up and
    // growing clockwise on screen: a point every 5 degrees, then the end.
    void AddArc(double cx, double cy, double rx, double ry, int start, int sweep);
    void AddArc(int cx, int cy, int rx, int ry, int start, int sweep);
    // Elliptic arc from from to to in the end-point form of SVG paths.
    void AddArc(Cy_PointF from, double rx, double ry, int rotation, int largeArc, int sweepFlag, Cy_PointF to);
    // Quadratic and cubic curves: 101 steps of t, then the end point.
    void AddBezier(double x0, double y0, double x1, double y1, double x2, double y2);
    void AddBezier(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3);

    int32_t Count() const { return m_count; }
    int32_t Capacity() const { return m_capacity; }
    const Vertex* Vertices() const { return m_vertices; }
    // Smallest and largest whole coordinates seen; it starts as the empty
    // rectangle at the origin, so it always holds (0, 0).
    const Cy_Rect& Bounds() const { return m_bounds; }

protected:
    void AddRealVertex(Cy_PointF p, int32_t type);

private:
    Vertex* m_vertices = nullptr;
    int32_t m_capacity = 0;
    int32_t m_count = 0;
    int32_t m_reset = 1;  // set on construction and reset; nothing reads it
    Cy_Rect m_bounds{};
    [[maybe_unused]] int32_t m_reserved = 0;
};

}  // namespace lumrt
