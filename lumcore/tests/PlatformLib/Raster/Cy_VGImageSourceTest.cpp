// The image source: direct rows at whole-pixel placements (with flips and
// narrowed runs), nearest and bilinear samples under affine and perspective
// mappings, edge repetition, the source colour outside, and the bitmap's
// in-use mark; runs answered by the row kernels against a sample-by-sample
// model, and the kernels against each other.
#include "lumpaint/PlatformLib/Raster/Cy_VGImageSource.h"

#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include "PlatformLib/Raster/Cy_VGImageRows_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A 32-bit bitmap whose pixel (c, r) is 0xFF000000 | (r << 8) | c.
std::unique_ptr<Cy_CanvasOwnBitmap> Numbered(int w, int h)
{
    auto b = std::make_unique<Cy_CanvasOwnBitmap>();
    b->Create(w, h, 4, 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const uint32_t v = 0xFF000000u | uint32_t(r << 8) | uint32_t(c);
            std::memcpy(b->pixels + r * b->rowLength + c * 4, &v, 4);
        }
    return b;
}

TEST(ImageSource, DirectRowsAtWholePixels)
{
    auto bmp = Numbered(8, 4);
    Cy_VGImageSource src;
    // 1:1 at (10, 20): direct mode whatever was asked for.
    src.Attach(Cy_VGTransform(), bmp.get(), Cy_VGRect{0, 0, 8, 4}, Cy_VGRect{10, 20, 18, 24}, false,
               Cy_VGImageSource::kBilinear, false, false);
    EXPECT_EQ(src.mode, Cy_VGImageSource::kDirect);
    EXPECT_EQ(bmp->LockState() & Cy_CanvasOwnBitmap::kLockImageSource, Cy_CanvasOwnBitmap::kLockImageSource);
    Cy_VGSpanColors a;
    ASSERT_TRUE(src.GenerateSpan(21, 24, 5, 30, a));  // narrowed to the bitmap's columns
    EXPECT_EQ(a.x0, 10);
    EXPECT_EQ(a.x1, 18);
    EXPECT_EQ(a.y1, 22);
    EXPECT_EQ(a.colours, reinterpret_cast<const uint32_t*>(bmp->pixels + bmp->rowLength));
    EXPECT_FALSE(src.GenerateSpan(15, 30, 5, 30, a));  // above: empty up to the top row
    EXPECT_EQ(a.x0, a.x1);
    EXPECT_EQ(a.y1, 20);

    // Flips read mirrored rows and columns.
    src.Attach(Cy_VGTransform(), bmp.get(), Cy_VGRect{0, 0, 8, 4}, Cy_VGRect{10, 20, 18, 24}, false,
               Cy_VGImageSource::kNearest, true, true);
    ASSERT_TRUE(src.GenerateSpan(20, 21, 10, 18, a));
    EXPECT_EQ(a.colours[0], 0xFF000307u);
    EXPECT_EQ(a.colours[7], 0xFF000300u);

    src.Destroy();
    EXPECT_EQ(bmp->LockState() & Cy_CanvasOwnBitmap::kLockImageSource, 0u);
}

TEST(ImageSource, BilinearEnlargementRepeatsEdges)
{
    auto bmp = std::make_unique<Cy_CanvasOwnBitmap>();
    bmp->Create(2, 2, 4, 0);
    const uint32_t px[4] = {0xFF000000u, 0xFF0000FFu, 0xFFFF0000u, 0xFFFFFFFFu};
    std::memcpy(bmp->pixels, px, 8);
    std::memcpy(bmp->pixels + bmp->rowLength, px + 2, 8);
    for (int level : {0, 2}) {
        CySetSimdLevel(level);
        Cy_VGImageSource src;
        src.Attach(Cy_VGTransform(), bmp.get(), Cy_VGRect{0, 0, 2, 2}, Cy_VGRect{0, 0, 4, 4}, false,
                   Cy_VGImageSource::kBilinear, false, false);
        ASSERT_EQ(src.inverse.kind, Cy_VGTransform::kAffine);
        Cy_VGSpanColors a;
        ASSERT_TRUE(src.GenerateSpan(0, 1, 0, 4, a));
        EXPECT_EQ(a.colours[0], px[0]);
        EXPECT_EQ(a.colours[3], px[1]);
        EXPECT_EQ(a.colours[1] & 0xFF, 0x3Fu);  // a quarter of the way
        ASSERT_TRUE(src.GenerateSpan(3, 4, 0, 4, a));
        EXPECT_EQ(a.colours[0], px[2]);
        EXPECT_EQ(a.colours[3], px[3]);
        ASSERT_TRUE(src.GenerateSpan(1, 2, 0, 4, a));
        EXPECT_EQ((a.colours[1] >> 16) & 0xFF, 0x3Fu);
    }
    CySetSimdLevel(-1);
}

