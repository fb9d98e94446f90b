// The editors a cell opens while it is edited, each a child or popup
// window of the control that lives only for the edit: the text editor,
// the drop-down list of constraints (a caption-less popup) and the
// in-place buttons ("..." expand, combo, spin). Each keeps the cell it
// edits (the item arguments) through the in-place control part.
#pragma once

#include "lumuikit/report/XTPReportDefines.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CListBox.h"

class CXTPReportRecordItemConstraints;

// What every in-place editor knows: the cell it edits.
class CXTPReportInplaceControl : public XTP_REPORTRECORDITEM_ARGS {
public:
    CXTPReportInplaceControl() = default;
    virtual ~CXTPReportInplaceControl() = default;
    virtual void SetItemArgs(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    XTP_REPORTRECORDITEM_ARGS* GetItemArgs() { return this; }
};

// The text editor: Enter applies, Esc cancels, losing the focus applies.
class CXTPReportInplaceEdit : public CEdit, public CXTPReportInplaceControl {
    LUM_DECLARE_DYNAMIC(CXTPReportInplaceEdit)
public:
    CXTPReportInplaceEdit();
    ~CXTPReportInplaceEdit() override;

    using CEdit::Create;
    // Opens over the cell (rcItem of the arguments) with the text.
    void Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR text);
    // Ends the edit: the text reaches the item (apply) or not.
    void HideWindow(BOOL bApply);
    // Destroying the window directly ends the edit with nothing applied.
    BOOL DestroyWindow() override;
    BOOL IsEditing() const { return m_hWnd != nullptr && m_bEditing; }
    CXTPReportRecordItem* GetItem() const { return pItem; }

protected:
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool m_bEditing = false;
};

// The drop-down of constraints: a click or Enter chooses, Esc or losing the
// focus closes with none.
class CXTPReportInplaceList : public CListBox, public CXTPReportInplaceControl {
    LUM_DECLARE_DYNAMIC(CXTPReportInplaceList)
public:
    CXTPReportInplaceList();
    ~CXTPReportInplaceList() override;

    using CListBox::Create;
    // Opens under the cell with the constraints; the caption's entry (or
    // the one whose data is selected) starts selected.
    virtual void Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraints* pConstraints);
    // Applies the selected entry to the item and closes.
    void Apply();
    void Cancel();

protected:
    // What Create does before it makes its window, for lists that make
    // their own: keeps the cell and the choices and readies the list to
    // apply and close again. Entries carry their constraint as item data.
    void PrepareOpen(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraints* pConstraints);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Close();
    CXTPReportRecordItemConstraints* m_pConstraints = nullptr;
    bool m_bClosing = false;
};

// A button beside (or inside) an edited cell. Its window exists only while
// the cell is edited; a press calls the item's OnInplaceButtonDown.
class CXTPReportInplaceButton : public CWnd, public CXTPReportInplaceControl {
    LUM_DECLARE_DYNAMIC(CXTPReportInplaceButton)
public:
    explicit CXTPReportInplaceButton(UINT nID);
    ~CXTPReportInplaceButton() override;

    using CWnd::Create;
    // Makes the window at the right end of rcButtons (its width wide).
    virtual void Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CRect& rcButtons);
    UINT GetID() const { return m_nID; }
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width; }
    BOOL IsInsideCellButton() const { return m_bInsideCell; }
    void SetInsideCellButton(BOOL inside) { m_bInsideCell = inside != FALSE; }
    BOOL IsPressed() const { return m_bPressed; }

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()

private:
    UINT m_nID;
    int m_nWidth = 17;
    bool m_bInsideCell = false;
    bool m_bPressed = false;
};
