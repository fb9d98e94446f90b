// Adaptive subdivision of Bezier curves.
#include "lumpaint/PlatformLib/Raster/Cy_VGCurves.h"

#include <cmath>

namespace {

// Below this a control point counts as lying on the chord.
constexpr double kCollinear = 1e-30;

// Left squared so that it compares with distanceToleranceSquare without a root.
double SquareDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    return dx * dx + dy * dy;
}

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

void Cy_VGCurveBase::Begin(double x, double y)
{
    points_.clear();
    segments_ = 0;
    // The scale is read here, so it must be set before Init, and a distanceToleranceSquare set by
    // hand is overwritten. Scale 1 gives 0.5 squared, 0.25; scale 4 gives 0.125 squared, 0.015625.
    const double tolerance = 0.5 / approximationScale;
    distanceToleranceSquare = tolerance * tolerance;
    points_.push_back(Point{x, y});
}

void Cy_VGCurveBase::Add(double x, double y)
{
    // The vector grows in steps of 64 points while small.
    if (points_.size() == points_.capacity() && points_.capacity() < 1024)
        points_.reserve(points_.capacity() + 64);
    points_.push_back(Point{x, y});
}

void Cy_VGCurveBase::Generate(Cy_VGPathSink* sink, bool first)
{
    // Without first, the start point is skipped because the path being continued already stands
    // there.
    for (size_t i = first ? 0 : 1; i < points_.size(); ++i)
        sink->AddVertex(points_[i].x, points_[i].y, i == 0 ? kMoveTo : kLineTo);
}

void Cy_VGCurve3::Init(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // Cleared before the check, since a refused curve never reaches Begin and would otherwise keep
    // the previous curve's points.
    points_.clear();
    // A NaN fails every flatness comparison below, so the halving would run on until the budget
    // was spent.
    if (!Finite({x1, y1, x2, y2, x3, y3}))
        return;
    Begin(x1, y1);
    Subdivide(x1, y1, x2, y2, x3, y3, 0);
    Add(x3, y3);
}

void Cy_VGCurve3::Subdivide(double x1, double y1, double x2, double y2, double x3, double y3, int depth)
{
    // Giving up adds no point; Init still adds the end point, so the polyline stays joined.
    if (depth > kMaxDepth || !Spend())
        return;
    const double x12 = (x1 + x2) / 2, y12 = (y1 + y2) / 2;
    const double x23 = (x2 + x3) / 2, y23 = (y2 + y3) / 2;
    const double x123 = (x12 + x23) / 2, y123 = (y12 + y23) / 2;

    const double dx = x3 - x1, dy = y3 - y1;
    // The control point's distance from the chord, times the chord length.
    double d = std::fabs((x2 - x3) * dy - (y2 - y3) * dx);
    if (d > kCollinear) {
        // Both sides are squared, as d carries the chord length as a factor. For (0,0), (5,0.4),
        // (10,0) at scale 1, d is 4 and 16 <= 0.25 * 100, so (5,0.2) is added; a control point at
        // height 1 gives 100 > 25 and the curve is halved.
        if (d * d <= distanceToleranceSquare * (dx * dx + dy * dy)) {
            Add(x123, y123);
            return;
        }
    } else {
        const double chord = dx * dx + dy * dy;
        // The ends coincide, so there is no chord to project onto and the division below would be
        // by zero.
        if (chord == 0) {
            d = SquareDistance(x1, y1, x2, y2);
        } else {
            // Where the control point projects onto the chord: between the
            // ends the curve is the chord itself.
            const double t = ((x2 - x1) * dx + (y2 - y1) * dy) / chord;
            if (t > 0 && t < 1)
                return;
            // The control point lies past an end, so the curve may overshoot the chord; the
            // distance to that end measures by how much.
            d = t <= 0 ? SquareDistance(x2, y2, x1, y1) : SquareDistance(x2, y2, x3, y3);
        }
        if (d < distanceToleranceSquare) {
            Add(x2, y2);
            return;
        }
    }
    // The first half goes before the second, which keeps the points in curve order. The shared
    // midpoint is not added by the split itself.
    Subdivide(x1, y1, x12, y12, x123, y123, depth + 1);
    Subdivide(x123, y123, x23, y23, x3, y3, depth + 1);
}

