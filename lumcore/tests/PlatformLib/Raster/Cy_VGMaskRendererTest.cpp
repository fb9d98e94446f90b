// The coverage mask renderer: copy mode under whole-pixel placements (bytes
// unchanged, the excluded hole, the clip), bilinear sampling under affine
// and perspective matrices, and the edge rules of sampling.
#include "lumpaint/PlatformLib/Raster/Cy_VGMaskRenderer.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Coverage = std::map<std::pair<int, int>, int>;  // (x, y) -> coverage

// Everything the context's mask renderer produces, row by row.
Coverage Sweep(Cy_VGRasterizer& context)
{
    Coverage out;
    Cy_VGMaskRenderer& r = context.maskSource;
    if (!r.Rewind())
        return out;
    Cy_VGScanline line;
    while (r.Sweep(line)) {
        EXPECT_EQ(line.endRow, line.firstRow + 1);
        for (const Cy_VGSpan& span : line.spans)
            for (int x = span.x0; x < span.x1; ++x)
                if (span.At(x))  // columns of coverage 0 draw nothing
                    out[{x, line.firstRow}] = span.At(x);
    }
    return out;
}

struct Mask {
    int width, height;
    std::vector<uint8_t> bytes;  // rows padded to 4

    Mask(int w, int h, int (*value)(int x, int y)) : width(w), height(h), bytes(size_t(((w + 3) & ~3) * h))
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bytes[size_t(y * ((w + 3) & ~3) + x)] = uint8_t(value(x, y));
    }
    int At(int x, int y) const { return bytes[size_t(y * ((width + 3) & ~3) + x)]; }
};

class Cy_VGMaskRendererTest : public ::testing::Test {
protected:
    Cy_VGMaskRendererTest() { context.AttachTarget(pixels.data(), 64, 64, false); }
    std::vector<uint32_t> pixels = std::vector<uint32_t>(64 * 64);
    Cy_VGRasterizer context;
};

TEST_F(Cy_VGMaskRendererTest, WholePixelPlacementsCopyTheBytes)
{
    // Zero columns at both edges and inside.
    const Mask mask(10, 6, [](int x, int y) { return x == 0 || x == 4 || x == 9 ? 0 : x * 25 + y; });
    struct Row {
        double tx, ty;
        int left, top;
    };
    for (const Row& row : {Row{0, 0, 5, 5}, Row{3, -2, 8, 3}}) {
        SCOPED_TRACE(row.tx);
        context.matrix = Cy_VGTransform::Translation(row.tx, row.ty);
        context.maskSource.SetMask(5, 5, mask.width, mask.height, nullptr, mask.bytes.data());
        const Coverage got = Sweep(context);
        Coverage want;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (mask.At(x, y))
                    want[{row.left + x, row.top + y}] = mask.At(x, y);
        EXPECT_EQ(got, want);
    }
}

TEST_F(Cy_VGMaskRendererTest, ExcludedRectangleAndClipCutTheMask)
{
    const Mask mask(8, 8, [](int, int) { return 100; });
    const Cy_VGRect all{5, 5, 13, 13};
    context.maskSource.SetMask(5, 5, 8, 8, &all, mask.bytes.data());
    EXPECT_TRUE(Sweep(context).empty());

    const Cy_VGRect hole{7, 7, 9, 9};
    context.maskSource.SetMask(5, 5, 8, 8, &hole, mask.bytes.data());
    Coverage got = Sweep(context);
    EXPECT_EQ(got.size(), 60u);
    EXPECT_EQ(got.count({7, 7}), 0u);
    EXPECT_EQ(got.at({6, 7}), 100);

    context.SetClip(Cy_VGRect{0, 0, 9, 64}, nullptr);
    context.maskSource.SetMask(5, 5, 8, 8, nullptr, mask.bytes.data());
    got = Sweep(context);
    EXPECT_EQ(got.size(), 32u);
    EXPECT_EQ(got.rbegin()->first.first, 8);
}

TEST_F(Cy_VGMaskRendererTest, FarWholePixelPlacementsStayOffTheTarget)
{
    // Whole-pixel translations past any target, endless ones included,
    // place the mask nowhere it could be drawn, as the other whole-pixel
    // roads hold them, and never convert beyond 64 bits.
    const Mask mask(4, 4, [](int, int) { return 200; });
    for (double far : {1e300, -1e300, double(INFINITY)}) {
        SCOPED_TRACE(far);
        context.matrix = Cy_VGTransform::Translation(far, 0);
        ASSERT_EQ(context.matrix.kind, Cy_VGTransform::kTranslate);
        context.maskSource.SetMask(5, 5, mask.width, mask.height, nullptr, mask.bytes.data());
        const Coverage got = Sweep(context);
        for (const auto& [at, value] : got)
            EXPECT_FALSE(at.first >= 0 && at.first < 64) << at.first;
        // The mask in one colour, blended straight, draws nothing either.
        context.FillAlphaMask(mask.bytes.data(), 5, 5, mask.width, mask.height, nullptr, 0xFFFFFFFFu, nullptr);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0u), 64 * 64);
    }
}

