// The kit list: per-row colours kept in step with the rows, the kit
// header and sorting by a column.
#include "lumuikit/controls/CXTPListCtrl.h"

// Keeps one colour entry per row by index beside a list window and lays a kit header over the
// list's own. CXTPListCtrl hands the list's reflected WM_NOTIFY messages to OnListNotify, which
// edits the entries on inserts and deletes and reads them back in custom draw. A sort sends no
// insert or delete, so SortList moves the entries itself through ReorderRowColors and then sets
// the arrow. The sort column and direction are stored apart from the header, so they can be set
// before the header is subclassed.
LUM_IMPLEMENT_DYNCREATE(CXTPListCtrl, CListCtrl)

CXTPListBase::CXTPListBase() = default;
CXTPListBase::~CXTPListBase() = default;

// Turning the colours off leaves the stored entries alone, so turning them on again brings the
// earlier colours back.
void CXTPListBase::EnableUserRowColor(BOOL bEnable)
{
    m_userRowColor = bEnable ? TRUE : FALSE;
    if (m_pListCtrl && m_pListCtrl->GetSafeHwnd()) {
        // Gives the rows already there default entries. With 5 rows and an empty vector, an insert
        // at 5 would lie past the end and get no entry in OnListNotify.
        if (m_userRowColor)
            m_rowColors.resize(static_cast<size_t>(std::max(m_pListCtrl->GetItemCount(), 0)));
        m_pListCtrl->Invalidate(FALSE);
    }
}

// Stores the colours even while row colours are off; they show only once EnableUserRowColor has
// turned them on.
BOOL CXTPListBase::SetRowColor(int iRow, COLORREF crText, COLORREF crBack)
{
    if (!m_pListCtrl || !m_pListCtrl->GetSafeHwnd() || iRow < 0 || iRow >= m_pListCtrl->GetItemCount())
        return FALSE;
    if (m_rowColors.size() < static_cast<size_t>(m_pListCtrl->GetItemCount()))
        m_rowColors.resize(static_cast<size_t>(m_pListCtrl->GetItemCount()));
    m_rowColors[static_cast<size_t>(iRow)] = RowColor{crText, crBack};
    m_pListCtrl->RedrawItems(iRow, iRow);
    return TRUE;
}

COLORREF CXTPListBase::GetRowTextColor(int iRow) const
{
    return iRow >= 0 && static_cast<size_t>(iRow) < m_rowColors.size() ? m_rowColors[static_cast<size_t>(iRow)].text
                                                                       : CLR_DEFAULT;
}

COLORREF CXTPListBase::GetRowBackColor(int iRow) const
{
    return iRow >= 0 && static_cast<size_t>(iRow) < m_rowColors.size() ? m_rowColors[static_cast<size_t>(iRow)].back
                                                                       : CLR_DEFAULT;
}

BOOL CXTPListBase::SubclassHeader(BOOL)
{
    if (!m_pListCtrl || !m_pListCtrl->GetSafeHwnd())
        return FALSE;
    const HWND header = reinterpret_cast<HWND>(m_pListCtrl->SendMessage(LVM_GETHEADER));
    if (!header)
        return FALSE;
    // A second call finds the header already attached and must stop here, or the lookup below
    // would find m_kitHeader itself and detach it.
    if (m_kitHeader.GetSafeHwnd() == header)
        return TRUE;
    // The list's own wrapper of its header lets the window go to ours.
    if (CWnd* known = CWnd::FromHandlePermanent(header))
        known->UnsubclassWindow();
    if (!m_kitHeader.SubclassWindow(header))
        return FALSE;
    // Shows a sort that was remembered before the header was attached.
    m_kitHeader.SetSortImage(m_sortColumn, m_sortAscending);
    return TRUE;
}

CXTPHeaderCtrl* CXTPListBase::GetKitHeaderCtrl()
{
    return m_kitHeader.GetSafeHwnd() ? &m_kitHeader : nullptr;
}

void CXTPListBase::SetSortImage(int iSortCol, BOOL bSortAsc)
{
    m_sortColumn = iSortCol < 0 ? -1 : iSortCol;
    m_sortAscending = bSortAsc ? TRUE : FALSE;
    if (m_kitHeader.GetSafeHwnd())
        m_kitHeader.SetSortImage(m_sortColumn, m_sortAscending);
}

