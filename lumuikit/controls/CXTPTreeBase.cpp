// The kit tree base: multiple selection by mouse and keys (the rules in
// the header), per-item colours and the drawing hooks, all through the
// framework tree's messages (README.md, "Trees and tabs", has the colours).
#include "lumuikit/controls/CXTPTreeBase.h"

#include "lumuikit/theme/KitPalette.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/WinUser.h"

namespace palette = lumuikit::palette;

namespace cxtp_tree_base {

// Keeps a multiple selection and per-item looks on top of a framework tree, reached through
// m_pTreeCtrl. The selected set is not stored here: it lives in the items' TVIS_SELECTED state and
// is found again by walking the tree in pre-order. Mouse and key handlers turn input into SetOnly,
// SetRange or a toggle, and leave m_anchor as the fixed end for the next Shift range. Custom draw
// then reads that state and m_looks to choose colours, and paints the glyphs after the item.
// Handles in m_looks and m_anchor must be dropped when their items are deleted.
constexpr COLORREF kSelectedFace = palette::kPressedFill;
constexpr COLORREF kSelectedText = palette::kAccentText;
constexpr COLORREF kInactiveFace = palette::kFaceDataset;
constexpr COLORREF kInactiveText = RGB(0, 0, 0);

bool KeyHeld(int key)
{
    // The high bit of GetKeyState means the key is down; the low bit is a toggle that a plain
    // non-zero test would take for a held key.
    return (GetKeyState(key) & 0x8000) != 0;
}

// The tree's own colour, or the system's where it answers "default"
// (CLR_DEFAULT, or -1 as TVM_GETTEXTCOLOR does).
COLORREF OrSystem(COLORREF colour, int systemColour)
{
    return colour == CLR_DEFAULT || colour == CLR_NONE ? GetSysColor(systemColour) : colour;
}

}  // namespace cxtp_tree_base

CXTPTreeBase::CXTPTreeBase() = default;
CXTPTreeBase::~CXTPTreeBase() = default;

