// The portable builds of the span routines: level 0 (plain integers)
// and level 1 (the packed-integer formulas, computed here lane by lane).
// Both levels blend the colour bytes alike; they differ in the alpha byte:
//   1. Level 0, opaque mode: the alpha byte changes only where a whole
//      source word is copied.
//   2. Level 1, opaque mode: the alpha byte goes through the colour formula
//      like the other three.
//   3. Keep-alpha mode, both levels, every slot: the alpha byte becomes
//      g_VGAlphaTable.entry[dA][w], so an opaque pixel stays opaque.
// and in three details: level 1 adds with saturation in the premultiplied
// routines where level 0 keeps the low 8 bits, and level 1 in keep-alpha
// mode blends every pixel of slots 7 and 8, weights 0 and 255 included.
#include "PlatformLib/Raster/Cy_VGSpanBuilds_p.h"

#include <algorithm>
#include <cstring>

namespace {

inline uint32_t Byte(uint32_t word, int i) { return (word >> (8 * i)) & 255u; }

// L(d, s, w) = (d * (256 - w) + s * w) >> 8.
inline uint32_t Lerp(uint32_t d, uint32_t s, uint32_t w) { return (d * (256 - w) + s * w) >> 8; }

void FillRect(uint32_t* dst, uint32_t colour, int rows, int run, int skip)
{
    for (int y = 0; y < rows; ++y, dst += run + skip)
        std::fill(dst, dst + run, colour);
}

template <int Level, bool Keep>
struct Build {
    // Alpha byte of a pixel blended at weight w by the straight formula.
    static uint32_t StraightAlpha(uint32_t d, uint32_t s, uint32_t w)
    {
        if (Keep)
            return g_VGAlphaTable.entry[Byte(d, 3)][w];
        if (Level == 0)
            return Byte(d, 3);
        return Lerp(Byte(d, 3), Byte(s, 3), w);
    }

    static uint32_t Straight(uint32_t d, uint32_t s, uint32_t w)
    {
        uint32_t out = StraightAlpha(d, s, w) << 24;
        for (int i = 0; i < 3; ++i)
            out |= Lerp(Byte(d, i), Byte(s, i), w) << (8 * i);
        return out;
    }

    static uint32_t Clamp(uint32_t v) { return Level == 0 ? (v & 255u) : (v > 255u ? 255u : v); }

    // Slot 4: ((d * (255 - w)) >> 8) + s.
    static uint32_t PremulAdd(uint32_t d, uint32_t s, uint32_t w)
    {
        uint32_t out = 0;
        for (int i = 0; i < 3; ++i)
            out |= Clamp(((Byte(d, i) * (255 - w)) >> 8) + Byte(s, i)) << (8 * i);
        uint32_t a;
        if (Keep)
            a = g_VGAlphaTable.entry[Byte(d, 3)][w];
        else if (Level == 0)
            a = Byte(d, 3);
        else
            a = Clamp(((Byte(d, 3) * (255 - w)) >> 8) + Byte(s, 3));
        return out | (a << 24);
    }

    // Slots 5 and 8: (k * s + d * (255 - w)) >> 8, the source being
    // premultiplied already.
    static uint32_t PremulScaled(uint32_t d, uint32_t s, uint32_t k, uint32_t w)
    {
        uint32_t out = 0;
        for (int i = 0; i < 3; ++i)
            out |= Clamp((k * Byte(s, i) + Byte(d, i) * (255 - w)) >> 8) << (8 * i);
        uint32_t a;
        if (Keep)
            a = g_VGAlphaTable.entry[Byte(d, 3)][w];
        else if (Level == 0)
            a = Byte(d, 3);
        else
            a = Clamp((k * Byte(s, 3) + Byte(d, 3) * (255 - w)) >> 8);
        return out | (a << 24);
    }

