// Anti-aliased shapes drawn whole, coverage and blending into a real
// 32-bit bitmap: filled stars, random polygons, ellipses and rounded
// rectangles (as polygons of the same vertices), and stroked polylines of
// several widths, joins and caps plus a dashed one. Four sides draw the
// same outlines into the same 1024 x 1024 pixels in one translucent
// colour: the runtime's outline rasteriser through its render core, the
// native engine's rasteriser context (its path renderer for fills, its
// polyline strokes), AGG (scan-line rasteriser, conv_stroke / conv_dash,
// the solid scan-line renderer on premultiplied bgra32 through packed scan
// lines, so solid runs reach its line blend whole) and cairo (cairo_fill /
// cairo_stroke on an RGB24 image surface).
//
// Before the clock every side draws each set once onto black and the
// results are compared with the runtime's: fills pixel by pixel (AGG and
// the native engine share the 24.8 cells, cairo rasterises its own way),
// strokes by the ink they leave (the strokers build their outlines each
// their own way). A side out of tolerance ends the run. Rounds are
// interleaved side by side; printed are the min and median milliseconds
// of one pass over a set and the ratios of medians.
//
//   lumengine_shape_bench [rounds]
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"
#include "lumengine/graphics/render/Cy_VGRenderCore.h"
#include "lumengine/graphics/vertex/Cy_VGDashes.h"
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Stroke.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_p.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using lum_bench::Samples;
using lum_bench::Time;

constexpr int kSide = 1024;
constexpr int kShapes = 64;
constexpr int kPasses = 4;
constexpr uint32_t kBlack = 0xFF000000u;
// Red F0, green 80, blue 40 at alpha C0.
constexpr uint8_t kRed = 0xF0, kGreen = 0x80, kBlue = 0x40, kAlpha = 0xC0;

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>;

enum Cap { kButt, kSquare, kRound };
enum Join { kMiter, kRoundJoin, kBevel };

// A set of shapes: filled under non-zero, or stroked with a full width,
// cap and join, dashed when dash > 0 (dash on, gap off).
struct ShapeSet {
    const char* name;
    std::vector<Polygon> shapes;
    bool stroke = false;
    double width = 0;
    Cap cap = kButt;
    Join join = kMiter;
    int dash = 0, gap = 0;
};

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

