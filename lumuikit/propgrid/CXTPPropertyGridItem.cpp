// The property grid's rows: value, edit road, flags and buttons, the tree
// and the row's place in the view; with the child lists and value lists.
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"

#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceList.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "propgrid/PropertyGridLook_p.h"
#include "lummfc/gdi/CDC.h"

#include <algorithm>
#include <atomic>

// Keeps the rows of the property grid as a tree in which each row owns its child list, value list
// and buttons, and each child list deletes its rows. Edits from the text box and picks from the
// drop-down list meet in OnAfterEdit, where the owner may refuse or replace the text, and then in
// OnValueChanged, which stores it through SetValue and notifies. The in-place edit and list are
// shared between rows, so code here checks that they are bound to this row before using them.
// Notifications go through the view, and a row without one still works but tells nobody.
LUM_IMPLEMENT_DYNAMIC(CXTPPropertyGridItem, CCmdTarget)

namespace {

// The in-place controls of rows outside any grid: one each, for the
// process, so a detached row still answers its editors.
CXTPPropertyGridInplaceEdit& DetachedEdit()
{
    // Built on first use and kept until the process ends, so it can outlive the row bound to it;
    // the row's destructor unbinds it.
    static CXTPPropertyGridInplaceEdit edit;
    return edit;
}

CXTPPropertyGridInplaceList& DetachedList()
{
    static CXTPPropertyGridInplaceList list;
    return list;
}

}  // namespace

// ---- CXTPPropertyGridItemConstraints ---------------------------------------

CXTPPropertyGridItemConstraints::~CXTPPropertyGridItemConstraints() = default;

CXTPPropertyGridItemConstraint* CXTPPropertyGridItemConstraints::AddConstraint(LPCWSTR lpszConstraint,
                                                                               DWORD_PTR dwData, int nImage)
{
    return InsertConstraint(GetCount(), lpszConstraint, dwData, nImage);
}

// The list owns the entry and the caller gets a plain pointer. That pointer survives later inserts
// and sorts, which move the unique_ptrs and not the entries, but not the removal of the entry.
CXTPPropertyGridItemConstraint* CXTPPropertyGridItemConstraints::InsertConstraint(int nIndex,
                                                                                  LPCWSTR lpszConstraint,
                                                                                  DWORD_PTR dwData, int nImage)
{
    auto entry = std::make_unique<CXTPPropertyGridItemConstraint>();
    entry->m_strConstraint = lpszConstraint;
    entry->m_dwData = dwData;
    entry->m_nImage = nImage;
    CXTPPropertyGridItemConstraint* added = entry.get();
    nIndex = std::clamp(nIndex, 0, GetCount());
    m_entries.insert(m_entries.begin() + nIndex, std::move(entry));
    // The current index follows its entry: with 2 current, an insert at 1 makes it 3. When nothing
    // is current, -1 is below every index and stays.
    if (m_nCurrent >= nIndex)
        ++m_nCurrent;
    // An entry added at the end, as lists are filled, renumbers only itself.
    Renumber(static_cast<size_t>(nIndex));
    Changed();
    return added;
}

void CXTPPropertyGridItemConstraints::Sort()
{
    // Remembered by pointer, since its index is about to change; after Renumber the entry itself
    // tells its new place. Entries equal but for case keep their order.
    const CXTPPropertyGridItemConstraint* current = GetConstraintAt(m_nCurrent);
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
        return a->m_strConstraint.CompareNoCase(b->m_strConstraint) < 0;
    });
    Renumber();
    m_nCurrent = current != nullptr ? current->m_nIndex : -1;
    Changed();
}

CString CXTPPropertyGridItemConstraints::GetAt(int nIndex) const
{
    const CXTPPropertyGridItemConstraint* entry = GetConstraintAt(nIndex);
    return entry != nullptr ? entry->m_strConstraint : CString();
}

CXTPPropertyGridItemConstraint* CXTPPropertyGridItemConstraints::GetConstraintAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_entries[static_cast<size_t>(nIndex)].get() : nullptr;
}

void CXTPPropertyGridItemConstraints::RemoveAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    m_entries.erase(m_entries.begin() + nIndex);
    // Removing the current entry leaves none current; removing an earlier one shifts it, so with 3
    // current, removing 1 makes it 2.
    if (m_nCurrent == nIndex)
        m_nCurrent = -1;
    else if (m_nCurrent > nIndex)
        --m_nCurrent;
    Renumber(static_cast<size_t>(nIndex));
    Changed();
}

