// The shared drawing functions of components, and the component's largest
// border radius, which reads the same rounding rules.
//
// Style numbers may hold anything a text can say (1e300, negative widths),
// so every edge and radius is worked out in 64 bits and saturated back to
// the 32-bit range before it reaches the painter.
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <algorithm>
#include <cstdint>

namespace {

// Turns resolved style values (background, gradation, border, border type, margin, padding) into
// painter calls, clip regions and shrunken rectangles. Small readers first reduce style parts that
// may be null to plain numbers; the drawing functions then combine the four side widths from
// EffectiveSides with a corner mask and radii. Square borders pass through SquareLook, which also
// feeds LookOfBorder, so a look drawn later by DrawBorderLook matches what DrawBorder paints. No
// state is kept here between calls, but a gradation's gradient is made anew for the rectangle
// about to be filled.
constexpr int kDoubleLine = 10;  // "double" in g_Enum_BorderType
// All four Corner bits together: 1 + 2 + 4 + 8.
constexpr int kAllCorners = 15;
// Bit n belongs to the corner GetCorner(n) answers, because CornerMask shifts 1 by that index:
// corner 2 gives 4, LeftBottom. The painter's round-rectangle calls receive the same mask, so the
// values cannot be renumbered here alone.
enum Corner : int { LeftTop = 1, RightTop = 2, LeftBottom = 4, RightBottom = 8 };

int32_t Sat(int64_t v)
{
    return CySaturateInt32(v);
}

// A missing scalar reads as 0, so callers hand over unset parts without testing them.
int ScalarInt(const Cy_Scalar* scalar)
{
    return scalar ? CyStyleNumberInt(scalar->GetValue()) : 0;
}

// A missing type or a missing kind counts as square. A true answer also proves that the type is
// not null, which the radius and corner readers rely on, since they do not test it.
bool IsRound(const Cy_BorderType* type)
{
    return type && type->GetType() && type->GetType()->GetCurValue() == 0;
}

// The radius comes back unclamped and may be negative; a caller that needs a floor of 0 or of the
// line width applies it itself.
int RawRadiusX(const Cy_BorderType* type)
{
    return ScalarInt(type->GetRadiusX());
}

int RawRadiusY(const Cy_BorderType* type)
{
    return ScalarInt(type->GetRadiusY());
}

// The corners whose switch is set and true.
int CornerMask(const Cy_BorderType* type)
{
    int mask = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Cy_Boolean* on = type->GetCorner(corner);
        // A corner switched off and a corner never set both leave their bit clear;
        // CornersAllDefault is what tells the two apart.
        if (on && !on->ChkDefault() && on->GetValue().ToBoolean())
            mask |= 1 << corner;
    }
    return mask;
}

// Separates "no corner was set" from "corners were switched off". CornerMask is 0 in both cases,
// but MakeClientRegion rounds all four corners in the first and none in the second.
bool CornersAllDefault(const Cy_BorderType* type)
{
    for (int corner = 0; corner < 4; ++corner) {
        const Cy_Boolean* on = type->GetCorner(corner);
        if (on && !on->ChkDefault())
            return false;
    }
    return true;
}

// A line narrower than nothing is no line: a negative width would grow the
// client area past the component instead of shrinking it.
int WidthOf(const Cy_Scalar* width)
{
    return std::max(ScalarInt(width), 0);
}

// The border's own width, whatever its sides say.
int BorderWidth(const Cy_Border* border)
{
    return border ? WidthOf(border->GetWidth()) : 0;
}

// The single width rounding needs: the border's, or the top side's when
// the border has none of its own and the top side is set.
int RoundingWidth(const Cy_Border* border)
{
    if (!border)
        return 0;
    const Cy_Scalar* width = border->GetWidth();
    const Cy_LineType* top = border->GetTop();
    // The top side stands in only when the border's width is missing or default and the top is
    // set. A border width that is not default wins, even when it is 0.
    if ((!width || width->ChkDefault()) && top && !top->ChkDefault())
        return WidthOf(top->GetWidth());
    return BorderWidth(border);
}

int LineWidth(const Cy_LineType* line)
{
    return line ? WidthOf(line->GetWidth()) : 0;
}

// -1 means no line or no style, which cannot be confused with style 0 or with the double line.
int LineStyle(const Cy_LineType* line)
{
    return line && line->GetStyle() ? line->GetStyle()->GetCurValue() : -1;
}

Cy_Colorref LineColor(const Cy_LineType* line)
{
    return line && line->GetColor() ? line->GetColor()->GetColorref() : Cy_Colorref();
}

Cy_Colorref LineColor2(const Cy_LineType* line)
{
    return line && line->GetColor2() ? line->GetColor2()->GetColorref() : Cy_Colorref();
}

// The four lines a border is drawn with and their widths, which are never negative. The pointers
// are borrowed without a reference, so a Sides is for use within one call while the border stands.
struct Sides {
    const Cy_LineType* left;
    const Cy_LineType* top;
    const Cy_LineType* right;
    const Cy_LineType* bottom;
    int wl, wt, wr, wb;
};

