// The fill routines: one filled shape turned into the rasteriser that fits
// the current transform, then rendered in a colour, a colour source or a
// hatch. Transforms that keep pixel edges on pixel edges (kinds 0, 1, 3)
// send rectangles and small rounded rectangles to the whole-band
// rasterisers; pure scales and fractional translations give fractional
// rectangles; everything else becomes an outline for the outline
// rasteriser, which maps the vertices itself.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include <algorithm>
#include <cmath>

namespace lumrt {

namespace {

// Truncation toward zero of a transform entry, held where integer
// arithmetic on it cannot overflow (far beyond any clip box).
int32_t TruncEntry(double v)
{
    constexpr double kLimit = 1 << 28;
    if (!(v > -kLimit))
        return std::isnan(v) ? 0 : -(1 << 28);
    if (v > kLimit)
        return 1 << 28;
    return int32_t(v);
}

// a * s + t in 64 bits, cut to the range the rasterisers clip from.
int32_t ScaledEdge(int32_t a, int32_t s, int32_t t)
{
    constexpr int64_t kLimit = int64_t(1) << 29;
    return int32_t(std::clamp(int64_t(a) * s + t, -kLimit, kLimit));
}

// The largest radius the corner maps hold.
constexpr int32_t kMapRadiusLimit = 72;
constexpr int32_t kFastRadiusLimit = 24;

}  // namespace

bool Cy_Painter::ToSubpixel(double v, int32_t& out)
{
    if (!std::isfinite(v))
        return false;
    const double s = std::clamp(v, -kVGCoordLimit, kVGCoordLimit) * 256.0;
    out = int32_t(s < 0 ? s - 0.5 : s + 0.5);
    return true;
}

template <typename Paint>
void Cy_Painter::FillRegionBoxWith(Paint&& paint)
{
    const Cy_VGRegion* region = clip.region;
    if (!region)
        return;
    rasFillRect.SetRect(region->x1, region->y1, region->x2, region->y2);
    RenderPaint(rasFillRect, paint);
}

template <typename Paint>
void Cy_Painter::FillRectShapeWith(const Cy_Rect& r, Paint&& paint)
{
    if (r.left >= r.right || r.top >= r.bottom)
        return;
    const int32_t tx = TruncEntry(transform.tx), ty = TruncEntry(transform.ty);
    switch (transform.kind) {
    case 0:
        rasFillRect.SetRect(r);
        RenderPaint(rasFillRect, paint);
        return;
    case 1:
        rasFillRect.SetRect(ScaledEdge(r.left, 1, tx), ScaledEdge(r.top, 1, ty), ScaledEdge(r.right, 1, tx),
                            ScaledEdge(r.bottom, 1, ty));
        RenderPaint(rasFillRect, paint);
        return;
    case 2:
        if (rasFillRectFloat.SetRectF(r.left + transform.tx, r.top + transform.ty, r.right + transform.tx,
                                      r.bottom + transform.ty))
            RenderPaint(rasFillRectFloat, paint);
        return;
    case 3: {
        const int32_t s = TruncEntry(transform.sx);
        rasFillRect.SetRect(ScaledEdge(r.left, s, tx), ScaledEdge(r.top, s, ty), ScaledEdge(r.right, s, tx),
                            ScaledEdge(r.bottom, s, ty));
        RenderPaint(rasFillRect, paint);
        return;
    }
    case 4:
    case 5: {
        double x1 = r.left, y1 = r.top, x2 = r.right, y2 = r.bottom;
        transform.TransformPoint(x1, y1);
        transform.TransformPoint(x2, y2);
        if (rasFillRectFloat.SetRectF(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
            RenderPaint(rasFillRectFloat, paint);
        return;
    }
    default:
        genRect.x1 = r.left;
        genRect.y1 = r.top;
        genRect.x2 = r.right;
        genRect.y2 = r.bottom;
        ResetOutline();
        genRect.Generate(rasScanline, true);
        RenderPaint(rasScanline, paint);
        return;
    }
}

template <typename Paint>
void Cy_Painter::FillRoundRectWith(const Cy_Rect& r, int32_t rx, int32_t ry, const bool corners[4], Paint&& paint)
{
    if (r.left >= r.right || r.top >= r.bottom)
        return;
    const bool all = corners[0] && corners[1] && corners[2] && corners[3];
    const int kind = transform.kind;
    if (rx == ry && rx >= 1 && rx <= kFastRadiusLimit && (kind == 0 || kind == 1 || kind == 3)) {
        const int32_t s = kind == 3 ? TruncEntry(transform.sx) : 1;
        const int32_t tx = kind == 0 ? 0 : TruncEntry(transform.tx), ty = kind == 0 ? 0 : TruncEntry(transform.ty);
        const int64_t radius = int64_t(rx) * s;
        // A scaled radius past the corner maps takes the outline below.
        if (radius <= kMapRadiusLimit) {
            const Cy_Rect device{ScaledEdge(r.left, s, tx), ScaledEdge(r.top, s, ty), ScaledEdge(r.right, s, tx),
                                 ScaledEdge(r.bottom, s, ty)};
            const bool set = all ? rasFillRoundRect.SetRoundFill(device, int32_t(radius))
                                 : rasFillRoundRect.SetRoundFillCorners(device, int32_t(radius), corners[0],
                                                                        corners[1], corners[2], corners[3]);
            if (set) {
                RenderPaint(rasFillRoundRect, paint);
                return;
            }
        }
    }
    genRoundRect.x1 = r.left;
    genRoundRect.y1 = r.top;
    genRoundRect.x2 = r.right;
    genRoundRect.y2 = r.bottom;
    double* radii[4][2] = {{&genRoundRect.rx1, &genRoundRect.ry1},
                           {&genRoundRect.rx2, &genRoundRect.ry2},
                           {&genRoundRect.rx3, &genRoundRect.ry3},
                           {&genRoundRect.rx4, &genRoundRect.ry4}};
    for (int i = 0; i < 4; ++i) {
        *radii[i][0] = corners[i] ? rx : 0;
        *radii[i][1] = corners[i] ? ry : 0;
    }
    NormalizeRadius(genRoundRect);
    ResetOutline();
    genRoundRect.Generate(rasScanline, true);
    RenderPaint(rasScanline, paint);
}

template <typename Paint>
void Cy_Painter::FillPolygonWith(const Cy_PointF* points, int count, Paint&& paint)
{
    if (!points || count < 3)
        return;
    ResetOutline();
    int32_t x0 = 0, y0 = 0;
    for (int i = 0; i < count; ++i) {
        double x = points[i].x, y = points[i].y;
        transform.TransformPoint(x, y);
        int32_t fx, fy;
        // A point that is not a finite number spoils the whole shape, as it
        // does for every outline.
        if (!ToSubpixel(x, fx) || !ToSubpixel(y, fy)) {
            ResetOutline();
            return;
        }
        if (i == 0) {
            x0 = fx;
            y0 = fy;
            rasScanline.MoveToFixed(fx, fy);
        } else {
            rasScanline.LineToFixed(fx, fy);
        }
    }
    rasScanline.LineToFixed(x0, y0);
    rasScanline.fillRule = Cy_VGRasterizer_Scanline::kFillNonZero;
    RenderPaint(rasScanline, paint);
    rasScanline.fillRule = Cy_VGRasterizer_Scanline::kFillEvenOdd;
}

template <typename Paint>
void Cy_Painter::FillMaskExcludingWith(int32_t x, int32_t y, int32_t width, int32_t height,
                                       const Cy_Rect& exclusion, const uint8_t* mask, Paint&& paint)
{
    rasNearestAlphaMask.SetMaskExcluding(x, y, width, height, exclusion, mask);
    RenderPaint(rasNearestAlphaMask, paint);
}

void Cy_Painter::FillRegionBox(const Cy_Colorref& colour)
{
    FillRegionBoxWith(colour);
}
void Cy_Painter::FillRegionBox(Cy_VGColorSource& source)
{
    FillRegionBoxWith(source);
}
void Cy_Painter::FillRegionBox(const Cy_HatchPattern* hatch)
{
    FillRegionBoxWith(hatch);
}

void Cy_Painter::FillRectShape(const Cy_Rect& r, const Cy_Colorref& colour)
{
    FillRectShapeWith(r, colour);
}
void Cy_Painter::FillRectShape(const Cy_Rect& r, Cy_VGColorSource& source)
{
    FillRectShapeWith(r, source);
}
void Cy_Painter::FillRectShape(const Cy_Rect& r, const Cy_HatchPattern* hatch)
{
    FillRectShapeWith(r, hatch);
}

void Cy_Painter::FillRoundRectShape(const Cy_Rect& r, int32_t rx, int32_t ry, const Cy_Colorref& colour)
{
    const bool all[4] = {true, true, true, true};
    FillRoundRectWith(r, rx, ry, all, colour);
}
void Cy_Painter::FillRoundRectShape(const Cy_Rect& r, int32_t rx, int32_t ry, Cy_VGColorSource& source)
{
    const bool all[4] = {true, true, true, true};
    FillRoundRectWith(r, rx, ry, all, source);
}
void Cy_Painter::FillRoundRectShape(const Cy_Rect& r, int32_t rx, int32_t ry, const Cy_HatchPattern* hatch)
{
    const bool all[4] = {true, true, true, true};
    FillRoundRectWith(r, rx, ry, all, hatch);
}

void Cy_Painter::FillRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr, bool br, bool bl,
                                      const Cy_Colorref& colour)
{
    const bool corners[4] = {tl, tr, br, bl};
    FillRoundRectWith(r, rx, ry, corners, colour);
}
void Cy_Painter::FillRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr, bool br, bool bl,
                                      Cy_VGColorSource& source)
{
    const bool corners[4] = {tl, tr, br, bl};
    FillRoundRectWith(r, rx, ry, corners, source);
}
void Cy_Painter::FillRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr, bool br, bool bl,
                                      const Cy_HatchPattern* hatch)
{
    const bool corners[4] = {tl, tr, br, bl};
    FillRoundRectWith(r, rx, ry, corners, hatch);
}

