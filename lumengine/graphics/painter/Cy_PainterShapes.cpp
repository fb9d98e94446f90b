// The painter's shapes: points, lines, rectangles and rounded rectangles
// (inset, centred on the outline, or outset), arcs, ellipses, circles,
// triangles, polygons, Bezier curves, paths and the dot grid. They turn
// integer geometry into the arguments of the fill, stroke and frame
// routines; free points and line centres sit on pixel centres (+0.5),
// control points, polygon points and arc centres are used as given.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include "lumengine/graphics/geometry/Cy_VGDegrees.h"
#include "lumengine/graphics/painter/Cy_PainterPath.h"
#include "lumengine/graphics/painter/Cy_PainterPixelMap.h"
#include "lummem/CyMem.h"

#include <algorithm>
#include <utility>

namespace lumrt {

namespace {

// Clamps a 64-bit result into the int32 range instead of letting it wrap, so Sat(3000000000) gives
// 2147483647. Callers must do the arithmetic in int64_t first; an overflow in int would happen
// before the clamp sees it.
int32_t Sat(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v); }

// b - a, held to the int range (a rectangle may span more than it).
int Span(int32_t a, int32_t b) { return Sat(int64_t(b) - a); }

// (x, y, x + W, y + H), normalised.
Cy_Rect RectOf(int x, int y, int W, int H)
{
    // The far edges are summed in 64 bits and clamped, so a large origin plus a large size stops
    // at the int limit.
    Cy_Rect r{x, y, Sat(int64_t(x) + W), Sat(int64_t(y) + H)};
    // A negative W or H puts the far edge before the near one; swapping keeps left <= right and
    // top <= bottom. RectOf(10, 0, -4, 5) gives left 6, right 10.
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    return r;
}

// Moves all four sides outward by the same amount. The 64-bit amount makes each side's sum 64-bit
// before it is clamped. The sides are not put in order here, so a reversed rectangle isn't
// normalised.
Cy_Rect Grown(const Cy_Rect& r, int64_t by)
{
    return {Sat(r.left - by), Sat(r.top - by), Sat(r.right + by), Sat(r.bottom + by)};
}

// The rounded-corner limit of clips and shapes: half the side when both
// corners on it are rounded, else the whole side.
void LimitRadii(int& rx, int& ry, int W, int H, int corners)
{
    const bool tl = corners & Cy_Painter::kCornerTopLeft, tr = corners & Cy_Painter::kCornerTopRight;
    const bool bl = corners & Cy_Painter::kCornerBottomLeft, br = corners & Cy_Painter::kCornerBottomRight;
    const int maxX = (tl && bl) || (tr && br) ? W >> 1 : W;
    const int maxY = (tl && tr) || (bl && br) ? H >> 1 : H;
    // This is only an upper bound: a radius that is already zero or negative passes through
    // unchanged, so callers must test for those cases after the call.
    rx = std::min(rx, maxX);
    ry = std::min(ry, maxY);
}

// The path's points as a plain array for the stroke and fill routines;
// null for an empty path or when memory ran out.
Cy_PointF* CopyPoints(const Cy_PainterPath& path)
{
    if (path.Count() <= 0)
        return nullptr;
    // The caller owns the returned block and must release it with CyMemFree, as DrawPath and
    // FillPath do.
    auto* points = static_cast<Cy_PointF*>(CyMemAlloc(size_t(path.Count()) * sizeof(Cy_PointF)));
    if (!points)
        return nullptr;
    for (int32_t i = 0; i < path.Count(); ++i)
        points[i] = {path.Vertices()[i].x, path.Vertices()[i].y};
    return points;
}

}  // namespace

// Turns the brush's style into one call of fill with a hatch, a gradient colour source or a plain
// colour. These have different types, so callers pass a generic lambda that is compiled once for
// each. The fill may not run at all, so nothing that must happen, such as freeing memory, belongs
// inside it.
template <typename Fill>
void Cy_Painter::WithBrush(const Cy_Brush& b, Fill&& fill)
{
    if (!b.Draws())
        return;
    switch (b.style) {
    case Cy_Brush::kStyleHatch:
        fill(b.hatch);
        return;
    case Cy_Brush::kStyleGradient:
        // A gradient brush without a gradient, or whose gradient yields no colour source, paints
        // nothing; it does not fall back to the brush colour.
        if (b.gradient) {
            // The source is asked for with the painter's current transform, so it has to be
            // fetched at the time of each fill.
            if (Cy_VGColorSource* source = b.gradient->GetGradientColorSource(transform))
                fill(*source);
        }
        return;
    // Every style other than hatch and gradient ends here and fills with the brush colour.
    default:
        fill(b.colour);
        return;
    }
}

