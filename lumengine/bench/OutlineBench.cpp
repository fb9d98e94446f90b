// Coverage generation of anti-aliased polygons: the runtime's outline
// rasteriser beside AGG's scan-line rasteriser (rasterizer_scanline_aa
// with scanline_u8) and the native engine's path renderer, over the same
// 64 triangles, ellipses and rounded rectangles (as polygons of the same
// vertices) on a 1024 x 1024 clip box. Each side turns every shape into
// coverage rows and reads them (span counts and positions); nothing is
// blended, so these figures are those of coverage alone.
//
// Before the clock, every shape's coverage is compared pixel by pixel
// across the three sides (all work in the same 24.8 cells); a difference
// ends the run. Rounds are interleaved side by side; printed are the min
// and median milliseconds of one pass over a shape set, and the ratio of
// medians against each peer.
//
//   lumengine_outline_bench [rounds]
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"

#include <agg_rasterizer_scanline_aa.h>
#include <agg_scanline_u.h>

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
// Passes over the shape set per timed sample.
constexpr int kPasses = 8;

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

const char* const kShapeNames[] = {"triangles", "ellipses", "roundrects"};

// 64 shapes of one kind, 40 to 300 pixels across, at fractional positions
// all over the box (some cross its edges); the same set every run.
std::vector<Polygon> MakeShapes(int kind)
{
    std::mt19937 rng(uint32_t(11 + kind));
    std::uniform_real_distribution<double> pos(0.5, kSide - 0.5), size(20, 150);
    std::vector<Polygon> shapes;
    for (int i = 0; i < kShapes; ++i) {
        const double cx = pos(rng), cy = pos(rng), rx = size(rng), ry = size(rng);
        if (kind == 0)
            shapes.push_back({{cx - rx, cy + ry}, {cx + rx * 0.3, cy - ry}, {cx + rx, cy + ry * 0.6}});
        else if (kind == 1)
            shapes.push_back(Ellipse(cx, cy, rx, ry));
        else
            shapes.push_back(RoundRect(cx - rx, cy - ry, cx + rx, cy + ry, std::min(rx, ry) * 0.3));
    }
    return shapes;
}

// A running hash of (row, column, cover) over the covered pixels, in row
// then column order.
struct PixelHash {
    uint64_t h = 1469598103934665603ull;
    void Add(int32_t y, int32_t x, uint32_t cover)
    {
        h = (h ^ (uint64_t(uint32_t(y)) << 40 ^ uint64_t(uint32_t(x)) << 8 ^ cover)) * 1099511628211ull;
    }
};

class Ours
{
public:
    Ours() : m_ras(&m_clip, nullptr)
    {
        m_clip.box = {0, 0, kSide, kSide};
        m_ras.fillRule = lumrt::Cy_VGRasterizer_Scanline::kFillNonZero;
        m_ras.Reset();
    }
    ~Ours() { m_band.Release(); }

    void Load(const Polygon& pts)
    {
        m_ras.Reset();
        for (size_t i = 0; i < pts.size(); ++i)
            m_ras.PushVertex(pts[i].x, pts[i].y, i == 0 ? lumrt::VGCmdMoveTo : lumrt::VGCmdLineTo);
        m_ras.PushVertex(0, 0, lumrt::VGCmdClosePolyCW);
    }
    uint64_t Read(const Polygon& pts)
    {
        Load(pts);
        uint64_t seen = 0;
        if (m_ras.PrepareScan())
            while (m_ras.NextBand(m_band))
                seen += uint64_t(m_band.count) + uint64_t(m_band.spans[0]->left);
        return seen;
    }
    uint64_t Hash(const Polygon& pts)
    {
        Load(pts);
        PixelHash hash;
        if (m_ras.PrepareScan())
            while (m_ras.NextBand(m_band))
                for (int32_t y = m_band.top; y < m_band.bottom; ++y)
                    for (int32_t s = 0; s < m_band.count; ++s) {
                        const lumrt::Cy_VGSpan& span = *m_band.spans[s];
                        for (int32_t x = span.left; x < span.right; ++x)
                            hash.Add(y, x, span.cover ? span.cover : span.covers[x - span.left]);
                    }
        return hash.h;
    }

private:
    lumrt::Cy_VGPainterClip m_clip;
    lumrt::Cy_VGRasterizer_Scanline m_ras;
    lumrt::Cy_VGScanlineBand m_band{};
};

