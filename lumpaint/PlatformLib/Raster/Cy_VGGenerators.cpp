// The shape generators of the general road.
#include "lumpaint/PlatformLib/Raster/Cy_VGGenerators.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Turns shape parameters into contours: the input is checked first, then vertices go to the sink
// with move or line commands, and closed shapes end with a close command. Cy_VGArc does the
// stepping for the round shapes other than the Bezier arc, and its Init must run before its
// Generate because it fixes start, end and step. The flag first is handed to a shape's opening
// vertex, so a shape can continue a contour already begun; the dashed frame ignores it. Inner
// contours pass true to begin their own.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kHalfPi = 0.5 * kPi;

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

void Close(Cy_VGPathSink* sink)
{
    sink->AddVertex(0, 0, Cy_VGPathSink::kEndPolyClose);
}

// Four points in order as one closed contour.
void Quad(Cy_VGPathSink* sink, bool first, double xa, double ya, double xb, double yb, double xc, double yc,
          double xd, double yd)
{
    sink->AddVertex(xa, ya, first ? Cy_VGPathSink::kMoveTo : Cy_VGPathSink::kLineTo);
    sink->AddVertex(xb, yb, Cy_VGPathSink::kLineTo);
    sink->AddVertex(xc, yc, Cy_VGPathSink::kLineTo);
    sink->AddVertex(xd, yd, Cy_VGPathSink::kLineTo);
    Close(sink);
}

// Corner arcs: start angle of each corner in the order top-left, top-right,
// bottom-right, bottom-left; each turns by a quarter.
constexpr double kCornerStart[4] = {kPi, kPi + kHalfPi, 0.0, kHalfPi};

// The arc turns by increasing angle. Corner 0 runs from π to 3π/2, that is from (cx - rx, cy) on
// the left side to (cx, cy - ry) on the top, so each corner ends where the next straight side
// begins.
void CornerArc(Cy_VGPathSink* sink, bool first, int corner, double cx, double cy, double rx, double ry)
{
    Cy_VGArc arc(cx, cy, rx, ry, kCornerStart[corner], kCornerStart[corner] + kHalfPi);
    arc.Generate(sink, first);
}

}  // namespace

// ---- arc ----

void Cy_VGArc::Init(double centreX, double centreY, double radiusX, double radiusY, double a1, double a2,
                    bool counterClockwise)
{
    cx = centreX;
    cy = centreY;
    rx = radiusX;
    ry = radiusY;
    ccw = counterClockwise;
    // The fields above are stored even when this fails; Generate then sees initialised as false
    // and emits nothing. The scale is read here, so changing it takes effect at the next Init.
    initialised = Finite({cx, cy, rx, ry, a1, a2}) && approximationScale > 0;
    if (!initialised)
        return;
    const double ra = (std::fabs(rx) + std::fabs(ry)) / 2;
    // At scale 1 and mean radius 10 the ratio is 10 / 10.125 and the step about 0.315, some 20
    // steps for a full turn. Two zero radii give a step of π.
    step = 2 * std::acos(ra / (ra + 0.125 / approximationScale));
    // Far-apart angles first drop whole turns, so the loops below take at
    // most one more turn.
    if (std::fabs(a2 - a1) > 4 * kTwoPi)
        a2 = a1 + std::fmod(a2 - a1, kTwoPi);
    // One end is raised by whole turns until the sweep runs the wanted way. From 3π/2 to 0
    // counter-clockwise, a2 becomes 2π and the arc is a quarter turn; clockwise nothing moves and
    // it is three quarters.
    if (ccw) {
        while (a2 < a1)
            a2 += kTwoPi;
    } else {
        while (a2 > a1)
            a1 += kTwoPi;
        step = -step;
    }
    const double sweep = std::fabs(a2 - a1);
    // For a huge radius the ratio above rounds to 1 and the step to 0; the quotient is then
    // infinite and lands here too. copysign keeps the direction.
    if (sweep / std::fabs(step) > kMaxArcSteps)
        step = std::copysign(sweep / kMaxArcSteps, step);
    start = a1;
    end = a2;
}

