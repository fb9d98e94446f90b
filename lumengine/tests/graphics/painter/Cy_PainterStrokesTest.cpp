// The painter's regions, solid frames and stroke routines: region bands
// and boxes under each transform kind, frames that become fills, the fast
// paths against the outlines they stand for, pixel lines by cap, dashed
// frames, polylines open and closed, and the dot grid's transform limit.
// LUMENGINE_STROKES_SAVE=<file> writes a sheet of them out to look at.
#include "PainterCanvas.h"

#include "../raster/RasterSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace lumrt;
using lumrt::test::kInk;
using lumrt::test::PainterCanvas;
using lumrt::test::SetTransform;

namespace {

struct RegionGuard {
    Cy_VGRegion* region;
    ~RegionGuard() { Cy_VGRegion::Destroy(region); }
};

std::string Describe(const Cy_VGRegion& r)
{
    std::string text = "box " + std::to_string(r.x1) + "," + std::to_string(r.y1) + "," + std::to_string(r.x2) +
                       "," + std::to_string(r.y2) + " flag " + std::to_string(r.plainRect);
    for (int i = 0; i < r.count; ++i)
        text += "; " + rastertest::DescribeBand(*r.bands[i]);
    return text;
}

Cy_VGDashPattern Dashes(std::initializer_list<int32_t> lengths)
{
    Cy_VGDashPattern p;
    for (int32_t v : lengths) {
        p.lengths[p.count++] = v;
        p.period += v;
    }
    return p;
}

}  // namespace

TEST(Cy_PainterRegions, RectRegionUnderEachKind)
{
    struct Row {
        const char* what;
        double sx, shy, shx, sy, tx, ty;
        const char* region;
    };
    const Row rows[] = {
        {"identity", 1, 0, 0, 1, 0, 0, "box 10,10,20,20 flag 0; 10-20: [10,20)=255"},
        {"whole translation", 1, 0, 0, 1, 3, -2, "box 13,8,23,18 flag 0; 8-18: [13,23)=255"},
        {"half translation", 1, 0, 0, 1, 2.5, 0, "box 12,10,23,20 flag 0; 10-20: [12,13):128 [13,22)=255 [22,23):128"},
        {"whole scale", 2, 0, 0, 2, 1, 1, "box 21,21,41,41 flag 0; 21-41: [21,41)=255"},
    };
    for (const Row& row : rows) {
        PainterCanvas c;
        SetTransform(c.painter, row.sx, row.shy, row.shx, row.sy, row.tx, row.ty);
        RegionGuard g{c.painter.MakeRectRegion(Cy_Rect{10, 10, 20, 20})};
        ASSERT_NE(g.region, nullptr);
        EXPECT_EQ(Describe(*g.region), row.region) << row.what;
    }

    // A rotation goes through the outline: a diamond about the centre.
    PainterCanvas c;
    const double a = M_PI / 4;
    SetTransform(c.painter, std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 32, 0);
    ASSERT_EQ(c.painter.transform.kind, 6);
    RegionGuard g{c.painter.MakeRectRegion(Cy_Rect{0, 0, 10, 10})};
    ASSERT_NE(g.region, nullptr);
    EXPECT_EQ(g.region->plainRect, 0);
    EXPECT_EQ(g.region->y1, 0);
    EXPECT_EQ(g.region->y2, 15);  // 10 sqrt 2 = 14.14 rows tall
    EXPECT_EQ(g.region->x1, 24);
    EXPECT_EQ(g.region->x2, 40);
}

