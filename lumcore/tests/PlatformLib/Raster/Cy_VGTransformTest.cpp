// The rasteriser matrix: kinds after normalising, composition order,
// inversion (singular to zeros), bounds and the projective rectangle map.
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The kinds run 0 identity, 1 whole-pixel shift, 2 affine, 3 perspective. A shift of 2.5 falls
// under 2 together with the shear, because a fractional offset is no longer a plain pixel move.
TEST(VGTransform, KindsAfterNormalize)
{
    struct Row {
        Cy_VGTransform t;
        int kind;
    };
    Cy_VGTransform nearIdentity;
    // Errors of 1e-15 have to be snapped before the kind is chosen; otherwise tx would count as a
    // fractional shift and the matrix as affine.
    nearIdentity.a = 1 + 1e-15;
    nearIdentity.tx = 1e-15;
    Cy_VGTransform shear;
    shear.c = 0.5;
    Cy_VGTransform persp;
    persp.w1 = 0.001;
    const Row rows[] = {
        {nearIdentity, 0},
        {Cy_VGTransform::Translation(3, -2), 1},
        {Cy_VGTransform::Translation(2.5, 0), 2},
        {shear, 2},
        {persp, 3},
    };
    for (Row r : rows) {
        r.t.Normalize();
        EXPECT_EQ(r.t.kind, r.kind);
    }
}

// Snapping leaves every zero entry positive, whichever road the matrix
// takes: the whole-pixel one included.
TEST(VGTransform, NormalizeLeavesZerosPositive)
{
    Cy_VGTransform whole = Cy_VGTransform::Translation(4, 0);
    whole.b = whole.c = whole.w0 = whole.w1 = -0.0;
    whole.ty = -0.0;
    Cy_VGTransform zero;
    zero.tx = -0.0;
    zero.ty = -0.0;
    // Copies the negative zeros of the whole-pixel matrix; tx of 0.5 then sends the same zeros
    // down the affine road.
    Cy_VGTransform fraction = whole;
    fraction.tx = 0.5;
    const struct {
        Cy_VGTransform t;
        int kind;
    } rows[] = {{whole, Cy_VGTransform::kTranslate}, {zero, Cy_VGTransform::kIdentity},
                {fraction, Cy_VGTransform::kAffine}};
    for (auto row : rows) {
        row.t.Normalize();
        // Row order of the 3x3 matrix for row vectors: x' = a*x + c*y + tx, y' = b*x + d*y + ty,
        // divisor w0*x + w1*y + w2.
        const double e[9] = {row.t.a, row.t.b, row.t.w0, row.t.c, row.t.d, row.t.w1, row.t.tx, row.t.ty, row.t.w2};
        for (int i = 0; i < 9; ++i)
            EXPECT_FALSE(e[i] == 0 && std::signbit(e[i])) << "entry " << i;
        EXPECT_EQ(row.t.kind, row.kind);
    }
}

TEST(VGTransform, MultiplyAppliesThisFirst)
{
    Cy_VGTransform t = Cy_VGTransform::Scaling(2, 2);
    // Scale, then shift: x = 1*2 + 10 = 12. With PreMultiply below the shift comes first: (1 +
    // 10)*2 = 22.
    t.Multiply(Cy_VGTransform::Translation(10, 0));
    double x = 1, y = 1;
    t.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_DOUBLE_EQ(y, 2);

    t = Cy_VGTransform::Scaling(2, 2);
    t.PreMultiply(Cy_VGTransform::Translation(10, 0));
    x = 1;
    y = 1;
    t.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 22);
}

