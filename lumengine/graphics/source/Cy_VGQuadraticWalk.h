// The walk that carries a projectively mapped value between the exact
// samples a colour source takes every block of pixels: the values follow a
// quadratic through three samples one block apart, stepped by integer
// forward differences, so a projective span costs three divisions a block
// instead of one a pixel.
#pragma once

#include <cstdint>

namespace lumrt {

struct Cy_VGQuadraticWalk {
    int64_t value = 0;
    int64_t r = 0;  // first difference
    int64_t t = 0;  // second difference

    // s0, s1, s2 are the exact values at the block's start and one and two
    // blocks on, a block being 1 << blockShift pixels (16 pixels: shift 4;
    // 4 pixels: shift 2). Seeding at offset i inside the block starts the
    // walk there.
    void Seed(int64_t s0, int64_t s1, int64_t s2, int64_t i, int blockShift)
    {
        const int64_t b = int64_t(1) << blockShift;
        r = ((8 * b - 4) * s1 - (2 * b - 1) * s2 - (6 * b - 3) * s0) >> (2 * blockShift + 2);
        t = (s0 + s2 - 2 * s1) >> (2 * blockShift);
        value = s0 + i * r + t * (i * (i - 1) / 2);
        r += i * t;
    }

    int64_t Next()
    {
        const int64_t v = value;
        value += r;
        r += t;
        return v;
    }
};

}  // namespace lumrt