TEST(Cy_PainterRegions, EmptyPolygonAndRoundRegions)
{
    PainterCanvas c;
    const Cy_PointF flat[] = {{5, 5}, {20, 5}, {40, 5}};
    const Cy_PointF one[] = {{5, 5}};
    for (auto [points, n] : {std::pair{flat, 3}, std::pair{one, 1}}) {
        RegionGuard g{c.painter.MakePolygonRegion(points, n)};
        ASSERT_NE(g.region, nullptr);
        EXPECT_EQ(Describe(*g.region), "box 0,0,0,0 flag 1");
    }
    const Cy_PointF tri[] = {{0, 0}, {20, 0}, {0, 20}};
    RegionGuard t{c.painter.MakePolygonRegion(tri, 3)};
    EXPECT_EQ(t.region->x1, 0);
    EXPECT_EQ(t.region->x2, 20);
    EXPECT_EQ(t.region->y2, 20);

    // The corner-map path (equal radii up to 24) and the outline path
    // (different radii) build the same shape within a few levels.
    RegionGuard fast{c.painter.MakeRoundRectRegion(Cy_Rect{4, 4, 44, 34}, 8, 8)};
    EXPECT_EQ(fast.region->x1, 4);
    EXPECT_EQ(fast.region->y2, 34);
    RegionGuard corners{c.painter.MakeRoundRectRegionCorners(Cy_Rect{4, 4, 44, 34}, 8, 8, true, false, false, true)};
    ASSERT_GT(corners.region->count, 0);
    // Top right is square: the first band reaches the right edge.
    const Cy_VGScanlineBand& top = *corners.region->bands[0];
    EXPECT_EQ(top.spans[top.count - 1]->right, 44);
    EXPECT_GT(top.spans[0]->left, 4);
}

TEST(Cy_PainterFrames, WideFramesFillAndFastPathsMatchTheOutline)
{
    // w 5 on 10 x 10: 2w >= 10, the whole rectangle is filled.
    PainterCanvas fill;
    fill.painter.DrawRectFrame(Cy_Rect{0, 0, 10, 10}, 5, 0, kInk);
    EXPECT_EQ(fill.Ink(5, 5), 255);
    EXPECT_EQ(fill.InkBox(), (Cy_Rect{0, 0, 10, 10}));

    // The whole-pixel frame and the same frame through the even-odd outline.
    struct Row {
        int32_t w, join;
    };
    for (Row row : {Row{2, 0}, Row{3, 1}, Row{4, 2}}) {
        PainterCanvas fast, outline;
        const Cy_Rect r{6, 6, 40, 30};
        fast.painter.DrawRectFrame(r, row.w, row.join, kInk);
        // A rotation by 0 degrees that keeps kind 6 forces the outline path.
        SetTransform(outline.painter, 1, 1e-9, 0, 1, 0, 0);
        ASSERT_EQ(outline.painter.transform.kind, 6);
        outline.painter.DrawRectFrame(r, row.w, row.join, kInk);
        int worst = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                worst = std::max(worst, std::abs(fast.Ink(x, y) - outline.Ink(x, y)));
        EXPECT_LE(worst, row.join == 1 ? 40 : 2) << "w " << row.w << " join " << row.join;
        EXPECT_EQ(fast.Ink(6 + row.w / 2, 18), 255);
        EXPECT_EQ(fast.Ink(6 + row.w, 18), 0);
        EXPECT_EQ(fast.Ink(20, 18), 0);
    }
}

