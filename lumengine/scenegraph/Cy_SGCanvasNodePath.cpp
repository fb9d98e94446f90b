// The canvas node's current path: building sub-paths (lines, rectangles,
// curves, arcs), clipping to it and testing points against it.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include "lumengine/graphics/bands/Cy_VGSpan.h"
#include "lumengine/graphics/geometry/Cy_VGDegrees.h"

#include <cmath>
#include <new>

namespace lumrt {

namespace {

// Builds the current path as a list of sub-paths in m_paths and uses it for clipping and hit
// tests. MoveTo and Rect start a new sub-path, while lines, curves and arcs extend the last one,
// which LastPath creates when there is none. m_current holds the point from which the next curve
// or ArcTo starts, so each building step has to update it. Points are stored as given, before the
// transform; Clip and IsPointInPath turn them into painter regions when called.
int32_t Clamp32(double v)
{
    if (!(v == v))
        return 0;
    return int32_t(std::fmax(-2147483648.0, std::fmin(2147483647.0, std::trunc(v))));
}

// The remainder of a negative number is negative in C++, hence the added 360: -90 becomes 270, and
// 450 becomes 90. The 64-bit argument lets callers add 90 to any int32_t angle without overflow.
int WholeDegrees(int64_t angle) { return int(((angle % 360) + 360) % 360); }

// The painter points of a sub-path, or empty when it has none.
std::vector<Cy_PointF> PointsOf(const Cy_PainterPath& path)
{
    std::vector<Cy_PointF> points;
    points.reserve(size_t(path.Count()));
    for (int32_t i = 0; i < path.Count(); ++i)
        points.push_back({path.Vertices()[i].x, path.Vertices()[i].y});
    return points;
}

bool InRegion(const Cy_VGRegion& region, int32_t x, int32_t y)
{
    // Right and bottom edges are excluded: a region from 10 to 20 contains 10 but not 20. Spans
    // and bands below follow the same rule.
    if (x < region.x1 || x >= region.x2 || y < region.y1 || y >= region.y2)
        return false;
    // The bounds are the whole region here, so the bands need no search.
    if (region.plainRect)
        return true;
    for (int32_t b = 0; b < region.count; ++b) {
        const Cy_VGScanlineBand* band = region.bands[b];
        if (y < band->top || y >= band->bottom)
            continue;
        for (int32_t s = 0; s < band->count; ++s)
            if (x >= band->spans[s]->left && x < band->spans[s]->right)
                return true;
    }
    return false;
}

}  // namespace

// Returns null only when memory runs out. m_paths owns the sub-path, and the pointer survives
// growth of the vector because the elements are unique_ptr.
Cy_SGCanvasNode::SubPath* Cy_SGCanvasNode::LastPath()
{
    if (m_paths.empty()) {
        std::unique_ptr<SubPath> path(new (std::nothrow) SubPath);
        if (!path)
            return nullptr;
        try {
            m_paths.push_back(std::move(path));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return m_paths.back().get();
}

void Cy_SGCanvasNode::ClearPaths()
{
    m_paths.clear();
    m_current = {0, 0};
}

void Cy_SGCanvasNode::MoveTo(int32_t x, int32_t y)
{
    std::unique_ptr<SubPath> path(new (std::nothrow) SubPath);
    if (!path)
        return;
    // The point is added before the sub-path joins the list. If either allocation fails, m_current
    // keeps its old value.
    path->path.AddPoint(x, y);
    try {
        m_paths.push_back(std::move(path));
    } catch (const std::bad_alloc&) {
        return;
    }
    m_current = {x, y};
}

void Cy_SGCanvasNode::LineTo(int32_t x, int32_t y)
{
    // On an empty path this only places a first point: LineTo(10, 10) after ClearPaths draws no
    // line from the origin. The curve methods differ, as they pass m_current as their start.
    if (SubPath* path = LastPath())
        path->path.AddPoint(x, y);
    m_current = {x, y};
}

void Cy_SGCanvasNode::Rect(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Negative sizes are accepted: x 10 with w -4 puts the other edge at 6.
    if (w == 0 || h == 0)
        return;
    MoveTo(x, y);
    SubPath* path = m_paths.empty() ? nullptr : m_paths.back().get();
    if (!path)
        return;
    // Summed as doubles because x + w can exceed the int32_t range.
    const double right = double(x) + w;
    const double bottom = double(y) + h;
    path->path.AddPoint(right, y);
    path->path.AddPoint(right, bottom);
    path->path.AddPoint(x, bottom);
    // Only four corners are stored; the flag makes StrokePath draw the fourth side.
    path->closed = true;
    m_current = {x, y};
}

void Cy_SGCanvasNode::QuadraticCurveTo(int32_t cpx, int32_t cpy, int32_t x, int32_t y)
{
    if (SubPath* path = LastPath())
        path->path.AddBezier(m_current.x, m_current.y, cpx, cpy, x, y);
    m_current = {x, y};
}

void Cy_SGCanvasNode::BezierCurveTo(int32_t cp1x, int32_t cp1y, int32_t cp2x, int32_t cp2y, int32_t x, int32_t y)
{
    if (SubPath* path = LastPath())
        path->path.AddBezier(m_current.x, m_current.y, cp1x, cp1y, cp2x, cp2y, x, y);
    m_current = {x, y};
}

void Cy_SGCanvasNode::ArcSweep(int32_t startAngle, int32_t endAngle, int32_t anticlockwise, int32_t& start,
                               int32_t& sweep)
{
    // The painter sweeps clockwise, so an anticlockwise arc is described from its other end. From
    // 0 to 90 anticlockwise gives from 90, to 0 and span -90, hence a sweep of 360 - 90 = 270.
    const int64_t from = anticlockwise ? endAngle : startAngle;
    const int64_t to = anticlockwise ? startAngle : endAngle;
    const int64_t span = to - from;
    start = int32_t(from);
    // Equal angles give an empty arc, while a difference of 360 or more is cut to one full circle,
    // so the sweep stays within 0 to 360.
    if (span == 0)
        sweep = 0;
    else if (span > 0 && span < 360)
        sweep = int32_t(span);
    else if (span >= 360)
        sweep = 360;
    else
        sweep = int32_t(360 - ((from - to) % 360));
}

void Cy_SGCanvasNode::Arc(int32_t x, int32_t y, int32_t radius, int32_t startAngle, int32_t endAngle,
                          int32_t anticlockwise)
{
    int32_t start = 0;
    int32_t sweep = 0;
    ArcSweep(startAngle, endAngle, anticlockwise, start, sweep);
    if (SubPath* path = LastPath())
        // The painter counts its degrees from the top: the canvas's 0 (the
        // positive x axis) is its 90.
        path->path.AddArc(double(x), double(y), double(radius), double(radius), WholeDegrees(int64_t(start) + 90),
                          sweep);
    // The current point is the position at endAngle whichever way the arc runs. The offset is
    // truncated towards zero before being clamped to the int32_t range.
    const int end = WholeDegrees(endAngle);
    m_current = {Clamp32(x + std::trunc(radius * CyCosDeg(end))), Clamp32(y + std::trunc(radius * CySinDeg(end)))};
}

void Cy_SGCanvasNode::ArcTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t radius)
{
    const double x0 = m_current.x;
    const double y0 = m_current.y;
    const double ax = x0 - x1, ay = y0 - y1;  // towards the current point
    const double bx = double(x2) - x1, by = double(y2) - y1;
    // Zero when the three points lie on one line, where no circle can touch both rays; those cases
    // are handled before the tangent formulas.
    const double cross = ax * by - ay * bx;
    const double dot = ax * bx + ay * by;
    const bool samePoint = (x0 == x1 && y0 == y1) || (x1 == x2 && y1 == y2);
    // On one line with (x1, y1) between the others: the two rays point apart.
    if (samePoint || radius == 0 || (cross == 0 && dot <= 0)) {
        LineTo(x1, y1);
        return;
    }
    // Neither length is zero here, since coinciding points have already returned, so the divisions
    // below are defined.
    const double la = std::hypot(ax, ay);
    const double lb = std::hypot(bx, by);
    if (cross == 0) {
        // Both rays the same way: a line far out towards the current point.
        LineTo(Clamp32(x1 + ax / la * 65535.0), Clamp32(y1 + ay / la * 65535.0));
        return;
    }
    // Rounding can push the quotient slightly past 1, for which acos gives NaN, hence the limits.
    // For current point (0, 0), corner (100, 0), end (100, 100) and radius 20, theta is 90 degrees
    // and along is 20, so the arc touches at (80, 0) and (100, 20) with its centre at (80, 20).
    const double theta = std::acos(std::fmax(-1.0, std::fmin(1.0, dot / (la * lb))));
    const double along = radius / std::tan(theta / 2);
    const double t1x = x1 + ax / la * along, t1y = y1 + ay / la * along;
    const double t2x = x1 + bx / lb * along, t2y = y1 + by / lb * along;
    // The centre lies on the bisector, radius from both lines.
    const double mx = ax / la + bx / lb, my = ay / la + by / lb;
    const double ml = std::hypot(mx, my);
    const double toCentre = radius / std::sin(theta / 2);
    const double cx = x1 + mx / ml * toCentre, cy = y1 + my / ml * toCentre;
    LineTo(Clamp32(t1x), Clamp32(t1y));
    const double a1 = std::atan2(t1y - cy, t1x - cx) * 180.0 / M_PI;
    const double a2 = std::atan2(t2y - cy, t2x - cx) * 180.0 / M_PI;
    // Brings the difference into -180 to 180 to pick the shorter way: from 170 to -170 it is -340,
    // which becomes 20.
    double sweep = a2 - a1;
    while (sweep > 180)
        sweep -= 360;
    while (sweep < -180)
        sweep += 360;
    if (SubPath* path = LastPath()) {
        // The shorter arc; the painter sweeps clockwise, so an anticlockwise
        // arc is drawn from its other end and the points reversed.
        const int from = int(std::lround(sweep >= 0 ? a1 : a2));
        const int by = int(std::lround(std::fabs(sweep)));
        // AddArc produces clockwise points, so the arc is built in a separate path and can be
        // appended in either order.
        Cy_PainterPath arc;
        arc.AddArc(cx, cy, double(radius), double(radius), WholeDegrees(int64_t(from) + 90), by);
        for (int32_t k = 0; k < arc.Count(); ++k) {
            const int32_t i = sweep >= 0 ? k : arc.Count() - 1 - k;
            path->path.AddPoint(arc.Vertices()[i].x, arc.Vertices()[i].y);
        }
    }
    // The current point is where the arc leaves the second line, not (x2, y2).
    m_current = {Clamp32(t2x), Clamp32(t2y)};
}

void Cy_SGCanvasNode::ClosePath()
{
    // Only the flag changes; no point is added and m_current stays.
    if (!m_paths.empty())
        m_paths.back()->closed = true;
}

void Cy_SGCanvasNode::Clip()
{
    plat::CriticalSectionLock hold(m_lock);
    // The clip in force goes (a saved state keeps its own); each sub-path
    // then narrows the new clip, as its region is made through it.
    m_painter.ReplaceClipRegion(nullptr);
    m_painter.clip.box = m_painter.deviceRect;
    for (const auto& path : m_paths) {
        if (path->path.Count() == 0)
            continue;
        const std::vector<Cy_PointF> points = PointsOf(path->path);
        Cy_VGRegion* region = m_painter.MakePolygonRegion(points.data(), int(points.size()));
        // A sub-path that yields no region leaves the clip as it was.
        if (!region)
            continue;
        m_painter.ReplaceClipRegion(region);
        // The painter keeps the region, so it is not destroyed here, and the box must follow its
        // bounds before the next sub-path is cut against it.
        m_painter.clip.box = m_painter.InsideDevice({region->x1, region->y1, region->x2, region->y2});
    }
}

int Cy_SGCanvasNode::IsPointInPath(int32_t x, int32_t y)
{
    plat::CriticalSectionLock hold(m_lock);
    int answer = 0;
    for (const auto& path : m_paths) {
        if (path->path.Count() == 0)
            continue;
        // Tested without the clip in force: the region is the whole shape.
        Cy_VGRegion* saved = m_painter.ClipRegion();
        const Cy_Rect box = m_painter.clip.box;
        // The field is set directly, not through ReplaceClipRegion, because the saved region is
        // put back right after the test region is made.
        m_painter.clip.region = nullptr;
        m_painter.clip.box = m_painter.deviceRect;
        const std::vector<Cy_PointF> points = PointsOf(path->path);
        Cy_VGRegion* region = m_painter.MakePolygonRegion(points.data(), int(points.size()));
        m_painter.clip.region = saved;
        m_painter.clip.box = box;
        double tx = x, ty = y;
        // The region is in device coordinates, so the point must go through the same transform.
        // Flooring then picks the pixel containing it: -0.5 belongs to pixel -1, not 0.
        m_painter.transform.TransformPoint(tx, ty);
        answer = region && InRegion(*region, Clamp32(std::floor(tx)), Clamp32(std::floor(ty))) ? 1 : 0;
        Cy_VGRegion::Destroy(region);
    }
    return answer;
}

}  // namespace lumrt
