// The rasteriser context: construction, target binding, clip distribution,
// the two fill loops and folding a transform into the current matrix.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

#include <algorithm>
#include <cmath>
#include <span>

uint8_t Cy_VGOpacity = 255;

namespace {

void SetSourceClip(Cy_VGRenderer& r, const Cy_VGRect& box, const Cy_VGRegion* region)
{
    r.clipBox = box;
    r.clipRegion = region;
}

// The bound as the device box and the clip box, with the clip region in
// force: the clip a newly bound target starts with.
void SetSourceBound(Cy_VGRenderer& r, const Cy_VGRect& bound, const Cy_VGRegion* region)
{
    r.deviceBox = bound;
    r.clipBox = bound;
    r.clipRegion = region;
}

// Runs at most this wide are stored pixel by pixel.
constexpr int32_t kNarrowRun = 4;

// Stores colour over rows of Width pixels, stride apart, four rows a step.
template <int Width>
void FillColumn(uint32_t* dst, int64_t stride, int32_t rows, uint32_t colour)
{
    static_assert(Width >= 1 && Width <= kNarrowRun);
    for (; rows >= 4; rows -= 4, dst += 4 * stride)
        for (int64_t r = 0; r < 4; ++r)
            for (int x = 0; x < Width; ++x)
                dst[r * stride + x] = colour;
    for (; rows > 0; --rows, dst += stride)
        for (int x = 0; x < Width; ++x)
            dst[x] = colour;
}

// The alpha the fill loop gives colour under a solid cover.
int32_t SolidAlpha(uint32_t colour, int32_t cover)
{
    return int32_t(((colour >> 24) * uint32_t(cover + 1)) >> 8);
}

// Runs at most kNarrowRun wide of one opaque colour over rows pixels:
// borders and the edges left around skipped rectangles come as columns a
// pixel or two wide, where a plain store per pixel beats the vector fill's
// set-up on every row. Kept out of line, so the run below takes no stack
// frame on its way to the vector fill.
[[gnu::noinline]] void FillNarrow(uint32_t* dst, int64_t stride, int32_t run, int32_t rows, uint32_t colour)
{
    // Each width gets its own loop: a general one costs more per row than
    // the stores.
    switch (run) {
    case 1: FillColumn<1>(dst, stride, rows, colour); break;
    case 2: FillColumn<2>(dst, stride, rows, colour); break;
    case 3: FillColumn<3>(dst, stride, rows, colour); break;
    default: FillColumn<4>(dst, stride, rows, colour); break;
    }
}

// A run of one colour at an alpha already worked out (not 0) over rows
// [y0, y1). Taken into each box loop: a box's parts are few and small, so
// a call for each costs about what the choice of store does.
[[gnu::always_inline]] inline void FillSolidAlpha(Cy_VGSurface& s, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                                                  uint32_t colour, int32_t alpha)
{
    const int32_t run = x1 - x0;
    uint32_t* dst = s.pixels + int64_t(y0) * s.width + x0;
    if (alpha != 255)
        s.BlendRect(dst, &colour, alpha, y1 - y0, run, s.width - run);
    else if (run <= kNarrowRun)
        FillNarrow(dst, s.width, run, y1 - y0, colour);
    else
        s.FillRect(dst, colour, y1 - y0, run, s.width - run);
}

// A run of one colour at a solid cover over rows [y0, y1).
void FillSolid(Cy_VGSurface& s, int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint32_t colour, int32_t cover)
{
    const int32_t alpha = SolidAlpha(colour, cover);
    if (alpha != 0)
        FillSolidAlpha(s, x0, x1, y0, y1, colour, alpha);
}

void FillCovers(Cy_VGSurface& s, int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint32_t colour,
                const uint8_t* covers)
{
    if ((colour >> 24) == 0)
        return;
    for (int32_t y = y0; y < y1; ++y)
        s.BlendColorMask(s.pixels + int64_t(y) * s.width + x0, x1 - x0, &colour, covers);
}

void ScaleCovers(Cy_VGScanline& band, uint32_t opacity)
{
    for (Cy_VGSpan& span : band.spans) {
        if (span.cover) {
            const uint32_t c = (span.cover * (opacity + 1)) >> 8;
            span.cover = uint8_t(c ? c : 1);  // a solid span stays solid
            continue;
        }
        for (int32_t i = 0; i < span.x1 - span.x0; ++i)
            span.covers[i] = uint8_t((span.covers[i] * (opacity + 1)) >> 8);
    }
}

// One row of a mask over the columns [x0, x1) of a clip span: each byte b
// under clip coverage m becomes (m * (b + 1)) >> 8 (b itself where m is
// 255) and then takes the opacity, as the mask renderer's band and the
// fill loop would leave it; the covers go through a small buffer.
void BlendMaskRow(Cy_VGSurface& s, uint32_t* dst, int32_t x0, int32_t x1, uint32_t colour, const uint8_t* bytes,
                  const Cy_VGSpan& span, uint32_t opacity)
{
    constexpr int32_t kChunk = 256;
    uint8_t covers[kChunk];
    for (int32_t x = x0; x < x1; x += kChunk) {
        const int32_t n = std::min(kChunk, x1 - x);
        for (int32_t i = 0; i < n; ++i) {
            const uint32_t m = span.At(x + i);
            uint32_t c = m == 255 ? bytes[x - x0 + i] : (m * (bytes[x - x0 + i] + 1u)) >> 8;
            if (opacity != 255)
                c = (c * (opacity + 1)) >> 8;
            covers[i] = uint8_t(c);
        }
        s.BlendColorMask(dst + (x - x0), n, &colour, covers);
    }
}

}  // namespace

