// The transform's parameters, its two 4x4 matrices and the whole-degree
// sine and cosine tables they are built from.
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

#include <cmath>
#include <cstdlib>

// Builds a planar affine transform and its inverse from separate parameters, and maps points and
// rectangles through them. A setter stores its values and calls UpdateAllMatrix, which multiplies
// small step matrices into m_matrix and then derives m_inverse from that result, so the order of
// the two is fixed. The mapping methods read just the finished matrices and never the parameters.
// Rotation takes its sine and cosine from the two tables, indexed by whole degree, while skew
// calls std::tan.
const double _Cy_Sin[360] = {
    0.0, 0.01745, 0.0349, 0.05234, 0.06976, 0.08716, 0.10453, 0.12187,
    0.13917, 0.15643, 0.17365, 0.19081, 0.20791, 0.22495, 0.24192, 0.25882,
    0.27564, 0.29237, 0.30902, 0.32557, 0.34202, 0.35837, 0.37461, 0.39073,
    0.40674, 0.42262, 0.43837, 0.45399, 0.46947, 0.48481, 0.5, 0.51504,
    0.52992, 0.54464, 0.55919, 0.57358, 0.58779, 0.60182, 0.61566, 0.62932,
    0.64279, 0.65606, 0.66913, 0.682, 0.69466, 0.70711, 0.71934, 0.73135,
    0.74314, 0.75471, 0.76604, 0.77715, 0.78801, 0.79864, 0.80902, 0.81915,
    0.82904, 0.83867, 0.84805, 0.85717, 0.86603, 0.87462, 0.88295, 0.89101,
    0.89879, 0.90631, 0.91355, 0.9205, 0.92718, 0.93358, 0.93969, 0.94552,
    0.95106, 0.9563, 0.96126, 0.96593, 0.9703, 0.97437, 0.97815, 0.98163,
    0.98481, 0.98769, 0.99027, 0.99255, 0.99452, 0.99619, 0.99756, 0.99863,
    0.99939, 0.99985, 1.0, 0.99985, 0.99939, 0.99863, 0.99756, 0.99619,
    0.99452, 0.99255, 0.99027, 0.98769, 0.98481, 0.98163, 0.97815, 0.97437,
    0.9703, 0.96593, 0.96126, 0.9563, 0.95106, 0.94552, 0.93969, 0.93358,
    0.92718, 0.9205, 0.91355, 0.90631, 0.89879, 0.89101, 0.88295, 0.87462,
    0.86603, 0.85717, 0.84805, 0.83867, 0.82904, 0.81915, 0.80902, 0.79864,
    0.78801, 0.77715, 0.76604, 0.75471, 0.74314, 0.73135, 0.71934, 0.70711,
    0.69466, 0.682, 0.66913, 0.65606, 0.64279, 0.62932, 0.61566, 0.60182,
    0.58779, 0.57358, 0.55919, 0.54464, 0.52992, 0.51504, 0.5, 0.48481,
    0.46947, 0.45399, 0.43837, 0.42262, 0.40674, 0.39073, 0.37461, 0.35837,
    0.34202, 0.32557, 0.30902, 0.29237, 0.27564, 0.25882, 0.24192, 0.22495,
    0.20791, 0.19081, 0.17365, 0.15643, 0.13917, 0.12187, 0.10453, 0.08716,
    0.06976, 0.05234, 0.0349, 0.01745, 0.0, -0.01745, -0.0349, -0.05234,
    -0.06976, -0.08716, -0.10453, -0.12187, -0.13917, -0.15643, -0.17365, -0.19081,
    -0.20791, -0.22495, -0.24192, -0.25882, -0.27564, -0.29237, -0.30902, -0.32557,
    -0.34202, -0.35837, -0.37461, -0.39073, -0.40674, -0.42262, -0.43837, -0.45399,
    -0.46947, -0.48481, -0.5, -0.51504, -0.52992, -0.54464, -0.55919, -0.57358,
    -0.58779, -0.60182, -0.61566, -0.62932, -0.64279, -0.65606, -0.66913, -0.682,
    -0.69466, -0.70711, -0.71934, -0.73135, -0.74314, -0.75471, -0.76604, -0.77715,
    -0.78801, -0.79864, -0.80902, -0.81915, -0.82904, -0.83867, -0.84805, -0.85717,
    -0.86603, -0.87462, -0.88295, -0.89101, -0.89879, -0.90631, -0.91355, -0.9205,
    -0.92718, -0.93358, -0.93969, -0.94552, -0.95106, -0.9563, -0.96126, -0.96593,
    -0.9703, -0.97437, -0.97815, -0.98163, -0.98481, -0.98769, -0.99027, -0.99255,
    -0.99452, -0.99619, -0.99756, -0.99863, -0.99939, -0.99985, -1.0, -0.99985,
    -0.99939, -0.99863, -0.99756, -0.99619, -0.99452, -0.99255, -0.99027, -0.98769,
    -0.98481, -0.98163, -0.97815, -0.97437, -0.9703, -0.96593, -0.96126, -0.9563,
    -0.95106, -0.94552, -0.93969, -0.93358, -0.92718, -0.9205, -0.91355, -0.90631,
    -0.89879, -0.89101, -0.88295, -0.87462, -0.86603, -0.85717, -0.84805, -0.83867,
    -0.82904, -0.81915, -0.80902, -0.79864, -0.78801, -0.77715, -0.76604, -0.75471,
    -0.74314, -0.73135, -0.71934, -0.70711, -0.69466, -0.682, -0.66913, -0.65606,
    -0.64279, -0.62932, -0.61566, -0.60182, -0.58779, -0.57358, -0.55919, -0.54464,
    -0.52992, -0.51504, -0.5, -0.48481, -0.46947, -0.45399, -0.43837, -0.42262,
    -0.40674, -0.39073, -0.37461, -0.35837, -0.34202, -0.32557, -0.30902, -0.29237,
    -0.27564, -0.25882, -0.24192, -0.22495, -0.20791, -0.19081, -0.17365, -0.15643,
    -0.13917, -0.12187, -0.10453, -0.08716, -0.06976, -0.05234, -0.0349, -0.01745,
};

