// The painter's drawing state over the rasteriser context: pass
// preparation, the clip stack with its regions (built and owned here, held
// by the context), the matrix stack and the fills through the context's
// band loop.
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

Cy_VGRect Intersect(const Cy_VGRect& a, const Cy_VGRect& b)
{
    Cy_VGRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
        return Cy_VGRect{0, 0, 0, 0};
    return r;
}

bool IsEmpty(const Cy_VGRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// An edge moved as the rasteriser moves it under a whole-pixel translation.
int32_t Moved(int32_t v, int64_t by)
{
    return int32_t(std::clamp<int64_t>(int64_t(v) + by, INT32_MIN, INT32_MAX));
}

// How far the matrix stretches a unit diagonal, doubled: the curve and
// stroke step scale. A window's pass mostly starts unmoved, whose answer
// is worked out once, the same way.
double ApproximationScale(const Cy_VGTransform& matrix)
{
    const auto scale = [](const Cy_VGTransform& m) {
        double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
        m.TransformPoint(x0, y0);
        m.TransformPoint(x1, y1);
        return std::hypot(x1 - x0, y1 - y0) / std::sqrt(2.0) * 2.0;
    };
    if (matrix.kind != Cy_VGTransform::kIdentity)
        return scale(matrix);
    static const double unmoved = scale(Cy_VGTransform());
    return unmoved;
}

}  // namespace

uint8_t CyGetMasterAlpha()
{
    return Cy_VGOpacity;
}

void CySetMasterAlpha(uint8_t alpha)
{
    Cy_VGOpacity = alpha;
}

Cy_PainterContext::Cy_PainterContext()
{
    pathRenderer.fillRule = Cy_VGPathRenderer::kEvenOdd;
}

Cy_PainterContext::~Cy_PainterContext()
{
    ReleaseClipRegion();
    for (size_t i = 0; i < clipDepth_; ++i)
        if (clipStack_[i].owned)
            regionPool.Give(const_cast<Cy_VGRegion*>(clipStack_[i].region));
}

void Cy_PainterContext::BindSurface(uint32_t* pixels, int32_t width, int32_t height, bool keepAlpha)
{
    AttachTarget(pixels, width, height, keepAlpha);
    ApplyClipRectangle();
}

void Cy_PainterContext::BindRegionArea(int32_t width, int32_t height)
{
    // Binding no pixels keeps the surface's size, so the size is set first.
    surface.pixels = nullptr;
    surface.width = std::max(width, 0);
    surface.height = std::max(height, 0);
    AttachTarget(nullptr, width, height, false);
    ApplyClipRectangle();
}

void Cy_PainterContext::PreparePass(const Cy_VGRect& rect)
{
    bound = Cy_VGRect{0, 0, std::max(surface.width, 0), std::max(surface.height, 0)};
    Cy_VGRenderer* all[] = {&cellRasterizer, &rectSource, &cornerRectSource, &frameSource, &dotGridSource};
    for (Cy_VGRenderer* r : all)
        r->deviceBox = bound;
    skipRegion.Reset();
    skipRegion.bound = bound;

    approximationScale = ApproximationScale(matrix);

    SetClip(bound, clipRegion);
    ApplyClipRectangle();
    baseClipBox = Intersect(rect, bound);
}

void Cy_PainterContext::SetClipRectangle(const Cy_VGRect& rect)
{
    ReleaseClipRegion();
    clipKind_ = ClipKind::kBox;
    SetClip(Intersect(rect, bound), nullptr);
}

void Cy_PainterContext::ConfigureRenderer(Cy_VGRenderer& renderer) const
{
    renderer.clipRegion = clipRegion;
    renderer.clipBox = Intersect(clipBox, renderer.deviceBox);
}

void Cy_PainterContext::ReleaseClipRegion()
{
    if (clipOwned_)
        regionPool.Give(const_cast<Cy_VGRegion*>(clipRegion));
    clipRegion = nullptr;
    clipOwned_ = false;
}

void Cy_PainterContext::ApplyClipRectangle()
{
    if (clipKind_ == ClipKind::kRectangle)
        SetClip(clipRect_, nullptr);
}

bool Cy_PainterContext::AdoptClipRegion(std::unique_ptr<Cy_VGRegion> region)
{
    if (!region)
        return false;
    ReleaseClipRegion();
    clipRegion = region.release();
    clipOwned_ = true;
    clipKind_ = ClipKind::kRegion;
    SetClip(Intersect(clipRegion->box, bound), clipRegion);
    return true;
}

