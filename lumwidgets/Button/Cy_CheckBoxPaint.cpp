// Painting the check box's client area: the component's background, the
// button square (its background, a cell of a four-cell image or one image,
// its border), the check mark (the button image, or a drawn tick in the
// button border's pen), the text beside the square and the focus frame
// around the text.
//
// The layout in the inner rectangle I (client area less the padding), for
// a square of size w × h ("buttonsize", else the background image's size,
// a quarter of its width in "quad" mode, else 13 × 13):
//
//   buttonalign left (default)  [ square ][2][ text ... ]
//   buttonalign right           [ ... text ][2][ square ]
//
// the square at the top, the bottom or centred down I as the vertical
// alignment says; the text rectangle is then deflated by "textpadding".
#include "lumwidgets/Button/Cy_CheckBox.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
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

namespace {

using namespace cy_widget_draw;

constexpr int kDefaultSquare = 13;
// The text is drawn on one line.
constexpr unsigned kNoWrap = 16;

enum Cell { kCellNormal = 0, kCellPressed = 1, kCellFocused = 2, kCellDisabled = 3 };

// The pen of the tick: the button border's colour, line style and width.
Cy_Pen TickPen(const Cy_Border& border)
{
    Cy_Pen pen(border.GetColor() ? border.GetColor()->GetColorref() : Cy_Colorref::FromValue(0xff000000));
    if (const Cy_Enum* style = border.GetStyle())
        (void)pen.SetStyle(LineStyle2PenStyle(style->GetCurValue()));
    if (const Cy_Scalar* width = border.GetWidth())
        (void)pen.SetWidth(std::max(1, NumberOf(width->GetValue())));
    (void)pen.SetAntiAliasing(1);
    return pen;
}

// The square's size: "buttonsize", else the background image's size (a
// quarter of its width in quad mode), else the default.
void SquareSize(const Cy_Scalar* size, void* image, bool quad, int& w, int& h)
{
    w = h = kDefaultSquare;
    if (size && !size->GetValue().IsEmptyOrNull()) {
        w = h = NumberOf(size->GetValue());
    } else if (image && Cy_Painter::GetImageSize(image, &w, &h, 0) >= 0) {
        if (quad)
            w /= 4;
    }
}

// The square of w × h inside inner as "buttonalign" places it; the text
// rectangle beside it keeps a gap of 2.
Cy_Rect PlaceSquare(const Cy_Rect& inner, int w, int h, const Cy_Align* align, Cy_Rect& textRect)
{
    Cy_Rect square = inner;
    textRect = inner;
    const int side = align ? align->GetHAlign(4) : 4;
    const int down = align ? align->GetVAlign(1) : 1;
    if (side == 8) {
        square.left = inner.right - w;
        textRect.right = square.left - 2;
    } else {
        square.right = inner.left + w;
        textRect.left = square.right + 2;
    }
    if (down == 0) {
        square.bottom = square.top + h;
    } else if (down == 2) {
        square.top = square.bottom - h;
    } else {
        square.top = inner.top + inner.Height() / 2 - h / 2;
        square.bottom = square.top + h;
    }
    return square;
}

// The check mark: the button image, else a tick in the border's pen.
void DrawCheckMark(Cy_Painter& painter, const Cy_Rect& square, const Cy_Picture* mark, const Cy_Border* border)
{
    if (void* markImage = DecodedImage(mark)) {
        painter.DrawImage(square, markImage, 0, 5, 0);
    } else if (border) {
        Cy_ObjectPtrT<Cy_PainterPath> tick(new Cy_PainterPath);
        tick->AddPoint(square.left + 3, square.top + 6);
        tick->AddPoint(square.left + 6, square.bottom - 2);
        tick->AddPoint(square.right - 2, square.top + 2);
        painter.DrawPath(TickPen(*border), *tick, 0);
    }
}

// The focus frame: 2 around the text's one-line extent where the
// alignment flags place it in textRect.
Cy_Rect TextFocusFrame(Cy_Painter& painter, const Cy_Font* font, const Cy_XString& shown, const Cy_Rect& textRect,
                       unsigned flags)
{
    Cy_Rect extent;
    if (!font || !cy_widget_draw::MeasureLine(painter, font->GetFontInfo(), shown, extent))
        extent = Cy_Rect();
    const int spareX = textRect.Width() - extent.Width();
    const int spareY = textRect.Height() - extent.Height();
    const int dx = (flags & 8) ? spareX : (flags & 4) ? spareX / 2 : 0;
    const int dy = (flags & 2) ? spareY : (flags & 1) ? spareY / 2 : 0;
    return Cy_Rect(textRect.left + dx - 2, textRect.top + dy - 2, textRect.left + dx + extent.Width() + 2,
                   textRect.top + dy + extent.Height() + 2);
}

}  // namespace

