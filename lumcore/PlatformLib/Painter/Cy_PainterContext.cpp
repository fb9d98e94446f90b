// The painter's drawing state over the rasteriser: pass preparation, clip
// regions, matrices and the master-alpha scaling of every band drawn.
#include "lumcore/PlatformLib/Painter/Cy_PainterContext.h"

#include "lumcore/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

namespace {

// Shared by all painters without a lock; opacity groups must not interleave
// between threads. Relaxed atomics keep concurrent reads defined.
std::atomic<uint8_t> g_masterAlpha{255};

Cy_VGRect Intersect(const Cy_VGRect& a, const Cy_VGRect& b)
{
    Cy_VGRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
        return Cy_VGRect{0, 0, 0, 0};
    return r;
}

// Passes a renderer's bands through with every coverage scaled by the
// master alpha.
class MasterAlphaRenderer : public Cy_VGRenderer {
public:
    MasterAlphaRenderer(Cy_VGRenderer& inner, uint8_t alpha) : inner_(inner), factor_(int32_t(alpha) + 1) {}

    bool Rewind() override { return inner_.Rewind(); }
    bool Sweep(Cy_VGScanline& out) override
    {
        if (!inner_.Sweep(out))
            return false;
        for (Cy_VGSpan& span : out.spans) {
            if (span.cover) {
                span.cover = uint8_t(std::max((int32_t(span.cover) * factor_) >> 8, 1));
                continue;
            }
            for (int32_t i = 0; i < span.x1 - span.x0 && i < Cy_VGSpan::kMaxCovers; ++i)
                span.covers[i] = uint8_t((int32_t(span.covers[i]) * factor_) >> 8);
        }
        return true;
    }

private:
    Cy_VGRenderer& inner_;
    int32_t factor_;
};

template <typename Draw>
void WithMasterAlpha(Cy_VGRenderer& renderer, Draw draw)
{
    const uint8_t alpha = CyGetMasterAlpha();
    if (alpha == 0)
        return;
    if (alpha == 255) {
        draw(renderer);
        return;
    }
    MasterAlphaRenderer scaled(renderer, alpha);
    draw(scaled);
}

}  // namespace

uint8_t CyGetMasterAlpha()
{
    return g_masterAlpha.load(std::memory_order_relaxed);
}

void CySetMasterAlpha(uint8_t alpha)
{
    g_masterAlpha.store(alpha, std::memory_order_relaxed);
}

Cy_PainterContext::Cy_PainterContext()
{
    pathRenderer.fillRule = Cy_VGPathRenderer::kEvenOdd;
}

template <typename Each>
void Cy_PainterContext::ForEachRenderer(Each each)
{
    Cy_VGRenderer* all[] = {&pathRenderer,           &rectRenderer,           &frameRenderer,
                            &roundRectRenderer,      &roundFrameRenderers[0], &roundFrameRenderers[1],
                            &dashFrameRenderer,      &dotGridRenderer,        &regionRenderer};
    for (Cy_VGRenderer* renderer : all)
        each(*renderer);
}

void Cy_PainterContext::BindSurface(uint32_t* pixels, int32_t width, int32_t height, bool keepAlpha)
{
    surface.Bind(pixels, width, height, keepAlpha);
}

void Cy_PainterContext::PreparePass(const Cy_VGRect& rect)
{
    deviceRect = Cy_VGRect{0, 0, surface.width, surface.height};
    clipRect = deviceRect;
    ForEachRenderer([&](Cy_VGRenderer& r) {
        r.deviceBox = deviceRect;
        r.clipBox = deviceRect;
    });
    skipRegion.rows.clear();
    skipRegion.noRows = 1;
    skipRegion.box = deviceRect;

    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    matrix.TransformPoint(x0, y0);
    matrix.TransformPoint(x1, y1);
    approximationScale = std::hypot(x1 - x0, y1 - y0) / std::sqrt(2.0) * 2.0;

    passRect = Intersect(rect, deviceRect);
}

void Cy_PainterContext::SetClipRectangle(const Cy_VGRect& rect)
{
    clipRect = Intersect(rect, deviceRect);
    clipRegion.reset();
    ForEachRenderer([&](Cy_VGRenderer& r) {
        r.clipBox = Intersect(clipRect, r.deviceBox);
        r.clipRegion = nullptr;
    });
}

void Cy_PainterContext::ConfigureRenderer(Cy_VGRenderer& renderer) const
{
    renderer.clipRegion = clipRegion.get();
    renderer.clipBox = Intersect(clipRect, renderer.deviceBox);
}

bool Cy_PainterContext::AdoptClipRegion(std::unique_ptr<Cy_VGRegion> region)
{
    if (!region)
        return false;
    clipRegion = std::move(region);
    clipRect = Intersect(clipRegion->box, deviceRect);
    ForEachRenderer([&](Cy_VGRenderer& r) {
        r.clipRegion = clipRegion.get();
        r.clipBox = Intersect(clipRect, r.deviceBox);
    });
    return true;
}

void Cy_PainterContext::AddRectPath(const Cy_VGRect& rect)
{
    pathRenderer.AddVertex(rect.left, rect.top, Cy_VGPathRenderer::kMoveTo);
    pathRenderer.AddVertex(rect.right, rect.top, 2);
    pathRenderer.AddVertex(rect.right, rect.bottom, 2);
    pathRenderer.AddVertex(rect.left, rect.bottom, 2);
    pathRenderer.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
}

