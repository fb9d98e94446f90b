// The stroker: offsets, caps, joins and the polygon order of each contour.
//
// For a segment of length len from P0 to P1 the offset is
// (dx, dy) = w · (P1.y − P0.y, P1.x − P0.x) / len, and the left offset
// point of P is (P.x + dx, P.y − dy); a negative width strokes the other
// side first.
#include "lumpaint/PlatformLib/Raster/Cy_VGStroker.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Offset lines closer to parallel than this have no intersection.
constexpr double kIntersectionEpsilon = 1e-30;
// Relative margins of the tests that stand in for a square root or an
// angle: far above the rounding of what they compare.
constexpr double kSquareMargin = 1e-9;
constexpr double kArcTurnMargin = 1e-6;
constexpr double kArcStepMargin = 1e-6;

double CrossProduct(double x1, double y1, double x2, double y2, double x, double y)
{
    return (x - x2) * (y2 - y1) - (y - y2) * (x2 - x1);
}

// Whether the distance of (ex, ey) from the corner is surely at most lim,
// told from the squares while they can neither overflow nor underflow and
// with a margin far above their rounding; false leaves it to the distance
// itself, which costs several times more.
bool SurelyWithin(double ex, double ey, double lim)
{
    const double limSquared = lim * lim;
    return lim > 0 && limSquared > 1e-280 && limSquared < 1e280 &&
           ex * ex + ey * ey < limSquared * (1 - kSquareMargin);
}

// The length of the mean of the two offsets: how far the bevel between
// them lies from the corner.
double Bevel(double dx1, double dy1, double dx2, double dy2)
{
    const double dx = (dx1 + dx2) / 2;
    const double dy = (dy1 + dy2) / 2;
    return std::sqrt(dx * dx + dy * dy);
}

// Intersection of the lines through a-b and c-d.
bool Intersection(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, double* x,
                  double* y)
{
    const double num = (ay - cy) * (dx - cx) - (ax - cx) * (dy - cy);
    const double den = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
    if (std::fabs(den) < kIntersectionEpsilon)
        return false;
    const double r = num / den;
    *x = ax + r * (bx - ax);
    *y = ay + r * (by - ay);
    return true;
}

}  // namespace

void Cy_VGStroker::SetWidth(double width)
{
    halfWidth = width * 0.5;
    if (halfWidth < 0) {
        halfWidthAbs = -halfWidth;
        widthSign = -1;
    } else {
        halfWidthAbs = halfWidth;
        widthSign = 1;
    }
    widthEpsilon = halfWidth / 1024.0;
}

void Cy_VGStroker::MeasureArcStep()
{
    arcStep_ = std::acos(halfWidthAbs / (halfWidthAbs + 0.125 / approximationScale)) * 2;
    // A sweep whose cosine passes this lies surely below one step.
    arcStepCosine_ = std::cos(arcStep_ * (1 - kArcStepMargin)) + kArcStepMargin;
}

double Cy_VGStroker::Reach() const
{
    // Miters stop at their limit (a cut miter's corners lie within one more
    // half width); caps and round joins within a half width, square caps
    // within its diagonal.
    const double limit = std::max({miterLimit, innerMiterLimit, 1.5});
    return halfWidthAbs * (1 + limit);
}

void Cy_VGStroker::RemoveAll()
{
    input_.clear();
    output_.clear();
    contour_.Clear();
    sourceIndex = 0;
    outputIndex = 0;
}

void Cy_VGStroker::AddVertex(double x, double y, int command)
{
    input_.push_back(Input{x, y, command});
}

