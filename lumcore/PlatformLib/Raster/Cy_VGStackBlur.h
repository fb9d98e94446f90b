// Stack blur of a 32-bit image in place: a horizontal pass over every row,
// then a vertical pass over every column. Each pass keeps, per channel, a
// running sum over 2 × radius + 1 pixels weighted 1, 2, .., radius + 1, ..,
// 2, 1 (the "stack"), adding the entering pixel and removing the leaving one
// per step, and stores (sum × mul[radius]) >> shr[radius], which divides by
// (radius + 1)² without a division. Pixels beyond the edge repeat the edge
// pixel. The radius is limited to 0..254.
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

// The blur for the processor's SIMD level (the 128-bit build on level 2).
void Cy_VGStackBlur(uint32_t* pixels, int width, int height, int radius);

// The portable build and the 128-bit build (null-safe: without SSE2 in the
// compiler the latter runs the portable one).
void StackBlur(uint32_t* pixels, int width, int height, int radius);
void StackBlurSse2(uint32_t* pixels, int width, int height, int radius);
