// Cy_Transform: the two-dimensional transform of the engine's drawing. It
// keeps its parameters (origin, rotation, translation, scale, skew, flip) and
// two 4x4 matrices built from them, the transform and its inverse, rebuilt
// whenever a parameter changes. Points are row vectors (x, y, 0, 1) on the
// left, so x' = m[0]x + m[4]y + m[12] and y' = m[1]x + m[5]y + m[13].
//
// Angles are whole degrees read from the five-decimal tables below; the
// rasteriser folds the same parameters into its own matrix with exact
// radians instead.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

extern const double _Cy_Sin[360];
extern const double _Cy_Cos[360];

// Cosine of a whole degree: _Cy_Cos[|a| mod 360].
double CyDegCos(int a);
// Sine of a whole degree, the remainder taken into 0..359 (-90 reads 270).
double CyDegSin(int a);

class Cy_Transform {
public:
    Cy_Transform();
    Cy_Transform(const Cy_Transform&) = default;
    Cy_Transform& operator=(const Cy_Transform&) = default;

    // Each setter rebuilds both matrices unless nothing changes.
    void SetOrigin(double x, double y);
    void SetRotate(double degrees);
    void SetTranslate(double x, double y);
    void SetScale(double x, double y);
    void SetSkew(int x, int y);
    void SetFlip(int x, int y);
    void ResetTransform() { InitTransform(); }

    void UpdateTransformMatrix();
    void UpdateInverseMatrix();
    void UpdateAllMatrix();

    double GetOriginX() const { return m_originX; }
    double GetOriginY() const { return m_originY; }
    double GetRotate() const { return m_rotate; }
    double GetTranslateX() const { return m_translateX; }
    double GetTranslateY() const { return m_translateY; }
    double GetScaleX() const { return m_scaleX; }
    double GetScaleY() const { return m_scaleY; }
    int GetSkewX() const { return m_skewX; }
    int GetSkewY() const { return m_skewY; }
    int GetFlipX() const { return m_flipX; }
    int GetFlipY() const { return m_flipY; }

    double* GetTransformMatrix() { return m_matrix; }
    double* GetInversedMatrix() { return m_inverse; }
    const double* GetTransformMatrix() const { return m_matrix; }
    const double* GetInversedMatrix() const { return m_inverse; }

    // A point through the transform matrix or through the inverse.
    void GetTransformedPoint(double& x, double& y) const;
    void GetInversedPoint(double& x, double& y) const;
    // Bounds of the four mapped corners of (left, top, right, bottom), in
    // place. The extremes start at 9999 and -9999, so an edge whose corners
    // all lie beyond them reports that limit.
    void GetTransformedBoundRect(double& left, double& top, double& right, double& bottom) const;
    // The same on point and rectangle values.
    const Cy_PointF GetTransformedPoint(const Cy_PointF& point) const;
    const Cy_PointF GetInversedPoint(const Cy_PointF& point) const;
    const Cy_RectF GetTransformedBoundRect(const Cy_RectF& rect) const;

    // 1 when the transform matrix is exactly the identity.
    int IsUnitMatrix() const;
    // 1 when a rotation, skew or scale is set (flips and translation aside).
    int IsNoTransformedExceptForTranslate() const;

    static void InitUnitMatrix(double* m, int n);
    static void CopyMatrix(const double* src, double* dst, int n);
    // out = a × b; out must be neither a nor b.
    static void MultiplyMatrix(const double* a, const double* b, double* out, int n);

protected:
    void InitTransform();

private:
    double m_originX = 0, m_originY = 0;
    double m_matrix[16];
    double m_inverse[16];
    double m_rotate = 0;
    double m_translateX = 0, m_translateY = 0;
    double m_scaleX = 1, m_scaleY = 1;
    int32_t m_skewX = 0, m_skewY = 0;
    int32_t m_flipX = 0, m_flipY = 0;
};