// The border must not be null; each caller tests that first.
Sides EffectiveSides(const Cy_Border* border)
{
    Sides s{border->GetLeftDrawValue(), border->GetTopDrawValue(), border->GetRightDrawValue(),
            border->GetBottomDrawValue(), 0, 0, 0, 0};
    // Sides not set of their own are the border itself: each line's width
    // is read once.
    s.wl = LineWidth(s.left);
    // Comparing pointers avoids repeated reads: when only the top has its own value, left, right
    // and bottom are one object and two widths are read instead of four.
    s.wt = s.top == s.left ? s.wl : LineWidth(s.top);
    s.wr = s.right == s.left ? s.wl : s.right == s.top ? s.wt : LineWidth(s.right);
    s.wb = s.bottom == s.left ? s.wl : s.bottom == s.top ? s.wt : s.bottom == s.right ? s.wr : LineWidth(s.bottom);
    return s;
}

// Positive amounts move an edge inward: 0 to 100 with 3 on both sides becomes 3 to 97. The edges
// may cross when the amounts exceed the size, and the result is not put right, so callers must
// cope with a reversed rectangle.
Cy_Rect Deflated(const Cy_Rect& r, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return Cy_Rect(Sat(int64_t(r.left) + left), Sat(int64_t(r.top) + top), Sat(int64_t(r.right) - right),
                   Sat(int64_t(r.bottom) - bottom));
}

Cy_Rect DeflatedBySides(const Cy_Rect& r, const Cy_Border* border)
{
    if (!border)
        return r;
    const Sides s = EffectiveSides(border);
    return Deflated(r, s.wl, s.wt, s.wr, s.wb);
}

// Keeps an outer corner radius at least as large as the line, so that taking the line width off
// again cannot go below 0: radius 3 with a line of 5 becomes 5, and the inner radius 0.
int RaisedTo(int radius, int floor)
{
    return std::max(radius, floor);
}

// The difference may be negative: only the range is limited here, not the sign.
int Less(int a, int b)
{
    return Sat(int64_t(a) - b);
}

// The fill of a background: the gradation's gradient laid over rect when
// the colour asks for it and the gradation has a style, else the colour.
// The brush points into the gradation, which outlives the fill.
Cy_Brush BackgroundBrush(const Cy_BackGround* background, Cy_Gradations* gradation, const Cy_Rect& rect)
{
    const Cy_Color* color = background->GetColor();
    // Each missing piece falls back to the plain colour. LookOfBackground tests the same
    // conditions the other way round, so a change to one has to be made in both.
    if (color && color->GetKind() == Cy_Color::KindGradation && gradation && gradation->GetStyle() &&
        gradation->GetStyle()->GetCurValue() > 0) {
        // The gradient has to be made before the brush points to it. Making it again for another
        // rectangle changes what an earlier brush of the same gradation paints, so a brush is used
        // up before the next one is asked for.
        gradation->MakeGradient(rect);
        Cy_Brush brush;
        brush.SetStyle(CY_BS_GRADIENT);
        brush.SetGradient(const_cast<Cy_Gradient*>(&gradation->GetGradient()));
        return brush;
    }
    return Cy_Brush(color ? color->GetColorref() : Cy_Colorref());
}

// Null at any step, from a missing background to a picture without an image, gives null, which
// callers take as nothing to draw. The result is borrowed: no caller here unloads it.
void* DecodedImage(const Cy_BackGround* background)
{
    const Cy_Picture* picture = background ? background->GetImage() : nullptr;
    Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    return image ? image->GetValue() : nullptr;
}

// A missing edge is 0; with 0 on both axes DrawBackGroundImage stretches the image without
// splitting it.
int EdgeX(const Cy_BackGround* background)
{
    const Cy_Scalar2* edge = background->GetImageEdge();
    return edge ? CyStyleNumberInt(edge->GetFirst()) : 0;
}

int EdgeY(const Cy_BackGround* background)
{
    const Cy_Scalar2* edge = background->GetImageEdge();
    return edge ? CyStyleNumberInt(edge->GetSecond()) : 0;
}

// A missing repeat is -1, which lands in the default case of DrawBackGroundImage.
int RepeatOf(const Cy_BackGround* background)
{
    const Cy_Enum* repeat = background->GetRepeat();
    return repeat ? repeat->GetCurValue() : -1;
}

int PositionX(const Cy_BackGround* background)
{
    const Cy_BkPosition* position = background->GetPosition();
    return position ? position->GetHValue(0) : 0;
}

int PositionY(const Cy_BackGround* background)
{
    const Cy_BkPosition* position = background->GetPosition();
    return position ? position->GetVValue(0) : 0;
}

// The mask a client-area background fill uses: all corners when none is
// switched on, less those the scroll-bar strips take away.
int NCMask(const Cy_BorderType* type, bool clientOnly, int hScrollHeight, int vScrollWidth)
{
    int mask = CornerMask(type);
    if (mask == 0)
        mask = kAllCorners;
    // With both strips shown a client-only background keeps just LeftTop: 15 without 2 is 13,
    // without 4 and 8 it is 1. A background that is not client-only loses at most RightBottom.
    if (clientOnly) {
        if (vScrollWidth > 0)
            mask &= ~RightTop;
        if (hScrollHeight > 0)
            mask &= ~(LeftBottom | RightBottom);
    } else if (vScrollWidth > 0) {
        mask &= ~RightBottom;
    }
    return mask;
}

