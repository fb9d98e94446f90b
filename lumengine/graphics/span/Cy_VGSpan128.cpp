// The 128-bit span set (SSE2): four pixels a step on a destination aligned
// to 16 bytes, the ragged head and tail going through the same kernels on a
// copy. Pixels are widened to 16-bit lanes, where every intermediate of the
// portable formulas fits:
//   1. straight blends, (s * w + d * (256 - w)) >> 8, are formed as
//      d + floor((s - d) * w / 256) from a signed 16-bit high product; a
//      copy (weight 255 where the portable set stores the source) is the
//      same formula at weight 256, and weight 0 gives d, so neither needs
//      a branch;
//   2. premultiplied sums are added with wrapping 16-bit adds: only bits 8
//      to 15 of a sum reach the pixel, as in the portable set's low byte;
//   3. the alpha union a + w - ((a * w + 255) >> 8) is computed per pixel
//      in 32-bit lanes instead of read from the table, which it equals.
// So the set gives the portable set's bytes in both formats. Groups of four
// opaque source pixels of the plain spans and of stretches of sixteen full
// covers, and stretches of sixteen full covers of an opaque colour, are
// stored without reading the destination, as long opaque stretches of
// images and shapes are common; inside mixed stretches the groups blend
// without branching on their weights, which would mispredict at every edge.
#include "graphics/span/Cy_VGSpanSets_p.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstring>

namespace lumrt {
namespace {

inline __m128i Zero() { return _mm_setzero_si128(); }
inline __m128i Set32(uint32_t v) { return _mm_set1_epi32(int(v)); }

// Products of 32-bit lanes whose values and products fit 16 bits.
inline __m128i Mul32(__m128i a, __m128i b) { return _mm_mullo_epi16(a, b); }

inline __m128i Alphas(__m128i px) { return _mm_srli_epi32(px, 24); }

// Four per-pixel values (32-bit lanes, at most 256) spread over the 16-bit
// lanes of the pixels they belong to: pixels 0 and 1 in lo, 2 and 3 in hi.
inline void Spread(__m128i w, __m128i& lo, __m128i& hi)
{
    __m128i p = _mm_packs_epi32(w, w);
    p = _mm_unpacklo_epi16(p, p);
    lo = _mm_unpacklo_epi32(p, p);
    hi = _mm_unpackhi_epi32(p, p);
}

// (s * w + d * (256 - w)) >> 8 in every byte, w2 = 2w per 16-bit lane
// (w 0..256), as d + floor((s - d) * w / 256): the signed high product of
// (s - d) * 128 and 2w, both within 16 bits.
inline __m128i Mix(__m128i d, __m128i s, __m128i wl, __m128i wh)
{
    const __m128i dl = _mm_unpacklo_epi8(d, Zero()), dh = _mm_unpackhi_epi8(d, Zero());
    const __m128i lo = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(_mm_unpacklo_epi8(s, Zero()), dl), 7), wl);
    const __m128i hi = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(_mm_unpackhi_epi8(s, Zero()), dh), 7), wh);
    return _mm_packus_epi16(_mm_add_epi16(dl, lo), _mm_add_epi16(dh, hi));
}

// ((s * k + d * (255 - w)) >> 8) & 255 in every byte, k (1..256) and w per
// pixel; k and 255 - w are spread together, one pack for both.
inline __m128i Premul(__m128i d, __m128i s, __m128i k, __m128i w)
{
    const __m128i both = _mm_packs_epi32(k, _mm_sub_epi32(Set32(255), w));
    const __m128i kk = _mm_unpacklo_epi16(both, both), mm = _mm_unpackhi_epi16(both, both);
    const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, Zero()), _mm_unpacklo_epi32(kk, kk)),
                                     _mm_mullo_epi16(_mm_unpacklo_epi8(d, Zero()), _mm_unpacklo_epi32(mm, mm)));
    const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, Zero()), _mm_unpackhi_epi32(kk, kk)),
                                     _mm_mullo_epi16(_mm_unpackhi_epi8(d, Zero()), _mm_unpackhi_epi32(mm, mm)));
    return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

