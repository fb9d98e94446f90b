// Cy_Colorref: one 32-bit colour held by value, bytes in memory order blue,
// green, red, alpha, so that read as a little-endian word it is 0xAARRGGBB
// and can be stored into a back-buffer pixel as it is. Alpha 255 is opaque,
// 0 fully transparent.
#pragma once

#include <cstdint>

struct Cy_Colorref {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    constexpr Cy_Colorref() = default;
    constexpr Cy_Colorref(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : b(blue), g(green), r(red), a(alpha)
    {
    }
    static constexpr Cy_Colorref FromValue(uint32_t argb)
    {
        return Cy_Colorref(uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24));
    }

    constexpr uint32_t GetValue() const
    {
        return uint32_t(b) | (uint32_t(g) << 8) | (uint32_t(r) << 16) | (uint32_t(a) << 24);
    }
    constexpr void SetValue(uint32_t argb) { *this = FromValue(argb); }
    bool operator==(const Cy_Colorref&) const = default;
};

static_assert(sizeof(Cy_Colorref) == 4, "a colour is one 32-bit word");
