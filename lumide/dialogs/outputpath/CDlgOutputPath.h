// CDlgOutputPath: the one-folder question (generate path, component
// library path or compressed scripts' folder, by mode) over its rules in
// model/OutputPath.h: OK stays off while the folder is empty, "..." picks
// a folder, and a refused folder keeps the question open with its text
// selected. After IDOK the caller reads GetPath.
#pragma once

#include "lumide/dialogs/outputpath/model/OutputPath.h"
#include "lumide/wizards/base/QDResizeDialog.h"

class CDlgOutputPath : public CQDResizeDialog {
public:
    CDlgOutputPath(lumide::dialogs::OutputPathHost& host, CWnd* pParent);
    CDlgOutputPath(lumide::dialogs::OutputPathHost& host, int mode, CWnd* pParent);

    const std::string& GetPath() const { return m_model.Chosen(); }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnEditChange();
    void OnBrowse();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string Folder() const;

    lumide::dialogs::OutputPath m_model;
};
