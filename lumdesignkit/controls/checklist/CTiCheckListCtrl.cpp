// CTiCheckListCtrl (CTiCheckListCtrl.h).
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/controls/CHeaderCtrl.h"
#include "lummfc/window/CPaintDC.h"

// Keeps tick boxes on list rows in step with one summary box in the header. Clicks and the Space
// key end in SetCheck for the rows concerned, and Notify tells the parent about them. The summary
// is cached in m_nCheckAll, which decides what the next press on the header box does, so code that
// changes ticks by another route has to call RefreshState. InitControl gives the rows their boxes;
// SetUseCheckAllButton can work only once the list has a column.
LUM_IMPLEMENT_DYNCREATE(CTiCheckListCtrl, CXTPListCtrl)

LUM_BEGIN_MESSAGE_MAP(CTiCheckListCtrl, CXTPListCtrl)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

CTiCheckListCtrl::CTiCheckListCtrl()
{
    // The controls are later handed these lists by address, so they are members that live as long
    // as the list object.
    MakeIcon(m_imgHeader, IDB_TI_CHECK_STATES, CLR_NONE, kBoxSize, kBoxSize);
    MakeIcon(m_imgRows, IDB_TI_CHECK_ROWS, CLR_NONE, kBoxSize, kBoxSize);
}

CTiCheckListCtrl::~CTiCheckListCtrl() = default;

void CTiCheckListCtrl::InitControl(BOOL bCheckAllHeader)
{
    m_bCheckAllHeader = bCheckAllHeader;
    if (m_imgRows.GetSafeHandle())
        SetImageList(&m_imgRows, LVSIL_STATE);
}

// Call after the first column is inserted; without one it returns FALSE and sets nothing.
BOOL CTiCheckListCtrl::SetUseCheckAllButton()
{
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header || header->GetItemCount() == 0)
        return FALSE;
    header->SetImageList(&m_imgHeader);
    RefreshState();
    return TRUE;
}

// Compares the ticked rows with the rows counted: 1 of 3 gives kSomeTicked, 0 of 3 kNoneTicked.
// When no row is counted, 0 equals 0 and the answer is kAllTicked, so callers that skip a row must
// handle a list of one themselves.
int CTiCheckListCtrl::GetNowCheckState(int nSkipRow) const
{
    int counted = 0;
    int ticked = 0;
    for (int row = 0; row < GetItemCount(); ++row) {
        if (row == nSkipRow)
            continue;
        ++counted;
        ticked += GetCheck(row) ? 1 : 0;
    }
    if (ticked == counted)
        return kAllTicked;
    return ticked == 0 ? kNoneTicked : kSomeTicked;
}

void CTiCheckListCtrl::ShowCheckAllState()
{
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header || header->GetItemCount() == 0)
        return;
    HDITEMW item{};
    item.mask = HDI_IMAGE | HDI_FORMAT;
    // Read first so that the column's present format, such as its alignment, survives the flags
    // added below.
    header->GetItem(0, &item);
    item.mask = HDI_IMAGE | HDI_FORMAT;
    item.iImage = m_nCheckAll;
    item.fmt |= HDF_STRING | HDF_IMAGE;
    header->SetItem(0, &item);
}

void CTiCheckListCtrl::RefreshState()
{
    m_nCheckAll = GetNowCheckState();
    ShowCheckAllState();
}

void CTiCheckListCtrl::Notify(int nRow, BOOL bTicked)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_CHECKLIST_CHANGED, bTicked ? 1 : 0, nRow);
}

