// The painter's rounded frames, arcs, ellipses, circles, polygons and
// paths: the radii and rectangles they hand on (checked against the
// rasteriser drawing the expected shape directly), where arcs and circles
// reach, open and closed paths, and the geometry helpers.
#include "Cy_PainterDrawFixture.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"

#include <functional>

namespace {

class PainterShapes : public Cy_PainterDrawTest {
protected:
    // The buffer after draw, from a cleared one.
    std::vector<uint32_t> Snapshot(const std::function<void()>& draw)
    {
        Clear();
        draw();
        const uint32_t* p = painter->GetWindowImageBitmap().GetPixels();
        return std::vector<uint32_t>(p, p + kSide * kSide);
    }
};

TEST_F(PainterShapes, RoundedFramesHandOnTheirRectangleAndRadii)
{
    const uint32_t white = kWhite;
    Cy_PainterContext* ctx = painter->GetCurrentRasterizer();
    struct Row {
        const char* name;
        std::function<void()> painterDraw;
        std::function<void()> expected;
    };
    const Cy_Pen one = WhitePen(1), three = WhitePen(3);
    const Row rows[] = {
        {"round rect 10x10 radii 4 frames 9x9 with radii 4",
         [&] { painter->DrawRoundRect(one, 5, 5, 10, 10, 4, 4, 0); },
         [&] { ctx->DrawRoundRectFrame(Cy_VGRect{5, 5, 14, 14}, 4, 4, 1, white, nullptr); }},
        {"inset radii 20 on 10x30 use 5", [&] { painter->DrawRoundRectInset(three, 5, 5, 10, 30, 20, 20, 15); },
         [&] { ctx->DrawRoundRectFrame(Cy_VGRect{5, 5, 15, 35}, 5, 5, 3, white, nullptr); }},
        {"outset grows size by the width and radii by half of it",
         [&] { painter->DrawRoundRectOutset(three, Cy_Rect(5, 5, 25, 25), 6, 6, 0); },
         [&] { ctx->DrawRoundRectFrame(Cy_VGRect{5, 5, 28, 28}, 7, 7, 3, white, nullptr); }},
        {"outset with a zero radius is a plain frame",
         [&] { painter->DrawRoundRectOutset(three, 5, 5, 20, 20, 0, 6, 0); },
         [&] { ctx->DrawRectFrame(Cy_VGRect{5, 5, 28, 28}, 3, vg_miter_join, white, nullptr); }},
        {"a radius reduced to 0 is a plain frame", [&] { painter->DrawRoundRect(three, 5, 5, 20, 20, 1, 6, 0); },
         [&] { ctx->DrawRectFrame(Cy_VGRect{5, 5, 22, 22}, 3, vg_miter_join, white, nullptr); }},
        {"some corners rounded, the others by the join",
         [&] { painter->DrawRoundRectInset(three, 5, 5, 20, 20, 6, 6, 1 | 8); },
         [&] {
             ctx->DrawRoundRectFrameCorners(Cy_VGRect{5, 5, 25, 25}, 6, 6, 3, true, false, true, false,
                                            vg_miter_join, white, nullptr);
         }},
    };
    for (const Row& row : rows) {
        const std::vector<uint32_t> got = Snapshot(row.painterDraw);
        const std::vector<uint32_t> want = Snapshot(row.expected);
        EXPECT_TRUE(got == want) << row.name;
        EXPECT_NE(std::count(want.begin(), want.end(), kWhite), 0) << row.name;
    }
}

TEST_F(PainterShapes, RoundedFramesOfNoSizeDrawNothing)
{
    painter->DrawRoundRect(WhitePen(1), 5, 5, 0, 20, 4, 4, 0);
    painter->DrawRoundRectOutset(WhitePen(1), 5, 5, 20, 0, 4, 4, 0);
    EXPECT_TRUE(Untouched());
}

TEST_F(PainterShapes, ArcsReachTheirRadii)
{
    // A half arc from twelve to six o'clock about (20, 20); its rightmost
    // point is the centre line at 20 + radius, widened by half the pen.
    struct Row {
        const char* name;
        int form;  // 0 plain, 1 inset, 2 outset
        int width;
        int right;
    };
    const Row rows[] = {
        {"plain: radius 10 - 1", 0, 1, 30},
        {"inset width 4: radius 10 - 2 - 1", 1, 4, 29},
        {"outset width 4: radius 10 + 2 - 1", 2, 4, 33},
    };
    for (const Row& row : rows) {
        Clear();
        const Cy_Pen pen = WhitePen(row.width);
        if (row.form == 0)
            painter->DrawArc(pen, 20, 20, 10, 10, 0, 180);
        else if (row.form == 1)
            painter->DrawArcInset(pen, Cy_Rect(10, 10, 30, 30), 0, 180);
        else
            painter->DrawArcOutset(pen, 20, 20, 10, 10, 0, 180);
        const Cy_Rect drawn = Drawn();
        EXPECT_EQ(drawn.right, row.right) << row.name;
        EXPECT_GE(drawn.left, 19) << row.name;  // nothing left of the centre
    }
}

TEST_F(PainterShapes, CirclesAndEllipsesAboutThePixelCentre)
{
    // Diameter 11: radius 5 about (10.5, 10.5), so the one-pixel ring
    // reaches from 5.0 to 16.0.
    painter->DrawCircle(WhitePen(1), 10, 10, 11);
    EXPECT_EQ(Drawn(), Cy_Rect(5, 5, 16, 16));
    EXPECT_EQ(Level(10, 10), 0);
    EXPECT_GT(Level(10, 5), 240);
    EXPECT_EQ(Level(10, 5), Level(10, 15));

    // Inscribed in (0, 0, 20, 10): radii 9.5 and 4.5 about (10.5, 5.5).
    Clear();
    painter->DrawEllipse(WhitePen(1), Cy_Rect(0, 0, 20, 10));
    EXPECT_EQ(Drawn(), Cy_Rect(0, 0, 21, 11));
}

TEST_F(PainterShapes, PathsAreOnePolylineOpenOrClosed)
{
    Cy_PainterPath path;
    path.AddPoint(5.5, 5.5);
    path.AddPoint(30.5, 5.5);
    path.AddPoint(30.5, 30.5);
    painter->DrawPath(WhitePen(1), path, 0);
    EXPECT_EQ(At(15, 15), kBlack);  // the closing side is not drawn
    EXPECT_EQ(At(30, 15), kWhite);

    Clear();
    const Cy_Point triangle[] = {{5, 5}, {30, 5}, {30, 30}};
    painter->DrawPolygon(WhitePen(1), triangle, 3);
    EXPECT_NE(At(15, 15), kBlack);  // closed through the first point

    // Triangles go through the pixel centres: the top side covers row 5.
    Clear();
    painter->DrawTriangle(WhitePen(1), 5, 5, 30, 5, 30, 30);
    EXPECT_EQ(At(20, 5), kWhite);
    EXPECT_EQ(At(20, 4), kBlack);

    Clear();
    Cy_Pen dashed = WhitePen(1);
    dashed.SetStyle(CY_PS_DASH);
    painter->DrawPath(dashed, path, 0);
    int lit = 0, dark = 0;
    for (int x = 6; x < 30; ++x)
        (At(x, 5) == kBlack ? dark : lit) += 1;
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);