int CXTPListBase::GetSortedCol(BOOL* pbSortAsc) const
{
    if (pbSortAsc)
        *pbSortAsc = m_sortAscending;
    return m_sortColumn;
}

// A failed sort returns before the colours or the arrow change, so both still match the rows as
// they stand.
BOOL CXTPListBase::SortList(int nCol, BOOL bAscending, XTPSortType eType)
{
    CXTPSortClass sorter(m_pListCtrl, nCol);
    if (!sorter.Sort(bAscending, eType))
        return FALSE;
    ReorderRowColors(sorter.GetOrder());
    SetSortImage(nCol, bAscending);
    return TRUE;
}

// With order {2, 0, 1}, colours {A, B, C} become {C, A, B}. A row with no entry yet leaves the
// default colours at its new place.
void CXTPListBase::ReorderRowColors(const std::vector<int>& order)
{
    if (m_rowColors.empty())
        return;
    std::vector<RowColor> moved(order.size());
    for (size_t place = 0; place < order.size(); ++place)
        if (static_cast<size_t>(order[place]) < m_rowColors.size())
            moved[place] = m_rowColors[static_cast<size_t>(order[place])];
    m_rowColors = std::move(moved);
}

// Returning FALSE lets the notification go on to the base class; TRUE makes *pResult the answer.
// The row bookkeeping therefore returns FALSE.
BOOL CXTPListBase::OnListNotify(NMHDR* pHeader, LRESULT* pResult)
{
    switch (pHeader->code) {
    case LVN_INSERTITEM: {
        const int at = reinterpret_cast<NMLISTVIEW*>(pHeader)->iItem;
        // Skipped while no colours are in use, so the vector stays empty. An index equal to the
        // size appends; a smaller one pushes the later entries down with their rows.
        if (!m_rowColors.empty() || m_userRowColor)
            if (at >= 0 && static_cast<size_t>(at) <= m_rowColors.size())
                m_rowColors.insert(m_rowColors.begin() + at, RowColor{});
        return FALSE;
    }
    case LVN_DELETEITEM: {
        const int at = reinterpret_cast<NMLISTVIEW*>(pHeader)->iItem;
        if (at >= 0 && static_cast<size_t>(at) < m_rowColors.size())
            m_rowColors.erase(m_rowColors.begin() + at);
        return FALSE;
    }
    // Any LVN_DELETEITEM that follows for the single rows finds no entry and changes nothing.
    case LVN_DELETEALLITEMS: m_rowColors.clear(); return FALSE;
    case NM_CUSTOMDRAW: {
        if (!m_userRowColor)
            return FALSE;
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pHeader);
        // The control sends the per-item stage below only if this first stage asks for it.
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
            *pResult = CDRF_NOTIFYITEMDRAW;
            return TRUE;
        }
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            const int row = static_cast<int>(draw->nmcd.dwItemSpec);
            // CLR_DEFAULT leaves the colour the control has already put in the structure.
            if (GetRowTextColor(row) != CLR_DEFAULT)
                draw->clrText = GetRowTextColor(row);
            if (GetRowBackColor(row) != CLR_DEFAULT)
                draw->clrTextBk = GetRowBackColor(row);
            *pResult = CDRF_DODEFAULT;
            return TRUE;
        }
        return FALSE;
    }
    default: return FALSE;
    }
}

CXTPListCtrl::CXTPListCtrl()
{
    // The base's methods reach the window through this pointer; those that need a window also
    // check its handle, as none exists yet here.
    m_pListCtrl = this;
}

CXTPListCtrl::~CXTPListCtrl() = default;

BOOL CXTPListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT answer = 0;
        // OnListNotify casts by the code alone, so only the list's own notifications may pass. The
        // header's NM_CUSTOMDRAW, for one, carries a different structure.
        if (header->hwndFrom == m_hWnd && OnListNotify(header, &answer)) {
            if (pResult)
                *pResult = answer;
            return TRUE;
        }
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}
