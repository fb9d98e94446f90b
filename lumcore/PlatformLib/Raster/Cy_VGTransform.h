// The rasteriser's 3x3 matrix in row-vector form: a point (x, y) maps to
// (a·x + c·y + tx, b·x + d·y + ty), divided by w0·x + w1·y + w2 when the
// matrix is perspective. The kind lets drawing code take the whole-pixel
// paths without looking at the entries.
#pragma once

#include <cstdint>

// A pixel rectangle, right and bottom exclusive.
struct Cy_VGRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct Cy_VGTransform {
    enum Kind : int32_t { kIdentity = 0, kTranslate = 1, kAffine = 2, kPerspective = 3 };

    double a = 1, b = 0, w0 = 0;
    double c = 0, d = 1, w1 = 0;
    double tx = 0, ty = 0, w2 = 1;
    int32_t kind = kIdentity;

    static Cy_VGTransform Translation(double x, double y);
    static Cy_VGTransform Scaling(double sx, double sy);

    // Snaps entries within 1e-14 of 1 (a, d, w2) or 0 (the others) and
    // derives the kind.
    void Normalize();
    void TransformPoint(double& x, double& y) const;
    // Bounding box of the mapped rectangle: left and top truncated, right
    // and bottom rounded up.
    Cy_VGRect GetBounds(const Cy_VGRect& rect) const;
    // Adjugate over determinant; a singular matrix becomes all zeros. The
    // kind is left as it was.
    void Invert();
    // this = this × other (this mapping first), then Normalize.
    void Multiply(const Cy_VGTransform& other);
    // this = other × this (other first), then Normalize.
    void PreMultiply(const Cy_VGTransform& other);
    // The projective matrix taking the rectangle's corners (left, top),
    // (right, top), (right, bottom), (left, bottom) to the four points;
    // false (and all zeros) for an empty rectangle.
    bool SetRectToQuad(double left, double top, double right, double bottom, const double quad[8]);
};
