// The scene the imaging kit's picture tests draw: one made picture at 20 %,
// 100 % and 400 % side by side on the image preview's dark grey ground, in
// a band the size of a small window.
#pragma once

#include "lumimagekit/CxImage.h"

#include "lumdesignkit/controls/preview/DcImageTarget.h"
#include "lummfc/gdi/CDC.h"

#include <cstdint>
#include <string>
#include <vector>

namespace image_kit_scene {

constexpr int kBandWidth = 212, kBandHeight = 100;
constexpr COLORREF kGround = RGB(113, 113, 115);

// The size a picture side takes at a percentage, as the preview scales it.
inline int Scaled(int side, int percent) { return (side * percent + 50) / 100; }

inline void DrawBand(CDC& dc, const CxImage& image)
{
    dc.FillSolidRect(0, 0, kBandWidth, kBandHeight, kGround);
    DcImageTarget target(&dc);
    int x = 4;
    for (int percent : {20, 100, 400}) {
        const int width = Scaled(image.GetWidth(), percent), height = Scaled(image.GetHeight(), percent);
        image.Draw(target, RECT{x, 4, x + width, 4 + height});
        x += width + 8;
    }
}

// FNV-1a over the B, G, R bytes of a picture (alpha left out: screens
// need not keep it).
inline uint64_t ColourHash(const std::vector<uint8_t>& bgra)
{
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < bgra.size(); ++i) {
        if (i % 4 == 3)
            continue;
        hash = (hash ^ bgra[i]) * 1099511628211ull;
    }
    return hash;
}

}  // namespace image_kit_scene