void Cy_VGArc::Generate(Cy_VGPathSink* sink, bool first)
{
    if (!initialised)
        return;
    int command = FirstCommand(first);
    double angle = start;
    // Comparing with ccw lets one test serve both directions. The quarter-step margin drops a
    // vertex that would almost touch the end: a quarter turn at radius 10 has steps of 0.3146, so
    // 0 to 4 steps are visited, the fifth (1.573) is past the bound of 1.492, and the exact end
    // follows as the sixth vertex.
    for (int i = 0; i <= kMaxArcSteps + 1 && (angle < end - step / 4) == ccw; ++i) {
        sink->AddVertex(cx + std::cos(angle) * rx, cy + std::sin(angle) * ry, command);
        command = kLineTo;
        angle += step;
    }
    sink->AddVertex(cx + std::cos(end) * rx, cy + std::sin(end) * ry, command);
}

// ---- rectangle ----

void Cy_VGRectangle::Generate(Cy_VGPathSink* sink, bool first)
{
    if (Finite({x0, y0, x1, y1}))
        Quad(sink, first, x0, y0, x1, y0, x1, y1, x0, y1);
}

// ---- rounded rectangle ----

void Cy_VGRoundedRect::SetRect(double left, double top, double right, double bottom)
{
    x0 = left;
    y0 = top;
    x1 = right;
    y1 = bottom;
}

void Cy_VGRoundedRect::SetRadius(double rx, double ry)
{
    rx1 = rx2 = rx3 = rx4 = rx;
    ry1 = ry2 = ry3 = ry4 = ry;
}

// The tightest ratio of side to radii wins: a width of 100 with top radii 80 and 40 gives 100 /
// 120, and all eight radii shrink by it, which keeps each corner's proportions. The fields
// themselves are overwritten, so a reduced radius stays reduced for later Generate calls.
void Cy_VGRoundedRect::NormalizeRadius()
{
    const double dx = std::fabs(x1 - x0);
    const double dy = std::fabs(y1 - y0);
    double k = 1.0;
    auto limit = [&k](double side, double sum) {
        if (sum != 0)
            k = std::min(k, side / sum);
    };
    limit(dx, rx1 + rx2);
    limit(dx, rx3 + rx4);
    limit(dy, ry1 + ry2);
    limit(dy, ry3 + ry4);
    if (k < 1.0) {
        for (double* r : {&rx1, &ry1, &rx2, &ry2, &rx3, &ry3, &rx4, &ry4})
            *r *= k;
    }
}

void Cy_VGRoundedRect::Generate(Cy_VGPathSink* sink, bool first)
{
    if (!Finite({x0, y0, x1, y1, rx1, ry1, rx2, ry2, rx3, ry3, rx4, ry4}))
        return;
    NormalizeRadius();
    // One arc object serves the four corners in turn and keeps its approximationScale throughout.
    // The straight sides are the lines from one arc's end to the next arc's start. A zero radius
    // gives two vertices on the corner point itself.
    arc.Init(x0 + rx1, y0 + ry1, rx1, ry1, kPi, kPi + kHalfPi);
    arc.Generate(sink, first);
    arc.Init(x1 - rx2, y0 + ry2, rx2, ry2, kPi + kHalfPi, kTwoPi);
    arc.Generate(sink, false);
    arc.Init(x1 - rx3, y1 - ry3, rx3, ry3, 0.0, kHalfPi);
    arc.Generate(sink, false);
    arc.Init(x0 + rx4, y1 - ry4, rx4, ry4, kHalfPi, kPi);
    arc.Generate(sink, false);
    Close(sink);
}

// ---- frames ----

