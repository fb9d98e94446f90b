// The 256-bit routines. The colour mask (slot 6): eight
// pixels a step, each as the 128-bit build leaves it (weight 0 keeps the target,
// 255 takes the colour, anything else blends all four bytes), and a row's
// last one to seven pixels in one more step through masked loads and
// stores, so a glyph row of up to eight pixels is a single step; a mask's
// rows can come in one call, the colour set up once, rows of up to four
// pixels two to a step, and rows with room past their pixels in whole
// steps. The solid
// rectangle (slot 1): eight pixels a step at the run's one weight, the
// row's rest through masked loads and stores, each pixel as the 128-bit
// build leaves it (all four bytes through the colour formula). The opaque
// fill, used in both alpha modes, stores eight words at once, four times
// a step along long rows, a row's rest by one overlapping store, and rows
// of up to 32 words by four overlapping stores without a loop. Built
// for AVX2 by function attributes, so the rest of the library keeps its
// baseline; the surface takes it only when the processor has AVX2, probed
// once.
#include "PlatformLib/Raster/Cy_VGSpanBuilds_p.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <algorithm>
#include <cstring>

#include <immintrin.h>

#define CY_AVX2 __attribute__((target("avx2")))

namespace {

// Up to eight coverage bytes, never reading past the last.
CY_AVX2 inline uint64_t CoverageBytes(const uint8_t* coverage, int n)
{
    if (n >= 8) {
        uint64_t all;
        std::memcpy(&all, coverage, 8);
        return all;
    }
    if (n >= 4) {
        // Two overlapping reads: the bytes they share are the same.
        uint32_t low, high;
        std::memcpy(&low, coverage, 4);
        std::memcpy(&high, coverage + n - 4, 4);
        return uint64_t(low) | (uint64_t(high) << (8 * (n - 4)));
    }
    uint64_t bytes = coverage[0];
    if (n > 1)
        bytes |= uint64_t(coverage[1]) << 8;
    if (n > 2)
        bytes |= uint64_t(coverage[2]) << 16;
    return bytes;
}

// Eight pixels d under eight coverage bytes: the blended pixels, each
// channel (d * (256 - w) + c * w) >> 8 in 16-bit lanes. Each pixel's weight
// reaches its four channels by one byte shuffle, in the order the byte
// unpacking gives them (pixels 0, 1 | 4, 5 and 2, 3 | 6, 7). A weight of
// 255 is taken as 256, which gives the colour itself, and 0 leaves the
// target as it is: the 128-bit build's choices, with no compare and blend
// per pixel. Every product stays below 2^16.
CY_AVX2 inline __m256i ColourMaskEight(__m256i d, uint64_t eight, uint32_t cA, __m256i channels)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i bytes = _mm256_set1_epi64x(int64_t(eight));
    const __m256i lowOrder = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1,  //
                                              4, -1, 4, -1, 4, -1, 4, -1, 5, -1, 5, -1, 5, -1, 5, -1);
    const __m256i highOrder = _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1,  //
                                               6, -1, 6, -1, 6, -1, 6, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    __m256i wLow = _mm256_shuffle_epi8(bytes, lowOrder), wHigh = _mm256_shuffle_epi8(bytes, highOrder);
    if (cA != 255) {
        // ((coverage + 1) * alpha) >> 8, never 255.
        const __m256i one = _mm256_set1_epi16(1), alpha = _mm256_set1_epi16(short(cA));
        wLow = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_add_epi16(wLow, one), alpha), 8);
        wHigh = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_add_epi16(wHigh, one), alpha), 8);
    }
    const __m256i top = _mm256_set1_epi16(255), full = _mm256_set1_epi16(256);
    wLow = _mm256_sub_epi16(wLow, _mm256_cmpeq_epi16(wLow, top));
    wHigh = _mm256_sub_epi16(wHigh, _mm256_cmpeq_epi16(wHigh, top));
    const __m256i low = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, wLow)),
                         _mm256_mullo_epi16(channels, wLow)),
        8);
    const __m256i high = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, wHigh)),
                         _mm256_mullo_epi16(channels, wHigh)),
        8);
    return _mm256_packus_epi16(low, high);
}

// Lanes [0, n) of a row's last step; the others are neither read nor
// written by the masked loads and stores.
CY_AVX2 inline __m256i FirstLanes(int n)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// One colour and what every row of it needs, formed once per call.
struct ColourMaskSetUp {
    uint32_t cA;
    __m256i colours;
    __m256i channels;  // the colour's four bytes as 16-bit channels, twice in each half
};

CY_AVX2 inline ColourMaskSetUp SetUpColourMask(uint32_t c)
{
    const __m256i colours = _mm256_set1_epi32(int(c));
    return {c >> 24, colours, _mm256_unpacklo_epi8(colours, _mm256_setzero_si256())};
}

