// Drawing one tab button: its pseudo state, its background (one picture or
// one cell of a four-cell strip), its extra button, its title (turned a
// quarter for side strips with rotatetext) and its outline, open on the
// side that faces the pages. A disabled page of an enabled control is drawn
// inside an opacity group at its "opacity" for the disabled state.
//
// Order: background, extra button, title, outline on top.
#include "lumwidgets/Tab/Cy_TabComponent.h"
#include "Tab/Cy_TabComponentStyle_p.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <algorithm>

using namespace cy_tab_style;

namespace {

constexpr int kLineDouble = 10;
constexpr unsigned kCentred = 5;
constexpr unsigned kOneLine = 16;

// Even strokes are centred on a pixel edge and odd ones on a pixel centre, so both fill whole
// pixels in BuildOutline. With r.left 10, width 1 (inset 0) is centred at 10.5 and covers 10 to
// 11; width 2 (inset 1) is centred at 11 and covers 10 to 12.
double HalfOffset(int width)
{
    return width % 2 == 0 ? 0.5 : 0.0;
}

// The outline of a button inside r, open on the pages' side; corners with
// radii rounded. inset moves all four sides in (toward the button's
// inside) except the open one, which stays at the button's edge.
void BuildOutline(Cy_PainterPath& path, int position, const Cy_Rect& r, int inset, int rx, int ry, double half,
                  int flags)
{
    // r.right and r.bottom are exclusive, hence the extra -1 on the far sides. With r.right 50 and
    // a stroke of 3 (inset 1, half 0), x1 is 48.5 and the stroke covers 47 to 50.
    double x0 = r.left + inset - half + 0.5, y0 = r.top + inset - half + 0.5;
    double x1 = r.right - inset - 1 + half + 0.5, y1 = r.bottom - inset - 1 + half + 0.5;
    switch (position) {
    case Cy_TabComponent::kTop: y1 = r.bottom + 0.5; break;
    case Cy_TabComponent::kBottom: y0 = r.top - 0.5; break;
    case Cy_TabComponent::kLeft: x1 = r.right + 0.5; break;
    default: x0 = r.left - 0.5; break;
    }
    // Adds one corner, as an arc or as a single point. The start angles follow the clockwise walk,
    // so an arc begins where the side before it ends. A corner whose flag is off, or with both
    // radii zero, gives exactly one point; DrawButtonOutline relies on that when it counts four.
    auto corner = [&](int flag) {
        const bool round = (flags & flag) && (rx > 0 || ry > 0);
        switch (flag) {
        case 1: round ? path.AddArc(x0 + rx, y0 + ry, double(rx), double(ry), 270, 90) : path.AddPoint(x0, y0); break;
        case 2: round ? path.AddArc(x1 - rx, y0 + ry, double(rx), double(ry), 0, 90) : path.AddPoint(x1, y0); break;
        case 8: round ? path.AddArc(x1 - rx, y1 - ry, double(rx), double(ry), 90, 90) : path.AddPoint(x1, y1); break;
        default: round ? path.AddArc(x0 + rx, y1 - ry, double(rx), double(ry), 180, 90) : path.AddPoint(x0, y1); break;
        }
    };
    // Corner order leaves the pages' side open: lefttop 1, righttop 2,
    // leftbottom 4, rightbottom 8.
    int order[4] = {4, 1, 2, 8};
    // The four orders walk clockwise and both start and end on the pages' side, so the segment
    // left unclosed is the open one. For kBottom that is righttop, rightbottom, leftbottom,
    // lefttop, with the top edge undrawn.
    switch (position) {
    case Cy_TabComponent::kLeft: order[0] = 8, order[1] = 4, order[2] = 1, order[3] = 2; break;
    case Cy_TabComponent::kRight: order[0] = 1, order[1] = 2, order[2] = 8, order[3] = 4; break;
    case Cy_TabComponent::kBottom: order[0] = 2, order[1] = 8, order[2] = 4, order[3] = 1; break;
    default: break;
    }
    for (int flag : order)
        corner(flag);
}

int CornerFlags(const Cy_BorderType* type)
{
    // A corner counts when its value was set and is true. A null type, or one without such a
    // corner, yields 15, which stands for all four. With just corner 2 switched on the result is
    // 4.
    int flags = 0;
    for (int corner = 0; type && corner < 4; ++corner)
        if (Cy_Boolean* on = type->GetCorner(corner); on && !on->ChkDefault() && on->GetValue().ToBoolean())
            flags |= corner == 0 ? 1 : corner == 1 ? 2 : corner == 2 ? 4 : 8;
    return flags == 0 ? 15 : flags;
}

Cy_Colorref ColourOf(const Cy_Color* colour)
{
    return colour ? colour->GetColorref() : Cy_Colorref();
}

}  // namespace

