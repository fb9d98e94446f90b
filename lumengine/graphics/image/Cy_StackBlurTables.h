// The stack blur's divisors as multipliers and shifts: a blur sum over a
// radius r weighs (r + 1)^2 in all, and (sum * mul[r]) >> shr[r] divides by
// it within 32 bits. The same tables are shared with the native engine's
// rasteriser; until this library reads that shared copy, it builds its own
// by the same rule, at compile time.
#pragma once

#include <cstdint>

namespace lumrt {

constexpr int kStackBlurMaxRadius = 254;

struct Cy_StackBlurTables {
    uint16_t mul[kStackBlurMaxRadius + 1];
    uint8_t shr[kStackBlurMaxRadius + 1];
};

// For each radius the largest shift whose multiplier, 2^shift / (r + 1)^2
// rounded up, stays at most 512 (radius 0: 512 and 9; radius 2: 456 and 12).
constexpr Cy_StackBlurTables MakeStackBlurTables()
{
    Cy_StackBlurTables t{};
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

inline constexpr Cy_StackBlurTables kStackBlurTables = MakeStackBlurTables();

}  // namespace lumrt
