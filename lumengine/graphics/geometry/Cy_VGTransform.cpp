// The user-to-device matrix: classification, point and rectangle mapping,
// inversion, products and the quad mappings; and the transform stack.
#include "lumengine/graphics/geometry/Cy_VGTransform.h"

#include "lummem/CyMem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace lumrt {

namespace {

// Point and rectangle mapping branch on the stored kind instead of inspecting the matrix, so the
// kind has to match the nine entries before anything is mapped. Products end in Normalize, which
// brings the two back in step; Invert and SquareToQuad write entries only, and QuadToQuad chains
// them and lets its closing Multiply classify the result. The stack at the end keeps whole
// matrices, kind included, in one raw block that it moves bytewise.
constexpr double kSnap = 1e-14;
constexpr double kSqrtHalf = 0.7071067811865476;

void SnapTo(double& v, double target)
{
    if (std::fabs(v - target) < kSnap)
        v = target;
}

bool IsWhole(double v)
{
    return v == std::floor(v);
}

// Device rectangles are int32; a mapped coordinate past that range (or not
// a number) must not reach the conversion, whose result would be undefined.
int32_t ClampToInt32(double v)
{
    // Written as a negation so that NaN, which fails every comparison, lands in this branch too
    // and becomes 0.
    if (!(v > -2147483648.0))
        return v != v ? 0 : INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

// The rows of a matrix as a plain 3 x 3 array, for the products.
void ToRows(const Cy_VGTransform& t, double m[3][3])
{
    const double rows[3][3] = {{t.sx, t.shy, t.w0}, {t.shx, t.sy, t.w1}, {t.tx, t.ty, t.w2}};
    std::memcpy(m, rows, sizeof(rows));
}

void FromRows(Cy_VGTransform& t, const double m[3][3])
{
    t.sx = m[0][0], t.shy = m[0][1], t.w0 = m[0][2];
    t.shx = m[1][0], t.sy = m[1][1], t.w1 = m[1][2];
    t.tx = m[2][0], t.ty = m[2][1], t.w2 = m[2][2];
}

void Product(const Cy_VGTransform& a, const Cy_VGTransform& b, Cy_VGTransform& out)
{
    // All nine sums go to a local array before out is written, because Multiply and PreMultiply
    // pass the same matrix as operand and result.
    double ma[3][3], mb[3][3], mc[3][3];
    ToRows(a, ma);
    ToRows(b, mb);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            mc[r][c] = ma[r][0] * mb[0][c] + ma[r][1] * mb[1][c] + ma[r][2] * mb[2][c];
    FromRows(out, mc);
}

}  // namespace

void Cy_VGTransform::Normalize()
{
    // Snapping comes first because the tests below compare exactly: an sx of 1 + 1e-15 left by a
    // rotation and its inverse would otherwise miss the identity and translation kinds.
    SnapTo(sx, 1), SnapTo(sy, 1), SnapTo(w2, 1);
    SnapTo(shy, 0), SnapTo(shx, 0), SnapTo(tx, 0), SnapTo(ty, 0), SnapTo(w0, 0), SnapTo(w1, 0);

    // The order of the tests matters, each relying on what the earlier ones ruled out. Equal
    // negative scales go to kind 6 because ScaleLength multiplies by sx directly for kinds 3 and 4
    // and would return a negative length. For example, sx = sy = 2 with tx = 0.5 and ty = 0 gives
    // kind 4.
    if (w0 != 0 || w1 != 0 || w2 != 1)
        kind = 7;
    else if (sx == 1 && shy == 0 && shx == 0 && sy == 1)
        kind = (tx == 0 && ty == 0) ? 0 : (IsWhole(tx) && IsWhole(ty)) ? 1 : 2;
    else if (shy != 0 || shx != 0)
        kind = 6;
    else if (sx != sy)
        kind = 5;
    else if (sx < 0)
        kind = 6;
    else
        kind = (IsWhole(tx) && IsWhole(ty) && IsWhole(sx)) ? 3 : 4;
}

void Cy_VGTransform::TransformPoint(double& x, double& y) const
{
    switch (kind) {
    case 0:
        return;
    case 1:
    case 2:
        x += tx;
        y += ty;
        return;
    case 3:
    case 4:
    case 5:
        x = sx * x + tx;
        y = sy * y + ty;
        return;
    case 6: {
        // The new x waits in a local because the y formula still needs the old one.
        const double nx = sx * x + shx * y + tx;
        y = shy * x + sy * y + ty;
        x = nx;
        return;
    }
    case 7: {
        const double w = w0 * x + w1 * y + w2;
        // A point whose w is practically zero has no finite image; it is sent to the origin
        // instead of being divided.
        if (std::fabs(w) > kSnap) {
            const double nx = (sx * x + shx * y + tx) / w;
            y = (shy * x + sy * y + ty) / w;
            x = nx;
        } else {
            x = 0;
            y = 0;
        }
        return;
    }
    default:
        return;
    }
}

void Cy_VGTransform::CornerBox(const Cy_Rect& src, double& minX, double& minY, double& maxX,
                               double& maxY) const
{
    double xs[4] = {double(src.left), double(src.right), double(src.right), double(src.left)};
    double ys[4] = {double(src.top), double(src.bottom), double(src.top), double(src.bottom)};
    // Axis-parallel kinds keep the rectangle a rectangle: two corners tell
    // it. A mirrored axis swaps them, hence the min and max all the same.
    const int corners = kind <= 5 ? 2 : 4;
    for (int i = 0; i < corners; ++i)
        TransformPoint(xs[i], ys[i]);
    minX = *std::min_element(xs, xs + corners);
    maxX = *std::max_element(xs, xs + corners);
    minY = *std::min_element(ys, ys + corners);
    maxY = *std::max_element(ys, ys + corners);
}

void Cy_VGTransform::TransformRectOuter(const Cy_Rect& src, Cy_Rect& dst) const
{
    if (kind < 0 || kind > 7)
        return;
    double minX, minY, maxX, maxY;
    CornerBox(src, minX, minY, maxX, maxY);
    dst.left = ClampToInt32(std::trunc(minX));
    dst.top = ClampToInt32(std::trunc(minY));
    dst.right = ClampToInt32(std::ceil(maxX));
    dst.bottom = ClampToInt32(std::ceil(maxY));
}

void Cy_VGTransform::TransformRectInner(const Cy_Rect& src, Cy_Rect& dst) const
{
    if (kind < 0 || kind > 7)
        return;
    double minX, minY, maxX, maxY;
    CornerBox(src, minX, minY, maxX, maxY);
    // Edges from 1.2 to 4.7 become 2 and 4. A span inside one pixel comes out reversed, 1.2 to 1.8
    // giving left 2 and right 1, so the result can be empty.
    dst.left = ClampToInt32(std::ceil(minX));
    dst.top = ClampToInt32(std::ceil(minY));
    dst.right = ClampToInt32(std::trunc(maxX));
    dst.bottom = ClampToInt32(std::trunc(maxY));
}

double Cy_VGTransform::ScaleLength(double d) const
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
        return d;
    case 3:
    case 4:
        return d * sx;
    case 5:
        // The root mean square of the two scales: sx = 3 and sy = 4 turn a length of 1 into 5 *
        // 0.7071, about 3.54.
        return d * std::sqrt(sx * sx + sy * sy) * kSqrtHalf;
    default: {
        // Measures how far the unit square's diagonal is stretched. Its own length is the square
        // root of 2, which kSqrtHalf divides out, so a pure rotation returns d.
        double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
        TransformPoint(x0, y0);
        TransformPoint(x1, y1);
        return d * std::hypot(x1 - x0, y1 - y0) * kSqrtHalf;
    }
    }
}

