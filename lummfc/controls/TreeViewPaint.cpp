// Painting of "SysTreeView32": the custom-draw conversation with the
// parent and the rows of the visible page.
#include "controls/TreeView_p.h"

#include <algorithm>

namespace lummfc::controls {

using tree::Item;

// Runs the custom-draw exchange around a repaint: the parent is asked once for the whole control,
// and its answer decides whether rows are handled, whether it hears about each row, and whether it
// gets a closing call. Rows touching the invalid rectangle are passed to DrawRow with colours the
// parent may have changed. Handlers run in the middle of the loop, so window and item are checked
// again after the row's first notification.
void TreeView::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hwnd, &paint);
    if (!dc)
        return;
    // Switched off, a paint that comes anyway shows nothing new; the switch
    // invalidates the whole window when it goes back on.
    if (!m_redraw.IsOn()) {
        EndPaint(m_hwnd, &paint);
        return;
    }
    RECT client{};
    GetClientRect(m_hwnd, &client);
    NMTVCUSTOMDRAW draw{};
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    draw.nmcd.hdc = dc;
    draw.nmcd.rc = client;
    const LRESULT whole = SendNotify(m_hwnd, NM_CUSTOMDRAW, &draw.nmcd.hdr);
    if (!IsWindow(m_hwnd))
        return;
    if (!(whole & CDRF_SKIPDEFAULT)) {
        const auto& rows = m_items.Rows();
        const int top = TopRow(), height = ItemHeight();
        // Pixels become row numbers counted from the top visible row. With top 10, height 16 and
        // an invalid band from 35 to 60, first is 10 + 2 = 12 and last is 10 + 3 + 1 = 14, so rows
        // 12 and 13 are visited. The height must not be zero.
        const int first = top + static_cast<int>(std::max<LONG>(paint.rcPaint.top, 0) / height);
        const int last = std::min<int>(static_cast<int>(rows.size()), top + static_cast<int>(paint.rcPaint.bottom / height) + 1);
        const bool showSelection = m_focused || (Style() & TVS_SHOWSELALWAYS);
        for (int row = first; row < last; ++row) {
            Item* item = m_items.Rows()[row];
            const RowParts parts = PartsOf(item, row);
            // A drop target is marked even when the selection is hidden because the control lacks
            // the focus.
            const bool selected = (item->state & (TVIS_SELECTED | TVIS_DROPHILITED)) && (showSelection || item->state & TVIS_DROPHILITED);
            NMTVCUSTOMDRAW itemDraw{};
            itemDraw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            itemDraw.nmcd.hdc = dc;
            itemDraw.nmcd.rc = parts.row;
            itemDraw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(item->Handle());
            itemDraw.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (item == m_caret && m_focused ? CDIS_FOCUS : 0) |
                                       (item == m_hot ? CDIS_HOT : 0);
            itemDraw.nmcd.lItemlParam = item->lParam;
            itemDraw.iLevel = item->level;
            // A selected row takes the highlight colours with the focus and the button colours
            // without it. Otherwise CLR_DEFAULT stands for the system's window colours.
            itemDraw.clrText = selected ? GetSysColor(m_focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT)
                               : m_textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : m_textColor;
            itemDraw.clrTextBk = selected ? GetSysColor(m_focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE)
                                 : m_bkColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : m_bkColor;
            LRESULT answer = CDRF_DODEFAULT;
            if (whole & CDRF_NOTIFYITEMDRAW) {
                answer = SendNotify(m_hwnd, NM_CUSTOMDRAW, &itemDraw.nmcd.hdr);
                if (!IsWindow(m_hwnd))
                    return;
                // The parent may have deleted this item while answering. Its pointer must not
                // reach DrawRow, and the row numbers may have shifted, so the remaining rows are
                // dropped.
                if (!m_items.IsLive(item))
                    break;
            }
            // The colours are read from itemDraw after the notification, which is how the parent's
            // changes to them take effect.
            if (!(answer & CDRF_SKIPDEFAULT))
                DrawRow(dc, item, parts, itemDraw.clrText, itemDraw.clrTextBk, selected);
            if (answer & CDRF_NOTIFYPOSTPAINT) {
                itemDraw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
                SendNotify(m_hwnd, NM_CUSTOMDRAW, &itemDraw.nmcd.hdr);
                if (!IsWindow(m_hwnd))
                    return;
            }
        }
    }
    // Depends on the first answer alone, so it is sent even when the rows were skipped or the loop
    // ended early.
    if (whole & CDRF_NOTIFYPOSTPAINT) {
        draw.nmcd.dwDrawStage = CDDS_POSTPAINT;
        SendNotify(m_hwnd, NM_CUSTOMDRAW, &draw.nmcd.hdr);
    }
    EndPaint(m_hwnd, &paint);
}

void TreeView::DrawRow(HDC, Item*, const RowParts&, COLORREF, COLORREF, bool) {}

CImageList* TreeView::CreateDragImage(Item*)
{
    return nullptr;
}

} // namespace lummfc::controls