// A star of `points` tips joining every `step`-th one, so its middle is
// wound more than once.
Polygon Star(double cx, double cy, double r, int points, int step, double turn)
{
    Polygon pts;
    for (int k = 0; k < points; ++k) {
        const double a = turn + 2 * M_PI * k * step / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// Shapes 40 to 300 pixels across at fractional positions all over the
// bitmap (some cross its edges); the same sets every run.
std::vector<Polygon> MakeFills(int kind)
{
    std::mt19937 rng(uint32_t(101 + kind));
    std::uniform_real_distribution<double> pos(0.5, kSide - 0.5), size(20, 150), unit(-1, 1);
    std::vector<Polygon> shapes;
    for (int i = 0; i < kShapes; ++i) {
        const double cx = pos(rng), cy = pos(rng), rx = size(rng), ry = size(rng);
        if (kind == 0) {
            shapes.push_back(Star(cx, cy, rx, i % 2 ? 5 : 7, i % 2 ? 2 : 3, unit(rng)));
        } else if (kind == 1) {
            Polygon pts;
            for (int k = 0; k < 12; ++k)
                pts.push_back({cx + rx * unit(rng), cy + ry * unit(rng)});
            shapes.push_back(pts);
        } else if (kind == 2) {
            shapes.push_back(Ellipse(cx, cy, rx, ry));
        } else {
            shapes.push_back(RoundRect(cx - rx, cy - ry, cx + rx, cy + ry, std::min(rx, ry) * 0.3));
        }
    }
    return shapes;
}

// Random walks of 16 points, steps of 20 to 90 pixels, turning at most
// 110 degrees at a point, so miters stay inside a limit of 4.
std::vector<Polygon> MakeLines(uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> pos(100, kSide - 100), step(20, 90), turn(-1.9, 1.9), dir(0, 2 * M_PI);
    std::vector<Polygon> lines;
    for (int i = 0; i < kShapes; ++i) {
        Polygon pts{{pos(rng), pos(rng)}};
        double a = dir(rng);
        for (int k = 1; k < 16; ++k) {
            a += turn(rng);
            const double s = step(rng);
            pts.push_back({pts.back().x + s * std::cos(a), pts.back().y + s * std::sin(a)});
        }
        lines.push_back(pts);
    }
    return lines;
}

std::vector<ShapeSet> MakeSets()
{
    std::vector<ShapeSet> sets;
    const char* const fills[] = {"stars", "polygons", "ellipses", "roundrects"};
    for (int kind = 0; kind < 4; ++kind)
        sets.push_back({fills[kind], MakeFills(kind)});
    sets.push_back({"line w1 miter", MakeLines(7), true, 1.0, kButt, kMiter});
    sets.push_back({"line w3 round", MakeLines(8), true, 3.0, kRound, kRoundJoin});
    sets.push_back({"line w8 bevel", MakeLines(9), true, 8.0, kSquare, kBevel});
    sets.push_back({"line w16 miter", MakeLines(10), true, 16.0, kButt, kMiter});
    sets.push_back({"dashed w2", MakeLines(11), true, 2.0, kButt, kMiter, 12, 6});
    return sets;
}

class Ours
{
public:
    explicit Ours(uint32_t* pixels) : m_outline(&m_clip, nullptr)
    {
        m_clip.box = {0, 0, kSide, kSide};
        m_core.renderBuffer.pixels = pixels;
        m_core.renderBuffer.stride = kSide;
        m_core.renderBuffer.height = kSide;
        m_core.renderBuffer.hasAlpha = 0;
        m_core.renderBuffer.SelectSpanFunctions();
        m_dasher.stroke = &m_stroke;
        m_dasher.pattern = &m_pattern;
    }

    void Draw(const ShapeSet& set, const Polygon& pts)
    {
        m_outline.Reset();
        m_outline.fillRule = lumrt::Cy_VGRasterizer_Scanline::kFillNonZero;
        if (!set.stroke) {
            for (size_t i = 0; i < pts.size(); ++i)
                m_outline.PushVertex(pts[i].x, pts[i].y, i == 0 ? lumrt::VGCmdMoveTo : lumrt::VGCmdLineTo);
            m_outline.PushVertex(0, 0, lumrt::VGCmdClosePolyCW);
        } else {
            m_stroke.Clear();
            m_stroke.math.SetWidth(set.width / 2);
            m_stroke.math.lineCap = set.cap == kButt ? lumrt::VGCapButt
                                    : set.cap == kSquare ? lumrt::VGCapSquare
                                                         : lumrt::VGCapRound;
            m_stroke.math.lineJoin = set.join == kMiter ? lumrt::VGJoinMiter
                                     : set.join == kBevel ? lumrt::VGJoinBevel
                                                          : lumrt::VGJoinRound;
            lumrt::Cy_VGVertexContainer& in = set.dash ? static_cast<lumrt::Cy_VGVertexContainer&>(m_dasher)
                                                       : m_stroke;
            if (set.dash) {
                m_dasher.Clear();
                m_pattern.count = 2;
                m_pattern.lengths[0] = set.dash;
                m_pattern.lengths[1] = set.gap;
                m_pattern.period = set.dash + set.gap;
            }
            for (size_t i = 0; i < pts.size(); ++i)
                in.PushVertex(pts[i].x, pts[i].y, i == 0 ? lumrt::VGCmdMoveTo : lumrt::VGCmdLineTo);
            in.PushVertex(0, 0, lumrt::VGCmdEndPoly);
            in.Generate(m_outline, true);
        }
        m_core.RenderScanlines(m_outline, lumrt::Cy_Colorref{kBlue, kGreen, kRed, kAlpha});
    }

private:
    lumrt::Cy_VGPainterClip m_clip;
    lumrt::Cy_VGRasterizer_Scanline m_outline;
    lumrt::Cy_VGRenderCore m_core;
    lumrt::Cy_VGVertexGen_Stroke m_stroke;
    lumrt::Cy_VGVertexGen_DashStroke m_dasher;
    lumrt::Cy_VGDashPattern m_pattern;
};

class Native
{
public:
    explicit Native(uint32_t* pixels)
    {
        m_context.AttachTarget(pixels, kSide, kSide, false);
        m_path.clipBox = Cy_VGRect{0, 0, kSide, kSide};
        m_path.fillRule = Cy_VGPathRenderer::kNonZero;
    }

    void Draw(const ShapeSet& set, const Polygon& pts)
    {
        const uint32_t colour = uint32_t(kAlpha) << 24 | uint32_t(kRed) << 16 | uint32_t(kGreen) << 8 | kBlue;
        if (!set.stroke) {
            m_path.Reset();
            for (size_t i = 0; i < pts.size(); ++i)
                m_path.AddVertex(pts[i].x, pts[i].y, i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
            m_path.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
            m_context.FillBandsWithColor(&m_path, colour);
            return;
        }
        m_points.clear();
        for (const Point& p : pts) {
            m_points.push_back(p.x);
            m_points.push_back(p.y);
        }
        // Caps 0 butt, 1 square, 2 round; joins 0 miter, 1 round, 2 bevel.
        const int32_t count = int32_t(pts.size());
        if (!set.dash) {
            m_context.DrawPolyline(m_points.data(), count, set.width, false, set.cap, set.join, colour, nullptr);
            return;
        }
        Cy_VGDashPattern pattern;
        pattern.count = 2;
        pattern.lengths[0] = set.dash;
        pattern.lengths[1] = set.gap;
        pattern.period = set.dash + set.gap;
        m_context.DrawDashedPolyline(m_points.data(), count, set.width, false, &pattern, set.cap, set.join, colour,
                                     nullptr);
    }

private:
    Cy_VGRasterizer m_context;
    Cy_VGPathRenderer m_path;
    std::vector<double> m_points;
};

class Agg
{
public:
    explicit Agg(uint32_t* pixels)
        : m_buffer(reinterpret_cast<agg::int8u*>(pixels), kSide, kSide, kSide * 4), m_format(m_buffer),
          m_base(m_format), m_stroke(m_path), m_dash(m_path), m_dashStroke(m_dash)
    {
        m_ras.clip_box(0, 0, kSide, kSide);
        m_ras.filling_rule(agg::fill_non_zero);
        m_colour.premultiply();
    }

    void Draw(const ShapeSet& set, const Polygon& pts)
    {
        m_ras.reset();
        m_path.remove_all();
        m_path.move_to(pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i)
            m_path.line_to(pts[i].x, pts[i].y);
        if (!set.stroke) {
            m_path.close_polygon();
            m_ras.add_path(m_path);
        } else if (!set.dash) {
            Style(m_stroke, set);
            m_ras.add_path(m_stroke);
        } else {
            m_dash.remove_all_dashes();
            m_dash.add_dash(set.dash, set.gap);
            Style(m_dashStroke, set);
            m_ras.add_path(m_dashStroke);
        }
        agg::render_scanlines_aa_solid(m_ras, m_sl, m_base, m_colour);
    }

private:
    template <class Stroke>
    static void Style(Stroke& stroke, const ShapeSet& set)
    {
        stroke.width(set.width);
        stroke.line_cap(set.cap == kButt ? agg::butt_cap : set.cap == kSquare ? agg::square_cap : agg::round_cap);
        stroke.line_join(set.join == kMiter  ? agg::miter_join
                         : set.join == kBevel ? agg::bevel_join
                                              : agg::round_join);
        stroke.miter_limit(4.0);
    }

    agg::rendering_buffer m_buffer;
    agg::pixfmt_bgra32_pre m_format;
    agg::renderer_base<agg::pixfmt_bgra32_pre> m_base;
    agg::rasterizer_scanline_aa<> m_ras;
    agg::scanline_p8 m_sl;
    agg::rgba8 m_colour{kRed, kGreen, kBlue, kAlpha};
    agg::path_storage m_path;
    agg::conv_stroke<agg::path_storage> m_stroke;
    agg::conv_dash<agg::path_storage> m_dash;
    agg::conv_stroke<agg::conv_dash<agg::path_storage>> m_dashStroke;
};

class Cairo
{
public:
    explicit Cairo(uint32_t* pixels)
    {
        m_surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                        CAIRO_FORMAT_RGB24, kSide, kSide, kSide * 4);
        m_cr = cairo_create(m_surface);
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
        cairo_set_miter_limit(m_cr, 4.0);
        cairo_set_source_rgba(m_cr, kRed / 255.0, kGreen / 255.0, kBlue / 255.0, kAlpha / 255.0);
    }
    ~Cairo()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    Cairo(const Cairo&) = delete;
    Cairo& operator=(const Cairo&) = delete;

    void Draw(const ShapeSet& set, const Polygon& pts)
    {
        cairo_move_to(m_cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i)
            cairo_line_to(m_cr, pts[i].x, pts[i].y);
        if (!set.stroke) {
            cairo_close_path(m_cr);
            cairo_fill(m_cr);
            return;
        }
        cairo_set_line_width(m_cr, set.width);
        cairo_set_line_cap(m_cr, set.cap == kButt     ? CAIRO_LINE_CAP_BUTT
                                 : set.cap == kSquare ? CAIRO_LINE_CAP_SQUARE
                                                      : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cr, set.join == kMiter  ? CAIRO_LINE_JOIN_MITER
                                  : set.join == kBevel ? CAIRO_LINE_JOIN_BEVEL
                                                       : CAIRO_LINE_JOIN_ROUND);
        const double dashes[2] = {double(set.dash), double(set.gap)};
        cairo_set_dash(m_cr, dashes, set.dash ? 2 : 0, 0);
        cairo_stroke(m_cr);
    }
    // Cairo draws lazily; the pixels are only sure once flushed.
    void Flush() { cairo_surface_flush(m_surface); }

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
};

struct Bitmap {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kSide) * kSide, kBlack);
    void Clear() { std::fill(pixels.begin(), pixels.end(), kBlack); }
};