void Cy_TabComponent::DrawTabButton(Cy_Painter* painter, int index)
{
    if (index < 0 || !painter || !HasButton(index))
        return;
    int opacityValue = 100;
    // The group serves an enabled control with a disabled page; a disabled control draws its tabs
    // without it. A missing opacity style, or a value of 100 or more, opens no group.
    if (enable == 1 && !IsTabPageEnabled(index)) {
        if (auto* value = StyleAt<Cy_Scalar>(*this, opacity, "opacity", kPseudoDisabled))
            opacityValue = ScalarOf(value);
    }
    const bool group = opacityValue < 100;
    const double saved = group ? painter->BeginOpacity(opacityValue) : 0.0;
    DrawTabButtonAt(*painter, index, GetTabPosition());
    if (group)
        painter->EndOpacity(saved);
}

// Earlier tests win: a disabled control beats selection, and selection beats the mouse. A disabled
// page then overrides the result, so a selected tab whose page is off is drawn disabled.
// IsExtraButton repeats these rules and has to stay in step, or it would answer for another state
// than the one drawn.
int Cy_TabComponent::ButtonPseudo(int index)
{
    int pseudo = kPseudoNormal;
    if (enableStatus == CY_STATUS_DISABLED)
        pseudo = kPseudoDisabled;
    else if (index == tabIndex)
        pseudo = focusStatus == CY_STATUS_FOCUSED ? kPseudoFocused : kPseudoSelected;
    else if (stripMouseStatus == kStripMouseOver && index == hoverIndex)
        pseudo = kPseudoMouseOver;
    return IsTabPageEnabled(index) ? pseudo : kPseudoDisabled;
}

void Cy_TabComponent::DrawTabButtonAt(Cy_Painter& painter, int index, int position)
{
    if (!HasButton(index))
        return;
    const int pseudo = ButtonPseudo(index);
    Cy_Border* line = StyleAt<Cy_Border>(*this, buttonborder, "buttonborder", pseudo);
    Cy_BorderType* lineType = StyleAt<Cy_BorderType>(*this, buttonbordertype, "buttonbordertype", pseudo);
    const Box margin = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", pseudo));
    const bool horizontal = position == kTop || position == kBottom;

    // The button as shown: shifted back by the first shown button's start.
    Cy_Rect r = buttonRects[size_t(index)];
    // With the first shown button at 120 and a left margin of 2 the shift is -118, so a button
    // kept at 180 to 240 is drawn at 62 to 122. buttonRects itself stays unscrolled; UndoScroll
    // applies the opposite shift to a mouse point.
    if (firstVisibleIndex != -1 && HasButton(firstVisibleIndex)) {
        const Cy_Rect& first = buttonRects[size_t(firstVisibleIndex)];
        const int shift = horizontal ? margin.left - first.left : margin.top - first.top;
        if (horizontal)
            r.left += shift, r.right += shift;
        else
            r.top += shift, r.bottom += shift;
    }
    DrawButtonBackground(painter, index, position, pseudo, r, line, lineType);

    // Title rectangle inside the border; the extra button takes its square.
    const int lineWidth = WidthOf(line);
    Cy_Rect title(r.left + lineWidth, r.top + lineWidth, r.right - lineWidth, r.bottom - lineWidth);
    const bool extra = IsExtraButtonInState(pseudo) != 0;
    if (extra) {
        const Cy_Rect square = GeRectExtraButtonArea(title);
        // Both rectangles are stored as shown, after the scroll shift, which is why
        // UpdateExtraButtonHot compares the mouse point with them directly. They are filled on
        // drawing; ArrangeButtons leaves them empty.
        if (size_t(index) < buttonLabelRects.size())
            buttonLabelRects[size_t(index)] = title;
        if (size_t(index) < extraButtonRects.size())
            extraButtonRects[size_t(index)] = square;
        (void)DrawExtraButton(&painter, index, square, kPseudoNormal);
        // A turned title is left whole here, and DrawButtonTitle takes the square off along the
        // turned axis instead.
        if (horizontal || !IsRotateText())
            title.right -= int(r.Height());
    }
    DrawButtonTitle(painter, index, position, pseudo, title, extra, r);
    if (line)
        DrawButtonOutline(painter, position, r, *line, lineType);
}

