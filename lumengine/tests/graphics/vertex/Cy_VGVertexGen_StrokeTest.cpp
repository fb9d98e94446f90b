// The stroker: what its sink keeps of the words pushed into it, the exact
// outlines of caps and joins, closed paths, merged points, the growth of
// its arrays, and input past the coordinate range or not finite.
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Stroke.h"

#include "VertexRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace lumrt;
using lumrt::test::Vertex;
using lumrt::test::VertexRecorder;

namespace {

struct Point
{
    double x, y;
};

void Feed(Cy_VGVertexGen_Stroke& s, const std::vector<Point>& pts, bool closed = false)
{
    s.Clear();
    for (size_t i = 0; i < pts.size(); ++i)
        s.PushVertex(pts[i].x, pts[i].y, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    s.PushVertex(0, 0, closed ? VGCmdClosePolyCCW : VGCmdEndPoly);
}

struct TestStroke : Cy_VGVertexGen_Stroke
{
    TestStroke(double halfWidth, int32_t cap, int32_t join)
    {
        math.SetWidth(halfWidth);
        math.lineCap = cap;
        math.lineJoin = join;
    }
};

void ExpectPoints(const VertexRecorder& rec, const std::vector<Point>& want, uint32_t endCmd)
{
    ASSERT_EQ(rec.vertices.size(), want.size() + 1);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(rec.vertices[i].x, want[i].x, 1e-12) << i;
        EXPECT_NEAR(rec.vertices[i].y, want[i].y, 1e-12) << i;
        EXPECT_EQ(rec.vertices[i].cmd, i == 0 ? VGCmdMoveTo : VGCmdLineTo) << i;
    }
    EXPECT_EQ(rec.vertices.back().cmd, endCmd);
}

}  // namespace

TEST(Cy_VGVertexGen_Stroke, SinkKeepsOneContour)
{
    Cy_VGVertexGen_Stroke s;
    s.PushVertex(1, 1, VGCmdMoveTo);
    s.PushVertex(5, 5, VGCmdMoveTo);  // only the last of two moves counts
    ASSERT_EQ(s.source.Count(), 1);
    EXPECT_EQ(s.source[0].x, 5);
    s.PushVertex(9, 5, 7);  // a vertex kind no generator emits: a line
    EXPECT_EQ(s.source.Count(), 2);

    struct Row {
        uint32_t cmd;
        int32_t closed;
    };
    for (const Row& r : {Row{0x0F, 0}, Row{0x4F, 0x40}, Row{0x5F, 0x40}, Row{0x6F, 0x40}, Row{0x1F, 0}}) {
        s.closed = r.cmd == 0x0F ? 0x40 : 0;
        s.PushVertex(0, 0, r.cmd);
        EXPECT_EQ(s.closed, r.closed) << std::hex << r.cmd;
    }
    EXPECT_EQ(s.source.Count(), 2);  // end-poly words store nothing
}

TEST(Cy_VGVertexGen_Stroke, CapsOfAnOpenLine)
{
    TestStroke s(1, VGCapButt, VGJoinRound);
    Feed(s, {{0, 0}, {10, 0}});
    VertexRecorder butt;
    s.Generate(butt, true);
    ExpectPoints(butt, {{0, 1}, {0, -1}, {10, -1}, {10, 1}}, 0x6F);

    s.math.lineCap = VGCapSquare;
    VertexRecorder square;
    s.Generate(square, true);  // the stored path survives the first Generate
    ExpectPoints(square, {{-1, 1}, {-1, -1}, {11, -1}, {11, 1}}, 0x6F);

    s.math.lineCap = VGCapRound;
    VertexRecorder round;
    s.Generate(round, true);
    ASSERT_GT(round.vertices.size(), 8u);
    for (const Vertex& v : round.vertices) {
        if (!VGCmdIsVertex(v.cmd))
            continue;
        // Every point is on a half circle of radius 1 about an end point.
        const double cx = v.x < 5 ? 0 : 10;
        EXPECT_NEAR(std::hypot(v.x - cx, v.y), 1, 1e-12);
        if (cx == 0)
            EXPECT_LE(v.x, 1e-12);
        else
            EXPECT_GE(v.x, 10 - 1e-12);
    }
}

