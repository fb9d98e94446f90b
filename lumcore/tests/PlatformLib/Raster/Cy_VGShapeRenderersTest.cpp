// The pixel-aligned shape renderers band by band: rectangles with holes,
// frames, rounded corners from the corner tables, dashed frames, dot grids
// and stored regions, each under the clip box and a clip region.
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGCornerTables.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Bands as text: "[first,end): x0-x1:c ..." with c the run coverage or the
// per-column bytes joined by '/'.
std::vector<std::string> Bands(Cy_VGRenderer& r)
{
    std::vector<std::string> out;
    if (!r.Rewind())
        return out;
    Cy_VGScanline band;
    while (r.Sweep(band)) {
        std::string s = "[" + std::to_string(band.firstRow) + "," + std::to_string(band.endRow) + "):";
        for (const Cy_VGSpan& span : band.spans) {
            s += " " + std::to_string(span.x0) + "-" + std::to_string(span.x1) + ":";
            if (span.cover) {
                s += std::to_string(span.cover);
            } else {
                for (int x = span.x0; x < span.x1; ++x)
                    s += (x > span.x0 ? "/" : "") + std::to_string(span.covers[x - span.x0]);
            }
        }
        out.push_back(s);
    }
    return out;
}

using Expect = std::vector<std::string>;

TEST(RectRenderer, ExclusionModes)
{
    struct Row {
        Cy_VGRect excluded;
        int mode;
        Expect bands;
    };
    const Row rows[] = {
        {{12, 12, 18, 18}, 4, {"[10,12): 10-20:255", "[12,18): 10-12:255 18-20:255", "[18,20): 10-20:255"}},
        {{5, 12, 25, 18}, 1, {"[10,12): 10-20:255", "[18,20): 10-20:255"}},
        {{14, 12, 25, 18}, 2, {"[10,12): 10-20:255", "[12,18): 10-14:255", "[18,20): 10-20:255"}},
        {{0, 0, 15, 30}, 3, {"[10,20): 15-20:255"}},
        {{30, 30, 40, 40}, 0, {"[10,20): 10-20:255"}},
    };
    for (const Row& row : rows) {
        Cy_VGRectRenderer r;
        r.SetRect(20, 20, 10, 10);  // normalised
        r.SetExcludedRect(row.excluded);
        EXPECT_EQ(r.exclusionMode, row.mode);
        EXPECT_EQ(Bands(r), row.bands) << row.mode;
    }
}

TEST(RectRenderer, ClipBoxAndRegion)
{
    Cy_VGRectRenderer r;
    r.SetRect(10, 10, 20, 20);
    r.clipBox = Cy_VGRect{12, 0, 15, 14};
    EXPECT_EQ(Bands(r), (Expect{"[10,14): 12-15:255"}));
    r.clipBox = Cy_VGRect{0, 25, 100, 100};  // below the box: no band
    EXPECT_TRUE(Bands(r).empty());

    // A region whose first row lies below the rectangle's first row moves
    // the first band down; bands end with each region row.
    Cy_VGRegion region;
    region.noRows = 0;
    Cy_VGScanline a;
    a.firstRow = 14;
    a.endRow = 16;
    a.AddRun(0, 12, 128);
    Cy_VGScanline b;
    b.firstRow = 16;
    b.endRow = 30;
    b.AddRun(15, 40, 255);
    region.rows = {a, b};
    r.clipBox = Cy_VGRect{0, 0, 16384, 16384};
    r.clipRegion = &region;
    EXPECT_EQ(Bands(r), (Expect{"[14,16): 10-12:128", "[16,20): 15-20:255"}));
}

TEST(FrameRenderer, ThreeBands)
{
    Cy_VGFrameRenderer f;
    f.SetBox(0, 0, 10, 10, 2, nullptr, 0);
    EXPECT_EQ(Bands(f), (Expect{"[0,2): 0-10:255", "[2,8): 0-2:255 8-10:255", "[8,10): 0-10:255"}));
}

