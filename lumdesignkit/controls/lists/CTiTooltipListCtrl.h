// CTiTooltipListCtrl: a list control whose rows carry tooltip texts. The
// tool under the mouse is the first row holding the point (tool id row +
// 1; row count + 1, a tool without a tip, below the rows), and its tip is
// answered from the row tips (at most 79 characters shown).
#pragma once

#include "lumdesignkit/controls/lists/TiRowTips.h"
#include "lummfc/controls/CListCtrl.h"

class CTiTooltipListCtrl : public CListCtrl {
    LUM_DECLARE_DYNAMIC(CTiTooltipListCtrl)

public:
    CTiTooltipListCtrl();

    // A list view with the style plus WS_CHILD, rows selected whole.
    BOOL CreateEx(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int SetItemTip(int nRow, const CString& strTip);
    CString GetItemTip(int nRow) const { return TiGetRowTip(m_tips, nRow); }

    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const override;

protected:
    void PreSubclassWindow() override;
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

    LUM_DECLARE_MESSAGE_MAP()

private:
    TiRowTipMap m_tips;
};
