// Canvas effects through the window's paint road: the size of each effect
// image, the drop and outer shadow masks byte for byte and where they are
// drawn, the glow ring beside the outline, the blurred image standing in
// for the content, which images are kept across a repaint, and effect
// sizes too large to make an image for.
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"

#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_paint_test;

namespace {

class Cy_CanvasEffectTest : public PaintScene {
protected:
    static Cy_CanvasEffect& EffectOf(Cy_Canvas* canvas)
    {
        if (!canvas->GetCanvasEffectProp()) {
            EXPECT_EQ(canvas->CreateCanvasEffectProp(), 1);
        }
        return *canvas->GetCanvasEffectProp();
    }

    // Every window pixel outside the canvas area shows the mask drawn with
    // its top-left corner at (left, top) in black over white: 255 - cover,
    // within one level.
    void ExpectMaskDrawnInBlack(const Cy_CanvasOwnBitmap& mask, int left, int top, const Cy_Rect& canvasArea)
    {
        const plat::WindowPixels shown = Presented();
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                if (x >= canvasArea.left && x < canvasArea.right && y >= canvasArea.top && y < canvasArea.bottom)
                    continue;
                const int mx = x - left, my = y - top;
                const int cover = mx >= 0 && mx < mask.width && my >= 0 && my < mask.height
                                      ? mask.pixels[my * mask.rowLength + mx]
                                      : 0;
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                ASSERT_LE(std::abs(int(p[2]) - (255 - cover)), 1) << x << "," << y << " cover " << cover;
                ASSERT_EQ(p[0], p[2]) << x << "," << y;
                ASSERT_EQ(p[1], p[2]) << x << "," << y;
            }
    }
};

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// An 8-bit plane (rows padded to 4 bytes) with 255 over [l, r) x [t, b).
std::vector<uint8_t> Plane(int width, int height, int l, int t, int r, int b)
{
    const int stride = (width + 3) & ~3;
    std::vector<uint8_t> plane(size_t(stride * height), 0);
    for (int y = std::max(t, 0); y < std::min(b, height); ++y)
        for (int x = std::max(l, 0); x < std::min(r, width); ++x)
            plane[size_t(y * stride + x)] = 255;
    return plane;
}

std::vector<uint8_t> Bytes(const Cy_CanvasOwnBitmap* image)
{
    return image ? std::vector<uint8_t>(image->pixels, image->pixels + image->size) : std::vector<uint8_t>{};
}

}  // namespace

// Blur and shadow images reach twice their radius beyond each side, the
// glow its size + 5; a negative width counts as 0; a blur of 300 keeps its
// 600-pixel margins though the blur itself stops at 254.
TEST_F(Cy_CanvasEffectTest, ImagesAreSizedByTheirEffect)
{
    Cy_ContainerCanvas* root = MakeWindow(220, 120, kWhite);
    struct Row {
        Cy_Rect rect;
        int shadow, blur, glow;
        int width, height;
        int format;
    } rows[] = {
        {Cy_Rect(10, 10, 110, 50), 0, 0, 6, 122, 62, 1},  // M = 11
        {Cy_Rect(120, 10, 130, 15), 3, 0, 0, 22, 17, 1},
        {Cy_Rect(140, 10, 144, 14), 0, 300, 0, 1204, 1204, 4},
        {Cy_Rect(160, 10, 155, 20), 2, 0, 0, 8, 18, 1},
    };
    std::vector<Cy_Canvas*> canvases;
    for (const Row& r : rows) {
        Cy_ContainerCanvas* canvas = Container(root, r.rect, kRed);
        Cy_CanvasEffect& effect = EffectOf(canvas);
        effect.shadowSize = r.shadow;
        effect.blur = r.blur;
        effect.glowSize = r.glow;
        canvases.push_back(canvas);
    }
    PaintAll();
    for (size_t i = 0; i < canvases.size(); ++i) {
        SCOPED_TRACE(i);
        const Cy_CanvasEffect& effect = *canvases[i]->GetCanvasEffectProp();
        const Cy_CanvasOwnBitmap* image = rows[i].glow ? effect.glowImage : rows[i].blur ? effect.blurImage
                                                                                        : effect.shadowImage;
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, rows[i].width);
        EXPECT_EQ(image->height, rows[i].height);
        EXPECT_EQ(image->format, rows[i].format);
    }
}

