// CDlgNewProjectStep1: the new project wizard's first page (dialog 3068):
// the name, the folder, whether to add to the open project or create a new
// one, and what the application starts from, a frame template (tab 0) or a
// project template (tab 1), each a list inside the tab control.
//
// The fields and the wizard's values move together: every edit of a field
// goes into the values at once and the rules the values keep (the
// location following the mode and the name) come back into the fields.
// The project template tab can only create, so it forces "Create a new
// Project" and gives the remembered mode back when the frame tab returns.
#pragma once

#include "lumide/wizards/core/project/NewProject.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CPropertySheet.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/tab/CXTPTabCtrl.h"

class CDlgNewWizardTempL2;

// The template tabs: the kit's tab control handing its lists'
// notifications on to the page that owns it.
class CNewProjectTemplateTabs : public CXTPTabCtrl {
protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CDlgNewProjectStep1 : public CPropertyPage {
public:
    static constexpr COLORREF kListBackground = RGB(225, 225, 225);
    static constexpr COLORREF kDescriptionText = RGB(57, 57, 60);
    static constexpr COLORREF kDescriptionBack = RGB(157, 159, 162);

    explicit CDlgNewProjectStep1(lumide::wizards::NewProjectWizard& model);

    CNewProjectTemplateTabs& GetTabs() { return m_tabs; }
    CListCtrl& GetFrameList() { return m_frameList; }
    CListCtrl& GetProjectList() { return m_projectList; }
    CString NameText() const;

    void FocusName();
    void FocusLocation();
    void FocusTemplateList();
    // The fields' texts into the values, without the rules.
    void Collect();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSmallIcons();
    void OnBigIcons();
    void OnBrowse();
    void OnNameChange();
    void OnLocationChange();
    void OnModeChange();
    LUM_DECLARE_MESSAGE_MAP()

private:
    CDlgNewWizardTempL2* Wizard() const;
    void SetView(DWORD view);
    void FrameTemplateChosen();
    void ProjectTemplateChosen();
    void TabChanged();
    // The mode into the values with its rules, the caption, the banner and
    // the location after it.
    void ApplyMode(int mode);
    void ShowModeInWizard();
    void ShowLocation();
    void EnableWizardButton(int id, bool enable);

    lumide::wizards::NewProjectWizard& m_model;
    CNewProjectTemplateTabs m_tabs;
    CListCtrl m_frameList;
    CListCtrl m_projectList;
    CTiButtonControl m_btnSmall;
    CTiButtonControl m_btnBig;
    CXTPButton m_btnBrowse;
    CLumcodeeditControl m_description;
    CLumcodeeditControl m_name;
    CLumcodeeditControl m_location;
    CComboBox m_mode;
    CBrush m_brDescription;
    int m_rememberedMode = lumide::wizards::kModeCreateProject;
    bool m_filling = false;  // the page writes a field; its change is no edit
};
