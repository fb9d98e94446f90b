// Painting of "SysListView32": the custom-draw conversation with the
// parent (per item and, when asked, per subitem) and the items of every
// view, on the window's CDC.
#include "controlwindows/CommonControlDraw_p.h"
#include "controlwindows/ListView_p.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace lummfc::controls {

namespace {

UINT AlignOf(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

} // namespace

void ListView::Paint()
{
    CPaintDC dc(m_hwnd);
    if (!m_redraw.IsOn())
        return;
    UpdateScrollBars();
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const LRESULT whole = SendPaintStage<NMLVCUSTOMDRAW>(m_hwnd, dc, client, CDDS_PREPAINT);
    if (!IsWindow(m_hwnd) || (whole & CDRF_SKIPDEFAULT))
        return;
    const RECT area = dc.m_ps.rcPaint;
    const COLORREF background = OrDefault(m_bkColor, COLOR_WINDOW);
    dc.FillSolidRect(&area, background);
    SelectControlFont(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    const bool showSelection = m_focused || (Style() & LVS_SHOWSELALWAYS);
    const DWORD view = View();
    // The items the painted area can hold: rows of the report view from
    // the scroll position; every item in the other views.
    int first = 0, last = Count();
    if (view == LVS_REPORT) {
        const int height = RowHeight();
        first = std::max(0, static_cast<int>((std::max<LONG>(area.top, HeaderHeight()) - HeaderHeight() + m_scroll.y) / height));
        last = std::min(Count(), static_cast<int>((area.bottom - HeaderHeight() + m_scroll.y) / height) + 1);
    }
    for (int index = first; index < last; ++index) {
        const RECT bounds = ItemBounds(index);
        if (bounds.bottom <= area.top || bounds.top >= area.bottom || bounds.right <= area.left || bounds.left >= area.right)
            continue;
        if (bounds.top < HeaderHeight() && view == LVS_REPORT && bounds.bottom <= HeaderHeight())
            continue;
        const UINT state = m_rows[index].state;
        const bool selected = ((state & LVIS_SELECTED) && showSelection) || (state & LVIS_DROPHILITED);
        NMLVCUSTOMDRAW itemDraw{};
        itemDraw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        itemDraw.nmcd.hdc = dc.GetSafeHdc();
        itemDraw.nmcd.rc = bounds;
        itemDraw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(index);
        itemDraw.nmcd.uItemState = (selected ? UINT{CDIS_SELECTED} : 0u) | (index == m_focus && m_focused ? UINT{CDIS_FOCUS} : 0u) |
                                   (index == m_hot ? UINT{CDIS_HOT} : 0u);
        itemDraw.nmcd.lItemlParam = m_rows[index].lParam;
        itemDraw.clrText = OrDefault(m_textColor, COLOR_WINDOWTEXT);
        itemDraw.clrTextBk = OrDefault(m_textBkColor, COLOR_WINDOW);
        LRESULT answer = CDRF_DODEFAULT;
        if (whole & CDRF_NOTIFYITEMDRAW) {
            answer = SendNotify(m_hwnd, NM_CUSTOMDRAW, &itemDraw.nmcd.hdr);
            if (!IsWindow(m_hwnd))
                return;
            if (index >= Count())
                break;
        }
        if (!(answer & CDRF_SKIPDEFAULT))
            DrawItem(dc, index, itemDraw, answer, selected);
        if (!IsWindow(m_hwnd))
            return;
        if (index < Count() && (answer & CDRF_NOTIFYPOSTPAINT)) {
            itemDraw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
            SendNotify(m_hwnd, NM_CUSTOMDRAW, &itemDraw.nmcd.hdr);
            if (!IsWindow(m_hwnd))
                return;
        }
    }
    if (view == LVS_REPORT && (m_exStyle & LVS_EX_GRIDLINES))
        DrawGrid(dc, area);
    if (whole & CDRF_NOTIFYPOSTPAINT)
        SendPaintStage<NMLVCUSTOMDRAW>(m_hwnd, dc, client, CDDS_POSTPAINT);
}

void ListView::DrawGrid(CDC& dc, const RECT& area)
{
    const COLORREF colour = GetSysColor(COLOR_BTNFACE);
    const int top = HeaderHeight();
    int width = 0;
    for (int column : ColumnOrder()) {
        width += m_columns[column].width;
        dc.FillSolidRect(width - m_scroll.x - 1, top, 1, area.bottom - top, colour);
    }
    const int height = RowHeight();
    for (int y = top - m_scroll.y % height + height - 1; y < area.bottom; y += height)
        if (y >= top)
            dc.FillSolidRect(area.left, y, area.right - area.left, 1, colour);
}

void ListView::DrawItem(CDC& dc, int index, NMLVCUSTOMDRAW& itemDraw, LRESULT answer, bool selected)
{
    const DWORD view = View();
    const UINT state = m_rows[index].state;
    const bool active = m_focused || (state & LVIS_DROPHILITED);
    const COLORREF selectedBack = GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    const COLORREF selectedText = GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    const RECT label = ItemPart(index, LVIR_LABEL);
    // The selection: the row from the icon on with full-row selection, else
    // the item's label.
    RECT highlight = label;
    if (view == LVS_REPORT && (m_exStyle & LVS_EX_FULLROWSELECT))
        highlight = ItemPart(index, LVIR_SELECTBOUNDS);
    if (selected)
        dc.FillSolidRect(&highlight, selectedBack);
    else if (itemDraw.clrTextBk != OrDefault(m_bkColor, COLOR_WINDOW))
        dc.FillSolidRect(&label, itemDraw.clrTextBk);
    const RECT box = ItemPart(index, 0x100);
    if (box.right > box.left) {
        // State image indices count from 1 (0 is none): index 1 is the
        // list's first image, as a check list's unchecked box.
        const UINT image = (state & LVIS_STATEIMAGEMASK) >> 12;
        if (m_images[LVSIL_STATE] && image > 0)
            ImageList_Draw(m_images[LVSIL_STATE], static_cast<int>(image) - 1, dc.GetSafeHdc(), box.left,
                           (box.top + box.bottom - ImageHeightOf(m_images[LVSIL_STATE])) / 2, ILD_NORMAL);
        else if (m_exStyle & LVS_EX_CHECKBOXES)
            DrawCheckMark(dc, CRect(box.left + 1, box.top, box.right, box.bottom), image == 2 ? BST_CHECKED : BST_UNCHECKED, false,
                          true);
    }
    HIMAGELIST images = m_images[view == LVS_ICON ? LVSIL_NORMAL : LVSIL_SMALL];
    if (images) {
        const RECT icon = ItemPart(index, LVIR_ICON);
        const int x = view == LVS_ICON ? (icon.left + icon.right - ImageWidthOf(images)) / 2 : icon.left;
        const int y = view == LVS_ICON ? icon.top + 2 : (icon.top + icon.bottom - ImageHeightOf(images)) / 2;
        ImageList_Draw(images, ImageOf(index), dc.GetSafeHdc(), x, y,
                       (selected && m_focused ? ILD_SELECTED : ILD_NORMAL) | (state & LVIS_OVERLAYMASK));
    }
    const int columns = view == LVS_REPORT ? std::max<int>(static_cast<int>(m_columns.size()), 1) : 1;
    for (int column = 0; column < columns; ++column) {
        RECT cell = column == 0 ? label : SubItemRect(index, column, LVIR_BOUNDS);
        COLORREF text = selected && (column == 0 || (m_exStyle & LVS_EX_FULLROWSELECT)) ? selectedText : itemDraw.clrText;
        if ((answer & CDRF_NOTIFYSUBITEMDRAW) && view == LVS_REPORT) {
            NMLVCUSTOMDRAW sub = itemDraw;
            sub.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
            sub.nmcd.rc = cell;
            sub.iSubItem = column;
            const LRESULT subAnswer = SendNotify(m_hwnd, NM_CUSTOMDRAW, &sub.nmcd.hdr);
            if (!IsWindow(m_hwnd) || index >= Count())
                return;
            if (subAnswer & CDRF_SKIPDEFAULT)
                continue;
            if (!selected || !(m_exStyle & LVS_EX_FULLROWSELECT)) {
                if (sub.clrTextBk != itemDraw.clrTextBk || column > 0)
                    if (sub.clrTextBk != OrDefault(m_bkColor, COLOR_WINDOW))
                        dc.FillSolidRect(&cell, sub.clrTextBk);
                text = sub.clrText;
            }
        } else if (column > 0 && !selected && itemDraw.clrTextBk != OrDefault(m_bkColor, COLOR_WINDOW)) {
            dc.FillSolidRect(&cell, itemDraw.clrTextBk);
        }
        dc.SetTextColor(text);
        // A report cell keeps 6 pixels at its right; outside report view
        // the label is the text's width and 6 more, so 2 each side.
        RECT inner = cell;
        inner.left += column == 0 ? 2 : 6;
        inner.right -= view == LVS_REPORT ? 6 : 2;
        const std::u16string shown = TextOf(index, column);
        const int format = view == LVS_REPORT && column < static_cast<int>(m_columns.size()) ? m_columns[column].format : LVCFMT_LEFT;
        UINT flags = DT_NOPREFIX | DT_END_ELLIPSIS | AlignOf(format);
        flags |= view == LVS_ICON ? DT_CENTER | DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
        dc.DrawText(shown.c_str(), static_cast<int>(shown.size()), &inner, flags);
    }
    if (index == m_focus && m_focused)
        dc.DrawFocusRect(&highlight);
}

} // namespace lummfc::controls
