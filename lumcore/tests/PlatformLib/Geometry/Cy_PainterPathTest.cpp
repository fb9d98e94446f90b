// Cy_PainterPath: bounds anchored at (0, 0), storage growth, and the points
// that arcs (by centre and between two points) and Bezier curves flatten to.
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct Cy_PainterPathTest : ::testing::Test {
    Cy_PainterPathPtr path{new Cy_PainterPath};

    Cy_PointF First() const { return path->GetPoint(0); }
    Cy_PointF Last() const { return path->GetPoint(path->GetCount() - 1); }
    double MinY() const
    {
        double y = 1e9;
        for (int i = 0; i < path->GetCount(); ++i)
            y = std::min(y, path->GetPoint(i).y);
        return y;
    }
};

} // namespace

TEST_F(Cy_PainterPathTest, NewPathAndTypeIdentity)
{
    EXPECT_EQ(path->GetCount(), 0);
    EXPECT_EQ(path->GetKind(), Cy_PainterPath::kOpen);
    EXPECT_EQ(path->GetBounds(), Cy_Rect(0, 0, 0, 0));
    EXPECT_STREQ(path->GetTypeName(), "PainterPath");
    EXPECT_TRUE(path->IsInstanceOf("PainterPath"));
    EXPECT_TRUE(path->IsInstanceOf(Cy_PainterPath::_TypeCode()));
    EXPECT_TRUE(path->IsInstanceOf(Cy_Object::_TypeCode()));
    EXPECT_FALSE(path->IsInstanceOf("Cy_PainterPath"));
}

TEST_F(Cy_PainterPathTest, BoundsAlwaysHoldTheOrigin)
{
    path->AddPoint(5, 7);
    EXPECT_EQ(path->GetBounds(), Cy_Rect(0, 0, 5, 7));
    path->AddPoint(Cy_PointF(-3.9, 2.5));  // truncated toward zero
    EXPECT_EQ(path->GetBounds(), Cy_Rect(-3, 0, 5, 7));
    path->AddPoint(Cy_Point(20, -1));
    EXPECT_EQ(path->GetBounds(), Cy_Rect(-3, -1, 20, 7));
    // Coordinates no int can hold still leave defined bounds.
    path->AddPoint(std::numeric_limits<double>::quiet_NaN(), 1e300);
    EXPECT_EQ(path->GetBounds().bottom, 2147483647);
    EXPECT_EQ(path->GetCount(), 4);
}

TEST_F(Cy_PainterPathTest, StorageStartsAt64ThenDoublesAndKeepsThePoints)
{
    for (int i = 0; i < 64; ++i)
        path->AddPoint(i, -i);
    EXPECT_EQ(path->GetCapacity(), 64);
    path->AddPoint(64, -64);
    EXPECT_EQ(path->GetCapacity(), 128);
    for (int i = 65; i < 129; ++i)
        path->AddPoint(i, -i);
    EXPECT_EQ(path->GetCapacity(), 256);
    ASSERT_EQ(path->GetCount(), 129);
    for (int i = 0; i < 129; ++i)
        ASSERT_EQ(path->GetPoint(i), Cy_PointF(i, -i)) << i;
}