// How far a side's pixels lie from the runtime's: the mean difference per
// colour byte, the share of pixels more than 16 levels apart in any byte,
// and the ratio of the inks (the sums of the red bytes over black).
struct Difference {
    double mean = 0, farShare = 0, inkRatio = 1;
};

Difference Compare(const Bitmap& ours, const Bitmap& side)
{
    uint64_t sum = 0, far = 0, inkOurs = 0, inkSide = 0;
    for (size_t i = 0; i < ours.pixels.size(); ++i) {
        const uint32_t a = ours.pixels[i], b = side.pixels[i];
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
            sum += uint64_t(d);
            worst = std::max(worst, d);
        }
        far += worst > 16;
        inkOurs += a >> 16 & 0xFF;
        inkSide += b >> 16 & 0xFF;
    }
    const double bytes = 3.0 * double(ours.pixels.size());
    return {double(sum) / bytes, double(far) / double(ours.pixels.size()),
            inkOurs ? double(inkSide) / double(inkOurs) : 1.0};
}

template <class Side>
void DrawSet(Side& side, const ShapeSet& set)
{
    for (const Polygon& pts : set.shapes)
        side.Draw(set, pts);
}

// Fills share the cells with AGG and the native engine, so their pixels
// differ only by blend rounding; cairo and every stroker differ at edges.
bool Acceptable(const ShapeSet& set, const Difference& d, bool sameCells)
{
    if (!set.stroke && sameCells)
        return d.mean < 0.5 && d.farShare < 1e-4;
    return d.mean < 2.0 && std::fabs(d.inkRatio - 1) < 0.02;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Bitmap ourBits, nativeBits, aggBits, cairoBits;
    Ours ours(ourBits.pixels.data());
    Native native(nativeBits.pixels.data());
    Agg agg(aggBits.pixels.data());
    Cairo cairo(cairoBits.pixels.data());
    std::printf("%d shapes a set drawn into %d x %d (no alpha) at alpha %d, ms per set: median (min)\n", kShapes,
                kSide, kSide, kAlpha);
    std::printf("%-15s %16s %16s %16s %16s %8s %8s %8s\n", "set", "runtime", "native", "agg", "cairo", "/native",
                "/agg", "/cairo");
    bool ok = true;
    for (const ShapeSet& set : MakeSets()) {
        ourBits.Clear();
        nativeBits.Clear();
        aggBits.Clear();
        cairoBits.Clear();
        DrawSet(ours, set);
        DrawSet(native, set);
        DrawSet(agg, set);
        DrawSet(cairo, set);
        cairo.Flush();
        const Difference dn = Compare(ourBits, nativeBits), da = Compare(ourBits, aggBits),
                         dc = Compare(ourBits, cairoBits);
        std::printf("  check %-15s native %.3f/%.5f/%.4f  agg %.3f/%.5f/%.4f  cairo %.3f/%.5f/%.4f\n", set.name,
                    dn.mean, dn.farShare, dn.inkRatio, da.mean, da.farShare, da.inkRatio, dc.mean, dc.farShare,
                    dc.inkRatio);
        if (!Acceptable(set, dn, true) || !Acceptable(set, da, true) || !Acceptable(set, dc, false)) {
            std::fprintf(stderr, "check failed: %s differs between the sides\n", set.name);
            ok = false;
            continue;
        }
        Samples o, n, a, c;
        for (int r = 0; r < rounds; ++r) {
            o.seconds.push_back(Time([&] { for (int p = 0; p < kPasses; ++p) DrawSet(ours, set); }) * 1000 / kPasses);
            n.seconds.push_back(Time([&] { for (int p = 0; p < kPasses; ++p) DrawSet(native, set); }) * 1000 / kPasses);
            a.seconds.push_back(Time([&] { for (int p = 0; p < kPasses; ++p) DrawSet(agg, set); }) * 1000 / kPasses);
            c.seconds.push_back(Time([&] {
                                    for (int p = 0; p < kPasses; ++p)
                                        DrawSet(cairo, set);
                                    cairo.Flush();
                                }) * 1000 / kPasses);
        }
        std::printf("%-15s %8.3f (%6.3f) %8.3f (%6.3f) %8.3f (%6.3f) %8.3f (%6.3f) %8.2f %8.2f %8.2f\n", set.name,
                    o.Median(), o.Min(), n.Median(), n.Min(), a.Median(), a.Min(), c.Median(), c.Min(),
                    o.Median() / n.Median(), o.Median() / a.Median(), o.Median() / c.Median());
    }
    return ok ? 0 : 1;
}
