// The painter's shapes: pen and brush gates, where each border lies
// (inset, centred, outset), band lines by edge, rounded rectangles and
// their radius limits, arcs, ellipses, polygons, paths and the two
// geometry functions.
// LUMENGINE_SHAPES_SAVE=<file> writes a sheet of shapes out to look at.
#include "PainterCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace lumrt;
using lumrt::test::kInk;
using lumrt::test::PainterCanvas;

namespace {

Cy_Pen Pen(int32_t width, int32_t style = Cy_Pen::kStyleSolid, Cy_Colorref colour = kInk)
{
    Cy_Pen pen(colour);
    pen.width = width;
    pen.style = style;
    return pen;
}

Cy_Pen DashedPen(int32_t width, std::initializer_list<int32_t> lengths)
{
    Cy_Pen pen = Pen(width, 2);
    for (int32_t v : lengths) {
        pen.dashes.lengths[pen.dashes.count++] = v;
        pen.dashes.period += v;
    }
    return pen;
}

}  // namespace

TEST(Cy_PainterShapes, GatesDrawNothing)
{
    const Cy_Pen pens[] = {Pen(1, 0), Pen(1, 1, Cy_Colorref{0, 0, 0, 0}), Pen(0)};
    for (const Cy_Pen& pen : pens) {
        PainterCanvas c;
        c.painter.DrawLine(pen, 0, 0, 30, 30);
        c.painter.DrawRectangle(pen, Cy_Rect{5, 5, 20, 20});
        c.painter.DrawEllipse(pen, 30, 30, 10, 10);
        c.painter.DrawLineHT(pen, 40, 0, 60);
        EXPECT_EQ(c.InkBox(), (Cy_Rect{})) << pen.style << " " << int(pen.colour.alpha) << " " << pen.width;
    }
    PainterCanvas brushless;
    Cy_Brush none(kInk);
    none.style = 0;
    brushless.painter.FillEllipse(none, 20, 20, 10, 10);
    brushless.painter.FillRoundRect(Cy_Brush(Cy_Colorref{0, 0, 0, 0}), 0, 0, 20, 20, 4, 4, 15);
    EXPECT_EQ(brushless.InkBox(), (Cy_Rect{}));

    // The dot grid is not gated: a style-0 pen still draws its dots.
    PainterCanvas grid;
    grid.painter.DrawDotGrid(Pen(0, 0), Cy_Rect{0, 0, 20, 20}, 5, 5);
    EXPECT_EQ(grid.Ink(10, 10), 255);

    // No points, no polygon; W = 0, no rounded rectangle.
    PainterCanvas empty;
    empty.painter.DrawPolygon(Pen(2), static_cast<const Cy_PointF*>(nullptr), 0);
    empty.painter.FillPolygon(Cy_Brush(kInk), static_cast<const Cy_Point*>(nullptr), 0);
    empty.painter.DrawRoundRect(Pen(2), 10, 10, 0, 20, 4, 4, 15, 15);
    empty.painter.DrawRoundRectInset(Pen(2), 10, 10, 0, 20, 4, 4, 15, 15);
    EXPECT_EQ(empty.InkBox(), (Cy_Rect{}));
}

TEST(Cy_PainterShapes, LinesSitOnPixelCentresAndBandEdges)
{
    PainterCanvas line;
    line.painter.DrawLine(Pen(1), 0, 0, 10, 0);
    EXPECT_EQ(line.Ink(5, 0), 255);  // along y = 0.5, the centre of row 0
    EXPECT_EQ(line.Ink(5, 1), 0);

    struct Row {
        const char* what;
        Cy_Rect box;
    };
    const Cy_Pen pen = Pen(3);
    PainterCanvas hb, ht, vl, vr;
    hb.painter.DrawLineHB(pen, 10, 5, 30);
    ht.painter.DrawLineHT(pen, 10, 30, 5);  // ends in either order
    vl.painter.DrawLineVL(pen, 10, 5, 30);
    vr.painter.DrawLineVR(pen, 10, 5, 30);
    EXPECT_EQ(hb.InkBox(), (Cy_Rect{5, 7, 30, 10}));
    EXPECT_EQ(ht.InkBox(), (Cy_Rect{5, 10, 30, 13}));
    EXPECT_EQ(vl.InkBox(), (Cy_Rect{10, 5, 13, 30}));
    EXPECT_EQ(vr.InkBox(), (Cy_Rect{7, 5, 10, 30}));
    EXPECT_EQ(hb.Ink(20, 8), 255);

    // A dashed band runs on the band's centre line.
    PainterCanvas dashed;
    dashed.painter.DrawLineHT(DashedPen(3, {4, 4}), 10, 5, 45);
    const Cy_Rect box = dashed.InkBox(128);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.bottom, 13);
    EXPECT_EQ(dashed.Ink(7, 11), 255);
    EXPECT_EQ(dashed.Ink(11, 11), 0);
}

