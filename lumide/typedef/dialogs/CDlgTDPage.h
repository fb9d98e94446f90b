// CDlgTDPage: what the type-definition editor's four tab pages share: the
// back pointer to the editor (its read-only state, and the messages a page
// leaves alone), the grids made over the template's placeholders, the
// grey background, the button states brought up to date before every
// message, and the value-changed notification of a grid turned into a
// (grid, row, column, text) edit for the page's model.
//
// A page's grids always show its model's rows: after every edit, add,
// delete or move the page fills them again from the model, so a refused
// edit shows the stored value once more.
#pragma once

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include <string>
#include <vector>

class CDlgTypeDefinition;

class CDlgTDPage : public CQDResizeDialog {
public:
    CDlgTDPage(UINT nIDTemplate, CDlgTypeDefinition* editor);
    ~CDlgTDPage() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Enables or disables the page's buttons as its model allows.
    virtual void UpdateButtons() = 0;

    // The rows with a selected cell, from the top.
    static std::vector<int> SelectedRows(CTiReportControl& grid);

protected:
    // The grid made over the placeholder (hidden), stretched with the page.
    bool CreateGrid(CTiReportControl& grid, int placeId, int gridId, int reportType);
    // The grid's rows made again, one per row of cells.
    static void ShowRows(CTiReportControl& grid, const std::vector<std::vector<std::string>>& rows);
    void EnableButton(int id, bool on);
    // Read-only pages take no Delete key.
    virtual bool EditorReadOnly() const;
    // A cell's edit, already in the grid; the page hands it to its model.
    virtual void OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text) = 0;
    // Delete pressed in the grid with whole rows selected.
    virtual void OnDeleteRows(CTiReportControl& grid) = 0;
    virtual std::vector<CTiReportControl*> Grids() = 0;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnEraseBkgnd(CDC* pDC);
    LUM_DECLARE_MESSAGE_MAP()

    CDlgTypeDefinition* m_pEditor;
};
