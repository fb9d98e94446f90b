// CDlgTDObjects: the editor's Objects page (457) over CQDTDObjects: the
// six-column component grid over the component images (image list 1),
// Add and Delete.
#pragma once

#include "lumide/typedef/dialogs/CDlgTDPage.h"

class CQDTDObjects;

class CDlgTDObjects : public CDlgTDPage {
public:
    CDlgTDObjects(CDlgTypeDefinition* editor, CQDTDObjects* model);
    ~CDlgTDObjects() override;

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
    CQDTDObjects* m_pModel;
    CTiReportControl m_grid;
};