void Cy_VGStroker::Generate(Cy_VGPathSink* sink, bool first)
{
    sourceIndex = 0;
    outputIndex = 0;
    emitted_ = 0;
    if (!std::isfinite(halfWidth) || !std::isfinite(approximationScale) || approximationScale <= 0)
        return;
    MeasureArcStep();
    contour_.Clear();
    closed_ = false;
    bool valid = true;
    for (const Input& v : input_) {
        if (v.command == kMoveTo) {
            if (valid)
                StrokeContour(sink, first);
            contour_.Clear();
            closed_ = false;
            valid = true;
        }
        if (v.command == kMoveTo || v.command == kLineTo) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y))
                valid = false;
            contour_.Add(v.x, v.y);
        } else if (v.command == kEndPolyClose) {
            closed_ = true;
        }
    }
    if (valid)
        StrokeContour(sink, first);
    contour_.Clear();
}

void Cy_VGStroker::Emit(Cy_VGPathSink* sink, bool& first)
{
    if (output_.empty())
        return;
    if (Exhausted()) {
        output_.clear();
        emitted_ = kMaxOutput;
        return;
    }
    emitted_ += output_.size() + 1;
    sink->AddClosedContour(output_.data(), output_.size(), FirstCommand(first));
    first = true;
    ++outputIndex;
}

void Cy_VGStroker::StrokeContour(Cy_VGPathSink* sink, bool& first)
{
    if (emitted_ >= kMaxOutput)
        return;
    Cy_VGVertexSequence& v = contour_;
    v.Close(closed_);
    const bool closed = closed_ && v.Size() >= 3;
    if (v.Size() < 2)
        return;
    if (!StrokeRunsInsideCullBox(v, closed, sink, first))
        StrokeVertices(v, closed, sink, first);
}

bool Cy_VGStroker::StrokeRunsInsideCullBox(const Cy_VGVertexSequence& v, bool closed, Cy_VGPathSink* sink,
                                           bool& first)
{
    const size_t n = v.Size();
    const size_t segments = closed ? n : n - 1;
    auto outside = [&](size_t s) {
        const Cy_VGVertexDist& a = v[s];
        const Cy_VGVertexDist& b = v[(s + 1) % n];
        return cullBox.Outside(a.x, a.y, b.x, b.y);
    };
    size_t firstOut = 0;
    while (firstOut < segments && !outside(firstOut))
        ++firstOut;
    if (firstOut == segments)
        return false;
    // A closed contour is walked from just after a dropped segment, so the
    // run across its first vertex stays one run.
    const size_t start = closed ? firstOut + 1 : 0;
    Cy_VGVertexSequence run;
    auto flush = [&] {
        run.Close(false);
        if (run.Size() >= 2)
            StrokeVertices(run, false, sink, first);
        run.Clear();
    };
    run.Add(v[start % n].x, v[start % n].y);
    for (size_t k = 0; k < segments && emitted_ < kMaxOutput; ++k) {
        const size_t s = (start + k) % n;
        if (outside(s))
            flush();
        run.Add(v[(s + 1) % n].x, v[(s + 1) % n].y);
    }
    flush();
    return true;
}

void Cy_VGStroker::MeasureOffsets(const Cy_VGVertexSequence& v, bool closed)
{
    const size_t n = v.Size();
    const size_t segments = closed ? n : n - 1;
    offsets_.resize(segments);
    backOffsets_.resize(segments);
    for (size_t s = 0; s < segments; ++s) {
        const Cy_VGVertexDist& a = v[s];
        const Cy_VGVertexDist& b = v[s + 1 < n ? s + 1 : 0];
        const Point o{halfWidth * (b.y - a.y) / a.dist, halfWidth * (b.x - a.x) / a.dist};
        offsets_[s] = o;
        // Walking a segment backwards negates each difference, and with it
        // the offset, exactly; only a zero keeps the sign its own difference
        // gives.
        backOffsets_[s] = Point{o.x != 0 ? -o.x : halfWidth * (a.y - b.y) / a.dist,
                                o.y != 0 ? -o.y : halfWidth * (a.x - b.x) / a.dist};
    }
}

