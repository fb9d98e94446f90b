// The grid's view: the listing of the row tree, selection, the divider,
// mouse and keys, tooltips. Drawing is in CXTPPropertyGridViewPaint.cpp.
#include "lumuikit/propgrid/CXTPPropertyGridView.h"

#include "lumuikit/misc/CXTPToolTipContext.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceList.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "propgrid/PropertyGridLook_p.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"

#include <algorithm>

using namespace lumuikit::propgrid;

// Keeps a flat list of rows, derived from the category tree, in step with the Win32 list box, and
// turns mouse, key and list-box messages into selection, expansion, divider drags and button
// presses. Tree changes only mark the listing dirty; SyncList rebuilds it at the next message or
// query, so an index holds good only after it has run. Selection goes through SelectItem, which
// lets the old row commit before the new one takes over. Such a commit can run owner code that
// removes rows, so Forget clears pointers to a dying row and counts it, and code holding a row
// across a notification compares that count and searches the tree again.
LUM_IMPLEMENT_DYNAMIC(CXTPPropertyGridView, CListBox)

LUM_BEGIN_MESSAGE_MAP(CXTPPropertyGridView, CListBox)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_MOUSELEAVE()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CHAR()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_CAPTURECHANGED()
    LUM_ON_WM_GETDLGCODE()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

CXTPPropertyGridView::CXTPPropertyGridView(CXTPPropertyGrid* pGrid)
    : m_pGrid(pGrid), m_pCategories(new CXTPPropertyGridItems)
{
}

CXTPPropertyGridView::~CXTPPropertyGridView()
{
    // The selection and button pointers go before the rows they point into, because deleting the
    // categories below makes the rows call back into this view.
    m_pSelected = nullptr;
    m_pHotButton = nullptr;
    m_pPressedButton = nullptr;
    // The rows forget themselves here as they go; the list box's items
    // (if the window still exists) are not asked about them again.
    m_listed.clear();
    m_bDirty = FALSE;
    delete m_pCategories;
    m_pCategories = nullptr;
}

// ---- the categories and the listing -------------------------------------------

CXTPPropertyGridItem* CXTPPropertyGridView::InsertCategory(int nIndex, LPCWSTR lpszCaption,
                                                           CXTPPropertyGridItem* pCategory)
{
    // Without a ready-made row a plain one is made from the caption; with one, the caption
    // argument is ignored. A row that already has a parent or is already a category here is
    // refused with null, since two lists would otherwise own it. A refused row still belongs to
    // the caller.
    if (pCategory == nullptr)
        pCategory = new CXTPPropertyGridItem(CString(lpszCaption));
    else if (pCategory->GetParentItem() != nullptr || m_pCategories->IndexOf(pCategory) >= 0)
        return nullptr;
    pCategory->m_bCategory = TRUE;
    pCategory->m_bExpanded = TRUE;
    // Clearing the flags takes away the edit flag a row starts with, so a category's value cannot
    // be typed.
    pCategory->m_nFlags = 0;
    // The hook runs once the category state is set but before the list and the view take the row.
    pCategory->OnBeforeInsert();
    m_pCategories->Insert(nIndex, pCategory);
    pCategory->Attach(this, nullptr);
    Refresh();
    return pCategory;
}

CXTPPropertyGridItem* CXTPPropertyGridView::AddCategory(LPCWSTR lpszCaption, CXTPPropertyGridItem* pCategory)
{
    return InsertCategory(-1, lpszCaption, pCategory);
}

