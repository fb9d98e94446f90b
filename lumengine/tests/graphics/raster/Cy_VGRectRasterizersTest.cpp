// The whole-pixel fill and frame and the fractional fill: their bands,
// clipping, coverage regions, and coordinates outside the fixed-point
// range.
#include "lumengine/graphics/raster/Cy_VGRasterizer_FillRect.h"

#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lumrt::Cy_VGPainterClip;
using lumrt::Cy_VGTransform;
using rastertest::Region;
using rastertest::Sweep;

namespace {

struct RectRasterizers : ::testing::Test {
    Cy_VGPainterClip painter;
    Cy_VGTransform transform;
    lumrt::Cy_VGRasterizer_FillRect fill{&painter, &transform};
    lumrt::Cy_VGRasterizer_SimpleRect frame{&painter, &transform};
    lumrt::Cy_VGRasterizer_FillRect_Float fractional{&painter, &transform};
};

}  // namespace

TEST_F(RectRasterizers, AWholePixelFillIsOneBandOfOneSpan)
{
    fill.SetRect(10, 5, 20, 8);
    EXPECT_EQ(Sweep(fill), "5-8: [10,20)=255");
    fill.SetRect(lumrt::Cy_Rect{20, 8, 10, 5});
    EXPECT_EQ(Sweep(fill), "5-8: [10,20)=255") << "inverted corners are swapped";
    fill.SetRect(10, 5, 10, 8);
    EXPECT_EQ(Sweep(fill), "");
    EXPECT_EQ(Sweep(fill), "") << "a second sweep is the same";
}

TEST_F(RectRasterizers, ShapesAboveOrBelowTheClipBox)
{
    painter.box = {0, 10, 100, 20};
    fill.SetRect(0, 0, 50, 5);
    ASSERT_TRUE(fill.PrepareScan()) << "above: the scan starts at the clip box's top";
    EXPECT_EQ(fill.CurrentRow(), 10);
    lumrt::Cy_VGScanlineBand band{};
    EXPECT_FALSE(fill.NextBand(band));
    fill.SetRect(0, 25, 50, 30);
    EXPECT_FALSE(fill.PrepareScan()) << "below";
    band.Release();
}

TEST_F(RectRasterizers, FramesTakeThreeBands)
{
    struct Case {
        lumrt::Cy_Rect rect;
        int width;
        lumrt::Cy_Rect clip;
        const char* expected;
    } cases[] = {
        {{0, 0, 10, 10}, 3, {0, 0, 16384, 16384}, "0-3: [0,10)=255; 3-7: [0,3)=255 [7,10)=255; 7-10: [0,10)=255"},
        // Left part off the clip box: the right side and the rest of the
        // top and bottom stay.
        {{0, 0, 10, 10}, 3, {5, 0, 16384, 16384}, "0-3: [5,10)=255; 3-7: [7,10)=255; 7-10: [5,10)=255"},
        {{0, 0, 10, 10}, 0, {0, 0, 16384, 16384}, ""},
        // 2w past the height: the top band runs into the bottom range.
        {{0, 0, 10, 4}, 3, {0, 0, 16384, 16384}, "0-3: [0,10)=255; 3-4: [0,10)=255"},
        {{0, 0, 10, 10}, 2, {0, 1, 16384, 9}, "1-2: [0,10)=255; 2-8: [0,2)=255 [8,10)=255; 8-9: [0,10)=255"},
    };
    for (const Case& c : cases) {
        painter.box = c.clip;
        frame.SetFrame(c.rect, c.width);
        EXPECT_EQ(Sweep(frame), c.expected) << c.rect.left << "," << c.rect.top << " w " << c.width;
    }
}

TEST_F(RectRasterizers, FractionalEdgesGivePartialCovers)
{
    struct Case {
        double x1, y1, x2, y2;
        const char* expected;
    } cases[] = {
        // Left and right 191, top 128, bottom 255; the top-left pixel is
        // (191 x 129) >> 8 = 96.
        {10.25, 5.5, 19.75, 8.0,
         "5-6: [10,11):96 [11,19)=128 [19,20):96; 6-7: [10,11):191 [11,19)=255 [19,20):191; "
         "7-8: [10,11):191 [11,19)=255 [19,20):191"},
        // One pixel row: the top cover only.
        {10.0, 10.25, 12.0, 10.75, "10-11: [10,12):191,191"},
        // One pixel column: the left pixel only.
        {3.25, 0.0, 3.5, 2.0, "0-1: [3,4):191; 1-2: [3,4):191"},
        // The bottom row is a band of its own even at full cover.
        {-1.5, -1.5, 0.5, 1.0,
         "-2--1: [-2,-1):64 [-1,0)=128 [0,1):64; -1-0: [-2,-1):128 [-1,0)=255 [0,1):128; "
         "0-1: [-2,-1):128 [-1,0)=255 [0,1):128"},
    };
    for (const Case& c : cases) {
        painter.box = {-100, -100, 100, 100};
        ASSERT_TRUE(fractional.SetRectF(c.x1, c.y1, c.x2, c.y2));
        EXPECT_EQ(Sweep(fractional), c.expected) << c.x1 << "," << c.y1;
    }
}

TEST_F(RectRasterizers, UnderARegionEachRegionBandGivesItsOwnBands)
{
    Region region({{0, 6, {{0, 100, 255}}}, {9, 12, {{12, 14, 90}, {15, 18, 0}}}});
    painter.region = region.region;
    fill.SetRect(10, 0, 20, 16);
    EXPECT_EQ(Sweep(fill), "0-6: [10,20)=255; 9-12: [12,14)=90 [15,18):16,17,18");
    frame.SetFrame(10, 4, 17, 16, 2);
    EXPECT_EQ(Sweep(frame), "4-6: [10,17)=255; 9-12: [15,17):16,17");
    // Single pixels take the smaller of their cover and the region's.
    ASSERT_TRUE(fractional.SetRectF(11.5, 9.0, 16.5, 11.0));
    EXPECT_EQ(Sweep(fractional), "9-10: [12,14)=90 [15,17):16,17; 10-11: [12,14)=90 [15,17):16,17");
}

TEST_F(RectRasterizers, CoordinatesPastTheFixedPointRangeAreClampedNaNsRefused)
{
    painter.box = {0, 0, 20, 20};
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(fractional.SetRectF(std::nan(""), 0, 10, 10));
    EXPECT_EQ(Sweep(fractional), "");
    EXPECT_FALSE(fractional.SetRectF(0, 0, inf, 10));
    EXPECT_EQ(Sweep(fractional), "");
    // Far past every device: what shows is the same as for an edge just
    // outside the clip box.
    ASSERT_TRUE(fractional.SetRectF(-1e300, 2.5, 1e300, 4.0));
    EXPECT_EQ(Sweep(fractional), "2-3: [0,20)=128; 3-4: [0,20)=255");
    fill.SetRect(INT32_MIN, 3, INT32_MAX, 4);
    EXPECT_EQ(Sweep(fill), "3-4: [0,20)=255");
    frame.SetFrame(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX);
    EXPECT_EQ(Sweep(frame), "0-20: [0,20)=255");
    frame.SetFrame(-5, -5, 25, 25, -3);
    EXPECT_EQ(Sweep(frame), "") << "a negative width draws nothing";
}