void Cy_VGFrame::Generate(Cy_VGPathSink* sink, bool first)
{
    if (!Finite({x0, y0, x1, y1, width}))
        return;
    const double w = width;
    const double h = w / 2;
    switch (cornerStyle) {
    case kCornerRound:
        CornerArc(sink, first, 0, x0 + h, y0 + h, h, h);
        CornerArc(sink, false, 1, x1 - h, y0 + h, h, h);
        CornerArc(sink, false, 2, x1 - h, y1 - h, h, h);
        CornerArc(sink, false, 3, x0 + h, y1 - h, h, h);
        Close(sink);
        break;
    case kCornerChamfer: {
        const double octagon[16] = {x0,     y0 + h, x0 + h, y0,     x1 - h, y0,     x1,     y0 + h,
                                    x1,     y1 - h, x1 - h, y1,     x0 + h, y1,     x0,     y1 - h};
        for (int i = 0; i < 8; ++i)
            sink->AddVertex(octagon[2 * i], octagon[2 * i + 1], i == 0 ? FirstCommand(first) : kLineTo);
        Close(sink);
        break;
    }
    default:
        Quad(sink, first, x0, y0, x1, y0, x1, y1, x0, y1);
        break;
    }
    // The hole opens its own contour whatever first was, and keeps square corners in each style; a
    // width of 4 rounds or cuts the outer corners by 2.
    Quad(sink, true, x0 + w, y0 + w, x1 - w, y0 + w, x1 - w, y1 - w, x0 + w, y1 - w);
}

void Cy_VGRoundedFrame::Generate(Cy_VGPathSink* sink, bool first)
{
    if (!Finite({x0, y0, x1, y1, width, rx[0], rx[1], rx[2], rx[3], ry[0], ry[1], ry[2], ry[3]}))
        return;
    const double w = width;
    const double h = w / 2;
    // Corner points and the inward direction of each corner.
    const double cornerX[4] = {x0, x1, x1, x0};
    const double cornerY[4] = {y0, y0, y1, y1};
    const double inX[4] = {1, -1, -1, 1};
    const double inY[4] = {1, 1, -1, -1};

    bool start = first;
    for (int c = 0; c < 4; ++c) {
        const double px = cornerX[c], py = cornerY[c];
        if (rx[c] != 0 && ry[c] != 0) {
            CornerArc(sink, start, c, px + inX[c] * rx[c], py + inY[c] * ry[c], rx[c], ry[c]);
        } else if (cornerStyle == kCornerRound) {
            CornerArc(sink, start, c, px + inX[c] * h, py + inY[c] * h, h, h);
        } else if (cornerStyle == kCornerChamfer) {
            // The chamfer's two points in the contour's direction: the
            // vertical side comes first on the left corners.
            const bool verticalFirst = c == 0 || c == 2;
            // Going round from the top-left, the contour reaches the top-left and bottom-right
            // corners along a vertical side and the other two along a horizontal one. At the
            // bottom-right corner (100, 50) with h = 2 the points are (100, 48), then (98, 50);
            // swapped, the outline would cross itself.
            const double ax = verticalFirst ? px : px + inX[c] * h, ay = verticalFirst ? py + inY[c] * h : py;
            const double bx = verticalFirst ? px + inX[c] * h : px, by = verticalFirst ? py : py + inY[c] * h;
            sink->AddVertex(ax, ay, start ? kMoveTo : kLineTo);
            sink->AddVertex(bx, by, kLineTo);
        } else {
            sink->AddVertex(px, py, start ? kMoveTo : kLineTo);
        }
        start = false;
    }
    Close(sink);

    start = true;
    for (int c = 0; c < 4; ++c) {
        const double px = cornerX[c], py = cornerY[c];
        // The inner arc shares the outer centre and loses the width from both radii: radius 10 and
        // width 4 leave 6. When either radius is not above the width there is nothing left to
        // round, and the inset corner point stands alone.
        if (rx[c] > w && ry[c] > w) {
            CornerArc(sink, start, c, px + inX[c] * rx[c], py + inY[c] * ry[c], rx[c] - w, ry[c] - w);
        } else {
            sink->AddVertex(px + inX[c] * w, py + inY[c] * w, start ? kMoveTo : kLineTo);
        }
        start = false;
    }
    Close(sink);
}

// ---- ellipse and ring ----

