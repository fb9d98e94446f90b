// Region set operations: the cover formulas, the row walk that splits and
// merges bands, bands far past two thousand spans, and the mask drawing
// that stays inside its bitmap.
#include "lumpaint/PlatformLib/Raster/Cy_VGRegionOps.h"

#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks intersection, union and subtraction on small hand-made regions, then the drawing of a
// region into a one-byte mask. Tests write their input as bands of half-open row and column
// ranges, which MakeRegion turns into a region. ExpectBands compares a result with bands written
// the same way, so a missing split or merge shows up as a wrong count. Where covers differ by
// column, the results are read through CoverageAt instead.
struct Run {
    int32_t x0, x1, cover;
};

struct Band {
    int32_t y0, y1;
    std::vector<Run> runs;
};

Cy_VGRegion MakeRegion(const std::vector<Band>& bands)
{
    Cy_VGRegion r;
    for (const Band& b : bands) {
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is filled completely first.
        Cy_VGScanline& row = r.rows.emplace_back();
        row.firstRow = b.y0;
        row.endRow = b.y1;
        for (const Run& run : b.runs)
            row.AddRun(run.x0, run.x1, run.cover);
    }
    r.noRows = r.rows.empty() ? 1 : 0;
    return r;
}

void ExpectBands(const Cy_VGRegion& r, const std::vector<Band>& want)
{
    // Sizes are asserted before anything is indexed. A failed assertion leaves only this helper,
    // and the calling test goes on.
    ASSERT_EQ(r.rows.size(), want.size());
    EXPECT_EQ(r.noRows, want.empty() ? 1 : 0);
    for (size_t i = 0; i < want.size(); ++i) {
        const Cy_VGScanline& row = r.rows[i];
        EXPECT_EQ(row.firstRow, want[i].y0) << i;
        EXPECT_EQ(row.endRow, want[i].y1) << i;
        ASSERT_EQ(row.spans.size(), want[i].runs.size()) << i;
        for (size_t j = 0; j < row.spans.size(); ++j) {
            EXPECT_EQ(row.spans[j].x0, want[i].runs[j].x0) << i << "/" << j;
            EXPECT_EQ(row.spans[j].x1, want[i].runs[j].x1) << i << "/" << j;
            EXPECT_EQ(row.spans[j].cover, want[i].runs[j].cover) << i << "/" << j;
        }
    }
}

enum Op { kIntersect, kUnite, kSubtract };

std::unique_ptr<Cy_VGRegion> Apply(Op op, const Cy_VGRegion& a, const Cy_VGRegion& b)
{
    switch (op) {
    case kIntersect: return Cy_VGRegionOps::Intersect(a, b);
    case kUnite: return Cy_VGRegionOps::Unite(a, b);
    case kSubtract: break;
    }
    return Cy_VGRegionOps::Subtract(a, b);
}

TEST(VGRegionOps, CoversOfOneSquare)
{
    struct Row {
        Op op;
        int a, b, want;  // want 0: empty result
    };
    // The wanted covers follow from a product divided by 255 and truncated: 128 * 128 / 255 gives
    // 64, so the union is 128 + 128 - 64 = 192. Subtracting 64 from 200 takes off 200 * 64 / 255 =
    // 50 and leaves 150.
    const Row rows[] = {
        {kIntersect, 128, 128, 64}, {kIntersect, 128, 255, 128}, {kIntersect, 255, 255, 255},
        {kUnite, 128, 128, 192},    {kUnite, 255, 7, 255},       {kSubtract, 255, 255, 0},
        {kSubtract, 200, 64, 150},
    };
    for (const Row& r : rows) {
        const Cy_VGRegion a = MakeRegion({{0, 4, {{0, 4, r.a}}}});
        const Cy_VGRegion b = MakeRegion({{0, 4, {{0, 4, r.b}}}});
        const auto out = Apply(r.op, a, b);
        if (r.want == 0)
            ExpectBands(*out, {});
        else
            ExpectBands(*out, {{0, 4, {{0, 4, r.want}}}});
        // The result's box is not narrowed to columns 0 to 4, and an empty result keeps the wide
        // box too.
        EXPECT_EQ(out->box.right, 16384);
    }
}