void CXTPPropertyGridItemConstraints::RemoveAll()
{
    m_entries.clear();
    m_nCurrent = -1;
    Changed();
}

// The first match wins, and -1 means none. With bExact the case must match too. The result is the
// entry's stored m_nIndex, so each change of order has to renumber before a lookup.
int CXTPPropertyGridItemConstraints::FindConstraint(LPCWSTR lpszConstraint, BOOL bExact) const
{
    CString text(lpszConstraint);
    for (const auto& entry : m_entries) {
        bool same = bExact ? entry->m_strConstraint == text : entry->m_strConstraint.CompareNoCase(text) == 0;
        if (same)
            return entry->m_nIndex;
    }
    return -1;
}

int CXTPPropertyGridItemConstraints::FindConstraint(DWORD_PTR dwData) const
{
    for (const auto& entry : m_entries)
        if (entry->m_dwData == dwData)
            return entry->m_nIndex;
    return -1;
}

void CXTPPropertyGridItemConstraints::Renumber(size_t from)
{
    for (size_t i = from; i < m_entries.size(); ++i)
        m_entries[i]->m_nIndex = static_cast<int>(i);
}

void CXTPPropertyGridItemConstraints::Changed()
{
    // Constraints that belong to no row have nobody to tell.
    if (m_pItem != nullptr)
        m_pItem->OnConstraintsChanged();
}

// ---- CXTPPropertyGridItems -------------------------------------------------

CXTPPropertyGridItems::~CXTPPropertyGridItems() { Clear(); }

// The counter is shared by all lists in the process, so two lists do not get the same number. A
// reader that remembers an edition can tell from it alone that the list changed or that it now
// looks at another one. Whatever alters the order, the members or a caption has to call this.
void CXTPPropertyGridItems::NewEdition()
{
    static std::atomic<uint64_t> last{0};
    m_nEdition = ++last;
}

CXTPPropertyGridItem* CXTPPropertyGridItems::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<size_t>(nIndex)] : nullptr;
}

// Searches depth first: a row, then everything under it, then its next sibling. With duplicate IDs
// the first in that order is returned.
CXTPPropertyGridItem* CXTPPropertyGridItems::FindItem(UINT nID) const
{
    for (CXTPPropertyGridItem* item : m_items) {
        if (item->GetID() == nID)
            return item;
        if (CXTPPropertyGridItem* found = item->GetChilds()->FindItem(nID))
            return found;
    }
    return nullptr;
}

CXTPPropertyGridItem* CXTPPropertyGridItems::FindItem(LPCWSTR lpszCaption) const
{
    CString caption(lpszCaption);
    for (CXTPPropertyGridItem* item : m_items) {
        // Compared with case, unlike Sort, which ignores it.
        if (item->m_strCaption == caption)
            return item;
        if (CXTPPropertyGridItem* found = item->GetChilds()->FindItem(lpszCaption))
            return found;
    }
    return nullptr;
}

int CXTPPropertyGridItems::IndexOf(const CXTPPropertyGridItem* pItem) const
{
    auto at = std::find(m_items.begin(), m_items.end(), pItem);
    return at != m_items.end() ? static_cast<int>(at - m_items.begin()) : -1;
}

void CXTPPropertyGridItems::Clear()
{
    // Taken out first: a row's destructor may look at the tree it leaves.
    std::vector<CXTPPropertyGridItem*> items;
    items.swap(m_items);
    NewEdition();
    for (CXTPPropertyGridItem* item : items) {
        // The deleted row must not reach back to a parent that may itself be in its destructor.
        // Deleting the row deletes its own child list, which clears the levels below in the same
        // way.
        item->m_pParent = nullptr;
        delete item;
    }
}

void CXTPPropertyGridItems::Sort()
{
    std::stable_sort(m_items.begin(), m_items.end(), [](const CXTPPropertyGridItem* a, const CXTPPropertyGridItem* b) {
        return a->m_strCaption.CompareNoCase(b->m_strCaption) < 0;
    });
    NewEdition();
}

