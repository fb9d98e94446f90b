// How one popup menu measures, hit-tests and paints its items. The three
// walk the same item sequence with the same vertical layout, from the top
// of the client area less the padding:
//
//   caption "-"        3 pixels (a separator; never hit)
//   caption not empty  one item height
//   caption empty      nothing (not drawn, not hit)
//
// so that what is measured, what is painted and what is hit agree.
// Horizontally an item is the caption at the left, the expand arrow (an
// item with a sub-menu) or the hot-key text (one arrow width before the
// right edge) at the right, and, when any item may carry an icon or a
// check, a square column of one item height in front of the caption.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Menu/Cy_MenuStyle.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <algorithm>

namespace {

// Stands in for the expand arrow when expandimage yields no image. Measuring and painting both use
// this text, so the width kept free matches what is drawn.
const char kArrowText[] = " >";

using cy_menu_style::BorderSides;
using cy_menu_style::PaddingSides;
using cy_menu_style::PictureImage;
using cy_menu_style::Sides;
using cy_menu_style::TextWidth;
using cy_menu_style::ValueIn;

}  // namespace

// An unset itemheight falls back to the default, but a set value of zero or less gives 0, which
// callers take as nothing to lay out: with -5, MeasureMenu reports 0 by 0 and Pos2Index hits
// nothing.
int Cy_PopupMenu::GetItemHeight(int pseudo)
{
    Cy_Variant keep;
    const Cy_Scalar* scalar = ValueIn<Cy_Scalar>(*this, itemheight, "itemheight", pseudo, keep);
    if (scalar && !scalar->GetValue().IsEmptyOrNull()) {
        const int height = scalar->GetValue().Deref().ToInt32();
        return height > 0 ? height : 0;
    }
    return kDefaultItemHeight;
}

int Cy_PopupMenu::ItemState(int row) const
{
    // Disabled is tested first, so a disabled row keeps that look even under the pointer.
    if (!IsItemEnabled(row))
        return kPseudoDisabled;
    // The current row alone is not enough for the highlight. trackPopup makes row 0 current
    // without making it hot, so it looks normal until a key press sets keyboardHighlight; a
    // pointer move clears the flag again.
    if (row == hotRow || (keyboardHighlight && row == currentRow))
        return kPseudoMouseOver;
    return kPseudoNormal;
}

// --- measuring --------------------------------------------------------------------------------

void Cy_PopupMenu::MeasureMenu(Cy_Size& size)
{
    // trackPopup measures before ShowPopup makes the popup window, so there may be no canvas yet;
    // the painter is then null.
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    MeasureMenu(size, window ? window->GetPainter() : nullptr);
}

// Adds up the row heights and takes the widest row, then adds the frame, the padding and the room
// shared by all rows. It also sets iconColumnShown, which DrawMenuItem relies on, so it has to run
// before the menu is painted.
void Cy_PopupMenu::MeasureMenu(Cy_Size& size, Cy_Painter* painter)
{
    size = Cy_Size(0, 0);
    if (!m_dataset)
        (void)BindInnerDataset();
    if (GetDataCount() <= 0 || GetLevel(firstRow) < 0)
        return;
    const int height = GetItemHeight(kPseudoNormal);
    if (height <= 0)
        return;
    Cy_Variant keep[6];
    const Sides frame = BorderSides(*this, ValueIn<Cy_Border>(*this, border, "border", kPseudoNormal, keep[0]));
    const Sides pad = PaddingSides(*this, ValueIn<Cy_Padding>(*this, padding, "padding", kPseudoNormal, keep[1]));
    const Cy_Font* font = ValueIn<Cy_Font>(*this, this->font, "font", kPseudoNormal, keep[2]);
    const Cy_Picture* arrow = ValueIn<Cy_Picture>(*this, expandimage, "expandimage", kPseudoNormal, keep[3]);
    const Sides itemFrame =
        BorderSides(*this, ValueIn<Cy_Border>(*this, itemborder, "itemborder", kPseudoNormal, keep[4]));
    const Sides itemPad =
        PaddingSides(*this, ValueIn<Cy_Padding>(*this, itempadding, "itempadding", kPseudoNormal, keep[5]));

    // A bound icon or checkbox column is enough to reserve space; the rows' values in it are not
    // looked at. The flag is set only at a row with a caption, so a menu of separators alone gets
    // no icon column.
    const bool mayShowIcons = m_columnIndex[kIcon] >= 0 || m_columnIndex[kCheckbox] >= 0;
    int iconFlag = 0;
    int width = 0, total = 0;
    for (int row = NextItem(-1); row >= 0; row = NextItem(row)) {
        const Cy_XString caption = GetInnerString(row, kCaption);
        if (IsSeparator(caption)) {
            total += kSeparatorHeight;
            continue;
        }
        if (caption.IsEmpty())
            continue;
        total += height;
        int itemWidth = TextWidth(painter, font, caption) + 20;
        // A row with a sub-menu paints an arrow and no hot-key text, so its hot key must not widen
        // the menu. A caption of 60 with a hot key of 40 needs 60 + 20 + 40 = 120.
        if (!HasSubMenu(row) && m_columnIndex[kHotkey] >= 0)
            itemWidth += TextWidth(painter, font, GetInnerString(row, kHotkey));
        width = std::max(width, itemWidth);
        if (mayShowIcons)
            iconFlag = 1;
    }
    const Cy_Image* arrowImage = PictureImage(arrow);
    const int arrowWidth = arrowImage ? arrowImage->Width() : TextWidth(painter, font, Cy_XString(kArrowText));
    // Only the menu's own frame and padding add height, since an item's border and padding lie
    // inside its item height. Two captions of 24 and a separator make 51; a frame of 1 and padding
    // of 2 on each side make 57.
    total += frame.top + frame.bottom + pad.top + pad.bottom;
    // The arrow width is added even when no row has a sub-menu, because painting moves the hot-key
    // text left by that amount in any case.
    width += frame.left + frame.right + pad.left + pad.right + itemFrame.left + itemFrame.right + itemPad.left +
             itemPad.right + arrowWidth;
    iconColumnShown = iconFlag;
    if (iconColumnShown)
        width += height;
    size = Cy_Size(width, total);
}

