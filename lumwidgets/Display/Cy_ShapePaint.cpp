// Painting the shape: its background, its figure over the whole client
// area and its text over the padded area. The border is the component's
// own non-client drawing; the clipping region is set in OnSetRegion.
//
// With w the pen's width and hw = w / 2, an outlined figure (w > 0) is
// filled inset by hw and stroked inside the figure rectangle:
//
//   line       through the middle, one pixel up (or left) for an odd w
//   triangle   apex and base corners pulled in by hw (and one more pixel
//              on the right and bottom sides)
//   rectangle  fill inset by hw, DrawRectangleInset over r
//   round      the same with the radii less hw
//   ellipse    fill of (W − 2hw) × (H − 2hw), DrawEllipseInset of W × H
//   pie        a path from the centre around the arc (a whole turn without
//              the centre), filled and stroked closed; a sweep of 0 draws
//              nothing
#include "lumwidgets/Display/Cy_Shape.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Display/Cy_ShapeDraw.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

namespace {

using namespace cy_shape_draw;

constexpr int kAllCorners = 15;

int ScalarNumber(const Cy_Scalar* scalar)
{
    return scalar ? cy_widget_draw::NumberOf(scalar->GetValue()) : 0;
}

}  // namespace

int32_t Cy_Shape::OnSetRegion(Cy_Object* object)
{
    if (!canvas || !dynamic_cast<Cy_Painter*>(object))
        return -1;
    const Cy_Enum* clip = Given(CyStyleValueOf<Cy_Enum>(*this, bound, "bound"));
    if (clip && clip->GetCurValue() == kNoClip)
        return 0;
    return Cy_Component::OnSetRegion(object);
}

int32_t Cy_Shape::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (IsInit() || !canvas || !painter)
        return -1;
    (void)RequestRefStyleChildCtrl();
    Cy_Rect client, textArea;
    if (!DrawClientBackground(*this, *painter, client, textArea))
        return -1;

    switch (figureType) {
    case kTriangle: DrawTriangle(*painter, client, triangleType); break;
    case kRectangle: DrawRect(*painter, client); break;
    case kRoundRectangle: DrawRoundRect(*painter, client, ScalarNumber(radiusX), ScalarNumber(radiusY)); break;
    case kEllipse: DrawEllipse(*painter, client); break;
    case kPie: DrawPie(*painter, client, ScalarNumber(startAngle), ScalarNumber(endAngle)); break;
    default: DrawLine(*painter, client, lineType); break;
    }

    Cy_XString caption;
    if (CaptionOf(*this, caption))
        DrawCaption(*this, *painter, textArea, caption);
    return 0;
}

// --- pen and brush ----------------------------------------------------------------------------

void Cy_Shape::GetPen(Cy_Pen& pen)
{
    // Without a stroke the outline is the plain 1-pixel black one, crisp
    // on the area's edge pixels.
    pen.SetAntiAliasing(0);
    MakePen(pen, CyStyleValueOf<Cy_Stroke>(*this, strokepen, "strokepen"),
            EnumValue(CyStyleValueOf<Cy_Enum>(*this, strokejoin, "strokejoin")),
            EnumValue(CyStyleValueOf<Cy_Enum>(*this, strokecap, "strokecap")),
            CyStyleValueOf<Cy_Scalar>(*this, miterjoinlimit, "miterjoinlimit"), ThinStroke::kKeepWidth);
}

void Cy_Shape::GetBrush(const Cy_Rect& r, Cy_HatchPattern& pattern, Cy_Brush& brush)
{
    // A line has nothing to fill: its types carry 0x10 in the low byte.
    if ((figureType & 0xFF) & 0x10)
        return;
    (void)MakeBrush(brush, CyStyleValueOf<Cy_FillBrush>(*this, fillbrush, "fillbrush"),
                    CyStyleValueOf<Cy_Hatch>(*this, fillhatch, "fillhatch"),
                    CyStyleValueOf<Cy_Gradations>(*this, fillgradation, "fillgradation"), r, pattern);
}

namespace {

// The pen and brush of one figure. Without a fill brush nothing is
// filled: the brush starts empty rather than at the painter's black.
struct Tools {
    Cy_Pen pen;
    Cy_Brush brush;
    Cy_HatchPattern pattern;
    int hw = 0;
    bool outlined = false;

    Tools(Cy_Shape& shape, const Cy_Rect& r)
    {
        brush.SetStyle(CY_BS_NULL);
        shape.GetPen(pen);
        shape.GetBrush(r, pattern, brush);
        outlined = pen.GetWidth() > 0;
        hw = pen.GetWidth() / 2;
    }
};

}  // namespace

// --- figures ----------------------------------------------------------------------------------

