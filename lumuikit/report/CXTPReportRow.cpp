// Rows, row lists and the selected rows.
#include "lumuikit/report/CXTPReportRow.h"

#include "lumuikit/report/CXTPReportControl.h"

#include <algorithm>

// Ties a row to its control and record, and keeps the list of selected rows. A row does little
// itself: expansion, geometry and selection go through the control, and a row without one ignores
// those requests or answers with an empty result. Selection is stored twice, as a flag in the row
// and as an entry in the selected list, and the list's methods change both together. Changes to
// the selection also set a shared changed flag.
BOOL CXTPReportRow::HasChildren() const
{
    return m_pRecord && m_pRecord->HasChildren();
}

void CXTPReportRow::SetExpanded(BOOL expanded)
{
    if (m_pControl)
        m_pControl->ExpandRow(this, expanded);
}

void CXTPReportRow::SetSelected(BOOL selected)
{
    if (!m_pControl)
        return;
    if (selected)
        m_pControl->GetSelectedRows()->Add(this);
    else
        m_pControl->GetSelectedRows()->Remove(this);
}

BOOL CXTPReportRow::IsFocused() const
{
    return m_pControl && m_pControl->GetFocusedRow() == this;
}

CRect CXTPReportRow::GetRect() const
{
    return m_pControl && m_nIndex >= 0 ? m_pControl->GetRowRect(m_nIndex) : CRect();
}

CXTPReportRecordItem* CXTPReportRow::HitTest(CPoint point, CRect* pRectItem, CXTPReportColumn** ppColumn) const
{
    // Cleared before any early return, so a miss leaves a null column; the rectangle is written
    // only once a column is found.
    if (ppColumn)
        *ppColumn = nullptr;
    if (!m_pControl || !m_pRecord)
        return nullptr;
    // Only the x coordinate is used, since the row is already given by this object.
    CXTPReportColumn* column = m_pControl->ColumnAt(point.x);
    if (!column)
        return nullptr;
    if (ppColumn)
        *ppColumn = column;
    if (pRectItem)
        *pRectItem = m_pControl->GetCellRect(this, column);
    // The item may be null although the column and rectangle were filled in, so callers test the
    // result itself.
    return m_pRecord->GetItem(column);
}

CRect CXTPReportRow::GetItemRect(CXTPReportRecordItem* pItem) const
{
    if (!m_pControl || !pItem)
        return CRect();
    CXTPReportColumn* column = m_pControl->GetColumns()->Find(pItem->GetIndex());
    return column ? m_pControl->GetCellRect(this, column) : CRect();
}

void CXTPReportRow::OnDblClick(CPoint point)
{
    if (!m_pControl || !m_pRecord)
        return;
    CXTPReportColumn* column = nullptr;
    CRect cell;
    CXTPReportRecordItem* item = HitTest(point, &cell, &column);
    // A parent row toggles only when the double click cannot lead to an edit; over an editable
    // cell in a control that allows editing, the click goes on to the item instead.
    if (HasChildren() && (!item || !m_pControl->IsAllowEdit() || !item->IsEditable())) {
        SetExpanded(!IsExpanded());
        return;
    }
    if (!item || !m_pControl->IsAllowEdit())
        return;
    XTP_REPORTRECORDITEM_CLICKARGS click;
    click.pControl = m_pControl;
    click.pRow = this;
    click.pColumn = column;
    click.pItem = item;
    click.rcItem = cell;
    click.ptClient = point;
    item->OnDblClick(&click);
}

void CXTPReportRow::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                   XTP_REPORTRECORDITEM_METRICS* pMetrics) const
{
    if (!pDrawArgs || !pMetrics || !m_pControl)
        return;
    CXTPReportPaintManager* paint = m_pControl->GetPaintManager();
    CXTPReportRecordItem* item = pDrawArgs->pItem;
    pMetrics->pFont = paint->GetTextFont();
    pMetrics->clrForeground = m_bSelected ? paint->m_clrHighlightText : paint->m_clrWindowText;
    pMetrics->clrBackground = static_cast<COLORREF>(-1);
    // An alignment of 0 or more on the item wins, even 0; with -1 on the item and 2 on the column
    // the result is 2, and without a column it is 0.
    pMetrics->nColumnAlignment = item && item->GetAlignment() >= 0
                                     ? item->GetAlignment()
                                     : (pDrawArgs->pColumn ? pDrawArgs->pColumn->GetAlignment() : 0);
    // Called last so that the item can override the defaults set above.
    if (item)
        item->GetItemMetrics(pDrawArgs, pMetrics);
}

CXTPReportRow* CXTPReportRows::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_rows[static_cast<size_t>(index)];
}

CXTPReportRow* CXTPReportRows::Find(const CXTPReportRecord* pRecord) const
{
    for (CXTPReportRow* row : m_rows)
        if (row->GetRecord() == pRecord)
            return row;
    return nullptr;
}

CXTPReportRow* CXTPReportRows::HitTest(CPoint point) const
{
    if (m_rows.empty())
        return nullptr;
    // The list reaches the control through its first row, which is why an empty list returns
    // early.
    return m_rows.front()->GetControl()->HitTest(point);
}

// ---- selected rows ----

CXTPReportRow* CXTPReportSelectedRows::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_rows[static_cast<size_t>(index)];
}

void CXTPReportSelectedRows::Add(CXTPReportRow* pRow)
{
    // The row's flag stands in for a search of the list, so adding a selected row again makes no
    // duplicate.
    if (!pRow || pRow->m_bSelected)
        return;
    pRow->m_bSelected = true;
    m_rows.push_back(pRow);
    m_bChanged = true;
    if (m_pControl)
        m_pControl->RedrawControl();
}

void CXTPReportSelectedRows::Forget(CXTPReportRow* pRow)
{
    // Needs a non-null row. Unlike Remove, this does not redraw, so a caller that wants the change
    // shown must do that itself.
    if (!pRow->m_bSelected)
        return;
    pRow->m_bSelected = false;
    std::erase(m_rows, pRow);
    m_bChanged = true;
}

void CXTPReportSelectedRows::Remove(CXTPReportRow* pRow)
{
    if (!pRow || !pRow->m_bSelected)
        return;
    Forget(pRow);
    if (m_pControl)
        m_pControl->RedrawControl();
}

void CXTPReportSelectedRows::Invert(CXTPReportRow* pRow)
{
    if (Contains(pRow))
        Remove(pRow);
    else
        Add(pRow);
}

void CXTPReportSelectedRows::Select(CXTPReportRow* pRow)
{
    // Selecting the sole selected row again neither sets the changed flag nor redraws.
    if (pRow && m_rows.size() == 1 && m_rows.front() == pRow)
        return;
    Clear();
    // Add ignores null, so selecting null just empties the selection.
    Add(pRow);
}

void CXTPReportSelectedRows::Clear()
{
    if (m_rows.empty())
        return;
    // Flags are reset while the list still names the rows; a flag left set would make a later Add
    // skip that row.
    for (CXTPReportRow* row : m_rows)
        row->m_bSelected = false;
    m_rows.clear();
    m_bChanged = true;
    if (m_pControl)
        m_pControl->RedrawControl();
}
