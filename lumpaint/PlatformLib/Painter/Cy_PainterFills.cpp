// The painter's brush members: rectangles, rounded rectangles, paths and
// the shapes built as paths (arcs, triangles, ellipses, circles, polygons),
// filled with the brush colour, through the painter's gradient source, or
// with a hatch: a 32 x 32 tile of the brush's pattern, tiled over the
// shape's box and clipped to the shape.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "PlatformLib/Painter/Cy_PainterGeometry_p.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

using namespace Cy_PainterGeometry;

namespace {

// The hatch tiles are drawn tiled in both directions with one tile centred
// in the shape's box.
constexpr uint32_t kTileBoth = 3;
constexpr int kHatchSide = 32;

bool BrushFills(const Cy_Brush& brush)
{
    if (brush.GetStyle() == CY_BS_NULL)
        return false;
    return brush.GetStyle() == CY_BS_GRADIENT || brush.GetColor().a != 0;
}

// Rows 0 to 7 of the 8 x 8 patterns of hatch styles 2 to 9, most
// significant bit leftmost; a set bit shows the brush colour, a clear bit
// the hatch colour.
constexpr uint8_t kHatchRows[8][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00},  // 2 horizontal
    {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},  // 3 vertical
    {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE},  // 4 top-left to bottom-right
    {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F},  // 5 bottom-left to top-right
    {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0x00},  // 6 cross
    {0x7E, 0xBD, 0xDB, 0xE7, 0xE7, 0xDB, 0xBD, 0x7E},  // 7 diagonal cross
    {0x88, 0x77, 0x88, 0x77, 0x88, 0x77, 0x88, 0x77},  // 8
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 9 checkerboard
};

bool HasHatchTile(const Cy_Brush& brush)
{
    const Cy_HatchPattern* pattern = brush.GetHatchPattern();
    return pattern && pattern->GetStyle() >= CY_HS_FIRST && pattern->GetStyle() <= CY_HS_LAST;
}

// A hatch brush paints its tile; one whose style has no tile is a hatch
// without lines and fills with its colour like any other brush.
bool FillsWithHatch(const Cy_Brush& brush)
{
    return brush.GetStyle() == CY_BS_HATCH && HasHatchTile(brush);
}

std::vector<Cy_PointF> CopyPoints(const Cy_PainterPath& path)
{
    std::vector<Cy_PointF> points;
    try {
        points.assign(path.GetPoints(), path.GetPoints() + path.GetCount());
    } catch (const std::bad_alloc&) {
        points.clear();
    }
    return points;
}

// The whole-pixel box of every pixel the points can touch, joined to the
// path's own bounds (which truncate toward zero and so fall short of the
// pixels right of or below a fractional coordinate).
Cy_Rect CoveringBox(const Cy_PainterPath& path)
{
    Cy_Rect box = path.GetBounds();
    double l = box.left, t = box.top, r = box.right, b = box.bottom;
    for (int i = 0; i < path.GetCount(); ++i) {
        const Cy_PointF& p = path.GetPoint(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        l = std::min(l, std::floor(p.x));
        t = std::min(t, std::floor(p.y));
        r = std::max(r, std::ceil(p.x));
        b = std::max(b, std::ceil(p.y));
    }
    auto edge = [](double v) { return int32_t(std::clamp(v, double(INT32_MIN), double(INT32_MAX))); };
    return Cy_Rect(edge(l), edge(t), edge(r), edge(b));
}

}  // namespace

// --- colour sources and hatch tiles -----------------------------------------

Cy_VGColorSource* Cy_Painter::PrepareGradientSource(const Cy_Brush& brush)
{
    if (brush.GetStyle() != CY_BS_GRADIENT || !m_current)
        return nullptr;
    const Cy_Gradient* gradient = brush.GetGradient();
    // Without a usable gradient the brush fills with its colour rather
    // than with whatever the last gradient fill left in the source.
    if (!gradient)
        return nullptr;
    const Cy_Point start = gradient->GetStartPoint(), end = gradient->GetEndPoint();
    if (start == end)
        return nullptr;
    int32_t kind;
    if (gradient->GetType() == CY_GT_LINEAR) {
        if (start.x == end.x)
            kind = Cy_VGGradientColorSource::kVertical;
        else if (start.y == end.y)
            kind = Cy_VGGradientColorSource::kHorizontal;
        else
            kind = Cy_VGGradientColorSource::kDiagonal;
    } else if (gradient->GetType() == CY_GT_RADIAL) {
        kind = Cy_VGGradientColorSource::kRadial;
    } else {
        return nullptr;
    }
    std::vector<Cy_VGGradientStop> stops;
    try {
        stops.reserve(size_t(gradient->GetPegCount()));
        for (int i = 0; i < gradient->GetPegCount(); ++i) {
            const Cy_GradientPeg* peg = gradient->GetPeg(i);
            stops.push_back(Cy_VGGradientStop{peg->position, ColourWord(peg->color)});
        }
    } catch (const std::bad_alloc&) {
        stops.clear();
    }
    m_gradientSource.Init(m_current->matrix, kind, start.x, start.y, end.x, end.y,
                          ColourWord(gradient->GetStartColor()), ColourWord(gradient->GetEndColor()), stops.data(),
                          int32_t(stops.size()));
    return &m_gradientSource;
}

