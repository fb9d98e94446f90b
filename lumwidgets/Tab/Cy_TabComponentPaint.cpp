// Painting the tab control's client area: the page background, the strip
// of tab buttons (the selected one last, so it lies over its neighbours),
// the frame around the page area with a gap under the selected tab, and the
// focus mark of the container-only focus; and the redraw hook for mouse
// changes over the strip. Each button is drawn in
// Cy_TabComponentButtonPaint.cpp; the pages paint themselves.
//
// Painting leaves state behind that hit testing reads: a negative first
// shown index becomes 0, and a scrolled single line recomputes its last
// shown index.
//
// Frame lines, told for the top strip (the others turn it to their edge):
//
//   ───────┐ sel ┌────────────   T: the strip-side line, broken under
//   │      └─────┘           │      the selected tab [sL + bbL, sR - bbR]
//   │                        │   R, L: from the strip edge to the far edge
//   └────────────────────────┘   B: the far line
#include "lumwidgets/Tab/Cy_TabComponent.h"
#include "Tab/Cy_TabComponentStyle_p.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

#include <algorithm>

using namespace cy_tab_style;
using namespace cy_widget_events;

namespace {

constexpr int kLineDouble = 10;

int StyleValueOf(const Cy_LineType* line)
{
    return line && line->GetStyle() ? line->GetStyle()->GetCurValue() : -1;
}

Cy_Colorref ColourOf(const Cy_Color* colour)
{
    return colour ? colour->GetColorref() : Cy_Colorref();
}

// One frame side: which one-sided painter line it is, where it stands and
// what it spans.
enum class Side { HB, HT, VL, VR };

void StrokeSide(Cy_Painter& painter, const Cy_LineType* line, Side side, int fixed, int from, int to)
{
    if (!line)
        return;
    const int width = WidthOf(line);
    auto draw = [&](const Cy_Pen& pen, int at) {
        switch (side) {
        case Side::HB: painter.DrawLineHB(pen, from, at, to); break;
        case Side::HT: painter.DrawLineHT(pen, from, at, to); break;
        case Side::VL: painter.DrawLineVL(pen, at, from, to); break;
        case Side::VR: painter.DrawLineVR(pen, at, from, to); break;
        }
    };
    if (StyleValueOf(line) == kLineDouble) {
        // An outer line of half the width, then, only when wider than one
        // pixel, the inner rest in the second colour.
        const int outer = width / 2, inner = width - outer;
        Cy_Pen first(ColourOf(line->GetColor()), CY_PS_SOLID);
        first.SetWidth(outer);
        draw(first, fixed);
        if (width > 1) {
            Cy_Pen second(ColourOf(line->GetColor2()), CY_PS_SOLID);
            second.SetWidth(inner);
            const bool inward = side == Side::HB || side == Side::VR;
            draw(second, inward ? fixed + outer : fixed - outer);
        }
        return;
    }
    Cy_Pen pen(ColourOf(line->GetColor()), LineStyle2PenStyle(StyleValueOf(line)));
    pen.SetWidth(width);
    draw(pen, fixed);
}

}  // namespace

int32_t Cy_TabComponent::onchange_tabmouse(void* info)
{
    Cy_Point point;
    if (info && MessagePoint(static_cast<Cy_WinMsgEventInfo*>(info), point)) {
        const Cy_Point client = Window2Component(point);
        if (stripMouseStatus == kStripMouseOver && UpdateExtraButtonHot(client, kPseudoMouseOver) != 1)
            return 0;
    }
    Redraw(1);
    return 0;
}

