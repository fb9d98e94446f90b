// The general road's path plumbing and the shape generators: the sink that
// hands vertices to the cell rasteriser through the current matrix, and the
// exact vertices of each generator on small shapes.
#include "lumpaint/PlatformLib/Raster/Cy_VGPathSink.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGCurves.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGenerators.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Rows = std::map<int, std::map<int, int>>;  // row -> column -> coverage

Rows Collect(Cy_VGRenderer& r)
{
    Rows rows;
    if (!r.Rewind())
        return rows;
    Cy_VGScanline band;
    while (r.Sweep(band))
        for (int y = band.firstRow; y < band.endRow; ++y)
            for (const Cy_VGSpan& s : band.spans)
                for (int x = s.x0; x < s.x1; ++x)
                    rows[y][x] = s.At(x);
    return rows;
}

TEST(PathSink, RendererSinkMapsByTheContextMatrix)
{
    Cy_VGRasterizer context;
    context.matrix = Cy_VGTransform::Scaling(2, 3);
    context.matrix.Multiply(Cy_VGTransform::Translation(1, 0));
    Cy_VGRendererSink sink(&context.cellRasterizer);
    sink.AddVertex(1, 1, Cy_VGPathSink::kMoveTo);
    sink.AddVertex(3, 1, Cy_VGPathSink::kLineTo);
    sink.AddVertex(3, 2, Cy_VGPathSink::kLineTo);
    sink.AddVertex(1, 2, Cy_VGPathSink::kLineTo);
    sink.AddVertex(0, 0, Cy_VGPathSink::kEndPolyClose);
    // (1,1)-(3,2) scaled to (2,3)-(6,6), then moved right by one.
    const Rows rows = Collect(context.cellRasterizer);
    ASSERT_EQ(rows.size(), 3u);
    for (int y = 3; y < 6; ++y) {
        ASSERT_EQ(rows.at(y).size(), 4u) << y;
        EXPECT_EQ(rows.at(y).begin()->first, 3);
        for (auto [x, c] : rows.at(y))
            EXPECT_EQ(c, 255) << x << "," << y;
    }
}

struct Vertex {
    double x;
    double y;
    int command;
};

class Recorder : public Cy_VGPathSink {
public:
    void AddVertex(double x, double y, int command) override { v.push_back(Vertex{x, y, command}); }
    int Count(int command) const
    {
        int n = 0;
        for (const Vertex& e : v)
            n += e.command == command;
        return n;
    }
    std::vector<Vertex> v;
};

constexpr double kPi = 3.14159265358979323846;
constexpr int M = Cy_VGPathSink::kMoveTo, L = Cy_VGPathSink::kLineTo, C = Cy_VGPathSink::kEndPolyClose;

void ExpectPath(const std::vector<Vertex>& got, const std::vector<Vertex>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].command, want[i].command) << i;
        if (want[i].command != C) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
        }
    }
}

TEST(Generators, RectangleAndChainedContours)
{
    Cy_VGRectangle r;
    r.x0 = 1, r.y0 = 2, r.x1 = 5, r.y1 = 7;
    Recorder out;
    r.Generate(&out, true);
    r.Generate(&out, false);  // continues the current contour
    ExpectPath(out.v, {{1, 2, M}, {5, 2, L}, {5, 7, L}, {1, 7, L}, {0, 0, C},
                       {1, 2, L}, {5, 2, L}, {5, 7, L}, {1, 7, L}, {0, 0, C}});
}

TEST(Generators, ArcStepsByTheToleranceAngle)
{
    // Radius 100 at scale 1: a step of 2·acos(100 / 100.125), about 0.1.
    Cy_VGArc arc(0, 0, 100, 100, 0, kPi / 2);
    const double da = 2 * std::acos(100 / 100.125);
    EXPECT_DOUBLE_EQ(arc.step, da);
    EXPECT_NEAR(arc.step, 0.1, 0.001);
    Recorder out;
    arc.Generate(&out, true);
    // Angles 0, da, ... while below the end less a quarter step, then the end.
    int steps = 0;
    for (double a = 0; a < kPi / 2 - da / 4; a += da)
        ++steps;
    ASSERT_EQ(int(out.v.size()), steps + 1);
    EXPECT_EQ(out.v.front().command, M);
    EXPECT_NEAR(out.v[1].x, 100 * std::cos(da), 1e-9);
    EXPECT_NEAR(out.v[1].y, 100 * std::sin(da), 1e-9);
    EXPECT_NEAR(out.v.back().x, 0, 1e-9);
    EXPECT_NEAR(out.v.back().y, 100, 1e-9);

    // Clockwise from 0 to π/2 goes the long way round: the start gains a
    // turn and the step turns negative.
    Cy_VGArc cw(0, 0, 100, 100, 0, kPi / 2, false);
    EXPECT_DOUBLE_EQ(cw.start, 2 * kPi);
    EXPECT_DOUBLE_EQ(cw.step, -da);
    Recorder back;
    cw.Generate(&back, false);
    EXPECT_EQ(back.v.front().command, L);
    EXPECT_GT(back.v.size(), 2 * out.v.size());
    EXPECT_NEAR(back.v.back().y, 100, 1e-9);
}