BOOL CXTPTreeBase::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CXTPTreeBase::OnNotify(WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

void CXTPTreeBase::EnableMultiSelect(BOOL bMultiSelect)
{
    m_multiSelect = bMultiSelect ? TRUE : FALSE;
    if (!m_multiSelect && m_pTreeCtrl && m_pTreeCtrl->GetSafeHwnd())
        ClearSelection(TRUE);
}

// Pre-order step: the first child, else the next sibling, else the next sibling of the nearest
// ancestor that has one. With A holding B and C, followed by D, the walk from null gives A, B, C,
// D, null; from C it climbs to A to find D. Children of collapsed items are visited too, unlike in
// SetRange.
HTREEITEM CXTPTreeBase::GetNextTreeItem(HTREEITEM hItem) const
{
    if (!m_pTreeCtrl || !m_pTreeCtrl->GetSafeHwnd())
        return nullptr;
    if (!hItem)
        return m_pTreeCtrl->GetRootItem();
    if (HTREEITEM child = m_pTreeCtrl->GetChildItem(hItem))
        return child;
    for (HTREEITEM at = hItem; at; at = m_pTreeCtrl->GetParentItem(at))
        if (HTREEITEM next = m_pTreeCtrl->GetNextSiblingItem(at))
            return next;
    return nullptr;
}

BOOL CXTPTreeBase::IsSelected(HTREEITEM hItem) const
{
    return hItem && m_pTreeCtrl && (m_pTreeCtrl->GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED) != 0;
}

HTREEITEM CXTPTreeBase::GetNextSelectedItem(HTREEITEM hItem) const
{
    // Null must end here: GetNextTreeItem takes null as a request for the first item, so the walk
    // would start over.
    if (!hItem)
        return nullptr;
    for (HTREEITEM at = GetNextTreeItem(hItem); at; at = GetNextTreeItem(at))
        if (IsSelected(at))
            return at;
    return nullptr;
}

// The first item is tested apart because GetNextSelectedItem starts after the item it is given. In
// an empty tree the null falls through both calls to a null answer.
HTREEITEM CXTPTreeBase::GetFirstSelectedItem() const
{
    HTREEITEM first = GetNextTreeItem(nullptr);
    return IsSelected(first) ? first : GetNextSelectedItem(first);
}

UINT CXTPTreeBase::GetSelectedCount() const
{
    UINT count = 0;
    for (HTREEITEM at = GetFirstSelectedItem(); at; at = GetNextSelectedItem(at))
        ++count;
    return count;
}

BOOL CXTPTreeBase::SelectItemEx(HTREEITEM hItem, BOOL bSelect)
{
    if (!hItem || !m_pTreeCtrl)
        return FALSE;
    return m_pTreeCtrl->SetItemState(hItem, bSelect ? UINT{TVIS_SELECTED} : 0u, TVIS_SELECTED);
}

void CXTPTreeBase::ClearSelection(BOOL bMultiOnly)
{
    const HTREEITEM caret = m_pTreeCtrl ? m_pTreeCtrl->GetSelectedItem() : nullptr;
    // Clearing an item does not break the walk, since the next step starts from its place in the
    // tree and not from its state.
    for (HTREEITEM at = GetFirstSelectedItem(); at; at = GetNextSelectedItem(at))
        if (!bMultiOnly || at != caret)
            SelectItemEx(at, FALSE);
}

BOOL CXTPTreeBase::FocusItem(HTREEITEM hItem)
{
    if (!hItem || !m_pTreeCtrl)
        return FALSE;
    if (m_pTreeCtrl->GetSelectedItem() == hItem)
        return TRUE;
    // The framework tree moves the selected state with the caret; the set
    // is put back as it was.
    std::vector<HTREEITEM> set;
    for (HTREEITEM at = GetFirstSelectedItem(); at; at = GetNextSelectedItem(at))
        set.push_back(at);
    const BOOL moved = m_pTreeCtrl->SelectItem(hItem);
    // Moving the caret sends notifications, and a handler may destroy the tree; the handles in the
    // set are then useless.
    if (!m_pTreeCtrl->GetSafeHwnd())
        return FALSE;
    // The new caret loses the state the move gave it, then gets it back in the loop if it was in
    // the set before.
    SelectItemEx(hItem, FALSE);
    for (HTREEITEM at : set)
        SelectItemEx(at, TRUE);
    return moved;
}

void CXTPTreeBase::SetOnly(HTREEITEM hItem)
{
    for (HTREEITEM at = GetFirstSelectedItem(); at; at = GetNextSelectedItem(at))
        if (at != hItem)
            SelectItemEx(at, FALSE);
    SelectItemEx(hItem, TRUE);
}

// Covers the rows shown between two items, both included; children of collapsed items are passed
// over. If the walk down from hFrom meets hTo, hFrom is the upper end, otherwise the ends swap.
// For rows A to D, a call with D and B finds no B below D, so it selects from B down to D; equal
// ends select one row.
void CXTPTreeBase::SetRange(HTREEITEM hFrom, HTREEITEM hTo, BOOL keepOthers)
{
    // Which end comes first among the shown rows.
    bool fromFirst = false;
    for (HTREEITEM at = hFrom; at; at = m_pTreeCtrl->GetNextVisibleItem(at))
        if (at == hTo) {
            fromFirst = true;
            break;
        }
    const HTREEITEM first = fromFirst ? hFrom : hTo;
    const HTREEITEM last = fromFirst ? hTo : hFrom;
    if (!keepOthers)
        ClearSelection(FALSE);
    for (HTREEITEM at = first; at; at = m_pTreeCtrl->GetNextVisibleItem(at)) {
        SelectItemEx(at, TRUE);
        if (at == last)
            break;
    }
}

BOOL CXTPTreeBase::SelectItems(HTREEITEM hFrom, HTREEITEM hTo)
{
    if (!m_pTreeCtrl || !hFrom || !hTo)
        return FALSE;
    RECT probe{};
    // GetItemRect fails for an item under a collapsed parent, which is how a hidden end is refused
    // before the set changes.
    if (!m_pTreeCtrl->GetItemRect(hFrom, &probe, FALSE) || !m_pTreeCtrl->GetItemRect(hTo, &probe, FALSE))
        return FALSE;
    SetRange(hFrom, hTo, FALSE);
    return TRUE;
}

// Returns TRUE when the click was used up here and FALSE when the framework tree should still
// handle it. Clicks beside the icon and label, on the expand button for one, are left to the
// framework with no change to the set here.
BOOL CXTPTreeBase::OnTreeButtonDown(UINT, CPoint point)
{
    if (!m_multiSelect || !m_pTreeCtrl)
        return FALSE;
    UINT flags = 0;
    const HTREEITEM item = m_pTreeCtrl->HitTest(point, &flags);
    if (!item || !(flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)))
        return FALSE;
    const bool control = cxtp_tree_base::KeyHeld(VK_CONTROL);
    const bool shift = cxtp_tree_base::KeyHeld(VK_SHIFT);
    if (!control && !shift) {
        // The framework tree selects and may start a drag; the rest of
        // the set goes first.
        SetOnly(item);
        m_anchor = item;
        return FALSE;
    }
    // The framework tree does not see this click, so the focus it would take must be set here.
    if (::GetFocus() != m_pTreeCtrl->GetSafeHwnd())
        m_pTreeCtrl->SetFocus();
    if (shift) {
        // Read before FocusItem, which moves the caret: with no anchor yet, the range starts from
        // the old caret.
        const HTREEITEM anchor = m_anchor ? m_anchor : m_pTreeCtrl->GetSelectedItem();
        FocusItem(item);
        SetRange(anchor ? anchor : item, item, control);
        m_anchor = anchor ? anchor : item;
    } else {
        const BOOL wasSelected = IsSelected(item);
        FocusItem(item);
        // FocusItem leaves the set as it was, so the toggle is the one change to it; a Ctrl click
        // can leave the caret outside the set.
        SelectItemEx(item, !wasSelected);
        m_anchor = item;
    }
    return TRUE;
}