    Clear();
    painter->DrawPath(WhitePen(1), Cy_PainterPath(), 1);
    // No half-pixel shift: the curve starts on the corner of pixel (5, 30).
    painter->DrawBezier(WhitePen(1), Cy_Point(5, 30), Cy_Point(20, 5), Cy_Point(35, 30));
    const Cy_Rect drawn = Drawn();
    EXPECT_EQ(drawn.left, 4);
    EXPECT_EQ(drawn.right, 36);
    EXPECT_EQ(drawn.bottom, 31);
}

TEST_F(PainterShapes, GeometryHelpers)
{
    Cy_PointF p;
    EXPECT_EQ(Cy_Painter::GetMidPointArc(0, 0, 10, 10, 0, 180, p), 0);
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    EXPECT_EQ(Cy_Painter::GetMidPointArc(Cy_Rect(0, 0, 20, 20), 90, 180, p), 0);  // six o'clock
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 20, 1e-9);
    EXPECT_EQ(Cy_Painter::GetMidPointLine(2, 4, 10, 8, p), 0);
    EXPECT_EQ(p, Cy_PointF(4, 2));
}

}  // namespace

namespace {

// Sizes and coordinates at the ends of the int range, negative widths and
// widths beyond the buffer: nothing may overflow, crash or write outside
// the buffer (the sanitizers watch), whatever gets drawn. Dashed pens get
// a smaller range: every dash of a line is generated, however far off
// screen.
TEST_F(PainterShapes, ExtremeGeometryIsDrawnSafely)
{
    struct Case {
        _Cy_PenStyle style;
        int big, small;
    };
    for (const Case& c : {Case{CY_PS_SOLID, INT32_MAX, INT32_MIN}, Case{CY_PS_DASH, 50000, -50000}}) {
        const int big = c.big, small = c.small;
        for (int width : {-5, 1, 3, 1 << 20}) {
            Cy_Pen pen = WhitePen(width, vg_bevel_join, vg_square_cap);
            pen.SetStyle(c.style);
            painter->DrawLine(pen, small, small, big, big);
            painter->DrawLineHT(pen, small, big, big);
            painter->DrawLineVR(pen, big, small, big);
            painter->DrawRectangle(pen, small, small, big, big);
            painter->DrawRectangleOutset(pen, Cy_Rect(small, small, big, big));
            painter->DrawRoundRect(pen, small, small, big, big, big, big, 0);
            painter->DrawRoundRectOutset(pen, big, big, big, big, big, big, 5);
            painter->DrawRoundRectInset(pen, 0, 0, small, small, small, big, 3);
            painter->DrawArcOutset(pen, big, small, big, big, INT32_MIN, INT32_MAX);
            painter->DrawArc(pen, Cy_Rect(small, small, big, big), INT32_MAX, INT32_MIN);
            painter->DrawEllipseOutset(pen, Cy_Rect(small, small, big, big));
            painter->DrawCircleInset(pen, small, big, small);
            painter->DrawPoint(pen, big, small);
        }
    }
    const int big = INT32_MAX, small = INT32_MIN;
    Cy_PointF p;
    Cy_Painter::GetMidPointArc(big, big, big, big, small, small, p);
    Cy_Painter::GetMidPointLine(small, small, big, big, p);
    EXPECT_EQ(p.x, (double(big) - small) * 0.5);
}

}  // namespace