// Points, lines, dot grid.

void Cy_Painter::DrawPoint(const Cy_Pen& pen, int x, int y)
{
    if (!pen.Draws())
        return;
    // Half the pen width, rounded to the nearest integer with halves going up: width 1 gives
    // radius 1, width 2 gives 1, width 3 gives 2.
    const int32_t r = int32_t(pen.width * 0.5 + 0.5);
    DrawPointDisc(x, y, r, r, pen.colour);
}

void Cy_Painter::DrawPoint(const Cy_Pen& pen, Cy_Point p) { DrawPoint(pen, p.x, p.y); }

void Cy_Painter::DrawLine(const Cy_Pen& pen, int x1, int y1, int x2, int y2)
{
    if (!pen.Draws())
        return;
    // The half pixel puts the line's centre in the middle of a pixel row or column. A horizontal
    // line at y = 5 with width 1 runs along 5.5 and covers exactly 5 to 6; without it the line
    // would straddle two rows.
    if (pen.IsSolid())
        StrokeLine(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, pen.width, pen.lineCap, pen.colour);
    else
        StrokeDashedLine(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, pen.width, pen.dashes, VGCapButt, pen.colour);
}

void Cy_Painter::DrawLine(const Cy_Pen& pen, Cy_Point a, Cy_Point b) { DrawLine(pen, a.x, a.y, b.x, b.y); }

// Common body of the four edge-aligned line methods. The edge is the top or left side of the band
// and serves solid pens; centreOffset is the pixel the dashed path runs through. Both are passed
// in because the callers derive them differently from the pen width.
void Cy_Painter::DrawBandLine(const Cy_Pen& pen, bool horizontal, int32_t edge, int32_t centreOffset, int a, int b)
{
    if (!pen.Draws())
        return;
    // The pixel-line routines take the lower end first, so the ends are sorted here. The dashed
    // branch below keeps a and b in the given order, so its path starts at a.
    const int32_t from = std::min(a, b), to = std::max(a, b);
    if (pen.IsSolid()) {
        if (horizontal)
            DrawPixelLineH(edge, from, to, pen.width, pen.lineCap, pen.colour);
        else
            DrawPixelLineV(edge, from, to, pen.width, pen.lineCap, pen.colour);
        return;
    }
    // Dashed: a two-point path along the band's centre line.
    Cy_PainterPath path;
    // For DrawLineHT with y = 10 and width 3, centreOffset is 11 and the path runs at 11.5, the
    // middle of the band from 10 to 13.
    const double centre = centreOffset + 0.5;
    if (horizontal) {
        path.AddPoint(a + 0.5, centre);
        path.AddPoint(b + 0.5, centre);
    } else {
        path.AddPoint(centre, a + 0.5);
        path.AddPoint(centre, b + 0.5);
    }
    // Going through DrawPath gives these dashes the pen's own cap, unlike DrawLine, which forces
    // butt caps.
    DrawPath(pen, path, 0);
}

// The band hangs below y: with y = 10 and width 3 a solid pen fills rows 10, 11 and 12.
void Cy_Painter::DrawLineHT(const Cy_Pen& pen, int y, int x1, int x2)
{
    DrawBandLine(pen, true, y, Sat(int64_t(y) + pen.width / 2), x1, x2);
}

// The band of a solid pen ends just above y: with y = 20 and width 3 the edge is 17 and rows 17,
// 18 and 19 are filled, leaving row 20 untouched.
void Cy_Painter::DrawLineHB(const Cy_Pen& pen, int y, int x1, int x2)
{
    DrawBandLine(pen, true, Sat(int64_t(y) - pen.width), Sat(int64_t(y) - pen.width / 2), x1, x2);
}

// The vertical counterpart of DrawLineHT: the band starts at column x and grows to the right.
void Cy_Painter::DrawLineVL(const Cy_Pen& pen, int x, int y1, int y2)
{
    DrawBandLine(pen, false, x, Sat(int64_t(x) + pen.width / 2), y1, y2);
}

// The vertical counterpart of DrawLineHB: the band of a solid pen ends just left of column x.
void Cy_Painter::DrawLineVR(const Cy_Pen& pen, int x, int y1, int y2)
{
    DrawBandLine(pen, false, Sat(int64_t(x) - pen.width), Sat(int64_t(x) - pen.width / 2), y1, y2);
}

