// CTreeListHeaderCtrl: the tree-list control's own header window. It draws
// the captions, images and sort arrows of the columns in the owner's
// display order, resizes a column by its divider, fits it on a divider
// double click, and moves columns in the display order by dragging them,
// with a floating image of the column (CTLHDragWnd) and a red insertion
// marker of two arrows (CTLHDropWnd). Clicking never sorts: the sort
// arrows only show the owner's sort list.
#pragma once

#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CWnd.h"

class CTreeListCtrl;
class CTreeListColumnInfo;

// Header flags.
constexpr DWORD TLH_SHOW = 0x01;
constexpr DWORD TLH_DRAG = 0x02;
constexpr DWORD TLH_DRAG_FREE = 0x04;
constexpr DWORD TLH_STORED = 0x08;

// Column hit parts.
constexpr UINT TLHH_OUTSIDE = 0x01;
constexpr UINT TLHH_SORT = 0x02;
constexpr UINT TLHH_IMAGE = 0x04;
constexpr UINT TLHH_CAPTION = 0x08;

class CTLHDragWnd;
class CTLHDropWnd;

class CTreeListHeaderCtrl : public CWnd {
    LUM_DECLARE_DYNAMIC(CTreeListHeaderCtrl)

public:
    CTreeListHeaderCtrl();
    ~CTreeListHeaderCtrl() override;

    using CWnd::Create;
    BOOL Create(DWORD flags, const RECT& rect, CTreeListCtrl* owner, UINT id);

    DWORD GetFlags() const { return m_dwFlags; }
    DWORD SetFlags(DWORD flags);
    int GetHeight() const { return (m_dwFlags & TLH_SHOW) ? m_nHeight : 0; }
    int SetHeight(int height);
    void SetHeaderFont(CFont* font);
    CFont* GetHeaderFont() { return &m_font; }

    // Hit tests in header client coordinates.
    // The column whose divider is under the point, or -1.
    int DividerHitTest(CPoint point, bool* zeroWidth = nullptr) const;
    // The column under the point (-1 for none) and its parts.
    int ColumnHitTest(CPoint point, UINT* parts = nullptr) const;
    // The column before or after which a dragged column would go, or -1.
    int DropHitTest(CPoint point, bool* before) const;

    // The sort arrow image of a column.
    int SortImage(int column) const;
    // The column's rectangle in header client coordinates (empty when not
    // displayed).
    CRect ColumnRect(int column) const;
    // Draws the sort arrow, image and caption of a column into a content
    // rectangle (shared with the drag image).
    void DrawColumnContent(CDC* dc, int column, CRect content);

    bool IsResizing() const { return m_bResizing; }
    bool IsDragging() const { return m_bDragging; }
    CTLHDragWnd* GetDragWnd() const { return m_dragWnd; }
    CTLHDropWnd* GetDropWnd() const { return m_dropWnd; }

    COLORREF m_crFlat = 0x808080;
    COLORREF m_crFace;
    COLORREF m_crHighlight;
    COLORREF m_crShadow;

protected:
    void PreSubclassWindow() override;
    BOOL MakeImageLists();
    void EndTracking(CPoint point);
    void TrackWidth(CPoint point);
    void MoveDragged(CPoint point);
    void DrawColumn(CDC* dc, int column, const CRect& rect, bool first, bool last);
    void RedrawOwner();

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnCancelMode();
    LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListCtrl* m_pOwner = nullptr;
    DWORD m_dwFlags = 0;
    int m_nHeight = 0;
    CFont m_font;
    HCURSOR m_hDivider = nullptr;
    HCURSOR m_hDividerHidden = nullptr;
    HCURSOR m_hArrow = nullptr;
    CImageList m_sortArrows;
    CImageList m_images;
    bool m_bResizing = false;
    bool m_bDragging = false;
    int m_nColumn = -1;
    bool m_bZeroCursor = false;
    CPoint m_ptDown;
    CPoint m_ptGrab;
    CTLHDragWnd* m_dragWnd = nullptr;
    CTLHDropWnd* m_dropWnd = nullptr;
};

// The floating image of a column being dragged.
class CTLHDragWnd : public CWnd {
    LUM_DECLARE_DYNAMIC(CTLHDragWnd)

public:
    CTLHDragWnd();
    using CWnd::Create;
    BOOL Create(const RECT& screen, CTreeListHeaderCtrl* header, int column);
    void Show();
    void Hide();
    bool IsLayered() const { return m_bLayered; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListHeaderCtrl* m_pHeader = nullptr;
    int m_nColumn = -1;
    bool m_bLayered = false;
    COLORREF m_crFace, m_crHighlight, m_crShadow, m_crText;
};

// The red insertion marker: a down arrow above the header and an up arrow
// below it.
class CTLHDropWnd : public CWnd {
    LUM_DECLARE_DYNAMIC(CTLHDropWnd)

public:
    CTLHDropWnd();
    using CWnd::Create;
    BOOL Create(CTreeListHeaderCtrl* header);
    // Places the arrows for the insertion point (screen coordinates).
    void Show(CPoint point);
    void Hide();
    bool IsLayered() const { return m_bLayered; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListHeaderCtrl* m_pHeader = nullptr;
    bool m_bLayered = false;
};