Cy_VGRasterizer::Cy_VGRasterizer()
{
    cellRasterizer.matrix = &matrix;
}

void Cy_VGRasterizer::ForEachBandSource(void (*set)(Cy_VGRenderer&, const Cy_VGRect&, const Cy_VGRegion*))
{
    Cy_VGRenderer* sources[] = {&cellRasterizer, &rectSource,  &cornerRectSource, &borderSource,
                                &cornerFrameSource, &frameSource, &dotGridSource};
    for (Cy_VGRenderer* r : sources)
        set(*r, clipBox, clipRegion);
}

void Cy_VGRasterizer::AttachTarget(uint32_t* pixels, int32_t width, int32_t height, bool destinationAlpha)
{
    surface.Bind(pixels, width, height, destinationAlpha);
    bound = Cy_VGRect{0, 0, std::max(surface.width, 0), std::max(surface.height, 0)};
    clipBox = bound;
    skipRegion.Reset();
    skipRegion.bound = bound;
    // The clip box is the bound now: one walk gives both.
    ForEachBandSource(SetSourceBound);
    givenClipBox_ = clipBox;
    givenClipRegion_ = clipRegion;
    cellRasterizer.Reset();
}

void Cy_VGRasterizer::SetClip(const Cy_VGRect& box, const Cy_VGRegion* region)
{
    clipBox = Cy_VGRect{std::max(box.left, bound.left), std::max(box.top, bound.top),
                        std::min(box.right, bound.right), std::min(box.bottom, bound.bottom)};
    clipRegion = region;
    // Each road hands the clip to its band source again before it draws,
    // but not every caller of a source does: the sources are given each
    // clip that differs from what they were given last. A component's
    // paint sets the same clip box several times over.
    const Cy_VGRect& given = givenClipBox_;
    if (region == givenClipRegion_ && clipBox.left == given.left && clipBox.top == given.top &&
        clipBox.right == given.right && clipBox.bottom == given.bottom)
        return;
    GiveClip();
}

void Cy_VGRasterizer::GiveClip()
{
    ForEachBandSource(SetSourceClip);
    givenClipBox_ = clipBox;
    givenClipRegion_ = clipRegion;
}

int Cy_VGRasterizer::FillBands(Cy_VGRenderer* source, const uint32_t* colour, Cy_VGColorSource* colourSource)
{
    if (Cy_VGOpacity == 0)
        return 0;
    if (colourSource)
        return FillBandsWithSource(source, colourSource);
    return colour ? FillBandsWithColor(source, *colour) : 0;
}

bool Cy_VGRasterizer::BeginFill()
{
    const Cy_VGSurface& s = surface;
    const bool permit = skipRegion.RectCount() > 0;
    // Built once for all the fills of a pass, and asked before each.
    if (permit && !skipRegion.IsBuilt())
        skipRegion.Build();
    if (!s.pixels || s.width <= 0 || s.height <= 0)
        return false;
    return !permit || !skipRegion.Bands().empty();
}

