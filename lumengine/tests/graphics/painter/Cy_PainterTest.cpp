// The painter's state: construction, attaching to a back buffer, the
// opacity and transform stacks and the brush gates of the rectangle fill.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include "tests/graphics/painter/PainterTestSupport.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

using painttest::Canvas;
using painttest::kRed;
using painttest::kWhite;

TEST(Cy_Painter, ConstructedUnattached)
{
    Cy_Painter p;
    EXPECT_EQ(p.deviceRect, (Cy_Rect{0, 0, 16384, 16384}));
    EXPECT_EQ(p.clip.box, (Cy_Rect{0, 0, 16384, 16384}));
    EXPECT_EQ(p.clip.region, nullptr);
    EXPECT_EQ(p.masterClipBox, Cy_Rect{});
    EXPECT_EQ(p.opacity, 255);
    EXPECT_EQ(p.transform.kind, 0);
    EXPECT_EQ(p.renderBuffer.pixels, nullptr);
    EXPECT_NE(p.renderBuffer.BlendSolidRect, nullptr);
    EXPECT_EQ(p.renderBuffer.hasAlpha, 0);
    EXPECT_EQ(p.genDashStroke.stroke, &p.genStroke);
    EXPECT_EQ(p.genRoundRect.arc, &p.genArc);
}

TEST(Cy_Painter, AttachRefusesABufferWithoutPixels)
{
    Cy_Painter p;
    Cy_WindowImageBitmap empty;
    const Cy_Rect r{0, 0, 10, 10};
    EXPECT_EQ(p.AttachWindowBitmap(nullptr, &r, kWhite, 0), -1);
    EXPECT_EQ(p.AttachWindowBitmap(&empty, &r, kWhite, 0), -1);
    EXPECT_EQ(p.deviceRect, (Cy_Rect{0, 0, 16384, 16384}));
    EXPECT_EQ(p.renderBuffer.pixels, nullptr);
}