// One row; room as for the rows routine (count when unknown).
CY_AVX2 inline void ColourMaskRow(uint32_t* dst, int count, int room, const ColourMaskSetUp& k,
                                  const uint8_t* coverage)
{
    const uint32_t cA = k.cA;
    const __m256i colours = k.colours, channels = k.channels;
    const bool solid = cA == 255;
    int x = 0;
    for (; x + 7 < count; x += 8) {
        const uint64_t eight = CoverageBytes(coverage + x, 8);
        if (eight == 0)
            continue;
        auto* p = reinterpret_cast<__m256i*>(dst + x);
        if (eight == ~uint64_t(0) && solid) {
            _mm256_storeu_si256(p, colours);
            continue;
        }
        _mm256_storeu_si256(p, ColourMaskEight(_mm256_loadu_si256(p), eight, cA, channels));
    }
    const int n = count - x;
    if (n == 0)
        return;
    const uint64_t rest = CoverageBytes(coverage + x, n);
    if (rest == 0)
        return;
    if (room - x >= 8) {
        auto* p = reinterpret_cast<__m256i*>(dst + x);
        _mm256_storeu_si256(p, ColourMaskEight(_mm256_loadu_si256(p), rest, cA, channels));
        return;
    }
    const __m256i lanes = FirstLanes(n);
    int* p = reinterpret_cast<int*>(dst + x);
    const __m256i d = _mm256_maskload_epi32(p, lanes);
    _mm256_maskstore_epi32(p, lanes, ColourMaskEight(d, rest, cA, channels));
}

CY_AVX2 void BlendColorMask(uint32_t* dst, int count, const uint32_t* colour, const uint8_t* coverage)
{
    ColourMaskRow(dst, count, count, SetUpColourMask(*colour), coverage);
}

// Rows of up to eight pixels (most glyphs of text), one step a row, a row
// without coverage costing one test. Where each row has room for eight
// pixels the step loads and stores all eight: pixels past the count take
// weight 0 and are stored as they were read. Without the room, masked
// loads and stores (much slower on some processors) keep to the count.
CY_AVX2 void ColourMaskNarrowRows(uint32_t* dst, int dstStride, int count, int rows, int room,
                                  const ColourMaskSetUp& k, const uint8_t* coverage, int coverStride)
{
    if (room >= 8) {
        for (int y = 0; y < rows; ++y, dst += dstStride, coverage += coverStride) {
            const uint64_t eight = CoverageBytes(coverage, count);
            if (eight == 0)
                continue;
            auto* p = reinterpret_cast<__m256i*>(dst);
            _mm256_storeu_si256(p, ColourMaskEight(_mm256_loadu_si256(p), eight, k.cA, k.channels));
        }
        return;
    }
    const __m256i lanes = FirstLanes(count);
    for (int y = 0; y < rows; ++y, dst += dstStride, coverage += coverStride) {
        const uint64_t eight = CoverageBytes(coverage, count);
        if (eight == 0)
            continue;
        int* p = reinterpret_cast<int*>(dst);
        _mm256_maskstore_epi32(p, lanes, ColourMaskEight(_mm256_maskload_epi32(p, lanes), eight, k.cA, k.channels));
    }
}

// Rows of one to four pixels with room for four, two rows a step: the upper
// row in the low half, the lower in the high half; an odd last row alone.
CY_AVX2 void ColourMaskRowPairs(uint32_t* dst, int dstStride, int count, int rows, int room,
                                const ColourMaskSetUp& k, const uint8_t* coverage, int coverStride)
{
    int y = 0;
    for (; y + 1 < rows; y += 2, dst += 2 * dstStride, coverage += 2 * coverStride) {
        const uint64_t eight =
            CoverageBytes(coverage, count) | (CoverageBytes(coverage + coverStride, count) << 32);
        if (eight == 0)
            continue;
        auto* upper = reinterpret_cast<__m128i*>(dst);
        auto* lower = reinterpret_cast<__m128i*>(dst + dstStride);
        const __m256i d = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(upper)),
                                                  _mm_loadu_si128(lower), 1);
        const __m256i blended = ColourMaskEight(d, eight, k.cA, k.channels);
        _mm_storeu_si128(upper, _mm256_castsi256_si128(blended));
        _mm_storeu_si128(lower, _mm256_extracti128_si256(blended, 1));
    }
    if (y < rows)
        ColourMaskNarrowRows(dst, dstStride, count, 1, room, k, coverage, coverStride);
}

// A mask's rows in one call: a glyph's rows are a few pixels wide, so the
// call and the colour's set-up would otherwise cost as much as the blend.
CY_AVX2 void BlendColorMaskRows(uint32_t* dst, int dstStride, int count, int rows, int room, const uint32_t* colour,
                                const uint8_t* coverage, int coverStride)
{
    const ColourMaskSetUp k = SetUpColourMask(*colour);
    if (count <= 4 && room >= 4) {
        ColourMaskRowPairs(dst, dstStride, count, rows, room, k, coverage, coverStride);
        return;
    }
    if (count <= 8) {
        ColourMaskNarrowRows(dst, dstStride, count, rows, room, k, coverage, coverStride);
        return;
    }
    for (int y = 0; y < rows; ++y, dst += dstStride, coverage += coverStride)
        ColourMaskRow(dst, count, room, k, coverage);
}

