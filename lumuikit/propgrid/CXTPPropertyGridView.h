// The list the property grid shows its rows in: an owner-drawn list box
// whose items are the listed rows (categories, their rows and the
// expanded children, or in the sorted orders the rows alone). It keeps the
// categories (the top of the row tree), the selected row, the divider
// between captions and values, and the in-place buttons of the selected
// row; it lays the grid's in-place edit over the selected row and hands
// clicks, keys and button presses to the rows. Rows notify through it
// (SendNotifyMessageW), and it through its grid.
#pragma once

#include "lumuikit/propgrid/XTPPropertyGridDefines.h"
#include "lummfc/controls/CListBox.h"

#include <vector>

class CXTPImageManager;
class CXTPPropertyGridPaintManager;
class CXTPPropertyGrid;
class CXTPPropertyGridItem;
class CXTPPropertyGridItems;
class CXTPPropertyGridInplaceButton;

class CXTPPropertyGridView : public CListBox {
    LUM_DECLARE_DYNAMIC(CXTPPropertyGridView)

public:
    explicit CXTPPropertyGridView(CXTPPropertyGrid* pGrid);
    ~CXTPPropertyGridView() override;

    CXTPPropertyGrid* GetPropertyGrid() const { return m_pGrid; }
    // Inserts a category at the index among the categories (out of range:
    // the end); without a row a plain one with the caption is made.
    CXTPPropertyGridItem* InsertCategory(int nIndex, LPCWSTR lpszCaption, CXTPPropertyGridItem* pCategory = nullptr);
    CXTPPropertyGridItem* AddCategory(LPCWSTR lpszCaption, CXTPPropertyGridItem* pCategory = nullptr);
    CXTPPropertyGridItems* GetCategories() const { return m_pCategories; }
    // Deletes every row and category.
    void ResetContent();
    // Empties the view as ResetContent does but hands the categories (with
    // their rows) to the caller instead of deleting them: a grid whose
    // owner empties it while a row is still running its commit deletes
    // them once the row has returned. The rows keep naming this view.
    void DetachCategories(std::vector<CXTPPropertyGridItem*>& rows);
    // Lists the rows again from the tree (after expanding, hiding,
    // adding or removing) and repaints. The listing is brought up to date
    // once, at the next message or question about the listed rows, so a
    // batch of changes lists the rows once.
    void Refresh();

    // The listed row at the index, or null.
    CXTPPropertyGridItem* GetItem(int nIndex) const;
    int GetCount() const;
    CXTPPropertyGridItem* ItemFromPoint(CPoint point) const;
    CXTPPropertyGridItem* GetSelectedItem() const { return m_pSelected; }
    // Selects the row (null: none), ending the edit of the previous one.
    void SelectItem(CXTPPropertyGridItem* pItem);
    // The in-place button under the mouse, or null.
    CXTPPropertyGridInplaceButton* GetHotButton() const { return m_pHotButton; }

    // While held, a row whose value changes asks for no repaint: an owner
    // that sets many rows repaints what changed itself.
    void HoldRowRepaints(BOOL bHold) { m_bRowRepaintsHeld = bHold; }

    void SetPropertySort(XTPPropertyGridSortOrder sort, BOOL bRefresh = FALSE);
    XTPPropertyGridSortOrder GetPropertySort() const { return m_sort; }
    // The x of the line between captions and values.
    int GetDividerPos() const;
    void SetDividerPos(int nDivider);
    // The divider keeps its pixel position when the view is resized, and
    // cannot be dragged.
    void LockDivider() { m_bDividerLocked = TRUE; }
    int GetRowHeight() const { return m_nRowHeight; }

    LRESULT SendNotifyMessageW(WPARAM wParam, LPARAM lParam);
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const override;
    // The grid's image manager (caption images, button icons), or null.
    CXTPImageManager* GetImageManager() const;
    // The grid's drawing helpers, or null.
    CXTPPropertyGridPaintManager* GetPaintManager() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    // Lists the rows again first when the tree changed since.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnCaptureChanged(CWnd* pWnd);
    UINT OnGetDlgCode();
    BOOL OnEraseBkgnd(CDC* pDC);
    LUM_DECLARE_MESSAGE_MAP()

    CXTPPropertyGrid* m_pGrid;
    // The categories; a derived view may put a collection of its own type
    // in its constructor (deleting this one).
    CXTPPropertyGridItems* m_pCategories;
    CXTPPropertyGridItem* m_pSelected = nullptr;
    CXTPPropertyGridInplaceButton* m_pHotButton = nullptr;
    CXTPPropertyGridInplaceButton* m_pPressedButton = nullptr;
    // Dragging the divider.
    BOOL m_bTracking = FALSE;
    BOOL m_bDividerLocked = FALSE;

private:
    friend class CXTPPropertyGrid;
    friend class CXTPPropertyGridItem;
    friend class CXTPPropertyGridInplaceButton;
    friend class CXTPPropertyGridInplaceButtons;
    // Brings the list box's items and the rows' indexes up to the tree
    // (after Refresh marked it changed).
    void SyncList() const;
    void ForgetButton(CXTPPropertyGridInplaceButton* pButton);
    // The list box's selection, following the selected row.
    void SetListSelection(int nIndex) const;
    void ListRows(CXTPPropertyGridItem* pItem, std::vector<CXTPPropertyGridItem*>& rows) const;
    // Places the selected row's buttons and in-place edit.
    void LayoutSelected();
    void ShowInplaceEdit();
    CXTPPropertyGridInplaceButton* ButtonFromPoint(CPoint point) const;
    void SetHotButton(CXTPPropertyGridInplaceButton* pButton);
    // A row about to go away.
    void Forget(CXTPPropertyGridItem* pItem);
    void DrawRow(CDC& dc, CXTPPropertyGridItem* pItem, CRect rc, BOOL bSelected);
    void DrawButtons(CDC& dc, CXTPPropertyGridItem* pItem);
    BOOL IsOnExpandBox(CXTPPropertyGridItem* pItem, CPoint point) const;
    // Whether the row is still in the tree (compared by address only: the
    // pointer may be to a row that went away).
    BOOL IsInTree(const CXTPPropertyGridItem* pItem) const;

    mutable std::vector<CXTPPropertyGridItem*> m_listed;
    mutable BOOL m_bDirty = FALSE;
    mutable BOOL m_bSyncing = FALSE;
    mutable BOOL m_bSettingCurSel = FALSE;
    BOOL m_bRowRepaintsHeld = FALSE;
    XTPPropertyGridSortOrder m_sort = xtpGridSortCategorized;
    double m_dDivider = 0.5;  // of the width while not locked
    int m_nDividerLocked = 0; // pixels while locked
    int m_nRowHeight = 20;
    BOOL m_bMouseTracked = FALSE;
    // Counts rows that went away, so a caller can tell that a notification
    // it sent removed rows.
    unsigned m_nForgotten = 0;
};