TEST(Cy_PainterFrames, RoundFramesFastAndOutline)
{
    // rx = ry = 6 on the corner maps; rx 10, ry 12 and rx = ry = 30 outline.
    struct Row {
        int32_t rx, ry;
    };
    for (Row row : {Row{6, 6}, Row{10, 12}, Row{30, 30}}) {
        PainterCanvas c;
        c.painter.DrawRoundRectFrame(Cy_Rect{2, 2, 62, 62}, row.rx, row.ry, 3, kInk, kVGSidesAll);
        EXPECT_EQ(c.Ink(32, 3), 255) << row.rx;   // top side
        EXPECT_EQ(c.Ink(32, 32), 0) << row.rx;    // inside
        EXPECT_EQ(c.Ink(2, 2), 0) << row.rx;      // cut off by the corner
        EXPECT_EQ(c.InkBox(), (Cy_Rect{2, 2, 62, 62})) << row.rx;
    }
    // A side mask leaves the right side out, on both paths.
    for (Row row : {Row{6, 6}, Row{10, 12}}) {
        PainterCanvas c;
        c.painter.DrawRoundRectFrame(Cy_Rect{2, 2, 62, 62}, row.rx, row.ry, 3, kInk,
                                     kVGSideLeft | kVGSideTop | kVGSideBottom);
        EXPECT_EQ(c.Ink(3, 32), 255) << row.rx;
        EXPECT_EQ(c.Ink(60, 32), 0) << row.rx;
    }
    // Under a whole scale of 4 the scaled radius and width leave the corner
    // tables; the outline draws the frame instead.
    PainterCanvas scaled;
    SetTransform(scaled.painter, 4, 0, 0, 4, 0, 0);
    ASSERT_EQ(scaled.painter.transform.kind, 3);
    scaled.painter.DrawRoundRectFrame(Cy_Rect{1, 1, 15, 15}, 5, 5, 2, kInk, kVGSidesAll);
    EXPECT_EQ(scaled.Ink(32, 6), 255);   // the top side, rows 4..11
    EXPECT_EQ(scaled.Ink(32, 13), 0);
    EXPECT_EQ(scaled.Ink(4, 4), 0);      // the rounded corner
    EXPECT_EQ(scaled.InkBox(), (Cy_Rect{4, 4, 60, 60}));
    RegionGuard region{scaled.painter.MakeRoundRectRegion(Cy_Rect{1, 1, 15, 15}, 20, 20)};
    EXPECT_EQ(Describe(*region.region).substr(0, 22), "box 4,4,60,60 flag 0; ");

    // Wide frames become fills; some corners square.
    PainterCanvas wide;
    wide.painter.DrawRoundRectFrameCorners(Cy_Rect{0, 0, 20, 10}, 4, 4, 5, true, false, false, false, 0, kInk, 15);
    EXPECT_EQ(wide.Ink(10, 5), 255);
    EXPECT_EQ(wide.Ink(19, 0), 255);
    EXPECT_LT(wide.Ink(0, 0), 255);
}

TEST(Cy_PainterStrokes, PixelLinesByCap)
{
    struct Row {
        int32_t d, cap;
        int left, right;     // fully inked columns on the line's rows
        int halfLeft, halfRight;  // half-inked end columns, or -1
    };
    // Row 10, columns [5, 25).
    const Row rows[] = {
        {2, VGCapButt, 5, 24, -1, -1},
        {2, VGCapSquare, 4, 25, -1, -1},
        {3, VGCapSquare, 5, 25, 3, 26},
    };
    for (const Row& row : rows) {
        PainterCanvas c;
        c.painter.DrawPixelLineH(10, 5, 25, row.d, row.cap, kInk);
        for (int y = 10; y < 10 + row.d; ++y) {
            EXPECT_EQ(c.Ink(row.left, y), 255) << row.d << " " << row.cap;
            EXPECT_EQ(c.Ink(row.right, y), 255) << row.d << " " << row.cap;
        }
        EXPECT_EQ(c.Ink(15, 9), 0);
        EXPECT_EQ(c.Ink(15, 10 + row.d), 0);
        if (row.halfLeft >= 0) {
            EXPECT_NEAR(c.Ink(row.halfLeft, 10), 128, 2);
            EXPECT_NEAR(c.Ink(row.halfRight, 10), 128, 2);
        } else {
            EXPECT_EQ(c.Ink(row.left - 1, 10), 0);
            EXPECT_EQ(c.Ink(row.right + 1, 10), 0);
        }
    }
    // Identity, y 10, 0..20, d 2, square: columns -1 .. 20, seen one
    // translation step to the right.
    PainterCanvas moved;
    SetTransform(moved.painter, 1, 0, 0, 1, 4, 0);
    moved.painter.DrawPixelLineH(10, 0, 20, 2, VGCapSquare, kInk);
    EXPECT_EQ(moved.InkBox(), (Cy_Rect{3, 10, 25, 12}));

    // Round caps are stroked: half-disc ends of radius d / 2 past the ends.
    PainterCanvas round;
    round.painter.DrawPixelLineV(20, 10, 40, 6, VGCapRound, kInk);
    EXPECT_EQ(round.InkBox(), (Cy_Rect{20, 7, 26, 43}));
    EXPECT_EQ(round.Ink(23, 8), 255);
    EXPECT_LT(round.Ink(20, 7), 40);
    // Square caps on a vertical line with odd d: half rows at the ends.
    PainterCanvas sq;
    sq.painter.DrawPixelLineV(20, 10, 40, 3, VGCapSquare, kInk);
    EXPECT_EQ(sq.Ink(21, 8), 128);  // 10 - 1.5
    EXPECT_EQ(sq.Ink(21, 9), 255);
    EXPECT_EQ(sq.Ink(21, 41), 128);
}

