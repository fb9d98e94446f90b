// CDlgListSaveAll: the question "Save changes to the following items?"
// over one list of every modified view and project file, asked before a
// build, a launch or a close. Its callers read the result as: IDOK all
// handled ("&Yes" saved what could be saved), IDNO go on without saving,
// IDCANCEL stop. The saving itself is the model's (model/ListSaveAll.h);
// with the no-cancel flag only "&Yes" and "&No" are offered.
#pragma once

#include "lumide/dialogs/saveall/model/ListSaveAll.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controls/CListCtrl.h"

class CDlgListSaveAll : public CQDResizeDialog {
public:
    CDlgListSaveAll(lumide::dialogs::ListSaveAllHost& host, CWnd* pParent);
    // The tag is the caller's; the dialog never reads it.
    CDlgListSaveAll(int tag, lumide::dialogs::ListSaveAllHost& host, CWnd* pParent);

    lumide::dialogs::ListSaveAll& Model() { return m_model; }
    void SetNoCancel(bool noCancel) { m_noCancel = noCancel; }
    int GetTag() const { return m_tag; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnNo();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // "&Yes" where "&No" was, "&No" where "&Cancel" was, "&Cancel" hidden.
    void DropCancel();

    lumide::dialogs::ListSaveAll m_model;
    CListCtrl m_list;
    bool m_noCancel = false;
    int m_tag = 0;
};
