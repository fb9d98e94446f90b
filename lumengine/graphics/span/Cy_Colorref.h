// The colour value of the runtime's renderer and the pixel layout it
// shares with every target bitmap: four bytes blue, green, red, alpha in
// memory order (a 32-bit top-down device-independent bitmap's order), so a
// colour is stored into a pixel unchanged and an opaque fill is a plain
// 32-bit store.
#pragma once

#include <bit>
#include <cstdint>

namespace lumrt {

struct alignas(4) Cy_Colorref {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t alpha = 0;

    // The pixel word with the same four bytes.
    constexpr uint32_t Pixel() const { return std::bit_cast<uint32_t>(*this); }
    static constexpr Cy_Colorref FromPixel(uint32_t word) { return std::bit_cast<Cy_Colorref>(word); }

    friend bool operator==(const Cy_Colorref&, const Cy_Colorref&) = default;
};
static_assert(sizeof(Cy_Colorref) == 4);

// The bytes of a pixel word (little-endian hosts: byte i is bits 8i..8i+7).
inline constexpr int kPixelBlue = 0;
inline constexpr int kPixelGreen = 1;
inline constexpr int kPixelRed = 2;
inline constexpr int kPixelAlpha = 3;

inline constexpr uint32_t CyPixelByte(uint32_t pixel, int index) { return (pixel >> (8 * index)) & 255u; }
inline constexpr uint32_t CyPixelAlpha(uint32_t pixel) { return pixel >> 24; }

}  // namespace lumrt
