// Drawing: the image stretched into the destination by nearest pixel, byte
// for byte, blended by its alpha exactly as the framework's AlphaBlend
// blends a premultiplied bitmap, and nothing drawn outside the rectangle.
#include "lumimagekit/CxImage.h"

#include "lummfc/gdi/CDC.h"
#include "platform/image/ImageCodecs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace cx_image_draw_test {

// An image of the given B, G, R, A pixels, through PNG bytes.
void MakeImage(CxImage& image, int width, int height, const std::vector<uint8_t>& bgra)
{
    cy_image::EncodeSource source;
    source.width = width;
    source.height = height;
    source.bgra = bgra;
    std::vector<uint8_t> png;
    ASSERT_TRUE(cy_image::EncodePng(source, png));
    ASSERT_TRUE(image.Decode(png.data(), png.size()));
}

// A memory DC over a bitmap filled with one colour.
struct Canvas {
    Canvas(int width, int height, COLORREF fill) : width(width)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~Canvas() { dc.SelectObject(old); }
    const uint8_t* At(int x, int y) const { return bitmap.GetPixels() + (size_t(y) * width + x) * 4; }

    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    int width;
};

TEST(ImageKitDraw, TwoByTwoIntoSixByFourGivesThreeByTwoBlocks)
{
    const std::vector<uint8_t> pixels = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 200, 150, 100, 255};
    CxImage image;
    MakeImage(image, 2, 2, pixels);
    const COLORREF ground = RGB(1, 2, 3);
    Canvas canvas(10, 8, ground);
    ASSERT_TRUE(image.Draw(canvas.dc.GetSafeHdc(), RECT{2, 3, 8, 7}));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const uint8_t* got = canvas.At(x, y);
            if (x >= 2 && x < 8 && y >= 3 && y < 7) {
                const int source = ((y - 3) / 2) * 2 + (x - 2) / 3;
                EXPECT_EQ(std::memcmp(got, &pixels[size_t(source) * 4], 4), 0) << x << "," << y;
            } else {
                const uint8_t want[4] = {3, 2, 1, 255};
                EXPECT_EQ(std::memcmp(got, want, 4), 0) << "outside at " << x << "," << y;
            }
        }
}

TEST(ImageKitDraw, HalfTransparentPixelsBlendAsTheFrameworkBlends)
{
    const COLORREF ground = RGB(113, 113, 115);
    // Straight colours at several alphas, the half one first.
    const std::vector<uint8_t> pixels = {250, 30, 200, 128, 0, 255, 64, 1, 90, 90, 90, 254, 255, 255, 255, 0};
    CxImage image;
    MakeImage(image, 4, 1, pixels);
    Canvas drawn(4, 1, ground);
    ASSERT_TRUE(image.Draw(drawn.dc.GetSafeHdc(), RECT{0, 0, 4, 1}));
    // The framework's own road: a premultiplied bitmap through AlphaBlend.
    Canvas expected(4, 1, ground);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 1, 1, 32, pixels.data()));
    bitmap.PremultiplyAlpha();
    CDC source;
    source.CreateCompatibleDC(nullptr);
    CBitmap* old = source.SelectObject(&bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ASSERT_TRUE(expected.dc.AlphaBlend(0, 0, 4, 1, &source, 0, 0, 4, 1, blend));
    source.SelectObject(old);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(std::memcmp(drawn.At(x, 0), expected.At(x, 0), 4), 0) << x;
    // The half one lies between the colour and the ground; the clear one
    // leaves the ground.
    EXPECT_NEAR(drawn.At(0, 0)[0], (250 + 115) / 2, 1);
    EXPECT_EQ(drawn.At(3, 0)[0], 115);
    EXPECT_EQ(drawn.At(3, 0)[2], 113);
}