// The alpha union of each pixel's opacity and its weight (0..255).
inline __m128i Union(__m128i d, __m128i w)
{
    const __m128i a = Alphas(d);
    const __m128i rounded = _mm_srli_epi32(_mm_add_epi32(Mul32(a, w), Set32(255)), 8);
    return _mm_sub_epi32(_mm_add_epi32(a, w), rounded);
}

// The alpha byte of blended pixels r over d at weights w: the union in the
// alpha format; otherwise d's own, or 255 where Copy functions store a whole
// opaque source (weight 255).
template <bool Alpha, bool Copy>
inline __m128i SetAlpha(__m128i r, __m128i d, __m128i w)
{
    const __m128i rgb = Set32(0x00FFFFFFu);
    if (Alpha)
        return _mm_or_si128(_mm_and_si128(r, rgb), _mm_slli_epi32(Union(d, w), 24));
    __m128i a = _mm_andnot_si128(rgb, d);
    if (Copy)
        a = _mm_or_si128(a, _mm_slli_epi32(_mm_cmpeq_epi32(w, Set32(255)), 24));
    return _mm_or_si128(_mm_and_si128(r, rgb), a);
}

// d where w is 0, r elsewhere.
inline __m128i KeepUnweighted(__m128i r, __m128i d, __m128i w)
{
    const __m128i none = _mm_cmpeq_epi32(w, Zero());
    return _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, r));
}

// Weight 255 (a copy) becomes 256, which the mix turns into the source.
inline __m128i CopyWeight(__m128i w) { return _mm_sub_epi32(w, _mm_cmpeq_epi32(w, Set32(255))); }

// A straight blend of s over d at weights w (0..255), whole pixels. In the
// alpha format the fourth byte becomes the union; otherwise its lane gets
// weight 0 (d's byte stays) or, where Copy functions store a whole opaque
// source, weight 256 (bit 9 of 2w, the source's 255).
template <bool Alpha, bool Copy>
inline __m128i Blend(__m128i d, __m128i s, __m128i w)
{
    __m128i wl, wh;
    Spread(_mm_slli_epi32(Copy ? CopyWeight(w) : w, 1), wl, wh);
    if (!Alpha) {
        const int16_t a = Copy ? int16_t(0x200) : int16_t(0);
        const __m128i lanes = _mm_setr_epi16(-1, -1, -1, a, -1, -1, -1, a);
        wl = _mm_and_si128(wl, lanes);
        wh = _mm_and_si128(wh, lanes);
    }
    const __m128i r = Mix(d, s, wl, wh);
    if (!Alpha)
        return r;
    return _mm_or_si128(_mm_and_si128(r, Set32(0x00FFFFFFu)), _mm_slli_epi32(Union(d, w), 24));
}

inline __m128i Load(const uint32_t* four) { return _mm_load_si128(reinterpret_cast<const __m128i*>(four)); }

// Whether all four 32-bit lanes hold v.
inline bool All(__m128i lanes, uint32_t v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(lanes, Set32(v))) == 0xFFFF; }

inline __m128i LoadCovers(const uint8_t* covers)
{
    int32_t four;
    std::memcpy(&four, covers, 4);
    const __m128i bytes = _mm_cvtsi32_si128(four);
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, Zero()), Zero());
}

inline uint32_t FourCovers(const uint8_t* covers)
{
    uint32_t four;
    std::memcpy(&four, covers, 4);
    return four;
}

// The covers of n (1..4) pixels as bytes, zero past n; exactly n bytes are
// read.
inline uint32_t ShortCovers(const uint8_t* covers, int32_t n)
{
    if (n == 4)
        return FourCovers(covers);
    uint32_t bytes = covers[0];
    if (n > 1)
        bytes |= uint32_t(covers[1]) << 8;
    if (n > 2)
        bytes |= uint32_t(covers[2]) << 16;
    return bytes;
}

// Four cover bytes as 32-bit lanes.
inline __m128i CoverLanes(uint32_t four)
{
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), Zero()), Zero());
}

