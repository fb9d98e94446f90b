// The title bar's layout and painting: the four buttons in fixed slots at
// the bar's far end (or packed, visible ones only, by "arrangeButtons"),
// then the icon and the title in the room the visible buttons leave.
//
// Every button is 22 × 20. Horizontally the slots run leftwards from the
// right edge 23 pixels apart (close, restore and maximise sharing one,
// minimise); vertically upwards from the bottom, 21 apart.
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Form/Cy_BarWindow.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kStepAcross = 23;
constexpr int kStepDown = 21;
// The room a title needs beyond the icon and the text.
constexpr int kTitleRoom = 22;
// One line, cut with "..." where it does not fit.
constexpr unsigned kOneLineCut = 3;
const Cy_XString kEllipsis("...");

bool HasBeenCreated(const Cy_Component& component)
{
    return (component.statusFlags & CY_COMPONENT_CREATED) != 0;
}

// Slot `index` (0 the outermost) for a bar of orientation `vertical`.
Cy_Rect Slot(const Cy_Rect& client, bool vertical, int index)
{
    if (vertical) {
        const int m = (client.right - client.left) / 2;
        const int bottom = client.bottom - 3 - index * kStepDown;
        return Cy_Rect(m - 11, bottom - 20, m + 11, bottom);
    }
    const int m = (client.bottom - client.top) / 2;
    const int right = client.right - 3 - index * kStepAcross;
    return Cy_Rect(right - 22, m - 10, right, m + 10);
}

void Move(Cy_Button* button, const Cy_Rect& rect)
{
    if (button)
        (void)button->MovePosition(rect);
}

}  // namespace

void Cy_TitlebarForm::PlaceButtons(const Cy_Rect& client, bool packVisible)
{
    const bool vertical = m_orientation == kVertical;
    if (!packVisible) {
        Move(m_closeButton.Get(), Slot(client, vertical, 0));
        Move(m_restoreButton.Get(), Slot(client, vertical, m_openStatus == kOpenMinimized ? 2 : 1));
        Move(m_maxButton.Get(), Slot(client, vertical, 1));
        Move(m_minButton.Get(), Slot(client, vertical, 2));
        return;
    }
    Cy_Button* order[] = {
        m_closeButton.Get(),
        m_openStatus == kOpenMaximized ? m_restoreButton.Get() : m_maxButton.Get(),
        m_openStatus == kOpenMinimized ? m_restoreButton.Get() : m_minButton.Get(),
    };
    int slot = 0;
    for (Cy_Button* button : order)
        if (button && button->IsVisible())
            Move(button, Slot(client, vertical, slot++));
}

int32_t Cy_TitlebarForm::OnRecalcLayout()
{
    if (!HasBeenCreated(*this))
        return -1;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    PlaceButtons(client, false);
    return 0;
}

int32_t Cy_TitlebarForm::method_arrangeButtons(const Cy_Variant*, int, Cy_Variant&)
{
    if (!HasBeenCreated(*this))
        return -1;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    PlaceButtons(client, true);
    Redraw(4);
    return 0;
}

// --- painting -----------------------------------------------------------------------------------

int32_t Cy_TitlebarForm::OnDrawNC(Cy_Object* painter)
{
    if (!HasBeenCreated(*this))
        return -1;
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

int32_t Cy_TitlebarForm::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!HasBeenCreated(*this) || !painter)
        return -1;
    DrawTitle(*painter);
    return 0;
}