int32_t Cy_TabComponent::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !(GetStatusFlags() & CY_COMPONENT_CREATED))
        return -1;
    if (GetTabPageCount() <= 0) {
        Cy_Rect client;
        GetClientCoord(client, CY_COORD_CLIENT);
        if (client.Width() > 0 && client.Height() > 0) {
            Cy_BackGround* back = StyleAt<Cy_BackGround>(*this, background, "background", kCurrentPseudo);
            Cy_Gradations* grad = StyleAt<Cy_Gradations>(*this, gradation, "gradation", kCurrentPseudo);
            if (back) {
                (void)DrawBackGround(painter, client, back, grad);
                if (cy_widget_draw::DecodedImage(back->GetImage()))
                    (void)DrawBackGroundImage(painter, client, back, 0);
            }
        }
        return -1;
    }
    if (IsButtonLayoutChanged()) {
        // Laid out before the styles that size the buttons came (a
        // designer gives a form's style sheet to components it has made):
        // the pages move under this paint, which shows them, or the strip
        // they covered, where they were. The tab is painted again after it.
        (void)RearrangeButton(0);
        Cy_Rect shown;
        GetClientCoord(shown, CY_COORD_ROOTWINDOW);
        if (Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr)
            if (HWND handle = window->GetWindowHandle()) {
                const RECT again{LONG(shown.left), LONG(shown.top), LONG(shown.right), LONG(shown.bottom)};
                (void)::InvalidateRect(handle, &again, FALSE);
            }
    }
    const int position = GetTabPosition();
    const int result = position >= kTop && position <= kBottom ? DrawClient(painter, position) : -1;
    if (containerFocusIndex >= 0 && IsFocusAcceptable() && canvas && GetFocus() == canvas.Get() &&
        focusStatus == CY_STATUS_FOCUSED && HasButton(containerFocusIndex) && tabIndex >= firstVisibleIndex &&
        tabIndex <= lastVisibleIndex) {
        const Cy_Rect& b = buttonRects[size_t(containerFocusIndex)];
        (void)DrawFocusRect(painter, Cy_Rect(b.left + 2, b.top + 2, b.right - 1, b.bottom), 1, 1);
    }
    return result;
}

int Cy_TabComponent::DrawClient(Cy_Painter* painter, int position)
{
    const int pseudo = enableStatus == CY_STATUS_DISABLED ? kPseudoDisabled
                       : stripMouseStatus == kStripMouseOver ? kPseudoMouseOver
                                                             : kPseudoNormal;
    Cy_Border* frame = GetRealBorderPtr(pseudo);
    Cy_BorderType* frameType = GetRealBorderTypePtr(pseudo);
    Cy_BackGround* back = StyleAt<Cy_BackGround>(*this, background, "background", pseudo);
    Cy_Gradations* grad = StyleAt<Cy_Gradations>(*this, gradation, "gradation", pseudo);
    Cy_Border* line = StyleAt<Cy_Border>(*this, buttonborder, "buttonborder", pseudo);
    const Box margin = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", pseudo));
    const bool horizontal = position == kTop || position == kBottom;
    const int marginStart = horizontal ? margin.left : margin.top;

    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    const int w = int(client.Width()), h = int(client.Height());
    if (w <= 0 || h <= 0)
        return -1;
    if (back) {
        (void)DrawBackGround(painter, client, back, grad, frame, frameType);
        if (cy_widget_draw::DecodedImage(back->GetImage()))
            (void)DrawBackGroundImage(painter, client, back, 0);
    }
    if (firstVisibleIndex < 0)
        firstVisibleIndex = 0;
    (void)DrawTabButtons(painter, GetTabPageCount(), w, h, marginStart);
    if (!frame || !HasButton(tabIndex))
        return 0;

    // The selected button's edges as shown, and its edge toward the pages.
    const Cy_Rect& selected = buttonRects[size_t(tabIndex)];
    const int shift = HasButton(firstVisibleIndex)
                          ? marginStart - (horizontal ? buttonRects[size_t(firstVisibleIndex)].left
                                                      : buttonRects[size_t(firstVisibleIndex)].top)
                          : 0;
    const Sides buttonSides = SidesOf(line);
    const int gapFrom = (horizontal ? selected.left : selected.top) + shift +
                        WidthOf(horizontal ? buttonSides.left : buttonSides.top);
    const int gapTo = (horizontal ? selected.right : selected.bottom) + shift -
                      WidthOf(horizontal ? buttonSides.right : buttonSides.bottom);
    int stripEdge = 0;
    switch (position) {
    case kTop: stripEdge = selected.bottom; break;
    case kBottom: stripEdge = selected.top; break;
    case kLeft: stripEdge = selected.right; break;
    default: stripEdge = selected.left; break;
    }
    const bool gap = tabIndex >= firstVisibleIndex && tabIndex <= lastVisibleIndex;
    const bool square = !IsRound(frameType) ||
                        (ScalarOf(frameType->GetRadiusX()) <= 0 && ScalarOf(frameType->GetRadiusY()) <= 0);
    if (square)
        DrawSquareFrame(*painter, position, client, *frame, gapFrom, gapTo, stripEdge, gap);
    else
        DrawRoundFrame(*painter, position, client, *frame, *frameType, gapFrom, gapTo, stripEdge, gap);
    return 0;
}

