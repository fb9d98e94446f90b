// The stack blurs: their division tables, the two four-channel builds byte
// for byte, uniform lines, the spread of one bright value, the radius
// limit, edge repetition and row padding of the 8-bit plane against a
// direct sum, and the edge-band form against the same sum over the
// positions it blurs.
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

int Stride(int width)
{
    return (width + 3) & ~3;
}

// The blur of position k of a line by its definition: the weighted sum over
// [k - r, k + r] with the end values standing in past the ends.
uint8_t DirectBlur(const std::vector<uint8_t>& line, int k, int r)
{
    const int n = int(line.size());
    uint32_t sum = 0;
    for (int j = -r; j <= r; ++j)
        sum += uint32_t(r + 1 - std::abs(j)) * line[size_t(std::clamp(k + j, 0, n - 1))];
    return uint8_t((sum * g_VGStackBlurTables.mul[r]) >> g_VGStackBlurTables.shr[r]);
}

// A plane blurred by the direct sum, rows then columns; blurs(l, n, count,
// k) says whether position k of line l (of count lines n long) is blurred.
template <typename Blurs>
std::vector<uint8_t> DirectPlaneBlur(std::vector<uint8_t> plane, int width, int height, int r, Blurs blurs)
{
    const int stride = Stride(width);
    auto pass = [&](int count, int n, int lineStep, int posStep) {
        for (int l = 0; l < count; ++l) {
            std::vector<uint8_t> line(static_cast<size_t>(n));
            for (int k = 0; k < n; ++k)
                line[size_t(k)] = plane[size_t(l * lineStep + k * posStep)];
            for (int k = 0; k < n; ++k)
                if (blurs(l, n, count, k))
                    plane[size_t(l * lineStep + k * posStep)] = DirectBlur(line, k, r);
        }
    };
    pass(height, width, stride, 1);
    pass(width, height, 1, stride);
    return plane;
}

std::vector<uint8_t> RandomPlane(std::mt19937& random, int width, int height)
{
    std::vector<uint8_t> plane(size_t(Stride(width) * height));
    for (uint8_t& v : plane)
        v = uint8_t(random());
    return plane;
}

using RgbaBlur = void (*)(uint32_t*, int, int, int);
const RgbaBlur kRgbaBuilds[] = {Cy_VGStackBlurRGBA, Cy_VGStackBlurRGBA128};

TEST(VGStackBlur, TablesDivideBySquaredWidth)
{
    const int mul[] = {512, 512, 456, 512, 328, 456, 335, 512};
    const int shr[] = {9, 11, 12, 13, 13, 14, 14, 15};
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(g_VGStackBlurTables.mul[r], mul[r]) << r;
        EXPECT_EQ(g_VGStackBlurTables.shr[r], shr[r]) << r;
    }
    const int lastMul[] = {267, 265, 263, 261, 259};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g_VGStackBlurTables.mul[250 + i], lastMul[i]) << 250 + i;
    EXPECT_EQ(g_VGStackBlurTables.shr[254], 24);
}

TEST(VGStackBlur, FourChannelBuildsAgree)
{
    EXPECT_EQ(g_VGEffectFunctions.stackBlurRGBA, CyGetSimdLevel() >= 2 ? Cy_VGStackBlurRGBA128 : Cy_VGStackBlurRGBA);
    std::mt19937 random(20);
    struct Row {
        int width, height, radius;
    };
    const Row rows[] = {{1, 1, 3}, {7, 5, 1}, {13, 9, 2}, {33, 17, 5}, {40, 3, 254}, {3, 40, 300}, {64, 64, 31}};
    for (const Row& r : rows) {
        std::vector<uint32_t> a(size_t(r.width * r.height));
        for (uint32_t& p : a)
            p = random();
        std::vector<uint32_t> b = a;
        Cy_VGStackBlurRGBA(a.data(), r.width, r.height, r.radius);
        Cy_VGStackBlurRGBA128(b.data(), r.width, r.height, r.radius);
        EXPECT_EQ(a, b) << r.width << "x" << r.height << " radius " << r.radius;
    }
}

// (r + 1)² × v × mul[r] >> shr[r] is v for every radius and value, so a
// uniform line comes out as it went in, in every form of the blur.
TEST(VGStackBlur, UniformLinesKeepTheirValue)
{
    for (int r = 1; r <= 254; ++r) {
        for (uint32_t v = 0; v < 256; ++v) {
            const uint32_t sum = uint32_t((r + 1) * (r + 1)) * v;
            ASSERT_EQ((sum * g_VGStackBlurTables.mul[r]) >> g_VGStackBlurTables.shr[r], v) << r << " " << v;
        }
        for (uint8_t v : {0, 1, 127, 254, 255}) {
            std::vector<uint8_t> plane(8 * 2, v);
            Cy_VGStackBlurAlpha(plane.data(), 5, 2, r);
            ASSERT_EQ(plane, std::vector<uint8_t>(16, v)) << r << " " << int(v);
        }
        // Four values a pixel, one per channel.
        for (uint32_t pixel : {0xFFFE0100u, 0x80C07F3Fu}) {
            for (RgbaBlur blur : kRgbaBuilds) {
                std::vector<uint32_t> block(4 * 3, pixel);
                blur(block.data(), 4, 3, r);
                ASSERT_EQ(block, std::vector<uint32_t>(12, pixel)) << r << " " << pixel;
            }
        }
    }
}

