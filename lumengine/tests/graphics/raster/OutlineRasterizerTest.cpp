// The outline rasteriser: exact coverage of whole-pixel and half-pixel
// edges, the two fill rules, clipping to the box (with the winding of the
// parts outside), coverage regions, repeated sweeps, the command words
// that close or leave open a polygon, and outlines with coordinates beyond
// the 24.8 range or not finite at all.
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"

#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using lumrt::Cy_VGPainterClip;
using lumrt::Cy_VGRasterizer_Scanline;
using lumrt::Cy_VGTransform;
using rastertest::Coverage;
using rastertest::Region;
using rastertest::Sweep;

namespace {

struct Pt {
    double x, y;
};

struct OutlineRasterizer : ::testing::Test {
    Cy_VGPainterClip painter;
    Cy_VGTransform transform;
    Cy_VGRasterizer_Scanline ras{&painter, &transform};

    // One polygon; end is the word pushed after the last vertex (0: none).
    void Polygon(const std::vector<Pt>& pts, uint32_t end = lumrt::VGCmdClosePolyCCW)
    {
        for (size_t i = 0; i < pts.size(); ++i)
            ras.PushVertex(pts[i].x, pts[i].y, i == 0 ? lumrt::VGCmdMoveTo : lumrt::VGCmdLineTo);
        if (end)
            ras.PushVertex(0, 0, end);
    }
    void Square(double l, double t, double r, double b) { Polygon({{l, t}, {r, t}, {r, b}, {l, b}}); }
};

// Rows top..bottom - 1, one band each with the same spans.
std::string Rows(int top, int bottom, const std::string& spans)
{
    std::string text;
    for (int y = top; y < bottom; ++y)
        text += (y > top ? "; " : "") + std::to_string(y) + "-" + std::to_string(y + 1) + ": " + spans;
    return text;
}

std::vector<Pt> Pentagram(double cx, double cy, double r)
{
    std::vector<Pt> pts;
    for (int k = 0; k < 5; ++k) {
        const double a = (-90 + 144 * k) * M_PI / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

}  // namespace

TEST_F(OutlineRasterizer, AWholePixelSquareGivesOneFullSpanARow)
{
    Square(10, 10, 20, 20);
    EXPECT_EQ(Sweep(ras), Rows(10, 20, "[10,20)=255"));
}

TEST_F(OutlineRasterizer, HalfPixelEdgesGiveHalfCover)
{
    Square(10.5, 10, 20.5, 20);
    EXPECT_EQ(Sweep(ras), Rows(10, 20, "[10,11):128 [11,20)=255 [20,21):128"));
    ras.Reset();
    Square(10, 10.5, 12, 12.5);
    EXPECT_EQ(Sweep(ras), "10-11: [10,12)=128; 11-12: [10,12)=255; 12-13: [10,12)=128");
}

TEST_F(OutlineRasterizer, TheFillRuleDecidesOverlapsAndTheStarsCentre)
{
    struct Case {
        int32_t rule;
        int overlap, single, starCentre, starTip;
    } cases[] = {{Cy_VGRasterizer_Scanline::kFillEvenOdd, 0, 255, 0, 255},
                 {Cy_VGRasterizer_Scanline::kFillNonZero, 255, 255, 255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        ras.fillRule = c.rule;
        ras.Reset();
        Square(0, 0, 10, 10);
        Square(5, 5, 15, 15);  // same orientation: the overlap winds twice
        std::vector<uint8_t> px = Coverage(ras, 64, 64);
        EXPECT_EQ(px[7 * 64 + 7], c.overlap);
        EXPECT_EQ(px[2 * 64 + 2], c.single);
        EXPECT_EQ(px[12 * 64 + 12], c.single);

        ras.Reset();
        Polygon(Pentagram(32, 32, 30));
        px = Coverage(ras, 64, 64);
        EXPECT_EQ(px[32 * 64 + 32], c.starCentre);
        EXPECT_EQ(px[8 * 64 + 32], c.starTip);  // inside the top arm, winding 1
    }
}

TEST_F(OutlineRasterizer, AnOutlineWithinOnePixelRowOrColumnIsNotDrawn)
{
    Square(10, 10.25, 20, 10.75);
    EXPECT_EQ(Sweep(ras), "none");
    ras.Reset();
    Square(10.1, 5, 10.9, 30);
    EXPECT_EQ(Sweep(ras), "none");
    ras.Reset();
    EXPECT_EQ(Sweep(ras), "none") << "no outline at all";
}

TEST_F(OutlineRasterizer, OnlyAnEndWithTheCloseFlagClosesAPolygon)
{
    // Without its closing (left) edge the square's right edge winds alone,
    // and nothing lies to its right.
    struct Case {
        uint32_t end;
        bool closes;
    } cases[] = {{0, false}, {0x0F, false}, {0x4F, true}, {0x5F, true}, {0x6F, true}, {0x1F, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        ras.Reset();
        Polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, c.end);
        // A following move starts a new polygon and never closes the open one.
        Polygon({{40, 40}, {42, 40}, {42, 42}, {40, 42}});
        const std::string second = "; " + Rows(40, 42, "[40,42)=255");
        EXPECT_EQ(Sweep(ras), (c.closes ? Rows(10, 20, "[10,20)=255") + second : second.substr(2)));
    }
}

TEST_F(OutlineRasterizer, ThePartsOutsideTheClipBoxKeepTheirWinding)
{
    painter.box = {10, 5, 30, 15};
    ras.Reset();
    // Left of the box, right of it, and through its top and bottom.
    Square(0, 0, 20, 8);
    Square(25, 10, 50, 40);
    EXPECT_EQ(Sweep(ras), Rows(5, 8, "[10,20)=255") + "; " + Rows(10, 15, "[25,30)=255"));

    // A box edge at a fraction: the clip is on whole pixels, the edge inside.
    ras.Reset();
    Polygon({{0, 6}, {20.5, 6}, {20.5, 7}, {0, 7}});
    EXPECT_EQ(Sweep(ras), "6-7: [10,20)=255 [20,21):128");
}

TEST_F(OutlineRasterizer, AShapeAboveOrBelowTheClipBoxHasNoCells)
{
    painter.box = {0, 20, 50, 40};
    ras.Reset();
    Square(5, 5, 15, 15);
    EXPECT_EQ(Sweep(ras), "none");
    ras.Reset();
    Square(5, 45, 15, 55);
    EXPECT_EQ(Sweep(ras), "none");
    ras.Reset();
    Square(5, 38, 15, 55);
    EXPECT_EQ(Sweep(ras), Rows(38, 40, "[5,15)=255"));
}

TEST_F(OutlineRasterizer, ARegionMasksEachRowAndItsGapsStayEmpty)
{
    Square(10.5, 0, 20.5, 12);
    const std::string unclipped = Sweep(ras);

    Region plain({});
    painter.region = plain.region;
    EXPECT_EQ(Sweep(ras), unclipped) << "a plain-rectangle region clips like none";

    // Rows 3-5 are a gap; the per-pixel band's covers are column + 1.
    Region region({{0, 3, {{0, 100, 255}}}, {6, 8, {{0, 15, 100}}}, {8, 9, {{18, 22, 0}}}, {11, 30, {{0, 100, 255}}}});
    painter.region = region.region;
    EXPECT_EQ(Sweep(ras), Rows(0, 3, "[10,11):128 [11,20)=255 [20,21):128") + "; " +
                              Rows(6, 8, "[10,11):100 [11,15)=100") + "; 8-9: [18,21):19,20,21; " +
                              Rows(11, 12, "[10,11):128 [11,20)=255 [20,21):128"));
}

TEST_F(OutlineRasterizer, ASecondSweepGivesTheSameBands)
{
    Polygon(Pentagram(30, 30, 25));
    const std::string first = Sweep(ras);
    EXPECT_NE(first, "");
    EXPECT_EQ(Sweep(ras), first);
    Region region({{0, 20, {{0, 40, 200}}}, {25, 64, {{5, 50, 0}}}});
    painter.region = region.region;
    const std::string masked = Sweep(ras);
    EXPECT_EQ(Sweep(ras), masked);
}

TEST_F(OutlineRasterizer, AMoveAfterASweepStartsANewShapeUnderTheNewClipBox)
{
    Square(0, 0, 10, 10);
    ASSERT_EQ(Sweep(ras), Rows(0, 10, "[0,10)=255"));
    painter.box = {0, 0, 5, 5};
    Square(2, 2, 8, 8);
    EXPECT_EQ(Sweep(ras), Rows(2, 5, "[2,5)=255"));
}

TEST_F(OutlineRasterizer, ALineWithoutAMoveIsClippedAgainstTheNewClipBox)
{
    Square(0, 0, 10, 10);  // leaves the last point and the start at (0, 0)
    painter.box = {5, 5, 50, 50};
    ras.Reset();
    ras.PushVertex(20, 20, lumrt::VGCmdLineTo);
    ras.PushVertex(0, 20, lumrt::VGCmdLineTo);
    ras.PushVertex(0, 0, lumrt::VGCmdClosePolyCCW);
    const std::string unmoved = Sweep(ras);
    ras.Reset();
    Polygon({{0, 0}, {20, 20}, {0, 20}});
    EXPECT_EQ(unmoved, Sweep(ras));
}

TEST_F(OutlineRasterizer, VerticesGoThroughThePaintersTransform)
{
    transform.sx = 2;
    transform.sy = 2;
    transform.tx = 1;
    transform.Normalize();
    Square(2, 2, 4, 3);
    EXPECT_EQ(Sweep(ras), Rows(4, 6, "[5,9)=255"));
}

TEST_F(OutlineRasterizer, FixedPointLinesTakeTheLastPoint)
{
    ras.MoveToFixed(10 * 256, 10 * 256);
    ras.LineToFixed(20 * 256, 10 * 256);
    ras.LineToFixed(20 * 256, 12 * 256);
    ras.LineToFixed(10 * 256, 12 * 256);
    ras.LineToFixed(10 * 256, 10 * 256);
    EXPECT_EQ(Sweep(ras), Rows(10, 12, "[10,20)=255"));
}

TEST_F(OutlineRasterizer, CoordinatesBeyondTheFixedPointRangeAreCutNotOverflowed)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    // A triangle above the diagonal of the box, its corners near and far:
    // within the range, past it, and at the largest doubles.
    ras.Reset();
    Polygon({{-1000, -1000}, {1000, 1000}, {-1000, 1000}});
    const std::vector<uint8_t> near = Coverage(ras, 64, 64);
    ASSERT_EQ(near[10 * 64 + 5], 255);
    ASSERT_EQ(near[5 * 64 + 5], 128);
    ASSERT_EQ(near[5 * 64 + 10], 0);
    for (double far : {1e7, 1e12, 1e300, kMax}) {
        SCOPED_TRACE(far);
        ras.Reset();
        Polygon({{-far, -far}, {far, far}, {-far, far}});
        EXPECT_EQ(Coverage(ras, 64, 64), near);
    }
    // A rectangle reaching far out on the left, its left edge never seen.
    ras.Reset();
    Polygon({{-1e15, 10}, {30, 10}, {30, 20}, {-1e15, 20}});
    EXPECT_EQ(Sweep(ras), Rows(10, 20, "[0,30)=255"));
    // Fixed-point input at the ends of 32 bits and an unbounded clip box.
    painter.box = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    ras.Reset();
    ras.MoveToFixed(INT32_MIN, 10 * 256);
    ras.LineToFixed(INT32_MAX, 10 * 256);
    ras.LineToFixed(INT32_MAX, 12 * 256);
    ras.LineToFixed(INT32_MIN, 12 * 256);
    ras.LineToFixed(INT32_MIN, 10 * 256);
    ASSERT_TRUE(ras.PrepareScan());
    lumrt::Cy_VGScanlineBand band{};
    ASSERT_TRUE(ras.NextBand(band));
    EXPECT_EQ(rastertest::DescribeBand(band), "10-11: [-2097152,2097152)=255");
    band.Release();
}

TEST_F(OutlineRasterizer, AnEdgeOf16384PixelsAcrossIsHalvedOnce)
{
    // The long edge is split at its midpoint before its cells are walked;
    // drawn as two edges through that point, the coverage is the same.
    painter.box = {0, 0, 16400, 16};
    ras.Reset();
    Polygon({{0, 0}, {16384, 10}, {0, 10}});
    const std::vector<uint8_t> whole = Coverage(ras, 16400, 16);
    ras.Reset();
    Polygon({{0, 0}, {8192, 5}, {16384, 10}, {0, 10}});
    EXPECT_EQ(whole, Coverage(ras, 16400, 16));
    EXPECT_EQ(whole[9 * 16400 + 100], 255);
    EXPECT_EQ(whole[2 * 16400 + 16000], 0);
}

TEST_F(OutlineRasterizer, AVertexThatIsNotANumberSpoilsTheShape)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (Pt bad : {Pt{kNaN, 5}, Pt{5, kNaN}, Pt{kInf, 5}, Pt{5, -kInf}}) {
        ras.Reset();
        Polygon({{0, 0}, {10, 0}, bad, {0, 10}});
        EXPECT_EQ(Sweep(ras), "none");
        ras.Reset();
        Polygon({bad, {10, 0}, {10, 10}, {0, 10}});
        EXPECT_EQ(Sweep(ras), "none");
        // The next shape draws again.
        Square(0, 0, 2, 1);
        EXPECT_EQ(Sweep(ras), "0-1: [0,2)=255");
    }
    // A finite vertex that the transform sends to infinity.
    transform.sx = 1e300;
    transform.Normalize();
    ras.Reset();
    Square(0, 0, 1e10, 10);
    EXPECT_EQ(Sweep(ras), "none");
}

TEST_F(OutlineRasterizer, AWindingOfManyThousandsStaysExact)
{
    // One square traced 20,000 times: the sums pass 32 bits long before the
    // winding number does.
    ras.PushVertex(0, 0, lumrt::VGCmdMoveTo);
    for (int i = 0; i < 20000; ++i) {
        ras.PushVertex(10, 0, lumrt::VGCmdLineTo);
        ras.PushVertex(10, 10, lumrt::VGCmdLineTo);
        ras.PushVertex(0, 10, lumrt::VGCmdLineTo);
        ras.PushVertex(0, 0, lumrt::VGCmdLineTo);
    }
    ras.fillRule = Cy_VGRasterizer_Scanline::kFillNonZero;
    EXPECT_EQ(Sweep(ras), Rows(0, 10, "[0,10)=255"));
    ras.fillRule = Cy_VGRasterizer_Scanline::kFillEvenOdd;
    EXPECT_EQ(Sweep(ras), "");
}