class Agg
{
public:
    Agg()
    {
        m_ras.clip_box(0, 0, kSide, kSide);
        m_ras.filling_rule(agg::fill_non_zero);
    }
    void Load(const Polygon& pts)
    {
        m_ras.reset();
        m_ras.move_to_d(pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i)
            m_ras.line_to_d(pts[i].x, pts[i].y);
        m_ras.close_polygon();
    }
    uint64_t Read(const Polygon& pts)
    {
        Load(pts);
        uint64_t seen = 0;
        if (m_ras.rewind_scanlines()) {
            m_sl.reset(m_ras.min_x(), m_ras.max_x());
            while (m_ras.sweep_scanline(m_sl))
                seen += uint64_t(m_sl.num_spans()) + uint64_t(m_sl.begin()->x);
        }
        return seen;
    }
    uint64_t Hash(const Polygon& pts)
    {
        Load(pts);
        PixelHash hash;
        if (m_ras.rewind_scanlines()) {
            m_sl.reset(m_ras.min_x(), m_ras.max_x());
            while (m_ras.sweep_scanline(m_sl)) {
                unsigned n = m_sl.num_spans();
                for (auto span = m_sl.begin(); n; --n, ++span)
                    for (int i = 0; i < span->len; ++i)
                        hash.Add(m_sl.y(), span->x + i, span->covers[i]);
            }
        }
        return hash.h;
    }

private:
    agg::rasterizer_scanline_aa<> m_ras;
    agg::scanline_u8 m_sl;
};

class Native
{
public:
    Native()
    {
        m_path.clipBox = Cy_VGRect{0, 0, kSide, kSide};
        m_path.fillRule = Cy_VGPathRenderer::kNonZero;
    }
    void Load(const Polygon& pts)
    {
        m_path.Reset();
        for (size_t i = 0; i < pts.size(); ++i)
            m_path.AddVertex(pts[i].x, pts[i].y, i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
        m_path.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    }
    uint64_t Read(const Polygon& pts)
    {
        Load(pts);
        uint64_t seen = 0;
        if (m_path.Rewind())
            while (m_path.Sweep(m_band))
                seen += uint64_t(m_band.spans.size()) * uint64_t(m_band.endRow - m_band.firstRow) +
                        uint64_t(m_band.spans[0].x0);
        return seen;
    }
    uint64_t Hash(const Polygon& pts)
    {
        Load(pts);
        PixelHash hash;
        if (m_path.Rewind())
            while (m_path.Sweep(m_band))
                for (int32_t y = m_band.firstRow; y < m_band.endRow; ++y)
                    for (const Cy_VGSpan& span : m_band.spans)
                        for (int32_t x = span.x0; x < span.x1; ++x)
                            hash.Add(y, x, span.At(x));
        return hash.h;
    }

private:
    Cy_VGPathRenderer m_path;
    Cy_VGScanline m_band;
};

template <class Side>
double Pass(Side& side, const std::vector<Polygon>& shapes, uint64_t& sink)
{
    return Time([&] {
        for (int p = 0; p < kPasses; ++p)
            for (const Polygon& pts : shapes)
                sink += side.Read(pts);
    }) * 1000.0 / kPasses;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Ours ours;
    Agg agg;
    Native native;
    std::printf("coverage only (no blending), %d shapes a set on %d x %d, ms per set: min / median\n", kShapes,
                kSide, kSide);
    for (int kind = 0; kind < 3; ++kind) {
        const std::vector<Polygon> shapes = MakeShapes(kind);
        for (int i = 0; i < kShapes; ++i) {
            const uint64_t h = ours.Hash(shapes[size_t(i)]);
            if (h != agg.Hash(shapes[size_t(i)]) || h != native.Hash(shapes[size_t(i)])) {
                std::fprintf(stderr, "check failed: %s shape %d differs between the sides\n", kShapeNames[kind], i);
                return 1;
            }
        }
        Samples o, a, n;
        uint64_t sink = 0;
        for (int r = 0; r < rounds; ++r) {
            o.seconds.push_back(Pass(ours, shapes, sink));
            a.seconds.push_back(Pass(agg, shapes, sink));
            n.seconds.push_back(Pass(native, shapes, sink));
        }
        std::printf("%-10s  runtime %.3f / %.3f   agg %.3f / %.3f   native %.3f / %.3f   runtime/agg %.2f   "
                    "runtime/native %.2f   (%llu)\n",
                    kShapeNames[kind], o.Min(), o.Median(), a.Min(), a.Median(), n.Min(), n.Median(),
                    o.Median() / a.Median(), o.Median() / n.Median(), (unsigned long long)(sink % 1000));
    }
    return 0;
}
