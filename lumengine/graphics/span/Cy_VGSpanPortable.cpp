// The portable span set, whose results every other set gives too. Weights
// are bytes taken as w in mix(d, s, w) = (s * w + d * (256 - w)) >> 8; the
// "+ 1" on an opacity or a cover maps 0..255 onto 1..256, so that full
// cover of a full-alpha source weighs exactly 255. Per pixel, weight 0
// leaves the pixel and (where a function copies) weight 255 stores the
// whole source pixel, alpha byte included.
#include "lumengine/graphics/span/Cy_VGAlphaTable.h"
#include "graphics/span/Cy_VGSpanLoops_p.h"
#include "graphics/span/Cy_VGSpanSets_p.h"

namespace lumrt {
namespace {

inline uint32_t Mix(uint32_t d, uint32_t s, uint32_t w) { return (s * w + d * (256 - w)) >> 8; }

inline uint32_t Union(uint32_t a, uint32_t w) { return Cy_VGAlphaTable.entry[a][w]; }

// The pixel arithmetic of the portable set, with its solid rectangle and
// premultiplied span; the other loops are the shared ones.
template <bool Alpha>
struct Portable {
    // The three colour channels mixed at w; the alpha byte by format.
    static uint32_t Straight(uint32_t d, uint32_t s, uint32_t w)
    {
        uint32_t out = Alpha ? Union(CyPixelAlpha(d), w) << 24 : d & 0xFF000000u;
        for (int i = 0; i < 3; ++i)
            out |= Mix(CyPixelByte(d, i), CyPixelByte(s, i), w) << (8 * i);
        return out;
    }

    // A premultiplied source scaled by k (1..256) over a destination kept at
    // 255 - w; the channel sums keep their low 8 bits.
    static uint32_t Premul(uint32_t d, uint32_t s, uint32_t k, uint32_t w)
    {
        uint32_t out = Alpha ? Union(CyPixelAlpha(d), w) << 24 : d & 0xFF000000u;
        for (int i = 0; i < 3; ++i)
            out |= (((CyPixelByte(s, i) * k + CyPixelByte(d, i) * (255 - w)) >> 8) & 255u) << (8 * i);
        return out;
    }

    static void BlendSolidRect(uint32_t* dst, const Cy_Colorref* colour, uint32_t a, int32_t rows, int32_t cols,
                               int32_t skip)
    {
        const uint32_t k = colour->Pixel();
        for (int32_t y = 0; y < rows; ++y, dst += skip) {
            for (int32_t x = 0; x < cols; ++x, ++dst) {
                const uint32_t d = *dst;
                // The opacity loses 255 on the way, so an opaque pixel ends at
                // 254 and a clear one at a - 1.
                uint32_t out = Alpha ? ((CyPixelAlpha(d) * (256 - a) + 256 * a - 255) >> 8) << 24 : d & 0xFF000000u;
                for (int i = 0; i < 3; ++i)
                    out |= ((CyPixelByte(d, i) * (256 - a) + CyPixelByte(k, i) * a) >> 8) << (8 * i);
                *dst = out;
            }
        }
    }

    static void BlendPremulSpan(uint32_t* dst, int32_t count, const uint32_t* src)
    {
        for (int32_t x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t a = CyPixelAlpha(s);
            if (a == 255) {
                dst[x] = s;
            } else if (a != 0) {
                const uint32_t d = dst[x];
                uint32_t out = Alpha ? Union(CyPixelAlpha(d), a) << 24 : d & 0xFF000000u;
                for (int i = 0; i < 3; ++i)
                    out |= ((((CyPixelByte(d, i) * (255 - a)) >> 8) + CyPixelByte(s, i)) & 255u) << (8 * i);
                dst[x] = out;
            }
        }
    }

    static void Done() {}
};

}  // namespace

const Cy_VGSpanFunctions& CyVGSpanSetPortable(bool hasAlpha)
{
    return hasAlpha ? Cy_VGSpanLoops<Portable<true>>::kSet : Cy_VGSpanLoops<Portable<false>>::kSet;
}

}  // namespace lumrt
