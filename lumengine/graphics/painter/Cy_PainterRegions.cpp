// The painter's coverage regions (rectangles, rounded rectangles and
// polygons under the current transform, for clips and hit tests) and its
// solid frames of rectangles and rounded rectangles. Both take the
// rasterisers without outlines when the transform keeps pixels whole and
// the shape fits the corner tables, and the outline rasteriser otherwise.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include "lumengine/graphics/painter/Cy_PainterPixelMap.h"

#include <algorithm>
#include <utility>

namespace lumrt {

namespace {

// The corner tables hold radii up to this and frame widths up to 8 on the
// unscaled fast paths.
constexpr int32_t kFastRadius = 24;
constexpr int32_t kFastWidth = 8;

// An inverted rectangle counts as empty here, so the frame methods draw nothing for one, whereas
// SetOrdered would swap its edges.
bool Empty(const Cy_Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// r as doubles, ordered.
template <class Gen>
void SetOrdered(Gen& g, const Cy_Rect& r)
{
    g.x1 = std::min(r.left, r.right);
    g.x2 = std::max(r.left, r.right);
    g.y1 = std::min(r.top, r.bottom);
    g.y2 = std::max(r.top, r.bottom);
}

// The flags run top left, top right, bottom right, bottom left, the order in which the corner
// methods fill their arrays. A corner that is switched off gets zero for both radii and so stays
// square.
void SetRadii(Cy_VGRoundRectGeometry& g, double rx, double ry, const bool corners[4])
{
    g.rx1 = corners[0] ? rx : 0, g.ry1 = corners[0] ? ry : 0;
    g.rx2 = corners[1] ? rx : 0, g.ry2 = corners[1] ? ry : 0;
    g.rx3 = corners[2] ? rx : 0, g.ry3 = corners[2] ? ry : 0;
    g.rx4 = corners[3] ? rx : 0, g.ry4 = corners[3] ? ry : 0;
}

constexpr bool kAllCorners[4] = {true, true, true, true};

}  // namespace

// Turns the shape already loaded into the rasteriser into a new region, which is handed to the
// caller. Null means that the region could not be created; a shape with nothing to scan still
// gives a region, one without bands.
Cy_VGRegion* Cy_Painter::MakeRegionFromRasterizer(Cy_VGRasterizer& rasterizer)
{
    Cy_VGRegion* region = Cy_VGRegion::Create();
    if (!region)
        return nullptr;
    if (rasterizer.PrepareScan()) {
        // The region takes each band over; runs of identical rows fold into
        // the band above and give theirs back.
        Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
        // AddBand takes ownership of the band, so the next pass needs a newly allocated one, and a
        // failed allocation ends the loop.
        while (band && rasterizer.NextBand(*band)) {
            region->AddBand(band);
            band = Cy_VGScanlineBand::Allocate();
        }
        // The band that NextBand did not fill was never given to the region, so it is still owned
        // here and has to be released.
        if (band)
            band->ReleaseAndFree(1);
    }
    // The bounds depend on the bands, so they are computed after the last one is added, and also
    // when there were none.
    region->ComputeBounds();
    return region;
}

// Scans the outline rasteriser straight after a reset, so callers get a real region without
// coverage and null keeps its meaning of a failed creation.
Cy_VGRegion* Cy_Painter::MakeEmptyRegion()
{
    ResetOutline();
    return MakeRegionFromRasterizer(rasScanline);
}

Cy_VGRegion* Cy_Painter::MakeRectRegion(const Cy_Rect& r)
{
    switch (transform.kind) {
    case 0:
    case 1:
    case 3:
        // With scale 2 and translation (10, 5), the rectangle (1, 2, 4, 6) becomes (12, 9, 18,
        // 17).
        rasFillRect.SetRect(Cy_PainterPixelMap(transform).Map(r));
        return MakeRegionFromRasterizer(rasFillRect);
    case 2:
        // The translation is added in floating point to keep its fraction: a left edge of 3 moved
        // by 0.5 lies at 3.5, where the pixel map would truncate the offset to 0. A refused
        // rectangle yields an empty region, not null.
        if (!rasFillRectFloat.SetRectF(r.left + transform.tx, r.top + transform.ty, r.right + transform.tx,
                                       r.bottom + transform.ty))
            return MakeEmptyRegion();
        return MakeRegionFromRasterizer(rasFillRectFloat);
    case 4:
    case 5: {
        // Two opposite corners are enough for these kinds. If the transform flips an axis they
        // change places, for example 2 and 5 under a scale of -1 become -2 and -5, so the minimum
        // and maximum restore the order.
        double x1 = r.left, y1 = r.top, x2 = r.right, y2 = r.bottom;
        transform.TransformPoint(x1, y1);
        transform.TransformPoint(x2, y2);
        if (!rasFillRectFloat.SetRectF(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
            return MakeEmptyRegion();
        return MakeRegionFromRasterizer(rasFillRectFloat);
    }
    default:
        SetOrdered(genRect, r);
        // The outline rasteriser is shared by the regions and the frames, so it is reset before
        // new vertices go in; otherwise an earlier shape could mix with this one.
        ResetOutline();
        genRect.Generate(rasScanline, true);
        return MakeRegionFromRasterizer(rasScanline);
    }
}

Cy_VGRegion* Cy_Painter::MakeRoundRectRegion(const Cy_Rect& r, int32_t rx, int32_t ry)
{
    return MakeRoundRegion(r, rx, ry, kAllCorners);
}

Cy_VGRegion* Cy_Painter::MakeRoundRectRegionCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr,
                                                    bool br, bool bl)
{
    const bool corners[4] = {tl, tr, br, bl};
    return MakeRoundRegion(r, rx, ry, corners);
}

Cy_VGRegion* Cy_Painter::MakeRoundRegion(const Cy_Rect& r, int32_t rx, int32_t ry, const bool corners[4])
{
    const bool all = corners[0] && corners[1] && corners[2] && corners[3];
    // The fast rasteriser takes a single radius, hence the need for equal rx and ry. The limit is
    // tested before scaling: a radius of 20 at scale 2 passes here but arrives as 40, and the
    // rasteriser's result then decides.
    if (rx == ry && rx <= kFastRadius && Cy_PainterPixelMap::Applies(transform)) {
        // The corner maps refuse a radius they do not hold (a scaled one
        // past the table); such shapes take the outline below.
        const Cy_PainterPixelMap map(transform);
        const Cy_Rect mapped = map.Map(r);
        const int32_t radius = map.Length(rx);
        const bool set = all ? rasFillRoundRect.SetRoundFill(mapped, radius)
                             : rasFillRoundRect.SetRoundFillCorners(mapped, radius, corners[0], corners[1],
                                                                    corners[2], corners[3]);
        if (set)
            return MakeRegionFromRasterizer(rasFillRoundRect);
    }
    ResetOutline();
    SetOrdered(genRoundRect, r);
    SetRadii(genRoundRect, rx, ry, corners);
    genRoundRect.arc = &genArc;
    // Has to come after the rectangle and the radii are set and before Generate, which uses the
    // adjusted geometry.
    NormalizeRadius(genRoundRect);
    genRoundRect.Generate(rasScanline, true);
    return MakeRegionFromRasterizer(rasScanline);
}

Cy_VGRegion* Cy_Painter::MakePolygonRegion(const Cy_PointF* points, int count)
{
    ResetOutline();
    // A null array or a count of zero or less leaves the outline empty, so the result is a region
    // without coverage.
    if (points && count > 0) {
        rasScanline.PushVertex(points[0].x, points[0].y, VGCmdMoveTo);
        for (int i = 1; i < count; ++i)
            rasScanline.PushVertex(points[i].x, points[i].y, VGCmdLineTo);
        // A single point has no edge to close, so the closing command is sent from two points
        // upwards.
        if (count > 1)
            rasScanline.PushVertex(0, 0, VGCmdClosePolyCCW);
    }
    return MakeRegionFromRasterizer(rasScanline);
}

void Cy_Painter::DrawRectFrame(const Cy_Rect& r, int32_t w, int32_t join, const Cy_Colorref& colour)
{
    if (Empty(r))
        return;
    // Once both borders meet there is no hole left and the shape is filled: at a width of 10, w =
    // 5 fills, while w = 4 leaves a gap of 2. The 64-bit arithmetic keeps the doubled width and
    // the difference of far-apart edges from overflowing.
    if (2 * int64_t(w) >= int64_t(r.right) - r.left || 2 * int64_t(w) >= int64_t(r.bottom) - r.top) {
        FillRectShape(r, colour);
        return;
    }
    // Scaled transforms are left out because w is passed on unscaled below; for these two kinds
    // the map's scale stays 1.
    if (transform.kind == 0 || transform.kind == 1) {
        const Cy_Rect mapped = Cy_PainterPixelMap(transform).Map(r);
        if (join == 0) {
            rasSimpleRect.SetFrame(mapped, w);
            RenderScanlines(rasSimpleRect, colour);
            return;
        }
        // A wide frame, or one that SetJoinFrame refuses, falls through to the outline.
        if (w <= kFastWidth && rasRectangle.SetJoinFrame(mapped, w, join)) {
            RenderScanlines(rasRectangle, colour);
            return;
        }
    }
    ResetOutline();
    SetOrdered(genRectStroke, r);
    genRectStroke.width = w;
    genRectStroke.kind = join;
    genRectStroke.arc = &genArc;
    genRectStroke.Generate(rasScanline, true);
    RenderScanlines(rasScanline, colour);
}

void Cy_Painter::DrawRoundRectFrame(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t w, const Cy_Colorref& colour,
                                    int32_t sideMask)
{
    // The join of 1 matters only on the outline path, since the fast path checks the join just for
    // frames given by corner.
    DrawRoundFrame(r, rx, ry, w, kAllCorners, 1, colour, sideMask, false);
}

void Cy_Painter::DrawRoundRectFrameCorners(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t w, bool tl, bool tr,
                                           bool br, bool bl, int32_t join, const Cy_Colorref& colour,
                                           int32_t sideMask)
{
    const bool corners[4] = {tl, tr, br, bl};
    DrawRoundFrame(r, rx, ry, w, corners, join, colour, sideMask, true);
}

void Cy_Painter::DrawRoundFrame(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t w, const bool corners[4],
                                int32_t join, const Cy_Colorref& colour, int32_t sideMask, bool byCorner)
{
    if (Empty(r))
        return;
    if (2 * int64_t(w) >= int64_t(r.right) - r.left || 2 * int64_t(w) >= int64_t(r.bottom) - r.top) {
        if (byCorner)
            FillRoundRectCorners(r, rx, ry, corners[0], corners[1], corners[2], corners[3], colour);
        else
            FillRoundRectShape(r, rx, ry, colour);
        return;
    }
    // Width and radius are compared unscaled, then both are scaled by the map, which is why a
    // whole-number scale is allowed here: w = 3 at scale 2 is passed as 6.
    if (w <= kFastWidth && rx == ry && rx <= kFastRadius && (!byCorner || join == 0) &&
        Cy_PainterPixelMap::Applies(transform)) {
        const Cy_PainterPixelMap map(transform);
        const Cy_Rect mapped = map.Map(r);
        const bool set = byCorner ? rasRoundRect.SetRoundFrameCorners(mapped, map.Length(rx), map.Length(w),
                                                                     corners[0], corners[1], corners[2],
                                                                     corners[3], sideMask)
                                  : rasRoundRect.SetRoundFrame(mapped, map.Length(rx), map.Length(w), sideMask);
        // Nothing has been drawn when the rasteriser refuses, so the outline below can draw the
        // entire frame.
        if (set) {
            RenderScanlines(rasRoundRect, colour);
            return;
        }
    }
    ResetOutline();
    SetOrdered(genRoundRectStroke, r);
    SetRadii(genRoundRectStroke, rx, ry, corners);
    genRoundRectStroke.width = w;
    genRoundRectStroke.kind = join;
    genRoundRectStroke.arc = &genArc;
    NormalizeRadius(genRoundRectStroke);
    // A partial mask needs the separate generator call that takes the sides; the complete frame
    // goes through the plain one.
    if (sideMask == kVGSidesAll)
        genRoundRectStroke.Generate(rasScanline, true);
    else
        genRoundRectStroke.GenerateSides(rasScanline, true, sideMask);
    RenderScanlines(rasScanline, colour);
}

}  // namespace lumrt
