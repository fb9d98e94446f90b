// A cell of a record: its caption, icon, check box, colours, alignment,
// the caller's data and editing switches, and the virtual operations the
// control calls as the cell is drawn, clicked and edited. The text and
// number items keep a typed value and show it as their caption.
//
// Editing protocol (the control drives it):
//   1. OnRequestEdit asks; OnBeginEdit makes the in-place buttons and opens
//      the text editor (or presses the first button when the text may not
//      be typed);
//   2. a committed text reaches OnEditChanged (null text: the value was
//      written already, nothing more to set); Esc reaches OnEditCanceled;
//   3. OnCancelEdit ends an edit from outside, applying it or not.
// A changed value is told to the owner with XTP_NM_REPORT_VALUECHANGED.
#pragma once

#include "lumuikit/report/CXTPReportRecordItemEditOptions.h"
#include "lumuikit/report/XTPReportDefines.h"

class CXTPReportRecordItem {
public:
    CXTPReportRecordItem();
    explicit CXTPReportRecordItem(LPCWSTR caption);
    virtual ~CXTPReportRecordItem();
    CXTPReportRecordItem(const CXTPReportRecordItem&) = delete;
    CXTPReportRecordItem& operator=(const CXTPReportRecordItem&) = delete;

    // ---- virtual operations, in the order derived items override them ----
    // The text shown in the column (its own caption for a plain item).
    virtual CString GetCaption(CXTPReportColumn* pColumn);
    virtual void SetCaption(LPCWSTR caption);
    // Draws the cell; answers the width its text needs.
    virtual int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs);
    virtual void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics);
    virtual void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics);
    virtual BOOL OnRequestEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    virtual void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    virtual void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText);
    virtual void OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    virtual void OnCancelEdit(CXTPReportControl* pControl, BOOL bApply);
    virtual BOOL OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CString& text);
    virtual void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraint* pConstraint);
    virtual void OnInplaceButtonDown(CXTPReportInplaceButton* pButton);
    // A typed character on a cell that is not being edited; TRUE when it
    // started an edit with it.
    virtual BOOL OnChar(XTP_REPORTRECORDITEM_ARGS* pItemArgs, UINT nChar);
    virtual void OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
    virtual void OnDblClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
    // The text a paste or an edit sets, as the item reads it.
    virtual void SetValueFromText(LPCWSTR text);
    // Ordering of two items of one column (sorting); by caption.
    virtual int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem);

    // ---- caption, icon and look ----
    const CString& GetCaptionText() const { return m_strCaption; }
    int GetIconIndex() const { return m_nIconIndex; }
    void SetIconIndex(int index) { m_nIconIndex = index; }
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int alignment) { m_nAlignment = alignment; }
    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF colour) { m_clrText = colour; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF colour) { m_clrBackground = colour; }
    BOOL IsBold() const { return m_bBold; }
    void SetBold(BOOL bold = TRUE) { m_bBold = bold; }
    DWORD_PTR GetItemData() const { return m_dwData; }
    void SetItemData(DWORD_PTR data) { m_dwData = data; }

    // ---- check box ----
    void HasCheckbox(BOOL bHasCheckbox, BOOL bTristate = FALSE);
    BOOL GetHasCheckbox() const { return m_bHasCheckbox; }
    BOOL IsTristate() const { return m_bTristate; }
    // 0 clear, 1 set, 2 partly set (tristate only).
    void SetChecked(BOOL bChecked) { m_nChecked = bChecked ? (m_bTristate && bChecked == 2 ? 2 : 1) : 0; }
    void SetCheckedState(int state) { SetChecked(state); }
    BOOL IsChecked() const { return m_nChecked != 0; }
    int GetCheckedState() const { return m_nChecked; }
    // A check-box item opens no text editor for its caption unless this is
    // set (its box toggles either way).
    BOOL m_bEditCheckboxCaption = FALSE;

    // ---- editing ----
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL editable = TRUE) { m_bEditable = editable; }
    BOOL IsFocusable() const { return m_bFocusable; }
    void SetFocusable(BOOL focusable) { m_bFocusable = focusable; }
    // The item's own options when it has them, else the column's (null
    // without either; the item's are made by GetEditOptions(nullptr)).
    CXTPReportRecordItemEditOptions* GetEditOptions(CXTPReportColumn* pColumn);
    BOOL HasOwnEditOptions() const { return m_pEditOptions != nullptr; }

    // ---- selection of the cell itself (grids that select cells) ----
    BOOL IsItemSelected() const { return m_bItemSelected || m_bRowSelected; }
    void SetItemSelected(BOOL selected) { m_bItemSelected = selected; }
    void SetRowSelected(BOOL selected) { m_bRowSelected = selected; }
    BOOL IsRowSelected() const { return m_bRowSelected; }
    // The tip shown while the mouse rests on the cell (none when empty).
    const CString& GetTooltip() const { return m_strTooltip; }
    void SetTooltip(LPCWSTR tooltip) { m_strTooltip = tooltip ? tooltip : u""; }

    // ---- place ----
    CXTPReportRecord* GetRecord() const { return m_pRecord; }
    int GetIndex() const { return m_nIndex; }

protected:
    // The control editing or showing this item, when the arguments name one.
    static void NotifyValueChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs);

    CString m_strCaption;

private:
    friend class CXTPReportRecord;
    CString m_strTooltip;
    CXTPReportRecord* m_pRecord = nullptr;
    CXTPReportRecordItemEditOptions* m_pEditOptions = nullptr;
    DWORD_PTR m_dwData = 0;
    COLORREF m_clrText = static_cast<COLORREF>(-1);        // -1: the paint manager's
    COLORREF m_clrBackground = static_cast<COLORREF>(-1);  // -1: the row's
    int m_nIndex = -1;
    int m_nIconIndex = -1;
    int m_nAlignment = -1;  // -1: the column's
    signed char m_nChecked = 0;
    bool m_bHasCheckbox = false;
    bool m_bTristate = false;
    bool m_bEditable = true;
    bool m_bFocusable = true;
    bool m_bBold = false;
    bool m_bItemSelected = false;
    bool m_bRowSelected = false;
};

// A text cell: its value is its caption.
class CXTPReportRecordItemText : public CXTPReportRecordItem {
public:
    explicit CXTPReportRecordItemText(LPCWSTR value = u"");
    CString GetCaption(CXTPReportColumn* pColumn) override;
    void SetCaption(LPCWSTR caption) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText) override;
    void SetValueFromText(LPCWSTR text) override { SetValue(text); }
    // By value, without copying either text.
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;

    void SetValue(LPCWSTR value) { m_strCaption = value ? value : u""; }
    CString GetValue() const { return m_strCaption; }
};

// A number cell: a double, shown through a printf-style format ("%g").
class CXTPReportRecordItemNumber : public CXTPReportRecordItem {
public:
    explicit CXTPReportRecordItemNumber(double value = 0.0);
    CXTPReportRecordItemNumber(double value, LPCWSTR format);
    CString GetCaption(CXTPReportColumn* pColumn) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText) override;
    void SetValueFromText(LPCWSTR text) override;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;

    void SetValue(double value) { m_dValue = value; }
    double GetValue() const { return m_dValue; }
    void SetFormatString(LPCWSTR format) { m_strFormat = format ? format : u"%g"; }

private:
    double m_dValue = 0.0;
    CString m_strFormat{u"%g"};
};
