// A painter over a back buffer of its own for the paint tests: cleared to
// one opaque colour, compared byte for byte with another, with the pixels
// of a colour counted and the box of what was drawn over the clear colour.
#pragma once

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

struct TiPaintBuffer {
    Cy_ObjectPtrT<Cy_Painter> painter{new Cy_Painter()};
    int width, height;
    uint32_t clear;
    // grey is the level of the opaque clear colour (0 black).
    TiPaintBuffer(int w, int h, uint8_t grey = 0)
        : width(w), height(h), clear(0xFF000000u | uint32_t(grey) * 0x010101u)
    {
        EXPECT_EQ(painter->GetWindowImageBitmap().Init(w, h), 1);
        const Cy_Rect all(0, 0, w, h);
        EXPECT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(grey, grey, grey, 255), 0), 0);
    }
    const uint32_t* Pixels() const { return painter->GetWindowImageBitmap().GetPixels(); }
    uint32_t At(int x, int y) const { return Pixels()[y * width + x]; }
    bool Same(const TiPaintBuffer& other) const
    {
        return width == other.width && height == other.height &&
               std::memcmp(Pixels(), other.Pixels(), size_t(width) * height * 4) == 0;
    }
    int Count(uint32_t colour, const Cy_Rect& in) const
    {
        int n = 0;
        for (int y = in.top; y < in.bottom; ++y)
            for (int x = in.left; x < in.right; ++x)
                n += At(x, y) == colour;
        return n;
    }
    // The bounding box of the pixels that differ from the clear colour.
    Cy_Rect Drawn() const
    {
        Cy_Rect box(width, height, 0, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != clear)
                    box = Cy_Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                  std::max(box.bottom, y + 1));
        return box.left < box.right ? box : Cy_Rect();
    }
};
