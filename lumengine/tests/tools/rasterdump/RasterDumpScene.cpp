// The scene, cell by cell in reading order: the outline rasteriser under
// the non-zero and even-odd rules, a stroked and a dashed path, the
// rectangle family (fill, frame, fractional fill), the corner-map frames
// and the rounded fill, the dashed frame and the dot grid, the two alpha
// masks, a linear and a radial gradient and a hatch.
#include "RasterDumpScene.h"

#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_AlphaMask.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_DashedRectangle.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_DotGrid.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_FillRect.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_NeareastAlphaMask.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_RoundRect.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"
#include "lumengine/graphics/render/Cy_VGRenderCore.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "lumengine/graphics/vertex/Cy_VGDashes.h"
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Stroke.h"

#include "platform/image/PngWrite.h"

#include <cmath>

namespace lumrt {
namespace {

struct Pt {
    double x, y;
};

constexpr Cy_Colorref Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return Cy_Colorref{b, g, r, a}; }

Cy_Rect Cell(int32_t column, int32_t row, int32_t inset)
{
    const int32_t x = column * kRasterDumpCell, y = row * kRasterDumpCell;
    return Cy_Rect{x + inset, y + inset, x + kRasterDumpCell - inset, y + kRasterDumpCell - inset};
}

// A star of `points` tips, every `step`-th vertex joined, so that its
// centre is wound twice and the two fill rules differ there.
std::vector<Pt> Star(double cx, double cy, double r, int points, int step, double turn)
{
    std::vector<Pt> pts;
    for (int k = 0; k < points; ++k) {
        const double a = (turn + 360.0 * k * step / points) * M_PI / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// A disc of alpha 255 blurred at its rim, in rows (size + 3) & ~3 apart.
std::vector<uint8_t> BlurredDisc(int32_t size, double radius, int32_t blur)
{
    const int32_t stride = (size + 3) & ~3;
    std::vector<uint8_t> mask(size_t(stride * size), 0);
    const double c = (size - 1) / 2.0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x)
            if (std::hypot(x - c, y - c) <= radius)
                mask[size_t(y * stride + x)] = 255;
    Cy_RawImage::BlurMask(mask.data(), size, size, blur);
    return mask;
}

class Scene
{
public:
    explicit Scene(std::vector<uint32_t>& pixels)
    {
        core.renderBuffer.pixels = pixels.data();
        core.renderBuffer.stride = kRasterDumpWidth;
        core.renderBuffer.height = kRasterDumpHeight;
        core.renderBuffer.hasAlpha = 0;
        core.renderBuffer.SelectSpanFunctions();
        clip.box = Cy_Rect{0, 0, kRasterDumpWidth, kRasterDumpHeight};
    }

    bool Draw()
    {
        Outlines();
        Strokes();
        return Rectangles() && CornerMaps() && FramePatterns() && Masks() && Sources();
    }

private:
    Cy_VGRasterizer_Scanline& Outline(const std::vector<Pt>& pts, int32_t rule)
    {
        outline.Reset();
        outline.fillRule = rule;
        for (size_t i = 0; i < pts.size(); ++i)
            outline.PushVertex(pts[i].x, pts[i].y, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
        outline.PushVertex(0, 0, VGCmdClosePolyCCW);
        return outline;
    }

    void Outlines()
    {
        // The same seven-pointed star, {7/3}: solid under non-zero, hollow
        // rings under even-odd.
        core.RenderScanlines(Outline(Star(32, 32, 28, 7, 3, -90), Cy_VGRasterizer_Scanline::kFillNonZero),
                             Rgb(30, 50, 150));
        core.RenderScanlines(Outline(Star(96, 32, 28, 7, 3, -90), Cy_VGRasterizer_Scanline::kFillEvenOdd),
                             Rgb(150, 40, 30));
    }

    // A zigzag, stroked 6 wide with round joins and caps, and an arc
    // dashed 8 on, 5 off, 4 wide with butt caps.
    void Strokes()
    {
        Cy_VGVertexGen_Stroke stroke;
        stroke.math.SetWidth(3);
        stroke.math.lineCap = VGCapRound;
        stroke.math.lineJoin = VGJoinRound;
        const Pt zigzag[] = {{136, 50}, {148, 14}, {160, 50}, {172, 14}, {184, 50}};
        for (size_t i = 0; i < std::size(zigzag); ++i)
            stroke.PushVertex(zigzag[i].x, zigzag[i].y, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
        stroke.PushVertex(0, 0, VGCmdEndPoly);
        outline.Reset();
        outline.fillRule = Cy_VGRasterizer_Scanline::kFillNonZero;
        stroke.Generate(outline, true);
        core.RenderScanlines(outline, Rgb(20, 110, 60));

        Cy_VGVertexGen_Stroke dashStroke;
        dashStroke.math.SetWidth(2);
        dashStroke.math.lineCap = VGCapButt;
        Cy_VGDashPattern pattern;
        pattern.count = 2;
        pattern.lengths[0] = 8;
        pattern.lengths[1] = 5;
        pattern.period = 13;
        Cy_VGVertexGen_DashStroke dasher;
        dasher.stroke = &dashStroke;
        dasher.pattern = &pattern;
        for (int k = 0; k <= 40; ++k) {
            const double a = (150 + 240.0 * k / 40) * M_PI / 180;
            dasher.PushVertex(224 + 24 * std::cos(a), 32 + 24 * std::sin(a), k == 0 ? VGCmdMoveTo : VGCmdLineTo);
        }
        dasher.PushVertex(0, 0, VGCmdEndPoly);
        outline.Reset();
        outline.fillRule = Cy_VGRasterizer_Scanline::kFillNonZero;
        dasher.Generate(outline, true);
        core.RenderScanlines(outline, Rgb(120, 30, 130));
    }

    // Whole-pixel fill and frame; a fill whose edges fall inside pixels,
    // drawn translucent over a stripe so the blend shows.
    bool Rectangles()
    {
        Cy_VGRasterizer_FillRect fill{&clip, &transform};
        fill.SetRect(Cell(4, 0, 8));
        core.RenderScanlines(fill, Rgb(230, 140, 20));

        Cy_VGRasterizer_SimpleRect frame{&clip, &transform};
        frame.SetFrame(Cell(0, 1, 8), 4);
        core.RenderScanlines(frame, Rgb(40, 40, 40));

        fill.SetRect(Cy_Rect{64 + 28, 64 + 4, 64 + 36, 128 - 4});
        core.RenderScanlines(fill, Rgb(40, 40, 40));
        Cy_VGRasterizer_FillRect_Float fraction{&clip, &transform};
        if (!fraction.SetRectF(64 + 8.25, 64 + 12.5, 128 - 8.75, 128 - 12.3))
            return false;
        core.RenderScanlines(fraction, Rgb(20, 130, 200, 180));
        return true;
    }

    // A round-joined frame, a rounded frame with radius 14 and a rounded
    // fill with radius 18.
    bool CornerMaps()
    {
        Cy_VGRasterizer_Rectangle join{&clip, &transform};
        if (!join.SetJoinFrame(Cell(2, 1, 8), 8, kVGJoinRound))
            return false;
        core.RenderScanlines(join, Rgb(180, 40, 60));

        Cy_VGRasterizer_RoundRect round{&clip, &transform};
        if (!round.SetRoundFrame(Cell(3, 1, 6), 14, 3, 0xF))
            return false;
        core.RenderScanlines(round, Rgb(30, 90, 170));

        Cy_VGRasterizer_FillRoundRect filled{&clip, &transform};
        if (!filled.SetRoundFill(Cell(4, 1, 6), 18))
            return false;
        core.RenderScanlines(filled, Rgb(60, 150, 70));
        return true;
    }

    // A frame dashed 6 on, 3 off, round the corners, and a dot every
    // 4 by 4 pixels.
    bool FramePatterns()
    {
        static const int32_t lengths[] = {6, 3};
        Cy_VGFrameDashes pattern;
        pattern.count = 2;
        pattern.total = 9;
        pattern.lengths = lengths;
        Cy_VGRasterizer_DashedRectangle dashed{&clip, &transform};
        if (!dashed.SetDashedFrame(Cell(0, 2, 8), 3, pattern))
            return false;
        core.RenderScanlines(dashed, Rgb(40, 40, 40));

        Cy_VGRasterizer_DotGrid grid{&clip, &transform};
        const Cy_Rect box = Cell(1, 2, 8);
        if (!grid.SetDotGrid(box.left, box.top, box.right, box.bottom, 4, 4))
            return false;
        core.RenderScanlines(grid, Rgb(20, 20, 120));
        return true;
    }

    // A blurred disc through the bilinear mask, once in place and a small
    // one scaled up 3 times (in the last row), and through the nearest-pixel mask scaled up
    // with its right half left out in the middle rows.
    bool Masks()
    {
        const std::vector<uint8_t> disc = BlurredDisc(40, 14, 5);
        Cy_VGRasterizer_AlphaMask bilinear{&clip, &transform};
        bilinear.SetMask(128 + 12, 128 + 12, 0, 0, 40, 40, disc.data());
        core.RenderScanlines(bilinear, Rgb(100, 20, 20));

        const std::vector<uint8_t> small = BlurredDisc(16, 6, 2);
        Cy_VGTransform scaled;
        scaled.sx = scaled.sy = 3;
        scaled.Normalize();
        // Cell (2, 3) starts at 128, 192: 42.67, 64 in the scaled space.
        Cy_VGRasterizer_AlphaMask magnified{&clip, &scaled};
        magnified.SetMask(44, 66, 0, 0, 16, 16, small.data());
        core.RenderScanlines(magnified, Rgb(100, 20, 20));
        Cy_VGRasterizer_NeareastAlphaMask nearest{&clip, &scaled};
        // Cell (3, 2) starts at 192, 128: 64, 42.67 in the scaled space.
        nearest.SetMaskExcluding(66, 44, 16, 16, Cy_Rect{74, 50, 90, 54}, small.data());
        core.RenderScanlines(nearest, Rgb(20, 80, 20));
        return true;
    }

    // A linear gradient across a rounded fill, a radial one in a disc
    // made by the outline rasteriser, and a diagonal-cross hatch.
    bool Sources()
    {
        Cy_Gradient linear;
        linear.type = Cy_Gradient::kLinear;
        linear.startColour = Rgb(250, 200, 20);
        linear.endColour = Rgb(20, 40, 200);
        linear.endXPercent = 100;
        const Cy_Rect linearBox = Cell(4, 2, 6);
        linear.CalcGradientPosition(linearBox);
        Cy_VGColorSource* linearSource = linear.GetGradientColorSource(transform);
        if (!linearSource)
            return false;
        Cy_VGRasterizer_FillRoundRect box{&clip, &transform};
        if (!box.SetRoundFill(linearBox, 8))
            return false;
        core.RenderScanlinesSource(box, *linearSource);

        Cy_Gradient radial;
        radial.type = Cy_Gradient::kRadial;
        radial.startColour = Rgb(255, 255, 255);
        radial.endColour = Rgb(180, 20, 40);
        radial.startXPercent = 35;
        radial.startYPercent = 35;
        radial.endXPercent = 100;
        radial.endYPercent = 100;
        const Cy_Rect radialBox = Cell(0, 3, 6);
        radial.CalcGradientPosition(radialBox);
        Cy_VGColorSource* radialSource = radial.GetGradientColorSource(transform);
        if (!radialSource)
            return false;
        core.RenderScanlinesSource(Outline(Star(32, 224, 26, 48, 1, 0), Cy_VGRasterizer_Scanline::kFillEvenOdd),
                                   *radialSource);

        const Cy_HatchPattern cross{Rgb(40, 40, 40), 6};
        core.RenderScanlinesHatch(Outline(Star(96, 224, 26, 6, 1, 0), Cy_VGRasterizer_Scanline::kFillEvenOdd),
                                  &cross);
        return true;
    }

    Cy_VGPainterClip clip;
    Cy_VGTransform transform;
    Cy_VGRasterizer_Scanline outline{&clip, &transform};
    Cy_VGRenderCore core;
};

}  // namespace

std::vector<uint32_t> DrawRasterDumpScene()
{
    std::vector<uint32_t> pixels(size_t(kRasterDumpWidth * kRasterDumpHeight), kRasterDumpPaper);
    if (!Scene(pixels).Draw())
        return {};
    return pixels;
}

std::string EncodeRasterDumpScene(const std::vector<uint32_t>& pixels)
{
    return plat::EncodePng(pixels.data(), kRasterDumpWidth, kRasterDumpHeight, kRasterDumpWidth * 4,
                           plat::PixelOrder::BGRA, false);
}

}  // namespace lumrt
