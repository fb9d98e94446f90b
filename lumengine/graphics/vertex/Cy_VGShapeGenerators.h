// The closed shapes the painter fills and clips with: rectangles, rounded
// rectangles and ellipses. Each is a record of doubles that the caller
// writes just before one Generate call, which pushes one closed contour
// (move-to, lines, then end-poly-close). Rounded outlines are made of the
// painter's shared arc, rewritten for every corner.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Arc.h"

namespace lumrt {

class Cy_VGVertexGen_Rect : public Cy_VGVertexContainer
{
public:
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ordered by the caller

    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;
};

// The outer rectangle and the radii of the four corners of a rounded
// rectangle: 1 top left (x1, y1), 2 top right, 3 bottom right, 4 bottom
// left. Shared by the filled shape and the rounded frame.
struct Cy_VGRoundRectGeometry
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double rx1 = 0, ry1 = 0;
    double rx2 = 0, ry2 = 0;
    double rx3 = 0, ry3 = 0;
    double rx4 = 0, ry4 = 0;
};

class Cy_VGVertexGen_RoundRect : public Cy_VGVertexContainer, public Cy_VGRoundRectGeometry
{
public:
    Cy_VGVertexGen_Arc* arc = nullptr;

    // Four corner arcs (a corner of radii 0 gives its point twice), then
    // end-poly-close; the sides are the edges between the arcs.
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;
};

class Cy_VGVertexGen_Ellipse : public Cy_VGVertexContainer
{
public:
    double cx = 0, cy = 0, rx = 0, ry = 0;
    Cy_VGVertexGen_Arc* arc = nullptr;

    // One full turn from angle 0 (the last point repeats the first), then
    // end-poly-close.
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;
};

// Shrinks all eight radii by one common factor so that the two corners on
// each side do not overlap.
void NormalizeRadius(Cy_VGRoundRectGeometry& r);

}  // namespace lumrt
