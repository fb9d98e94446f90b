// Painting of "SysTreeView32": the custom-draw conversation with the
// parent and the rows of the visible page (lines, buttons, state images,
// icons and labels), on the window's CDC.
#include "controlwindows/CommonControlDraw_p.h"
#include "controlwindows/TreeView_p.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace lummfc::controls {

using tree::Item;

namespace {

// Paints the tree from Paint, which walks the rows that meet the invalid rectangle, asks the
// parent about them through NM_CUSTOMDRAW and passes the resulting colours to DrawRow. DrawRow
// puts the lines down first and the button, images and label over them. All boxes come from
// PartsOf, so a row drawn on screen and one drawn by CreateDragImage share one geometry. The
// parent may destroy the window or delete items while it answers, so Paint checks both before it
// goes on.
UINT StateImageIndex(const Item* item)
{
    // The index sits in bits 12 to 15: 0x2000 gives 2, and 0 means that the item has no state
    // image.
    return (item->state & TVIS_STATEIMAGEMASK) >> 12;
}

} // namespace

void TreeView::Paint()
{
    // Constructed before the redraw test because BeginPaint validates the update region; returning
    // without it would make WM_PAINT come again and again.
    CPaintDC dc(m_hwnd);
    // Switched off, a paint that comes anyway shows nothing new; the switch
    // invalidates the whole window when it goes back on.
    if (!m_redraw.IsOn())
        return;
    UpdateScrollBar();
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // This one answer decides whether the parent hears about single items and about the end of the
    // paint.
    const LRESULT whole = SendPaintStage<NMTVCUSTOMDRAW>(m_hwnd, dc, client, CDDS_PREPAINT);
    // CDRF_SKIPDEFAULT leaves everything to the parent, the background included.
    if (!IsWindow(m_hwnd) || (whole & CDRF_SKIPDEFAULT))
        return;
    const RECT area = dc.m_ps.rcPaint;
    dc.FillSolidRect(&area, OrDefault(m_bkColor, COLOR_WINDOW));
    SelectControlFont(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    const int top = TopRow(), height = ItemHeight();
    // With a height of 16, top row 5 and an area from y 40 to 100, first is 5 + 2 = 7 and last is
    // 5 + 6 + 1 = 12, so rows 7 to 11 are drawn. ItemHeight must not be 0 here.
    const int first = top + static_cast<int>(std::max<LONG>(area.top, 0) / height);
    const int last = std::min<int>(static_cast<int>(m_items.Rows().size()), top + static_cast<int>(area.bottom / height) + 1);
    const bool showSelection = m_focused || (Style() & TVS_SHOWSELALWAYS);
    for (int row = first; row < last; ++row) {
        Item* item = m_items.Rows()[row];
        const RowParts parts = PartsOf(item, row);
        const bool dropped = (item->state & TVIS_DROPHILITED) != 0;
        // A drop target is highlighted whatever the focus. The caret counts as selected even
        // without TVIS_SELECTED, unless a drop target is set.
        const bool selected = dropped || ((item->state & TVIS_SELECTED) && showSelection) ||
                              (item == m_caret && !m_dropHilite && showSelection);
        const bool active = m_focused || dropped;
        NMTVCUSTOMDRAW itemDraw{};
        itemDraw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        itemDraw.nmcd.hdc = dc.GetSafeHdc();
        itemDraw.nmcd.rc = parts.row;
        itemDraw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(item->Handle());
        itemDraw.nmcd.uItemState = (selected ? UINT{CDIS_SELECTED} : 0u) | (item == m_caret && m_focused ? UINT{CDIS_FOCUS} : 0u) |
                                   (item == m_hot ? UINT{CDIS_HOT} : 0u);
        itemDraw.nmcd.lItemlParam = item->lParam;
        itemDraw.iLevel = item->level;
        // The parent may change both colours in its answer; DrawRow gets what the structure holds
        // afterwards.
        itemDraw.clrText = selected ? GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT)
                                    : OrDefault(m_textColor, COLOR_WINDOWTEXT);
        itemDraw.clrTextBk = selected ? GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE)
                                      : OrDefault(m_bkColor, COLOR_WINDOW);
        LRESULT answer = CDRF_DODEFAULT;
        if (whole & CDRF_NOTIFYITEMDRAW) {
            answer = SendNotify(m_hwnd, NM_CUSTOMDRAW, &itemDraw.nmcd.hdr);
            if (!IsWindow(m_hwnd))
                return;
            // The handler may have deleted this item, so its pointer can't be used again and the
            // remaining rows are left alone.
            if (!m_items.IsLive(item))
                break;
        }
        if (!(answer & CDRF_SKIPDEFAULT))
            DrawRow(dc, item, parts, itemDraw.clrText, itemDraw.clrTextBk, item == m_caret && m_focused);
        // Independent of CDRF_SKIPDEFAULT: a parent that drew the row itself can still ask for
        // this stage.
        if (answer & CDRF_NOTIFYPOSTPAINT) {
            itemDraw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
            SendNotify(m_hwnd, NM_CUSTOMDRAW, &itemDraw.nmcd.hdr);
            if (!IsWindow(m_hwnd))
                return;
        }
    }
    if (whole & CDRF_NOTIFYPOSTPAINT)
        SendPaintStage<NMTVCUSTOMDRAW>(m_hwnd, dc, client, CDDS_POSTPAINT);
}