TEST(Generators, RoundedRectNormalisesAndRunsItsCorners)
{
    // 10 wide with rx1 = rx2 = 8: every radius scales by 10 / 16.
    Cy_VGRoundedRect rr;
    rr.SetRect(0, 0, 10, 40);
    rr.rx1 = rr.rx2 = 8;
    rr.ry1 = rr.ry2 = 4;
    rr.rx3 = rr.ry3 = rr.rx4 = rr.ry4 = 2;
    rr.NormalizeRadius();
    EXPECT_DOUBLE_EQ(rr.rx1, 5);
    EXPECT_DOUBLE_EQ(rr.rx2, 5);
    EXPECT_DOUBLE_EQ(rr.ry1, 2.5);
    EXPECT_DOUBLE_EQ(rr.rx3, 1.25);
    EXPECT_DOUBLE_EQ(rr.ry4, 1.25);

    // Generating normalises too: no vertex leaves the rectangle.
    Cy_VGRoundedRect big;
    big.SetRect(0, 0, 10, 10);
    big.SetRadius(20);
    Recorder inside;
    big.Generate(&inside, true);
    EXPECT_DOUBLE_EQ(big.rx1, 5);
    for (const Vertex& v : inside.v) {
        const bool in = v.command == C || (v.x >= -1e-9 && v.x <= 10 + 1e-9 && v.y >= -1e-9 && v.y <= 10 + 1e-9);
        EXPECT_TRUE(in) << v.x << "," << v.y;
    }

    // Radii that fit stay; the top-left corner runs from (x0, y0 + ry) to
    // (x0 + rx, y0), and square corners give their corner point twice.
    Cy_VGRoundedRect one;
    one.SetRect(10, 20, 50, 60);
    one.rx1 = one.ry1 = 8;
    one.NormalizeRadius();
    EXPECT_DOUBLE_EQ(one.rx1, 8);
    Recorder out;
    one.Generate(&out, true);
    ASSERT_GT(out.v.size(), 10u);
    EXPECT_EQ(out.v[0].command, M);
    EXPECT_NEAR(out.v[0].x, 10, 1e-9);
    EXPECT_NEAR(out.v[0].y, 28, 1e-9);
    const size_t n = out.v.size();
    EXPECT_EQ(out.v[n - 1].command, C);
    EXPECT_EQ(out.Count(M), 1);
    // The last six vertices: top-right, bottom-right and bottom-left as
    // doubled corner points, then the close.
    ExpectPath({out.v.end() - 7, out.v.end()},
               {{50, 20, L}, {50, 20, L}, {50, 60, L}, {50, 60, L}, {10, 60, L}, {10, 60, L}, {0, 0, C}});
    EXPECT_NEAR(out.v[n - 8].x, 18, 1e-9);  // the arc ends at (x0 + rx, y0)
    EXPECT_NEAR(out.v[n - 8].y, 20, 1e-9);
}

TEST(Generators, FrameCornerStyles)
{
    Cy_VGFrame f;
    f.x0 = 0, f.y0 = 0, f.x1 = 20, f.y1 = 10, f.width = 2;
    const std::vector<Vertex> inner = {{2, 2, M}, {18, 2, L}, {18, 8, L}, {2, 8, L}, {0, 0, C}};

    Recorder square;
    f.Generate(&square, true);
    std::vector<Vertex> want = {{0, 0, M}, {20, 0, L}, {20, 10, L}, {0, 10, L}, {0, 0, C}};
    want.insert(want.end(), inner.begin(), inner.end());
    ExpectPath(square.v, want);

    f.cornerStyle = kCornerChamfer;
    Recorder chamfer;
    f.Generate(&chamfer, true);
    want = {{0, 1, M}, {1, 0, L}, {19, 0, L}, {20, 1, L}, {20, 9, L}, {19, 10, L}, {1, 10, L}, {0, 9, L}, {0, 0, C}};
    want.insert(want.end(), inner.begin(), inner.end());
    ExpectPath(chamfer.v, want);

    f.cornerStyle = kCornerRound;
    Recorder round;
    f.Generate(&round, true);
    ASSERT_GT(round.v.size(), 12u);
    EXPECT_EQ(round.Count(M), 2);
    EXPECT_EQ(round.Count(C), 2);
    EXPECT_NEAR(round.v[0].x, 0, 1e-9);  // radius h = 1 centred at (1, 1)
    EXPECT_NEAR(round.v[0].y, 1, 1e-9);
    ExpectPath({round.v.end() - 5, round.v.end()}, inner);
}

