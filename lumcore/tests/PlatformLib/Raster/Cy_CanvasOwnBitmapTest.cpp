// Canvas bitmap sizing per format, allocation and its lock state, creating
// and filling, and box resampling down, up and at the same size.
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CanvasOwnBitmap, SetFormatSizesByFormat)
{
    struct Row {
        int w, h, format, width, height, rowLength, size;
    };
    const Row rows[] = {
        {0, 0, 4, 1, 1, 4, 4},
        {3, 2, 2, 3, 2, 8, 16},
        {5, 1, 3, 5, 1, 16, 16},
        {5, 1, 1, 5, 1, 8, 8},
        {4, 3, 2, 4, 3, 8, 24},
        {-7, 2, 4, 1, 2, 4, 8},
    };
    for (const Row& r : rows) {
        Cy_CanvasOwnBitmap b;
        EXPECT_TRUE(b.SetFormat(r.w, r.h, r.format));
        EXPECT_EQ(b.width, r.width);
        EXPECT_EQ(b.height, r.height);
        EXPECT_EQ(b.rowLength, r.rowLength) << r.w << "x" << r.h << " format " << r.format;
        EXPECT_EQ(b.size, r.size);
    }
}

TEST(CanvasOwnBitmap, AllocationAndLockState)
{
    Cy_CanvasOwnBitmap b;
    ASSERT_TRUE(b.SetFormat(8, 8, 4));
    b.AllocPixels();
    ASSERT_NE(b.pixels, nullptr);
    EXPECT_TRUE(b.ownsPixels);
    EXPECT_EQ(b.LockState(), 0x21u);
    uint8_t* first = b.pixels;
    b.AllocPixels();  // has pixels: nothing changes
    EXPECT_EQ(b.pixels, first);
    EXPECT_FALSE(b.SetFormat(8, 8, 4));  // same size and format keeps them
    EXPECT_EQ(b.pixels, first);
    EXPECT_TRUE(b.SetFormat(8, 9, 4));
    EXPECT_EQ(b.pixels, nullptr);
    EXPECT_EQ(b.LockState(), 0x20u);

    // Too large to allocate: sized, recorded, without pixels.
    Cy_CanvasOwnBitmap huge;
    ASSERT_TRUE(huge.SetFormat(2000000000, 2000000000, 4));
    EXPECT_GT(huge.size, Cy_CanvasOwnBitmap::kMaxSize);
    huge.AllocPixels();
    EXPECT_EQ(huge.pixels, nullptr);
    EXPECT_EQ(huge.LockState(), 0x21u);
}

// A frame given back while an image source draws it keeps its pixels until
// that drawing ends; an ordinary use never frees them.
TEST(CanvasOwnBitmap, FrameReleasedWhileInUseIsFreedByUnlock)
{
    Cy_RawImage frame;
    EXPECT_EQ(frame.LockState(), 0x22u);
    ASSERT_TRUE(frame.Create(4, 4, 4, 0));
    EXPECT_EQ(frame.LockState(), 0x21u);
    frame.MarkInUse();
    EXPECT_FALSE(frame.Unlock());
    EXPECT_NE(frame.pixels, nullptr);
    EXPECT_EQ(frame.LockState(), 0x21u);

    frame.MarkInUse();
    EXPECT_EQ(frame.LockState(), 0x11u);
    // What giving the image back does to a frame in use.
    EXPECT_EQ(frame.UpdateLockState(0x0D, Cy_RawImage::kLockReleaseRequested), 0x12u);
    EXPECT_NE(frame.pixels, nullptr);
    EXPECT_TRUE(frame.Unlock());
    EXPECT_EQ(frame.pixels, nullptr);
    EXPECT_EQ(frame.LockState(), 0x22u);

    EXPECT_EQ(frame.FrameRect(), Cy_Rect(0, 0, 4, 4));
    frame.clipRect = std::make_unique<Cy_Rect>(1, 1, 3, 2);
    EXPECT_EQ(frame.FrameRect(), Cy_Rect(1, 1, 3, 2));
}

TEST(CanvasOwnBitmap, CreateFills)
{
    Cy_CanvasOwnBitmap b;
    ASSERT_TRUE(b.Create(10, 10, 1, 0));
    EXPECT_EQ(b.rowLength, 12);
    ASSERT_EQ(b.size, 120);
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(b.pixels[i], 0) << i;
    b.pixels[5] = 9;
    EXPECT_FALSE(b.Create(10, 10, 1, 0));  // no change: not refilled
    EXPECT_EQ(b.pixels[5], 9);

    Cy_CanvasOwnBitmap c;
    ASSERT_TRUE(c.Create(32, 32, 4, 256));
    EXPECT_EQ(c.size, 4096);
    EXPECT_NE(c.pixels, nullptr);
}

