// The user-to-device matrix: kinds after Normalize, point and rectangle
// mapping, length scale, inversion, products, quads and the saved stack.
#include "lumengine/graphics/geometry/Cy_VGTransform.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrt;

namespace {

Cy_VGTransform Make(double sx, double shy, double shx, double sy, double tx, double ty)
{
    Cy_VGTransform t;
    t.sx = sx, t.shy = shy, t.shx = shx, t.sy = sy, t.tx = tx, t.ty = ty;
    t.Normalize();
    return t;
}

}  // namespace

TEST(Cy_VGTransform, NormalizeClassifiesEachKind)
{
    struct Row {
        const char* what;
        double sx, shy, shx, sy, tx, ty;
        int kind;
    };
    const Row rows[] = {
        {"identity within 1e-15", 1 + 1e-15, 0, 0, 1, 0, 0, 0},
        {"whole translation", 1, 0, 0, 1, 3, -4, 1},
        {"fractional translation", 1, 0, 0, 1, 2.5, 0, 2},
        {"whole scale and translation", 2, 0, 0, 2, 10, 20, 3},
        {"fractional scale", 1.5, 0, 0, 1.5, 0, 0, 4},
        {"whole scale, fractional translation", 2, 0, 0, 2, 0.5, 0, 4},
        {"unequal scales", 2, 0, 0, 3, 0, 0, 5},
        {"one axis mirrored", -1, 0, 0, 1, 0, 0, 5},
        {"both axes mirrored", -1, 0, 0, -1, 0, 0, 6},
        {"rotation by 90 degrees", 0, 1, -1, 0, 0, 0, 6},
        {"shear within 1e-14 of zero", 3, 5e-15, 0, 3, 0, 0, 3},
    };
    for (const Row& r : rows) {
        const Cy_VGTransform t = Make(r.sx, r.shy, r.shx, r.sy, r.tx, r.ty);
        EXPECT_EQ(t.kind, r.kind) << r.what;
    }
    // The snap is exact: the nearly-identity matrix becomes the identity.
    const Cy_VGTransform id = Make(1 + 1e-15, 0, 0, 1, 0, 0);
    EXPECT_EQ(id.sx, 1.0);

    Cy_VGTransform persp;
    persp.w0 = 0.001;
    persp.Normalize();
    EXPECT_EQ(persp.kind, 7);
    persp.w0 = 0, persp.w2 = 2;
    persp.Normalize();
    EXPECT_EQ(persp.kind, 7);
}

TEST(Cy_VGTransform, PointsMapByKind)
{
    double x = 3, y = 4;
    Make(2, 0, 0, 3, 10, 20).TransformPoint(x, y);
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 32);

    x = 1, y = 0;
    Make(0, 1, -1, 0, 0, 0).TransformPoint(x, y);  // a quarter turn: +x goes to +y
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);

    // Perspective: the affine result over w; where w vanishes, the origin.
    Cy_VGTransform p;
    p.w0 = 1, p.w2 = 0;
    p.Normalize();
    ASSERT_EQ(p.kind, 7);
    x = 2, y = 6;
    p.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 3);
    x = 0, y = 5;
    p.TransformPoint(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(Cy_VGTransform, RectanglesRoundOutwardsAndInwards)
{
    const Cy_Rect src{0, 0, 10, 10};
    Cy_Rect outer, inner;
    const Cy_VGTransform half = Make(1, 0, 0, 1, 0.5, 0.5);
    half.TransformRectOuter(src, outer);
    half.TransformRectInner(src, inner);
    EXPECT_EQ(outer, (Cy_Rect{0, 0, 11, 11}));
    EXPECT_EQ(inner, (Cy_Rect{1, 1, 10, 10}));

    // A quarter turn maps all four corners; the box is ordered.
    Make(0, 1, -1, 0, 0, 0).TransformRectOuter(src, outer);
    EXPECT_EQ(outer, (Cy_Rect{-10, 0, 0, 10}));

    // A mirrored axis swaps the two corners; the box stays ordered.
    Make(-1, 0, 0, 2, 0, 0).TransformRectOuter(src, outer);
    EXPECT_EQ(outer, (Cy_Rect{-10, 0, 0, 20}));

    // Far beyond int32, the box is clamped instead of overflowing.
    Make(1e12, 0, 0, 1e12, 0, 0).TransformRectOuter(Cy_Rect{-1, -1, 1, 1}, outer);
    EXPECT_EQ(outer, (Cy_Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}));

    // A kind outside 0..7 leaves the destination alone.
    Cy_VGTransform bad;
    bad.kind = 9;
    Cy_Rect untouched{1, 2, 3, 4};
    bad.TransformRectOuter(src, untouched);
    EXPECT_EQ(untouched, (Cy_Rect{1, 2, 3, 4}));
}

