// Painting the group box: the title's size, where the frame and the title
// stand, the border drawn around the title's gap, the title's background,
// image and text. Every paint resolves the style values and measures the
// title afresh.
//
// For a title of height h on the top side and a top line of width b:
//
//     C.top ─┬──────────────────────────────      (not painted)
//            │  h/2 − b/2
//     F.top ─┼── ─ ─ ─  ┌───────┐  ─ ─ ─ ─ ─      the line, interrupted
//            │          │ Title │                 where the title stands
//            │          └───────┘
//
// The border is drawn whole three times, each under a clip that leaves out
// the title's cross-section of its line.
#include "lumwidgets/Display/Cy_GroupBox.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Display/Cy_DisplayPaint.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

using namespace cy_widget_draw;

constexpr int kAllCorners = 15;
constexpr int kBorderRound = 0;
// Title-image codes placing the image beside the text.
constexpr int kLeftText = 0x10, kRightText = 0x18, kTopText = 0x10, kBottomText = 0x12;

// A value that is there and was set (one at its default counts as none).
template <class T>
T* SetValue(T* value)
{
    return value && !value->ChkDefault() ? value : nullptr;
}

struct Sides {
    int top = 0, right = 0, bottom = 0, left = 0;
};

Sides SidesOf(const Cy_Padding* padding)
{
    Sides sides;
    if (!padding)
        return sides;
    const auto side = [](const Cy_Scalar* part) { return part ? NumberOf(part->GetValue()) : 0; };
    sides.top = side(padding->GetTop());
    sides.right = side(padding->GetRight());
    sides.bottom = side(padding->GetBottom());
    sides.left = side(padding->GetLeft());
    return sides;
}

void Grow(Cy_Rect& rect, const Sides& by)
{
    rect.top -= by.top;
    rect.right += by.right;
    rect.bottom += by.bottom;
    rect.left -= by.left;
}

Cy_Rect Normalised(int left, int top, int right, int bottom)
{
    return Cy_Rect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}

// The three clips whose union is the frame less the title's cross-section
// of the border line on its side.
std::array<Cy_Rect, 3> BorderClips(const Cy_Rect& f, const Cy_Rect& t, int alignment)
{
    switch (alignment & 0x0F) {
    case Cy_GroupBox::kSideBottom:
        return {Normalised(f.left, f.top, t.left, f.bottom), Normalised(t.left, f.top, t.right, t.top),
                Normalised(t.right, f.top, f.right, f.bottom)};
    case Cy_GroupBox::kSideLeft:
        return {Normalised(f.left, f.top, f.right, t.top), Normalised(t.right, t.top, f.right, t.bottom),
                Normalised(f.left, t.bottom, f.right, f.bottom)};
    case Cy_GroupBox::kSideRight:
        return {Normalised(f.left, f.top, f.right, t.top), Normalised(f.left, t.top, t.left, t.bottom),
                Normalised(f.left, t.bottom, f.right, f.bottom)};
    default:
        return {Normalised(f.left, f.top, t.left, f.bottom), Normalised(t.left, t.bottom, t.right, f.bottom),
                Normalised(t.right, f.top, f.right, f.bottom)};
    }
}

bool OnLeftOrRight(int alignment)
{
    const int side = alignment & 0x0F;
    return side == Cy_GroupBox::kSideLeft || side == Cy_GroupBox::kSideRight;
}

// The natural size of a picture's image; false without one.
bool ImageSize(Cy_Picture* picture, void*& image, int& width, int& height)
{
    image = DecodedImage(picture);
    width = height = 0;
    return image && Cy_Painter::GetImageSize(image, &width, &height, 0) >= 0;
}

// A rotation about a rectangle's centre: 270 degrees on the left side, 90
// on the right.
Cy_Transform TurnAbout(const Cy_Rect& rect, int alignment)
{
    Cy_Transform turn;
    turn.SetOrigin((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    turn.SetRotate((alignment & 0x0F) == Cy_GroupBox::kSideLeft ? 270 : 90);
    return turn;
}

}  // namespace

int32_t Cy_GroupBox::OnDrawNC(Cy_Object*)
{
    return 0;
}

int32_t Cy_GroupBox::OnSetRegion(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter)
        return -1;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    Cy_Border* frame = CyStyleValueOf<Cy_Border>(*this, border, "border");
    (void)MakeClientRegion(painter, client, frame, nullptr);
    return 0;
}