// The drop shadow is the content's alpha at (2S, 2S) blurred by S, drawn
// displaced by the offset beneath the content.
TEST_F(Cy_CanvasEffectTest, DropShadowIsTheBlurredContentBeneathIt)
{
    Cy_ContainerCanvas* root = MakeWindow(80, 80, kWhite);
    Cy_ContainerCanvas* box = Container(root, Cy_Rect(20, 20, 40, 40), kRed);
    Cy_CanvasEffect& effect = EffectOf(box);
    effect.shadowType = 0;
    effect.shadowOffsetX = 6;
    effect.shadowOffsetY = 6;
    effect.shadowSize = 2;
    effect.shadowColor = 0xFF000000;
    PaintAll();

    ASSERT_NE(effect.shadowImage, nullptr);
    std::vector<uint8_t> expected = Plane(28, 28, 4, 4, 24, 24);
    Cy_VGStackBlurAlpha(expected.data(), 28, 28, 2);
    EXPECT_EQ(Bytes(effect.shadowImage), expected);

    EXPECT_EQ(PixelAt(30, 30), kRed);
    EXPECT_EQ(PixelAt(39, 39), kRed);
    EXPECT_EQ(PixelAt(42, 42), 0xFF000000u);  // fully inside the shadow
    ExpectMaskDrawnInBlack(*effect.shadowImage, 20 + 6 - 4, 20 + 6 - 4, Cy_Rect(20, 20, 40, 40));

    // Each invalidation makes the drop shadow again.
    effect.shadowImage->pixels[0] = 77;
    box->RedrawCanvas(4);
    Paint();
    ASSERT_NE(effect.shadowImage, nullptr);
    EXPECT_EQ(effect.shadowImage->pixels[0], 0);
}

// The outer shadow comes from the outline, not the content: cast at the
// offset, blurred, cut where the component stands, and kept while its size
// stays. Here the content is transparent, so the cut shows.
TEST_F(Cy_CanvasEffectTest, OuterShadowIsCutWhereTheComponentStands)
{
    Cy_ContainerCanvas* root = MakeWindow(80, 80, kWhite);
    Cy_ContainerCanvas* box = Container(root, Cy_Rect(20, 20, 40, 40), 0);
    Cy_CanvasEffect& effect = EffectOf(box);
    effect.shadowType = 1;
    effect.shadowOffsetX = 6;
    effect.shadowOffsetY = 6;
    effect.shadowSize = 2;
    PaintAll();

    ASSERT_NE(effect.shadowImage, nullptr);
    std::vector<uint8_t> expected = Plane(28, 28, 4, 4, 24, 24);
    Cy_VGStackBlurAlpha(expected.data(), 28, 28, 2);
    const std::vector<uint8_t> standing = Plane(28, 28, -2, -2, 18, 18);
    for (size_t i = 0; i < expected.size(); ++i)
        if (standing[i] == 255)
            expected[i] = 0;
    EXPECT_EQ(Bytes(effect.shadowImage), expected);

    EXPECT_EQ(PixelAt(30, 30), kWhite);
    EXPECT_EQ(PixelAt(39, 39), kWhite);
    EXPECT_EQ(PixelAt(42, 42), 0xFF000000u);
    ExpectMaskDrawnInBlack(*effect.shadowImage, 22, 22, Cy_Rect(20, 20, 40, 40));

    effect.shadowImage->pixels[0] = 77;
    box->RedrawCanvas(4);
    Paint();
    ASSERT_NE(effect.shadowImage, nullptr);
    EXPECT_EQ(effect.shadowImage->pixels[0], 77);
}

