// CDlgTDObjects: the editor's Objects page (457) over CQDTDObjects: the
// six-column component grid over the component images (image list 1),
// Add and Delete. The image cell's button opens the icon chooser; a new
// user icon grows the grid's images and the cell's choices.
#pragma once

#include "lumide/typedef/dialogs/CDlgTDPage.h"

class CQDTDObjects;
class TypedefHost;

class CDlgTDObjects : public CDlgTDPage {
public:
    // host: what the icon chooser asks; null leaves the image button alone.
    CDlgTDObjects(CDlgTypeDefinition* editor, CQDTDObjects* model, TypedefHost* host);
    ~CDlgTDObjects() override;

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void EnableEdit(bool editable);

    CTiReportControl& Grid() { return m_grid; }
    void ShowModel();

protected:
    void OnAdd();
    void OnDelete();
    void OnImageButton(int row);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text) override;
    void OnDeleteRows(CTiReportControl& grid) override;
    std::vector<CTiReportControl*> Grids() override { return {&m_grid}; }
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The component images and the image cell's choices, as they are now.
    void ShowImages();

    CQDTDObjects* m_pModel;
    TypedefHost* m_pHost;
    CTiReportControl m_grid;
};