int Cy_CheckBox::SquareCell()
{
    if (IsDisabled())
        return kCellDisabled;
    if (pushStatus == kPressed)
        return hoverStatus == kHoverOutside ? kCellFocused : kCellPressed;
    return IsFocused() ? kCellFocused : kCellNormal;
}

int32_t Cy_CheckBox::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter)
        return -1;
    (void)RequestRefStyleChildCtrl();
    const auto [padding, colour, back, textAlign, textFont, gradient] = FaceLook();
    Cy_Picture* mark = CyStyleValueOf<Cy_Picture>(*this, buttonimage, "buttonimage");
    Cy_Align* squareAlign = CyStyleValueOf<Cy_Align>(*this, buttonalign, "buttonalign");
    Cy_Padding* textPadding = CyStyleValueOf<Cy_Padding>(*this, textpadding, "textpadding");
    Cy_BackGround* squareBack = CyStyleValueOf<Cy_BackGround>(*this, buttonbackground, "buttonbackground");
    Cy_Gradations* squareGradient = CyStyleValueOf<Cy_Gradations>(*this, buttongradation, "buttongradation");
    Cy_Scalar* squareSize = CyStyleValueOf<Cy_Scalar>(*this, buttonsize, "buttonsize");
    Cy_Border* squareBorder = CyStyleValueOf<Cy_Border>(*this, buttonborder, "buttonborder");
    Cy_BorderType* squareBorderType = CyStyleValueOf<Cy_BorderType>(*this, buttonbordertype, "buttonbordertype");
    Cy_Enum* imageMode = CyStyleValueOf<Cy_Enum>(*this, buttonbackgroundimagemode, "buttonbackgroundimagemode");

    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    Cy_Rect inner = client;
    (void)GetRectDeflatePadding(inner, padding, 1);
    if (inner.Width() <= 0 || inner.Height() <= 0)
        return -1;
    (void)DrawBackGround(painter, client, back, gradient);
    (void)DrawBackGroundImage(painter, client, back, 0);

    const bool quad = imageMode && imageMode->GetCurValue() == 1;
    void* squareImage = squareBack ? DecodedImage(squareBack->GetImage()) : nullptr;
    int w, h;
    SquareSize(squareSize, squareImage, quad, w, h);
    Cy_Rect textRect;
    const Cy_Rect square = PlaceSquare(inner, w, h, squareAlign, textRect);
    (void)DrawBackGround(painter, square, squareBack, squareGradient, squareBorder, squareBorderType);
    if (squareImage && quad)
        DrawBackgroundCell(*painter, square, *squareBack, SquareCell());
    else if (squareImage)
        (void)DrawBackGroundImage(painter, square, squareBack, 0);
    else if (squareBorder)
        (void)DrawBorder(painter, square, squareBorder, squareBorderType);
    if (IsChecked())
        DrawCheckMark(*painter, square, mark, squareBorder);

    // The text, on one line, clipped a little outside its rectangle.
    const unsigned flags = textAlign ? unsigned(textAlign->GetValue(4, 1)) : 1u;
    (void)GetClientRectPadding(textRect, textPadding);
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(textRect.left - 2, textRect.top - 2, textRect.right + 2, textRect.bottom + 2));
    Cy_Rect drawn(textRect.left, textRect.top, textRect.right + 1, textRect.bottom + 1);
    Cy_XString shown = text;
    if (expr && !expr->GetValue().IsEmpty())
        shown = expr->GetValueExec();
    if (textFont)
        painter->CyDrawText(textFont->GetFontInfo(), TextColourOf(colour), drawn, shown, flags, kNoWrap, 0);
    painter->EndClipping();
    if (IsFocused())
        (void)DrawFocusRect(painter, TextFocusFrame(*painter, textFont, shown, textRect, flags), 0, 0);
    return 0;
}