// Kept as its own table, not as the sine table shifted by 90: entry 1 here is 0.99984 while
// _Cy_Sin[91] is 0.99985, so reading one for the other would change matrices in the last decimal.
const double _Cy_Cos[360] = {
    1.0, 0.99984, 0.99939, 0.99863, 0.99756, 0.99619, 0.99452, 0.99255,
    0.99027, 0.98769, 0.98481, 0.98163, 0.97815, 0.97437, 0.9703, 0.96593,
    0.96126, 0.9563, 0.95106, 0.94552, 0.93969, 0.93358, 0.92718, 0.9205,
    0.91355, 0.90631, 0.89879, 0.89101, 0.88295, 0.87462, 0.86603, 0.85717,
    0.84805, 0.83867, 0.82904, 0.81915, 0.80902, 0.79864, 0.78801, 0.77715,
    0.76604, 0.75471, 0.74314, 0.73135, 0.71934, 0.70711, 0.69466, 0.682,
    0.66913, 0.65606, 0.64279, 0.62932, 0.61566, 0.60182, 0.58779, 0.57358,
    0.55919, 0.54464, 0.52992, 0.51504, 0.5, 0.48481, 0.46947, 0.45399,
    0.43837, 0.42262, 0.40674, 0.39073, 0.37461, 0.35837, 0.34202, 0.32557,
    0.30902, 0.29237, 0.27564, 0.25882, 0.24192, 0.22495, 0.20791, 0.19081,
    0.17365, 0.15643, 0.13917, 0.12187, 0.10453, 0.08716, 0.06976, 0.05234,
    0.0349, 0.01745, 0.0, -0.01745, -0.0349, -0.05234, -0.06976, -0.08716,
    -0.10453, -0.12187, -0.13917, -0.15643, -0.17365, -0.19081, -0.20791, -0.22495,
    -0.24192, -0.25882, -0.27564, -0.29237, -0.30902, -0.32557, -0.34202, -0.35837,
    -0.37461, -0.39073, -0.40674, -0.42262, -0.43837, -0.45399, -0.46947, -0.48481,
    -0.5, -0.51504, -0.52992, -0.54464, -0.55919, -0.57358, -0.58779, -0.60182,
    -0.61566, -0.62932, -0.64279, -0.65606, -0.66913, -0.682, -0.69466, -0.70711,
    -0.71934, -0.73135, -0.74314, -0.75471, -0.76604, -0.77715, -0.78801, -0.79864,
    -0.80902, -0.81915, -0.82904, -0.83867, -0.84805, -0.85717, -0.86603, -0.87462,
    -0.88295, -0.89101, -0.89879, -0.90631, -0.91355, -0.9205, -0.92718, -0.93358,
    -0.93969, -0.94552, -0.95106, -0.9563, -0.96126, -0.96593, -0.9703, -0.97437,
    -0.97815, -0.98163, -0.98481, -0.98769, -0.99027, -0.99255, -0.99452, -0.99619,
    -0.99756, -0.99863, -0.99939, -0.99985, -1.0, -0.99985, -0.99939, -0.99863,
    -0.99756, -0.99619, -0.99452, -0.99255, -0.99027, -0.98769, -0.98481, -0.98163,
    -0.97815, -0.97437, -0.9703, -0.96593, -0.96126, -0.9563, -0.95106, -0.94552,
    -0.93969, -0.93358, -0.92718, -0.9205, -0.91355, -0.90631, -0.89879, -0.89101,
    -0.88295, -0.87462, -0.86603, -0.85717, -0.84805, -0.83867, -0.82904, -0.81915,
    -0.80902, -0.79864, -0.78801, -0.77715, -0.76604, -0.75471, -0.74314, -0.73135,
    -0.71934, -0.70711, -0.69466, -0.682, -0.66913, -0.65606, -0.64279, -0.62932,
    -0.61566, -0.60182, -0.58779, -0.57358, -0.55919, -0.54464, -0.52992, -0.51504,
    -0.5, -0.48481, -0.46947, -0.45399, -0.43837, -0.42262, -0.40674, -0.39073,
    -0.37461, -0.35837, -0.34202, -0.32557, -0.30902, -0.29237, -0.27564, -0.25882,
    -0.24192, -0.22495, -0.20791, -0.19081, -0.17365, -0.15643, -0.13917, -0.12187,
    -0.10453, -0.08716, -0.06976, -0.05234, -0.0349, -0.01745, 0.0, 0.01745,
    0.0349, 0.05234, 0.06976, 0.08716, 0.10453, 0.12187, 0.13917, 0.15643,
    0.17365, 0.19081, 0.20791, 0.22495, 0.24192, 0.25882, 0.27564, 0.29237,
    0.30902, 0.32557, 0.34202, 0.35837, 0.37461, 0.39073, 0.40674, 0.42262,
    0.43837, 0.45399, 0.46947, 0.48481, 0.5, 0.51504, 0.52992, 0.54464,
    0.55919, 0.57358, 0.58779, 0.60182, 0.61566, 0.62932, 0.64279, 0.65606,
    0.66913, 0.682, 0.69466, 0.70711, 0.71934, 0.73135, 0.74314, 0.75471,
    0.76604, 0.77715, 0.78801, 0.79864, 0.80902, 0.81915, 0.82904, 0.83867,
    0.84805, 0.85717, 0.86603, 0.87462, 0.88295, 0.89101, 0.89879, 0.90631,
    0.91355, 0.9205, 0.92718, 0.93358, 0.93969, 0.94552, 0.95106, 0.9563,
    0.96126, 0.96593, 0.9703, 0.97437, 0.97815, 0.98163, 0.98481, 0.98769,
    0.99027, 0.99255, 0.99452, 0.99619, 0.99756, 0.99863, 0.99939, 0.99984,
};