TEST(Cy_PainterShapes, BordersInsideOnAndOutsideTheRectangle)
{
    struct Row {
        const char* what;
        void (Cy_Painter::*draw)(const Cy_Pen&, const Cy_Rect&);
        Cy_Rect frame;
    };
    const Row rows[] = {
        {"inset", &Cy_Painter::DrawRectangleInset, {10, 10, 20, 20}},
        {"centred", &Cy_Painter::DrawRectangle, {9, 9, 21, 21}},
        {"outset", &Cy_Painter::DrawRectangleOutset, {7, 7, 23, 23}},
    };
    for (const Row& row : rows) {
        for (bool dashed : {false, true}) {
            PainterCanvas c;
            const Cy_Pen pen = dashed ? DashedPen(3, {100, 1}) : Pen(3);
            (c.painter.*row.draw)(pen, Cy_Rect{10, 10, 20, 20});
            EXPECT_EQ(c.InkBox(), row.frame) << row.what << (dashed ? " dashed" : "");
            EXPECT_EQ(c.Ink(row.frame.left + 2, 15), 255) << row.what;
            EXPECT_EQ(c.Ink(row.frame.left + 3, 15), 0) << row.what;
        }
    }
    // The x, y, W, H form normalises.
    PainterCanvas flipped;
    flipped.painter.DrawRectangleInset(Pen(2), 20, 20, -10, -10);
    EXPECT_EQ(flipped.InkBox(), (Cy_Rect{10, 10, 20, 20}));
}

TEST(Cy_PainterShapes, RoundRectanglesAndTheirLimits)
{
    // rx 0 or no corners: a square frame, exactly the rectangle's.
    PainterCanvas square, noCorners, reference;
    square.painter.DrawRoundRectInset(Pen(2), 10, 10, 30, 20, 0, 6, 15, 15);
    noCorners.painter.DrawRoundRectInset(Pen(2), 10, 10, 30, 20, 6, 6, 0, 15);
    reference.painter.DrawRectangleInset(Pen(2), 10, 10, 30, 20);
    EXPECT_TRUE(square.Pixels() == reference.Pixels());
    EXPECT_TRUE(noCorners.Pixels() == reference.Pixels());
    EXPECT_EQ(reference.Ink(10, 10), 255);

    // Rounded: the corner pixel stays clear, the sides are there.
    PainterCanvas inset, centred, outset;
    inset.painter.DrawRoundRectInset(Pen(2), 10, 10, 30, 20, 6, 6, 15, 15);
    centred.painter.DrawRoundRect(Pen(2), 10, 10, 30, 20, 6, 6, 15, 15);
    outset.painter.DrawRoundRectOutset(Pen(2), 10, 10, 30, 20, 6, 6, 15, 15);
    EXPECT_EQ(inset.InkBox(), (Cy_Rect{10, 10, 40, 30}));
    EXPECT_EQ(centred.InkBox(), (Cy_Rect{9, 9, 41, 31}));
    EXPECT_EQ(outset.InkBox(), (Cy_Rect{8, 8, 42, 32}));
    EXPECT_EQ(inset.Ink(10, 10), 0);
    EXPECT_EQ(inset.Ink(25, 10), 255);

    // Radius limits on 30 x 60: both left corners rounded cut rx to half
    // the width, one corner alone to the whole width.
    struct Limit {
        int corners, rx, ry;
        bool tl, tr, br, bl;
    };
    const Limit limits[] = {
        {Cy_Painter::kCornerTopLeft | Cy_Painter::kCornerBottomLeft, 15, 40, true, false, false, true},
        {Cy_Painter::kCornerTopLeft, 30, 40, true, false, false, false},
        {Cy_Painter::kCornerTopLeft | Cy_Painter::kCornerTopRight, 20, 30, true, true, false, false},
    };
    for (const Limit& l : limits) {
        PainterCanvas fill, direct;
        fill.painter.FillRoundRect(Cy_Brush(kInk), 0, 0, 30, 60, l.corners == 3 ? 20 : 40, 40, l.corners);
        direct.painter.FillRoundRectCorners(Cy_Rect{0, 0, 30, 60}, l.rx, l.ry, l.tl, l.tr, l.br, l.bl, kInk);
        EXPECT_TRUE(fill.Pixels() == direct.Pixels()) << "corners " << l.corners;
        EXPECT_EQ(fill.Ink(15, 50), 255);
    }
    // A negative radius after the inset rule draws nothing.
    PainterCanvas negative;
    negative.painter.DrawRoundRect(Pen(9), 10, 10, 30, 20, 2, 2, 15, 15);
    EXPECT_EQ(negative.InkBox(), (Cy_Rect{}));
}

