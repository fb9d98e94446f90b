// Outlines through the render core into a plain pixel block, end to end:
// the outline rasteriser's coverage in a solid colour, in a linear
// gradient and in a hatch, drawn by each span set, written as a PNG file
// and compared byte for byte with the one beside this test.
// LUMENGINE_RENDER_SCENE_SAVE=<file> writes the scene out to look at it.
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"
#include "lumengine/graphics/render/Cy_VGRenderCore.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/span/CyCPUFeature.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lumrt {
namespace {

constexpr int32_t kWidth = 192;
constexpr int32_t kHeight = 64;
constexpr uint32_t kPaper = 0xFFF8F4F0u;

struct Pt {
    double x, y;
};

std::vector<Pt> Star(double cx, double cy, double r)
{
    std::vector<Pt> pts;
    for (int k = 0; k < 5; ++k) {
        const double a = (-90 + 144 * k) * M_PI / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

std::vector<Pt> Polygon(double cx, double cy, double r, int sides, double turn)
{
    std::vector<Pt> pts;
    for (int k = 0; k < sides; ++k) {
        const double a = (turn + 360.0 * k / sides) * M_PI / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

struct RenderScene : ::testing::Test {
    void SetUp() override
    {
        core.renderBuffer.pixels = pixels.data();
        core.renderBuffer.stride = kWidth;
        core.renderBuffer.height = kHeight;
        core.renderBuffer.hasAlpha = 0;
        core.renderBuffer.SelectSpanFunctions();
        clip.box = Cy_Rect{0, 0, kWidth, kHeight};
    }

    // The outline rasteriser set to one closed polygon.
    Cy_VGRasterizer_Scanline& Outline(const std::vector<Pt>& pts, int32_t rule)
    {
        ras.Reset();
        ras.fillRule = rule;
        for (size_t i = 0; i < pts.size(); ++i)
            ras.PushVertex(pts[i].x, pts[i].y, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
        ras.PushVertex(0, 0, VGCmdClosePolyCCW);
        return ras;
    }

    // The scene, drawn over the paper.
    void DrawScene();
    // Checks the scene's pixels and file; answers the file.
    std::string Check();

    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y * kWidth + x)]; }

    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kWidth * kHeight), kPaper);
    Cy_VGPainterClip clip;
    Cy_VGTransform transform;
    Cy_VGRasterizer_Scanline ras{&clip, &transform};
    Cy_VGRenderCore core;
};

void RenderScene::DrawScene()
{
    // Left: a star under the non-zero rule (its centre filled) in dark
    // blue, half covered by a translucent red triangle, and a square at
    // the painter's opacity 96.
    core.RenderScanlines(Outline(Star(30, 32, 28), Cy_VGRasterizer_Scanline::kFillNonZero),
                         Cy_Colorref{120, 40, 20, 255});
    core.RenderScanlines(Outline({{24, 6}, {62, 58}, {8, 50}}, Cy_VGRasterizer_Scanline::kFillEvenOdd),
                         Cy_Colorref{30, 30, 220, 160});
    core.opacity = 96;
    core.RenderScanlines(Outline({{44.5, 4.5}, {60.5, 4.5}, {60.5, 20.5}, {44.5, 20.5}},
                                 Cy_VGRasterizer_Scanline::kFillEvenOdd),
                         Cy_Colorref{0, 140, 0, 255});
    core.opacity = 255;

    // Middle: a hexagon in a horizontal gradient from red to blue across
    // its box, and a triangle in a diagonal one at opacity 160.
    Cy_Gradient across;
    across.type = Cy_Gradient::kLinear;
    across.startColour = Cy_Colorref{0, 0, 255, 255};
    across.endColour = Cy_Colorref{255, 0, 0, 255};
    across.endXPercent = 100;
    across.CalcGradientPosition(Cy_Rect{68, 4, 124, 60});
    Cy_VGColorSource* acrossSource = across.GetGradientColorSource(transform);
    ASSERT_NE(acrossSource, nullptr);
    core.RenderScanlinesSource(Outline(Polygon(96, 32, 28, 6, 0), Cy_VGRasterizer_Scanline::kFillEvenOdd),
                               *acrossSource);

    Cy_Gradient diagonal;
    diagonal.type = Cy_Gradient::kLinear;
    diagonal.startColour = Cy_Colorref{0, 220, 255, 255};
    diagonal.endColour = Cy_Colorref{90, 20, 0, 255};
    diagonal.endXPercent = 100;
    diagonal.endYPercent = 100;
    diagonal.CalcGradientPosition(Cy_Rect{100, 30, 124, 62});
    Cy_VGColorSource* diagonalSource = diagonal.GetGradientColorSource(transform);
    ASSERT_NE(diagonalSource, nullptr);
    core.opacity = 160;
    core.RenderScanlinesSource(Outline({{100, 30}, {124, 46}, {104, 62}}, Cy_VGRasterizer_Scanline::kFillEvenOdd),
                               *diagonalSource);
    core.opacity = 255;

    // Right: an octagon hatched with the diagonal cross, its edges
    // anti-aliased through the pattern, and a grid at opacity 128.
    const Cy_HatchPattern cross{Cy_Colorref{40, 40, 40, 255}, 6};
    core.RenderScanlinesHatch(Outline(Polygon(152, 32, 26, 8, 22.5), Cy_VGRasterizer_Scanline::kFillEvenOdd), &cross);
    const Cy_HatchPattern grid{Cy_Colorref{200, 60, 160, 255}, 5};
    core.opacity = 128;
    core.RenderScanlinesHatch(Outline(Polygon(176, 16, 14, 4, 45), Cy_VGRasterizer_Scanline::kFillEvenOdd), &grid);
    core.opacity = 255;
}

TEST_F(RenderScene, SolidGradientAndHatchFillsInEverySpanSet)
{
    const Cy_CPUFeatures sets[] = {{}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}};
    std::string first;
    for (const Cy_CPUFeatures& set : sets) {
        CyOverrideCPUFeatures(&set);
        std::fill(pixels.begin(), pixels.end(), kPaper);
        core.renderBuffer.SelectSpanFunctions();
        DrawScene();
        const std::string png = Check();
        if (first.empty())
            first = png;
        EXPECT_EQ(png, first) << "the span sets draw different bytes at level " << CyCPUFeatureLevelOf(set);
    }
    CyOverrideCPUFeatures(nullptr);
}

std::string RenderScene::Check()
{
    // A few pixels said outright: the hexagon runs from red to blue, the
    // cross keeps its lines as paper and fills the cells between them.
    EXPECT_GT(At(72, 32) >> 16 & 255, 200u);
    EXPECT_LT(At(72, 32) & 255, 60u);
    EXPECT_GT(At(120, 32) & 255, 200u);
    EXPECT_LT(At(120, 32) >> 16 & 255, 60u);
    EXPECT_EQ(At(152, 32), kPaper);
    EXPECT_EQ(At(153, 32), 0xFF282828u);
    EXPECT_EQ(At(155, 35), kPaper);
    EXPECT_EQ(At(190, 62), kPaper);

    const std::string png =
        plat::EncodePng(pixels.data(), kWidth, kHeight, kWidth * 4, plat::PixelOrder::BGRA, false);
    EXPECT_FALSE(png.empty());
    if (const char* save = std::getenv("LUMENGINE_RENDER_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    const std::string reference = std::string(LUMENGINE_RENDER_SCENES) + "/outline-fills.png";
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("outline-fills-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the scene differs from " << reference << "; what was drawn is in outline-fills-actual.png";
    }
    return png;
}

}  // namespace
}  // namespace lumrt
