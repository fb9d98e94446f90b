// CDlgNewWizardTempL2: the new project wizard (dialog 206). It owns the
// wizard's values (NewProjectWizard) and its three pages, all made at
// once on the place of the hidden static 1312: the name and template page
// (3068), the type definition page (1051) and the screens page (4114).
// The values decide the page sequence; the frame only shows the page they
// name and puts the focus where a refused check wants it.
//
//   create: 1 -> 2 -> 3, and back the same way;
//   add to the open project: 1 -> 3, and back.
//
// Finish is enabled exactly while the Name field holds text, evaluated
// before every message the dialog pre-translates, so it overrides what a
// page set when it was shown. Return runs the focused button (Next and
// Previous keep the focus, Cancel closes), anywhere else Finish.
#pragma once

#include "lumide/wizards/core/project/NewProject.h"
#include "lumide/wizards/ui/project/DlgNewProjectStep1.h"
#include "lumide/wizards/ui/project/DlgNewProjectStep2.h"
#include "lumide/wizards/ui/screen/DlgNewProjectScreen.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CGdiObject.h"

class CCmdUI;

class CDlgNewWizardTempL2 : public CDialog {
    LUM_DECLARE_DYNAMIC(CDlgNewWizardTempL2)
public:
    CDlgNewWizardTempL2(lumide::wizards::NewProjectHost& host, lumide::wizards::WizardMessages& messages,
                        CWnd* pParent = nullptr);
    ~CDlgNewWizardTempL2() override;

    lumide::wizards::NewProjectWizard& GetModel() { return m_model; }
    CDlgNewProjectStep1& GetStep1() { return m_step1; }
    CDlgNewProjectStep2& GetStep2() { return m_step2; }
    CDlgNewProjectScreen& GetScreenPage() { return m_screens; }
    // The page now shown: 1, 2 or 3.
    int GetPageNumber() const { return m_model.page; }

    // The pages' calls: the banner (control 1311) shows the bitmap; Finish
    // as the button runs it.
    void SetBanner(int bitmapId);
    void RunFinish();
    void RunNext();
    void RunPrevious();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override;
    void OnUpdateFinish(CCmdUI* pCmdUI);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The second page's fields and the screen rows into the values.
    void CollectPages();
    // Shows the page the values name, the others hidden.
    void ShowCurrentPage();
    void FocusRefused();
    bool InDroppedList();

    lumide::wizards::NewProjectWizard m_model;
    CDlgNewProjectStep1 m_step1;
    CDlgNewProjectStep2 m_step2;
    CDlgNewProjectScreen m_screens;
    int m_shownPage = 0;
    CBitmap m_banner;
    CBrush m_brLine;
};
