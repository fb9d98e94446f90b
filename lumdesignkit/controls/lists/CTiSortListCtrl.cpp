// CTiSortListCtrl (CTiSortListCtrl.h).
#include "lumdesignkit/controls/lists/CTiSortListCtrl.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/controls/CHeaderCtrl.h"

// Sorts the rows by one column's text and shows the direction in the header. A header click
// reaches OnColumnClick, which passes the column to SortColumn; that settles column and direction
// before SortItems, because CompareRows reads both from the control. InitControl has to run once
// the window exists, or the header has no arrows to show.
LUM_IMPLEMENT_DYNAMIC(CTiSortListCtrl, CListCtrl)

LUM_BEGIN_MESSAGE_MAP(CTiSortListCtrl, CListCtrl)
    LUM_ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, OnColumnClick)
LUM_END_MESSAGE_MAP()

void CTiSortListCtrl::InitControl()
{
    if (m_headerImages.GetSafeHandle() == nullptr)
        MakeIcon(m_headerImages, IDB_TI_SORT_ARROWS, CLR_NONE, 7, 4);
    if (CHeaderCtrl* header = GetHeaderCtrl())
        header->SetImageList(&m_headerImages);
}

// The sort callback gets only item data, so the row is searched by it and the first match is used.
// No match gives an empty text, which sorts last.
CString CTiSortListCtrl::SortText(LPARAM itemData) const
{
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = itemData;
    const int row = FindItem(&find);
    return row >= 0 ? GetItemText(row, m_nSortColumn) : CString();
}

int CTiSortListCtrl::CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const auto* list = reinterpret_cast<const CTiSortListCtrl*>(lParamSort);
    const CString first = list->SortText(lParam1);
    const CString second = list->SortText(lParam2);
    // Empty texts go after the others in both directions.
    if (first.IsEmpty() || second.IsEmpty())
        return first.IsEmpty() == second.IsEmpty() ? 0 : (first.IsEmpty() ? 1 : -1);
    // Descending swaps the operands; the empty texts were settled above, so the swap does not
    // reach them.
    return list->m_bAscending ? first.CompareNoCase(second) : second.CompareNoCase(first);
}

void CTiSortListCtrl::SortColumn(int nColumn)
{
    if (nColumn < 0)
        return;
    const int previous = m_nSortColumn;
    // Starting at -1 and ascending, column 2 sorts ascending, column 2 again descending, and
    // column 0 after that still descending.
    if (nColumn == previous)
        m_bAscending = !m_bAscending;
    else
        m_nSortColumn = nColumn;
    SortItems(&CTiSortListCtrl::CompareRows, reinterpret_cast<DWORD_PTR>(this));

    CHeaderCtrl* header = GetHeaderCtrl();
    if (header == nullptr)
        return;
    HDITEMW item{};
    // Takes the arrow off the column sorted before. The range test covers the initial -1 and a
    // column that has since been removed.
    if (previous != nColumn && previous >= 0 && previous < header->GetItemCount()) {
        item.mask = HDI_FORMAT;
        item.fmt = HDF_LEFT | HDF_STRING;
        header->SetItem(previous, &item);
    }
    item.mask = HDI_FORMAT | HDI_IMAGE;
    item.fmt = HDF_STRING | HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
    item.iImage = m_bAscending ? 0 : 1;
    header->SetItem(nColumn, &item);
}

BOOL CTiSortListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    SortColumn(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    if (pResult != nullptr)
        *pResult = 0;
    return FALSE;  // the parent hears the click too
}
