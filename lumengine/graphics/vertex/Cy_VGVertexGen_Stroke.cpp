// Stroking one stored path into its outline.
//
// Out-of-range input is made safe before any arithmetic: points that are
// not finite never get stored, the path is cut to the coordinate range,
// and half widths and miter limits are held inside it, so finite input
// gives finite output. Output points are clamped to the coordinate range
// as well, since a long miter may still reach past it.
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Stroke.h"

#include <cmath>

namespace lumrt {

namespace {

double Clamp(double v)
{
    return std::fmax(-kVGCoordLimit, std::fmin(kVGCoordLimit, v));
}

}  // namespace

void Cy_VGVertexGen_Stroke::PushVertex(double x, double y, uint32_t cmd)
{
    VGStorePathVertex(source, closed, x, y, cmd);
}

void Cy_VGVertexGen_Stroke::PushOutput(Cy_VGVertexContainer& sink, bool& contourStarted)
{
    for (int32_t i = 0; i < output.Count(); ++i) {
        sink.PushVertex(Clamp(output[i].x), Clamp(output[i].y), contourStarted ? VGCmdLineTo : VGCmdMoveTo);
        contourStarted = true;
    }
}

void Cy_VGVertexGen_Stroke::Generate(Cy_VGVertexContainer& sink, bool)
{
    if (!std::isfinite(math.width))
        return;
    if (math.widthAbs > kVGCoordLimit || math.widthAbs != std::fabs(math.width))
        math.SetWidth(std::copysign(std::fmin(std::fabs(math.width), kVGCoordLimit), math.width));
    if (!(std::fabs(math.miterLimit) <= kVGCoordLimit))
        math.miterLimit = std::signbit(math.miterLimit) ? -kVGCoordLimit : kVGCoordLimit;

    source.ClipToCoordRange(closed != 0);
    source.Close(closed != 0);
    const int32_t n = source.Count();
    if (n < 3)
        closed = 0;
    if (n < 2 + (closed ? 1 : 0))
        return;

    const Cy_VGVertexSequence& p = source;
    auto prev = [&](int32_t i) -> const Cy_VGVertexDist& { return p[i == 0 ? n - 1 : i - 1]; };
    auto next = [&](int32_t i) -> const Cy_VGVertexDist& { return p[i == n - 1 ? 0 : i + 1]; };

    bool started = false;
    if (!closed) {
        math.CalcCap(output, p[0], p[1], p[0].dist);
        PushOutput(sink, started);
    }
    for (int32_t i = closed ? 0 : 1; i <= (closed ? n - 1 : n - 2); ++i) {
        math.CalcJoin(output, prev(i), p[i], next(i), prev(i).dist, p[i].dist);
        PushOutput(sink, started);
    }
    if (closed) {
        sink.PushVertex(0, 0, VGCmdClosePolyCCW);
        started = false;
    } else {
        math.CalcCap(output, p[n - 1], p[n - 2], p[n - 2].dist);
        PushOutput(sink, started);
    }
    for (int32_t i = closed ? n - 1 : n - 2; i >= (closed ? 0 : 1); --i) {
        math.CalcJoin(output, next(i), p[i], prev(i), p[i].dist, prev(i).dist);
        PushOutput(sink, started);
    }
    sink.PushVertex(0, 0, VGCmdClosePolyCW);
}

}  // namespace lumrt