void TreeView::DrawLines(CDC& dc, Item* item, const RowParts& parts)
{
    const DWORD style = Style();
    const bool rootColumn = (style & TVS_LINESATROOT) != 0;
    // Without TVS_LINESATROOT the top items have no column to the left in which a line could
    // stand.
    if (!(style & TVS_HASLINES) || (item->level == 0 && !rootColumn))
        return;
    const COLORREF colour = OrDefault(m_lineColor, COLOR_GRAYTEXT);
    const int top = parts.row.top, bottom = parts.row.bottom, middle = (top + bottom) / 2;
    const int levelShift = rootColumn ? 1 : 0;
    // The item's own joint: up to the item above, across to its content,
    // down to the next sibling.
    const int x = (item->level + levelShift) * m_indent - m_indent / 2 - m_scrollX;
    // False just for the first top-level item, whose line therefore starts at its own middle.
    const bool above = item->prev || item->parent;
    // With a next sibling the line reaches the row's bottom and meets the next row's; for a last
    // child in a row from 0 to 16 it covers 0 to 8 and ends at the joint.
    DrawDottedLine(dc, x, above ? top : middle, (item->next ? bottom : middle + 1) - (above ? top : middle), true, colour);
    DrawDottedLine(dc, x, middle, m_indent / 2 + 1, false, colour);
    // The ancestors' lines pass by where they have siblings further down.
    for (Item* at = item->parent; at && (at->level > 0 || rootColumn); at = at->parent)
        if (at->next) {
            const int ax = (at->level + levelShift) * m_indent - m_indent / 2 - m_scrollX;
            DrawDottedLine(dc, ax, top, bottom - top, true, colour);
        }
}

