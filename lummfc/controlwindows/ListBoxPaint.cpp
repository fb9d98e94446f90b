// How a "ListBox" window draws itself: its frame, the background its
// parent gives (WM_CTLCOLORLISTBOX), the visible rows with the selected
// ones in the highlight colours and a focus frame on the caret row while
// focused; owner-drawn rows are drawn by the parent (WM_DRAWITEM). With
// WS_VSCROLL it keeps its scroll bar's numbers up to date first.
#include "controlwindows/ListBoxControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"

namespace lummfc::controls {

void ListBoxControl::Paint()
{
    if (Style() & WS_VSCROLL) {
        int rows = VisibleCount();
        UpdateChildScrollBar(m_hwnd, 0, std::max(0, m_items.Count() - 1), rows, m_top,
                             (Style() & LBS_DISABLENOSCROLL) != 0);
    }
    CPaintDC dc(m_hwnd);
    if (!m_redraw)
        return;
    CRect rect = ClientRect(m_hwnd);
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    SelectControlFont(dc, m_font);
    HBRUSH background = ParentBrush(*this, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
    COLORREF textColour = enabled ? dc.GetTextColor() : GetSysColor(COLOR_GRAYTEXT);
    FillRect(dc.GetSafeHdc(), &rect, background);
    if (FrameWidth(m_hwnd) == 2)
        dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
    else if (FrameWidth(m_hwnd) == 1)
        dc.Draw3dRect(&rect, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    RECT area = ItemsArea();
    dc.IntersectClipRect(&area);
    dc.SetBkMode(TRANSPARENT);
    for (int i = m_top; i < m_items.Count(); ++i) {
        CRect row = ItemRect(i);
        if (row.top >= area.bottom)
            break;
        const ListItems::Item& item = *m_items.At(i);
        bool selected = Multiple() ? item.selected : i == m_cur;
        bool focus = m_focused && i == m_caret;
        if (OwnerDraw()) {
            UINT state = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
            DRAWITEMSTRUCT draw{ODT_LISTBOX, Id(), static_cast<UINT>(i), ODA_DRAWENTIRE, state, m_hwnd,
                                dc.GetSafeHdc(), row, item.data};
            SendMessageW(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&draw));
            if (!Alive())
                return;
            continue;
        }
        if (selected)
            dc.FillSolidRect(&row, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
        CRect text = row;
        text.left += 2;
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ((Style() & LBS_USETABSTOPS) ? UINT{DT_EXPANDTABS} : 0U);
        dc.DrawText(item.text.c_str(), static_cast<int>(item.text.size()), &text, format);
        if (focus)
            dc.DrawFocusRect(&row);
    }
    // An empty focused list shows where the caret would be.
    if (m_focused && m_items.Count() == 0) {
        CRect row(area.left, area.top, area.right, area.top + m_itemHeight);
        dc.DrawFocusRect(&row);
    }
}

}  // namespace lummfc::controls
