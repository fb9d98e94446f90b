// Scan conversion of paths: exact coverage of pixel-aligned shapes, the
// degenerate-box rule, fill rules, path states, clipping to the box and to
// a region, edges beyond the box's sides, the cell bound that follows the
// box's area, the halving of very wide edges, coverage by pixel centres,
// the grid that long paths move into (or start in) with its column steps
// for upright edges, and the blend loop drawing the result into a surface.
// Also the scan-line building blocks the renderers share.
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Rows = std::map<int, std::map<int, int>>;  // row -> column -> coverage

Rows Collect(Cy_VGRenderer& r)
{
    Rows rows;
    if (!r.Rewind())
        return rows;
    Cy_VGScanline band;
    while (r.Sweep(band)) {
        EXPECT_FALSE(band.spans.empty());
        for (int y = band.firstRow; y < band.endRow; ++y)
            for (const Cy_VGSpan& s : band.spans)
                for (int x = s.x0; x < s.x1; ++x)
                    rows[y][x] = s.At(x);
    }
    return rows;
}

void Polygon(Cy_VGPathRenderer& p, std::initializer_list<std::pair<double, double>> pts, bool close = true)
{
    bool first = true;
    for (auto [x, y] : pts) {
        p.AddVertex(x, y, first ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
        first = false;
    }
    if (close)
        p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
}

void Rect(Cy_VGPathRenderer& p, double l, double t, double r, double b)
{
    Polygon(p, {{l, t}, {r, t}, {r, b}, {l, b}});
}

TEST(PathRenderer, PixelAlignedRectangleIsExact)
{
    Cy_VGPathRenderer p;
    Rect(p, 10.0, 5.0, 20.0, 8.0);
    ASSERT_TRUE(p.Rewind());
    Cy_VGScanline band;
    for (int y = 5; y < 8; ++y) {
        ASSERT_TRUE(p.Sweep(band));
        EXPECT_EQ(band.firstRow, y);
        EXPECT_EQ(band.endRow, y + 1);
        ASSERT_EQ(band.SpanCount(), 1);
        EXPECT_EQ(band.spans[0].x0, 10);
        EXPECT_EQ(band.spans[0].x1, 20);
        EXPECT_EQ(band.spans[0].cover, 255);
    }
    EXPECT_FALSE(p.Sweep(band));
}

TEST(PathRenderer, ThinShapesAndPartialCoverage)
{
    Cy_VGPathRenderer p;
    Rect(p, 10.2, 0, 10.8, 10);  // inside one pixel column
    EXPECT_FALSE(p.Rewind());
    Rect(p, 0, 3.25, 10, 3.75);  // inside one pixel row
    EXPECT_FALSE(p.Rewind());

    // Half-pixel edges: columns 10 and 19 half covered, rows likewise.
    Rect(p, 10.5, 2.5, 19.5, 6);
    const Rows rows = Collect(p);
    EXPECT_EQ(rows.at(3).at(10), 128);
    EXPECT_EQ(rows.at(3).at(11), 255);
    EXPECT_EQ(rows.at(3).at(19), 128);
    EXPECT_EQ(rows.at(2).at(11), 128);
    EXPECT_EQ(rows.at(2).at(10), 64);
    EXPECT_EQ(rows.count(6), 0u);
}

TEST(PathRenderer, FillRules)
{
    for (int rule : {Cy_VGPathRenderer::kEvenOdd, Cy_VGPathRenderer::kNonZero}) {
        Cy_VGPathRenderer p;
        p.fillRule = rule;
        Rect(p, 0, 0, 10, 10);
        Rect(p, 0, 0, 10, 10);  // a second sub-path before any sweep
        const Rows rows = Collect(p);
        if (rule == Cy_VGPathRenderer::kEvenOdd) {
            EXPECT_TRUE(rows.empty());
        } else {
            ASSERT_EQ(rows.size(), 10u);
            for (const auto& [y, cols] : rows) {
                ASSERT_EQ(cols.size(), 10u) << y;
                for (auto [x, c] : cols)
                    EXPECT_EQ(c, 255) << x << "," << y;
            }
        }
    }
    // A sweep ends the path: the next move-to starts over.
    Cy_VGPathRenderer p;
    Rect(p, 0, 0, 10, 10);
    Collect(p);
    Rect(p, 20, 0, 30, 10);
    const Rows rows = Collect(p);
    EXPECT_EQ(rows.at(0).count(5), 0u);
    EXPECT_EQ(rows.at(0).at(25), 255);
}

TEST(PathRenderer, LineToAfterCloseContinuesFromTheStart)
{
    Cy_VGPathRenderer p;
    p.AddVertex(0, 0, Cy_VGPathRenderer::kMoveTo);
    p.AddVertex(10, 0, 2);
    p.AddVertex(10, 10, 2);
    p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose | 0x10);
    p.AddVertex(0, 10, 2);  // from (0, 0), not from (10, 10)
    p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    const Rows rows = Collect(p);
    EXPECT_EQ(rows.at(8).count(2), 0u);  // below the diagonal: not covered
    EXPECT_EQ(rows.at(2).at(8), 255);
    // A close without a line-to since the move-to does nothing.
    Cy_VGPathRenderer q;
    q.AddVertex(5, 5, Cy_VGPathRenderer::kMoveTo);
    q.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    EXPECT_FALSE(q.Rewind());
}