// Any index out of range, such as the -1 from AddChildItem, appends. Only the list changes here:
// the caller checks the row beforehand and sets its parent and view afterwards.
int CXTPPropertyGridItems::Insert(int nIndex, CXTPPropertyGridItem* pItem)
{
    if (nIndex < 0 || nIndex > GetCount())
        nIndex = GetCount();
    m_items.insert(m_items.begin() + nIndex, pItem);
    NewEdition();
    return nIndex;
}

// Takes the row out without deleting it or touching its m_pParent; that is left to Remove and
// Detach.
void CXTPPropertyGridItems::Detach(CXTPPropertyGridItem* pItem)
{
    auto at = std::find(m_items.begin(), m_items.end(), pItem);
    if (at != m_items.end()) {
        m_items.erase(at);
        NewEdition();
    }
}

// ---- CXTPPropertyGridItem: construction and the tree ------------------------

CXTPPropertyGridItem::CXTPPropertyGridItem(const CString& strCaption, LPCWSTR lpszValue, CString* pBindString)
    : m_strCaption(strCaption)
{
    Init(lpszValue, pBindString);
}

CXTPPropertyGridItem::CXTPPropertyGridItem(UINT nID, LPCWSTR lpszValue, CString* pBindString) : m_nID(nID)
{
    m_strCaption.LoadString(nID);
    Init(lpszValue, pBindString);
}

void CXTPPropertyGridItem::Init(LPCWSTR lpszValue, CString* pBindString)
{
    m_pChilds = new CXTPPropertyGridItems;
    m_pConstraints = std::make_unique<CXTPPropertyGridItemConstraints>(this);
    m_pButtons = std::make_unique<CXTPPropertyGridInplaceButtons>(this);
    m_pBindString = pBindString;
    // An explicit text wins over the bound string, which is then left unchanged until the first
    // SetValue.
    if (lpszValue != nullptr)
        m_strValue = lpszValue;
    else if (pBindString != nullptr)
        m_strValue = *pBindString;
    m_strEditText = m_strValue;
}

CXTPPropertyGridItem::~CXTPPropertyGridItem()
{
    // The view drops the row first, while its children still exist. They are deleted at the end,
    // and each runs this same destructor.
    if (m_pGrid != nullptr)
        m_pGrid->Forget(this);
    if (DetachedEdit().GetItem() == this)
        DetachedEdit().DestroyItem();
    if (DetachedList().GetItem() == this)
        DetachedList().DestroyItem();
    delete m_pChilds;
}

// Passes the view down the whole subtree, so a branch built before it was inserted is connected in
// one call. A null view is passed down the same way.
void CXTPPropertyGridItem::Attach(CXTPPropertyGridView* pGrid, CXTPPropertyGridItem* pParent)
{
    m_pParent = pParent;
    m_pGrid = pGrid;
    for (CXTPPropertyGridItem* child : m_pChilds->m_items)
        child->Attach(pGrid, this);
}