// The glow lies along the outline, inside and out, and is drawn only
// outside the canvas's own area; it is the same on opposite sides and is
// kept while its size stays. An inner shadow draws nothing.
TEST_F(Cy_CanvasEffectTest, GlowRingsTheOutline)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 80, kWhite);
    Cy_ContainerCanvas* box = Container(root, Cy_Rect(30, 30, 70, 50), 0);
    Cy_CanvasEffect& effect = EffectOf(box);
    effect.glowSize = 6;
    effect.glowColor = kBlue;
    effect.shadowType = 2;
    effect.shadowSize = 3;
    PaintAll();

    EXPECT_EQ(effect.shadowImage, nullptr);
    ASSERT_NE(effect.glowImage, nullptr);
    const Cy_CanvasOwnBitmap& glow = *effect.glowImage;
    auto cover = [&](int x, int y) { return int(glow.pixels[y * glow.rowLength + x]); };
    // Mask coordinates: the canvas lies at [11, 51) x [11, 31).
    EXPECT_GT(cover(11, 21), 128);
    EXPECT_EQ(cover(31, 21), 0);
    EXPECT_EQ(cover(0, 0), 0);
    EXPECT_NEAR(cover(10, 21), cover(51, 21), 2);
    EXPECT_NEAR(cover(31, 10), cover(31, 31), 2);

    const uint32_t outside = PixelAt(29, 40);
    EXPECT_EQ(outside >> 16 & 0xFF, outside >> 8 & 0xFF);
    EXPECT_LT(outside >> 16 & 0xFF, 200u);
    EXPECT_EQ(outside & 0xFF, 0xFFu);
    EXPECT_EQ(PixelAt(30, 40), kWhite);  // the canvas's own area is left out
    EXPECT_EQ(PixelAt(50, 40), kWhite);
    EXPECT_EQ(PixelAt(18, 40), kWhite);  // beyond the mask

    effect.glowImage->pixels[0] = 77;
    box->RedrawCanvas(4);
    Paint();
    ASSERT_NE(effect.glowImage, nullptr);
    EXPECT_EQ(effect.glowImage->pixels[0], 77);
}

// With a blur the blurred image stands for the content: the component
// draws once, into the image, and the real paint draws the image.
TEST_F(Cy_CanvasEffectTest, BlurredImageStandsForTheContent)
{
    Cy_ContainerCanvas* root = MakeWindow(60, 60, kWhite);
    Cy_ContainerCanvas* box = Container(root, Cy_Rect(20, 20, 40, 40), kRed);
    EffectOf(box).blur = 2;
    PaintAll();

    EXPECT_EQ(Of(box)->draws, 1);
    EXPECT_EQ(PixelAt(30, 30), kRed);
    EXPECT_EQ(PixelAt(17, 30), kWhite);  // beyond the blur's reach
    for (int x : {18, 19, 20, 21}) {
        const uint32_t p = PixelAt(x, 30);
        EXPECT_GE(p >> 16 & 0xFF, 0xFEu) << x;  // premultiplied red over white
        EXPECT_EQ(p >> 8 & 0xFF, p & 0xFF) << x;
        EXPECT_GT(p & 0xFF, 0u) << x;
        EXPECT_LT(p & 0xFF, 0xFFu) << x;
    }
    EXPECT_GT(PixelAt(18, 30) & 0xFF, PixelAt(21, 30) & 0xFF);  // redder towards the inside
}

// Sizes whose images would exceed the limit make no image: no shadow or
// glow is drawn, and without a blurred image the content is drawn plainly.
TEST_F(Cy_CanvasEffectTest, EffectsTooLargeMakeNoImage)
{
    Cy_ContainerCanvas* root = MakeWindow(60, 60, kWhite);
    struct Row {
        int shadowType, shadow, blur, glow;
    } rows[] = {
        {0, 0, 5000, 0},
        {0, 1 << 28, 0, 0},
        {1, INT_MAX, 0, 0},
        {0, 0, 0, INT_MAX},
        {0, 0, INT_MAX, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.shadow << " " << r.blur << " " << r.glow);
        Cy_ContainerCanvas* box = Container(root, Cy_Rect(20, 20, 40, 40), kRed);
        Cy_CanvasEffect& effect = EffectOf(box);
        effect.shadowType = r.shadowType;
        effect.shadowSize = r.shadow;
        effect.blur = r.blur;
        effect.glowSize = r.glow;
        PaintAll();
        EXPECT_EQ(effect.shadowImage, nullptr);
        EXPECT_EQ(effect.blurImage, nullptr);
        EXPECT_EQ(effect.glowImage, nullptr);
        EXPECT_EQ(PixelAt(30, 30), kRed);
        EXPECT_EQ(PixelAt(10, 10), kWhite);
        box->SetVisible(0, 0);
    }
}
