// Cy_PainterPath: point storage, bounds, and the flattening of arcs and
// Bezier curves into points.
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lummempool/CyMemPool.h"

#include <algorithm>
#include <climits>
#include <cmath>

CY_IMPLEMENT_TYPE(Cy_PainterPath, Cy_Object, "PainterPath")

namespace {

// The single-precision pi the arc angles are converted with.
constexpr double kPi = 3.1415927410125732;
// The single-precision 0.01 the curve parameter advances by.
constexpr double kBezierStep = 0.009999999776482582;

// Truncation toward zero that stays defined for any double: NaN reads as 0
// and values beyond the int range as its ends. Path coordinates come from
// outside text and may be huge or not numbers at all.
int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return int(v);
}

// acos of an argument whose integer part is 1 or -1 taken as exactly that,
// so rounding just past the domain never gives NaN.
double ClampedAcos(double v)
{
    if (v >= 1.0 && v < 2.0)
        v = 1.0;
    else if (v <= -1.0 && v > -2.0)
        v = -1.0;
    return std::acos(v);
}

} // namespace

Cy_PainterPath::~Cy_PainterPath()
{
    CyMemFree(m_points);
}

const char* Cy_PainterPath::GetTypeName() const
{
    return _TypeName();
}

// Through realloc: a large block may grow where it lies, or have its
// pages moved rather than copied; on failure the old block stays as it was.
bool Cy_PainterPath::Reallocate(int32_t capacity)
{
    auto* points = static_cast<Cy_PointF*>(CyMemRealloc(m_points, size_t(capacity) * sizeof(Cy_PointF)));
    if (!points)
        return false;
    m_points = points;
    m_capacity = capacity;
    return true;
}

// A failed allocation keeps the points held so far and drops only the new
// one, so a path never loses what it had. When doubling cannot be had, a
// step of kGrowBy points is tried before giving up.
bool Cy_PainterPath::Grow()
{
    if (m_capacity > INT_MAX - kGrowBy)
        return false;
    const int32_t step = m_capacity > INT_MAX / 2 ? INT_MAX : std::max<int32_t>(kGrowBy, m_capacity * 2);
    return Reallocate(step) || Reallocate(m_capacity + kGrowBy);
}

bool Cy_PainterPath::Reserve(int n)
{
    return n <= m_capacity || Reallocate(n);
}

void Cy_PainterPath::Clear()
{
    m_count = 0;
    m_kind = kOpen;
    m_bounds = Cy_Rect();
}

void Cy_PainterPath::AddPoint(double x, double y)
{
    if (m_count >= m_capacity && !Grow())
        return;
    m_points[m_count].x = x;
    m_points[m_count].y = y;
    ++m_count;
    const int ix = TruncToInt(x);
    const int iy = TruncToInt(y);
    m_bounds.left = std::min(m_bounds.left, ix);
    m_bounds.right = std::max(m_bounds.right, ix);
    m_bounds.top = std::min(m_bounds.top, iy);
    m_bounds.bottom = std::max(m_bounds.bottom, iy);
}

void Cy_PainterPath::AddArc(double cx, double cy, double rx, double ry, int start, int sweep)
{
    // Angles are kept in 64 bits so that extreme starts and sweeps from
    // callers cannot overflow; the tables only see the remainder mod 360.
    const int64_t a0 = int64_t(start) - 90;
    const int64_t a1 = a0 + sweep;
    auto degree = [](int64_t a) { return int(a % 360); };
    for (int64_t a = a0; a < a1; a += 5)
        AddPoint(cx + rx * CyDegCos(degree(a)), cy + ry * CyDegSin(degree(a)));
    AddPoint(cx + rx * CyDegCos(degree(a1)), cy + ry * CyDegSin(degree(a1)));
}

void Cy_PainterPath::AddArc(int cx, int cy, int rx, int ry, int start, int sweep)
{
    AddArc(double(cx), double(cy), double(rx), double(ry), start, sweep);
}

void Cy_PainterPath::AddArc(const Cy_RectF& r, int start, int sweep)
{
    AddArc(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2, (r.right - r.left) / 2,
           (r.bottom - r.top) / 2, start, sweep);
}

void Cy_PainterPath::AddArc(const Cy_Rect& r, int start, int sweep)
{
    const int64_t rx = (int64_t(r.right) - r.left) / 2;
    const int64_t ry = (int64_t(r.bottom) - r.top) / 2;
    AddArc(double(r.left + rx), double(r.top + ry), double(rx), double(ry), start, sweep);
}