void Cy_VGCurve4::Init(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    points_.clear();
    if (!Finite({x1, y1, x2, y2, x3, y3, x4, y4}))
        return;
    Begin(x1, y1);
    Subdivide(x1, y1, x2, y2, x3, y3, x4, y4, 0);
    Add(x4, y4);
}

void Cy_VGCurve4::Subdivide(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            int depth)
{
    if (depth > kMaxDepth || !Spend())
        return;
    const double x12 = (x1 + x2) / 2, y12 = (y1 + y2) / 2;
    const double x23 = (x2 + x3) / 2, y23 = (y2 + y3) / 2;
    const double x34 = (x3 + x4) / 2, y34 = (y3 + y4) / 2;
    const double x123 = (x12 + x23) / 2, y123 = (y12 + y23) / 2;
    const double x234 = (x23 + x34) / 2, y234 = (y23 + y34) / 2;
    // The curve's own point at its parameter midpoint, where the two halves meet.
    const double x1234 = (x123 + x234) / 2, y1234 = (y123 + y234) / 2;

    const double dx = x4 - x1, dy = y4 - y1;
    double d2 = std::fabs((x2 - x4) * dy - (y2 - y4) * dx);
    double d3 = std::fabs((x3 - x4) * dy - (y3 - y4) * dx);
    const double chord = dx * dx + dy * dy;

    // Bit 1 stands for the first control point being off the chord's line, bit 0 for the second,
    // so case 2 means only the first is off and the default means both are.
    switch ((int(d2 > kCollinear) << 1) + int(d3 > kCollinear)) {
    case 0:
        // Both control points on the chord's line (or the ends coincide).
        if (chord == 0) {
            d2 = SquareDistance(x1, y1, x2, y2);
            d3 = SquareDistance(x4, y4, x3, y3);
        } else {
            const double k = 1 / chord;
            d2 = k * ((x2 - x1) * dx + (y2 - y1) * dy);
            d3 = k * ((x3 - x1) * dx + (y3 - y1) * dy);
            // Both control points project between the ends, so the chord already covers the curve
            // and no point is needed.
            if (d2 > 0 && d2 < 1 && d3 > 0 && d3 < 1)
                return;
            d2 = d2 <= 0 ? SquareDistance(x2, y2, x1, y1)
                 : d2 >= 1 ? SquareDistance(x2, y2, x4, y4)
                           : SquareDistance(x2, y2, x1 + d2 * dx, y1 + d2 * dy);
            d3 = d3 <= 0 ? SquareDistance(x3, y3, x1, y1)
                 : d3 >= 1 ? SquareDistance(x3, y3, x4, y4)
                           : SquareDistance(x3, y3, x1 + d3 * dx, y1 + d3 * dy);
        }
        // Only the farther control point is tested and added: when it is within tolerance, the
        // nearer one is too. A tie goes to the second.
        if (d2 > d3) {
            if (d2 < distanceToleranceSquare) {
                Add(x2, y2);
                return;
            }
        } else if (d3 < distanceToleranceSquare) {
            Add(x3, y3);
            return;
        }
        break;
    case 1:
        // Only the second control point leaves the line, so its distance alone decides. The point
        // added is midway between the two control points.
        if (d3 * d3 <= distanceToleranceSquare * chord) {
            Add(x23, y23);
            return;
        }
        break;
    case 2:
        if (d2 * d2 <= distanceToleranceSquare * chord) {
            Add(x23, y23);
            return;
        }
        break;
    default:
        // The distances are summed without sign, so control points on opposite sides do not
        // cancel. With a chord of 10 at scale 1, heights of 0.2 each give 16 <= 25 and stop; 0.3
        // each give 36 and halve again.
        if ((d2 + d3) * (d2 + d3) <= distanceToleranceSquare * chord) {
            Add(x23, y23);
            return;
        }
        break;
    }
    // Each half takes its control points from the midpoints above, so together they trace exactly
    // the same cubic.
    Subdivide(x1, y1, x12, y12, x123, y123, x1234, y1234, depth + 1);
    Subdivide(x1234, y1234, x234, y234, x34, y34, x4, y4, depth + 1);
}
