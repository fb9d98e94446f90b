// The screen table's grid (ScreenGrid.h).
#include "lumide/wizards/ui/screen/ScreenGrid.h"

#include "lumide/images/CQDImageListArray.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/report/XTPReportDefines.h"

#include <vector>

namespace lumide::wizards {

void SetButtonIcons(CTiButtonControl& button, int icon, int disabled)
{
    CQDImageListArray* lists = GetImageListArray();
    if (!lists || !button.GetSafeHwnd())
        return;
    if (HICON normal = lists->GetImageIndex(15, icon)) {
        button.SetIcon(normal, CSize(16, 16));
        if (HICON grey = disabled >= 0 ? lists->GetImageIndex(17, disabled) : nullptr)
            button.SetDisableIcon(grey);
    }
}

void ScreenGrid::SetHeader(CTiReportControl& grid, const std::vector<ScreenColumn>& columns)
{
    std::vector<tig_header_info_> header;
    for (const ScreenColumn& column : columns)
        header.push_back({column.caption.GetString(), column.kind, column.width, 0});
    grid.InitHeader(header.data(), int(header.size()));
}

BOOL ScreenGrid::Create(const RECT& rect, CWnd* parent, UINT id)
{
    if (!m_grid.Create(rect, parent, id, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, TIR_CONTROL_GRID))
        return FALSE;
    SetHeader(m_grid, ScreenTableHeader(m_table.Dialog()));
    // The locale list is built anew each time the lists are set.
    for (int c = 1; c < kScreenColumnCount; ++c) {
        const CString list = ScreenColumnList(c);
        if (!list.IsEmpty())
            m_grid.SetCellList(0, c, list.GetString());
    }
    return TRUE;
}

void ScreenGrid::ShowAllRows()
{
    m_grid.ResetContent(FALSE);
    for (int r = 0; r < m_table.RowCount(); ++r)
        (void)m_grid.AddRow(nullptr, FALSE);
    m_grid.Populate();
    for (int r = 0; r < m_table.RowCount(); ++r)
        ShowRow(r);
    m_grid.RefreshRowNumber(0);
    m_grid.RedrawControl();
}

void ScreenGrid::ShowRow(int row)
{
    for (int c = 0; c < kScreenColumnCount; ++c) {
        CString shown;
        (void)m_grid.GetCellData(row, c, shown);
        if (shown != m_table.Cell(row, c))
            (void)m_grid.SetCellData(row, c, m_table.Cell(row, c).GetString());
    }
}

void ScreenGrid::TakeSelection()
{
    m_table.ClearSelection();
    for (int r = 0; r < m_table.RowCount(); ++r)
        for (int c = 0; c < kScreenColumnCount; ++c)
            if (m_grid.IsCellSelected(r, c))
                m_table.SelectCell(r, c);
}

bool ScreenGrid::HasSelectedCell()
{
    if (!m_grid.GetSafeHwnd())
        return false;
    TakeSelection();
    return m_table.HasSelectedCell();
}

void ScreenGrid::MoveToCurrentCell()
{
    const auto [row, column] = m_table.CurrentCell();
    if (row < 0 || row >= m_table.RowCount())
        return;
    m_grid.SetCurCell(row, column);
    m_grid.EnsureVisible(row, column);
}

void ScreenGrid::AddRow()
{
    const int row = m_table.AddRow();
    (void)m_grid.AddRow(nullptr, TRUE);
    m_grid.Populate();
    ShowRow(row);
    MoveToCurrentCell();
    m_grid.RedrawControl();
}

void ScreenGrid::DeleteSelectedRows()
{
    TakeSelection();
    m_table.DeleteSelectedRows();
    ShowAllRows();
}

void ScreenGrid::DeleteKey()
{
    bool wholeRows = false;
    for (int r = 0; r < m_table.RowCount() && !wholeRows; ++r)
        wholeRows = m_grid.IsRowSelected(r) != FALSE;
    if (wholeRows) {
        DeleteSelectedRows();
        return;
    }
    TakeSelection();
    m_table.ClearSelectedCells(m_grid.GetFocusRow(), m_grid.GetFocusCol());
    for (int r = 0; r < m_table.RowCount(); ++r)
        ShowRow(r);
    m_grid.RedrawControl();
}

bool ScreenGrid::Notify(NMHDR* header)
{
    if (!header || header->hwndFrom != m_grid.GetSafeHwnd())
        return false;
    if (header->code != XTP_NM_REPORT_VALUECHANGED && header->code != XTP_NM_REPORT_BEGINEDITDONE)
        return false;
    CXTPReportRecordItem* item = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(header)->pItem;
    if (!item || !item->GetRecord())
        return true;
    const int row = item->GetRecord()->GetIndex();
    const int column = item->GetIndex() - m_grid.GetFixedColumnCount();
    if (row < 0 || row >= m_table.RowCount() || column < 0 || column >= kScreenColumnCount)
        return true;
    if (header->code == XTP_NM_REPORT_BEGINEDITDONE) {
        m_table.BeginEdit(row, column);
        return true;
    }
    CString text;
    (void)m_grid.GetCellData(row, column, text);
    m_table.ValueChanged(row, column, text);
    ShowRow(row);
    return true;
}

}  // namespace lumide::wizards