TEST(Cy_PainterStrokes, DashedRectFastPathIsTheDashedFrame)
{
    const Cy_VGDashPattern pattern = Dashes({4, 2});
    const Cy_Rect r{4, 4, 40, 30};
    PainterCanvas painted, direct;
    painted.painter.StrokeDashedRect(r, 1, pattern, VGCapButt, VGJoinMiter, kInk);
    const Cy_VGFrameDashes dashes{pattern.count, pattern.offset, pattern.period, pattern.lengths};
    direct.painter.rasDashedRectangle.SetDashedFrame(r, 1, dashes);
    direct.painter.RenderScanlines(direct.painter.rasDashedRectangle, kInk);
    EXPECT_TRUE(painted.Pixels() == direct.Pixels());
    EXPECT_EQ(painted.Ink(4, 4), 255);
    EXPECT_EQ(painted.Ink(8, 4), 0);  // the first gap
    // The period comes from the lengths, whatever the record's slot says,
    // under a translation and under a scale (the frame generator) alike.
    Cy_VGDashPattern unsummed = pattern;
    unsummed.period = 0;
    PainterCanvas again;
    again.painter.StrokeDashedRect(r, 1, unsummed, VGCapButt, VGJoinMiter, kInk);
    EXPECT_TRUE(again.Pixels() == direct.Pixels());
    PainterCanvas scaledSummed, scaledUnsummed;
    SetTransform(scaledSummed.painter, 1.5, 0, 0, 1.5, 0, 0);
    SetTransform(scaledUnsummed.painter, 1.5, 0, 0, 1.5, 0, 0);
    scaledSummed.painter.StrokeDashedRect(r, 1, pattern, VGCapButt, VGJoinMiter, kInk);
    scaledUnsummed.painter.StrokeDashedRect(r, 1, unsummed, VGCapButt, VGJoinMiter, kInk);
    EXPECT_TRUE(scaledSummed.Pixels() == scaledUnsummed.Pixels());
    EXPECT_EQ(scaledSummed.Ink(12, 6), 0);  // a gap, scaled: dashes, not a solid frame

    // Width 9 or a round cap is stroked: the dashes get round ends.
    PainterCanvas wide, capped;
    wide.painter.StrokeDashedRect(Cy_Rect{4, 4, 60, 60}, 9, Dashes({12, 6}), VGCapButt, VGJoinMiter, kInk);
    EXPECT_EQ(wide.Ink(8, 30), 255);
    EXPECT_EQ(wide.Ink(30, 30), 0);
    capped.painter.StrokeDashedRect(r, 1, pattern, VGCapRound, VGJoinMiter, kInk);
    EXPECT_FALSE(capped.Pixels() == direct.Pixels());

    // Round frame as wide as the shape: filled.
    PainterCanvas filled, reference;
    filled.painter.StrokeDashedRoundRect(Cy_Rect{0, 0, 10, 40}, 3, 3, 5, pattern, VGCapButt, kInk);
    reference.painter.FillRoundRectShape(Cy_Rect{0, 0, 10, 40}, 3, 3, kInk);
    EXPECT_TRUE(filled.Pixels() == reference.Pixels());
    EXPECT_EQ(filled.Ink(5, 20), 255);
}

