// Hunts for crashes, hangs, sanitizer faults and leaks in the stroker and
// the two dashers, over random paths, pen settings and dash patterns
// (lengths of any sign, any offset and period), and checks that finite
// input gives finite output and that the output stays within a bound that
// follows from the input's size. Points that are not finite, or far past
// the coordinate range, are mixed into solid strokes.
//
// Input: a header of ten bytes (half width, cap, join, miter limit, flags,
// dash count, offset, period, frame width, extreme-value selector), the
// dash lengths as signed bytes, then points as pairs of signed 16-bit
// values in eighths of a pixel.
#include "lumengine/graphics/vertex/Cy_VGDashes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace lumrt;

namespace {

class CheckingSink : public Cy_VGVertexContainer
{
public:
    size_t vertices = 0;
    bool finite = true;
    bool inRange = true;

    void PushVertex(double x, double y, uint32_t cmd) override
    {
        ++vertices;
        if (!VGCmdIsVertex(cmd))
            return;
        finite = finite && std::isfinite(x) && std::isfinite(y);
        inRange = inRange && std::fabs(x) <= kVGCoordLimit && std::fabs(y) <= kVGCoordLimit;
    }
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

double Extreme(uint8_t selector, double plain)
{
    switch (selector & 7) {
    case 1:
        return std::numeric_limits<double>::quiet_NaN();
    case 2:
        return std::numeric_limits<double>::infinity();
    case 3:
        return -1e300;
    case 4:
        return 3e9;
    default:
        return plain;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 10)
        return 0;
    const double halfWidth = (data[0] % 128) * 0.5 + 0.25;
    const int32_t cap = data[1] % 4;
    const int32_t join = data[2] % 6;
    const double miterLimit = (data[3] % 64) * 0.25;
    const uint8_t flags = data[4];
    const int32_t dashCount = data[5] % 12;
    const int32_t offset = int8_t(data[6]) * 7;
    const int32_t period = int8_t(data[7]);
    const int32_t frameWidth = data[8] % 16;
    const uint8_t extreme = data[9];
    size_t pos = 10;

    Cy_VGDashPattern pattern;
    pattern.count = dashCount;
    pattern.offset = offset;
    pattern.period = period;
    for (int32_t i = 0; i < dashCount && pos < size; ++i)
        pattern.lengths[i] = int8_t(data[pos++]);

    Cy_VGVertexGen_Stroke stroke;
    stroke.math.SetWidth((flags & 0x10) ? -halfWidth : halfWidth);
    stroke.math.lineCap = cap;
    stroke.math.lineJoin = join;
    stroke.math.miterLimit = miterLimit;
    Cy_VGVertexGen_DashStroke dasher;
    dasher.stroke = &stroke;
    dasher.pattern = &pattern;

    const bool dashed = flags & 1;
    const bool closed = flags & 2;
    Cy_VGVertexContainer& target = dashed ? static_cast<Cy_VGVertexContainer&>(dasher) : stroke;
    size_t points = 0;
    double length = 0, lastX = 0, lastY = 0;
    bool anyExtreme = false;
    for (; pos + 4 <= size && points < 512; pos += 4, ++points) {
        double x = int16_t(data[pos] | data[pos + 1] << 8) / 8.0;
        double y = int16_t(data[pos + 2] | data[pos + 3] << 8) / 8.0;
        // Out-of-range values only in solid strokes: a dashed line of a
        // million dashes is a fair drawing, not a finding.
        if (!dashed && extreme && points % 5 == size_t(extreme >> 5) % 5) {
            x = Extreme(extreme, x);
            anyExtreme = anyExtreme || x != x || std::isinf(x) || std::fabs(x) > 4096;
        }
        if (points > 0)
            length += std::hypot(x - lastX, y - lastY);
        lastX = x, lastY = y;
        target.PushVertex(x, y, points == 0 || (flags & 0x20 && points % 7 == 3) ? VGCmdMoveTo : VGCmdLineTo);
    }
    target.PushVertex(0, 0, closed ? VGCmdClosePolyCW : VGCmdEndPoly);

    CheckingSink sink;
    target.Generate(sink, true);
    Check(sink.finite);
    Check(sink.inRange);

    // Each join or cap is at most a round part of a full turn; each dash
    // adds at most its two caps and one join per path point it covers.
    const double step = 2 * std::acos(halfWidth / (halfWidth + 0.125));
    const double perJoin = 2 * M_PI / step + 8;
    double groups = double(points) + 4;
    if (dashed && !anyExtreme) {
        int32_t shortest = 1 << 30;
        for (int32_t i = 0; i < dashCount; ++i)
            shortest = pattern.lengths[i] > 0 ? std::min(shortest, pattern.lengths[i]) : shortest;
        groups += 3 * (length / shortest + points + 2);
        groups += length;  // a closed path's closing edge
    }
    if (!anyExtreme)
        Check(double(sink.vertices) <= 4 * groups * perJoin);

    // The frame shortcut over a rectangle taken from the first point.
    if (points > 0 && !anyExtreme) {
        Cy_VGVertexGen_DashedRectStroke frame;
        const int32_t a = int32_t(lastX), b = int32_t(lastY);
        frame.SetUp(Cy_Rect{a, b, -b / 2, a / 3}, frameWidth, &pattern);
        CheckingSink frameSink;
        frame.Generate(frameSink, true);
        Check(frameSink.finite);
        const double perimeter = 2.0 * (std::abs(a + b / 2) + std::abs(b - a / 3)) + 8;
        Check(double(frameSink.vertices) <= 5 * (perimeter + 8));
    }
    return 0;
}
