// The rasteriser matrix: normalising, mapping, inverting and composing.
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <cmath>

#include <emmintrin.h>

namespace {

// Builds, composes, inverts and applies the 3x3 matrix, with a kind kept beside the entries so
// that point mapping can skip needless work. Most results pass through flat row-major arrays:
// ToArray unpacks, Product or a closed formula computes, FromArray packs, and Normalize then snaps
// rounding noise and derives the kind again. Points are row vectors, so the left matrix of a
// product acts first. Invert, SquareToQuad and QuadToSquare stop short of Normalize: their results
// carry the earlier kind until Multiply or Normalize runs.
constexpr double kEpsilon = 1e-14;

// The tolerance is absolute, not relative to the size of v. A NaN fails the comparison and stays
// as it is.
void Snap(double& v, double target)
{
    if (std::fabs(v - target) <= kEpsilon)
        v = target;
}

// Product of two matrices given as row-major 3x3 arrays.
void Product(const double l[9], const double r[9], double out[9])
{
    // out is written while l and r are still being read, so it must be a separate array from both.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i * 3 + j] = l[i * 3] * r[j] + l[i * 3 + 1] * r[3 + j] + l[i * 3 + 2] * r[6 + j];
}

void ToArray(const Cy_VGTransform& t, double m[9])
{
    m[0] = t.a; m[1] = t.b; m[2] = t.w0;
    m[3] = t.c; m[4] = t.d; m[5] = t.w1;
    m[6] = t.tx; m[7] = t.ty; m[8] = t.w2;
}

// Leaves kind alone, so a caller must set it or call Normalize before anything that branches on
// it.
void FromArray(Cy_VGTransform& t, const double m[9])
{
    t.a = m[0]; t.b = m[1]; t.w0 = m[2];
    t.c = m[3]; t.d = m[4]; t.w1 = m[5];
    t.tx = m[6]; t.ty = m[7]; t.w2 = m[8];
}

}  // namespace

Cy_VGTransform Cy_VGTransform::Translation(double x, double y)
{
    Cy_VGTransform t;
    t.tx = x;
    t.ty = y;
    // Normalize picks the kind here: (3, 4) gives kTranslate, (0.5, 0) gives kAffine and (0, 0)
    // stays kIdentity.
    t.Normalize();
    return t;
}

Cy_VGTransform Cy_VGTransform::Scaling(double sx, double sy)
{
    Cy_VGTransform t;
    t.a = sx;
    t.d = sy;
    t.Normalize();
    return t;
}

Cy_VGTransform Cy_VGTransform::Rotation(double radians)
{
    Cy_VGTransform t;
    t.a = std::cos(radians);
    t.b = std::sin(radians);
    t.c = -std::sin(radians);
    t.d = std::cos(radians);
    t.Normalize();
    return t;
}

bool Cy_VGTransform::ShiftWholeTranslation(double dx, double dy)
{
    // One SSE2 compare a pair: the linear part must be exactly the unit
    // one (a -0.0 compares equal and is written back as 0.0, as the snap
    // leaves it), and the shifts and the translation whole numbers in the
    // int32 range, which the round trip through int32 keeps unchanged and
    // which add exactly. Anything else takes the general road.
    const __m128d one0 = _mm_set_pd(0.0, 1.0);
    const __m128d zero = _mm_setzero_pd();
    // _mm_set_pd takes the high lane first, so one0 is 1 in the low lane and 0 in the high one.
    // That tests a with b, and d with w1, in one compare each.
    const __m128d unit = _mm_and_pd(_mm_and_pd(_mm_cmpeq_pd(_mm_set_pd(b, a), one0), _mm_cmpeq_pd(_mm_set_pd(c, w0), zero)),
                                    _mm_cmpeq_pd(_mm_set_pd(w1, d), one0));
    const __m128d t = _mm_set_pd(ty, tx), s = _mm_set_pd(dy, dx);
    // A fraction fails because truncation changes it (2.5 becomes 2). NaN and values out of range
    // convert to -2147483648, which then differs from the input.
    const __m128d whole = _mm_and_pd(_mm_cmpeq_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(t)), t),
                                     _mm_cmpeq_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(s)), s));
    // Both lanes must hold, hence the mask of 3. w2 has no partner in the pairs and is tested by
    // itself.
    if (_mm_movemask_pd(_mm_and_pd(unit, whole)) != 3 || w2 != 1)
        return false;
    // Adding 0.0 turns a sum of -0.0 into 0.0, as the snap would.
    const __m128d sum = _mm_add_pd(_mm_add_pd(t, s), zero);
    tx = _mm_cvtsd_f64(sum);
    ty = _mm_cvtsd_f64(_mm_unpackhi_pd(sum, sum));
    // a, d and w2 have just been shown to be exactly 1, so the zeros are the only entries that may
    // need rewriting, for their sign.
    b = c = w0 = w1 = 0;
    kind = _mm_movemask_pd(_mm_cmpeq_pd(sum, zero)) == 3 ? kIdentity : kTranslate;
    return true;
}