TEST(ImageSource, OutsideTheSourceShowsTheSourceColour)
{
    auto bmp = Numbered(4, 4);
    Cy_VGImageSource src;
    // Scaled by 2 about the origin, drawn into 16 columns: the last 8 lie
    // outside the 4 source columns, beyond the half-pixel edge.
    src.Attach(Cy_VGTransform::Scaling(2, 2), bmp.get(), Cy_VGRect{0, 0, 4, 4}, Cy_VGRect{0, 0, 4, 4}, false,
               Cy_VGImageSource::kNearest, false, false);
    Cy_VGSpanColors a;
    ASSERT_TRUE(src.GenerateSpan(2, 3, 0, 16, a));
    EXPECT_EQ(a.colours[0], 0xFF000100u);
    EXPECT_EQ(a.colours[7], 0xFF000103u);
    EXPECT_EQ(a.colours[8], 0u);
    EXPECT_EQ(a.colours[15], 0u);

    // Horizontal flip under sampling: the pixel mapping to column 0 shows
    // the last column.
    src.Attach(Cy_VGTransform::Scaling(2, 2), bmp.get(), Cy_VGRect{0, 0, 4, 4}, Cy_VGRect{0, 0, 4, 4}, false,
               Cy_VGImageSource::kNearest, false, true);
    ASSERT_TRUE(src.GenerateSpan(0, 1, 0, 8, a));
    EXPECT_EQ(a.colours[0], 0xFF000003u);
    EXPECT_EQ(a.colours[7], 0xFF000000u);
}

TEST(ImageSource, PerspectiveFollowsTheExactMapping)
{
    auto bmp = Numbered(200, 40);
    for (int targetWidth : {12, 200}) {  // 4-pixel and 16-pixel sample spacing
        Cy_VGTransform t;
        t.w0 = 0.0004;
        t.Normalize();
        Cy_VGImageSource src;
        src.Attach(t, bmp.get(), Cy_VGRect{0, 0, 200, 40}, Cy_VGRect{0, 0, targetWidth, 40}, false,
                   Cy_VGImageSource::kNearest, false, false);
        ASSERT_EQ(src.inverse.kind, Cy_VGTransform::kPerspective);
        Cy_VGSpanColors a;
        for (int y : {0, 10, 25}) {
            ASSERT_TRUE(src.GenerateSpan(y, y + 1, 1, 150, a));
            for (int x = 1; x < 150; ++x) {
                double u = x + 0.5, v = y + 0.5;
                src.inverse.TransformPoint(u, v);
                if (u < 1 || u > 198 || v < 1 || v > 38)
                    continue;
                EXPECT_NEAR(double(a.colours[x - 1] & 0xFF), std::floor(u), 1.0) << targetWidth << " " << x << "," << y;
            }
        }
    }
}

