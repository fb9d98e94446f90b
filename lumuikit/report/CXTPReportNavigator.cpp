// Keyboard movement of the report's focus.
#include "lumuikit/report/CXTPReportNavigator.h"

#include "lumuikit/report/CXTPReportControl.h"

#include <algorithm>

// Turns keyboard moves into focus changes on the report control. The row moves work out a target
// index and hand it to MoveToRow, which clamps it, so callers may pass an index past either end.
// Sideways moves ask the control for the next focusable column, and BeginEdit picks a cell and
// passes it to EditItem. The navigator keeps no position of its own: the focused row, focused
// column and top row are read from the control on each call.
void CXTPReportNavigator::MoveToRow(int nRowIndex, BOOL bShiftKey, BOOL bControlKey)
{
    CXTPReportRows* rows = m_pControl->GetRows();
    // An empty report must leave here: the clamp below would get an upper bound of -1, under its
    // lower bound of 0.
    if (rows->GetCount() == 0)
        return;
    CXTPReportRow* row = rows->GetAt(std::clamp(nRowIndex, 0, rows->GetCount() - 1));
    // Called while the old row still has the focus.
    m_pControl->EditItem(nullptr);
    m_pControl->SetFocusedRow(row, bShiftKey, bControlKey);
}

void CXTPReportNavigator::MoveDown(BOOL bShiftKey, BOOL bControlKey)
{
    CXTPReportRow* focused = m_pControl->GetFocusedRow();
    MoveToRow(focused ? focused->GetIndex() + 1 : 0, bShiftKey, bControlKey);
}

void CXTPReportNavigator::MoveUp(BOOL bShiftKey, BOOL bControlKey)
{
    CXTPReportRow* focused = m_pControl->GetFocusedRow();
    MoveToRow(focused ? focused->GetIndex() - 1 : 0, bShiftKey, bControlKey);
}

void CXTPReportNavigator::MovePageDown(BOOL bShiftKey, BOOL bControlKey)
{
    // The index is read before the scroll and both move by one page. With a page of 20, top row 0
    // and focus on row 5, the top goes to 20 and the focus to 25.
    CXTPReportRow* focused = m_pControl->GetFocusedRow();
    const int page = m_pControl->GetReportAreaRows();
    const int index = focused ? focused->GetIndex() : 0;
    m_pControl->SetTopRow(m_pControl->GetTopRowIndex() + page);
    MoveToRow(index + page, bShiftKey, bControlKey);
}

void CXTPReportNavigator::MovePageUp(BOOL bShiftKey, BOOL bControlKey)
{
    CXTPReportRow* focused = m_pControl->GetFocusedRow();
    const int page = m_pControl->GetReportAreaRows();
    const int index = focused ? focused->GetIndex() : 0;
    m_pControl->SetTopRow(m_pControl->GetTopRowIndex() - page);
    // May be negative: row 5 less a page of 20 gives -15, which MoveToRow turns into row 0.
    MoveToRow(index - page, bShiftKey, bControlKey);
}

void CXTPReportNavigator::MoveFirstRow(BOOL bShiftKey, BOOL bControlKey)
{
    MoveToRow(0, bShiftKey, bControlKey);
}

void CXTPReportNavigator::MoveLastRow(BOOL bShiftKey, BOOL bControlKey)
{
    MoveToRow(m_pControl->GetRows()->GetCount() - 1, bShiftKey, bControlKey);
}

void CXTPReportNavigator::MoveLeft(BOOL, BOOL)
{
    CXTPReportColumns* columns = m_pControl->GetColumns();
    const int at = columns->IndexOf(m_pControl->GetFocusedColumn());
    // No focusable column on that side answers null, and the focus stays where it is.
    if (CXTPReportColumn* column = m_pControl->GetNextFocusableColumn(m_pControl->GetFocusedRow(), at, -1))
        m_pControl->SetFocusedColumn(column);
}

void CXTPReportNavigator::MoveRight(BOOL, BOOL)
{
    CXTPReportColumns* columns = m_pControl->GetColumns();
    const int at = columns->IndexOf(m_pControl->GetFocusedColumn());
    if (CXTPReportColumn* column = m_pControl->GetNextFocusableColumn(m_pControl->GetFocusedRow(), at, 1))
        m_pControl->SetFocusedColumn(column);
}

void CXTPReportNavigator::BeginEdit()
{
    CXTPReportRow* row = m_pControl->GetFocusedRow();
    if (!row || !m_pControl->IsAllowEdit())
        return;
    CXTPReportColumn* column = m_pControl->GetFocusedColumn();
    // Without a focused cell: the row's first editable one.
    CXTPReportColumns* columns = m_pControl->GetColumns();
    // The loop runs only while no column is set, so a focused column is kept as it is, without the
    // visible and editable tests made here.
    for (int i = 0; !column && i < columns->GetCount(); ++i) {
        CXTPReportRecordItem* item = row->GetRecord() ? row->GetRecord()->GetItem(columns->GetAt(i)) : nullptr;
        if (columns->GetAt(i)->IsVisible() && item && item->IsEditable())
            column = columns->GetAt(i);
    }
    if (!column)
        return;
    XTP_REPORTRECORDITEM_ARGS args(m_pControl, row, column);
    m_pControl->EditItem(&args);
}