void Cy_Painter::FillPolygonShape(const Cy_PointF* points, int count, const Cy_Colorref& colour)
{
    FillPolygonWith(points, count, colour);
}
void Cy_Painter::FillPolygonShape(const Cy_PointF* points, int count, Cy_VGColorSource& source)
{
    FillPolygonWith(points, count, source);
}
void Cy_Painter::FillPolygonShape(const Cy_PointF* points, int count, const Cy_HatchPattern* hatch)
{
    FillPolygonWith(points, count, hatch);
}

void Cy_Painter::FillAlphaMask(int32_t x, int32_t y, int32_t width, int32_t height, const uint8_t* mask,
                               const Cy_Colorref& colour)
{
    rasAlphaMask.SetMask(x, y, 0, 0, width, height, mask);
    RenderScanlines(rasAlphaMask, colour);
}

void Cy_Painter::FillMaskExcluding(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_Rect& exclusion,
                                   const uint8_t* mask, const Cy_Colorref& colour)
{
    FillMaskExcludingWith(x, y, width, height, exclusion, mask, colour);
}
void Cy_Painter::FillMaskExcluding(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_Rect& exclusion,
                                   const uint8_t* mask, Cy_VGColorSource& source)
{
    FillMaskExcludingWith(x, y, width, height, exclusion, mask, source);
}

}  // namespace lumrt
