// The property grid window: its view (the rows), a help pane under it
// with the selected row's caption and description, and a verbs pane with
// the owner's commands as links. It owns the in-place edit and the value
// list its rows edit in (a derived grid may put its own in their place in
// its constructor), and forwards every notification of its rows to its
// owner window: XTPWM_PROPERTYGRID_NOTIFY sent at once, wParam a code of
// KitMessages.h, lParam what the code says; the owner's answer comes back.
#pragma once

#include "lumuikit/propgrid/XTPPropertyGridDefines.h"
#include "lummfc/window/CWnd.h"

#include <memory>
#include <vector>

class CXTPPropertyGridView;
class CXTPPropertyGridItem;
class CXTPPropertyGridItems;
class CXTPPropertyGridInplaceEdit;
class CXTPPropertyGridInplaceList;
class CXTPPropertyGrid;
class CXTPPropertyGridVerbs;
class CXTPPropertyGridPaintManager;
class CXTPImageManager;
class CFont;

// A command the grid shows under its rows; a click tells the owner
// (XTP_PGN_VERB_CLICK with the verb).
class CXTPPropertyGridVerb : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(CXTPPropertyGridVerb)

public:
    CString GetCaption() const { return m_strCaption; }
    UINT GetID() const { return m_nID; }
    int GetIndex() const { return m_nIndex; }
    // Where the verbs pane last drew it (grid coordinates).
    CRect GetPart() const { return m_rcPart; }

private:
    friend class CXTPPropertyGridVerbs;
    friend class CXTPPropertyGrid;
    CString m_strCaption;
    UINT m_nID = 0;
    int m_nIndex = 0;
    CRect m_rcPart;
};

class CXTPPropertyGridVerbs {
public:
    explicit CXTPPropertyGridVerbs(CXTPPropertyGrid* pGrid) : m_pGrid(pGrid) {}
    // Appends a verb; answers it.
    CXTPPropertyGridVerb* Add(LPCWSTR lpszCaption, UINT nID);
    int GetCount() const { return static_cast<int>(m_verbs.size()); }
    BOOL IsEmpty() const { return m_verbs.empty(); }
    CXTPPropertyGridVerb* GetAt(int nIndex) const;
    // The verb with the id, or null.
    CXTPPropertyGridVerb* Find(UINT nID) const;
    void RemoveAll();

private:
    CXTPPropertyGrid* m_pGrid;
    std::vector<std::unique_ptr<CXTPPropertyGridVerb>> m_verbs;
};

// What CXTPPropertyGrid::HitTest finds at a point.
enum XTPPropertyGridHitCode {
    xtpGridHitError = -1,
    xtpGridHitView = 0,
    xtpGridHitHelpSplitter = 1,
    xtpGridHitHelpPane = 2,
    xtpGridHitVerbsPane = 3,
    xtpGridHitFirstVerb = 0x100,  // + the verb's index
};

class CXTPPropertyGrid : public CWnd {
    LUM_DECLARE_DYNCREATE(CXTPPropertyGrid)

public:
    CXTPPropertyGrid();
    ~CXTPPropertyGrid() override;

