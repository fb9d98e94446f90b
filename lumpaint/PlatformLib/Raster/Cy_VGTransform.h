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
    // A turn by the angle in radians (positive turns x towards y).
    static Cy_VGTransform Rotation(double radians);

    // Snaps entries within 1e-14 of 1 (a, d, w2) or 0 (the others) and
    // derives the kind.
    void Normalize();
    void TransformPoint(double& x, double& y) const;
    // Bounding box of the mapped rectangle: left and top truncated, right
    // and bottom rounded up.
    Cy_VGRect GetBounds(const Cy_VGRect& rect) const;
    // Adjugate over determinant; a singular matrix becomes all zeros and
    // the answer is false. The kind is left as it was.
    bool Invert();
    // The affine part only (perspective ignored); nothing for the identity.
    void TransformAffine(double& x, double& y) const;
    // The linear part only: a direction, not a position.
    void TransformVector(double& x, double& y) const;
    // Maps by an inverted copy; the point stays when the matrix is singular.
    void InverseTransformPoint(double& x, double& y) const;
    void TransformRectBounds(const Cy_VGRect& in, Cy_VGRect* out) const { *out = GetBounds(in); }

    // Lengths of the images of the unit axes; nothing for the identity.
    void GetScaleXY(double& sx, double& sy) const;
    double GetAverageScale() const;
    // A length d along the diagonal, as drawn.
    double ScaleLength(double d) const;
    // Angle of the image of the x axis, in radians.
    double GetRotation() const;
    // The scale left once the rotation is taken out: the image of (1, 1).
    void GetScaling(double& dx, double& dy) const;

    // Quads are four corners x0, y0 .. x3, y3 in order around the shape;
    // parallelograms three corners. A degenerate quad gives all zeros and
    // false. SquareToQuad neither normalises nor touches the kind.
    bool SquareToQuad(const double q[8]);
    bool QuadToSquare(const double q[8]);
    bool QuadToQuad(const double from[8], const double to[8]);
    bool RectToQuad(double x0, double y0, double x1, double y1, const double q[8]);
    bool QuadToRect(const double q[8], double x0, double y0, double x1, double y1);
    bool ParlToParl(const double from[6], const double to[6]);
    bool RectToParl(double x0, double y0, double x1, double y1, const double p[6]);
    bool ParlToRect(const double p[6], double x0, double y0, double x1, double y1);
    // this = this × other (this mapping first), then Normalize.
    void Multiply(const Cy_VGTransform& other);
    // this = other × this (other first), then Normalize.
    void PreMultiply(const Cy_VGTransform& other);
    // PreMultiply by Translation(dx, dy), in the same sums but only for the
    // row a translation changes; a zero shift leaves the entries alone. The
    // matrix is normalised either way, as it may have been set directly.
    void PreTranslate(double dx, double dy);
    // The projective matrix taking the rectangle's corners (left, top),
    // (right, top), (right, bottom), (left, bottom) to the four points;
    // false (and all zeros) for an empty rectangle.
    bool SetRectToQuad(double left, double top, double right, double bottom, const double quad[8]);

private:
    // The shift of a matrix whose linear part is the unit one and whose
    // translation and shift are whole numbers in the int32 range, done in
    // place with the kind it leaves; false (nothing changed) for any other.
    bool ShiftWholeTranslation(double dx, double dy);
};
