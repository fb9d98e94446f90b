// The painter path: arc and curve point counts and values, bounds, growth,
// the end-point arc against svgelements' centre conversion, and inputs that
// must neither run away nor leave undefined values behind.
#include "lumengine/graphics/painter/Cy_PainterPath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace lumrt;

namespace {

struct Pt {
    double x, y;
};

std::vector<Pt> Points(const Cy_PainterPath& path)
{
    std::vector<Pt> points;
    for (int32_t i = 0; i < path.Count(); ++i)
        points.push_back({path.Vertices()[i].x, path.Vertices()[i].y});
    return points;
}

struct EndPointArc {
    double fx, fy, rx, ry;
    int rotation, large, sweep;
    double tx, ty;
};

struct OracleArc {
    double cx, cy, rx, ry, start, delta;
};

// svgelements' conversion of each arc, or an empty list when the oracle
// did not run.
std::vector<OracleArc> Oracle(const std::vector<EndPointArc>& arcs)
{
    std::ostringstream cmd;
    cmd << "/usr/bin/python3 " << LUMENGINE_ORACLES << "/arc_centres.py";
    for (const EndPointArc& a : arcs)
        cmd << ' ' << a.fx << ' ' << a.fy << ' ' << std::fabs(a.rx) << ' ' << std::fabs(a.ry) << ' ' << a.rotation << ' ' << a.large
            << ' ' << a.sweep << ' ' << a.tx << ' ' << a.ty;
    std::vector<OracleArc> out;
    FILE* pipe = popen(cmd.str().c_str(), "r");
    if (!pipe)
        return out;
    OracleArc o{};
    while (std::fscanf(pipe, "%lf %lf %lf %lf %lf %lf", &o.cx, &o.cy, &o.rx, &o.ry, &o.start, &o.delta) == 6)
        out.push_back(o);
    pclose(pipe);
    return out;
}

}  // namespace

TEST(Cy_PainterPath, StartsEmptyAtTheOrigin)
{
    Cy_PainterPath path;
    EXPECT_EQ(path.Count(), 0);
    EXPECT_EQ(path.Vertices(), nullptr);
    EXPECT_EQ(path.Bounds(), (Cy_Rect{0, 0, 0, 0}));
    path.AddPoint(5, 7);
    EXPECT_EQ(path.Bounds(), (Cy_Rect{0, 0, 5, 7}));
    // Truncation toward zero, and the origin stays inside.
    path.AddPoint(-3.9, 2.5);
    path.AddPoint(8.99, -0.5);
    EXPECT_EQ(path.Bounds(), (Cy_Rect{-3, 0, 8, 7}));
}

TEST(Cy_PainterPath, GrowsAndKeepsEveryPoint)
{
    Cy_PainterPath path;
    path.AddPoint(0, 0);
    EXPECT_EQ(path.Capacity(), 64);
    for (int i = 1; i < 10000; ++i)
        path.AddPoint(i, -i * 0.5);
    EXPECT_EQ(path.Count(), 10000);
    EXPECT_GE(path.Capacity(), 10000);
    const auto p = Points(path);
    for (int i : {0, 63, 64, 65, 4095, 4096, 9999}) {
        EXPECT_EQ(p[size_t(i)].x, i);
        EXPECT_EQ(p[size_t(i)].y, -i * 0.5);
    }
    EXPECT_EQ(path.Bounds(), (Cy_Rect{0, -4999, 9999, 0}));
}

TEST(Cy_PainterPath, QuarterArcEveryFiveDegrees)
{
    Cy_PainterPath path;
    path.AddArc(0.0, 0.0, 10.0, 10.0, 0, 90);
    const auto p = Points(path);
    ASSERT_EQ(p.size(), 19u);
    EXPECT_DOUBLE_EQ(p[0].x, 0);
    EXPECT_DOUBLE_EQ(p[0].y, -10);
    EXPECT_DOUBLE_EQ(p[1].x, 0.8716);
    EXPECT_DOUBLE_EQ(p[1].y, -9.9619);
    EXPECT_DOUBLE_EQ(p[17].x, 9.9619);  // 85 degrees on
    EXPECT_DOUBLE_EQ(p[17].y, -0.8716);
    EXPECT_DOUBLE_EQ(p[18].x, 10);
    EXPECT_DOUBLE_EQ(p[18].y, 0);
}