void Cy_VGTransform::SetZero()
{
    sx = shy = w0 = shx = sy = w1 = tx = ty = w2 = 0;
}

bool Cy_VGTransform::Invert()
{
    const double det = sx * (sy * w2 - w1 * ty) + shx * (w0 * ty - shy * w2) + tx * (shy * w1 - w0 * sy);
    if (det == 0) {
        SetZero();
        return false;
    }
    double m[3][3], inv[3][3];
    ToRows(*this, m);
    // The inverse is the adjugate (the transposed cofactors) over det.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Taking the other two rows and columns cyclically gives each cofactor its sign
            // without a separate factor of -1; r and c are swapped here, which does the
            // transposing.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3;
            const int c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    FromRows(*this, inv);
    return true;
}

void Cy_VGTransform::Multiply(const Cy_VGTransform& other)
{
    Product(*this, other, *this);
    Normalize();
}

void Cy_VGTransform::PreMultiply(const Cy_VGTransform& other)
{
    Product(other, *this, *this);
    Normalize();
}

bool Cy_VGTransform::SquareToQuad(const double q[8])
{
    const double x0 = q[0], y0 = q[1], x1 = q[2], y1 = q[3], x2 = q[4], y2 = q[5], x3 = q[6], y3 = q[7];
    const double dx = x0 - x1 + x2 - x3;
    const double dy = y0 - y1 + y2 - y3;
    // Both sums vanish exactly when the quad is a parallelogram, and then no perspective is
    // needed. The quad (0,0), (2,0), (2,1), (0,1) gives sx = 2 and sy = 1 with no shear.
    if (dx == 0 && dy == 0) {
        sx = x1 - x0, shy = y1 - y0, w0 = 0;
        shx = x2 - x1, sy = y2 - y1, w1 = 0;
        tx = x0, ty = y0, w2 = 1;
        return true;
    }
    const double dx1 = x1 - x2, dy1 = y1 - y2, dx2 = x3 - x2, dy2 = y3 - y2;
    const double den = dx1 * dy2 - dx2 * dy1;
    if (den == 0) {
        SetZero();
        return false;
    }
    // u and v become w0 and w1. Corner (1,0) then has w = 1 + u and an x numerator of x1 * (1 +
    // u), so the division lands exactly on x1.
    const double u = (dx * dy2 - dy * dx2) / den;
    const double v = (dy * dx1 - dx * dy1) / den;
    sx = x1 - x0 + u * x1, shy = y1 - y0 + u * y1, w0 = u;
    shx = x3 - x0 + v * x3, sy = y3 - y0 + v * y3, w1 = v;
    tx = x0, ty = y0, w2 = 1;
    return true;
}

