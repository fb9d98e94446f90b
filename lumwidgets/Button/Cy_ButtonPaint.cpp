// Painting the button's client area: the background (one picture, or one
// of four cells chosen by the draw state), the image beside or under the
// text, the text itself and the focus frame. The border is the non-client
// part, which every component draws alike.
//
// The layout in the inner rectangle (client area less the padding):
//
//   imagealign "lefttext" with a text   [ image ][gap = 2 × padding right][ text ]
//   imagealign "righttext" with a text  [ text ][gap = 2 × padding left][ image ]
//   (and "toptext"/"bottomtext" the same vertically)
//
// so the image and the text stand as one group, which the text's own
// alignment places. A plain image alignment places the image alone in the
// inner rectangle, over the text. While pressed (with the pointer over the
// button, or always for an inner control), image and text move by
// pusheddrawoffset, 1 1 without one.
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using namespace cy_widget_draw;

enum DrawState { kDrawNormal = 0, kDrawPressed = 1, kDrawFocused = 2, kDrawDisabled = 3 };

// A side of the image padding as the deflation of the image's rectangle
// reads it, so that the gap and the deflation agree.
int SideOf(const Cy_Scalar* side)
{
    return side ? NumberOf(side->GetValue()) : 0;
}

int Saturated(int64_t value)
{
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// The rectangle moved by the pushed draw offset, 1 1 without one.
Cy_Rect PushedBy(const Cy_Rect& rect, const Cy_Scalar2* offset)
{
    const int dx = offset ? NumberOf(offset->GetFirst()) : 1;
    const int dy = offset ? NumberOf(offset->GetSecond()) : 1;
    return Cy_Rect(Saturated(int64_t(rect.left) + dx), Saturated(int64_t(rect.top) + dy),
                   Saturated(int64_t(rect.right) + dx), Saturated(int64_t(rect.bottom) + dy));
}

// The image's own look values.
struct PictureLook {
    Cy_Picture* picture;
    Cy_ImageTextAlign* align;
    Cy_Padding* padding;
};

// Draws the image in textRect. An alignment beside the text ("lefttext"
// and the like) takes the image's room and the gap from textRect, so that
// image and text stand as one group the text's alignment (h, v) places.
// The text is measured unexpressed, as the group's width has always been.
void DrawPicture(Cy_Painter& painter, const PictureLook& look, const Cy_XString& text, Cy_Font* textFont, int h,
                 int v, Cy_Rect& textRect)
{
    Cy_Rect extent;
    if (textFont && !cy_widget_draw::MeasureLine(painter, textFont->GetFontInfo(), text, extent))
        extent = Cy_Rect();
    const int64_t textWidth = textFont ? extent.Width() : 0;
    const int64_t textHeight = textFont ? extent.Height() : 0;

    void* pixels = DecodedImage(look.picture);
    int w = 0, hImage = 0;
    if (!pixels || Cy_Painter::GetImageSize(pixels, &w, &hImage, 0) < 0 || w <= 0 || hImage <= 0)
        return;
    Cy_Rect place = textRect;
    int ih = look.align ? look.align->GetHAlign(-1) : -1;
    int iv = look.align ? look.align->GetVAlign(-1) : -1;
    if (ih == -1)
        ih = 16;
    if (iv == -1)
        iv = 1;
    const Cy_Padding* padding = look.padding;
    const int padLeft = padding ? SideOf(padding->GetLeft()) : 0;
    const int padTop = padding ? SideOf(padding->GetTop()) : 0;
    const int padRight = padding ? SideOf(padding->GetRight()) : 0;
    const int padBottom = padding ? SideOf(padding->GetBottom()) : 0;
    const bool hasText = !text.IsEmpty();
    if (ih & 0xF0) {
        if (hasText && (ih & 0xC) == 0) {
            place.right = Saturated(int64_t(place.right) - textWidth - padRight);
            textRect.left = Saturated(int64_t(textRect.left) + w + 2 * int64_t(padRight));
        } else if (hasText && (ih & 0xC) == 8) {
            place.left = Saturated(int64_t(place.left) + textWidth + padLeft);
            textRect.right = Saturated(int64_t(textRect.right) - w - 2 * int64_t(padLeft));
        }
        ih = h;
    }
    if (iv & 0xF0) {
        if (hasText && (iv & 0x3) == 0) {
            place.bottom = Saturated(int64_t(place.bottom) - textHeight - padBottom);
            textRect.top = Saturated(int64_t(textRect.top) + hImage + 2 * int64_t(padBottom));
        } else if (hasText && (iv & 0x3) == 2) {
            place.top = Saturated(int64_t(place.top) + textHeight + padTop);
            textRect.bottom = Saturated(int64_t(textRect.bottom) - hImage - 2 * int64_t(padTop));
        }
        iv = v;
    }
    (void)GetRectDeflatePadding(place, look.padding, 1);
    painter.DrawImage(place, pixels, 0, uint32_t((ih & 0xC) | (iv & 0x3)), 0);
}

}  // namespace