bool Cy_PainterContext::ClipToRect(const Cy_VGRect& rect)
{
    if (matrix.kind == Cy_VGTransform::kIdentity || matrix.kind == Cy_VGTransform::kTranslate) {
        // Whole pixels of the translation; edges moved in 64 bits and held to
        // the 32-bit range, so no rectangle or offset can wrap.
        auto whole = [](double v) { return std::isfinite(v) ? int64_t(std::clamp(v, -32768.0, 32768.0)) : 0; };
        auto moved = [](int32_t edge, int64_t by) {
            return int32_t(std::clamp<int64_t>(edge + by, INT32_MIN, INT32_MAX));
        };
        const int64_t dx = whole(matrix.tx), dy = whole(matrix.ty);
        ConfigureRenderer(rectRenderer);
        rectRenderer.SetRect(moved(rect.left, dx), moved(rect.top, dy), moved(rect.right, dx), moved(rect.bottom, dy));
        rectRenderer.SetExcludedRect(Cy_VGRect{});
        return AdoptClipRegion(Cy_VGRegionFromRenderer(rectRenderer));
    }
    ConfigureRenderer(pathRenderer);
    pathRenderer.matrix = &matrix;
    pathRenderer.fillRule = Cy_VGPathRenderer::kEvenOdd;
    pathRenderer.Reset();
    AddRectPath(rect);
    return AdoptClipRegion(Cy_VGRegionFromRenderer(pathRenderer));
}

bool Cy_PainterContext::ClipToRoundRect(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t corners)
{
    if (corners == 0)
        corners = 15;
    ConfigureRenderer(pathRenderer);
    pathRenderer.matrix = &matrix;
    pathRenderer.fillRule = Cy_VGPathRenderer::kEvenOdd;
    pathRenderer.Reset();

    // Clockwise from the top-left corner; each rounded corner is a quarter
    // ellipse about its centre, in steps fine enough for the radius.
    struct Corner {
        int bit;
        double x, y;       // the square corner
        double cx, cy;     // centre of the quarter ellipse
        double fromAngle;  // radians, screen coordinates (y down)
    };
    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const Corner list[4] = {{1, l, t, l + rx, t + ry, M_PI},
                            {2, r, t, r - rx, t + ry, 1.5 * M_PI},
                            {8, r, b, r - rx, b - ry, 0.0},
                            {4, l, b, l + rx, b - ry, 0.5 * M_PI}};
    const int steps = std::clamp(int(std::max(rx, ry)), 4, 64);
    bool first = true;
    auto add = [&](double x, double y) {
        pathRenderer.AddVertex(x, y, first ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
        first = false;
    };
    for (const Corner& c : list) {
        if (!(corners & c.bit)) {
            add(c.x, c.y);
            continue;
        }
        for (int i = 0; i <= steps; ++i) {
            const double a = c.fromAngle + (M_PI / 2) * i / steps;
            add(c.cx + rx * std::cos(a), c.cy + ry * std::sin(a));
        }
    }
    pathRenderer.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    return AdoptClipRegion(Cy_VGRegionFromRenderer(pathRenderer));
}

void Cy_PainterContext::PushClip()
{
    clipStack.push_back(std::move(clipRegion));
    ForEachRenderer([&](Cy_VGRenderer& r) { r.clipRegion = nullptr; });
}

void Cy_PainterContext::PopClip()
{
    clipRegion.reset();
    if (!clipStack.empty()) {
        std::unique_ptr<Cy_VGRegion> saved = std::move(clipStack.back());
        clipStack.pop_back();
        if (saved) {
            AdoptClipRegion(std::move(saved));
            return;
        }
    }
    // Nothing was in force before: the clip returns to the pass rectangle.
    clipRect = passRect;
    ForEachRenderer([&](Cy_VGRenderer& r) {
        r.clipRegion = nullptr;
        r.clipBox = Intersect(clipRect, r.deviceBox);
    });
}

void Cy_PainterContext::PushMatrix()
{
    matrixStack.push_back(matrix);
}

void Cy_PainterContext::PopMatrix()
{
    if (matrixStack.empty())
        return;
    matrix = matrixStack.back();
    matrixStack.pop_back();
}

void Cy_PainterContext::ApplyMatrix(const Cy_VGTransform& m)
{
    matrix.PreMultiply(m);
}

namespace {

// The rasteriser context that composites what the painter's renderers
// produce, one per thread (painting happens on window threads), bound to the
// painter's surface for each fill.
Cy_VGRasterizer& BoundRasterizer(const Cy_VGSurface& surface)
{
    thread_local Cy_VGRasterizer rasterizer;
    rasterizer.AttachTarget(surface.pixels, surface.width, surface.height, surface.keepAlpha != 0);
    return rasterizer;
}

}  // namespace

void Cy_PainterContext::Render(Cy_VGRenderer& renderer, uint32_t colour)
{
    WithMasterAlpha(renderer,
                    [&](Cy_VGRenderer& r) { BoundRasterizer(surface).FillBandsWithColor(&r, colour); });
}

void Cy_PainterContext::Render(Cy_VGRenderer& renderer, Cy_VGColorSource& source)
{
    WithMasterAlpha(renderer,
                    [&](Cy_VGRenderer& r) { BoundRasterizer(surface).FillBandsWithSource(&r, &source); });
}

void Cy_PainterContext::FillRect(const Cy_VGRect& rect, uint32_t colour)
{
    ConfigureRenderer(rectRenderer);
    rectRenderer.SetRect(rect.left, rect.top, rect.right, rect.bottom);
    rectRenderer.SetExcludedRect(Cy_VGRect{});
    Render(rectRenderer, colour);
}
