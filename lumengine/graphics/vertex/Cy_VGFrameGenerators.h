// Solid frames of rectangles and rounded rectangles: the band between the
// outline and the outline moved inwards by the pen width, pushed as closed
// contours for the even-odd rasteriser instead of stroking a path. Outer
// and inner contour run the same way round, so the even-odd rule leaves
// the inside empty; the caller passes the frame's outer edge and writes
// every field just before each use.
#pragma once

#include "lumengine/graphics/vertex/Cy_VGShapeGenerators.h"

#include <cstdint>

namespace lumrt {

class Cy_VGVertexGen_RectStroke : public Cy_VGVertexContainer
{
public:
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // outer rectangle, ordered
    double width = 1.0;
    int32_t kind = 1;  // outer corners: 1 rounded, 2 bevelled, else square
    Cy_VGVertexGen_Arc* arc = nullptr;

    // The outer contour, then the square inner one.
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;
};

// Side bits of GenerateSides.
inline constexpr int32_t kVGSideLeft = 1;
inline constexpr int32_t kVGSideRight = 2;
inline constexpr int32_t kVGSideTop = 4;
inline constexpr int32_t kVGSideBottom = 8;
inline constexpr int32_t kVGSidesAll = 15;

class Cy_VGVertexGen_RoundRectStroke : public Cy_VGVertexContainer, public Cy_VGRoundRectGeometry
{
public:
    double width = 1.0;
    int32_t kind = 0;  // corners of radius 0: 0 square, 1 rounded, 2 bevelled
    Cy_VGVertexGen_Arc* arc = nullptr;

    // The whole frame: outer contour, then inner contour.
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;

    // The four corner blocks always and each side whose bit is set, every
    // block closed on its own. A side running into a square corner block
    // overlaps it; the even-odd rule renders the overlap empty.
    virtual void GenerateSides(Cy_VGVertexContainer& sink, bool moveFirst, int32_t sideMask);

private:
    void Arc(Cy_VGVertexContainer& sink, double cx, double cy, double rx, double ry, double start, double end,
             bool moveFirst, bool forward = true);
    void CornerBlock(Cy_VGVertexContainer& sink, int corner);
};

}  // namespace lumrt