TEST(PathRenderer, ClipBox)
{
    Cy_VGPathRenderer p;
    p.clipBox = Cy_VGRect{0, 0, 50, 50};
    Rect(p, 60, 10, 80, 20);  // wholly right of the box
    EXPECT_TRUE(Collect(p).empty());

    // Crossing every edge: cut to the box, the inside full.
    Rect(p, -20, -10, 70, 80);
    const Rows rows = Collect(p);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.begin()->first, 0);
    for (const auto& [y, cols] : rows) {
        ASSERT_EQ(cols.size(), 50u) << y;
        EXPECT_EQ(cols.begin()->first, 0);
        EXPECT_EQ(cols.begin()->second, 255);
    }

    // Clipping keeps the slope of a clipped edge: a triangle cut by the box
    // covers what it covers unclipped, inside the box.
    Cy_VGPathRenderer whole, cut;
    whole.clipBox = Cy_VGRect{0, 0, 200, 200};
    cut.clipBox = Cy_VGRect{0, 0, 40, 40};
    Polygon(whole, {{3.3, 1.7}, {120.2, 30.1}, {17.6, 90.4}});
    Polygon(cut, {{3.3, 1.7}, {120.2, 30.1}, {17.6, 90.4}});
    Rows a = Collect(whole), b = Collect(cut);
    for (auto& [y, cols] : a)
        for (auto [x, c] : cols)
            if (x < 39 && y < 40) {
                ASSERT_TRUE(b.count(y) && b.at(y).count(x)) << x << "," << y;
                EXPECT_NEAR(b.at(y).at(x), c, 1) << x << "," << y;
            }
}

// Edges beyond the left or right side of the box cost a cell a row, not a
// cell a row for each: a polygon whose outline zig-zags thousands of times
// far out on either side covers inside the box exactly what a rectangle
// does, the same as the same polygon inside a box wide enough to hold it.
TEST(PathRenderer, EdgesBeyondTheSidesAreSummedPerRow)
{
    for (const bool leftSide : {true, false}) {
        SCOPED_TRACE(leftSide ? "left" : "right");
        auto polygon = [&](Cy_VGPathRenderer& p) {
            // Inside the 40-wide box the shape is x in [12, 28) (left) or
            // [12, 40) and beyond (right), rows 3 to 37.
            const double far = leftSide ? -1e6 : 1e6, near = leftSide ? -5.0 : 45.0;
            p.AddVertex(leftSide ? 28.0 : 12.0, 3.0, Cy_VGPathRenderer::kMoveTo);
            for (int i = 0; i < 4000; ++i)
                p.AddVertex(i % 2 ? near : far, i % 2 ? 3.0 : 37.0, 2u);
            p.AddVertex(near, 37.0, 2u);
            p.AddVertex(leftSide ? 28.0 : 12.0, 37.0, 2u);
            p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
        };
        Cy_VGPathRenderer cut;
        cut.fillRule = Cy_VGPathRenderer::kNonZero;
        cut.clipBox = Cy_VGRect{0, 0, 40, 40};
        polygon(cut);
        const Rows rows = Collect(cut);
        // The zig-zag's two thousand far edges and two thousand near ones
        // each cross all 34 rows: two cells a row and side at most.
        EXPECT_LE(cut.CellCount(), 34 * 4 + 8);
        ASSERT_EQ(rows.size(), 34u);
        for (const auto& [y, cols] : rows) {
            const int from = leftSide ? 0 : 12, to = leftSide ? 28 : 40;
            ASSERT_EQ(cols.size(), size_t(to - from)) << y;
            EXPECT_EQ(cols.begin()->first, from) << y;
            for (const auto& [x, c] : cols)
                EXPECT_EQ(c, 255) << x << "," << y;
        }
        // The even-odd rule sees the zig-zag's overlaps, and they lie
        // outside: the same coverage inside the box as an unclipped walk.
        Cy_VGPathRenderer wide;
        wide.clipBox = Cy_VGRect{-1000, 0, 1040, 40};
        Cy_VGPathRenderer evenOdd;
        evenOdd.clipBox = Cy_VGRect{0, 0, 40, 40};
        polygon(wide);
        polygon(evenOdd);
        Rows a = Collect(wide), b = Collect(evenOdd);
        for (auto& [y, cols] : a)
            for (auto [x, c] : cols) {
                if (x >= 0 && x < 40) {
                    EXPECT_EQ(b[y][x], c) << x << "," << y;
                }
            }
    }
}

