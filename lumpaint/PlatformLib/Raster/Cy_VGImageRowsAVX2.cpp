// The 256-bit bilinear row kernel: the 128-bit kernel's steps on four
// samples at once, two in each half of the register (the instructions
// used work within each half, so each half is the 128-bit kernel's
// register). The results equal the scalar two-stage formula bit for bit.
// Built for AVX2 by function attributes, so the rest of the library keeps
// its baseline; the image source takes it only when the processor has
// AVX2, probed once.
#include "PlatformLib/Raster/Cy_VGImageRows_p.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#define CY_AVX2 __attribute__((target("avx2")))

namespace {

CY_AVX2 inline __m128i Load8(const uint8_t* p)
{
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

// Two 8-byte reads side by side in each half: (a, b) low, (c, d) high.
CY_AVX2 inline __m256i Gather(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d)
{
    const __m128i low = _mm_unpacklo_epi64(Load8(a), Load8(b));
    const __m128i high = _mm_unpacklo_epi64(Load8(c), Load8(d));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

CY_AVX2 inline __m128i Weights(uint32_t a, uint32_t b)
{
    const __m128i words = _mm_cvtsi32_si128(int(a | b << 16));
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    return _mm_unpacklo_epi32(pairs, pairs);
}

// Lanes 0-3 weigh with a, 4-7 with b, 8-11 with c, 12-15 with d.
CY_AVX2 inline __m256i Weights(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(Weights(a, b)), Weights(c, d), 1);
}

CY_AVX2 inline __m256i Lerp16(__m256i a, __m256i b, __m256i w)
{
    const __m256i g = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, g), _mm256_mullo_epi16(b, w)), 8);
}

inline uint32_t Fraction(int64_t p)
{
    return uint32_t(p >> 8) & 255u;
}

// Turned: the run crosses rows (dv not 0); otherwise every sample reads
// the same two rows, found once.
template <bool Turned>
CY_AVX2 void Run(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
                 int32_t count, uint32_t* out)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i rowWeight = _mm256_set1_epi16(short(Fraction(v)));
    const uint8_t* row = pixels + (v >> 16) * rowLength;
    auto at = [&](int64_t pu, int64_t pv) {
        return (Turned ? pixels + (pv >> 16) * rowLength : row) + (pu >> 16) * 4;
    };
    int32_t i = 0;
    for (; i + 3 < count; i += 4) {
        const int64_t u1 = u + du, u2 = u1 + du, u3 = u2 + du;
        const int64_t v1 = v + dv, v2 = v1 + dv, v3 = v2 + dv;
        const uint8_t* a = at(u, v);
        const uint8_t* b = at(u1, v1);
        const uint8_t* c = at(u2, v2);
        const uint8_t* d = at(u3, v3);
        const __m256i top = Gather(a, b, c, d);
        const __m256i bottom = Gather(a + rowLength, b + rowLength, c + rowLength, d + rowLength);
        const __m256i t = _mm256_shuffle_epi32(top, _MM_SHUFFLE(3, 1, 2, 0));
        const __m256i w = _mm256_shuffle_epi32(bottom, _MM_SHUFFLE(3, 1, 2, 0));
        const __m256i left = _mm256_unpacklo_epi64(t, w);
        const __m256i right = _mm256_unpackhi_epi64(t, w);
        const __m256i fx = Weights(Fraction(u), Fraction(u1), Fraction(u2), Fraction(u3));
        const __m256i fy = !Turned ? rowWeight : Weights(Fraction(v), Fraction(v1), Fraction(v2), Fraction(v3));
        const __m256i upper = Lerp16(_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero), fx);
        const __m256i lower = Lerp16(_mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero), fx);
        const __m256i bytes = _mm256_packus_epi16(Lerp16(upper, lower, fy), zero);
        // The two results of each half sit in its low 8 bytes.
        const __m256i packed = _mm256_permute4x64_epi64(bytes, _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
        u = u3 + du;
        v = v3 + dv;
    }
    if (i < count)
        Cy_VGBilinearRowSSE2()(pixels, rowLength, u, v, du, dv, count - i, out + i);
}

CY_AVX2 void BilinearRow(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
                         int32_t count, uint32_t* out)
{
    if (dv != 0)
        Run<true>(pixels, rowLength, u, v, du, dv, count, out);
    else
        Run<false>(pixels, rowLength, u, v, du, dv, count, out);
}

}  // namespace

Cy_VGImageRowFn Cy_VGBilinearRowAVX2()
{
    static const bool present = __builtin_cpu_supports("avx2");
    return present && Cy_VGBilinearRowSSE2() ? &BilinearRow : nullptr;
}

#else

Cy_VGImageRowFn Cy_VGBilinearRowAVX2() { return nullptr; }

#endif