TEST(ImageKitDraw, EdgeRectanglesAndInvalidImages)
{
    const std::vector<uint8_t> pixels = {9, 8, 7, 255, 6, 5, 4, 255, 3, 2, 1, 255, 0, 0, 0, 255};
    CxImage image;
    MakeImage(image, 2, 2, pixels);
    Canvas canvas(3, 3, RGB(255, 255, 255));
    const HDC dc = canvas.dc.GetSafeHdc();
    // A 1 x 1 destination draws exactly one pixel: the source pixel under
    // its centre, the bottom right one of four.
    ASSERT_TRUE(image.Draw(dc, RECT{1, 1, 2, 2}));
    EXPECT_EQ(std::memcmp(canvas.At(1, 1), &pixels[12], 4), 0);
    int touched = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            touched += canvas.At(x, y)[1] != 255;
    EXPECT_EQ(touched, 1);
    // Empty or inverted rectangles, no DC and an invalid image draw nothing.
    EXPECT_FALSE(image.Draw(dc, RECT{1, 1, 1, 2}));
    EXPECT_FALSE(image.Draw(dc, RECT{2, 2, 1, 1}));
    EXPECT_FALSE(image.Draw(nullptr, RECT{0, 0, 2, 2}));
    CxImage empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.Draw(dc, RECT{0, 0, 3, 3}));
    // Destroyed, the image is empty and draws nothing; a partly outside
    // rectangle draws its inside part only.
    image.Destroy();
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_FALSE(image.Draw(dc, RECT{0, 0, 3, 3}));
    MakeImage(image, 2, 2, pixels);
    ASSERT_TRUE(image.Draw(dc, RECT{-2, -2, 2, 2}));
    EXPECT_EQ(std::memcmp(canvas.At(0, 0), &pixels[12], 4), 0);
}

// A raw RGB PSD of width x height whose pixels tell where they are.
uint8_t Sample(int channel, int x, int y)
{
    return channel == 0 ? uint8_t(x) : channel == 1 ? uint8_t(y) : uint8_t((x >> 8) * 17 + (y >> 8) * 3);
}

std::vector<uint8_t> BigPsd(int width, int height)
{
    std::vector<uint8_t> psd = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3};
    for (int value : {height, width})
        for (int shift : {24, 16, 8, 0})
            psd.push_back(uint8_t(value >> shift));
    psd.insert(psd.end(), {0, 8, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    size_t at = psd.size();
    psd.resize(at + size_t(width) * height * 3);
    uint8_t* out = psd.data();
    for (int channel = 0; channel < 3; ++channel)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out[at++] = Sample(channel, x, y);
    return psd;
}

TEST(ImageKitDraw, ImagesLargerThanABitmapDrawInTilesAsOneStretch)
{
    // Past the framework's largest bitmap, as a camera's pictures are.
    const int width = 4097, height = 4096;
    ASSERT_GT(int64_t(width) * height, CBitmap::kMaxPixels);
    const std::vector<uint8_t> psd = BigPsd(width, height);
    CxImage image;
    ASSERT_TRUE(image.Decode(psd.data(), psd.size()));
    struct Row {
        const char* what;
        RECT dest;
    };
    const Row rows[] = {
        {"shrunk into a corner", RECT{0, 0, 37, 23}},
        {"grown 4 times, scrolled far in", RECT{-5000, -3000, -5000 + width * 4, -3000 + height * 4}},
        {"grown 3 times, scrolled to the end", RECT{40 - width * 3, 30 - height * 3, 40, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Canvas canvas(40, 30, RGB(1, 2, 3));
        ASSERT_TRUE(image.Draw(canvas.dc.GetSafeHdc(), row.dest));
        const int64_t dw = row.dest.right - row.dest.left, dh = row.dest.bottom - row.dest.top;
        int wrong = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint8_t* got = canvas.At(x, y);
                uint8_t want[4] = {3, 2, 1, 255};
                if (x >= row.dest.left && x < row.dest.right && y >= row.dest.top && y < row.dest.bottom) {
                    const int sx = int((2 * (int64_t(x) - row.dest.left) + 1) * width / (2 * dw));
                    const int sy = int((2 * (int64_t(y) - row.dest.top) + 1) * height / (2 * dh));
                    want[0] = Sample(2, sx, sy);
                    want[1] = Sample(1, sx, sy);
                    want[2] = Sample(0, sx, sy);
                }
                wrong += std::memcmp(got, want, 4) != 0;
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace cx_image_draw_test