// A category returns itself; a row with no category above it gives null.
CXTPPropertyGridItem* CXTPPropertyGridItem::GetCategory() const
{
    const CXTPPropertyGridItem* item = this;
    while (item != nullptr && !item->m_bCategory)
        item = item->m_pParent;
    return const_cast<CXTPPropertyGridItem*>(item);
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildItem(CXTPPropertyGridItem* pItem)
{
    return InsertChildItem(-1, pItem);
}

// On success the tree owns pItem. When null is returned nothing was taken and the row still
// belongs to the caller.
CXTPPropertyGridItem* CXTPPropertyGridItem::InsertChildItem(int nIndex, CXTPPropertyGridItem* pItem)
{
    // A row already placed, a category, or one of this row's ancestors
    // (which would make the tree a loop) is refused.
    if (pItem == nullptr || pItem->m_pParent != nullptr || pItem->m_bCategory)
        return nullptr;
    // The walk starts at this row, so adding a row to itself is refused as well.
    for (const CXTPPropertyGridItem* above = this; above != nullptr; above = above->m_pParent)
        if (above == pItem)
            return nullptr;
    // The first hook runs before the row is in the tree. Attach comes before the second hook, so
    // that one already finds the parent and the view set.
    pItem->OnBeforeInsert();
    m_pChilds->Insert(nIndex, pItem);
    pItem->Attach(m_pGrid, this);
    pItem->OnAddChildItem();
    if (m_pGrid != nullptr)
        m_pGrid->Refresh();
    return pItem;
}

void CXTPPropertyGridItem::Remove()
{
    // Copied because the row is gone after delete this, while the view still has to refresh. A row
    // with no parent is looked for among the view's categories.
    CXTPPropertyGridView* grid = m_pGrid;
    if (m_pParent != nullptr)
        m_pParent->m_pChilds->Detach(this);
    else if (grid != nullptr)
        grid->m_pCategories->Detach(this);
    m_pParent = nullptr;
    delete this;
    if (grid != nullptr)
        grid->Refresh();
}

// Unlike Remove, this leaves the row and its children alive and in the caller's hands.
void CXTPPropertyGridItem::Detach()
{
    CXTPPropertyGridView* grid = m_pGrid;
    if (m_pParent != nullptr)
        m_pParent->m_pChilds->Detach(this);
    else if (grid != nullptr)
        grid->m_pCategories->Detach(this);
    m_pParent = nullptr;
    if (grid != nullptr) {
        // Callers that sent a notification learn that rows went away.
        grid->Forget(this);
        // The local copy is used, so the refresh does not depend on what Forget does to m_pGrid.
        grid->Refresh();
    }
}

// Counts the parents up to, but not including, the nearest category: with a category over A over B
// over C, A has indent 0 and C has 2.
int CXTPPropertyGridItem::GetIndent() const
{
    int depth = 0;
    for (const CXTPPropertyGridItem* item = m_pParent; item != nullptr && !item->m_bCategory; item = item->m_pParent)
        ++depth;
    return depth;
}

// ---- value ------------------------------------------------------------------

void CXTPPropertyGridItem::SetReadOnly(BOOL bReadOnly)
{
    if (m_bReadOnly == bReadOnly)
        return;
    m_bReadOnly = bReadOnly;
    if (IsSelected())
        m_pGrid->SelectItem(this);
    RedrawItem();
}

// Stores the value without notifying the owner, which makes it the call for code; user edits go
// through OnValueChanged. The bound string, edit text, current constraint and open edit are
// brought along so that they agree.
void CXTPPropertyGridItem::SetValue(const CString& strValue)
{
    m_strValue = strValue;
    if (m_pBindString != nullptr)
        *m_pBindString = strValue;
    SetEditText(strValue);
    // A value that is not in the list gives -1 here, and the drop-down then opens with nothing
    // selected.
    m_pConstraints->SetCurrent(m_pConstraints->FindConstraint(strValue, TRUE));
    CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
    if (edit.GetItem() == this)
        edit.SetValue(m_strEditText);
    RedrawItem();
}

void CXTPPropertyGridItem::OnValueChanged(CString strValue)
{
    SetValue(strValue);
    // Sent after the value is stored, so the owner's handler already reads the new value and the
    // updated bound string. Nothing touches the row afterwards, because the handler may remove it.
    NotifyOwner(XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(this));
}

BOOL CXTPPropertyGridItem::IsValueChanged() { return m_strValue != m_strDefaultValue; }

const CString& CXTPPropertyGridItem::GetViewValue() const { return m_strValue; }

// One edit serves all rows of a grid, so a caller has to test GetItem() against its own row before
// reading or changing it.
CXTPPropertyGridInplaceEdit& CXTPPropertyGridItem::GetInplaceEdit()
{
    if (m_pGrid != nullptr && m_pGrid->GetPropertyGrid() != nullptr)
        return m_pGrid->GetPropertyGrid()->GetInplaceEdit();
    return DetachedEdit();
}

CXTPPropertyGridInplaceList& CXTPPropertyGridItem::GetInplaceList()
{
    if (m_pGrid != nullptr && m_pGrid->GetPropertyGrid() != nullptr)
        return m_pGrid->GetPropertyGrid()->GetInplaceList();
    return DetachedList();
}

// Decides whether a new text may become the value. FALSE drops it; on TRUE strValue may hold a
// different text, put there by the owner.
BOOL CXTPPropertyGridItem::OnAfterEdit(CString& strValue)
{
    // A row limited to its list refuses other texts before the owner is asked. An empty list
    // limits nothing.
    if (m_bConstraintEdit && !m_pConstraints->IsEmpty() && m_pConstraints->FindConstraint(strValue, TRUE) < 0)
        return FALSE;
    XTP_PROPERTYGRID_NOTIFYEDIT record{FALSE, this, strValue};
    NotifyOwner(XTP_PGN_AFTEREDIT, reinterpret_cast<LPARAM>(&record));
    if (record.bCancel)
        return FALSE;
    strValue = record.strValue;
    return TRUE;
}

void CXTPPropertyGridItem::OnCancelEdit()
{
    XTP_PROPERTYGRID_NOTIFYEDIT record{FALSE, this, m_strValue};
    NotifyOwner(XTP_PGN_CANCELEDIT, reinterpret_cast<LPARAM>(&record));
    // The edit text goes back to the stored value whatever the owner sets in the record, since a
    // cancel cannot be refused.
    SetEditText(m_strValue);
}

void CXTPPropertyGridItem::OnValidateEdit()
{
    CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
    // Also ends a nested call: once the edit is unbound below, a second call for the same edit
    // stops here.
    if (edit.GetItem() != this)
        return;
    CString text;
    if (edit.GetSafeHwnd() != nullptr)
        edit.GetWindowText(text);
    // Text and flags are read while the edit is still bound to this row.
    BOOL cancelled = edit.IsCancelled(), edited = edit.IsEdited();
    // Unbound before it hides: hiding may move the focus, and the edit
    // losing it must not end this edit a second time.
    edit.DestroyItem();
    edit.HideWindow();
    if (cancelled) {
        OnCancelEdit();
        return;
    }
    // An untouched edit does not bother the owner. The comparison comes after OnAfterEdit because
    // the owner may have put the old value back, and then no change is reported.
    if (edited && OnAfterEdit(text) && text != m_strValue)
        OnValueChanged(text);
}

void CXTPPropertyGridItem::OnSelect()
{
    if (m_pGrid != nullptr)
        m_pGrid->ShowInplaceEdit();
}

void CXTPPropertyGridItem::OnDeselect()
{
    if (GetInplaceList().GetItem() == this)
        GetInplaceList().Cancel();
    // Last: the commit tells the owner, who may remove this row.
    OnValidateEdit();
}

BOOL CXTPPropertyGridItem::OnRButtonDown(UINT, CPoint) { return FALSE; }

BOOL CXTPPropertyGridItem::OnLButtonDown(UINT, CPoint point)
{
    if (IsAllowEdit() && GetValueRect().PtInRect(point)) {
        SetFocusToInplaceControl();
        return TRUE;
    }
    return FALSE;
}

BOOL CXTPPropertyGridItem::OnLButtonUp(UINT, CPoint) { return FALSE; }

BOOL CXTPPropertyGridItem::OnLButtonDblClk(UINT, CPoint)
{
    // Children come first: a row that has them opens or closes and does not step through its
    // values.
    if (HasChilds()) {
        if (m_bExpanded)
            Collapse();
        else
            Expand();
        return TRUE;
    }
    // A list row steps to its next value, as a quick pick.
    if (!m_bReadOnly && (m_nFlags & xtpGridItemHasComboButton) && !m_pConstraints->IsEmpty() && OnRequestEdit()) {
        // Wraps round: with 4 entries, 3 goes to 0. With no current entry, -1 + 1 also starts at
        // 0.
        int next = (m_pConstraints->GetCurrent() + 1) % m_pConstraints->GetCount();
        OnConstraintChosen(next);
        return TRUE;
    }
    return FALSE;
}

BOOL CXTPPropertyGridItem::OnKeyDown(UINT nChar)
{
    bool altDown = (GetKeyState(VK_MENU) & 0x8000) != 0;
    // F4 and Alt+Down, the usual drop-down keys, act as a press of the combo button, so the
    // read-only test and the owner's say in OnInplaceButtonDown hold for the keyboard too. Without
    // that button the key is left unhandled.
    if (nChar == VK_F4 || (altDown && nChar == VK_DOWN)) {
        if (CXTPPropertyGridInplaceButton* combo = m_pButtons->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)) {
            OnInplaceButtonDown(combo);
            return TRUE;
        }
    }
    return FALSE;
}

