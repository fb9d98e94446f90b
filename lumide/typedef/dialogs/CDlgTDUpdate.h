// CDlgTDUpdate: the editor's Update page (1773) over CQDTDUpdate: four
// master-detail grids (system types, operating systems, devices,
// resources) in bands sharing the page's height in quarters, each with
// its Add (through its add dialog) and Delete. The grids below follow the current row of the one
// above; the six lower buttons need a system type.
#pragma once

#include "lumide/typedef/dialogs/CDlgTDPage.h"

#include <array>

class CQDTDUpdate;
class TypedefHost;

class CDlgTDUpdate : public CDlgTDPage {
public:
    // host: what the add dialogs ask; null leaves the Add buttons disabled.
    CDlgTDUpdate(CDlgTypeDefinition* editor, CQDTDUpdate* model, TypedefHost* host);
    ~CDlgTDUpdate() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void UpdateButtons() override;
    void EnableEdit(bool editable);

    CTiReportControl& Grid(int level) { return m_grids[size_t(level)]; }
    // The grids from level down shown again.
    void ShowModel(int level = 0);
    // The current row of a grid made the model's, the grids below following.
    void FollowCurrentRows();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text) override;
    void OnDeleteRows(CTiReportControl& grid) override;
    std::vector<CTiReportControl*> Grids() override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    int LevelOf(const CTiReportControl& grid) const;
    void OnAdd(int level);
    void PlaceBands(int cx, int cy);

    CQDTDUpdate* m_pModel;
    TypedefHost* m_pHost;
    std::array<CTiReportControl, 4> m_grids;
};
