// CQDFilterTree: the project explorer's tree as a whole. This window is
// the full tree, which always holds every item; while a name filter is
// applied its filtered copy, a child tree window with the full tree's
// style and the control id + 1024, lies over it and holds what passes.
// Items go in and come out as full-tree items: changes reach both trees
// (through the filter model), and the selection, focus, expansion and
// label edits act on whichever tree is visible. Notifications from the
// copy reach the parent under the full tree's id, so the parent's
// handlers serve both.
#pragma once

#include "lumide/controls/tree/QDTreeCtrl.h"

class CImageList;

class CQDFilterTree : public CQDTreeCtrl {
    LUM_DECLARE_DYNCREATE(CQDFilterTree)
public:
    static constexpr UINT kCopyIdOffset = 1024;

    CQDFilterTree();
    ~CQDFilterTree() override;

    // Creates the copy's window once (hidden, over the full tree) and
    // makes owner the notify owner of both trees; whether the copy exists.
    BOOL CreateFilteredCopy(CWnd* owner);
    CQDTreeCtrl& GetFilteredTree() { return m_treeFiltered; }
    // The one test of the filtered state: the copy's window is visible.
    BOOL IsFilteredVisible() const;

    void SetImageList(CImageList* pImageList, int kind);
    // On the copy, then on the full tree.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    void SetItemLabel(HTREEITEM item, const CString& text) override;
    // Empties both trees and hides the copy.
    BOOL DeleteAllItems();

    // ---- the visible tree, full-tree items in ----
    void SetRedraw(BOOL redraw);
    void Invalidate(BOOL erase = TRUE);
    void SetFocus();
    void SelectItem(HTREEITEM item, BOOL select, BOOL clearOthers);
    void ExpandItem(HTREEITEM item, BOOL expand);
    void ExpandAll(HTREEITEM item, BOOL expand);
    void ExpandSwitch(HTREEITEM item);
    BOOL EnsureVisible(HTREEITEM item);
    // In the copy when it is shown and holds the item, else in the full tree.
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly);

    // ---- the visible tree read back as full-tree items ----
    HTREEITEM GetCaretItem() override;
    HTREEITEM GetSelectedItem() { return GetCaretItem(); }
    HTREEITEM GetDropHilightItem();
    // Null at once for a non-zero flag; else the label edit of the visible
    // tree's caret item (null without one).
    CQDValidLabelEdit* EditSelectedLabel(int flag);

    // ---- filtering ----
    // The model's filter shown in or taken from the copy's window; with
    // show the copy keeps a passing selection and the full tree loses its
    // scroll bars, with reset the full tree gets back the selection the
    // copy had.
    int ShowFiltered(bool show, bool reset);
    HTREEITEM FindNextItem(const char* text, bool backwards);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    void OnRButtonDown(UINT nFlags, CPoint point);
    BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The tree shown, and a full-tree item's item there (null when the
    // copy is shown without it).
    CTiTreeCtrl& VisibleTree();
    HTREEITEM VisibleItem(HTREEITEM fullItem) const;
    // Tells the model which item the visible tree's caret is on.
    void NoteSelection();
    // Selects the item under a client point of the full tree, or keeps
    // the caret item; true when a click there is the tree's own (an
    // expand button).
    bool SelectAtPoint(CPoint point, bool buttonsAreOwn);
    void StretchCopy();
    void DropScrollStyles();

    CQDTreeCtrl m_treeFiltered;
    // The scroll-bar styles taken off while the copy is shown.
    DWORD m_dwScrollStyles = 0;
};