TEST(CornerTables, DocumentedRows)
{
    const Cy_VGCornerTable* r1 = Cy_VGRoundFillTable(1);
    ASSERT_NE(r1, nullptr);
    ASSERT_EQ(r1->rowCount, 1);
    EXPECT_EQ(r1->rows[0].offset, 0);
    ASSERT_EQ(r1->rows[0].count, 1);
    EXPECT_EQ(r1->rows[0].bytes[0], 188);
    const Cy_VGCornerTable* r2 = Cy_VGRoundFillTable(2);
    ASSERT_EQ(r2->rowCount, 2);
    ASSERT_EQ(r2->rows[0].count, 2);
    EXPECT_EQ(r2->rows[0].bytes[0], 71);
    EXPECT_EQ(r2->rows[0].bytes[1], 224);
    ASSERT_EQ(r2->rows[1].count, 1);
    EXPECT_EQ(r2->rows[1].bytes[0], 218);
    const Cy_VGCornerTable* ring = Cy_VGRingTable(1);
    ASSERT_EQ(ring->rowCount, 2);
    EXPECT_EQ(ring->rows[1].bytes[0], 252);
    EXPECT_EQ(ring->rows[1].bytes[1], 23);
    EXPECT_EQ(Cy_VGFrameTable(1, 1)->rows[0].bytes[0], 238);
    EXPECT_EQ(Cy_VGFrameTable(1, 2)->rows[0].bytes[0], 193);
    EXPECT_EQ(Cy_VGFrameTable(2, 1)->rows[0].bytes[0], 224);
    EXPECT_EQ(Cy_VGFrameTable(2, 2)->rows[0].bytes[0], 128);
    EXPECT_EQ(Cy_VGRoundFillTable(25), nullptr);
    EXPECT_EQ(Cy_VGRingTable(0), nullptr);
    EXPECT_EQ(Cy_VGFrameTable(0, 1), nullptr);

    // Every generated row keeps its bytes inside the corner and leaves the
    // columns after them fully covered.
    for (int r = 1; r <= 24; ++r) {
        const Cy_VGCornerTable* t = Cy_VGRoundFillTable(r);
        ASSERT_EQ(t->rowCount, r);
        for (int i = 0; i < r; ++i)
            EXPECT_LE(t->rows[i].offset + t->rows[i].count, r) << r << "/" << i;
        if (r >= 4) {  // the corner pixel lies wholly outside such circles
            EXPECT_GT(t->rows[0].offset, 0) << r;
        }
    }
}

// Every table's rows, folded into one FNV-1a digest of their offsets,
// counts and bytes, stay as they were when all were built at once; the
// tables are built one by one as they are first asked for, in any order.
TEST(CornerTables, EveryTableKeepsItsRows)
{
    uint64_t digest = 1469598103934665603ull;
    const auto mix = [&digest](uint64_t value) {
        digest ^= value;
        digest *= 1099511628211ull;
    };
    const auto add = [&mix](const Cy_VGCornerTable* table) {
        ASSERT_NE(table, nullptr);
        mix(uint64_t(table->rowCount));
        for (int i = 0; i < table->rowCount; ++i) {
            mix(uint64_t(table->rows[i].offset));
            mix(uint64_t(table->rows[i].count));
            for (int j = 0; j < table->rows[i].count; ++j)
                mix(table->rows[i].bytes[j]);
        }
    };
    for (int r = 1; r <= 24; ++r)
        add(Cy_VGRoundFillTable(r));
    for (int r = 1; r <= 8; ++r)
        add(Cy_VGRingTable(r));
    for (int join = 1; join <= 2; ++join)
        for (int w = 1; w <= 8; ++w)
            add(Cy_VGFrameTable(join, w));
    EXPECT_EQ(digest, 2130369533252993704ull);
    // Asked again, a table is the same one.
    EXPECT_EQ(Cy_VGRingTable(3), Cy_VGRingTable(3));
}

TEST(RoundRectRenderer, CornersMirroredFromTheTable)
{
    Cy_VGRoundRectRenderer r;
    r.SetBox(0, 0, 10, 6, 0, Cy_VGRoundFillTable(2), 2);
    EXPECT_EQ(Bands(r), (Expect{
                            "[0,1): 0-2:71/224 2-8:255 8-10:224/71",
                            "[1,2): 0-1:218 1-9:255 9-10:218",
                            "[2,4): 0-10:255",
                            "[4,5): 0-1:218 1-9:255 9-10:218",
                            "[5,6): 0-2:71/224 2-8:255 8-10:224/71",
                        }));
    // A radius above half the box: the corner width is clamped and the
    // table row is cut at it, the reversed bytes starting accordingly.
    r.SetBox(0, 0, 3, 3, 0, Cy_VGRoundFillTable(2), 2);
    EXPECT_EQ(Bands(r), (Expect{"[0,1): 0-1:71 1-2:255 2-3:71", "[1,2): 0-3:255", "[2,3): 0-1:71 1-2:255 2-3:71"}));
}

TEST(RoundFrameRenderer, MiddleOnlyWithinTheBorder)
{
    Cy_VGRoundFrameRenderer r;
    r.SetBox(0, 0, 8, 8, 1, Cy_VGRoundFillTable(2), 2);
    EXPECT_EQ(Bands(r), (Expect{
                            "[0,1): 0-2:71/224 2-6:255 6-8:224/71",
                            "[1,2): 0-1:218 7-8:218",
                            "[2,6): 0-1:255 7-8:255",
                            "[6,7): 0-1:218 7-8:218",
                            "[7,8): 0-2:71/224 2-6:255 6-8:224/71",
                        }));
}