void Cy_VGEllipse::Generate(Cy_VGPathSink* sink, bool first)
{
    Cy_VGArc arc(cx, cy, rx, ry, 0.0, kTwoPi);
    if (!arc.initialised)
        return;
    arc.Generate(sink, first);
    Close(sink);
}

void Cy_VGRing::Generate(Cy_VGPathSink* sink, bool first)
{
    // The first Init never sees the width. Tested later, a bad one would drop the inner contour
    // after the outer had already been pushed.
    if (!std::isfinite(width))
        return;
    Cy_VGArc arc(cx, cy, rx, ry, 0.0, kTwoPi);
    if (!arc.initialised)
        return;
    arc.Generate(sink, first);
    Close(sink);
    arc.Init(cx, cy, rx - width, ry - width, 0.0, kTwoPi);
    arc.Generate(sink, true);
    Close(sink);
}

// ---- Bezier arc ----

namespace {

// One cubic of sweep s starting at angle a: the unit arc symmetric about the
// x axis, turned by a + s/2 and scaled about the centre.
void ArcToBezier(double cx, double cy, double rx, double ry, double a, double s, double* curve)
{
    // The control points lie on the tangents at the arc's ends, placed so that the cubic's middle
    // falls exactly on the unit circle. For a quarter turn x0 = y0 = 0.7071, tx = 0.3905 and ty =
    // 0.3166. The division by y0 needs a sweep other than 0, which the straight-segment case in
    // Init keeps away.
    const double x0 = std::cos(s / 2);
    const double y0 = std::sin(s / 2);
    const double tx = (1.0 - x0) * 4.0 / 3.0;
    const double ty = y0 - tx * x0 / y0;
    const double px[4] = {x0, x0 + tx, x0 + tx, x0};
    const double py[4] = {-y0, -ty, ty, y0};
    const double sn = std::sin(a + s / 2);
    const double cs = std::cos(a + s / 2);
    for (int i = 0; i < 4; ++i) {
        curve[2 * i] = cx + rx * (px[i] * cs - py[i] * sn);
        curve[2 * i + 1] = cy + ry * (px[i] * sn + py[i] * cs);
    }
}

}  // namespace

void Cy_VGBezierArc::Init(double cx, double cy, double rx, double ry, double startAngle, double sweep)
{
    vertexCount = 0;
    isCurve = false;
    if (!Finite({cx, cy, rx, ry, startAngle, sweep}))
        return;
    startAngle = std::fmod(startAngle, kTwoPi);
    sweep = std::clamp(sweep, -kTwoPi, kTwoPi);
    if (std::fabs(sweep) < 1e-10) {
        vertices[0] = cx + rx * std::cos(startAngle);
        vertices[1] = cy + ry * std::sin(startAngle);
        vertices[2] = cx + rx * std::cos(startAngle + sweep);
        vertices[3] = cy + ry * std::sin(startAngle + sweep);
        vertexCount = 4;
        return;
    }
    // Quarter turns until what remains is within 0.01 of the sweep.
    constexpr double kAngleEpsilon = 0.01;
    isCurve = true;
    vertexCount = 2;
    double total = 0.0;
    bool done = false;
    do {
        const double previous = total;
        double part = sweep < 0 ? -kHalfPi : kHalfPi;
        total += part;
        // The tolerance stretches the last cubic instead of adding a sliver: a sweep of 1.58 is
        // met by the first quarter turn (1.5708) and becomes one cubic of 1.58. A sweep of 2π ends
        // after four.
        if (sweep < 0 ? total <= sweep + kAngleEpsilon : total >= sweep - kAngleEpsilon) {
            part = sweep - previous;
            done = true;
        }
        // Each cubic writes eight coordinates, the first two over the end point of the cubic
        // before, so a cubic adds six. Four of them use 2 + 24 = 26, the size of the array.
        ArcToBezier(cx, cy, rx, ry, startAngle, part, vertices + vertexCount - 2);
        vertexCount += 6;
        startAngle += part;
    } while (!done && vertexCount < kMaxCoordinates);
}

