// The External Tools page of the options dialog and its Add External Tool
// dialog, over the page model's private copy of the tool list: the report
// shows the model's rows, every in-place edit and every added tool goes
// through the model's check, and a refused edit shows the stored text
// again.
#pragma once

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumide/options/pages/dialogs/CDlgOptionsPage.h"
#include "lumide/options/pages/model/OptExternalToolsPage.h"
#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/resize/CXTPResizeDialog.h"

#include <string>

class CDlgAddExternalTool : public CXTPResizeDialog {
public:
    explicit CDlgAddExternalTool(lumide::optpages::OptExternalToolsPage& page, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    // The fields as OK took them.
    std::string m_id;
    std::string m_path;
    std::string m_arg;

protected:
    // Closes only when the ID and then the path pass the page's check.
    void OnOK() override;
    void OnBrowse();
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::optpages::OptExternalToolsPage& m_page;
    CXTPButton m_browse;
};

class CDlgOptionsExternalTools : public CDlgOptionsPage {
public:
    explicit CDlgOptionsExternalTools(lumide::optpages::OptExternalToolsPage& model);
    void ShowModel() override;
    // The report's cells reach the model as they are edited; nothing is
    // left to take.
    void TakeControls() override {}
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CTiReportControl& Grid() { return m_grid; }
    // Runs the add dialog and appends its tool (the Add button).
    void OnAdd();

protected:
    void OnDelete();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowRows();
    void UpdateButtons();
    lumide::optpages::OptExternalToolsPage& m_page;
    CTiReportControl m_grid;
    CFont m_captionFont;
};