// Steps 2 and 3 of the client-area fills: inside the border sides, then
// without the scroll-bar strips of a client-only background.
Cy_Rect NCRect(const Cy_Rect& rect, const Cy_BackGround* background, const Cy_Border* border, int hScrollHeight,
               int vScrollWidth)
{
    Cy_Rect r = DeflatedBySides(rect, border);
    // The strips are taken off after the border, since they lie inside it: a width of 0 to 100
    // with sides of 2 is 2 to 98, and a vertical strip of 15 leaves 2 to 83.
    if (background && background->IsClientOnly())
        r = Deflated(r, 0, 0, vScrollWidth, hScrollHeight);
    return r;
}

// The pen of a solid line of a double border.
Cy_Pen SolidPen(const Cy_Colorref& color, int width, int antiAliasing)
{
    Cy_Pen pen(color, CY_PS_SOLID);
    pen.SetAntiAliasing(antiAliasing);
    pen.SetJoin(vg_miter_join);
    pen.SetMiterJoinLimit(10);
    pen.SetWidth(width);
    return pen;
}

Cy_Pen LinePen(const Cy_LineType* line, int width, int antiAliasing)
{
    Cy_Pen pen(LineColor(line), LineStyle2PenStyle(LineStyle(line)));
    pen.SetAntiAliasing(antiAliasing);
    pen.SetJoin(vg_miter_join);
    pen.SetMiterJoinLimit(10);
    pen.SetWidth(width);
    return pen;
}

// The first line of a double border gets the odd pixel: 5 splits into 3 and 2. A width of 1 gives
// 1 and leaves nothing, so callers draw the second line only when the width is above 1.
int HalfUp(int w)
{
    return int((int64_t(w) + 1) / 2);
}

void DrawRoundBorder(Cy_Painter* painter, const Cy_Rect& rect, const Sides& s, const Cy_BorderType* type)
{
    // A rounded border is one continuous line, so the top side's width, style and colours serve
    // all round and the other sides are not consulted.
    const int w = s.wt;
    if (w <= 0)
        return;
    const int mask = CornerMask(type);
    const int rx = RaisedTo(std::max(RawRadiusX(type), 0), w);
    const int ry = RaisedTo(std::max(RawRadiusY(type), 0), w);
    if (LineStyle(s.top) != kDoubleLine) {
        painter->DrawRoundRectInset(LinePen(s.top, w, 1), rect, rx, ry, mask);
        return;
    }
    const int half = HalfUp(w);
    painter->DrawRoundRectInset(SolidPen(LineColor(s.top), half, 1), rect, rx, ry, mask);
    // The second line follows the inner edge of the first. With width 5 and radius 8, the first is
    // 3 wide on rect, the second 2 wide on rect shrunk by 3, with radius 5.
    if (w > 1)
        painter->DrawRoundRectInset(SolidPen(LineColor2(s.top), w - half, 1), Deflated(rect, half, half, half, half),
                                    Less(rx, half), Less(ry, half), mask);
}

bool SameLine(const Cy_LineType* a, const Cy_LineType* b)
{
    // A border set as one line answers itself for every side: the usual
    // box is told uniform without reading its parts three times over.
    if (a == b)
        return true;
    // Separate line objects still match when their values agree. The second colour counts for
    // every style, so sides that differ only there are drawn one by one even when they are not
    // double.
    return LineStyle(a) == LineStyle(b) && LineWidth(a) == LineWidth(b) && LineColor(a) == LineColor(b) &&
           LineColor2(a) == LineColor2(b);
}

// One side of a square border as axis lines. at is the band's outer row or
// column, inward the direction its thickness grows (+1 right or down, -1
// left or up); from and to the inclusive span along it.
void DrawSide(Cy_Painter* painter, const Cy_LineType* line, int width, bool vertical, int64_t at, int inward,
              int64_t from, int64_t to)
{
    // The position is limited to 32 bits only here, after the callers' 64-bit sums. The painter
    // call is chosen by the inward direction, so the thickness stays inside the box.
    auto draw = [&](const Cy_Pen& pen, int64_t position) {
        const int32_t p = Sat(position), a = Sat(from), b = Sat(to);
        if (vertical) {
            if (inward > 0)
                painter->DrawLineVR(pen, p, a, b);
            else
                painter->DrawLineVL(pen, p, a, b);
        } else if (inward > 0) {
            painter->DrawLineHB(pen, a, p, b);
        } else {
            painter->DrawLineHT(pen, a, p, b);
        }
    };
    if (LineStyle(line) != kDoubleLine) {
        draw(LinePen(line, width, 0), at);
        return;
    }
    const int half = HalfUp(width);
    draw(SolidPen(LineColor(line), half, 0), at);
    // The second line starts where the first ends, moving inward: width 5 at column 0 going right
    // puts 3 pixels at 0 and 2 at 3; at column 99 going left the second starts at 96.
    if (width > 1)
        draw(SolidPen(LineColor2(line), width - half, 0), at + int64_t(inward) * half);
}

