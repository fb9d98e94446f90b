// The shadow blur: radius 0 leaves the mask alone, one white pixel spreads
// into a symmetric hump, and every plane comes out byte for byte as AGG's
// stack blur makes it (tables included), at every radius up to the limit
// and past it. The AGG comparisons skip when AGG was not found at
// configure time.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/image/Cy_StackBlurTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#if defined(LUM_HAVE_AGG)
// agg_blur.h uses renderer_base without including it.
#include <agg_renderer_base.h>
#include <agg_blur.h>
#include <agg_pixfmt_gray.h>
#include <agg_rendering_buffer.h>
#endif

using lumrt::Cy_RawImage;

namespace {

int Stride(int width) { return (width + 3) & ~3; }

TEST(Cy_RawImageBlur, RadiusZeroLeavesTheMaskAsItIs)
{
    std::mt19937 random(7);
    std::vector<uint8_t> mask(size_t(Stride(9) * 5));
    for (uint8_t& v : mask)
        v = uint8_t(random());
    const std::vector<uint8_t> before = mask;
    Cy_RawImage::BlurMask(mask.data(), 9, 5, 0);
    EXPECT_EQ(mask, before);
    Cy_RawImage::BlurMask(mask.data(), 9, 5, -3);
    EXPECT_EQ(mask, before);
}

TEST(Cy_RawImageBlur, AWhitePixelSpreadsIntoASymmetricHump)
{
    constexpr int kSide = 21, kRadius = 4, kCentre = 10;
    const int stride = Stride(kSide);
    std::vector<uint8_t> mask(size_t(stride * kSide), 0);
    mask[size_t(kCentre * stride + kCentre)] = 255;
    Cy_RawImage::BlurMask(mask.data(), kSide, kSide, kRadius);
    auto at = [&](int x, int y) { return int(mask[size_t(y * stride + x)]); };

    EXPECT_GT(at(kCentre, kCentre), 0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            EXPECT_EQ(at(x, y), at(2 * kCentre - x, y)) << x << "," << y;
            EXPECT_EQ(at(x, y), at(x, 2 * kCentre - y)) << x << "," << y;
            EXPECT_EQ(at(x, y), at(y, x)) << x << "," << y;
            // Nothing reaches past the radius; inside it the hump falls off
            // from the centre.
            const int dx = x > kCentre ? x - kCentre : kCentre - x;
            const int dy = y > kCentre ? y - kCentre : kCentre - y;
            if (dx > kRadius || dy > kRadius)
                EXPECT_EQ(at(x, y), 0) << x << "," << y;
            if (x > kCentre)
                EXPECT_LE(at(x, y), at(x - 1, y)) << x << "," << y;
        }
    }
    // The padding bytes of each row stay untouched.
    for (int y = 0; y < kSide; ++y)
        for (int x = kSide; x < stride; ++x)
            EXPECT_EQ(mask[size_t(y * stride + x)], 0);
}

TEST(Cy_RawImageBlur, TablesMatchAgg)
{
#if !defined(LUM_HAVE_AGG)
    GTEST_SKIP() << "AGG was not found when the tests were configured";
#else
    const uint16_t mulStart[] = {512, 512, 456, 512, 328};
    const uint8_t shrStart[] = {9, 11, 12, 13, 13};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(lumrt::kStackBlurTables.mul[r], mulStart[r]) << r;
        EXPECT_EQ(lumrt::kStackBlurTables.shr[r], shrStart[r]) << r;
    }
    for (int r = 0; r <= lumrt::kStackBlurMaxRadius; ++r) {
        EXPECT_EQ(lumrt::kStackBlurTables.mul[r], agg::stack_blur_tables<int>::g_stack_blur8_mul[r]) << r;
        EXPECT_EQ(lumrt::kStackBlurTables.shr[r], agg::stack_blur_tables<int>::g_stack_blur8_shr[r]) << r;
    }
#endif
}

TEST(Cy_RawImageBlur, PlanesMatchAggAtEveryRadius)
{
#if !defined(LUM_HAVE_AGG)
    GTEST_SKIP() << "AGG was not found when the tests were configured";
#else
    std::mt19937 random(254);
    for (int r = 1; r <= 260; ++r) {
        // Sides shorter and longer than the radius, one-pixel sides, and odd
        // widths, so that the rows carry padding.
        const int width = r % 8 == 0 ? 521 : r % 5 == 0 ? 1 : r % 2 ? 23 : 30;
        const int height = r % 8 == 4 ? 519 : r % 7 == 0 ? 1 : 7;
        const int stride = Stride(width);
        std::vector<uint8_t> plane(size_t(stride * height));
        for (uint8_t& v : plane)
            v = uint8_t(random());
        std::vector<uint8_t> expected = plane;
        agg::rendering_buffer buffer(expected.data(), unsigned(width), unsigned(height), stride);
        agg::pixfmt_gray8 image(buffer);
        agg::stack_blur_gray8(image, unsigned(r), unsigned(r));
        Cy_RawImage::BlurMask(plane.data(), width, height, r);
        ASSERT_EQ(plane, expected) << "radius " << r << ", " << width << " x " << height;
    }
#endif
}

}  // namespace
