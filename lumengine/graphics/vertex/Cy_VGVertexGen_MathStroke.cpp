// Caps, joins, miters and round parts of a stroke outline.
#include "lumengine/graphics/vertex/Cy_VGVertexGen_MathStroke.h"

#include "lumengine/graphics/vertex/Cy_VGVertexGen_Arc.h"

#include <cmath>

namespace lumrt {

namespace {

void Add(Cy_VGPointArray& out, double x, double y)
{
    out.Append(Cy_PointF{x, y});
}

// The intersection of the line a-b with the line c-d; false when the two
// are parallel.
bool Intersection(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                  double& x, double& y)
{
    // Solves for r, the position along a-b with 0 at a and 1 at b. It is not held to that range,
    // so the lines meet beyond their end points too. For (0, 0)-(10, 0) and (4, -5)-(4, 5), num is
    // 40, den is 100 and r is 0.4, giving (4, 0).
    const double num = (ay - cy) * (dx - cx) - (ax - cx) * (dy - cy);
    const double den = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
    // x and y stay untouched here, so a caller must not read them after false unless it set them
    // itself.
    if (std::fabs(den) < 1e-30)
        return false;
    const double r = num / den;
    x = ax + r * (bx - ax);
    y = ay + r * (by - ay);
    return true;
}

}  // namespace

// The derived values are used side by side with width, so they have to change together. A half
// width of 0 gets the sign 1.
void Cy_VGVertexGen_MathStroke::SetWidth(double halfWidth)
{
    width = halfWidth;
    widthAbs = std::fabs(halfWidth);
    widthEps = halfWidth / 1024;
    widthSign = halfWidth < 0 ? -1 : 1;
}

// Uses this class's own approxScale, not the scale of the painter's arc.
double Cy_VGVertexGen_MathStroke::RoundStep() const
{
    return Cy_VGVertexGen_Arc::StepFor(widthAbs, widthAbs, approxScale);
}

// The offset (dx1, -dy1) is perpendicular to the segment and one half width long, so len must not
// be 0. For p0 = (0, 0), p1 = (10, 0) and w = 2, the cap starts at (0, 2) and ends at (0, -2).
void Cy_VGVertexGen_MathStroke::CalcCap(Cy_VGPointArray& out, const Cy_VGVertexDist& p0, const Cy_VGVertexDist& p1,
                                        double len) const
{
    const double w = width;
    const double dx1 = w * (p1.y - p0.y) / len;
    const double dy1 = w * (p1.x - p0.x) / len;
    out.RemoveAll();
    if (lineCap == VGCapRound) {
        // The n points between the two ends make n + 1 equal parts, none wider than the allowed
        // step: a step of 0.5 gives n = 6 and parts of about 0.449.
        const int n = int(M_PI / RoundStep());
        const double da = M_PI / (n + 1);
        Add(out, p0.x - dx1, p0.y + dy1);
        if (widthSign > 0) {
            double a = std::atan2(dy1, -dx1) + da;
            for (int i = 0; i < n; ++i, a += da)
                Add(out, p0.x + std::cos(a) * w, p0.y + std::sin(a) * w);
        } else {
            // Multiplying by a negative w flips each point through p0, so the angle is taken from
            // the opposite offset and runs backwards.
            double a = std::atan2(-dy1, dx1) - da;
            for (int i = 0; i < n; ++i, a -= da)
                Add(out, p0.x + std::cos(a) * w, p0.y + std::sin(a) * w);
        }
        Add(out, p0.x + dx1, p0.y - dy1);
        return;
    }
    double dx2 = 0, dy2 = 0;
    // A square cap moves both points half a width away from p1, to (-2, 2) and (-2, -2) in the
    // example above; the sign keeps that direction for negative widths.
    if (lineCap == VGCapSquare) {
        dx2 = dy1 * widthSign;
        dy2 = dx1 * widthSign;
    }
    Add(out, p0.x - dx1 - dx2, p0.y + dy1 - dy2);
    Add(out, p0.x + dx1 - dx2, p0.y - dy1 - dy2);
}

void Cy_VGVertexGen_MathStroke::CalcArc(Cy_VGPointArray& out, double x, double y, double dx1, double dy1, double dx2,
                                        double dy2) const
{
    const double w = width;
    const double s = widthSign;
    // The sign cancels the flip that a negative w causes when the points are computed below.
    double a1 = std::atan2(dy1 * s, dx1 * s);
    double a2 = std::atan2(dy2 * s, dx2 * s);
    const double da = RoundStep();
    Add(out, x + dx1, y + dy1);
    if (widthSign > 0) {
        // Keeps the sweep running forwards across the jump of atan2 at pi: from 170 to -170
        // degrees, the end becomes 190 and the sweep is 20.
        if (a1 > a2)
            a2 += 2 * M_PI;
        const int n = int((a2 - a1) / da);
        const double step = (a2 - a1) / (n + 1);
        double a = a1 + step;
        for (int i = 0; i < n; ++i, a += step)
            Add(out, x + std::cos(a) * w, y + std::sin(a) * w);
    } else {
        if (a1 < a2)
            a2 -= 2 * M_PI;
        const int n = int((a1 - a2) / da);
        const double step = (a1 - a2) / (n + 1);
        double a = a1 - step;
        for (int i = 0; i < n; ++i, a -= step)
            Add(out, x + std::cos(a) * w, y + std::sin(a) * w);
    }
    Add(out, x + dx2, y + dy2);
}

// Appends to out without clearing it. Offsets are added in x and subtracted in y, and dbevel
// matters only where the miter is cut at the limit.
void Cy_VGVertexGen_MathStroke::CalcMiter(Cy_VGPointArray& out, const Cy_VGVertexDist& p0, const Cy_VGVertexDist& p1,
                                          const Cy_VGVertexDist& p2, double dx1, double dy1, double dx2, double dy2,
                                          int32_t kind, double mlimit, double dbevel) const
{
    const double lim = widthAbs * mlimit;
    double xi = p1.x, yi = p1.y;
    const bool crossing = Intersection(p0.x + dx1, p0.y - dy1, p1.x + dx1, p1.y - dy1, p1.x + dx2, p1.y - dy2,
                                       p2.x + dx2, p2.y - dy2, xi, yi);
    double di = 0;
    if (crossing) {
        // Distance from the path point to the miter tip. A right angle with half width 2 gives
        // about 2.83, well within a limit of 4 half widths, so one point is enough.
        di = std::hypot(p1.x - xi, p1.y - yi);
        if (di <= lim) {
            Add(out, xi, yi);
            return;
        }
    } else {
        // Parallel offsets: the path either goes straight on (one point
        // serves) or turns right back.
        const double px = p1.x + dx1, py = p1.y - dy1;
        const bool before = ((px - p1.x) * (p1.y - p0.y) - (p1.x - p0.x) * (py - p1.y)) < 0;
        const bool after = ((px - p2.x) * (p2.y - p1.y) - (p2.x - p1.x) * (py - p2.y)) < 0;
        if (before == after) {
            Add(out, px, py);
            return;
        }
    }

    switch (kind) {
    case VGJoinMiterBevel:
        Add(out, p1.x + dx1, p1.y - dy1);
        Add(out, p1.x + dx2, p1.y - dy2);
        return;
    case VGJoinMiterRound:
        // CalcArc adds both parts of an offset, hence the negated y values.
        CalcArc(out, p1.x, p1.y, dx1, -dy1, dx2, -dy2);
        return;
    default:
        break;
    }
    // Without a tip to aim at, both offset points are carried on past p1 in the direction of the
    // first segment, by mlimit half widths.
    if (!crossing) {
        const double m = mlimit * widthSign;
        Add(out, p1.x + dx1 + dy1 * m, p1.y - dy1 + dx1 * m);
        Add(out, p1.x + dx2 - dy2 * m, p1.y - dy2 - dx2 * m);
        return;
    }
    // The miter cut at the limit. Where the offsets barely cross, di and
    // dbevel can coincide and the quotient has no value: the bevel serves.
    double k = (lim - dbevel) / (di - dbevel);
    if (!std::isfinite(k))
        k = 0;
    // Both points slide from the bevel towards the tip by the fraction k. With half width 2, limit
    // 1.5, dbevel 1 and di 4, lim is 3 and k is 2/3.
    const double x1 = p1.x + dx1, y1 = p1.y - dy1;
    const double x2 = p1.x + dx2, y2 = p1.y - dy2;
    Add(out, x1 + (xi - x1) * k, y1 + (yi - y1) * k);
    Add(out, x2 + (xi - x2) * k, y2 + (yi - y2) * k);
}

void Cy_VGVertexGen_MathStroke::CalcJoin(Cy_VGPointArray& out, const Cy_VGVertexDist& p0, const Cy_VGVertexDist& p1,
                                         const Cy_VGVertexDist& p2, double len1, double len2) const
{
    const double w = width;
    const double dx1 = w * (p1.y - p0.y) / len1;
    const double dy1 = w * (p1.x - p0.x) / len1;
    const double dx2 = w * (p2.y - p1.y) / len2;
    const double dy2 = w * (p2.x - p1.x) / len2;
    const double cp = (p2.x - p1.x) * (p1.y - p0.y) - (p2.y - p1.y) * (p1.x - p0.x);
    out.RemoveAll();

    // The offset lies on the inside of the turn when cp and w have the same sign. A cp of 0,
    // straight on or right back, goes to the code below.
    if (cp != 0 && (cp > 0) == (w > 0)) {
        // The inner crossing may lie as far from p1 as the shorter segment is long: lengths 10 and
        // 30 with half width 2 give a limit of 5, or a distance of 10. Beyond that, two bevel
        // points are used.
        double limit = (len1 < len2 ? len1 : len2) / widthAbs;
        if (limit < innerMiterLimit)
            limit = innerMiterLimit;
        CalcMiter(out, p0, p1, p2, dx1, dy1, dx2, dy2, VGJoinMiterBevel, limit, 0);
        return;
    }

    // Distance from p1 to the middle of the bevel: the full half width when going straight on, 0
    // when turning right back.
    const double dbevel = std::hypot((dx1 + dx2) / 2, (dy1 + dy2) / 2);
    if ((lineJoin == VGJoinRound || lineJoin == VGJoinBevel) && widthEps > (widthAbs - dbevel) * approxScale) {
        // So slight a turn that a bevel or an arc would not show.
        double x, y;
        if (Intersection(p0.x + dx1, p0.y - dy1, p1.x + dx1, p1.y - dy1, p1.x + dx2, p1.y - dy2, p2.x + dx2,
                         p2.y - dy2, x, y))
            Add(out, x, y);
        else
            Add(out, p1.x + dx1, p1.y - dy1);
        return;
    }
    switch (lineJoin) {
    case VGJoinMiter:
    case VGJoinMiterBevel:
    case VGJoinMiterRound:
        CalcMiter(out, p0, p1, p2, dx1, dy1, dx2, dy2, lineJoin, miterLimit, dbevel);
        return;
    case VGJoinRound:
        CalcArc(out, p1.x, p1.y, dx1, -dy1, dx2, -dy2);
        return;
    default:
        Add(out, p1.x + dx1, p1.y - dy1);
        Add(out, p1.x + dx2, p1.y - dy2);
        return;
    }
}

}  // namespace lumrt