// Expects the control's font and the transparent background mode to be set in dc already. Button
// and state boxes of no width are skipped.
void TreeView::DrawRow(CDC& dc, Item* item, const RowParts& parts, COLORREF text, COLORREF back, bool focus)
{
    DrawLines(dc, item, parts);
    if (parts.button.right > parts.button.left)
        DrawExpandButton(dc, parts.button, !item->IsExpanded());
    if (parts.stateIcon.right > parts.stateIcon.left) {
        const UINT state = StateImageIndex(item);
        // With a list, index 0 draws nothing. Without one a check box stands in: state 2 is
        // checked, other values are unchecked.
        if (m_stateImages && state > 0) {
            const int y = (parts.row.top + parts.row.bottom - ImageHeightOf(m_stateImages)) / 2;
            ImageList_Draw(m_stateImages, static_cast<int>(state), dc.GetSafeHdc(), parts.stateIcon.left, y, ILD_NORMAL);
        } else if (!m_stateImages) {
            DrawCheckMark(dc, CRect(parts.stateIcon.left + 1, parts.stateIcon.top, parts.stateIcon.right, parts.stateIcon.bottom),
                          state == 2 ? BST_CHECKED : BST_UNCHECKED, false, true);
        }
    }
    if (m_normalImages) {
        // Follows the item's own TVIS_SELECTED bit and not the highlight, so a mere drop target
        // keeps its normal image.
        const int image = ImageOf(item, (item->state & TVIS_SELECTED) != 0);
        const int y = (parts.row.top + parts.row.bottom - ImageHeightOf(m_normalImages)) / 2;
        // The overlay bits of an item state have the same position as in the ImageList_Draw flags,
        // so no shift is needed.
        const UINT overlay = item->state & TVIS_OVERLAYMASK;
        ImageList_Draw(m_normalImages, image, dc.GetSafeHdc(), parts.icon.left, y, ILD_NORMAL | overlay);
    }
    RECT label = parts.label;
    // Widens the fill and the focus rectangle; the text stays in parts.label.
    if (Style() & TVS_FULLROWSELECT)
        label.right = parts.row.right;
    dc.FillSolidRect(&label, back);
    dc.SetTextColor(text);
    if (item->state & TVIS_BOLD)
        dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(BoldFont())));
    RECT inner = parts.label;
    inner.left += 2;
    const std::u16string shown = TextOf(item);
    dc.DrawText(shown.c_str(), static_cast<int>(shown.size()), &inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // Puts the normal font back, since Paint selects it once for all rows.
    if (item->state & TVIS_BOLD)
        SelectControlFont(dc, m_font);
    if (focus)
        dc.DrawFocusRect(&label);
}

// Gives null for a null item, for one that has no row at present, and when a GDI object can't be
// made.
HIMAGELIST TreeView::CreateDragImage(Item* item)
{
    if (!item)
        return nullptr;
    const int row = m_items.RowOf(item);
    if (row < 0)
        return nullptr;
    // The icon and the label, as the row shows them, in an image list the
    // caller owns.
    const RowParts parts = PartsOf(item, row);
    const int left = m_normalImages ? parts.icon.left : parts.label.left;
    const int width = std::max<int>(parts.label.right - left, 1), height = parts.row.bottom - parts.row.top;
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr))
        return nullptr;
    CBitmap picture;
    // Asks for 32 bits outright, as a bitmap compatible with a fresh memory DC would be
    // monochrome.
    if (!picture.CreateBitmap(width, height, 1, 32, nullptr))
        return nullptr;
    CBitmap* previous = memory.SelectObject(&picture);
    memory.FillSolidRect(0, 0, width, height, OrDefault(m_bkColor, COLOR_WINDOW));
    // Moves the row's client coordinates to the bitmap's corner: with left 57 and row top 32, the
    // point (57, 32) lands on (0, 0). The fill above uses bitmap coordinates and so has to come
    // first.
    memory.SetViewportOrg(-left, -parts.row.top);
    RowParts shifted = parts;
    // Empty boxes make DrawRow leave out the button and the state image.
    shifted.button = RECT{};
    shifted.stateIcon = RECT{};
    SelectControlFont(memory, m_font);
    memory.SetBkMode(TRANSPARENT);
    const DWORD style = Style();
    // DrawLines reads the style from the window, so the lines are turned off there for this one
    // call and the old style is put back after it.
    SetWindowLongW(m_hwnd, GWL_STYLE, static_cast<LONG>(style & ~TVS_HASLINES));
    DrawRow(memory, item, shifted, OrDefault(m_textColor, COLOR_WINDOWTEXT), OrDefault(m_bkColor, COLOR_WINDOW), false);
    SetWindowLongW(m_hwnd, GWL_STYLE, static_cast<LONG>(style));
    // The bitmap must be out of the DC before the image list can take it.
    memory.SelectObject(previous);
    // The list's object is CImageList::FromHandle of the answer; deleting
    // it frees the list.
    auto* list = new CImageList;
    if (!list->Create(width, height, ILC_COLOR32, 1, 0) || list->Add(picture, CLR_NONE) < 0) {
        delete list;
        return nullptr;
    }
    return list->GetSafeHandle();
}

} // namespace lummfc::controls
