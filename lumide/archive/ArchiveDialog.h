// CArchiveDialog: what the archive makers' dialogs share: the host, the
// grey separator line over the buttons, and the button that makes (OK or
// Finish) kept enabled exactly while CanMake says so, before every message
// the dialog pre-translates.
#pragma once

#include "lumide/archive/ArchiveDialogHost.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/gdi/CGdiObject.h"

struct DialogTemplate;

class CArchiveDialog : public CQDResizeDialog {
public:
    // The template is registered under its id the first time a dialog of
    // that id is made.
    CArchiveDialog(UINT nIDTemplate, DialogTemplate (*table)(), lumide::archive::ArchiveDialogHost& host,
                   CWnd* pParent);
    ~CArchiveDialog() override;

    virtual bool CanMake() = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // The button CanMake enables.
    virtual int MakeButton() const;
    void UpdateMakeButton();
    LUM_DECLARE_MESSAGE_MAP()

    lumide::archive::ArchiveDialogHost& m_host;

private:
    CBrush m_lineBrush;
};