TEST(Cy_PainterStrokes, HugeDashedFramesDrawOnlyWhatShows)
{
    // Moving a frame's left side out by whole pattern turns leaves every
    // visible dash where it was: the far frame must match the near one
    // pixel for pixel, on each road a dashed frame can take, while the
    // hidden dashes stay out of the outline rasteriser's cells.
    const Cy_VGDashPattern pattern = Dashes({80, 60});
    const Cy_Rect nearFrame{-30, 10, 150, 60};
    const Cy_Rect farFrame{-30 - 140 * 50000, 10, 150, 60};
    struct Row {
        const char* road;
        int32_t width, cap, join;
        double scale;
    };
    for (const Row& row : {Row{"stroked", 7, VGCapRound, VGJoinMiterRound, 1},
                           Row{"stroked, scaled", 9, VGCapSquare, VGJoinRound, 0.75},
                           Row{"frame rasteriser", 1, VGCapButt, VGJoinMiter, 1},
                           Row{"frame generator", 2, VGCapButt, VGJoinMiter, 1.5}}) {
        PainterCanvas nearCanvas(200, 100), farCanvas(200, 100);
        for (PainterCanvas* c : {&nearCanvas, &farCanvas})
            SetTransform(c->painter, row.scale, 0, 0, row.scale, 0, 0);
        nearCanvas.painter.StrokeDashedRect(nearFrame, row.width, pattern, row.cap, row.join, kInk);
        farCanvas.painter.StrokeDashedRect(farFrame, row.width, pattern, row.cap, row.join, kInk);
        EXPECT_TRUE(farCanvas.Pixels() == nearCanvas.Pixels()) << row.road;
        EXPECT_GT(farCanvas.InkBox().right, 0) << row.road;
        EXPECT_LT(farCanvas.painter.rasScanline.Cells().Count(), 20000) << row.road;
    }

    // A frame out to the far end of the int range, and a dashed polyline
    // as long, finish and draw their visible dashes.
    PainterCanvas far(200, 100);
    far.painter.StrokeDashedRect(Cy_Rect{-1073741824, 0, 0, 10}, 7, pattern, -1, VGJoinMiterRound, kInk);
    far.painter.StrokeDashedRect(Cy_Rect{INT32_MIN, 20, 100, 40}, 1, pattern, VGCapButt, VGJoinMiter, kInk);
    const Cy_PointF line[] = {{-1e9, 70}, {150, 70}, {150, 1e9}};
    far.painter.StrokeDashedPolyline(line, 3, 5, false, pattern, VGCapButt, VGJoinMiter, 4, kInk);
    EXPECT_GT(far.Ink(99, 30), 0);
    EXPECT_LT(far.painter.rasScanline.Cells().Count(), 20000);
}

TEST(Cy_PainterStrokes, ClosedPolylineStrokesTheClosingEdge)
{
    const Cy_PointF pts[] = {{10, 10}, {50, 10}, {10, 50}};
    PainterCanvas open, closed;
    open.painter.StrokePolyline(pts, 3, 3, false, VGCapButt, VGJoinMiter, 10, kInk);
    closed.painter.StrokePolyline(pts, 3, 3, true, VGCapButt, VGJoinMiter, 10, kInk);
    // The closing edge runs down x = 10.
    EXPECT_EQ(open.Ink(9, 30), 0);
    EXPECT_EQ(closed.Ink(9, 30), 255);
    // Open, the butt cap ends flush at the first point; closed, the join
    // there fills the corner.
    EXPECT_EQ(open.Ink(9, 10), 0);
    EXPECT_EQ(closed.Ink(9, 10), 255);
    EXPECT_EQ(closed.Ink(8, 8), 64);  // the miter corner at (8.5, 8.5): a quarter pixel
    // Nothing for fewer than two points; the fill rule is even-odd after.
    PainterCanvas none;
    none.painter.StrokePolyline(pts, 1, 3, true, VGCapButt, VGJoinMiter, 10, kInk);
    EXPECT_EQ(none.InkBox(), (Cy_Rect{}));
    EXPECT_EQ(closed.painter.rasScanline.fillRule, Cy_VGRasterizer_Scanline::kFillEvenOdd);

    // Dashed polyline: gaps along the first edge.
    PainterCanvas dashed;
    const Cy_VGDashPattern pattern = Dashes({6, 6});
    dashed.painter.StrokeDashedPolyline(pts, 3, 2, false, pattern, VGCapButt, VGJoinMiter, 10, kInk);
    int inked = 0;
    for (int x = 10; x < 50; ++x)
        inked += dashed.Ink(x, 10) > 200;
    EXPECT_GT(inked, 15);
    EXPECT_LT(inked, 26);
}

