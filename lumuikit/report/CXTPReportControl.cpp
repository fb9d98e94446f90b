// The report control: its records, rows, columns' layout, focus and
// selection, editing, clipboard and notifications. Painting is in
// CXTPReportControlPaint.cpp, mouse and keys in CXTPReportControlInput.cpp.
#include "lumuikit/report/CXTPReportControl.h"

#include "lumuikit/misc/CXTPToolTipContext.h"

#include "report/CXTPReportRowStore_p.h"
#include "lumuikit/report/ReportPasteText.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <algorithm>
#include <cstring>

// Populate turns the record tree into row objects, and the rest of the control works on those
// rows. m_plainTree holds the top-level rows, a parent row's m_pChilds its children, and m_rows
// the flat list of shown rows, in which m_nIndex is a row's position; a row under a collapsed
// parent has -1. Expanding, collapsing and removing splice m_rows and then renumber it through
// Reindex. Geometry comes from AdjustScrollBars, which runs LayoutColumns and limits m_nTopRow and
// m_nLeftOffset; hit tests and cell rectangles read the result. Row pointers last until ClearRows,
// so Populate carries the focus over by its record.
LUM_IMPLEMENT_DYNAMIC(CXTPReportControl, CWnd)

LUM_BEGIN_MESSAGE_MAP(CXTPReportControl, CWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_VSCROLL()
    LUM_ON_WM_HSCROLL()
    LUM_ON_WM_MOUSEWHEEL()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CHAR()
    LUM_ON_WM_GETDLGCODE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_CAPTURECHANGED()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CXTPReportControl::CXTPReportControl()
    : m_pPaintManager(std::make_unique<CXTPReportPaintManager>()),
      m_pImageManager(std::make_unique<CXTPImageManager>()),
      m_pColumns(std::make_unique<CXTPReportColumns>(this)),
      m_pRecords(std::make_unique<CXTPReportRecords>()),
      m_pHeader(std::make_unique<CXTPReportHeader>(this)),
      m_pNavigator(std::make_unique<CXTPReportNavigator>(this)),
      m_pSelectedRows(std::make_unique<CXTPReportSelectedRows>(this)),
      m_pRowStore(std::make_unique<CXTPReportRowStore>()),
      m_pInplaceEdit(std::make_unique<CXTPReportInplaceEdit>()),
      m_pInplaceList(std::make_unique<CXTPReportInplaceList>())
{
    // The records get their way back to the control here, since their constructor takes none; the
    // destructor cuts it again.
    m_pRecords->m_pControl = this;
}

CXTPReportControl::~CXTPReportControl()
{
    // Editors first: their windows are children of ours and know our items.
    m_inplaceButtons.clear();
    m_pInplaceList.reset();
    m_pInplaceEdit.reset();
    // Destroying the window runs OnDestroy, which calls CloseEditors after both editors are gone;
    // that is why CloseEditors tests its pointers.
    if (m_hWnd)
        DestroyWindow();
    ClearRows();
    m_pColumns.reset();
    // Cut the back pointer first, so that the records cannot call into a half-destroyed control
    // while they go.
    m_pRecords->m_pControl = nullptr;
    m_pRecords.reset();
}

// Rows hold plain pointers to records, so they are dropped before the records go. The report then
// shows nothing until Populate builds new rows, and the focus and selection are lost with the old
// ones.
void CXTPReportControl::OnRecordsRemoving()
{
    // m_bRemovingRow is set while RemoveRowEx or ResetContent removes records; they have dealt
    // with the rows themselves, and clearing here would undo their work. With no rows and no open
    // editor there is nothing to let go.
    if (m_bRemovingRow || (m_rows.m_rows.empty() && !m_pActiveItem))
        return;
    // The edit is discarded, not applied, because its item is about to go.
    CloseEditors(FALSE);
    ClearRows();
    AdjustScrollBars();
    RedrawControl();
}

BOOL CXTPReportControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext*)
{
    // WS_CLIPCHILDREN keeps our painting out of the in-place editors, which are child windows
    // standing over the cells.
    return CWnd::CreateEx(0, nullptr, u"", dwStyle | WS_CHILD | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN, rect,
                          pParentWnd, nID);
}

int CXTPReportControl::OnCreate(LPCREATESTRUCT)
{
    // The metrics come first: AdjustScrollBars divides the body by the row height to get the page
    // size.
    m_pPaintManager->RefreshMetrics();
    AdjustScrollBars();
    // The cells tell their tooltips (OnToolHitTest).
    EnableToolTips(TRUE);
    return 0;
}

// Answers an id that differs from cell to cell, so the tooltip changes when the mouse crosses into
// another one; -1 means no tooltip here.
INT_PTR CXTPReportControl::OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const
{
    // The high bit of GetKeyState means the button is down, so one test on the combined states
    // covers the three buttons. No tooltip appears during a press or a drag.
    if ((::GetKeyState(VK_LBUTTON) | ::GetKeyState(VK_RBUTTON) | ::GetKeyState(VK_MBUTTON)) & 0x8000)
        return -1;
    CXTPReportRow* row = HitTest(point);
    CRect cell;
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = row ? row->HitTest(point, &cell, &column) : nullptr;
    if (!item || !column || item->GetTooltip().IsEmpty())
        return -1;
    // Row and column position are packed into one number. With 4 columns, row 2 and position 1
    // give 2 * 5 + 1 + 1 = 12, and row 2 spans 11 to 14 while row 3 starts at 16. The last + 1
    // keeps the first cell from getting 0.
    const INT_PTR hit = INT_PTR(row->GetIndex()) * (m_pColumns->GetCount() + 1) + m_pColumns->IndexOf(column) + 1;
    CXTPToolTipContext::FillInToolInfo(pTI, m_hWnd, cell, hit, item->GetTooltip());
    return hit;
}

void CXTPReportControl::OnDestroy()
{
    // Editors close before the base class handles the message, while their windows still exist.
    // The text being typed is dropped.
    CloseEditors(FALSE);
    CWnd::OnDestroy();
}

// ---- settings ----

void CXTPReportControl::SetGridStyle(BOOL bVertical, int style)
{
    m_pPaintManager->SetGridStyle(bVertical, style);
    RedrawControl();
}