double CyDegCos(int a)
{
    // Cosine is even, so dropping the sign is enough to get a valid index: -90 reads entry 90,
    // which is 0. Widening first keeps the absolute value of the most negative int defined.
    return _Cy_Cos[std::llabs(int64_t(a)) % 360];
}

double CyDegSin(int a)
{
    // Sine is odd, so the sign has to survive. The C++ remainder follows the dividend, which
    // leaves -359..359 here: -450 gives -90, and adding 360 reads entry 270, which is -1.
    int64_t index = int64_t(a) % 360;
    if (index < 0)
        index += 360;
    return _Cy_Sin[index];
}

namespace {

// The skew's tangent uses pi at single precision, as the angles were always
// drawn with it.
constexpr double kPi = 3.1415927410125732;

// The rotation angle as a whole degree, reduced so that huge or undefined
// angles stay convertible.
int WholeDegrees(double degrees)
{
    // NaN and the infinities count as no rotation; converting them to int would be undefined.
    if (!std::isfinite(degrees))
        return 0;
    // Truncation drops the fraction towards zero and fmod keeps the sign, so 725.9 becomes 5 and
    // -45.7 becomes -45. Reducing before the cast keeps the value inside the range of int.
    return int(std::fmod(std::trunc(degrees), 360.0));
}

// m = m × step.
void Apply(double m[16], const double step[16])
{
    // Points are row vectors, so a step multiplied on the right acts after everything already in
    // m. The product needs its own buffer because MultiplyMatrix still reads m while it writes the
    // result.
    double out[16];
    Cy_Transform::MultiplyMatrix(m, step, out, 4);
    Cy_Transform::CopyMatrix(out, m, 4);
}

void Translate(double m[16], double x, double y)
{
    // The offsets sit in the bottom row, where the constant 1 of the point (x, y, 0, 1) picks them
    // up. Steps applied later therefore scale or turn this offset as well.
    double step[16];
    Cy_Transform::InitUnitMatrix(step, 4);
    step[12] = x;
    step[13] = y;
    Apply(m, step);
}

void Rotate(double m[16], int a)
{
    // With this sign layout 90 degrees takes (1, 0) to (0, 1): x' is the cosine, 0, and y' is
    // step[1], the sine, 1.
    double step[16];
    Cy_Transform::InitUnitMatrix(step, 4);
    step[0] = CyDegCos(a);
    step[1] = CyDegSin(a);
    step[4] = -CyDegSin(a);
    step[5] = CyDegCos(a);
    Apply(m, step);
}

void Scale(double m[16], double x, double y)
{
    // The factors act about the current zero point, which is why callers first move the origin
    // there.
    double step[16];
    Cy_Transform::InitUnitMatrix(step, 4);
    step[0] = x;
    step[5] = y;
    Apply(m, step);
}

// Doubles, so that negating the most negative angle stays defined.
void Skew(double m[16], double x, double y)
{
    double step[16];
    Cy_Transform::InitUnitMatrix(step, 4);
    // The x angle shifts x in proportion to y, and the y angle shifts y in proportion to x. Both
    // go into one step and so both use the unskewed coordinates; two successive steps would give a
    // different matrix when both angles are set.
    step[4] = std::tan(x / 180.0 * kPi);
    step[1] = std::tan(y / 180.0 * kPi);
    Apply(m, step);
}

// Flip x mirrors y (and z); flip y mirrors x (and z).
void Mirror(double m[16], int entry)
{
    // entry is the index of a diagonal element: 5 negates y and 0 negates x. Negating z too makes
    // the step a half turn about the remaining axis, and a second mirror brings element 10 back to
    // 1.
    double step[16];
    Cy_Transform::InitUnitMatrix(step, 4);
    step[entry] = -1;
    step[10] = -1;
    Apply(m, step);
}

void Map(const double m[16], double& x, double& y)
{
    // The new x waits in nx because the y line still needs the old one. For the same reason x and
    // y must be two different variables.
    const double nx = m[0] * x + m[4] * y + m[12];
    y = m[1] * x + m[5] * y + m[13];
    x = nx;
}

}  // namespace

