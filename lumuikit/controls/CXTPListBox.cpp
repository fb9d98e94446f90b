// The kit's list box: its owner-drawn rows in the kit's look.
#include "lumuikit/controls/CXTPListBox.h"

#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"

#include <algorithm>

// Gives owner-drawn rows their height and paints them. Initialize needs the window to exist; it
// takes over the parent's font if asked and then sets the row height from it. DrawItem unpacks the
// draw request and leaves background and text to DrawItemText, which a caller with its own device
// context can use as well.
LUM_IMPLEMENT_DYNAMIC(CXTPListBox, CListBox)

void CXTPListBox::Initialize(bool bAutoFont)
{
    if (m_hWnd == nullptr)
        return;
    CWnd* parent = GetParent();
    // The font must be set before the height below, because GetDefaultItemHeight measures with the
    // list's current font.
    if (bAutoFont && parent != nullptr && parent->GetFont() != nullptr)
        SetFont(parent->GetFont(), FALSE);
    if (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE))
        SetItemHeight(0, static_cast<UINT>(GetDefaultItemHeight()));
}

int CXTPListBox::GetDefaultItemHeight()
{
    int height = 16;
    if (m_hWnd == nullptr)
        return height;
    CDC* dc = GetDC();
    if (dc == nullptr)
        return height;
    CFont* font = GetFont();
    CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
    // Text height plus 2 pixels, but at least 16: text 13 high gives 16, text 18 high gives 20.
    height = std::max(height, static_cast<int>(dc->GetTextExtent(u"Ag", 2).cy) + 2);
    if (old != nullptr)
        dc->SelectObject(old);
    ReleaseDC(dc);
    return height;
}

void CXTPListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(GetDefaultItemHeight());
}

int CXTPListBox::CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    // Rows with strings sort by the window; data rows keep their order.
    (void)lpCompareItemStruct;
    // Zero means equal, so a comparison never puts one row before another.
    return 0;
}

void CXTPListBox::DrawItemText(CDC* pDC, CRect rc, int nIndex, BOOL bSelected, BOOL bEnabled)
{
    // Disabled wins over selected: such a row gets the plain window background and grey text.
    const COLORREF fill = bSelected && bEnabled ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
    const COLORREF ink = !bEnabled ? GetSysColor(COLOR_GRAYTEXT)
                                   : bSelected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT);
    pDC->FillSolidRect(&rc, fill);
    // An empty list that has the focus is drawn with item -1. The background is already filled by
    // then, and there is no text to fetch.
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    CString text;
    GetText(nIndex, text);
    CRect textRect = rc;
    textRect.left += 2;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(ink);
    CFont* font = GetFont();
    CFont* old = font != nullptr ? pDC->SelectObject(font) : nullptr;
    pDC->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (old != nullptr)
        pDC->SelectObject(old);
}

void CXTPListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    if (!dc.Attach(lpDrawItemStruct->hDC))
        return;
    const BOOL selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const BOOL enabled = IsWindowEnabled() && (lpDrawItemStruct->itemState & ODS_DISABLED) == 0;
    DrawItemText(&dc, CRect(lpDrawItemStruct->rcItem), static_cast<int>(lpDrawItemStruct->itemID), selected, enabled);
    // The focus rectangle goes on last, since the row's fill would cover it.
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        dc.DrawFocusRect(&lpDrawItemStruct->rcItem);
    // The handle belongs to the sender of the draw request, so it is released here before dc's
    // destructor could delete it.
    dc.Detach();
}