    using CWnd::Create;
    // Makes the grid window (a child of the parent) and its view; the
    // list style is the view's list-box style.
    virtual BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID,
                        DWORD dwListStyle = LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT);
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    // The view a grid lists its rows in; a derived grid makes its own.
    virtual CXTPPropertyGridView* CreateView();
    // Tells the owner window; answers its answer (0 without a window).
    virtual LRESULT SendNotifyMessageW(WPARAM wParam, LPARAM lParam);
    virtual int HitTest(CPoint point);
    // The selected row changed (null: none): tells the owner.
    virtual void OnSelectionChanged(CXTPPropertyGridItem* pItem);
    // Verb clicked: tells the owner.
    virtual void OnVerbClick(int nIndex, CPoint pt);

    // The view, made on first use.
    CXTPPropertyGridView& GetGridView();
    CXTPPropertyGridItem* AddCategory(const CString& strCaption, CXTPPropertyGridItem* pCategory = nullptr);
    CXTPPropertyGridItem* InsertCategory(int nIndex, const CString& strCaption,
                                         CXTPPropertyGridItem* pCategory = nullptr);
    CXTPPropertyGridItems* GetCategories();
    // The first row with the caption (case counts) or the id, categories
    // in order and each row's children right after it; null when none.
    CXTPPropertyGridItem* FindItem(LPCWSTR lpszCaption);
    CXTPPropertyGridItem* FindItem(UINT nID);
    CXTPPropertyGridItem* GetItem(int nIndex);
    int GetCount();
    CXTPPropertyGridItem* GetSelectedItem();
    // Every row that has children, in every category, recursively.
    void ExpandAll();
    void CollapseAll();
    void SetPropertySort(XTPPropertyGridSortOrder sort);
    XTPPropertyGridSortOrder GetPropertySort();
    void ResetContent();
    void Refresh();
    // Lays out the panes again and repaints the grid and its view.
    void RedrawControl();

    // The kit draws one look; the theme number asked for is kept.
    void SetTheme(int nTheme) { m_nTheme = nTheme; }
    int GetCurrentTheme() const { return m_nTheme; }

    // Changed rows (value other than the default) draw their value in bold
    // while this is on, the kit's default; off, every value draws plain.
    void HighlightChangedItems(BOOL bHighlightChanged) { m_bHighlightChanged = bHighlightChanged != FALSE; }
    BOOL IsHighlightChangedItems() const { return m_bHighlightChanged; }
    // Kept for callers that ask for rows of their own heights; every row
    // takes the grid's row height (the view's list has fixed rows).
    void SetVariableItemsHeight(BOOL bVariable) { m_bVariableItemsHeight = bVariable != FALSE; }
    BOOL IsVariableItemsHeight() const { return m_bVariableItemsHeight; }
    // The frame round the grid: 0 none, any other value the plain 1-pixel
    // frame of the darker face (the grid's client keeps its size).
    void SetBorderStyle(int nStyle);
    int GetBorderStyle() const { return m_nBorderStyle; }

    void ShowHelp(BOOL bShow = TRUE);
    BOOL IsHelpVisible() const { return m_bHelpVisible; }
    void SetHelpHeight(int nHeight);
    int GetHelpHeight() const { return m_nHelpHeight; }
    CXTPPropertyGridVerbs* GetVerbs() const { return m_pVerbs.get(); }

    // The drawing helpers rows use for their own values.
    CXTPPropertyGridPaintManager* GetPaintManager() const { return m_pPaintManager.get(); }
    // Caption images (a row's caption metrics' image) and button icons.
    CXTPImageManager* GetImageManager() const { return m_pImageManager.get(); }
    CXTPPropertyGridInplaceEdit& GetInplaceEdit() { return *m_pInplaceEdit; }
    CXTPPropertyGridInplaceList& GetInplaceList() { return *m_pInplaceList; }
    // The metrics rows without their own use: caption or value.
    CXTPPropertyGridItemMetrics* GetItemMetrics(BOOL bValueMetrics) { return bValueMetrics ? &m_valueMetrics : &m_captionMetrics; }
    // Fonts of the rows: normal and bold (changed values, categories).
    CFont* GetNormalFont();
    CFont* GetBoldFont();

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

    CXTPPropertyGridView* m_pView = nullptr;
    CXTPPropertyGridInplaceEdit* m_pInplaceEdit;
    CXTPPropertyGridInplaceList* m_pInplaceList;
    BOOL m_bHelpVisible = TRUE;
    int m_nHelpHeight = 58;

private:
    void Reposition(int cx, int cy);
    CRect HelpRect() const;
    CRect VerbsRect() const;
    void DrawHelp(CDC& dc, CRect rc);
    void DrawVerbs(CDC& dc, CRect rc);
    std::unique_ptr<CXTPPropertyGridVerbs> m_pVerbs;
    std::unique_ptr<CXTPImageManager> m_pImageManager;
    std::unique_ptr<CXTPPropertyGridPaintManager> m_pPaintManager;
    std::unique_ptr<CFont> m_pNormalFont;
    std::unique_ptr<CFont> m_pBoldFont;
    CXTPPropertyGridItemMetrics m_captionMetrics;
    CXTPPropertyGridItemMetrics m_valueMetrics;
    int m_nVerbsHeight = 0;
    int m_nTheme = 0;
    int m_nBorderStyle = 0;
    BOOL m_bHighlightChanged = TRUE;
    BOOL m_bVariableItemsHeight = FALSE;
};
