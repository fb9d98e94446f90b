// CDialog: a framework window in front of a dialog made from its table
// (resource/DialogTemplate.h), modal (DoModal) or modeless (Create).
//
// The object takes the dialog window over at its first message, so its
// message map sees everything; what the map leaves goes on to the dialog
// manager's default procedure. WM_INITDIALOG calls OnInitDialog (which by
// default fills the controls, UpdateData(FALSE)); IDOK calls OnOK
// (UpdateData(TRUE), then EndDialog(IDOK) when the data passed) and
// IDCANCEL OnCancel (EndDialog(IDCANCEL)). Enter, Escape and a click on
// the close box reach them through those commands.
//
// DoModal disables the owner's top-level window (the parent given, else
// the active window's), shows the dialog, runs the framework's modal loop
// (every message passes the PreTranslateMessage chain, where the dialog
// runs the dialog keys), and enables the owner again before the dialog
// goes. It answers EndDialog's result, or -1 when the table is missing,
// the window cannot be made, the dialog was destroyed inside its loop or
// WM_QUIT came (posted again).
#pragma once

#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/window/CWnd.h"

class CDialog : public CWnd {
    LUM_DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal.
    virtual INT_PTR DoModal();
    // A modal dialog from a table of the caller's (kept by the caller).
    BOOL InitModalIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);
    // Modeless; FALSE when the table is missing or the window cannot be made.
    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Runs DoDataExchange: TRUE moves the controls' values into the
    // members (checking them), FALSE the members into the controls. FALSE
    // when a check failed (the control is focused, the user told why).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The id of the checked button among the ids, 0 for none.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    LPCWSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // The table to build from: the caller's, else the registered one.
    const DialogTemplate* FindTemplate() const;
    // The window the dialog's owner is taken from.
    HWND PreModal();

    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    // Makes the window from the table (hidden: for a modal loop to show).
    BOOL CreateFromTable(const DialogTemplate* pTemplate, HWND hWndParent, bool hidden);

    LUM_DECLARE_MESSAGE_MAP()

private:
    const DialogTemplate* m_lpDialogTemplate = nullptr;
    // EndDialog came before the modal loop ran (from OnInitDialog).
    bool m_bEndedEarly = false;
    int m_nEndResult = -1;
};
