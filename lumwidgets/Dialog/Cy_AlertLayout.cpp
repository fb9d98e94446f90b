// The alert box's measures, the layout of its inner buttons and its
// painting. Every style value is read through the style lookup (the box's
// own value, then the sheets' rules for its class); a value that is unset
// or of another class counts as absent and the defaults apply: title 20,
// buttons 60 × 24, the frame's padding 6, the text centred both ways, the
// icon "lefttext middle".
//
// The fitted size, which the platform grows its frame to:
//
//   width  = frame + max(button area, title, icon + text)
//   height = frame + button area + title + icon + text
//
// The icon's height counts on top of the text's even when it stands beside
// the text, so a box never clips a tall icon.
#include "lumwidgets/Dialog/Cy_Alert.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace {

using namespace cy_widget_draw;

// Message text: CR LF breaks, tabs as spaces; title text: one line.
constexpr unsigned kMessageFlags = 0x1080;
constexpr unsigned kTitleFlags = 0x1000;
constexpr unsigned kTitleAlign = 1;  // left, middle
constexpr int kFramePadding = 6;
constexpr int kCloseSize = 16;
constexpr int kButtonGapBelow = 4;

int Side(const Cy_Scalar* side)
{
    return side ? NumberOf(side->GetValue()) : 0;
}

// The sides of a box value that is not left at its default, else none.
template <class Box>
bool SidesOf(const Box* box, int& left, int& top, int& right, int& bottom)
{
    if (!box || box->ChkDefault())
        return false;
    left = Side(box->GetLeft());
    top = Side(box->GetTop());
    right = Side(box->GetRight());
    bottom = Side(box->GetBottom());
    return true;
}

Cy_Rect Screen()
{
    return Cy_Rect(0, 0, Cy_Window::GetSystemMetrics(SM_CXSCREEN), Cy_Window::GetSystemMetrics(SM_CYSCREEN));
}

// The extent of a multi-line message (breaks at CR LF, LF CR, CR and LF
// only: the rectangle is the screen, so no line wraps).
Cy_Size MessageExtent(Cy_Painter& painter, const Cy_Font* font, const Cy_XString& text)
{
    if (!font || text.IsEmpty())
        return {};
    const Cy_Rect screen = Screen();
    Cy_Rect out;
    if (!painter.GetTextExtent(font->GetFontInfo(), &screen, &out, text, kMessageFlags, 0))
        return {};
    return Cy_Size(int32_t(out.Width()), int32_t(out.Height()));
}

}  // namespace

// --- sizes -------------------------------------------------------------------------------------

Cy_Painter* Cy_Alert::MeasurePainter(Cy_Painter* painter)
{
    if (painter)
        return painter;
    Cy_Window* window = GetWindow();
    return window ? window->GetPainter() : nullptr;
}

Cy_Picture* Cy_Alert::GetTypeIcon()
{
    Cy_StyleProperty* holders[] = {nullptr, &erroricon, &questionicon, &warningicon, &informationicon};
    const char* names[] = {nullptr, "erroricon", "questionicon", "warningicon", "informationicon"};
    if (m_type >= 1 && m_type <= 4)
        if (Cy_Picture* own = StyleOf<Cy_Picture>(*holders[m_type], names[m_type]); own && !own->ChkDefault())
            return own;
    Cy_Picture* fallback = StyleOf<Cy_Picture>(icon, "icon");
    return fallback && !fallback->ChkDefault() ? fallback : nullptr;
}

Cy_Size Cy_Alert::GetFrameSize()
{
    int left = 0, top = 0, right = 0, bottom = 0;
    (void)GetNCSize(left, top, right, bottom);
    Cy_Size size(left + right, top + bottom);
    int l = 0, t = 0, r = 0, b = 0;
    if (SidesOf(StyleOf<Cy_Padding>(padding, "padding"), l, t, r, b)) {
        size.cx += l + r;
        size.cy += t + b;
    } else {
        size.cx += kFramePadding;
        size.cy += kFramePadding;
    }
    if (SidesOf(StyleOf<Cy_Margin>(margin, "margin"), l, t, r, b)) {
        size.cx += l + r;
        size.cy += t + b;
    }
    return size;
}

Cy_Size Cy_Alert::GetIconSize()
{
    // An icon that has not arrived yet is loaded now: the box is fitted
    // once, before it shows.
    Cy_Picture* icon = GetTypeIcon();
    if (const Cy_ImagePtr image = icon ? icon->GetImageObject() : Cy_ImagePtr(); image && !image->GetLoadedImage()) {
        image->SetSync(1);
        (void)image->LoadImageNow();
    }
    void* image = DecodedImage(icon);
    int width = 0, height = 0;
    if (!image || Cy_Painter::GetImageSize(image, &width, &height, 0) < 0 || width <= 0 || height <= 0)
        return {};
    int l = 0, t = 0, r = 0, b = 0;
    if (SidesOf(StyleOf<Cy_Padding>(iconpadding, "iconpadding"), l, t, r, b)) {
        width += l + r;
        height += t + b;
    }
    return Cy_Size(width + kFramePadding, height);
}

