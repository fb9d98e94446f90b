// The outline rasteriser against two independent rasterisers. AGG's
// no-gamma scan-line rasteriser works in the same 24.8 cells and must give
// the same coverage byte for byte, also where polygons cross the clip box;
// cairo samples rows, so its edges may differ by one sample row per pixel
// but by less than half a level on average. Each comparison skips when its
// library was not found at configure time.
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"

#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#if defined(LUM_HAVE_AGG)
#include <agg_rasterizer_scanline_aa_nogamma.h>
#include <agg_scanline_u.h>
#endif
#if defined(LUM_HAVE_CAIRO)
#include <cairo.h>
#endif

namespace {

constexpr int kSize = 64;

struct Pt {
    double x, y;
};

// Polygons of 3 to 12 vertices over a square larger than the clip box, so
// that about half of them cross its edges.
[[maybe_unused]] std::vector<Pt> RandomPolygon(std::mt19937& rng)
{
    std::uniform_real_distribution<double> coord(-16, kSize + 16);
    std::uniform_int_distribution<int> count(3, 12);
    std::vector<Pt> pts(size_t(count(rng)));
    for (Pt& p : pts)
        p = {coord(rng), coord(rng)};
    return pts;
}

[[maybe_unused]] std::vector<Pt> Ellipse(double cx, double cy, double rx, double ry)
{
    std::vector<Pt> pts;
    for (int i = 0; i < 72; ++i) {
        const double a = i * (2 * M_PI / 72);
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// Triangles with no angle below 15 degrees: sharper tips are sampled too
// differently by area and by rows to compare pixel by pixel.
[[maybe_unused]] std::vector<Pt> RandomTriangle(std::mt19937& rng)
{
    std::uniform_real_distribution<double> coord(0.5, kSize - 0.5);
    for (;;) {
        std::vector<Pt> t(3);
        for (Pt& p : t)
            p = {coord(rng), coord(rng)};
        double smallest = M_PI;
        for (int i = 0; i < 3; ++i) {
            const Pt &a = t[i], &b = t[(i + 1) % 3], &c = t[(i + 2) % 3];
            const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
            smallest = std::min(smallest, std::abs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)));
        }
        if (smallest >= 15 * M_PI / 180)
            return t;
    }
}

[[maybe_unused]] std::vector<uint8_t> OurCoverage(const std::vector<std::vector<Pt>>& polygons, int32_t rule)
{
    lumrt::Cy_VGPainterClip painter;
    painter.box = {0, 0, kSize, kSize};
    lumrt::Cy_VGRasterizer_Scanline ras(&painter, nullptr);
    ras.fillRule = rule;
    for (const std::vector<Pt>& pts : polygons) {
        for (size_t i = 0; i < pts.size(); ++i)
            ras.PushVertex(pts[i].x, pts[i].y, i == 0 ? lumrt::VGCmdMoveTo : lumrt::VGCmdLineTo);
        ras.PushVertex(0, 0, lumrt::VGCmdClosePolyCW);
    }
    return rastertest::Coverage(ras, kSize, kSize);
}

}  // namespace

TEST(OutlineOracle, CoverageMatchesAggByteForByte)
{
#if !defined(LUM_HAVE_AGG)
    GTEST_SKIP() << "AGG was not found when the tests were configured";
#else
    std::mt19937 rng(146);
    int compared = 0;
    for (int round = 0; round < 400; ++round) {
        // One to three polygons a shape, so overlaps meet both fill rules.
        std::vector<std::vector<Pt>> polygons(size_t(1 + round % 3));
        for (std::vector<Pt>& pts : polygons)
            pts = RandomPolygon(rng);
        if (round % 50 == 0)
            polygons.push_back(Ellipse(31.7, 30.2, 29.5, 12.25));
        const bool evenOdd = round % 2 == 0;

        agg::rasterizer_scanline_aa_nogamma<> ras;
        ras.clip_box(0, 0, kSize, kSize);
        ras.filling_rule(evenOdd ? agg::fill_even_odd : agg::fill_non_zero);
        for (const std::vector<Pt>& pts : polygons) {
            ras.move_to_d(pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i)
                ras.line_to_d(pts[i].x, pts[i].y);
            ras.close_polygon();
        }
        std::vector<uint8_t> expected(kSize * kSize, 0);
        bool thin = false;
        if (ras.rewind_scanlines()) {
            // An outline within one pixel row or column is not drawn here,
            // by design; AGG draws it.
            thin = ras.max_x() == ras.min_x() || ras.max_y() == ras.min_y();
            agg::scanline_u8 sl;
            sl.reset(ras.min_x(), ras.max_x());
            while (!thin && ras.sweep_scanline(sl)) {
                unsigned n = sl.num_spans();
                for (auto span = sl.begin(); n; --n, ++span)
                    for (int i = 0; i < span->len; ++i)
                        expected[size_t(sl.y() * kSize + span->x + i)] = span->covers[i];
            }
        }
        const std::vector<uint8_t> actual = OurCoverage(
            polygons, evenOdd ? lumrt::Cy_VGRasterizer_Scanline::kFillEvenOdd
                              : lumrt::Cy_VGRasterizer_Scanline::kFillNonZero);
        if (thin) {
            EXPECT_EQ(actual, std::vector<uint8_t>(kSize * kSize, 0)) << "round " << round;
            continue;
        }
        ++compared;
        for (int i = 0; i < kSize * kSize; ++i)
            ASSERT_EQ(int(actual[size_t(i)]), int(expected[size_t(i)]))
                << "round " << round << " pixel " << i % kSize << "," << i / kSize;
    }
    EXPECT_GT(compared, 350);
#endif
}

TEST(OutlineOracle, CoverageAgreesWithCairoWithinHalfALevel)
{
#if !defined(LUM_HAVE_CAIRO)
    GTEST_SKIP() << "cairo was not found when the tests were configured";
#else
    // Cairo samples each pixel in 15 rows: a horizontal edge at half a pixel
    // covers 8/15 (136) where the exact area gives 128, so a pixel may be
    // off by one sample row (17) plus rounding.
    constexpr int kRowStep = 18;
    std::mt19937 rng(38);
    std::vector<std::vector<Pt>> shapes = {Ellipse(32, 32, 25, 14), Ellipse(20.3, 40.7, 9.5, 17.25),
                                           Ellipse(40.1, 20.6, 22.8, 18.3)};
    for (int i = 0; i < 40; ++i)
        shapes.push_back(RandomTriangle(rng));

    for (size_t shape = 0; shape < shapes.size(); ++shape) {
        const std::vector<Pt>& pts = shapes[shape];
        const std::vector<uint8_t> ours = OurCoverage({pts}, lumrt::Cy_VGRasterizer_Scanline::kFillNonZero);

        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize);
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i)
            cairo_line_to(cr, pts[i].x, pts[i].y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_surface_flush(target);
        const uint8_t* data = cairo_image_surface_get_data(target);
        const int stride = cairo_image_surface_get_stride(target);

        int worst = 0;
        double sum = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int d = std::abs(int(ours[size_t(y * kSize + x)]) - int(data[y * stride + x]));
                worst = std::max(worst, d);
                sum += d;
            }
        cairo_destroy(cr);
        cairo_surface_destroy(target);
        EXPECT_LE(worst, kRowStep) << "shape " << shape;
        EXPECT_LT(sum / (kSize * kSize), 0.5) << "shape " << shape;
    }
#endif
}