void Cy_VGBezierArc::Generate(Cy_VGPathSink* sink, bool first)
{
    if (vertexCount < 4)
        return;
    sink->AddVertex(vertices[0], vertices[1], FirstCommand(first));
    if (!isCurve) {
        sink->AddVertex(vertices[2], vertices[3], kLineTo);
        return;
    }
    for (int i = 2; i + 6 <= vertexCount; i += 6) {
        const double* v = vertices + i - 2;
        curve.Init(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        curve.Generate(sink, false);
    }
}

// ---- dashed frame ----

void Cy_VGDashedFrame::SetPattern(const Cy_VGDashPattern* newPattern)
{
    pattern = newPattern;
    topStart = rightStart = bottomStart = leftStart = 0;
    int32_t starts[4] = {};
    // The rectangle and width are read now, so changing them later leaves the starts stale until
    // SetPattern is called again. When SideStarts returns false the starts stay 0.
    if (Cy_VGDashFrameRenderer::SideStarts(pattern, Cy_VGRect{x0, y0, x1, y1}, width, starts)) {
        topStart = starts[0];
        rightStart = starts[1];
        bottomStart = starts[2];
        leftStart = starts[3];
    }
}

void Cy_VGDashedFrame::Generate(Cy_VGPathSink* sink, bool)
{
    if (!Cy_VGDashFrameRenderer::PatternUsable(pattern) || x0 >= x1 || y0 >= y1 || width <= 0)
        return;
    const Cy_VGDashPattern& p = *pattern;
    const int32_t n = p.count;
    int64_t period = 0;
    for (int i = 0; i < n; ++i)
        period += p.lengths[i];

    // The entry an offset falls in, walking forwards from the first entry
    // or backwards from the last; what is left of the offset is dropped.
    auto walk = [&](int64_t offset, bool forwards) {
        // The double remainder brings negative offsets into 0 to period - 1. With lengths {6, 3}
        // an offset of -1 becomes 8: forwards it passes the 6 and falls in entry 1, backwards it
        // passes the 3 and falls in entry 0.
        offset = ((offset % period) + period) % period;
        int32_t i = forwards ? 0 : n - 1;
        while (offset > 0 && offset >= p.lengths[i]) {
            offset -= p.lengths[i];
            i = forwards ? (i + 1) % n : (i == 0 ? n - 1 : i - 1);
        }
        return i;
    };
    // Dashes along one side from a to limit; each becomes a rectangle.
    auto side = [&](int64_t from, int64_t limit, int64_t start, bool forwards, auto rect) {
        int32_t i = walk(start, forwards);
        for (int64_t a = from; a < limit;) {
            const int32_t len = p.lengths[i];
            // Even entries are dashes, odd ones gaps. With lengths {6, 3} a side from 0 to 10
            // draws 0 to 6 and then 9 to 10, the last dash cut at the limit.
            if (i % 2 == 0 && len > 0)
                rect(double(a), double(std::min(limit, a + len)));
            a += len;
            i = forwards ? (i + 1) % n : (i == 0 ? n - 1 : i - 1);
        }
    };
    const double w = width;
    const double l = x0, t = y0, r = x1, b = y1;
    // The sides share out the corners so that no two dashes overlap: the top takes both upper
    // corners, the right side the lower right, the bottom the lower left. Under the even-odd rule
    // an overlap would turn into a hole.
    side(x0, x1, topStart, true, [&](double a, double e) { Quad(sink, true, a, t, e, t, e, t + w, a, t + w); });
    side(int64_t(y0) + width, y1, rightStart, true,
         [&](double a, double e) { Quad(sink, true, r - w, a, r, a, r, e, r - w, e); });
    side(x0, int64_t(x1) - width, bottomStart, false,
         [&](double a, double e) { Quad(sink, true, a, b - w, e, b - w, e, b, a, b); });
    side(int64_t(y0) + width, int64_t(y1) - width, leftStart, false,
         [&](double a, double e) { Quad(sink, true, l, a, l + w, a, l + w, e, l, e); });
}
