// The band loop of the rasteriser: Rewind, then Sweep until false, blending
// every span of a band on every row of it.
#include "lumcore/PlatformLib/Raster/Cy_VGRenderLoop.h"

#include <algorithm>

namespace {

// A run of one colour at uniform coverage over rows [y0, y1).
void BlendUniform(Cy_VGSurface& s, int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint32_t colour, int32_t cover)
{
    // Adding 1 to the coverage keeps the top of the range exact: alpha 255 at coverage 255 gives
    // 255 × 256 >> 8 = 255, while alpha 128 at coverage 127 gives 128 × 128 >> 8 = 64.
    const int32_t weight = int32_t(((colour >> 24) * uint32_t(cover + 1)) >> 8);
    if (weight == 0)
        return;
    const int32_t run = x1 - x0;
    // The row offset is widened to 64 bits before the multiplication, so it cannot overflow 32
    // bits on a large surface.
    uint32_t* dst = s.pixels + int64_t(y0) * s.width + x0;
    // 255 comes out only when alpha and coverage are both 255 (coverage 254 already gives 254), so
    // the old pixels cannot show through and are overwritten without being read.
    if (weight == 255) {
        for (int32_t y = y0; y < y1; ++y, dst += s.width)
            std::fill(dst, dst + run, colour);
        return;
    }
    s.BlendRect(dst, &colour, weight, y1 - y0, run, s.width - run);
}

// Calls each with the span and the non-empty part of it that lies inside the surface. The span
// itself stays uncut, so a callback that reads span.covers must step in by x0 - span.x0.
template <typename Each>
void ForEachSpan(Cy_VGSurface& s, Cy_VGRenderer& renderer, Each each)
{
    if (!s.pixels || s.width <= 0 || s.height <= 0 || !renderer.Rewind())
        return;
    Cy_VGScanline band;
    while (renderer.Sweep(band)) {
        const int32_t y0 = std::max(band.firstRow, 0), y1 = std::min(band.endRow, s.height);
        if (y0 >= y1)
            continue;
        for (const Cy_VGSpan& span : band.spans) {
            const int32_t x0 = std::max(span.x0, 0), x1 = std::min(span.x1, s.width);
            if (x0 < x1)
                each(span, x0, x1, y0, y1);
        }
    }
}

}  // namespace

void Cy_VGRenderColor(Cy_VGSurface& s, Cy_VGRenderer& renderer, uint32_t colour)
{
    ForEachSpan(s, renderer, [&](const Cy_VGSpan& span, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        if (span.cover) {
            BlendUniform(s, x0, x1, y0, y1, colour, span.cover);
            return;
        }
        if ((colour >> 24) == 0)
            return;
        // One row of covers serves each row of the band. It starts at span.x0: a span from -4 that
        // is cut to x0 = 0 begins at covers + 4.
        for (int32_t y = y0; y < y1; ++y)
            s.BlendColorMask(s.pixels + int64_t(y) * s.width + x0, x1 - x0, &colour, span.covers + (x0 - span.x0));
    });
}

void Cy_VGRenderSource(Cy_VGSurface& s, Cy_VGRenderer& renderer, Cy_VGColorSource& source)
{
    const bool premultiplied = source.IsPremultiplied();
    ForEachSpan(s, renderer, [&](const Cy_VGSpan& span, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        Cy_VGSpanColors answer;
        // A source that keeps the caller's ranges (the solid one) answers
        // for all the columns and rows asked; others may narrow them.
        auto ask = [&](int32_t y, int32_t yEnd) {
            // Reset before each request, so nothing from an earlier answer survives where a source
            // leaves a field alone.
            answer = Cy_VGSpanColors{y, yEnd, x0, x1, 0, nullptr};
            return source.GenerateSpan(y, yEnd, x0, x1, answer);
        };
        if (span.cover) {
            for (int32_t y = y0; y < y1;) {
                const bool buffer = ask(y, y1);
                // At least one row is taken, so the loop ends whatever the source answers. For
                // rows 10 to 20, an answer ending at 14 covers 10 to 13 and the next request
                // starts at 14; an answer ending at 8 still moves on to 11.
                const int32_t end = std::clamp(answer.y1, y + 1, y1);
                const int32_t a0 = std::max(answer.x0, x0), a1 = std::min(answer.x1, x1);
                if (a0 >= a1 || (buffer && !answer.colours)) {
                    y = end;
                    continue;
                }
                if (!buffer) {
                    BlendUniform(s, a0, a1, y, end, answer.colour, span.cover);
                    y = end;
                    continue;
                }
                // The colours start at the answer's own left column, which may lie left of a0. The
                // pointer does not move with y: one row of colours is blended on each row up to
                // end.
                const uint32_t* colours = answer.colours + (a0 - answer.x0);
                for (; y < end; ++y) {
                    uint32_t* dst = s.pixels + int64_t(y) * s.width + a0;
                    if (premultiplied) {
                        if (span.cover == 255)
                            s.BlendPremulSpan(dst, a1 - a0, colours);
                        else
                            s.BlendPremulSpanOpacity(dst, a1 - a0, colours, span.cover);
                    } else if (span.cover == 255) {
                        s.BlendSpan(dst, a1 - a0, colours);
                    } else {
                        s.BlendSpanOpacity(dst, a1 - a0, colours, span.cover);
                    }
                }
            }
            return;
        }
        for (int32_t y = y0; y < y1; ++y) {
            const bool buffer = ask(y, y + 1);
            const int32_t a0 = std::max(answer.x0, x0), a1 = std::min(answer.x1, x1);
            if (a0 >= a1 || (buffer && !answer.colours))
                continue;
            uint32_t* dst = s.pixels + int64_t(y) * s.width + a0;
            // Covers are counted from the span's left edge and colours from the answer's, hence
            // the two different offsets.
            const uint8_t* covers = span.covers + (a0 - span.x0);
            if (buffer) {
                const uint32_t* colours = answer.colours + (a0 - answer.x0);
                if (premultiplied)
                    s.BlendPremulSpanMask(dst, a1 - a0, colours, covers);
                else
                    s.BlendSpanMask(dst, a1 - a0, colours, covers);
            } else if ((answer.colour >> 24) != 0) {
                s.BlendColorMask(dst, a1 - a0, &answer.colour, covers);
            }
        }
    });
}
