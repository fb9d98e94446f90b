// The geometry of one cap or one join of a stroke: given the path points
// around it, each operation fills an output array with the points of the
// outline there. The stroke calls them directly; as a vertex container
// this class keeps the do-nothing defaults.
//
// Widths are half pen widths and signed: a negative width strokes the
// other side first (caps and round parts then turn the other way).
#pragma once

#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"
#include "lumengine/graphics/vertex/Cy_VGVertexSequence.h"

#include <cstdint>

namespace lumrt {

enum : int32_t { VGCapButt = 0, VGCapSquare = 1, VGCapRound = 2 };
enum : int32_t {
    VGJoinMiter = 0,
    VGJoinRound = 1,
    VGJoinBevel = 2,
    VGJoinMiterBevel = 3,  // miter, bevelled past the limit
    VGJoinMiterRound = 4,  // miter, rounded past the limit
};

using Cy_VGPointArray = Cy_VGGrowArray<Cy_PointF>;

class Cy_VGVertexGen_MathStroke : public Cy_VGVertexContainer
{
public:
    double width = 0.5;
    double widthAbs = 0.5;
    double widthEps = 0.5 / 1024;
    int32_t widthSign = 1;
    double miterLimit = 4.0;  // in half widths
    double innerMiterLimit = 1.01;
    double approxScale = 1.0;
    int32_t lineCap = VGCapRound;
    int32_t lineJoin = VGJoinRound;  // values past 4 act as bevel

    // Sets the half width and the three values that follow from it.
    void SetWidth(double halfWidth);

    // The cap at p0 of the segment p0-p1 of length len.
    void CalcCap(Cy_VGPointArray& out, const Cy_VGVertexDist& p0, const Cy_VGVertexDist& p1, double len) const;
    // The join at p1 between p0-p1 (length len1) and p1-p2 (length len2).
    void CalcJoin(Cy_VGPointArray& out, const Cy_VGVertexDist& p0, const Cy_VGVertexDist& p1,
                  const Cy_VGVertexDist& p2, double len1, double len2) const;
    void CalcMiter(Cy_VGPointArray& out, const Cy_VGVertexDist& p0, const Cy_VGVertexDist& p1,
                   const Cy_VGVertexDist& p2, double dx1, double dy1, double dx2, double dy2, int32_t kind,
                   double mlimit, double dbevel) const;
    // A round part about (x, y) from offset (dx1, dy1) to offset (dx2, dy2).
    void CalcArc(Cy_VGPointArray& out, double x, double y, double dx1, double dy1, double dx2, double dy2) const;

private:
    double RoundStep() const;
};

}  // namespace lumrt
