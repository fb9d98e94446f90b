// CQDFilterTree (QDFilterTree.h): the copy's window, the operations on the
// visible tree, the filter shown and cleared, and the copy's notifications
// passed on under the full tree's id.
#include "lumide/controls/tree/QDFilterTree.h"

#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

using lumide::project::CQDFilterTreeModel;

// Runs two tree windows as one, addressed by full-tree items. Incoming items pass through
// VisibleItem to the window that VisibleTree picks, and items read from the copy come back through
// GetMirroredItem. The choice hangs on the copy's WS_VISIBLE bit alone, which ShowFiltered and
// DeleteAllItems switch. Until CreateFilteredCopy has made the copy, the operations fall to the
// full tree. ShowFiltered notes the selection in the model, lets the model change the filter and
// then swaps the windows, with m_dwScrollStyles holding the full tree's scroll-bar styles in
// between.
LUM_IMPLEMENT_DYNCREATE(CQDFilterTree, CQDTreeCtrl)

LUM_BEGIN_MESSAGE_MAP(CQDFilterTree, CQDTreeCtrl)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_NCCALCSIZE()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
    LUM_ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
LUM_END_MESSAGE_MAP()

namespace {

constexpr DWORD kScrollStyles = WS_HSCROLL | WS_VSCROLL;

}  // namespace

CQDFilterTree::CQDFilterTree() = default;

CQDFilterTree::~CQDFilterTree()
{
    // The copy goes before the model: the model is given its own back.
    CQDFilterTreeModel::ShowFiltered(false, true);
    // The copy is a member and is destroyed before the base classes, so the model must stop
    // pointing at it here.
    SetFilteredCopy(nullptr);
}

BOOL CQDFilterTree::CreateFilteredCopy(CWnd* owner)
{
    // A repeated call, or one made before this window exists, skips the creation and only sets the
    // owner.
    if (m_treeFiltered.GetSafeHwnd() == nullptr && GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        // WS_VISIBLE comes off because that bit is the filtered state: a copy created with it
        // would make the tree count as filtered from the start.
        const DWORD style = (GetStyle() & ~DWORD(WS_VISIBLE)) | WS_CHILD;
        // OnCmdMsg knows the copy by this id; a full tree with id 100 gets a copy with id 1124.
        if (m_treeFiltered.Create(style, client, this, UINT(GetDlgCtrlID()) + kCopyIdOffset)) {
            m_treeFiltered.SetFont(GetFont(), FALSE);
            m_treeFiltered.m_pMirrorSource = this;
            SetFilteredCopy(&m_treeFiltered);
        }
    }
    SetNotifyOwner(owner);
    m_treeFiltered.SetNotifyOwner(owner);
    return m_treeFiltered.GetSafeHwnd() != nullptr;
}

BOOL CQDFilterTree::IsFilteredVisible() const
{
    // The copy's own flag: a hidden pane does not end the filtered state.
    return m_treeFiltered.GetSafeHwnd() != nullptr && (m_treeFiltered.GetStyle() & WS_VISIBLE) != 0;
}

CTiTreeCtrl& CQDFilterTree::VisibleTree()
{
    return IsFilteredVisible() ? static_cast<CTiTreeCtrl&>(m_treeFiltered) : *this;
}

HTREEITEM CQDFilterTree::VisibleItem(HTREEITEM fullItem) const
{
    if (!IsFilteredVisible())
        return fullItem;
    // Null also stands for an item the filter left out, so a caller that treats a null item
    // specially must test its own argument, as SelectItem does.
    return fullItem != nullptr ? FindFilteredItem(nullptr, fullItem) : nullptr;
}

void CQDFilterTree::SetImageList(CImageList* pImageList, int kind)
{
    if (m_treeFiltered.GetSafeHwnd() != nullptr)
        m_treeFiltered.CTreeCtrl::SetImageList(pImageList, kind);
    CTreeCtrl::SetImageList(pImageList, kind);
}

BOOL CQDFilterTree::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    if (m_treeFiltered.GetSafeHwnd() != nullptr)
        m_treeFiltered.CWnd::ModifyStyle(remove, add, flags);
    return CWnd::ModifyStyle(remove, add, flags);
}

void CQDFilterTree::SetItemLabel(HTREEITEM item, const CString& text)
{
    CQDFilterTreeModel::SetItemText(item, text.ToUtf8().c_str());
}

BOOL CQDFilterTree::DeleteAllItems()
{
    CQDFilterTreeModel::DeleteAllItems();
    // Hiding the copy ends the filtered state, so later calls act on the full tree.
    if (m_treeFiltered.GetSafeHwnd() != nullptr)
        m_treeFiltered.ShowWindow(SW_HIDE);
    return TRUE;
}

