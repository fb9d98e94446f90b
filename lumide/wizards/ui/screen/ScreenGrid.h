// A screen table shown in a report grid: what the three screen dialogs
// (the new project's screen page, the user template dialog and Screen
// Template) share. The table keeps the rows and applies the cell rules;
// the grid shows them. Every edit goes to the table first and the grid's
// cells are written from it, so a refused value shows what the table kept.
#pragma once

#include "lumide/wizards/core/screen/ScreenTable.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"

struct NMHDR;

namespace lumide::wizards {

class ScreenGrid {
public:
    ScreenGrid(ScreenTable& table, CTiReportControl& grid) : m_table(table), m_grid(grid) {}

    // The grid made over rect as an editable grid with the table's eleven
    // columns and their lists.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    // The eleven columns of a header on a report control of any kind.
    static void SetHeader(CTiReportControl& grid, const std::vector<ScreenColumn>& columns);

    void ShowAllRows();
    void ShowRow(int row);
    // The grid's cell selection given to the table.
    void TakeSelection();
    bool HasSelectedCell();

    void AddRow();
    void DeleteSelectedRows();
    // The Delete key pressed in the grid: whole rows deleted, else the
    // selected cells cleared through the table's checks.
    void DeleteKey();

    // The grid's begin-edit and value-changed notifications; true when the
    // notification was the grid's.
    bool Notify(NMHDR* header);

private:
    void MoveToCurrentCell();

    ScreenTable& m_table;
    CTiReportControl& m_grid;
};

// The icon of image list 15 and the disabled icon of list 17 on a button.
void SetButtonIcons(CTiButtonControl& button, int icon, int disabled);

}  // namespace lumide::wizards
