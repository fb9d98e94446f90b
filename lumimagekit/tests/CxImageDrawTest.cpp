// Drawing: the image stretched into the destination by nearest pixel, byte
// for byte, blended by its alpha exactly as the framework's AlphaBlend
// blends a premultiplied bitmap, and nothing drawn outside the rectangle.
#include "lumimagekit/CxImage.h"

#include "lumdesignkit/controls/preview/DcImageTarget.h"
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
    DcImageTarget target{&dc};
};

TEST(ImageKitDraw, TwoByTwoIntoSixByFourGivesThreeByTwoBlocks)
{
    const std::vector<uint8_t> pixels = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 200, 150, 100, 255};
    CxImage image;
    MakeImage(image, 2, 2, pixels);
    const COLORREF ground = RGB(1, 2, 3);
    Canvas canvas(10, 8, ground);
    ASSERT_TRUE(image.Draw(canvas.target, RECT{2, 3, 8, 7}));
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
    ASSERT_TRUE(image.Draw(drawn.target, RECT{0, 0, 4, 1}));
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
    ImageTarget& dc = canvas.target;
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
    DcImageTarget noDc(nullptr);
    EXPECT_FALSE(image.Draw(noDc, RECT{0, 0, 2, 2}));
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
        ASSERT_TRUE(image.Draw(canvas.target, row.dest));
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

// A target over plain memory that records what the image asks of it.
class RecordingTarget : public ImageTarget {
public:
    struct Blended {
        int width, height;
        RECT dest;
        std::vector<uint8_t> pixels;  // the block's first row, as blended
    };
    struct VectorBlock : Block {
        VectorBlock(int width, const uint8_t* from, size_t bytes) : width(width), bytes(from, from + bytes) {}
        uint8_t* Pixels() override { return bytes.data(); }
        void Premultiply() override { premultiplied = true; }
        int width;
        std::vector<uint8_t> bytes;
        bool premultiplied = false;
    };

    int64_t MaxBlockPixels() const override { return maxPixels; }
    std::unique_ptr<Block> MakeBlock(int width, int height, const uint8_t* pixels) override
    {
        ++made;
        if (refuse)
            return nullptr;
        const std::vector<uint8_t> zero(size_t(width) * height * 4);
        return std::make_unique<VectorBlock>(width, pixels ? pixels : zero.data(), zero.size());
    }
    bool GetClipBox(RECT& box) override
    {
        box = clip;
        return hasClip;
    }
    bool Blend(Block& block, int width, int height, const RECT& dest) override
    {
        auto& own = static_cast<VectorBlock&>(block);
        EXPECT_TRUE(own.premultiplied);
        blended.push_back({width, height, dest, {own.bytes.begin(), own.bytes.begin() + width * 4}});
        return true;
    }

    int64_t maxPixels = int64_t(1) << 24;
    bool refuse = false;
    bool hasClip = true;
    RECT clip{0, 0, 100, 100};
    int made = 0;
    std::vector<Blended> blended;
};
class OtherTarget : public RecordingTarget {};

TEST(ImageKitDraw, TheTargetMakesOneBlockALoadForEachClassOfTarget)
{
    const std::vector<uint8_t> pixels = {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
    CxImage image;
    MakeImage(image, 2, 2, pixels);
    RecordingTarget first, again;
    ASSERT_TRUE(image.Draw(first, RECT{0, 0, 4, 4}));
    ASSERT_TRUE(image.Draw(again, RECT{1, 1, 3, 3}));
    EXPECT_EQ(first.made + again.made, 1) << "the block is kept for targets of its class";
    ASSERT_EQ(again.blended.size(), 1u);
    EXPECT_EQ(again.blended[0].width, 2);
    EXPECT_EQ(again.blended[0].height, 2);
    EXPECT_EQ(again.blended[0].dest.right, 3);
    EXPECT_EQ(again.blended[0].pixels, std::vector<uint8_t>(pixels.begin(), pixels.begin() + 8));
    // A target of another class is never handed that block.
    OtherTarget other;
    ASSERT_TRUE(image.Draw(other, RECT{0, 0, 2, 2}));
    EXPECT_EQ(other.made, 1);
    // A new load makes a new block; a target that makes none draws nothing.
    MakeImage(image, 2, 2, pixels);
    RecordingTarget refusing;
    refusing.refuse = true;
    EXPECT_FALSE(image.Draw(refusing, RECT{0, 0, 2, 2}));
    EXPECT_EQ(refusing.made, 1);
    EXPECT_TRUE(refusing.blended.empty());
}

TEST(ImageKitDraw, PastTheLargestBlockTheVisiblePartGoesInTiles)
{
    const std::vector<uint8_t> pixels = {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
    CxImage image;
    MakeImage(image, 2, 2, pixels);
    RecordingTarget target;
    target.maxPixels = 3;
    target.clip = RECT{0, 0, 3, 5};
    // 2 x 2 grown to 8 x 8 from (-1, -1): the clip's 3 x 5 shows.
    ASSERT_TRUE(image.Draw(target, RECT{-1, -1, 7, 7}));
    ASSERT_EQ(target.blended.size(), 1u);
    const RecordingTarget::Blended& tile = target.blended[0];
    EXPECT_EQ(tile.width, 3);
    EXPECT_EQ(tile.height, 5);
    EXPECT_EQ(tile.dest.left, 0);
    EXPECT_EQ(tile.dest.top, 0);
    EXPECT_EQ(tile.dest.right, 3);
    EXPECT_EQ(tile.dest.bottom, 5);
    // Columns 0-2 of the target stand over source columns 0, 0, 0 (the
    // stretch picks column 1 from target column 3 on), row 0 over row 0.
    const std::vector<uint8_t> firstRow = {1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 3, 255};
    EXPECT_EQ(tile.pixels, firstRow);
    // A target that cannot tell what shows draws nothing.
    target.hasClip = false;
    target.blended.clear();
    EXPECT_FALSE(image.Draw(target, RECT{-1, -1, 7, 7}));
    EXPECT_TRUE(target.blended.empty());
}

}  // namespace cx_image_draw_test