TEST(Cy_PainterPath, ArcPointCounts)
{
    struct Row {
        int start, sweep;
        size_t points;
        Pt last;
    };
    const Row rows[] = {
        {0, 0, 1, {0, -10}},     // the start point alone
        {90, -30, 1, {8.66025, -5}},  // a negative sweep: the end point alone
        {0, 359, 73, {-0.1745, -9.9985}},  // the painter's ellipse outline
        {0, 360, 73, {0, -10}},
        {45, 7, 3, {7.8801, -6.1566}},
        {-90, 180, 37, {10, 0}},
    };
    for (const Row& row : rows) {
        Cy_PainterPath path;
        path.AddArc(0.0, 0.0, 10.0, 10.0, row.start, row.sweep);
        const auto p = Points(path);
        ASSERT_EQ(p.size(), row.points) << row.start << " " << row.sweep;
        EXPECT_NEAR(p.back().x, row.last.x, 1e-4) << row.start << " " << row.sweep;
        EXPECT_NEAR(p.back().y, row.last.y, 1e-4) << row.start << " " << row.sweep;
    }
    // The integer form is the double form.
    Cy_PainterPath a, b;
    a.AddArc(3, 4, 7, 5, 20, 200);
    b.AddArc(3.0, 4.0, 7.0, 5.0, 20, 200);
    ASSERT_EQ(a.Count(), b.Count());
    for (int32_t i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.Vertices()[i].x, b.Vertices()[i].x);
        EXPECT_EQ(a.Vertices()[i].y, b.Vertices()[i].y);
    }
}

TEST(Cy_PainterPath, BezierCurvesTake101StepsAndTheEnd)
{
    Cy_PainterPath quad;
    quad.AddBezier(0, 0, 50, 100, 100, 0);
    auto p = Points(quad);
    ASSERT_EQ(p.size(), 102u);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[0].y, 0);
    EXPECT_NEAR(p[50].x, 50, 1e-4);  // t = 0.5 within single-precision steps
    EXPECT_NEAR(p[50].y, 50, 1e-4);
    EXPECT_LT(p[100].x, 100);  // t just below 1
    EXPECT_GT(p[100].x, 99.99999);
    EXPECT_EQ(p[101].x, 100);
    EXPECT_EQ(p[101].y, 0);

    Cy_PainterPath cubic;
    cubic.AddBezier(0, 0, 0, 30, 30, 30, 30, 0);
    p = Points(cubic);
    ASSERT_EQ(p.size(), 102u);
    EXPECT_NEAR(p[50].x, 15, 1e-4);
    EXPECT_NEAR(p[50].y, 22.5, 1e-4);
    EXPECT_EQ(p[101].x, 30);
    EXPECT_EQ(p[101].y, 0);
}

TEST(Cy_PainterPath, EndPointArcWithoutRadiusIsAStraightSegment)
{
    for (Pt radii : {Pt{0, 5}, Pt{5, 0}, Pt{0, 0}}) {
        Cy_PainterPath path;
        path.AddArc(Cy_PointF{1, 2}, radii.x, radii.y, 30, 1, 1, Cy_PointF{11, 12});
        const auto p = Points(path);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].x, 1);
        EXPECT_EQ(p[0].y, 2);
        EXPECT_EQ(p[1].x, 11);
        EXPECT_EQ(p[1].y, 12);
    }
}