bool Cy_PainterContext::ClipToRect(const Cy_VGRect& rect)
{
    int64_t dx = 0, dy = 0;
    if (clipKind_ == ClipKind::kRegion || !WholePixelOffset(dx, dy))
        return AdoptClipRegion(CreateRectClip(rect));
    // The rectangle source would sweep the moved rectangle cut to the clip
    // box into one row of full cover: a rectangle again, kept as its box.
    Cy_VGRect r{0, 0, 0, 0};
    if (!IsEmpty(rect)) {
        const int32_t l = Moved(rect.left, dx), t = Moved(rect.top, dy);
        const int32_t rr = Moved(rect.right, dx), b = Moved(rect.bottom, dy);
        const Cy_VGRect moved{std::min(l, rr), std::min(t, b), std::max(l, rr), std::max(t, b)};
        r = Intersect(Intersect(moved, clipBox), bound);
    }
    ReleaseClipRegion();
    clipKind_ = ClipKind::kRectangle;
    clipRect_ = r;
    SetClip(r, nullptr);
    return true;
}

const Cy_VGRegion* Cy_PainterContext::CurrentClipRegion()
{
    if (clipKind_ != ClipKind::kRectangle)
        return clipRegion;
    // The region the rectangle stands for: one row of full cover, or no
    // rows with an empty box.
    try {
        std::unique_ptr<Cy_VGRegion> region(regionPool.Take());
        if (IsEmpty(clipRect_)) {
            region->box = Cy_VGRect{0, 0, 0, 0};
        } else {
            Cy_VGScanline& row = region->rows.emplace_back(regionPool.TakeRow());
            row.firstRow = clipRect_.top;
            row.endRow = clipRect_.bottom;
            row.AddRun(clipRect_.left, clipRect_.right, 255);
            region->box = clipRect_;
            region->noRows = 0;
        }
        AdoptClipRegion(std::move(region));
    } catch (...) {
        return nullptr;
    }
    return clipRegion;
}

bool Cy_PainterContext::ClipToRoundRect(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t corners)
{
    if (corners == 0)
        corners = 15;
    ConfigureRenderer(pathRenderer);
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
    return AdoptClipRegion(Cy_VGRegionFromRenderer(pathRenderer, &regionPool));
}

bool Cy_PainterContext::ClipToPolygon(const Cy_PointF* points, int32_t count)
{
    if (!points || count < 3)
        return false;
    // Even-odd, which the rasteriser's polygon fill (non-zero) is not.
    ConfigureRenderer(pathRenderer);
    pathRenderer.fillRule = Cy_VGPathRenderer::kEvenOdd;
    pathRenderer.Reset();
    for (int32_t i = 0; i < count; ++i)
        pathRenderer.AddVertex(points[i].x, points[i].y, i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
    pathRenderer.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    return AdoptClipRegion(Cy_VGRegionFromRenderer(pathRenderer, &regionPool));
}

void Cy_PainterContext::PushClip()
{
    // The clip stays in force inside the pair, borrowed from the entry: it
    // limits drawing and narrows the next clip, and is freed only when the
    // entry is popped. The stack's slots grow apart from the save, now and
    // then, so that a save where there is a slot is a store.
    if (clipDepth_ == clipStack_.size() && !GrowClipStack()) {
        // Without memory for the entry the pair saves nothing, and its pop
        // leaves the clip as the pair made it rather than taking the entry
        // of an outer pair.
        ++unsavedClips_;
        return;
    }
    clipStack_[clipDepth_++] = SavedClip{clipRegion, clipRect_, clipKind_, clipOwned_};
    clipOwned_ = false;
}

bool Cy_PainterContext::GrowClipStack()
{
    try {
        clipStack_.resize(std::max<size_t>(8, clipStack_.size() * 2));
    } catch (...) {
        return false;
    }
    return true;
}

void Cy_PainterContext::PopClip()
{
    if (unsavedClips_ > 0) {
        --unsavedClips_;
        return;
    }
    ReleaseClipRegion();
    if (clipDepth_ > 0) {
        const SavedClip saved = clipStack_[--clipDepth_];
        clipKind_ = saved.kind;
        if (saved.kind == ClipKind::kRegion && saved.region) {
            clipRegion = saved.region;
            clipOwned_ = saved.owned;
            SetClip(Intersect(saved.region->box, bound), saved.region);
            return;
        }
        if (saved.kind == ClipKind::kRectangle) {
            clipRect_ = saved.rect;
            SetClip(saved.rect, nullptr);
            return;
        }
    }
    // Nothing was in force before: the clip returns to the pass rectangle.
    clipKind_ = ClipKind::kBox;
    SetClip(baseClipBox, nullptr);
}

void Cy_PainterContext::Render(Cy_VGRenderer& renderer, uint32_t colour)
{
    FillBands(&renderer, &colour, nullptr);
}

void Cy_PainterContext::Render(Cy_VGRenderer& renderer, Cy_VGColorSource& source)
{
    FillBands(&renderer, nullptr, &source);
}

void Cy_PainterContext::FillRect(const Cy_VGRect& rect, uint32_t colour)
{
    ConfigureRenderer(rectRenderer);
    rectRenderer.SetRect(rect.left, rect.top, rect.right, rect.bottom);
    rectRenderer.SetExcludedRect(Cy_VGRect{});
    Render(rectRenderer, colour);
}

void Cy_PainterContext::FillRect(const Cy_VGRect& rect, Cy_VGColorSource& source)
{
    Cy_VGRasterizer::FillRect(rect, 0, &source);
}
