// CTiImageCombo: a combo box that never opens its own drop-down list. A
// click shows a popup list view instead (CTooltipListCtrl), whose rows are
// the combo's items, each with an image (the item's data is its image
// index) and a tooltip; the IDE's new-user-component dialog lists the
// component classes in it, with the platforms each runs on as its tip.
//
// The popup, while shown:
//   1. keeps the row that was the combo's selection when it opened (the
//      remembered row); a click or Enter remembers another;
//   2. gives the combo back the remembered row when it loses the focus,
//      so Escape (which only hides it) keeps the selection from before;
//   3. moves the combo's selection with the arrow keys as it moves its
//      own (Left/Up one back, not below 0; Right/Down one on, not past the
//      last).
// Its rows are supplied on demand: their texts and images are asked of the
// combo each time they are drawn, a text copied into the buffer the
// request provides (cut to fit).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumdesignkit/controls/lists/TiRowTips.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/gdi/CImageList.h"

class CTooltipListCtrl : public CListCtrl {
    LUM_DECLARE_DYNAMIC(CTooltipListCtrl)

public:
    CTooltipListCtrl();

    // The bordered popup of `combo` (owner-data report list without a
    // header, one column), in the combo's font.
    BOOL CreatePopup(CComboBox* combo);
    // Shows the popup at left, top, as wide as right - left and at most
    // bottom - top high in whole rows.
    void Show(int left, int top, int right, int bottom);
    int SetItemTip(int nRow, const CString& strTip);
    CString GetItemTip(int nRow) const { return TiGetRowTip(m_tips, nRow); }
    int GetRememberedRow() const { return m_nRememberedRow; }
    // A row's text or image asked for (LVN_GETDISPINFO).
    void AnswerDisplayInfo(NMLVDISPINFOW* info) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    // The owner hands the rows' requests back to the popup.
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

    LUM_DECLARE_MESSAGE_MAP()

private:
    int SelectedRow() const;
    void SelectRow(int row);
    void OnLostFocus();

    int m_nRememberedRow = -1;
    bool m_bLosingFocus = false;
    CComboBox* m_pCombo = nullptr;
    TiRowTipMap m_tips;
};

class CTiImageCombo : public CComboBox {
    LUM_DECLARE_DYNAMIC(CTiImageCombo)

public:
    CTiImageCombo();
    ~CTiImageCombo() override;

    // Set by the owner when the items have images.
    BOOL m_bShowImage = FALSE;
    CImageList m_imageList;

    int GetDroppedWidth() const { return m_nDroppedWidth; }
    int GetDroppedHeight() const { return m_nDroppedHeight; }
    int SetDroppedWidth(UINT nWidth) { return m_nDroppedWidth = static_cast<int>(nWidth); }
    int SetDroppedHeight(UINT nHeight) { return m_nDroppedHeight = static_cast<int>(nHeight); }
    // Whether the popup shows.
    BOOL GetDroppedState() const;
    void DisplayList(BOOL bShow = TRUE);
    // The combo's image list becomes the popup's small images.
    void SetListImage();
    // The row's tip: the row, or -1 when it is not below the item count.
    int SetItemTip(int nRow, const CString& strTip);
    // Each item's tip from the platforms its object type runs on: the
    // type of the item's text, and an extra text when textOf is given.
    void SetListTooltip(int (*typeOf)(const Cy_XString&), CString (*textOf)(const Cy_XString&) = nullptr);

    CTooltipListCtrl& GetPopup() { return m_list; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_nDroppedHeight = 0;
    int m_nDroppedWidth = 0;
    CTooltipListCtrl m_list;
    CString m_strUnused;
};