namespace {

// The widths the title and "..." take in the bar's font; a title that
// measures nothing counts as wide as "...".
struct TitleWidths {
    int title = 0;
    int ellipsis = 0;
};

TitleWidths MeasureTitle(Cy_Painter& painter, const Cy_Font* font, const Cy_XString& title)
{
    TitleWidths widths;
    if (title.IsEmpty() || !font)
        return widths;
    const Cy_Rect room(0, 0, 99999, 99999);
    Cy_Rect measured;
    if (painter.GetTextExtent(font->GetFontInfo(), &room, &measured, kEllipsis, 0, 0))
        widths.ellipsis = measured.Width();
    measured = Cy_Rect();
    if (painter.GetTextExtent(font->GetFontInfo(), &room, &measured, title, 0, 0))
        widths.title = measured.Width();
    if (widths.title == 0)
        widths.title = widths.ellipsis;
    return widths;
}

// Whether the title is drawn beside the icon (modes 0 and 1, full or cut)
// or the icon stands alone (mode 2), by what fits in `space`; when not even
// the icon fits, the full title is drawn and overflows its box.
bool ShowsTitleText(const TitleWidths& widths, int iconExtent, int space)
{
    if (widths.title + iconExtent + kTitleRoom < space)
        return true;
    if (widths.ellipsis + iconExtent + kTitleRoom < space)
        return true;
    return !(iconExtent + kTitleRoom < space);
}

// The box of the icon and the title along the bar's axis, from 10 pixels
// in to 6 before the limit, aligned by `hAlign` (4 centre, 8 far end) when
// `content` fits; `overflow` says it does not and the box runs past.
Cy_Rect TitleBox(const Cy_Rect& padded, bool vertical, int limit, int content, int hAlign, bool& overflow)
{
    int start = (vertical ? padded.top : padded.left) + 10;
    int end = limit - 6;
    overflow = false;
    if (end - start >= content) {
        const int slack = end - start - content;
        start += hAlign == 4 ? slack / 2 : hAlign == 8 ? slack : 0;
        end = start + content;
    } else {
        overflow = true;
    }
    return vertical ? Cy_Rect(padded.left, start, padded.right, end) : Cy_Rect(start, padded.top, end, padded.bottom);
}

void DrawIcon(Cy_Painter& painter, const Cy_Rect& box, void* icon, int iconWidth, int iconHeight, bool vertical,
              int vAlign)
{
    if (vertical) {
        const unsigned across = vAlign == 0 ? 8u : vAlign == 1 ? 4u : 0u;
        painter.DrawImage(Cy_Rect(box.left, box.top, box.right, box.top + iconHeight), icon, 0, across, 0);
    } else {
        painter.DrawImage(Cy_Rect(box.left, box.top, box.left + iconWidth, box.bottom), icon, 0, unsigned(vAlign), 0);
    }
}

// The title after the icon; a vertical bar turns it a quarter about (k, k)
// so the box's rows become its columns.
void DrawTitleText(Cy_Painter& painter, const Cy_Font& font, const Cy_Color& colour, const Cy_XString& title,
                   const Cy_Rect& box, const Cy_Rect& padded, bool vertical, int iconExtent, unsigned align)
{
    if (!vertical) {
        const Cy_Rect textBox(box.left + iconExtent + 6, box.top, box.right, box.bottom);
        painter.CyDrawText(font.GetFontInfo(), colour.GetColorref(), textBox, title, align, kOneLineCut, 0);
        return;
    }
    const int k = (padded.right - padded.left) / 2;
    Cy_Transform turn;
    turn.SetOrigin(k, k);
    turn.SetRotate(90);
    painter.BeginTransform(&turn);
    const Cy_Rect textBox(box.top + iconExtent + 6, box.left, box.bottom, box.right);
    painter.CyDrawText(font.GetFontInfo(), colour.GetColorref(), textBox, title, align, kOneLineCut, 0);
    painter.EndTransform();
}

}  // namespace

Cy_XString Cy_TitlebarForm::ShareTitleWithFrame()
{
    Cy_XString title;
    if (Cy_FrameBase* frame = GetOwnerFrameField()) {
        Cy_Variant cascade;
        (void)frame->get_showcascadetitletext(cascade);
        (void)frame->GetTitleText(title, cascade.ToBoolean() ? 1 : 0);
        if (Cy_Window* window = frame->GetWindow())
            (void)window->SetText(title);
    }
    return title;
}

int Cy_TitlebarForm::NearestButtonEdge(const Cy_Rect& client) const
{
    const bool vertical = m_orientation == kVertical;
    int limit = vertical ? client.bottom : client.right;
    for (Cy_Button* button : {m_minButton.Get(), m_restoreButton.Get(), m_maxButton.Get(), m_closeButton.Get()})
        if (button && button->IsVisible()) {
            const Cy_Rect at = button->GetRect();
            limit = std::min(limit, vertical ? at.top : at.left);
        }
    return limit;
}

// The steps in their order:
//   1. the title goes to the frame's window as its text, empty or not;
//   2. the limit X (or Y) is the nearest edge of a visible button;
//   3. mode 0 icon and full title, 1 icon and a title that may be cut,
//      2 icon only, by what fits before the limit;
//   4. the icon and the title share a box from 10 pixels in to 6 before
//      the limit, aligned within it when they fit and overflowing it when
//      not.
void Cy_TitlebarForm::DrawTitle(Cy_Painter& painter)
{
    Cy_Align* alignValue = CyStyleValueOf<Cy_Align>(*this, align, "align");
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");

    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    Cy_Rect padded = client;
    (void)GetClientRectPadding(padded, inset);

    const Cy_XString title = ShareTitleWithFrame();
    if (client.Width() <= 0 || client.Height() <= 0)
        return;

    const bool vertical = m_orientation == kVertical;
    const int limit = NearestButtonEdge(client);
    const int space = limit - (vertical ? padded.top : padded.left);

    (void)DrawBackGround(&painter, client, back, gradient);
    if (back && cy_widget_draw::DecodedImage(back->GetImage()))
        (void)DrawBackGroundImage(&painter, padded, back, 0);

    void* icon = cy_widget_draw::DecodedImage(ShownIcon());
    int iconWidth = 0, iconHeight = 0;
    if (icon)
        (void)Cy_Painter::GetImageSize(icon, &iconWidth, &iconHeight, 0);
    const int extent = vertical ? iconHeight : iconWidth;

    const TitleWidths widths = MeasureTitle(painter, textFont, title);
    const int h = alignValue ? alignValue->GetHAlign(0) : 0;
    const int v = alignValue ? alignValue->GetVAlign(1) : 1;
    const bool withText = ShowsTitleText(widths, extent, space);

    bool overflow = false;
    const Cy_Rect box =
        TitleBox(padded, vertical, limit, extent + 6 + (withText ? widths.title : 0), h, overflow);
    if (icon)
        DrawIcon(painter, box, icon, iconWidth, iconHeight, vertical, v);
    if (!withText || !textFont || !colour || title.IsEmpty())
        return;
    DrawTitleText(painter, *textFont, *colour, title, box, padded, vertical, extent, unsigned(v | (overflow ? 0 : h)));
}
