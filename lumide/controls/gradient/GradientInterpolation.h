// The ten ways a gradient blends two colours over a segment [a, b]: each
// is a function of (c1 at a, c2 at b, p) giving a COLORREF. Computed in
// single precision; every channel is truncated toward zero and masked to
// 8 bits, so a position outside the segment extrapolates (and wraps)
// rather than clamps.
//
//   0 linear            5 HSL, hue rising
//   1 c1 throughout     6 HSL, hue falling
//   2 mean of c1, c2    7 HSL, hue the shorter way round
//   3 c2 throughout     8 HSL, hue the longer way round
//   4 cosine            9 linear with the colours exchanged
//
// The methods that divide by the segment's length (0 and 4 to 9) answer c1
// for a segment of zero length. An unknown method answers black.
#pragma once

#include "platform/window/WinDef.h"

namespace lumide::gradient {

constexpr int kInterpolationMethods = 10;

COLORREF Interpolate(int method, COLORREF c1, COLORREF c2, float p, float a, float b);

// Three channels (red, green, blue or hue, saturation, lightness) in one
// register, the fourth lane unused.
using Float3 = float __attribute__((vector_size(16)));

// Interpolate with the work that depends only on the segment (the colours'
// channels, their hue, saturation and lightness, the method's branch) done
// once, for a colour table that asks many positions of one segment. At(p)
// answers exactly what Interpolate does.
class SegmentBlend {
public:
    SegmentBlend(int method, COLORREF c1, COLORREF c2, float a, float b);
    COLORREF At(float p) const;
    // At of four positions at once; worth it for the HSL methods, which
    // take a position a lane.
    void At4(const float p[4], COLORREF out[4]) const;
    bool BlendsFourAtOnce() const { return m_kind == Kind::Hsl; }

private:
    enum class Kind { Constant, Linear, Cosine, Hsl };
    Kind m_kind = Kind::Constant;
    int m_method;
    COLORREF m_c1;
    COLORREF m_c2;
    float m_a;
    float m_b;
    // Red, green, blue at either end, or hue (the target hue at the end),
    // saturation and lightness for the HSL methods.
    Float3 m_from = {};
    Float3 m_to = {};
};

// Hue, saturation and lightness of a colour, each in [0, 1] (the hue not
// yet reduced), and back; the channels as 0..255 integers.
struct Hsl {
    float h = 0.0f;
    float s = 0.0f;
    float l = 0.0f;
};
Hsl RgbToHsl(COLORREF colour);
COLORREF HslToRgb(const Hsl& hsl);

}  // namespace lumide::gradient
