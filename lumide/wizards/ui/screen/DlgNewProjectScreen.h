// CDlgNewProjectScreen: the new project wizard's last page (dialog 4114),
// on which the target screens of the new application are listed in a
// screen table with Template, Add and Del. Shown, it sets the wizard's
// buttons (Previous on, Next off, Finish on and focused) and its caption
// and banner after the first step's project choice (combo 1140: index 1
// "Create a new Project" gives "New Project" and bitmap 903, otherwise
// "Add Project" and 905). On Finish the wizard has it write its rows as
// `Screen` elements.
#pragma once

#include "lumide/wizards/ui/screen/ScreenGrid.h"

#include "lummfc/dialog/CPropertySheet.h"
#include "lummfc/gdi/CBitmap.h"

struct _xmlNode;

class CDlgNewProjectScreen : public CPropertyPage {
public:
    static constexpr int kProjectChoiceCombo = 1140;
    static constexpr int kNewProjectBitmap = 903;
    static constexpr int kAddProjectBitmap = 905;

    CDlgNewProjectScreen();

    lumide::wizards::ScreenTable& GetTable() { return m_table; }
    CTiReportControl& GetGrid() { return m_grid; }

    // One `Screen` a row, top to bottom, under the element: `name`, then
    // the ten attributes in order, empty ones too. Nothing without rows.
    void WriteScreenInfo(_xmlNode* screenInfo);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnAdd();
    void OnDel();
    void OnTemplate();
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The wizard's first step's project choice, -1 when it cannot be found.
    int ProjectChoice() const;

    lumide::wizards::WizardMessages m_messages;
    lumide::wizards::ScreenTable m_table;
    CTiReportControl m_grid;
    lumide::wizards::ScreenGrid m_binding;
    CTiButtonControl m_btnTemplate;
    CTiButtonControl m_btnAdd;
    CTiButtonControl m_btnDel;
    CBitmap m_banner;
};