void Cy_VGTransform::Normalize()
{
    // A whole-pixel translation is normal already, but for the signs of
    // its zeros.
    if (ShiftWholeTranslation(0, 0))
        return;
    // The scales snap to 0 as well: a right-angle rotation leaves cosines
    // of about 6e-17 there, and the matrix should then be exact.
    Snap(a, 0);
    Snap(d, 0);
    Snap(a, 1);
    Snap(d, 1);
    // w2 snaps to 1 only. A matrix with w2 of 2 and no other perspective entry therefore stays
    // kPerspective, and TransformPoint divides by 2.
    Snap(w2, 1);
    Snap(b, 0);
    Snap(w0, 0);
    Snap(c, 0);
    Snap(w1, 0);
    Snap(tx, 0);
    Snap(ty, 0);
    // Perspective is tested first because the other kinds promise a last column of exactly 0, 0,
    // 1. The exact comparisons work because the snaps above have removed the rounding noise.
    if (w0 != 0 || w1 != 0 || w2 != 1)
        kind = kPerspective;
    else if (a == 1 && d == 1 && b == 0 && c == 0)
        kind = (tx == 0 && ty == 0) ? kIdentity
               : (tx == std::trunc(tx) && ty == std::trunc(ty)) ? kTranslate
                                                                : kAffine;
    else
        kind = kAffine;
}

void Cy_VGTransform::TransformPoint(double& x, double& y) const
{
    if (kind == kIdentity)
        return;
    // Both results are computed from the incoming x and y before either is overwritten; the
    // divisor below needs the old values too.
    const double nx = a * x + c * y + tx;
    const double ny = b * x + d * y + ty;
    if (kind == kPerspective) {
        const double divisor = w0 * x + w1 * y + w2;
        // A point on or very near the line where the divisor vanishes has no finite image, so it
        // is sent to the origin instead of being divided.
        if (std::fabs(divisor) <= kEpsilon) {
            x = 0;
            y = 0;
            return;
        }
        x = nx / divisor;
        y = ny / divisor;
        return;
    }
    x = nx;
    y = ny;
}

Cy_VGRect Cy_VGTransform::GetBounds(const Cy_VGRect& rect) const
{
    // All four corners are mapped, since a rotation or perspective can make any of them the
    // extreme one. The i == 0 tests below seed the limits from the first corner, not from the
    // initial zeros.
    const double xs[4] = {double(rect.left), double(rect.right), double(rect.right), double(rect.left)};
    const double ys[4] = {double(rect.top), double(rect.top), double(rect.bottom), double(rect.bottom)};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        TransformPoint(x, y);
        if (i == 0 || x < minX) minX = x;
        if (i == 0 || y < minY) minY = y;
        if (i == 0 || x > maxX) maxX = x;
        if (i == 0 || y > maxY) maxY = y;
    }
    // Far or undefined corners are held to the 32-bit range so the
    // conversion stays defined.
    auto toInt = [](double v) -> int32_t {
        // Only NaN differs from itself. The limits below are symmetric, so -2147483648 is never
        // returned.
        if (!(v == v))
            return 0;
        if (v <= -2147483647.0)
            return -2147483647;
        if (v >= 2147483647.0)
            return 2147483647;
        return int32_t(v);
    };
    // For example, (0, 0, 10, 10) shifted by 0.5 spans 0.5 to 10.5 and gives 0, 0, 11, 11.
    return Cy_VGRect{toInt(std::trunc(minX)), toInt(std::trunc(minY)), toInt(std::ceil(maxX)), toInt(std::ceil(maxY))};
}

