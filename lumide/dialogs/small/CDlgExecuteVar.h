// CDlgExecuteVar: "Edit Variables", the id and value rows a form's quick
// view starts with (rules in model/ExecuteVar.h), in a grid over the
// placeholder 1076: "+" adds a row with a free "ExeVar<n>" id, "-" deletes
// the rows with a selected cell; in the grid F2 edits the cell and Delete
// deletes whole selected rows or else empties the selected cells. After
// IDOK the caller reads GetText.
#pragma once

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumide/dialogs/small/model/ExecuteVar.h"
#include "lummfc/dialog/CDialog.h"

class CDlgExecuteVar : public CDialog {
public:
    explicit CDlgExecuteVar(CWnd* pParent);

    const std::string& GetText() const { return m_text; }
    CTiReportControl& Grid() { return m_grid; }
    std::vector<lumide::dialogs::VariableRow> Rows();

    BOOL OnInitDialog() override;
    void OnAdd();
    void OnDelete();
    // Delete in the grid.
    void OnDeleteKey();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    CTiReportControl m_grid;
    CTiStyleButtonControl m_add;
    CTiStyleButtonControl m_delete;
    std::string m_text;
};