void Cy_TabComponent::DrawSquareFrame(Cy_Painter& painter, int position, const Cy_Rect& client, Cy_Border& frame,
                                      int gapFrom, int gapTo, int stripEdge, bool gap)
{
    const Sides s = SidesOf(&frame);
    const int w = int(client.Width()), h = int(client.Height());
    const int lw = WidthOf(s.left), tw = WidthOf(s.top), rw = WidthOf(s.right), bw = WidthOf(s.bottom);
    // The strip-side line keeps its gap when it is double, also when the
    // selected tab is scrolled out.
    auto stripSide = [&](const Cy_LineType* line, Side side, int from, int to) {
        if (gap || StyleValueOf(line) == kLineDouble) {
            StrokeSide(painter, line, side, stripEdge, from, gapFrom);
            StrokeSide(painter, line, side, stripEdge, gapTo, to);
        } else {
            StrokeSide(painter, line, side, stripEdge, from, to);
        }
    };
    switch (position) {
    case kTop:
        stripSide(s.top, Side::HB, lw, w - rw);
        StrokeSide(painter, s.right, Side::VL, w - 1, stripEdge, h - 1);
        StrokeSide(painter, s.bottom, Side::HT, h - 1, lw, w - rw - 1);
        StrokeSide(painter, s.left, Side::VR, 0, stripEdge, h - 1);
        break;
    case kBottom:
        stripSide(s.bottom, Side::HT, bw / 2, w - rw / 2);
        StrokeSide(painter, s.right, Side::VL, w - 1, 0, stripEdge);
        StrokeSide(painter, s.top, Side::HB, 0, lw, w - rw - 1);
        StrokeSide(painter, s.left, Side::VR, 0, 0, stripEdge);
        break;
    case kLeft:
        stripSide(s.left, Side::VR, 0, h);
        StrokeSide(painter, s.top, Side::HB, 0, stripEdge, w - 1);
        StrokeSide(painter, s.right, Side::VL, w - 1, tw, h - bw);
        StrokeSide(painter, s.bottom, Side::HT, h - 1, stripEdge, w - 1);
        break;
    default:
        stripSide(s.right, Side::VL, 0, h);
        StrokeSide(painter, s.top, Side::HB, 0, 0, stripEdge);
        StrokeSide(painter, s.left, Side::VR, 0, tw, h - bw);
        StrokeSide(painter, s.bottom, Side::HT, h - 1, 0, stripEdge);
        break;
    }
}

// The rounded frame as a path around the page area that leaves the strip
// side open between the gap's ends (or, without a gap, closes over it). A
// double line is two such paths: the outer half in the colour, the inner
// rest in the second colour inside it (only when wider than one pixel).
void Cy_TabComponent::DrawRoundFrame(Cy_Painter& painter, int position, const Cy_Rect& client, Cy_Border& frame,
                                     Cy_BorderType& frameType, int gapFrom, int gapTo, int stripEdge, bool gap)
{
    // The whole border's line, or the first side that stands for it.
    const Cy_LineType* line = frame.GetStyle() && frame.GetWidth() ? &frame : SidesOf(&frame).top;
    if (!line || StyleValueOf(line) < 0)
        return;
    const int width = WidthOf(line);
    const int rx = ScalarOf(frameType.GetRadiusX()), ry = ScalarOf(frameType.GetRadiusY());
    int flags = 0;
    for (int corner = 0; corner < 4; ++corner)
        if (Cy_Boolean* on = frameType.GetCorner(corner); on && !on->ChkDefault() && on->GetValue().ToBoolean())
            flags |= corner == 0 ? 1 : corner == 1 ? 2 : corner == 2 ? 4 : 8;
    if (flags == 0)
        flags = 15;
    auto stroke = [&](int inset, int radiusX, int radiusY, int penWidth, const Cy_Colorref& colour,
                      _Cy_PenStyle style) {
        const Cy_ObjectPtrT<Cy_PainterPath> path(new Cy_PainterPath());
        if (!path)
            return;
        BuildPageFramePath(*path, position, client, inset, std::max(radiusX, 0), std::max(radiusY, 0),
                           penWidth % 2 == 0 ? 0.5 : 0.0, flags, gapFrom, gapTo, stripEdge, gap);
        Cy_Pen pen(colour, style);
        pen.SetWidth(penWidth);
        painter.DrawPath(pen, *path, 0);
    };
    if (StyleValueOf(line) == kLineDouble) {
        const int outer = width / 2, inner = width - outer;
        const int e = outer / 2, f = inner / 2;
        stroke(e, rx + e, ry + e, outer, ColourOf(line->GetColor()), CY_PS_SOLID);
        if (width > 1)
            stroke(outer + f, rx - f, ry - f, inner, ColourOf(line->GetColor2()), CY_PS_SOLID);
        return;
    }
    stroke(width / 2, rx, ry, width, ColourOf(line->GetColor()), LineStyle2PenStyle(StyleValueOf(line)));
}