// ---- the visible tree ----

void CQDFilterTree::SetRedraw(BOOL redraw)
{
    VisibleTree().SendMessage(WM_SETREDRAW, WPARAM(redraw), 0);
}

void CQDFilterTree::Invalidate(BOOL erase)
{
    // The visible tree may be this very object; the qualified base call cannot dispatch back into
    // this method.
    VisibleTree().CWnd::Invalidate(erase);
}

void CQDFilterTree::SetFocus()
{
    VisibleTree().CWnd::SetFocus();
}

void CQDFilterTree::SelectItem(HTREEITEM item, BOOL select, BOOL clearOthers)
{
    const HTREEITEM shown = VisibleItem(item);
    // An item the copy does not hold changes neither the window nor the model's record, while a
    // null item is passed on.
    if (item != nullptr && shown == nullptr)
        return;
    VisibleTree().CTiTreeCtrl::SelectItem(shown, select, clearOthers);
    if (select)
        CQDFilterTreeModel::SelectItem(item);
}

void CQDFilterTree::ExpandItem(HTREEITEM item, BOOL expand)
{
    VisibleTree().CTiTreeCtrl::ExpandItem(VisibleItem(item), expand);
}

void CQDFilterTree::ExpandAll(HTREEITEM item, BOOL expand)
{
    VisibleTree().CTiTreeCtrl::ExpandAll(VisibleItem(item), expand);
}

void CQDFilterTree::ExpandSwitch(HTREEITEM item)
{
    VisibleTree().CTiTreeCtrl::ExpandSwitch(VisibleItem(item));
}

BOOL CQDFilterTree::EnsureVisible(HTREEITEM item)
{
    const HTREEITEM shown = VisibleItem(item);
    return shown != nullptr && VisibleTree().CTreeCtrl::EnsureVisible(shown);
}

BOOL CQDFilterTree::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly)
{
    if (const HTREEITEM shown = IsFilteredVisible() ? VisibleItem(item) : nullptr)
        return m_treeFiltered.CTreeCtrl::GetItemRect(shown, rect, textOnly);
    return CTreeCtrl::GetItemRect(item, rect, textOnly);
}

HTREEITEM CQDFilterTree::GetCaretItem()
{
    if (!IsFilteredVisible())
        return CQDTreeCtrl::GetCaretItem();
    // Reads the copy's caret with the plain control call: the copy's own GetCaretItem forwards to
    // this method and would recurse without end.
    return GetMirroredItem(m_treeFiltered.CTreeCtrl::GetNextItem(nullptr, TVGN_CARET));
}

HTREEITEM CQDFilterTree::GetDropHilightItem()
{
    if (!IsFilteredVisible())
        return CTreeCtrl::GetDropHilightItem();
    return GetMirroredItem(m_treeFiltered.CTreeCtrl::GetDropHilightItem());
}

CQDValidLabelEdit* CQDFilterTree::EditSelectedLabel(int flag)
{
    if (flag != 0)
        return nullptr;
    // The caret stays an item of the tree being edited, since EditItemLabel works on that window's
    // handles; OnBeginLabelEdit maps it to the full tree.
    CQDTreeCtrl& tree = IsFilteredVisible() ? m_treeFiltered : *this;
    const HTREEITEM caret = tree.CTreeCtrl::GetNextItem(nullptr, TVGN_CARET);
    return caret != nullptr ? tree.EditItemLabel(caret) : nullptr;
}

// ---- filtering ----

void CQDFilterTree::NoteSelection()
{
    CQDFilterTreeModel::SelectItem(GetCaretItem());
}

