// Rectangle arithmetic: half-open overlap, union with empty rectangles,
// and the packed point of a mouse message.
#include "lummfc/gdi/CGeometry.h"

#include <gtest/gtest.h>

TEST(CRect, OverlapAndUnionKeepHalfOpenEdges)
{
    CRect a(0, 0, 10, 10), touching(10, 0, 20, 10), inside(2, 3, 5, 6);
    CRect result;
    EXPECT_FALSE(result.IntersectRect(&a, &touching));
    EXPECT_TRUE(result.IsRectNull());
    EXPECT_EQ(a & inside, inside);
    EXPECT_EQ(a | touching, CRect(0, 0, 20, 10));
    // The empty rectangle is left out of the union; counted as a point, it would pull the corner
    // to (0, 0).
    EXPECT_EQ(CRect() | inside, inside);
    EXPECT_FALSE(a.PtInRect(CPoint(10, 5)));
    EXPECT_TRUE(a.PtInRect(CPoint(9, 9)));

    CRect flipped(10, 8, 2, 1);
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(2, 1, 10, 8));
    // Each side moves inwards: 2 + 1, 1 + 2, 10 - 1, 8 - 2.
    flipped.DeflateRect(1, 2);
    EXPECT_EQ(flipped, CRect(3, 3, 9, 6));
}

TEST(CPoint, MouseMessageCoordinatesAreSigned)
{
    // The low word 0x0005 is x, and the high word 0xFFFE is y, -2 as a signed 16-bit value.
    CPoint point(static_cast<LPARAM>(0xFFFE0005));
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, -2);
}
