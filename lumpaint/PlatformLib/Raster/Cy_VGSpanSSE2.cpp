// The 128-bit build of the span routines. Slots 1 to 5: the level-1
// weights and formulas (all four bytes through the colour formula, the
// alpha byte then replaced in keep-alpha mode), two pixels per step after
// one single pixel aligns the destination to 8 bytes; slot 1, whose weight
// is the same for the whole run, goes four pixels per step. Each pixel's
// channels are widened to 16 bits and interleaved with the source's, so
// one multiply-add gives d * (weight of d) + s * (weight of s) per channel
// in 32 bits, which also keeps the premultiplied formulas exact up to the
// final saturation. BlendSpan and BlendPremulSpan decide by pairs: both
// source alphas 0 skips the pair, both 255 copies it, anything else blends
// both; the aligning pixel and an odd last pixel are blended without these
// shortcuts. Slots 6 to 8 give exactly the level-1 results, two pixels per
// step. In opaque mode slots 4 and 6 go four pixels per step, each pixel as
// the steps above would leave it; whole runs of four opaque or clear
// pixels are decided by one test, and slot 2 copies runs of sixteen opaque
// pixels after one test.
#include "PlatformLib/Raster/Cy_VGSpanBuilds_p.h"

#if defined(__SSE2__)

#include <algorithm>
#include <cstring>

#include <emmintrin.h>

namespace {

inline __m128i LoadPair(const uint32_t* p)
{
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
}

inline __m128i LoadOne(uint32_t word)
{
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(word)), _mm_setzero_si128());
}

// Per pixel: (d * wd + s * ws) >> 8 on every channel, then to bytes with
// unsigned saturation. d and s hold two pixels of 16-bit channels.
inline __m128i MulAdd(__m128i d, __m128i s, int wd0, int ws0, int wd1, int ws1)
{
    const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi16(d, s), _mm_set1_epi32(int((uint32_t(ws0) << 16) | uint32_t(wd0))));
    const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi16(d, s), _mm_set1_epi32(int((uint32_t(ws1) << 16) | uint32_t(wd1))));
    const __m128i words = _mm_packs_epi32(_mm_srli_epi32(lo, 8), _mm_srli_epi32(hi, 8));
    return _mm_packus_epi16(words, words);
}

// Per pixel: ((d * wd) >> 8) + s with saturation at 255.
inline __m128i ScaleAdd(__m128i d, __m128i s, int wd0, int wd1)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi16(d, zero), _mm_set1_epi32(wd0));
    const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi16(d, zero), _mm_set1_epi32(wd1));
    const __m128i words = _mm_adds_epu16(_mm_packs_epi32(_mm_srli_epi32(lo, 8), _mm_srli_epi32(hi, 8)), s);
    return _mm_packus_epi16(words, words);
}

inline void StorePair(uint32_t* dst, __m128i bytes) { _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), bytes); }

inline uint32_t FirstWord(__m128i bytes) { return uint32_t(_mm_cvtsi128_si32(bytes)); }

inline uint32_t WithAlpha(uint32_t word, uint32_t alpha) { return (word & 0x00FFFFFFu) | (alpha << 24); }

inline uint32_t TableAlpha(uint32_t d, uint32_t w) { return g_VGAlphaTable.entry[d >> 24][w]; }

// The alpha bytes of four source words: 2 all 255, 1 all 0, 0 mixed.
inline int AlphaOfFour(const uint32_t* src)
{
    const __m128i alpha = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src)), 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF)
        return 2;
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF ? 1 : 0;
}