// Only the pen's colour matters here; its width, dashes and caps have no effect on the dots.
void Cy_Painter::DrawDotGrid(const Cy_Pen& pen, const Cy_Rect& r, int dx, int dy)
{
    DrawDotGridShape(r, dx, dy, pen.colour);
}

// Rectangles.

void Cy_Painter::DrawFrame(const Cy_Pen& pen, const Cy_Rect& r)
{
    // Callers test pen.Draws() first. The dashed frame is inset by half the pen width, so the pen
    // stays inside r; the centred and outset forms therefore grow r before they come here.
    if (pen.IsSolid())
        DrawRectFrame(r, pen.width, pen.lineJoin, pen.colour);
    else
        StrokeDashedRect(r, pen.width, pen.dashes, VGCapButt, pen.lineJoin, pen.colour);
}

// The base form: r is already the outer edge of the frame, so it is passed on unchanged.
void Cy_Painter::DrawRectangleInset(const Cy_Pen& pen, const Cy_Rect& r)
{
    if (pen.Draws())
        DrawFrame(pen, r);
}

void Cy_Painter::DrawRectangleInset(const Cy_Pen& pen, int x, int y, int W, int H)
{
    DrawRectangleInset(pen, RectOf(x, y, W, H));
}

// Growing by half the width centres the pen on the outline. With width 3 the rectangle {10, 10,
// 20, 20} becomes {9, 9, 21, 21}, and the left side of the frame covers 9 to 12. The division
// drops the half of an odd width, which keeps the edges on whole pixels.
void Cy_Painter::DrawRectangle(const Cy_Pen& pen, const Cy_Rect& r)
{
    if (pen.Draws())
        DrawFrame(pen, Grown(r, pen.width / 2));
}

void Cy_Painter::DrawRectangle(const Cy_Pen& pen, int x, int y, int W, int H)
{
    DrawRectangle(pen, RectOf(x, y, W, H));
}

// Growing by the full width puts the inner edge of the frame on r. With width 3 the rectangle {10,
// 10, 20, 20} becomes {7, 7, 23, 23}, and the left side covers 7 to 10.
void Cy_Painter::DrawRectangleOutset(const Cy_Pen& pen, const Cy_Rect& r)
{
    if (pen.Draws())
        DrawFrame(pen, Grown(r, pen.width));
}

void Cy_Painter::DrawRectangleOutset(const Cy_Pen& pen, int x, int y, int W, int H)
{
    DrawRectangleOutset(pen, RectOf(x, y, W, H));
}

// Rounded rectangles.

void Cy_Painter::DrawRoundFrameIn(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides)
{
    // Radii made negative by a pen wider than the shape draw nothing.
    if (rx < 0 || ry < 0)
        return;
    // With all corners rounded there is no square corner to join, so these routines take no join.
    // The mixed case below passes the pen's join for the corners left square.
    if (corners == kCornersAll) {
        // The sides argument reaches only the solid routines; a dashed pen draws without regard to
        // it.
        if (pen.IsSolid())
            DrawRoundRectFrame(r, rx, ry, pen.width, pen.colour, sides);
        else
            StrokeDashedRoundRect(r, rx, ry, pen.width, pen.dashes, VGCapButt, pen.colour);
        return;
    }
    // The painter's corner routines take the flags in the order top left, top right, bottom right,
    // bottom left. All are bool, so a swapped pair would compile without complaint.
    const bool tl = corners & kCornerTopLeft, tr = corners & kCornerTopRight;
    const bool br = corners & kCornerBottomRight, bl = corners & kCornerBottomLeft;
    if (pen.IsSolid())
        DrawRoundRectFrameCorners(r, rx, ry, pen.width, tl, tr, br, bl, pen.lineJoin, pen.colour, sides);
    else
        StrokeDashedRoundRectCorners(r, rx, ry, pen.width, pen.dashes, VGCapButt, tl, tr, br, bl, pen.lineJoin,
                                     pen.colour);
}

void Cy_Painter::DrawRoundRectInset(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners,
                                    int sides)
{
    if (!pen.Draws())
        return;
    // The limit comes before the zero test because it can itself bring a radius to zero: with all
    // corners rounded and W = 1 the limit is 1 >> 1 = 0, and the shape is drawn as a plain
    // rectangle.
    LimitRadii(rx, ry, W, H, corners);
    // Only an exact zero selects the plain rectangle. A negative radius goes on to
    // DrawRoundFrameIn, which draws nothing.
    if (rx == 0 || ry == 0 || corners == 0) {
        DrawRectangleInset(pen, x, y, W, H);
        return;
    }
    DrawRoundFrameIn(pen, RectOf(x, y, W, H), rx, ry, corners, sides);
}