TEST(DashFrameRenderer, PatternRunsClockwise)
{
    Cy_VGDashPattern pattern;
    pattern.count = 2;
    pattern.period = 4;
    pattern.lengths[0] = 2;
    pattern.lengths[1] = 2;
    Cy_VGDashFrameRenderer r;
    r.SetBox(0, 0, 10, 6, 1, nullptr, 0);
    r.SetPattern(&pattern);
    EXPECT_EQ(r.rightStart, 2);
    EXPECT_EQ(r.bottomStart, 0);
    EXPECT_EQ(r.leftStart, 0);
    EXPECT_EQ(Bands(r), (Expect{
                            "[0,1): 0-2:255 4-6:255 8-10:255",
                            "[3,4): 0-1:255 9-10:255",
                            "[4,5): 0-1:255 9-10:255",
                            "[5,6): 2-4:255 6-8:255",
                        }));
    // Starting the clip below the top keeps the sides' pattern in step.
    r.clipBox = Cy_VGRect{0, 3, 100, 100};
    EXPECT_EQ(Bands(r), (Expect{"[3,4): 0-1:255 9-10:255", "[4,5): 0-1:255 9-10:255", "[5,6): 2-4:255 6-8:255"}));
    // A pattern without length draws nothing rather than looping.
    Cy_VGDashPattern empty;
    empty.count = 2;
    r.SetPattern(&empty);
    EXPECT_FALSE(r.Rewind());
}

TEST(DotGridRenderer, DotsAtEveryStep)
{
    Cy_VGDotGridRenderer g;
    g.SetBox(0, 0, 10, 10, 3, nullptr, 0);
    g.secondValue = 3;
    const Expect dots{"[3,4): 3-4:255 6-7:255 9-10:255", "[6,7): 3-4:255 6-7:255 9-10:255",
                      "[9,10): 3-4:255 6-7:255 9-10:255"};
    EXPECT_EQ(Bands(g), dots);
    g.clipBox = Cy_VGRect{4, 3, 100, 100};  // still row 3; columns from 4
    EXPECT_EQ(Bands(g), (Expect{"[3,4): 6-7:255 9-10:255", "[6,7): 6-7:255 9-10:255", "[9,10): 6-7:255 9-10:255"}));
    g.secondValue = 0;
    EXPECT_FALSE(g.Rewind());
}

TEST(RegionRenderer, GapsStayEmpty)
{
    Cy_VGRegion stored;
    stored.noRows = 0;
    Cy_VGScanline first;
    first.firstRow = 0;
    first.endRow = 3;
    first.AddRun(2, 6, 255);
    Cy_VGScanline second;
    second.firstRow = 5;
    second.endRow = 8;
    second.AddCell(1, 40);
    second.AddCell(2, 80);
    stored.rows = {first, second};
    stored.box = Cy_VGRect{1, 0, 6, 8};
    Cy_VGRegionRenderer r;
    r.region = &stored;
    EXPECT_EQ(Bands(r), (Expect{"[0,3): 2-6:255", "[5,8): 1-3:40/80"}));

    // Through a clip region the rows and coverages are intersected.
    Cy_VGRegion clip;
    clip.noRows = 0;
    Cy_VGScanline c;
    c.firstRow = 2;
    c.endRow = 6;
    c.AddRun(0, 4, 128);
    clip.rows = {c};
    r.clipRegion = &clip;
    EXPECT_EQ(Bands(r), (Expect{"[2,3): 2-4:128", "[5,6): 1-3:20/40"}));
    r.region = nullptr;
    EXPECT_FALSE(r.Rewind());
}

TEST(RegionFromRenderer, MergesEqualBandsAndBoundsTheRows)
{
    Cy_VGRectRenderer r;
    r.SetRect(10, 10, 20, 20);
    r.SetExcludedRect(Cy_VGRect{12, 12, 18, 18});
    const auto region = Cy_VGRegionFromRenderer(r);
    ASSERT_EQ(region->rows.size(), 3u);
    EXPECT_EQ(region->box.left, 10);
    EXPECT_EQ(region->box.top, 10);
    EXPECT_EQ(region->box.right, 20);
    EXPECT_EQ(region->box.bottom, 20);

    Cy_VGFrameRenderer f;
    f.SetBox(0, 0, 10, 10, 5, nullptr, 0);  // two equal full bands meet
    EXPECT_EQ(Cy_VGRegionFromRenderer(f)->rows.size(), 1u);

    Cy_VGRectRenderer none;
    none.SetRect(5, 5, 5, 9);
    const auto empty = Cy_VGRegionFromRenderer(none);
    EXPECT_EQ(empty->noRows, 1);
    EXPECT_EQ(empty->box.right, 0);
}

}  // namespace
