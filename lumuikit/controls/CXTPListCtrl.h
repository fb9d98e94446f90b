// CXTPListBase and CXTPListCtrl: the framework list control with the
// kit's list base: colours of the caller's per row, the kit header over
// the list's own header, and sorting by a column with the sort arrow
// shown. Row colours follow their rows through inserts, deletes and the
// kit's sorts (the list's reflected notifications keep them in step).
#pragma once

#include "lumuikit/controls/CXTPHeaderCtrl.h"
#include "lumuikit/controls/CXTPSortClass.h"

#include <vector>

class CXTPListBase {
public:
    CXTPListBase();
    virtual ~CXTPListBase();

    // Turns the per-row colours on or off (off by default).
    void EnableUserRowColor(BOOL bEnable = TRUE);
    BOOL IsUserRowColor() const { return m_userRowColor; }
    // A row's text and back colours; CLR_DEFAULT keeps the list's own.
    BOOL SetRowColor(int iRow, COLORREF crText, COLORREF crBack);
    COLORREF GetRowTextColor(int iRow) const;
    COLORREF GetRowBackColor(int iRow) const;

    // Subclasses the list's header with the kit header; TRUE when the
    // header is the kit's after the call.
    BOOL SubclassHeader(BOOL bBoldFont = FALSE);
    CXTPHeaderCtrl* GetKitHeaderCtrl();
    // Shows the sort arrow (on the kit header, when subclassed) and
    // remembers the sort column and direction.
    void SetSortImage(int iSortCol, BOOL bSortAsc);
    int GetSortedCol(BOOL* pbSortAsc = nullptr) const;
    // Sorts the rows by a column and shows the arrow on it.
    virtual BOOL SortList(int nCol, BOOL bAscending, XTPSortType eType = xtpSortString);

    // Moves the row colours as a sort moved the rows (entry i of `order`
    // is the row that went to place i).
    void ReorderRowColors(const std::vector<int>& order);

protected:
    // The reflected notifications and custom draw of the list.
    BOOL OnListNotify(NMHDR* pHeader, LRESULT* pResult);

    CListCtrl* m_pListCtrl = nullptr;

private:
    struct RowColor {
        COLORREF text = CLR_DEFAULT;
        COLORREF back = CLR_DEFAULT;
    };
    BOOL m_userRowColor = FALSE;
    std::vector<RowColor> m_rowColors;
    CXTPHeaderCtrl m_kitHeader;
    int m_sortColumn = -1;
    BOOL m_sortAscending = TRUE;
};

class CXTPListCtrl : public CListCtrl, public CXTPListBase {
    LUM_DECLARE_DYNCREATE(CXTPListCtrl)

public:
    CXTPListCtrl();
    ~CXTPListCtrl() override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
