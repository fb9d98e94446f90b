// What a pen draws: polylines and lines through the stroker (and the
// dasher in front of it for dashed pens), whole-pixel horizontal and
// vertical lines, dashed frames of rectangles and rounded rectangles, pen
// dots and dot grids. Whole-pixel shapes under transforms that keep pixels
// whole go to the rectangle, dashed-frame and dot-grid rasterisers; the
// rest is stroked as an outline.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include "lumengine/graphics/painter/Cy_PainterPixelMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrt {

namespace {

// The widest pen for which StrokeDashedRect uses its frame shortcuts; wider ones go through the
// dasher and the stroker.
constexpr int32_t kFastDashWidth = 8;

// Reversed rectangles count as empty too, so the shapes that test this draw nothing for them.
bool Empty(const Cy_Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

Cy_Rect Moved(const Cy_Rect& r, int32_t dx, int32_t dy)
{
    // The sums are made in double and then held to the int range, so a shift near the limits
    // cannot wrap round.
    return {Cy_PainterPixelMap::Saturate(double(r.left) + dx), Cy_PainterPixelMap::Saturate(double(r.top) + dy),
            Cy_PainterPixelMap::Saturate(double(r.right) + dx), Cy_PainterPixelMap::Saturate(double(r.bottom) + dy)};
}

// R shrunk by half the width on every side, as doubles, reordered where
// the sides cross.
template <class Gen>
void SetInset(Gen& g, const Cy_Rect& r, double w)
{
    // The pen is centred on this inset path, so its outer edge falls on r. {0, 0, 10, 10} with
    // width 4 gives 2 to 8. With width 14 the sides cross at 7 and 3, and the swaps below turn
    // them into 3 to 7.
    double x1 = r.left + w * 0.5, y1 = r.top + w * 0.5, x2 = r.right - w * 0.5, y2 = r.bottom - w * 0.5;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2;
}

// The frame shortcuts walk the pattern by its period, a slot the pen's
// dash record does not keep up to date: it is summed from the lengths
// here (0, which draws solid, for a count out of range or a sum past the
// int range).
Cy_VGDashPattern WithPeriod(const Cy_VGDashPattern& p)
{
    // Works on a copy, so the pen's own pattern is left as it was.
    Cy_VGDashPattern q = p;
    int64_t sum = 0;
    if (p.count >= 1 && p.count <= kVGMaxDashes)
        for (int32_t i = 0; i < p.count; ++i)
            sum += p.lengths[i];
    // Lengths 4 and 2 give a period of 6. The sum is 64-bit, so an overlarge one is noticed here
    // instead of wrapping. A count out of range skips the loop and leaves the sum at 0.
    q.period = sum > 0 && sum <= INT32_MAX ? int32_t(sum) : 0;
    return q;
}

// Gives a dash generator the clip box mapped back into user space (a
// pixel larger all round), so that dashes far outside it make no vertices.
// A transform without an inverse, or one with perspective, whose lines can
// cross the horizon, leaves the generator to dash everything.
template <class Gen>
void SetDashesVisibleBox(Gen& dasher, const Cy_VGTransform& transform, const Cy_Rect& clip)
{
    // Each caller runs Clear or SetUp on the generator before this call. Each early return leaves
    // without setting a box.
    if (transform.kind < 0 || transform.kind > 6)
        return;
    // Invert changes the transform in place, so it runs on a copy and the painter's own transform
    // stays intact.
    Cy_VGTransform inverse = transform;
    if (!inverse.Invert())
        return;
    inverse.Normalize();
    const double xs[2] = {clip.left - 1.0, clip.right + 1.0}, ys[2] = {clip.top - 1.0, clip.bottom + 1.0};
    // The box starts inside out, so the first corner sets all four sides. All four corners have to
    // be mapped, since under rotation or skew any of them can be an extreme one.
    Cy_RectF box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (double cx : xs)
        for (double cy : ys) {
            // TransformPoint overwrites its arguments; the copies keep cx intact for the second
            // corner of the inner loop.
            double x = cx, y = cy;
            inverse.TransformPoint(x, y);
            if (!std::isfinite(x) || !std::isfinite(y))
                return;
            box.left = std::min(box.left, x), box.right = std::max(box.right, x);
            box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
        }
    dasher.SetVisibleBox(box);
}

}  // namespace

// The stroker works with half the width, the distance from the centre line to either edge.
void Cy_Painter::SetStrokeWidth(int32_t width)
{
    genStroke.math.SetWidth(width * 0.5);
}

// The outline of a stroke can overlap itself at corners and crossings. Where two parts cover a
// pixel with winding 2, the even-odd rule would leave a hole; the non-zero rule keeps it filled.
void Cy_Painter::RenderNonZero(Cy_VGVertexContainer& outline, const Cy_Colorref& colour)
{
    ResetOutline();
    rasScanline.fillRule = Cy_VGRasterizer_Scanline::kFillNonZero;
    outline.Generate(rasScanline, true);
    RenderScanlines(rasScanline, colour);
    // The rasteriser is shared, so the rule has to be put back: later shapes that do not set it
    // would otherwise be filled as non-zero.
    rasScanline.fillRule = Cy_VGRasterizer_Scanline::kFillEvenOdd;
}

void Cy_Painter::StrokePolyline(const Cy_PointF* points, int count, int32_t width, bool closed, int32_t cap,
                                int32_t join, int32_t miterLimit, const Cy_Colorref& colour)
{
    if (!points || count < 2)
        return;
    // genStroke is shared by all strokes, so old vertices are cleared first, and width, cap, join
    // and miter limit are set again before the outline is generated.
    genStroke.Clear();
    SetStrokeWidth(width);
    genStroke.math.lineCap = cap;
    genStroke.math.lineJoin = join;
    genStroke.math.miterLimit = miterLimit;
    for (int i = 0; i < count; ++i)
        genStroke.PushVertex(points[i].x, points[i].y, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    // The command closes the figure; the zeros are placeholders and not a point of the outline.
    if (closed)
        genStroke.PushVertex(0, 0, VGCmdClosePolyCCW);
    RenderNonZero(genStroke, colour);
}

void Cy_Painter::StrokeDashedPolyline(const Cy_PointF* points, int count, int32_t width, bool closed,
                                      const Cy_VGDashPattern& pattern, int32_t cap, int32_t join,
                                      int32_t miterLimit, const Cy_Colorref& colour)
{
    if (!points || count < 2)
        return;
    genDashStroke.Clear();
    // The clip box is in device pixels while the dasher works on untransformed points, so the box
    // is mapped back before vertices are pushed.
    SetDashesVisibleBox(genDashStroke, transform, clip.box);
    genDashStroke.stroke = &genStroke;
    SetStrokeWidth(width);
    genStroke.math.lineCap = cap;
    genStroke.math.lineJoin = join;
    genStroke.math.miterLimit = miterLimit;
    // The dasher holds only the address, so the pattern must stay alive until RenderNonZero below
    // has generated the outline.
    genDashStroke.pattern = &pattern;
    for (int i = 0; i < count; ++i)
        genDashStroke.PushVertex(points[i].x, points[i].y, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    if (closed)
        genDashStroke.PushVertex(0, 0, VGCmdClosePolyCCW);
    RenderNonZero(genDashStroke, colour);
}

// Strokes a single segment. It does not go through RenderNonZero, so it is filled under the rule
// rasScanline already has.
void Cy_Painter::StrokeLine(double x1, double y1, double x2, double y2, int32_t width, int32_t cap,
                            const Cy_Colorref& colour)
{
    genStroke.Clear();
    SetStrokeWidth(width);
    genStroke.math.lineCap = cap;
    genStroke.math.lineJoin = VGJoinRound;
    genStroke.PushVertex(x1, y1, VGCmdMoveTo);
    genStroke.PushVertex(x2, y2, VGCmdLineTo);
    ResetOutline();
    genStroke.Generate(rasScanline, true);
    RenderScanlines(rasScanline, colour);
}

// The dashed counterpart of StrokeLine: the points go to the dasher, which feeds its dashes to
// genStroke, so cap and width are still set on genStroke.
void Cy_Painter::StrokeDashedLine(double x1, double y1, double x2, double y2, int32_t width,
                                  const Cy_VGDashPattern& pattern, int32_t cap, const Cy_Colorref& colour)
{
    genDashStroke.Clear();
    SetDashesVisibleBox(genDashStroke, transform, clip.box);
    genDashStroke.stroke = &genStroke;
    SetStrokeWidth(width);
    genStroke.math.lineCap = cap;
    genStroke.math.lineJoin = VGJoinRound;
    genDashStroke.pattern = &pattern;
    genDashStroke.PushVertex(x1, y1, VGCmdMoveTo);
    genDashStroke.PushVertex(x2, y2, VGCmdLineTo);
    ResetOutline();
    genDashStroke.Generate(rasScanline, true);
    RenderScanlines(rasScanline, colour);
}

// Sets neither join nor miter limit, so genStroke keeps those of the last stroke; a two-point line
// has no corner to use them.
void Cy_Painter::StrokePixelLine(double x1, double y1, double x2, double y2, int32_t width, int32_t cap,
                                 const Cy_Colorref& colour)
{
    ResetOutline();
    genStroke.Clear();
    SetStrokeWidth(width);
    genStroke.math.lineCap = cap;
    genStroke.PushVertex(x1, y1, VGCmdMoveTo);
    genStroke.PushVertex(x2, y2, VGCmdLineTo);
    genStroke.Generate(rasScanline, true);
    RenderScanlines(rasScanline, colour);
}

void Cy_Painter::DrawPixelLineH(int32_t y, int32_t left, int32_t right, int32_t d, int32_t cap,
                                const Cy_Colorref& colour)
{
    const int32_t kind = transform.kind;
    // Butt caps add nothing at the ends, so under these transforms the line is exactly a filled
    // rectangle, d rows high from y down.
    if (kind <= 5 && kind >= 0 && cap == VGCapButt) {
        FillRectShape(Cy_Rect{left, y, right, Cy_PainterPixelMap::Saturate(double(y) + d)}, colour);
        return;
    }
    if (kind <= 5 && kind >= 0 && cap == VGCapSquare) {
        const double h = d * 0.5;
        // A square cap adds half the width at each end. For an even d that is a whole number of
        // pixels: left 10, right 20 and d = 4 fill 8 to 22.
        if ((kind == 0 || kind == 1) && d % 2 == 0) {
            const Cy_PainterPixelMap map(transform);
            rasFillRect.SetRect(Cy_PainterPixelMap::Saturate(double(left) - d / 2 + map.T),
                                Cy_PainterPixelMap::Saturate(double(y) + map.U),
                                Cy_PainterPixelMap::Saturate(double(right) + d / 2 + map.T),
                                Cy_PainterPixelMap::Saturate(double(y) + d + map.U));
            RenderScanlines(rasFillRect, colour);
            return;
        }
        // With an odd d the ends fall on half pixels, 8.5 to 21.5 for left 10, right 20 and d = 3.
        // The rectangle then needs the rasteriser that takes fractional edges.
        double x1 = left - h, y1 = y, x2 = right + h, y2 = double(y) + d;
        if (kind <= 2) {
            x1 += transform.tx, x2 += transform.tx, y1 += transform.ty, y2 += transform.ty;
        } else {
            transform.TransformPoint(x1, y1);
            transform.TransformPoint(x2, y2);
        }
        // The transform may mirror or turn the two corners, so they are sorted before they are
        // used as left, top, right and bottom.
        if (rasFillRectFloat.SetRectF(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
            RenderScanlines(rasFillRectFloat, colour);
        return;
    }
    // The remaining caps and transforms are stroked along the middle of the band: y = 10 and d = 3
    // give a centre line at 11.5.
    StrokePixelLine(left, y + d * 0.5, right, y + d * 0.5, d, cap, colour);
}

void Cy_Painter::DrawPixelLineV(int32_t x, int32_t top, int32_t bottom, int32_t d, int32_t cap,
                                const Cy_Colorref& colour)
{
    const int32_t kind = transform.kind;
    if (kind <= 5 && kind >= 0 && cap == VGCapButt) {
        FillRectShape(Cy_Rect{x, top, Cy_PainterPixelMap::Saturate(double(x) + d), bottom}, colour);
        return;
    }
    // The caps reach d / 2 beyond top and bottom, as in DrawPixelLineH. When the whole-pixel case
    // does not apply, the rectangle is drawn as an outline through rasScanline, whatever the
    // transform kind.
    if (cap == VGCapSquare) {
        if ((kind == 0 || kind == 1) && d % 2 == 0) {
            const Cy_PainterPixelMap map(transform);
            rasFillRect.SetRect(Moved(Cy_Rect{x, Cy_PainterPixelMap::Saturate(double(top) - d / 2),
                                              Cy_PainterPixelMap::Saturate(double(x) + d),
                                              Cy_PainterPixelMap::Saturate(double(bottom) + d / 2)},
                                      map.T, map.U));
            RenderScanlines(rasFillRect, colour);
            return;
        }
        genRect.x1 = x, genRect.y1 = top - d * 0.5, genRect.x2 = double(x) + d, genRect.y2 = bottom + d * 0.5;
        ResetOutline();
        genRect.Generate(rasScanline, true);
        RenderScanlines(rasScanline, colour);
        return;
    }
    StrokePixelLine(x + d * 0.5, top, x + d * 0.5, bottom, d, cap, colour);
}

void Cy_Painter::StrokeDashedRect(const Cy_Rect& r, int32_t w, const Cy_VGDashPattern& pattern, int32_t cap,
                                  int32_t join, const Cy_Colorref& colour)
{
    if (Empty(r))
        return;
    // The frame shortcuts take no cap or join, so they serve only butt caps with mitred corners
    // and pens up to kFastDashWidth. All else is dashed along the inset rectangle and stroked.
    if (w > kFastDashWidth || cap != VGCapButt || join != VGJoinMiter) {
        SetInset(genRect, r, w);
        genDashStroke.Clear();
        SetDashesVisibleBox(genDashStroke, transform, clip.box);
        genDashStroke.stroke = &genStroke;
        SetStrokeWidth(w);
        genDashStroke.pattern = &pattern;
        genStroke.math.lineCap = cap;
        genStroke.math.lineJoin = join;
        genRect.Generate(genDashStroke, true);
        RenderNonZero(genDashStroke, colour);
        return;
    }
    // Kept in a member because genDashedRectStroke is given its address below, and the frame
    // dashes point into its lengths.
    m_framePattern = WithPeriod(pattern);
    // For these two kinds the frame only has to be shifted by whole pixels, so it can be
    // rasterised directly; the other kinds are generated as an outline.
    if (transform.kind == 0 || transform.kind == 1) {
        const Cy_PainterPixelMap map(transform);
        const Cy_VGFrameDashes dashes{m_framePattern.count, m_framePattern.offset, m_framePattern.period,
                                      m_framePattern.lengths};
        rasDashedRectangle.SetDashedFrame(Moved(r, map.T, map.U), w, dashes);
        RenderScanlines(rasDashedRectangle, colour);
        return;
    }
    genDashedRectStroke.SetUp(r, w, &m_framePattern);
    SetDashesVisibleBox(genDashedRectStroke, transform, clip.box);
    ResetOutline();
    genDashedRectStroke.Generate(rasScanline, true);
    RenderScanlines(rasScanline, colour);
}

void Cy_Painter::StrokeDashedRoundRect(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t c,
                                       const Cy_VGDashPattern& pattern, int32_t cap, const Cy_Colorref& colour)
{
    const bool all[4] = {true, true, true, true};
    StrokeDashedRound(r, rx, ry, c, pattern, cap, all, VGJoinRound, colour, false);
}

void Cy_Painter::StrokeDashedRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t c,
                                              const Cy_VGDashPattern& pattern, int32_t cap, bool tl, bool tr,
                                              bool br, bool bl, int32_t join, const Cy_Colorref& colour)
{
    // The order top left, top right, bottom right, bottom left matters: StrokeDashedRound reads
    // the array by index.
    const bool corners[4] = {tl, tr, br, bl};
    StrokeDashedRound(r, rx, ry, c, pattern, cap, corners, join, colour, true);
}

void Cy_Painter::StrokeDashedRound(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t c,
                                   const Cy_VGDashPattern& pattern, int32_t cap, const bool corners[4],
                                   int32_t join, const Cy_Colorref& colour, bool byCorner)
{
    if (Empty(r))
        return;
    // Once the two opposite sides of the frame meet there is no inside left, so the whole shape is
    // filled solid and the dashes are dropped. A shape 20 wide with c = 10 is already such a case.
    // Doubling in 64 bits avoids overflow.
    if (2 * int64_t(c) >= int64_t(r.right) - r.left || 2 * int64_t(c) >= int64_t(r.bottom) - r.top) {
        if (byCorner)
            FillRoundRectCorners(r, rx, ry, corners[0], corners[1], corners[2], corners[3], colour);
        else
            FillRoundRectShape(r, rx, ry, colour);
        return;
    }
    SetInset(genRoundRect, r, c);
    // By corner, a pen as wide as twice the radius leaves every corner
    // square.
    const bool rounded = !byCorner || (c * 0.5 < rx && c * 0.5 < ry);
    // A corner that is not wanted gets radius 0 and stays square. Indexes 0 to 3 match radius
    // pairs 1 to 4 of genRoundRect.
    auto radius = [&](int i, int32_t v) { return rounded && corners[i] ? double(v) : 0.0; };
    genRoundRect.rx1 = radius(0, rx), genRoundRect.ry1 = radius(0, ry);
    genRoundRect.rx2 = radius(1, rx), genRoundRect.ry2 = radius(1, ry);
    genRoundRect.rx3 = radius(2, rx), genRoundRect.ry3 = radius(2, ry);
    genRoundRect.rx4 = radius(3, rx), genRoundRect.ry4 = radius(3, ry);
    genRoundRect.arc = &genArc;
    // Has to follow the four radius pairs and the inset box, since it works on the values stored
    // in genRoundRect.
    NormalizeRadius(genRoundRect);
    genDashStroke.Clear();
    SetDashesVisibleBox(genDashStroke, transform, clip.box);
    genDashStroke.stroke = &genStroke;
    SetStrokeWidth(c);
    genDashStroke.pattern = &pattern;
    genStroke.math.lineCap = cap;
    genStroke.math.lineJoin = join;
    // The rounded rectangle feeds its outline into the dasher, so pattern, cap, join and width
    // must all be set before this call.
    genRoundRect.Generate(genDashStroke, true);
    RenderNonZero(genDashStroke, colour);
}

void Cy_Painter::DrawPointDisc(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Cy_Colorref& colour)
{
    genEllipse.cx = cx, genEllipse.cy = cy, genEllipse.rx = rx, genEllipse.ry = ry;
    genEllipse.arc = &genArc;
    ResetOutline();
    genEllipse.Generate(rasScanline, true);
    RenderScanlines(rasScanline, colour);
}

void Cy_Painter::DrawDotGridShape(const Cy_Rect& r, int32_t stepX, int32_t stepY, const Cy_Colorref& colour)
{
    // Dots are placed only under transform kinds 0 and 1; with any other kind the grid is not
    // drawn at all.
    if (Empty(r) || (transform.kind != 0 && transform.kind != 1))
        return;
    const Cy_PainterPixelMap map(transform);
    const Cy_Rect at = Moved(r, map.T, map.U);
    // A grid the rasteriser turns down, reported by a false result, is not rendered.
    if (rasDotGrid.SetDotGrid(at.left, at.top, at.right, at.bottom, stepX, stepY))
        RenderScanlines(rasDotGrid, colour);
}

}  // namespace lumrt