// Flips nRow and gives its new tick to the other selected rows, rather than flipping each one. A
// negative row changes nothing. The notices go out before m_nCheckAll is updated, so a parent that
// reads GetCheckAllState while handling one still gets the earlier state.
void CTiCheckListCtrl::ChangeCheckState(int nRow)
{
    if (nRow < 0)
        return;
    const BOOL tick = !GetCheck(nRow);
    SetCheck(nRow, tick);
    Notify(nRow, tick);
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        if (row != nRow && GetCheck(row) != tick) {
            SetCheck(row, tick);
            Notify(row, tick);
        }
    // A single row has no others to compare with, so the state comes from the tick itself: FALSE +
    // 1 is kNoneTicked, TRUE + 1 is kAllTicked.
    if (GetItemCount() < 2) {
        m_nCheckAll = tick + 1;
    } else {
        // nRow is left out because its tick is known. If it was just ticked and the others are all
        // ticked, the result is kAllTicked; if one of them is not, it is kSomeTicked.
        const int others = GetNowCheckState(nRow);
        const int wanted = tick ? kAllTicked : kNoneTicked;
        m_nCheckAll = others == wanted ? wanted : kSomeTicked;
    }
    ShowCheckAllState();
}

void CTiCheckListCtrl::CheckAll(BOOL bTick)
{
    // Set before the loop, so a parent handling the notices already reads the final state. Rows
    // that have the wanted tick are skipped and send no notice.
    m_nCheckAll = bTick ? kAllTicked : kNoneTicked;
    ShowCheckAllState();
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetCheck(row) != bTick) {
            SetCheck(row, bTick);
            Notify(row, bTick);
        }
}

void CTiCheckListCtrl::SetCheckAll()
{
    // From a mixed state this ticks the remaining rows; only a full list is cleared.
    CheckAll(m_nCheckAll != kAllTicked);
}

BOOL CTiCheckListCtrl::ToggleCheck()
{
    // With no row selected this passes -1, and the returned state is the unchanged one.
    ChangeCheckState(FirstSelectedRow());
    return m_nCheckAll == kAllTicked;
}

BOOL CTiCheckListCtrl::ToggleCheckAll()
{
    SetCheckAll();
    return m_nCheckAll == kAllTicked;
}

void CTiCheckListCtrl::SelectItem(int nRow, BOOL bExclusive)
{
    if (bExclusive)
        for (int row = 0; row < GetItemCount(); ++row)
            SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(nRow, FALSE);
}

void CTiCheckListCtrl::ClickRule(CPoint point, BOOL bDoubleClick)
{
    UINT flags = 0;
    const int row = HitTest(point, &flags);
    if (row >= 0 && (flags & LVHT_ONITEMSTATEICON)) {
        Notify(row, GetCheck(row));
        if (!(GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
            SelectItem(row, TRUE);
        // The first selected row sets the new tick, not the clicked one. With row 2 ticked and row
        // 5 not, both selected, a click on row 5's box unticks row 2 and leaves row 5 as it is.
        ChangeCheckState(FirstSelectedRow());
    } else if (bDoubleClick && m_bDblClkSelect && row >= 0) {
        // A double click on no row flips nothing (row -1 would mean every row).
        const BOOL tick = !GetCheck(row);
        SetCheck(row, tick);
        Notify(row, tick);
    } else {
        return;
    }
    // Recounts all rows, since the double-click branch above changes a tick without touching
    // m_nCheckAll.
    RefreshState();
}

BOOL CTiCheckListCtrl::OnStateIcon(CPoint point) const
{
    UINT flags = 0;
    return HitTest(point, &flags) >= 0 && (flags & LVHT_ONITEMSTATEICON);
}

void CTiCheckListCtrl::OnLButtonDown(UINT, CPoint point)
{
    // A press on a box keeps the selection, so the tick reaches every
    // selected row; elsewhere the list selects as it does.
    if (OnStateIcon(point))
        SetFocus();
    else
        Default();
    ClickRule(point, FALSE);
}

void CTiCheckListCtrl::OnRButtonDown(UINT, CPoint point)
{
    if (OnStateIcon(point))
        SetFocus();
    else
        Default();
    ClickRule(point, FALSE);
}

void CTiCheckListCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    Default();
    ClickRule(point, TRUE);
}

void CTiCheckListCtrl::OnPaint()
{
    // The control's own painting validates the update region, so the lines are drawn through a
    // client DC; a paint DC opened now would be clipped to nothing.
    Default();
    CClientDC dc(this);
    DrawGridLines(&dc);
}

void CTiCheckListCtrl::DrawGridLines(CDC* pDC)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    const int columns = header ? header->GetItemCount() : 0;
    const int rows = GetItemCount();
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT || columns == 0 || rows == 0)
        return;
    CRect client;
    GetClientRect(&client);
    CRect headerRect;
    header->GetWindowRect(&headerRect);
    ScreenToClient(&headerRect);
    CRect lastRow;
    GetItemRect(rows - 1, &lastRow, LVIR_BOUNDS);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const int top = headerRect.bottom;
    const int height = lastRow.bottom - top;
    // The columns' edges, the left one first, up to the client's right.
    int x = -GetScrollPos(SB_HORZ);
    // Scrolled by 30 with columns of 100 and 50, the lines fall at -30, 70 and 120.
    pDC->FillSolidRect(x, top, 1, height, face);
    int total = 0;
    for (int column = 0; column < columns; ++column) {
        const int width = GetColumnWidth(column);
        // Summed even for columns beyond the client's right edge, because the row lines below use
        // the full width.
        total += width;
        if (x < client.right) {
            x += width;
            pDC->FillSolidRect(x, top, 1, height, face);
        }
    }
    // A line under each row, as wide as the columns.
    for (int row = 0; row < rows; ++row) {
        CRect rect;
        if (GetItemRect(row, &rect, LVIR_BOUNDS))
            pDC->FillSolidRect(0, rect.bottom - 1, total + 1, 1, face);
    }
}