// A path keeps at most sixteen cells a pixel of its box (never fewer than the
// least budget): ten thousand edges across a 40 x 40 box stop there.
TEST(PathRenderer, CellsAreBoundedByTheBoxArea)
{
    Cy_VGPathRenderer p;
    p.clipBox = Cy_VGRect{0, 0, 40, 40};
    p.AddVertex(0.5, 0.5, Cy_VGPathRenderer::kMoveTo);
    for (int i = 0; i < 10000; ++i)
        p.AddVertex(i % 2 ? 0.5 : 39.5, 0.5 + (i % 79) * 0.5, 2u);
    p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    (void)Collect(p);
    EXPECT_GE(p.CellCount(), Cy_VGPathRenderer::kMinCellBudget);
    EXPECT_LE(p.CellCount(), Cy_VGPathRenderer::kMinCellBudget + 80);
}

TEST(PathRenderer, VeryWideEdgeIsWalkedAsItsTwoHalves)
{
    Cy_VGPathRenderer once, split;
    once.clipBox = split.clipBox = Cy_VGRect{0, 0, 32768, 200};
    Polygon(once, {{0, 0}, {20000, 8}, {0, 8}});
    Polygon(split, {{0, 0}, {10000, 4}, {20000, 8}, {0, 8}});
    EXPECT_EQ(Collect(once), Collect(split));
}

// A region of two bands: rows [0, 10) at coverage 128 over [0, 100) and
// rows [20, 30) full.
Cy_VGRegion TwoBandRegion()
{
    Cy_VGRegion region;
    region.noRows = 0;
    Cy_VGScanline a;
    a.firstRow = 0;
    a.endRow = 10;
    a.AddRun(0, 100, 128);
    Cy_VGScanline b;
    b.firstRow = 20;
    b.endRow = 30;
    b.AddRun(0, 100, 255);
    region.rows = {a, b};
    return region;
}

// The same path drawn by draw into a renderer of a 64 x 64 box, where a
// path this large goes into the grid, and into one under a box wide
// enough that it stays a cell list; both with the same settings.
template <class Draw>
void DrawInGridAndList(Cy_VGPathRenderer& grid, Cy_VGPathRenderer& list, bool centres, int32_t fillRule,
                       const Cy_VGRegion* region, Draw&& draw)
{
    grid.clipBox = Cy_VGRect{0, 0, 64, 64};
    list.clipBox = Cy_VGRect{-200, -200, 300, 300};
    for (Cy_VGPathRenderer* p : {&grid, &list}) {
        p->pixelCentres = centres;
        p->fillRule = fillRule;
        p->clipRegion = region;
        draw(*p);
    }
}

// rows cut to the 64 x 64 box, empty rows dropped.
Rows InsideTheGridBox(Rows rows)
{
    for (auto& [y, cols] : rows)
        std::erase_if(cols, [](const auto& col) { return col.first < 0 || col.first >= 64; });
    std::erase_if(rows, [](const auto& row) { return row.second.empty() || row.first < 0 || row.first >= 64; });
    return rows;
}

// Line-tos without a move-to take the clip box as it is now, and after a
// sweep start a new path instead of adding to the sorted cells.
TEST(PathRenderer, LineToWithoutMoveTo)
{
    Cy_VGPathRenderer p;
    p.clipBox = Cy_VGRect{0, 20, 40, 40};
    p.AddVertex(30, 0, 2);
    p.AddVertex(30, 30, 2);
    p.AddVertex(0, 30, 2);
    p.AddVertex(0, 0, 2);
    Rows rows = Collect(p);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.begin()->first, 20);

    for (int i = 0; i < 200; ++i)
        p.AddVertex(i % 37, (i * 7) % 31, 2);
    rows = Collect(p);
    EXPECT_FALSE(rows.empty());
}

TEST(PathRenderer, ClipRegion)
{
    const Cy_VGRegion region = TwoBandRegion();
    Cy_VGPathRenderer p;
    p.clipRegion = &region;
    Rect(p, 10.5, 0, 20, 30);
    const Rows rows = Collect(p);
    for (int y = 10; y < 20; ++y)
        EXPECT_EQ(rows.count(y), 0u) << y;
    EXPECT_EQ(rows.at(5).at(15), 128);             // run: 128 × 256 >> 8
    EXPECT_EQ(rows.at(5).at(10), (129 * 128) >> 8);  // cell of coverage 128
    EXPECT_EQ(rows.at(25).at(10), 128);              // region 255 keeps the cell
    EXPECT_EQ(rows.at(25).at(15), 255);
    EXPECT_EQ(rows.rbegin()->first, 29);
}

