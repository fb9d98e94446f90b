// The one-line editor the grid lays over the selected row's value. The
// grid owns one (a derived grid may put its own in its place); it is made
// a child of the view on first use, bound to one row at a time and hidden
// between edits. Enter commits, Escape cancels, losing the focus commits
// (through the bound row's OnValidateEdit); Up and Down move the selection.
#pragma once

#include "lummfc/controls/CEdit.h"

class CXTPPropertyGridItem;

class CXTPPropertyGridInplaceEdit : public CEdit {
    LUM_DECLARE_DYNAMIC(CXTPPropertyGridInplaceEdit)

public:
    CXTPPropertyGridInplaceEdit() = default;
    ~CXTPPropertyGridInplaceEdit() override;

    using CEdit::Create;
    // Shows the editor over the rectangle of the row's view with the
    // row's edit text and edit style, bound to the row.
    virtual void Create(CXTPPropertyGridItem* pItem, CRect rect);
    // The text shown, without marking the edit as edited.
    virtual void SetValue(const CString& strValue);
    // Hides the editor; the binding stays until the row takes the text.
    virtual void HideWindow();
    // Forgets the row (it is going away or took the text).
    virtual void DestroyItem();

    CXTPPropertyGridItem* GetItem() const { return m_pItem; }
    // Whether the user changed the text since it was shown, and whether
    // the edit was cancelled (Escape).
    BOOL IsEdited() const { return m_bEdited; }
    BOOL IsCancelled() const { return m_bCancel; }

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    BOOL OnEditChange();
    LUM_DECLARE_MESSAGE_MAP()

    CXTPPropertyGridItem* m_pItem = nullptr;
    BOOL m_bEdited = FALSE;
    BOOL m_bCancel = FALSE;

private:
    // Ends the edit through the row, once.
    void Commit();
    BOOL m_bSettingText = FALSE;
    BOOL m_bCommitting = FALSE;
};
