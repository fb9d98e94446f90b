// The builds of the span routines, one table of slots per SIMD level and
// alpha mode. Only the surface's slot selection reads them.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

struct Cy_VGSpanSlots {
    Cy_VGBlendRectFn BlendRect;
    Cy_VGBlendSpanFn BlendSpan;
    Cy_VGBlendSpanOpacityFn BlendSpanOpacity;
    Cy_VGBlendSpanFn BlendPremulSpan;
    Cy_VGBlendSpanOpacityFn BlendPremulSpanOpacity;
    Cy_VGBlendColorMaskFn BlendColorMask;
    Cy_VGBlendSpanMaskFn BlendSpanMask;
    Cy_VGBlendSpanMaskFn BlendPremulSpanMask;
    Cy_VGFillRectFn FillRect;
    Cy_VGBlendSpanFn CopyOpaqueSpan;
};

// Portable builds of levels 0 and 1 (Cy_VGSpanPortable.cpp).
const Cy_VGSpanSlots& Cy_VGSpanSlotsPortable(int level, bool keepAlpha);

// The 128-bit build (Cy_VGSpanSSE2.cpp); null when the compiler targets no
// SSE2, in which case level 2 runs the level-1 build.
const Cy_VGSpanSlots* Cy_VGSpanSlotsSSE2(bool keepAlpha);

// The 256-bit colour mask routine of opaque mode (Cy_VGSpanAVX2.cpp),
// giving the 128-bit build's results; null unless the processor has AVX2
// (probed on the first call) and the 128-bit build exists.
Cy_VGBlendColorMaskFn Cy_VGBlendColorMaskAVX2();

// The 256-bit colour mask over a mask's rows, under the same terms.
Cy_VGBlendColorMaskRowsFn Cy_VGBlendColorMaskRowsAVX2();

// The 256-bit solid rectangle routine of opaque mode and the opaque fill of
// both modes, under the same terms.
Cy_VGBlendRectFn Cy_VGBlendRectAVX2();
Cy_VGFillRectFn Cy_VGFillRectAVX2();
