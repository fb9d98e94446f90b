// The per-pixel loops that the portable and the 64-bit span sets share.
// They hold the skips and copies of each span function; a set supplies
// the pixel arithmetic as a Pixel type:
//
//   Pixel::Straight(d, s, w)   s over d at weight w (1..255), alpha by format
//   Pixel::Premul(d, s, k, w)  premultiplied s scaled by k over d kept at
//                              255 - w, alpha by format
//   Pixel::Done()              leaves the set's registers for the code after
//
// Each set's translation unit instantiates the loops with its own Pixel, in
// an unnamed namespace, so sets built with different instruction flags
// never share an instantiation.
#pragma once

#include "lumengine/graphics/span/Cy_VGRenderBuffer.h"

#include <cstdint>

namespace lumrt {

template <class Pixel>
struct Cy_VGSpanLoops {
    static void BlendSpan(uint32_t* dst, int32_t count, const uint32_t* src)
    {
        for (int32_t x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t a = CyPixelAlpha(s);
            if (a == 255)
                dst[x] = s;
            else if (a != 0)
                dst[x] = Pixel::Straight(dst[x], s, a);
        }
        Pixel::Done();
    }

    static void BlendSpanOpacity(uint32_t* dst, int32_t count, const uint32_t* src, uint32_t opacity)
    {
        const uint32_t k = opacity + 1;
        for (int32_t x = 0; x < count; ++x) {
            const uint32_t w = (CyPixelAlpha(src[x]) * k) >> 8;
            if (w != 0)
                dst[x] = Pixel::Straight(dst[x], src[x], w);
        }
        Pixel::Done();
    }

    static void BlendPremulSpanOpacity(uint32_t* dst, int32_t count, const uint32_t* src, uint32_t opacity)
    {
        const uint32_t k = opacity + 1;
        for (int32_t x = 0; x < count; ++x) {
            const uint32_t w = (CyPixelAlpha(src[x]) * k) >> 8;
            if (w != 0)
                dst[x] = Pixel::Premul(dst[x], src[x], k, w);
        }
        Pixel::Done();
    }

    static void BlendSolidCovers(uint32_t* dst, int32_t count, const Cy_Colorref* colour, const uint8_t* covers)
    {
        const uint32_t c = colour->Pixel();
        const uint32_t ca = CyPixelAlpha(c);
        if (ca == 255) {
            // An opaque colour weighs its cover as it is.
            for (int32_t x = 0; x < count; ++x) {
                const uint32_t v = covers[x];
                if (v == 255)
                    dst[x] = c;
                else if (v != 0)
                    dst[x] = Pixel::Straight(dst[x], c, v);
            }
        } else {
            for (int32_t x = 0; x < count; ++x) {
                if (const uint32_t w = (ca * (uint32_t(covers[x]) + 1)) >> 8; w != 0)
                    dst[x] = Pixel::Straight(dst[x], c, w);
            }
        }
        Pixel::Done();
    }

    static void BlendSpanCovers(uint32_t* dst, int32_t count, const uint32_t* src, const uint8_t* covers)
    {
        for (int32_t x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t w = (CyPixelAlpha(s) * (uint32_t(covers[x]) + 1)) >> 8;
            if (w == 255)
                dst[x] = s;
            else if (w != 0)
                dst[x] = Pixel::Straight(dst[x], s, w);
        }
        Pixel::Done();
    }

    static void BlendPremulSpanCovers(uint32_t* dst, int32_t count, const uint32_t* src, const uint8_t* covers)
    {
        for (int32_t x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t k = uint32_t(covers[x]) + 1;
            const uint32_t w = (CyPixelAlpha(s) * k) >> 8;
            if (w == 255)
                dst[x] = s;
            else if (w != 0)
                dst[x] = Pixel::Premul(dst[x], s, k, w);
        }
        Pixel::Done();
    }

    static void BlendSolidCoverRows(uint32_t* dst, int32_t stride, int32_t count, int32_t rows, int32_t,
                                    const Cy_Colorref* colour, const uint8_t* covers, int32_t coverStride)
    {
        for (int32_t y = 0; y < rows; ++y, dst += stride, covers += coverStride)
            BlendSolidCovers(dst, count, colour, covers);
    }

    // The set: the pixel type's own solid rectangle and premultiplied span
    // (they work in wider steps), the shared loops for the rest.
    static constexpr Cy_VGSpanFunctions kSet = {Pixel::BlendSolidRect,  BlendSpan,       BlendSpanOpacity,
                                                Pixel::BlendPremulSpan, BlendPremulSpanOpacity, BlendSolidCovers,
                                                BlendSpanCovers,        BlendPremulSpanCovers,
                                                BlendSolidCoverRows};
};

}  // namespace lumrt
