// CTiTooltipListCtrl (CTiTooltipListCtrl.h).
#include "lumdesignkit/controls/lists/CTiTooltipListCtrl.h"

// Makes each row a tooltip tool. OnToolHitTest names the row under the mouse by its id and asks
// for the text by callback; OnToolTipText then answers that request from m_tips with the same
// numbering. Tips are kept by row index, so they belong to a position and not to a row's content.
LUM_IMPLEMENT_DYNAMIC(CTiTooltipListCtrl, CListCtrl)

LUM_BEGIN_MESSAGE_MAP(CTiTooltipListCtrl, CListCtrl)
    LUM_ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
LUM_END_MESSAGE_MAP()

CTiTooltipListCtrl::CTiTooltipListCtrl() { TiInitRowTips(m_tips); }

BOOL CTiTooltipListCtrl::CreateEx(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CListCtrl::Create(dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    EnableToolTips(TRUE);
    return TRUE;
}

// Also reached when the object takes over an existing window, such as a dialog's list, which does
// not pass through CreateEx.
void CTiTooltipListCtrl::PreSubclassWindow()
{
    EnableToolTips(TRUE);
    CListCtrl::PreSubclassWindow();
}

int CTiTooltipListCtrl::SetItemTip(int nRow, const CString& strTip)
{
    return TiSetRowTip(m_tips, nRow, GetItemCount(), strTip);
}

INT_PTR CTiTooltipListCtrl::OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const
{
    const int count = GetItemCount();
    int row = 0;
    CRect rect;
    for (; row < count; ++row)
        if (GetItemRect(row, &rect, LVIR_BOUNDS) && rect.PtInRect(point))
            break;
    if (row == count)
        rect.SetRectEmpty();
    // With 5 rows, a point in row 2 gives 3 and a point below the rows gives 6. Ids start at 1
    // because TiAnswerRowTip refuses 0.
    const INT_PTR id = row + 1;
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(id);
        pTI->rect = rect;
        pTI->lpszText = LPSTR_TEXTCALLBACKW;
    }
    return id;
}

BOOL CTiTooltipListCtrl::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    return TiAnswerRowTip(m_tips, pNMHDR, pResult);
}
