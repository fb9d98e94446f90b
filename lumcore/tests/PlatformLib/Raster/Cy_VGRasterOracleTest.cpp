// The scan conversion against two independent rasterisers. AGG's
// non-gamma scan-line rasteriser works in the same 24.8 cells and must give
// the same coverage byte for byte; Cairo samples in rows, so its
// anti-aliased edges may differ by up to one sample row per pixel but by
// less than half a level on average. Without antialiasing both cover the
// pixels whose centres a stroke holds.
// Each comparison skips when its library was not found at configure time.
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#if defined(LUM_HAVE_AGG)
#include <agg_rasterizer_scanline_aa_nogamma.h>
#include <agg_scanline_u.h>
#endif
#if defined(LUM_HAVE_CAIRO)
#include <cairo.h>
#endif

namespace {

constexpr int kSize = 64;

struct Point {
    double x, y;
};

// Random polygons whose bounds cover at least two columns and two rows:
// thinner shapes are dropped before sweeping, by design.
[[maybe_unused]] std::vector<Point> RandomPolygon(std::mt19937& rng)
{
    std::uniform_real_distribution<double> coord(0.5, kSize - 0.5);
    std::uniform_int_distribution<int> count(3, 9);
    for (;;) {
        std::vector<Point> pts(size_t(count(rng)));
        double minX = kSize, maxX = 0, minY = kSize, maxY = 0;
        for (Point& p : pts) {
            p = {coord(rng), coord(rng)};
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        if (std::floor(maxX) - std::floor(minX) >= 2 && std::floor(maxY) - std::floor(minY) >= 2)
            return pts;
    }
}

[[maybe_unused]] std::vector<Point> Ellipse(double cx, double cy, double rx, double ry)
{
    std::vector<Point> pts;
    for (int i = 0; i < 72; ++i) {
        const double a = i * (2 * M_PI / 72);
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// Triangles with no angle below 15 degrees: sharper tips are sampled too
// differently by the two methods to compare pixel by pixel.
[[maybe_unused]] std::vector<Point> RandomTriangle(std::mt19937& rng)
{
    std::uniform_real_distribution<double> coord(0.5, kSize - 0.5);
    for (;;) {
        std::vector<Point> t(3);
        for (Point& p : t)
            p = {coord(rng), coord(rng)};
        double smallest = M_PI;
        for (int i = 0; i < 3; ++i) {
            const Point& a = t[i];
            const Point& b = t[(i + 1) % 3];
            const Point& c = t[(i + 2) % 3];
            const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
            smallest = std::min(smallest, std::abs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)));
        }
        if (smallest >= 15 * M_PI / 180)
            return t;
    }
}

[[maybe_unused]] std::vector<Point> RoundRect(double l, double t, double r, double b, double radius)
{
    std::vector<Point> pts;
    const Point centres[4] = {{r - radius, t + radius}, {r - radius, b - radius}, {l + radius, b - radius},
                              {l + radius, t + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 9; ++i) {
            const double a = (corner - 1) * (M_PI / 2) + i * (M_PI / 18);
            pts.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    return pts;
}

// Cairo samples each pixel in 15 rows, so a horizontal edge at half a
// pixel covers 8/15 (136) where the exact area is 127.5: a pixel may be
// off by up to one of its sample rows (255 / 15 = 17) plus rounding.
constexpr int kCairoRowStep = 18;

[[maybe_unused]] void AddPolygon(Cy_VGPathRenderer& r, const std::vector<Point>& pts)
{
    for (size_t i = 0; i < pts.size(); ++i)
        r.AddVertex(pts[i].x, pts[i].y, i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
    r.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
}

// Coverage per pixel of our path renderer, clipped to the square.
[[maybe_unused]] std::vector<int> OurCoverage(const std::vector<Point>& pts, int fillRule)
{
    Cy_VGPathRenderer r;
    r.clipBox = Cy_VGRect{0, 0, kSize, kSize};
    r.fillRule = fillRule;
    r.Reset();
    AddPolygon(r, pts);
    std::vector<int> out(kSize * kSize, 0);
    if (!r.Rewind())
        return out;
    Cy_VGScanline band;
    while (r.Sweep(band))
        for (int y = band.firstRow; y < band.endRow; ++y)
            for (const Cy_VGSpan& s : band.spans)
                for (int x = s.x0; x < s.x1; ++x)
                    out[y * kSize + x] = s.At(x);
    return out;
}

}  // namespace

TEST(RasterOracle, PolygonCoverageMatchesAgg)
{
#if !defined(LUM_HAVE_AGG)
    GTEST_SKIP() << "AGG was not found when the tests were configured";
#else
    std::mt19937 rng(20);
    for (int round = 0; round < 300; ++round) {
        const std::vector<Point> pts = RandomPolygon(rng);
        const bool evenOdd = round % 2 == 0;

        agg::rasterizer_scanline_aa_nogamma<> ras;
        ras.clip_box(0, 0, kSize, kSize);
        ras.filling_rule(evenOdd ? agg::fill_even_odd : agg::fill_non_zero);
        ras.move_to_d(pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i)
            ras.line_to_d(pts[i].x, pts[i].y);
        ras.close_polygon();
        std::vector<int> expected(kSize * kSize, 0);
        if (ras.rewind_scanlines()) {
            agg::scanline_u8 sl;
            sl.reset(ras.min_x(), ras.max_x());
            while (ras.sweep_scanline(sl)) {
                unsigned n = sl.num_spans();
                for (auto span = sl.begin(); n; --n, ++span)
                    for (int i = 0; i < span->len; ++i)
                        expected[sl.y() * kSize + span->x + i] = span->covers[i];
            }
        }

        const std::vector<int> actual =
            OurCoverage(pts, evenOdd ? Cy_VGPathRenderer::kEvenOdd : Cy_VGPathRenderer::kNonZero);
        for (int i = 0; i < kSize * kSize; ++i)
            ASSERT_EQ(actual[i], expected[i]) << "round " << round << " pixel " << i % kSize << "," << i / kSize;
    }
#endif
}

TEST(RasterOracle, AntiAliasedShapesAgreeWithCairo)
{
#if !defined(LUM_HAVE_CAIRO)
    GTEST_SKIP() << "Cairo was not found when the tests were configured";
#else
    std::mt19937 rng(8);
    std::vector<std::vector<Point>> shapes = {Ellipse(32, 32, 25, 14), Ellipse(20.3, 40.7, 9.5, 17.25),
                                              RoundRect(4.5, 6.25, 58, 41.5, 9), RoundRect(10, 10, 50, 30, 4.4)};
    for (int i = 0; i < 40; ++i)
        shapes.push_back(RandomTriangle(rng));

    for (size_t shape = 0; shape < shapes.size(); ++shape) {
        const std::vector<Point>& pts = shapes[shape];

        std::vector<uint32_t> ours(kSize * kSize, 0xFF000000u);
        Cy_VGRasterizer context;
        context.AttachTarget(ours.data(), kSize, kSize, false);
        Cy_VGPathRenderer r;
        r.clipBox = Cy_VGRect{0, 0, kSize, kSize};
        r.fillRule = Cy_VGPathRenderer::kNonZero;
        r.Reset();
        AddPolygon(r, pts);
        context.FillBandsWithColor(&r, 0xFFFFFFFFu);

        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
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
        for (int y = 0; y < kSize; ++y) {
            const uint32_t* theirs = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < kSize; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(int((ours[y * kSize + x] >> (8 * c)) & 255) -
                                           int((theirs[x] >> (8 * c)) & 255));
                    worst = std::max(worst, d);
                    sum += d;
                }
        }
        cairo_destroy(cr);
        cairo_surface_destroy(target);
        EXPECT_LE(worst, kCairoRowStep) << "shape " << shape;
        EXPECT_LT(sum / (kSize * kSize * 3), 0.5) << "shape " << shape;
    }
#endif
}

#if defined(LUM_HAVE_CAIRO)
namespace {

// Whether the point lies within 1/64 pixel of a side of one of the
// polyline's segments stroked at the width: there the two strokers' fixed
// point offsets may round a pixel centre to either side.
bool NearASide(const std::vector<Point>& pts, double width, double x, double y)
{
    for (size_t i = 1; i < pts.size(); ++i) {
        const double dx = pts[i].x - pts[i - 1].x, dy = pts[i].y - pts[i - 1].y;
        const double length = std::hypot(dx, dy);
        if (length == 0)
            continue;
        const double along = ((x - pts[i - 1].x) * dx + (y - pts[i - 1].y) * dy) / length;
        const double across = std::abs((x - pts[i - 1].x) * dy - (y - pts[i - 1].y) * dx) / length;
        if (along >= -width && along <= length + width && std::abs(across - width / 2) < 1.0 / 64)
            return true;
    }
    return false;
}

// Pixels (x + y * kSize) where our aliased stroke of the polyline and
// Cairo's without antialiasing differ, away from the sides; both clipped
// to clip.
std::vector<int> AliasedStrokeDifferences(const std::vector<Point>& pts, double width, int join,
                                          const Cy_VGRect& clip)
{
    std::vector<uint32_t> ours(kSize * kSize, 0xFF000000u);
    Cy_VGRasterizer context;
    context.AttachTarget(ours.data(), kSize, kSize, false);
    context.SetClip(clip, nullptr);
    std::vector<double> xy;
    for (const Point& p : pts)
        xy.insert(xy.end(), {p.x, p.y});
    context.DrawPolyline(xy.data(), int32_t(pts.size()), width, false, 0, join, 0xFFFFFFFFu, nullptr, false);

    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_rectangle(cr, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Thinner than two pixels, every join is a miter up to a right angle's.
    const bool thin = width < 2 && join != 0;
    cairo_set_line_join(cr, join == 0 || thin ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_BEVEL);
    cairo_set_miter_limit(cr, thin ? 1.5 : 4);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_stroke(cr);
    cairo_surface_flush(target);
    const uint8_t* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    std::vector<int> differences;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const uint32_t theirs = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
            const uint32_t mine = ours[y * kSize + x] & 0xFFFFFF;
            EXPECT_TRUE(mine == 0 || mine == 0xFFFFFF) << "a partly covered pixel at " << x << "," << y;
            if (mine != theirs && !NearASide(pts, width, x + 0.5, y + 0.5))
                differences.push_back(x + y * kSize);
        }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    return differences;
}

}  // namespace
#endif

// Without antialiasing a pixel is covered whole when its centre lies in
// the stroke: the same pixels as Cairo's, for slanted lines of widths 1 and
// 3 and a polyline that leaves the clip and comes back, but where a centre
// lies within 1/64 pixel of a side. The points turn moderately: at sharp
// turns the two strokers build their joins differently (the joins are held
// to our own anti-aliased coverage in the path renderer's tests).
TEST(RasterOracle, AliasedStrokesMatchCairo)
{
#if !defined(LUM_HAVE_CAIRO)
    GTEST_SKIP() << "Cairo was not found when the tests were configured";
#else
    const Cy_VGRect whole{0, 0, kSize, kSize};
    struct Case {
        const char* name;
        std::vector<Point> pts;
        double width;
        Cy_VGRect clip;
    };
    const Case cases[] = {
        {"width 1", {{3.25, 5.25}, {40.25, 20.75}, {58.75, 44.25}, {50.5, 61.25}}, 1, whole},
        {"width 3", {{6.25, 58.5}, {20.75, 10.25}, {57.25, 30.75}}, 3, whole},
        {"out of the clip and back", {{2.25, 30.25}, {70.25, 36.75}, {30.25, 90.75}, {12.75, 20.25}}, 1,
         Cy_VGRect{8, 8, 56, 56}},
    };
    for (const Case& c : cases) {
        const std::vector<int> differences = AliasedStrokeDifferences(c.pts, c.width, 2, c.clip);
        EXPECT_TRUE(differences.empty()) << c.name << ": " << differences.size() << " pixels differ, first at "
                                         << differences[0] % kSize << "," << differences[0] / kSize;
    }
#endif
}