void CXTPReportControl::SetGridColor(COLORREF colour)
{
    m_pPaintManager->SetGridColor(colour);
    RedrawControl();
}

void CXTPReportControl::SetScrollMode(int orientation, int mode)
{
    // xtpReportOrientationAll sets both directions, so these are two separate tests and not an
    // either-or.
    if (orientation == xtpReportOrientationVertical || orientation == xtpReportOrientationAll)
        m_nScrollModeVert = mode;
    if (orientation == xtpReportOrientationHorizontal || orientation == xtpReportOrientationAll)
        m_nScrollModeHorz = mode;
}

int CXTPReportControl::GetScrollMode(int orientation) const
{
    // One value is answered for one direction: anything but horizontal, xtpReportOrientationAll
    // included, gives the vertical mode.
    return orientation == xtpReportOrientationHorizontal ? m_nScrollModeHorz : m_nScrollModeVert;
}

void CXTPReportControl::AllowEdit(BOOL allow)
{
    m_bAllowEdit = allow != FALSE;
    // EditItem closes the open editor with its text applied before it looks at m_bAllowEdit, so
    // switching editing off keeps what was typed.
    if (!m_bAllowEdit)
        EditItem(nullptr);
}

void CXTPReportControl::SetFreezeColumnsCount(int count, BOOL)
{
    // The count is of visible columns from the left: hidden ones are skipped by LayoutColumns,
    // GetFixedColumnsWidth and ColumnAt alike. Negative counts become 0.
    m_nFreezeColumnsCount = std::max(count, 0);
    AdjustScrollBars();
}

void CXTPReportControl::ShowHeader(BOOL show)
{
    m_bHeaderVisible = show != FALSE;
    AdjustScrollBars();
}

BOOL CXTPReportControl::IsEditMode()
{
    return m_pInplaceEdit && m_pInplaceEdit->IsEditing();
}

void CXTPReportControl::SetImageManager(CXTPImageManager* pImageManager)
{
    // Takes ownership and deletes the former manager. Null is replaced by an empty manager because
    // GetCaptionLeft uses the pointer without a test.
    m_pImageManager.reset(pImageManager ? pImageManager : new CXTPImageManager());
    RedrawControl();
}

// ---- columns, records and rows ----

CXTPReportColumn* CXTPReportControl::AddColumn(CXTPReportColumn* pColumn)
{
    if (!pColumn)
        return nullptr;
    // The columns own the column from here on. The layout is redone because every column's
    // rectangle depends on its neighbours.
    m_pColumns->Add(pColumn);
    AdjustScrollBars();
    return pColumn;
}

CXTPReportRecord* CXTPReportControl::AddRecord(CXTPReportRecord* pRecord)
{
    // No row is made here; the record shows after the next Populate.
    return m_pRecords->Add(pRecord);
}

// Empties the lists, focus and anchor that point at rows before the store they came from is
// cleared, so no pointer to a dead row remains. The selection vector is emptied directly and
// OnSelectionChanged is not called. The focused column stays, since columns are not rebuilt.
void CXTPReportControl::ClearRows()
{
    m_rows.m_rows.clear();
    m_plainTree.m_rows.clear();
    m_pSelectedRows->m_rows.clear();
    m_pFocusedRow = nullptr;
    m_pSelectionAnchor = nullptr;
    m_pRowStore->Clear();
}

// Builds the rows for one list of records and recurses into their children. Rows under a collapsed
// parent are made too, with index -1, so that ExpandRow can show them later without a rebuild. out
// receives the shown rows alone, in display order.
void CXTPReportControl::AppendRows(CXTPReportRecords* pRecords, CXTPReportRow* pParent, int depth,
                                   std::vector<CXTPReportRow*>& out)
{
    const int count = pRecords->GetCount();
    // The top level goes into m_plainTree; a deeper level gets its own list from the store, hung
    // on the parent row.
    CXTPReportRows* level = pParent ? m_pRowStore->MakeList() : &m_plainTree;
    if (pParent)
        pParent->m_pChilds = level;
    level->m_rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CXTPReportRecord* record = pRecords->GetAt(i);
        // An invisible record gets no row, and its children are not reached either.
        if (!record->IsVisible())
            continue;
        CXTPReportRow* row = m_pRowStore->Make();
        row->m_pControl = this;
        row->m_pRecord = record;
        row->m_pParentRow = pParent;
        row->m_nDepth = depth;
        row->m_bExpanded = record->IsExpanded();
        level->m_rows.push_back(row);
    }
    if (CXTPReportColumn* sort = m_pColumns->GetSortColumn()) {
        const bool increasing = sort->IsSortedIncreasing();
        // The sort is stable, so records that compare equal keep their own order, in decreasing
        // order too. Each level is sorted by itself, which keeps children under their parent.
        std::stable_sort(level->m_rows.begin(), level->m_rows.end(),
                         [sort, increasing](CXTPReportRow* a, CXTPReportRow* b) {
                             CXTPReportRecordItem* left = a->m_pRecord->GetItem(sort);
                             CXTPReportRecordItem* right = b->m_pRecord->GetItem(sort);
                             // A missing item sorts before a present one in both directions, and
                             // two missing ones count as equal. The sort needs such a consistent
                             // order; Compare could not be called on null.
                             if (!left || !right)
                                 return left == nullptr && right != nullptr;
                             const int order = left->Compare(sort, right);
                             return increasing ? order < 0 : order > 0;
                         });
    }
    // Rows of one level are placed, then each expanded row's children right
    // after it: walk the level in order.
    for (CXTPReportRow* row : level->m_rows) {
        // The size of out before the push is the row's index. Being hidden passes down: with A
        // collapsed, its child B gets -1, and B's child C gets -1 even if B is expanded, as B's
        // index is negative. The next top-level row then follows A directly.
        row->m_nIndex = pParent && (!pParent->m_bExpanded || pParent->m_nIndex < 0) ? -1 : static_cast<int>(out.size());
        if (row->m_nIndex >= 0)
            out.push_back(row);
        if (row->m_pRecord->HasChildren())
            AppendRows(row->m_pRecord->GetChilds(), row, depth + 1, out);
    }
}

