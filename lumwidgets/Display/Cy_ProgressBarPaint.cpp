// Painting the progress bar's client area: the component's background,
// the bar, the text over it and the focus frame. The border is the
// component's own non-client drawing.
//
// The filled length over the bar area R (the client area less the padding)
// is L = (pos − min) / (max − min) × R.width, truncated; nothing is drawn
// when pos = min or min = max.
//
//   smooth, forward    [■■■■■■■■■■          ]   one piece from R.left, one
//   smooth, backward   [          ■■■■■■■■■■]   pixel taller than R
//   blocks, forward    [■■ ■■ ■■ ■■         ]   L / (size + gap) + 1 blocks,
//   blocks, backward   [         ■■ ■■ ■■ ■■]   each a clip of one fill of R
//   image, forward     [S|P|P|P|E           ]   start cap, (L − S − E) / P
//   image, backward    [       S|P|P|P|P|E]     tiles, end cap; backward
//                                               one tile more
//
// A gradient bar colour ("@gradation" with a bar gradation) is laid over
// the whole of R, so the blocks show slices of one gradient.
#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>

namespace {

using namespace cy_widget_draw;

constexpr int kAllCorners = 15;
constexpr int kBorderRound = 0;

// A value that is there and was set (one at its default counts as none).
template <class T>
T* SetValue(T* value)
{
    return value && !value->ChkDefault() ? value : nullptr;
}

// The corners a border type rounds: its switches, or all four when none
// is on.
int CornersOf(const Cy_BorderType& type)
{
    int mask = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Cy_Boolean* on = type.GetCorner(corner);
        if (on && !on->ChkDefault() && on->GetValue().ToBoolean() == 1)
            mask |= 1 << corner;
    }
    return mask ? mask : kAllCorners;
}

}  // namespace

int Cy_ProgressBar::BarLength(int width) const
{
    if (m_pos == m_min || m_max == m_min)
        return 0;
    return int(double(m_pos - m_min) / double(m_max - m_min) * width);
}

// Only "backward" grows from the right: a bar with no direction grows
// forward, the direction table's first keyword, whatever the theme says.
int Cy_ProgressBar::GrowsForward()
{
    const Cy_Enum* way = SetValue(CyStyleValueOf<Cy_Enum>(*this, direction, "direction"));
    return way && way->GetCurValue() == 1 ? 0 : 1;
}

int32_t Cy_ProgressBar::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (IsInit() || !canvas || !painter)
        return -1;
    (void)RequestRefStyleChildCtrl();
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(*this, align, "align");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Border* frame = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* frameType = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    const Cy_Enum* kind = SetValue(CyStyleValueOf<Cy_Enum>(*this, bartype, "bartype"));

    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Rect area = client;
    (void)GetClientRectPadding(area, inset);
    const unsigned flags = textAlign ? unsigned(textAlign->GetValue(4, 1)) : 5u;

    (void)DrawBackGround(painter, client, back, gradient);
    if (back && DecodedImage(back->GetImage()))
        (void)DrawBackGroundImage(painter, area, back, 0);

    if (kind && kind->GetCurValue() != 0)
        DrawImageBar(*painter, area, frame, frameType);
    else
        DrawNormalBar(*painter, area, frame, frameType);

    if (textFont && colour) {
        const Cy_XString shown = expr && !expr->GetValue().IsEmpty() ? expr->GetValueExec() : text;
        painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), area, shown, flags, 0, 0);
    }
    if (IsFocused()) {
        const Cy_Rect ring(area.left + 1, area.top + 1, area.right - 1, area.bottom - 1);
        (void)DrawFocusRect(painter, ring, 1, 1);
    }
    return 0;
}

