// The override page's coloured list (CQdListBox.h).
#include "lumide/dialogs/ucomp/CQdListBox.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"

BOOL CQdListBox::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!CListBox::SubclassDlgItem(nID, pParent))
        return FALSE;
    // The template's list was measured before it was ours.
    SetItemHeight(0, static_cast<UINT>(ItemHeight()));
    return TRUE;
}

LRESULT CQdListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    // Items follow the font the list is given.
    if (message == WM_SETFONT && m_hWnd != nullptr)
        SetItemHeight(0, static_cast<UINT>(ItemHeight()));
    return result;
}

int CQdListBox::AddItem(const CString& text, COLORREF colour)
{
    const int index = AddString(text.GetString());
    if (index >= 0)
        SetItemData(index, static_cast<DWORD_PTR>(colour));
    return index;
}

COLORREF CQdListBox::ItemColour(int index) const
{
    return static_cast<COLORREF>(GetItemData(index));
}

int CQdListBox::ItemHeight() const
{
    if (m_hWnd == nullptr)
        return 16;
    CClientDC dc(const_cast<CQdListBox*>(this));
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    const HGDIOBJ old = font != nullptr ? dc.SelectObject(font) : nullptr;
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    if (old != nullptr)
        dc.SelectObject(old);
    return static_cast<int>(metrics.tmHeight) + 4;
}

void CQdListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(ItemHeight());
}

int CQdListBox::CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    CString first;
    CString second;
    GetText(static_cast<int>(lpCompareItemStruct->itemID1), first);
    GetText(static_cast<int>(lpCompareItemStruct->itemID2), second);
    const int order = first.Compare(second);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void CQdListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    if (!dc.Attach(lpDrawItemStruct->hDC))
        return;
    const CRect area(lpDrawItemStruct->rcItem);
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    dc.FillSolidRect(&area, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        dc.DrawFocusRect(&area);
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    if (index >= 0 && index < GetCount()) {
        CString text;
        GetText(index, text);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                                 : static_cast<COLORREF>(lpDrawItemStruct->itemData));
        const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
        const HGDIOBJ old = font != nullptr ? dc.SelectObject(font) : nullptr;
        dc.TextOut(area.left + 2, area.top + 2, text);
        if (old != nullptr)
            dc.SelectObject(old);
    }
    dc.Detach();
}
