// CDlgTDModules: the editor's Modules page (4078) over CQDTDModules: the
// one-column module grid, Add, Insert, Delete, the up and down arrows and
// "Show JSON". Insert, Delete and the arrows need an editable list and a
// selected row; "Show JSON" one selected ".json" row, read-only or not.
#pragma once

#include "lumide/typedef/dialogs/CDlgTDPage.h"

class CQDTDModules;

class CDlgTDModules : public CDlgTDPage {
public:
    CDlgTDModules(CDlgTypeDefinition* editor, CQDTDModules* model);
    ~CDlgTDModules() override;

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void EnableEdit(bool editable);

    CTiReportControl& Grid() { return m_grid; }
    void ShowModel();

protected:
    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnUp();
    void OnDown();
    void OnShowJson();
    void OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text) override;
    void OnDeleteRows(CTiReportControl& grid) override;
    std::vector<CTiReportControl*> Grids() override { return {&m_grid}; }
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Reselect(const std::vector<int>& rows);

    CQDTDModules* m_pModel;
    CTiReportControl m_grid;
};