// PreTranslate must give exactly what PreMultiply by a translation gives,
// and still normalise a matrix whose entries were set by hand.
TEST(VGTransform, PreTranslateMatchesPreMultiply)
{
    Cy_VGTransform turned = Cy_VGTransform::Rotation(0.3);
    turned.tx = 7.25;
    Cy_VGTransform persp = Cy_VGTransform::Scaling(2, 3);
    // With w0 and w1 set, a shift in front also reaches w2: in the plain product, (5, -4) adds
    // 5*0.001 + 4*0.002 = 0.013 to it.
    persp.w0 = 0.001;
    persp.w1 = -0.002;
    // A whole-pixel matrix whose kind was left stale by hand, and one that
    // whole shifts bring back to the identity.
    Cy_VGTransform stale = Cy_VGTransform::Translation(-5, 4);
    stale.kind = Cy_VGTransform::kAffine;
    // Zeros of either sign in the linear part and the translation, and a
    // translation at the int32 range's end.
    Cy_VGTransform signed0 = Cy_VGTransform::Translation(3, 0);
    signed0.b = signed0.c = signed0.w1 = -0.0;
    signed0.ty = -0.0;
    const Cy_VGTransform edge = Cy_VGTransform::Translation(2147483647, -2147483648.0);
    const Cy_VGTransform starts[] = {Cy_VGTransform(), Cy_VGTransform::Translation(3, -2), turned, persp, stale,
                                     signed0, edge};
    // Several shifts cancel a start: (5, -4) the stale matrix, (-3, 2) the shift (3, -2), (-3,
    // -0.0) the signed zeros. 1e-15 is small enough to be snapped, 3e9 lies outside int32, 1e17 is
    // past the point where doubles hold every integer, and (1, -1) pushes the edge matrix just
    // over both int32 limits.
    const double shifts[][2] = {{0, 0},      {5, -4},       {0.1, 1e-3}, {1e-15, -1e-15}, {-1e9, 2.5},
                                {-0.0, -0.0}, {-3, 2},       {1e17, 3},   {3e9, -3e9},     {1, -1},
                                {-3, -0.0},   {2147483647, 0}};
    for (const Cy_VGTransform& start : starts) {
        for (const auto& shift : shifts) {
            Cy_VGTransform want = start;
            want.PreMultiply(Cy_VGTransform::Translation(shift[0], shift[1]));
            Cy_VGTransform got = start;
            got.PreTranslate(shift[0], shift[1]);
            const double w[9] = {want.a, want.b, want.w0, want.c, want.d, want.w1, want.tx, want.ty, want.w2};
            const double g[9] = {got.a, got.b, got.w0, got.c, got.d, got.w1, got.tx, got.ty, got.w2};
            for (int i = 0; i < 9; ++i) {
                // Compared exactly, not within a tolerance, so even a last-bit difference in
                // rounding shows up. The sign needs its own check because -0.0 == 0.0.
                EXPECT_EQ(g[i], w[i]) << "entry " << i << " shift " << shift[0] << "," << shift[1];
                EXPECT_EQ(std::signbit(g[i]), std::signbit(w[i])) << "entry " << i << " shift " << shift[0];
            }
            EXPECT_EQ(got.kind, want.kind);
        }
    }

    // A zero shift may not return early: the entries still have to be snapped and the hand-set
    // affine kind worked out again, here to a whole-pixel shift by 4.
    Cy_VGTransform direct;
    direct.a = 1 + 1e-15;
    direct.ty = 1e-15;
    direct.tx = 4;
    direct.kind = Cy_VGTransform::kAffine;
    direct.PreTranslate(0, 0);
    EXPECT_EQ(direct.a, 1);
    EXPECT_EQ(direct.ty, 0);
    EXPECT_EQ(direct.kind, Cy_VGTransform::kTranslate);
}