// --- hit testing ------------------------------------------------------------------------------

int Cy_PopupMenu::Pos2Index(const Cy_Point& point)
{
    // Unlike measuring and painting, a hit test does not bind the inner dataset; until one is
    // bound, no point hits a row.
    if (!m_dataset)
        return -1;
    const int pseudo = GetCurPseudo();
    const int height = GetItemHeight(pseudo);
    if (height <= 0)
        return -1;
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    Cy_Variant keep;
    (void)GetClientRectPadding(area, ValueIn<Cy_Padding>(*this, padding, "padding", pseudo, keep));
    // The point arrives in window coordinates and has to be converted before it is compared with
    // the client area.
    const Cy_Point at = Window2Component(point);
    // The right and bottom edges lie outside: an area from 0 to 100 is hit at 0 to 99.
    if (at.x < area.left || at.x >= area.right || at.y < area.top || at.y >= area.bottom)
        return -1;
    int top = area.top;
    for (int row = NextItem(-1); row >= 0; row = NextItem(row)) {
        const Cy_XString caption = GetInnerString(row, kCaption);
        if (caption.IsEmpty())
            continue;
        const bool separator = IsSeparator(caption);
        // After this step top is the lower edge of the row, so the first row whose edge lies below
        // the point is the one hit. With area.top 2, height 24 and caption, separator, caption,
        // the edges are 26, 29 and 53: y 25 hits the first row, 27 gives -1 and 29 hits the third.
        top += separator ? kSeparatorHeight : height;
        if (at.y < top)
            return separator ? -1 : row;
    }
    return -1;
}

// --- painting ---------------------------------------------------------------------------------

int32_t Cy_PopupMenu::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !canvas)
        return -1;
    if (!m_dataset)
        (void)BindInnerDataset();
    // A menu without rows returns before its background is painted.
    if (GetDataCount() <= 0 || GetLevel(firstRow) < 0)
        return 0;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    const int pseudo = GetCurPseudo();
    Cy_Variant keep[3];
    auto* back = ValueIn<Cy_BackGround>(*this, background, "background", pseudo, keep[0]);
    auto* gradient = ValueIn<Cy_Gradations>(*this, gradation, "gradation", pseudo, keep[1]);
    if (DrawBackGround(painter, client, back, gradient) == 0)
        (void)DrawBackGroundImage(painter, client, back, 0);
    Cy_Rect item = client;
    (void)GetClientRectPadding(item, ValueIn<Cy_Padding>(*this, padding, "padding", pseudo, keep[2]));
    // Saved before the loop, because DrawMenuItem overwrites item.bottom for each row.
    const int bottom = item.bottom;
    // The loop also draws a last row that fits only in part, and the clipping cuts it at the
    // padded area. A return added before EndClipping would leave the clipping open.
    painter->BeginClipping();
    painter->SetClippingRect(item);
    for (int row = NextItem(-1); row >= 0 && item.top < bottom; row = NextItem(row)) {
        (void)DrawMenuItem(painter, row, item);
        item.top = item.bottom;
    }
    painter->EndClipping();
    return 0;
}