int32_t Cy_GroupBox::OnDrawClient(Cy_Object* object)
{
    Cy_Rect client;
    Cy_Painter* painter = cy_display_paint::ClientPainter(*this, object, client);
    if (!painter)
        return -1;
    Cy_Border* frame = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* frameType = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(*this, align, "align");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Picture* image = CyStyleValueOf<Cy_Picture>(*this, titleimage, "titleimage");
    Cy_ImageTextAlign* imageAlign = CyStyleValueOf<Cy_ImageTextAlign>(*this, titleimagealign, "titleimagealign");
    Cy_Padding* imagePadding = SetValue(CyStyleValueOf<Cy_Padding>(*this, titleimagepadding, "titleimagepadding"));
    Cy_BackGround* titleBack = CyStyleValueOf<Cy_BackGround>(*this, titlebackground, "titlebackground");
    Cy_Gradations* titleRamp = CyStyleValueOf<Cy_Gradations>(*this, titlegradation, "titlegradation");
    Cy_Padding* titleInset = SetValue(CyStyleValueOf<Cy_Padding>(*this, titlepadding, "titlepadding"));
    const Cy_Enum* viewValue = SetValue(CyStyleValueOf<Cy_Enum>(*this, titleview, "titleview"));
    const int view = viewValue ? viewValue->GetCurValue() : kViewHorizontal;
    const int alignment = GetTitleAlign();

    const Cy_Rect size = GetTitleRect(*painter, client, imageAlign, imagePadding, alignment, view, image, textFont);
    Cy_Rect frameRect = client;
    Cy_Rect title(0, 0, 0, 0);
    (void)GetClientTitleRect(size, frameRect, title, alignment, frame);
    DrawClippingBorder(*painter, frameRect, title, frame, frameType, alignment);

    (void)DrawBackGround(painter, title, titleBack, titleRamp);
    (void)DrawBackGroundImage(painter, title, titleBack, 0);
    if (titleInset)
        (void)GetClientRectPadding(title, titleInset);
    DrawTitle(*painter, title, image, imageAlign, imagePadding, alignment, view, textAlign, textFont);
    return 0;
}

// --- measuring and placing ---------------------------------------------------------------------

Cy_Rect Cy_GroupBox::GetTextRect(Cy_Painter& painter, const Cy_XString& title, int alignment, int view,
                                 Cy_Font* textFont)
{
    if (title.IsEmpty())
        return Cy_Rect(0, 0, 0, 0);
    // The extent is read whatever the measure answers: the answer is the
    // rasteriser's, which can be negative for a text it measured.
    int width = 0, height = 0;
    if (textFont) {
        const Cy_VGFontInfo& info = textFont->GetFontInfo();
        if (view == kViewLine) {
            int line = 0, ascent = 0, descent = 0;
            if (!painter.GetTextLineHeight(info, &line, &ascent, &descent))
                line = 0;
            const int count = title.GetLengthW();
            for (int i = 0; i < count; ++i) {
                Cy_Rect one(0, 0, 0, 0);
                (void)painter.GetTextExtent(info, &one, title.MidW(i, 1));
                width = std::max(width, int(one.Width()));
            }
            height = int(std::min<int64_t>(int64_t(count) * line, INT32_MAX / 2));
        } else {
            Cy_Rect whole(0, 0, 0, 0);
            (void)painter.GetTextExtent(info, &whole, title);
            width = int(whole.Width());
            height = int(whole.Height());
            if (view == kViewVertical && OnLeftOrRight(alignment))
                std::swap(width, height);
        }
    }
    return Cy_Rect(-1, -1, width + 1, height + 1);
}

