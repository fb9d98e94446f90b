// The two pop-up lists the report's items open under a cell: the image
// list of an image drop-down (each entry's icon is its text read as an icon
// index) and the check-box list of a multiple-choice cell, whose ticks
// write the cell's caption at once, joined by the locale's list separator.
//
// Life of a check-box list: made with new at the combo button's press,
// it lives until it loses the focus (a press elsewhere, Esc, F4 or Enter
// move it away), then applies (-57), destroys its window and deletes
// itself. Esc first puts the caption of the opening back.
#pragma once

#include "lumuikit/controls/CXTPCheckListBox.h"
#include "lumuikit/report/CXTPReportInplaceControls.h"

class CTiReportImageList : public CXTPReportInplaceList {
    LUM_DECLARE_DYNAMIC(CTiReportImageList)
public:
    CTiReportImageList();
    ~CTiReportImageList() override;
    using CXTPReportInplaceList::Create;
    void Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraints* pConstraints) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
    // Where the text of an entry starts: past its icon, or 18 pixels in.
    static constexpr int kNoIconTextLeft = 18;
};

class CTiReportRecordInplaceCheckCombo : public CXTPCheckListBox, public CXTPReportInplaceControl {
    LUM_DECLARE_DYNAMIC(CTiReportRecordInplaceCheckCombo)
public:
    CTiReportRecordInplaceCheckCombo();
    ~CTiReportRecordInplaceCheckCombo() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;
    // The window is made only through the item form below.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void SetItemArgs(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    virtual void Cancel();
    virtual void Apply();

    // Opens under the cell with one entry per constraint, those the caption
    // names ticked.
    void Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraints* pConstraints);
    // Writes the ticked entries into the item's caption.
    void SetValue();
    const CString& GetOpeningCaption() const { return m_strOpening; }
    // The user's list separator, as the caption is written with it.
    static CString ListSeparator();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Toggle(int nIndex);
    void OnKey(UINT nChar);
    int EntryAt(CPoint point);
    CString m_strOpening;
    int m_nEntryHeight = 18;
    BOOL m_bValueWritten = FALSE;
    BOOL m_bApplied = FALSE;  // once per opening
    BOOL m_bClosing = FALSE;
};