template <typename DrawSegment>
void Cy_VGRasterizer::DrawBand(const Cy_VGScanline& band, size_t& first, DrawSegment& draw)
{
    const Cy_VGSurface& s = surface;
    // Cuts a segment to the target before it reaches the span routines.
    auto segment = [&](const Cy_VGSpan& span, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, s.width);
        y0 = std::max(y0, 0);
        y1 = std::min(y1, s.height);
        if (x0 < x1 && y0 < y1)
            draw(span, x0, x1, y0, y1);
    };
    if (skipRegion.RectCount() == 0) {
        for (const Cy_VGSpan& span : band.spans)
            segment(span, span.x0, span.x1, band.firstRow, band.endRow);
        return;
    }
    const auto& permits = skipRegion.Bands();
    while (first < permits.size() && permits[first].y1 <= band.firstRow)
        ++first;
    for (size_t p = first; p < permits.size() && permits[p].y0 < band.endRow; ++p) {
        const int32_t y0 = std::max(band.firstRow, permits[p].y0);
        const int32_t y1 = std::min(band.endRow, permits[p].y1);
        size_t k = 0;
        const auto& intervals = permits[p].intervals;
        for (const Cy_VGSpan& span : band.spans) {
            while (k < intervals.size() && intervals[k].x1 <= span.x0)
                ++k;
            for (size_t j = k; j < intervals.size() && intervals[j].x0 < span.x1; ++j)
                segment(span, std::max(span.x0, intervals[j].x0), std::min(span.x1, intervals[j].x1), y0, y1);
        }
    }
}

template <typename DrawSegment>
int Cy_VGRasterizer::Fill(Cy_VGRenderer* source, DrawSegment draw, bool scaleCovers)
{
    if (!BeginFill() || !source || !source->Rewind())
        return 0;
    size_t first = 0;  // first permit band that may overlap the current band
    while (source->Sweep(band_)) {
        const uint8_t opacity = Cy_VGOpacity;
        if (opacity != 255 && scaleCovers)
            ScaleCovers(band_, opacity);
        DrawBand(band_, first, draw);
    }
    band_.Reset();
    return 1;
}

int Cy_VGRasterizer::FillBandsWithColor(Cy_VGRenderer* source, uint32_t colour)
{
    Cy_VGSurface& s = surface;
    return Fill(source, [&](const Cy_VGSpan& span, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        if (span.cover)
            FillSolid(s, x0, x1, y0, y1, colour, span.cover);
        else
            FillCovers(s, x0, x1, y0, y1, colour, span.covers + (x0 - span.x0));
    });
}

int Cy_VGRasterizer::FillBandsWithSource(Cy_VGRenderer* source, Cy_VGColorSource* colourSource)
{
    if (!colourSource)
        return 0;
    Cy_VGSurface& s = surface;
    Cy_VGColorSource& cs = *colourSource;
    return Fill(source, [&](const Cy_VGSpan& span, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        // Rows are asked for in blocks: a source whose colours do not change
        // down the block answers all of them at once.
        for (int32_t y = y0; y < y1;) {
            Cy_VGSpanColors block{y, y1, x0, x1, 0, nullptr};
            const bool pixels = cs.GenerateSpan(y, y1, x0, x1, block);
            const int32_t end = std::clamp(block.y1, y + 1, y1);
            const int32_t a0 = std::max(block.x0, x0), a1 = std::min(block.x1, x1);
            if (a0 >= a1 || (pixels && !block.colours)) {
                y = end;
                continue;
            }
            // Only per-pixel spans have covers to offset into.
            const uint8_t* covers = span.cover ? nullptr : span.covers + (a0 - span.x0);
            if (!pixels) {
                if (span.cover)
                    FillSolid(s, a0, a1, y, end, block.colour, span.cover);
                else
                    FillCovers(s, a0, a1, y, end, block.colour, covers);
                y = end;
                continue;
            }
            const bool premultiplied = cs.IsPremultiplied();
            const uint32_t* colours = block.colours + (a0 - block.x0);
            for (; y < end; ++y) {
                uint32_t* dst = s.pixels + int64_t(y) * s.width + a0;
                const int32_t n = a1 - a0;
                if (!span.cover)
                    premultiplied ? s.BlendPremulSpanMask(dst, n, colours, covers) : s.BlendSpanMask(dst, n, colours, covers);
                else if (span.cover == 255 && block.opaque && !premultiplied)
                    s.CopyOpaqueSpan(dst, n, colours);
                else if (span.cover == 255)
                    premultiplied ? s.BlendPremulSpan(dst, n, colours) : s.BlendSpan(dst, n, colours);
                else
                    premultiplied ? s.BlendPremulSpanOpacity(dst, n, colours, span.cover)
                                  : s.BlendSpanOpacity(dst, n, colours, span.cover);
            }
        }
    });
}

