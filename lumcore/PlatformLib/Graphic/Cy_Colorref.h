// Cy_Colorref: one 32-bit colour as drawing code reads it, bytes in memory
// order blue, green, red, alpha; read as a little-endian word it is
// 0xAARRGGBB. Alpha 255 is opaque.
#pragma once

#include <cstdint>

struct Cy_Colorref {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    uint32_t GetValue() const
    {
        return uint32_t(b) | (uint32_t(g) << 8) | (uint32_t(r) << 16) | (uint32_t(a) << 24);
    }
    void SetValue(uint32_t argb)
    {
        b = uint8_t(argb);
        g = uint8_t(argb >> 8);
        r = uint8_t(argb >> 16);
        a = uint8_t(argb >> 24);
    }
    bool operator==(const Cy_Colorref&) const = default;
};

static_assert(sizeof(Cy_Colorref) == 4, "a colour is one 32-bit word");