// The same line, at least a pixel wide, on all four sides.
bool OneLineAllRound(const Sides& s)
{
    // Testing the left width is enough, as SameLine has already found all four widths equal.
    return SameLine(s.left, s.top) && SameLine(s.left, s.right) && SameLine(s.left, s.bottom) && s.wl >= 1;
}

// A square border of one line all round, solid or double, is a frame of
// one colour or two; any other draws side by side from its values.
Cy_BorderLook SquareLook(const Sides& s)
{
    Cy_BorderLook look;
    if (!OneLineAllRound(s)) {
        // Mixed sides are drawn one by one as soon as one of them has a width; with none there is
        // nothing to paint.
        const bool none = s.wl < 1 && s.wt < 1 && s.wr < 1 && s.wb < 1;
        look.kind = none ? Cy_BorderLook::Nothing : Cy_BorderLook::FromValues;
        return look;
    }
    // The sides are equal from here on, so the top speaks for all of them.
    const int style = LineStyle(s.top);
    look.width = s.wt;
    look.color = LineColor(s.top);
    if (style == kDoubleLine) {
        look.kind = Cy_BorderLook::DoubleFrame;
        look.color2 = LineColor2(s.top);
        return look;
    }
    // A solid line frames without a pen of its own (what the pen would
    // draw); the dashed ones need the pen's pattern.
    const _Cy_PenStyle penStyle = LineStyle2PenStyle(style);
    look.kind = penStyle == CY_PS_SOLID || penStyle == CY_PS_CUSTOM ? Cy_BorderLook::Frame : Cy_BorderLook::FromValues;
    return look;
}

void DrawSquareBorder(Cy_Painter* painter, const Cy_Rect& rect, const Sides& s)
{
    const Cy_BorderLook look = SquareLook(s);
    // Nothing also takes this way out, and DrawBorderLook paints nothing for it.
    if (look.kind != Cy_BorderLook::FromValues) {
        DrawBorderLook(painter, rect, look);
        return;
    }
    // One dashed line all round: the pen draws its pattern.
    if (OneLineAllRound(s)) {
        // A uniform border arrives here only when SquareLook left it to its values, so the line
        // has a pen pattern that a plain frame cannot show.
        painter->DrawRectangleInset(LinePen(s.top, s.wt, 0), rect);
        return;
    }
    // Spans are inclusive, so this is the distance to the last row: a box 100 high runs from top
    // to top + 99.
    const int64_t h = rect.Height() - 1;
    // The left and right lines own the corners, and the top and bottom run between them. A box
    // from 0 to 100 with left 2 and right 3 has span 97, so they cover columns 2 to 96, leaving 0
    // to 1 and 97 to 99 to the sides.
    const int64_t span = rect.Width() > 0 ? rect.Width() - s.wr : 0;
    const int64_t top = rect.top, left = rect.left;
    if (s.wl >= 1)
        DrawSide(painter, s.left, s.wl, true, left, +1, top, top + h);
    if (s.wr >= 1)
        DrawSide(painter, s.right, s.wr, true, int64_t(rect.right) - 1, -1, top, top + h);
    // Sides wider than the box leave no room between them; the axis lines
    // would read the reversed span as running the other way and paint the
    // top and bottom over the sides.
    const int64_t from = left + s.wl, to = left + span - 1;
    if (from > to)
        return;
    if (s.wt >= 1)
        DrawSide(painter, s.top, s.wt, false, top, +1, from, to);
    if (s.wb >= 1)
        DrawSide(painter, s.bottom, s.wb, false, int64_t(rect.bottom) - 1, -1, from, to);
}

// The background image inside rect, placed by the background's image
// mode: cell imageIndex of a strip of four for mode 1.
void DrawStateImage(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                    const Cy_Enum* imageMode, unsigned imageIndex)
{
    void* image = DecodedImage(background);
    if (!image)
        return;
    // The index is limited before the conversion, since a large unsigned value would otherwise
    // turn negative as an int. In other modes the index is not used and the first image is drawn.
    if (imageMode && imageMode->GetCurValue() == 1)
        painter->DrawArrayImage(rect, image, int(std::min<unsigned>(imageIndex, INT32_MAX)), 4, RepeatOf(background),
                                EdgeX(background), EdgeY(background), PositionX(background), PositionY(background));
    else
        (void)DrawBackGroundImage(canvas, painter, rect, background, 0);
}

int SideNumber(const Cy_Scalar* side)
{
    return ScalarInt(side);
}

// The shrunken rectangle is returned in either case; inPlace also writes it back to rect. Unlike
// border widths, the sides are not clamped, so a negative margin or padding enlarges the
// rectangle.
Cy_Rect DeflateBox(Cy_Rect& rect, const Cy_BoxValue* box, int inPlace)
{
    if (!box || box->ChkDefault())
        return rect;
    const Cy_Rect out = Deflated(rect, SideNumber(box->GetLeft()), SideNumber(box->GetTop()),
                                 SideNumber(box->GetRight()), SideNumber(box->GetBottom()));
    if (inPlace)
        rect = out;
    return out;
}

