// The circular and elliptic arc that every rounded outline is made of. One
// instance lives in the painter and is rewritten for every arc: rounded
// rectangles, ellipses and frames configure it and let it push its points.
//
// The step angle keeps the distance between the true curve and each chord
// at or below 0.125 / scale pixels, so the number of segments grows with
// the on-screen radius.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"

namespace lumrt {

class Cy_VGVertexGen_Arc : public Cy_VGVertexContainer
{
public:
    double cx = 0, cy = 0;
    double rx = 0, ry = 0;
    double start = 0;  // radians, 0 on +x, growing towards +y (downwards)
    double end = 0;
    double scale = 1.0;
    double step = 0;   // negative for an arc that runs backwards
    bool ccw = true;   // runs from start up to end with a positive step
    bool initialized = false;

    // Pushes the points from start to end (the end point always), the first
    // as a move-to when moveFirst is set. No end-poly: an arc belongs to
    // its caller's contour.
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;

    // The forward step for radii rx, ry at approximation scale s:
    // 2 acos(r / (r + 0.125 / s)) with r the mean of |rx| and |ry|.
    static double StepFor(double rx, double ry, double s);

    // Sets centre, radii, angles and the step from the radii and this
    // arc's scale, forwards when ccw.
    void Configure(double cx, double cy, double rx, double ry, double start, double end, bool ccw);
};

}  // namespace lumrt