    static void BlendRect(uint32_t* dst, const uint32_t* colour, int weight, int rows, int run, int skip)
    {
        const uint32_t c = *colour;
        const uint32_t w = uint32_t(weight);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < run; ++x, ++dst) {
                const uint32_t d = *dst;
                uint32_t out = 0;
                for (int i = 0; i < 3; ++i)
                    out |= Lerp(Byte(d, i), Byte(c, i), w) << (8 * i);
                uint32_t a;
                if (Keep)
                    a = g_VGAlphaTable.entry[Byte(d, 3)][w];
                else if (Level == 0)
                    a = Byte(d, 3);
                else
                    a = Lerp(Byte(d, 3), Byte(c, 3), w);
                *dst = out | (a << 24);
            }
            dst += skip;
        }
    }

    static void BlendSpan(uint32_t* dst, int count, const uint32_t* src)
    {
        for (int x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t w = s >> 24;
            if (w == 255)
                dst[x] = s;
            else if (w != 0)
                dst[x] = Straight(dst[x], s, w);
        }
    }

    static void CopyOpaqueSpan(uint32_t* dst, int count, const uint32_t* src)
    {
        std::memcpy(dst, src, size_t(count) * sizeof(uint32_t));
    }

    static void BlendSpanOpacity(uint32_t* dst, int count, const uint32_t* src, int opacity)
    {
        const uint32_t k = uint32_t(opacity) + 1;
        for (int x = 0; x < count; ++x) {
            const uint32_t w = (k * (src[x] >> 24)) >> 8;
            if (w != 0)
                dst[x] = Straight(dst[x], src[x], w);
        }
    }

    static void BlendPremulSpan(uint32_t* dst, int count, const uint32_t* src)
    {
        for (int x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t w = s >> 24;
            if (w == 255)
                dst[x] = s;
            else if (w != 0)
                dst[x] = PremulAdd(dst[x], s, w);
        }
    }

    static void BlendPremulSpanOpacity(uint32_t* dst, int count, const uint32_t* src, int opacity)
    {
        const uint32_t k = uint32_t(opacity) + 1;
        for (int x = 0; x < count; ++x) {
            const uint32_t w = (k * (src[x] >> 24)) >> 8;
            if (w != 0)
                dst[x] = PremulScaled(dst[x], src[x], k, w);
        }
    }

    static void BlendColorMask(uint32_t* dst, int count, const uint32_t* colour, const uint8_t* coverage)
    {
        const uint32_t c = *colour;
        const uint32_t cA = c >> 24;
        if (cA == 255) {
            for (int x = 0; x < count; ++x) {
                const uint32_t w = coverage[x];
                if (w == 255)
                    dst[x] = c;
                else if (w != 0)
                    dst[x] = Straight(dst[x], c, w);
            }
            return;
        }
        for (int x = 0; x < count; ++x) {
            const uint32_t w = (cA * (uint32_t(coverage[x]) + 1)) >> 8;
            if (w != 0)
                dst[x] = Straight(dst[x], c, w);
        }
    }

    // Level 1 in keep-alpha mode has no shortcuts in slots 7 and 8.
    static constexpr bool kShortcuts = !(Level == 1 && Keep);

    static void BlendSpanMask(uint32_t* dst, int count, const uint32_t* src, const uint8_t* coverage)
    {
        for (int x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t w = ((s >> 24) * (uint32_t(coverage[x]) + 1)) >> 8;
            if (kShortcuts && w == 255)
                dst[x] = s;
            else if (!kShortcuts || w != 0)
                dst[x] = Straight(dst[x], s, w);
        }
    }

    static void BlendPremulSpanMask(uint32_t* dst, int count, const uint32_t* src, const uint8_t* coverage)
    {
        for (int x = 0; x < count; ++x) {
            const uint32_t s = src[x];
            const uint32_t k = uint32_t(coverage[x]) + 1;
            const uint32_t w = (k * (s >> 24)) >> 8;
            if (kShortcuts && w == 255)
                dst[x] = s;
            else if (!kShortcuts || w != 0)
                dst[x] = PremulScaled(dst[x], s, k, w);
        }
    }

    static constexpr Cy_VGSpanSlots kSlots = {
        &BlendRect, &BlendSpan, &BlendSpanOpacity, &BlendPremulSpan,
        &BlendPremulSpanOpacity, &BlendColorMask, &BlendSpanMask, &BlendPremulSpanMask, &FillRect,
        &CopyOpaqueSpan,
    };
};

}  // namespace

const Cy_VGSpanSlots& Cy_VGSpanSlotsPortable(int level, bool keepAlpha)
{
    if (level == 0)
        return keepAlpha ? Build<0, true>::kSlots : Build<0, false>::kSlots;
    return keepAlpha ? Build<1, true>::kSlots : Build<1, false>::kSlots;
}