CRect CTiCheckListCtrl::GetCheckAllBoxRect() const
{
    CHeaderCtrl* header = GetHeaderCtrl();
    CRect box;
    if (!header || header->GetItemCount() == 0 || !header->GetItemRect(0, &box))
        return CRect();
    // A header item from (0,0) to (100,24) gives a box from (4,4) to (17,20): the width is fixed,
    // the height follows the header.
    box.left += kHeaderMargin;
    box.top += kHeaderMargin;
    box.bottom -= kHeaderMargin;
    box.right = box.left + kBoxSize;
    return box;
}

BOOL CTiCheckListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // The window check leaves the space bar to child windows such as a label editor. Returning
    // TRUE keeps the list's own handling of the key from running as well.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_SPACE && pMsg->hwnd == GetSafeHwnd()) {
        ToggleCheck();
        return TRUE;
    }
    if (pMsg->message == WM_LBUTTONDOWN && m_bCheckAllHeader) {
        CHeaderCtrl* header = GetHeaderCtrl();
        const CRect box = GetCheckAllBoxRect();
        if (header && !box.IsRectEmpty()) {
            // The press may be meant for the header, a child window, so the message's screen point
            // is converted to header coordinates before the test.
            CPoint at = pMsg->pt;
            header->ScreenToClient(&at);
            if (box.PtInRect(at)) {
                SetCheckAll();
                return TRUE;
            }
        }
    }
    return CXTPListCtrl::PreTranslateMessage(pMsg);
}

namespace CTiCheckListSort {

// Sorting hands over item data instead of row numbers, so the row is searched for on each call.
// Data that no row carries yields an empty text.
CString TextOfData(CTiCheckListCtrl* list, LPARAM data)
{
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = data;
    const int row = list->FindItem(&find);
    return row >= 0 ? list->GetItemText(row, 0) : CString();
}

int Compare(LPARAM first, LPARAM second, LPARAM context)
{
    auto* list = reinterpret_cast<CTiCheckListCtrl*>(context);
    const CString a = TextOfData(list, first);
    const CString b = TextOfData(list, second);
    // Exactly one text is empty here: "" against "a" gives 1, "a" against "" gives -1. Two empty
    // texts go on to compare equal.
    if (a.IsEmpty() != b.IsEmpty())
        return a.IsEmpty() ? 1 : -1;
    return a.CompareNoCase(b);
}

}  // namespace CTiCheckListSort

void CTiCheckListCtrl::SortList()
{
    SortItems(&CTiCheckListSort::Compare, reinterpret_cast<DWORD_PTR>(this));
}