Cy_Rect Cy_GroupBox::GetTitleRect(Cy_Painter& painter, const Cy_Rect& client, Cy_ImageTextAlign* imageAlign,
                                  Cy_Padding* imagePadding, int alignment, int view, Cy_Picture* image,
                                  Cy_Font* textFont)
{
    Cy_Rect size = GetTextRect(painter, text, alignment, view, textFont);
    void* decoded = nullptr;
    int iw = 0, ih = 0;
    if (ImageSize(image, decoded, iw, ih) && (iw > 0 || ih > 0)) {
        const int h = imageAlign ? imageAlign->GetHAlign(kLeftText) : kLeftText;
        const int v = imageAlign ? imageAlign->GetVAlign(1) : 1;
        if (h == kLeftText || h == kRightText)
            size.right += iw;
        if (v == kTopText || v == kBottomText)
            size.bottom += ih;
        size.right = std::max(size.right, iw);
        size.bottom = std::max(size.bottom, ih);
    }
    size.right = std::min(size.right, int(client.Width()) - 20);
    size.bottom = std::min(size.bottom, int(client.Height()) - 20);
    size.right = std::max(size.right, 0);
    size.top = std::max(size.top, 0);
    if (imagePadding)
        Grow(size, SidesOf(imagePadding));
    if (Cy_Padding* inset = SetValue(CyStyleValueOf<Cy_Padding>(*this, titlepadding, "titlepadding")))
        Grow(size, SidesOf(inset));
    return size;
}

int32_t Cy_GroupBox::GetClientTitleRect(const Cy_Rect& size, Cy_Rect& frame, Cy_Rect& title, int alignment,
                                        const Cy_Border* line)
{
    const int h = int(size.bottom - size.top), w = int(size.right - size.left);
    const int side = alignment & 0x0F, place = alignment & 0xF0;
    const bool across = side == kSideLeft || side == kSideRight;
    if (line) {
        switch (side) {
        case kSideBottom: {
            const int b = line->GetWidthBottom();
            frame.bottom -= h / 2 + b / 2;
            title.top = frame.bottom - h / 2 - b / 2;
            break;
        }
        case kSideLeft: {
            const int b = line->GetWidthLeft();
            frame.left += w / 2 - b / 2;
            title.left = frame.left + b / 2 - w / 2;
            break;
        }
        case kSideRight: {
            const int b = line->GetWidthRight();
            frame.right -= w / 2 + b / 2;
            title.left = frame.right - w / 2 - b / 2;
            break;
        }
        default: {
            const int b = line->GetWidthTop();
            frame.top += h / 2 - b / 2;
            title.top = frame.top + b / 2 - h / 2;
            break;
        }
        }
    }
    if (across) {
        if (place == 0x10)
            title.top = frame.top + int(frame.Height() / 2) - h / 2;
        else if (place == 0x20)
            title.top = frame.bottom - h - 10;
        else
            title.top = frame.top + 10;
    } else {
        if (place == 0x10)
            title.left = frame.left + int(frame.Width() / 2) - w / 2;
        else if (place == 0x20)
            title.left = frame.right - w - 10;
        else
            title.left = frame.left + 10;
    }
    title.right = title.left + w;
    title.bottom = title.top + h;
    return 0;
}

// --- drawing -------------------------------------------------------------------------------------

void Cy_GroupBox::DrawClippingBorder(Cy_Painter& painter, const Cy_Rect& frame, const Cy_Rect& title,
                                     Cy_Border* line, Cy_BorderType* lineType, int alignment)
{
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* ramp = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Rect inner = frame;
    (void)GetClientRectBorder(inner, line);
    painter.BeginClipping();
    const Cy_Enum* shape = lineType ? lineType->GetType() : nullptr;
    if (shape && shape->GetCurValue() == kBorderRound) {
        const int width = line && line->GetWidth() ? NumberOf(line->GetWidth()->GetValue()) : 0;
        const int rx = lineType->GetRadiusX() ? NumberOf(lineType->GetRadiusX()->GetValue()) : 0;
        const int ry = lineType->GetRadiusY() ? NumberOf(lineType->GetRadiusY()->GetValue()) : 0;
        painter.SetClippingRoundRect(inner, rx - width, ry - width, kAllCorners);
    } else {
        painter.SetClippingRect(inner);
    }
    (void)DrawBackGround(&painter, inner, back, ramp);
    (void)DrawBackGroundImage(&painter, inner, back, 0);
    painter.EndClipping();

    const std::array<Cy_Rect, 3> clips = BorderClips(frame, title, alignment);
    for (const Cy_Rect& clip : clips) {
        painter.BeginClipping();
        painter.SetClippingRect(clip);
        (void)DrawBorder(&painter, frame, line, lineType);
        painter.EndClipping();
    }
}