// Copies groups of sixteen source words from x on while every one of them
// is opaque, and answers where it stopped: a long opaque run (an opaque
// gradient or colour row) costs one test per sixteen pixels. Callers ask
// only after four opaque pixels, so rows of other pixels pay nothing.
inline int CopyOpaqueSixteens(uint32_t* dst, const uint32_t* src, int x, int count)
{
    for (; x + 15 < count; x += 16) {
        const auto* from = reinterpret_cast<const __m128i*>(src + x);
        const __m128i a = _mm_loadu_si128(from), b = _mm_loadu_si128(from + 1);
        const __m128i c = _mm_loadu_si128(from + 2), d = _mm_loadu_si128(from + 3);
        const __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(all, 24), _mm_set1_epi32(255))) != 0xFFFF)
            break;
        auto* to = reinterpret_cast<__m128i*>(dst + x);
        _mm_storeu_si128(to, a);
        _mm_storeu_si128(to + 1, b);
        _mm_storeu_si128(to + 2, c);
        _mm_storeu_si128(to + 3, d);
    }
    return x;
}

// Rows of one colour, four words a store; a row's last one to three words
// by an 8- and a 4-byte store. A row of 4 to 16 words takes four stores
// and no loop: those past the run's end move back over words already
// stored, which take the same colour again.
void FillRect(uint32_t* dst, uint32_t colour, int rows, int run, int skip)
{
    const __m128i four = _mm_set1_epi32(int(colour));
    if (run >= 4 && run <= 16) {
        const int second = std::min(run, 8) - 4, third = std::min(run, 12) - 4, last = run - 4;
        for (int y = 0; y < rows; ++y, dst += run + skip) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + second), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + third), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + last), four);
        }
        return;
    }
    for (int y = 0; y < rows; ++y, dst += run + skip) {
        int x = 0;
        for (; x + 3 < run; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), four);
        if (x + 1 < run) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x), four);
            x += 2;
        }
        if (x < run)
            dst[x] = colour;
    }
}

inline bool Misaligned(const uint32_t* dst) { return (reinterpret_cast<uintptr_t>(dst) & 7u) != 0; }