TEST(ImageSource, DrawnThroughTheBlendLoop)
{
    auto bmp = Numbered(4, 2);
    std::vector<uint32_t> px(10 * 4, 0xFF0000FFu);
    // Level 0 copies every opaque pixel (the 128-bit build blends its edge
    // pixels at weight 255).
    CySetSimdLevel(0);
    Cy_VGRasterizer s;
    s.AttachTarget(px.data(), 10, 4, false);
    CySetSimdLevel(-1);
    Cy_VGImageSource src;
    src.Attach(Cy_VGTransform::Translation(3, 1), bmp.get(), Cy_VGRect{0, 0, 4, 2}, Cy_VGRect{0, 0, 4, 2}, false,
               Cy_VGImageSource::kBilinear, false, false);
    Cy_VGRectRenderer r;
    r.SetRect(0, 0, 10, 4);  // wider than the image: only the image's pixels change
    s.FillBandsWithSource(&r, &src);
    EXPECT_EQ(px[0], 0xFF0000FFu);
    EXPECT_EQ(px[1 * 10 + 3], 0xFF000000u);
    EXPECT_EQ(px[2 * 10 + 6], 0xFF000103u);
    EXPECT_EQ(px[2 * 10 + 7], 0xFF0000FFu);
    EXPECT_EQ(px[3 * 10 + 4], 0xFF0000FFu);

    // A bitmap without 32-bit pixels draws nothing.
    Cy_CanvasOwnBitmap plane;
    plane.Create(4, 4, 1, 7);
    src.Attach(Cy_VGTransform(), &plane, Cy_VGRect{0, 0, 4, 4}, Cy_VGRect{0, 0, 4, 4}, false,
               Cy_VGImageSource::kNearest, false, false);
    s.FillBandsWithSource(&r, &src);
    EXPECT_EQ(px[0], 0xFF0000FFu);
    src.Destroy();  // the source lets go of the plane before the plane goes
}

// A bitmap of random pixels.
std::unique_ptr<Cy_CanvasOwnBitmap> Noise(int w, int h, uint32_t seed)
{
    auto b = std::make_unique<Cy_CanvasOwnBitmap>();
    b->Create(w, h, 4, 0);
    std::mt19937 rng(seed);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const uint32_t v = rng();
            std::memcpy(b->pixels + r * b->rowLength + c * 4, &v, 4);
        }
    return b;
}

uint32_t At(const Cy_RawImage& b, int64_t c, int64_t r)
{
    uint32_t w;
    std::memcpy(&w, b.pixels + r * b.rowLength + c * 4, 4);
    return w;
}

// (a * (256 - f) + b * f) >> 8 in every byte.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t f)
{
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8)
        out |= ((((a >> s) & 255) * (256 - f) + ((b >> s) & 255) * f) >> 8) << s;
    return out;
}

// What one sample of an affine run shows, from the documented rules: the
// nearest pixel inside the source rectangle; bilinear samples weigh the
// four pixels round the point across, then down, repeat the edge pixels
// over the outermost half pixel and show the source colour beyond.
uint32_t Model(const Cy_VGImageSource& src, int64_t u, int64_t v)
{
    const Cy_RawImage& b = *src.bitmap;
    const Cy_VGRect& s = src.sourceRect;
    const int64_t c = u >> 16, r = v >> 16;
    if (src.mode == Cy_VGImageSource::kNearest)
        return c >= s.left && c < s.right && r >= s.top && r < s.bottom ? At(b, c, r) : src.colour;
    if (c < s.left - 1 || c >= s.right || r < s.top - 1 || r >= s.bottom)
        return src.colour;
    auto column = [&](int64_t k) { return std::clamp<int64_t>(k, s.left, s.right - 1); };
    auto row = [&](int64_t k) { return std::clamp<int64_t>(k, s.top, s.bottom - 1); };
    const uint32_t fx = uint32_t(u >> 8) & 255, fy = uint32_t(v >> 8) & 255;
    const uint32_t top = Mix(At(b, column(c), row(r)), At(b, column(c + 1), row(r)), fx);
    const uint32_t bottom = Mix(At(b, column(c), row(r + 1)), At(b, column(c + 1), row(r + 1)), fx);
    return Mix(top, bottom, fy);
}