TEST(Cy_PainterPath, EndPointArcsMatchSvgCentreConversion)
{
    const std::vector<EndPointArc> arcs = {
        {0, 0, 10, 10, 0, 0, 1, 10, 10},
        {0, 0, 10, 10, 0, 1, 1, 10, 10},
        {0, 0, 10, 10, 0, 0, 0, 10, 10},
        {0, 0, 10, 5, 30, 1, 0, 20, 0},
        {5, 5, 1, 1, 0, 0, 1, 15, 5},     // radii too small: they grow
        {10, 40, 30, 12, 45, 1, 1, 60, 20},
        {-20, 7, 25, -15, -60, 0, 1, 13, -9},  // a negative radius counts as its size
        {3, 3, 40, 20, 370, 1, 0, 40, 30},
    };
    const std::vector<OracleArc> oracle = Oracle(arcs);
    ASSERT_EQ(oracle.size(), arcs.size()) << "the arc oracle did not run (python3-svgelements missing?)";
    for (size_t i = 0; i < arcs.size(); ++i) {
        const EndPointArc& a = arcs[i];
        const OracleArc& o = oracle[i];
        Cy_PainterPath path;
        path.AddArc(Cy_PointF{a.fx, a.fy}, a.rx, a.ry, a.rotation, a.large, a.sweep, Cy_PointF{a.tx, a.ty});
        const auto p = Points(path);
        ASSERT_GE(p.size(), 2u) << "arc " << i;

        // Every point on the oracle's ellipse, at its angle in the ellipse's
        // frame; the angles step by 5 degrees in the oracle's direction.
        const double phi = a.rotation * M_PI / 180;
        std::vector<double> angles;
        for (const Pt& q : p) {
            const double dx = q.x - o.cx, dy = q.y - o.cy;
            const double ex = (std::cos(phi) * dx + std::sin(phi) * dy) / o.rx;
            const double ey = (-std::sin(phi) * dx + std::cos(phi) * dy) / o.ry;
            EXPECT_NEAR(std::hypot(ex, ey), 1, 1e-4) << "arc " << i;
            angles.push_back(std::atan2(ey, ex) * 180 / M_PI);
        }
        auto turn = [](double d) { return std::remainder(d, 360.0); };
        // Whole-degree truncation of the start angle and of the sweep.
        EXPECT_LT(std::fabs(turn(angles.front() - o.start)), 1.0 + 1e-3) << "arc " << i;
        EXPECT_LT(std::fabs(turn(angles.back() - (o.start + o.delta))), 2.0 + 1e-3) << "arc " << i;
        for (size_t k = 1; k + 1 < angles.size(); ++k)
            EXPECT_NEAR(turn(angles[k] - angles[k - 1]), o.delta > 0 ? 5 : -5, 0.01) << "arc " << i << " point " << k;
        const double steps = std::fabs(o.delta) / 5;
        EXPECT_GE(double(p.size()), std::floor(steps - 0.4) + 1) << "arc " << i;
        EXPECT_LE(double(p.size()), std::ceil(steps + 0.4) + 1) << "arc " << i;
    }
}

TEST(Cy_PainterPath, WildInputsStayBoundedAndDefined)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Same end points, huge and non-finite radii and points: whatever comes
    // out, the bounds are defined and the arc is short.
    const EndPointArc arcs[] = {
        {4, 4, 10, 10, 0, 1, 1, 4, 4},
        {0, 0, 1e300, 1e300, 0, 0, 1, 10, 0},
        {0, 0, nan, 5, 0, 0, 1, 10, 0},
        {inf, 0, 5, 5, 0, 0, 1, 10, 0},
        {1e12, -1e12, 1, 1, INT_MIN, 1, 0, -1e12, 1e12},
    };
    for (const EndPointArc& a : arcs) {
        Cy_PainterPath path;
        path.AddArc(Cy_PointF{a.fx, a.fy}, a.rx, a.ry, a.rotation, a.large, a.sweep, Cy_PointF{a.tx, a.ty});
        EXPECT_LE(path.Count(), 74);
        EXPECT_GE(path.Count(), 1);
    }
    Cy_PainterPath far;
    far.AddPoint(1e30, -nan);
    far.AddPoint(-inf, inf);
    EXPECT_EQ(far.Bounds(), (Cy_Rect{INT32_MIN, 0, INT32_MAX, INT32_MAX}));

    // Angles at the ends of the int range do not overflow.
    Cy_PainterPath wrap;
    wrap.AddArc(0.0, 0.0, 1.0, 1.0, INT_MIN, 10);
    wrap.AddArc(0.0, 0.0, 1.0, 1.0, INT_MAX, -10);
    EXPECT_EQ(wrap.Count(), 4);  // three, then the end point alone

    // A sweep of billions of degrees stops at the vertex limit.
    Cy_PainterPath huge;
    huge.AddArc(0.0, 0.0, 5.0, 5.0, 0, INT_MAX);
    EXPECT_EQ(huge.Count(), Cy_PainterPath::kMaxVertices);
    huge.AddPoint(1, 1);
    EXPECT_EQ(huge.Count(), Cy_PainterPath::kMaxVertices);
}
