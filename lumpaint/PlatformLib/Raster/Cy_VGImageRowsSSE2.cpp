// The 128-bit bilinear row kernel. Two samples per step: the four source
// pixels of each are gathered into two registers, the left and the right
// column of both rows of both samples, so one multiply pair weighs all
// four across-mixes; a second pair mixes the two rows down. Every channel
// is a 16-bit lane: a byte times a weight of at most 256 stays below 2^16,
// so the unsigned low products and their sum are exact and the results
// equal the scalar two-stage formula bit for bit.
#include "PlatformLib/Raster/Cy_VGImageRows_p.h"

#if defined(__SSE2__)

#include <cstring>

#include <emmintrin.h>

namespace {

inline __m128i Load8(const uint8_t* p)
{
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

// (a * (256 - w) + b * w) >> 8 per 16-bit lane.
inline __m128i Lerp16(__m128i a, __m128i b, __m128i w)
{
    const __m128i g = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, g), _mm_mullo_epi16(b, w)), 8);
}

// Lanes 0-3 weigh with a, lanes 4-7 with b.
inline __m128i Weights(uint32_t a, uint32_t b)
{
    const __m128i words = _mm_cvtsi32_si128(int(a | b << 16));
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    return _mm_unpacklo_epi32(pairs, pairs);
}

inline uint32_t Fraction(int64_t p)
{
    return uint32_t(p >> 8) & 255u;
}

// Turned: the run crosses rows (dv not 0); otherwise every sample reads
// the same two rows, found once.
template <bool Turned>
void Run(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
         int32_t count, uint32_t* out)
{
    const __m128i zero = _mm_setzero_si128();
    // Scaled without turning, every sample of the run weighs the rows alike.
    const __m128i rowWeight = _mm_set1_epi16(short(Fraction(v)));
    const uint8_t* row = pixels + (v >> 16) * rowLength;
    auto at = [&](int64_t pu, int64_t pv) {
        return (Turned ? pixels + (pv >> 16) * rowLength : row) + (pu >> 16) * 4;
    };
    int32_t i = 0;
    for (; i + 1 < count; i += 2) {
        const int64_t u1 = u + du, v1 = v + dv;
        const uint8_t* a = at(u, v);
        const uint8_t* b = at(u1, v1);
        // Dwords: a00 a10 b00 b10 and a01 a11 b01 b11.
        const __m128i top = _mm_unpacklo_epi64(Load8(a), Load8(b));
        const __m128i bottom = _mm_unpacklo_epi64(Load8(a + rowLength), Load8(b + rowLength));
        // Reordered to a00 b00 a10 b10 and a01 b01 a11 b11.
        const __m128i t = _mm_shuffle_epi32(top, _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i d = _mm_shuffle_epi32(bottom, _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i left = _mm_unpacklo_epi64(t, d);    // a00 b00 a01 b01
        const __m128i right = _mm_unpackhi_epi64(t, d);   // a10 b10 a11 b11
        const __m128i fx = Weights(Fraction(u), Fraction(u1));
        const __m128i fy = !Turned ? rowWeight : Weights(Fraction(v), Fraction(v1));
        const __m128i upper = Lerp16(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), fx);
        const __m128i lower = Lerp16(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), fx);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(Lerp16(upper, lower, fy), zero));
        u = u1 + du;
        v = v1 + dv;
    }
    if (i < count) {
        const uint8_t* a = at(u, v);
        const __m128i top = _mm_unpacklo_epi8(Load8(a), zero);           // a00 a10
        const __m128i bottom = _mm_unpacklo_epi8(Load8(a + rowLength), zero);  // a01 a11
        const __m128i fx = _mm_set1_epi16(short(Fraction(u)));
        const __m128i fy = _mm_set1_epi16(short(Fraction(v)));
        const __m128i upper = Lerp16(top, _mm_srli_si128(top, 8), fx);
        const __m128i lower = Lerp16(bottom, _mm_srli_si128(bottom, 8), fx);
        const int word = _mm_cvtsi128_si32(_mm_packus_epi16(Lerp16(upper, lower, fy), zero));
        std::memcpy(out + i, &word, 4);
    }
}

void BilinearRow(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
                 int32_t count, uint32_t* out)
{
    if (dv != 0)
        Run<true>(pixels, rowLength, u, v, du, dv, count, out);
    else
        Run<false>(pixels, rowLength, u, v, du, dv, count, out);
}

}  // namespace

Cy_VGImageRowFn Cy_VGBilinearRowSSE2()
{
    return &BilinearRow;
}

#else

Cy_VGImageRowFn Cy_VGBilinearRowSSE2() { return nullptr; }

#endif