TEST(PathRenderer, UndefinedAndFarVertices)
{
    EXPECT_EQ(Cy_VGPathRenderer::ToSubpixel(NAN), 0);
    EXPECT_EQ(Cy_VGPathRenderer::ToSubpixel(1e300), 1 << 30);
    EXPECT_EQ(Cy_VGPathRenderer::ToSubpixel(-INFINITY), -(1 << 30));
    EXPECT_EQ(Cy_VGPathRenderer::ToSubpixel(-1.5 / 256), -2);
    Cy_VGPathRenderer p;
    Polygon(p, {{NAN, 5}, {1e300, -1e300}, {-INFINITY, 40}, {30, 30}});
    Collect(p);
    Cy_VGTransform scale = Cy_VGTransform::Scaling(1e200, 1e200);
    p.matrix = &scale;
    Rect(p, 1, 1, 2, 2);  // every corner held at the same far point
    EXPECT_TRUE(Collect(p).empty());
}

TEST(PathRenderer, MatrixAppliesToEveryVertex)
{
    Cy_VGTransform t = Cy_VGTransform::Scaling(2, 2);
    t.Multiply(Cy_VGTransform::Translation(3, 1));
    Cy_VGPathRenderer p;
    p.matrix = &t;
    Rect(p, 1, 1, 4, 3);
    const Rows rows = Collect(p);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.begin()->first, 3);
    EXPECT_EQ(rows.at(3).begin()->first, 5);
    EXPECT_EQ(rows.at(3).rbegin()->first, 10);
}

TEST(Scanline, AddCellAndRunMerging)
{
    Cy_VGScanline s;
    s.AddCell(3, 10);
    s.AddCell(4, 20);   // extends the per-column span
    s.AddCell(2, 99);   // left of the last span's end: ignored
    s.AddCell(5, 0);    // nothing
    s.AddRun(6, 9, 40);
    s.AddRun(9, 12, 40);  // same coverage, adjacent: merged
    s.AddCell(12, 40);    // a run of the same coverage grows
    s.AddRun(13, 13, 50); // empty
    ASSERT_EQ(s.SpanCount(), 2);
    EXPECT_EQ(s.spans[0].x0, 3);
    EXPECT_EQ(s.spans[0].x1, 5);
    EXPECT_EQ(s.spans[0].covers[1], 20);
    EXPECT_EQ(s.spans[1].x1, 13);
    EXPECT_EQ(s.spans[1].cover, 40);

    // A per-column span holds at most 50 columns.
    Cy_VGScanline t;
    for (int x = 0; x < 60; ++x)
        t.AddCell(x, 7);
    ASSERT_EQ(t.SpanCount(), 2);
    EXPECT_EQ(t.spans[0].x1, 50);

    // Within a region row: runs scaled by the region's coverage.
    Cy_VGScanline region;
    region.AddRun(0, 5, 128);
    region.AddCell(5, 64);
    region.AddRun(10, 20, 255);
    Cy_VGScanline out;
    int32_t index = 0;
    out.AddRunWithinRegion(region, index, 3, 15, 255);
    ASSERT_EQ(out.SpanCount(), 3);
    EXPECT_EQ(out.spans[0].cover, 128);
    EXPECT_EQ(out.spans[1].covers[0], 64);
    EXPECT_EQ(out.spans[2].x0, 10);
    EXPECT_EQ(out.spans[2].x1, 15);
}

TEST(Region, CloneCompareAndOrder)
{
    const Cy_VGRegion region = TwoBandRegion();
    const auto copy = Cy_VGCloneRegion(region);
    ASSERT_EQ(copy->rows.size(), 2u);
    EXPECT_EQ(copy->noRows, 0);
    EXPECT_EQ(copy->box.right, 16384);
    EXPECT_EQ(copy->rows[1].firstRow, 20);
    EXPECT_EQ(copy->rows[0].spans[0].cover, 128);
    EXPECT_EQ(Cy_VGCloneRegion(Cy_VGRegion())->noRows, 1);

    const uint8_t a[] = {1, 2, 3, 4, 5, 6}, b[] = {1, 2, 3, 4, 5, 7}, zero[] = {0};
    struct Row {
        const void* a;
        const void* b;
        int length;
        int result;
    };
    const Row rows[] = {
        {a, b, 6, -1}, {b, a, 6, 1}, {a, b, 5, 0}, {a, b, 0, 0},
        {nullptr, a, 6, -1}, {nullptr, zero, 1, 0}, {a, nullptr, 6, 1}, {zero, nullptr, 1, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Cy_VGCompareBytes(r.a, r.b, r.length), r.result);

    const int32_t left3[2] = {3, 100}, left5[2] = {5, 0};
    EXPECT_TRUE(Cy_VGLessFirst(left3, left5));
    EXPECT_FALSE(Cy_VGLessFirst(left5, left3));
}

TEST(VGRasterizerFill, ColourAndSourceIntoTheSurface)
{
    std::vector<uint32_t> px(16 * 8, 0xFF000000u);
    Cy_VGRasterizer s;
    s.AttachTarget(px.data(), 16, 8, false);
    Cy_VGPathRenderer p;
    // Wider than the surface: the loop cuts to it.
    Rect(p, 2.5, -3, 40, 4);
    s.FillBandsWithColor(&p, 0xFFFFFFFFu);
    EXPECT_EQ(px[1 * 16 + 1], 0xFF000000u);
    EXPECT_EQ(px[1 * 16 + 2] & 0xFF, 128u * 255 >> 8);  // weight 128 over black
    EXPECT_EQ(px[1 * 16 + 3], 0xFFFFFFFFu);               // weight 255 stores the word
    EXPECT_EQ(px[4 * 16 + 3], 0xFF000000u);

    Cy_VGGradientColorSource g;
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kHorizontal, 0, 0, 16, 0, 0xFF000000u, 0xFF0000FFu,
                       nullptr, 0));
    Rect(p, 0, 5, 16, 8);
    s.FillBandsWithSource(&p, &g);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(px[6 * 16 + x], g.ramp[x]);

    Cy_VGColorSource solid(0xFF00FF00u);
    Rect(p, 0, 4, 16, 5);
    s.FillBandsWithSource(&p, &solid);
    EXPECT_EQ(px[4 * 16 + 9], 0xFF00FF00u);
}

}  // namespace