TEST(Cy_VGTransform, ScaleLengthIsTheMagnification)
{
    EXPECT_EQ(Make(1, 0, 0, 1, 7, 8).ScaleLength(2.0), 2.0);
    EXPECT_EQ(Make(3, 0, 0, 3, 0, 0).ScaleLength(2.0), 6.0);
    EXPECT_DOUBLE_EQ(Make(0, 1, -1, 0, 0, 0).ScaleLength(2.0), 2.0);
    EXPECT_DOUBLE_EQ(Make(3, 0, 0, 4, 0, 0).ScaleLength(2.0), 2.0 * 5 * std::sqrt(0.5));
    const double c = std::cos(0.3), s = std::sin(0.3);
    EXPECT_NEAR(Make(2 * c, 2 * s, -2 * s, 2 * c, 5, 5).ScaleLength(1.0), 2.0, 1e-12);
}

TEST(Cy_VGTransform, InvertUndoesAndProductsCompose)
{
    Cy_VGTransform t = Make(2, 0.5, -1, 3, 10, -7);
    Cy_VGTransform inv = t;
    ASSERT_TRUE(inv.Invert());
    Cy_VGTransform back = t;
    back.Multiply(inv);
    EXPECT_EQ(back.kind, 0) << back.sx << " " << back.shy << " " << back.shx << " " << back.sy;

    // Order: Multiply applies this first, PreMultiply the other first.
    Cy_VGTransform scale = Make(2, 0, 0, 2, 0, 0);
    const Cy_VGTransform move = Make(1, 0, 0, 1, 5, 0);
    Cy_VGTransform a = scale;
    a.Multiply(move);  // scale, then move
    double x = 1, y = 0;
    a.TransformPoint(x, y);
    EXPECT_EQ(x, 7);
    a = scale;
    a.PreMultiply(move);  // move, then scale
    x = 1, y = 0;
    a.TransformPoint(x, y);
    EXPECT_EQ(x, 12);

    Cy_VGTransform zero = Make(0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(zero.Invert());
    for (double v : {zero.sx, zero.shy, zero.w0, zero.shx, zero.sy, zero.w1, zero.tx, zero.ty, zero.w2})
        EXPECT_EQ(v, 0.0);
}

TEST(Cy_VGTransform, QuadsMapTheirCorners)
{
    const double quad[8] = {10, 10, 50, 0, 60, 40, 0, 30};
    Cy_VGTransform t;
    ASSERT_TRUE(t.SquareToQuad(quad));
    t.Normalize();
    EXPECT_EQ(t.kind, 7);
    const double square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        double x = square[2 * i], y = square[2 * i + 1];
        t.TransformPoint(x, y);
        EXPECT_NEAR(x, quad[2 * i], 1e-9);
        EXPECT_NEAR(y, quad[2 * i + 1], 1e-9);
    }

    Cy_VGTransform r;
    ASSERT_TRUE(r.RectToQuad(0, 0, 100, 50, quad));
    const double corners[8] = {0, 0, 100, 0, 100, 50, 0, 50};
    for (int i = 0; i < 4; ++i) {
        double x = corners[2 * i], y = corners[2 * i + 1];
        r.TransformPoint(x, y);
        EXPECT_NEAR(x, quad[2 * i], 1e-9);
        EXPECT_NEAR(y, quad[2 * i + 1], 1e-9);
    }

    // A parallelogram needs no perspective.
    const double para[8] = {0, 0, 4, 0, 6, 3, 2, 3};
    Cy_VGTransform p;
    ASSERT_TRUE(p.SquareToQuad(para));
    p.Normalize();
    EXPECT_EQ(p.kind, 6);

    // Degenerate quads: three corners on one line (no mapping at all), and a
    // flat parallelogram (a mapping without an inverse).
    const double bent[8] = {0, 0, 1, 0, 2, 0, 3, 0};
    Cy_VGTransform d;
    EXPECT_FALSE(d.SquareToQuad(bent));
    EXPECT_EQ(d.w2, 0.0);
    const double line[8] = {0, 0, 1, 0, 2, 0, 1, 0};
    Cy_VGTransform q;
    EXPECT_FALSE(q.QuadToQuad(line, quad));
}

TEST(Cy_VGTransformStack, GrowsKeepsAndRemoves)
{
    Cy_VGTransformStack stack;
    for (int i = 0; i < 9; ++i) {
        const Cy_VGTransform t = Make(1, 0, 0, 1, i, 0);
        EXPECT_EQ(stack.Push(t), i);
    }
    EXPECT_EQ(stack.Count(), 9);
    EXPECT_EQ(stack.Capacity(), 16);  // 4, 8 by doubling, then 16
    EXPECT_EQ(stack[8].tx, 8);
    EXPECT_EQ(stack[8].kind, 1);

    EXPECT_EQ(stack.RemoveAt(2, 3), 1);
    EXPECT_EQ(stack.Count(), 6);
    EXPECT_EQ(stack[2].tx, 5);
    EXPECT_EQ(stack.RemoveAt(4, 100), 1);  // cut to what is there
    EXPECT_EQ(stack.Count(), 4);
    EXPECT_EQ(stack.RemoveAt(4, 1), 0);
    EXPECT_EQ(stack.RemoveAt(-1, 1), 0);
    EXPECT_EQ(stack.RemoveAt(0, 0), 0);

    Cy_VGTransformStack big;
    EXPECT_EQ(big.Reserve(10), 1);
    EXPECT_EQ(big.Capacity(), 12);  // (10 + 3) rounded down to a multiple of 4
}
