// The image source: direct rows at whole-pixel placements (with flips and
// narrowed runs), nearest and bilinear samples under affine and perspective
// mappings, edge repetition, the source colour outside, and the bitmap's
// in-use mark.
#include "lumcore/PlatformLib/Raster/Cy_VGImageSource.h"

#include "lumcore/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumcore/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <cmath>
#include <cstring>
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

}  // namespace
