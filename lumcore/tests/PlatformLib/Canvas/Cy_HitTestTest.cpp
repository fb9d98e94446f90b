// Hit regions: point and rectangle tests on filled and outlined
// rectangles, rounded rectangles and polygons, the edges that count as
// inside, and copying and combining regions, with and without a region on
// either side.
#include "lumcore/PlatformLib/Canvas/Cy_HitTest.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

Cy_PainterPathPtr Path(std::initializer_list<std::pair<double, double>> pts)
{
    Cy_PainterPathPtr path{new Cy_PainterPath};
    for (auto [x, y] : pts)
        path->AddPoint(x, y);
    return path;
}

struct PointCase {
    int x;
    int y;
    int hit;
};

void ExpectPoints(const Cy_HitTest& h, std::initializer_list<PointCase> cases)
{
    for (const PointCase& c : cases) {
        EXPECT_EQ(h.HitTest(c.x, c.y), c.hit) << "(" << c.x << ", " << c.y << ")";
        EXPECT_EQ(h.HitTest(Cy_Point(c.x, c.y)), c.hit) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST(HitTest, FilledRectanglePointsAndRectangles)
{
    Cy_HitTest h;
    h.SetRect(Cy_Rect(10, 10, 20, 20), 1);
    ExpectPoints(h, {{15, 15, 1}, {10, 10, 1}, {19, 19, 1}, {15, 5, 0}, {20, 15, 0}, {15, 20, 0}, {9, 15, 0}});

    struct {
        Cy_Rect r;
        int hit;
    } rects[] = {
        {{0, 0, 10, 10}, 0},    // its bottom is the region's top
        {{0, 10, 10, 20}, 1},   // its right edge touches the region's left
        {{20, 10, 30, 20}, 0},  // starts where the region ends
        {{12, 12, 14, 14}, 1},  // inside
        {{0, 0, 100, 100}, 1},  // around
        {{0, 25, 100, 30}, 0},  // below
        {{12, 14, 14, 14}, 0},  // no height
    };
    for (const auto& c : rects)
        EXPECT_EQ(h.HitTest(c.r), c.hit) << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;

    // Reversed corners give the same region.
    Cy_HitTest reversed;
    reversed.SetRect(Cy_Rect(20, 20, 10, 10), 1);
    ASSERT_NE(reversed.Region(), nullptr);
    EXPECT_EQ(reversed.Region()->box.left, h.Region()->box.left);
    EXPECT_EQ(reversed.Region()->box.bottom, h.Region()->box.bottom);
    ASSERT_EQ(reversed.Region()->rows.size(), h.Region()->rows.size());
    for (size_t i = 0; i < h.Region()->rows.size(); ++i)
        EXPECT_TRUE(reversed.Region()->rows[i].HasSameSpans(h.Region()->rows[i]));
}

TEST(HitTest, OutlinesHitOnlyTheirBorder)
{
    Cy_HitTest h;
    h.SetRect(Cy_Rect(10, 10, 20, 20), 0);
    ExpectPoints(h, {{15, 15, 0}, {10, 15, 1}, {11, 15, 1}, {12, 15, 0}, {19, 15, 1}, {15, 10, 1}, {15, 18, 1}});
    EXPECT_EQ(h.HitTest(Cy_Rect(13, 13, 17, 17)), 0);
    EXPECT_EQ(h.HitTest(Cy_Rect(13, 13, 18, 17)), 1);  // the right edge reaches the border

    Cy_HitTest round;
    round.SetRoundRect(Cy_Rect(10, 10, 50, 50), 10, 10, 0);
    ExpectPoints(round, {{30, 30, 0}, {10, 30, 1}, {30, 49, 1}, {10, 10, 0}});

    Cy_HitTest filled;
    filled.SetRoundRect(Cy_Rect(10, 10, 50, 50), 10, 10, 1);
    ExpectPoints(filled, {{30, 30, 1}, {15, 15, 1}, {11, 11, 0}, {48, 48, 0}, {10, 30, 1}});
}

TEST(HitTest, Polygons)
{
    const Cy_PainterPathPtr triangle = Path({{10, 10}, {50, 10}, {10, 50}});
    Cy_HitTest h;
    h.SetPolygon(*triangle, 0, 1);
    ExpectPoints(h, {{15, 15, 1}, {28, 20, 1}, {45, 45, 0}, {5, 5, 0}});

    // Outlines: the closing edge only when asked for.
    h.SetPolygon(*triangle, 0, 0);
    ExpectPoints(h, {{20, 20, 0}, {30, 10, 1}, {30, 30, 1}, {10, 30, 0}});
    h.SetPolygon(*triangle, 1, 0);
    ExpectPoints(h, {{20, 20, 0}, {30, 10, 1}, {30, 30, 1}, {10, 30, 1}});

    // Fewer than three points keep the region.
    h.SetPolygon(*Path({{0, 0}, {100, 100}}), 1, 1);
    EXPECT_EQ(h.HitTest(30, 10), 1);

    // Points that are not finite cover nothing, filled or outlined.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Cy_PainterPathPtr bad = Path({{10, 10}, {nan, 10}, {10, 50}});
    for (int fill : {0, 1}) {
        h.SetPolygon(*bad, 1, fill);
        ASSERT_NE(h.Region(), nullptr);
        EXPECT_TRUE(h.Region()->rows.empty());
        ExpectPoints(h, {{10, 10, 0}, {0, 0, 0}});
    }
}

TEST(HitTest, CombiningRegions)
{
    Cy_HitTest empty;
    ExpectPoints(empty, {{0, 0, 0}});
    EXPECT_EQ(empty.HitTest(Cy_Rect(0, 0, 100, 100)), 0);

    Cy_HitTest a, b;
    a.SetRect(Cy_Rect(10, 10, 20, 20), 1);
    b.SetRect(Cy_Rect(15, 15, 30, 30), 1);

    // No region on the other side: nothing changes, either way round.
    a.Intersect(&empty);
    a.Union(&empty);
    a.Difference(&empty);
    a.Copy(&empty);
    empty.Union(&a);
    ExpectPoints(a, {{12, 12, 1}});
    EXPECT_EQ(empty.Region(), nullptr);

    Cy_HitTest u;
    u.Copy(&a);
    u.Union(&b);
    ExpectPoints(u, {{12, 12, 1}, {25, 25, 1}, {25, 12, 0}});

    Cy_HitTest i;
    i.Copy(&a);
    i.Intersect(&b);
    ExpectPoints(i, {{12, 12, 0}, {17, 17, 1}, {25, 25, 0}});

    Cy_HitTest d;
    d.Copy(&a);
    d.Difference(&b);
    ExpectPoints(d, {{12, 12, 1}, {17, 17, 0}, {19, 12, 1}});

    // Copies are deep: replacing the source leaves the copy.
    a.SetRect(Cy_Rect(100, 100, 110, 110), 1);
    ExpectPoints(d, {{12, 12, 1}});

    // Disjoint regions intersect to a region no point hits.
    Cy_HitTest far;
    far.SetRect(Cy_Rect(200, 200, 210, 210), 1);
    far.Intersect(&b);
    ASSERT_NE(far.Region(), nullptr);
    ExpectPoints(far, {{205, 205, 0}, {20, 20, 0}});
    EXPECT_EQ(far.HitTest(Cy_Rect(0, 0, 1000, 1000)), 0);
}

}  // namespace