// Eight pixels d at one weight: (d * (256 - w) + c * w) >> 8 per channel,
// inverse holding 256 - w and share c * w in 16-bit lanes.
CY_AVX2 inline __m256i RectEight(__m256i d, __m256i inverse, __m256i share)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inverse), share), 8);
    const __m256i high = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inverse), share), 8);
    return _mm256_packus_epi16(low, high);
}

CY_AVX2 void BlendRect(uint32_t* dst, const uint32_t* colour, int weight, int rows, int run, int skip)
{
    const __m256i zero = _mm256_setzero_si256();
    // c * w and 256 - w per 16-bit channel; d * (256 - w) + c * w stays
    // below 2^16, so 16-bit lanes are exact.
    const __m256i share = _mm256_mullo_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(int(*colour)), zero),
                                             _mm256_set1_epi16(short(weight)));
    const __m256i inverse = _mm256_set1_epi16(short(256 - weight));
    const int tail = run & 7;
    const __m256i lanes = FirstLanes(tail);
    for (int y = 0; y < rows; ++y, dst += run + skip) {
        int x = 0;
        for (; x + 7 < run; x += 8) {
            auto* p = reinterpret_cast<__m256i*>(dst + x);
            _mm256_storeu_si256(p, RectEight(_mm256_loadu_si256(p), inverse, share));
        }
        if (tail == 0)
            continue;
        int* p = reinterpret_cast<int*>(dst + x);
        _mm256_maskstore_epi32(p, lanes, RectEight(_mm256_maskload_epi32(p, lanes), inverse, share));
    }
}

// Rows of one colour, eight words a store, four stores a step while a
// row has 32 words left (a window's clear is rows of hundreds), then eight
// a step. A row's last one to seven words go as its last eight once more,
// overlapping the step before (a masked store costs several times an
// ordinary one on some processors); a row of fewer than eight takes one
// masked store. A row of 8 to 32 words (a control's background, a
// border's side) takes four stores and no loop: those past the run's end
// move back over words already stored, which take the same colour again.
CY_AVX2 void FillRect(uint32_t* dst, uint32_t colour, int rows, int run, int skip)
{
    const __m256i eight = _mm256_set1_epi32(int(colour));
    if (run < 8) {
        const __m256i lanes = FirstLanes(run);
        for (int y = 0; y < rows; ++y, dst += run + skip)
            _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), lanes, eight);
        return;
    }
    if (run <= 32) {
        const int second = std::min(run, 16) - 8, third = std::min(run, 24) - 8, last = run - 8;
        for (int y = 0; y < rows; ++y, dst += run + skip) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), eight);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + second), eight);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + third), eight);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + last), eight);
        }
        return;
    }
    const bool tail = (run & 7) != 0;
    for (int y = 0; y < rows; ++y, dst += run + skip) {
        __m256i* p = reinterpret_cast<__m256i*>(dst);
        __m256i* const wideEnd = p + (run >> 5) * 4;
        __m256i* const stepEnd = p + (run >> 3);
        for (; p != wideEnd; p += 4) {
            _mm256_storeu_si256(p, eight);
            _mm256_storeu_si256(p + 1, eight);
            _mm256_storeu_si256(p + 2, eight);
            _mm256_storeu_si256(p + 3, eight);
        }
        for (; p != stepEnd; ++p)
            _mm256_storeu_si256(p, eight);
        if (tail)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + run - 8), eight);
    }
}

bool HasAVX2()
{
    static const bool present = __builtin_cpu_supports("avx2") && Cy_VGSpanSlotsSSE2(false);
    return present;
}

}  // namespace

Cy_VGBlendColorMaskFn Cy_VGBlendColorMaskAVX2() { return HasAVX2() ? &BlendColorMask : nullptr; }

Cy_VGBlendColorMaskRowsFn Cy_VGBlendColorMaskRowsAVX2() { return HasAVX2() ? &BlendColorMaskRows : nullptr; }

Cy_VGBlendRectFn Cy_VGBlendRectAVX2() { return HasAVX2() ? &BlendRect : nullptr; }

Cy_VGFillRectFn Cy_VGFillRectAVX2() { return HasAVX2() ? &FillRect : nullptr; }

#else

Cy_VGBlendColorMaskFn Cy_VGBlendColorMaskAVX2() { return nullptr; }

Cy_VGBlendColorMaskRowsFn Cy_VGBlendColorMaskRowsAVX2() { return nullptr; }

Cy_VGBlendRectFn Cy_VGBlendRectAVX2() { return nullptr; }

Cy_VGFillRectFn Cy_VGFillRectAVX2() { return nullptr; }

#endif
