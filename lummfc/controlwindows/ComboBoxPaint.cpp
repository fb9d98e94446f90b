// How a "ComboBox" window and its open list draw themselves: a sunken
// field with the chosen item (highlighted while focused, for a drop-down
// list) or the edit, the drop-down button, a simple combo box's list; the
// open list framed, its highlighted row in the highlight colours, and a
// scroll bar when it holds more rows than it shows. Owner-drawn ones ask
// their parent to draw the field and each row (WM_DRAWITEM).
#include "controlwindows/ComboBoxControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace lummfc::controls {

void ComboBoxControl::DrawRow(CDC& dc, int index, const CRect& row, bool selected, bool field)
{
    const ListItems::Item* item = m_items.At(index);
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    if (OwnerDraw()) {
        UINT state = (selected ? ODS_SELECTED : 0) | (selected && field ? ODS_FOCUS : 0) |
                     (field ? ODS_COMBOBOXEDIT : 0) | (enabled ? 0 : ODS_DISABLED);
        DRAWITEMSTRUCT draw{ODT_COMBOBOX, Id(), static_cast<UINT>(index), ODA_DRAWENTIRE, state, m_hwnd,
                            dc.GetSafeHdc(), row, item != nullptr ? item->data : 0};
        SendMessageW(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&draw));
        return;
    }
    COLORREF textColour = enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
    if (selected)
        dc.FillSolidRect(&row, GetSysColor(COLOR_HIGHLIGHT));
    if (item == nullptr)
        return;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
    CRect text = row;
    text.left += 2;
    if (const int indent = ImageIndent(); indent > 0) {
        int cx = 0;
        int cy = 0;
        ImageList_GetIconSize(m_images, &cx, &cy);
        const int image = selected && !field ? item->selectedImage : item->image;
        if (image >= 0)
            ImageList_Draw(m_images, image, dc.GetSafeHdc(), text.left, row.top + (row.Height() - cy) / 2, ILD_TRANSPARENT);
        text.left += indent;
    }
    dc.DrawText(item->text.c_str(), static_cast<int>(item->text.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void ComboBoxControl::Paint()
{
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    SelectControlFont(dc, m_font);
    bool listOnly = Kind() == CBS_DROPDOWNLIST;
    HBRUSH background = ParentBrush(*this, dc, listOnly || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                    enabled ? COLOR_WINDOW : COLOR_BTNFACE, COLOR_WINDOWTEXT);
    if (Kind() == CBS_SIMPLE)
        FillRect(dc.GetSafeHdc(), &rect, GetSysColorBrush(COLOR_BTNFACE));
    CRect field(rect.left, rect.top, rect.right, std::min(static_cast<int>(rect.bottom), m_fieldHeight));
    FillRect(dc.GetSafeHdc(), &field, background);
    dc.DrawEdge(&field, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (Kind() != CBS_SIMPLE) {
        CRect button = ButtonRect();
        DrawArrowButton(dc, button, Arrow::kDown, m_dropped, enabled);
        field.right = button.left;
    }
    if (listOnly) {
        CRect text = field;
        text.DeflateRect(1, 1);
        bool highlight = m_focused && !m_dropped;
        DrawRow(dc, m_cur, text, highlight, true);
        if (highlight && !OwnerDraw())
            dc.DrawFocusRect(&text);
    }
    if (Kind() == CBS_SIMPLE) {
        CRect list = ListRect();
        FillRect(dc.GetSafeHdc(), &list, GetSysColorBrush(COLOR_WINDOW));
        dc.DrawEdge(&list, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        dc.IntersectClipRect(&list);
        int y = list.top;
        for (int i = m_top; i < m_items.Count() && y < list.bottom; ++i) {
            CRect row(list.left, y, list.right, y + ItemHeight(i));
            DrawRow(dc, i, row, i == m_cur, false);
            if (!Alive())
                return;
            y = row.bottom;
        }
    }
}

CRect ComboBoxControl::PopupBar(HWND popup) const
{
    CRect client = ClientRect(popup);
    if (m_items.Count() <= PopupRows())
        return CRect(client.right - 1, 1, client.right - 1, client.bottom - 1);
    return CRect(client.right - 1 - GetSystemMetrics(SM_CXVSCROLL), 1, client.right - 1, client.bottom - 1);
}

void ComboBoxControl::PaintPopup(HWND popup)
{
    CPaintDC dc(popup);
    CRect rect = ClientRect(popup);
    SelectControlFont(dc, m_font);
    HBRUSH background = ParentBrush(*this, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
    FillRect(dc.GetSafeHdc(), &rect, background);
    dc.Draw3dRect(&rect, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    CRect bar = PopupBar(popup);
    if (bar.Width() > 0) {
        // A plain bar: two arrows and a thumb showing the rows shown.
        int arrow = std::min(bar.Width(), bar.Height() / 2);
        dc.FillSolidRect(&bar, GetSysColor(COLOR_SCROLLBAR));
        DrawArrowButton(dc, CRect(bar.left, bar.top, bar.right, bar.top + arrow), Arrow::kUp, false, m_top > 0);
        int rows = PopupRows(), count = m_items.Count();
        DrawArrowButton(dc, CRect(bar.left, bar.bottom - arrow, bar.right, bar.bottom), Arrow::kDown, false,
                        m_top + rows < count);
        int track = bar.Height() - 2 * arrow;
        int thumb = std::max(8, track * rows / std::max(1, count));
        int start = bar.top + arrow + (count > rows ? (track - thumb) * m_top / (count - rows) : 0);
        CRect face(bar.left, start, bar.right, start + thumb);
        dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
        dc.DrawEdge(&face, EDGE_RAISED, BF_RECT);
    }
    CRect list(1, 1, bar.left, rect.bottom - 1);
    dc.IntersectClipRect(&list);
    int y = list.top;
    for (int i = m_top; i < m_items.Count() && y < list.bottom; ++i) {
        CRect row(list.left, y, list.right, y + ItemHeight(i));
        DrawRow(dc, i, row, i == m_hot, false);
        if (!Alive())
            return;
        y = row.bottom;
    }
}

}  // namespace lummfc::controls