// A missing box on either side counts as the same, so a caller sees a difference only between two
// boxes that exist.
int IsSameBox(const Cy_BoxValue* a, const Cy_BoxValue* b)
{
    if (!a || !b)
        return 1;
    const Cy_Scalar* as[4] = {a->GetLeft(), a->GetTop(), a->GetRight(), a->GetBottom()};
    const Cy_Scalar* bs[4] = {b->GetLeft(), b->GetTop(), b->GetRight(), b->GetBottom()};
    for (int i = 0; i < 4; ++i) {
        const int x = SideNumber(as[i]), y = SideNumber(bs[i]);
        // Zero matches anything: 5 against 0 is no difference, 5 against 7 is one.
        if (x != 0 && y != 0 && x != y)
            return 0;
    }
    return 1;
}

}  // namespace

// Styles below 10 carry over to the pen style by number, so the two enumerations must keep the
// same order there. The double line and whatever follows it become CY_PS_CUSTOM.
_Cy_PenStyle LineStyle2PenStyle(int style)
{
    return style < 10 ? _Cy_PenStyle(style) : CY_PS_CUSTOM;
}

_Cy_BrushStyle LineStyle2BrushStyle(int style)
{
    return style == 6 ? CY_BS_NULL : CY_BS_SOLID;
}

int32_t DrawBackGround(Cy_Canvas*, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                    Cy_Gradations* gradation)
{
    // Without a colour this form refuses to draw, while the form taking a border fills with a
    // default Cy_Colorref.
    if (!painter || !background || !background->GetColor())
        return -1;
    painter->FillRectangle(BackgroundBrush(background, gradation, rect), rect);
    return 0;
}

int32_t DrawBackGround(Cy_Canvas*, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                    Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType)
{
    if (!painter || !background)
        return -1;
    const Cy_Brush brush = BackgroundBrush(background, gradation, rect);
    if (!IsRound(borderType)) {
        painter->FillRectangle(brush, rect);
        return 0;
    }
    const int w = BorderWidth(border);
    int mask = CornerMask(borderType);
    // No corner switched on means a round type rounds all of them.
    if (mask == 0)
        mask = kAllCorners;
    const int rx = RaisedTo(std::max(RawRadiusX(borderType), 0), w);
    const int ry = RaisedTo(std::max(RawRadiusY(borderType), 0), w);
    // From a line of 2 upwards the fill takes the curve of the line's inner edge: radius 10 with
    // width 4 fills with 6. A thinner line keeps the full radius. The rectangle itself is not
    // shrunk here; DrawBackGroundForClient does that beforehand.
    if (w < 2)
        painter->FillRoundRect(brush, rect, rx, ry, mask);
    else
        painter->FillRoundRect(brush, rect, Less(rx, w), Less(ry, w), mask);
    return 0;
}

int32_t DrawBackGroundForClient(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                             Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType)
{
    return DrawBackGround(canvas, painter, DeflatedBySides(rect, border), background, gradation, border, borderType);
}

int32_t DrawBackGroundForNC(Cy_Canvas*, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                         Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType, int hScrollHeight,
                         int vScrollWidth)
{
    if (!painter)
        return -1;
    if (!background)
        return 0;
    // The gradient is made for this reduced area, so it runs over what is filled and not over the
    // whole component.
    const Cy_Rect r = NCRect(rect, background, border, hScrollHeight, vScrollWidth);
    const Cy_Brush brush = BackgroundBrush(background, gradation, r);
    if (!IsRound(borderType)) {
        painter->FillRectangle(brush, r);
        return 0;
    }
    const int w = BorderWidth(border);
    const int mask = NCMask(borderType, background->IsClientOnly(), hScrollHeight, vScrollWidth);
    const int rx = RaisedTo(std::max(RawRadiusX(borderType), 0), w);
    const int ry = RaisedTo(std::max(RawRadiusY(borderType), 0), w);
    if (w < 2)
        painter->FillRoundRect(brush, r, rx, ry, mask);
    else
        painter->FillRoundRect(brush, r, Less(RawRadiusX(borderType), w), Less(RawRadiusY(borderType), w), mask);
    return 0;
}

int32_t DrawBackGroundImage(Cy_Canvas*, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                         unsigned imageIndex)
{
    if (!painter || !background)
        return -1;
    // This comes before the image is looked up, so an area without size succeeds even when there
    // is no image.
    if (rect.Width() == 0 || rect.Height() == 0)
        return 0;
    void* image = DecodedImage(background);
    if (!image)
        return -1;
    const int repeat = RepeatOf(background);
    // The four listed repeat values go on to the painter unchanged and 16 stretches over rect.
    // Anything else, a missing repeat included, is drawn with repeat 0 at the background's
    // position.
    switch (repeat) {
    case 1:
    case 2:
    case 3:
    case 256:
        painter->DrawOffsetImage(rect, image, 0, uint32_t(repeat), PositionX(background), PositionY(background),
                                 imageIndex);
        break;
    case 16:
        // An edge on either axis is enough to split the image. The position plays no part in
        // stretching, as the image covers rect.
        if (EdgeX(background) != 0 || EdgeY(background) != 0)
            painter->DrawSplitStrechImage(rect, image, EdgeX(background), EdgeY(background), 0, imageIndex);
        else
            painter->DrawImage(rect, image, 1, 0, imageIndex);
        break;
    default:
        painter->DrawOffsetImage(rect, image, 0, 0, PositionX(background), PositionY(background), imageIndex);
        break;
    }
    return 0;
}