void CQDFilterTree::StretchCopy()
{
    if (m_treeFiltered.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_treeFiltered.MoveWindow(&client);
}

int CQDFilterTree::ShowFiltered(bool show, bool reset)
{
    if (m_treeFiltered.GetSafeHwnd() == nullptr)
        return CQDFilterTreeModel::ShowFiltered(show, reset);
    // Must come before the model changes the filter and the windows swap, while the visible caret
    // can still be mapped back.
    NoteSelection();
    if (show) {
        // Sent to this window directly, because SetRedraw follows the visible tree and that may
        // change before the matching TRUE below.
        SendMessage(WM_SETREDRAW, FALSE, 0);
        CQDFilterTreeModel::ShowFiltered(true, reset);
        // Shown before the scroll styles go, so that OnNcCalcSize already sees the filtered state
        // and keeps them off during the frame change.
        m_treeFiltered.ShowWindow(SW_SHOW);
        // The copy's scroll bars are the only ones shown.
        DropScrollStyles();
        ShowScrollBar(SB_BOTH, FALSE);
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        // Measured after the frame change, when the client area has taken over the room of the
        // scroll bars.
        StretchCopy();
        if (const HTREEITEM selected = CQDFilterTreeModel::GetSelectedItem()) {
            const HTREEITEM copy = FindFilteredItem(nullptr, selected);
            m_treeFiltered.CTiTreeCtrl::SelectItem(copy, TRUE, TRUE);
            m_treeFiltered.CTreeCtrl::EnsureVisible(copy);
        }
        SendMessage(WM_SETREDRAW, TRUE, 0);
        CWnd::Invalidate(TRUE);
        return 1;
    }
    CQDFilterTreeModel::ShowFiltered(false, reset);
    // Without reset only the model is told; the copy stays as it is and the scroll styles remain
    // put away.
    if (!reset)
        return 1;
    // Hidden before the styles return: the frame change below sends WM_NCCALCSIZE, and
    // OnNcCalcSize would strip them again while the copy is visible.
    m_treeFiltered.ShowWindow(SW_HIDE);
    CWnd::ModifyStyle(0, m_dwScrollStyles, SWP_FRAMECHANGED);
    m_dwScrollStyles = 0;
    StretchCopy();
    CWnd::Invalidate(TRUE);
    if (const HTREEITEM selected = CQDFilterTreeModel::GetSelectedItem()) {
        CTiTreeCtrl::SelectItem(selected, TRUE, TRUE);
        CTreeCtrl::EnsureVisible(selected);
    }
    return 1;
}

HTREEITEM CQDFilterTree::FindNextItem(const char* text, bool backwards)
{
    NoteSelection();
    return CQDFilterTreeModel::FindNextItem(text, backwards);
}

// ---- messages ----

BOOL CQDFilterTree::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The copy's notifications reach the parent as the full tree's.
    if (m_treeFiltered.GetSafeHwnd() != nullptr && nID == UINT(m_treeFiltered.GetDlgCtrlID()) &&
        HIWORD(UINT(nCode)) == WM_NOTIFY)
        if (CWnd* parent = GetParent())
            return parent->OnCmdMsg(UINT(GetDlgCtrlID()), nCode, pExtra, pHandlerInfo);
    return CQDTreeCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CQDFilterTree::OnSize(UINT nType, int cx, int cy)
{
    CQDTreeCtrl::OnSize(nType, cx, cy);
    StretchCopy();
}

void CQDFilterTree::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params)
{
    // Taken off before the base class computes the client area, so that no room is kept for scroll
    // bars under the copy.
    if (IsFilteredVisible())
        DropScrollStyles();
    CQDTreeCtrl::OnNcCalcSize(calcValidRects, params);
}

// May run repeatedly: a tree with only WS_VSCROLL records that bit, a second run finds none and
// ORs in 0, and clearing the filter gives back just WS_VSCROLL.
void CQDFilterTree::DropScrollStyles()
{
    // Kept to give back when the filter is cleared.
    m_dwScrollStyles |= GetStyle() & kScrollStyles;
    // Calls CWnd's version because this class's ModifyStyle would take the bars from the copy too.
    while ((GetStyle() & kScrollStyles) != 0)
        CWnd::ModifyStyle(kScrollStyles, 0);
}

bool CQDFilterTree::SelectAtPoint(CPoint point, bool buttonsAreOwn)
{
    UINT flags = 0;
    const HTREEITEM hit = HitTest(point, &flags);
    // A left click on an expand button leaves the selection alone; a right click there passes
    // false and selects the item.
    if (buttonsAreOwn && hit != nullptr && (flags & TVHT_ONITEMBUTTON) != 0)
        return true;
    const HTREEITEM item = hit != nullptr ? hit : CTreeCtrl::GetNextItem(nullptr, TVGN_CARET);
    if (item != nullptr)
        CTiTreeCtrl::SelectItem(item, TRUE, TRUE);
    VisibleTree().CWnd::Invalidate(TRUE);
    return false;
}

void CQDFilterTree::OnRButtonDown(UINT, CPoint point)
{
    SelectAtPoint(point, false);
}

// The parent sees the click too (the project pane forgets the form
// layout the last property edit went to).
BOOL CQDFilterTree::OnClick(NMHDR*, LRESULT* pResult)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    SelectAtPoint(point, true);
    *pResult = 0;
    return FALSE;
}

void CQDFilterTree::OnRClick(NMHDR*, LRESULT* pResult)
{
    // Left in screen coordinates, which WM_CONTEXTMENU carries, unlike the client point OnClick
    // needs for its hit test.
    CPoint point;
    ::GetCursorPos(&point);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    *pResult = 1;
}
