// Flattening of quadratic and cubic Bezier curves by adaptive subdivision:
// a segment is halved at its parameter midpoint until its control points lie
// within the distance tolerance (0.5 / scale) of its chord, and the points
// where the halving stops become the polyline.
//
// Rules of a flattening:
//   1. the start point comes first and the end point last;
//   2. no segment is halved below depth 32;
//   3. at most kMaxPoints points are kept and at most 4 × kMaxPoints
//      segments examined; a curve that would need more (coordinates far
//      beyond any surface) is cut short, its end points kept.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGPathSink.h"

#include <vector>

class Cy_VGCurveBase : public Cy_VGPathGenerator {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kMaxPoints = size_t(1) << 20;

    struct Point {
        double x;
        double y;
    };

    // Pushes the stored points; the start point only as a move-to when
    // first is set, and not at all otherwise.
    void Generate(Cy_VGPathSink* sink, bool first) override;

    const std::vector<Point>& Points() const { return points_; }

    double approximationScale = 1.0;
    double distanceToleranceSquare = 0.25;

protected:
    void Begin(double x, double y);
    void Add(double x, double y);
    // Counts one segment examined; false once the point or segment budget is
    // spent.
    bool Spend() { return points_.size() < kMaxPoints && segments_++ < 4 * kMaxPoints; }

    std::vector<Point> points_;
    size_t segments_ = 0;
};

class Cy_VGCurve3 : public Cy_VGCurveBase {
public:
    Cy_VGCurve3() = default;
    Cy_VGCurve3(double x1, double y1, double x2, double y2, double x3, double y3) { Init(x1, y1, x2, y2, x3, y3); }

    // Start, control point, end.
    void Init(double x1, double y1, double x2, double y2, double x3, double y3);

private:
    void Subdivide(double x1, double y1, double x2, double y2, double x3, double y3, int depth);
};

class Cy_VGCurve4 : public Cy_VGCurveBase {
public:
    Cy_VGCurve4() = default;
    Cy_VGCurve4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
    {
        Init(x1, y1, x2, y2, x3, y3, x4, y4);
    }

    // Start, two control points, end.
    void Init(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

private:
    void Subdivide(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   int depth);
};
