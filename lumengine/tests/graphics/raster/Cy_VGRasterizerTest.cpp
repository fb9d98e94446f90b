// The rasteriser base: the clip-region walk every shape class shares
// (gaps, band boundaries, plain-rectangle regions, the end of the region)
// and the emptying of a band between calls, through a minimal rectangle
// rasteriser built on it.
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <algorithm>

using lumrt::Cy_VGPainterClip;
using lumrt::Cy_VGScanlineBand;
using lumrt::Cy_VGTransform;
using rastertest::Region;
using rastertest::Sweep;

namespace {

// A whole-pixel rectangle of one cover, clipped and masked as every shape
// class does it.
class BoxRasterizer : public lumrt::Cy_VGRasterizer
{
public:
    BoxRasterizer(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer(painter, transform)
    {
    }
    void SetBox(int l, int t, int r, int b)
    {
        m_l = l, m_t = t, m_r = r, m_b = b;
    }
    // StartSweep sets the row that NextBand resumes from: the box's top, or the clip box's top if
    // that is lower down. It fails when the box's top is at or past the clip box's exclusive
    // bottom.
    bool PrepareScan() override
    {
        return StartSweep(m_t);
    }
    // Each call gives one band with the same covers on all its rows, from m_currentRow down to the
    // nearest of the box's bottom, the clip box's bottom and the end of the region band.
    // PrepareScan must come first, as it sets that row.
    bool NextBand(Cy_VGScanlineBand& band) override
    {
        // Emptying comes before the row check, so a call that returns false also leaves no old
        // spans behind.
        EmptyBand(band);
        const int32_t limit = std::min(ClipBox().bottom, m_b);
        if (m_currentRow >= limit)
            return false;
        int32_t end = limit;
        const Cy_VGScanlineBand* mask = nullptr;
        if (ClipRegion()) {
            mask = WalkRegion(limit);
            if (!mask)
                return false;
            end = std::min(end, mask->bottom);
        }
        // Read only after WalkRegion, which moves m_currentRow down past a gap to the region band
        // it returns.
        band.top = m_currentRow;
        band.bottom = end;
        if (mask) {
            int32_t cursor = 0;
            band.AddSpanMasked(*mask, cursor, std::max(m_l, ClipBox().left), std::min(m_r, ClipBox().right), 200);
        } else {
            band.AddSpanClipped(ClipBox().left, ClipBox().right, m_l, m_r, 200);
        }
        // The row must move on before the recursive call. A region band that misses the box's
        // columns leaves the count at 0, and the next call then looks further down instead of
        // repeating the same rows.
        m_currentRow = end;
        return band.count > 0 || NextBand(band);
    }

private:
    int m_l = 0, m_t = 0, m_r = 0, m_b = 0;
};

struct RasterizerBase : ::testing::Test {
    Cy_VGPainterClip painter;
    Cy_VGTransform transform;
    // The rasteriser holds pointers to the two members above, so a test can change the painter
    // between sweeps without building a new box.
    BoxRasterizer box{&painter, &transform};
};

}  // namespace

TEST_F(RasterizerBase, AShapeAboveTheClipBoxStartsButGivesNoBandOneBelowDoesNotStart)
{
    painter.box = {0, 20, 50, 40};
    box.SetBox(0, 5, 10, 15);
    ASSERT_TRUE(box.PrepareScan());
    EXPECT_EQ(box.CurrentRow(), 20);
    Cy_VGScanlineBand band{};
    // The sweep starts at row 20, but its limit is min(40, 15) = 15, so the first call already
    // ends it.
    EXPECT_FALSE(box.NextBand(band));
    box.SetBox(0, 40, 10, 45);
    EXPECT_FALSE(box.PrepareScan());
    box.SetBox(0, 39, 10, 45);
    EXPECT_EQ(Sweep(box), "39-40: [0,10)=200");
}

TEST_F(RasterizerBase, ARegionWithGapsGivesNoBandInAGapAndNoBandAcrossARegionBand)
{
    // Rows 6-8 and 12-19 are gaps; the per-pixel band's covers are
    // column + 1, below the box's 200.
    Region region({{0, 4, {{0, 100, 255}}}, {4, 6, {{12, 14, 90}}}, {9, 12, {{8, 12, 0}}}, {20, 30, {{0, 100, 255}}}});
    painter.region = region.region;
    box.SetBox(10, 2, 15, 25);
    EXPECT_EQ(Sweep(box), "2-4: [10,15)=200; 4-6: [12,14)=90; 9-12: [10,12):11,12; 20-25: [10,15)=200");
}

TEST_F(RasterizerBase, APlainRectangleRegionClipsLikeNoRegion)
{
    box.SetBox(-5, -5, 30, 40);
    painter.box = {2, 3, 20, 30};
    const std::string without = Sweep(box);
    Region plain({});
    ASSERT_EQ(plain.region->plainRect, 1);
    painter.region = plain.region;
    EXPECT_EQ(Sweep(box), without);
    EXPECT_EQ(without, "3-30: [2,20)=200");
}

TEST_F(RasterizerBase, TheSweepEndsWithTheRegionOrTheClipBox)
{
    Region region({{0, 5, {{0, 50, 255}}}, {40, 50, {{0, 50, 255}}}});
    painter.region = region.region;
    painter.box = {0, 0, 50, 30};
    box.SetBox(0, 0, 50, 50);
    // The second region band lies below the clip box: the walk stops.
    EXPECT_EQ(Sweep(box), "0-5: [0,50)=200");
    painter.box = {0, 0, 50, 60};
    // Row 6 lies in the gap between 5 and 40, so the walk moves the first band's top to 40.
    box.SetBox(0, 6, 50, 50);
    EXPECT_EQ(Sweep(box), "40-50: [0,50)=200");
    box.SetBox(0, 6, 50, 30);
    EXPECT_EQ(Sweep(box), "") << "the shape ends in the gap";
}

TEST_F(RasterizerBase, ABandIsEmptiedBeforeEachFillAndKeepsItsArray)
{
    Cy_VGScanlineBand band{};
    // Leftover spans with cover 7 make the band dirty and allocate its array before the sweep.
    band.AddSpan(0, 5, 7);
    band.AddSpan(6, 9, 7);
    lumrt::Cy_VGSpan** array = band.spans;
    box.SetBox(0, 0, 4, 4);
    ASSERT_TRUE(box.PrepareScan());
    ASSERT_TRUE(box.NextBand(band));
    EXPECT_EQ(rastertest::DescribeBand(band), "0-4: [0,4)=200");
    EXPECT_EQ(band.spans, array);
    EXPECT_FALSE(box.NextBand(band));
    EXPECT_EQ(band.count, 0);
    // Emptying a band keeps its array, so the caller has to release it after the last call.
    band.Release();
}