// The background inside the stroked sides, the selected tab reaching into
// the page frame's gap.
void Cy_TabComponent::DrawButtonBackground(Cy_Painter& painter, int index, int position, int pseudo,
                                           const Cy_Rect& r, Cy_Border* line, Cy_BorderType* lineType)
{
    Cy_BackGround* back = StyleAt<Cy_BackGround>(*this, buttonbackground, "buttonbackground", pseudo);
    if (!back)
        return;
    Cy_Gradations* grad = StyleAt<Cy_Gradations>(*this, buttongradation, "buttongradation", pseudo);
    Cy_Enum* mode = StyleAt<Cy_Enum>(*this, buttonbackgroundimagemode, "buttonbackgroundimagemode", pseudo);
    const Sides pageSides = SidesOf(GetRealBorderPtr(pseudo));
    const Cy_LineType* pageLine = position == kTop      ? pageSides.top
                                  : position == kBottom ? pageSides.bottom
                                  : position == kLeft   ? pageSides.left
                                                        : GetRealBorderPtr(pseudo);
    const int pageWidth = WidthOf(pageLine);
    const Sides s = SidesOf(line);
    const int lw = WidthOf(s.left), tw = WidthOf(s.top), rw = WidthOf(s.right), bw = WidthOf(s.bottom);
    const bool selected = index == tabIndex;
    Cy_Rect g = r;
    switch (position) {
    case kTop:
        if (pageLine && selected)
            g.bottom += pageWidth;
        // The bottom gets no inset, as the outline is open there. On the right a line of 3 moves
        // the fill in by 2, so it reaches one pixel under the line, which is drawn later and
        // covers it; a line of 1 moves nothing.
        if (line)
            g.left += lw, g.top += tw, g.right -= std::max(rw - 1, 0);
        break;
    case kBottom:
        if (pageLine && selected)
            g.top -= pageWidth - 1;
        if (line)
            g.left += lw, g.bottom -= bw, g.right -= std::max(rw - 1, 0);
        break;
    case kLeft:
        if (pageLine && selected)
            g.right += pageWidth;
        // This applies to unselected tabs as well. With a frame line of 2 a selected tab grows by
        // 3 in total and the others by 1.
        if (pageLine && pageWidth % 2 == 0)
            g.right += 1;
        if (line)
            g.left += lw, g.top += tw, g.bottom -= std::max(bw - 1, 0);
        break;
    default:
        if (pageLine && selected)
            g.left -= pageWidth - 1;
        if (line)
            g.right -= rw, g.top += tw, g.bottom -= std::max(bw - 1, 0);
        break;
    }
    (void)DrawBackGround(&painter, g, back, grad, line, lineType);
    // The picture goes over the colour or gradation fill; one that does not decode leaves just
    // that fill. In mode 1 the selected tab shows cell 2 and the others cell 0, whatever their
    // pseudo.
    if (cy_widget_draw::DecodedImage(back->GetImage())) {
        if (mode && mode->GetCurValue() == 1)
            cy_widget_draw::DrawBackgroundCell(painter, g, *back, selected ? 2 : 0);
        else
            (void)DrawBackGroundImage(&painter, g, back, 0);
    }
}