void Cy_Shape::DrawLine(Cy_Painter& painter, const Cy_Rect& r, int type)
{
    const Tools tools(*this, r);
    const int m = tools.pen.GetWidth() & 1;
    switch (type) {
    case kVertical: {
        const int x = r.left + ((r.right - r.left) >> 1) - m;
        painter.DrawLine(tools.pen, x, r.top, x, r.bottom);
        break;
    }
    case kDescent: painter.DrawLine(tools.pen, r.left, r.top, r.right, r.bottom); break;
    case kAscent: painter.DrawLine(tools.pen, r.left, r.bottom, r.right, r.top); break;
    default: {
        const int y = r.top + ((r.bottom - r.top) >> 1) - m;
        painter.DrawLine(tools.pen, r.left, y, r.right, y);
        break;
    }
    }
}

void Cy_Shape::DrawTriangle(Cy_Painter& painter, const Cy_Rect& r, int type)
{
    const Tools tools(*this, r);
    const int hw = tools.hw;
    const int midX = r.left + (r.right - r.left) / 2, midY = r.top + (r.bottom - r.top) / 2;
    const int left = r.left + hw, top = r.top + hw, right = r.right - hw - 1, bottom = r.bottom - hw - 1;
    Cy_Point p[3];
    switch (type) {
    case kLeft: p[0] = {left, midY}, p[1] = {right, top}, p[2] = {right, bottom}; break;
    case kRight: p[0] = {right, midY}, p[1] = {left, bottom}, p[2] = {left, top}; break;
    case kBottom: p[0] = {midX, bottom}, p[1] = {left, top}, p[2] = {right, top}; break;
    default: p[0] = {midX, top}, p[1] = {right, bottom}, p[2] = {left, bottom}; break;
    }
    painter.FillTriangle(tools.brush, p[0], p[1], p[2]);
    if (tools.outlined)
        painter.DrawTriangle(tools.pen, p[0], p[1], p[2]);
}

void Cy_Shape::DrawRect(Cy_Painter& painter, const Cy_Rect& r)
{
    const Tools tools(*this, r);
    if (!tools.outlined) {
        painter.FillRectangle(tools.brush, r);
        return;
    }
    const int hw = tools.hw;
    painter.FillRectangle(tools.brush, Cy_Rect(r.left + hw, r.top + hw, r.right - hw, r.bottom - hw));
    painter.DrawRectangleInset(tools.pen, r);
}

void Cy_Shape::DrawRoundRect(Cy_Painter& painter, const Cy_Rect& r, int rx, int ry)
{
    const Tools tools(*this, r);
    if (!tools.outlined) {
        painter.FillRoundRect(tools.brush, r, rx, ry, kAllCorners);
        return;
    }
    const int hw = tools.hw;
    painter.FillRoundRect(tools.brush, Cy_Rect(r.left + hw, r.top + hw, r.right - hw, r.bottom - hw), rx - hw,
                          ry - hw, kAllCorners);
    painter.DrawRoundRectInset(tools.pen, r, rx, ry, kAllCorners);
}

void Cy_Shape::DrawEllipse(Cy_Painter& painter, const Cy_Rect& r)
{
    const Tools tools(*this, r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (!tools.outlined) {
        painter.FillEllipse(tools.brush, w / 2, h / 2, w, h);
        return;
    }
    const int hw = tools.hw;
    const int d = w - 2 * hw, e = h - 2 * hw;
    painter.FillEllipse(tools.brush, hw + d / 2, hw + e / 2, d, e);
    painter.DrawEllipseInset(tools.pen, w / 2, h / 2, w, h);
}

void Cy_Shape::DrawPie(Cy_Painter& painter, const Cy_Rect& r, int start, int end)
{
    if (end != 0) {
        end %= 360;
        if (end == 0)
            end = 360;
    }
    start %= 360;
    int sweep = end - start;
    if (sweep < 0)
        sweep += 360;
    // An empty sweep is no pie: not even the closing radius is stroked.
    if (sweep == 0)
        return;
    const Tools tools(*this, r);
    // The wedge runs from the centre around the arc; a whole turn is the
    // full disc, without a radius to stroke. An outline keeps the arc
    // inside the area.
    const int hw = tools.outlined ? tools.hw : 0;
    const Cy_Rect arc = tools.outlined ? Cy_Rect(r.left + hw, r.top + hw, r.right - hw - 1, r.bottom - hw - 1) : r;
    const Cy_Point centre((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    for (int stroke = 0; stroke < (tools.outlined ? 2 : 1); ++stroke) {
        const Cy_ObjectPtrT<Cy_PainterPath> path(new Cy_PainterPath);
        if (!path)
            return;
        if (sweep < 360)
            path->AddPoint(centre);
        path->AddArc(arc, start, sweep);
        if (stroke)
            painter.DrawPath(tools.pen, *path, 1);
        else
            painter.FillPath(tools.brush, *path);
    }
}

int Cy_Shape::IsDisabled() const
{
    return canvas ? !IsEnabled() : enable == 0;
}
