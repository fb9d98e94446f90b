// The shape generators of the general road: rectangles, rounded rectangles,
// frames, ellipses, rings, arcs and Bezier arcs, and the dashed frame. Each
// holds its parameters as public fields (set them, then Generate) and pushes
// its contours into a sink in device coordinates before the matrix.
//
// Angles are radians measured from the x axis towards y; since device y
// grows downwards, "counter-clockwise" (increasing angle) turns clockwise
// on screen. Every rounded shape runs its four corners in the order
// top-left, top-right, bottom-right, bottom-left, and every inner contour
// runs in the same direction as its outer one, so frames and rings rely on
// the even-odd rule.
//
// A shape with a coordinate that is not finite produces nothing, and no arc
// is cut into more than kMaxArcSteps steps, so huge radii cannot stall a
// draw.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGCurves.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathSink.h"

#include <cstdint>

struct Cy_VGDashPattern;

// Arc stepping. Set-up (Init) fixes the step by the tolerance angle
// da = 2·acos(ra / (ra + 0.125 / scale)) with ra the mean radius; the arc
// then visits a1, a1 + da, ... and ends exactly at a2.
class Cy_VGArc : public Cy_VGPathGenerator {
public:
    static constexpr int kMaxArcSteps = 1 << 16;

    Cy_VGArc() = default;
    Cy_VGArc(double cx, double cy, double rx, double ry, double a1, double a2, bool ccw = true)
    {
        Init(cx, cy, rx, ry, a1, a2, ccw);
    }

    void Init(double cx, double cy, double rx, double ry, double a1, double a2, bool ccw = true);
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double cx = 0, cy = 0;
    double rx = 0, ry = 0;
    double start = 0, end = 0;
    bool ccw = true;
    double step = 0;
    double approximationScale = 1.0;
    bool initialised = false;
};

class Cy_VGRectangle : public Cy_VGPathGenerator {
public:
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Cy_VGRoundedRect : public Cy_VGPathGenerator {
public:
    void SetRect(double left, double top, double right, double bottom);
    void SetRadius(double r) { SetRadius(r, r); }
    void SetRadius(double rx, double ry);
    // Scales all eight radii by one factor so that no two neighbouring
    // corners overlap along a side. Generate does this first.
    void NormalizeRadius();
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double rx1 = 0, ry1 = 0;  // top-left
    double rx2 = 0, ry2 = 0;  // top-right
    double rx3 = 0, ry3 = 0;  // bottom-right
    double rx4 = 0, ry4 = 0;  // bottom-left
    Cy_VGArc arc;
};

// Corner styles of frames.
enum Cy_VGCornerStyle : int32_t { kCornerSquare = 0, kCornerRound = 1, kCornerChamfer = 2 };

// Outer rectangle and the inner one inset by the width.
class Cy_VGFrame : public Cy_VGPathGenerator {
public:
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width = 0;
    int32_t cornerStyle = kCornerSquare;
};

// Outer rounded rectangle and the inner one inset by the width; corners
// with a zero radius take the corner style.
class Cy_VGRoundedFrame : public Cy_VGPathGenerator {
public:
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double rx[4] = {};  // top-left, top-right, bottom-right, bottom-left
    double ry[4] = {};
    double width = 0;
    int32_t cornerStyle = kCornerSquare;
};

class Cy_VGEllipse : public Cy_VGPathGenerator {
public:
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double cx = 0, cy = 0, rx = 0, ry = 0;
};

// The ellipse and, inside it, the ellipse with radii reduced by the width.
class Cy_VGRing : public Cy_VGPathGenerator {
public:
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double cx = 0, cy = 0, rx = 0, ry = 0;
    double width = 0;
};

// An elliptic arc as up to four cubic Bezier segments of at most a quarter
// turn each; Generate flattens them.
class Cy_VGBezierArc : public Cy_VGPathGenerator {
public:
    static constexpr int kMaxCoordinates = 26;

    // sweep is clamped to ±2π; a sweep below 1e-10 in magnitude is a
    // straight segment.
    void Init(double cx, double cy, double rx, double ry, double startAngle, double sweep);
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double vertices[kMaxCoordinates] = {};
    int32_t vertexCount = 0;  // coordinates used: 4 for a segment, else 2 + 6 per cubic
    bool isCurve = false;
    Cy_VGCurve4 curve;
};

// A thin dashed rectangle outline as one closed rectangle per dash. The
// four side starts give the entry walking offsets; the top and right sides
// walk the pattern forwards, the bottom and left sides backwards, so the
// pattern runs on round the corners.
class Cy_VGDashedFrame : public Cy_VGPathGenerator {
public:
    // Takes the pattern (not owned) and derives the four side starts from
    // its start and the rectangle and width set before.
    void SetPattern(const Cy_VGDashPattern* pattern);
    void Generate(Cy_VGPathSink* sink, bool first) override;

    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int32_t width = 1;
    const Cy_VGDashPattern* pattern = nullptr;
    int32_t topStart = 0, rightStart = 0, bottomStart = 0, leftStart = 0;
};
