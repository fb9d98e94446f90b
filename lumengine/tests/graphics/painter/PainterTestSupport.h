// A painter attached to a back buffer of its own, for the painter tests:
// the pixels it drew, the box of what changed, and a PNG of the buffer for
// looking at.
#pragma once

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace lumrt::painttest {

inline constexpr Cy_Colorref kWhite{255, 255, 255, 0};
inline constexpr Cy_Colorref kRed{0, 0, 255, 255};
inline constexpr Cy_Colorref kBlue{255, 0, 0, 255};

struct Canvas
{
    Cy_WindowImageBitmap bitmap;
    Cy_Painter painter;
    Cy_Colorref background;

    Canvas(int width, int height, Cy_Colorref clear = kWhite, int hasAlpha = 0) : background(clear)
    {
        bitmap.Init(width, height);
        const Cy_Rect all{0, 0, width, height};
        painter.AttachWindowBitmap(&bitmap, &all, clear, hasAlpha);
    }

    Cy_Colorref At(int x, int y) const { return Cy_Colorref::FromPixel(bitmap.bits[y * bitmap.width + x]); }

    // The smallest rectangle holding every pixel that is not the
    // background; all zeros when none changed.
    Cy_Rect Changed() const
    {
        Cy_Rect box{bitmap.width, bitmap.height, 0, 0};
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (!(At(x, y) == background)) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box.right ? box : Cy_Rect{};
    }

    // Every pixel of r exactly c, and nothing outside r changed.
    bool FilledExactly(const Cy_Rect& r, Cy_Colorref c) const
    {
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                if (!(At(x, y) == (inside ? c : background)))
                    return false;
            }
        return true;
    }

    // Writes the buffer beside the test's other output and says where.
    void WritePng(const std::string& name) const
    {
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << plat::EncodePng(bitmap.bits, bitmap.width, bitmap.height,
                                                                 bitmap.width * 4, plat::PixelOrder::BGRA, false);
        std::printf("painter scene: %s\n", path.c_str());
    }
};

}  // namespace lumrt::painttest
