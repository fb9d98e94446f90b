// The stack blur: its division tables, the 128-bit build against the
// portable one byte for byte, edge repetition and the radius limit.
#include "lumcore/PlatformLib/Raster/Cy_VGStackBlur.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(VGStackBlur, TablesDivideBySquaredWidth)
{
    const int mul[] = {512, 512, 456, 512, 328, 456, 335, 512};
    const int shr[] = {9, 11, 12, 13, 13, 14, 14, 15};
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(g_VGStackBlurTables.mul[r], mul[r]) << r;
        EXPECT_EQ(g_VGStackBlurTables.shr[r], shr[r]) << r;
    }
    EXPECT_EQ(g_VGStackBlurTables.mul[254], 259);
    EXPECT_EQ(g_VGStackBlurTables.shr[254], 24);
}

TEST(VGStackBlur, BuildsAgree)
{
    std::mt19937 random(20);
    struct Row {
        int width, height, radius;
    };
    const Row rows[] = {{1, 1, 3}, {7, 5, 0}, {7, 5, 1}, {13, 9, 2}, {33, 17, 5}, {40, 3, 254}, {3, 40, 300}};
    for (const Row& r : rows) {
        std::vector<uint32_t> a(size_t(r.width * r.height));
        for (uint32_t& p : a)
            p = random();
        std::vector<uint32_t> b = a;
        StackBlur(a.data(), r.width, r.height, r.radius);
        StackBlurSse2(b.data(), r.width, r.height, r.radius);
        EXPECT_EQ(a, b) << r.width << "x" << r.height << " radius " << r.radius;
    }
}

TEST(VGStackBlur, EdgesRepeatAndRadiusIsLimited)
{
    // A uniform image stays uniform: the edge pixels stand in beyond it.
    std::vector<uint32_t> flat(6 * 4, 0x80402010u);
    StackBlur(flat.data(), 6, 4, 3);
    for (uint32_t p : flat)
        EXPECT_EQ(p, 0x80402010u);

    // One bright pixel in a row of 5 with radius 1: weights 1, 2, 1 over 4.
    std::vector<uint32_t> row = {0, 0, 0xFFFFFFFFu, 0, 0};
    StackBlur(row.data(), 5, 1, 1);
    EXPECT_EQ(row[1], 0x3F3F3F3Fu);
    EXPECT_EQ(row[2], 0x7F7F7F7Fu);
    EXPECT_EQ(row[3], 0x3F3F3F3Fu);
    EXPECT_EQ(row[0], 0u);

    std::vector<uint32_t> a(9 * 9), b;
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = uint32_t(i * 2654435761u);
    b = a;
    Cy_VGStackBlur(a.data(), 9, 9, 1000);
    StackBlur(b.data(), 9, 9, 254);
    EXPECT_EQ(a, b);
}

}  // namespace