// Goes from the source quad back to the unit square, then on to the target. The matrix is
// overwritten from the first step, so after a false answer the previous mapping is gone.
bool Cy_VGTransform::QuadToQuad(const double src[8], const double dst[8])
{
    if (!SquareToQuad(src))
        return false;
    // A source quad whose corners lie on one line maps the square onto a
    // segment; it has no inverse, and the all-zero result is no mapping.
    if (!Invert())
        return false;
    Cy_VGTransform toDst;
    if (!toDst.SquareToQuad(dst))
        return false;
    // Also sets the kind, which has been stale since SquareToQuad and Invert.
    Multiply(toDst);
    return true;
}

bool Cy_VGTransform::RectToQuad(double x1, double y1, double x2, double y2, const double dst[8])
{
    // Corners follow the unit square's order (0,0), (1,0), (1,1), (0,1); another order would turn
    // or mirror the mapping.
    const double src[8] = {x1, y1, x2, y1, x2, y2, x1, y2};
    return QuadToQuad(src, dst);
}

Cy_VGTransformStack::~Cy_VGTransformStack()
{
    if (elements)
        CyMemFree(elements);
}

int Cy_VGTransformStack::Reserve(int n)
{
    if (n <= capacity)
        return 1;
    int grown = capacity * 2;
    // From an empty stack a request for 1 yields 4, and the fifth element then doubles that to 8.
    if (grown < n)
        grown = (n + 3) & ~3;
    auto* block = static_cast<Cy_VGTransform*>(CyMemAlloc(size_t(grown) * sizeof(Cy_VGTransform)));
    if (!block)
        return 0;
    // The old block is released only after its elements are copied and the new one is in hand, so
    // a failed allocation leaves the stack usable.
    if (count > 0)
        std::memcpy(static_cast<void*>(block), elements, size_t(count) * sizeof(Cy_VGTransform));
    if (elements)
        CyMemFree(elements);
    elements = block;
    capacity = grown;
    return 1;
}

int Cy_VGTransformStack::Push(const Cy_VGTransform& t)
{
    // The first test keeps count + 1 from overflowing.
    if (count == INT32_MAX || !Reserve(count + 1))
        return -1;
    new (&elements[count]) Cy_VGTransform(t);
    return count++;
}

int Cy_VGTransformStack::RemoveAt(int index, int n)
{
    if (index < 0 || index > count)
        return 0;
    // With 5 elements, index 3 and n = 10, n becomes 2. An index equal to count leaves 0 and
    // removes nothing, as does a negative n.
    n = std::min(n, count - index);
    if (n <= 0)
        return 0;
    // The ranges can overlap when the tail slides down, hence memmove. Capacity stays as it was.
    std::memmove(static_cast<void*>(elements + index), elements + index + n,
                 size_t(count - index - n) * sizeof(Cy_VGTransform));
    count -= n;
    return 1;
}

}  // namespace lumrt