Cy_Transform::Cy_Transform()
{
    // The matrix arrays have no initialisers in the class, so without this call they would hold
    // indeterminate values until the first setter that changes something.
    InitTransform();
}

void Cy_Transform::InitTransform()
{
    // Also the body of ResetTransform. These defaults describe the identity, so both matrices can
    // be set directly instead of being rebuilt.
    m_originX = m_originY = 0;
    m_rotate = 0;
    m_translateX = m_translateY = 0;
    m_scaleX = m_scaleY = 1;
    m_skewX = m_skewY = 0;
    m_flipX = m_flipY = 0;
    InitUnitMatrix(m_matrix, 4);
    InitUnitMatrix(m_inverse, 4);
}

void Cy_Transform::SetOrigin(double x, double y)
{
    // The origin is the fixed point of flip, skew, scale and rotation. With none of those set, the
    // moves to and from it cancel.
    if (x == m_originX && y == m_originY)
        return;
    m_originX = x;
    m_originY = y;
    UpdateAllMatrix();
}

void Cy_Transform::SetRotate(double degrees)
{
    // The angle is stored as given, fraction included, so GetRotate returns 30.7 although the
    // matrix is built for 30.
    if (degrees == m_rotate)
        return;
    m_rotate = degrees;
    UpdateAllMatrix();
}

void Cy_Transform::SetTranslate(double x, double y)
{
    // The translation is applied after scale and rotation, so it is in output units: a shift of 5
    // stays 5 under a scale of 2.
    if (x == m_translateX && y == m_translateY)
        return;
    m_translateX = x;
    m_translateY = y;
    UpdateAllMatrix();
}

