// CTiSortListCtrl: a list control that sorts its rows by a column's text
// when asked (SortColumn, or a click on the column's header) and marks that
// column's header with an arrow on the right: image 0 (up) ascending, 1
// (down) descending, from picture 3045. Sorting again by the same column
// turns the direction round; another column keeps it. Rows with an empty
// text go last either way. Rows are told apart by their item data, which
// must differ between rows.
#pragma once

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/gdi/CImageList.h"

// Picture 3045: the header arrows, two 7 x 4 images.
#define IDB_TI_SORT_ARROWS 3045

class CTiSortListCtrl : public CListCtrl {
    LUM_DECLARE_DYNAMIC(CTiSortListCtrl)

public:
    CTiSortListCtrl() = default;

    // Makes the arrows and gives them to the header.
    void InitControl();
    // Nothing for a negative column.
    void SortColumn(int nColumn);

    void SetOrder(BOOL bAscending) { m_bAscending = bAscending; }
    BOOL IsAscendingOrder() const { return m_bAscending; }
    void SetOrderCol(int nColumn) { m_nSortColumn = nColumn; }
    int GetOrderCol() const { return m_nSortColumn; }

protected:
    BOOL OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);

    LUM_DECLARE_MESSAGE_MAP()

private:
    static int CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    CString SortText(LPARAM itemData) const;

    CImageList m_headerImages;
    BOOL m_bAscending = TRUE;
    int m_nSortColumn = -1;
};