void Cy_GroupBox::DrawTitle(Cy_Painter& painter, Cy_Rect title, Cy_Picture* image, Cy_ImageTextAlign* imageAlign,
                            Cy_Padding* imagePadding, int alignment, int view, Cy_Align* textAlign,
                            Cy_Font* textFont)
{
    const Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    painter.BeginClipping();
    painter.SetClippingRect(Cy_Rect(title.left - 1, title.top - 1, title.right + 1, title.bottom + 1));
    const int th = textAlign ? textAlign->GetHAlign(4) : 4;
    const int tv = textAlign ? textAlign->GetVAlign(1) : 1;
    const Cy_Rect extent = GetTextRect(painter, text, alignment, view, textFont);

    void* decoded = nullptr;
    int iw = 0, ih = 0;
    if (ImageSize(image, decoded, iw, ih) && iw > 0 && ih > 0) {
        Cy_Rect place = title;
        int h = imageAlign ? imageAlign->GetHAlign(kLeftText) : kLeftText;
        int v = imageAlign ? imageAlign->GetVAlign(1) : 1;
        const Sides pad = SidesOf(imagePadding);
        if (!text.IsEmpty()) {
            if (h == kLeftText) {
                place.right -= int(extent.Width()) + pad.right;
                title.left += iw + 2 * pad.right;
            } else if (h == kRightText) {
                place.left += int(extent.Width()) + pad.left;
                title.right -= iw + 2 * pad.left;
            }
            if (v == kTopText) {
                place.bottom -= int(extent.Height()) + pad.bottom;
                title.top += ih + 2 * pad.bottom;
            } else if (v == kBottomText) {
                place.top += int(extent.Height()) + pad.top;
                title.bottom -= ih + 2 * pad.top;
            }
        }
        if (h & 0xF0)
            h = th;
        if (v & 0xF0)
            v = tv;
        (void)GetRectDeflatePadding(place, imagePadding, 1);
        const bool turned = view == kViewVertical && OnLeftOrRight(alignment);
        Cy_Transform turn = TurnAbout(place, alignment);
        if (turned)
            painter.BeginTransform(&turn);
        painter.DrawImage(place, decoded, 0, unsigned(v | h), 0);
        if (turned)
            painter.EndTransform();
    }
    if (!text.IsEmpty()) {
        title.right -= 1;
        title.bottom -= 1;
        if (textFont && colour)
            DrawTitleText(painter, title, alignment, view, unsigned(th | tv), *textFont, colour->GetColorref());
    }
    painter.EndClipping();
}

void Cy_GroupBox::DrawTitleText(Cy_Painter& painter, const Cy_Rect& title, int alignment, int view,
                                unsigned textFlags, Cy_Font& textFont, const Cy_Colorref& colour)
{
    const Cy_VGFontInfo& info = textFont.GetFontInfo();
    if (view == kViewLine) {
        int line = 0, ascent = 0, descent = 0;
        if (!painter.GetTextLineHeight(info, &line, &ascent, &descent))
            return;
        const int count = text.GetLengthW();
        for (int i = 0; i < count; ++i) {
            const Cy_XString one = text.MidW(i, 1);
            int top = int(title.top) + i * line, bottom = top + line;
            if (i == 0) {
                Cy_Rect first(0, 0, 0, 0);
                (void)painter.GetTextExtent(info, &first, one);
                bottom = top + int(first.Height());
            }
            if (top > title.bottom)
                break;  // the rest lies outside the title's clip
            painter.CyDrawText(info, colour, Cy_Rect(title.left, top, title.right, bottom), one, 5, 0, 0);
        }
        return;
    }
    if (view == kViewVertical && OnLeftOrRight(alignment)) {
        const int cx = (title.left + title.right) / 2, cy = (title.top + title.bottom) / 2;
        const int w = int(title.Height()), h = int(title.Width());
        const Cy_Rect turned(cx - w / 2, cy - h / 2 - 2, cx - w / 2 + w, cy - h / 2 + h);
        Cy_Transform turn = TurnAbout(title, alignment);
        painter.BeginTransform(&turn);
        painter.CyDrawText(info, colour, turned, text, textFlags, 0, 0);
        painter.EndTransform();
        return;
    }
    painter.CyDrawText(info, colour, title, text, textFlags, 0, 0);
}
