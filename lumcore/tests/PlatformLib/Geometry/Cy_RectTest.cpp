// The small graphic value types: colour byte order, rectangle
// normalisation, intersection and inflation.
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <climits>
#include <cstring>

#include <gtest/gtest.h>

TEST(Cy_ColorrefTest, BytesAreBlueGreenRedAlphaInMemory)
{
    const Cy_Colorref c = Cy_Colorref::FromValue(0x80112233u);
    uint8_t bytes[4];
    std::memcpy(bytes, &c, 4);
    EXPECT_EQ(bytes[0], 0x33);
    EXPECT_EQ(bytes[1], 0x22);
    EXPECT_EQ(bytes[2], 0x11);
    EXPECT_EQ(bytes[3], 0x80);
    EXPECT_EQ(Cy_Colorref(0x11, 0x22, 0x33, 0x80).GetValue(), 0x80112233u);
    EXPECT_EQ(Cy_Colorref(1, 2, 3).a, 255);
}

TEST(Cy_RectTest, Intersect)
{
    struct Case {
        Cy_Rect a, b, expected;
        bool nonEmpty;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, Cy_Rect::CyEmptyRect, false},  // touching edges share no pixel
        {{0, 0, 10, 10}, {-5, 2, 50, 3}, {0, 2, 10, 3}, true},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, Cy_Rect::CyEmptyRect, false},
        {{5, 5, 5, 9}, {0, 0, 10, 10}, Cy_Rect::CyEmptyRect, false},
    };
    for (const Case& c : cases) {
        Cy_Rect r = c.a;
        EXPECT_EQ(r.Intersect(c.b), c.nonEmpty);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(Cy_RectTest, CornersAreOrderedAndSizesDoNotWrap)
{
    EXPECT_EQ(Cy_Rect(Cy_Point(10, 2), Cy_Point(3, 8)), Cy_Rect(3, 2, 10, 8));

    Cy_Rect r(10, 10, 20, 30);
    r.Inflate(2, -3);
    EXPECT_EQ(r, Cy_Rect(8, 13, 22, 27));

    const Cy_Rect huge(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(huge.Width(), int64_t(UINT32_MAX));
    EXPECT_FALSE(huge.IsEmpty());

    Cy_RectF f;
    f.Set(5.5, 9.0, -1.0, 2.0);
    EXPECT_EQ(f, Cy_RectF(-1.0, 2.0, 5.5, 9.0));
}