Cy_Size Cy_Alert::GetTextSize(Cy_Painter* painter)
{
    if (!painter)
        return {};
    Cy_Size size = MessageExtent(*painter, StyleOf<Cy_Font>(font, "font"), GetMessage());
    if (size.cx || size.cy)
        size.cx += 1;
    return size;
}

Cy_Size Cy_Alert::GetContentSize(Cy_Painter* painter)
{
    const Cy_Size iconSize = GetIconSize();
    const Cy_Size textSize = GetTextSize(painter);
    return Cy_Size(iconSize.cx + textSize.cx, iconSize.cy + textSize.cy);
}

Cy_Size Cy_Alert::GetTitleSize(Cy_Painter* painter)
{
    Cy_Size size(0, StyleNumber(titleheight, "titleheight", kDefaultTitleHeight));
    if (!painter)
        return size;
    const Cy_Font* titleFont = StyleOf<Cy_Font>(titlefont, "titlefont");
    const Cy_XString caption = StyleText(titletext, "titletext");
    Cy_Rect extent;
    if (titleFont && cy_widget_draw::MeasureLine(*painter, titleFont->GetFontInfo(), caption, extent))
        size.cx = int32_t(extent.Width());
    size.cx += kFramePadding;
    if (m_closeButton && m_closeButton->GetComponentCanvas())
        size.cx += int32_t(m_closeButton->GetCanvasRect().Width());
    size.cx += 1;
    return size;
}

Cy_Size Cy_Alert::GetButtonSize()
{
    return Cy_Size(StyleNumber(buttonwidth, "buttonwidth", kDefaultButtonWidth),
                   StyleNumber(buttonheight, "buttonheight", kDefaultButtonHeight));
}

Cy_Size Cy_Alert::GetButtonAreaSize()
{
    const Cy_Size button = GetButtonSize();
    return Cy_Size(button.cx + 12, button.cy + kButtonGapBelow);
}

Cy_Size Cy_Alert::FittedSize(Cy_Painter* given)
{
    Cy_Painter* painter = MeasurePainter(given);
    // Measuring needs only the fonts: a painter of its own serves a box
    // that has no window yet.
    Cy_ObjectPtrT<Cy_Painter> temporary;
    if (!painter) {
        temporary = new Cy_Painter();
        painter = temporary.Get();
    }
    const Cy_Size frame = GetFrameSize();
    const Cy_Size area = GetButtonAreaSize();
    const Cy_Size title = GetTitleSize(painter);
    const Cy_Size content = GetContentSize(painter);
    return Cy_Size(frame.cx + std::max({area.cx, title.cx, content.cx}), frame.cy + area.cy + title.cy + content.cy);
}

int32_t Cy_Alert::GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect)
{
    const Cy_Size fit = FittedSize(painter);
    rect = Cy_Rect(0, 0, fit.cx, fit.cy);
    return 0;
}

// --- layout -------------------------------------------------------------------------------------

Cy_Rect Cy_Alert::ClientRect()
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    return client;
}

Cy_Rect Cy_Alert::PlaceTitleAndOK(int okLeft)
{
    const Cy_Rect client = ClientRect();
    const int title = StyleNumber(titleheight, "titleheight", kDefaultTitleHeight);
    const Cy_Size button = GetButtonSize();
    Cy_Rect strip(client.left, client.top, client.right, client.top + title);
    (void)GetClientRectPadding(strip, StyleOf<Cy_Padding>(titlepadding, "titlepadding"));
    if (m_closeButton)
        (void)m_closeButton->MovePosition(
            Cy_Rect(strip.right - kCloseSize, strip.top, strip.right, strip.top + kCloseSize));
    Cy_Rect ok(okLeft, 0, okLeft + button.cx, client.bottom - kButtonGapBelow);
    ok.top = ok.bottom - button.cy;
    ok = Cy_Rect(std::max(ok.left, client.left), std::max(ok.top, client.top + title), std::min(ok.right, client.right),
                 std::min(ok.bottom, client.bottom - kButtonGapBelow));
    if (m_okButton)
        (void)m_okButton->MovePosition(ok);
    return ok;
}

int32_t Cy_Alert::OnRecalcLayout()
{
    const Cy_Rect client = ClientRect();
    const int width = GetButtonSize().cx;
    (void)PlaceTitleAndOK(client.left + (client.right - client.left - width) / 2);
    return 0;
}

// --- painting ------------------------------------------------------------------------------------