// The outline, open on the pages' side: one path with rounded corners or
// square ones; a double line as two paths, the outer half in the colour and
// the inner rest in the second colour (only when wider than one pixel).
void Cy_TabComponent::DrawButtonOutline(Cy_Painter& painter, int position, const Cy_Rect& r, Cy_Border& line,
                                        Cy_BorderType* lineType)
{
    const int lineWidth = WidthOf(&line);
    const bool round = IsRound(lineType);
    const int rx = round ? ScalarOf(lineType->GetRadiusX()) : 0;
    const int ry = round ? ScalarOf(lineType->GetRadiusY()) : 0;
    const int flags = CornerFlags(lineType);
    const vg_line_join_e join = TypeValueOf(lineType) == 11   ? vg_round_join
                                : TypeValueOf(lineType) == 12 ? vg_bevel_join
                                                              : vg_miter_join;
    const int style = line.GetStyle() ? line.GetStyle()->GetCurValue() : -1;
    // A square single line of a bottom, left or right tab without a border
    // type goes side by side.
    auto stroke = [&](int inset, int radiusX, int radiusY, int width, const Cy_Colorref& colour,
                      _Cy_PenStyle penStyle, bool bySides) {
        const Cy_ObjectPtrT<Cy_PainterPath> path(new Cy_PainterPath());
        if (!path)
            return;
        // HalfOffset takes this stroke's own width, not the whole border's. Radii are cut at 0
        // because the inner one of a double line can turn negative: rx 1 with an inner part of 4
        // gives -1.
        BuildOutline(*path, position, r, inset, std::max(radiusX, 0), std::max(radiusY, 0), HalfOffset(width),
                     flags);
        // Four points mean that no corner became an arc, which DrawOutlineSides needs since it
        // reads points 0 to 3. The colour and pen style passed in are not used on this way.
        if (bySides && position != kTop && TypeValueOf(lineType) == -1 && path->GetCount() == 4) {
            DrawOutlineSides(painter, *path);
            return;
        }
        Cy_Pen pen(colour, penStyle);
        pen.SetWidth(width);
        pen.SetJoin(join);
        if (join == vg_miter_join)
            pen.SetMiterJoinLimit(10);
        painter.DrawPath(pen, *path, 0);
    };
    if (style == kLineDouble) {
        // A line of 5 splits into outer 2 and inner 3. The outer stroke is centred 1 pixel in and
        // covers 0 to 2, the inner one is centred 3.5 in and covers 2 to 5, so they meet without a
        // gap. A radius of 6 becomes 7 and 5.
        const int outer = lineWidth / 2, inner = lineWidth - outer;
        stroke(outer / 2, rx + outer / 2, ry + outer / 2, outer, ColourOf(line.GetColor()), CY_PS_SOLID, false);
        if (lineWidth > 1)
            stroke(outer + inner / 2, rx - inner / 2, ry - inner / 2, inner, ColourOf(line.GetColor2()), CY_PS_SOLID,
                   false);
        return;
    }
    stroke(lineWidth / 2, rx, ry, lineWidth, ColourOf(line.GetColor()), LineStyle2PenStyle(style), true);
}

// A square outline of a bottom, left or right tab without a border type:
// each of its three stroked sides in its own line of the normal state's
// buttonborder, without anti-aliasing.
void Cy_TabComponent::DrawOutlineSides(Cy_Painter& painter, const Cy_PainterPath& path)
{
    const Sides sides = SidesOf(StyleAt<Cy_Border>(*this, buttonborder, "buttonborder", kCurrentPseudo));
    // The walk starts at a different corner for each position, so the bounds are needed to tell
    // left from right and top from bottom. Comparing doubles exactly works because BuildOutline
    // gives points on one side the same coordinate.
    double minX = path.GetPoint(0).x, maxX = minX, minY = path.GetPoint(0).y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, path.GetPoint(i).x), maxX = std::max(maxX, path.GetPoint(i).x);
        minY = std::min(minY, path.GetPoint(i).y), maxY = std::max(maxY, path.GetPoint(i).y);
    }
    // Four points make three segments here; the one from point 3 back to point 0 is the open side.
    // For kBottom they are right, bottom and left.
    for (int i = 0; i < 3; ++i) {
        const Cy_PointF& a = path.GetPoint(i);
        const Cy_PointF& b = path.GetPoint(i + 1);
        const Cy_LineType* side = a.x == b.x ? (a.x == minX ? sides.left : sides.right)
                                             : (a.y == minY ? sides.top : sides.bottom);
        if (!side)
            continue;
        Cy_Pen pen(ColourOf(side->GetColor()));
        pen.SetWidth(WidthOf(side));
        pen.SetAntiAliasing(0);
        painter.DrawLine(pen, int(a.x), int(a.y), int(b.x), int(b.y));
    }
}

