// CDlgEditSvcUrl: the "Service URL Changed" question (dialog 307) asked
// once for every service whose URL changed: the folder's files only used
// from the new URL (1633, the default), moved there (1634) or copied
// there (1635). Only OK closes it; Escape and the close box leave it open.
// The caller runs the choice (CQDServiceFolderOp).
#pragma once

#include "lummfc/dialog/CDialog.h"

class CQDServiceFolderOp;

class CDlgEditSvcUrl : public CDialog {
public:
    explicit CDlgEditSvcUrl(const CQDServiceFolderOp& operation, CWnd* pParent = nullptr);
    ~CDlgEditSvcUrl() override;

    BOOL OnInitDialog() override;
    // After IDOK: the choice taken (CQDServiceFolderOp::Choice).
    int Choice() const { return m_choice; }

protected:
    void OnOK() override;
    void OnCancel() override {}

private:
    const CQDServiceFolderOp& m_operation;
    int m_choice = 0;
};