// Endpoint-to-centre conversion of an elliptic arc, worked in whole degrees
// through the degree tables:
//   1. radii are made positive; a radius under 1 gives the straight line;
//   2. the chord's midpoint is rotated into the ellipse's frame (x1, y1);
//   3. radii too small to span the chord are scaled up by sqrt(lambda);
//   4. the centre in that frame, on the side the two flags select;
//   5. the centre rotated back and moved to the chord's midpoint;
//   6. start angle theta and extent delta between the unit vectors u and v;
//   7. both truncated to whole degrees, the extent signed by the sweep flag;
//   8. points every 5 degrees, then the exact end angle.
void Cy_PainterPath::AddArc(const Cy_PointF& from, double rx, double ry, int angle, int largeArc, int sweep,
                            const Cy_PointF& to)
{
    if (std::trunc(rx) < 0)
        rx = -rx;
    if (std::trunc(ry) < 0)
        ry = -ry;
    if (std::trunc(rx) == 0 || std::trunc(ry) == 0) {
        AddPoint(from);
        AddPoint(to);
        return;
    }

    const double c = CyDegCos(angle);
    const double s = CyDegSin(angle);
    const double dx = (from.x - to.x) / 2;
    const double dy = (from.y - to.y) / 2;
    const double x1 = c * dx + s * dy;
    const double y1 = c * dy - s * dx;

    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda >= 1) {
        const double scale = std::sqrt(lambda);
        rx *= scale;
        ry *= scale;
    }

    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double n = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
    double cx1 = 0;
    double cy1 = 0;
    if (n > 0) {
        double k = std::sqrt(n / (rx2 * y1 * y1 + ry2 * x1 * x1));
        if (largeArc == sweep)
            k = -k;
        cx1 = k * rx * y1 / ry;
        cy1 = -k * ry * x1 / rx;
    }

    const double cx = c * cx1 - s * cy1 + (from.x + to.x) / 2;
    const double cy = s * cx1 + c * cy1 + (from.y + to.y) / 2;

    const double ux = (x1 - cx1) / rx;
    const double uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx;
    const double vy = (-y1 - cy1) / ry;
    const double ulen = std::sqrt(ux * ux + uy * uy);
    const double vlen = std::sqrt(vx * vx + vy * vy);
    double theta = ClampedAcos(ux / ulen);
    if (uy <= 0)
        theta = -theta;
    double delta = ClampedAcos((ux * vx + uy * vy) / (ulen * vlen));
    if (ux * vy - uy * vx <= 0)
        delta = -delta;

    const int t = TruncToInt(theta * 180 / kPi);
    int d = TruncToInt(delta * 180 / kPi) % 360;
    if (sweep == 0 && d > 0)
        d -= 360;
    else if (sweep == 1 && d < 0)
        d += 360;

    auto point = [&](int a) {
        const double ca = CyDegCos(a);
        const double sa = CyDegSin(a);
        AddPoint(cx + rx * ca * c - ry * sa * s, cy + rx * ca * s + ry * sa * c);
    };
    if (d > 0) {
        for (int a = t; a < t + d; a += 5)
            point(a);
    } else if (d < 0) {
        const int steps = (-d - 1) / 5 + 1;
        for (int i = 0; i < steps; ++i)
            point(t - 5 * i);
    }
    point(t + d);
}

void Cy_PainterPath::AddBezier(double x0, double y0, double x1, double y1, double x2, double y2)
{
    for (double t = 0; t <= 1; t += kBezierStep) {
        const double u = 1 - t;
        const double a = u * u;
        const double b = 2 * t * u;
        const double e = t * t;
        AddPoint(a * x0 + b * x1 + e * x2, a * y0 + b * y1 + e * y2);
    }
    AddPoint(x2, y2);
}

void Cy_PainterPath::AddBezier(int x0, int y0, int x1, int y1, int x2, int y2)
{
    AddBezier(double(x0), double(y0), double(x1), double(y1), double(x2), double(y2));
}

void Cy_PainterPath::AddBezier(const Cy_PointF& p0, const Cy_PointF& p1, const Cy_PointF& p2)
{
    AddBezier(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
}

void Cy_PainterPath::AddBezier(const Cy_Point& p0, const Cy_Point& p1, const Cy_Point& p2)
{
    AddBezier(double(p0.x), double(p0.y), double(p1.x), double(p1.y), double(p2.x), double(p2.y));
}

void Cy_PainterPath::AddBezier(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                               double y3)
{
    for (double t = 0; t <= 1; t += kBezierStep) {
        const double u = 1 - t;
        const double a = u * u * u;
        const double b = 3 * t * u * u;
        const double e = 3 * t * t * u;
        const double f = t * t * t;
        AddPoint(a * x0 + b * x1 + e * x2 + f * x3, a * y0 + b * y1 + e * y2 + f * y3);
    }
    AddPoint(x3, y3);
}

void Cy_PainterPath::AddBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
{
    AddBezier(double(x0), double(y0), double(x1), double(y1), double(x2), double(y2), double(x3), double(y3));
}

void Cy_PainterPath::AddBezier(const Cy_PointF& p0, const Cy_PointF& p1, const Cy_PointF& p2, const Cy_PointF& p3)
{
    AddBezier(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

void Cy_PainterPath::AddBezier(const Cy_Point& p0, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3)
{
    AddBezier(double(p0.x), double(p0.y), double(p1.x), double(p1.y), double(p2.x), double(p2.y), double(p3.x),
              double(p3.y));
}
