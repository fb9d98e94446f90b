// The render core: where coverage meets colour. A drawing call ends by
// handing a rasteriser, already set up for its shape, to one of the three
// operations here; each sweeps the rasteriser band by band, folds the
// painter's opacity into the covers and blends a solid colour, a colour
// source or a hatch pattern through every span with the render buffer's
// span functions. The rasterisers have already clipped, so every pixel a
// span names is written.
//
// The painter derives from this class: the render buffer and the opacity
// are its state, set when it attaches to a bitmap and when it saves and
// restores its opacity.
#pragma once

#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "lumengine/graphics/source/Cy_VGColorSource.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/graphics/span/Cy_VGRenderBuffer.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRenderCore
{
public:
    // Each operation sweeps the rasteriser to its end (at opacity 0, or
    // with nothing to paint, it is not even started) and reports nothing:
    // a shape with no coverage leaves the buffer as it was.
    void RenderScanlines(Cy_VGRasterizer& rasterizer, const Cy_Colorref& colour);
    void RenderScanlinesSource(Cy_VGRasterizer& rasterizer, Cy_VGColorSource& source);
    // The pattern is the brush's and may be missing; a missing pattern and
    // a style without a table paint nothing.
    void RenderScanlinesHatch(Cy_VGRasterizer& rasterizer, const Cy_HatchPattern* pattern);

    // The target's pixels and span functions; the caller fills them in and
    // selects the functions for the target's format.
    Cy_VGRenderBuffer renderBuffer;
    // 255 opaque, 0 invisible; applies to every drawing.
    uint8_t opacity = 255;

private:
    uint32_t* PixelAt(int32_t x, int32_t y) const
    {
        return renderBuffer.pixels + ptrdiff_t(y) * renderBuffer.stride + x;
    }
    // The rasteriser's next band with spans, the opacity folded in; false
    // when the sweep is over.
    bool NextBand(Cy_VGRasterizer& rasterizer, Cy_VGScanlineBand& band) const;
    // Scales every cover of the band by the opacity, once per band.
    void FoldOpacity(Cy_VGScanlineBand& band) const;
    // A shape's cover grid in one colour, row by row, the opacity folded
    // into each row as FoldOpacity would fold the row's band.
    void DrawSolidGrid(const Cy_VGCoverGrid& grid, const Cy_Colorref& colour) const;
    // Every span of the band over all its rows, in one colour.
    void DrawSolidBand(const Cy_VGScanlineBand& band, const Cy_Colorref& colour) const;
    // One span of the band through the source, request by request.
    void DrawSourceSpan(const Cy_VGScanlineBand& band, const Cy_VGSpan& span, Cy_VGColorSource& source,
                        Cy_VGSourceSpan& answer) const;
    // The fallback colour of an answer over its rectangle.
    void DrawSourceFallback(const Cy_VGSpan& span, const Cy_VGSourceSpan& answer) const;
    // A run of rows [top, bottom) x [left, left + cols) of one uniform
    // weight in one colour: plain stores when opaque, else one blend call.
    void FillSolid(int32_t left, int32_t top, int32_t cols, int32_t rows, const Cy_Colorref& colour,
                   uint32_t weight) const;
};

}  // namespace lumrt