int32_t DrawBackGroundImageForNC(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                              Cy_Border* border, Cy_BorderType* borderType, int hScrollHeight, int vScrollWidth,
                              unsigned)
{
    // DecodedImage accepts a null background, so this test covers it and the code below may use
    // the background freely. Leaving before BeginClipping also keeps the clipping calls paired.
    if (!painter || !DecodedImage(background))
        return -1;
    painter->BeginClipping();
    const Cy_Rect r = NCRect(rect, background, border, hScrollHeight, vScrollWidth);
    if (IsRound(borderType)) {
        const int w = BorderWidth(border);
        // The clip follows the inner edge of the line: radius 10 with width 4 clips with 6, and a
        // radius smaller than the line clips with 0.
        const int rx = Less(RaisedTo(std::max(RawRadiusX(borderType), 0), w), w);
        const int ry = Less(RaisedTo(std::max(RawRadiusY(borderType), 0), w), w);
        painter->SetClippingRoundRect(r, rx, ry,
                                      NCMask(borderType, background->IsClientOnly(), hScrollHeight, vScrollWidth));
    } else {
        painter->SetClippingRect(r);
    }
    (void)DrawBackGroundImage(canvas, painter, r, background, 0);
    // Whatever the image drawing answered, the clip is closed, so it cannot affect later painting.
    painter->EndClipping();
    return 0;
}

// Sums up a border so it can be drawn again without reading its style. A round border keeps the
// kind a new Cy_BorderLook starts with, since only DrawBorder with the style values can draw it.
Cy_BorderLook LookOfBorder(const Cy_Border* border, const Cy_BorderType* borderType)
{
    Cy_BorderLook look;
    if (!border)
        look.kind = Cy_BorderLook::Nothing;
    else if (!IsRound(borderType))
        look = SquareLook(EffectiveSides(border));
    return look;
}

void DrawBorderLook(Cy_Painter* painter, const Cy_Rect& rect, const Cy_BorderLook& look)
{
    // An empty rectangle has no inside to frame, the same rule DrawBorder keeps.
    if (rect.IsEmpty())
        return;
    switch (look.kind) {
    case Cy_BorderLook::Frame:
        painter->FrameRectangleInset(look.color, look.width, rect);
        break;
    case Cy_BorderLook::DoubleFrame: {
        // Width 5 gives an outer frame of 3 in the first colour and an inner one of 2 in the
        // second, on the rectangle shrunk by 3.
        const int half = HalfUp(look.width);
        painter->FrameRectangleInset(look.color, half, rect);
        if (look.width > 1)
            painter->FrameRectangleInset(look.color2, look.width - half, Deflated(rect, half, half, half, half));
        break;
    }
    case Cy_BorderLook::Nothing:
    // Such a border is not drawn here: the caller has to go to DrawBorder with the style itself.
    case Cy_BorderLook::FromValues:
        break;
    }
}

// Only a plain colour or no colour at all can be summed up. A usable gradation leaves the look at
// its starting kind, because its gradient depends on the rectangle to be filled.
Cy_BackgroundLook LookOfBackground(const Cy_BackGround* background, const Cy_Gradations* gradation)
{
    Cy_BackgroundLook look;
    const Cy_Color* color = background ? background->GetColor() : nullptr;
    if (!color)
        look.kind = Cy_BackgroundLook::Nothing;
    else if (color->GetKind() != Cy_Color::KindGradation || !gradation || !gradation->GetStyle() ||
             gradation->GetStyle()->GetCurValue() <= 0) {
        // As BackgroundBrush fills it.
        look.kind = Cy_BackgroundLook::Color;
        look.color = color->GetColorref();
    }
    return look;
}

int32_t DrawBorder(Cy_Canvas*, Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border, Cy_BorderType* borderType)
{
    // A negative size is an error, whereas the empty box below is a success that paints nothing.
    if (!painter || !border || rect.Width() < 0 || rect.Height() < 0)
        return -1;
    // An empty box has no inside for a border to lie in; the side lines
    // would run backwards out of it.
    if (rect.IsEmpty())
        return 0;
    const Sides sides = EffectiveSides(border);
    if (IsRound(borderType))
        DrawRoundBorder(painter, rect, sides, borderType);
    else
        DrawSquareBorder(painter, rect, sides);
    return 0;
}