TEST(Cy_PainterShapes, ArcsEllipsesAndPaths)
{
    // DrawArc with rx 1: radius 0, everything at the centre.
    PainterCanvas point;
    point.painter.DrawArc(Pen(4, 1), 20, 20, 1, 1, 0, 90);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::abs(x - 20) > 3 || std::abs(y - 20) > 3)
                EXPECT_EQ(point.Ink(x, y), 0) << x << "," << y;

    // A circle of 21 pixels centred on pixel (30, 30).
    PainterCanvas circle;
    circle.painter.DrawCircle(Pen(1), 30, 30, 21);
    EXPECT_EQ(circle.Ink(30, 30), 0);
    EXPECT_GT(circle.Ink(30, 20), 200);  // radius 10 above the centre pixel
    EXPECT_GT(circle.Ink(40, 30), 200);
    const Cy_Rect cb = circle.InkBox(100);
    EXPECT_EQ(cb.left, 20);
    EXPECT_EQ(cb.right, 41);

    // The rectangle form centres the ellipse on the rectangle.
    PainterCanvas byRect, byCentre;
    byRect.painter.FillEllipse(Cy_Brush(kInk), Cy_Rect{10, 10, 31, 31});
    byCentre.painter.FillEllipse(Cy_Brush(kInk), 20, 20, 21, 21);
    EXPECT_TRUE(byRect.Pixels() == byCentre.Pixels());
    EXPECT_EQ(byCentre.Ink(20, 20), 255);

    // A quarter arc from 12 to 3 o'clock, left open.
    PainterCanvas arc;
    arc.painter.DrawArc(Pen(1), 30, 30, 11, 11, 0, 90);
    EXPECT_GT(arc.Ink(30, 20), 100);
    EXPECT_GT(arc.Ink(39, 29) + arc.Ink(40, 29), 200);  // the end, at (40, 30)
    EXPECT_EQ(arc.Ink(20, 30), 0);
    EXPECT_EQ(arc.Ink(35, 25), 0);  // no closing chord

    // Triangle and polygon: the pixel-centre shift for one, none for the
    // other.
    PainterCanvas tri, poly;
    tri.painter.FillTriangle(Cy_Brush(kInk), 0, 0, 20, 0, 0, 20);
    const Cy_PointF pts[] = {{0.5, 0.5}, {20.5, 0.5}, {0.5, 20.5}};
    poly.painter.FillPolygon(Cy_Brush(kInk), pts, 3);
    EXPECT_TRUE(tri.Pixels() == poly.Pixels());

    // A quadratic curve's path, stroked open.
    PainterCanvas curve;
    curve.painter.DrawBezier(Pen(2), 4, 40, 30, 0, 56, 40);
    EXPECT_GT(curve.Ink(30, 20), 100);  // the top of the curve at y 20
    EXPECT_EQ(curve.Ink(30, 40), 0);
}