TEST(Cy_VGVertexGen_Stroke, ClosedSquareGivesTwoContours)
{
    TestStroke s(1, VGCapButt, VGJoinMiter);
    Feed(s, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    VertexRecorder rec;
    s.Generate(rec, true);
    const std::vector<uint32_t> want = {1, 2, 2, 2, 0x5F, 1, 2, 2, 2, 0x6F};
    EXPECT_EQ(rec.Commands(), want);
    // Miter joins: the outer square 12 wide, the inner one 8 wide.
    for (int i : {0, 1, 2, 3}) {
        EXPECT_NEAR(std::fabs(rec.vertices[i].x - 5), 6, 1e-12);
        EXPECT_NEAR(std::fabs(rec.vertices[5 + i].x - 5), 4, 1e-12);
    }
}

TEST(Cy_VGVertexGen_Stroke, StraightMiddlePointAddsOnePointPerSide)
{
    for (int32_t join : {0, 1, 2, 3, 4}) {
        TestStroke s(1, VGCapButt, join);
        Feed(s, {{0, 0}, {5, 0}, {10, 0}});
        VertexRecorder rec;
        s.Generate(rec, true);
        ExpectPoints(rec, {{0, 1}, {0, -1}, {5, -1}, {10, -1}, {10, 1}, {5, 1}}, 0x6F);
    }
}

TEST(Cy_VGVertexGen_Stroke, SharpTurnPastTheMiterLimit)
{
    // A turn of about 169 degrees at (20, 0): the plain miter would reach
    // 10.5 half widths out, past the limit of 4. The points of the outer
    // join are the outline's points near the corner (the inner miter lies
    // 10 away, the caps 20).
    const std::vector<Point> path = {{0, 0}, {20, 0}, {0, 4}};
    auto outerJoin = [&](int32_t join) {
        TestStroke s(1, VGCapButt, join);
        s.math.miterLimit = 4;
        Feed(s, path);
        VertexRecorder rec;
        s.Generate(rec, true);
        std::vector<double> dists;
        std::vector<Point> pts;
        for (const Vertex& v : rec.vertices) {
            if (VGCmdIsVertex(v.cmd) && std::hypot(v.x - 20, v.y) < 6) {
                dists.push_back(std::hypot(v.x - 20, v.y));
                pts.push_back({v.x, v.y});
            }
        }
        if (join == VGJoinMiter && pts.size() == 2)
            return std::vector<double>{std::hypot((pts[0].x + pts[1].x) / 2 - 20, (pts[0].y + pts[1].y) / 2)};
        return dists;
    };
    // The miter is cut square to its axis, 4 half widths out: the middle
    // of the cut lies on the axis at the limit.
    const std::vector<double> clipped = outerJoin(VGJoinMiter);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_NEAR(clipped[0], 4, 1e-9);

    const std::vector<double> bevel = outerJoin(VGJoinMiterBevel);
    ASSERT_EQ(bevel.size(), 2u);
    for (double d : bevel)
        EXPECT_NEAR(d, 1, 1e-12);  // the offset points themselves

    const std::vector<double> arc = outerJoin(VGJoinMiterRound);
    EXPECT_GT(arc.size(), 2u);
    for (double d : arc)
        EXPECT_NEAR(d, 1, 1e-12);
}

TEST(Cy_VGVertexGen_Stroke, CoincidentPointsMerge)
{
    TestStroke s(1, VGCapButt, VGJoinRound);
    Feed(s, {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 1e-15}});
    VertexRecorder rec;
    s.Generate(rec, true);
    ExpectPoints(rec, {{0, 1}, {0, -1}, {10, -1}, {10, 1}}, 0x6F);

    Feed(s, {{3, 3}, {3, 3}, {3, 3}});
    VertexRecorder none;
    s.Generate(none, true);
    EXPECT_TRUE(none.vertices.empty());

    // A closed path of two distinct points is stroked open.
    Feed(s, {{0, 0}, {10, 0}, {0, 0}}, true);
    VertexRecorder open;
    s.Generate(open, true);
    EXPECT_EQ(s.closed, 0);
    ExpectPoints(open, {{0, 1}, {0, -1}, {10, -1}, {10, 1}}, 0x6F);
}