Cy_ImageLoadInfoList* Cy_Painter::CreateHatchImage(const Cy_Brush& brush)
{
    if (brush.GetStyle() != CY_BS_HATCH || !HasHatchTile(brush))
        return nullptr;
    auto* list = new (std::nothrow) Cy_ImageLoadInfoList();
    if (!list)
        return nullptr;
    auto* tile = new (std::nothrow) Cy_CanvasOwnBitmap();
    if (!tile)
        return list;
    // Every pixel is written below, so the buffer is not cleared first.
    tile->Create(kHatchSide, kHatchSide, 4, 256);
    if (!tile->pixels) {
        delete tile;
        return list;
    }
    const Cy_HatchPattern* pattern = brush.GetHatchPattern();
    const uint8_t* rows = kHatchRows[pattern->GetStyle() - CY_HS_FIRST];
    const uint32_t set = ColourWord(brush.GetColor()), clear = ColourWord(pattern->GetColor());
    for (int y = 0; y < kHatchSide; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(tile->pixels + int64_t(y) * tile->rowLength);
        for (int x = 0; x < kHatchSide; ++x)
            out[x] = (rows[y % 8] & (0x80 >> (x % 8))) ? set : clear;
    }
    try {
        list->AddImageLoadInfo(tile);
    } catch (const std::bad_alloc&) {
        delete tile;
    }
    return list;
}

void Cy_Painter::FreeHatchImage(Cy_ImageLoadInfoList* image)
{
    Cy_ImageLoader::UnLoadImage(image);
}

void Cy_Painter::DrawHatch(const Cy_Brush& brush, const Cy_Rect& rect)
{
    Cy_ImageLoadInfoList* image = CreateHatchImage(brush);
    if (!image)
        return;
    DrawOffsetImage(rect, image, 0, kTileBoth, 50, 50, 0);
    FreeHatchImage(image);
}

// --- rectangles -------------------------------------------------------------

void Cy_Painter::FillRectangle(const Cy_Brush& brush, const Cy_Rect& rect)
{
    if (!m_current || !BrushFills(brush))
        return;
    if (FillsWithHatch(brush)) {
        DrawHatch(brush, rect);
        return;
    }
    // Most fills are of a colour: they skip the gradient set-up's call.
    Cy_VGColorSource* source = brush.GetStyle() == CY_BS_GRADIENT ? PrepareGradientSource(brush) : nullptr;
    m_current->FillRect(ToVG(rect), ColourWord(brush.GetColor()), source);
}

void Cy_Painter::FillRectangle(const Cy_Brush& brush, int x, int y, int width, int height)
{
    FillRectangle(brush, RectOf(x, y, width, height));
}

void Cy_Painter::FillRoundRect(const Cy_Brush& brush, int x, int y, int width, int height, int rx, int ry,
                               int corners)
{
    if (!m_current || !BrushFills(brush))
        return;
    int64_t rx64 = rx, ry64 = ry;
    ClampRadii(std::min<int64_t>(width, height), rx64, ry64);
    if (rx64 <= 0 || ry64 <= 0) {
        FillRectangle(brush, x, y, width, height);
        return;
    }
    const Cy_Rect rect = RectOf(x, y, width, height);
    if (FillsWithHatch(brush)) {
        BeginClipping();
        SetClippingRoundRect(rect, int32_t(rx64), int32_t(ry64), corners);
        DrawHatch(brush, rect);
        EndClipping();
        return;
    }
    Cy_VGColorSource* source = PrepareGradientSource(brush);
    if (corners == 0 || (corners & 15) == 15)
        m_current->FillRoundRect(ToVG(rect), int32_t(rx64), int32_t(ry64), ColourWord(brush.GetColor()), source);
    else
        m_current->FillRoundRectCorners(ToVG(rect), int32_t(rx64), int32_t(ry64), corners & 1, corners & 2,
                                        corners & 8, corners & 4, ColourWord(brush.GetColor()), source);
}