int Cy_VGRasterizer::FillMaskWithColor(const uint8_t* mask, int32_t stride, const Cy_VGRect& box,
                                       const Cy_VGRect* hole, uint32_t colour)
{
    if (Cy_VGOpacity == 0 || !mask || box.left >= box.right || box.top >= box.bottom)
        return 0;
    Cy_VGSurface& s = surface;
    const uint32_t opacity = Cy_VGOpacity;
    auto draw = [&](const Cy_VGSpan& span, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        if ((colour >> 24) == 0)
            return;
        uint32_t* dst = s.pixels + int64_t(y0) * s.width + x0;
        const uint8_t* bytes = mask + int64_t(y0 - box.top) * stride + (int64_t(x0) - box.left);
        if (span.cover == 255 && opacity == 255) {
            // The mask's rows as they are: the common case of text.
            if (s.BlendColorMaskRows) {
                s.BlendColorMaskRows(dst, s.width, x1 - x0, y1 - y0, s.width - x0, &colour, bytes, stride);
                return;
            }
            for (int32_t y = y0; y < y1; ++y, dst += s.width, bytes += stride)
                s.BlendColorMask(dst, x1 - x0, &colour, bytes);
            return;
        }
        for (int32_t y = y0; y < y1; ++y, dst += s.width, bytes += stride)
            BlendMaskRow(s, dst, x0, x1, colour, bytes, span, opacity);
    };
    if (hole || (clipRegion && !clipRegion->noRows)) {
        // The rectangle source cuts the mask's box to the clip box and
        // region and leaves out the hole; its covers are the clip's.
        UseSource(rectSource);
        rectSource.SetRect(box.left, box.top, box.right, box.bottom);
        if (hole)
            rectSource.SetExcludedRect(*hole);
        return Fill(&rectSource, draw, false);
    }
    return FillBox(box, 255, draw);
}

template <typename Store>
void Cy_VGRasterizer::ForEachPermitted(const Cy_VGRect* parts, int count, Store& store) const
{
    const auto empty = [](const Cy_VGRect& r) { return r.left >= r.right || r.top >= r.bottom; };
    if (skipRegion.RectCount() == 0) {
        for (const Cy_VGRect& box : std::span(parts, size_t(count)))
            if (!empty(box))
                store(box.left, box.right, box.top, box.bottom);
        return;
    }
    // The bands go down the rows without overlapping: the first one that
    // reaches below a part's top is found by halving, so a small box in a
    // tall region reads only its own bands.
    const std::span<const Cy_VGSkipBand> bands = skipRegion.Bands();
    const Cy_VGSkipBand* const end = bands.data() + bands.size();
    for (const Cy_VGRect& box : std::span(parts, size_t(count))) {
        if (empty(box))
            continue;
        const auto* band =
            std::partition_point(bands.data(), end, [&](const Cy_VGSkipBand& b) { return b.y1 <= box.top; });
        for (; band != end && band->y0 < box.bottom; ++band) {
            const int32_t y0 = std::max(box.top, band->y0), y1 = std::min(box.bottom, band->y1);
            for (const Cy_VGSkipBand::Interval& in : band->intervals) {
                if (in.x0 >= box.right)
                    break;
                const int32_t x0 = std::max(box.left, in.x0), x1 = std::min(box.right, in.x1);
                if (x0 < x1)
                    store(x0, x1, y0, y1);
            }
        }
    }
}

bool Cy_VGRasterizer::BeginBoxes(Cy_VGRect& limit)
{
    if (!BeginFill())
        return false;
    // The bound lies inside the target as it is bound, but both are open
    // to callers: every part is cut to each of them, and to the clip box.
    limit = Cy_VGRect{std::max({clipBox.left, bound.left, 0}), std::max({clipBox.top, bound.top, 0}),
                      std::min({clipBox.right, bound.right, surface.width}),
                      std::min({clipBox.bottom, bound.bottom, surface.height})};
    return limit.left < limit.right && limit.top < limit.bottom;
}

