// The rasteriser matrix: kinds after normalising, composition order,
// inversion (singular to zeros), bounds and the projective rectangle map.
#include "lumcore/PlatformLib/Raster/Cy_VGTransform.h"

#include <gtest/gtest.h>

namespace {

TEST(VGTransform, KindsAfterNormalize)
{
    struct Row {
        Cy_VGTransform t;
        int kind;
    };
    Cy_VGTransform nearIdentity;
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

TEST(VGTransform, MultiplyAppliesThisFirst)
{
    Cy_VGTransform t = Cy_VGTransform::Scaling(2, 2);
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

TEST(VGTransform, InvertAndBounds)
{
    Cy_VGTransform t = Cy_VGTransform::Scaling(2, 4);
    t.Multiply(Cy_VGTransform::Translation(1, 1));
    Cy_VGTransform inv = t;
    inv.Invert();
    double x = 5, y = 9;
    inv.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 2);

    Cy_VGTransform singular = Cy_VGTransform::Scaling(0, 1);
    singular.Invert();
    EXPECT_EQ(singular.a, 0);
    EXPECT_EQ(singular.d, 0);
    EXPECT_EQ(singular.w2, 0);

    const Cy_VGRect b = Cy_VGTransform::Scaling(1.5, 1.5).GetBounds(Cy_VGRect{1, 1, 3, 3});
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(b.right, 5);
    EXPECT_EQ(b.bottom, 5);

    // A divisor of zero maps to the origin.
    Cy_VGTransform p;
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
    EXPECT_FALSE(t.SetRectToQuad(0, 0, 0, 50, quad));
}

}  // namespace
