// A painter over a white back buffer for the painter tests, with what a
// test needs to read back: the ink of a pixel (0 untouched, 255 fully
// painted in black), the box of everything painted, and a PNG of it.
#pragma once

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "platform/image/PngWrite.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace lumrt::test {

inline constexpr Cy_Colorref kInk{0, 0, 0, 255};

struct PainterCanvas
{
    Cy_WindowImageBitmap bitmap;
    Cy_Painter painter;

    explicit PainterCanvas(int width = 64, int height = 64)
    {
        bitmap.Init(width, height);
        const Cy_Rect all{0, 0, width, height};
        painter.AttachWindowBitmap(&bitmap, &all, Cy_Colorref{255, 255, 255, 255}, 0);
    }

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    uint32_t Pixel(int x, int y) const { return bitmap.bits[size_t(y) * size_t(bitmap.width) + size_t(x)]; }
    // 255 minus the blue channel: how much black went on.
    int Ink(int x, int y) const { return 255 - int(Pixel(x, y) & 0xFF); }

    std::vector<uint32_t> Pixels() const
    {
        return std::vector<uint32_t>(bitmap.bits, bitmap.bits + size_t(bitmap.width) * size_t(bitmap.height));
    }

    // The box of inked pixels, right and bottom exclusive; all zero when
    // nothing was drawn.
    Cy_Rect InkBox(int threshold = 1) const
    {
        Cy_Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (Ink(x, y) >= threshold) {
                    box.left = std::min(box.left, x), box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
                }
        return box.left == INT32_MAX ? Cy_Rect{} : box;
    }

    void Save(const std::string& path) const
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << plat::EncodePng(bitmap.bits, bitmap.width, bitmap.height, bitmap.width * 4, plat::PixelOrder::BGRA,
                               false);
    }
};

// Sets the painter's transform to the matrix (sx, shy, shx, sy, tx, ty)
// and classifies it.
inline void SetTransform(Cy_Painter& p, double sx, double shy, double shx, double sy, double tx, double ty)
{
    Cy_VGTransform t;
    t.sx = sx, t.shy = shy, t.shx = shx, t.sy = sy, t.tx = tx, t.ty = ty;
    t.Normalize();
    p.transform = t;
}

}  // namespace lumrt::test