TEST(VGRegionOps, RowAndColumnWalks)
{
    const Cy_VGRegion a = MakeRegion({{0, 10, {{0, 10, 255}}}});
    const Cy_VGRegion b = MakeRegion({{5, 15, {{5, 15, 255}}}});
    // The row edges 0, 5, 10 and 15 cut the union into three bands. In the middle one, 0-10 and
    // 5-15 have equal covers and join into one run.
    ExpectBands(*Cy_VGRegionOps::Unite(a, b), {{0, 5, {{0, 10, 255}}}, {5, 10, {{0, 15, 255}}}, {10, 15, {{5, 15, 255}}}});
    // Rows 10 to 15 belong to b alone, so they leave no band at all, not an empty one.
    ExpectBands(*Cy_VGRegionOps::Subtract(a, b), {{0, 5, {{0, 10, 255}}}, {5, 10, {{0, 5, 255}}}});
    ExpectBands(*Cy_VGRegionOps::Intersect(a, b), {{5, 10, {{5, 10, 255}}}});
    ExpectBands(*Cy_VGRegionOps::Subtract(b, a), {{5, 10, {{10, 15, 255}}}, {10, 15, {{5, 15, 255}}}});

    // Touching at a row boundary with the same spans: one band.
    const Cy_VGRegion below = MakeRegion({{10, 20, {{0, 10, 255}}}});
    ExpectBands(*Cy_VGRegionOps::Unite(a, below), {{0, 20, {{0, 10, 255}}}});

    // Per-pixel covers meet a solid run column by column.
    Cy_VGRegion pixels;
    Cy_VGScanline& row = pixels.rows.emplace_back();
    row.endRow = 1;
    for (int x = 0; x < 4; ++x)
        row.AddCell(x, 100);
    pixels.noRows = 0;
    const Cy_VGRegion solid = MakeRegion({{0, 1, {{2, 6, 128}}}});
    const auto u = Cy_VGRegionOps::Unite(pixels, solid);
    // The index is carried from column to column in ascending order, and goes back to 0 before
    // another region is read.
    int32_t index = 0;
    // Columns 2 and 3 lie under both: 100 + 128 - 100 * 128 / 255 = 228 - 50 = 178.
    const uint8_t want[6] = {100, 100, 178, 178, 128, 128};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(u->rows.at(0).CoverageAt(x, index), want[x]) << x;
    const auto d = Cy_VGRegionOps::Subtract(pixels, solid);
    index = 0;
    const uint8_t left[4] = {100, 100, 50, 50};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(d->rows.at(0).CoverageAt(x, index), left[x]) << x;
    // Columns 4 and 5 are only in the subtracted run, so they must not lengthen the result.
    EXPECT_EQ(d->rows.at(0).spans.back().x1, 4);
}

TEST(VGRegionOps, BandsKeepEverySpanPastTwoThousand)
{
    Band many{0, 2, {}};
    for (int i = 0; i < 3000; ++i)
        many.runs.push_back({4 * i, 4 * i + 2, 255});
    const Cy_VGRegion a = MakeRegion({many});
    const Cy_VGRegion whole = MakeRegion({{0, 2, {{0, 20000, 255}}}});
    for (Op op : {kIntersect, kUnite}) {
        const auto out = Apply(op, a, whole);
        ASSERT_EQ(out->rows.size(), 1u);
        // Each span survives the intersection, while the union is fully covered from 0 to 20000
        // and collapses into one span.
        EXPECT_EQ(out->rows[0].spans.size(), op == kIntersect ? 3000u : 1u);
    }
    const auto cut = Cy_VGRegionOps::Subtract(whole, a);
    ASSERT_EQ(cut->rows.size(), 1u);
    // There are 2999 gaps between the spans, plus the tail from 11998; nothing is left before
    // column 2.
    EXPECT_EQ(cut->rows[0].spans.size(), 3000u);  // the gaps, the last one to 20000
    EXPECT_EQ(cut->rows[0].spans.back().x1, 20000);
}

TEST(VGRegionOps, RenderToMaskStaysInsideTheBitmap)
{
    Cy_CanvasOwnBitmap mask;
    ASSERT_TRUE(mask.Create(5, 3, 1, 0xEE));
    ASSERT_EQ(mask.rowLength, 8);
    // Both runs and the first band overhang the 5 by 3 mask: -2 to 2 is cut to columns 0 and 1, 3
    // to 10 to columns 3 and 4. The second band lies wholly below it.
    Cy_VGRegion r = MakeRegion({{-1, 2, {{-2, 2, 9}, {3, 10, 7}}}, {100, 200, {{0, 5, 1}}}});
    ASSERT_TRUE(Cy_VGRegionOps::RenderToMask(r, &mask));
    // Pixels outside the region become 0, so the old fill is cleared there, but the three padding
    // bytes of each row keep 0xEE.
    const uint8_t want[3][8] = {{9, 9, 0, 7, 7, 0xEE, 0xEE, 0xEE},
                                {9, 9, 0, 7, 7, 0xEE, 0xEE, 0xEE},
                                {0, 0, 0, 0, 0, 0xEE, 0xEE, 0xEE}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(mask.pixels[y * 8 + x], want[y][x]) << y << "," << x;

    Cy_CanvasOwnBitmap colour;
    ASSERT_TRUE(colour.Create(2, 2, 4, 0));
    // A bitmap with four bytes per pixel is refused, as is a null one.
    EXPECT_FALSE(Cy_VGRegionOps::RenderToMask(r, &colour));
    EXPECT_FALSE(Cy_VGRegionOps::RenderToMask(r, nullptr));
}

}  // namespace
