// CXTPTreeBase: what the kit adds to a tree control, as a second base
// beside CTreeCtrl: multiple selection, per-item colours, its own expand
// glyphs and the drawing hooks a derived tree replaces. CXTPTreeCtrlBase
// joins it to the framework tree and carries the message handling;
// CXTPTreeCtrl is the class callers derive from.
//
// Multiple selection (EnableMultiSelect). The selected set is the items
// whose TVIS_SELECTED state is on; the caret (the framework tree's
// selected item) is the focus and is not always in the set.
//   1. A plain click selects the clicked item alone and makes it the
//      anchor and the caret.
//   2. A Ctrl click toggles the clicked item in the set and makes it the
//      anchor and the caret; the rest of the set stays.
//   3. A Shift click selects the shown items from the anchor to the
//      clicked one (in either direction) in place of the set, or, with
//      Ctrl too, in addition to it; the anchor stays.
//   4. Arrow keys move the caret as the framework tree does; with Shift the
//      set becomes the range from the anchor to the new caret, without it
//      the set is the caret alone.
// GetFirstSelectedItem and GetNextSelectedItem walk the set in the tree's
// order (parents before children, siblings top to bottom), whatever order
// the items were selected in.
#pragma once

#include "lummfc/controls/CTreeCtrl.h"

#include <unordered_map>

class CXTPTreeBase {
public:
    CXTPTreeBase();
    virtual ~CXTPTreeBase();

    // ---- hooks a derived tree may replace ----
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Draws an item's expand glyph (the custom plus and minus bitmaps when
    // set); called after the item is drawn, for items with children.
    virtual void DrawItemIcons(CDC* pDC, HTREEITEM hItem);
    // Called for each shown item after the kit drew it, with its row.
    virtual void DrawItem(CDC* pDC, HTREEITEM hItem, const CRect& rcItem);
    // The colours an item is drawn in; the defaults read the per-item
    // colours and the kit's selection colours.
    virtual COLORREF GetItemTextColor(HTREEITEM hItem, BOOL selected, BOOL focused);
    virtual COLORREF GetItemBackColor(HTREEITEM hItem, BOOL selected, BOOL focused);

    // ---- multiple selection ----
    void EnableMultiSelect(BOOL bMultiSelect = TRUE);
    BOOL IsMultiSelect() const { return m_multiSelect; }
    UINT GetSelectedCount() const;
    HTREEITEM GetFirstSelectedItem() const;
    HTREEITEM GetNextSelectedItem(HTREEITEM hItem) const;
    BOOL IsSelected(HTREEITEM hItem) const;
    // Sets or clears one item's selected state; the caret stays.
    BOOL SelectItemEx(HTREEITEM hItem, BOOL bSelect = TRUE);
    // Selects the shown items from one to the other, in either order, and
    // clears the others' state. FALSE when either is not shown.
    BOOL SelectItems(HTREEITEM hFrom, HTREEITEM hTo);
    // Clears every item's selected state (with bMultiOnly, all but the caret's).
    void ClearSelection(BOOL bMultiOnly = FALSE);
    // Moves the caret to an item without changing the rest of the set.
    BOOL FocusItem(HTREEITEM hItem);
    HTREEITEM GetAnchorItem() const { return m_anchor; }

    // ---- item looks ----
    void SetItemBold(HTREEITEM hItem, BOOL bBold = TRUE);
    BOOL GetItemBold(HTREEITEM hItem) const;
    // CLR_DEFAULT goes back to the tree's colour.
    void SetItemColor(HTREEITEM hItem, COLORREF color);
    COLORREF GetItemColor(HTREEITEM hItem) const;
    void SetItemBackColor(HTREEITEM hItem, COLORREF color);
    COLORREF GetItemBackColor(HTREEITEM hItem) const;
    // Custom expand glyphs: shown on collapsed (plus) and expanded (minus)
    // items with children, centred on the framework's button. The bitmaps
    // stay the caller's; null goes back to the framework's buttons.
    void SetExpandBitmaps(HBITMAP hPlus, HBITMAP hMinus);

    // The item after `hItem` in the tree's order (pre-order), null after
    // the last; for null, the first item.
    HTREEITEM GetNextTreeItem(HTREEITEM hItem) const;

protected:
    // Message handling that CXTPTreeCtrlBase routes here. Each answers
    // TRUE when it handled the message and the framework tree must not.
    BOOL OnTreeButtonDown(UINT nFlags, CPoint point);
    void OnTreeKeyDown(UINT nChar);
    BOOL OnTreeCustomDraw(NMTVCUSTOMDRAW* pDraw, LRESULT* pResult);
    void OnTreeItemDeleted(HTREEITEM hItem);
    // After a delete (which takes children with it): forgets every item
    // the tree no longer has, so no later item inherits its look.
    void OnTreeItemsDeleted();

    CTreeCtrl* m_pTreeCtrl = nullptr;

private:
    struct ItemLook {
        COLORREF text = CLR_DEFAULT;
        COLORREF back = CLR_DEFAULT;
    };
    void SetLook(HTREEITEM hItem, COLORREF ItemLook::*part, COLORREF color);
    COLORREF LookOf(HTREEITEM hItem, COLORREF ItemLook::*part) const;
    void SetOnly(HTREEITEM hItem);
    void SetRange(HTREEITEM hFrom, HTREEITEM hTo, BOOL keepOthers);

    BOOL m_multiSelect = FALSE;
    HTREEITEM m_anchor = nullptr;
    HBITMAP m_plus = nullptr;
    HBITMAP m_minus = nullptr;
    std::unordered_map<HTREEITEM, ItemLook> m_looks;
};