TEST(Cy_VGVertexGen_Stroke, ArraysGrowInStepsOf64)
{
    Cy_VGVertexGen_Stroke s;
    for (int i = 0; i < 64; ++i)
        s.PushVertex(i, (i & 1) * 3, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    EXPECT_EQ(s.source.Capacity(), 64);
    s.PushVertex(64, 0, VGCmdLineTo);
    EXPECT_EQ(s.source.Capacity(), 128);
    s.Clear();
    EXPECT_EQ(s.source.Capacity(), 128);  // kept for the next path

    // A round cap of a wide pen needs more than 64 points at once.
    s.math.SetWidth(500);
    s.math.lineCap = VGCapRound;
    s.PushVertex(0, 0, VGCmdMoveTo);
    s.PushVertex(10, 0, VGCmdLineTo);
    VertexRecorder rec;
    s.Generate(rec, true);
    EXPECT_EQ(s.output.Capacity() % 64, 0);
    EXPECT_GT(s.output.Capacity(), 64);
    EXPECT_GT(rec.vertices.size(), 130u);
}

// Points that are not finite are dropped, the path is cut to the
// coordinate range and widths and limits held inside it, so no outline
// point is NaN or infinite and none lies past the range.
TEST(Cy_VGVertexGen_Stroke, InputPastTheRangeGivesFiniteOutlines)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        std::vector<Point> path;
        double halfWidth;
        double miterLimit;
        std::vector<Point> same;  // a clean path that strokes the same, if any
    };
    const std::vector<Row> rows = {
        {"a point that is not a number is dropped", {{0, 0}, {nan, 5}, {10, 0}}, 1, 4, {{0, 0}, {10, 0}}},
        {"an infinite point is dropped", {{0, 0}, {inf, 0}, {10, 0}}, 1, 4, {{0, 0}, {10, 0}}},
        {"extreme points", {{-1e308, 5}, {1e308, -1e308}, {3, 1e300}}, 1, 4, {}},
        {"huge width", {{0, 0}, {10, 0}, {10, 10}}, 1e300, 4, {}},
        {"limit that is not a number", {{0, 0}, {20, 0}, {0, 1}}, 1, nan, {}},
        {"huge limit", {{0, 0}, {20, 0}, {0, 1e-9}}, 2, 1e300, {}},
    };
    for (const Row& row : rows) {
        for (int32_t join : {0, 1, 2, 3, 4}) {
            TestStroke s(row.halfWidth, VGCapRound, join);
            s.math.miterLimit = row.miterLimit;
            Feed(s, row.path);
            VertexRecorder rec;
            s.Generate(rec, true);
            EXPECT_TRUE(rec.AllFinite()) << row.what << " join " << join;
            EXPECT_LT(rec.vertices.size(), 100000u) << row.what;
            for (const Vertex& v : rec.vertices) {
                EXPECT_LE(std::fabs(v.x), kVGCoordLimit) << row.what;
                EXPECT_LE(std::fabs(v.y), kVGCoordLimit) << row.what;
            }
            if (!row.same.empty()) {
                TestStroke clean(row.halfWidth, VGCapRound, join);
                Feed(clean, row.same);
                VertexRecorder want;
                clean.Generate(want, true);
                EXPECT_EQ(rec.Commands(), want.Commands()) << row.what;
            }
        }
    }

    // A width that is not finite strokes nothing.
    TestStroke s(nan, VGCapButt, VGJoinMiter);
    Feed(s, {{0, 0}, {10, 0}});
    VertexRecorder none;
    s.Generate(none, true);
    EXPECT_TRUE(none.vertices.empty());
}

TEST(Cy_VGVertexGen_Stroke, CutToTheRangeKeepsTheSlope)
{
    // The far end of the line is beyond the range; the visible part keeps
    // its direction, so the cut end lies on the line y = x / 2.
    TestStroke s(1, VGCapButt, VGJoinMiter);
    Feed(s, {{0, 0}, {1e12, 5e11}});
    VertexRecorder rec;
    s.Generate(rec, true);
    ASSERT_EQ(rec.vertices.size(), 5u);
    ASSERT_EQ(s.source.Count(), 2);
    EXPECT_NEAR(s.source[1].x, kVGCoordLimit, 1e-6);
    EXPECT_NEAR(s.source[1].y, kVGCoordLimit / 2, 1e-6);

    // A path wholly outside the range draws nothing.
    Feed(s, {{2e7, 0}, {3e7, 5}});
    VertexRecorder none;
    s.Generate(none, true);
    EXPECT_TRUE(none.vertices.empty());
}