// Runs kernel(d, s, covers) over count pixels, four at a time on an
// aligned destination; the head before the alignment and the tail run on a
// zero-padded copy of which only the real pixels go back. The kernel loads
// the four destination pixels from d itself, so that four copies (whole
// opaque pixels) never read them. With covers, sixteen at a time are
// looked at first: cover 0 leaves a pixel in every function, so the empty
// stretches of a shape's rows cost no load and no store, and where a full
// cover stores one colour (Fill) the full stretches are plain stores; where
// it copies an opaque source (CopyOpaque) their opaque groups are, and
// their clear groups are skipped.
template <bool Src, bool Covers, bool Fill = false, bool CopyOpaque = false, class Kernel>
inline void Run(uint32_t* dst, int32_t count, const uint32_t* src, const uint8_t* covers, Kernel kernel,
                __m128i fill = Zero())
{
    // One to three pixels, gathered into registers and scattered back
    // from them: a copy of a variable length would become a library call,
    // and single stores read back as one wide load stall the pipeline,
    // which for the few-pixel rows of glyphs and shape edges costs more
    // than the kernel. The kernel reads the destination through an aligned
    // block written with one wide store, which forwards without a stall.
    auto partial = [&](int32_t n) {
        alignas(16) uint32_t d4[4];
        auto gather = [n](const uint32_t* p) {
            if (n == 1)
                return _mm_cvtsi32_si128(int(p[0]));
            const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
            return n == 2 ? two : _mm_unpacklo_epi64(two, _mm_cvtsi32_si128(int(p[2])));
        };
        _mm_store_si128(reinterpret_cast<__m128i*>(d4), gather(dst));
        const __m128i s = Src ? gather(src) : Zero();
        __m128i v = Zero();
        if (Covers) {
            uint32_t c = covers[0];
            if (n > 1)
                c |= uint32_t(covers[1]) << 8;
            if (n > 2)
                c |= uint32_t(covers[2]) << 16;
            v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(c)), Zero()), Zero());
        }
        const __m128i r = kernel(d4, s, v);
        if (n == 1) {
            dst[0] = uint32_t(_mm_cvtsi128_si32(r));
            return;
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), r);
        if (n > 2)
            dst[2] = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(r, 8)));
    };
    auto advance = [&](int32_t n) {
        dst += n;
        count -= n;
        if (Src)
            src += n;
        if (Covers)
            covers += n;
    };
    // Four pixels, of which `empty` (a bit set) are all cover 0.
    auto four = [&](bool empty) {
        if (!empty) {
            const __m128i s = Src ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(src)) : Zero();
            const __m128i v = Covers ? LoadCovers(covers) : Zero();
            _mm_store_si128(reinterpret_cast<__m128i*>(dst), kernel(dst, s, v));
        }
        advance(4);
    };
    if (count <= 0)
        return;
    int32_t head = int32_t(((16 - (reinterpret_cast<uintptr_t>(dst) & 15)) & 15) >> 2);
    if (head > count)
        head = count;
    if (head > 0) {
        partial(head);
        advance(head);
    }
    if (Covers) {
        while (count >= 16) {
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(covers));
            const int empty = _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, Zero()));
            if (empty == 0xFFFF) {
                advance(16);
                continue;
            }
            if (Fill && _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(-1))) == 0xFFFF) {
                __m128i* out = reinterpret_cast<__m128i*>(dst);
                _mm_store_si128(out, fill);
                _mm_store_si128(out + 1, fill);
                _mm_store_si128(out + 2, fill);
                _mm_store_si128(out + 3, fill);
                advance(16);
                continue;
            }
            if (CopyOpaque && _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(-1))) == 0xFFFF) {
                const __m128i* in = reinterpret_cast<const __m128i*>(src);
                const __m128i s0 = _mm_loadu_si128(in), s1 = _mm_loadu_si128(in + 1);
                const __m128i s2 = _mm_loadu_si128(in + 2), s3 = _mm_loadu_si128(in + 3);
                // Under full covers a group of four opaque source pixels
                // is a copy and one of four clear ones leaves the pixels;
                // a source's opaque, clear and translucent stretches are
                // long, so these branches go the same way many groups in
                // a row.
                const __m128i groups[4] = {s0, s1, s2, s3};
                for (int group = 0; group < 4; ++group) {
                    const __m128i alphas = Alphas(groups[group]);
                    __m128i* out = reinterpret_cast<__m128i*>(dst);
                    if (All(alphas, 255))
                        _mm_store_si128(out, groups[group]);
                    else if (!All(alphas, 0))
                        _mm_store_si128(out, kernel(dst, groups[group], LoadCovers(covers)));
                    advance(4);
                }
                continue;
            }
            for (int group = 0; group < 4; ++group)
                four(((empty >> (4 * group)) & 15) == 15);
        }
    }
    while (count >= 4) {
        uint32_t covered = 1;
        if (Covers)
            std::memcpy(&covered, covers, 4);
        four(covered == 0);
    }
    if (count > 0)
        partial(count);
}

