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

#include "platform/raster/RasterTables.h"

#include <cstdint>

// The published multipliers and shifts, shared with the runtime engine.
using Cy_VGStackBlurTables = plat::raster::StackBlurTables;
inline constexpr const Cy_VGStackBlurTables& g_VGStackBlurTables = plat::raster::kStackBlurTables;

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