// Codes below 32 are control characters such as Enter, Escape and Backspace and do not start an
// edit.
BOOL CXTPPropertyGridItem::OnChar(UINT nChar)
{
    // Typing on a selected row starts its edit with the character.
    if (nChar < 32 || !IsAllowEdit() || (GetEditStyle() & ES_READONLY))
        return FALSE;
    CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
    if (edit.GetItem() != this || edit.GetSafeHwnd() == nullptr)
        return FALSE;
    SetFocusToInplaceControl();
    // Selects the old text so that the character replaces it: typing 7 on a row that shows 120
    // leaves 7.
    edit.SetSel(0, -1);
    edit.SendMessage(WM_CHAR, nChar, 0);
    return TRUE;
}

void CXTPPropertyGridItem::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (pButton == nullptr || m_bReadOnly)
        return;
    // The owner is asked first, and a result of 1 means it has dealt with the press. Otherwise
    // only the combo button does something here.
    if (NotifyOwner(XTP_PGN_INPLACEBUTTONDOWN, reinterpret_cast<LPARAM>(pButton)) == 1)
        return;
    if (pButton->GetID() == XTP_ID_PROPERTYGRID_COMBOBUTTON && OnRequestEdit())
        DropList();
}

void CXTPPropertyGridItem::DropList()
{
    // The list needs a window to hang from and a row that is currently listed; a negative index
    // means it is not.
    if (m_pGrid == nullptr || m_pGrid->GetSafeHwnd() == nullptr || GetIndex() < 0)
        return;
    // Commits an open edit first, so the list picks its selection from the value just typed.
    OnValidateEdit();
    CRect rc = GetValueRect();
    GetInplaceList().Create(this, rc);
}

