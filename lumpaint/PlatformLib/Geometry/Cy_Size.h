// Cy_Size: a width and a height in whole pixels, as the canvas geometry
// hands sizes and margin pairs around.
#pragma once

#include <cstdint>

struct Cy_Size {
    int32_t cx = 0;
    int32_t cy = 0;

    constexpr Cy_Size() = default;
    constexpr Cy_Size(int32_t w, int32_t h) : cx(w), cy(h) {}
    bool operator==(const Cy_Size&) const = default;
};