bool Cy_VGTransform::Invert()
{
    double m[9];
    ToArray(*this, m);
    // Cofactors of the first row, used both for the determinant and for the first column of the
    // inverse. With a = d = 2 and tx = 10, det is 4, inv[0] is 2 / 4 = 0.5 and inv[6] is -20 / 4 =
    // -5, so 20 maps back to 5.
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c01 = m[5] * m[6] - m[3] * m[8];
    const double c02 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    double inv[9] = {};
    // inv starts as zeros, so a zero, infinite or NaN determinant leaves the all-zero result in
    // place.
    if (det != 0 && std::isfinite(det)) {
        inv[0] = c00 / det;
        inv[1] = (m[2] * m[7] - m[1] * m[8]) / det;
        inv[2] = (m[1] * m[5] - m[2] * m[4]) / det;
        inv[3] = c01 / det;
        inv[4] = (m[0] * m[8] - m[2] * m[6]) / det;
        inv[5] = (m[2] * m[3] - m[0] * m[5]) / det;
        inv[6] = c02 / det;
        inv[7] = (m[1] * m[6] - m[0] * m[7]) / det;
        inv[8] = (m[0] * m[4] - m[1] * m[3]) / det;
    }
    FromArray(*this, inv);
    return det != 0 && std::isfinite(det);
}

void Cy_VGTransform::Multiply(const Cy_VGTransform& other)
{
    // Both operands are copied out before *this is written, so multiplying a matrix by itself
    // works.
    double l[9], r[9], out[9];
    ToArray(*this, l);
    ToArray(other, r);
    Product(l, r, out);
    FromArray(*this, out);
    Normalize();
}

void Cy_VGTransform::PreMultiply(const Cy_VGTransform& other)
{
    double l[9], r[9], out[9];
    ToArray(other, l);
    ToArray(*this, r);
    Product(l, r, out);
    FromArray(*this, out);
    Normalize();
}

void Cy_VGTransform::PreTranslate(double dx, double dy)
{
    // A canvas tree shifts a whole-pixel matrix by whole pixels at every
    // level of every paint: two adds, and the kind follows from the sums.
    // The sums are what the general road below makes.
    if (ShiftWholeTranslation(dx, dy))
        return;
    // Translation() snaps its entries; a shift it would drop is dropped here.
    Snap(dx, 0);
    Snap(dy, 0);
    if (dx != 0 || dy != 0) {
        // This is the bottom row of the product with the translation on the left. The shift goes
        // through the linear part first: under a scale of 2, a dx of 3 adds 6 to tx.
        tx = dx * a + dy * c + tx;
        ty = dx * b + dy * d + ty;
        w2 = dx * w0 + dy * w1 + w2;
    }
    Normalize();
}

