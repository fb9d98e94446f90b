// What the chart's painters draw without antialiasing against Cairo
// drawing the same figures: a bar filled to its right and bottom edges,
// its one-pixel outline, the three wedges of a pie and a polyline of
// width 1. Fills match pixel for pixel, the wedges but for their arcs. The
// painter's pens without antialiasing cover whole pixels by their
// centres: the outline through whole-pixel corners takes the same pixels
// as Cairo's through pixel centres; the polyline is held to its ink.
// Both images are written as PNGs beside the test.
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Series/PieSeriesPainter.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#if defined(LUM_HAVE_CAIRO)
#include <cairo.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 460, kHeight = 120;

struct Images {
    Cy_ObjectPtrT<Cy_Painter> ours = new Cy_Painter;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(target);

    Images()
    {
        EXPECT_EQ(ours->GetWindowImageBitmap().Init(kWidth, kHeight), 1);
        const Cy_Rect all(0, 0, kWidth, kHeight);
        EXPECT_EQ(ours->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    }
    ~Images()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(target);
    }
    uint32_t Ours(int x, int y) const { return ours->GetWindowImageBitmap().GetPixels()[y * kWidth + x] & 0xFFFFFF; }
    uint32_t Theirs(int x, int y) const
    {
        const uint8_t* data = cairo_image_surface_get_data(target);
        return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(target))[x] & 0xFFFFFF;
    }
    // Pixels in the columns from x0 up to x1 where the two differ.
    int Differences(int x0, int x1) const
    {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x)
                n += Ours(x, y) != Theirs(x, y);
        return n;
    }
    // The summed coverage of white drawn on black, in pixels.
    double Ink(bool cairo, int x0, int x1) const
    {
        double sum = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x)
                sum += ((cairo ? Theirs(x, y) : Ours(x, y)) & 0xFF) / 255.0;
        return sum;
    }
    int Covered(int x0, int x1) const
    {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x)
                n += Theirs(x, y) != 0;
        return n;
    }
    void Save(const char* name)
    {
        cairo_surface_flush(target);
        const std::string a = plat::EncodePng(reinterpret_cast<const uint8_t*>(ours->GetWindowImageBitmap().GetPixels()),
                                              kWidth, kHeight, kWidth * 4, plat::PixelOrder::BGRA, true);
        const std::string b = plat::EncodePng(cairo_image_surface_get_data(target), kWidth, kHeight,
                                              cairo_image_surface_get_stride(target), plat::PixelOrder::BGRA, true);
        std::ofstream(std::string(name) + "-ours.png", std::ios::binary | std::ios::trunc) << a;
        std::ofstream(std::string(name) + "-cairo.png", std::ios::binary | std::ios::trunc) << b;
    }
};

void CairoPath(cairo_t* cr, const Cy_PainterPath& path, double offset)
{
    cairo_move_to(cr, path.GetPoint(0).x + offset, path.GetPoint(0).y + offset);
    for (int i = 1; i < path.GetCount(); ++i)
        cairo_line_to(cr, path.GetPoint(i).x + offset, path.GetPoint(i).y + offset);
}

}  // namespace

TEST(ChartCairoCoverage, BarPieAndPolyline)
{
    Images images;
    Cy_Brush blue(Cy_Colorref(0x4a, 0x90, 0xd9, 255));
    blue.SetAntiAliasing(0);
    Cy_Pen white(Cy_Colorref(255, 255, 255, 255));
    white.SetWidth(1);
    white.SetAntiAliasing(0);

    // The bar: filled including its right and bottom edge; beside it its
    // outline along the same edges.
    const Cy_Rect bar(20, 20, 70, 100);
    ASSERT_EQ(cy_chart_fill_rect_inclusive(images.ours.Get(), blue, bar), 1);
    cairo_set_source_rgb(images.cr, 0x4a / 255.0, 0x90 / 255.0, 0xd9 / 255.0);
    cairo_rectangle(images.cr, 20, 20, 51, 81);
    cairo_fill(images.cr);
    Cy_ObjectPtrT<Cy_PainterPath> outline(new Cy_PainterPath());
    for (const Cy_Point& p : {Cy_Point(110, 20), Cy_Point(160, 20), Cy_Point(160, 100), Cy_Point(110, 100)})
        outline->AddPoint(p);
    images.ours->DrawPath(white, *outline, 1);
    cairo_set_source_rgb(images.cr, 1, 1, 1);
    cairo_set_line_width(images.cr, 1);
    cairo_rectangle(images.cr, 110.5, 20.5, 50, 80);
    cairo_stroke(images.cr);

    // The pie of 1, 1, 2: each wedge the arc's points then the centre.
    const Cy_Rect pie(190, 10, 290, 110);
    const uint8_t shades[3][3] = {{0xe0, 0xa0, 0x30}, {0x30, 0x60, 0xc0}, {0x20, 0xa0, 0x20}};
    int i = 0;
    for (const PieAngles& a : ComputePieAngles({1, 1, 2}, 4, 0)) {
        Cy_ObjectPtrT<Cy_PainterPath> wedge(new Cy_PainterPath());
        wedge->AddArc(pie, a.start, PieSweep(a));
        wedge->AddPoint((pie.left + pie.right) >> 1, (pie.top + pie.bottom) >> 1);
        Cy_Brush fill(Cy_Colorref(shades[i][0], shades[i][1], shades[i][2], 255));
        fill.SetAntiAliasing(0);
        images.ours->FillPath(fill, *wedge);
        cairo_set_source_rgb(images.cr, shades[i][0] / 255.0, shades[i][1] / 255.0, shades[i][2] / 255.0);
        CairoPath(images.cr, *wedge, 0);
        cairo_close_path(images.cr);
        cairo_fill(images.cr);
        ++i;
    }

    // The polyline, through pixel centres for Cairo.
    Cy_ObjectPtrT<Cy_PainterPath> line(new Cy_PainterPath());
    for (const Cy_Point& p : {Cy_Point(320, 90), Cy_Point(360, 30), Cy_Point(400, 80), Cy_Point(440, 60)})
        line->AddPoint(p);
    images.ours->DrawPath(white, *line, 0);
    cairo_set_source_rgb(images.cr, 1, 1, 1);
    CairoPath(images.cr, *line, 0.5);
    cairo_stroke(images.cr);
    images.Save("coverage");

    EXPECT_EQ(images.Covered(0, 90), 51 * 81);
    EXPECT_EQ(images.Differences(0, 90), 0);
    // The outline through whole-pixel corners covers the pixels of its
    // edges, as Cairo's through their centres.
    EXPECT_EQ(images.Covered(90, 180), 2 * (50 + 80));
    EXPECT_EQ(images.Differences(90, 180), 0);
    // Along the arcs, at most a pixel a row on each side of each wedge.
    EXPECT_GT(images.Covered(180, 300), 7000);
    EXPECT_LE(images.Differences(180, 300), 3 * 2 * 100);
    // The polyline covers whole pixels, about its length in all (72.1 +
    // 64.0 + 44.7): its points are pixel corners, where Cairo's lie on
    // pixel centres, so the two sample it half a pixel apart; Cairo's
    // slanted segments take up to a tenth more.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 300; x < kWidth; ++x)
            ASSERT_TRUE(images.Ours(x, y) == 0 || images.Ours(x, y) == 0xFFFFFF) << x << "," << y;
    const double ours = images.Ink(false, 300, kWidth);
    const double theirs = images.Ink(true, 300, kWidth);
    EXPECT_NEAR(ours, 180.8, 3);
    EXPECT_GE(theirs, ours);
    EXPECT_LE(theirs, ours * 1.1);
}
#endif