// Span clamps each side's length, so a rectangle wider than the int range is handed on with its
// size cut to INT32_MAX.
void Cy_Painter::DrawRoundRectInset(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides)
{
    DrawRoundRectInset(pen, r.left, r.top, Span(r.left, r.right), Span(r.top, r.bottom), rx, ry, corners, sides);
}

// Shared by the centred and the outset form. It works out the outer box and radii of the frame and
// then draws inwards from that box, just as the inset form does. The pen is tested here because
// DrawRoundFrameIn does not test it.
void Cy_Painter::DrawRoundOuter(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners,
                                int sides, bool outset)
{
    if (!pen.Draws() || W == 0 || H == 0)
        return;
    const int w = pen.width, hw = w >> 1;
    // The box grows by the full width for outset and by half of it for centred. With width 4 the
    // box (10, 10, 20, 20) becomes (6, 6, 28, 28) outset and (8, 8, 24, 24) centred.
    const int grow = outset ? w : hw;
    const int ox = Sat(int64_t(x) - grow), oy = Sat(int64_t(y) - grow);
    // The size grows by twice the amount, once for each side; doubling in 64 bits keeps a huge pen
    // from overflowing before the clamp.
    const int oW = Sat(int64_t(W) + 2 * int64_t(grow)), oH = Sat(int64_t(H) + 2 * int64_t(grow));
    // This must look at the radii as given. Outset adds hw to them, so with width 4 a radius of 0
    // would turn into 2 and a shape meant to be square would get round corners.
    const bool givenZero = rx == 0 || ry == 0;
    int lrx = outset ? Sat(int64_t(rx) + hw) : Sat(int64_t(rx) - hw);
    int lry = outset ? Sat(int64_t(ry) + hw) : Sat(int64_t(ry) - hw);
    LimitRadii(lrx, lry, oW, oH, corners);
    const bool square = outset ? givenZero : (lrx == 0 || lry == 0);
    if (square || corners == 0) {
        // The box has already been grown, so the inset form is the one that draws the frame in the
        // right place; DrawRectangle or DrawRectangleOutset would grow it again.
        DrawRectangleInset(pen, ox, oy, oW, oH);
        return;
    }
    DrawRoundFrameIn(pen, RectOf(ox, oy, oW, oH), lrx, lry, corners, sides);
}

void Cy_Painter::DrawRoundRect(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners,
                               int sides)
{
    DrawRoundOuter(pen, x, y, W, H, rx, ry, corners, sides, false);
}

void Cy_Painter::DrawRoundRect(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides)
{
    DrawRoundRect(pen, r.left, r.top, Span(r.left, r.right), Span(r.top, r.bottom), rx, ry, corners, sides);
}

void Cy_Painter::DrawRoundRectOutset(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners,
                                     int sides)
{
    DrawRoundOuter(pen, x, y, W, H, rx, ry, corners, sides, true);
}

void Cy_Painter::DrawRoundRectOutset(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides)
{
    DrawRoundRectOutset(pen, r.left, r.top, Span(r.left, r.right), Span(r.top, r.bottom), rx, ry, corners, sides);
}

void Cy_Painter::FillRoundRect(const Cy_Brush& b, int x, int y, int W, int H, int rx, int ry, int corners)
{
    if (!b.Draws())
        return;
    LimitRadii(rx, ry, W, H, corners);
    // Unlike the frames, a fill treats negative radii like zero and paints the plain rectangle.
    if (rx <= 0 || ry <= 0 || corners == 0) {
        FillRectangle(b, x, y, W, H);
        return;
    }
    const Cy_Rect r = RectOf(x, y, W, H);
    const bool tl = corners & kCornerTopLeft, tr = corners & kCornerTopRight;
    const bool br = corners & kCornerBottomRight, bl = corners & kCornerBottomLeft;
    // The lambda is generic because WithBrush may call it with a colour, a hatch or a gradient
    // source. The captured references are used only during this call.
    WithBrush(b, [&](auto&& paint) {
        if (corners == kCornersAll)
            FillRoundRectShape(r, rx, ry, paint);
        else
            FillRoundRectCorners(r, rx, ry, tl, tr, br, bl, paint);
    });
}