// Runs that start and end inside, outside and across the source, under
// scalings up and down, turns, mirrors and a source rectangle inside the
// bitmap, at the two levels with row kernels: every pixel as the model
// says, from the run's first sample stepped by the source's steps.
TEST(ImageSource, RowKernelsMatchTheSampleModel)
{
    auto bmp = Noise(37, 29, 5);
    struct Mapping {
        const char* name;
        Cy_VGTransform transform;
        Cy_VGRect source;
        bool flipH, flipV;
    };
    Cy_VGTransform turned = Cy_VGTransform::Rotation(0.35);
    turned.PreMultiply(Cy_VGTransform::Translation(20, -6));
    Cy_VGTransform mirrored = Cy_VGTransform::Scaling(-1.7, 1.3);
    mirrored.PreMultiply(Cy_VGTransform::Translation(80, 0));
    const Mapping mappings[] = {
        {"enlarged", Cy_VGTransform::Scaling(2.3, 1.6), Cy_VGRect{0, 0, 37, 29}, false, false},
        {"reduced", Cy_VGTransform::Scaling(0.6, 0.45), Cy_VGRect{0, 0, 37, 29}, false, false},
        {"turned", turned, Cy_VGRect{0, 0, 37, 29}, false, false},
        {"mirrored", mirrored, Cy_VGRect{0, 0, 37, 29}, false, false},
        {"flipped", Cy_VGTransform::Scaling(1.5, 1.5), Cy_VGRect{0, 0, 37, 29}, true, true},
        {"part", turned, Cy_VGRect{5, 3, 30, 21}, false, false},
        {"one column", Cy_VGTransform::Scaling(3, 3), Cy_VGRect{4, 0, 5, 29}, false, false},
    };
    std::mt19937 rng(17);
    for (int level : {1, 2}) {
        CySetSimdLevel(level);
        for (const Mapping& m : mappings)
            for (int32_t mode : {Cy_VGImageSource::kNearest, Cy_VGImageSource::kBilinear}) {
                Cy_VGImageSource src;
                src.colour = 0x11223344u;
                src.Attach(m.transform, bmp.get(), m.source, m.source, false, mode, m.flipV, m.flipH);
                ASSERT_EQ(src.inverse.kind, Cy_VGTransform::kAffine) << m.name;
                for (int round = 0; round < 60; ++round) {
                    const int32_t y = int32_t(rng() % 110) - 10, x0 = int32_t(rng() % 120) - 20;
                    const int32_t x1 = x0 + 1 + int32_t(rng() % 90);
                    Cy_VGSpanColors a;
                    ASSERT_TRUE(src.GenerateSpan(y, y + 1, x0, x1, a));
                    double u = x0 + 0.5, v = y + 0.5;
                    src.inverse.TransformPoint(u, v);
                    if (m.flipH)
                        u = bmp->width - u;
                    if (m.flipV)
                        v = bmp->height - v;
                    const int64_t back = mode == Cy_VGImageSource::kBilinear ? 0x8000 : 0;
                    const int64_t fu = std::llround(u * 65536) - back, fv = std::llround(v * 65536) - back;
                    for (int32_t i = 0; i < x1 - x0; ++i)
                        ASSERT_EQ(a.colours[i], Model(src, fu + i * int64_t(src.xStepU), fv + i * int64_t(src.xStepV)))
                            << m.name << " mode " << mode << " level " << level << " row " << y << " from " << x0
                            << " pixel " << i;
                }
            }
    }
    CySetSimdLevel(-1);
}

// The 128- and 256-bit bilinear kernels give the portable kernel's words
// for every run length, rows scaled only and turned.
TEST(ImageSource, BilinearKernelsAgree)
{
    auto bmp = Noise(64, 64, 9);
    std::vector<Cy_VGImageRowFn> kernels;
    for (Cy_VGImageRowFn k : {Cy_VGBilinearRowSSE2(), Cy_VGBilinearRowAVX2()})
        if (k)
            kernels.push_back(k);
    if (kernels.empty())
        GTEST_SKIP() << "no SIMD kernel on this processor";
    std::mt19937 rng(3);
    for (int round = 0; round < 300; ++round) {
        const int32_t n = 1 + int32_t(rng() % 23);
        const int64_t du = int64_t(rng() % 0x18000), dv = round % 2 ? int64_t(rng() % 0x8000) : 0;
        const int64_t u = int64_t(rng() % (20 << 16)), v = int64_t(rng() % (20 << 16));
        std::vector<uint32_t> want(n), got(n);
        Cy_VGBilinearRowPortable(bmp->pixels, bmp->rowLength, u, v, du, dv, n, want.data());
        for (Cy_VGImageRowFn k : kernels) {
            std::fill(got.begin(), got.end(), 0u);
            k(bmp->pixels, bmp->rowLength, u, v, du, dv, n, got.data());
            ASSERT_EQ(got, want) << "run of " << n << " step " << du << "," << dv;
        }
    }
}

}  // namespace