void CXTPTreeBase::OnTreeKeyDown(UINT nChar)
{
    if (!m_multiSelect || !m_pTreeCtrl)
        return;
    switch (nChar) {
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT: break;
    default: return;
    }
    const HTREEITEM caret = m_pTreeCtrl->GetSelectedItem();
    if (!caret)
        return;
    if (cxtp_tree_base::KeyHeld(VK_SHIFT)) {
        SetRange(m_anchor ? m_anchor : caret, caret, FALSE);
        if (!m_anchor)
            m_anchor = caret;
    } else {
        SetOnly(caret);
        m_anchor = caret;
    }
}

void CXTPTreeBase::OnTreeItemDeleted(HTREEITEM hItem)
{
    m_looks.erase(hItem);
    if (m_anchor == hItem)
        m_anchor = nullptr;
}

void CXTPTreeBase::OnTreeItemsDeleted()
{
    if (!m_pTreeCtrl || !m_pTreeCtrl->GetSafeHwnd())
        return;
    const auto gone = [this](HTREEITEM item) {
        TVITEMW probe{};
        probe.mask = TVIF_HANDLE;
        probe.hItem = item;
        return !m_pTreeCtrl->GetItem(&probe);
    };
    if (m_anchor && gone(m_anchor))
        m_anchor = nullptr;
    for (auto at = m_looks.begin(); at != m_looks.end();)
        at = gone(at->first) ? m_looks.erase(at) : std::next(at);
}

void CXTPTreeBase::SetItemBold(HTREEITEM hItem, BOOL bBold)
{
    if (hItem && m_pTreeCtrl)
        m_pTreeCtrl->SetItemState(hItem, bBold ? UINT{TVIS_BOLD} : 0u, TVIS_BOLD);
}

BOOL CXTPTreeBase::GetItemBold(HTREEITEM hItem) const
{
    return hItem && m_pTreeCtrl && (m_pTreeCtrl->GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD) != 0;
}

void CXTPTreeBase::SetLook(HTREEITEM hItem, COLORREF ItemLook::*part, COLORREF color)
{
    if (!hItem)
        return;
    m_looks[hItem].*part = color;
    if (m_pTreeCtrl && m_pTreeCtrl->GetSafeHwnd())
        m_pTreeCtrl->Invalidate(FALSE);
}

COLORREF CXTPTreeBase::LookOf(HTREEITEM hItem, COLORREF ItemLook::*part) const
{
    const auto found = m_looks.find(hItem);
    return found == m_looks.end() ? CLR_DEFAULT : found->second.*part;
}

void CXTPTreeBase::SetItemColor(HTREEITEM hItem, COLORREF color)
{
    SetLook(hItem, &ItemLook::text, color);
}

COLORREF CXTPTreeBase::GetItemColor(HTREEITEM hItem) const
{
    return LookOf(hItem, &ItemLook::text);
}

void CXTPTreeBase::SetItemBackColor(HTREEITEM hItem, COLORREF color)
{
    SetLook(hItem, &ItemLook::back, color);
}

COLORREF CXTPTreeBase::GetItemBackColor(HTREEITEM hItem) const
{
    return LookOf(hItem, &ItemLook::back);
}

void CXTPTreeBase::SetExpandBitmaps(HBITMAP hPlus, HBITMAP hMinus)
{
    m_plus = hPlus;
    m_minus = hMinus;
    if (m_pTreeCtrl && m_pTreeCtrl->GetSafeHwnd())
        m_pTreeCtrl->Invalidate(FALSE);
}

COLORREF CXTPTreeBase::GetItemTextColor(HTREEITEM hItem, BOOL selected, BOOL focused)
{
    // The selection colour wins over the item's own. CLR_DEFAULT from an unselected item tells
    // OnTreeCustomDraw to use the tree's colour.
    if (selected)
        return focused ? cxtp_tree_base::kSelectedText : cxtp_tree_base::kInactiveText;
    return GetItemColor(hItem);
}

COLORREF CXTPTreeBase::GetItemBackColor(HTREEITEM hItem, BOOL selected, BOOL focused)
{
    if (selected)
        return focused ? cxtp_tree_base::kSelectedFace : cxtp_tree_base::kInactiveFace;
    return LookOf(hItem, &ItemLook::back);
}