void Cy_VGStroker::StrokeVertices(const Cy_VGVertexSequence& v, bool closed, Cy_VGPathSink* sink, bool& first)
{
    const size_t n = v.Size();
    // Each segment's offsets are measured once and serve both sides.
    MeasureOffsets(v, closed);
    auto prev = [&](size_t i) -> size_t { return i > 0 ? i - 1 : n - 1; };
    auto next = [&](size_t i) -> size_t { return i + 1 < n ? i + 1 : 0; };
    // The forward side at vertex i turns from segment i - 1 into segment i;
    // the backward side from segment i (reversed) into segment i - 1.
    auto forward = [&](size_t i) {
        const size_t p = prev(i), q = next(i);
        Join(v[p], v[i], v[q], v[p].dist, v[i].dist, offsets_[p], offsets_[i]);
    };
    auto backward = [&](size_t i) {
        const size_t p = prev(i), q = next(i);
        Join(v[q], v[i], v[p], v[i].dist, v[p].dist, backOffsets_[i], backOffsets_[p]);
    };

    output_.clear();
    if (!closed) {
        Cap(v[0], offsets_[0]);
        for (size_t i = 1; i + 1 < n && !Exhausted(); ++i) {
            sourceIndex = int32_t(i);
            forward(i);
        }
        Cap(v[n - 1], backOffsets_[n - 2]);
        for (size_t i = n - 2; i >= 1 && !Exhausted(); --i) {
            sourceIndex = int32_t(i);
            backward(i);
        }
        Emit(sink, first);
        return;
    }
    for (size_t i = 0; i < n && !Exhausted(); ++i) {
        sourceIndex = int32_t(i);
        forward(i);
    }
    Emit(sink, first);
    output_.clear();
    for (size_t i = n; i-- > 0 && !Exhausted();) {
        sourceIndex = int32_t(i);
        backward(i);
    }
    Emit(sink, first);
}

int Cy_VGStroker::ArcSteps(double sweep, double step) const
{
    // Never more steps than the output bound has room for.
    const double room = double(kMaxOutput - std::min(kMaxOutput, emitted_ + output_.size()));
    const double n = std::min(sweep / step, std::min(room, double(kMaxArcSteps)));
    return n >= 0 ? int(n) : 0;
}

void Cy_VGStroker::Arc(double x, double y, double dx1, double dy1, double dx2, double dy2)
{
    AddPoint(x + dx1, y + dy1);
    if (!ArcNeedsSteps(dx1, dy1, dx2, dy2)) {
        AddPoint(x + dx2, y + dy2);
        return;
    }
    double a1 = std::atan2(dy1 * widthSign, dx1 * widthSign);
    double a2 = std::atan2(dy2 * widthSign, dx2 * widthSign);
    const double step = arcStep_;
    if (widthSign > 0) {
        if (a1 > a2)
            a2 += 2 * kPi;
        const int n = ArcSteps(a2 - a1, step);
        const double da = (a2 - a1) / (n + 1);
        a1 += da;
        for (int i = 0; i < n; ++i, a1 += da)
            AddPoint(x + std::cos(a1) * halfWidth, y + std::sin(a1) * halfWidth);
    } else {
        if (a1 < a2)
            a2 -= 2 * kPi;
        const int n = ArcSteps(a1 - a2, step);
        const double da = (a1 - a2) / (n + 1);
        a1 -= da;
        for (int i = 0; i < n; ++i, a1 -= da)
            AddPoint(x + std::cos(a1) * halfWidth, y + std::sin(a1) * halfWidth);
    }
    AddPoint(x + dx2, y + dy2);
}

