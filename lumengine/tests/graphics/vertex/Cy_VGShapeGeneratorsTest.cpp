// The shape generators: arc point counts from the step formula, the exact
// streams of rectangles and rounded rectangles, radius normalisation, and
// arcs whose input would otherwise never let the walk end.
#include "lumengine/graphics/vertex/Cy_VGShapeGenerators.h"

#include "VertexRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrt;
using lumrt::test::VertexRecorder;

namespace {

// Runs one circular arc about the origin from start to end and returns how many points it pushed.
// The scale is set before Configure, and Generate comes last, once the angles and step are in
// place.
size_t ArcPoints(double r, double start, double end, double scale = 2.0)
{
    Cy_VGVertexGen_Arc arc;
    arc.scale = scale;
    arc.Configure(0, 0, r, r, start, end, true);
    VertexRecorder rec;
    arc.Generate(rec, true);
    return rec.vertices.size();
}

}  // namespace

TEST(Cy_VGShapeGenerators, ArcPointsFollowRadiusAndScale)
{
    // 0.22303 is 2 * acos(10 / 10.0625), where 0.0625 is 0.125 / scale. At radius 0 the same
    // expression gives 2 * acos(0), which is pi, so a point-sized arc still has a usable step.
    EXPECT_NEAR(Cy_VGVertexGen_Arc::StepFor(10, 10, 2.0), 0.22303, 1e-5);
    EXPECT_EQ(Cy_VGVertexGen_Arc::StepFor(0, 0, 2.0), M_PI);
    struct Row {
        double r;
        size_t full, quarter;
    };
    // A full turn at radius 10 holds 6.28319 / 0.22303 = 28.17 steps but yields 29 points: the
    // start, 27 between and the exact end, so the short remainder earns no point of its own. At
    // radius 100 it holds 88.88 steps, and that larger remainder does, giving 90.
    const Row rows[] = {{10, 29, 8}, {100, 90, 23}, {1, 10, 4}};
    for (const Row& row : rows) {
        EXPECT_EQ(ArcPoints(row.r, 0, 2 * M_PI), row.full) << row.r;
        EXPECT_EQ(ArcPoints(row.r, 0, M_PI / 2), row.quarter) << row.r;
    }

    // Backwards: a negative step, from start down to end.
    Cy_VGVertexGen_Arc back;
    back.scale = 2.0;
    back.Configure(0, 0, 10, 10, M_PI / 2, 0, false);
    EXPECT_LT(back.step, 0);
    VertexRecorder rec;
    back.Generate(rec, false);
    // The fatal check stops the test before the indexed reads below.
    ASSERT_EQ(rec.vertices.size(), 8u);
    EXPECT_EQ(rec.vertices[0].cmd, VGCmdLineTo);  // continues the caller's contour
    EXPECT_NEAR(rec.vertices[0].y, 10, 1e-12);
    EXPECT_NEAR(rec.vertices[7].x, 10, 1e-12);
}

TEST(Cy_VGShapeGenerators, EllipseIsOneClosedTurn)
{
    Cy_VGVertexGen_Arc arc;
    arc.scale = 2.0;
    Cy_VGVertexGen_Ellipse e;
    e.arc = &arc;
    e.cx = 50, e.cy = 40, e.rx = 10, e.ry = 10;
    VertexRecorder rec;
    e.Generate(rec, true);
    // The 29 points of a full radius-10 arc plus one end-poly word. The last point repeats the
    // first, and the end word still follows it.
    ASSERT_EQ(rec.vertices.size(), 30u);
    EXPECT_EQ(rec.vertices[0].cmd, VGCmdMoveTo);
    for (size_t i = 1; i < 29; ++i)
        EXPECT_EQ(rec.vertices[i].cmd, VGCmdLineTo);
    EXPECT_EQ(rec.vertices[29].cmd, 0x5Fu);
    EXPECT_NEAR(rec.vertices[28].x, rec.vertices[0].x, 1e-12);
    EXPECT_NEAR(rec.vertices[28].y, rec.vertices[0].y, 1e-12);
}

TEST(Cy_VGShapeGenerators, RectanglePushesItsCornersEvenWhenFlat)
{
    Cy_VGVertexGen_Rect r;
    r.x1 = 1, r.y1 = 2, r.x2 = 1, r.y2 = 7;  // no width: the stream is still whole
    VertexRecorder rec;
    r.Generate(rec, false);
    ASSERT_EQ(rec.vertices.size(), 5u);
    // The walk is (x1, y1), (x2, y1), (x2, y2), (x1, y2). With x1 == x2 corners coincide in pairs
    // and are not merged.
    const double want[4][2] = {{1, 2}, {1, 2}, {1, 7}, {1, 7}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rec.vertices[i].x, want[i][0]);
        EXPECT_EQ(rec.vertices[i].y, want[i][1]);
        EXPECT_EQ(rec.vertices[i].cmd, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    }
    EXPECT_EQ(rec.vertices[4].cmd, 0x5Fu);
}