// Works back from the label to the middle of the button. With the label at 60, 16-pixel images, a
// 16-pixel state image and an indent of 20, content goes 60, 41, 25 and cx is 15.
void CXTPTreeBase::DrawItemIcons(CDC* pDC, HTREEITEM hItem)
{
    if (!m_pTreeCtrl || !(m_pTreeCtrl->GetStyle() & TVS_HASBUTTONS))
        return;
    const bool expanded = (m_pTreeCtrl->GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    const HBITMAP handle = expanded ? m_minus : m_plus;
    CBitmap* glyph = handle ? CBitmap::FromHandle(handle) : nullptr;
    if (!glyph || !glyph->GetSafeHandle())
        return;
    // The framework's button sits half an indent before the item's
    // content (state image, image, label).
    CRect label;
    if (!m_pTreeCtrl->GetItemRect(hItem, &label, TRUE))
        return;
    int content = label.left;
    if (CImageList* images = m_pTreeCtrl->GetImageList(TVSIL_NORMAL)) {
        IMAGEINFO info{};
        if (images->GetImageInfo(0, &info))
            content -= info.rcImage.right - info.rcImage.left + 3;
    }
    CImageList* states = m_pTreeCtrl->GetImageList(TVSIL_STATE);
    const bool checkBoxes = (m_pTreeCtrl->GetStyle() & TVS_CHECKBOXES) != 0;
    // The state image's number sits in bits 12 to 15, 0 meaning none: 0x2000 gives 2.
    const UINT stateImage = (m_pTreeCtrl->GetItemState(hItem, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12;
    if (checkBoxes || (states && stateImage > 0)) {
        IMAGEINFO info{};
        content -= states && states->GetImageInfo(0, &info) ? info.rcImage.right - info.rcImage.left : 16;
    }
    const CSize size = glyph->GetBitmapDimension();
    const int cx = content - static_cast<int>(m_pTreeCtrl->GetIndent()) / 2;
    const int cy = (label.top + label.bottom) / 2;
    // The framework's 9 x 9 button is covered by the glyph's ground.
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* previous = memory.SelectObject(glyph);
    pDC->BitBlt(cx - size.cx / 2, cy - size.cy / 2, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // Puts the old bitmap back so that the caller's glyph is not left selected in a device context
    // about to be destroyed.
    memory.SelectObject(previous);
}

void CXTPTreeBase::DrawItem(CDC*, HTREEITEM, const CRect&) {}

BOOL CXTPTreeBase::OnTreeCustomDraw(NMTVCUSTOMDRAW* pDraw, LRESULT* pResult)
{
    if (!m_pTreeCtrl)
        return FALSE;
    switch (pDraw->nmcd.dwDrawStage) {
    // Without this answer the control sends no stages for single items, and neither colours nor
    // glyphs would be applied.
    case CDDS_PREPAINT: *pResult = CDRF_NOTIFYITEMDRAW; return TRUE;
    case CDDS_ITEMPREPAINT: {
        const auto item = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
        // In multiple selection the set decides, not the caret.
        const BOOL selected =
            m_multiSelect ? IsSelected(item) && (pDraw->nmcd.uItemState & CDIS_SELECTED ||
                                                 m_pTreeCtrl->GetStyle() & TVS_SHOWSELALWAYS ||
                                                 ::GetFocus() == m_pTreeCtrl->GetSafeHwnd())
                          : (pDraw->nmcd.uItemState & CDIS_SELECTED) != 0;
        const BOOL focused = ::GetFocus() == m_pTreeCtrl->GetSafeHwnd();
        const COLORREF text = GetItemTextColor(item, selected, focused);
        const COLORREF back = GetItemBackColor(item, selected, focused);
        if (selected || text != CLR_DEFAULT)
            pDraw->clrText = text;
        else
            pDraw->clrText = cxtp_tree_base::OrSystem(m_pTreeCtrl->GetTextColor(), COLOR_WINDOWTEXT);
        if (selected || back != CLR_DEFAULT)
            pDraw->clrTextBk = back;
        else
            pDraw->clrTextBk = cxtp_tree_base::OrSystem(m_pTreeCtrl->GetBkColor(), COLOR_WINDOW);
        *pResult = CDRF_NOTIFYPOSTPAINT;
        return TRUE;
    }
    case CDDS_ITEMPOSTPAINT: {
        const auto item = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
        CDC* dc = CDC::FromHandle(pDraw->nmcd.hdc);
        // Reached because the stage before asked for CDRF_NOTIFYPOSTPAINT; the framework's button
        // is already painted and the glyph goes on top.
        if (m_pTreeCtrl->ItemHasChildren(item))
            DrawItemIcons(dc, item);
        DrawItem(dc, item, CRect(pDraw->nmcd.rc));
        *pResult = CDRF_DODEFAULT;
        return TRUE;
    }
    default: return FALSE;
    }
}
