// Anti-aliased shapes and gradient spans beside other rasterisers. The same
// triangles, ellipses and rounded rectangles (as polygons of the same
// vertices) are filled into the same 1024 x 1024 surface by our path
// renderer and blend loop, by AGG's scan-line rasteriser with its solid
// renderer, and by Cairo; gradient fills of the same rectangle run beside
// pixman's linear and radial gradients composited over the same pixels.
#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <benchmark/benchmark.h>

#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#include <cairo.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 1024;
constexpr int kShapes = 64;

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>;

Polygon Ellipse(double cx, double cy, double rx, double ry)
{
    Polygon pts;
    for (int i = 0; i < 72; ++i) {
        const double a = i * (2 * M_PI / 72);
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

Polygon RoundRect(double l, double t, double r, double b, double radius)
{
    Polygon pts;
    const Point centres[4] = {{r - radius, t + radius}, {r - radius, b - radius}, {l + radius, b - radius},
                              {l + radius, t + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 9; ++i) {
            const double a = (corner - 1) * (M_PI / 2) + i * (M_PI / 18);
            pts.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    return pts;
}

enum ShapeKind { kTriangles, kEllipses, kRoundRects };
const char* const kShapeNames[] = {"triangles", "ellipses", "roundrects"};

// kShapes shapes of one kind, 40 to 300 pixels across, at fractional
// positions all over the surface; the same set every run.
std::vector<Polygon> MakeShapes(int kind)
{
    std::mt19937 rng(uint32_t(11 + kind));
    std::uniform_real_distribution<double> pos(0.5, kSide - 0.5), size(20, 150);
    std::vector<Polygon> shapes;
    for (int i = 0; i < kShapes; ++i) {
        const double cx = pos(rng), cy = pos(rng), rx = size(rng), ry = size(rng);
        if (kind == kTriangles)
            shapes.push_back({{cx - rx, cy + ry}, {cx + rx * 0.3, cy - ry}, {cx + rx, cy + ry * 0.6}});
        else if (kind == kEllipses)
            shapes.push_back(Ellipse(cx, cy, rx, ry));
        else
            shapes.push_back(RoundRect(cx - rx, cy - ry, cx + rx, cy + ry, std::min(rx, ry) * 0.3));
    }
    return shapes;
}

void SetShapeLabel(benchmark::State& state, int kind)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
    state.SetLabel(kShapeNames[kind]);
}

void BM_ShapesOurs(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const std::vector<Polygon> shapes = MakeShapes(kind);
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFF000000u);
    Cy_VGRasterizer context;
    context.AttachTarget(pixels.data(), kSide, kSide, false);
    Cy_VGPathRenderer path;
    path.clipBox = Cy_VGRect{0, 0, kSide, kSide};
    path.fillRule = Cy_VGPathRenderer::kNonZero;
    for (auto _ : state) {
        for (const Polygon& pts : shapes) {
            path.Reset();
            for (size_t i = 0; i < pts.size(); ++i)
                path.AddVertex(pts[i].x, pts[i].y, i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
            path.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
            context.FillBandsWithColor(&path, 0xC0F08040u);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    SetShapeLabel(state, kind);
}
BENCHMARK(BM_ShapesOurs)->DenseRange(0, 2)->ArgName("shape");

void BM_ShapesAgg(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const std::vector<Polygon> shapes = MakeShapes(kind);
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFF000000u);
    agg::rendering_buffer buffer(reinterpret_cast<agg::int8u*>(pixels.data()), kSide, kSide, kSide * 4);
    agg::pixfmt_bgra32 format(buffer);
    agg::renderer_base<agg::pixfmt_bgra32> base(format);
    agg::rasterizer_scanline_aa<> ras;
    ras.clip_box(0, 0, kSide, kSide);
    ras.filling_rule(agg::fill_non_zero);
    agg::scanline_u8 sl;
    const agg::rgba8 colour(0xF0, 0x80, 0x40, 0xC0);
    for (auto _ : state) {
        for (const Polygon& pts : shapes) {
            ras.reset();
            ras.move_to_d(pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i)
                ras.line_to_d(pts[i].x, pts[i].y);
            ras.close_polygon();
            agg::render_scanlines_aa_solid(ras, sl, base, colour);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    SetShapeLabel(state, kind);
}
BENCHMARK(BM_ShapesAgg)->DenseRange(0, 2)->ArgName("shape");

void BM_ShapesCairo(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const std::vector<Polygon> shapes = MakeShapes(kind);
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFF000000u);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, kSide, kSide, kSide * 4);
    cairo_t* cr = cairo_create(target);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgba(cr, 0xF0 / 255.0, 0x80 / 255.0, 0x40 / 255.0, 0xC0 / 255.0);
    for (auto _ : state) {
        for (const Polygon& pts : shapes) {
            cairo_move_to(cr, pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i)
                cairo_line_to(cr, pts[i].x, pts[i].y);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(pixels.data());
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    SetShapeLabel(state, kind);
}
BENCHMARK(BM_ShapesCairo)->DenseRange(0, 2)->ArgName("shape");

// Gradients over a 1024 x 256 rectangle: 0 horizontal, 1 diagonal (from
// the top-left to the bottom-right corner), 2 radial from the centre.
constexpr int kGradW = 1024;
constexpr int kGradH = 256;
const char* const kGradientNames[] = {"horizontal", "diagonal", "radial"};

void BM_GradientOurs(benchmark::State& state)
{
    const int which = int(state.range(0));
    std::vector<uint32_t> pixels(size_t(kGradW) * kGradH, 0xFF000000u);
    Cy_VGRasterizer context;
    context.AttachTarget(pixels.data(), kGradW, kGradH, false);
    Cy_VGRectRenderer rect;
    rect.SetRect(0, 0, kGradW, kGradH);
    const int kind = which == 0 ? Cy_VGGradientColorSource::kHorizontal
                     : which == 1 ? Cy_VGGradientColorSource::kDiagonal
                                  : Cy_VGGradientColorSource::kRadial;
    for (auto _ : state) {
        Cy_VGGradientColorSource g;
        if (which == 2)
            g.Init(Cy_VGTransform(), kind, kGradW / 2, kGradH / 2, kGradW, kGradH, 0xFF102030u, 0xFFF0E0D0u,
                   nullptr, 0);
        else
            g.Init(Cy_VGTransform(), kind, 0, 0, kGradW, kGradH, 0xFF102030u, 0xFFF0E0D0u, nullptr, 0);
        context.FillBandsWithSource(&rect, &g);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kGradW * kGradH);
    state.SetLabel(kGradientNames[which]);
}
BENCHMARK(BM_GradientOurs)->DenseRange(0, 2)->ArgName("gradient");

void BM_GradientPixman(benchmark::State& state)
{
    const int which = int(state.range(0));
    std::vector<uint32_t> pixels(size_t(kGradW) * kGradH, 0xFF000000u);
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, kGradW, kGradH, pixels.data(), kGradW * 4);
    pixman_gradient_stop_t stops[2] = {{0, {0x1010, 0x2020, 0x3030, 0xFFFF}}, {pixman_int_to_fixed(1), {0xF0F0, 0xE0E0, 0xD0D0, 0xFFFF}}};
    for (auto _ : state) {
        pixman_image_t* source;
        if (which == 2) {
            const pixman_point_fixed_t centre = {pixman_int_to_fixed(kGradW / 2), pixman_int_to_fixed(kGradH / 2)};
            const double radius = std::sqrt(double(kGradW / 2) * (kGradW / 2) + double(kGradH / 2) * (kGradH / 2));
            source = pixman_image_create_radial_gradient(&centre, &centre, 0, pixman_double_to_fixed(radius), stops, 2);
        } else {
            const pixman_point_fixed_t p1 = {0, 0};
            const pixman_point_fixed_t p2 = {pixman_int_to_fixed(kGradW), which == 1 ? pixman_int_to_fixed(kGradH) : 0};
            source = pixman_image_create_linear_gradient(&p1, &p2, stops, 2);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, dest, 0, 0, 0, 0, 0, 0, kGradW, kGradH);
        pixman_image_unref(source);
        benchmark::DoNotOptimize(pixels.data());
    }
    pixman_image_unref(dest);
    state.SetItemsProcessed(int64_t(state.iterations()) * kGradW * kGradH);
    state.SetLabel(kGradientNames[which]);
}
BENCHMARK(BM_GradientPixman)->DenseRange(0, 2)->ArgName("gradient");

}  // namespace
