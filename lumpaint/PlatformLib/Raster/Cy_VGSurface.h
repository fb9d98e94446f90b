// The target surface of the rasteriser: a block of 32-bit pixels (bytes
// blue, green, red, alpha in memory order; rows width pixels apart) and the
// span routines that fill and blend colours into it. The routines are picked
// from the build for the processor's SIMD level and the surface's alpha
// mode when a target is bound, so drawing never decides per call; a bind
// that finds both as they were at the last choice keeps the routines.
#pragma once

#include "platform/raster/RasterTables.h"

#include <cstdint>

// Span routines. dst is the first pixel to change, count (at least 1) the
// pixels of the run, src count source colours, colour one colour word and
// coverage count coverage bytes. The routines check nothing: callers clip
// every run to the surface first.
using Cy_VGBlendRectFn = void (*)(uint32_t* dst, const uint32_t* colour, int weight, int rows, int run, int skip);
using Cy_VGBlendSpanFn = void (*)(uint32_t* dst, int count, const uint32_t* src);
using Cy_VGBlendSpanOpacityFn = void (*)(uint32_t* dst, int count, const uint32_t* src, int opacity);
using Cy_VGBlendColorMaskFn = void (*)(uint32_t* dst, int count, const uint32_t* colour, const uint8_t* coverage);
using Cy_VGBlendSpanMaskFn = void (*)(uint32_t* dst, int count, const uint32_t* src, const uint8_t* coverage);
// BlendColorMask over rows dstStride pixels apart, coverStride coverage
// bytes apart. room (at least count) is how many pixels from dst on each
// row may be read and stored again as they are: a routine may then work in
// whole vector steps instead of masked ones.
using Cy_VGBlendColorMaskRowsFn = void (*)(uint32_t* dst, int dstStride, int count, int rows, int room,
                                           const uint32_t* colour, const uint8_t* coverage, int coverStride);
// Stores colour over rows of run pixels (at least 1), skip pixels apart.
using Cy_VGFillRectFn = void (*)(uint32_t* dst, uint32_t colour, int rows, int run, int skip);

struct Cy_VGSurface {
    uint32_t* pixels = nullptr;  // null: no target bound, nothing may be drawn
    int32_t width = 0;           // pixels per row, also the stride
    int32_t height = 0;
    uint8_t keepAlpha = 0;       // the target's alpha is used later (layered, bitmaps)

    // Slots 1 to 8.
    Cy_VGBlendRectFn BlendRect = nullptr;
    Cy_VGBlendSpanFn BlendSpan = nullptr;
    Cy_VGBlendSpanOpacityFn BlendSpanOpacity = nullptr;
    Cy_VGBlendSpanFn BlendPremulSpan = nullptr;
    Cy_VGBlendSpanOpacityFn BlendPremulSpanOpacity = nullptr;
    Cy_VGBlendColorMaskFn BlendColorMask = nullptr;
    Cy_VGBlendSpanMaskFn BlendSpanMask = nullptr;
    Cy_VGBlendSpanMaskFn BlendPremulSpanMask = nullptr;
    // BlendColorMask over many rows where a build has it; null otherwise,
    // and callers go row by row.
    Cy_VGBlendColorMaskRowsFn BlendColorMaskRows = nullptr;
    // The opaque fill, the same in both alpha modes.
    Cy_VGFillRectFn FillRect = nullptr;
    // BlendSpan of colours that are all opaque, giving BlendSpan's pixels
    // without testing each colour.
    Cy_VGBlendSpanFn CopyOpaqueSpan = nullptr;

    // The SIMD level and alpha mode the slots were filled for (-1: none
    // yet), compared at each bind.
    int8_t chosenLevel = -1;
    uint8_t chosenKeepAlpha = 0;

    Cy_VGSurface() { SelectSpanFunctions(); }

    // Binds a target: width and height are taken only with pixels, as the
    // painter rebinds a null buffer without forgetting the last size.
    void Bind(uint32_t* pixels, int32_t width, int32_t height, bool keepAlpha);

    // Fills the slots for the current SIMD level and alpha mode, whatever
    // they were filled for before.
    void SelectSpanFunctions();
};

// Alpha of a pixel of alpha d after a colour was blended in at weight w:
// entry[d][w] = d + w - ((d * w + 255) >> 8), the runtime engine's table too.
using Cy_VGAlphaTable = plat::raster::AlphaUnionTable;
extern const Cy_VGAlphaTable g_VGAlphaTable;

// SIMD level: 0 plain integers, 1 64-bit packed integers, 2 128-bit packed
// integers. The first call probes the processor once.
int CyGetSimdLevel();

// Overrides the probed level (tests run every build); -1 returns to the
// probed level. Surfaces pick the new level at their next binding.
void CySetSimdLevel(int level);