bool Cy_VGStroker::ArcNeedsSteps(double dx1, double dy1, double dx2, double dy2) const
{
    // The arc's sweep, in the direction the width's sign turns, is below one
    // step when the end lies on that side of the start and their cosine
    // passes the step's: then the arc has no inner points. The margins lie
    // far above the rounding of the offsets and of the angles, so only a
    // sweep too near 0 or a step (or offsets not a half width long) goes
    // the long way.
    const double q = halfWidthAbs * halfWidthAbs;
    const double n1 = dx1 * dx1 + dy1 * dy1, n2 = dx2 * dx2 + dy2 * dy2;
    if (!(std::fabs(n1 - q) < kSquareMargin * q && std::fabs(n2 - q) < kSquareMargin * q))
        return true;
    const double turn = (dx1 * dy2 - dy1 * dx2) * widthSign;
    const double cosine = dx1 * dx2 + dy1 * dy2;
    return !(turn > kArcTurnMargin * q && cosine > arcStepCosine_ * q);
}

// A miter cut where it passes the limit: the two points on the offset lines
// at the limit's distance instead of the tip. An outer corner's cut leans on
// the bevel, the mid point of the two offsets.
void Cy_VGStroker::Miter(const Cy_VGVertexDist& v0, const Cy_VGVertexDist& v1, const Cy_VGVertexDist& v2,
                         double dx1, double dy1, double dx2, double dy2, double limit, bool outer)
{
    double xi = v1.x, yi = v1.y;
    double di = 1;
    const double lim = halfWidthAbs * limit;
    bool exceeded = true;
    bool noIntersection = true;

    if (Intersection(v0.x + dx1, v0.y - dy1, v1.x + dx1, v1.y - dy1, v1.x + dx2, v1.y - dy2, v2.x + dx2, v2.y - dy2,
                     &xi, &yi)) {
        const double ex = xi - v1.x, ey = yi - v1.y;
        if (SurelyWithin(ex, ey, lim)) {
            AddPoint(xi, yi);
            return;
        }
        di = std::hypot(ex, ey);
        if (di <= lim) {
            AddPoint(xi, yi);
            exceeded = false;
        }
        noIntersection = false;
    } else {
        // Parallel offset lines: a straight continuation needs only the
        // offset point; a full turn back falls through to the cut.
        const double x2 = v1.x + dx1, y2 = v1.y - dy1;
        if ((CrossProduct(v0.x, v0.y, v1.x, v1.y, x2, y2) < 0.0) == (CrossProduct(v1.x, v1.y, v2.x, v2.y, x2, y2) < 0.0)) {
            AddPoint(x2, y2);
            exceeded = false;
        }
    }
    if (!exceeded)
        return;
    if (noIntersection) {
        const double m = limit * widthSign;
        AddPoint(v1.x + dx1 + dy1 * m, v1.y - dy1 + dx1 * m);
        AddPoint(v1.x + dx2 - dy2 * m, v1.y - dy2 - dx2 * m);
        return;
    }
    const double bevel = outer ? Bevel(dx1, dy1, dx2, dy2) : 0;
    const double x1 = v1.x + dx1, y1 = v1.y - dy1;
    const double x2 = v1.x + dx2, y2 = v1.y - dy2;
    const double k = (lim - bevel) / (di - bevel);
    AddPoint(x1 + (xi - x1) * k, y1 + (yi - y1) * k);
    AddPoint(x2 + (xi - x2) * k, y2 + (yi - y2) * k);
}

void Cy_VGStroker::Cap(const Cy_VGVertexDist& v0, const Point& offset)
{
    const double dx1 = offset.x;
    const double dy1 = offset.y;

    // A round cap beyond the cull box cannot show: its two corners do.
    if (lineCap != kRoundCap || cullBox.Excludes(v0.x, v0.y)) {
        double dx2 = 0, dy2 = 0;
        if (lineCap == kSquareCap) {
            dx2 = dy1 * widthSign;
            dy2 = dx1 * widthSign;
        }
        AddPoint(v0.x - dx1 - dx2, v0.y + dy1 - dy2);
        AddPoint(v0.x + dx1 - dx2, v0.y - dy1 - dy2);
        return;
    }
    // A half circle round the end, in n + 1 equal steps.
    const int n = ArcSteps(kPi, arcStep_);
    const double da = kPi / (n + 1);
    AddPoint(v0.x - dx1, v0.y + dy1);
    double a1 = widthSign > 0 ? std::atan2(dy1, -dx1) + da : std::atan2(-dy1, dx1) - da;
    for (int i = 0; i < n; ++i) {
        AddPoint(v0.x + std::cos(a1) * halfWidth, v0.y + std::sin(a1) * halfWidth);
        a1 += widthSign > 0 ? da : -da;
    }
    AddPoint(v0.x + dx1, v0.y - dy1);
}

