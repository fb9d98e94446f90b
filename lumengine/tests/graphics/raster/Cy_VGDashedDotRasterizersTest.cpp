// The dashed frame and the dot grid: the pattern running around the
// frame, the snapping of each side to the start of its dash or gap,
// patterns that cannot walk, grid rows against the clip box and region
// gaps.
#include "lumengine/graphics/raster/Cy_VGRasterizer_DashedRectangle.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_DotGrid.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_FillRect.h"

#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using lumrt::Cy_VGFrameDashes;
using lumrt::Cy_VGPainterClip;
using lumrt::Cy_VGTransform;
using rastertest::Region;
using rastertest::Sweep;

namespace {

struct DashedDot : ::testing::Test {
    Cy_VGPainterClip painter;
    Cy_VGTransform transform;
    lumrt::Cy_VGRasterizer_DashedRectangle dashed{&painter, &transform};
    lumrt::Cy_VGRasterizer_DotGrid grid{&painter, &transform};
};

// The bands of rows [from, to) of a sweep's text.
std::string Rows(const std::string& sweep, int from, int to)
{
    std::string out;
    size_t at = 0;
    while (at < sweep.size()) {
        size_t end = sweep.find("; ", at);
        if (end == std::string::npos)
            end = sweep.size();
        const std::string band = sweep.substr(at, end - at);
        const int top = std::stoi(band);
        if (top >= from && top < to)
            out += (out.empty() ? "" : "; ") + band;
        at = end + 2;
    }
    return out;
}

}  // namespace

TEST_F(DashedDot, ThePatternRunsOnAroundTheFrame)
{
    const int32_t lengths[] = {4, 2};
    Cy_VGFrameDashes pattern{2, 0, 6, lengths};
    ASSERT_TRUE(dashed.SetDashedFrame(0, 0, 20, 10, 1, pattern));
    const std::string sweep = Sweep(dashed);
    EXPECT_EQ(Rows(sweep, 0, 1), "0-1: [0,4)=255 [6,10)=255 [12,16)=255 [18,20)=255");
    // The right side starts at position 20 mod 6 = 2, snapped to the start
    // of the dash holding it: rows 1-4 drawn, 5-6 a gap, 7-8 drawn. The
    // bottom side (from phase 0) and the left side (from phase 4, the
    // first dash) read the pattern backwards from its end.
    std::string right;
    for (int y = 1; y < 9; ++y)
        right += Rows(sweep, y, y + 1).find("[19,20)") != std::string::npos ? '#' : '.';
    EXPECT_EQ(right, "####..##");
    EXPECT_EQ(sweep,
              "0-1: [0,4)=255 [6,10)=255 [12,16)=255 [18,20)=255; 1-2: [0,1)=255 [19,20)=255; "
              "2-3: [0,1)=255 [19,20)=255; 3-4: [0,1)=255 [19,20)=255; 4-5: [0,1)=255 [19,20)=255; "
              "7-8: [0,1)=255 [19,20)=255; 8-9: [0,1)=255 [19,20)=255; 9-10: [2,6)=255 [8,12)=255 [14,18)=255");

    // Offset 3 lies inside the first dash: the top side starts with all of
    // it, not with its last pixel.
    pattern.offset = 3;
    ASSERT_TRUE(dashed.SetDashedFrame(0, 0, 20, 10, 1, pattern));
    EXPECT_EQ(Rows(Sweep(dashed), 0, 1), "0-1: [0,4)=255 [6,10)=255 [12,16)=255 [18,20)=255");
    EXPECT_EQ(Sweep(dashed), Sweep(dashed)) << "a second sweep starts the sides afresh";
}

TEST_F(DashedDot, APatternThatCannotWalkDrawsTheFrameSolid)
{
    lumrt::Cy_VGRasterizer_SimpleRect solid{&painter, &transform};
    solid.SetFrame(0, 0, 20, 10, 2);
    const std::vector<uint8_t> expected = rastertest::Coverage(solid, 20, 10);
    const int32_t zero[] = {4, 0};
    const int32_t negative[] = {4, -2};
    const int32_t good[] = {4, 2};
    const Cy_VGFrameDashes cases[] = {
        {2, 0, 4, zero},      // a zero entry would never move on
        {2, 0, 2, negative},  // nor would a negative one
        {0, 0, 0, good},      // no entries
        {2, 0, 0, good},      // a total that is not the sum: a zero period
        {2, 0, 6, nullptr},
    };
    for (const Cy_VGFrameDashes& pattern : cases) {
        EXPECT_FALSE(dashed.SetDashedFrame(0, 0, 20, 10, 2, pattern));
        EXPECT_EQ(rastertest::Coverage(dashed, 20, 10), expected);
    }
}

TEST_F(DashedDot, HugeFramesAndOffsetsStayQuick)
{
    // The walk steps over the periods left of the clip box at once and
    // stops at its right edge; a huge offset is taken modulo the period.
    const int32_t lengths[] = {1, 1};
    Cy_VGFrameDashes pattern{2, INT32_MAX, 2, lengths};
    painter.box = {0, 0, 8, 4};
    ASSERT_TRUE(dashed.SetDashedFrame(INT32_MIN, 0, INT32_MAX, INT32_MAX, 1, pattern));
    const std::string sweep = Sweep(dashed);
    EXPECT_EQ(Rows(sweep, 0, 1), "0-1: [0,1)=255 [2,3)=255 [4,5)=255 [6,7)=255");
}

TEST_F(DashedDot, TheDotGridStartsOnItsFirstRowInsideTheClipBox)
{
    struct Case {
        int clipTop;
        int firstRow;
    } cases[] = {{20, 20}, {10, 10}, {5, 10}, {0, 10}, {21, 30}};
    for (const Case& c : cases) {
        painter.box = {0, c.clipTop, 16384, 16384};
        ASSERT_TRUE(grid.SetDotGrid(0, 0, 100, 100, 10, 10));
        ASSERT_TRUE(grid.PrepareScan());
        EXPECT_EQ(grid.CurrentRow(), c.firstRow) << "clip top " << c.clipTop;
    }
    painter.box = {15, 85, 16384, 16384};
    EXPECT_EQ(Sweep(grid), "90-91: [20,21):255 [30,31):255 [40,41):255 [50,51):255 [60,61):255 [70,71):255 "
                           "[80,81):255 [90,91):255");
}

TEST_F(DashedDot, DotRowsInARegionGapAreSkipped)
{
    // Rows 10 and 30 lie in gaps; row 20 takes the region's covers.
    Region region({{0, 5, {{0, 100, 255}}}, {15, 25, {{0, 25, 0}, {40, 60, 90}}}, {35, 36, {{0, 100, 255}}}});
    painter.region = region.region;
    ASSERT_TRUE(grid.SetDotGrid(0, 0, 50, 45, 10, 10));
    EXPECT_EQ(Sweep(grid), "20-21: [10,11):11 [20,21):21 [40,41)=90");
}

TEST_F(DashedDot, ZeroGridStepsGiveNoDots)
{
    EXPECT_FALSE(grid.SetDotGrid(0, 0, 100, 100, 0, 10));
    EXPECT_EQ(Sweep(grid), "");
    EXPECT_FALSE(grid.SetDotGrid(0, 0, 100, 100, 10, -1));
    EXPECT_EQ(Sweep(grid), "");
}