TEST(Cy_PainterStrokes, LinesDotsAndGrid)
{
    PainterCanvas line;
    line.painter.StrokeLine(0.5, 0.5, 10.5, 0.5, 1, VGCapButt, kInk);
    EXPECT_EQ(line.InkBox(), (Cy_Rect{0, 0, 11, 1}));  // half columns at both ends
    EXPECT_EQ(line.Ink(5, 0), 255);
    EXPECT_EQ(line.Ink(0, 0), 128);

    PainterCanvas dot;
    dot.painter.DrawPointDisc(20, 20, 4, 4, kInk);
    EXPECT_EQ(dot.Ink(20, 20), 255);
    EXPECT_EQ(dot.InkBox(), (Cy_Rect{16, 16, 24, 24}));

    PainterCanvas grid, scaled, moved;
    grid.painter.DrawDotGridShape(Cy_Rect{0, 0, 20, 20}, 5, 5, kInk);
    EXPECT_EQ(grid.Ink(5, 5), 255);
    EXPECT_EQ(grid.Ink(6, 5), 0);
    SetTransform(scaled.painter, 2, 0, 0, 2, 0, 0);
    scaled.painter.DrawDotGridShape(Cy_Rect{0, 0, 20, 20}, 5, 5, kInk);
    EXPECT_EQ(scaled.InkBox(), (Cy_Rect{}));
    SetTransform(moved.painter, 1, 0, 0, 1, 1, 2);
    moved.painter.DrawDotGridShape(Cy_Rect{0, 0, 20, 20}, 5, 5, kInk);
    EXPECT_EQ(moved.Ink(6, 7), 255);
}

TEST(Cy_PainterStrokes, SheetLooksRight)
{
    PainterCanvas c(160, 100);
    Cy_Painter& p = c.painter;
    p.DrawRectFrame(Cy_Rect{4, 4, 44, 34}, 3, 0, kInk);
    p.DrawRectFrame(Cy_Rect{50, 4, 90, 34}, 6, 1, kInk);
    p.DrawRoundRectFrame(Cy_Rect{96, 4, 156, 34}, 8, 8, 2, kInk, kVGSidesAll);
    p.StrokeDashedRect(Cy_Rect{4, 40, 44, 70}, 2, Dashes({5, 3}), VGCapButt, VGJoinMiter, kInk);
    p.StrokeDashedRoundRect(Cy_Rect{50, 40, 90, 70}, 8, 8, 3, Dashes({6, 4}), VGCapRound, kInk);
    const Cy_PointF tri[] = {{100, 45}, {150, 45}, {110, 70}};
    p.StrokePolyline(tri, 3, 3, true, VGCapButt, VGJoinRound, 10, kInk);
    p.DrawPixelLineH(80, 4, 60, 3, VGCapSquare, kInk);
    p.DrawPixelLineV(70, 76, 96, 4, VGCapRound, kInk);
    p.DrawDotGridShape(Cy_Rect{80, 76, 156, 96}, 4, 4, kInk);
    EXPECT_EQ(c.Ink(5, 20), 255);
    if (const char* save = std::getenv("LUMENGINE_STROKES_SAVE"))
        c.Save(save);
}
