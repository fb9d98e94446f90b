// The render target of the runtime's renderer: a 32-bit bitmap it does not
// own (pixel x of row y at pixels + y * stride + x) and the eight span
// functions that blend runs of pixels into it, chosen once for the
// target's format and the processor.
//
// Two formats, told by hasAlpha:
//   1. no alpha (an opaque window surface): the fourth byte means nothing
//      and the blends leave it as it was, except where a whole source
//      pixel or an opaque colour is copied;
//   2. alpha (a layered window, an image with transparency): the fourth
//      byte is the pixel's opacity; every blend but BlendSolidRect sets it
//      to the alpha union of the old opacity and the weight blended in.
// Callers keep the contract the functions rely on: counts, rows and cols
// at least 1, BlendSolidRect's alpha within 1..254, opacities within
// 0..254, and the painter's opacity already folded into every cover.
#pragma once

#include "lumengine/graphics/span/Cy_Colorref.h"

#include <cstdint>

namespace lumrt {

// One colour at one weight over rows x cols pixels; dst moves on by skip
// more pixels after each row (stride - cols).
using Cy_VGBlendSolidRectFn = void (*)(uint32_t* dst, const Cy_Colorref* colour, uint32_t alpha, int32_t rows,
                                       int32_t cols, int32_t skip);
// count source pixels with no extra weight.
using Cy_VGBlendSpanFn = void (*)(uint32_t* dst, int32_t count, const uint32_t* src);
// count source pixels at one weight for the whole run.
using Cy_VGBlendSpanOpacityFn = void (*)(uint32_t* dst, int32_t count, const uint32_t* src, uint32_t opacity);
// One colour with a cover byte per pixel.
using Cy_VGBlendSolidCoversFn = void (*)(uint32_t* dst, int32_t count, const Cy_Colorref* colour,
                                         const uint8_t* covers);
// count source pixels with a cover byte per pixel.
using Cy_VGBlendSpanCoversFn = void (*)(uint32_t* dst, int32_t count, const uint32_t* src, const uint8_t* covers);
// BlendSolidCovers over rows runs of count pixels, dst moving on by stride
// pixels and covers by coverStride bytes a row. room (at least count) is
// how many pixels from dst each row holds: a set may rewrite pixels past
// count with their own values, which is how glyph rows of a few pixels go
// in one load and one store.
using Cy_VGBlendSolidCoverRowsFn = void (*)(uint32_t* dst, int32_t stride, int32_t count, int32_t rows, int32_t room,
                                            const Cy_Colorref* colour, const uint8_t* covers, int32_t coverStride);

// The eight functions of one set for one format, and the rows form of
// BlendSolidCovers (the same bytes, one call for a mask).
struct Cy_VGSpanFunctions {
    Cy_VGBlendSolidRectFn BlendSolidRect;
    Cy_VGBlendSpanFn BlendSpan;
    Cy_VGBlendSpanOpacityFn BlendSpanOpacity;
    Cy_VGBlendSpanFn BlendPremulSpan;
    Cy_VGBlendSpanOpacityFn BlendPremulSpanOpacity;
    Cy_VGBlendSolidCoversFn BlendSolidCovers;
    Cy_VGBlendSpanCoversFn BlendSpanCovers;
    Cy_VGBlendSpanCoversFn BlendPremulSpanCovers;
    Cy_VGBlendSolidCoverRowsFn BlendSolidCoverRows;
};

struct Cy_VGRenderBuffer {
    uint32_t* pixels = nullptr;
    int32_t stride = 0;  // pixels from one row to the next
    int32_t height = 0;
    uint8_t hasAlpha = 0;

    Cy_VGBlendSolidRectFn BlendSolidRect = nullptr;
    Cy_VGBlendSpanFn BlendSpan = nullptr;
    Cy_VGBlendSpanOpacityFn BlendSpanOpacity = nullptr;
    Cy_VGBlendSpanFn BlendPremulSpan = nullptr;
    Cy_VGBlendSpanOpacityFn BlendPremulSpanOpacity = nullptr;
    Cy_VGBlendSolidCoversFn BlendSolidCovers = nullptr;
    Cy_VGBlendSpanCoversFn BlendSpanCovers = nullptr;
    Cy_VGBlendSpanCoversFn BlendPremulSpanCovers = nullptr;
    Cy_VGBlendSolidCoverRowsFn BlendSolidCoverRows = nullptr;

    // Fills the functions from hasAlpha and the processor's level:
    // 0 the portable set, 1 the 64-bit set (only with SSE beside MMX, else
    // the portable one), 2 and 3 the 128-bit set. Call it after every
    // change of hasAlpha.
    void SelectSpanFunctions();
};

}  // namespace lumrt