void Cy_Painter::FillRoundRect(const Cy_Brush& brush, const Cy_Rect& rect, int rx, int ry, int corners)
{
    FillRoundRect(brush, rect.left, rect.top, ClampInt(rect.Width()), ClampInt(rect.Height()), rx, ry, corners);
}

// --- paths and the shapes built as paths ------------------------------------

void Cy_Painter::FillPath(const Cy_Brush& brush, const Cy_PainterPath& path)
{
    if (!m_current || !BrushFills(brush) || path.GetCount() <= 0)
        return;
    std::vector<Cy_PointF> points = CopyPoints(path);
    if (points.empty())
        return;
    if (FillsWithHatch(brush)) {
        Cy_ImageLoadInfoList* image = CreateHatchImage(brush);
        if (!image)
            return;
        BeginClipping();
        // Even-odd, unlike the plain fill: a figure traced twice clips to
        // nothing. Without a clip (fewer than three points, no memory for
        // the region) there is no figure to fill, as on the plain road.
        if (m_current->ClipToPolygon(points.data(), int32_t(points.size())))
            DrawOffsetImage(CoveringBox(path), image, 0, kTileBoth, 50, 50, 0);
        EndClipping();
        FreeHatchImage(image);
        return;
    }
    m_current->FillPolygon(&points.data()->x, int32_t(points.size()), ColourWord(brush.GetColor()),
                           PrepareGradientSource(brush));
}

void Cy_Painter::FillArcPath(const Cy_Brush& brush, double cx, double cy, double rx, double ry, int start,
                             int sweep)
{
    if (!m_current || !BrushFills(brush))
        return;
    Cy_PainterPath path;
    path.AddArc(cx, cy, rx, ry, start, BoundedSweep(sweep));
    FillPath(brush, path);
}

void Cy_Painter::FillArc(const Cy_Brush& brush, int cx, int cy, int rx, int ry, int start, int sweep)
{
    FillArcPath(brush, cx, cy, double(rx) - 1, double(ry) - 1, start, sweep);
}

void Cy_Painter::FillArc(const Cy_Brush& brush, const Cy_Rect& rect, int start, int sweep)
{
    const ArcFrame a = ArcOf(rect);
    FillArcPath(brush, a.cx, a.cy, double(a.rx) - 1, double(a.ry) - 1, start, sweep);
}

void Cy_Painter::FillArc(const Cy_Brush& brush, const Cy_Point& from, int rx, int ry, int angle, int largeArc,
                         int sweepFlag, const Cy_Point& to)
{
    if (!m_current || !BrushFills(brush))
        return;
    Cy_PainterPath path;
    path.AddArc(Cy_PointF(from.x, from.y), rx, ry, angle, largeArc, sweepFlag, Cy_PointF(to.x, to.y));
    FillPath(brush, path);
}

void Cy_Painter::FillTriangle(const Cy_Brush& brush, int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (!m_current || !BrushFills(brush))
        return;
    Cy_PainterPath path;
    path.AddPoint(x1 + 0.5, y1 + 0.5);
    path.AddPoint(x2 + 0.5, y2 + 0.5);
    path.AddPoint(x3 + 0.5, y3 + 0.5);
    FillPath(brush, path);
}

void Cy_Painter::FillTriangle(const Cy_Brush& brush, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3)
{
    FillTriangle(brush, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

void Cy_Painter::FillEllipse(const Cy_Brush& brush, int cx, int cy, int width, int height)
{
    FillArcPath(brush, cx + 0.5, cy + 0.5, (double(width) - 1) / 2, (double(height) - 1) / 2, 0, 359);
}

void Cy_Painter::FillEllipse(const Cy_Brush& brush, const Cy_Rect& rect)
{
    const EllipseFrame e = EllipseOf(rect);
    FillEllipse(brush, e.cx, e.cy, e.width, e.height);
}

void Cy_Painter::FillCircle(const Cy_Brush& brush, int cx, int cy, int diameter)
{
    FillEllipse(brush, cx, cy, diameter, diameter);
}

void Cy_Painter::FillPolygon(const Cy_Brush& brush, const Cy_PointF* points, int count)
{
    if (!m_current || !BrushFills(brush) || !points || count <= 0)
        return;
    Cy_PainterPath path;
    for (int i = 0; i < count; ++i)
        path.AddPoint(points[i]);
    FillPath(brush, path);
}

void Cy_Painter::FillPolygon(const Cy_Brush& brush, const Cy_Point* points, int count)
{
    if (!m_current || !BrushFills(brush) || !points || count <= 0)
        return;
    Cy_PainterPath path;
    for (int i = 0; i < count; ++i)
        path.AddPoint(points[i]);
    FillPath(brush, path);
}
