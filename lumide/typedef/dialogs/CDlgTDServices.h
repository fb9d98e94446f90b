// CDlgTDServices: the editor's Services page (1774) over CQDTDServices:
// the 13-column service grid, Add (through the add dialog) and Delete. The file cells of a row
// take input only for a "file" service.
#pragma once

#include "lumide/typedef/dialogs/CDlgTDPage.h"

class CQDTDServices;
class TypedefHost;

class CDlgTDServices : public CDlgTDPage {
public:
    // host: what the add dialog asks; null leaves Add disabled.
    CDlgTDServices(CDlgTypeDefinition* editor, CQDTDServices* model, TypedefHost* host);
    ~CDlgTDServices() override;

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void EnableEdit(bool editable);

    CTiReportControl& Grid() { return m_grid; }
    void ShowModel();

protected:
    void OnAdd();
    void OnDelete();
    void OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text) override;
    void OnDeleteRows(CTiReportControl& grid) override;
    std::vector<CTiReportControl*> Grids() override { return {&m_grid}; }
    LUM_DECLARE_MESSAGE_MAP()

private:
    CQDTDServices* m_pModel;
    TypedefHost* m_pHost;
    CTiReportControl m_grid;
};
