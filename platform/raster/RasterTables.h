// The constant tables both engines' rasterisers share, built at compile
// time so that no thread ever sees one half filled and both engines blend
// and blur with the same bytes:
//   1. the alpha union of two opacities, entry[a][b] = a + b - ((a * b + 255) >> 8),
//      the opacity of a pixel of opacity a after something of weight b was
//      laid over it (the product rounded up, so entry[a][255] is 255);
//   2. the stack blur's multipliers and shifts, which divide a blur sum by
//      (radius + 1)^2 as (sum * mul[radius]) >> shr[radius].
// Header only: each library that reads the alpha table keeps one instance
// of it in its own data (constinit from MakeAlphaUnionTable), so the
// 64 KB are evaluated once per library rather than in every file.
#pragma once

#include <cstdint>

namespace plat::raster {

struct alignas(64) AlphaUnionTable {
    uint8_t entry[256][256];
};

// Walks each row a with a running value that starts at 255 and grows by a
// per column, so that no entry needs a multiplication (the compile-time
// evaluation stays within the compilers' step limits).
constexpr AlphaUnionTable MakeAlphaUnionTable()
{
    AlphaUnionTable table{};
    for (uint32_t a = 0; a < 256; ++a) {
        uint32_t running = 255;  // 255 + a * b, formed in 32 bits: 65,280 passes 16
        for (uint32_t b = 0; b < 256; ++b) {
            table.entry[a][b] = uint8_t(a + b - (running >> 8));
            running += a;
        }
    }
    return table;
}

// The largest sums are those of radius 254 over 8-bit values; times their
// multiplier they stay within 32 bits.
constexpr int kStackBlurMaxRadius = 254;

struct StackBlurTables {
    uint16_t mul[kStackBlurMaxRadius + 1];
    uint8_t shr[kStackBlurMaxRadius + 1];
};

// For each radius the largest shift whose multiplier, 2^shift / (radius + 1)^2
// rounded up, stays at most 512 (radius 0: 512 and 9, radius 2: 456 and 12).
constexpr StackBlurTables MakeStackBlurTables()
{
    StackBlurTables t{};
    for (int r = 0; r <= kStackBlurMaxRadius; ++r) {
        const uint64_t d = uint64_t(r + 1) * uint64_t(r + 1);
        int shift = 0;
        while (((uint64_t(1) << (shift + 1)) + d - 1) / d <= 512)
            ++shift;
        t.mul[r] = uint16_t(((uint64_t(1) << shift) + d - 1) / d);
        t.shr[r] = uint8_t(shift);
    }
    return t;
}
inline constexpr StackBlurTables kStackBlurTables = MakeStackBlurTables();

}  // namespace plat::raster
