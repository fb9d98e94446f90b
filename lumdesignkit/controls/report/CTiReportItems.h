// The record items the cell types of CTiReportControl make: a text cell
// with a "..." button, a drop-down cell, an image drop-down cell whose icon
// is its value, the row-number cell of the grid's fixed column and a
// multiple-choice cell ticked in a check-box list. They expect the control
// that hosts them to be a CTiReportControl (its report type and its
// typing-edit flag).
//
// Beginning an edit (button, drop-down and multiple-choice items):
//   1. an open text editor goes; nothing more unless the item may be edited;
//   2. the in-place buttons are made at the cell's right (kept inside the
//      client), after -66 in a grid for drop-downs;
//   3. the text editor opens, or a button is pressed (the one under the
//      mouse for a typing edit, else the first when text may not be typed);
//   4. -78 tells the owner the edit has begun.
#pragma once

#include "lumuikit/report/CXTPReportRecordItem.h"

class CTiReportImageList;

class CTiReportRecordItemButton : public CXTPReportRecordItem {
public:
    CTiReportRecordItemButton();
    ~CTiReportRecordItemButton() override;
    CString GetCaption(CXTPReportColumn* pColumn) override;
    void SetCaption(LPCWSTR caption) override;
    void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText) override;
    void OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnInplaceButtonDown(CXTPReportInplaceButton* pButton) override;

protected:
    CString m_strText;
};

class CTiReportRecordItemCombo : public CXTPReportRecordItem {
public:
    CTiReportRecordItemCombo();
    ~CTiReportRecordItemCombo() override;
    CString GetCaption(CXTPReportColumn* pColumn) override;
    void SetCaption(LPCWSTR caption) override;
    void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText) override;
    void OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnInplaceButtonDown(CXTPReportInplaceButton* pButton) override;

protected:
    CString m_strText;
};

class CTiReportRecordItemImageCombo : public CTiReportRecordItemCombo {
public:
    CTiReportRecordItemImageCombo();
    ~CTiReportRecordItemImageCombo() override;
    void OnCancelEdit(CXTPReportControl* pControl, BOOL bApply) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText) override;
    void OnInplaceButtonDown(CXTPReportInplaceButton* pButton) override;
    CTiReportImageList* GetImageList() const { return m_pImageList; }
    // The icon a text stands for: the text read as a decimal integer, 0
    // when it is none.
    static int IconOfText(LPCWSTR text);

private:
    CTiReportImageList* m_pImageList = nullptr;
};

class CTiRecordNumberItem : public CXTPReportRecordItem {
public:
    CTiRecordNumberItem() = default;
    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    CXTPReportControl* GetControl() const { return m_pControl; }

private:
    CXTPReportControl* m_pControl = nullptr;
};

class CTiReportRecordItemMultiEnum : public CXTPReportRecordItem {
public:
    CTiReportRecordItemMultiEnum();
    ~CTiReportRecordItemMultiEnum() override;
    void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText) override;
    void OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnInplaceButtonDown(CXTPReportInplaceButton* pButton) override;
    BOOL IsListOpen() const { return m_bListOpen; }

private:
    BOOL m_bListOpen = FALSE;
};