void CXTPPropertyGridView::ResetContent()
{
    // The in-place edit and the value list are shared by the whole grid and point at a row, so
    // they let go of it before the rows are deleted.
    if (m_pSelected != nullptr && m_pGrid != nullptr) {
        CXTPPropertyGridInplaceEdit& edit = m_pGrid->GetInplaceEdit();
        edit.DestroyItem();
        edit.HideWindow();
        m_pGrid->GetInplaceList().DestroyItem();
    }
    m_pSelected = nullptr;
    m_pCategories->Clear();
    m_bDirty = TRUE;
    // Syncing at once, not at the next message, keeps the list box from holding pointers to the
    // deleted rows.
    SyncList();
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

// Empties the view like ResetContent but hands the categories to the caller alive, appended after
// whatever rows already holds. The caller owns them from then on.
void CXTPPropertyGridView::DetachCategories(std::vector<CXTPPropertyGridItem*>& rows)
{
    if (m_pSelected != nullptr && m_pGrid != nullptr) {
        CXTPPropertyGridInplaceEdit& edit = m_pGrid->GetInplaceEdit();
        edit.DestroyItem();
        edit.HideWindow();
        m_pGrid->GetInplaceList().DestroyItem();
    }
    m_pSelected = nullptr;
    // The buttons belong to the departing rows, so the view must not keep pointing at them.
    m_pHotButton = nullptr;
    m_pPressedButton = nullptr;
    rows.insert(rows.end(), m_pCategories->m_items.begin(), m_pCategories->m_items.end());
    // Emptying the vector directly releases the rows without deleting them; the new edition tells
    // readers of the list that its content changed.
    m_pCategories->m_items.clear();
    m_pCategories->NewEdition();
    // Callers that sent a notification learn that rows went away.
    ++m_nForgotten;
    m_bDirty = TRUE;
    // The old listing still names the detached rows, and this sync resets their indexes to -1. It
    // has to happen here, while the rows are sure to be alive.
    SyncList();
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

// Marks the listing stale without rebuilding it, so adding a hundred rows in a row costs one
// rebuild at the next message or query, not a hundred.
void CXTPPropertyGridView::Refresh()
{
    m_bDirty = TRUE;
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

// Appends a row and its open subtree depth first, parents before children. A hidden row drops its
// whole subtree, while a collapsed one is listed without its children.
void CXTPPropertyGridView::ListRows(CXTPPropertyGridItem* pItem, std::vector<CXTPPropertyGridItem*>& rows) const
{
    if (!pItem->IsVisible())
        return;
    rows.push_back(pItem);
    if (!pItem->m_bExpanded)
        return;
    for (CXTPPropertyGridItem* child : pItem->GetChilds()->m_items)
        ListRows(child, rows);
}

// Rebuilds the flat listing from the tree, renumbers the rows and refills the list box if the
// result differs. It is const because queries such as GetCount and GetItem call it; the listing is
// a cache of the tree.
void CXTPPropertyGridView::SyncList() const
{
    // The list-box calls below come back through WindowProc, which calls SyncList again;
    // m_bSyncing stops that recursion.
    if (!m_bDirty || m_bSyncing)
        return;
    m_bSyncing = TRUE;
    std::vector<CXTPPropertyGridItem*> rows;
    rows.reserve(m_listed.size());
    if (m_sort == xtpGridSortCategorized) {
        for (CXTPPropertyGridItem* category : m_pCategories->m_items)
            ListRows(category, rows);
    } else {
        // Outside the categorized order the categories themselves are not listed. The rows
        // directly under visible categories become the top level, and their children still follow
        // them in their own order.
        std::vector<CXTPPropertyGridItem*> top;
        for (CXTPPropertyGridItem* category : m_pCategories->m_items)
            if (category->IsVisible())
                for (CXTPPropertyGridItem* row : category->GetChilds()->m_items)
                    top.push_back(row);
        // Only this top level is sorted, by caption without regard to case. The stable sort leaves
        // equal captions in category order, and any other sort order keeps the rows as the tree
        // has them.
        if (m_sort == xtpGridSortAlphabetical)
            std::stable_sort(top.begin(), top.end(), [](const CXTPPropertyGridItem* a, const CXTPPropertyGridItem* b) {
                return a->m_strCaption.CompareNoCase(b->m_strCaption) < 0;
            });
        for (CXTPPropertyGridItem* row : top)
            ListRows(row, rows);
    }
    // Rows that went away were blanked out of the old listing (Forget).
    for (CXTPPropertyGridItem* row : m_listed)
        if (row != nullptr)
            row->m_nIndex = -1;
    // The new numbers come after the old ones were reset. The other way round, a row that stays
    // listed would lose the index it just got.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->m_nIndex = static_cast<int>(i);
    auto* self = const_cast<CXTPPropertyGridView*>(this);
    // The listing counts as unchanged only if the list box holds as many items too. If rows were
    // listed before the window existed, the vectors match but the box is empty and must be filled.
    // A removed row left a null in the old listing, so it shows up as a difference even if a new
    // row reuses its address.
    bool same = rows == m_listed &&
                (self->GetSafeHwnd() == nullptr || self->CListBox::GetCount() == static_cast<int>(rows.size()));
    m_listed.swap(rows);
    if (self->GetSafeHwnd() != nullptr && !same) {
        // Refilling would scroll the box to the top, so the first visible index is noted and put
        // back, clamped to the new length. With top at 8 and 5 rows left, it becomes 4.
        int top = self->GetTopIndex();
        self->CListBox::ResetContent();
        for (CXTPPropertyGridItem* row : m_listed)
            self->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
        if (!m_listed.empty())
            self->SetTopIndex(std::min(std::max(top, 0), static_cast<int>(m_listed.size()) - 1));
    }
    // The selection is put back by row, not by index, because the selected row may have moved. A
    // selected row that is no longer listed has index -1, which clears the box's highlight while
    // m_pSelected stays.
    if (self->GetSafeHwnd() != nullptr)
        SetListSelection(m_pSelected != nullptr ? m_pSelected->m_nIndex : -1);
    m_bDirty = FALSE;
    m_bSyncing = FALSE;
    // The in-place controls are laid out after both flags are cleared, since finding the row's
    // rectangle queries the listing again.
    if (self->GetSafeHwnd() != nullptr && !same)
        self->LayoutSelected();
}

LRESULT CXTPPropertyGridView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every message meets an up-to-date listing, so painting and hit testing in the list box do
    // not work with rows that are gone.
    SyncList();
    // A caller that sets the list's selection (restoring a saved index)
    // selects that row.
    if (message == LB_SETCURSEL && !m_bSettingCurSel) {
        // An index of -1 or one past the end yields no row and so clears the selection. The answer
        // is the index of the row actually selected, or LB_ERR for none.
        SelectItem(GetItem(static_cast<int>(wParam)));
        return m_pSelected != nullptr ? m_pSelected->m_nIndex : LB_ERR;
    }
    bool mayScroll = message == WM_VSCROLL || message == WM_MOUSEWHEEL || message == LB_SETTOPINDEX ||
                     message == WM_KEYDOWN || message == WM_SIZE;
    // The first visible row is compared before and after the message to detect scrolling. The base
    // WindowProc is called directly, so reading the index does not come back through this
    // function.
    int top = mayScroll && m_pSelected != nullptr ? static_cast<int>(CListBox::WindowProc(LB_GETTOPINDEX, 0, 0)) : 0;
    LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    // The selected row's edit and buttons move with the row.
    if (mayScroll && m_pSelected != nullptr && GetSafeHwnd() != nullptr &&
        static_cast<int>(CListBox::WindowProc(LB_GETTOPINDEX, 0, 0)) != top)
        LayoutSelected();
    return result;
}

// Moves the list box's own highlight without selecting a row. The flag lets WindowProc tell this
// LB_SETCURSEL from a caller's; without it SelectItem would be entered again from within itself.
void CXTPPropertyGridView::SetListSelection(int nIndex) const
{
    m_bSettingCurSel = TRUE;
    const_cast<CXTPPropertyGridView*>(this)->SetCurSel(nIndex);
    m_bSettingCurSel = FALSE;
}

CXTPPropertyGridItem* CXTPPropertyGridView::GetItem(int nIndex) const
{
    SyncList();
    return nIndex >= 0 && nIndex < static_cast<int>(m_listed.size()) ? m_listed[static_cast<size_t>(nIndex)] : nullptr;
}

int CXTPPropertyGridView::GetCount() const
{
    SyncList();
    return static_cast<int>(m_listed.size());
}

CXTPPropertyGridItem* CXTPPropertyGridView::ItemFromPoint(CPoint point) const
{
    SyncList();
    if (GetSafeHwnd() == nullptr || m_listed.empty())
        return nullptr;
    BOOL outside = FALSE;
    // The list box answers the nearest item for a point that hits none, so without the outside
    // flag a click below the last row would count as a click on that row.
    UINT index = CListBox::ItemFromPoint(point, outside);
    return outside ? nullptr : GetItem(static_cast<int>(index));
}

// Drops what the view and the shared in-place controls hold on a row that is leaving. It does not
// relist, so it can run in the middle of a removal.
void CXTPPropertyGridView::Forget(CXTPPropertyGridItem* pItem)
{
    // The index may be stale while the listing is dirty, so the slot is blanked only if it really
    // holds this row. The null keeps SyncList from touching a deleted row.
    if (pItem->m_nIndex >= 0 && pItem->m_nIndex < static_cast<int>(m_listed.size()) &&
        m_listed[static_cast<size_t>(pItem->m_nIndex)] == pItem)
        m_listed[static_cast<size_t>(pItem->m_nIndex)] = nullptr;
    m_bDirty = TRUE;
    // Code that calls the owner compares this count before and after to learn whether rows went
    // away meanwhile.
    ++m_nForgotten;
    if (m_pSelected == pItem)
        m_pSelected = nullptr;
    if (m_pGrid != nullptr) {
        if (m_pGrid->GetInplaceEdit().GetItem() == pItem) {
            m_pGrid->GetInplaceEdit().DestroyItem();
            m_pGrid->GetInplaceEdit().HideWindow();
        }
        if (m_pGrid->GetInplaceList().GetItem() == pItem)
            m_pGrid->GetInplaceList().DestroyItem();
    }
    CXTPPropertyGridInplaceButtons* buttons = pItem->GetInplaceButtons();
    for (int i = 0; buttons != nullptr && i < buttons->GetCount(); ++i)
        ForgetButton(buttons->GetAt(i));
}

void CXTPPropertyGridView::ForgetButton(CXTPPropertyGridInplaceButton* pButton)
{
    if (m_pHotButton == pButton)
        m_pHotButton = nullptr;
    if (m_pPressedButton == pButton)
        m_pPressedButton = nullptr;
}

// ---- selection, buttons and the in-place edit -------------------------------

void CXTPPropertyGridView::SelectItem(CXTPPropertyGridItem* pItem)
{
    // A row of another view, or one in no view, is ignored and the selection stays.
    if (pItem != nullptr && pItem->GetGrid() != this)
        return;
    CXTPPropertyGridItem* old = m_pSelected;
    // Selecting the selected row again runs its OnSelect once more but does not report a selection
    // change to the grid.
    if (old == pItem) {
        if (pItem != nullptr)
            pItem->OnSelect();
        return;
    }
    unsigned forgotten = m_nForgotten;
    if (old != nullptr) {
        // The old row is still m_pSelected while it commits, so a removal during the commit shows
        // up as a cleared selection.
        old->OnDeselect();
        // Unless the commit removed it (Forget cleared the selection).
        if (m_pSelected == old) {
            CXTPPropertyGridInplaceButtons* buttons = old->GetInplaceButtons();
            // Buttons are hit-tested by rectangle, so empty ones keep the old row's buttons from
            // taking clicks.
            for (int i = 0; i < buttons->GetCount(); ++i)
                buttons->GetAt(i)->m_rcButton.SetRectEmpty();
            old->RedrawItem();
        }
        SetHotButton(nullptr);
    }
    // The old row's commit told the owner, who may have removed rows (the
    // new one among them).
    if (forgotten != m_nForgotten && pItem != nullptr && !IsInTree(pItem))
        pItem = nullptr;
    // The member is set before OnSelect, because the layout and the in-place edit work on
    // m_pSelected.
    m_pSelected = pItem;
    SyncList();
    if (GetSafeHwnd() != nullptr)
        SetListSelection(pItem != nullptr ? pItem->m_nIndex : -1);
    if (pItem != nullptr) {
        pItem->OnSelect();
        pItem->RedrawItem();
    }
    if (m_pGrid != nullptr)
        m_pGrid->OnSelectionChanged(pItem);
}

// Places the selected row's buttons and, if it is showing for this row, the in-place edit. Buttons
// fill the value cell from the right, the last one outermost. With a cell from 100 to 300 and two
// buttons 17 wide, the last takes 283 to 300, the first 266 to 283, and the edit runs from 103 to
// 266.
void CXTPPropertyGridView::LayoutSelected()
{
    if (m_pSelected == nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect value = m_pSelected->GetValueRect();
    CXTPPropertyGridInplaceButtons* buttons = m_pSelected->GetInplaceButtons();
    int right = value.right;
    for (int i = buttons->GetCount() - 1; i >= 0; --i) {
        CXTPPropertyGridInplaceButton* button = buttons->GetAt(i);
        // A hidden button, or any button of an unlisted row, gets an empty rectangle and takes no
        // room.
        if (value.IsRectEmpty() || !m_pSelected->IsInplaceButtonVisible(button)) {
            button->m_rcButton.SetRectEmpty();
            continue;
        }
        int width = button->GetWidth();
        CString caption = button->GetCaption();
        if (!caption.IsEmpty() && m_pGrid != nullptr) {
            CDC* dc = GetDC();
            CFont* old = dc->SelectObject(m_pGrid->GetNormalFont());
            // A caption widens the button to its text plus 6 pixels but does not narrow it: a
            // 40-pixel text needs 46, and a button already 60 wide stays 60.
            width = std::max(width, dc->GetTextExtent(caption).cx + 6);
            // The old font goes back before the DC is released, as GDI requires of a borrowed DC.
            dc->SelectObject(old);
            ReleaseDC(dc);
        }
        button->m_rcButton = CRect(right - width, value.top, right, value.bottom);
        right -= width;
    }
    CXTPPropertyGridInplaceEdit* edit = m_pGrid != nullptr ? &m_pGrid->GetInplaceEdit() : nullptr;
    if (edit != nullptr && edit->GetItem() == m_pSelected && edit->GetSafeHwnd() != nullptr) {
        CRect rc(value.left + 3, value.top + 1, right, value.bottom);
        edit->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CXTPPropertyGridView::ShowInplaceEdit()
{
    if (m_pGrid == nullptr || GetSafeHwnd() == nullptr)
        return;
    CXTPPropertyGridInplaceEdit& edit = m_pGrid->GetInplaceEdit();
    // The layout comes first because the edit's right edge below is read from the button
    // rectangles.
    LayoutSelected();
    if (m_pSelected == nullptr || !m_pSelected->IsAllowEdit() || m_pSelected->GetIndex() < 0) {
        // An edit that currently serves another row is left alone; otherwise it is detached and
        // hidden, since the selected row takes no typing or is not listed.
        if (edit.GetItem() != nullptr && edit.GetItem() != m_pSelected)
            return;
        edit.DestroyItem();
        edit.HideWindow();
        return;
    }
    CRect value = m_pSelected->GetValueRect();
    int right = value.right;
    CXTPPropertyGridInplaceButtons* buttons = m_pSelected->GetInplaceButtons();
    for (int i = 0; i < buttons->GetCount(); ++i)
        if (!buttons->GetAt(i)->m_rcButton.IsRectEmpty())
            right = std::min(right, static_cast<int>(buttons->GetAt(i)->m_rcButton.left));
    edit.Create(m_pSelected, CRect(value.left + 3, value.top + 1, right, value.bottom));
}

// Only the selected row's buttons can be hit. Hidden ones have empty rectangles, which contain no
// point.
CXTPPropertyGridInplaceButton* CXTPPropertyGridView::ButtonFromPoint(CPoint point) const
{
    if (m_pSelected == nullptr)
        return nullptr;
    CXTPPropertyGridInplaceButtons* buttons = m_pSelected->GetInplaceButtons();
    for (int i = 0; i < buttons->GetCount(); ++i) {
        CXTPPropertyGridInplaceButton* button = buttons->GetAt(i);
        if (button->m_rcButton.PtInRect(point))
            return button;
    }
    return nullptr;
}

void CXTPPropertyGridView::SetHotButton(CXTPPropertyGridInplaceButton* pButton)
{
    if (m_pHotButton == pButton)
        return;
    CXTPPropertyGridInplaceButton* old = m_pHotButton;
    m_pHotButton = pButton;
    // Both the button that loses the hot state and the one that gains it are repainted; either may
    // be null.
    for (CXTPPropertyGridInplaceButton* button : {old, pButton})
        if (button != nullptr && GetSafeHwnd() != nullptr)
            InvalidateRect(&button->m_rcButton, FALSE);
}

// ---- sort order and divider -------------------------------------------------

void CXTPPropertyGridView::SetPropertySort(XTPPropertyGridSortOrder sort, BOOL bRefresh)
{
    if (m_sort == sort && !bRefresh)
        return;
    // The owner hears only of a real change. Setting the current order again with bRefresh relists
    // the rows at once but sends nothing.
    bool changed = m_sort != sort;
    m_sort = sort;
    Refresh();
    if (bRefresh)
        SyncList();
    if (changed)
        SendNotifyMessageW(XTP_PGN_SORTORDER_CHANGED, 0);
}

int CXTPPropertyGridView::GetDividerPos() const
{
    CRect client;
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    int width = client.Width();
    int pos = m_bDividerLocked ? m_nDividerLocked : static_cast<int>(width * m_dDivider);
    // Both columns keep a minimum width. In a window too narrow for both, the left column's
    // minimum wins, because the upper bound is raised to it.
    return std::max(kGutter + kMinColumn, std::min(pos, std::max(kGutter + kMinColumn, width - kMinColumn)));
}

void CXTPPropertyGridView::SetDividerPos(int nDivider)
{
    CRect client;
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    // The position is kept both in pixels, for a locked divider, and as a share of the width. Set
    // to 100 in a view 400 wide, it gives 0.25, so at 600 an unlocked divider stands at 150 and a
    // locked one at 100. The limits are applied on reading, not here.
    m_nDividerLocked = nDivider;
    if (client.Width() > 0)
        m_dDivider = static_cast<double>(nDivider) / client.Width();
    LayoutSelected();
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

// ---- notifications and tooltips ---------------------------------------------

LRESULT CXTPPropertyGridView::SendNotifyMessageW(WPARAM wParam, LPARAM lParam)
{
    // Without a grid the answer is 0, which callers take as the owner not having handled the
    // notification.
    return m_pGrid != nullptr ? m_pGrid->SendNotifyMessageW(wParam, lParam) : 0;
}

CXTPImageManager* CXTPPropertyGridView::GetImageManager() const
{
    return m_pGrid != nullptr ? m_pGrid->GetImageManager() : nullptr;
}

CXTPPropertyGridPaintManager* CXTPPropertyGridView::GetPaintManager() const
{
    return m_pGrid != nullptr ? m_pGrid->GetPaintManager() : nullptr;
}

INT_PTR CXTPPropertyGridView::OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const
{
    if (CXTPPropertyGridInplaceButton* button = ButtonFromPoint(point)) {
        // A button without a tooltip yields no tip at all; the row's text beneath it is not used
        // instead.
        if (button->GetTooltip().IsEmpty())
            return -1;
        CXTPToolTipContext::FillInToolInfo(pTI, m_hWnd, button->GetRect(), button->GetID(), button->GetTooltip());
        return static_cast<INT_PTR>(button->GetID());
    }
    CXTPPropertyGridItem* item = ItemFromPoint(point);
    if (item == nullptr)
        return -1;
    CRect rc = item->GetItemRect();
    int divider = GetDividerPos();
    CString text;
    // Left of the divider the tip is the row's tooltip text, right of it the shown value, and the
    // rectangle is cut to that column.
    if (point.x < divider) {
        text = item->GetTooltip();
        rc.right = divider;
    } else {
        text = item->GetViewValue();
        rc.left = divider;
    }
    if (text.IsEmpty())
        return -1;
    // Rows without an id are told apart by their place in the list.
    INT_PTR hit = item->GetID() != 0 ? static_cast<INT_PTR>(item->GetID()) : item->GetIndex() + 1;
    CXTPToolTipContext::FillInToolInfo(pTI, m_hWnd, rc, hit, text, text, item->GetDescription(), GetImageManager());
    return hit;
}

// Tells whether a row is still in the tree, hidden and collapsed ones included. The argument is
// only compared, not dereferenced, so a pointer to a deleted row may be passed.
BOOL CXTPPropertyGridView::IsInTree(const CXTPPropertyGridItem* pItem) const
{
    std::vector<const CXTPPropertyGridItems*> lists{m_pCategories};
    while (!lists.empty()) {
        const CXTPPropertyGridItems* items = lists.back();
        lists.pop_back();
        for (const CXTPPropertyGridItem* item : items->m_items) {
            if (item == pItem)
                return TRUE;
            lists.push_back(item->GetChilds());
        }
    }
    return FALSE;
}

// ---- mouse --------------------------------------------------------------------

BOOL CXTPPropertyGridView::IsOnExpandBox(CXTPPropertyGridItem* pItem, CPoint point) const
{
    if (!pItem->IsExpandable())
        return FALSE;
    CRect rc = pItem->GetItemRect();
    // For a category the whole gutter toggles it. Another row has a strip that starts after the
    // gutter, shifts right with its nesting depth and is 4 pixels wider than the box.
    if (pItem->IsCategory())
        return point.x < rc.left + kGutter;
    int left = rc.left + kGutter + pItem->GetIndent() * kIndent;
    return point.x >= left && point.x < left + kExpandBox + 4;
}

void CXTPPropertyGridView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Taking the focus can end an in-place edit, and its commit may change the rows, so the row
    // under the point is looked up afterwards.
    SetFocus();
    CXTPPropertyGridItem* item = ItemFromPoint(point);
    // The divider grip is tested before the buttons and the row, so a press close to the line
    // starts a drag and does not select.
    if (!m_bDividerLocked && item != nullptr && !item->IsCategory() &&
        std::abs(point.x - GetDividerPos()) <= kDividerGrip) {
        m_bTracking = TRUE;
        SetCapture();
        return;
    }
    if (CXTPPropertyGridInplaceButton* button = ButtonFromPoint(point)) {
        // The pressed state is set before the row hears of the press, so that if the row goes away
        // meanwhile, ForgetButton can clear it. Nothing touches the button after the call.
        m_pPressedButton = button;
        InvalidateRect(&button->m_rcButton, FALSE);
        SetCapture();
        button->GetItem()->OnInplaceButtonDown(button);
        return;
    }
    if (item == nullptr)
        return;
    if (IsOnExpandBox(item, point)) {
        SelectItem(item);
        if (item->IsExpanded())
            item->Collapse();
        else
            item->Expand();
        return;
    }
    SelectItem(item);
    // SelectItem may have ended with no selection because the old row's commit removed this one;
    // the comparison keeps the press from reaching a dead row.
    if (m_pSelected == item)
        item->OnLButtonDown(nFlags, point);
}

void CXTPPropertyGridView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTracking || m_pPressedButton != nullptr) {
        m_bTracking = FALSE;
        if (CXTPPropertyGridInplaceButton* button = m_pPressedButton) {
            // The member is cleared before the capture is released, because releasing it runs
            // OnCaptureChanged, which then finds nothing left to undo. The release that ends a
            // drag or press is not passed to a row.
            m_pPressedButton = nullptr;
            InvalidateRect(&button->m_rcButton, FALSE);
        }
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    if (CXTPPropertyGridItem* item = ItemFromPoint(point))
        item->OnLButtonUp(nFlags, point);
}

void CXTPPropertyGridView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows reports the second of two quick presses as a double click, so on a button it is
    // treated as another press.
    if (ButtonFromPoint(point) != nullptr) {
        OnLButtonDown(nFlags, point);
        return;
    }
    CXTPPropertyGridItem* item = ItemFromPoint(point);
    if (item == nullptr)
        return;
    SelectItem(item);
    if (m_pSelected != item)
        return;
    unsigned forgotten = m_nForgotten;
    // A non-zero answer from the owner stops the row's own handling. On 0 the row is checked again
    // first, since the owner may have deleted it.
    if (SendNotifyMessageW(XTP_PGN_DBLCLICK, reinterpret_cast<LPARAM>(item)) != 0)
        return;
    if (forgotten != m_nForgotten && !IsInTree(item))
        return;
    item->OnLButtonDblClk(nFlags, point);
}

void CXTPPropertyGridView::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    CXTPPropertyGridItem* item = ItemFromPoint(point);
    if (item == nullptr)
        return;
    // The owner gets the right click only if the row did not take it.
    if (!item->OnRButtonDown(nFlags, point))
        SendNotifyMessageW(XTP_PGN_RCLICK, reinterpret_cast<LPARAM>(item));
}

void CXTPPropertyGridView::OnMouseMove(UINT, CPoint point)
{
    if (m_bTracking) {
        SetDividerPos(point.x);
        return;
    }
    SetHotButton(ButtonFromPoint(point));
    if (!m_bMouseTracked) {
        // Windows sends one leave message per request, so tracking is asked for again after
        // OnMouseLeave has cleared the flag.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_bMouseTracked = ::TrackMouseEvent(&track);
    }
}

void CXTPPropertyGridView::OnMouseLeave()
{
    m_bMouseTracked = FALSE;
    SetHotButton(nullptr);
}

void CXTPPropertyGridView::OnCaptureChanged(CWnd*)
{
    // Losing the capture to another window ends a drag or press too, since the button-up message
    // may then not arrive here.
    m_bTracking = FALSE;
    if (CXTPPropertyGridInplaceButton* button = m_pPressedButton) {
        m_pPressedButton = nullptr;
        InvalidateRect(&button->m_rcButton, FALSE);
    }
}

// ---- keys ---------------------------------------------------------------------

void CXTPPropertyGridView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A dropped list takes the keys while the view keeps the focus.
    if (m_pGrid != nullptr && m_pGrid->GetInplaceList().IsDropped()) {
        // The message's lParam is put together again from its two halves, the repeat count low and
        // the flags high.
        m_pGrid->GetInplaceList().SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    SyncList();
    int count = static_cast<int>(m_listed.size());
    int current = m_pSelected != nullptr ? m_pSelected->m_nIndex : -1;
    int page = 1;
    if (count > 0) {
        CRect client;
        GetClientRect(&client);
        // A page is one row less than fits, so one row stays in sight as context: 200 pixels at 20
        // per row gives 9. It is at least 1, so the page keys move even in a tiny view.
        page = std::max(1, client.Height() / m_nRowHeight - 1);
    }
    int target = -2;
    switch (nChar) {
    case VK_UP: target = current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_PRIOR: target = current - page; break;
    case VK_NEXT: target = current + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    // Left and minus collapse an open row. On a row that is not open, Left moves to its parent,
    // but only in the categorized order, as the parent may be an unlisted category in the others.
    case VK_LEFT:
    case VK_SUBTRACT:
        if (m_pSelected != nullptr && m_pSelected->IsExpanded())
            m_pSelected->Collapse();
        else if (nChar == VK_LEFT && m_pSelected != nullptr && m_pSelected->GetParentItem() != nullptr &&
                 m_sort == xtpGridSortCategorized)
            SelectItem(m_pSelected->GetParentItem());
        return;
    case VK_RIGHT:
    case VK_ADD:
        if (m_pSelected != nullptr)
            m_pSelected->Expand();
        return;
    case VK_RETURN:
        if (m_pSelected == nullptr)
            return;
        // Enter toggles a parent row whose value cannot be typed; on other rows it moves the focus
        // to the in-place control.
        if (m_pSelected->HasChilds() && !m_pSelected->IsAllowEdit()) {
            if (m_pSelected->IsExpanded())
                m_pSelected->Collapse();
            else
                m_pSelected->Expand();
        } else {
            m_pSelected->SetFocusToInplaceControl();
        }
        return;
    default:
        if (m_pSelected != nullptr)
            m_pSelected->OnKeyDown(nChar);
        return;
    }
    if (count == 0)
        return;
    // Targets past either end stop at the first or last row. With no selection current is -1, so
    // Down gives 0, and Up gives -2, which is clamped to 0.
    SelectItem(GetItem(std::clamp(target, 0, count - 1)));
}

void CXTPPropertyGridView::OnChar(UINT nChar, UINT, UINT)
{
    if (m_pSelected != nullptr)
        m_pSelected->OnChar(nChar);
}

// In a dialog this brings arrows and characters to the view instead of moving the focus. Tab is
// not claimed.
UINT CXTPPropertyGridView::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

// ---- window -------------------------------------------------------------------

void CXTPPropertyGridView::OnSize(UINT, int, int)
{
    // The list box handles the new size first, so the layout below works with its updated scroll
    // position.
    Default();
    LayoutSelected();
    Invalidate(FALSE);
}

void CXTPPropertyGridView::OnSetFocus(CWnd*)
{
    Default();
    if (m_pSelected != nullptr)
        m_pSelected->RedrawItem();
}

void CXTPPropertyGridView::OnKillFocus(CWnd*)
{
    Default();
    if (m_pSelected != nullptr)
        m_pSelected->RedrawItem();
}

// Reporting the background as erased avoids flicker, but it leaves the painting code to cover the
// whole client area.
BOOL CXTPPropertyGridView::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPPropertyGridView::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // All rows share this height, which is also what the page keys divide the client height by.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_nRowHeight);
}