template <bool Keep>
struct Wide {
    // Slot 1, four pixels a step: every pixel of the run takes the same
    // weight, so the colour's share c * w is formed once and each channel
    // becomes (d * (256 - w) + c * w) >> 8, which stays below 2^16 and so
    // is exact in 16 bits. Keep-alpha mode then puts the table's alpha in.
    static void BlendRect(uint32_t* dst, const uint32_t* colour, int weight, int rows, int run, int skip)
    {
        const uint32_t w = uint32_t(weight);
        const __m128i zero = _mm_setzero_si128();
        const __m128i share = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(int(*colour)), zero),
                                              _mm_set1_epi16(short(weight)));
        const __m128i inverse = _mm_set1_epi16(short(256 - weight));
        auto blend = [&](__m128i d) {
            const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse), share), 8);
            const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse), share), 8);
            return _mm_packus_epi16(low, high);
        };
        for (int y = 0; y < rows; ++y, dst += run + skip) {
            int x = 0;
            for (; x + 3 < run; x += 4) {
                auto* p = reinterpret_cast<__m128i*>(dst + x);
                const __m128i d = _mm_loadu_si128(p);
                if (!Keep) {
                    _mm_storeu_si128(p, blend(d));
                    continue;
                }
                alignas(16) uint32_t four[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(four), blend(d));
                for (int i = 0; i < 4; ++i)
                    dst[x + i] = WithAlpha(four[i], TableAlpha(dst[x + i], w));
            }
            // The last one to three pixels through a padded group.
            const int n = run - x;
            if (n == 0)
                continue;
            uint32_t* p = dst + x;
            alignas(16) uint32_t four[4] = {p[0], n > 1 ? p[1] : 0, n > 2 ? p[2] : 0, 0};
            _mm_store_si128(reinterpret_cast<__m128i*>(four), blend(_mm_load_si128(reinterpret_cast<const __m128i*>(four))));
            for (int i = 0; i < n; ++i)
                p[i] = Keep ? WithAlpha(four[i], TableAlpha(p[i], w)) : four[i];
        }
    }

    // Writes the two blended words of a pair, giving each the alpha of its
    // mode and leaving pixels of weight 0 untouched when asked to.
    static void PutPair(uint32_t* p, __m128i out, uint32_t w0, uint32_t w1, bool skipZero)
    {
        uint32_t pair[2];
        StorePair(reinterpret_cast<uint32_t*>(pair), out);
        if (Keep) {
            pair[0] = WithAlpha(pair[0], TableAlpha(p[0], w0));
            pair[1] = WithAlpha(pair[1], TableAlpha(p[1], w1));
        }
        if (!skipZero || w0 != 0)
            p[0] = pair[0];
        if (!skipZero || w1 != 0)
            p[1] = pair[1];
    }

    static void PutOne(uint32_t* p, __m128i out, uint32_t w, bool skipZero)
    {
        if (skipZero && w == 0)
            return;
        uint32_t word = FirstWord(out);
        if (Keep)
            word = WithAlpha(word, TableAlpha(*p, w));
        *p = word;
    }

    // One pixel through the formula, as BlendSpan treats the pixel that
    // aligns the destination and an odd last one.
    static void BlendSingle(uint32_t* dst, const uint32_t* src)
    {
        const uint32_t w = *src >> 24;
        PutOne(dst, MulAdd(LoadOne(*dst), LoadOne(*src), 256 - int(w), int(w), 0, 0), w, false);
    }

    static void BlendSpan(uint32_t* dst, int count, const uint32_t* src)
    {
        auto single = [&](int x) { BlendSingle(dst + x, src + x); };
        int x = 0;
        if (Misaligned(dst)) {
            single(0);
            x = 1;
        }
        for (; x + 1 < count; x += 2) {
            // Four at a time while the source is wholly opaque or clear:
            // what both pairs would do, decided in one test; past four
            // opaque ones, sixteen at a time while all are opaque.
            for (int kind; x + 3 < count && (kind = AlphaOfFour(src + x)) != 0; x += 4) {
                if (kind != 2)
                    continue;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)));
                x = CopyOpaqueSixteens(dst, src, x + 4, count) - 4;
            }
            if (x + 1 >= count)
                break;
            const uint32_t w0 = src[x] >> 24, w1 = src[x + 1] >> 24;
            if ((w0 | w1) == 0)
                continue;
            if ((w0 & w1) == 255) {
                std::memcpy(dst + x, src + x, 8);
                continue;
            }
            PutPair(dst + x, MulAdd(LoadPair(dst + x), LoadPair(src + x), 256 - int(w0), int(w0), 256 - int(w1), int(w1)), w0, w1, false);
        }
        if (x < count)
            single(x);
    }

    // What BlendSpan leaves for colours that are all opaque: its pairs are
    // copies.
    static void CopyOpaqueSpan(uint32_t* dst, int count, const uint32_t* src)
    {
        int x = 0;
        if (Misaligned(dst)) {
            BlendSingle(dst, src);
            x = 1;
        }
        const int pairs = (count - x) & ~1;
        std::memcpy(dst + x, src + x, size_t(pairs) * sizeof(uint32_t));
        x += pairs;
        if (x < count)
            BlendSingle(dst + x, src + x);
    }

    static void BlendSpanOpacity(uint32_t* dst, int count, const uint32_t* src, int opacity)
    {
        const uint32_t k = uint32_t(opacity) + 1;
        auto weight = [&](int x) { return (k * (src[x] >> 24)) >> 8; };
        int x = 0;
        if (Misaligned(dst)) {
            const uint32_t w = weight(0);
            PutOne(dst, MulAdd(LoadOne(dst[0]), LoadOne(src[0]), 256 - int(w), int(w), 0, 0), w, true);
            x = 1;
        }
        for (; x + 1 < count; x += 2) {
            const uint32_t w0 = weight(x), w1 = weight(x + 1);
            PutPair(dst + x, MulAdd(LoadPair(dst + x), LoadPair(src + x), 256 - int(w0), int(w0), 256 - int(w1), int(w1)), w0, w1, true);
        }
        if (x < count) {
            const uint32_t w = weight(x);
            PutOne(dst + x, MulAdd(LoadOne(dst[x]), LoadOne(src[x]), 256 - int(w), int(w), 0, 0), w, true);
        }
    }

    // Four pixels of slot 4 in opaque mode, each as PutOne would leave it:
    // opaque and clear runs decided by one test, anything else computed
    // for all four and the pixels of source alpha 0 kept.
    static void PremulFour(uint32_t* dst, const uint32_t* src)
    {
        const int kind = AlphaOfFour(src);
        if (kind == 1)
            return;
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        if (kind == 2) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
            return;
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        // 255 - alpha in every channel lane of its pixel.
        const __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), alpha);
        const __m128i words = _mm_packs_epi32(inverse, inverse);
        const __m128i pairs = _mm_unpacklo_epi16(words, words);
        const __m128i wLow = _mm_unpacklo_epi32(pairs, pairs), wHigh = _mm_unpackhi_epi32(pairs, pairs);
        // d * (255 - a) stays below 2^16, so the low products are exact.
        const __m128i low = _mm_adds_epu16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), wLow), 8),
                                           _mm_unpacklo_epi8(s, zero));
        const __m128i high = _mm_adds_epu16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), wHigh), 8),
                                            _mm_unpackhi_epi8(s, zero));
        const __m128i blended = _mm_packus_epi16(low, high);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                         _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended)));
    }

    static void BlendPremulSpan(uint32_t* dst, int count, const uint32_t* src)
    {
        auto single = [&](int x) {
            const uint32_t w = src[x] >> 24;
            PutOne(dst + x, ScaleAdd(LoadOne(dst[x]), LoadOne(src[x]), 255 - int(w), 0), w, true);
        };
        int x = 0;
        if (Misaligned(dst)) {
            single(0);
            x = 1;
        }
        for (; x + 1 < count; x += 2) {
            // Clear pixels leave the target as it is and opaque ones give
            // the source word itself, so whole pairs of either, and runs of
            // four, are decided without the arithmetic: the common case of
            // an opaque image.
            if (!Keep) {
                for (; x + 3 < count; x += 4)
                    PremulFour(dst + x, src + x);
                if (x + 1 >= count)
                    break;
            }
            const uint32_t w0 = src[x] >> 24, w1 = src[x + 1] >> 24;
            if ((w0 | w1) == 0)
                continue;
            if ((w0 & w1) == 255) {
                if (Keep) {
                    dst[x] = WithAlpha(src[x], TableAlpha(dst[x], 255));
                    dst[x + 1] = WithAlpha(src[x + 1], TableAlpha(dst[x + 1], 255));
                } else {
                    std::memcpy(dst + x, src + x, 8);
                }
                continue;
            }
            PutPair(dst + x, ScaleAdd(LoadPair(dst + x), LoadPair(src + x), 255 - int(w0), 255 - int(w1)), w0, w1, true);
        }
        if (x < count)
            single(x);
    }

    static void BlendPremulSpanOpacity(uint32_t* dst, int count, const uint32_t* src, int opacity)
    {
        const int k = opacity + 1;
        auto weight = [&](int x) { return (uint32_t(k) * (src[x] >> 24)) >> 8; };
        int x = 0;
        if (Misaligned(dst)) {
            const uint32_t w = weight(0);
            PutOne(dst, MulAdd(LoadOne(dst[0]), LoadOne(src[0]), 255 - int(w), k, 0, 0), w, true);
            x = 1;
        }
        for (; x + 1 < count; x += 2) {
            const uint32_t w0 = weight(x), w1 = weight(x + 1);
            PutPair(dst + x, MulAdd(LoadPair(dst + x), LoadPair(src + x), 255 - int(w0), k, 255 - int(w1), k), w0, w1, true);
        }
        if (x < count) {
            const uint32_t w = weight(x);
            PutOne(dst + x, MulAdd(LoadOne(dst[x]), LoadOne(src[x]), 255 - int(w), k, 0, 0), w, true);
        }
    }

    // Slots 6 to 8 compute the level-1 results: weight 255 copies and
    // weight 0 skips, except that keep-alpha mode blends every pixel of
    // slots 7 and 8.
    static void Finish(uint32_t* p, uint32_t blended, uint32_t copy, uint32_t w, bool shortcuts)
    {
        if (shortcuts && w == 255) {
            *p = copy;
            return;
        }
        if (shortcuts && w == 0)
            return;
        *p = Keep ? WithAlpha(blended, TableAlpha(*p, w)) : blended;
    }

    template <typename Weight, typename Blend>
    static void MaskLoop(uint32_t* dst, int count, const uint32_t* src, bool shortcuts, Weight weight, Blend blend)
    {
        int x = 0;
        for (; x + 1 < count; x += 2) {
            const uint32_t w0 = weight(x), w1 = weight(x + 1);
            uint32_t pair[2];
            StorePair(pair, blend(LoadPair(dst + x), x, w0, w1));
            Finish(dst + x, pair[0], src[x], w0, shortcuts);
            Finish(dst + x + 1, pair[1], src[x + 1], w1, shortcuts);
        }
        if (x < count) {
            const uint32_t w = weight(x);
            Finish(dst + x, FirstWord(blend(LoadOne(dst[x]), x, w, 0)), src[x], w, shortcuts);
        }
    }

    // Four pixels of slot 6 in opaque mode, each as Finish would leave it:
    // weight 0 keeps the target, 255 takes the colour, anything else
    // blends. The weights come from the coverage bytes as the scalar
    // formula gives them; every product stays below 2^16.
    static void ColourMaskFour(uint32_t* dst, uint32_t c, const __m128i& colours, const __m128i& channels,
                               const uint8_t* coverage)
    {
        uint32_t four;
        std::memcpy(&four, coverage, 4);
        if (four == 0)
            return;
        const uint32_t cA = c >> 24;
        if (four == 0xFFFFFFFFu && cA == 255) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), colours);
            return;
        }
        const __m128i zero = _mm_setzero_si128();
        __m128i w = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
        if (cA != 255)
            w = _mm_srli_epi16(_mm_mullo_epi16(_mm_add_epi16(w, _mm_set1_epi16(1)), _mm_set1_epi16(short(cA))), 8);
        const __m128i pairs = _mm_unpacklo_epi16(w, w);
        const __m128i wLow = _mm_unpacklo_epi32(pairs, pairs), wHigh = _mm_unpackhi_epi32(pairs, pairs);
        const __m128i full = _mm_set1_epi16(256);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, wLow)),
                                                         _mm_mullo_epi16(channels, wLow)), 8);
        const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, wHigh)),
                                                          _mm_mullo_epi16(channels, wHigh)), 8);
        const __m128i blended = _mm_packus_epi16(low, high);
        const __m128i w32 = _mm_unpacklo_epi16(w, zero);
        const __m128i keep = _mm_cmpeq_epi32(w32, zero);
        const __m128i take = _mm_cmpeq_epi32(w32, _mm_set1_epi32(255));
        const __m128i mixed = _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                         _mm_or_si128(_mm_and_si128(take, colours), _mm_andnot_si128(take, mixed)));
    }

    static void BlendColorMask(uint32_t* dst, int count, const uint32_t* colour, const uint8_t* coverage)
    {
        const uint32_t c = *colour;
        const uint32_t cA = c >> 24;
        const __m128i one = LoadOne(c);
        const __m128i cc = _mm_unpacklo_epi64(one, one);
        const uint32_t copies[2] = {c, c};
        int x = 0;
        if (!Keep) {
            const __m128i colours = _mm_set1_epi32(int(c));
            for (; x + 3 < count; x += 4)
                ColourMaskFour(dst + x, c, colours, cc, coverage + x);
            if (x == count)
                return;
            // The last one to three pixels as a group of four padded with
            // clear coverage, which leaves the padding as it was.
            const int n = count - x;
            uint32_t* p = dst + x;
            const uint8_t* k = coverage + x;
            uint32_t pixels[4] = {p[0], n > 1 ? p[1] : 0, n > 2 ? p[2] : 0, 0};
            const uint8_t covers[4] = {k[0], n > 1 ? k[1] : uint8_t(0), n > 2 ? k[2] : uint8_t(0), 0};
            ColourMaskFour(pixels, c, colours, cc, covers);
            p[0] = pixels[0];
            if (n > 1)
                p[1] = pixels[1];
            if (n > 2)
                p[2] = pixels[2];
            return;
        }
        auto weight = [&](int i) { return cA == 255 ? uint32_t(coverage[i]) : (cA * (uint32_t(coverage[i]) + 1)) >> 8; };
        for (; x + 1 < count; x += 2) {
            const uint32_t w0 = weight(x), w1 = weight(x + 1);
            uint32_t pair[2];
            StorePair(pair, MulAdd(LoadPair(dst + x), cc, 256 - int(w0), int(w0), 256 - int(w1), int(w1)));
            Finish(dst + x, pair[0], copies[0], w0, true);
            Finish(dst + x + 1, pair[1], copies[1], w1, true);
        }
        if (x < count) {
            const uint32_t w = weight(x);
            Finish(dst + x, FirstWord(MulAdd(LoadOne(dst[x]), cc, 256 - int(w), int(w), 0, 0)), c, w, true);
        }
    }

    static void BlendSpanMask(uint32_t* dst, int count, const uint32_t* src, const uint8_t* coverage)
    {
        MaskLoop(dst, count, src, !Keep,
                 [&](int i) { return ((src[i] >> 24) * (uint32_t(coverage[i]) + 1)) >> 8; },
                 [&](__m128i d, int i, uint32_t w0, uint32_t w1) {
                     const __m128i s = i + 1 < count ? LoadPair(src + i) : LoadOne(src[i]);
                     return MulAdd(d, s, 256 - int(w0), int(w0), 256 - int(w1), int(w1));
                 });
    }

    static void BlendPremulSpanMask(uint32_t* dst, int count, const uint32_t* src, const uint8_t* coverage)
    {
        MaskLoop(dst, count, src, !Keep,
                 [&](int i) { return ((uint32_t(coverage[i]) + 1) * (src[i] >> 24)) >> 8; },
                 [&](__m128i d, int i, uint32_t w0, uint32_t w1) {
                     const bool pair = i + 1 < count;
                     const __m128i s = pair ? LoadPair(src + i) : LoadOne(src[i]);
                     const int k0 = coverage[i] + 1, k1 = pair ? coverage[i + 1] + 1 : 0;
                     return MulAdd(d, s, 255 - int(w0), k0, 255 - int(w1), k1);
                 });
    }

    static constexpr Cy_VGSpanSlots kSlots = {
        &BlendRect, &BlendSpan, &BlendSpanOpacity, &BlendPremulSpan, &BlendPremulSpanOpacity,
        &BlendColorMask, &BlendSpanMask, &BlendPremulSpanMask, &FillRect, &CopyOpaqueSpan,
    };
};

}  // namespace

const Cy_VGSpanSlots* Cy_VGSpanSlotsSSE2(bool keepAlpha)
{
    return keepAlpha ? &Wide<true>::kSlots : &Wide<false>::kSlots;
}

#else

const Cy_VGSpanSlots* Cy_VGSpanSlotsSSE2(bool) { return nullptr; }

#endif
