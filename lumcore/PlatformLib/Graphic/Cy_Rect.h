// Cy_Rect: an integer pixel rectangle, left, top, right, bottom, with
// right and bottom exclusive.
#pragma once

#include <cstdint>

struct Cy_Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