void Cy_TabComponent::BuildPageFramePath(Cy_PainterPath& path, int position, const Cy_Rect& client, int inset,
                                         int rx, int ry, double half, int flags, int gapFrom, int gapTo,
                                         int stripEdge, bool gap)
{
    const int w = int(client.Width()), h = int(client.Height());
    Cy_Rect area(inset, inset, w - inset - 1, h - inset - 1);
    switch (position) {
    case kTop: area.top = stripEdge + inset; break;
    case kBottom: area.bottom = stripEdge - inset; break;
    case kLeft: area.left = stripEdge + inset; break;
    default: area.right = stripEdge - inset; break;
    }
    const double x0 = area.left - half + 0.5, y0 = area.top - half + 0.5;
    const double x1 = area.right + half + 0.5, y1 = area.bottom + half + 0.5;
    // Corners in the order that runs around the page from the gap's far
    // end: lefttop 1, righttop 2, leftbottom 4, rightbottom 8.
    auto corner = [&](int flag) {
        const bool round = flags & flag;
        switch (flag) {
        case 1: round ? path.AddArc(x0 + rx, y0 + ry, double(rx), double(ry), 270, 90) : path.AddPoint(x0, y0); break;
        case 2: round ? path.AddArc(x1 - rx, y0 + ry, double(rx), double(ry), 0, 90) : path.AddPoint(x1, y0); break;
        case 8: round ? path.AddArc(x1 - rx, y1 - ry, double(rx), double(ry), 90, 90) : path.AddPoint(x1, y1); break;
        default: round ? path.AddArc(x0 + rx, y1 - ry, double(rx), double(ry), 180, 90) : path.AddPoint(x0, y1); break;
        }
    };
    int order[4] = {2, 8, 4, 1};
    switch (position) {
    case kLeft: order[0] = 1, order[1] = 2, order[2] = 8, order[3] = 4; break;
    case kRight: order[0] = 8, order[1] = 4, order[2] = 1, order[3] = 2; break;
    case kBottom: order[0] = 4, order[1] = 1, order[2] = 2, order[3] = 8; break;
    default: break;
    }
    const bool horizontal = position == kTop || position == kBottom;
    const double edge = horizontal ? (position == kTop ? y0 : y1) : (position == kLeft ? x0 : x1);
    const bool reversed = position == kBottom || position == kLeft;
    auto point = [&](double along) {
        if (horizontal)
            path.AddPoint(along, edge);
        else
            path.AddPoint(edge, along);
    };
    if (gap)
        point(reversed ? gapFrom + 0.5 : gapTo + 0.5);
    for (int flag : order)
        corner(flag);
    if (gap)
        point(reversed ? gapTo + 0.5 : gapFrom + 0.5);
    else
        corner(order[0]);
}

int Cy_TabComponent::DrawTabButtons(Cy_Painter* painter, int count, int width, int, int marginStart)
{
    count = std::min<int>(count, int(buttonRects.size()));
    if (IsMultiLine() || spinMode == 0) {
        for (int i = count - 1; i >= 0; --i)
            if (i != tabIndex)
                DrawTabButton(painter, i);
        if (HasButton(tabIndex))
            DrawTabButton(painter, tabIndex);
        return 1;
    }
    if (!HasButton(firstVisibleIndex))
        return 1;
    Cy_Size spin;
    GetSpinSize(spin);
    // The fit test runs along the strip's own axis: side strips measure
    // their height.
    const bool horizontal = IsHorizontal();
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    const int length = horizontal ? width : int(client.Height());
    const int available = length - (2 * (horizontal ? spin.cx : spin.cy) + 2) - GetToolBarSize();
    const Cy_Rect& first = buttonRects[size_t(firstVisibleIndex)];
    const int start = horizontal ? first.left : first.top;
    auto endOf = [&](int i) {
        const Cy_Rect& r = buttonRects[size_t(i)];
        return (horizontal ? r.right : r.bottom) - start + marginStart;
    };
    lastVisibleIndex = firstVisibleIndex;
    for (int i = count - 1; i >= firstVisibleIndex; --i)
        if (endOf(i) <= available) {
            lastVisibleIndex = i;
            break;
        }
    for (int i = lastVisibleIndex; i >= firstVisibleIndex; --i)
        if (i != tabIndex)
            DrawTabButton(painter, i);
    if (HasButton(tabIndex)) {
        const Cy_Rect& r = buttonRects[size_t(tabIndex)];
        if (endOf(tabIndex) <= available && (horizontal ? r.left : r.top) - start >= 0)
            DrawTabButton(painter, tabIndex);
    }
    return 1;
}