void CXTPReportControl::Populate()
{
    // An open edit is applied while its row and item are still there.
    EditItem(nullptr);
    // Remember the record and not the row, since ClearRows does away with the row objects.
    CXTPReportRecord* focused = m_pFocusedRow ? m_pFocusedRow->m_pRecord : nullptr;
    ClearRows();
    m_rows.m_rows.reserve(static_cast<size_t>(m_pRecords->GetCount()));
    AppendRows(m_pRecords.get(), nullptr, 0, m_rows.m_rows);
    // Focus, anchor and selection come back on the one row that shows the same record; other
    // selected rows are not restored. If that record is now hidden, nothing has the focus.
    if (focused) {
        for (CXTPReportRow* row : m_rows.m_rows)
            if (row->m_pRecord == focused) {
                m_pFocusedRow = row;
                m_pSelectionAnchor = row;
                m_pSelectedRows->Add(row);
                break;
            }
    }
    // Restoring the selection is not a change to report, so the mark left by Add is taken off.
    m_pSelectedRows->SetChanged(FALSE);
    AdjustScrollBars();
    RedrawControl();
}

// Renumbers from the given position to the end. Callers pass the first place where m_rows was
// spliced, as the rows before it have not moved.
void CXTPReportControl::Reindex(int from)
{
    for (int i = std::max(from, 0); i < m_rows.GetCount(); ++i)
        m_rows.m_rows[static_cast<size_t>(i)]->m_nIndex = i;
}

// Collects the descendants that show when pRow shows, each parent before its children, stopping at
// collapsed rows. That is the order of m_rows, so the result matches one unbroken run right after
// pRow.
void CXTPReportControl::CollectVisibleChildren(CXTPReportRow* pRow, std::vector<CXTPReportRow*>& out) const
{
    if (!pRow->m_pChilds || !pRow->m_bExpanded)
        return;
    for (CXTPReportRow* child : pRow->m_pChilds->m_rows) {
        out.push_back(child);
        CollectVisibleChildren(child, out);
    }
}