// The alpha bytes land at (margin x, margin y) of a plane whose rows are
// padded for the margins on both sides; the margins and the padding keep
// their bytes.
TEST(CanvasOwnBitmap, ExtractAlphaIntoPlaneWithMargins)
{
    Cy_CanvasOwnBitmap b;
    ASSERT_TRUE(b.Create(3, 2, 4, 256));
    const uint32_t words[] = {0x11AABBCC, 0x22000000, 0x33FFFFFF, 0x44000000, 0x00FFFFFF, 0xFF000000};
    std::memcpy(b.pixels, words, sizeof words);

    struct Row {
        int marginX, marginY, stride;
    };
    for (const Row& r : {Row{0, 0, 4}, Row{1, 2, 8}, Row{3, 1, 12}}) {
        SCOPED_TRACE(r.marginX);
        std::vector<uint8_t> plane(size_t(r.stride) * (2 + 2 * r.marginY), 0x77);
        b.ExtractAlpha(plane.data(), r.marginX, r.marginY);
        for (int y = 0; y < 2 + 2 * r.marginY; ++y)
            for (int x = 0; x < r.stride; ++x) {
                const int bx = x - r.marginX, by = y - r.marginY;
                const bool inside = bx >= 0 && bx < 3 && by >= 0 && by < 2;
                EXPECT_EQ(plane[size_t(y * r.stride + x)], inside ? words[by * 3 + bx] >> 24 : 0x77u) << x << "," << y;
            }
    }

    // Only a 32-bit bitmap has alpha bytes to give.
    Cy_CanvasOwnBitmap mask;
    ASSERT_TRUE(mask.Create(3, 2, 1, 9));
    std::vector<uint8_t> plane(8, 0x77);
    mask.ExtractAlpha(plane.data(), 0, 0);
    EXPECT_EQ(plane, std::vector<uint8_t>(8, 0x77));
}

std::vector<uint8_t> Pixels(std::initializer_list<uint32_t> words)
{
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        for (int b = 0; b < 4; ++b)
            out.push_back(uint8_t(w >> (8 * b)));
    return out;
}

uint32_t At(const Cy_CanvasOwnBitmap& b, int x, int y)
{
    uint32_t w;
    std::memcpy(&w, b.pixels + y * b.rowLength + x * 4, 4);
    return w;
}

TEST(Resample, ReduceEnlargeAndCopy)
{
    // 4 x 4 to 2 x 2: each 2 x 2 block averaged, every byte on its own.
    const auto src = Pixels({0x00000000, 0x04080C10, 0xFF000000, 0xFF000004,  //
                             0x08101820, 0x0C182430, 0xFF000008, 0xFF00000C,  //
                             0x10203040, 0x10203040, 0x00FF0000, 0x00FF0000,  //
                             0x10203040, 0x10203044, 0x00FF0000, 0x00FF0000});
    auto half = Cy_VGResampleBitmap(src.data(), 4, 4, 16, 2, 2);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->format, 4);
    EXPECT_EQ(At(*half, 0, 0), 0x060C1218u);
    EXPECT_EQ(At(*half, 1, 0), 0xFF000006u);
    EXPECT_EQ(At(*half, 0, 1), 0x10203041u);
    EXPECT_EQ(At(*half, 1, 1), 0x00FF0000u);

    // 2 x 1 to 4 x 1: columns duplicated.
    const auto two = Pixels({0x11223344, 0x55667788});
    auto wide = Cy_VGResampleBitmap(two.data(), 2, 1, 8, 4, 1);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(At(*wide, 0, 0), 0x11223344u);
    EXPECT_EQ(At(*wide, 1, 0), 0x11223344u);
    EXPECT_EQ(At(*wide, 2, 0), 0x55667788u);
    EXPECT_EQ(At(*wide, 3, 0), 0x55667788u);

    // Same size: unchanged (rows of the source may be padded).
    std::vector<uint8_t> padded(3 * 20);
    for (size_t i = 0; i < padded.size(); ++i)
        padded[i] = uint8_t(i * 7 + 3);
    auto same = Cy_VGResampleBitmap(padded.data(), 4, 3, 20, 4, 3);
    ASSERT_NE(same, nullptr);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(std::memcmp(same->pixels + y * 16, padded.data() + y * 20, 16), 0) << y;

    // A requested side of 0 gives 1: the whole source averaged.
    auto one = Cy_VGResampleBitmap(two.data(), 2, 1, 8, 0, 0);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->width, 1);
    EXPECT_EQ(one->height, 1);
    EXPECT_EQ(At(*one, 0, 0), 0x33445566u);
}

TEST(Resample, OutOfRange)
{
    const auto two = Pixels({0x11223344, 0x55667788});
    EXPECT_EQ(Cy_VGResampleBitmap(two.data(), 2, 1, 8, 600, 1), nullptr);  // 300 times wider
    EXPECT_NE(Cy_VGResampleBitmap(two.data(), 2, 1, 8, 512, 1), nullptr);
    EXPECT_EQ(Cy_VGResampleBitmap(two.data(), 0, 1, 8, 4, 4), nullptr);
    EXPECT_EQ(Cy_VGResampleBitmap(nullptr, 2, 1, 8, 4, 4), nullptr);
    EXPECT_EQ(Cy_VGResampleBitmap(two.data(), 2, 1, 4, 4, 4), nullptr);  // rows shorter than the width
    // Odd ratios never read past the source.
    std::vector<uint8_t> src(7 * 5 * 4, 200);
    for (int w : {1, 2, 3, 6, 9, 13, 100})
        for (int h : {1, 4, 7, 11}) {
            auto r = Cy_VGResampleBitmap(src.data(), 7, 5, 28, w, h);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->pixels[0], 200) << w << "x" << h;
        }
}

}  // namespace