// The caller sets rect.top and this method sets rect.bottom on each path, early returns included,
// since OnDrawClient starts the next row there. An empty caption gives bottom equal to top and so
// takes no space.
int Cy_PopupMenu::DrawMenuItem(Cy_Painter* painter, int row, Cy_Rect& rect)
{
    const Cy_XString caption = GetInnerString(row, kCaption);
    if (IsSeparator(caption)) {
        rect.bottom = rect.top + kSeparatorHeight;
        Cy_Variant keep;
        // Without a colour the line is left out, but the separator still takes its height. The
        // line runs through the middle one of its three pixels.
        if (const Cy_Color* colour = ValueIn<Cy_Color>(*this, color, "color", GetCurPseudo(), keep)) {
            const Cy_Pen pen(colour->GetColorref());
            painter->DrawLine(pen, rect.left, rect.top + 1, rect.right, rect.top + 1);
        }
        return 0;
    }
    const int height = caption.IsEmpty() ? 0 : GetItemHeight(ItemState(row));
    rect.bottom = rect.top + height;
    if (height <= 0)
        return 0;
    const int state = ItemState(row);
    Cy_Variant keep[9];
    auto* back = ValueIn<Cy_BackGround>(*this, itembackground, "itembackground", state, keep[0]);
    auto* gradient = ValueIn<Cy_Gradations>(*this, itemgradation, "itemgradation", state, keep[1]);
    auto* frame = ValueIn<Cy_Border>(*this, itemborder, "itemborder", state, keep[2]);
    auto* frameType = ValueIn<Cy_BorderType>(*this, itembordertype, "itembordertype", state, keep[3]);
    auto* pad = ValueIn<Cy_Padding>(*this, itempadding, "itempadding", state, keep[4]);
    auto* textFont = ValueIn<Cy_Font>(*this, font, "font", state, keep[5]);
    auto* colour = ValueIn<Cy_Color>(*this, color, "color", state, keep[6]);
    // Looked up in the normal state whatever the row's state, as MeasureMenu does, so that the
    // arrow fits the width reserved for it.
    auto* arrow = ValueIn<Cy_Picture>(*this, expandimage, "expandimage", kPseudoNormal, keep[7]);

    // Background and border fill the whole row rectangle; only the content is moved in by the
    // border and padding.
    Cy_Rect content = rect;
    if (frame)
        (void)GetClientRectBorder(content, frame);
    if (pad)
        (void)GetClientRectPadding(content, pad);
    if (DrawBackGround(painter, rect, back, gradient) == 0)
        (void)DrawBackGroundImage(painter, rect, back, 0);
    (void)DrawBorder(painter, rect, frame, frameType);

    if (iconColumnShown) {
        // Item icons are not loaded while painting: only the check image
        // is drawn here, and the column is reserved either way.
        if (IsItemChecked(row)) {
            auto* check = ValueIn<Cy_Picture>(*this, checkboximage, "checkboximage", kPseudoNormal, keep[8]);
            if (void* image = cy_widget_draw::DecodedImage(check))
                painter->DrawImage(Cy_Rect(content.left, content.top, content.left + height, content.bottom), image,
                                   0, 5, 0);
        }
        // Done for unchecked rows too, so that all captions line up. With content.left 4 and
        // height 24, the check takes 4 to 28 and the caption starts at 29.
        content.left += height + 1;
    }
    // Text needs both a font and a colour; an arrow image or a check is drawn without them.
    const bool canWrite = textFont && colour;
    const Cy_Image* arrowImage = PictureImage(arrow);
    if (HasSubMenu(row)) {
        if (void* image = cy_widget_draw::DecodedImage(arrow))
            painter->DrawImage(content, image, 0, 9, 0);
        else if (canWrite)
            painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), content, Cy_XString(kArrowText), 9,
                                0, 0);
    } else if (canWrite) {
        const Cy_XString hotkey = GetInnerString(row, kHotkey);
        if (!hotkey.IsEmpty()) {
            Cy_Rect keyRect = content;
            // Keeps hot keys clear of the column where other rows show their arrow: with a right
            // edge of 200 and an arrow 12 wide, the text's rectangle ends at 188.
            keyRect.right -= arrowImage ? arrowImage->Width() : TextWidth(painter, textFont, Cy_XString(kArrowText));
            painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), keyRect, hotkey, 9, 0, 0);
        }
    }
    // The caption gets the same content rectangle as the arrow; they stay apart because
    // MeasureMenu added their widths together.
    if (canWrite)
        painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), content, caption, 1, 0, 0);
    return 0;
}