void Cy_TabComponent::DrawButtonTitle(Cy_Painter& painter, int index, int position, int pseudo, Cy_Rect title,
                                      bool extra, const Cy_Rect& r)
{
    Cy_Font* textFont = StyleAt<Cy_Font>(*this, font, "font", pseudo);
    Cy_Color* colour = StyleAt<Cy_Color>(*this, color, "color", pseudo);
    if (!textFont || !colour)
        return;
    Cy_Padding* pad = StyleAt<Cy_Padding>(*this, buttonpadding, "buttonpadding", pseudo);
    const Cy_XString text = GetTabPageTitle(index);
    const bool rotate = IsRotateText() && (position == kLeft || position == kRight);
    if (!rotate) {
        (void)GetClientRectPadding(title, pad);
        painter.CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), title, text, kCentred, kOneLine, 0);
        return;
    }
    // The text rectangle is the button turned a quarter, anchored at the
    // button's top corner on the outer side.
    const int w = int(r.Width()), h = int(r.Height());
    // Example for kLeft with r at 0, 40, 24, 120: w is 24 and h 80, so q is -56, 40, 24, 64, as
    // long as the button is high and as deep as it is wide. It sticks out to the left until the
    // turn brings it over the button.
    Cy_Rect q = position == kLeft ? Cy_Rect(r.right - h, r.top, r.right, r.top + w)
                                  : Cy_Rect(r.left, r.top, r.left + h, r.top + w);
    if (extra) {
        // The square lies at the top of a left tab and at the bottom of a right one, so the text
        // gives up w at that end. The example becomes -32, 64, 24, 88 and covers 64 to 120 once
        // turned.
        if (position == kLeft)
            q = Cy_Rect(q.left + w, q.top + w, q.right, q.bottom + w);
        else
            q.right -= w;
    }
    const int lineWidth = WidthOf(StyleAt<Cy_Border>(*this, buttonborder, "buttonborder", pseudo));
    q = Cy_Rect(q.left + lineWidth, q.top + lineWidth, q.right - lineWidth, q.bottom - lineWidth);
    (void)GetClientRectPadding(q, pad);
    // The pivot lies half the text's depth in from the end that turns to the top. For the example
    // without extra button, border or padding it is 12, 52, and 270 degrees bring q to 0, 40, 24,
    // 120, exactly the button.
    const double halfDepth = double(q.Height()) / 2;
    Cy_Transform turn;
    if (position == kLeft)
        turn.SetOrigin(q.right - halfDepth, q.top + halfDepth);
    else
        turn.SetOrigin(q.left + halfDepth, q.top + halfDepth);
    turn.SetRotate(position == kLeft ? 270 : 90);
    painter.BeginTransform(&turn);
    painter.CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), q, text, kCentred, kOneLine, 0);
    // The transform has to end here, as the outline is drawn next with the same painter in
    // unturned coordinates.
    painter.EndTransform();
}

int32_t Cy_TabComponent::DrawExtraButton(Cy_Painter* painter, int index, const Cy_Rect& rect, int pseudo)
{
    if (!painter || rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    // The caller's pseudo is a fallback. A control that is off forces the disabled look, and the
    // button under the mouse takes the state stored by UpdateExtraButtonHot.
    if (enable != 1)
        pseudo = kPseudoDisabled;
    else if (index == extraHotIndex && (extraHotState == kPseudoPushed || extraHotState == kPseudoMouseOver))
        pseudo = extraHotState;
    if (!extraButton)
        return 0;
    Cy_Button& button = *extraButton;
    Cy_Border* line = StyleAt<Cy_Border>(button, button.border, "border", pseudo);
    Cy_BorderType* lineType = StyleAt<Cy_BorderType>(button, button.bordertype, "bordertype", pseudo);
    Cy_Padding* pad = StyleAt<Cy_Padding>(button, button.padding, "padding", pseudo);
    Cy_BackGround* back = StyleAt<Cy_BackGround>(button, button.background, "background", pseudo);
    Cy_Gradations* grad = StyleAt<Cy_Gradations>(button, button.gradation, "gradation", pseudo);
    Cy_Picture* picture = StyleAt<Cy_Picture>(button, button.image, "image", pseudo);
    Cy_ImageTextAlign* pictureAlign = StyleAt<Cy_ImageTextAlign>(button, button.imagealign, "imagealign", pseudo);
    Cy_Enum* mode = StyleAt<Cy_Enum>(button, button.backgroundimagemode, "backgroundimagemode", pseudo);
    (void)DrawBackGround(painter, rect, back, grad, line, lineType);
    // Padding comes off after the fill, so the colour covers the full square while the background
    // image and the picture stay inside the padding.
    Cy_Rect inner = rect;
    (void)GetClientRectPadding(inner, pad);
    if (back && cy_widget_draw::DecodedImage(back->GetImage())) {
        if (mode && mode->GetCurValue() == 1)
            cy_widget_draw::DrawBackgroundCell(*painter, inner, *back, 0);
        else
            (void)DrawBackGroundImage(painter, inner, back, 0);
    }
    if (void* image = cy_widget_draw::DecodedImage(picture)) {
        int w = 0, h = 0;
        if (Cy_Painter::GetImageSize(image, &w, &h, 0) >= 0 && w >= 1 && h >= 1) {
            const int ha = pictureAlign ? pictureAlign->GetHAlign(-1) : -1;
            const int va = pictureAlign ? pictureAlign->GetVAlign(-1) : -1;
            // -1 marks an axis without a setting, which falls back to 4 or 1, the two halves of
            // the centred value 5. A horizontal 8 with no vertical setting gives 9.
            const uint32_t align = ha == -1 && va == -1 ? 5u : uint32_t((ha == -1 ? 4 : ha & 0xC) | (va == -1 ? 1 : va & 0x3));
            painter->DrawImage(inner, image, 0, align, 0);
        }
    }
    return 0;
}
