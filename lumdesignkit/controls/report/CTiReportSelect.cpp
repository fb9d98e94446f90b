// CTiReportControl's own selection in grid mode: single cells, blocks from
// the anchor cell, whole rows (the fixed "No" column) and whole columns
// (the header), kept as an ordered list of kit items. An item is marked
// cell-selected or row-selected in the kit; rows that hold a selected cell
// are among the kit's selected rows as well, so the kit draws them.
//
// Rows are record indexes and columns item indexes here (the fixed column
// included) unless a name says "column number" (item index - fixed count).
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <algorithm>

namespace ti_report_select {

// Gives -1 for a value that is not in the list, so position 0 is a hit and the result must be
// compared with 0, not tested for truth.
template <class T>
int PositionOf(const std::vector<T>& list, const T& value)
{
    const auto at = std::find(list.begin(), list.end(), value);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// A value missing from the list is no error. Of several equal entries the later ones stay.
template <class T>
void EraseFirst(std::vector<T>& list, const T& value)
{
    const auto at = std::find(list.begin(), list.end(), value);
    if (at != list.end())
        list.erase(at);
}

}  // namespace ti_report_select

// Finds the marks to clear through m_selectedItems, so an item marked without being put on that
// list would stay marked. The anchors and m_pSelectItem are left alone: a Shift action clears
// first and then spans its block from the anchor that is still there.
void CTiReportControl::RemoveSelectedItemAll()
{
    for (CXTPReportRecordItem* item : m_selectedItems) {
        item->SetItemSelected(FALSE);
        item->SetRowSelected(FALSE);
    }
    m_selectedItems.clear();
    m_selectedRows.clear();
    m_selectedColumns.clear();
    GetSelectedRows()->Clear();
}

// Leaves the kit's selected rows as they are. Whether the row still holds another selected cell is
// for the caller to find out, as SetSelectedItem does.
void CTiReportControl::RemoveSelectedItem(CXTPReportRecordItem* pItem)
{
    if (!pItem)
        return;
    pItem->SetItemSelected(FALSE);
    pItem->SetRowSelected(FALSE);
    ti_report_select::EraseFirst(m_selectedItems, pItem);
}

// Works as a toggle: an unselected item is added, a selected one is taken out unless bKeep is set.
// A caller that wants the item selected whatever its state calls RemoveSelectedItemAll first.
void CTiReportControl::SetSelectedItem(CXTPReportRow* pRow, CXTPReportRecordItem* pItem, BOOL bKeep,
                                       XTP_REPORTRECORDITEM_CLICKARGS*)
{
    if (!pItem)
        return;
    CXTPReportRecord* record = pItem->GetRecord();
    if (pItem->IsItemSelected()) {
        if (bKeep)
            return;
        RemoveSelectedItem(pItem);
        // The kit's row goes only with its last selected data cell. With items 1 and 3 selected,
        // taking out 3 finds 1 still marked and keeps the row; taking out 1 as well removes it.
        // The fixed columns are not looked at.
        bool rowStays = false;
        for (int i = m_nFixedColumns; record && i < record->GetItemCount() && !rowStays; ++i)
            rowStays = record->GetItem(i)->IsItemSelected();
        if (!rowStays && pRow)
            GetSelectedRows()->Remove(pRow);
        return;
    }
    pItem->SetItemSelected(TRUE);
    m_selectedItems.push_back(pItem);
    if (pRow && !pRow->IsSelected())
        GetSelectedRows()->Add(pRow);
    // Blocks do not pass here, so m_pSelectItem goes on naming the cell picked singly while a
    // Shift range grows. SelectItems2 compares with it.
    m_pSelectItem = pItem;
}

// Skipping items that are already selected keeps them from entering the list twice when blocks
// overlap. The kit's row is not added here; SetSelectedBlock does that once per row, after the
// row's cells.
void CTiReportControl::SetSelectedBlockColItems(CXTPReportRecordItem* pItem)
{
    if (!pItem || pItem->IsItemSelected())
        return;
    pItem->SetItemSelected(TRUE);
    m_selectedItems.push_back(pItem);
}

// With bKeep TRUE this only adds, so blocks may pass over a row again without undoing it; with
// FALSE it toggles, as Ctrl+click needs. The loop starts at item 0 and so takes in the fixed
// column too.
void CTiReportControl::SetSelectedRowItems(int nRow, BOOL bKeep)
{
    CXTPReportRecord* record = RecordAt(nRow);
    if (!record)
        return;
    for (int i = 0; i < record->GetItemCount(); ++i) {
        CXTPReportRecordItem* item = record->GetItem(i);
        if (!item->IsItemSelected()) {
            item->SetRowSelected(TRUE);
            m_selectedItems.push_back(item);
        } else if (!bKeep) {
            RemoveSelectedItem(item);
        }
    }
    CXTPReportRow* row = RowOf(record);
    if (row && !row->IsSelected())
        GetSelectedRows()->Add(row);
    else if (row && !bKeep)
        GetSelectedRows()->Remove(row);
    // A row stands in m_selectedRows at most once. The order of entry matters: the arrow keys go
    // on from the front entry.
    const int at = ti_report_select::PositionOf(m_selectedRows, nRow);
    if (at < 0)
        m_selectedRows.push_back(nRow);
    else if (!bKeep)
        m_selectedRows.erase(m_selectedRows.begin() + at);
}

// Walks the kit's rows rather than the records and passes over rows without a record or without
// this item. bKeep has the same meaning as in SetSelectedRowItems.
void CTiReportControl::SetSelectedColumnItems(int nItemIndex, BOOL bKeep)
{
    CXTPReportRows* rows = GetRows();
    for (int r = 0; r < rows->GetCount(); ++r) {
        CXTPReportRow* row = rows->GetAt(r);
        CXTPReportRecordItem* item = row->GetRecord() ? row->GetRecord()->GetItem(nItemIndex) : nullptr;
        if (!item)
            continue;
        if (!item->IsItemSelected()) {
            item->SetItemSelected(TRUE);
            m_selectedItems.push_back(item);
            if (!row->IsSelected())
                GetSelectedRows()->Add(row);
        } else if (!bKeep) {
            RemoveSelectedItem(item);
        }
    }
    const int at = ti_report_select::PositionOf(m_selectedColumns, nItemIndex);
    if (at < 0)
        m_selectedColumns.push_back(nItemIndex);
    else if (!bKeep)
        m_selectedColumns.erase(m_selectedColumns.begin() + at);
}

// Adds the rectangle between the anchor and the given cell, both included, whichever way it was
// drawn: anchor (4, 3) and target (2, 1) give rows 2 to 4 and items 1 to 3. Nothing is cleared and
// the anchor stays, so a caller that wants just this block clears first.
void CTiReportControl::SetSelectedBlock(int nRow, int nItemIndex)
{
    // With no records SelectItemsAll passes -1 as the row, which ends here as a missing anchor
    // does.
    if (m_nAnchorRow < 0 || m_nAnchorColumn < 0 || nRow < 0 || GetRows()->GetCount() == 0)
        return;
    const int top = std::min(m_nAnchorRow, nRow), bottom = std::max(m_nAnchorRow, nRow);
    const int left = std::min(m_nAnchorColumn, nItemIndex), right = std::max(m_nAnchorColumn, nItemIndex);
    for (int r = top; r <= bottom; ++r) {
        CXTPReportRecord* record = RecordAt(r);
        if (!record)
            continue;
        for (int i = left; i <= right; ++i)
            SetSelectedBlockColItems(record->GetItem(i));
        CXTPReportRow* row = RowOf(record);
        if (row && !row->IsSelected())
            GetSelectedRows()->Add(row);
    }
}

// Spans from m_nRowBlockAnchor to nRow, both included, and leaves the anchor for the next
// extension. bKeep is TRUE because SelectItemsRow has already selected nRow, which a toggle would
// take out again.
void CTiReportControl::SetSelectedBlockRow(int nRow)
{
    if (m_nRowBlockAnchor < 0)
        return;
    for (int r = std::min(m_nRowBlockAnchor, nRow); r <= std::max(m_nRowBlockAnchor, nRow); ++r)
        SetSelectedRowItems(r, TRUE);
}

// The column counterpart of SetSelectedBlockRow, with an anchor of its own and the same need for
// bKeep TRUE.
void CTiReportControl::SetSelectedBlockColumn(int nItemIndex)
{
    if (m_nColumnBlockAnchor < 0 || GetRecords()->GetCount() == 0)
        return;
    for (int i = std::min(m_nColumnBlockAnchor, nItemIndex); i <= std::max(m_nColumnBlockAnchor, nItemIndex); ++i)
        SetSelectedColumnItems(i, TRUE);
}

// nTo is excluded, unlike the end of a row block: 3 and 5 select rows 3 and 4, and equal values
// select nothing.
void CTiReportControl::SetSelectedCopyRow(int nFrom, int nTo)
{
    for (int r = nFrom; r < nTo; ++r)
        SetSelectedRowItems(r, TRUE);
}

void CTiReportControl::SelectItemsAll()
{
    RemoveSelectedItemAll();
    m_nRowBlockAnchor = m_nColumnBlockAnchor = -1;
    // The anchor must be set before the block, which spans from it. It starts past the fixed
    // columns, so their cells stay out of the selection.
    SetAnchor(0, m_nFixedColumns);
    SetSelectedBlock(GetRecords()->GetCount() - 1, GetColumns()->GetCount() - 1);
}

void CTiReportControl::SelectItemsAllRows()
{
    RemoveSelectedItemAll();
    m_nColumnBlockAnchor = -1;
    // Row 0 becomes the anchor the block starts from, and a later Shift+click on a row spans from
    // there as well.
    m_nRowBlockAnchor = 0;
    SetSelectedBlockRow(GetRecords()->GetCount() - 1);
}

// nColumn is a column number; with one fixed column, 0 means item index 1. In grid mode the cell
// becomes the whole selection and the anchor, in edit list mode its column gets the focus, and the
// row takes the kit's focus in either case.
void CTiReportControl::SetCurCell(int nRow, int nColumn)
{
    // Dropped before the row is looked up, so a row that does not exist leaves no selected item
    // remembered.
    if (m_nReportType == TIR_CONTROL_GRID)
        m_pSelectItem = nullptr;
    CXTPReportRow* row = GetRows()->GetAt(nRow);
    if (!row)
        return;
    const int index = nColumn + m_nFixedColumns;
    CXTPReportRecordItem* item = row->GetRecord() ? row->GetRecord()->GetItem(index) : nullptr;
    if (m_nReportType == TIR_CONTROL_GRID && item) {
        // Without this an item that is already selected would be toggled off by the next call.
        RemoveSelectedItemAll();
        SetSelectedItem(row, item, FALSE);
        SetAnchor(nRow, index);
        m_pSelectItem = item;
    }
    if (m_nReportType == TIR_CONTROL_EDITLIST)
        SetFocusedColumn(GetColumns()->GetAt(index));
    SetFocusedRow(row, TRUE);
}

// In grid mode the first item of the selection list stands for the focus and the result is a
// record index; otherwise it is the index of the kit's focused row. -1 means there is none.
int CTiReportControl::GetFocusRow()
{
    if (m_nReportType != TIR_CONTROL_GRID) {
        CXTPReportRow* row = GetFocusedRow();
        return row ? row->GetIndex() : -1;
    }
    if (m_selectedItems.empty() || !m_selectedItems.front()->GetRecord())
        return -1;
    return m_selectedItems.front()->GetRecord()->GetIndex();
}

// Returns a column number. A row selected whole puts its item 0 first in the list, so with one
// fixed column the result is 0 - 1 = -1, the same as for no selection.
int CTiReportControl::GetFocusCol()
{
    if (m_nReportType != TIR_CONTROL_GRID) {
        CXTPReportColumn* column = GetFocusedColumn();
        return column ? column->GetIndex() - m_nFixedColumns : -1;
    }
    if (m_selectedItems.empty())
        return -1;
    return m_selectedItems.front()->GetIndex() - m_nFixedColumns;
}

// Looks at the anchor, not at the list, so a block spanned from the first data cell still counts.
BOOL CTiReportControl::IsFirstSell()
{
    return m_nAnchorRow == 0 && m_nAnchorColumn == m_nFixedColumns;
}

BOOL CTiReportControl::IsLastSell()
{
    return m_nAnchorRow == GetRecords()->GetCount() - 1 && m_nAnchorColumn == GetColumns()->GetCount() - m_nFixedColumns;
}

// Returns the position in m_selectedRows, not a yes or no: 0 means selected, -1 means not.
int CTiReportControl::IsSelectedRow(int nRow)
{
    return ti_report_select::PositionOf(m_selectedRows, nRow);
}

int CTiReportControl::IsSelectedColumn(int nItemIndex)
{
    return ti_report_select::PositionOf(m_selectedColumns, nItemIndex);
}

// Lists the rows from the bottom up, so records removed in the order of the list do not shift the
// indexes still to come. The break enters a row once however many of its cells are selected, and a
// mark in a fixed column alone does not count.
void CTiReportControl::GetGridSelectedRows(CDWordArray& rows)
{
    rows.RemoveAll();
    CXTPReportRecords* records = GetRecords();
    const int last = GetColumns()->GetCount() - 1;
    for (int r = records->GetCount() - 1; r >= 0; --r) {
        CXTPReportRecord* record = records->GetAt(r);
        for (int i = m_nFixedColumns; i <= last; ++i) {
            CXTPReportRecordItem* item = record->GetItem(i);
            if (item && item->IsItemSelected()) {
                rows.Add(static_cast<DWORD>(r));
                break;
            }
        }
    }
}

// An editable cell with no text gives FALSE too; the cell must already hold something.
BOOL CTiReportControl::IsValidEditCell(CXTPReportRecordItem* pItem, int nRow, int nColumn)
{
    if (!IsAllowEdit() || !pItem || !pItem->IsEditable())
        return FALSE;
    CString text;
    GetCellData(nRow, nColumn, text);
    return !text.IsEmpty();
}

// ---- selection by the mouse and the keys ----

BOOL CTiReportControl::IsKeyDown(int key) const
{
    // The high bit tells that the key is down. The low bit is the toggle state and is masked out.
    return (::GetKeyState(key) & 0x8000) != 0;
}

void CTiReportControl::EnsureCellVisible(int nRow, int nItemIndex)
{
    if (CXTPReportRow* row = RowOfRecord(nRow))
        CXTPReportControl::EnsureVisible(row);
    if (CXTPReportColumn* column = GetColumns()->Find(nItemIndex))
        CXTPReportControl::EnsureVisible(column);
}

// Handles a click on a cell: Shift spans a block from the anchor, Ctrl toggles the one cell, and a
// plain click selects it alone or, if it was selected already, opens it for editing. Ctrl and
// Shift together count as a plain click.
void CTiReportControl::SelectItems(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    CXTPReportRecordItem* item = pClickArgs ? pClickArgs->pItem : nullptr;
    if (!item || !item->GetRecord())
        return;
    const BOOL ctrl = IsKeyDown(VK_CONTROL);
    const BOOL shift = IsKeyDown(VK_SHIFT);
    m_bRowSelectMode = m_bColumnSelectMode = FALSE;
    const int row = item->GetRecord()->GetIndex();
    const int index = item->GetIndex();
    if (shift && !ctrl) {
        // The return below skips SetAnchor, so further Shift+clicks resize the block around the
        // same anchor cell.
        RemoveSelectedItemAll();
        SetSelectedBlock(row, index);
        return;
    }
    if (ctrl && !shift) {
        if (m_nAnchorRow < 0 || m_nAnchorColumn < 0) {
            // No cell anchor but listed rows or columns means whole ones were selected before.
            // Only their lists are emptied; their items stay selected, and the clicked cell joins
            // them or is taken out of them.
            if (!m_selectedRows.empty() || !m_selectedColumns.empty()) {
                m_selectedRows.clear();
                m_selectedColumns.clear();
            } else {
                RemoveSelectedItemAll();
            }
        }
        SetSelectedItem(pClickArgs->pRow, item, m_selectedItems.empty(), pClickArgs);
        SetAnchor(row, index);
        m_pLastDragItem = item;
        return;
    }
    if (item->IsItemSelected()) {
        // Also needed to select this one cell again: SetSelectedItem would toggle it off while it
        // is still marked.
        RemoveSelectedItemAll();
        SetSelectedItem(pClickArgs->pRow, item, FALSE, pClickArgs);
        // Ends the drag that the press may have begun, so moving the mouse does not grow a block
        // while the cell is being edited.
        m_bDragging = FALSE;
        CXTPReportRecordItemEditOptions* options = item->GetEditOptions(pClickArgs->pColumn);
        const bool filledText = dynamic_cast<CXTPReportRecordItemText*>(item) && !item->GetCaption(nullptr).IsEmpty();
        const bool number = dynamic_cast<CXTPReportRecordItemNumber*>(item) != nullptr;
        // TRUE for an editable cell that is neither a number nor a text cell with a caption, so an
        // empty text cell qualifies. It is set before EditItem, so it already holds while the
        // editor opens.
        m_bTypingEdit = options && options->m_bAllowEdit && !filledText && !number;
        EditItem(pClickArgs);
    } else {
        EditItem(nullptr);
        RemoveSelectedItemAll();
        SetSelectedItem(pClickArgs->pRow, item, FALSE, pClickArgs);
    }
    SetAnchor(row, index);
    m_pLastDragItem = item;
}

// Selects a cell for the keys. With Shift the cell anchor stays and the block is spanned anew:
// anchor (2, 3) and target (2, 4) leave items 3 and 4 of row 2 selected. Without Shift the target
// becomes selection and anchor.
void CTiReportControl::SelectItems2(int nRow, int nItemIndex, BOOL bUseShift)
{
    CXTPReportRecord* record = RecordAt(nRow);
    CXTPReportRecordItem* item = record ? record->GetItem(nItemIndex) : nullptr;
    if (!item)
        return;
    const BOOL shift = bUseShift && IsKeyDown(VK_SHIFT);
    CXTPReportRow* row = RowOf(record);
    RemoveSelectedItemAll();
    if (!shift)
        SetSelectedItem(row, item, FALSE);
    m_nRowBlockAnchor = m_nColumnBlockAnchor = -1;
    if (!shift && m_selectedItems.size() == 1)
        SetAnchor(nRow, nItemIndex);
    if (shift) {
        // Back on the cell picked singly, the range shrinks to that cell alone.
        if (item != m_pSelectItem) {
            SetSelectedBlock(nRow, nItemIndex);
        } else {
            RemoveSelectedItem(m_pSelectItem);
            SetSelectedItem(row, item, FALSE);
        }
    }
    if (m_selectedItems.empty() && !shift)
        SetAnchor(-1, -1);
    RedrawControl();
}

// Selects whole rows: a plain click takes one row, Shift spans from the row anchor and Ctrl
// toggles. Of the click only pRow is read, so the arrow keys can call this with nothing else
// filled in.
void CTiReportControl::SelectItemsRow(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    CXTPReportRecord* record = pClickArgs && pClickArgs->pRow ? pClickArgs->pRow->GetRecord() : nullptr;
    if (!record)
        return;
    EditItem(nullptr);
    const int row = record->GetIndex();
    if (!IsKeyDown(VK_CONTROL)) {
        RemoveSelectedItemAll();
        SetSelectedRowItems(row, TRUE);
    } else {
        // With no whole row selected yet, what is selected are cells or columns, which go before
        // rows are gathered.
        if (m_selectedRows.empty())
            RemoveSelectedItemAll();
        SetSelectedRowItems(row, FALSE);
    }
    // Whole rows have no anchor cell. SelectItems takes the missing anchor as the sign that a
    // Ctrl+click follows a row or column selection.
    SetAnchor(-1, -1);
    m_nColumnBlockAnchor = -1;
    if (m_selectedRows.empty()) {
        m_nRowBlockAnchor = -1;
    } else if (m_selectedRows.size() == 1) {
        // After a click without Ctrl the list holds just the clicked row, so Shift+click comes
        // through here. The anchor is not moved, and the next Shift+click spans from the same row.
        if (IsKeyDown(VK_SHIFT) && m_nRowBlockAnchor >= 0)
            SetSelectedBlockRow(row);
        else
            m_nRowBlockAnchor = row;
    } else if (IsKeyDown(VK_SHIFT)) {
        SetSelectedBlockRow(row);
    }
    RedrawControl();
}

// Runs as SelectItemsRow does, with the column list and the column anchor; the row anchor and the
// cell anchor are dropped.
void CTiReportControl::SelectItemsColumn(int nItemIndex)
{
    EditItem(nullptr);
    if (!IsKeyDown(VK_CONTROL)) {
        RemoveSelectedItemAll();
        SetSelectedColumnItems(nItemIndex, TRUE);
    } else {
        if (m_selectedColumns.empty())
            RemoveSelectedItemAll();
        SetSelectedColumnItems(nItemIndex, FALSE);
    }
    SetAnchor(-1, -1);
    m_nRowBlockAnchor = -1;
    if (m_selectedColumns.empty()) {
        m_nColumnBlockAnchor = -1;
    } else if (m_selectedColumns.size() == 1) {
        if (IsKeyDown(VK_SHIFT) && m_nColumnBlockAnchor >= 0)
            SetSelectedBlockColumn(nItemIndex);
        else
            m_nColumnBlockAnchor = nItemIndex;
    } else if (IsKeyDown(VK_SHIFT)) {
        SetSelectedBlockColumn(nItemIndex);
    }
    RedrawControl();
}

void CTiReportControl::SelectHeaderColumn(CPoint point)
{
    CXTPReportColumn* column = GetReportHeader()->HitTest(point);
    if (!column || !column->IsVisible())
        return;
    EditItem(nullptr);
    const int index = column->GetIndex();
    // The header of the first fixed column stands for the whole grid. A check-box column's header
    // switches its boxes instead of selecting the column.
    if (m_nFixedColumns > 0 && GetColumns()->IndexOf(column) == 0) {
        SelectItemsAllRows();
    } else if (CellTypeOf(index) == TIG_CELL_CHECKBOX) {
        m_bRowSelectMode = m_bColumnSelectMode = FALSE;
        ToggleCheckAllHeader(index);
    } else {
        m_bColumnSelectMode = TRUE;
        m_bRowSelectMode = FALSE;
        SelectItemsColumn(index);
    }
    RedrawControl();
}

// Rebuilds the block for each new item under the mouse. Moves within the last item end early,
// which saves the clearing and redrawing.
void CTiReportControl::SelectItemsOnMove(CXTPReportRow* pRow, CPoint point)
{
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = pRow ? pRow->HitTest(point, nullptr, &column) : nullptr;
    if (!item || item == m_pLastDragItem || !item->GetRecord())
        return;
    const int row = item->GetRecord()->GetIndex();
    RemoveSelectedItemAll();
    // Over a fixed column the drag selects whole rows from the row anchor, elsewhere cells from
    // the cell anchor. Where that anchor is missing, nothing is selected.
    if (column && GetColumns()->IndexOf(column) < m_nFixedColumns)
        SetSelectedBlockRow(row);
    else
        SetSelectedBlock(row, item->GetIndex());
    EnsureCellVisible(row, item->GetIndex());
    RedrawControl();
    m_pLastDragItem = item;
}

// The drag along the header: columns from the column anchor to the one under the mouse. The first
// fixed column is passed over, so the block stays as it was there.
void CTiReportControl::SelectColumnsOnMove(CPoint point)
{
    CXTPReportColumn* column = GetReportHeader()->HitTest(point);
    if (!column || column == m_pLastDragColumn || (m_nFixedColumns > 0 && GetColumns()->IndexOf(column) == 0))
        return;
    RemoveSelectedItemAll();
    SetSelectedBlockColumn(column->GetIndex());
    CXTPReportControl::EnsureVisible(column);
    RedrawControl();
    m_pLastDragColumn = column;
}

// The item added last is taken as the place the arrow keys move from. Both values are -1 when
// nothing is selected.
void CTiReportControl::SelectItemMove(int& nRow, int& nItemIndex)
{
    nRow = nItemIndex = -1;
    if (m_selectedItems.empty() || !m_selectedItems.back()->GetRecord())
        return;
    nRow = m_selectedItems.back()->GetRecord()->GetIndex();
    nItemIndex = m_selectedItems.back()->GetIndex();
}

void CTiReportControl::SelectItemMoveUp()
{
    int row, index;
    SelectItemMove(row, index);
    // The front entry is the row reached last: SelectItemsRow adds its row before the block. From
    // anchor 5, Shift+Down lists 6 and then 5, so the next step goes on from 6 to 7.
    if (m_bRowSelectMode && !m_selectedRows.empty())
        row = m_selectedRows.front();
    // Stops at the top row and also at -1, when nothing is selected.
    if (row < 1)
        return;
    if (m_bRowSelectMode) {
        XTP_REPORTRECORDITEM_CLICKARGS click;
        click.pRow = RowOfRecord(row - 1);
        SelectItemsRow(&click);
    } else {
        SelectItems2(row - 1, index, TRUE);
    }
    EnsureCellVisible(row - 1, index);
}

void CTiReportControl::SelectItemMoveDown()
{
    int row, index;
    SelectItemMove(row, index);
    if (m_bRowSelectMode && !m_selectedRows.empty())
        row = m_selectedRows.front();
    if (row < 0 || row >= GetRecords()->GetCount() - 1)
        return;
    if (m_bRowSelectMode) {
        XTP_REPORTRECORDITEM_CLICKARGS click;
        click.pRow = RowOfRecord(row + 1);
        SelectItemsRow(&click);
    } else {
        SelectItems2(row + 1, index, TRUE);
    }
    EnsureCellVisible(row + 1, index);
}

void CTiReportControl::SelectItemMoveLeft()
{
    if (m_bColumnSelectMode && !m_selectedColumns.empty()) {
        const int column = m_selectedColumns.front();
        // Stops before the fixed columns. The front entry is again the column reached last, as
        // with rows.
        if (column > m_nFixedColumns) {
            SelectItemsColumn(column - 1);
            EnsureCellVisible(0, column - 1);
        }
        return;
    }
    int row, index;
    SelectItemMove(row, index);
    if (row < 0 || index <= m_nFixedColumns)
        return;
    SelectItems2(row, index - 1, TRUE);
    EnsureCellVisible(row, index - 1);
}

void CTiReportControl::SelectItemMoveRight()
{
    const int count = GetColumns()->GetCount();
    if (m_bColumnSelectMode && !m_selectedColumns.empty()) {
        const int column = m_selectedColumns.front();
        if (column < count - 1) {
            SelectItemsColumn(column + 1);
            EnsureCellVisible(0, column + 1);
        }
        return;
    }
    int row, index;
    SelectItemMove(row, index);
    if (row < 0 || index >= count - 1)
        return;
    SelectItems2(row, index + 1, TRUE);
    EnsureCellVisible(row, index + 1);
}

// Steps cell by cell through the data cells, on to the next row at a row's end and around at the
// ends of the grid.
void CTiReportControl::SelectItemMoveNext(BOOL bBackwards)
{
    const int rows = GetRecords()->GetCount();
    if (rows == 0)
        return;
    const int lastItem = GetColumns()->GetCount() - 1;
    int row, index;
    SelectItemMove(row, index);
    if (row < 0) {
        // Tab starts at the first data cell, Shift+Tab at the last.
        row = bBackwards ? 0 : rows - 1;
        // The start is the opposite corner, because the step below still follows and wraps. With 3
        // rows, 4 columns and one fixed column, Tab starts at row 2, item 3; the step passes item
        // 3 and lands on row 0, item 1.
        index = bBackwards ? m_nFixedColumns : lastItem;
    }
    if (!bBackwards) {
        if (++index > lastItem) {
            index = 1;
            row = row + 1 >= rows ? 0 : row + 1;
        }
    } else if (index - 1 >= 1) {
        --index;
    } else {
        index = lastItem;
        row = row - 1 < 0 ? rows - 1 : row - 1;
    }
    // Shift is ignored here, since Shift+Tab would otherwise extend a block instead of stepping
    // back.
    SelectItems2(row, index, FALSE);
    if (CXTPReportColumn* column = GetColumns()->Find(index))
        CXTPReportControl::EnsureVisible(column);
}

void CTiReportControl::BeginEdit()
{
    CXTPReportRow* row = RowOfRecord(m_nAnchorRow);
    CXTPReportColumn* column = GetColumns()->Find(m_nAnchorColumn);
    if (!row || !column || !row->GetRecord())
        return;
    XTP_REPORTRECORDITEM_ARGS args(this, row, column);
    // The arguments are made from row and column; the item and its rectangle are filled in before
    // EditItem gets them.
    args.pItem = row->GetRecord()->GetItem(m_nAnchorColumn);
    args.rcItem = GetCellRect(row, column);
    EditItem(&args);
}
