// The five transition effects: one frame from the before snapshot to the
// after snapshot at progress p, drawn in the canvas's coordinates with the
// snapshots' top-left corners at the canvas origin.
//
//   fade    the before snapshot at falling alpha, the after one at rising
//   wipe    the after snapshot uncovered from the named edge
//   slide   the after snapshot enters from the named side, pushing the
//           before one out
//   flip3d  the picture turns about its centre line, narrowing to a line at
//           half way and opening again on the after snapshot
//   cube3d  the two snapshots are two faces of a turning cube
//
// The 3D effects map a snapshot onto a quadrilateral with the projective
// matrix that takes its rectangle there; the nearer edge is drawn taller by
// k times its distance from the centre, k the tangent of 5 degrees.
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPerspective = 0.0874886635;  // tan(0.0872664625), ten digits

using Quad = std::array<double, 8>;

uint8_t AlphaOf(double fraction)
{
    const double value = std::trunc(fraction * 255);
    return uint8_t(std::clamp(std::isnan(value) ? 0.0 : value, 0.0, 255.0));
}

int32_t Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    return int32_t(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

void FillSnapshot(Cy_Painter& painter, Cy_CanvasOwnBitmap* snapshot)
{
    if (snapshot)
        CyRenderCanvasBitmap(painter, *snapshot, Cy_VGRect{0, 0, snapshot->width, snapshot->height});
}

// The 3D kind of a direction: "right" 2, "top" 1, "bottom" 3, else 0.
int KindOf(const Cy_XString& direction)
{
    const char* text = direction.GetString();
    if (std::strcmp(text, "right") == 0)
        return 2;
    if (std::strcmp(text, "top") == 0)
        return 1;
    if (std::strcmp(text, "bottom") == 0)
        return 3;
    return 0;
}

// Draws the snapshot mapped onto the quad (corners of (0,0), (w,0), (w,h),
// (0,h) in that order), with the canvas's opacity and bilinear sampling.
void DrawOnQuad(Cy_Canvas& canvas, Cy_Painter& painter, Cy_CanvasOwnBitmap* snapshot, const Quad& quad)
{
    Cy_PainterContext* context = painter.GetCurrentRasterizer();
    if (!snapshot || !context || snapshot->width <= 0 || snapshot->height <= 0)
        return;
    Cy_VGTransform mapping;
    if (!mapping.SetRectToQuad(0, 0, snapshot->width, snapshot->height, quad.data()))
        return;  // collapsed to a line: nothing shows
    const int32_t filter = painter.GetImageFilter();
    painter.EnableBilinearFilter(true);
    context->PushMatrix();
    context->matrix.PreMultiply(mapping);
    Cy_TransitionAnimation::DrawSnapshot(canvas, painter, snapshot);
    context->PopMatrix();
    painter.EnableBilinearFilter(filter == 2);
}

// The quad of kind 0 re-expressed for the other kinds: 2 mirrors x, 1
// turns the construction onto the vertical axis, 3 mirrors that in y. The
// corner order stays that of the snapshot's corners.
Quad ForKind(const Quad& q, int kind, double w, double h)
{
    auto at = [&q](int i) { return std::array<double, 2>{q[size_t(2 * i)], q[size_t(2 * i + 1)]}; };
    Quad out{};
    auto put = [&out](int i, double x, double y) {
        out[size_t(2 * i)] = x;
        out[size_t(2 * i + 1)] = y;
    };
    switch (kind) {
    case 2: {
        const int order[4] = {1, 0, 3, 2};
        for (int i = 0; i < 4; ++i)
            put(i, w - at(order[i])[0], at(order[i])[1]);
        return out;
    }
    case 1: {
        const int order[4] = {0, 3, 2, 1};
        for (int i = 0; i < 4; ++i)
            put(i, at(order[i])[1], at(order[i])[0]);
        return out;
    }
    case 3: {
        const int order[4] = {0, 3, 2, 1};
        Quad vertical{};
        for (int i = 0; i < 4; ++i) {
            vertical[size_t(2 * i)] = at(order[i])[1];
            vertical[size_t(2 * i + 1)] = at(order[i])[0];
        }
        const int flip[4] = {3, 2, 1, 0};
        for (int i = 0; i < 4; ++i)
            put(i, vertical[size_t(2 * flip[i])], h - vertical[size_t(2 * flip[i] + 1)]);
        return out;
    }
    default:
        return q;
    }
}

void Fade(Cy_Painter& painter, Cy_TransitionAnimation& animation, double p)
{
    Cy_Painter::SetMasterAlpha(AlphaOf(1 - p));
    FillSnapshot(painter, animation.GetBefore());
    Cy_Painter::SetMasterAlpha(AlphaOf(p));
    FillSnapshot(painter, animation.GetAfter());
    Cy_Painter::SetMasterAlpha(AlphaOf(painter.GetOpacity()));
}

void Wipe(Cy_Canvas& canvas, Cy_Painter& painter, Cy_TransitionAnimation& animation, double p)
{
    Cy_Rect r;
    canvas.GetCanvasRect(r, CY_COORD_CANVAS);
    const int32_t w = r.right - r.left;
    const int32_t h = r.bottom - r.top;
    const char* direction = animation.GetDirection().GetString();
    Cy_Rect before = r;
    Cy_Rect after = r;
    if (std::strcmp(direction, "left") == 0) {
        before.left = after.right = r.left + Truncate(w * p);
    } else if (std::strcmp(direction, "top") == 0) {
        before.top = after.bottom = r.top + Truncate(h * p);
    } else if (std::strcmp(direction, "right") == 0) {
        before.right = after.left = r.left + Truncate(w * (1 - p));
    } else if (std::strcmp(direction, "bottom") == 0) {
        before.bottom = after.top = r.top + Truncate(h * (1 - p));
    }
    painter.BeginClipping();
    painter.SetClippingRect(before);
    Cy_TransitionAnimation::DrawSnapshot(canvas, painter, animation.GetBefore());
    painter.EndClipping();
    painter.BeginClipping();
    painter.SetClippingRect(after);
    Cy_TransitionAnimation::DrawSnapshot(canvas, painter, animation.GetAfter());
    painter.EndClipping();
}

void Slide(Cy_Canvas& canvas, Cy_Painter& painter, Cy_TransitionAnimation& animation, double p)
{
    Cy_PainterContext* context = painter.GetCurrentRasterizer();
    if (!context)
        return;
    Cy_Rect r;
    canvas.GetCanvasRect(r, CY_COORD_CANVAS);
    const float w = float(r.right - r.left);
    const float h = float(r.bottom - r.top);
    const float q = float(p);
    const char* direction = animation.GetDirection().GetString();
    float before[2] = {0, 0};
    float after[2] = {0, 0};
    if (std::strcmp(direction, "left") == 0) {
        before[0] = w * q;
        after[0] = -w + w * q;
    } else if (std::strcmp(direction, "top") == 0) {
        before[1] = h * q;
        after[1] = -h + h * q;
    } else if (std::strcmp(direction, "right") == 0) {
        before[0] = -w * q;
        after[0] = w - w * q;
    } else if (std::strcmp(direction, "bottom") == 0) {
        before[1] = -h * q;
        after[1] = h - h * q;
    }
    painter.BeginClipping();
    painter.SetClippingRect(r);
    auto drawShifted = [&](Cy_CanvasOwnBitmap* snapshot, const float offset[2]) {
        context->PushMatrix();
        Cy_VGTransform shift = Cy_VGTransform::Translation(offset[0], offset[1]);
        shift.Normalize();
        context->matrix.PreMultiply(shift);
        Cy_TransitionAnimation::DrawSnapshot(canvas, painter, snapshot);
        context->PopMatrix();
    };
    drawShifted(animation.GetBefore(), before);
    drawShifted(animation.GetAfter(), after);
    painter.EndClipping();
}

void Flip(Cy_Canvas& canvas, Cy_Painter& painter, Cy_TransitionAnimation& animation, double p)
{
    const double a = p * 180;
    const bool first = a < 90;
    Cy_CanvasOwnBitmap* snapshot = first ? animation.GetBefore() : animation.GetAfter();
    if (!snapshot)
        return;
    const double w = snapshot->width;
    const double h = snapshot->height;
    const double k = kPerspective;
    const int kind = KindOf(animation.GetDirection());
    Quad quad{};
    if (kind == 0 || kind == 2) {
        const double o = w / 2;
        const double r = first ? o * a / 90 : o * (180 - a) / 90;
        double m = first ? -k * r : k * r;
        if (kind == 2)
            m = -m;
        quad = {r, m, w - r, -m, w - r, h + m, r, h - m};
    } else {
        const double o = h / 2;
        const double r = first ? o * a / 90 : o * (180 - a) / 90;
        double l = first ? -k * r : k * r;
        if (kind == 3)
            l = -l;
        quad = {l, r, w - l, r, w + l, h - r, -l, h - r};
    }
    DrawOnQuad(canvas, painter, snapshot, quad);
}

void Cube(Cy_Canvas& canvas, Cy_Painter& painter, Cy_TransitionAnimation& animation, double p)
{
    Cy_CanvasOwnBitmap* any = animation.GetBefore() ? animation.GetBefore() : animation.GetAfter();
    if (!any)
        return;
    const int kind = KindOf(animation.GetDirection());
    const bool vertical = kind == 1 || kind == 3;
    const double w = any->width;
    const double h = any->height;
    // The construction runs along L and across B (x and y for kind 0).
    const double L = vertical ? h : w;
    const double B = vertical ? w : h;
    const double k = kPerspective;
    const double a = p * 90;
    const double o = L / 2;
    const double C = o * (std::sqrt(2.0) - 1) / 2;
    const double g = a / 45;
    const double f = (a - 45) / 45;
    Quad before{};
    Quad after{};
    if (a < 45) {
        before = {g * o, -k * g * o, L + g * C, k * C * g, L + g * C, B - k * C * g, g * o, B + k * g * o};
        after = {-g * C, k * C * (2 - g), g * o, -k * g * o, g * o, B + k * g * o, -g * C, B - k * C * (2 - g)};
    } else {
        before = {o + f * o,        -k * o * (1 - f),     L + C - f * C, k * C * (1 + f),
                  L + C - f * C,    B - k * C * (1 + f),  o + f * o,     B + k * o * (1 - f)};
        after = {-C * (1 - f), k * C * (1 - f),     o + f * o,    -k * o * (1 - f),
                 o + f * o,    B + k * o * (1 - f), -C * (1 - f), B - k * C * (1 - f)};
    }
    DrawOnQuad(canvas, painter, animation.GetBefore(), ForKind(before, kind, w, h));
    DrawOnQuad(canvas, painter, animation.GetAfter(), ForKind(after, kind, w, h));
}

}  // namespace

void Cy_TransitionAnimation::DrawSnapshot(Cy_Canvas& canvas, Cy_Painter& painter, Cy_CanvasOwnBitmap* snapshot)
{
    if (!snapshot)
        return;
    const double saved = painter.BeginOpacity(canvas.GetOpacity());
    FillSnapshot(painter, snapshot);
    painter.EndOpacity(saved);
}

int Cy_TransitionAnimation::DrawEffect(Cy_Canvas& canvas, Cy_Painter& painter, double p)
{
    switch (m_type) {
    case CY_TRANSITION_FADE:
        Fade(painter, *this, p);
        break;
    case CY_TRANSITION_WIPE:
        Wipe(canvas, painter, *this, p);
        break;
    case CY_TRANSITION_SLIDE:
        Slide(canvas, painter, *this, p);
        break;
    case CY_TRANSITION_FLIP3D:
        Flip(canvas, painter, *this, p);
        break;
    case CY_TRANSITION_CUBE3D:
        Cube(canvas, painter, *this, p);
        break;
    default:
        return 0;
    }
    return 1;
}