// Reserved room is used before any growth, a smaller reserve changes
// nothing, and a cleared path is a new one that keeps its storage: adds
// after a clear move nothing and the bounds start again at (0, 0).
TEST_F(Cy_PainterPathTest, ReserveAndClearKeepTheStorage)
{
    path->AddPoint(Cy_PointF(-2.5, 3.9));
    ASSERT_TRUE(path->Reserve(1000));
    EXPECT_EQ(path->GetCapacity(), 1000);
    EXPECT_TRUE(path->Reserve(10));
    EXPECT_TRUE(path->Reserve(-1));
    EXPECT_EQ(path->GetCapacity(), 1000);
    ASSERT_EQ(path->GetCount(), 1);
    EXPECT_EQ(path->GetPoint(0), Cy_PointF(-2.5, 3.9));
    const Cy_PointF* storage = path->GetPoints();
    for (int i = 1; i < 1000; ++i)
        path->AddPoint(Cy_Point(i, -i));
    EXPECT_EQ(path->GetPoints(), storage);
    EXPECT_EQ(path->GetBounds(), Cy_Rect(-2, -999, 999, 3));
    path->AddPoint(1000, 5);
    EXPECT_EQ(path->GetCapacity(), 2000);

    path->SetKind(Cy_PainterPath::kClosed);
    path->Clear();
    EXPECT_EQ(path->GetCount(), 0);
    EXPECT_EQ(path->GetKind(), Cy_PainterPath::kOpen);
    EXPECT_EQ(path->GetBounds(), Cy_Rect(0, 0, 0, 0));
    EXPECT_EQ(path->GetCapacity(), 2000);
    storage = path->GetPoints();
    path->AddPoint(7, 8);
    path->AddPoint(-1, 2);
    EXPECT_EQ(path->GetPoints(), storage);
    EXPECT_EQ(path->GetBounds(), Cy_Rect(-1, 0, 7, 8));
    EXPECT_EQ(path->GetPoint(1), Cy_PointF(-1, 2));
}

TEST_F(Cy_PainterPathTest, ArcByCentreStepsFiveDegreesFromTwelveOClock)
{
    path->AddArc(0.0, 0.0, 10.0, 10.0, 0, 90);
    ASSERT_EQ(path->GetCount(), 19);  // -90, -85, ..., -5, then 0
    EXPECT_DOUBLE_EQ(First().x, 0);
    EXPECT_DOUBLE_EQ(First().y, -10);
    EXPECT_DOUBLE_EQ(Last().x, 10);
    EXPECT_DOUBLE_EQ(Last().y, 0);
    EXPECT_DOUBLE_EQ(path->GetPoint(1).x, 10 * CyDegCos(-85));
    EXPECT_DOUBLE_EQ(path->GetPoint(1).y, 10 * CyDegSin(-85));
}

TEST_F(Cy_PainterPathTest, ArcSweepNotPositiveAddsOnlyTheEnd)
{
    path->AddArc(0, 0, 10, 10, 90, 0);
    path->AddArc(0, 0, 10, 10, 90, -45);
    ASSERT_EQ(path->GetCount(), 2);
    EXPECT_DOUBLE_EQ(First().x, 10);
    EXPECT_DOUBLE_EQ(First().y, 0);
    EXPECT_DOUBLE_EQ(Last().x, 10 * CyDegCos(-45));
    EXPECT_DOUBLE_EQ(Last().y, 10 * CyDegSin(-45));
}

TEST_F(Cy_PainterPathTest, ArcFromRectangles)
{
    // Whole-pixel rectangles halve their size in integer division.
    path->AddArc(Cy_Rect(0, 0, 21, 11), 90, 0);
    EXPECT_DOUBLE_EQ(First().x, 20);  // centre 10, radius 10
    EXPECT_DOUBLE_EQ(First().y, 5);
    path->AddArc(Cy_RectF(0, 0, 21, 11), 180, 0);
    EXPECT_DOUBLE_EQ(Last().x, 10.5);
    EXPECT_DOUBLE_EQ(Last().y, 11);
    // A full ellipse as the painter draws it: start 0, sweep 359.
    Cy_PainterPathPtr full(new Cy_PainterPath);
    full->AddArc(Cy_Rect(0, 0, 20, 10), 0, 359);
    EXPECT_EQ(full->GetCount(), 73);
}

TEST_F(Cy_PainterPathTest, ArcBetweenPointsWithTinyRadiusIsALine)
{
    path->AddArc(Cy_PointF(1, 2), 0.5, 10, 0, 0, 1, Cy_PointF(30, 40));
    ASSERT_EQ(path->GetCount(), 2);
    EXPECT_EQ(First(), Cy_PointF(1, 2));
    EXPECT_EQ(Last(), Cy_PointF(30, 40));
}