TEST(Generators, FramesFillOnlyTheirBand)
{
    // Through the cell rasteriser with even-odd: the inner contour cuts the
    // hole, for the plain frame, the rounded frame and the ring alike.
    Cy_VGRasterizer context;
    Cy_VGRendererSink sink(&context.cellRasterizer);

    Cy_VGRoundedFrame rf;
    rf.x0 = 0, rf.y0 = 0, rf.x1 = 40, rf.y1 = 30, rf.width = 3;
    for (int c = 0; c < 4; ++c)
        rf.rx[c] = rf.ry[c] = c == 0 ? 10 : 0;  // one round corner, three square
    rf.Generate(&sink, true);
    Rows rows = Collect(context.cellRasterizer);
    EXPECT_EQ(rows[15].count(20), 0u);  // hole
    EXPECT_EQ(rows[15][1], 255);        // left side
    EXPECT_EQ(rows[29][39], 255);       // square corner
    EXPECT_EQ(rows[0].count(0), 0u);    // rounded corner stays empty
    EXPECT_EQ(rows[1][38], 255);

    Cy_VGRing ring;
    ring.cx = 50, ring.cy = 50, ring.rx = ring.ry = 20, ring.width = 5;
    ring.Generate(&sink, true);
    rows = Collect(context.cellRasterizer);
    EXPECT_EQ(rows[50].count(50), 0u);
    EXPECT_EQ(rows[50][32], 255);
    EXPECT_EQ(rows[50][67], 255);
}

TEST(Generators, BezierArcSegments)
{
    struct Case {
        double sweep;
        int coordinates;
        bool curve;
    } cases[] = {
        {3 * kPi / 2, 20, true},   // three quarter turns
        {-kPi / 3, 8, true},       // one cubic, clockwise
        {5 * kPi, 26, true},       // clamped to a full turn: four cubics
        {kPi / 2 + 0.005, 8, true},  // within 0.01 of a quarter: one cubic
        {1e-11, 4, false},         // a straight segment
    };
    for (const Case& c : cases) {
        Cy_VGBezierArc arc;
        arc.Init(10, 10, 5, 3, kPi / 4, c.sweep);
        EXPECT_EQ(arc.vertexCount, c.coordinates) << c.sweep;
        EXPECT_EQ(arc.isCurve, c.curve) << c.sweep;
        const double s = std::clamp(c.sweep, -2 * kPi, 2 * kPi);
        // Starts and ends on the ellipse.
        EXPECT_NEAR(arc.vertices[0], 10 + 5 * std::cos(kPi / 4), 1e-9);
        EXPECT_NEAR(arc.vertices[1], 10 + 3 * std::sin(kPi / 4), 1e-9);
        EXPECT_NEAR(arc.vertices[c.coordinates - 2], 10 + 5 * std::cos(kPi / 4 + s), 1e-9) << c.sweep;
        EXPECT_NEAR(arc.vertices[c.coordinates - 1], 10 + 3 * std::sin(kPi / 4 + s), 1e-9) << c.sweep;
    }
    // A quarter of the unit circle: the classic control distance 4/3·(√2 − 1).
    Cy_VGBezierArc q;
    q.Init(0, 0, 1, 1, 0, kPi / 2);
    ASSERT_EQ(q.vertexCount, 8);
    const double k = 4.0 / 3.0 * (std::sqrt(2.0) - 1);
    const double want[8] = {1, 0, 1, k, k, 1, 0, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(q.vertices[i], want[i], 1e-12) << i;
    Recorder out;
    q.Generate(&out, true);
    EXPECT_EQ(out.v.front().command, M);
    EXPECT_GT(out.v.size(), 3u);
    EXPECT_NEAR(out.v.back().x, 0, 1e-12);
    EXPECT_NEAR(out.v.back().y, 1, 1e-12);
}

TEST(Generators, CurveFlattening)
{
    // Control point on the chord between the ends: only the ends remain.
    Cy_VGCurve3 flat(0, 0, 5, 5, 10, 10);
    ASSERT_EQ(flat.Points().size(), 2u);
    Cy_VGCurve4 flat4(0, 0, 3, 0, 7, 0, 10, 0);
    ASSERT_EQ(flat4.Points().size(), 2u);

    // A control point beyond an end on the chord's line: the curve turns
    // back there, so the control point itself is kept once close enough.
    Cy_VGCurve3 beyond(0, 0, 10.2, 0, 10, 0);
    ASSERT_EQ(beyond.Points().size(), 3u);
    EXPECT_DOUBLE_EQ(beyond.Points()[1].x, 10.2);

    // A real curve: start and end exact, every point within half a pixel of
    // the curve, and the polyline's midpoint tolerance holds.
    Cy_VGCurve3 q(0, 0, 50, 100, 100, 0);
    const auto& p = q.Points();
    ASSERT_GT(p.size(), 4u);
    EXPECT_EQ(p.front().x, 0);
    EXPECT_EQ(p.back().x, 100);
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        // On this parabola y = 2x - x²/50.
        EXPECT_NEAR(p[i].y, 2 * p[i].x - p[i].x * p[i].x / 50, 0.5) << i;
        EXPECT_GT(p[i].x, p[i - 1].x);
    }
    // A finer scale gives more points.
    Cy_VGCurve3 fine;
    fine.approximationScale = 4;
    fine.Init(0, 0, 50, 100, 100, 0);
    EXPECT_GT(fine.Points().size(), p.size());

    Cy_VGCurve4 c(0, 0, 0, 100, 100, 100, 100, 0);
    ASSERT_GT(c.Points().size(), 4u);
    EXPECT_EQ(c.Points().back().y, 0);

    // Without first the start point is left out.
    Recorder chained;
    c.Generate(&chained, false);
    EXPECT_EQ(chained.v.size(), c.Points().size() - 1);
    EXPECT_EQ(chained.Count(M), 0);
}