void CXTPReportControl::ExpandRow(CXTPReportRow* pRow, BOOL expand)
{
    if (!pRow || (pRow->m_bExpanded == (expand != FALSE)))
        return;
    // The record keeps the state as well, because the next Populate makes new rows and reads it
    // from there.
    if (pRow->m_pRecord)
        pRow->m_pRecord->SetExpanded(expand);
    // A row under a collapsed parent only remembers the state.
    if (pRow->m_nIndex < 0) {
        pRow->m_bExpanded = expand != FALSE;
        return;
    }
    const size_t at = static_cast<size_t>(pRow->m_nIndex) + 1;
    if (expand) {
        // The flag must be set before collecting, since CollectVisibleChildren returns at once for
        // a collapsed row. Collapsing collects first and clears the flag afterwards for the same
        // reason.
        pRow->m_bExpanded = true;
        std::vector<CXTPReportRow*> shown;
        CollectVisibleChildren(pRow, shown);
        m_rows.m_rows.insert(m_rows.m_rows.begin() + static_cast<std::ptrdiff_t>(at), shown.begin(), shown.end());
    } else {
        std::vector<CXTPReportRow*> hidden;
        CollectVisibleChildren(pRow, hidden);
        pRow->m_bExpanded = false;
        // Hidden rows leave the selection, and focus or anchor on one of them moves up to the
        // collapsed row. This happens without asking OnFocusChanging.
        for (CXTPReportRow* row : hidden) {
            row->m_nIndex = -1;
            m_pSelectedRows->Forget(row);
            if (m_pFocusedRow == row)
                m_pFocusedRow = pRow;
            if (m_pSelectionAnchor == row)
                m_pSelectionAnchor = pRow;
        }
        // The hidden rows are one block behind pRow. For a row at 3 with two children and one
        // shown grandchild, at is 4 and hidden holds 3 rows, so 4, 5 and 6 are erased.
        m_rows.m_rows.erase(m_rows.m_rows.begin() + static_cast<std::ptrdiff_t>(at),
                            m_rows.m_rows.begin() + static_cast<std::ptrdiff_t>(at + hidden.size()));
    }
    Reindex(pRow->m_nIndex);
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::ExpandAll(BOOL bRecursive)
{
    // ExpandRow inserts children right behind the current row, and the count is read afresh on
    // each turn, so a recursive run reaches the new rows as well. An iterator over m_rows would
    // not survive the insertion.
    for (int i = 0; i < m_rows.GetCount(); ++i) {
        CXTPReportRow* row = m_rows.GetAt(i);
        if (row->HasChildren() && (bRecursive || row->m_nDepth == 0))
            ExpandRow(row, TRUE);
    }
}

void CXTPReportControl::CollapseAll()
{
    // Only the top level is collapsed. Deeper rows keep their own state and reappear as they were
    // when their parent is opened again. ExpandRow changes m_rows, not the list walked here.
    for (CXTPReportRow* row : m_plainTree.m_rows)
        ExpandRow(row, FALSE);
}

// Drops focus, anchor and selection from the row and its whole subtree, hidden descendants
// included, so it has to run while m_pChilds is still set.
void CXTPReportControl::ForgetRow(CXTPReportRow* pRow)
{
    m_pSelectedRows->Forget(pRow);
    if (m_pFocusedRow == pRow)
        m_pFocusedRow = nullptr;
    if (m_pSelectionAnchor == pRow)
        m_pSelectionAnchor = nullptr;
    if (pRow->m_pChilds)
        for (CXTPReportRow* child : pRow->m_pChilds->m_rows)
            ForgetRow(child);
}

// Takes the row and its shown descendants out of the lists and then removes the record from the
// list it belongs to. The row object itself stays in the store until ClearRows, with a null
// record, so a pointer to it can still be tested.
BOOL CXTPReportControl::RemoveRowEx(CXTPReportRow* pRow, BOOL bAdjustLayout)
{
    if (!pRow || pRow->m_pControl != this || !pRow->m_pRecord)
        return FALSE;
    CXTPReportRecords* records = pRow->m_pRecord->GetRecords();
    if (!records)
        return FALSE;
    EditItem(nullptr);
    // Read after EditItem has applied any open edit. A negative index means the row is not in
    // m_rows, so there is nothing to cut out of it.
    const int index = pRow->m_nIndex;
    std::vector<CXTPReportRow*> gone;
    if (index >= 0)
        CollectVisibleChildren(pRow, gone);
    ForgetRow(pRow);
    // The row and its shown descendants are cut in one piece: with index 2 and 3 rows in gone,
    // positions 2 to 5 go.
    if (index >= 0)
        m_rows.m_rows.erase(m_rows.m_rows.begin() + index,
                            m_rows.m_rows.begin() + index + 1 + static_cast<std::ptrdiff_t>(gone.size()));
    CXTPReportRows* level = pRow->m_pParentRow ? pRow->m_pParentRow->m_pChilds : &m_plainTree;
    if (level)
        std::erase(level->m_rows, pRow);
    // The row (and its children) no longer show a record.
    for (CXTPReportRow* row : gone)
        row->m_nIndex = -1;
    pRow->m_nIndex = -1;
    // Keep the record aside and detach the rows from it first, so that no row points at it once
    // RemoveRecord has run.
    CXTPReportRecord* record = pRow->m_pRecord;
    pRow->m_pRecord = nullptr;
    pRow->m_pChilds = nullptr;
    for (CXTPReportRow* row : gone)
        row->m_pRecord = nullptr;
    // The flag makes OnRecordsRemoving return at once; otherwise the removal of one record would
    // clear all the rows.
    m_bRemovingRow = true;
    records->RemoveRecord(record);
    m_bRemovingRow = false;
    if (index >= 0) {
        Reindex(index);
        // If the focus went with the removed rows, it passes to the row that moved into their
        // place, or to the last one. Removing the last of 5 rows gives min(4, 3) = 3. The new
        // focus is not selected.
        if (!m_pFocusedRow && m_rows.GetCount() > 0)
            m_pFocusedRow = m_rows.GetAt(std::min(index, m_rows.GetCount() - 1));
    }
    if (bAdjustLayout) {
        AdjustScrollBars();
        RedrawControl();
    }
    return TRUE;
}

BOOL CXTPReportControl::RemoveRecordEx(CXTPReportRecord* pRecord, BOOL bAdjustLayout)
{
    if (!pRecord || !pRecord->GetRecords())
        return FALSE;
    // The loop is left at the first match, which it must be, since RemoveRowEx erases from the
    // vector being walked.
    for (CXTPReportRow* row : m_rows.m_rows)
        if (row->m_pRecord == pRecord)
            return RemoveRowEx(row, bAdjustLayout);
    // Not shown (under a collapsed parent): its rows go with the others and
    // come back without it.
    pRecord->GetRecords()->RemoveRecord(pRecord);
    Populate();
    return TRUE;
}

void CXTPReportControl::ResetContent(BOOL bResetColumns)
{
    CloseEditors(FALSE);
    ClearRows();
    // The rows are gone already, so the records' call to OnRecordsRemoving is kept from doing the
    // work again.
    m_bRemovingRow = true;
    m_pRecords->RemoveAll();
    m_bRemovingRow = false;
    if (bResetColumns)
        m_pColumns->Clear();
    m_nTopRow = 0;
    m_nLeftOffset = 0;
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::RedrawControl()
{
    // No background erase is asked for. Invalidate only marks the window, so several calls in a
    // row end in one paint.
    if (m_hWnd)
        Invalidate(FALSE);
}

void CXTPReportControl::Recalc(BOOL)
{
    AdjustScrollBars();
    RedrawControl();
}

// ---- focus, selection and view ----

BOOL CXTPReportControl::OnFocusChanging(CXTPReportRow*, CXTPReportColumn*)
{
    // Agrees to any move. The focus setters ask before they change anything, so FALSE from an
    // override leaves focus and selection as they were.
    return TRUE;
}

void CXTPReportControl::OnSelectionChanged() {}

// With bIgnoreSelection the focus moves alone and selection and anchor stay; without it this acts
// like a plain click with neither key held. A row under a collapsed parent is refused.
BOOL CXTPReportControl::SetFocusedRow(CXTPReportRow* pRow, BOOL bIgnoreSelection)
{
    if (!bIgnoreSelection)
        return SetFocusedRow(pRow, FALSE, FALSE);
    if (!pRow || pRow->m_pControl != this || pRow->m_nIndex < 0 || !OnFocusChanging(pRow, m_pFocusedColumn))
        return FALSE;
    m_pFocusedRow = pRow;
    EnsureVisible(pRow);
    RedrawControl();
    return TRUE;
}

BOOL CXTPReportControl::SetFocusedRow(CXTPReportRow* pRow, BOOL bShiftKey, BOOL bControlKey)
{
    if (!pRow || pRow->m_pControl != this || pRow->m_nIndex < 0 || !OnFocusChanging(pRow, m_pFocusedColumn))
        return FALSE;
    // The changed mark is put aside and cleared so that this call can tell its own change from an
    // earlier one. The earlier mark is merged back below, before OnSelectionChanged may run.
    const bool wasChanged = m_pSelectedRows->IsChanged();
    m_pSelectedRows->SetChanged(FALSE);
    if (m_bSelectionEnable) {
        // Shift selects from the anchor to the row and leaves the anchor in place, so a further
        // Shift move stretches or shrinks the same range. Control with Shift adds the range to
        // what is selected. A hidden anchor has no position to start from and is not used.
        if (bShiftKey && m_bMultipleSelection && m_pSelectionAnchor && m_pSelectionAnchor->m_nIndex >= 0) {
            if (!bControlKey)
                m_pSelectedRows->Clear();
            SelectRows(m_pSelectionAnchor, pRow);
        } else if (!(bControlKey && m_bMultipleSelection)) {
            m_pSelectedRows->Select(pRow);
            m_pSelectionAnchor = pRow;
        }
    }
    m_pFocusedRow = pRow;
    EnsureVisible(pRow);
    RedrawControl();
    const bool changed = m_pSelectedRows->IsChanged();
    m_pSelectedRows->SetChanged(wasChanged || changed);
    if (changed)
        OnSelectionChanged();
    return TRUE;
}

BOOL CXTPReportControl::SetFocusedColumn(CXTPReportColumn* pColumn)
{
    // Null is accepted and leaves no column focused; a column that is not one of ours is refused.
    if (pColumn && m_pColumns->IndexOf(pColumn) < 0)
        return FALSE;
    if (!OnFocusChanging(m_pFocusedRow, pColumn))
        return FALSE;
    m_pFocusedColumn = pColumn;
    if (pColumn)
        EnsureVisible(pColumn);
    RedrawControl();
    return TRUE;
}

CXTPReportColumn* CXTPReportControl::GetNextFocusableColumn(CXTPReportRow* pRow, int nColumnIndex, int nDirection)
{
    // Direction 0 is turned away because the search needs a step of 1 or -1 to move and end.
    if (!pRow || !pRow->m_pRecord || nDirection == 0)
        return nullptr;
    const int step = nDirection > 0 ? 1 : -1;
    // nColumnIndex is a position among the columns, as IndexOf gives it, not an item index, and
    // the search starts beside it. Passing -1 with a positive direction therefore begins at the
    // first column.
    for (int i = nColumnIndex + step; i >= 0 && i < m_pColumns->GetCount(); i += step) {
        CXTPReportColumn* column = m_pColumns->GetAt(i);
        CXTPReportRecordItem* item = pRow->m_pRecord->GetItem(column);
        if (column->IsVisible() && item && item->IsFocusable())
            return column;
    }
    return nullptr;
}

void CXTPReportControl::SelectRows(CXTPReportRow* pFirst, CXTPReportRow* pLast)
{
    if (!pFirst || !pLast || pFirst->m_nIndex < 0 || pLast->m_nIndex < 0)
        return;
    // The two rows may come in either order. The range is added to the selection; clearing it
    // first is up to the caller.
    const int from = std::min(pFirst->m_nIndex, pLast->m_nIndex);
    const int to = std::max(pFirst->m_nIndex, pLast->m_nIndex);
    for (int i = from; i <= to; ++i)
        m_pSelectedRows->Add(m_rows.GetAt(i));
}

int CXTPReportControl::BodyTop() const
{
    return m_bHeaderVisible ? m_pPaintManager->GetHeaderHeight() : 0;
}

CRect CXTPReportControl::GetHeaderRect() const
{
    CRect client;
    if (m_hWnd)
        GetClientRect(&client);
    client.bottom = client.top + BodyTop();
    return client;
}

CRect CXTPReportControl::GetReportRectangle() const
{
    CRect client;
    if (m_hWnd)
        GetClientRect(&client);
    client.top = BodyTop();
    return client;
}

int CXTPReportControl::GetReportAreaRows(int, BOOL) const
{
    const CRect body = GetReportRectangle();
    // Counts whole rows: a body of 205 with rows of 20 gives 10, and the cut-off one is not
    // counted. The answer is at least 1, also without a window, so page arithmetic elsewhere has
    // no zero to handle.
    return std::max(body.Height() / std::max(m_pPaintManager->GetRowHeight(), 1), 1);
}

CRect CXTPReportControl::GetRowRect(int nRowIndex) const
{
    CRect rect = GetReportRectangle();
    const int height = m_pPaintManager->GetRowHeight();
    // Not limited to the body: a row above m_nTopRow lies over the header. With a header of 24,
    // rows of 20 and top row 5, row 7 starts at 24 + 2 * 20 = 64.
    rect.top += (nRowIndex - m_nTopRow) * height;
    rect.bottom = rect.top + height;
    return rect;
}

CRect CXTPReportControl::GetCellRect(const CXTPReportRow* pRow, const CXTPReportColumn* pColumn) const
{
    if (!pRow || !pColumn || pRow->m_nIndex < 0)
        return CRect();
    const CRect row = GetRowRect(pRow->m_nIndex);
    // The sides come from the last LayoutColumns and so include horizontal scrolling; a hidden
    // column gives an empty width.
    return CRect(pColumn->m_rcColumn.left, row.top, pColumn->m_rcColumn.right, row.bottom);
}

CRect CXTPReportControl::GetCheckboxRect(const CXTPReportRow* pRow, const CXTPReportColumn* pColumn,
                                         const CRect& rcCell) const
{
    int left = rcCell.left + m_pPaintManager->m_nIconMargin;
    // A top-level row is already indented by one step. With an indent of 16, depth 2 moves the box
    // 48 to the right. GetCaptionLeft uses the same formula, and the two must stay in step.
    if (pColumn && pColumn->IsTreeColumn() && pRow)
        left += (pRow->m_nDepth + 1) * m_pPaintManager->m_nTreeIndent;
    const int size = m_pPaintManager->m_nCheckboxSize;
    const int top = rcCell.top + (rcCell.Height() - size) / 2;
    return CRect(left, top, left + size, top + size);
}

int CXTPReportControl::GetCaptionLeft(const CXTPReportRow* pRow, CXTPReportColumn* pColumn,
                                      CXTPReportRecordItem* pItem, const CRect& rcCell) const
{
    int left = rcCell.left;
    if (pColumn && pColumn->IsTreeColumn() && pRow)
        left += (pRow->m_nDepth + 1) * m_pPaintManager->m_nTreeIndent;
    // The checkbox takes its size plus a margin on both sides, which matches the one margin that
    // GetCheckboxRect puts before it.
    if (pItem && pItem->GetHasCheckbox())
        left += m_pPaintManager->m_nCheckboxSize + 2 * m_pPaintManager->m_nIconMargin;
    if (pItem && pItem->GetIconIndex() >= 0 && m_pImageManager->Lookup(static_cast<UINT>(pItem->GetIconIndex())))
        left += kIconSize + m_pPaintManager->m_nIconMargin;
    // Stopping at the right edge keeps the rectangle that EditItem builds from this value from
    // turning inside out in a narrow cell.
    return std::min(left, rcCell.right);
}

void CXTPReportControl::LayoutColumns()
{
    CRect client;
    if (m_hWnd)
        GetClientRect(&client);
    // Automatic sizing: the auto-size columns share what the others leave.
    if (m_pHeader->IsAutoColumnSizing() && client.Width() > 0) {
        int fixed = 0;
        int flexible = 0;
        for (int i = 0; i < m_pColumns->GetCount(); ++i) {
            const CXTPReportColumn* column = m_pColumns->GetAt(i);
            if (!column->IsVisible())
                continue;
            (column->IsAutoSize() ? flexible : fixed) += column->GetWidth();
        }
        // When the fixed columns fill the window, nothing is left and the auto-size columns get
        // width 0.
        const int room = std::max(client.Width() - fixed, 0);
        int given = 0;
        CXTPReportColumn* last = nullptr;
        for (int i = 0; i < m_pColumns->GetCount(); ++i) {
            CXTPReportColumn* column = m_pColumns->GetAt(i);
            if (!column->IsVisible())
                continue;
            if (!column->IsAutoSize() || flexible <= 0) {
                column->m_nDrawWidth = column->GetWidth();
                continue;
            }
            // The share is in proportion to the set width, multiplied in 64 bits so that the
            // product cannot overflow.
            column->m_nDrawWidth = static_cast<int>(static_cast<long long>(room) * column->GetWidth() / flexible);
            given += column->m_nDrawWidth;
            last = column;
        }
        // Division rounds down, and the last auto-size column takes the rest. Three columns of 100
        // in a room of 400 get 133 each, 399 together, so the last becomes 134 and no gap is left.
        if (last)
            last->m_nDrawWidth += room - given;
    } else {
        for (int i = 0; i < m_pColumns->GetCount(); ++i)
            m_pColumns->GetAt(i)->m_nDrawWidth = m_pColumns->GetAt(i)->GetWidth();
    }
    int x = 0;
    int visible = 0;
    const int header = BodyTop();
    for (int i = 0; i < m_pColumns->GetCount(); ++i) {
        CXTPReportColumn* column = m_pColumns->GetAt(i);
        if (!column->IsVisible()) {
            column->m_rcColumn.SetRectEmpty();
            continue;
        }
        // Frozen columns ignore the horizontal offset. x keeps counting unscrolled positions, so
        // the scrolled columns slide under the frozen ones.
        const int shift = visible < m_nFreezeColumnsCount ? 0 : m_nLeftOffset;
        column->m_rcColumn = CRect(x - shift, 0, x - shift + column->m_nDrawWidth, header);
        x += column->m_nDrawWidth;
        ++visible;
    }
}

// Sums the drawn widths, not the set ones, so it holds good after LayoutColumns has run.
int CXTPReportControl::VisibleColumnsWidth() const
{
    int width = 0;
    for (int i = 0; i < m_pColumns->GetCount(); ++i)
        if (m_pColumns->GetAt(i)->IsVisible())
            width += m_pColumns->GetAt(i)->m_nDrawWidth;
    return width;
}

int CXTPReportControl::GetFixedColumnsWidth() const
{
    int width = 0;
    int visible = 0;
    for (int i = 0; i < m_pColumns->GetCount() && visible < m_nFreezeColumnsCount; ++i)
        if (m_pColumns->GetAt(i)->IsVisible()) {
            width += m_pColumns->GetAt(i)->m_nDrawWidth;
            ++visible;
        }
    return width;
}

CXTPReportColumn* CXTPReportControl::ColumnAt(int x) const
{
    // Frozen columns lie over the scrolled ones.
    int visible = 0;
    CXTPReportColumn* found = nullptr;
    for (int i = 0; i < m_pColumns->GetCount(); ++i) {
        CXTPReportColumn* column = m_pColumns->GetAt(i);
        if (!column->IsVisible())
            continue;
        const bool frozen = visible++ < m_nFreezeColumnsCount;
        if (x >= column->m_rcColumn.left && x < column->m_rcColumn.right) {
            if (frozen)
                return column;
            // A scrolled column counts only right of the frozen area. With 80 frozen, x = 60 hits
            // the frozen column even if a scrolled one reaches under it.
            if (x >= GetFixedColumnsWidth())
                found = column;
        }
    }
    return found;
}

CXTPReportRow* CXTPReportControl::HitTest(CPoint point) const
{
    const CRect body = GetReportRectangle();
    // Testing the body first keeps the difference below from being negative, which would round
    // towards the top row.
    if (!body.PtInRect(point))
        return nullptr;
    const int index = m_nTopRow + (point.y - body.top) / std::max(m_pPaintManager->GetRowHeight(), 1);
    return m_rows.GetAt(index);
}

void CXTPReportControl::AdjustScrollBars()
{
    // Setting or showing a bar can resize the client area and bring us back here from within; the
    // flag stops that.
    if (!m_hWnd || m_bInAdjust)
        return;
    m_bInAdjust = true;
    // Twice: a bar that appears takes room from the other direction.
    for (int pass = 0; pass < 2; ++pass) {
        LayoutColumns();
        const int page = GetReportAreaRows();
        const int rows = m_rows.GetCount();
        // Keeps the last page full where possible: 30 rows with a page of 10 allow top rows 0 to
        // 20, and fewer rows than a page allow just 0.
        m_nTopRow = std::clamp(m_nTopRow, 0, std::max(rows - page, 0));
        SCROLLINFO vertical{};
        vertical.cbSize = sizeof(vertical);
        vertical.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        vertical.nMin = 0;
        vertical.nMax = std::max(rows - 1, 0);
        // The largest position a scroll bar reaches is nMax - nPage + 1. For 30 rows and a page of
        // 10 that is 29 - 10 + 1 = 20, the same limit as for m_nTopRow. When the rows fit, the
        // page is made larger than the range so that nothing can scroll.
        vertical.nPage = static_cast<UINT>(rows > page ? page : rows + 1);
        vertical.nPos = m_nTopRow;
        SetScrollInfo(SB_VERT, &vertical, TRUE);
        ShowScrollBar(SB_VERT, rows > page);

        CRect client;
        GetClientRect(&client);
        // Only the part beyond the frozen columns scrolls, so both the range and the room leave
        // their width out.
        const int scrolled = VisibleColumnsWidth() - GetFixedColumnsWidth();
        const int room = std::max(client.Width() - GetFixedColumnsWidth(), 1);
        m_nLeftOffset = std::clamp(m_nLeftOffset, 0, std::max(scrolled - room, 0));
        SCROLLINFO horizontal{};
        horizontal.cbSize = sizeof(horizontal);
        horizontal.fMask = SIF_ALL;
        horizontal.nMin = 0;
        horizontal.nMax = std::max(scrolled - 1, 0);
        horizontal.nPage = static_cast<UINT>(room);
        horizontal.nPos = m_nLeftOffset;
        SetScrollInfo(SB_HORZ, &horizontal, TRUE);
        ShowScrollBar(SB_HORZ, scrolled > room && !m_pHeader->IsAutoColumnSizing());
    }
    // The offset may have been cut and the second pass may have changed a bar, so the column
    // rectangles are worked out once more from the final values.
    LayoutColumns();
    m_bInAdjust = false;
}

void CXTPReportControl::SetTopRow(int index)
{
    const int page = GetReportAreaRows();
    index = std::clamp(index, 0, std::max(m_rows.GetCount() - page, 0));
    if (index == m_nTopRow)
        return;
    // Editors stand over a cell: they go when the cells move under them.
    CloseEditors(TRUE);
    m_nTopRow = index;
    if (m_hWnd) {
        SetScrollPos(SB_VERT, m_nTopRow, TRUE);
        CRect body = GetReportRectangle();
        InvalidateRect(&body, FALSE);
    }
}

void CXTPReportControl::EnsureVisible(CXTPReportRow* pRow)
{
    if (!pRow || pRow->m_pControl != this || pRow->m_nIndex < 0)
        return;
    const int page = GetReportAreaRows();
    // Scrolls as little as needed: a row above becomes the first, one below the last. With a page
    // of 10, row 25 gives top row 16, which shows 16 to 25.
    if (pRow->m_nIndex < m_nTopRow)
        SetTopRow(pRow->m_nIndex);
    else if (pRow->m_nIndex >= m_nTopRow + page)
        SetTopRow(pRow->m_nIndex - page + 1);
}

void CXTPReportControl::EnsureVisible(CXTPReportColumn* pColumn)
{
    if (!pColumn || !pColumn->IsVisible() || m_pColumns->IndexOf(pColumn) < 0 || !m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    const int fixed = GetFixedColumnsWidth();
    const CRect rect = pColumn->m_rcColumn;
    // Adding the offset back gives the unscrolled place, which tells a scrolled column from a
    // frozen one. With 80 frozen and an offset of 50, a left edge at 60 lowers the offset by 20
    // and lands at 80.
    if (rect.left < fixed && rect.left + m_nLeftOffset >= fixed) {
        m_nLeftOffset -= fixed - rect.left;
    } else if (rect.right > client.right) {
        // The smaller amount wins, so a column wider than the room stops with its left edge at the
        // frozen area instead of sliding beneath it.
        m_nLeftOffset += std::min(rect.right - client.right, rect.left - fixed);
    } else {
        return;
    }
    CloseEditors(TRUE);
    AdjustScrollBars();
    RedrawControl();
}

// ---- editing ----

void CXTPReportControl::CloseEditors(BOOL bApply)
{
    // bApply reaches the text editor alone; an open list is cancelled either way.
    if (m_pInplaceEdit && m_pInplaceEdit->IsEditing())
        m_pInplaceEdit->HideWindow(bApply);
    if (m_pInplaceList && m_pInplaceList->GetSafeHwnd())
        m_pInplaceList->Cancel();
    HideInplaceButtons();
    m_pActiveItem = nullptr;
}

void CXTPReportControl::HideInplaceButtons()
{
    std::vector<CXTPReportInplaceButton*> buttons;
    // The member is emptied before the windows are destroyed, so a call that comes back here
    // meanwhile finds no buttons to destroy twice.
    buttons.swap(m_inplaceButtons);
    for (CXTPReportInplaceButton* button : buttons)
        if (button->GetSafeHwnd())
            button->DestroyWindow();
}

void CXTPReportControl::CancelItemEdit(CXTPReportRecordItem* pItem, BOOL bApply)
{
    if (pItem && (m_pActiveItem == pItem || (m_pInplaceEdit && m_pInplaceEdit->GetItem() == pItem)))
        CloseEditors(bApply);
}

// Null arguments just close the open editor with its text applied, which callers use before they
// change rows.
void CXTPReportControl::EditItem(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    CloseEditors(TRUE);
    if (!pItemArgs || !m_hWnd || !m_bAllowEdit)
        return;
    // Works on a copy, since the fields filled in below must not change the caller's arguments.
    XTP_REPORTRECORDITEM_ARGS args = *pItemArgs;
    if (!args.pRow || args.pRow->m_pControl != this || args.pRow->m_nIndex < 0 || !args.pRow->m_pRecord ||
        !args.pColumn || m_pColumns->IndexOf(args.pColumn) < 0)
        return;
    if (!args.pItem)
        args.pItem = args.pRow->m_pRecord->GetItem(args.pColumn);
    if (!args.pItem)
        return;
    args.pControl = this;
    // Scrolling comes before m_pActiveItem is set and the rectangle is taken: it closes editors,
    // which clears the active item, and it moves the cells.
    EnsureVisible(args.pRow);
    EnsureVisible(args.pColumn);
    UpdateWindow();
    args.rcItem = GetCellRect(args.pRow, args.pColumn);
    args.rcItem.left = GetCaptionLeft(args.pRow, args.pColumn, args.pItem, args.rcItem);
    m_pActiveItem = args.pItem;
    args.pItem->OnBeginEdit(&args);
    // OnBeginEdit may open nothing; then no item is left marked as being edited.
    if (!m_pInplaceEdit->IsEditing() && !m_pInplaceList->GetSafeHwnd() && m_inplaceButtons.empty())
        m_pActiveItem = nullptr;
}

// ---- clipboard ----

BOOL CXTPReportControl::OnBeforeCopyToText(CXTPReportRecord*, CStringArray&)
{
    return FALSE;
}

CString CXTPReportControl::_GetSelectedRowsVisibleColsText()
{
    CString text;
    if (m_pColumns->GetCount() == 0)
        return text;
    // Selected rows in display order, as they read on the screen.
    std::vector<CXTPReportRow*> rows(m_pSelectedRows->m_rows);
    std::sort(rows.begin(), rows.end(),
              [](const CXTPReportRow* a, const CXTPReportRow* b) { return a->m_nIndex < b->m_nIndex; });
    for (CXTPReportRow* row : rows) {
        if (!row->m_pRecord)
            continue;
        CStringArray captions;
        for (int i = 0; i < m_pColumns->GetCount(); ++i) {
            CXTPReportColumn* column = m_pColumns->GetAt(i);
            if (!column->IsVisible())
                continue;
            CXTPReportRecordItem* item = row->m_pRecord->GetItem(column);
            // A missing item still adds an empty text, so the columns stay lined up after pasting.
            captions.Add(item ? item->GetCaption(column) : CString());
        }
        // The override may change the captions, which are passed by reference, or answer TRUE to
        // leave the record out.
        if (OnBeforeCopyToText(row->m_pRecord, captions))
            continue;
        for (INT_PTR i = 0; i < captions.GetSize(); ++i) {
            if (i > 0)
                text += u'\t';
            text += captions[i];
        }
        text += u"\r\n";
    }
    return text;
}

BOOL CXTPReportControl::CanCopy()
{
    return m_pSelectedRows->GetCount() > 0;
}

BOOL CXTPReportControl::CanCut()
{
    return FALSE;
}

BOOL CXTPReportControl::CanPaste()
{
    return m_bAllowEdit && ::IsClipboardFormatAvailable(CF_UNICODETEXT);
}

void CXTPReportControl::Copy()
{
    if (!CanCopy())
        return;
    const CString text = _GetSelectedRowsVisibleColsText();
    // The terminator is part of the size: two characters need (2 + 1) * 2 = 6 bytes.
    const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(char16_t);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block)
        return;
    if (void* data = ::GlobalLock(block)) {
        std::memcpy(data, text.GetString(), bytes);
        ::GlobalUnlock(block);
    }
    if (!::OpenClipboard(m_hWnd)) {
        ::GlobalFree(block);
        return;
    }
    ::EmptyClipboard();
    // Once this succeeds the system owns the block and we must not free it; it is still ours if
    // the call fails.
    if (!::SetClipboardData(CF_UNICODETEXT, block))
        ::GlobalFree(block);
    ::CloseClipboard();
}

void CXTPReportControl::Paste()
{
    if (!m_bAllowEdit || !m_pFocusedRow || !::OpenClipboard(m_hWnd))
        return;
    CString text;
    // This block belongs to the clipboard, so the text is copied out before closing and the block
    // is not freed.
    if (auto block = static_cast<HGLOBAL>(::GetClipboardData(CF_UNICODETEXT))) {
        const size_t bytes = ::GlobalSize(block);
        if (const auto* units = static_cast<const char16_t*>(::GlobalLock(block))) {
            // The block's own size bounds the read, terminated or not.
            const size_t count = bytes / sizeof(char16_t);
            size_t length = 0;
            while (length < count && units[length] != 0)
                ++length;
            text = CString(std::u16string_view(units, length));
            ::GlobalUnlock(block);
        }
    }
    ::CloseClipboard();
    // Pasting starts after the clipboard is closed, because it calls the parent, which may want
    // the clipboard itself. Without a focused column it starts at position 0.
    int position = 0;
    if (m_pFocusedColumn)
        position = m_pColumns->IndexOf(m_pFocusedColumn);
    PasteText(text, m_pFocusedRow->m_nIndex, std::max(position, 0));
}

// Positions here are places among the shown rows and the columns. The splitter gets both counts as
// limits and calls back for the cells; its count is returned as it is, and a cell skipped in the
// callback is not reported back to it.
int CXTPReportControl::PasteText(const CString& text, int nRow, int nColumnPosition)
{
    if (!m_bAllowEdit)
        return 0;
    EditItem(nullptr);
    const int cells = lumuikit::SplitReportPasteText(
        text.str(), nRow, nColumnPosition, m_rows.GetCount(), m_pColumns->GetCount(),
        [this](const lumuikit::ReportPasteCell& cell) {
            // Row and column are looked up anew for each cell, since the parent's handler runs
            // between two cells.
            CXTPReportRow* row = m_rows.GetAt(cell.row);
            CXTPReportColumn* column = m_pColumns->GetAt(cell.column);
            CXTPReportRecordItem* item = row && row->m_pRecord ? row->m_pRecord->GetItem(column) : nullptr;
            if (!item || !item->IsEditable() || !column->IsEditable())
                return;
            item->SetValueFromText(CString(cell.text).GetString());
            // Sent after the value is stored, so the parent reads the new one.
            SendMessageToParent(row, item, column, XTP_NM_REPORT_VALUECHANGED, nullptr);
        });
    RedrawControl();
    return cells;
}

// ---- notifications ----

LRESULT CXTPReportControl::SendNotifyMessage(UINT nMessage, NMHDR* pNMHDR) const
{
    if (!m_hWnd)
        return 0;
    NMHDR bare{};
    NMHDR* header = pNMHDR ? pNMHDR : &bare;
    // The sender fields are filled in here for the caller's structure too, so callers set just
    // their own part.
    header->hwndFrom = m_hWnd;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header->code = nMessage;
    // The owner gets the message, which is the parent window unless another owner was set. Without
    // one the answer is 0, the same as from a handler that returns 0.
    CWnd* owner = GetOwner();
    if (!owner || !owner->m_hWnd)
        return 0;
    return ::SendMessageW(owner->m_hWnd, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

LRESULT CXTPReportControl::SendMessageToParent(CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
                                               CXTPReportColumn* pColumn, UINT nMessage, CPoint* pPoint,
                                               int nHyperlink) const
{
    // The structure lives on the stack. That is enough because the message is sent and not posted,
    // but a handler must not keep its address.
    XTP_NM_REPORTRECORDITEM record{};
    record.pRow = pRow;
    record.pItem = pItem;
    record.pColumn = pColumn;
    record.nHyperlink = nHyperlink;
    if (pPoint)
        record.pt = *pPoint;
    return SendNotifyMessage(nMessage, &record.hdr);
}
