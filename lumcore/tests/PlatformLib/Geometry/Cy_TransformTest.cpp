// The whole-degree transform: table lookups, truncated rotation, flips about
// the origin, the single-precision skew, the bound limits and the inverse.
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

#include <gtest/gtest.h>

namespace {

TEST(Transform, DegreeTables)
{
    EXPECT_EQ(_Cy_Sin[1], 0.01745);
    EXPECT_EQ(_Cy_Sin[2], 0.0349);
    EXPECT_EQ(_Cy_Sin[45], 0.70711);
    EXPECT_EQ(_Cy_Cos[1], 0.99984);
    EXPECT_EQ(_Cy_Cos[30], 0.86603);
    EXPECT_EQ(_Cy_Cos[90], 0.0);
    EXPECT_EQ(_Cy_Sin[270], -1.0);
    EXPECT_EQ(CyDegSin(-90), _Cy_Sin[270]);
    EXPECT_EQ(CyDegSin(-400), _Cy_Sin[320]);
    EXPECT_EQ(CyDegCos(-400), _Cy_Cos[40]);
    EXPECT_EQ(CyDegCos(-2147483647 - 1), _Cy_Cos[2147483648LL % 360]);
}

void ExpectSameMatrices(const Cy_Transform& a, const Cy_Transform& b)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(a.GetTransformMatrix()[i], b.GetTransformMatrix()[i]) << i;
        EXPECT_EQ(a.GetInversedMatrix()[i], b.GetInversedMatrix()[i]) << i;
    }
}

TEST(Transform, RotationUsesWholeDegrees)
{
    const double pairs[][2] = {{45.9, 45}, {-45.9, -45}, {400, 40}, {-400, -40}};
    for (const auto& p : pairs) {
        Cy_Transform a, b;
        a.SetRotate(p[0]);
        b.SetRotate(p[1]);
        ExpectSameMatrices(a, b);
    }
    Cy_Transform full;
    full.SetRotate(360);
    EXPECT_EQ(full.IsUnitMatrix(), 1);
    EXPECT_EQ(full.IsNoTransformedExceptForTranslate(), 1);
    Cy_Transform half;
    half.SetRotate(0.5);
    EXPECT_EQ(half.IsUnitMatrix(), 1);
    EXPECT_EQ(half.IsNoTransformedExceptForTranslate(), 1);
    Cy_Transform moved;
    moved.SetTranslate(3, 0);
    moved.SetFlip(1, 1);
    EXPECT_EQ(moved.IsUnitMatrix(), 0);
    EXPECT_EQ(moved.IsNoTransformedExceptForTranslate(), 0);
}

TEST(Transform, PointsFlipsSkewAndScale)
{
    struct Row {
        int flipX, flipY, skewX;
        double x, y, wantX, wantY;
    };
    const Row rows[] = {
        {1, 0, 0, 10, 25, 10, 15},
        {0, 1, 0, 15, 20, 5, 20},
        {0, 0, 45, 10, 30, 20.0000004371, 30},  // (0, 10) from the origin
    };
    for (const Row& r : rows) {
        Cy_Transform t;
        t.SetOrigin(10, 20);
        t.SetFlip(r.flipX, r.flipY);
        t.SetSkew(r.skewX, 0);
        double x = r.x, y = r.y;
        t.GetTransformedPoint(x, y);
        EXPECT_NEAR(x, r.wantX, 1e-9);
        EXPECT_NEAR(y, r.wantY, 1e-9);
        EXPECT_EQ(t.GetTransformedPoint(Cy_PointF(r.x, r.y)), Cy_PointF(x, y));
    }

    Cy_Transform s;
    s.GetTransformMatrix()[0] = 7;  // a no-op setter must not rebuild
    s.SetScale(1, 1);
    EXPECT_EQ(s.GetTransformMatrix()[0], 7);
    s.SetScale(2, 1);
    EXPECT_EQ(s.GetTransformMatrix()[0], 2);
}

// The inverse is the transform's own: a point mapped forth and back is the
// point, whatever the steps (the tables' turns are a hair off the circle,
// and a skew on both axes is no product of single skews).
TEST(Transform, InverseUndoesEveryStep)
{
    struct Row {
        const char* what;
        double rotate, scaleX, scaleY;
        int skewX, skewY, flipX, flipY;
    } rows[] = {
        {"all", 33, 2, 0.5, 20, 0, 1, 1},
        {"a turn", 45, 1, 1, 0, 0, 0, 0},
        {"skewed both ways", 0, 1, 1, 30, -40, 0, 0},
        {"flipped and turned", 270, 1, 1, 0, 0, 1, 0},
        {"zoomed and turned", 17, 3, 3, 0, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Cy_Transform t;
        t.SetOrigin(5, -3);
        t.SetRotate(r.rotate);
        t.SetTranslate(12, 4);
        t.SetScale(r.scaleX, r.scaleY);
        t.SetSkew(r.skewX, r.skewY);
        t.SetFlip(r.flipX, r.flipY);
        for (double px : {0.0, 17.5, -40.0, 1000.0}) {
            double x = px, y = 9;
            t.GetTransformedPoint(x, y);
            t.GetInversedPoint(x, y);
            EXPECT_NEAR(x, px, 1e-9);
            EXPECT_NEAR(y, 9, 1e-9);
            const Cy_PointF back = t.GetTransformedPoint(t.GetInversedPoint(Cy_PointF(px, 9)));
            EXPECT_NEAR(back.x, px, 1e-9);
            EXPECT_NEAR(back.y, 9, 1e-9);
        }
    }
}

TEST(Transform, BoundRectStartsAtTheLimits)
{
    Cy_Transform t;
    double l = 20000, tp = 20000, r = 20010, b = 20010;
    t.GetTransformedBoundRect(l, tp, r, b);
    EXPECT_EQ(l, 9999);
    EXPECT_EQ(tp, 9999);
    EXPECT_EQ(r, 20010);
    EXPECT_EQ(b, 20010);
    EXPECT_EQ(t.GetTransformedBoundRect(Cy_RectF(20000, 20000, 20010, 20010)), Cy_RectF(9999, 9999, 20010, 20010));

    t.SetRotate(90);
    l = 0, tp = 0, r = 10, b = 4;
    t.GetTransformedBoundRect(l, tp, r, b);
    EXPECT_EQ(l, -4);
    EXPECT_EQ(tp, 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(t.GetTransformedBoundRect(Cy_RectF(0, 0, 10, 4)), Cy_RectF(-4, 0, 0, 10));
}

}  // namespace
