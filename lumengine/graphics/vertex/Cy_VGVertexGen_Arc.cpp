// Arc generation: the step formula and the walk from start to end.
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Arc.h"

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"

#include <cmath>

namespace lumrt {

namespace {

// No arc pushes more points than this; a longer sweep takes a coarser step.
constexpr double kMaxArcPoints = 1 << 20;

// The step at a radius as large as the coordinate range: a larger radius
// would ask for steps so fine (down to zero, once 0.125 / s vanishes next
// to r) that the walk would never end.
double SmallestStep()
{
    static const double smallest = 2 * std::acos(kVGCoordLimit / (kVGCoordLimit + 0.125));
    return smallest;
}

}  // namespace

double Cy_VGVertexGen_Arc::StepFor(double rx, double ry, double s)
{
    const double r = (std::fabs(rx) + std::fabs(ry)) / 2;
    const double da = 2 * std::acos(r / (r + 0.125 / s));
    if (da != da)
        return M_PI;
    return da < SmallestStep() ? SmallestStep() : da;
}

void Cy_VGVertexGen_Arc::Configure(double cx_, double cy_, double rx_, double ry_, double start_, double end_,
                                   bool ccw_)
{
    cx = cx_, cy = cy_, rx = rx_, ry = ry_, start = start_, end = end_, ccw = ccw_;
    initialized = true;
    const double da = StepFor(rx, ry, scale);
    step = ccw ? da : -da;
}

void Cy_VGVertexGen_Arc::Generate(Cy_VGVertexContainer& sink, bool moveFirst)
{
    bool pushed = false;
    auto push = [&](double a) {
        sink.PushVertex(cx + std::cos(a) * rx, cy + std::sin(a) * ry,
                        moveFirst && !pushed ? VGCmdMoveTo : VGCmdLineTo);
        pushed = true;
    };

    // The walk is bounded by the number of steps the sweep holds: a step
    // of the wrong sign, a step lost next to a huge angle, or an infinite
    // angle would otherwise never reach the end.
    const double sweep = std::fabs(end - start);
    double da = step;
    if (std::isfinite(sweep) && std::isfinite(da) && da != 0) {
        if (sweep / std::fabs(da) > kMaxArcPoints)
            da = std::copysign(sweep / kMaxArcPoints, da);
        const double limit = std::ceil(sweep / std::fabs(da)) + 2;
        double a = start;
        for (double n = 0; (a < end - da / 4) == ccw && n < limit; n += 1) {
            push(a);
            a += da;
        }
    }
    push(end);
}

}  // namespace lumrt
