// The 3 x 3 matrix that maps the painter's user space to device pixels,
// with the kind code that the fast paths of the painter, the rasterisers
// and the colour sources branch on, and the stack the painter saves it on.
//
// Row-vector convention: (x, y) maps to
//   x' = sx * x + shx * y + tx,  y' = shy * x + sy * y + ty,
// divided by w = w0 * x + w1 * y + w2 for the perspective kind. The nine
// doubles are stored as the rows (sx, shy, w0), (shx, sy, w1), (tx, ty, w2).
//
// Kinds, set by Normalize after every change:
//   0 identity
//   1 translation by whole numbers      2 translation with a fraction
//   3 sx = sy >= 0, sx, tx, ty whole    4 sx = sy >= 0, otherwise
//   5 sx != sy, no shear                6 shear, or sx = sy < 0
//   7 perspective
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"

#include <cstdint>

namespace lumrt {

class Cy_VGTransform
{
public:
    double sx = 1;
    double shy = 0;
    double w0 = 0;
    double shx = 0;
    double sy = 1;
    double w1 = 0;
    double tx = 0;
    double ty = 0;
    double w2 = 1;
    int32_t kind = 0;

    // Snaps entries within 1e-14 of 0 or 1 (so that products of rotations
    // and their inverses come back to the simple kinds) and classifies.
    void Normalize();

    void TransformPoint(double& x, double& y) const;

    // Integer bounding box of the mapped rectangle, rounded outwards
    // (left and top truncated towards zero, right and bottom up) or
    // inwards (the other way round). A kind outside 0..7 leaves dst as it
    // is.
    void TransformRectOuter(const Cy_Rect& src, Cy_Rect& dst) const;
    void TransformRectInner(const Cy_Rect& src, Cy_Rect& dst) const;

    // The length d scaled by the transform's magnification; for a rotation
    // or an equal scale this is the scale factor times d.
    double ScaleLength(double d) const;

    // Replaces the matrix by its inverse. A singular matrix becomes all
    // zeros and the answer is false. The kind is left for the caller, who
    // normalises through Multiply.
    bool Invert();

    // this = this x other: this applies first, then other.
    void Multiply(const Cy_VGTransform& other);
    // this = other x this: other applies first, then this.
    void PreMultiply(const Cy_VGTransform& other);

    // Quads are four points x0, y0, ..., x3, y3. SquareToQuad maps the
    // unit square's corners (0,0), (1,0), (1,1), (0,1) onto the quad; a
    // degenerate quad gives all zeros and false. The kind is not updated.
    bool SquareToQuad(const double quad[8]);
    bool QuadToQuad(const double src[8], const double dst[8]);
    bool RectToQuad(double x1, double y1, double x2, double y2, const double dst[8]);

private:
    void CornerBox(const Cy_Rect& src, double& minX, double& minY, double& maxX, double& maxY) const;
    void SetZero();
};

// The saved transforms of a painter or a canvas node: a growable array of
// whole Cy_VGTransform values.
class Cy_VGTransformStack
{
public:
    Cy_VGTransformStack() = default;
    ~Cy_VGTransformStack();
    Cy_VGTransformStack(const Cy_VGTransformStack&) = delete;
    Cy_VGTransformStack& operator=(const Cy_VGTransformStack&) = delete;

    // Makes room for n elements: twice the capacity, or (n + 3) rounded
    // down to a multiple of 4 when doubling is not enough. Answers 1, or 0
    // when memory cannot be had (nothing changes then).
    int Reserve(int n);
    // Appends a copy of t; answers its index, or -1 when memory cannot be
    // had.
    int Push(const Cy_VGTransform& t);
    // Removes n elements from index on (n cut to what is there); answers 0
    // when nothing was removed, else 1.
    int RemoveAt(int index, int n);

    int Count() const { return count; }
    int Capacity() const { return capacity; }
    Cy_VGTransform& operator[](int index) { return elements[index]; }
    const Cy_VGTransform& operator[](int index) const { return elements[index]; }

private:
    int capacity = 0;
    int count = 0;
    Cy_VGTransform* elements = nullptr;
};

}  // namespace lumrt