int Cy_Button::GetDrawState()
{
    if (IsDisabled())
        return kDrawDisabled;
    if (pushStatus == kPressed)
        return hoverStatus == kHoverOutside && !IsControl() ? kDrawFocused : kDrawPressed;
    return IsFocused() ? kDrawFocused : kDrawNormal;
}

Cy_Picture* Cy_Button::ShownImage()
{
    Cy_Picture* picture = CyStyleValueOf<Cy_Picture>(*this, image, "image");
    // Found in a style rather than held by the button itself: the theme's.
    const bool fromStyle = picture && picture != image.GetObject();
    return textReplacesStyleImage && fromStyle && !text.IsEmpty() ? nullptr : picture;
}

int32_t Cy_Button::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter)
        return -1;
    (void)RequestRefStyleChildCtrl();
    const auto [padding, colour, back, textAlign, textFont, gradient] = FaceLook();
    const PictureLook pictureLook{ShownImage(),
                                  CyStyleValueOf<Cy_ImageTextAlign>(*this, imagealign, "imagealign"),
                                  CyStyleValueOf<Cy_Padding>(*this, imagepadding, "imagepadding")};
    Cy_Scalar2* offset = CyStyleValueOf<Cy_Scalar2>(*this, pusheddrawoffset, "pusheddrawoffset");
    Cy_Enum* imageMode = CyStyleValueOf<Cy_Enum>(*this, backgroundimagemode, "backgroundimagemode");

    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Rect inner = client;
    (void)GetRectDeflatePadding(inner, padding, 1);
    const int state = GetDrawState();
    Cy_Rect textRect = state == kDrawPressed ? PushedBy(inner, offset) : inner;
    const int h = textAlign ? textAlign->GetHAlign(4) : 4;
    const int v = textAlign ? textAlign->GetVAlign(1) : 1;

    (void)DrawBackGround(painter, client, back, gradient);
    if (back && DecodedImage(back->GetImage())) {
        if (imageMode && imageMode->GetCurValue() == 1)
            DrawBackgroundCell(*painter, client, *back, state);
        else
            (void)DrawBackGroundImage(painter, client, back, 0);
    }

    // The text drawn: the expression's value now, when there is one.
    Cy_XString shown = text;
    if (expr && !expr->GetValue().IsEmpty())
        shown = expr->GetValueExec();
    DrawPicture(*painter, pictureLook, text, textFont, h, v, textRect);
    if (textFont)
        painter->CyDrawText(textFont->GetFontInfo(), TextColourOf(colour), textRect, shown, unsigned(h | v),
                            unsigned(wordWrap), 0);
    if (IsFocused()) {
        Cy_Rect frame(Saturated(int64_t(inner.left) + 1), Saturated(int64_t(inner.top) + 1),
                      Saturated(int64_t(inner.right) - 1), Saturated(int64_t(inner.bottom) - 1));
        (void)DrawFocusRect(painter, frame, 1, 1);
    }
    return 0;
}
