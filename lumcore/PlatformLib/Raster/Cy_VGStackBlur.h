// Stack blur in place, for the canvas effects: a 32-bit block with four
// independent channels (canvas blur), an 8-bit plane (the alpha of shadows
// and glows) and an 8-bit plane blurred only in bands along its edges (a
// glow around a solid shape). Each runs over the rows, writing back, then
// over the columns of the result.
//
// One line P[0 .. n-1] blurred with radius r gives at position k
//   S(k) = sum over j in [-r, r] of (r + 1 - |j|) × P[k + j]
// with P[0] standing in left of the line and P[n-1] right of it, stored as
// (S(k) × mul[r]) >> shr[r], which divides by (r + 1)² without a division.
// S is kept with two running sums (the falling and the rising half of the
// weights), so each output costs the same whatever the radius. The radius
// is limited to 254, where the largest sum times its multiplier still fits
// in 32 bits.
#pragma once

#include <cstdint>

struct Cy_VGStackBlurTables {
    uint16_t mul[255];
    uint8_t shr[255];
};

// For each radius the largest shift whose multiplier, rounded up from
// 2^shift / (radius + 1)², stays at most 512; sums times that multiplier
// then fit in 32 bits.
constexpr Cy_VGStackBlurTables Cy_VGInitStackBlurTables()
{
    Cy_VGStackBlurTables t{};
    for (int r = 0; r < 255; ++r) {
        const uint64_t d = uint64_t(r + 1) * uint64_t(r + 1);
        int shift = 0;
        while (((uint64_t(1) << (shift + 1)) + d - 1) / d <= 512)
            ++shift;
        t.mul[r] = uint16_t(((uint64_t(1) << shift) + d - 1) / d);
        t.shr[r] = uint8_t(shift);
    }
    return t;
}
inline constexpr Cy_VGStackBlurTables g_VGStackBlurTables = Cy_VGInitStackBlurTables();

// The four-channel blur of a block of width × height pixels, rows width
// pixels apart: the portable build and the 128-bit build (the same bytes;
// without SSE2 in the compiler the latter runs the former). A null block,
// an empty size or a radius below 1 leaves the block as it is.
void Cy_VGStackBlurRGBA(uint32_t* pixels, int width, int height, int radius);
void Cy_VGStackBlurRGBA128(uint32_t* pixels, int width, int height, int radius);

// Routines chosen once, when the library loads, by the processor's SIMD
// level; read only afterwards.
struct Cy_VGEffectFunctions {
    void (*stackBlurRGBA)(uint32_t* pixels, int width, int height, int radius);
};
extern const Cy_VGEffectFunctions g_VGEffectFunctions;

// An 8-bit plane of width × height bytes, rows ((width + 3) & ~3) bytes
// apart, blurred whole.
void Cy_VGStackBlurAlpha(uint8_t* plane, int width, int height, int radius);

// The same plane blurred only near its edges, for a ring whose inside is
// empty. With B = max(band, inner) and H the height, rows below inner or
// from H - inner on are blurred whole; other rows below B or from H - B on
// only in their first B and last B positions, the remaining rows only in
// their first inner and last inner positions, both when 2 × (r + B) < W
// (else whole). The columns follow with width and height exchanged.
// Blurred positions get exactly what the whole-line blur gives them; the
// others keep their values.
void Cy_VGStackBlurAlphaInset(uint8_t* plane, int width, int height, int radius, int inner, int band);
