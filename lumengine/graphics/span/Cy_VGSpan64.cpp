// The 64-bit span set: MMX registers with SSE's integer extensions, one
// pixel a step in four 16-bit lanes (the solid rectangle two pixels a step
// once the destination is 8-byte aligned). The skips and copies are the
// portable set's, per pixel; the lanes hold every intermediate of the
// formulas, premultiplied sums added with wrapping adds so that the bits
// that reach the pixel are the portable set's. The alpha byte comes from
// the table as there. Every function leaves the MMX state empty for the
// floating-point code after it.
#include "lumengine/graphics/span/Cy_VGAlphaTable.h"
#include "graphics/span/Cy_VGSpanLoops_p.h"
#include "graphics/span/Cy_VGSpanSets_p.h"

#if defined(__SSE__) && (defined(__x86_64__) || defined(__i386__))

#include <xmmintrin.h>

#include <cstring>

namespace lumrt {
namespace {

inline __m64 Widen(uint32_t px) { return _mm_unpacklo_pi8(_mm_cvtsi32_si64(int(px)), _mm_setzero_si64()); }
inline uint32_t Narrow(__m64 lanes) { return uint32_t(_mm_cvtsi64_si32(_mm_packs_pu16(lanes, lanes))); }
inline __m64 Lanes(uint32_t v) { return _mm_set1_pi16(int16_t(v)); }

// (s * w + d * (256 - w)) >> 8 in every lane.
inline uint32_t Mix(uint32_t d, uint32_t s, uint32_t w)
{
    const __m64 sum = _mm_add_pi16(_mm_mullo_pi16(Widen(s), Lanes(w)), _mm_mullo_pi16(Widen(d), Lanes(256 - w)));
    return Narrow(_mm_srli_pi16(sum, 8));
}

// ((s * k + d * (255 - w)) >> 8) & 255 in every lane.
inline uint32_t PremulLanes(uint32_t d, uint32_t s, uint32_t k, uint32_t w)
{
    const __m64 sum = _mm_add_pi16(_mm_mullo_pi16(Widen(s), Lanes(k)), _mm_mullo_pi16(Widen(d), Lanes(255 - w)));
    return Narrow(_mm_srli_pi16(sum, 8));
}

template <bool Alpha>
inline uint32_t WithAlpha(uint32_t r, uint32_t d, uint32_t w)
{
    const uint32_t a = Alpha ? uint32_t(Cy_VGAlphaTable.entry[CyPixelAlpha(d)][w]) << 24 : d & 0xFF000000u;
    return (r & 0x00FFFFFFu) | a;
}

// The pixel arithmetic of the 64-bit set, with its two-pixel solid
// rectangle and premultiplied span; the other loops are the shared ones.
template <bool Alpha>
struct Narrow64 {
    static uint32_t Straight(uint32_t d, uint32_t s, uint32_t w) { return WithAlpha<Alpha>(Mix(d, s, w), d, w); }
    static uint32_t Premul(uint32_t d, uint32_t s, uint32_t k, uint32_t w)
    {
        return WithAlpha<Alpha>(PremulLanes(d, s, k, w), d, w);
    }
    static void Done() { _mm_empty(); }

    static void BlendSolidRect(uint32_t* dst, const Cy_Colorref* colour, uint32_t a, int32_t rows, int32_t cols,
                               int32_t skip)
    {
        const int16_t keep = int16_t(256 - a);
        const __m64 m = _mm_setr_pi16(keep, keep, keep, Alpha ? keep : int16_t(256));
        const int16_t alphaAdd = Alpha ? int16_t(256 * a - 255) : int16_t(0);
        const __m64 c = _mm_setr_pi16(int16_t(colour->blue * a), int16_t(colour->green * a),
                                      int16_t(colour->red * a), alphaAdd);
        const __m64 zero = _mm_setzero_si64();
        auto lanes = [&](__m64 d) { return _mm_srli_pi16(_mm_add_pi16(_mm_mullo_pi16(d, m), c), 8); };
        for (int32_t y = 0; y < rows; ++y, dst += skip) {
            int32_t x = 0;
            if (x < cols && (reinterpret_cast<uintptr_t>(dst) & 7) != 0) {
                *dst = Narrow(lanes(Widen(*dst)));
                ++dst;
                ++x;
            }
            for (; x + 2 <= cols; x += 2, dst += 2) {
                __m64 two;
                std::memcpy(&two, dst, 8);
                two = _mm_packs_pu16(lanes(_mm_unpacklo_pi8(two, zero)), lanes(_mm_unpackhi_pi8(two, zero)));
                std::memcpy(dst, &two, 8);
            }
            if (x < cols) {
                *dst = Narrow(lanes(Widen(*dst)));
                ++dst;
            }
        }
        _mm_empty();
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
                const __m64 kept = _mm_srli_pi16(_mm_mullo_pi16(Widen(d), Lanes(255 - a)), 8);
                const uint32_t r = uint32_t(_mm_cvtsi64_si32(
                    _mm_add_pi8(_mm_packs_pu16(kept, kept), _mm_cvtsi32_si64(int(s)))));
                dst[x] = WithAlpha<Alpha>(r, d, a);
            }
        }
        _mm_empty();
    }
};

}  // namespace

const Cy_VGSpanFunctions* CyVGSpanSet64(bool hasAlpha)
{
    return hasAlpha ? &Cy_VGSpanLoops<Narrow64<true>>::kSet : &Cy_VGSpanLoops<Narrow64<false>>::kSet;
}

}  // namespace lumrt

#else

namespace lumrt {

const Cy_VGSpanFunctions* CyVGSpanSet64(bool) { return nullptr; }

}  // namespace lumrt

#endif