TEST(Cy_Painter, AttachClearsOnlyTheRectangleInsideTheBuffer)
{
    Cy_WindowImageBitmap b;
    ASSERT_EQ(b.Init(100, 50), 1);
    std::fill(b.bits, b.bits + 100 * 50, 0x11223344u);
    Cy_Painter p;
    p.PushOpacity(40);  // left as it is by the attach
    const Cy_Rect r{-10, -10, 5, 5};
    const Cy_Colorref clear{1, 2, 3, 4};
    ASSERT_EQ(p.AttachWindowBitmap(&b, &r, clear, 1), 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(b.bits[y * 100 + x], x < 5 && y < 5 ? clear.Pixel() : 0x11223344u) << x << "," << y;
    EXPECT_EQ(p.masterClipBox, (Cy_Rect{0, 0, 5, 5}));
    EXPECT_EQ(p.clip.box, (Cy_Rect{0, 0, 100, 50}));
    EXPECT_EQ(p.deviceRect, (Cy_Rect{0, 0, 100, 50}));
    EXPECT_EQ(p.renderBuffer.stride, 100);
    EXPECT_EQ(p.renderBuffer.height, 50);
    EXPECT_EQ(p.renderBuffer.hasAlpha, 1);
    EXPECT_EQ(p.genArc.scale, 2.0);
    EXPECT_EQ(p.opacity, 102);

    // A rectangle wholly outside clears nothing and leaves an empty master box.
    const Cy_Rect outside{200, 0, 300, 10};
    ASSERT_EQ(p.AttachWindowBitmap(&b, &outside, Cy_Colorref{}, 0), 0);
    EXPECT_EQ(b.bits[0], clear.Pixel());
    EXPECT_EQ(p.masterClipBox.right <= p.masterClipBox.left, true);
}

TEST(Cy_Painter, PushOpacityReplacesWithTheClampedPercent)
{
    struct Row {
        int percent;
        int opacity;
    } rows[] = {{150, 255}, {100, 255}, {50, 128}, {1, 3}, {0, 0}, {-5, 0}};
    for (const Row& row : rows) {
        Cy_Painter p;
        p.PushOpacity(row.percent);
        EXPECT_EQ(p.opacity, row.opacity) << row.percent;
        p.PopOpacity();
        EXPECT_EQ(p.opacity, 255);
    }
    // Nested pushes replace, they do not multiply; pops unwind in order and
    // a pop too many does nothing.
    Cy_Painter p;
    p.PushOpacity(50);
    p.PushOpacity(50);
    EXPECT_EQ(p.opacity, 128);
    p.PushOpacity(20);
    EXPECT_EQ(p.opacity, 51);
    p.PopOpacity();
    p.PopOpacity();
    EXPECT_EQ(p.opacity, 128);
    p.PopOpacity();
    p.PopOpacity();
    EXPECT_EQ(p.opacity, 255);
}

TEST(Cy_Painter, ZeroOpacityDrawsNothingUntilThePop)
{
    Canvas c(20, 20);
    c.painter.PushOpacity(-5);
    c.painter.FillRectangle(Cy_Brush(kRed), Cy_Rect{2, 2, 8, 8});
    EXPECT_EQ(c.Changed(), Cy_Rect{});
    c.painter.PopOpacity();
    c.painter.FillRectangle(Cy_Brush(kRed), Cy_Rect{2, 2, 8, 8});
    EXPECT_TRUE(c.FilledExactly({2, 2, 8, 8}, kRed));

    // Half opacity: the colour blended half way over white.
    Canvas h(4, 4);
    h.painter.PushOpacity(50);
    h.painter.FillRectangle(Cy_Brush(kRed), Cy_Rect{0, 0, 4, 4});
    const Cy_Colorref mid = h.At(1, 1);
    EXPECT_NEAR(mid.red, 255, 1);
    EXPECT_NEAR(mid.blue, 127, 2);
}

TEST(Cy_Painter, TransformStackAndTheOrderOfScaleAndTranslation)
{
    Canvas c(20, 20);
    Cy_Painter& p = c.painter;
    p.PopTransform();  // empty: nothing
    EXPECT_EQ(p.transform.kind, 0);
    p.PushTransform();
    p.ScaleByPercent(200);
    EXPECT_EQ(p.transform.kind, 3);
    // Later calls apply first: (1, 1) is moved, then scaled.
    p.Translate(1, 1);
    p.FillRectangle(Cy_Brush(kRed), Cy_Rect{0, 0, 2, 1});
    EXPECT_TRUE(c.FilledExactly({2, 2, 6, 4}, kRed));
    p.PopTransform();
    EXPECT_EQ(p.transform.kind, 0);
    EXPECT_EQ(p.transform.sx, 1.0);
    EXPECT_EQ(p.transform.tx, 0.0);

    Cy_Painter q;
    q.ScaleByPercent(-50);  // a negative percent is 0
    EXPECT_EQ(q.transform.sx, 0.0);
    q.PopTransform();
    Cy_Painter t;
    t.Translate(3, -2);
    EXPECT_EQ(t.transform.kind, 1);
    EXPECT_EQ(t.transform.tx, 3.0);
    EXPECT_EQ(t.transform.ty, -2.0);
}

TEST(Cy_Painter, FillRectangleByBrushStyle)
{
    Cy_Gradient gradient;
    gradient.type = Cy_Gradient::kLinear;
    gradient.startColour = kRed;
    gradient.endColour = painttest::kBlue;
    gradient.endXPercent = 100;
    gradient.CalcGradientPosition(Cy_Rect{0, 0, 10, 10});
    Cy_HatchPattern hatch{kRed, 5};

    Cy_Brush none(kRed);
    none.style = 0;
    Cy_Brush clear(Cy_Colorref{0, 0, 255, 0});
    Cy_Brush seven(kRed);
    seven.style = 7;
    Cy_Brush gradientLess(kRed);
    gradientLess.style = Cy_Brush::kStyleGradient;
    Cy_Brush graded = gradientLess;
    graded.gradient = &gradient;
    Cy_Brush hatched(Cy_Colorref{});  // a hatch is not judged by the brush colour
    hatched.style = Cy_Brush::kStyleHatch;
    hatched.hatch = &hatch;

    struct Row {
        const char* name;
        const Cy_Brush* brush;
        bool gate;  // what the brush gate says
        bool draws;
    } rows[] = {
        {"style 0", &none, false, false},          {"solid, alpha 0", &clear, false, false},
        {"style 7", &seven, true, true},           {"no gradient", &gradientLess, true, false},
        {"gradient", &graded, true, true},         {"hatch", &hatched, true, true},
    };
    for (const Row& row : rows) {
        Canvas c(10, 10);
        c.painter.FillRectangle(*row.brush, Cy_Rect{0, 0, 10, 10});
        EXPECT_EQ(c.Changed() == (Cy_Rect{0, 0, 10, 10}), row.draws) << row.name;
        EXPECT_EQ(row.brush->Draws(), row.gate) << row.name;
    }
    Canvas c(10, 10);
    c.painter.FillRectangle(Cy_Brush(kRed), 8, 6, -5, -4);  // (3, 2)-(8, 6) once normalised
    EXPECT_TRUE(c.FilledExactly({3, 2, 8, 6}, kRed));
}

TEST(Cy_Painter, PenAndBrushGates)
{
    Cy_Pen pen(kRed);
    EXPECT_EQ(pen.width, 1);
    EXPECT_EQ(pen.miterLimit, 10);
    EXPECT_EQ(pen.reserved, 1);
    EXPECT_TRUE(pen.Draws());
    EXPECT_TRUE(pen.IsSolid());
    Cy_Pen noStyle = pen, clear = pen, thin = pen, dashed = pen;
    noStyle.style = 0;
    clear.colour.alpha = 0;
    thin.width = 0;
    dashed.style = 5;
    dashed.dashes.count = 2;
    dashed.dashes.lengths[1] = 7;
    EXPECT_FALSE(noStyle.Draws());
    EXPECT_FALSE(clear.Draws());
    EXPECT_FALSE(thin.Draws());
    EXPECT_TRUE(dashed.Draws());
    EXPECT_FALSE(dashed.IsSolid());
    const Cy_Pen copy = dashed;  // the whole dash record travels
    EXPECT_EQ(copy.dashes.count, 2);
    EXPECT_EQ(copy.dashes.lengths[1], 7);

    const Cy_Brush b(kRed);
    EXPECT_EQ(b.style, 1);
    EXPECT_EQ(b.reserved, 1);
    EXPECT_EQ(b.gradient, nullptr);
    EXPECT_EQ(b.hatch, nullptr);
}

}  // namespace
}  // namespace lumrt
