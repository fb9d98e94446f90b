// The colour-source base: the constant answer, the box mapping and the
// buffers every source reuses from span to span.
#include "lumengine/graphics/source/Cy_VGColorSource.h"

#include "lummem/CyMem.h"

#include <cstddef>

namespace lumrt {

namespace {

constexpr int32_t kSpanGrowth = 64;

// The scale of one axis of the box mapping, from the box edges (lengths in
// 64 bits: boxes may span more than 32 bits allow). An empty source side
// has no size to scale from: it keeps its length rather than divide by
// zero.
double AxisScale(int32_t sourceLow, int32_t sourceHigh, int32_t destLow, int32_t destHigh)
{
    const int64_t sourceLength = int64_t(sourceHigh) - sourceLow;
    const int64_t destLength = int64_t(destHigh) - destLow;
    return sourceLength != 0 ? double(destLength) / double(sourceLength) : 1.0;
}

}  // namespace

Cy_VGColorSource::~Cy_VGColorSource()
{
    CyMemFree(spanColours);
    CyMemFree(sampleX);
    CyMemFree(sampleY);
}

bool Cy_VGColorSource::GenerateSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    result.y = y;
    result.yEnd = yEnd;
    result.x0 = x0;
    result.x1 = x1;
    result.colour = constantColour;
    result.colours = nullptr;
    return false;
}

bool Cy_VGColorSource::IsPremultiplied() const
{
    return false;
}

void Cy_VGColorSource::SetMapping(const Cy_VGTransform& transform, const Cy_Rect& source, const Cy_Rect& dest)
{
    sourceBox = source;
    destBox = dest;
    if (source == dest) {
        forward = transform;
    } else {
        Cy_VGTransform boxes;
        boxes.sx = AxisScale(source.left, source.right, dest.left, dest.right);
        boxes.sy = AxisScale(source.top, source.bottom, dest.top, dest.bottom);
        boxes.tx = dest.left - source.left * boxes.sx;
        boxes.ty = dest.top - source.top * boxes.sy;
        boxes.Normalize();
        boxes.Multiply(transform);
        forward = boxes;
    }
    transform.TransformRectOuter(dest, deviceBox);
    inverse = forward;
    inverse.Invert();
    inverse.Normalize();
    if (inverse.kind == 7) {
        const int64_t width = int64_t(deviceBox.right) - deviceBox.left;
        const int64_t wanted = ((width + 7) >> 2) + 1;
        if (wanted > 0 && wanted <= INT32_MAX)
            ReserveSamples(int32_t(wanted));
    }
}

uint32_t* Cy_VGColorSource::SpanBuffer(int32_t n)
{
    if (n <= spanCapacity)
        return spanColours;
    const int64_t grown = (int64_t(n) + kSpanGrowth - 1) / kSpanGrowth * kSpanGrowth;
    auto* block = static_cast<uint32_t*>(CyMemAlloc(size_t(grown) * sizeof(uint32_t)));
    if (!block)
        return nullptr;
    CyMemFree(spanColours);
    spanColours = block;
    spanCapacity = int32_t(grown);
    return spanColours;
}

bool Cy_VGColorSource::ReserveSamples(int32_t n)
{
    if (n <= sampleCount)
        return true;
    auto* xs = static_cast<int32_t*>(CyMemAlloc(size_t(n) * sizeof(int32_t)));
    auto* ys = static_cast<int32_t*>(CyMemAlloc(size_t(n) * sizeof(int32_t)));
    if (!xs || !ys) {
        CyMemFree(xs);
        CyMemFree(ys);
        return false;
    }
    CyMemFree(sampleX);
    CyMemFree(sampleY);
    sampleX = xs;
    sampleY = ys;
    sampleCount = n;
    return true;
}

}  // namespace lumrt