// The strip takes the box's background when it has none of its own: a box
// window has nothing under it to show through, and an unpainted strip
// shows whatever the screen held (black on X).
void Cy_Alert::DrawTitleStrip(Cy_Painter& painter, const Cy_Rect& strip, const Cy_Rect& titleText)
{
    Cy_BackGround* stripBack = StyleOf<Cy_BackGround>(titlebackground, "titlebackground");
    if (!stripBack)
        stripBack = StyleOf<Cy_BackGround>(background, "background");
    (void)DrawBackGround(&painter, strip, stripBack, StyleOf<Cy_Gradations>(titlegradation, "titlegradation"));
    (void)DrawBackGroundImage(&painter, strip, stripBack, 0);
    const Cy_XString caption = StyleText(titletext, "titletext");
    const Cy_Font* titleFont = StyleOf<Cy_Font>(titlefont, "titlefont");
    const Cy_Color* titleColour = StyleOf<Cy_Color>(titlecolor, "titlecolor");
    if (!caption.IsEmpty() && titleFont && titleColour)
        painter.CyDrawText(titleFont->GetFontInfo(), titleColour->GetColorref(), titleText, caption, kTitleAlign,
                           kTitleFlags, 0);
}

// An icon placed against the text (the 0xF0 bits of its alignment) stands
// beside or above the message, which gives up the icon's room; the icon
// then aligns as the text does.
void Cy_Alert::DrawTypeIcon(Cy_Painter& painter, const Cy_Rect& area, const Cy_XString& message,
                            const Cy_Size& extent, int textH, int textV, Cy_Rect& textRect)
{
    void* image = DecodedImage(GetTypeIcon());
    if (!image)
        return;
    int imageW = 0, imageH = 0;
    if (Cy_Painter::GetImageSize(image, &imageW, &imageH, 0) < 0 || imageW <= 0 || imageH <= 0)
        return;
    const Cy_IconTextAlign* place = StyleOf<Cy_IconTextAlign>(iconalign, "iconalign");
    int h = place ? place->GetHAlign(16) : 16;
    int v = place ? place->GetVAlign(1) : 1;
    const Cy_Padding* inset = StyleOf<Cy_Padding>(iconpadding, "iconpadding");
    int pl = 0, pt = 0, pr = 0, pb = 0;
    (void)SidesOf(inset, pl, pt, pr, pb);
    Cy_Rect iconRect = area;
    if ((h & 0xF0) && !message.IsEmpty()) {
        if ((h & 0xC) == 0) {
            iconRect.right -= extent.cx;
            textRect.left += imageW + pr;
        } else if ((h & 0xC) == 8) {
            iconRect.left += extent.cx;
            textRect.right -= imageW + pl;
        }
        h = textH;
    }
    if ((v & 0xF0) && !message.IsEmpty()) {
        if ((v & 0x3) == 0) {
            iconRect.bottom -= extent.cy;
            textRect.top += imageH + pb;
        } else if ((v & 0x3) == 2) {
            iconRect.top += extent.cy;
            textRect.bottom -= imageH + pt;
        }
        v = textV;
    }
    (void)GetClientRectPadding(iconRect, inset);
    painter.DrawImage(iconRect, image, 0, uint32_t((h & 0xC) | (v & 0x3)), 0);
}

int32_t Cy_Alert::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !canvas)
        return -1;
    const Cy_Rect client = ClientRect();
    const int title = StyleNumber(titleheight, "titleheight", kDefaultTitleHeight);
    const int buttonHeight = GetButtonSize().cy;

    // 1. The strip, its text, the body and the message area.
    const Cy_Rect strip(client.left, client.top, client.right, client.top + title);
    Cy_Rect titleText = strip;
    (void)GetClientRectPadding(titleText, StyleOf<Cy_Padding>(titlepadding, "titlepadding"));
    const Cy_Rect body(client.left, client.top + title, client.right, client.bottom);
    Cy_Rect area(client.left, client.top + title, client.right,
                 client.bottom - buttonHeight - kButtonGapBelow - MessageBottomInset());
    (void)GetClientRectPadding(area, StyleOf<Cy_Padding>(padding, "padding"));

    // 2. The title strip.
    if (!strip.IsEmpty())
        DrawTitleStrip(*painter, strip, titleText);
    if (body.IsEmpty())
        return 0;

    // 3. The body and the message's place.
    Cy_BackGround* back = StyleOf<Cy_BackGround>(background, "background");
    (void)DrawBackGround(painter, body, back, StyleOf<Cy_Gradations>(gradation, "gradation"));
    (void)DrawBackGroundImage(painter, body, back, 0);
    const Cy_Font* messageFont = StyleOf<Cy_Font>(font, "font");
    const Cy_XString& message = GetMessage();
    const Cy_Size extent = MessageExtent(*painter, messageFont, message);
    const Cy_Align* textAlign = StyleOf<Cy_Align>(align, "align");
    const int textH = textAlign ? textAlign->GetHAlign(4) : 4;
    const int textV = textAlign ? textAlign->GetVAlign(1) : 1;
    Cy_Rect textRect = area;

    // 4. The icon, beside or above the text when placed against it.
    DrawTypeIcon(*painter, area, message, extent, textH, textV, textRect);

    // 5. The message.
    const Cy_Color* colour = StyleOf<Cy_Color>(color, "color");
    if (!message.IsEmpty() && messageFont && colour)
        painter->CyDrawText(messageFont->GetFontInfo(), colour->GetColorref(), textRect, message,
                            unsigned(textH | textV), kMessageFlags, 0);
    return 0;
}