TEST(Cy_PainterShapes, GeometryFunctions)
{
    Cy_PointF out;
    EXPECT_EQ(Cy_Painter::GetMidPointArc(0, 0, 10, 10, 0, 90, out), 0);
    EXPECT_NEAR(out.x, 7.0711, 1e-4);
    EXPECT_NEAR(out.y, -7.0711, 1e-4);
    Cy_Painter::GetMidPointArc(Cy_Rect{0, 0, 20, 40}, 90, 180, out);  // centre (10, 20), radii 10, 20
    EXPECT_NEAR(out.x, 10, 1e-9);
    EXPECT_NEAR(out.y, 40, 1e-9);
    Cy_Painter::GetMidPointArc(0, 0, 1, 1, INT32_MAX, INT32_MAX, out);  // no overflow
    EXPECT_EQ(Cy_Painter::GetMidPointLine(2, 4, 10, 20, out), 0);
    EXPECT_EQ(out.x, 4);
    EXPECT_EQ(out.y, 8);
}

TEST(Cy_PainterShapes, SheetLooksRight)
{
    PainterCanvas c(200, 120);
    Cy_Painter& p = c.painter;
    p.DrawRectangle(Pen(3), Cy_Rect{6, 6, 40, 34});
    p.DrawRoundRect(Pen(2), 50, 6, 40, 28, 8, 8, 15, 15);
    p.DrawRoundRectInset(Pen(3), 100, 6, 40, 28, 10, 10, Cy_Painter::kCornerTopLeft | Cy_Painter::kCornerBottomRight, 15);
    p.FillRoundRect(Cy_Brush(kInk), 150, 6, 40, 28, 12, 12, 15);
    p.DrawEllipse(Pen(2), 25, 65, 36, 24);
    p.FillCircle(Cy_Brush(kInk), 70, 65, 21);
    p.DrawArc(Pen(3), 115, 65, 16, 16, 0, 270);
    p.DrawTriangle(Pen(2), 145, 50, 190, 80, 145, 80);
    p.DrawBezier(Pen(2), 6, 115, 40, 85, 90, 115);
    p.DrawBezier(Pen(2), 100, 115, 120, 85, 160, 118, 195, 90);
    p.DrawLine(DashedPen(2, {6, 3}), 6, 92, 90, 92);
    EXPECT_EQ(c.Ink(150 + 20, 20), 255);
    if (const char* save = std::getenv("LUMENGINE_SHAPES_SAVE"))
        c.Save(save);
}

TEST(Cy_PainterShapes, ExtremeGeometryStaysDefined)
{
    // Coordinates and sizes at the ends of the int range: the arithmetic
    // must stay defined (the sanitizers watch) and nothing lands outside
    // the buffer.
    PainterCanvas c(32, 32);
    Cy_Painter& p = c.painter;
    const int lo = INT32_MIN, hi = INT32_MAX;
    const Cy_Rect huge{lo, lo, hi, hi};
    for (int32_t width : {1, 3, 9, hi}) {
        const Cy_Pen pen = Pen(width);
        const Cy_Pen dashed = DashedPen(width, {3, 2});
        p.DrawRectangle(pen, huge);
        p.DrawRectangleOutset(dashed, huge);
        p.DrawRoundRect(pen, huge, hi, hi, 15, 15);
        p.DrawRoundRectOutset(dashed, lo, lo, hi, hi, hi, lo, 15, 15);
        p.DrawRoundRectInset(pen, huge, 5, 5, 9, 7);
        p.DrawLineHT(pen, hi, lo, hi);
        p.DrawLineVR(dashed, lo, lo, hi);
        p.DrawCircleInset(pen, 10, 10, lo);
        p.DrawCircleOutset(pen, 10, 10, hi);
        p.DrawArcOutset(pen, 5, 5, hi, hi, lo, 720);
        p.DrawPoint(pen, hi, lo);
        p.DrawDotGrid(pen, huge, 1, 1);
    }
    p.FillRoundRect(Cy_Brush(kInk), huge, hi, hi, 15);
    SUCCEED();
}
