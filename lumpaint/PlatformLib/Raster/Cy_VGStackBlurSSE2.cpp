// The 128-bit build of the four-channel stack blur: the four channels of a pixel sit in
// four 32-bit lanes, so the sums of one step are one add or subtract each.
// SSE2 has no 32-bit lane multiply, so the final scaling multiplies the even
// and the odd lanes into 64-bit products and shifts those.
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"

#if defined(__SSE2__)

#include <algorithm>
#include <vector>

#include <emmintrin.h>

namespace {

inline __m128i Widen(uint32_t p)
{
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p)), zero), zero);
}

inline uint32_t Scale(__m128i sum, __m128i mul, __m128i shift)
{
    const __m128i even = _mm_srl_epi64(_mm_mul_epu32(sum, mul), shift);
    const __m128i odd = _mm_srl_epi64(_mm_mul_epu32(_mm_srli_epi64(sum, 32), mul), shift);
    const __m128i lanes = _mm_or_si128(_mm_and_si128(even, _mm_set_epi32(0, -1, 0, -1)), _mm_slli_epi64(odd, 32));
    const __m128i words = _mm_packs_epi32(lanes, lanes);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// One stack entry; wrapped so a vector can hold it without dropping the
// type's alignment attributes.
struct Entry {
    __m128i lanes;
};

void BlurLine(uint32_t* line, int count, int step, int radius, Entry* stack)
{
    const __m128i mul = _mm_set1_epi32(int(g_VGStackBlurTables.mul[radius]));
    const __m128i shift = _mm_cvtsi32_si128(g_VGStackBlurTables.shr[radius]);
    const int div = 2 * radius + 1;
    __m128i sum = _mm_setzero_si128(), sumIn = sum, sumOut = sum;
    const __m128i first = Widen(line[0]);
    for (int i = 0; i <= radius; ++i) {
        stack[i].lanes = first;
        sum = _mm_add_epi32(sum, _mm_mullo_epi16(first, _mm_set1_epi32(i + 1)));
        sumOut = _mm_add_epi32(sumOut, first);
    }
    for (int i = 1; i <= radius; ++i) {
        const __m128i p = Widen(line[int64_t(std::min(i, count - 1)) * step]);
        stack[i + radius].lanes = p;
        sum = _mm_add_epi32(sum, _mm_mullo_epi16(p, _mm_set1_epi32(radius + 1 - i)));
        sumIn = _mm_add_epi32(sumIn, p);
    }
    int sp = radius;
    for (int x = 0; x < count; ++x) {
        line[int64_t(x) * step] = Scale(sum, mul, shift);
        int start = sp + div - radius;
        if (start >= div)
            start -= div;
        const __m128i entering = Widen(line[int64_t(std::min(x + radius + 1, count - 1)) * step]);
        sum = _mm_sub_epi32(sum, sumOut);
        sumOut = _mm_sub_epi32(sumOut, stack[start].lanes);
        stack[start].lanes = entering;
        sumIn = _mm_add_epi32(sumIn, entering);
        sum = _mm_add_epi32(sum, sumIn);
        if (++sp >= div)
            sp = 0;
        sumOut = _mm_add_epi32(sumOut, stack[sp].lanes);
        sumIn = _mm_sub_epi32(sumIn, stack[sp].lanes);
    }
}

}  // namespace

void Cy_VGStackBlurRGBA128(uint32_t* pixels, int width, int height, int radius)
{
    if (!pixels || width <= 0 || height <= 0 || radius < 1)
        return;
    radius = std::min(radius, 254);
    // Entries start as an opaque black pixel until the line fills them.
    std::vector<Entry> stack(size_t(2 * radius + 1), Entry{_mm_set_epi32(255, 0, 0, 0)});
    Entry* entries = stack.data();
    for (int y = 0; y < height; ++y)
        BlurLine(pixels + int64_t(y) * width, width, 1, radius, entries);
    for (int x = 0; x < width; ++x)
        BlurLine(pixels + x, height, width, radius, entries);
}

#else

void Cy_VGStackBlurRGBA128(uint32_t* pixels, int width, int height, int radius)
{
    Cy_VGStackBlurRGBA(pixels, width, height, radius);
}

#endif