void Cy_Painter::FillRoundRect(const Cy_Brush& b, const Cy_Rect& r, int rx, int ry, int corners)
{
    FillRoundRect(b, r.left, r.top, Span(r.left, r.right), Span(r.top, r.bottom), rx, ry, corners);
}

// Arcs: 0 degrees up, clockwise on screen; the outline is left open.

void Cy_Painter::StrokeArc(const Cy_Pen& pen, int cx, int cy, int64_t rx, int64_t ry, int start, int sweep)
{
    // Callers take pixels off the radii before this test, so a radius of 0 arrives as -1 and draws
    // nothing. The radii are 64-bit so that this subtraction cannot overflow.
    if (!pen.Draws() || rx < 0 || ry < 0)
        return;
    Cy_PainterPath path;
    path.AddArc(double(cx), double(cy), double(rx), double(ry), start, sweep);
    DrawPath(pen, path, 0);
}

// The centre forms take one pixel off each radius: rx = 10 strokes an arc of radius 9.
void Cy_Painter::DrawArc(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep)
{
    StrokeArc(pen, cx, cy, int64_t(rx) - 1, int64_t(ry) - 1, start, sweep);
}

// Half the pen width comes off the radius as well, which moves the pen inwards: rx = 10 with width
// 4 strokes at radius 7.
void Cy_Painter::DrawArcInset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep)
{
    StrokeArc(pen, cx, cy, int64_t(rx) - pen.width / 2 - 1, int64_t(ry) - pen.width / 2 - 1, start, sweep);
}

// Half the pen width is added instead: rx = 10 with width 4 strokes at radius 11.
void Cy_Painter::DrawArcOutset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep)
{
    StrokeArc(pen, cx, cy, int64_t(rx) + pen.width / 2 - 1, int64_t(ry) + pen.width / 2 - 1, start, sweep);
}

void Cy_Painter::FillArc(const Cy_Brush& b, int cx, int cy, int rx, int ry, int start, int sweep)
{
    // FillPath takes the arc's points as a polygon. The centre is not added here as a point, so
    // the result is not a pie slice reaching to it.
    Cy_PainterPath path;
    path.AddArc(double(cx), double(cy), double(int64_t(rx) - 1), double(int64_t(ry) - 1), start, sweep);
    FillPath(b, path);
}

namespace {

// Centre and radii of the ellipse that fits a rectangle, in the integer form the arc methods take.
struct ArcBox {
    int cx, cy, rx, ry;
};

ArcBox ArcOf(const Cy_Rect& r)
{
    // Sides are measured in 64 bits and halved downwards, so an odd side loses half a pixel: {0,
    // 0, 11, 20} gives centre (5, 10) and radii 5 and 10.
    const int64_t w = int64_t(r.right) - r.left, h = int64_t(r.bottom) - r.top;
    return {Sat(r.left + w / 2), Sat(r.top + h / 2), Sat(w / 2), Sat(h / 2)};
}

}  // namespace

void Cy_Painter::DrawArc(const Cy_Pen& pen, const Cy_Rect& r, int start, int sweep)
{
    const ArcBox a = ArcOf(r);
    DrawArc(pen, a.cx, a.cy, a.rx, a.ry, start, sweep);
}

void Cy_Painter::DrawArcInset(const Cy_Pen& pen, const Cy_Rect& r, int start, int sweep)
{
    const ArcBox a = ArcOf(r);
    DrawArcInset(pen, a.cx, a.cy, a.rx, a.ry, start, sweep);
}

void Cy_Painter::DrawArcOutset(const Cy_Pen& pen, const Cy_Rect& r, int start, int sweep)
{
    const ArcBox a = ArcOf(r);
    DrawArcOutset(pen, a.cx, a.cy, a.rx, a.ry, start, sweep);
}

void Cy_Painter::FillArc(const Cy_Brush& b, const Cy_Rect& r, int start, int sweep)
{
    const ArcBox a = ArcOf(r);
    FillArc(b, a.cx, a.cy, a.rx, a.ry, start, sweep);
}

