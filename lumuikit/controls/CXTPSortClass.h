// CXTPSortClass: sorts a list control's rows by the text of one column.
// The order is worked out once over the column's texts and then handed to
// the list, so every row keeps its item data, state, images and texts;
// rows that compare equal keep their order (ascending or descending). A
// kit list (CXTPListCtrl) moves its row colours with the rows.
#pragma once

#include "lummfc/controls/CListCtrl.h"

#include <vector>

// How the column's texts compare.
enum XTPSortType {
    xtpSortInt = 1,       // as whole numbers (a leading sign and digits; no digits is 0)
    xtpSortString = 2,    // as text, ignoring case
    xtpSortDateTime = 3,  // as dates "YYYY-MM-DD hh:mm:ss" written by the IDE: as text
    xtpSortDecimal = 4,   // as decimal numbers
};

class CXTPSortClass {
public:
    CXTPSortClass(CListCtrl* pListCtrl, const int nCol);
    virtual ~CXTPSortClass();

    // FALSE for no list window or a column the list does not have.
    BOOL Sort(BOOL bAsc, XTPSortType eType);

    // The rows' order after a sort: entry i is the row that went to place
    // i (empty before a sort or after a failed one).
    const std::vector<int>& GetOrder() const { return m_order; }

private:
    CListCtrl* m_pListCtrl;
    int m_nCol;
    std::vector<int> m_order;
};
