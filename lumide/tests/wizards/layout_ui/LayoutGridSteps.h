// What a user does in the layout manager page's grid, for the dialogs' own
// tests and the form view's: a cell given a text and the value-changed
// notification the in-place editor then sends, and the grid's rows read
// back as "cell|cell|..." lines.
#pragma once

#include "lumide/wizards/ui/layout/DlgLayoutManager.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

namespace layoutgridsteps {

inline void TypeIntoCell(CDlgLayoutManager& page, int row, int column, const char16_t* text)
{
    CTiReportControl& grid = page.GetGrid();
    grid.SetCellData(row, column, text);
    XTP_NM_REPORTRECORDITEM notify{};
    notify.hdr.hwndFrom = grid.GetSafeHwnd();
    notify.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
    notify.hdr.code = XTP_NM_REPORT_VALUECHANGED;
    notify.pItem = grid.GetCellItem(row, column);
    SendMessageW(page.GetSafeHwnd(), WM_NOTIFY, notify.hdr.idFrom, LPARAM(&notify));
}

inline std::vector<std::string> Cells(CTiReportControl& grid, int columns)
{
    std::vector<std::string> rows;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        std::string row;
        for (int c = 0; c < columns; ++c) {
            CString text;
            grid.GetCellData(r, c, text);
            row += (c ? "|" : "") + text.ToUtf8();
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace layoutgridsteps
