// Where the menu bar's top items stand and how they are painted. Hit
// testing, item cells and painting walk the same layout, from the left of
// the item area (the client area less the bar's padding):
//
//   | caption + itempadding | caption + itempadding | ...
//
// every item as high as the item area, each starting at the right edge
// of the one before. An item's width is its caption's in the item's font
// plus its padding's left and right, both read in the item's state (hot,
// else selected, else normal): no font counts the caption 0 wide. Painting
// stops after the first item that crosses the client area's right edge;
// the items beyond it still have cells, so the keys still reach them.
#include "lumwidgets/Menu/Cy_Menu.h"

#include "lumwidgets/Menu/Cy_MenuStyle.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

using cy_menu_style::PaddingSides;
using cy_menu_style::Sides;
using cy_menu_style::TextWidth;
using cy_menu_style::ValueIn;

namespace {

// Centred both ways: what a caption takes without itemalign.
constexpr int kAlignCentreMiddle = 5;

// The state an item is laid out in: hot, else selected, else normal.
int LayoutState(const Cy_Menu& menu, int row)
{
    if (row == menu.hotRow)
        return Cy_Menu::kPseudoMouseOver;
    return row == menu.selectedRow ? Cy_Menu::kPseudoSelected : Cy_Menu::kPseudoNormal;
}

}  // namespace

int Cy_Menu::ItemState(int row) const
{
    return IsItemEnabled(row) ? LayoutState(*this, row) : kPseudoDisabled;
}

Cy_Painter* Cy_Menu::MeasuringPainter() const
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window ? window->GetPainter() : nullptr;
}

Cy_Rect Cy_Menu::ItemArea()
{
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    Cy_Variant keep;
    if (auto* pad = ValueIn<Cy_Padding>(*this, padding, "padding", kPseudoNormal, keep))
        (void)GetClientRectPadding(area, pad);
    return area;
}

int Cy_Menu::ItemWidth(Cy_Painter* painter, int row, int pseudo)
{
    Cy_Variant keep[2];
    const Cy_Font* textFont = ValueIn<Cy_Font>(*this, font, "font", pseudo, keep[0]);
    const Sides pad = PaddingSides(*this, ValueIn<Cy_Padding>(*this, itempadding, "itempadding", pseudo, keep[1]));
    return TextWidth(painter, textFont, GetInnerString(row, cy_menu_items::kCaption)) + pad.left + pad.right;
}

int Cy_Menu::Pos2Index(const Cy_Point& point, Cy_Rect& itemRect)
{
    if (!m_dataset)
        return -1;
    const Cy_Rect area = ItemArea();
    const Cy_Point at = Window2Component(point);
    if (!area.Contains(at.x, at.y))
        return -1;
    Cy_Painter* painter = MeasuringPainter();
    int left = area.left;
    for (int row = NextTopItem(-1); row >= 0; row = NextTopItem(row)) {
        const Cy_Rect cell(left, area.top, left + ItemWidth(painter, row, LayoutState(*this, row)), area.bottom);
        if (cell.Contains(at.x, at.y)) {
            itemRect = cell;
            return row;
        }
        left = cell.right;
    }
    return -1;
}

int Cy_Menu::GetItemRect(int row, Cy_Rect& rect)
{
    if (!m_dataset)
        return -1;
    const Cy_Rect area = ItemArea();
    Cy_Painter* painter = MeasuringPainter();
    int left = area.left;
    for (int at = NextTopItem(-1); at >= 0 && at <= row; at = NextTopItem(at)) {
        const Cy_Rect cell(left, area.top, left + ItemWidth(painter, at, LayoutState(*this, at)), area.bottom);
        if (at == row)
            rect = cell;
        left = cell.right;
    }
    return 0;
}

int32_t Cy_Menu::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_ContainerComponent::OnDrawNC(painter);
    return 0;
}

int32_t Cy_Menu::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !canvas || IsInit())
        return -1;
    const int pseudo = IsEnabled() ? kPseudoNormal : kPseudoDisabled;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Variant keep[3];
    auto* back = ValueIn<Cy_BackGround>(*this, background, "background", pseudo, keep[0]);
    auto* gradient = ValueIn<Cy_Gradations>(*this, gradation, "gradation", pseudo, keep[1]);
    if (DrawBackGround(painter, client, back, gradient) == 0)
        (void)DrawBackGroundImage(painter, client, back, 0);
    Cy_Rect area = client;
    if (auto* pad = ValueIn<Cy_Padding>(*this, padding, "padding", pseudo, keep[2]))
        (void)GetClientRectPadding(area, pad);
    painter->BeginClipping();
    painter->SetClippingRect(client);
    int left = area.left;
    const int count = GetDataCount();
    for (int row = 0; row < count; ++row) {
        const int level = GetLevel(row);
        if (level < 0)
            break;
        if (level != 0)
            continue;
        Cy_Rect cell(left, area.top, left, area.bottom);
        (void)DrawItem(painter, row, cell);
        left = cell.right;
        if (cell.right > client.right)
            break;
    }
    painter->EndClipping();
    return 0;
}

int Cy_Menu::DrawItem(Cy_Painter* painter, int row, Cy_Rect& rect)
{
    const int state = ItemState(row);
    Cy_Variant keep[8];
    auto* textFont = ValueIn<Cy_Font>(*this, font, "font", state, keep[0]);
    auto* colour = ValueIn<Cy_Color>(*this, color, "color", state, keep[1]);
    auto* back = ValueIn<Cy_BackGround>(*this, itembackground, "itembackground", state, keep[2]);
    auto* gradient = ValueIn<Cy_Gradations>(*this, itemgradation, "itemgradation", state, keep[3]);
    auto* frame = ValueIn<Cy_Border>(*this, itemborder, "itemborder", state, keep[4]);
    auto* frameType = ValueIn<Cy_BorderType>(*this, itembordertype, "itembordertype", state, keep[5]);
    auto* align = ValueIn<Cy_Align>(*this, itemalign, "itemalign", state, keep[6]);
    // The width is the layout's, so that what is painted is what is hit.
    rect.right = rect.left + ItemWidth(painter, row, LayoutState(*this, row));
    (void)DrawBorder(painter, rect, frame, frameType);
    Cy_Rect inner = rect;
    if (frame)
        (void)GetClientRectBorder(inner, frame);
    if (DrawBackGround(painter, inner, back, gradient, frame, frameType) == 0)
        (void)DrawBackGroundImage(painter, inner, back, 0);
    if (!textFont || !colour)
        return 0;
    const int alignment = align ? align->GetValue(4, 1) : kAlignCentreMiddle;
    painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), inner,
                        GetInnerString(row, cy_menu_items::kCaption), alignment, 0, 0);
    return 0;
}
