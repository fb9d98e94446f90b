// The point shapes: their exact polygons, their half size from the point
// size, the pen a transparent item gets, their fills against Cairo's, and
// the seven drawn; compared with the reference image.
#include "lumplot/Paint/ChartPointShapes.h"

#include "../Chart/ChartScene.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <gtest/gtest.h>

#if defined(LUM_HAVE_CAIRO)
#include <cairo.h>
#endif

#include <algorithm>
#include <string>

namespace {

std::string Polygon(int32_t shape, int32_t r)
{
    Cy_ObjectPtrT<Cy_PainterPath> path(new Cy_PainterPath());
    cy_chart_shape_polygon(shape, Cy_Point(50, 30), r, *path);
    std::string out;
    for (int i = 0; i < path->GetCount(); ++i)
        out += "(" + std::to_string(int(path->GetPoint(i).x)) + "," + std::to_string(int(path->GetPoint(i).y)) + ")";
    return out;
}

}  // namespace

TEST(ChartPointShapes, PolygonsAroundThePoint)
{
    // pointsize 9: r 4, arms 1 wide on each side.
    Cy_ObjectPtrT<Cy_Scalar> nine(new Cy_Scalar());
    ASSERT_GE(nine->Load(Cy_XString("9"), Cy_XString(" ")), 0);
    const int32_t r = cy_chart_point_half_size(nine.Get());
    EXPECT_EQ(r, 4);
    EXPECT_EQ(cy_chart_point_half_size(nullptr), 5);
    struct Case {
        int32_t shape;
        const char* points;
    };
    const Case cases[] = {
        {CY_CHART_SHAPE_CROSSLINE,
         "(49,26)(51,26)(51,29)(54,29)(54,31)(51,31)(51,34)(49,34)(49,31)(46,31)(46,29)(49,29)(49,26)"},
        {CY_CHART_SHAPE_HORZLINE, "(46,29)(46,31)(54,31)(54,29)"},
        {CY_CHART_SHAPE_RECTANGLE, "(46,26)(46,34)(54,34)(54,26)"},
        {CY_CHART_SHAPE_RHOMBUS, "(46,30)(50,26)(54,30)(50,34)"},
        {CY_CHART_SHAPE_TRIANGLE, "(50,26)(46,34)(54,34)"},
        {CY_CHART_SHAPE_VERTLINE, "(49,26)(49,34)(51,34)(51,26)"},
        {CY_CHART_SHAPE_NONE, ""},
        {CY_CHART_SHAPE_CIRCLE, ""},
        {8, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polygon(c.shape, r), c.points) << c.shape;
    Cy_Pen pen;
    Cy_Brush brush;
    EXPECT_EQ(cy_chart_draw_point_shape(nullptr, CY_CHART_SHAPE_RHOMBUS, pen, brush, Cy_Point(0, 0), 4), 0);
}

TEST(ChartPointShapes, ATransparentItemPenBecomesOpaqueRed)
{
    Cy_Pen pen;
    pen.SetColor(Cy_Colorref(10, 20, 30, 0));
    pen.SetWidth(4);
    cy_chart_opaque_item_pen(pen);
    EXPECT_EQ(pen.GetWidth(), 1);
    EXPECT_EQ(pen.GetColor().r, 255);
    EXPECT_EQ(pen.GetColor().g, 0);
    EXPECT_EQ(pen.GetColor().a, 255);
    EXPECT_EQ(int(pen.GetStyle()), 5);
    Cy_Pen seen;
    seen.SetColor(Cy_Colorref(10, 20, 30, 255));
    seen.SetWidth(3);
    cy_chart_opaque_item_pen(seen);
    EXPECT_EQ(seen.GetWidth(), 3);
}

namespace {

class ChartShapesPaint : public chart_scene::ChartScene {};

}  // namespace

TEST_F(ChartShapesPaint, TheSevenShapes)
{
    Cy_ContainerCanvas* root = MakeWindow(240, 40, 0xFFFFFFFF);
    Of(root)->draw = [](Cy_Painter& painter, const Cy_Size&) {
        Cy_Pen pen;
        pen.SetColor(Cy_Colorref(0x1a, 0x20, 0x2c, 255));
        pen.SetWidth(1);
        pen.SetAntiAliasing(0);
        Cy_Brush brush(Cy_Colorref(0x4a, 0x90, 0xd9, 255));
        brush.SetAntiAliasing(0);
        for (int32_t shape = CY_CHART_SHAPE_NONE; shape <= CY_CHART_SHAPE_VERTLINE; ++shape)
            EXPECT_EQ(cy_chart_draw_point_shape(&painter, shape, pen, brush, Cy_Point(15 + 30 * shape, 20), 9), 1);
    };
    PaintAll();
    // The rectangle's fill inside its outline (how the outline covers its
    // pixels is the painter's), the rhombus's corner empty.
    EXPECT_EQ(PixelAt(135, 20) & 0xFFFFFF, 0x4A90D9u);
    EXPECT_NE(PixelAt(135 - 9, 20) & 0xFFFFFF, 0x4A90D9u);
    EXPECT_EQ(PixelAt(165 - 8, 20 - 8) & 0xFFFFFF, 0xFFFFFFu);
    // "none" draws nothing.
    EXPECT_EQ(PixelAt(15, 20) & 0xFFFFFF, 0xFFFFFFu);
    CompareWith("Paint", "shapes");
}

#if defined(LUM_HAVE_CAIRO)

// The polygons filled without antialiasing cover the pixels Cairo's fill
// of the same points covers: exactly for the upright figures; along the
// slanted edges of the rhombus and the triangle, whose 45-degree sides run
// through pixel centres, the painter takes the centres Cairo leaves, at
// most one an edge a row.
TEST(ChartPointShapes, FillsCoverWhatCairoCovers)
{
    constexpr int kWidth = 240, kHeight = 40;
    Cy_ObjectPtrT<Cy_Painter> ours(new Cy_Painter);
    ASSERT_EQ(ours->GetWindowImageBitmap().Init(kWidth, kHeight), 1);
    const Cy_Rect all(0, 0, kWidth, kHeight);
    ASSERT_EQ(ours->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 1, 1, 1);

    Cy_Brush white(Cy_Colorref(255, 255, 255, 255));
    white.SetAntiAliasing(0);
    for (int32_t shape = CY_CHART_SHAPE_CROSSLINE; shape <= CY_CHART_SHAPE_VERTLINE; ++shape) {
        Cy_ObjectPtrT<Cy_PainterPath> path(new Cy_PainterPath());
        cy_chart_shape_polygon(shape, Cy_Point(15 + 30 * shape, 20), 9, *path);
        ours->FillPath(white, *path);
        cairo_move_to(cr, path->GetPoint(0).x, path->GetPoint(0).y);
        for (int i = 1; i < path->GetCount(); ++i)
            cairo_line_to(cr, path->GetPoint(i).x, path->GetPoint(i).y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_surface_flush(target);
    const uint8_t* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const uint32_t* pixels = ours->GetWindowImageBitmap().GetPixels();
    // Differences by shape (each in its 30-column cell), and whether any
    // is a pixel Cairo covers and the painter does not.
    int extra[8] = {}, missing = 0, covered = 0;
    for (int y = 0; y < kHeight; ++y) {
        const uint32_t* theirs = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < kWidth; ++x) {
            const bool mine = (pixels[y * kWidth + x] & 0xFFFFFF) != 0;
            const bool cairos = (theirs[x] & 0xFFFFFF) != 0;
            covered += cairos;
            missing += cairos && !mine;
            extra[std::min(7, x / 30)] += mine && !cairos;
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    EXPECT_GT(covered, 6 * 80);
    EXPECT_EQ(missing, 0);
    for (int32_t shape : {CY_CHART_SHAPE_CROSSLINE, CY_CHART_SHAPE_HORZLINE, CY_CHART_SHAPE_RECTANGLE,
                          CY_CHART_SHAPE_VERTLINE})
        EXPECT_EQ(extra[shape], 0) << shape;
    for (int32_t shape : {CY_CHART_SHAPE_RHOMBUS, CY_CHART_SHAPE_TRIANGLE})
        EXPECT_LE(extra[shape], 2 * (2 * 9 + 1)) << shape;
}
#endif