TEST_F(Cy_VGMaskRendererTest, ClipRegionScalesTheBytes)
{
    // A triangle's anti-aliased region: an opaque mask takes the region's
    // coverage column by column.
    Cy_VGPathRenderer triangle;
    triangle.AddVertex(4, 4, Cy_VGPathRenderer::kMoveTo);
    triangle.AddVertex(30, 6, 2);
    triangle.AddVertex(8, 25, 2);
    triangle.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    const std::unique_ptr<Cy_VGRegion> region = Cy_VGRegionFromRenderer(triangle);
    context.SetClip(Cy_VGRect{0, 0, 64, 64}, region.get());
    const Mask mask(40, 40, [](int, int) { return 255; });
    context.maskSource.SetMask(0, 0, 40, 40, nullptr, mask.bytes.data());
    const Coverage got = Sweep(context);
    Coverage want;
    for (const Cy_VGScanline& band : region->rows)
        for (int y = band.firstRow; y < band.endRow; ++y)
            for (const Cy_VGSpan& span : band.spans)
                for (int x = span.x0; x < span.x1; ++x)
                    if (span.At(x))
                        want[{x, y}] = span.At(x);
    EXPECT_EQ(got, want);
    int partial = 0;
    for (const auto& [at, value] : got)
        partial += value < 255;
    EXPECT_GT(partial, 10);
}

TEST_F(Cy_VGMaskRendererTest, HalfPixelShiftSamplesBilinearly)
{
    const Mask mask(10, 4, [](int x, int y) { return x * 20 + y; });
    context.matrix = Cy_VGTransform::Translation(2.5, 0);
    context.maskSource.SetMask(5, 5, mask.width, mask.height, nullptr, mask.bytes.data());
    const Coverage got = Sweep(context);
    // Pixel 8 + c has its centre between texels c and c + 1.
    for (int y = 0; y < mask.height; ++y)
        for (int c = 0; c + 1 < mask.width; ++c) {
            SCOPED_TRACE(testing::Message() << c << "," << y);
            ASSERT_EQ(got.count({8 + c, 5 + y}), 1u);
            EXPECT_EQ(got.at({8 + c, 5 + y}), (mask.At(c, y) + mask.At(c + 1, y)) / 2);
        }
    // The half-covered first column keeps half of the edge texel.
    EXPECT_EQ(got.at({7, 6}), (128 * (mask.At(0, 1) + 1)) >> 8);
}

TEST_F(Cy_VGMaskRendererTest, ScaledConstantMaskKeepsItsValue)
{
    const Mask mask(6, 6, [](int, int) { return 200; });
    context.matrix = Cy_VGTransform::Scaling(2, 2);
    context.maskSource.SetMask(3, 3, 6, 6, nullptr, mask.bytes.data());
    const Coverage got = Sweep(context);
    EXPECT_EQ(got.size(), 144u);
    for (const auto& [at, value] : got)
        EXPECT_EQ(value, 200);
}

TEST_F(Cy_VGMaskRendererTest, PerspectiveFollowsExactSampling)
{
    const Mask mask(40, 20, [](int x, int y) { return x * 6 + y; });
    Cy_VGTransform m;
    m.w0 = 0.004;
    m.Normalize();
    ASSERT_EQ(m.kind, Cy_VGTransform::kPerspective);
    context.matrix = m;
    context.maskSource.SetMask(2, 2, mask.width, mask.height, nullptr, mask.bytes.data());
    const Coverage got = Sweep(context);
    ASSERT_GT(got.size(), 300u);
    Cy_VGTransform inverse = Cy_VGTransform::Translation(2, 2);
    inverse.Multiply(m);
    inverse.Invert();
    int compared = 0;
    for (const auto& [at, value] : got) {
        double u = at.first + 0.5, v = at.second + 0.5;
        inverse.TransformPoint(u, v);
        if (u < 1 || v < 1 || u > mask.width - 1 || v > mask.height - 1)
            continue;  // partly covered edge pixels
        const int exact = context.maskSource.Sample(std::llround(u * 65536) - 32768, std::llround(v * 65536) - 32768);
        EXPECT_NEAR(value, exact, 1) << at.first << "," << at.second;
        ++compared;
    }
    EXPECT_GT(compared, 200);
}

TEST_F(Cy_VGMaskRendererTest, SamplingAtTheEdges)
{
    const Mask mask(3, 2, [](int x, int y) { return 10 + x * 10 + y * 100; });  // 10 20 30 / 110 120 130
    context.maskSource.SetMask(0, 0, 3, 2, nullptr, mask.bytes.data());
    const Cy_VGMaskRenderer& r = context.maskSource;
    constexpr int64_t T = 65536, half = 32768;
    struct Row {
        int64_t sx, sy;
        int want;
    };
    const Row rows[] = {
        {0, 0, 10},                  // texel centre
        {half, 0, 15},               // between two texels of a row
        {0, half, 60},               // between two rows
        {half, half, 65},            // four texels
        {-T, -T, 10},                // one texel above and left: the corner
        {half, -T, 15},              // above the first row: blends along it
        {-half, -T, 10},             // above and left within a texel: the corner
        {-T, half, 60},              // left of the first column: blends down it
        {2 * T + half, 0, 30},       // within one texel right: the edge texel
        {2 * T, T + half, 130},      // within one texel below the last row
        {-T - 1, 0, -1},             // farther left: nothing
        {0, -T - 1, -1},             // farther up: nothing
        {3 * T, 0, -1},              // two texels right: nothing
        {0, 2 * T, -1},              // two texels down: nothing
    };
    for (const Row& row : rows)
        EXPECT_EQ(r.Sample(row.sx, row.sy), row.want) << row.sx << "," << row.sy;
}

TEST_F(Cy_VGMaskRendererTest, EmptyMasksDrawNothing)
{
    const Mask mask(4, 4, [](int, int) { return 255; });
    for (const auto& size : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-3, 4}}) {
        context.maskSource.SetMask(1, 1, size.first, size.second, nullptr, mask.bytes.data());
        EXPECT_FALSE(context.maskSource.Rewind());
    }
    context.maskSource.SetMask(1, 1, 4, 4, nullptr, nullptr);
    EXPECT_FALSE(context.maskSource.Rewind());
}

}  // namespace