// Strokes an arc given by its two end points instead of a centre and angles. The radii are doubles
// so that the inset and outset forms can adjust them without int overflow, and they are used
// without the one pixel the centre forms take off.
void Cy_Painter::StrokeEndPointArc(const Cy_Pen& pen, Cy_Point from, double rx, double ry, int rotation,
                                   int largeArc, int sweepFlag, Cy_Point to)
{
    if (!pen.Draws())
        return;
    Cy_PainterPath path;
    path.AddArc(Cy_PointF{double(from.x), double(from.y)}, rx, ry, rotation, largeArc, sweepFlag,
                Cy_PointF{double(to.x), double(to.y)});
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawArc(const Cy_Pen& pen, Cy_Point from, int rx, int ry, int rotation, int largeArc,
                         int sweepFlag, Cy_Point to)
{
    StrokeEndPointArc(pen, from, rx, ry, rotation, largeArc, sweepFlag, to);
}

// Only the radii shrink; the end points stay where the caller put them. With rx = 20 and width 4
// the arc is built with radius 18 between the same two points.
void Cy_Painter::DrawArcInset(const Cy_Pen& pen, Cy_Point from, int rx, int ry, int rotation, int largeArc,
                              int sweepFlag, Cy_Point to)
{
    StrokeEndPointArc(pen, from, double(rx) - pen.width / 2, double(ry) - pen.width / 2, rotation, largeArc,
                      sweepFlag, to);
}

void Cy_Painter::DrawArcOutset(const Cy_Pen& pen, Cy_Point from, int rx, int ry, int rotation, int largeArc,
                               int sweepFlag, Cy_Point to)
{
    StrokeEndPointArc(pen, from, double(rx) + pen.width / 2, double(ry) + pen.width / 2, rotation, largeArc,
                      sweepFlag, to);
}

void Cy_Painter::FillArc(const Cy_Brush& b, Cy_Point from, int rx, int ry, int rotation, int largeArc,
                         int sweepFlag, Cy_Point to)
{
    Cy_PainterPath path;
    path.AddArc(Cy_PointF{double(from.x), double(from.y)}, rx, ry, rotation, largeArc, sweepFlag,
                Cy_PointF{double(to.x), double(to.y)});
    FillPath(b, path);
}

// Ellipses and circles: one turn of 359 degrees, closed.

void Cy_Painter::StrokeEllipse(const Cy_Pen& pen, double cx, double cy, double rx, double ry)
{
    // A size of 0 gives a radius of -0.5 and stops here; a size of 1 gives 0 and still goes on to
    // the path.
    if (!pen.Draws() || rx < 0 || ry < 0)
        return;
    Cy_PainterPath path;
    path.AddArc(cx, cy, rx, ry, 0, 359);
    // The closed flag supplies the segment across the last degree, and the ends are joined there
    // instead of capped.
    DrawPath(pen, path, 1);
}

void Cy_Painter::DrawEllipse(const Cy_Pen& pen, int x, int y, int W, int H)
{
    // One is taken off the size because the path runs between pixel centres: W = 11 gives radius
    // 5, so the path reaches from the centre of pixel x - 5 to that of x + 5, which is 11 pixels.
    StrokeEllipse(pen, x + 0.5, y + 0.5, (W - 1.0) * 0.5, (H - 1.0) * 0.5);
}

void Cy_Painter::DrawEllipseInset(const Cy_Pen& pen, int x, int y, int W, int H)
{
    const int hw = pen.width >> 1;
    // Half the pen width, without the fraction, comes off both radii. If that makes one negative,
    // StrokeEllipse draws nothing.
    StrokeEllipse(pen, x + 0.5, y + 0.5, (W - 1.0) * 0.5 - hw, (H - 1.0) * 0.5 - hw);
}

void Cy_Painter::DrawEllipseOutset(const Cy_Pen& pen, int x, int y, int W, int H)
{
    StrokeEllipse(pen, x + 0.5, y + 0.5, (W - 1.0) * 0.5 + pen.width / 2, (H - 1.0) * 0.5 + pen.width / 2);
}

void Cy_Painter::FillEllipse(const Cy_Brush& b, int x, int y, int W, int H)
{
    // The same centre and radii as DrawEllipse, so the fill ends on the line the pen follows.
    Cy_PainterPath path;
    path.AddArc(x + 0.5, y + 0.5, (W - 1.0) * 0.5, (H - 1.0) * 0.5, 0, 359);
    FillPath(b, path);
}

// The rectangle forms centre the ellipse on the rectangle: the integer
// forms read their first two values as the centre pixel.
void Cy_Painter::DrawEllipse(const Cy_Pen& pen, const Cy_Rect& r)
{
    // The sums are made in double, so far-apart edges cannot overflow int. {10, 10, 21, 21} gives
    // centre 15.5 and radius 5, which covers pixels 10 to 20.
    StrokeEllipse(pen, (double(r.left) + r.right) * 0.5, (double(r.top) + r.bottom) * 0.5,
                  (double(r.right) - r.left - 1) * 0.5, (double(r.bottom) - r.top - 1) * 0.5);
}

void Cy_Painter::DrawEllipseInset(const Cy_Pen& pen, const Cy_Rect& r)
{
    const int hw = pen.width >> 1;
    StrokeEllipse(pen, (double(r.left) + r.right) * 0.5, (double(r.top) + r.bottom) * 0.5,
                  (double(r.right) - r.left - 1) * 0.5 - hw, (double(r.bottom) - r.top - 1) * 0.5 - hw);
}

void Cy_Painter::DrawEllipseOutset(const Cy_Pen& pen, const Cy_Rect& r)
{
    const int hw = pen.width / 2;
    StrokeEllipse(pen, (double(r.left) + r.right) * 0.5, (double(r.top) + r.bottom) * 0.5,
                  (double(r.right) - r.left - 1) * 0.5 + hw, (double(r.bottom) - r.top - 1) * 0.5 + hw);
}

void Cy_Painter::FillEllipse(const Cy_Brush& b, const Cy_Rect& r)
{
    Cy_PainterPath path;
    path.AddArc((double(r.left) + r.right) * 0.5, (double(r.top) + r.bottom) * 0.5,
                (double(r.right) - r.left - 1) * 0.5, (double(r.bottom) - r.top - 1) * 0.5, 0, 359);
    FillPath(b, path);
}

// The last argument is a diameter and becomes both W and H; x and y name the centre pixel.
void Cy_Painter::DrawCircle(const Cy_Pen& pen, int x, int y, int d) { DrawEllipse(pen, x, y, d, d); }

void Cy_Painter::DrawCircleInset(const Cy_Pen& pen, int x, int y, int d)
{
    const int side = Sat(int64_t(d) - pen.width / 2);
    DrawEllipseInset(pen, x, y, side, side);
}

void Cy_Painter::DrawCircleOutset(const Cy_Pen& pen, int x, int y, int d)
{
    const int side = Sat(int64_t(d) + pen.width / 2);
    DrawEllipseOutset(pen, x, y, side, side);
}

void Cy_Painter::FillCircle(const Cy_Brush& b, int x, int y, int d) { FillEllipse(b, x, y, d, d); }

// Triangles, polygons, curves, paths.

void Cy_Painter::DrawTriangle(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3)
{
    // The path is built before the pen is tested; DrawPath makes that test and drops the work for
    // a pen that does not draw.
    Cy_PainterPath path;
    path.AddPoint(x1 + 0.5, y1 + 0.5);
    path.AddPoint(x2 + 0.5, y2 + 0.5);
    path.AddPoint(x3 + 0.5, y3 + 0.5);
    DrawPath(pen, path, 1);
}

void Cy_Painter::DrawTriangle(const Cy_Pen& pen, Cy_Point a, Cy_Point b, Cy_Point c)
{
    DrawTriangle(pen, a.x, a.y, b.x, b.y, c.x, c.y);
}

void Cy_Painter::FillTriangle(const Cy_Brush& brush, int x1, int y1, int x2, int y2, int x3, int y3)
{
    Cy_PainterPath path;
    path.AddPoint(x1 + 0.5, y1 + 0.5);
    path.AddPoint(x2 + 0.5, y2 + 0.5);
    path.AddPoint(x3 + 0.5, y3 + 0.5);
    FillPath(brush, path);
}

void Cy_Painter::FillTriangle(const Cy_Brush& brush, Cy_Point a, Cy_Point b, Cy_Point c)
{
    FillTriangle(brush, a.x, a.y, b.x, b.y, c.x, c.y);
}

void Cy_Painter::DrawPolygon(const Cy_Pen& pen, const Cy_PointF* points, int n)
{
    Cy_PainterPath path;
    // A null array or a count of zero or less leaves the path empty, and DrawPath then draws
    // nothing.
    for (int i = 0; points && i < n; ++i)
        path.AddPoint(points[i].x, points[i].y);
    DrawPath(pen, path, 1);
}

void Cy_Painter::DrawPolygon(const Cy_Pen& pen, const Cy_Point* points, int n)
{
    Cy_PainterPath path;
    // Integer points go in without the half pixel that DrawTriangle adds, so the same three
    // corners give an outline half a pixel up and left of the triangle's.
    for (int i = 0; points && i < n; ++i)
        path.AddPoint(points[i].x, points[i].y);
    DrawPath(pen, path, 1);
}

void Cy_Painter::FillPolygon(const Cy_Brush& b, const Cy_PointF* points, int n)
{
    Cy_PainterPath path;
    for (int i = 0; points && i < n; ++i)
        path.AddPoint(points[i].x, points[i].y);
    FillPath(b, path);
}

void Cy_Painter::FillPolygon(const Cy_Brush& b, const Cy_Point* points, int n)
{
    Cy_PainterPath path;
    for (int i = 0; points && i < n; ++i)
        path.AddPoint(points[i].x, points[i].y);
    FillPath(b, path);
}

// The curve has one control point between its two ends; the overload with eight coordinates takes
// two. The result is stroked open.
void Cy_Painter::DrawBezier(const Cy_Pen& pen, int x1, int y1, int cx, int cy, int x2, int y2)
{
    Cy_PainterPath path;
    path.AddBezier(x1, y1, cx, cy, x2, y2);
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawBezier(const Cy_Pen& pen, Cy_Point a, Cy_Point c, Cy_Point b)
{
    DrawBezier(pen, a.x, a.y, c.x, c.y, b.x, b.y);
}

void Cy_Painter::DrawBezier(const Cy_Pen& pen, int x1, int y1, int c1x, int c1y, int c2x, int c2y, int x2, int y2)
{
    Cy_PainterPath path;
    path.AddBezier(x1, y1, c1x, c1y, c2x, c2y, x2, y2);
    DrawPath(pen, path, 0);
}

// The end point comes last, after both control points, and the coordinates are passed on in that
// same order.
void Cy_Painter::DrawBezier(const Cy_Pen& pen, Cy_Point a, Cy_Point c1, Cy_Point c2, Cy_Point b)
{
    DrawBezier(pen, a.x, a.y, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
}

// The common way for a pen to draw a path: arcs, ellipses, polygons, curves and dashed bands all
// come through here. An empty path or failed memory draws nothing and reports nothing.
void Cy_Painter::DrawPath(const Cy_Pen& pen, const Cy_PainterPath& path, int closed)
{
    if (!pen.Draws())
        return;
    Cy_PointF* points = CopyPoints(path);
    if (!points)
        return;
    // Both routines return without drawing when the path has fewer than two points.
    if (pen.IsSolid())
        StrokePolyline(points, path.Count(), pen.width, closed != 0, pen.lineCap, pen.lineJoin, pen.miterLimit,
                       pen.colour);
    else
        StrokeDashedPolyline(points, path.Count(), pen.width, closed != 0, pen.dashes, pen.lineCap, pen.lineJoin,
                             pen.miterLimit, pen.colour);
    // The stroke routines generate and render before they return, so the copy can be released here
    // for either branch.
    CyMemFree(points);
}

void Cy_Painter::FillPath(const Cy_Brush& b, const Cy_PainterPath& path)
{
    if (!b.Draws() || path.Count() <= 0)
        return;
    Cy_PointF* points = CopyPoints(path);
    if (!points)
        return;
    // WithBrush may skip the lambda, for example for a gradient brush without a gradient. The
    // release stands after it, so the copy is freed in that case too.
    WithBrush(b, [&](auto&& paint) { FillPolygonShape(points, path.Count(), paint); });
    CyMemFree(points);
}

// Geometry.

int Cy_Painter::GetMidPointArc(int cx, int cy, int rx, int ry, int start, int sweep, Cy_PointF& out)
{
    // Taking off 90 turns the angle from 0 = up to 0 = right, as the cosine and sine below need.
    // Start 0 and sweep 180 give angle 0, the point (cx + rx, cy). The sum is 64-bit, an odd sweep
    // loses half a degree, and the remainder can be negative: start 0 and sweep 0 give -90, the
    // top.
    const int a = int((int64_t(start) + sweep / 2 - 90) % 360);
    // The radii are used in full here, without the one pixel DrawArc takes off, so the point lies
    // just outside the path that DrawArc strokes.
    out = {rx * CyCosDeg(a) + cx, ry * CySinDeg(a) + cy};
    return 0;
}

int Cy_Painter::GetMidPointArc(const Cy_Rect& r, int start, int sweep, Cy_PointF& out)
{
    const ArcBox a = ArcOf(r);
    return GetMidPointArc(a.cx, a.cy, a.rx, a.ry, start, sweep, out);
}

int Cy_Painter::GetMidPointLine(int x1, int y1, int x2, int y2, Cy_PointF& out)
{
    out = {(double(x2) - x1) * 0.5, (double(y2) - y1) * 0.5};
    return 0;
}

}  // namespace lumrt
