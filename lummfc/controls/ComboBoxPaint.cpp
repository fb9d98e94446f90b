// How a "ComboBox" window and its open list draw themselves; owner-drawn
// ones ask their parent to draw each item (WM_DRAWITEM).
#include "controls/ComboBoxControl_p.h"

namespace lummfc::controls {

void ComboBoxControl::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hwnd, &paint);
    if (OwnerDraw()) {
        RECT client;
        GetClientRect(m_hwnd, &client);
        RECT field{3, 3, client.right - 3 - (Kind() == CBS_SIMPLE ? 0 : 17), m_fieldHeight - 3};
        UINT state = ODS_COMBOBOXEDIT | (m_focused && !m_dropped ? ODS_SELECTED | ODS_FOCUS : 0) |
                     (IsWindowEnabled(m_hwnd) ? 0 : ODS_DISABLED);
        const ListItems::Item* item = m_items.At(m_cur);
        DRAWITEMSTRUCT draw{ODT_COMBOBOX, Id(), static_cast<UINT>(m_cur), ODA_DRAWENTIRE, state, m_hwnd, dc, field,
                            item != nullptr ? item->data : 0};
        if (Kind() == CBS_DROPDOWNLIST)
            SendMessageW(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&draw));
    }
    EndPaint(m_hwnd, &paint);
}

void ComboBoxControl::PaintPopup(HWND popup)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(popup, &paint);
    if (OwnerDraw()) {
        RECT client;
        GetClientRect(popup, &client);
        int y = 1;
        for (int i = m_top; i < m_items.Count() && y < client.bottom; ++i) {
            RECT row{1, y, client.right - 1, y + ItemHeight(i)};
            UINT state = i == m_hot ? ODS_SELECTED | ODS_FOCUS : 0;
            DRAWITEMSTRUCT draw{ODT_COMBOBOX, Id(), static_cast<UINT>(i), ODA_DRAWENTIRE, state, m_hwnd, dc, row,
                                m_items.At(i)->data};
            SendMessageW(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&draw));
            if (!Alive())
                break;
            y = row.bottom;
        }
    }
    EndPaint(popup, &paint);
}

}  // namespace lummfc::controls
