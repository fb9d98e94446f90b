// The colour source of a gradient: a ramp of colours precomputed along the
// gradient, and the spans the render core asks for, read from the ramp by
// a 16.16 index per pixel under every kind of transform.
//
// The ramp runs from the gradient's box's left (vertical: top) edge; an
// index below 0 takes the ramp's start colour, one at or past its length
// the end colour (the gradient pads at both ends). A gradient whose start
// lies right of (below) its end has the ramp colours exchanged and its
// stops mirrored, so that every stop keeps its place along the gradient.
#pragma once

#include "lumengine/graphics/source/Cy_VGColorSource.h"

#include <cstdint>

namespace lumrt {

// A colour stop: a position along the gradient, 0 at the start point and
// 1 at the end point.
struct Cy_GradientPeg {
    double position = 0;
    Cy_Colorref colour;
};

class Cy_VGGradientColorSource : public Cy_VGColorSource
{
public:
    enum : int32_t { kVertical = 0, kHorizontal = 1, kDiagonal = 2, kRadial = 3 };

    // The longest ramp a gradient gets (4 MiB of colours); a longer one,
    // which only a box far larger than any surface asks for, is refused.
    static constexpr int64_t kMaxRampLength = int64_t(1) << 20;

    // A source from the process allocator, and its release (buffers, then
    // the object); null when memory ran out.
    static Cy_VGGradientColorSource* Create();
    static void Destroy(Cy_VGGradientColorSource* source);

    // Sets the source up for the gradient from (x1, y1) to (x2, y2) in
    // the given mode under the transform, and fills its ramp from the
    // colours and the stops (sorted by position). False when the mode is
    // not one of the four, the ramp would be too long or memory ran out:
    // the gradient is then not drawn.
    bool Configure(const Cy_VGTransform& transform, int32_t mode, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   Cy_Colorref startColour, Cy_Colorref endColour, const Cy_GradientPeg* stops, int32_t stopCount);

    bool GenerateSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result) override;

    // The square root of s from a 1,024-entry table, its low bits dropped
    // for large s (s = 2 gives 1, s = 1,048,576 gives 1,024).
    static uint32_t IntegerSqrt(uint32_t s);

    int32_t Mode() const { return mode; }
    Cy_Colorref RampStartColour() const { return rampStart; }
    Cy_Colorref RampEndColour() const { return rampEnd; }
    int32_t RampLength() const { return rampLength; }
    const uint32_t* Ramp() const { return ramp; }
    int64_t Offset() const { return offset; }
    int64_t XFactor() const { return xFactor; }
    int64_t YFactor() const { return yFactor; }
    bool AntiDiagonal() const { return antiDiagonal != 0; }
    Cy_Point Centre() const { return centre; }

private:
    Cy_VGGradientColorSource() = default;
    ~Cy_VGGradientColorSource() override;

    bool SetGeometry(int64_t dx, int64_t dy);
    bool FillRamp(const Cy_GradientPeg* stops, int32_t stopCount, bool mirrored);

    // The 16.16 index of the source-space point (x, y), and the colours of
    // an index and of a distance from the centre.
    int64_t LinearIndex(int64_t x, int64_t y) const;
    uint32_t LinearColour(int64_t v) const;
    uint32_t RadialColour(int64_t dx, int64_t dy) const;

    // The span cases by the inverse transform's kind: translations,
    // affine maps and projective maps. Each answers row y alone unless it
    // says otherwise.
    bool TranslatedSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool TranslatedRun(int64_t v, int32_t n, Cy_VGSourceSpan& result);
    bool AffineSpan(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool ProjectiveSpan(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    // Empty answer, when no span buffer could be had: nothing is drawn.
    bool NoColours(Cy_VGSourceSpan& result) const;

    int32_t mode = kVertical;
    Cy_Colorref rampStart;
    Cy_Colorref rampEnd;
    int32_t rampLength = 0;
    int64_t offset = 0;
    int64_t xFactor = 0;
    int64_t yFactor = 0;
    uint8_t antiDiagonal = 0;
    Cy_Point centre;
    int32_t rampCapacity = 0;
    uint32_t* ramp = nullptr;
};

}  // namespace lumrt