void Cy_Transform::SetScale(double x, double y)
{
    // Zero is accepted and makes the matrix singular, which sends UpdateInverseMatrix to its
    // step-by-step branch. A negative factor mirrors that axis without touching the flip settings.
    if (x == m_scaleX && y == m_scaleY)
        return;
    m_scaleX = x;
    m_scaleY = y;
    UpdateAllMatrix();
}

void Cy_Transform::SetSkew(int x, int y)
{
    if (x == m_skewX && y == m_skewY)
        return;
    m_skewX = x;
    m_skewY = y;
    UpdateAllMatrix();
}

void Cy_Transform::SetFlip(int x, int y)
{
    // Only the value 1 switches a flip on. Other values are stored and returned by the getters but
    // leave the matrix unflipped.
    if (x == m_flipX && y == m_flipY)
        return;
    m_flipX = x;
    m_flipY = y;
    UpdateAllMatrix();
}

void Cy_Transform::UpdateAllMatrix()
{
    // The inverse is computed from m_matrix, so the transform has to be rebuilt first; the other
    // order would invert the previous transform.
    UpdateTransformMatrix();
    UpdateInverseMatrix();
}

void Cy_Transform::UpdateTransformMatrix()
{
    // The order of steps defines the result: to the origin, flips, skew, scale, rotation,
    // translation, back from the origin. With origin (10, 10), scale 2 and translation (5, 0), the
    // point (15, 10) goes to (5, 0), (10, 0), (15, 0) and finally (25, 10).
    double* m = m_matrix;
    InitUnitMatrix(m, 4);
    Translate(m, -m_originX, -m_originY);
    if (m_flipX == 1)
        Mirror(m, 5);
    if (m_flipY == 1)
        Mirror(m, 0);
    if (m_skewX != 0 || m_skewY != 0)
        Skew(m, m_skewX, m_skewY);
    if (m_scaleX != 1 || m_scaleY != 1)
        Scale(m, m_scaleX, m_scaleY);
    // An angle such as 0.5 passes this test but truncates to 0, and the step is then the identity.
    if (m_rotate != 0)
        Rotate(m, WholeDegrees(m_rotate));
    if (m_translateX != 0 || m_translateY != 0)
        Translate(m, m_translateX, m_translateY);
    Translate(m, m_originX, m_originY);
}

// The inverse of the transform matrix itself, so that a point mapped forth
// and back is the point: undoing the steps one by one does not give it
// (the tables' sine and cosine are not exactly on the circle, and a skew
// on both axes is no product of the two skews undone). A matrix with no
// inverse (a zero scale) keeps the steps undone one by one.
void Cy_Transform::UpdateInverseMatrix()
{
    const double* f = m_matrix;
    // Determinant of the upper-left 2x2 block, the part that mixes x and y. Element 10 stands
    // apart from it, being 1 or, after a single mirror, -1.
    const double det = f[0] * f[5] - f[1] * f[4];
    if (det != 0 && std::isfinite(det) && f[10] != 0) {
        double* m = m_inverse;
        InitUnitMatrix(m, 4);
        // The 2x2 block is inverted by swapping its diagonal, negating the other two and dividing
        // by the determinant.
        m[0] = f[5] / det;
        m[1] = -f[1] / det;
        m[4] = -f[4] / det;
        m[5] = f[0] / det;
        m[10] = 1 / f[10];
        // The offset is the negated forward offset sent through the inverted block. For scale 2
        // and x offset 10 with the origin at 0, det is 4, m[0] is 0.5 and m[12] is -20 / 4 = -5; x
        // = 3 maps to 16 and back to 8 - 5 = 3.
        m[12] = (f[4] * f[13] - f[5] * f[12]) / det;
        m[13] = (f[1] * f[12] - f[0] * f[13]) / det;
        // A tiny but nonzero determinant can still overflow the quotients. The entries written so
        // far are then dropped, as the branch below starts again from the identity.
        if (std::isfinite(m[0]) && std::isfinite(m[1]) && std::isfinite(m[4]) && std::isfinite(m[5]) &&
            std::isfinite(m[12]) && std::isfinite(m[13]))
            return;
    }
    // The forward steps in reverse order, each with its opposite. The forward chain ends by adding
    // the origin, so this one begins by subtracting it, and it ends by adding it back.
    double* m = m_inverse;
    InitUnitMatrix(m, 4);
    Translate(m, -m_originX, -m_originY);
    if (m_translateX != 0 || m_translateY != 0)
        Translate(m, -m_translateX, -m_translateY);
    if (m_rotate != 0)
        Rotate(m, -WholeDegrees(m_rotate));
    if (m_scaleX != 1 || m_scaleY != 1)
        Scale(m, 1 / m_scaleX, 1 / m_scaleY);
    if (m_skewX != 0 || m_skewY != 0)
        Skew(m, -double(m_skewX), -double(m_skewY));
    // A mirror is its own inverse, so only the order of the two flips is reversed.
    if (m_flipY == 1)
        Mirror(m, 0);
    if (m_flipX == 1)
        Mirror(m, 5);
    Translate(m, m_originX, m_originY);
}

