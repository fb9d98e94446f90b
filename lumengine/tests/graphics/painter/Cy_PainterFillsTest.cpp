// The fill routines: which pixels a rectangle covers under each transform
// kind, rounded fills on and off the corner maps, the polygon's winding
// rule and subpixel rounding, and the mask fills.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include "tests/graphics/painter/PainterTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace lumrt {
namespace {

using painttest::Canvas;
using painttest::kBlue;
using painttest::kRed;
using painttest::kWhite;

// A point maps to x' = sx * x + shx * y + tx and y' = shy * x + sy * y + ty. Normalize works out
// the kind that the tests assert, so it must run after all six entries are set.
Cy_VGTransform Matrix(double sx, double shy, double shx, double sy, double tx, double ty)
{
    Cy_VGTransform t;
    t.sx = sx;
    t.shy = shy;
    t.shx = shx;
    t.sy = sy;
    t.tx = tx;
    t.ty = ty;
    t.Normalize();
    return t;
}

TEST(Cy_PainterFills, RectangleUnderEveryExactKind)
{
    // These transforms put every edge on a whole pixel, so the fill must be exact with no blended
    // border. The quarter turn gives x' = 10 - y and y' = x: the rectangle {2, 1, 6, 3} lands on
    // columns 7 to 8 and rows 2 to 5. Right and bottom edges are exclusive throughout.
    struct Row {
        const char* name;
        Cy_VGTransform transform;
        int kind;
        Cy_Rect rect;
        Cy_Rect filled;  // all zeros: nothing drawn
    } rows[] = {
        {"identity", Matrix(1, 0, 0, 1, 0, 0), 0, {1, 1, 5, 4}, {1, 1, 5, 4}},
        {"x1 = x2", Matrix(1, 0, 0, 1, 0, 0), 0, {3, 1, 3, 5}, {}},
        {"x2 < x1 is not swapped", Matrix(1, 0, 0, 1, 0, 0), 0, {5, 1, 2, 4}, {}},
        {"y2 < y1", Matrix(1, 0, 0, 1, 0, 0), 0, {1, 5, 4, 2}, {}},
        {"whole translation", Matrix(1, 0, 0, 1, 3, -2), 1, {1, 4, 5, 8}, {4, 2, 8, 6}},
        {"whole scale 2", Matrix(2, 0, 0, 2, 1, 1), 3, {1, 1, 3, 3}, {3, 3, 7, 7}},
        {"scale 1.5 on whole pixels", Matrix(1.5, 0, 0, 1.5, 0, 0), 4, {2, 2, 4, 4}, {3, 3, 6, 6}},
        {"x and y scales", Matrix(2, 0, 0, 1, 0, 0), 5, {1, 1, 3, 3}, {2, 1, 6, 3}},
        {"quarter turn", Matrix(0, 1, -1, 0, 10, 0), 6, {2, 1, 6, 3}, {7, 2, 9, 6}},
    };
    for (const Row& row : rows) {
        Canvas c(16, 16);
        c.painter.transform = row.transform;
        ASSERT_EQ(c.painter.transform.kind, row.kind) << row.name;
        c.painter.FillRectShape(row.rect, kRed);
        // A right edge of 0 can stand for "nothing drawn" because each row that does draw ends
        // further right.
        if (row.filled.right == 0)
            EXPECT_EQ(c.Changed(), Cy_Rect{}) << row.name;
        else
            EXPECT_TRUE(c.FilledExactly(row.filled, kRed)) << row.name;
    }
}

TEST(Cy_PainterFills, FractionalTranslationHalfCoversTheEdgeColumns)
{
    Canvas c(12, 4);
    c.painter.transform = Matrix(1, 0, 0, 1, 2.5, 0);
    ASSERT_EQ(c.painter.transform.kind, 2);
    // The span 0 to 4 moves to 2.5 to 6.5. Columns 3 to 5 are fully covered, while columns 2 and 6
    // are covered by half.
    c.painter.FillRectShape(Cy_Rect{0, 0, 4, 2}, kRed);
    EXPECT_EQ(c.Changed(), (Cy_Rect{2, 0, 7, 2}));
    for (int y = 0; y < 2; ++y) {
        for (int x = 3; x < 6; ++x)
            EXPECT_EQ(c.At(x, y), kRed);
        // Half red over white on both sides, the same on each.
        EXPECT_EQ(c.At(2, y), c.At(6, y));
        // White and red both have red at 255, so only the other channels show the blend; half of
        // 255 is about 128, with 2 allowed for rounding.
        EXPECT_NEAR(c.At(2, y).blue, 128, 2);
        EXPECT_EQ(c.At(2, y).red, 255);
    }
}

TEST(Cy_PainterFills, RectangleFarOutsideStaysSafe)
{
    // Translations and scales that overflow 32 bits, and entries that are
    // not numbers, draw nothing and write nowhere.
    const double huge = 3e9, nan = std::numeric_limits<double>::quiet_NaN();
    // 3e9 is already beyond the 32-bit limit of 2147483647, and 70000 * 2^20 is about 7.3e10.
    // Converting such doubles straight to int is undefined in C++, so they have to be caught
    // before the conversion.
    const Cy_VGTransform transforms[] = {Matrix(1, 0, 0, 1, huge, -huge), Matrix(70000, 0, 0, 70000, 0, 0),
                                         Matrix(1, 0, 0, 1, nan, 0), Matrix(nan, 0, 0, nan, 0, 0)};
    for (const Cy_VGTransform& t : transforms) {
        Canvas c(8, 8);
        c.painter.transform = t;
        c.painter.FillRectShape(Cy_Rect{1 << 20, 1 << 20, 1 << 21, 1 << 21}, kRed);
        EXPECT_EQ(c.Changed(), Cy_Rect{});
    }
}

TEST(Cy_PainterFills, SubpixelRoundingHalfAwayFromZero)
{
    // One pixel is 256 subpixels, so -1.5 gives -384 and 0.001 gives 0.256, rounded to 0. An exact
    // half moves away from zero on both sides. A finite value that is too large is clamped to
    // 8388607 whole pixels, which is 2147483392.
    struct Row {
        double v;
        int32_t subpixels;
    } rows[] = {{-1.5, -384}, {1.5, 384}, {0.001, 0}, {-0.001, 0}, {0.5 / 256, 1}, {-0.5 / 256, -1}, {1e12, 2147483392}};
    for (const Row& row : rows) {
        // Starting from 7 proves that a result of 0 was really written.
        int32_t out = 7;
        EXPECT_TRUE(Cy_Painter::ToSubpixel(row.v, out));
        EXPECT_EQ(out, row.subpixels) << row.v;
    }
    int32_t out = 0;
    // Infinity is refused and not clamped as 1e12 is, so callers must check the result before
    // using the output.
    EXPECT_FALSE(Cy_Painter::ToSubpixel(std::numeric_limits<double>::infinity(), out));
    EXPECT_FALSE(Cy_Painter::ToSubpixel(std::nan(""), out));
}

// The five points of a star drawn in one stroke, centred on (cx, cy).
std::vector<Cy_PointF> Pentagram(double cx, double cy, double r)
{
    std::vector<Cy_PointF> points;
    for (int i = 0; i < 5; ++i) {
        // The first point is straight up, as y grows downwards. Each step of 4 * pi / 5 (144
        // degrees) skips a neighbour, and five steps make 720 degrees, so the outline goes round
        // the centre twice.
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

TEST(Cy_PainterFills, PolygonFillsByTheNonZeroRuleOnly)
{
    Canvas c(50, 50);
    const std::vector<Cy_PointF> star = Pentagram(25, 25, 20);
    c.painter.FillPolygonShape(star.data(), int(star.size()), kRed);
    // The centre tells the two rules apart: with winding 2 the even-odd rule would leave a white
    // hole here.
    EXPECT_EQ(c.At(25, 25), kRed);  // winding 2: filled
    EXPECT_EQ(c.At(25, 8), kRed);   // a point
    EXPECT_EQ(c.At(2, 2), kWhite);
    // The polygon fill changes the shared rasterizer's rule, so it must be even-odd again
    // afterwards or later shapes would fill differently. The calls that draw nothing are held to
    // the same below.
    EXPECT_EQ(c.painter.rasScanline.fillRule, Cy_VGRasterizer_Scanline::kFillEvenOdd);

    // Fewer than three points, or a point that is not a number: nothing.
    Canvas d(50, 50);
    d.painter.FillPolygonShape(star.data(), 2, kRed);
    d.painter.FillPolygonShape(nullptr, 5, kRed);
    // One bad point drops the whole polygon; the four good ones are not drawn without it.
    std::vector<Cy_PointF> spoilt = star;
    spoilt[3].y = std::nan("");
    d.painter.FillPolygonShape(spoilt.data(), 5, kRed);
    EXPECT_EQ(d.Changed(), Cy_Rect{});
    EXPECT_EQ(d.painter.rasScanline.fillRule, Cy_VGRasterizer_Scanline::kFillEvenOdd);
}

TEST(Cy_PainterFills, RoundedFillsOnAndOffTheCornerMaps)
{
    // The 40 x 30 shape is the same each time, and the device box follows from the transform:
    // scale 4 turns {2, 2, 42, 32} into {8, 8, 168, 128}, which sets the canvas size. A radius of
    // 25 is more than half the height, so it is cut to 15.
    struct Row {
        const char* name;
        Cy_VGTransform transform;
        int rx, ry;
        Cy_Rect device;  // where the shape lands
    } rows[] = {
        {"small, identity", Matrix(1, 0, 0, 1, 0, 0), 5, 5, {2, 2, 42, 32}},
        {"small, moved", Matrix(1, 0, 0, 1, 3, 4), 5, 5, {5, 6, 45, 36}},
        {"rx != ry", Matrix(1, 0, 0, 1, 0, 0), 10, 12, {2, 2, 42, 32}},
        {"radius 25", Matrix(1, 0, 0, 1, 0, 0), 25, 25, {2, 2, 42, 32}},
        {"scaled past the maps", Matrix(4, 0, 0, 4, 0, 0), 24, 24, {8, 8, 168, 128}},
        {"turned", Matrix(0, 1, -1, 0, 34, 0), 5, 5, {2, 2, 32, 42}},
    };
    for (const Row& row : rows) {
        Canvas c(180, 140);
        c.painter.transform = row.transform;
        c.painter.FillRoundRectShape(Cy_Rect{2, 2, 42, 32}, row.rx, row.ry, kRed);
        const Cy_Rect& d = row.device;
        const int midX = (d.left + d.right) / 2, midY = (d.top + d.bottom) / 2;
        // The changed area must equal the box exactly, so the shape reaches all four sides and
        // spills over none, whichever way it is drawn.
        EXPECT_EQ(c.Changed(), d) << row.name;
        EXPECT_EQ(c.At(midX, midY), kRed) << row.name;
        // One pixel in from each side is inside even where the side is all
        // arc (the radius cut to half the height).
        EXPECT_EQ(c.At(midX, d.top + 1), kRed) << row.name;
        EXPECT_EQ(c.At(d.left + 1, midY), kRed) << row.name;
        // The corner pixels lie outside the arc.
        EXPECT_EQ(c.At(d.left, d.top), kWhite) << row.name;
        EXPECT_EQ(c.At(d.right - 1, d.bottom - 1), kWhite) << row.name;
    }
}

TEST(Cy_PainterFills, RoundedCornersOnlyWhereFlagged)
{
    // The half turn maps (x, y) to (40 - x, 40 - y), so the rectangle lands on itself and pixel
    // (5, 5) trades places with (34, 34). The two flagged corners are opposite each other, so the
    // same pixels stay white in both passes.
    for (bool turned : {false, true}) {
        Canvas c(40, 40);
        if (turned)  // a half turn about the centre: the outline path
            c.painter.transform = Matrix(-1, 0, 0, -1, 40, 40);
        c.painter.FillRoundRectCorners(Cy_Rect{5, 5, 35, 35}, 8, 8, true, false, true, false, kRed);
        const Cy_Colorref tl = turned ? c.At(34, 34) : c.At(5, 5), br = turned ? c.At(5, 5) : c.At(34, 34);
        EXPECT_EQ(tl, kWhite) << turned;
        EXPECT_EQ(br, kWhite) << turned;
        // Unflagged corners must stay square and be filled to their last pixel.
        EXPECT_EQ(c.At(34, 5), kRed) << turned;
        EXPECT_EQ(c.At(5, 34), kRed) << turned;
    }
}

TEST(Cy_PainterFills, MaskFills)
{
    // A 2 x 2 mask (rows 4 bytes apart) of full and empty pixels at (3, 2).
    const uint8_t mask[8] = {255, 0, 0, 0, 0, 255, 0, 0};
    Canvas c(8, 8);
    // The second mask row starts at byte 4, so its full pixel at byte 5 lands on (4, 3). Reading
    // the rows 2 bytes apart would lose it.
    c.painter.FillAlphaMask(3, 2, 2, 2, mask, kRed);
    EXPECT_EQ(c.At(3, 2), kRed);
    EXPECT_EQ(c.At(4, 3), kRed);
    EXPECT_EQ(c.At(4, 2), kWhite);
    EXPECT_EQ(c.At(3, 3), kWhite);
    EXPECT_EQ(c.Changed(), (Cy_Rect{3, 2, 5, 4}));

    // An exclusion across the whole mask leaves out its rows.
    std::vector<uint8_t> full(8 * 8, 255);
    Canvas e(8, 8);
    // The excluded rectangle spans the full width, so rows 2 and 3 drop out whole while the rows
    // above and below are still filled.
    e.painter.FillMaskExcluding(0, 0, 8, 8, Cy_Rect{0, 2, 8, 4}, full.data(), kBlue);
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(e.At(4, y), y == 2 || y == 3 ? kWhite : kBlue) << y;
}

// The picture is meant for the eye: the one assertion guards the gradient's colour source, and no
// pixel is compared.
TEST(Cy_PainterFills, SceneToLookAt)
{
    Canvas c(240, 120);
    Cy_Painter& p = c.painter;
    p.FillRectShape(Cy_Rect{10, 10, 50, 40}, kRed);
    p.transform = Matrix(1, 0, 0, 1, 60.5, 10.25);
    p.FillRectShape(Cy_Rect{0, 0, 40, 30}, kBlue);
    // 0.866 and 0.5 are the cosine and sine of 30 degrees, so this rectangle has slanted edges on
    // all sides.
    p.transform = Matrix(0.866, 0.5, -0.5, 0.866, 140, 5);
    p.FillRectShape(Cy_Rect{0, 0, 40, 30}, Cy_Colorref{0, 160, 0, 255});
    // Back to identity before the remaining shapes, which are given in device positions; the
    // gradient's colour source is also requested with this transform.
    p.transform = Matrix(1, 0, 0, 1, 0, 0);
    p.FillRoundRectShape(Cy_Rect{180, 10, 230, 50}, 10, 10, kRed);
    const std::vector<Cy_PointF> star = Pentagram(35, 85, 28);
    p.FillPolygonShape(star.data(), 5, kBlue);
    Cy_HatchPattern hatch{Cy_Colorref{80, 80, 80, 255}, 6};
    p.FillRectShape(Cy_Rect{75, 60, 135, 110}, &hatch);
    Cy_Gradient g;
    g.type = Cy_Gradient::kLinear;
    g.startColour = kRed;
    g.endColour = kBlue;
    g.endXPercent = 100;
    // The gradient is placed on the same rectangle that is filled below, after its type, colours
    // and end point are set.
    g.CalcGradientPosition(Cy_Rect{145, 60, 230, 110});
    // The source is dereferenced in the fill that follows, so a null has to stop the test here.
    ASSERT_NE(g.GetGradientColorSource(p.transform), nullptr);
    p.FillRoundRectCorners(Cy_Rect{145, 60, 230, 110}, 16, 16, true, false, true, false,
                           *g.GetGradientColorSource(p.transform));
    c.WritePng("painter_fills.png");
}

}  // namespace
}  // namespace lumrt