int32_t MakeClientRegion(Cy_Canvas*, Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border,
                      Cy_BorderType* borderType, int hScrollShown, int vScrollShown)
{
    if (!painter)
        return -1;
    if (IsRound(borderType)) {
        const int w = RoundingWidth(border);
        int mask = CornerMask(borderType);
        // Only corners nobody has set default to all four; corners explicitly switched off stay
        // square in the clip.
        if (mask == 0 && CornersAllDefault(borderType))
            mask = kAllCorners;
        // A scroll bar squares the corners it covers. The vertical one alone leaves LeftTop and
        // LeftBottom (5), the horizontal one alone leaves LeftTop and RightTop (3), and both leave
        // LeftTop.
        if (vScrollShown)
            mask &= ~RightTop;
        if (hScrollShown)
            mask &= ~(LeftBottom | RightBottom);
        else if (vScrollShown)
            mask &= ~RightBottom;
        const int rx = std::max(RawRadiusX(borderType), 0), ry = std::max(RawRadiusY(borderType), 0);
        // The client area lies inside the line, so its radius is what the line leaves over: radius
        // 10 with width 3 gives 7. Radius 2 with width 3 gives 0, and an empty mask gives 0 or
        // less; both end in the plain rectangle below.
        const int dx = Less(mask != 0 ? std::max(rx, w) : 0, w);
        const int dy = Less(mask != 0 ? std::max(ry, w) : 0, w);
        // A curve needs both axes; when one is used up, the clip is square.
        if (dx > 0 && dy > 0) {
            painter->SetClippingRoundRect(rect, dx, dy, mask);
            return 0;
        }
    }
    painter->SetClippingRect(rect);
    return 0;
}

int32_t MakeNCRegion(Cy_Canvas*, Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border,
                  Cy_BorderType* borderType)
{
    if (!painter)
        return -1;
    if (!IsRound(borderType)) {
        painter->SetClippingRect(rect);
        return 0;
    }
    const int w = RoundingWidth(border);
    // Here the radius is raised to the line width but the width is not taken off, unlike in
    // MakeClientRegion, so the clip keeps the outer curve of the border.
    painter->SetClippingRoundRect(rect, std::max(std::max(RawRadiusX(borderType), 0), w),
                                  std::max(std::max(RawRadiusY(borderType), 0), w), CornerMask(borderType));
    return 0;
}

int32_t DrawCheck(Cy_Painter* painter, const Cy_Rect& rect, void* image)
{
    if (!painter)
        return -1;
    painter->DrawImage(rect, image, 0, 5, 0);
    return 0;
}

int32_t DrawCheck(Cy_Painter* painter, const Cy_Rect& rect, const Cy_Colorref& markColor, int markWidth,
               const Cy_Colorref& frameColor, int frameWidth)
{
    if (!painter)
        return -1;
    if (markWidth > 0) {
        Cy_Pen pen(markColor, CY_PS_SOLID);
        pen.SetWidth(markWidth);
        Cy_PainterPath mark;
        // The tick is three points set off from the box edges. In a box from 0 to 13 on both axes
        // it runs from 3, 6 down to 6, 11 and up to 11, 2.
        mark.AddPoint(Sat(int64_t(rect.left) + 3), Sat(int64_t(rect.top) + 6));
        mark.AddPoint(Sat(int64_t(rect.left) + 6), Sat(int64_t(rect.bottom) - 2));
        mark.AddPoint(Sat(int64_t(rect.right) - 2), Sat(int64_t(rect.top) + 2));
        painter->DrawPath(pen, mark, 0);
    }
    if (frameWidth > 0) {
        Cy_Pen pen(frameColor, CY_PS_SOLID);
        pen.SetWidth(frameWidth);
        painter->DrawRectangle(pen, rect);
    }
    return 0;
}

// Paints from back to front: background, state image, border, then the mark, which has to come
// last to stay visible.
int32_t DrawCheckBox(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                  Cy_Gradations* gradation, Cy_Enum* imageMode, Cy_Border* border, Cy_BorderType* borderType,
                  int checked, void* checkImage, const Cy_Colorref& markColor, int markWidth, unsigned imageIndex)
{
    if (!painter)
        return -1;
    (void)DrawBackGround(canvas, painter, rect, background, gradation, border, borderType);
    DrawStateImage(canvas, painter, rect, background, imageMode, imageIndex);
    (void)DrawBorder(canvas, painter, rect, border, borderType);
    if (checked) {
        // GetRectDeflateBorder takes a reference it may write to, so it gets a copy of the
        // constant rect; with inPlace 0 the copy stays unchanged and the result is used.
        Cy_Rect outer = rect;
        const Cy_Rect inner = GetRectDeflateBorder(outer, border, 0);
        // A given image replaces the drawn tick. The frame width of 0 keeps DrawCheck from adding
        // a second frame to the border already painted.
        if (!checkImage)
            (void)DrawCheck(painter, inner, markColor, markWidth, markColor, 0);
        else
            painter->DrawImage(inner, checkImage, 0, 5, 0);
    }
    return 0;
}

int32_t DrawButton(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                Cy_Gradations* gradation, Cy_Enum* imageMode, Cy_Border* border, Cy_BorderType* borderType,
                const Cy_VGFontInfo& font, const Cy_Colorref& textColor, const Cy_XString& text, void* image,
                unsigned flags, unsigned textOption, unsigned imageIndex)
{
    if (!painter)
        return -1;
    // Background, images and text stay within the border sides, while the border itself is drawn
    // last over the full rectangle and so covers whatever reaches its edge.
    const Cy_Rect inner = DeflatedBySides(rect, border);
    (void)DrawBackGround(canvas, painter, inner, background, gradation, border, borderType);
    DrawStateImage(canvas, painter, inner, background, imageMode, imageIndex);
    if (image)
        painter->DrawImage(inner, image, 0, flags, 0);
    // The text area ends one pixel earlier at the right and bottom. The same flags place both the
    // image and the text.
    painter->CyDrawText(font, textColor, Deflated(inner, 0, 0, 1, 1), text, flags, textOption, 0);
    (void)DrawBorder(canvas, painter, rect, border, borderType);
    return 0;
}

