// Cy_PainterPath: the drawing-side path, a growable list of points in
// doubles to which lines, elliptic arcs and Bezier curves are added already
// flattened. The painter strokes and fills it, hit regions take polygons from
// it, and every ellipse, arc, rounded figure and polygon the painter draws is
// built as one.
//
// The bounds always contain (0, 0): they start there and each added point
// widens them by its coordinates truncated toward zero. Arcs step through the
// whole-degree tables every 5 degrees and end on the exact end angle; curves
// take 101 samples and end on the exact last control point.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <algorithm>
#include <cstdint>

class Cy_PainterPath : public Cy_Object {
public:
    CY_DECLARE_TYPE()

    enum : int32_t {
        kOpen = 1,
        kClosed = 2,
    };
    // Storage starts at this many points and doubles whenever it is full,
    // so a path of n points costs O(n) copying however long it gets.
    static constexpr int kGrowBy = 64;

    Cy_PainterPath() = default;
    Cy_PainterPath(const Cy_PainterPath&) = delete;
    Cy_PainterPath& operator=(const Cy_PainterPath&) = delete;
    ~Cy_PainterPath() override;

    const char* GetTypeName() const override;

    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    const Cy_PointF* GetPoints() const { return m_points; }
    const Cy_PointF& GetPoint(int index) const { return m_points[index]; }
    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }
    const Cy_Rect& GetBounds() const { return m_bounds; }

    // Room for n points in all, so that adding up to that many allocates
    // nothing; never shrinks. false, the path unchanged, when memory runs
    // out (adding then grows the storage as it goes).
    bool Reserve(int n);
    // The path as a new one (no points, bounds at (0, 0), kind kOpen) that
    // keeps its storage: a painter that builds many paths reuses one.
    void Clear();

    void AddPoint(double x, double y);
    // Whole coordinates are their own truncation: the bounds take them as
    // they are, and with room reserved the add is a store and four
    // comparisons.
    void AddPoint(int x, int y)
    {
        if (m_count >= m_capacity && !Grow())
            return;
        m_points[m_count] = Cy_PointF(x, y);
        ++m_count;
        m_bounds.left = std::min(m_bounds.left, x);
        m_bounds.right = std::max(m_bounds.right, x);
        m_bounds.top = std::min(m_bounds.top, y);
        m_bounds.bottom = std::max(m_bounds.bottom, y);
    }
    void AddPoint(const Cy_Point& p) { AddPoint(int(p.x), int(p.y)); }
    void AddPoint(const Cy_PointF& p) { AddPoint(p.x, p.y); }

    // Arc of an ellipse by centre and radii; start and sweep in whole
    // degrees, 0 at the top and growing clockwise on the screen.
    void AddArc(double cx, double cy, double rx, double ry, int start, int sweep);
    void AddArc(int cx, int cy, int rx, int ry, int start, int sweep);
    void AddArc(const Cy_RectF& r, int start, int sweep);
    void AddArc(const Cy_Rect& r, int start, int sweep);
    // Elliptic arc from one point to another as path text describes it: radii,
    // x-axis rotation in whole degrees, large-arc and sweep flags.
    void AddArc(const Cy_PointF& from, double rx, double ry, int angle, int largeArc, int sweep,
                const Cy_PointF& to);

    // Quadratic: start, control, end.
    void AddBezier(double x0, double y0, double x1, double y1, double x2, double y2);
    void AddBezier(int x0, int y0, int x1, int y1, int x2, int y2);
    void AddBezier(const Cy_PointF& p0, const Cy_PointF& p1, const Cy_PointF& p2);
    void AddBezier(const Cy_Point& p0, const Cy_Point& p1, const Cy_Point& p2);
    // Cubic: start, two controls, end.
    void AddBezier(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3);
    void AddBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);
    void AddBezier(const Cy_PointF& p0, const Cy_PointF& p1, const Cy_PointF& p2, const Cy_PointF& p3);
    void AddBezier(const Cy_Point& p0, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3);

private:
    bool Grow();
    // Storage of exactly capacity points, the points held moved over;
    // false when it cannot be had.
    bool Reallocate(int32_t capacity);

    Cy_PointF* m_points = nullptr;
    int32_t m_capacity = 0;
    int32_t m_count = 0;
    int32_t m_kind = kOpen;
    Cy_Rect m_bounds;
};

using Cy_PainterPathPtr = Cy_ObjectPtrT<Cy_PainterPath>;
