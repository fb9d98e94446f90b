// A memory DC over a small bitmap for the drawing tests: what a test draws
// is read back pixel by pixel (as COLORREF or as B, G, R, A bytes) or
// written as a PNG to look at.
#pragma once

#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace gdi_fixture {

class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : width_(width), height_(height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old_ = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~MemoryCanvas() { dc.SelectObject(old_); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The B, G, R, A bytes of a pixel.
    const uint8_t* Bytes(int x, int y) const { return bitmap.GetPixels() + (size_t(y) * width_ + x) * 4; }
    COLORREF At(int x, int y) const
    {
        const uint8_t* p = Bytes(x, y);
        return RGB(p[2], p[1], p[0]);
    }
    std::vector<uint8_t> Snapshot() const
    {
        const uint8_t* p = bitmap.GetPixels();
        return std::vector<uint8_t>(p, p + size_t(width_) * height_ * 4);
    }
    // Columns and rows that hold a pixel other than the background.
    RECT InkBox(COLORREF background = RGB(255, 255, 255)) const
    {
        RECT box{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) != background) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
    // Writes the picture where the tests' pictures go (LUM_TEST_PNG_DIR,
    // else the temporary folder).
    bool SavePng(const std::string& name) const
    {
        plat::headless::Image image;
        image.width = width_;
        image.height = height_;
        image.bgra = Snapshot();
        for (size_t i = 3; i < image.bgra.size(); i += 4)
            image.bgra[i] = 255;
        const char* folder = std::getenv("LUM_TEST_PNG_DIR");
        return plat::headless::SaveImagePng(image, std::string(folder ? folder : "/tmp") + "/" + name + ".png");
    }

    CDC dc;
    CBitmap bitmap;

private:
    int width_, height_;
    CBitmap* old_ = nullptr;
};

}  // namespace gdi_fixture