int32_t DrawBar(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
             Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType, Cy_BackGround* barBackground,
             Cy_Gradations* barGradation, const Cy_VGFontInfo& font, const Cy_Colorref& textColor,
             const Cy_XString& text, int barDirection, unsigned textFlags, int percent)
{
    if (!painter)
        return -1;
    const Cy_Rect inner = DeflatedBySides(rect, border);
    Cy_Rect bar = inner;
    // At 0 or below the bar has no width, and at 100 or above it keeps the whole inner area, so
    // values out of range need no clamping beforehand.
    if (percent <= 0) {
        bar.right = bar.left;
    } else if (percent < 100) {
        const int64_t left = bar.left, right = bar.right;
        // The multiplication is done in 64 bits. For an inner area from 10 to 210 at 50 percent,
        // newRight is 10 + 200 * 50 / 100 = 110.
        const int64_t newRight = left + (right - left) * percent / 100;
        // Direction 1 mirrors the bar so that it grows from the right edge: 10 + 210 - 110 gives a
        // left edge of 110, and the bar runs from 110 to 210.
        if (barDirection == 1) {
            bar.left = Sat(left + right - newRight);
            bar.right = Sat(right);
        } else if (barDirection == 2) {
            // Direction 2 centres the bar. The uncovered part, 10 + 210 - 110 - 10 = 100, is
            // halved, and 50 off each end leaves 60 to 160.
            const int64_t d = (left + right - newRight - inner.left) / 2;
            bar.left = Sat(int64_t(inner.left) + d);
            bar.right = Sat(right - d);
        } else {
            bar.right = Sat(newRight);
        }
    }
    (void)DrawBackGround(canvas, painter, inner, background, gradation, border, borderType);
    (void)DrawBackGroundImage(canvas, painter, inner, background, 0);
    (void)DrawBackGround(canvas, painter, bar, barBackground, barGradation);
    (void)DrawBorder(canvas, painter, inner, border, borderType);
    // The text comes last so that the bar cannot cover it, and it is placed in the full rect, not
    // in the bar or the inner area.
    painter->CyDrawText(font, textColor, rect, text, textFlags, 0, 0);
    return 0;
}

Cy_Rect GetRectDeflateMargin(Cy_Rect& rect, const Cy_Margin* margin, int inPlace)
{
    return DeflateBox(rect, margin, inPlace);
}

Cy_Rect GetRectDeflatePadding(Cy_Rect& rect, const Cy_Padding* padding, int inPlace)
{
    return DeflateBox(rect, padding, inPlace);
}

Cy_Rect GetRectDeflateBorder(Cy_Rect& rect, const Cy_Border* border, int inPlace)
{
    // A missing or default border takes nothing off, even if its sides would answer a width.
    if (!border || border->ChkDefault())
        return rect;
    const Cy_Rect out = DeflatedBySides(rect, border);
    if (inPlace)
        rect = out;
    return out;
}

// The overlap of the two rectangles. When they do not meet the result is reversed, not emptied: 0
// to 10 against 20 to 30 gives left 20 and right 10, so the caller has to test for it.
Cy_Rect GetRectClipRect(Cy_Rect& rect, const Cy_Rect& clip, int inPlace)
{
    const Cy_Rect out(std::max(rect.left, clip.left), std::max(rect.top, clip.top), std::min(rect.right, clip.right),
                      std::min(rect.bottom, clip.bottom));
    if (inPlace)
        rect = out;
    return out;
}

int IsSameBorder(const Cy_Border* a, const Cy_Border* b)
{
    if (!a || !b)
        return 1;
    const Sides x = EffectiveSides(a), y = EffectiveSides(b);
    // Only the widths count, so two borders that differ in colour or style alone are the same
    // here: they leave the same room inside. A missing border on either side also counts as the
    // same.
    return x.wl == y.wl && x.wt == y.wt && x.wr == y.wr && x.wb == y.wb ? 1 : 0;
}

int IsSamePadding(const Cy_Padding* a, const Cy_Padding* b)
{
    return IsSameBox(a, b);
}

int IsSameMargin(const Cy_Margin* a, const Cy_Margin* b)
{
    return IsSameBox(a, b);
}

// Both the border type and the border come through the style lookup. A missing or square type
// answers 0.
int Cy_Component::GetMaxRoundBorderRadius()
{
    const Cy_BorderType* type = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    if (!type || !IsRound(type))
        return 0;
    int rx = RawRadiusX(type), ry = RawRadiusY(type);
    const Cy_Border* line = CyStyleValueOf<Cy_Border>(*this, border, "border");
    // The radii are raised to the line width only when a border is set: radii 4 and 6 with a line
    // of 8 give 8, and without a border 6.
    if (CyIsStyleValueSet(line)) {
        const int w = RoundingWidth(line);
        rx = std::max(rx, w);
        ry = std::max(ry, w);
    }
    return std::max(rx, ry);
}