TEST_F(Cy_PainterPathTest, ArcBetweenPointsFollowsTheFlags)
{
    struct Case {
        int large, sweep;
        int count;
        double minY, maxY;  // the side of the chord the arc bulges to
    };
    // (0, 0) to (20, 0) with radius 10 is a half circle; the flags choose
    // the upper (sweep 1) or lower half.
    const Case halves[] = {
        {0, 1, 38, -10, 0.35},
        {0, 0, 37, -0.1745, 10},
    };
    for (const Case& c : halves) {
        SCOPED_TRACE(c.sweep);
        Cy_PainterPathPtr p(new Cy_PainterPath);
        p->AddArc(Cy_PointF(0, 0), 10, 10, 0, c.large, c.sweep, Cy_PointF(20, 0));
        EXPECT_EQ(p->GetCount(), c.count);
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < p->GetCount(); ++i) {
            lo = std::min(lo, p->GetPoint(i).y);
            hi = std::max(hi, p->GetPoint(i).y);
        }
        EXPECT_NEAR(lo, c.minY, 0.01);
        EXPECT_NEAR(hi, c.maxY, 0.01);
    }

    // A chord shorter than the diameter: the large-arc flag picks the long
    // way round, whose far side lies almost two radii from the chord.
    path->AddArc(Cy_PointF(0, 0), 10, 10, 0, 0, 1, Cy_PointF(10, 0));
    EXPECT_GT(MinY(), -1.5);
    Cy_PainterPathPtr large(new Cy_PainterPath);
    large->AddArc(Cy_PointF(0, 0), 10, 10, 0, 1, 1, Cy_PointF(10, 0));
    double lo = 0;
    for (int i = 0; i < large->GetCount(); ++i)
        lo = std::min(lo, large->GetPoint(i).y);
    EXPECT_NEAR(lo, -18.66, 0.05);
    EXPECT_GT(large->GetCount(), 3 * path->GetCount());
    // Radii too small for the chord grow until they span it.
    Cy_PainterPathPtr grown(new Cy_PainterPath);
    grown->AddArc(Cy_PointF(0, 0), 2, 2, 0, 0, 1, Cy_PointF(20, 0));
    EXPECT_EQ(grown->GetCount(), 38);
    EXPECT_NEAR(grown->GetPoint(18).y, -10, 0.1);
}

TEST_F(Cy_PainterPathTest, ArcBetweenPointsSurvivesDegenerateInput)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    path->AddArc(Cy_PointF(5, 5), 10, 10, 0, 0, 1, Cy_PointF(5, 5));  // no chord at all
    path->AddArc(Cy_PointF(0, 0), inf, 10, 45, 1, 0, Cy_PointF(10, 10));
    path->AddArc(Cy_PointF(0, 0), nan, nan, -720, 1, 1, Cy_PointF(inf, -inf));
    path->AddArc(Cy_PointF(0, 0), -10, -10, 0, 0, 1, Cy_PointF(20, 0));  // negative radii taken positive
    EXPECT_GT(path->GetCount(), 0);
}

TEST_F(Cy_PainterPathTest, BezierCurvesTake101SamplesAndTheExactEnd)
{
    path->AddBezier(0.0, 0.0, 0.0, 30.0, 30.0, 30.0, 30.0, 0.0);
    ASSERT_EQ(path->GetCount(), 102);
    EXPECT_EQ(First(), Cy_PointF(0, 0));
    EXPECT_EQ(Last(), Cy_PointF(30, 0));
    EXPECT_NEAR(path->GetPoint(50).x, 15, 1e-5);
    EXPECT_NEAR(path->GetPoint(50).y, 22.5, 1e-5);

    Cy_PainterPathPtr quad(new Cy_PainterPath);
    quad->AddBezier(Cy_Point(0, 0), Cy_Point(50, 100), Cy_Point(100, 0));
    ASSERT_EQ(quad->GetCount(), 102);
    EXPECT_NEAR(quad->GetPoint(50).x, 50, 1e-5);
    EXPECT_NEAR(quad->GetPoint(50).y, 50, 1e-5);
    EXPECT_EQ(quad->GetPoint(101), Cy_PointF(100, 0));
    // A curve continuing a path repeats its start point.
    quad->AddBezier(100, 0, 150, 50, 200, 0);
    EXPECT_EQ(quad->GetPoint(102), Cy_PointF(100, 0));
}
