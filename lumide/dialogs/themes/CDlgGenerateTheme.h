// CDlgGenerateTheme: "Generate Themes", the choice of an application
// definition and its themes to generate (rules in model/GenerateTheme.h):
// a combo of the project's applications, the active one chosen, and a
// check list of its theme folder, the themes it uses ticked. After IDOK
// the caller reads the application's path and the ticked ids.
#pragma once

#include "lumide/dialogs/themes/model/GenerateTheme.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"

class CDlgGenerateTheme : public CQDResizeDialog {
public:
    CDlgGenerateTheme(lumide::build::BuildHost& host, CWnd* pParent);

    const std::string& GetApplicationPath() const { return m_model.ApplicationPath(); }
    const std::string& GetThemeList() const { return m_model.ThemeList(); }
    CTiCheckListCtrl& List() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnApplicationChanged();
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    int ChosenApplication() const;
    void FillThemes();
    void FitColumn();

    lumide::dialogs::GenerateTheme m_model;
    CTiCheckListCtrl m_list;
    std::vector<lumide::dialogs::ThemeRow> m_rows;
};