void Cy_VGStroker::Join(const Cy_VGVertexDist& v0, const Cy_VGVertexDist& v1, const Cy_VGVertexDist& v2, double len1,
                        double len2, const Point& offset1, const Point& offset2)
{
    const double dx1 = offset1.x, dy1 = offset1.y;
    const double dx2 = offset2.x, dy2 = offset2.y;

    if (dx1 == dx2 && dy1 == dy2 && ((v0.x == v1.x && v1.x == v2.x) || (v0.y == v1.y && v1.y == v2.y))) {
        // Going on along a column or a row with the same offset, the turn is
        // no turn and the offset lines are one line: no crossing, and the
        // joins below come down to the offset point after their own tests,
        // which are kept.
        const double x = v1.x + dx1, y = v1.y - dy1;
        const bool round = lineJoin == kRoundJoin || lineJoin == kBevelJoin;
        const bool miter = lineJoin == kMiterJoin || lineJoin == 3 || lineJoin == 4;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            // The offset lines' differences would not be exact zeros.
        } else if (round && approximationScale * (halfWidth - Bevel(dx1, dy1, dx2, dy2)) < widthEpsilon) {
            AddPoint(x, y);
            return;
        } else if (miter && (CrossProduct(v0.x, v0.y, v1.x, v1.y, x, y) < 0.0) ==
                                (CrossProduct(v1.x, v1.y, v2.x, v2.y, x, y) < 0.0)) {
            AddPoint(x, y);
            return;
        }
    }
    const double cp = CrossProduct(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y);
    if (cp != 0 && (cp > 0) == (halfWidth > 0)) {
        // Inner side: the offset lines cross inside the turn; short
        // segments allow a longer miter before it is cut.
        double limit = (len1 < len2 ? len1 : len2) / halfWidthAbs;
        if (limit < innerMiterLimit)
            limit = innerMiterLimit;
        Miter(v0, v1, v2, dx1, dy1, dx2, dy2, limit, false);
        return;
    }

    if (lineJoin == kRoundJoin || lineJoin == kBevelJoin) {
        // So flat a turn that an arc or bevel would not differ from the
        // offset lines' crossing.
        if (approximationScale * (halfWidth - Bevel(dx1, dy1, dx2, dy2)) < widthEpsilon) {
            double x = 0, y = 0;
            if (Intersection(v0.x + dx1, v0.y - dy1, v1.x + dx1, v1.y - dy1, v1.x + dx2, v1.y - dy2, v2.x + dx2,
                             v2.y - dy2, &x, &y))
                AddPoint(x, y);
            else
                AddPoint(v1.x + dx1, v1.y - dy1);
            return;
        }
    }
    switch (lineJoin) {
    case kMiterJoin:
    case 3:
    case 4:
        Miter(v0, v1, v2, dx1, dy1, dx2, dy2, miterLimit, true);
        break;
    case kRoundJoin:
        // Beyond the cull box the arc cannot show; its ends, as a bevel, do.
        if (cullBox.Excludes(v1.x, v1.y)) {
            AddPoint(v1.x + dx1, v1.y - dy1);
            AddPoint(v1.x + dx2, v1.y - dy2);
            break;
        }
        Arc(v1.x, v1.y, dx1, -dy1, dx2, -dy2);
        break;
    default:
        AddPoint(v1.x + dx1, v1.y - dy1);
        AddPoint(v1.x + dx2, v1.y - dy2);
        break;
    }
}