bool Cy_VGTransform::SetRectToQuad(double left, double top, double right, double bottom, const double q[8])
{
    *this = Cy_VGTransform();
    if (right == left || bottom == top) {
        double zero[9] = {};
        FromArray(*this, zero);
        // The reset above left kIdentity, under which TransformPoint would return points
        // unchanged. kAffine makes the zero matrix take effect.
        kind = kAffine;
        return false;
    }
    // The unit square onto the quad, then the rectangle onto the unit square
    // in front of it.
    const double x0 = q[0], y0 = q[1], x1 = q[2], y1 = q[3], x2 = q[4], y2 = q[5], x3 = q[6], y3 = q[7];
    const double dx3 = x0 - x1 + x2 - x3, dy3 = y0 - y1 + y2 - y3;
    double sq[9];
    // Both sums are zero exactly when the quad is a parallelogram, and then no perspective is
    // needed: (0,0), (4,0), (5,2), (1,2) gives 0 - 4 + 5 - 1 = 0 and 0 - 0 + 2 - 2 = 0.
    if (dx3 == 0 && dy3 == 0) {
        const double m[9] = {x1 - x0, y1 - y0, 0, x2 - x1, y2 - y1, 0, x0, y0, 1};
        for (int i = 0; i < 9; ++i)
            sq[i] = m[i];
    } else {
        const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
        const double det = dx1 * dy2 - dx2 * dy1;
        // g and h are the perspective entries that bring the third corner into place. For (0,0),
        // (4,0), (3,2), (1,2), det is -4, g is 0 and h is 1, so unit corner (1,1) becomes (6, 4) /
        // 2 = (3, 2). With det 0 both stay 0 and the map is affine.
        const double g = det != 0 ? (dx3 * dy2 - dx2 * dy3) / det : 0;
        const double h = det != 0 ? (dx1 * dy3 - dx3 * dy1) / det : 0;
        const double m[9] = {x1 - x0 + g * x1, y1 - y0 + g * y1, g, x3 - x0 + h * x3, y3 - y0 + h * y3, h, x0, y0, 1};
        for (int i = 0; i < 9; ++i)
            sq[i] = m[i];
    }
    const double sx = 1.0 / (right - left), sy = 1.0 / (bottom - top);
    // Moves the corner (left, top) to the origin and scales the sides to 1. With left 10 and right
    // 30, sx is 0.05 and the offset -0.5, so 10 gives 0 and 30 gives 1.
    const double unit[9] = {sx, 0, 0, 0, sy, 0, -left * sx, -top * sy, 1};
    double out[9];
    Product(unit, sq, out);
    FromArray(*this, out);
    Normalize();
    return true;
}

void Cy_VGTransform::TransformAffine(double& x, double& y) const
{
    if (kind == kIdentity)
        return;
    // nx is held back because the line for y still needs the old x.
    const double nx = a * x + c * y + tx;
    y = b * x + d * y + ty;
    x = nx;
}

void Cy_VGTransform::TransformVector(double& x, double& y) const
{
    if (kind == kIdentity)
        return;
    const double nx = a * x + c * y;
    y = b * x + d * y;
    x = nx;
}

void Cy_VGTransform::InverseTransformPoint(double& x, double& y) const
{
    if (kind == kIdentity)
        return;
    // Invert keeps the kind, which is not kIdentity here, so the copy's TransformPoint really
    // applies the inverse.
    Cy_VGTransform inverse = *this;
    if (inverse.Invert())
        inverse.TransformPoint(x, y);
}

void Cy_VGTransform::GetScaleXY(double& sx, double& sy) const
{
    if (kind == kIdentity)
        return;
    sx = std::sqrt(a * a + c * c);
    sy = std::sqrt(b * b + d * d);
}

// Length of the image of the unit vector along the diagonal, from the linear part alone. A uniform
// scale of 3 gives p = q = 2.12 and a result of 3.
double Cy_VGTransform::GetAverageScale() const
{
    constexpr double kHalfRoot2 = 0.7071067811865476;
    const double p = (d + b) * kHalfRoot2;
    const double q = (c + a) * kHalfRoot2;
    return std::sqrt(p * p + q * q);
}

double Cy_VGTransform::ScaleLength(double length) const
{
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    TransformPoint(x0, y0);
    TransformPoint(x1, y1);
    // Subtracting the mapped origin cancels the translation, and 0.7071 undoes the diagonal's own
    // length of √2. Scales of 3 and 4 give 5 × 0.7071 = 3.54 times the length.
    return std::hypot(x1 - x0, y1 - y0) * 0.7071067811865476 * length;
}

double Cy_VGTransform::GetRotation() const
{
    double x0 = 0, y0 = 0, x1 = 1, y1 = 0;
    TransformPoint(x0, y0);
    TransformPoint(x1, y1);
    return std::atan2(y1 - y0, x1 - x0);
}