void Cy_ProgressBar::DrawNormalBar(Cy_Painter& painter, const Cy_Rect& area, Cy_Border* frame,
                                   Cy_BorderType* frameType)
{
    const int length = BarLength(area.Width());
    if (length <= 0)
        return;
    const Cy_Color* fill = CyStyleValueOf<Cy_Color>(*this, barcolor, "barcolor");
    Cy_Gradations* ramp = CyStyleValueOf<Cy_Gradations>(*this, bargradation, "bargradation");
    const Cy_Boolean* smoothValue = SetValue(CyStyleValueOf<Cy_Boolean>(*this, smooth, "smooth"));
    const bool forward = GrowsForward() != 0;

    Cy_Brush brush(fill ? fill->GetColorref() : Cy_Colorref::FromValue(0xFF000000));
    if (fill && fill->GetKind() == Cy_Color::KindGradation && ramp && ramp->GetStyle() &&
        ramp->GetStyle()->GetCurValue() > 0) {
        ramp->MakeGradient(area);
        brush.SetStyle(CY_BS_GRADIENT);
        brush.SetGradient(const_cast<Cy_Gradient*>(&ramp->GetGradient()));
    } else {
        brush.SetStyle(CY_BS_SOLID);
    }

    if (smoothValue && smoothValue->GetValue().ToBoolean() == 1) {
        const Cy_Rect bar = forward ? Cy_Rect(area.left, area.top, area.left + length, area.bottom + 1)
                                    : Cy_Rect(area.right - length, area.top, area.right, area.bottom + 1);
        const Cy_Enum* shape = frameType ? frameType->GetType() : nullptr;
        if (shape && shape->GetCurValue() == kBorderRound) {
            const int half = frame && frame->GetWidth() ? NumberOf(frame->GetWidth()->GetValue()) / 2 : 0;
            const int rx = frameType->GetRadiusX() ? NumberOf(frameType->GetRadiusX()->GetValue()) : 0;
            const int ry = frameType->GetRadiusY() ? NumberOf(frameType->GetRadiusY()->GetValue()) : 0;
            painter.FillRoundRect(brush, bar, rx - half, ry - half, CornersOf(*frameType));
        } else {
            painter.FillRectangle(brush, bar);
        }
        return;
    }

    // Blocks: the one under way counts too, so a bar shorter than a block
    // still shows one whole block.
    const int pitch = m_blocksize + m_blockgap;
    const int count = length / pitch;
    for (int i = 0; i <= count; ++i) {
        int x = 0;
        int width = m_blocksize;
        if (forward) {
            x = area.left + i * pitch;
            if (x + m_blocksize > area.right)
                width = area.right - x;
        } else {
            x = area.right - i * pitch - m_blocksize;
            if (x < area.left) {
                width = x + m_blocksize - area.left;
                x = area.left;
            }
        }
        const Cy_Rect block(std::min(x, x + width), area.top, std::max(x, x + width), area.bottom);
        painter.BeginClipping();
        painter.SetClippingRect(block);
        painter.FillRectangle(brush, area);
        painter.EndClipping();
    }
}

void Cy_ProgressBar::DrawImageBar(Cy_Painter& painter, const Cy_Rect& area, Cy_Border* frame,
                                  Cy_BorderType* frameType)
{
    void* tile = DecodedImage(CyStyleValueOf<Cy_Picture>(*this, progressimage, "progressimage"));
    int pw = 0, ph = 0;
    if (tile && Cy_Painter::GetImageSize(tile, &pw, &ph, 0) < 0)
        pw = 0;
    // Without a tile to repeat (or one that reports no width, which the
    // tile count would divide by) the bar is drawn plain.
    if (!tile || pw <= 0) {
        DrawNormalBar(painter, area, frame, frameType);
        return;
    }
    const int length = BarLength(area.Width());
    if (length <= 0)
        return;
    void* start = DecodedImage(CyStyleValueOf<Cy_Picture>(*this, startimage, "startimage"));
    void* end = DecodedImage(CyStyleValueOf<Cy_Picture>(*this, endimage, "endimage"));
    int sw = 0, ew = 0, unused = 0;
    if (!start || Cy_Painter::GetImageSize(start, &sw, &unused, 0) < 0 || sw < 0)
        sw = 0;
    if (!end || Cy_Painter::GetImageSize(end, &ew, &unused, 0) < 0 || ew < 0)
        ew = 0;
    const int count = (length - sw - ew) / pw;

    const auto draw = [&](void* image, int left, int width) {
        painter.DrawSplitStrechImage(Cy_Rect(left, area.top, left + width, area.bottom), image, 1, 1, 0, 0);
    };
    painter.BeginClipping();
    painter.SetClippingRect(area);
    if (GrowsForward()) {
        int x = area.left;
        if (sw > 0) {
            draw(start, x, sw);
            x += sw;
        }
        for (int i = 0; i < count; ++i, x += pw)
            draw(tile, x, pw);
        if (ew > 0)
            draw(end, x, ew);
    } else {
        int x = area.right;
        if (ew > 0) {
            x -= ew;
            draw(end, x, ew);
        }
        for (int i = 0; count >= 0 && i <= count; ++i) {
            x -= pw;
            draw(tile, x, pw);
        }
        if (sw > 0)
            draw(start, x - sw, sw);
    }
    painter.EndClipping();
}