void CXTPPropertyGridItem::OnConstraintChosen(int nIndex)
{
    CXTPPropertyGridItemConstraint* entry = m_pConstraints->GetConstraintAt(nIndex);
    if (entry == nullptr || m_bReadOnly)
        return;
    // A copy, because OnAfterEdit may replace the text and the entry in the list must keep its
    // own.
    CString text = entry->m_strConstraint;
    // Picking the entry that repeats the placeholder, in any case, is not taken as a value.
    if (!m_strPlaceholder.IsEmpty() && m_strPlaceholder.CompareNoCase(text) == 0)
        return;
    if (OnAfterEdit(text) && text != m_strValue)
        OnValueChanged(text);
}

void CXTPPropertyGridItem::OnDrawItemConstraint(CDC* pDC, CXTPPropertyGridItemConstraint* pConstraint, CRect rc,
                                                BOOL bSelected)
{
    pDC->FillSolidRect(&rc, GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    pDC->SetTextColor(GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    CRect text(rc.left + 2, rc.top, rc.right - 2, rc.bottom);
    CXTPImageManager* images = m_pGrid != nullptr ? m_pGrid->GetImageManager() : nullptr;
    if (pConstraint->m_nImage >= 0 && images != nullptr)
        if (CXTPImageManagerIcon* icon = images->GetImage(static_cast<UINT>(pConstraint->m_nImage), 16)) {
            // Centres the 16 pixel image: a row 20 high puts it 2 below the top. The text then
            // moves right by 18, the image and a gap of 2.
            icon->Draw(pDC, CPoint(text.left, rc.top + (rc.Height() - 16) / 2));
            text.left += 18;
        }
    pDC->DrawText(pConstraint->m_strConstraint, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Has to agree with OnDrawItemConstraint: 4 for the two side margins and 18 for image and gap. A
// text of 40 by 13 measures 44 by 16, or 62 by 18 with an image.
CSize CXTPPropertyGridItem::OnMergeItemConstraint(CDC* pDC, CXTPPropertyGridItemConstraint* pConstraint)
{
    CSize size = pDC->GetTextExtent(pConstraint->m_strConstraint);
    size.cx += 4;
    size.cy += 3;
    if (pConstraint->m_nImage >= 0) {
        size.cx += 18;
        size.cy = std::max<decltype(size.cy)>(size.cy, 18);
    }
    return size;
}

// While the edit is bound to this row its live text counts, even if not yet committed; otherwise
// the stored edit text does.
CString CXTPPropertyGridItem::GetInPlacedEditValue()
{
    CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
    if (edit.GetItem() == this && edit.GetSafeHwnd() != nullptr) {
        CString text;
        edit.GetWindowText(text);
        return text;
    }
    return m_strEditText;
}

BOOL CXTPPropertyGridItem::IsAllowEdit() const { return !m_bReadOnly && (m_nFlags & xtpGridItemHasEdit) != 0; }

CRect CXTPPropertyGridItem::GetValueRect()
{
    CRect rc = GetItemRect();
    // Also guards m_pGrid below: a row without a view has an empty rectangle. For a row from 0,20
    // to 200,38 and a divider at 80, the value starts at 81 and ends at 37.
    if (rc.IsRectEmpty())
        return rc;
    rc.left = m_pGrid->GetDividerPos() + 1;
    rc.bottom -= 1;
    return rc;
}

BOOL CXTPPropertyGridItem::OnDrawItemValue(CDC&, CRect) { return FALSE; }

void CXTPPropertyGridItem::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (m_pGrid != nullptr)
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_pGrid->GetRowHeight());
}

void CXTPPropertyGridItem::ResetValue() { SetValue(CString()); }

void CXTPPropertyGridItem::SetFocusToInplaceControl()
{
    CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
    if (edit.GetItem() == this && edit.GetSafeHwnd() != nullptr && edit.IsWindowVisible()) {
        edit.SetFocus();
        edit.SetSel(0, -1);
    }
}

BOOL CXTPPropertyGridItem::IsInplaceButtonVisible(CXTPPropertyGridInplaceButton*) const { return IsSelected(); }

// Lets the owner veto an edit before it starts. With no view the record stays unchanged, so the
// edit is allowed.
BOOL CXTPPropertyGridItem::OnRequestEdit()
{
    XTP_PROPERTYGRID_NOTIFYEDIT record{FALSE, this, m_strValue};
    NotifyOwner(XTP_PGN_REQUESTEDIT, reinterpret_cast<LPARAM>(&record));
    return !record.bCancel;
}

DWORD CXTPPropertyGridItem::GetEditStyle() const
{
    DWORD style = ES_AUTOHSCROLL | ES_LEFT;
    // The text can then only come from the list; OnChar tests this same style and ignores typing.
    if (m_bConstraintEdit)
        style |= ES_READONLY;
    return style;
}

void CXTPPropertyGridItem::SetVisible(BOOL bVisible)
{
    // m_bHidden is the opposite of bVisible, so an equal pair after the negation means no change
    // and saves a refresh.
    if (m_bHidden == !bVisible)
        return;
    m_bHidden = !bVisible;
    if (m_pGrid != nullptr)
        m_pGrid->Refresh();
}

void CXTPPropertyGridItem::SetEditText(const CString& str) { m_strEditText = str; }

void CXTPPropertyGridItem::SetDefaultValue(const CString& strDefault)
{
    m_strDefaultValue = strDefault;
    RedrawItem();
}

HRESULT CXTPPropertyGridItem::GetAccessibleName(int, CString& strName)
{
    strName = m_strCaption;
    return S_OK;
}

HRESULT CXTPPropertyGridItem::GetAccessibleDescription(int, CString& strDescription)
{
    strDescription = m_strDescription;
    return S_OK;
}

HRESULT CXTPPropertyGridItem::GetAccessibleValue(int, CString& strValue)
{
    strValue = GetViewValue();
    return S_OK;
}

// ---- plain state ------------------------------------------------------------

void CXTPPropertyGridItem::SetCaption(const CString& strCaption)
{
    m_strCaption = strCaption;
    // Its list's readers find rows by caption.
    if (m_pParent != nullptr)
        m_pParent->GetChilds()->NewEdition();
    OnCaptionChanged();
    RedrawItem();
}

void CXTPPropertyGridItem::SetFlags(UINT nFlags)
{
    m_nFlags = nFlags;
    // Makes one button match its flag. The lookup keeps repeated calls from adding a second button
    // with the same ID.
    auto follow = [this](UINT flag, UINT id) {
        if (m_nFlags & flag) {
            if (m_pButtons->Find(id) == nullptr)
                m_pButtons->AddButton(new CXTPPropertyGridInplaceButton(id));
        } else {
            m_pButtons->Remove(id);
        }
    };
    follow(xtpGridItemHasExpandButton, XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    follow(xtpGridItemHasComboButton, XTP_ID_PROPERTYGRID_COMBOBUTTON);
    if (IsSelected())
        m_pGrid->SelectItem(this);
}

// The row's own metrics win. Without bCreate the result may be the grid's shared object, where a
// change shows in other rows too, or null outside a grid.
CXTPPropertyGridItemMetrics* CXTPPropertyGridItem::GetMetrics(BOOL bValueMetrics, BOOL bCreate)
{
    std::unique_ptr<CXTPPropertyGridItemMetrics>& own = bValueMetrics ? m_pValueMetrics : m_pCaptionMetrics;
    if (own != nullptr)
        return own.get();
    CXTPPropertyGridItemMetrics* shared = nullptr;
    if (m_pGrid != nullptr && m_pGrid->GetPropertyGrid() != nullptr)
        shared = m_pGrid->GetPropertyGrid()->GetItemMetrics(bValueMetrics);
    if (!bCreate)
        return shared;
    // Starts as a copy of the shared metrics, so the look is unchanged at first; later changes to
    // the shared ones no longer reach this row.
    own = std::make_unique<CXTPPropertyGridItemMetrics>(shared != nullptr ? *shared
                                                                          : lumuikit::propgrid::DefaultMetrics(bValueMetrics));
    return own.get();
}

// ---- in the view --------------------------------------------------------------

void CXTPPropertyGridItem::Expand()
{
    // A row outside a view only records the state; the refresh and the notification need one.
    if (m_bExpanded || !IsExpandable())
        return;
    m_bExpanded = TRUE;
    if (m_pGrid != nullptr) {
        m_pGrid->Refresh();
        NotifyOwner(XTP_PGN_ITEMEXPANDCHANGED, reinterpret_cast<LPARAM>(this));
    }
}

void CXTPPropertyGridItem::Collapse()
{
    if (!m_bExpanded)
        return;
    m_bExpanded = FALSE;
    if (m_pGrid == nullptr)
        return;
    // A selection inside the collapsed rows moves up to this row.
    for (CXTPPropertyGridItem* item = m_pGrid->GetSelectedItem(); item != nullptr; item = item->m_pParent)
        if (item->m_pParent == this) {
            // The loop climbs from the selected row until it meets a direct child of this one.
            // Collapsing A in A over B over C with C selected passes C, stops at B and selects A.
            // This happens before Refresh takes those rows out of the listing.
            m_pGrid->SelectItem(this);
            break;
        }
    m_pGrid->Refresh();
    NotifyOwner(XTP_PGN_ITEMEXPANDCHANGED, reinterpret_cast<LPARAM>(this));
}

int CXTPPropertyGridItem::GetIndex() const
{
    // The stored index is only good once the view has brought its listing up to the tree, so
    // reading it can cost a full listing after rows have changed.
    if (m_pGrid != nullptr)
        m_pGrid->SyncList();
    return m_nIndex;
}

BOOL CXTPPropertyGridItem::IsSelected() const { return m_pGrid != nullptr && m_pGrid->GetSelectedItem() == this; }

void CXTPPropertyGridItem::Select()
{
    if (m_pGrid != nullptr)
        m_pGrid->SelectItem(this);
}

CRect CXTPPropertyGridItem::GetItemRect() const
{
    // Stays empty when the row has no place on screen: no view, no window or not listed. Callers
    // test for that instead of an error.
    CRect rc;
    int index = GetIndex();
    if (m_pGrid == nullptr || m_pGrid->GetSafeHwnd() == nullptr || index < 0)
        return rc;
    if (m_pGrid->GetItemRect(index, &rc) == LB_ERR)
        return CRect();
    return rc;
}

void CXTPPropertyGridItem::RedrawItem()
{
    // While the view's listing waits to be brought up to the tree (rows
    // added or removed since it was last listed), finding the row's place
    // would list every row again: a build that sets each new row's value
    // would list the rows once per row. While the view's paints are held
    // (an owner refreshing many rows), finding it costs more than the
    // paint it saves. The whole view is repainted instead; the listing
    // catches up when it is next read.
    if (m_pGrid != nullptr && m_pGrid->m_bRowRepaintsHeld)
        return;
    if (m_pGrid != nullptr && (m_pGrid->m_bDirty || m_pGrid->IsRedrawHeld())) {
        if (m_pGrid->GetSafeHwnd() != nullptr)
            m_pGrid->Invalidate(FALSE);
        return;
    }
    // Here the listing is up to date, so finding the row is cheap, and a row that is not listed
    // repaints nothing.
    CRect rc = GetItemRect();
    if (!rc.IsRectEmpty())
        m_pGrid->InvalidateRect(&rc, FALSE);
}

LRESULT CXTPPropertyGridItem::NotifyOwner(WPARAM nCode, LPARAM lParam)
{
    // The 0 for a row without a view reads as not handled in OnInplaceButtonDown, so the built-in
    // action goes on.
    return m_pGrid != nullptr ? m_pGrid->SendNotifyMessageW(nCode, lParam) : 0;
}
