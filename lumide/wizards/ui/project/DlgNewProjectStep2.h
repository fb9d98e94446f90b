// CDlgNewProjectStep2: the new project wizard's second page (dialog 1051),
// shown only while creating a project: whether the project's type
// definition is made from the default text in the project folder or is an
// existing file, and its path. The character set and language lists are
// never shown; the application takes their first choices (utf-8 and the
// user's language).
#pragma once

#include "lumide/wizards/core/project/NewProject.h"

#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/CPropertySheet.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/controls/CXTPButton.h"

class CDlgNewWizardTempL2;

class CDlgNewProjectStep2 : public CPropertyPage {
public:
    explicit CDlgNewProjectStep2(lumide::wizards::NewProjectWizard& model);

    void FocusPath();
    // The page's choices into the values.
    void Collect();
    // The values' path into the field.
    void ShowValues();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnChoiceChange();
    void OnPathChange();
    void OnBrowse();
    LUM_DECLARE_MESSAGE_MAP()

private:
    CDlgNewWizardTempL2* Wizard() const;
    void EnableWizardButton(int id, bool enable);

    lumide::wizards::NewProjectWizard& m_model;
    CComboBox m_choice;
    CComboBox m_charset;
    CComboBox m_language;
    CLumcodeeditControl m_path;
    CXTPButton m_btnBrowse;
    CFont m_boldFont;
    bool m_filling = false;
};