template <bool Alpha>
struct Wide {
    static void BlendSolidRect(uint32_t* dst, const Cy_Colorref* colour, uint32_t a, int32_t rows, int32_t cols,
                               int32_t skip)
    {
        // Every lane is (d * m + c) >> 8: the colour lanes mix at a, the
        // alpha lane loses 255 in the alpha format and is kept otherwise.
        const int16_t keep = int16_t(256 - a);
        const int16_t alphaMul = Alpha ? keep : int16_t(256);
        const int16_t alphaAdd = Alpha ? int16_t(256 * a - 255) : int16_t(0);
        const __m128i m = _mm_setr_epi16(keep, keep, keep, alphaMul, keep, keep, keep, alphaMul);
        const __m128i c = _mm_setr_epi16(int16_t(colour->blue * a), int16_t(colour->green * a),
                                         int16_t(colour->red * a), alphaAdd, int16_t(colour->blue * a),
                                         int16_t(colour->green * a), int16_t(colour->red * a), alphaAdd);
        auto kernel = [m, c](const uint32_t* dp, __m128i, __m128i) {
            const __m128i d = Load(dp);
            const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, Zero()), m), c);
            const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, Zero()), m), c);
            return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
        };
        for (int32_t y = 0; y < rows; ++y, dst += cols + skip)
            Run<false, false>(dst, cols, nullptr, nullptr, kernel);
    }

    static void BlendSpan(uint32_t* dst, int32_t count, const uint32_t* src)
    {
        Run<true, false>(dst, count, src, nullptr, [](const uint32_t* dp, __m128i s, __m128i) {
            const __m128i w = Alphas(s);
            if (All(w, 255))
                return s;
            const __m128i d = Load(dp);
            if (All(w, 0))
                return d;
            return Blend<Alpha, true>(d, s, w);
        });
    }

    static void BlendSpanOpacity(uint32_t* dst, int32_t count, const uint32_t* src, uint32_t opacity)
    {
        const __m128i k = Set32(opacity + 1);
        Run<true, false>(dst, count, src, nullptr, [k](const uint32_t* dp, __m128i s, __m128i) {
            const __m128i d = Load(dp);
            const __m128i w = _mm_srli_epi32(Mul32(Alphas(s), k), 8);
            return Blend<Alpha, false>(d, s, w);
        });
    }

    static void BlendPremulSpan(uint32_t* dst, int32_t count, const uint32_t* src)
    {
        Run<true, false>(dst, count, src, nullptr, [](const uint32_t* dp, __m128i s, __m128i) {
            const __m128i a = Alphas(s);
            if (All(a, 255))
                return s;
            const __m128i d = Load(dp);
            if (All(a, 0))
                return d;
            __m128i kl, kh;
            Spread(_mm_sub_epi32(Set32(255), a), kl, kh);
            const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, Zero()), kl), 8);
            const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, Zero()), kh), 8);
            const __m128i r = _mm_add_epi8(_mm_packus_epi16(lo, hi), s);
            return KeepUnweighted(SetAlpha<Alpha, true>(r, d, a), d, a);
        });
    }

    static void BlendPremulSpanOpacity(uint32_t* dst, int32_t count, const uint32_t* src, uint32_t opacity)
    {
        const __m128i k = Set32(opacity + 1);
        Run<true, false>(dst, count, src, nullptr, [k](const uint32_t* dp, __m128i s, __m128i) {
            const __m128i d = Load(dp);
            const __m128i w = _mm_srli_epi32(Mul32(Alphas(s), k), 8);
            return KeepUnweighted(SetAlpha<Alpha, false>(Premul(d, s, k, w), d, w), d, w);
        });
    }

    // One colour over covers v (32-bit lanes, 0..255): an opaque colour
    // weighs each cover as it is, another one by its alpha first.
    // Covers come as four bytes; in the format without alpha an opaque
    // colour spreads them to the 16-bit lanes straight from the bytes,
    // Blend's weights and lanes for four pixels in fewer steps.
    struct Solid {
        __m128i c, ca, c16;
        bool opaque;
        explicit Solid(const Cy_Colorref& colour)
            : c(Set32(colour.Pixel())), ca(Set32(colour.alpha)), c16(_mm_unpacklo_epi8(c, Zero())),
              opaque(colour.alpha == 255)
        {
        }
        __m128i operator()(__m128i d, uint32_t covers) const
        {
            if (!Alpha && opaque)
                return OpaqueNoAlpha(d, covers);
            const __m128i v = CoverLanes(covers);
            if (opaque)
                return Blend<Alpha, true>(d, c, v);
            return Blend<Alpha, false>(d, c, _mm_srli_epi32(Mul32(ca, _mm_add_epi32(v, Set32(1))), 8));
        }
        // Blend<false, true>(d, c, covers): weight 255 is a copy (256, and
        // the source's alpha byte), other weights keep d's alpha byte.
        __m128i OpaqueNoAlpha(__m128i d, uint32_t covers) const
        {
            __m128i w = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(covers)), Zero());
            w = _mm_slli_epi16(_mm_sub_epi16(w, _mm_cmpeq_epi16(w, _mm_set1_epi16(255))), 1);
            w = _mm_unpacklo_epi16(w, w);
            const __m128i lanes = _mm_setr_epi16(-1, -1, -1, 0x200, -1, -1, -1, 0x200);
            const __m128i wl = _mm_and_si128(_mm_unpacklo_epi32(w, w), lanes);
            const __m128i wh = _mm_and_si128(_mm_unpackhi_epi32(w, w), lanes);
            const __m128i dl = _mm_unpacklo_epi8(d, Zero()), dh = _mm_unpackhi_epi8(d, Zero());
            const __m128i lo = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(c16, dl), 7), wl);
            const __m128i hi = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(c16, dh), 7), wh);
            return _mm_packus_epi16(_mm_add_epi16(dl, lo), _mm_add_epi16(dh, hi));
        }
    };

    static void BlendSolidCovers(uint32_t* dst, int32_t count, const Cy_Colorref* colour, const uint8_t* covers)
    {
        const __m128i c = Set32(colour->Pixel());
        if (colour->alpha == 255) {
            auto kernel = [c](const uint32_t* dp, __m128i, __m128i v) {
                const __m128i d = Load(dp);
                return Blend<Alpha, true>(d, c, v);
            };
            Run<false, true, true>(dst, count, nullptr, covers, kernel, c);
            return;
        }
        const __m128i ca = Set32(colour->alpha);
        Run<false, true>(dst, count, nullptr, covers, [c, ca](const uint32_t* dp, __m128i, __m128i v) {
            const __m128i d = Load(dp);
            const __m128i w = _mm_srli_epi32(Mul32(ca, _mm_add_epi32(v, Set32(1))), 8);
            return Blend<Alpha, false>(d, c, w);
        });
    }

    // Rows of at most sixteen pixels (a glyph's) take no alignment: up to
    // four pixels are one group, read and written whole where the row has
    // room; longer rows are groups of four from the left and a last group
    // ending on the last pixel, with the covers it shares with the group
    // before set to 0, stored first so that the earlier group's pixels
    // win. All groups of a row are read before any is written, so no read
    // waits on a store. Other rows go through BlendSolidCovers.
    static void BlendSolidCoverRows(uint32_t* dst, int32_t stride, int32_t count, int32_t rows, int32_t room,
                                    const Cy_Colorref* colour, const uint8_t* covers, int32_t coverStride)
    {
        if (count > 16 || (count < 4 && room < 4)) {
            for (int32_t y = 0; y < rows; ++y, dst += stride, covers += coverStride)
                BlendSolidCovers(dst, count, colour, covers);
            return;
        }
        const Solid solid(*colour);
        if (count <= 4) {
            for (int32_t y = 0; y < rows; ++y, dst += stride, covers += coverStride) {
                __m128i* p = reinterpret_cast<__m128i*>(dst);
                const __m128i d = _mm_loadu_si128(p);
                _mm_storeu_si128(p, solid(d, ShortCovers(covers, count)));
            }
            return;
        }
        switch ((count + 3) >> 2) {
        case 2:
            return GroupRows<2>(dst, stride, count, rows, solid, covers, coverStride);
        case 3:
            return GroupRows<3>(dst, stride, count, rows, solid, covers, coverStride);
        default:
            return GroupRows<4>(dst, stride, count, rows, solid, covers, coverStride);
        }
    }

    // Rows of 4 x (Groups - 1) + 1 to 4 x Groups pixels.
    template <int Groups>
    static void GroupRows(uint32_t* dst, int32_t stride, int32_t count, int32_t rows, const Solid& solid,
                          const uint8_t* covers, int32_t coverStride)
    {
        const int32_t last = count - 4;
        const uint32_t fresh = 0xFFFFFFFFu << (8 * (4 * Groups - count));
        for (int32_t y = 0; y < rows; ++y, dst += stride, covers += coverStride) {
            __m128i d[Groups - 1];
            for (int g = 0; g < Groups - 1; ++g)
                d[g] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * g));
            __m128i* tail = reinterpret_cast<__m128i*>(dst + last);
            const __m128i r = solid(_mm_loadu_si128(tail), FourCovers(covers + last) & fresh);
            for (int g = 0; g < Groups - 1; ++g)
                d[g] = solid(d[g], FourCovers(covers + 4 * g));
            _mm_storeu_si128(tail, r);
            for (int g = 0; g < Groups - 1; ++g)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * g), d[g]);
        }
    }

    static void BlendSpanCovers(uint32_t* dst, int32_t count, const uint32_t* src, const uint8_t* covers)
    {
        Run<true, true, false, true>(dst, count, src, covers, [](const uint32_t* dp, __m128i s, __m128i v) {
            const __m128i w = _mm_srli_epi32(Mul32(Alphas(s), _mm_add_epi32(v, Set32(1))), 8);
            const __m128i d = Load(dp);
            return Blend<Alpha, true>(d, s, w);
        });
    }

    static void BlendPremulSpanCovers(uint32_t* dst, int32_t count, const uint32_t* src, const uint8_t* covers)
    {
        Run<true, true, false, true>(dst, count, src, covers, [](const uint32_t* dp, __m128i s, __m128i v) {
            const __m128i k = _mm_add_epi32(v, Set32(1));
            const __m128i w = _mm_srli_epi32(Mul32(Alphas(s), k), 8);
            const __m128i d = Load(dp);
            return KeepUnweighted(SetAlpha<Alpha, true>(Premul(d, s, k, w), d, w), d, w);
        });
    }

    static constexpr Cy_VGSpanFunctions kSet = {BlendSolidRect,  BlendSpan,       BlendSpanOpacity,
                                                BlendPremulSpan, BlendPremulSpanOpacity, BlendSolidCovers,
                                                BlendSpanCovers, BlendPremulSpanCovers,   BlendSolidCoverRows};
};

}  // namespace

const Cy_VGSpanFunctions* CyVGSpanSet128(bool hasAlpha)
{
    return hasAlpha ? &Wide<true>::kSet : &Wide<false>::kSet;
}

}  // namespace lumrt

#else

namespace lumrt {

const Cy_VGSpanFunctions* CyVGSpanSet128(bool) { return nullptr; }

}  // namespace lumrt

#endif