// Pixel centre coverage: a pixel is whole when its centre lies inside, a
// centre on the right or bottom side counts, one on the left or top side
// does not; a sliver between centres covers nothing.
TEST(PathRenderer, PixelCentresCoverWholePixels)
{
    struct Case {
        double l, t, r, b;
        int x0, y0, x1, y1;  // the covered pixels, x1 and y1 exclusive
    };
    for (const Case& c : {Case{2, 2, 6, 5, 2, 2, 6, 5}, Case{1.5, 1.5, 4.5, 3.5, 2, 2, 5, 4},
                          Case{3.2, 1, 3.7, 9, 3, 1, 4, 9}, Case{2.25, 6.6, 12.75, 7.6, 2, 7, 13, 8},
                          Case{2.25, 6.6, 12.75, 7.4, 0, 0, 0, 0},
                          Case{3.6, 1, 3.9, 9, 0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b);
        Cy_VGPathRenderer p;
        p.pixelCentres = true;
        p.clipBox = Cy_VGRect{0, 0, 20, 20};
        Rect(p, c.l, c.t, c.r, c.b);
        Rows expected;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x)
                expected[y][x] = 255;
        EXPECT_EQ(Collect(p), expected);
    }
    // Under the even-odd rule the overlap of two squares stays empty.
    Cy_VGPathRenderer p;
    p.pixelCentres = true;
    p.fillRule = Cy_VGPathRenderer::kEvenOdd;
    Polygon(p, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Polygon(p, {{2, 2}, {6, 2}, {6, 6}, {2, 6}});
    const Rows rows = Collect(p);
    EXPECT_EQ(rows.at(1).size(), 4u);
    EXPECT_EQ(rows.at(3).count(2), 0u);
    EXPECT_EQ(rows.at(3).at(4), 255);
}

// A path of more cells than half its box has pixels goes into the grid of
// the box; it draws what the cell list draws, anti-aliased or by pixel
// centres, through a clip region, and where edges slide onto the box's
// sides.
TEST(PathRenderer, GridDrawsWhatTheCellListDraws)
{
    // Six hundred near-vertical edges, each crossing about 50 rows.
    auto zigzag = [](Cy_VGPathRenderer& p, double left, double right) {
        p.AddVertex(left, 5.3, Cy_VGPathRenderer::kMoveTo);
        for (int i = 0; i < 600; ++i)
            p.AddVertex(left + (right - left) * i / 600.0, i % 2 ? 5.3 + i % 7 * 0.37 : 58.1 - i % 5 * 0.61, 2u);
        p.AddVertex(right, 60.2, 2u);
        p.AddVertex(left, 60.2, 2u);
        p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    };
    const Cy_VGRegion region = TwoBandRegion();
    struct Case {
        const char* name;
        bool centres;
        int32_t fillRule;
        double left, right;
        bool withRegion;
    };
    for (const Case& c : {Case{"smooth", false, Cy_VGPathRenderer::kNonZero, 3.2, 60.7, false},
                          Case{"centres", true, Cy_VGPathRenderer::kNonZero, 3.2, 60.7, false},
                          Case{"even-odd", false, Cy_VGPathRenderer::kEvenOdd, 3.2, 60.7, false},
                          Case{"region", false, Cy_VGPathRenderer::kNonZero, 3.2, 60.7, true},
                          Case{"sides", false, Cy_VGPathRenderer::kNonZero, -8.4, 73.1, false},
                          Case{"sides by centres", true, Cy_VGPathRenderer::kNonZero, -8.4, 73.1, false}}) {
        SCOPED_TRACE(c.name);
        Cy_VGPathRenderer grid, list;
        DrawInGridAndList(grid, list, c.centres, c.fillRule, c.withRegion ? &region : nullptr,
                          [&](Cy_VGPathRenderer& p) { zigzag(p, c.left, c.right); });
        const Rows a = Collect(grid);
        const Rows b = InsideTheGridBox(Collect(list));
        EXPECT_TRUE(grid.UsesGrid()) << grid.CellCount();
        EXPECT_FALSE(list.UsesGrid());
        EXPECT_GE(a.size(), c.withRegion ? 15u : 50u);
        EXPECT_EQ(a, b);
    }
}

// Upright edges in the grid go in as column steps folded in at the sweep,
// a run of them in one column and direction as one edge.
// Edges on whole-pixel columns (anti-aliased) or anywhere (by centres),
// some ending on the box's bottom edge, some on its sides, and (by
// centres) pieces reaching past its top and bottom and edges reaching a
// billion pixels out: the grid draws what a list under a wider box draws,
// again when swept a second time and through a region whose gap skips
// rows.
TEST(PathRenderer, UprightEdgesInTheGridDrawWhatTheListDraws)
{
    auto uprights = [](Cy_VGPathRenderer& p, bool centres) {
        std::vector<Cy_VGPoint> v;
        for (int i = 0; i < 700; ++i) {
            const double x = (i * 37 % 65) + (centres ? (i % 3) * 0.3 : 0.0);
            // Smooth edges cut at the top or bottom round their crossing
            // there, unlike the same edges under the wider box: only pixel
            // centres reach past them.
            const double top =
                i % 11 == 0 ? (centres ? -5.0 : 0.0) : (i * 13 % 40) + (centres ? 0.4 : 0.25 * (i % 4));
            const double bottom = i % 7 == 0 ? 64.0 : (i % 9 == 0 ? (centres ? 70.5 : 63.5) : 30 + i * 7 % 34);
            const double from = i % 2 ? top : bottom, to = i % 2 ? bottom : top;
            if (centres && i % 50 == 25)
                v.push_back({i % 100 == 25 ? 1.0e9 : -1.0e9, from});  // out near the 2^30 limit
            v.push_back({x, from});
            if (i % 3 == 0) {
                // A run of a column in one direction.
                v.push_back({x, from + (to - from) / 3});
                v.push_back({x, from + (to - from) * 2 / 3});
            }
            v.push_back({x, to});
        }
        p.AddClosedContour(v.data(), v.size(), true);
    };
    const Cy_VGRegion region = TwoBandRegion();
    struct Case {
        const char* name;
        bool centres;
        int32_t fillRule;
        bool withRegion;
    };
    for (const Case& c : {Case{"smooth", false, Cy_VGPathRenderer::kNonZero, false},
                          Case{"smooth, even-odd", false, Cy_VGPathRenderer::kEvenOdd, false},
                          Case{"centres", true, Cy_VGPathRenderer::kNonZero, false},
                          Case{"centres, even-odd", true, Cy_VGPathRenderer::kEvenOdd, false},
                          Case{"centres, region", true, Cy_VGPathRenderer::kNonZero, true}}) {
        SCOPED_TRACE(c.name);
        Cy_VGPathRenderer grid, list;
        DrawInGridAndList(grid, list, c.centres, c.fillRule, c.withRegion ? &region : nullptr,
                          [&](Cy_VGPathRenderer& p) { uprights(p, c.centres); });
        const Rows a = Collect(grid);
        EXPECT_TRUE(grid.UsesGrid()) << grid.CellCount();
        EXPECT_FALSE(list.UsesGrid());
        const Rows b = InsideTheGridBox(Collect(list));
        EXPECT_GE(a.size(), c.withRegion ? 15u : 60u);
        EXPECT_EQ(a, b);
        EXPECT_EQ(Collect(grid), a);  // the fold is done once
    }
}

// A closed contour that will take the cell list past the grid's threshold
// starts in the grid: the store never holds the list it would have filled.
// One as long lying out of the box, or mapped out of it, starts nothing.
TEST(PathRenderer, LongContourStartsInTheGrid)
{
    std::vector<Cy_VGPoint> v;
    for (int i = 0; i < 40000; ++i)
        v.push_back({i / 400.0, i % 2 ? 3.5 : 396.5});
    const size_t gridBytes = size_t(101) * 401 * 8;
    struct Case {
        const char* name;
        double shift, moveBy;  // of the points, and by the matrix
        bool grid;
    };
    for (const Case& c : {Case{"inside", 0, 0, true}, Case{"moved inside", 500, -500, true},
                          Case{"outside", 500, 0, false}, Case{"moved outside", 0, 500, false}}) {
        SCOPED_TRACE(c.name);
        const Cy_VGTransform moved = Cy_VGTransform::Translation(c.moveBy, 0);
        Cy_VGPathRenderer p;
        p.pixelCentres = true;
        p.clipBox = Cy_VGRect{0, 0, 100, 400};
        p.matrix = &moved;
        std::vector<Cy_VGPoint> w = v;
        for (Cy_VGPoint& q : w)
            q.x += c.shift;
        p.AddClosedContour(w.data(), w.size(), true);
        p.Rewind();
        EXPECT_EQ(p.UsesGrid(), c.grid);
        if (c.grid)
            EXPECT_LT(p.HeldBytes(), gridBytes * 2);
    }
}

namespace {

using Point24 = std::pair<int64_t, int64_t>;  // 24.8

// The exact pixel centre count: a centre is covered when the edges
// crossing its row strictly left of it (on rows whose centre lies above an
// edge's low end and at or above its high end) wind round it.
Rows CentreCount(const std::vector<Point24>& v, const Cy_VGRect& box, int32_t fillRule)
{
    Rows rows;
    for (int64_t py = box.top; py < box.bottom; ++py)
        for (int64_t px = box.left; px < box.right; ++px) {
            const int64_t cx = px * 256 + 128, cy = py * 256 + 128;
            int winding = 0;
            for (size_t i = 0; i < v.size(); ++i) {
                Point24 a = v[i], b = v[(i + 1) % v.size()];
                const int direction = b.second > a.second ? 1 : -1;
                if (a.second > b.second)
                    std::swap(a, b);
                if (!(a.second < cy && cy <= b.second))
                    continue;
                if ((cx - a.first) * (b.second - a.second) > (cy - a.second) * (b.first - a.first))
                    winding += direction;
            }
            if (fillRule == Cy_VGPathRenderer::kEvenOdd ? winding % 2 != 0 : winding != 0)
                rows[int(py)][int(px)] = 255;
        }
    return rows;
}

// The walk drawn under clip box `box`, what lies in `keep` (or the box).
Rows DrawByCentres(const std::vector<Point24>& v, const Cy_VGRect& box, int32_t fillRule, bool* grid = nullptr,
                   const Cy_VGRect* keep = nullptr)
{
    Cy_VGPathRenderer p;
    p.pixelCentres = true;
    p.fillRule = fillRule;
    p.clipBox = box;
    for (size_t i = 0; i < v.size(); ++i)
        p.AddVertex(double(v[i].first) / 256, double(v[i].second) / 256,
                    i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
    p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    Rows rows = Collect(p);
    if (grid)
        *grid = p.UsesGrid();
    const Cy_VGRect& k = keep ? *keep : box;
    for (auto& [y, cols] : rows)
        std::erase_if(cols, [&](const auto& c) { return c.first < k.left || c.first >= k.right; });
    std::erase_if(rows, [&](const auto& r) { return r.second.empty() || r.first < k.top || r.first >= k.bottom; });
    return rows;
}

}  // namespace

// Pixel centre coverage against an exact count: a centre is covered when the
// edges crossing its row strictly left of it (on rows whose centre lies
// above an edge's low end and at or above its high end) wind round it. The
// polygons mix steep and flat edges of every direction inside a box
// reaching into negative coordinates, some lying on its sides, short
// enough for the cell list and long enough for the grid.
TEST(PathRenderer, PixelCentresMatchAnExactCount)
{
    using Point = Point24;
    const Cy_VGRect box{-40, -30, 50, 40};
    struct Case {
        const char* name;
        int vertices;
        int64_t spreadX, spreadY;  // largest step between vertices, 24.8
        bool grid;
    };
    std::mt19937 rng(29);
    for (const Case& c : {Case{"mixed", 24, 60 * 256, 60 * 256, false}, Case{"steep", 30, 300, 50 * 256, false},
                          Case{"flat", 30, 50 * 256, 300, false}, Case{"steep, grid", 1200, 400, 60 * 256, true},
                          Case{"mixed, grid", 2000, 70 * 256, 70 * 256, true}}) {
        SCOPED_TRACE(c.name);
        std::uniform_int_distribution<int64_t> stepX(-c.spreadX, c.spreadX), stepY(-c.spreadY, c.spreadY);
        // A walk held inside the box: where it is held, edges run along
        // its sides.
        std::vector<Point> v;
        int64_t x = 0, y = 0;
        for (int i = 0; i < c.vertices; ++i) {
            x = std::clamp<int64_t>(x + stepX(rng), box.left * 256, box.right * 256);
            y = std::clamp<int64_t>(y + stepY(rng), box.top * 256, box.bottom * 256);
            v.emplace_back(x, y);
        }
        Cy_VGPathRenderer p;
        p.pixelCentres = true;
        p.fillRule = Cy_VGPathRenderer::kNonZero;
        p.clipBox = box;
        for (size_t i = 0; i < v.size(); ++i)
            p.AddVertex(double(v[i].first) / 256, double(v[i].second) / 256,
                        i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
        p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
        const Rows got = Collect(p);
        EXPECT_EQ(p.UsesGrid(), c.grid) << p.CellCount();
        EXPECT_EQ(got, CentreCount(v, box, Cy_VGPathRenderer::kNonZero));
    }
}

// Edges that run out past the box's left or right side are cut there, the
// cut rounded to the sub-pixel grid; what lies inside still crosses the row
// centres where the whole edge does. Two triangles whose long edges pass
// exactly through a pixel centre beside a side: the left one covers
// (0, 0) (the edge is its right side), the right one leaves (19, 0) out (the
// edge is its left side). Then random walks reaching 6 pixels past both
// sides, long enough for the grid and short enough for the cell list, under
// both fill rules: the box draws what the exact count and a box holding the
// whole walk draw.
TEST(PathRenderer, PixelCentresBesideTheSidesMatchAnExactCount)
{
    struct Case {
        std::vector<Point24> v;
        Cy_VGRect box;
        int x, y;
        int expected;
    };
    for (const Case& c : {Case{{{-3 * 256, 0}, {4 * 256, 256}, {-3 * 256, 256}}, {0, 0, 8, 4}, 0, 0, 255},
                          Case{{{21 * 256, 0}, {18 * 256, 256}, {21 * 256, 256}}, {12, 0, 20, 4}, 19, 0, 0}}) {
        SCOPED_TRACE(c.x);
        const Rows got = DrawByCentres(c.v, c.box, Cy_VGPathRenderer::kNonZero);
        EXPECT_EQ(got.count(c.y) && got.at(c.y).count(c.x) ? got.at(c.y).at(c.x) : 0, c.expected);
        EXPECT_EQ(got, CentreCount(c.v, c.box, Cy_VGPathRenderer::kNonZero));
    }

    const Cy_VGRect box{-40, -30, 50, 40}, wide{-100, -100, 100, 100};
    for (uint32_t seed : {29u, 1u, 2u, 3u, 6u}) {
        for (int vertices : {40, 2400}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << vertices << " vertices");
            std::mt19937 rng(seed);
            std::uniform_int_distribution<int64_t> step(-70 * 256, 70 * 256);
            std::vector<Point24> v;
            int64_t x = 0, y = 0;
            for (int i = 0; i < vertices; ++i) {
                x = std::clamp<int64_t>(x + step(rng), (box.left - 6) * 256, (box.right + 6) * 256);
                y = std::clamp<int64_t>(y + step(rng), box.top * 256, box.bottom * 256);
                v.emplace_back(x, y);
            }
            for (int32_t rule : {Cy_VGPathRenderer::kNonZero, Cy_VGPathRenderer::kEvenOdd}) {
                bool grid = false;
                const Rows got = DrawByCentres(v, box, rule, &grid);
                EXPECT_EQ(grid, vertices > 40);
                EXPECT_EQ(got, CentreCount(v, box, rule));
                EXPECT_EQ(got, DrawByCentres(v, wide, rule, nullptr, &box));
            }
        }
    }
}

// The store keeps what long paths keep needing (a chart redrawn again and
// again), and gives it back once paths have long stopped needing it.
TEST(PathRenderer, FinishPathGivesBackWhatLongPathsLeft)
{
    Cy_VGPathRenderer p;
    p.pixelCentres = true;
    p.clipBox = Cy_VGRect{0, 0, 1000, 400};
    auto longPath = [&] {
        p.AddVertex(0, 0, Cy_VGPathRenderer::kMoveTo);
        // Every other edge upright: the column steps are held too.
        for (int i = 0; i < 6000; ++i)
            p.AddVertex(i / 2 / 3.0, i % 2 ? 3.5 : 396.5, 2u);
        p.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
        ASSERT_TRUE(p.Rewind());
        ASSERT_TRUE(p.UsesGrid());
        p.FinishPath();
    };
    auto smallPaths = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Rect(p, 10, 10, 20, 20);
            ASSERT_TRUE(p.Rewind());
            p.FinishPath();
        }
    };
    const size_t grid = size_t(1001) * 401 * 8 + size_t(1008) * 402 * 4;
    longPath();
    EXPECT_FALSE(p.UsesGrid());
    EXPECT_EQ(p.CellCount(), 0);
    EXPECT_GE(p.HeldBytes(), grid);
    smallPaths(100);
    EXPECT_GE(p.HeldBytes(), grid);
    longPath();
    smallPaths(500);
    EXPECT_LE(p.HeldBytes(), Cy_VGPathRenderer::kReserveBytes);
    // Given back, the store still draws.
    Rect(p, 10, 10, 20, 20);
    EXPECT_EQ(Collect(p).size(), 10u);
}