void Cy_VGTransform::GetScaling(double& dx, double& dy) const
{
    const double angle = -GetRotation();
    Cy_VGTransform unrotated = *this;
    const Cy_VGTransform rotation = Rotation(angle);
    // Multiply applies the counter-rotation after this matrix. A quarter turn with a scale of 2
    // has an angle of π/2; turned back, it leaves a = d = 2, so dx and dy are both 2.
    unrotated.Multiply(rotation);
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    unrotated.TransformPoint(x0, y0);
    unrotated.TransformPoint(x1, y1);
    dx = x1 - x0;
    dy = y1 - y0;
}

bool Cy_VGTransform::SquareToQuad(const double q[8])
{
    const double x0 = q[0], y0 = q[1], x1 = q[2], y1 = q[3], x2 = q[4], y2 = q[5], x3 = q[6], y3 = q[7];
    const double dx = x0 - x1 + x2 - x3, dy = y0 - y1 + y2 - y3;
    if (dx == 0 && dy == 0) {
        const double m[9] = {x1 - x0, y1 - y0, 0, x2 - x1, y2 - y1, 0, x0, y0, 1};
        FromArray(*this, m);
        return true;
    }
    const double dx1 = x1 - x2, dy1 = y1 - y2, dx2 = x3 - x2, dy2 = y3 - y2;
    const double den = dx1 * dy2 - dx2 * dy1;
    // Unlike SetRectToQuad, a zero determinant is a failure here. kind keeps its old value beside
    // the zeros.
    if (den == 0) {
        const double zero[9] = {};
        FromArray(*this, zero);
        return false;
    }
    const double u = (dx * dy2 - dy * dx2) / den;
    const double v = (dy * dx1 - dx * dy1) / den;
    const double m[9] = {x1 - x0 + u * x1, y1 - y0 + u * y1, u, x3 - x0 + v * x3, y3 - y0 + v * y3, v, x0, y0, 1};
    FromArray(*this, m);
    return true;
}

bool Cy_VGTransform::QuadToSquare(const double q[8])
{
    // Inversion is skipped when the quad is degenerate, as the entries are then already zero.
    return SquareToQuad(q) && Invert();
}

bool Cy_VGTransform::QuadToQuad(const double from[8], const double to[8])
{
    // Goes by way of the unit square: from onto the square, then the square onto to. The final
    // Multiply also normalises, which neither half does.
    Cy_VGTransform onto;
    if (!QuadToSquare(from) || !onto.SquareToQuad(to))
        return false;
    Multiply(onto);
    return true;
}

bool Cy_VGTransform::RectToQuad(double x0, double y0, double x1, double y1, const double q[8])
{
    // Corners run from (x0, y0) along x first, so q must list its corners in the matching order.
    const double rect[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    return QuadToQuad(rect, q);
}

bool Cy_VGTransform::QuadToRect(const double q[8], double x0, double y0, double x1, double y1)
{
    const double rect[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    return QuadToQuad(q, rect);
}

bool Cy_VGTransform::ParlToParl(const double from[6], const double to[6])
{
    // A parallelogram is the image of the unit square under the affine map
    // whose axes are its two edges from the first corner.
    auto fromCorners = [](Cy_VGTransform& t, const double p[6]) {
        const double m[9] = {p[2] - p[0], p[3] - p[1], 0, p[4] - p[0], p[5] - p[1], 0, p[0], p[1], 1};
        FromArray(t, m);
        t.kind = kAffine;
    };
    fromCorners(*this, from);
    Invert();
    Cy_VGTransform onto;
    fromCorners(onto, to);
    onto.Normalize();
    Multiply(onto);
    return true;
}

bool Cy_VGTransform::RectToParl(double x0, double y0, double x1, double y1, const double p[6])
{
    // The three corners are (x0, y0), (x1, y0) and (x1, y1), so the points of p are taken as the
    // images of those, in that order.
    const double rect[6] = {x0, y0, x1, y0, x1, y1};
    return ParlToParl(rect, p);
}

bool Cy_VGTransform::ParlToRect(const double p[6], double x0, double y0, double x1, double y1)
{
    const double rect[6] = {x0, y0, x1, y0, x1, y1};
    return ParlToParl(p, rect);
}