template <typename DrawSegment>
int Cy_VGRasterizer::FillBox(const Cy_VGRect& box, uint8_t cover, DrawSegment& draw)
{
    Cy_VGRect limit;
    if (!BeginBoxes(limit))
        return 0;
    const Cy_VGRect r{std::max(box.left, limit.left), std::max(box.top, limit.top), std::min(box.right, limit.right),
                      std::min(box.bottom, limit.bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
        return 0;
    // The one span the rectangle source would give the box, with its
    // segments taken straight from the permit bands: no band to build.
    Cy_VGSpan span;
    span.x0 = r.left;
    span.x1 = r.right;
    span.cover = cover;
    auto segment = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) { draw(span, x0, x1, y0, y1); };
    ForEachPermitted(&r, 1, segment);
    return 1;
}

bool Cy_VGRasterizer::BeginSolid(uint32_t colour, int32_t& alpha, Cy_VGRect& limit)
{
    const uint32_t opacity = Cy_VGOpacity;
    if (opacity == 0)
        return false;
    // The cover the fill loop's opacity scaling gives a solid span.
    const uint32_t scaled = opacity == 255 ? 255 : (255 * (opacity + 1)) >> 8;
    alpha = SolidAlpha(colour, int32_t(scaled ? scaled : 1));
    return alpha != 0 && BeginBoxes(limit);
}

void Cy_VGRasterizer::FillSolidBox(const Cy_VGRect& box, uint32_t colour)
{
    int32_t alpha = 0;
    Cy_VGRect limit;
    if (!BeginSolid(colour, alpha, limit))
        return;
    const Cy_VGRect r{std::max(box.left, limit.left), std::max(box.top, limit.top), std::min(box.right, limit.right),
                      std::min(box.bottom, limit.bottom)};
    Cy_VGSurface& s = surface;
    auto store = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) { FillSolidAlpha(s, x0, x1, y0, y1, colour, alpha); };
    ForEachPermitted(&r, 1, store);
}

void Cy_VGRasterizer::FillSolidFrame(const Cy_VGRect& box, int32_t width, uint32_t colour)
{
    int32_t alpha = 0;
    Cy_VGRect limit;
    if (!BeginSolid(colour, alpha, limit))
        return;
    const int64_t l = std::min(box.left, box.right), r = std::max(box.left, box.right);
    const int64_t t = std::min(box.top, box.bottom), b = std::max(box.top, box.bottom);
    const int64_t topEnd = std::min(t + width, b), bottomStart = std::max(b - width, topEnd);
    // Each side cut to the limit the four share (not empty): every edge is
    // held inside it, so it fits 32 bits, and a side with no width or
    // height keeps none.
    const auto side = [&](int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        const auto across = [&](int64_t v) { return int32_t(std::clamp<int64_t>(v, limit.left, limit.right)); };
        const auto down = [&](int64_t v) { return int32_t(std::clamp<int64_t>(v, limit.top, limit.bottom)); };
        return Cy_VGRect{across(x0), down(y0), across(x1), down(y1)};
    };
    const Cy_VGRect sides[] = {side(l, t, r, topEnd), side(l, topEnd, std::min(l + width, r), bottomStart),
                               side(std::max(r - width, l + width), topEnd, r, bottomStart),
                               side(l, bottomStart, r, b)};
    Cy_VGSurface& s = surface;
    auto store = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) { FillSolidAlpha(s, x0, x1, y0, y1, colour, alpha); };
    ForEachPermitted(sides, 4, store);
}

void Cy_VGRasterizer::ApplyTransform(const Cy_Transform* t)
{
    if (!t || t->IsUnitMatrix())
        return;
    constexpr double kRadians = 0.017453292519943295;
    const double angle = t->GetRotate() * kRadians;
    const Cy_VGTransform rotation = Cy_VGTransform::Rotation(angle);
    Cy_VGTransform skew;
    skew.b = std::tan(t->GetSkewY() * kRadians);
    skew.c = std::tan(t->GetSkewX() * kRadians);
    skew.Normalize();

    const Cy_VGTransform steps[] = {
        Cy_VGTransform::Translation(t->GetOriginX(), t->GetOriginY()),
        Cy_VGTransform::Translation(t->GetTranslateX(), t->GetTranslateY()),
        rotation,
        Cy_VGTransform::Scaling(t->GetScaleX(), t->GetScaleY()),
        skew,
    };
    for (const Cy_VGTransform& step : steps)
        matrix.PreMultiply(step);
    if (t->GetFlipX() == 1)
        matrix.PreMultiply(Cy_VGTransform::Scaling(1, -1));
    if (t->GetFlipY() == 1)
        matrix.PreMultiply(Cy_VGTransform::Scaling(-1, 1));
    matrix.PreMultiply(Cy_VGTransform::Translation(-t->GetOriginX(), -t->GetOriginY()));
}
