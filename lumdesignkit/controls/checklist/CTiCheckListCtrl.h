// CTiCheckListCtrl: a report list whose rows carry check boxes, with an
// optional check-all box in the first column's header that shows whether
// none (1), all (2) or some (3) rows are ticked. Ticking applies to every
// selected row at once; each change is sent to the parent as
// WM_CHECKLIST_CHANGED (wParam 1 ticked or 0, lParam the row).
//
// Row state image 1 is the unchecked box and 2 the checked one (picture
// 3044), as GetCheck and SetCheck read and write them; the header shows
// the check-all state with picture 3043's boxes. In report view the list
// draws its own grid lines over its painting.
#pragma once

#include "lummfc/gdi/CImageList.h"
#include "lumuikit/controls/CXTPListCtrl.h"

#define WM_CHECKLIST_CHANGED (WM_USER + 1050)

class CTiCheckListCtrl : public CXTPListCtrl {
    LUM_DECLARE_DYNCREATE(CTiCheckListCtrl)

public:
    enum { kNoneTicked = 1, kAllTicked = 2, kSomeTicked = 3 };
    // The check-all box inside the first header item.
    static constexpr int kHeaderMargin = 4;
    static constexpr int kBoxSize = 13;

    CTiCheckListCtrl();
    ~CTiCheckListCtrl() override;

    void InitControl(BOOL bCheckAllHeader);
    BOOL SetUseCheckAllButton();
    void SetDblClkSelect(BOOL bDblClk) { m_bDblClkSelect = bDblClk; }
    void CheckAll(BOOL bTick);
    BOOL ToggleCheck();
    BOOL ToggleCheckAll();
    void RefreshState();
    using CXTPListBase::SortList;
    // By the first column's text, empty texts last, without case; rows are
    // found by their item data, so rows need distinct data.
    void SortList();
    void SelectItem(int nRow, BOOL bExclusive);
    int GetCheckAllState() const { return m_nCheckAll; }
    // The check-all box in the header's client coordinates (empty without
    // a header column).
    CRect GetCheckAllBoxRect() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int GetNowCheckState(int nSkipRow = -1) const;
    void ChangeCheckState(int nRow);
    void SetCheckAll();
    void ShowCheckAllState();
    void Notify(int nRow, BOOL bTicked);
    void ClickRule(CPoint point, BOOL bDoubleClick);
    BOOL OnStateIcon(CPoint point) const;
    int FirstSelectedRow() const { return GetNextItem(-1, LVNI_SELECTED); }

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // The list's own painting, then the grid lines.
    void OnPaint();
    LUM_DECLARE_MESSAGE_MAP()

    // In report view with a column and a row: one-pixel lines in the
    // button face colour at the left edge and each column's right edge
    // (scrolled with the list) from the header down to the last row, and
    // under each row as wide as the columns.
    void DrawGridLines(CDC* pDC);

    CImageList m_imgHeader;
    CImageList m_imgRows;
    int m_nCheckAll = kNoneTicked;
    BOOL m_bDblClkSelect = FALSE;
    BOOL m_bCheckAllHeader = FALSE;
};
