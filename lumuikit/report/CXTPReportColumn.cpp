// Columns and their collection.
#include "lumuikit/report/CXTPReportColumn.h"

#include "lumuikit/report/CXTPReportControl.h"

#include <algorithm>

// A null caption becomes an empty one and a negative width becomes 0. The minimum width is not
// applied here, only in SetWidth.
CXTPReportColumn::CXTPReportColumn(int nItemIndex, LPCWSTR caption, int nWidth, BOOL bAutoSize, int nIconID,
                                   BOOL bSortable, BOOL bVisible)
    : m_strCaption(caption ? caption : u""),
      m_nItemIndex(nItemIndex),
      m_nWidth(std::max(nWidth, 0)),
      m_nIconID(nIconID),
      m_bAutoSize(bAutoSize != FALSE),
      m_bSortable(bSortable != FALSE),
      m_bVisible(bVisible != FALSE)
{
}

CXTPReportColumn::~CXTPReportColumn() = default;

// Returns the width before the call, not the one stored, which may be larger than asked for
// because of m_nMinWidth.
int CXTPReportColumn::SetWidth(int width)
{
    const int old = m_nWidth;
    m_nWidth = std::max(width, m_nMinWidth);
    if (CXTPReportControl* control = GetControl())
        control->LayoutColumns();
    return old;
}

void CXTPReportColumn::SetVisible(BOOL visible)
{
    m_bVisible = visible != FALSE;
    if (CXTPReportControl* control = GetControl())
        control->AdjustScrollBars();
}

void CXTPReportColumn::SetTreeColumn(BOOL tree)
{
    // One tree column: the others give it up.
    if (tree && m_pColumns)
        for (int i = 0; i < m_pColumns->GetCount(); ++i)
            m_pColumns->GetAt(i)->m_bTreeColumn = false;
    // The loop above also cleared this column's own flag, so the assignment has to come last.
    m_bTreeColumn = tree != FALSE;
}

// Null while the column is in no collection or the collection has no control; the setters then
// just store their value.
CXTPReportControl* CXTPReportColumn::GetControl() const
{
    return m_pColumns ? m_pColumns->GetControl() : nullptr;
}

CXTPReportColumns::CXTPReportColumns(CXTPReportControl* pControl) : m_pControl(pControl) {}

CXTPReportColumns::~CXTPReportColumns()
{
    Clear();
}

CXTPReportColumn* CXTPReportColumns::GetAt(int position) const
{
    if (position < 0 || position >= GetCount())
        return nullptr;
    return m_columns[static_cast<size_t>(position)];
}

// Searches by the number given at construction, not by position, so moving columns does not change
// the result.
CXTPReportColumn* CXTPReportColumns::Find(int nItemIndex) const
{
    for (CXTPReportColumn* column : m_columns)
        if (column->GetItemIndex() == nItemIndex)
            return column;
    return nullptr;
}

CXTPReportColumn* CXTPReportColumns::Find(LPCWSTR caption) const
{
    for (CXTPReportColumn* column : m_columns)
        if (column->GetCaption().CompareNoCase(caption ? caption : u"") == 0)
            return column;
    return nullptr;
}

int CXTPReportColumns::IndexOf(const CXTPReportColumn* pColumn) const
{
    const auto found = std::find(m_columns.begin(), m_columns.end(), pColumn);
    return found == m_columns.end() ? -1 : static_cast<int>(found - m_columns.begin());
}

CXTPReportColumn* CXTPReportColumns::Add(CXTPReportColumn* pColumn)
{
    InsertAt(GetCount(), pColumn);
    return pColumn;
}

// The collection takes ownership: Remove and Clear delete the column. A position out of range is
// clamped, so -1 inserts at the front and 9 among three columns appends.
void CXTPReportColumns::InsertAt(int position, CXTPReportColumn* pColumn)
{
    if (!pColumn)
        return;
    position = std::clamp(position, 0, GetCount());
    pColumn->m_pColumns = this;
    m_columns.insert(m_columns.begin() + position, pColumn);
    // The flag may have been set before the column joined, when there were no others to clear, so
    // the setter runs again now that m_pColumns is set.
    if (pColumn->m_bTreeColumn)
        pColumn->SetTreeColumn(TRUE);
}

// Deletes the column as well, so the caller's pointer is dead after TRUE. The sort column is
// dropped and the edit ended before the delete, and the scroll bars are adjusted once the column
// is gone.
BOOL CXTPReportColumns::Remove(CXTPReportColumn* pColumn)
{
    const int position = IndexOf(pColumn);
    if (position < 0)
        return FALSE;
    m_columns.erase(m_columns.begin() + position);
    if (m_pSortColumn == pColumn)
        m_pSortColumn = nullptr;
    if (m_pControl)
        m_pControl->EditItem(nullptr);
    delete pColumn;
    if (m_pControl)
        m_pControl->AdjustScrollBars();
    return TRUE;
}

BOOL CXTPReportColumns::ChangeColumnOrder(int position, CXTPReportColumn* pColumn)
{
    const int from = IndexOf(pColumn);
    if (from < 0)
        return FALSE;
    // The position is the final index, counted after the column is taken out: moving A to 2 in A B
    // C D gives B C A D.
    position = std::clamp(position, 0, GetCount() - 1);
    m_columns.erase(m_columns.begin() + from);
    m_columns.insert(m_columns.begin() + position, pColumn);
    if (m_pControl) {
        m_pControl->EditItem(nullptr);
        m_pControl->AdjustScrollBars();
        m_pControl->RedrawControl();
    }
    return TRUE;
}

// Ends an edit only if there are columns to delete. Unlike Remove it does not adjust the scroll
// bars.
void CXTPReportColumns::Clear()
{
    if (m_pControl && !m_columns.empty())
        m_pControl->EditItem(nullptr);
    for (CXTPReportColumn* column : m_columns)
        delete column;
    m_columns.clear();
    m_pSortColumn = nullptr;
}

int CXTPReportColumns::GetVisibleColumnsCount() const
{
    return static_cast<int>(std::count_if(m_columns.begin(), m_columns.end(),
                                          [](const CXTPReportColumn* column) { return column->IsVisible(); }));
}

CXTPReportColumn* CXTPReportColumns::GetVisibleAt(int n) const
{
    // n counts down on visible columns only, since && skips the decrement for hidden ones. With A
    // visible, B hidden and C visible, n = 1 gives C.
    for (CXTPReportColumn* column : m_columns)
        if (column->IsVisible() && n-- == 0)
            return column;
    return nullptr;
}

CXTPReportColumn* CXTPReportColumns::GetTreeColumn() const
{
    for (CXTPReportColumn* column : m_columns)
        if (column->IsTreeColumn())
            return column;
    return nullptr;
}

// Null clears the sort column; a column from outside this collection is ignored and the old choice
// stays. Only the column is recorded here, no rows are sorted.
void CXTPReportColumns::SetSortColumn(CXTPReportColumn* pColumn, BOOL bIncreasing)
{
    if (pColumn && IndexOf(pColumn) < 0)
        return;
    m_pSortColumn = pColumn;
    if (pColumn)
        pColumn->SetSortIncreasing(bIncreasing);
}