void Cy_Transform::GetTransformedPoint(double& x, double& y) const
{
    Map(m_matrix, x, y);
}

void Cy_Transform::GetInversedPoint(double& x, double& y) const
{
    Map(m_inverse, x, y);
}

void Cy_Transform::GetTransformedBoundRect(double& left, double& top, double& right, double& bottom) const
{
    // The corners are copied out before anything is assigned, because the four parameters serve as
    // both input and output. At 90 degrees about (0, 0) the rectangle (0, 0, 10, 20) becomes (-20,
    // 0, 0, 10).
    const double xs[4] = {left, right, left, right};
    const double ys[4] = {top, top, bottom, bottom};
    double minX = 9999, minY = 9999, maxX = -9999, maxY = -9999;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        Map(m_matrix, x, y);
        // Both ends are tested for each corner, since rotation or mirroring can make any corner
        // the extreme one. A NaN coordinate fails every comparison and leaves the limits as they
        // were.
        if (x <= minX) minX = x;
        if (y <= minY) minY = y;
        if (x >= maxX) maxX = x;
        if (y >= maxY) maxY = y;
    }
    left = minX;
    top = minY;
    right = maxX;
    bottom = maxY;
}

const Cy_PointF Cy_Transform::GetTransformedPoint(const Cy_PointF& point) const
{
    Cy_PointF out = point;
    Map(m_matrix, out.x, out.y);
    return out;
}

const Cy_PointF Cy_Transform::GetInversedPoint(const Cy_PointF& point) const
{
    Cy_PointF out = point;
    Map(m_inverse, out.x, out.y);
    return out;
}

const Cy_RectF Cy_Transform::GetTransformedBoundRect(const Cy_RectF& rect) const
{
    Cy_RectF out = rect;
    // The edges of the copy are passed by reference, so the four-value overload fills in out and
    // the caller's rectangle stays unchanged.
    GetTransformedBoundRect(out.left, out.top, out.right, out.bottom);
    return out;
}

int Cy_Transform::IsUnitMatrix() const
{
    // Indexes 0, 5, 10 and 15 are the diagonal. The comparison is exact, with no tolerance, and
    // looks at the matrix alone: a rotation of 360 reduces to 0 degrees and still answers 1.
    for (int i = 0; i < 16; ++i)
        if (m_matrix[i] != (i % 5 == 0 ? 1.0 : 0.0))
            return 0;
    return 1;
}

int Cy_Transform::IsNoTransformedExceptForTranslate() const
{
    // Looks at the parameters, not the matrix, so a rotation of 360 answers 1 here although
    // IsUnitMatrix also answers 1. A flip on its own answers 0, so 0 does not mean that the
    // transform is a pure translation.
    return (m_rotate != 0 || m_skewX != 0 || m_skewY != 0 || m_scaleX != 1 || m_scaleY != 1) ? 1 : 0;
}

void Cy_Transform::InitUnitMatrix(double* m, int n)
{
    // In a row-major n by n array the diagonal elements lie n + 1 apart. The caller provides room
    // for n * n values.
    for (int i = 0; i < n * n; ++i)
        m[i] = (i % (n + 1) == 0) ? 1 : 0;
}

void Cy_Transform::CopyMatrix(const double* src, double* dst, int n)
{
    for (int i = 0; i < n * n; ++i)
        dst[i] = src[i];
}

void Cy_Transform::MultiplyMatrix(const double* a, const double* b, double* out, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Summed in a local, so out is written once per element and needs no clearing
            // beforehand.
            double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += a[i * n + k] * b[k * n + j];
            out[i * n + j] = sum;
        }
}
