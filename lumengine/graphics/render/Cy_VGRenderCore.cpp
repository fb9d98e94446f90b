// The three render operations: one sweep of the rasteriser each, with one
// band record from the band pool (two for a hatch) for the whole sweep.
#include "lumengine/graphics/render/Cy_VGRenderCore.h"

#include <algorithm>

namespace lumrt {

namespace {

// A band of s_BandPool for one sweep; it goes back with its spans and its
// pointer array when the sweep ends.
class SweepBand {
public:
    SweepBand() : band_(Cy_VGScanlineBand::Allocate()) {}
    ~SweepBand()
    {
        if (band_)
            band_->ReleaseAndFree(1);
    }
    SweepBand(const SweepBand&) = delete;
    SweepBand& operator=(const SweepBand&) = delete;

    explicit operator bool() const { return band_ != nullptr; }
    Cy_VGScanlineBand& operator*() const { return *band_; }

private:
    Cy_VGScanlineBand* band_;
};

}  // namespace

void Cy_VGRenderCore::FoldOpacity(Cy_VGScanlineBand& band) const
{
    // (c * (O + 1)) >> 8 keeps 255 at 255 for O = 255 and maps every cover
    // to 0 for O = 0; a uniform span holds at least 1, because its cover 0
    // would read as "per-pixel".
    const uint32_t scale = uint32_t(opacity) + 1;
    for (int32_t i = 0; i < band.count; ++i) {
        Cy_VGSpan& span = *band.spans[i];
        if (!span.IsPerPixel()) {
            const uint32_t cover = (span.cover * scale) >> 8;
            span.cover = uint8_t(cover ? cover : 1);
            continue;
        }
        const int32_t width = span.Width();
        for (int32_t k = 0; k < width; ++k)
            span.covers[k] = uint8_t((span.covers[k] * scale) >> 8);
    }
}

bool Cy_VGRenderCore::NextBand(Cy_VGRasterizer& rasterizer, Cy_VGScanlineBand& band) const
{
    while (rasterizer.NextBand(band)) {
        if (band.count == 0)
            continue;
        if (opacity < 255)
            FoldOpacity(band);
        return true;
    }
    return false;
}

void Cy_VGRenderCore::FillSolid(int32_t left, int32_t top, int32_t cols, int32_t rows, const Cy_Colorref& colour,
                                uint32_t weight) const
{
    if (weight == 0)
        return;
    if (weight == 255) {
        const uint32_t pixel = colour.Pixel();
        for (int32_t y = top; y < top + rows; ++y)
            std::fill_n(PixelAt(left, y), cols, pixel);
        return;
    }
    renderBuffer.BlendSolidRect(PixelAt(left, top), &colour, weight, rows, cols, renderBuffer.stride - cols);
}

void Cy_VGRenderCore::DrawSolidBand(const Cy_VGScanlineBand& band, const Cy_Colorref& colour) const
{
    const uint32_t alpha = colour.alpha;
    const int32_t rows = band.bottom - band.top;
    for (int32_t i = 0; i < band.count; ++i) {
        const Cy_VGSpan& span = *band.spans[i];
        if (!span.IsPerPixel()) {
            FillSolid(span.left, band.top, span.Width(), rows, colour, (alpha * (span.cover + 1u)) >> 8);
        } else if (alpha != 0) {
            for (int32_t y = band.top; y < band.bottom; ++y)
                renderBuffer.BlendSolidCovers(PixelAt(span.left, y), span.Width(), &colour, span.covers);
        }
    }
}

void Cy_VGRenderCore::DrawSolidGrid(const Cy_VGCoverGrid& grid, const Cy_Colorref& colour) const
{
    // Cover 0 leaves a pixel in every span set, so a row's zeros, which
    // the band sweep would drop at its start, may be blended here.
    if (colour.alpha == 0 || !grid.covers)
        return;
    const int32_t width = grid.box.right - grid.box.left;
    const uint8_t* row = grid.covers;
    if (opacity == 255) {
        const int32_t rows = grid.box.bottom - grid.box.top;
        uint32_t* first = PixelAt(grid.box.left, grid.box.top);
        if (renderBuffer.BlendSolidCoverRows) {
            // The rest of each row may be rewritten unchanged.
            const int32_t room = std::max(renderBuffer.stride - grid.box.left, width);
            renderBuffer.BlendSolidCoverRows(first, renderBuffer.stride, width, rows, room, &colour, row,
                                             grid.stride);
            return;
        }
        for (int32_t y = 0; y < rows; ++y, row += grid.stride)
            renderBuffer.BlendSolidCovers(first + ptrdiff_t(y) * renderBuffer.stride, width, &colour, row);
        return;
    }
    constexpr int32_t kSlice = 512;
    uint8_t folded[kSlice];
    const uint32_t scale = uint32_t(opacity) + 1;
    for (int32_t y = grid.box.top; y < grid.box.bottom; ++y, row += grid.stride) {
        for (int32_t x = 0; x < width; x += kSlice) {
            const int32_t n = std::min(width - x, kSlice);
            for (int32_t k = 0; k < n; ++k)
                folded[k] = uint8_t((row[x + k] * scale) >> 8);
            renderBuffer.BlendSolidCovers(PixelAt(grid.box.left + x, y), n, &colour, folded);
        }
    }
}

void Cy_VGRenderCore::RenderScanlines(Cy_VGRasterizer& rasterizer, const Cy_Colorref& colour)
{
    if (opacity == 0)
        return;
    Cy_VGCoverGrid grid;
    if (rasterizer.SweepCoverGrid(grid)) {
        DrawSolidGrid(grid, colour);
        return;
    }
    if (!rasterizer.PrepareScan())
        return;
    SweepBand sweep;
    if (!sweep)
        return;
    Cy_VGScanlineBand& band = *sweep;
    while (NextBand(rasterizer, band))
        DrawSolidBand(band, colour);
}

void Cy_VGRenderCore::DrawSourceFallback(const Cy_VGSpan& span, const Cy_VGSourceSpan& answer) const
{
    const Cy_Colorref& colour = answer.colour;
    if (colour.alpha == 0)
        return;
    const int32_t count = answer.x1 - answer.x0;
    if (!span.IsPerPixel()) {
        FillSolid(answer.x0, answer.y, count, answer.yEnd - answer.y, colour,
                  ((span.cover + 1u) * colour.alpha) >> 8);
        return;
    }
    const uint8_t* covers = span.covers + (answer.x0 - span.left);
    for (int32_t y = answer.y; y < answer.yEnd; ++y)
        renderBuffer.BlendSolidCovers(PixelAt(answer.x0, y), count, &colour, covers);
}

void Cy_VGRenderCore::DrawSourceSpan(const Cy_VGScanlineBand& band, const Cy_VGSpan& span,
                                     Cy_VGColorSource& source, Cy_VGSourceSpan& answer) const
{
    for (int32_t row = band.top; row < band.bottom;) {
        const bool pixels = source.GenerateSpan(row, band.bottom, span.left, span.right, answer);
        // An answer always starts at the row asked for; one that names no
        // row would be asked again and again, so it ends the span instead.
        answer.y = row;
        if (answer.yEnd <= row)
            return;
        answer.yEnd = std::min(answer.yEnd, band.bottom);
        row = answer.yEnd;
        const int32_t count = answer.x1 - answer.x0;
        if (count <= 0)
            continue;
        if (!pixels) {
            DrawSourceFallback(span, answer);
            continue;
        }
        const bool premultiplied = source.IsPremultiplied();
        if (span.IsPerPixel()) {
            const Cy_VGBlendSpanCoversFn blend =
                premultiplied ? renderBuffer.BlendPremulSpanCovers : renderBuffer.BlendSpanCovers;
            const uint8_t* covers = span.covers + (answer.x0 - span.left);
            for (int32_t y = answer.y; y < answer.yEnd; ++y)
                blend(PixelAt(answer.x0, y), count, answer.colours, covers);
        } else if (span.cover == 255) {
            const Cy_VGBlendSpanFn blend = premultiplied ? renderBuffer.BlendPremulSpan : renderBuffer.BlendSpan;
            for (int32_t y = answer.y; y < answer.yEnd; ++y)
                blend(PixelAt(answer.x0, y), count, answer.colours);
        } else {
            const Cy_VGBlendSpanOpacityFn blend =
                premultiplied ? renderBuffer.BlendPremulSpanOpacity : renderBuffer.BlendSpanOpacity;
            for (int32_t y = answer.y; y < answer.yEnd; ++y)
                blend(PixelAt(answer.x0, y), count, answer.colours, span.cover);
        }
    }
}

void Cy_VGRenderCore::RenderScanlinesSource(Cy_VGRasterizer& rasterizer, Cy_VGColorSource& source)
{
    if (opacity == 0 || !rasterizer.PrepareScan())
        return;
    SweepBand sweep;
    if (!sweep)
        return;
    Cy_VGScanlineBand& band = *sweep;
    // Opaque black unless the source says otherwise; the record lives for
    // the whole sweep, so a colour a source left stays for later requests.
    Cy_VGSourceSpan answer;
    answer.colour = Cy_Colorref{0, 0, 0, 255};
    while (NextBand(rasterizer, band)) {
        for (int32_t i = 0; i < band.count; ++i)
            DrawSourceSpan(band, *band.spans[i], source, answer);
    }
}

void Cy_VGRenderCore::RenderScanlinesHatch(Cy_VGRasterizer& rasterizer, const Cy_HatchPattern* pattern)
{
    if (opacity == 0 || !CyHatchTableOf(pattern) || !rasterizer.PrepareScan())
        return;
    SweepBand sweep;
    SweepBand rowSweep;
    if (!sweep || !rowSweep)
        return;
    Cy_VGScanlineBand& band = *sweep;
    Cy_VGScanlineBand& rowBand = *rowSweep;
    // The pattern is laid one row at a time and weighed by the band's
    // covers (the smaller of the two at each pixel), so the shape's
    // anti-aliased edges, the gaps between its spans and the opacity all
    // show through the lines.
    while (NextBand(rasterizer, band)) {
        for (int32_t y = band.top; y < band.bottom; ++y) {
            rowBand.GiveSpansBack();
            pattern->AddPatternRowMasked(rowBand, band, y);
            rowBand.top = y;
            rowBand.bottom = y + 1;
            DrawSolidBand(rowBand, pattern->colour);
        }
    }
}

}  // namespace lumrt