TEST(Generators, DashedFrameTopSide)
{
    // Pattern (4, 2) on a 20-pixel top side from offset 0.
    Cy_VGDashPattern pattern;
    pattern.count = 2;
    pattern.lengths[0] = 4;
    pattern.lengths[1] = 2;
    Cy_VGDashedFrame f;
    f.x0 = 0, f.y0 = 0, f.x1 = 20, f.y1 = 10, f.width = 1;
    f.SetPattern(&pattern);
    EXPECT_EQ(f.topStart, 0);
    Recorder out;
    f.Generate(&out, true);
    std::vector<std::pair<double, double>> top;
    for (size_t i = 0; i + 4 < out.v.size(); i += 5)
        if (out.v[i].y == 0 && out.v[i + 2].y == 1)
            top.emplace_back(out.v[i].x, out.v[i + 1].x);
    EXPECT_EQ(top, (std::vector<std::pair<double, double>>{{0, 4}, {6, 10}, {12, 16}, {18, 20}}));

    // The same frame drawn both ways covers the same pixels, except that
    // here the right side owns the bottom-right corner pixel, which the
    // band source leaves to the bottom side's pattern.
    Cy_VGRasterizer context;
    Cy_VGRendererSink sink(&context.cellRasterizer);
    context.cellRasterizer.fillRule = Cy_VGPathRenderer::kNonZero;
    f.Generate(&sink, true);
    Rows general = Collect(context.cellRasterizer);
    EXPECT_EQ(general[9][19], 255);
    general[9].erase(19);
    context.frameSource.SetBox(0, 0, 20, 10, 1, nullptr, 0);
    context.frameSource.SetPattern(&pattern);
    EXPECT_EQ(general, Collect(context.frameSource));
}

TEST(Generators, DegenerateInputDrawsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Recorder out;
    Cy_VGArc(0, 0, nan, 1, 0, 1).Generate(&out, true);
    Cy_VGArc(0, 0, 1, 1, 0, inf).Generate(&out, true);
    Cy_VGEllipse e;
    e.rx = inf;
    e.Generate(&out, true);
    Cy_VGRoundedRect rr;
    rr.SetRect(0, 0, nan, 10);
    rr.Generate(&out, true);
    Cy_VGCurve4(0, 0, nan, 0, 1, 1, 2, 2).Generate(&out, true);
    Cy_VGBezierArc b;
    b.Init(0, 0, 1, 1, inf, 1);
    b.Generate(&out, true);
    EXPECT_TRUE(out.v.empty());

    // Huge radii and far-apart angles stay bounded.
    Cy_VGArc big(0, 0, 1e30, 1e30, 0, 1e12);
    Recorder many;
    big.Generate(&many, true);
    EXPECT_LE(many.v.size(), size_t(Cy_VGArc::kMaxArcSteps) + 2);
    Cy_VGCurve4 far(0, 0, 1e300, -1e300, -1e300, 1e300, 1, 1);
    EXPECT_LE(far.Points().size(), Cy_VGCurveBase::kMaxPoints + 1);
}

}  // namespace