// Weights 1, 2, 1 over 4: 255 × 512 >> 11 = 63 and 510 × 512 >> 11 = 127.
TEST(VGStackBlur, OneBrightValueSpreadsAtRadiusOne)
{
    for (RgbaBlur blur : kRgbaBuilds) {
        std::vector<uint32_t> row = {0, 0, 0xFFFFFFFFu, 0, 0};
        blur(row.data(), 5, 1, 1);
        EXPECT_EQ(row, (std::vector<uint32_t>{0, 0x3F3F3F3Fu, 0x7F7F7F7Fu, 0x3F3F3F3Fu, 0}));
    }
    std::vector<uint8_t> plane = {0, 0, 255, 0, 0, 0xAA, 0xAA, 0xAA};  // one row of 5, padded to 8
    Cy_VGStackBlurAlpha(plane.data(), 5, 1, 1);
    EXPECT_EQ(plane, (std::vector<uint8_t>{0, 63, 127, 63, 0, 0xAA, 0xAA, 0xAA}));
    std::vector<uint8_t> column = {0, 1, 2, 3, 0, 1, 2, 3, 255, 1, 2, 3, 0, 1, 2, 3};  // 1 wide, rows of 4
    Cy_VGStackBlurAlpha(column.data(), 1, 4, 1);
    EXPECT_EQ(column, (std::vector<uint8_t>{0, 1, 2, 3, 63, 1, 2, 3, 127, 1, 2, 3, 63, 1, 2, 3}));
}

TEST(VGStackBlur, RadiusAbove254BlursAs254AndBelowOneNotAtAll)
{
    std::mt19937 random(7);
    std::vector<uint32_t> block(size_t(30 * 20));
    for (uint32_t& p : block)
        p = random();
    for (RgbaBlur blur : kRgbaBuilds) {
        std::vector<uint32_t> a = block, b = block, c = block;
        blur(a.data(), 30, 20, 300);
        blur(b.data(), 30, 20, 254);
        EXPECT_EQ(a, b);
        blur(c.data(), 30, 20, 0);
        blur(c.data(), 30, 20, -5);
        EXPECT_EQ(c, block);
    }
    const std::vector<uint8_t> plane = RandomPlane(random, 30, 20);
    std::vector<uint8_t> a = plane, b = plane, c = plane, d = plane;
    Cy_VGStackBlurAlpha(a.data(), 30, 20, 300);
    Cy_VGStackBlurAlpha(b.data(), 30, 20, 254);
    EXPECT_EQ(a, b);
    Cy_VGStackBlurAlphaInset(c.data(), 30, 20, 300, 2, 3);
    Cy_VGStackBlurAlphaInset(d.data(), 30, 20, 254, 2, 3);
    EXPECT_EQ(c, d);
}

// Rows and columns that start or end with non-zero values blur as if the
// end values went on; the padding of each row is left alone.
TEST(VGStackBlur, AlphaPlaneMatchesTheDirectSum)
{
    std::mt19937 random(11);
    struct Row {
        int width, height, radius;
    };
    for (const Row& r : {Row{5, 3, 1}, Row{17, 9, 4}, Row{2, 30, 7}, Row{31, 1, 40}}) {
        const std::vector<uint8_t> plane = RandomPlane(random, r.width, r.height);
        std::vector<uint8_t> blurred = plane;
        Cy_VGStackBlurAlpha(blurred.data(), r.width, r.height, r.radius);
        EXPECT_EQ(blurred, DirectPlaneBlur(plane, r.width, r.height, r.radius, [](int, int, int, int) { return true; }))
            << r.width << "x" << r.height << " radius " << r.radius;
    }
}

// The edge-band form gives the whole-line values where it blurs and keeps
// the others; when the bands would meet, lines are blurred whole.
TEST(VGStackBlur, InsetBlursOnlyTheEdgeBands)
{
    std::mt19937 random(3);
    struct Row {
        int width, height, radius, inner, band;
    };
    const Row rows[] = {
        {100, 100, 3, 10, 4},  // band raised to inner
        {60, 50, 2, 4, 9},     // corner rows and columns get the wider band
        {40, 23, 5, 3, 7},     // 2 × (5 + 7) >= 23: columns whole
        {9, 9, 1, 0, 2},       // inner 0: the middle lines keep their values
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.width << "x" << r.height << " radius " << r.radius << " inner "
                                        << r.inner << " band " << r.band);
        const int b = std::max(r.band, r.inner);
        auto blurs = [&](int l, int n, int count, int k) {
            if (l < r.inner || l >= count - r.inner || 2 * (r.radius + b) >= n)
                return true;
            const int m = l < b || l >= count - b ? b : r.inner;
            return k < m || k >= n - m;
        };
        const std::vector<uint8_t> plane = RandomPlane(random, r.width, r.height);
        std::vector<uint8_t> blurred = plane;
        Cy_VGStackBlurAlphaInset(blurred.data(), r.width, r.height, r.radius, r.inner, r.band);
        EXPECT_EQ(blurred, DirectPlaneBlur(plane, r.width, r.height, r.radius, blurs));
    }

    // Inner 10, band 4 on 100 × 100 at radius 3: the centre square stays.
    const std::vector<uint8_t> plane = RandomPlane(random, 100, 100);
    std::vector<uint8_t> blurred = plane;
    Cy_VGStackBlurAlphaInset(blurred.data(), 100, 100, 3, 10, 4);
    for (int y = 10; y < 90; ++y)
        for (int x = 10; x < 90; ++x)
            ASSERT_EQ(blurred[size_t(y * 100 + x)], plane[size_t(y * 100 + x)]) << x << "," << y;
    EXPECT_NE(blurred, plane);
}

}  // namespace