TEST(Cy_VGShapeGenerators, RadiiShrinkByOneCommonFactor)
{
    struct Row {
        const char* what;
        double r1, r2, r3, r4;  // rx = ry for each corner
        double want1, want2, want3, want4;
    };
    // In the first two rows the left edge needs 15 + 15 = 30 but has 20, so every radius is
    // multiplied by 20 / 30 and 15 becomes 10, even on corners whose other edge has room. The zero
    // row guards against a 0 / 0 factor.
    const Row rows[] = {
        {"all 15 on 100 x 20", 15, 15, 15, 15, 10, 10, 10, 10},
        {"left corners only", 15, 0, 0, 15, 10, 0, 0, 10},
        {"small radii stay", 5, 5, 5, 5, 5, 5, 5, 5},
        {"all zero", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        Cy_VGRoundRectGeometry g;
        g.x1 = 0, g.y1 = 0, g.x2 = 100, g.y2 = 20;
        g.rx1 = g.ry1 = row.r1, g.rx2 = g.ry2 = row.r2, g.rx3 = g.ry3 = row.r3, g.rx4 = g.ry4 = row.r4;
        NormalizeRadius(g);
        EXPECT_DOUBLE_EQ(g.rx1, row.want1) << row.what;
        EXPECT_DOUBLE_EQ(g.ry2, row.want2) << row.what;
        EXPECT_DOUBLE_EQ(g.rx3, row.want3) << row.what;
        EXPECT_DOUBLE_EQ(g.ry4, row.want4) << row.what;
        // The two left radii together fill the edge of 20 exactly.
        if (row.r1 == 15 && row.r2 == 0)
            EXPECT_DOUBLE_EQ(g.ry1 + g.ry4, 20) << row.what;
    }
}

TEST(Cy_VGShapeGenerators, RoundRectWithoutRadiiIsTheRectangleTwice)
{
    Cy_VGVertexGen_Arc arc;
    arc.scale = 2.0;
    Cy_VGVertexGen_RoundRect rr;
    rr.arc = &arc;
    rr.x1 = 0, rr.y1 = 0, rr.x2 = 30, rr.y2 = 20;
    VertexRecorder rec;
    rr.Generate(rec, true);
    // A zero-radius corner still pushes its arc's start and end, since the step of pi exceeds the
    // quarter turn: 4 * 2 points and the end word. One move opens the contour, and later corners
    // continue it with lines.
    ASSERT_EQ(rec.vertices.size(), 9u);
    const double want[8][2] = {{0, 0}, {0, 0}, {30, 0}, {30, 0}, {30, 20}, {30, 20}, {0, 20}, {0, 20}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(rec.vertices[i].x, want[i][0], 1e-12) << i;
        EXPECT_NEAR(rec.vertices[i].y, want[i][1], 1e-12) << i;
        EXPECT_EQ(rec.vertices[i].cmd, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    }
    EXPECT_EQ(rec.vertices[8].cmd, 0x5Fu);

    // With radii 10 each corner is a quarter of the radius-10 circle.
    rr.rx1 = rr.ry1 = rr.rx2 = rr.ry2 = rr.rx3 = rr.ry3 = rr.rx4 = rr.ry4 = 10;
    VertexRecorder round;
    rr.Generate(round, true);
    EXPECT_EQ(round.vertices.size(), 4 * 8 + 1u);
    EXPECT_NEAR(round.vertices[0].x, 0, 1e-12);  // corner 1 starts at angle pi
    EXPECT_NEAR(round.vertices[0].y, 10, 1e-12);
}

// Radii past the coordinate range, angles that are not finite and steps
// of the wrong sign would leave the walk without an end; each arc here
// must stop with a bounded number of points.
TEST(Cy_VGShapeGenerators, ArcWalksEndOnAnyInput)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        double r, start, end, step;
        size_t most;
    };
    // A step of 0 here keeps the one Configure left. At 1e300 adding 0.0625 changes nothing, so
    // the computed angle would be 0. Near 1e20 doubles lie 16384 apart, so adding a step would not
    // move the angle. A million turns would need about 28 million steps, far over the row's bound.
    const Row rows[] = {
        {"radius past the range", 1e300, 0, 2 * M_PI, 0, 20000},
        {"huge angles", 10, 1e20, 1e20 + 6, 0, 1000},
        {"infinite start", 10, -inf, 1, 0, 1},
        {"not a number", nan, 0, 1, 0, 10},
        {"step of the wrong sign", 10, 0, M_PI, -0.1, 40},
        {"sweep of a million turns", 10, 0, 2e6 * M_PI, 0, (1 << 20) + 3},
    };
    for (const Row& row : rows) {
        Cy_VGVertexGen_Arc arc;
        arc.scale = 2.0;
        arc.Configure(0, 0, row.r, row.r, row.start, row.end, true);
        if (row.step != 0)
            arc.step = row.step;
        VertexRecorder rec;
        arc.Generate(rec, true);
        EXPECT_GE(rec.vertices.size(), 1u) << row.what;
        EXPECT_LE(rec.vertices.size(), row.most) << row.what;
        // The NaN radius is checked only for its point count.
        if (std::isfinite(row.r))
            EXPECT_TRUE(std::isfinite(rec.vertices.back().x)) << row.what;
    }
}