TEST(VGTransform, InvertAndBounds)
{
    Cy_VGTransform t = Cy_VGTransform::Scaling(2, 4);
    // The map is (2x + 1, 4y + 1), so (2, 2) goes to (5, 9) and the inverse has to bring it back.
    t.Multiply(Cy_VGTransform::Translation(1, 1));
    Cy_VGTransform inv = t;
    EXPECT_TRUE(inv.Invert());
    double x = 5, y = 9;
    inv.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 2);

    Cy_VGTransform singular = Cy_VGTransform::Scaling(0, 1);
    // A failed Invert does not keep the old matrix: it leaves zeros, w2 included, under the affine
    // kind, so the return value is what tells a caller the result is unusable.
    EXPECT_FALSE(singular.Invert());
    EXPECT_EQ(singular.kind, Cy_VGTransform::kAffine);
    EXPECT_EQ(singular.a, 0);
    EXPECT_EQ(singular.d, 0);
    EXPECT_EQ(singular.w2, 0);

    // The scaled edges are 1.5 and 4.5; the low one goes down to 1 and the high one up to 5, so
    // the integer rectangle covers the whole image.
    const Cy_VGRect b = Cy_VGTransform::Scaling(1.5, 1.5).GetBounds(Cy_VGRect{1, 1, 3, 3});
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(b.right, 5);
    EXPECT_EQ(b.bottom, 5);

    // A divisor of zero maps to the origin.
    Cy_VGTransform p;
    // The divisor is now x alone. At (0, 5) it is 0, and dividing y by it would give infinity.
    p.w0 = 1;
    p.w2 = 0;
    p.Normalize();
    x = 0;
    y = 5;
    p.TransformPoint(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(VGTransform, RectToQuadMapsTheFourCorners)
{
    // Corners are x,y pairs in the order of the corners array below. The top edge is (40, 10) and
    // the bottom one (40, 20), so this is no parallelogram and needs the perspective kind.
    const double quad[8] = {10, 10, 50, 20, 45, 60, 5, 40};
    Cy_VGTransform t;
    ASSERT_TRUE(t.SetRectToQuad(0, 0, 100, 50, quad));
    EXPECT_EQ(t.kind, Cy_VGTransform::kPerspective);
    const double corners[8] = {0, 0, 100, 0, 100, 50, 0, 50};
    for (int i = 0; i < 4; ++i) {
        double x = corners[2 * i], y = corners[2 * i + 1];
        t.TransformPoint(x, y);
        EXPECT_NEAR(x, quad[2 * i], 1e-9) << i;
        EXPECT_NEAR(y, quad[2 * i + 1], 1e-9) << i;
    }
    // A source rectangle of zero width has no map to the quad, which is reported as false.
    EXPECT_FALSE(t.SetRectToQuad(0, 0, 0, 50, quad));
}

TEST(VGTransform, RectBoundsTruncateLowAndCeilHigh)
{
    // Corners from -0.5 to 10.2: the low edge truncates toward zero.
    Cy_VGTransform t = Cy_VGTransform::Scaling(10.7 / 10, 1);
    t.Multiply(Cy_VGTransform::Translation(-0.5, 0));
    Cy_VGRect out;
    t.TransformRectBounds(Cy_VGRect{0, 0, 10, 4}, &out);
    EXPECT_EQ(out.left, 0);
    EXPECT_EQ(out.right, 11);
    EXPECT_EQ(out.top, 0);
    EXPECT_EQ(out.bottom, 4);
}

TEST(VGTransform, RotationSnapsAndPartialMaps)
{
    Cy_VGTransform r;
    const double angle = 90 * 0.017453292519943295;
    // The cosine of this angle comes out near 6e-17, not 0. Normalize clears it, which is why the
    // mapped points below can be compared exactly.
    r.a = std::cos(angle);
    r.b = std::sin(angle);
    r.c = -std::sin(angle);
    r.d = std::cos(angle);
    r.Normalize();
    EXPECT_EQ(r.a, 0);
    EXPECT_EQ(r.d, 0);
    EXPECT_EQ(r.kind, Cy_VGTransform::kAffine);
    EXPECT_NEAR(r.GetRotation(), angle, 1e-12);

    r.Multiply(Cy_VGTransform::Translation(5, 7));
    double x = 1, y = 0;
    r.TransformVector(x, y);  // the translation does not move a direction
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    x = 1, y = 0;
    r.TransformAffine(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 8);
    r.InverseTransformPoint(x, y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    Cy_VGTransform s = Cy_VGTransform::Scaling(3, 4);
    double sx = 0, sy = 0;
    s.GetScaleXY(sx, sy);
    EXPECT_EQ(sx, 3);
    EXPECT_EQ(sy, 4);
    EXPECT_NEAR(s.ScaleLength(2), 5 * 0.7071067811865476 * 2, 1e-12);  // image of (1, 1) is 5 long
    // The product has a = 0, b = 3, c = -4, d = 0. The scales are now the lengths of the rows (0,
    // 3) and (-4, 0); the diagonal alone would give 0.
    s.Multiply(r);  // a rotation after the scale leaves the scaling
    double dx = 0, dy = 0;
    s.GetScaling(dx, dy);
    EXPECT_NEAR(dx, 3, 1e-9);
    EXPECT_NEAR(dy, 4, 1e-9);

    // A perspective divisor of 1e-15 maps to the origin.
    Cy_VGTransform p;
    p.w0 = 1;
    p.w2 = 0.5e-15;
    // Setting the kind by hand, without Normalize, keeps the tiny w2. The divisor is 0.5e-15 +
    // 0.5e-15, and dividing by it would throw y out to 3e15.
    p.kind = Cy_VGTransform::kPerspective;
    x = 0.5e-15, y = 3;
    p.TransformPoint(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(VGTransform, QuadAndParallelogramMaps)
{
    // A parallelogram takes the affine branch.
    const double parl[8] = {0, 0, 10, 0, 15, 5, 5, 5};
    Cy_VGTransform sq;
    ASSERT_TRUE(sq.SquareToQuad(parl));
    EXPECT_EQ(sq.w0, 0);
    EXPECT_EQ(sq.w1, 0);
    EXPECT_EQ(sq.w2, 1);

    // The last three corners lie on the line y = x, so the system for the perspective terms has
    // determinant 0. As with Invert, failure leaves zeros.
    const double degenerate[8] = {0, 5, 1, 1, 2, 2, 3, 3};
    Cy_VGTransform bad;
    EXPECT_FALSE(bad.SquareToQuad(degenerate));
    EXPECT_EQ(bad.a, 0);
    EXPECT_EQ(bad.w2, 0);

    const double quad[8] = {10, 10, 50, 20, 45, 60, 5, 40};
    Cy_VGTransform toQuad, back;
    ASSERT_TRUE(toQuad.RectToQuad(0, 0, 100, 50, quad));
    ASSERT_TRUE(back.QuadToRect(quad, 0, 0, 100, 50));
    const double corners[8] = {0, 0, 100, 0, 100, 50, 0, 50};
    for (int i = 0; i < 4; ++i) {
        double x = corners[2 * i], y = corners[2 * i + 1];
        toQuad.TransformPoint(x, y);
        EXPECT_NEAR(x, quad[2 * i], 1e-9) << i;
        EXPECT_NEAR(y, quad[2 * i + 1], 1e-9) << i;
        // Starts from the point just mapped, so the two maps together must return the original
        // corner.
        back.TransformPoint(x, y);
        EXPECT_NEAR(x, corners[2 * i], 1e-9) << i;
        EXPECT_NEAR(y, corners[2 * i + 1], 1e-9) << i;
    }

    // Three corners are enough, for (0, 0), (2, 0) and (2, 1); the fourth follows from them. The
    // point tested is the third: x = 2*10 + 1*10 + 10 = 40.
    const double p[6] = {10, 10, 30, 10, 40, 20};
    Cy_VGTransform parlMap;
    ASSERT_TRUE(parlMap.RectToParl(0, 0, 2, 1, p));
    EXPECT_EQ(parlMap.kind, Cy_VGTransform::kAffine);
    double x = 2, y = 1;
    parlMap.TransformPoint(x, y);
    EXPECT_NEAR(x, 40, 1e-12);
    EXPECT_NEAR(y, 20, 1e-12);
}

}  // namespace
