// The stack blurs against AGG's: the same tables, and the same bytes for
// four-channel blocks and 8-bit planes at every radius from 1 to 254 (and
// beyond, where both limit the radius). Skips when AGG was not found at
// configure time.
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"

#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#if defined(LUM_HAVE_AGG)
// agg_blur.h uses renderer_base without including it.
#include <agg_renderer_base.h>
#include <agg_blur.h>
#include <agg_pixfmt_gray.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rendering_buffer.h>
#endif

namespace {

TEST(VGStackBlurOracle, TablesMatchAgg)
{
#if !defined(LUM_HAVE_AGG)
    GTEST_SKIP() << "AGG was not found when the tests were configured";
#else
    for (int r = 0; r < 255; ++r) {
        EXPECT_EQ(g_VGStackBlurTables.mul[r], agg::stack_blur_tables<int>::g_stack_blur8_mul[r]) << r;
        EXPECT_EQ(g_VGStackBlurTables.shr[r], agg::stack_blur_tables<int>::g_stack_blur8_shr[r]) << r;
    }
#endif
}

TEST(VGStackBlurOracle, BlursMatchAggAtEveryRadius)
{
#if !defined(LUM_HAVE_AGG)
    GTEST_SKIP() << "AGG was not found when the tests were configured";
#else
    std::mt19937 random(254);
    for (int r = 1; r <= 260; ++r) {
        // Sides shorter and longer than the radius; odd widths, so the 8-bit
        // rows carry padding.
        const int width = r % 8 == 0 ? 521 : r % 2 ? 23 : 30, height = r % 8 == 4 ? 519 : 7;
        const int stride = (width + 3) & ~3;
        std::vector<uint32_t> block(size_t(width * height));
        for (uint32_t& p : block)
            p = random();
        std::vector<uint32_t> expected = block;
        agg::rendering_buffer blockBuffer(reinterpret_cast<agg::int8u*>(expected.data()), width, height, width * 4);
        agg::pixfmt_bgra32 blockImage(blockBuffer);
        agg::stack_blur_rgba32(blockImage, unsigned(r), unsigned(r));
        std::vector<uint32_t> portable = block, wide = block;
        Cy_VGStackBlurRGBA(portable.data(), width, height, r);
        Cy_VGStackBlurRGBA128(wide.data(), width, height, r);
        ASSERT_EQ(portable, expected) << "radius " << r;
        ASSERT_EQ(wide, expected) << "radius " << r;

        std::vector<uint8_t> plane(size_t(stride * height));
        for (uint8_t& v : plane)
            v = uint8_t(random());
        std::vector<uint8_t> expectedPlane = plane;
        agg::rendering_buffer planeBuffer(expectedPlane.data(), width, height, stride);
        agg::pixfmt_gray8 planeImage(planeBuffer);
        agg::stack_blur_gray8(planeImage, unsigned(r), unsigned(r));
        Cy_VGStackBlurAlpha(plane.data(), width, height, r);
        ASSERT_EQ(plane, expectedPlane) << "radius " << r;
    }
#endif
}

}  // namespace
