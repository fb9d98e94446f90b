// CTreeListCtrl: the tree-list control, a window over CTreeListModel. It
// keeps its own header (CTreeListHeaderCtrl), the view below it and both
// scroll bars in step with the items and columns, paints the rows through
// an off-screen context (TreeListPaint.cpp), answers the mouse and the
// keyboard with its selection, focus item and select column
// (TreeListInput.cpp), edits cells in place with a fading tip for texts
// that do not fit (TreeListEdit.cpp), and drags items onto itself or
// another tree-list control of the process (TreeListDrag.cpp). It reports
// to its parent with WM_NOTIFY records (NMTREELIST, NMTREELISTDROP); a
// negative answer vetoes.
//
// The platform draws no non-client parts, so the control draws its frame
// (a 1-pixel 3D rectangle, or a sunken 2-pixel edge with WS_EX_CLIENTEDGE)
// and its scroll bars itself, inside the window; the client rectangle it
// lays out in is what is left.
#pragma once

#include "lumdesignkit/controls/treelist/TreeListModel.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CWnd.h"

#include <memory>

class CDC;
class CTreeListCtrl;
class CTreeListHeaderCtrl;
class CTreeListTipCtrl;
class CTreeListStaticCtrl;
class CTreeListEditCtrl;
class CTreeListComboCtrl;
class CTLCDragWnd;
class CTLCDropWnd;

struct NMTREELIST {
    NMHDR hdr;
    CTreeListItem* pItem;
    int iCol;
};

struct NMTREELISTDROP {
    NMHDR hdr;
    CTreeListCtrl* pSource;
    CTreeListItem* pItem;
};

// Hit-test parts.
constexpr UINT TLHT_ONROW = 0x01;
constexpr UINT TLHT_ONBUTTON = 0x02;
constexpr UINT TLHT_ONCHECK = 0x04;
constexpr UINT TLHT_ONLOCK = 0x08;
constexpr UINT TLHT_ONIMAGE = 0x10;
constexpr UINT TLHT_ONTEXT = 0x20;

class CTreeListCtrl : public CWnd, public CTreeListModel {
    LUM_DECLARE_DYNCREATE(CTreeListCtrl)

public:
    CTreeListCtrl();
    ~CTreeListCtrl() override;

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The control's style word (the window's is CWnd::GetStyle); setting it
    // updates the header's flags and repaints.
    DWORD GetStyle() const { return CTreeListModel::GetStyle(); }
    DWORD SetStyle(DWORD style);

    // Colours (0x00BBGGRR); setters answer the previous colour.
    COLORREF GetBkColor(int type) const;
    COLORREF SetBkColor(COLORREF colour, int type);
    COLORREF GetBkDisableColor(int type) const;
    COLORREF SetBkDisableColor(COLORREF colour, int type);
    COLORREF GetBkSelectedColor() const { return m_crBkSelected; }
    COLORREF SetBkSelectedColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF SetTextColor(COLORREF colour);

    // The control font (a copy is kept); the row and header heights follow.
    void SetFont(CFont* font);
    CFont* GetFont() { return &m_font; }

    // Geometry.
    int SetItemHeight(int height);
    int GetItemHeight() const { return m_nItemHeight; }
    BOOL GetViewRect(LPRECT rect) const;
    BOOL GetOrigin(LPPOINT point) const;
    int GetCountPerPage() const;
    int GetTopIndex() const { return m_nTopRow; }
    int GetScrollX() const { return m_nScrollX; }
    int GetWidth() const;
    int GetHeight() const { return m_nItemHeight * GetVisibleCount(); }
    BOOL GetItemRect(CTreeListItem* item, LPRECT rect) const;
    BOOL GetItemRect(CTreeListItem* item, int column, LPRECT rect, BOOL textOnly) const;
    BOOL EnsureVisible(CTreeListItem* item, int column);
    CTreeListHeaderCtrl* GetHeaderCtrl() const { return m_header.get(); }
    const CRect& GetHeaderRect() const { return m_rcHeader; }
    // x of a column in the display order (-1 when not displayed).
    int GetColumnX(int column) const;

    // Hit testing and selection.
    CTreeListItem* HitTest(CPoint point, UINT* flags = nullptr, int* column = nullptr,
                           LPRECT rect = nullptr) const;
    BOOL SelectItem(CTreeListItem* item, int column = 0, BOOL single = TRUE);
    BOOL Select(CTreeListItem* item, int ignored) { (void)ignored; return SelectItem(item, 0, 0); }
    int SetSelectionMark(int row);
    BOOL ActiveItem(CTreeListItem* item, int column);
    void InitiateCellEditIfSensible();
    void SetHoverItem(CTreeListItem* item);
    void SetTargetItem(CTreeListItem* item);
    CTreeListItem* GetHoverItem() const { return m_pHoverItem; }
    CTreeListItem* GetTargetItem() const { return m_pTargetItem; }

    BOOL PreTranslateMessage(MSG* msg) override;

    // In-place editing.
    virtual BOOL BeginModify(CTreeListItem* item, int column);
    BOOL FinishModify();
    BOOL CancelModify();
    CWnd* GetControl(CTreeListItem* item, int column) const;
    BOOL SetCtrlFocus(CWnd* window, BOOL gaining);
    CTreeListItem* GetEditItem() const { return m_pEditItem; }
    int GetEditColumn() const { return m_nEditCol; }
    CTreeListTipCtrl* GetTipCtrl() const { return m_tip.get(); }

    // Drop target side, called by the control a drag comes from.
    BOOL DragEnter(CTreeListCtrl* source);
    int DragOver(CTreeListCtrl* source, CPoint screen, CTreeListItem** item);
    BOOL DragLeave(CTreeListCtrl* source);
    BOOL Drop(CTreeListCtrl* source, CPoint screen);
    // The drag image and drop arrow windows while a drag runs.
    CTLCDragWnd* GetDragWnd() const { return m_dragWnd; }
    CTLCDropWnd* GetDropWnd() const { return m_dropWnd.get(); }
    CImageList* GetImageList() const { return m_pImageList; }

    // Row and cell drawing for the drag image (TreeListPaint.cpp).
    void DrawRows(CDC* dc, const CRect& clip);

    // The scroll bars the control draws, in client coordinates (empty
    // when the bar is not shown): the whole bar, its arrow buttons at the
    // start and the end, the shaft between them and the thumb in it.
    // Pressing an arrow scrolls one line, the shaft beside the thumb one
    // page towards the press; the thumb is dragged.
    CRect ScrollTrack(int bar) const;
    CRect ScrollArrow(int bar, bool end) const;
    CRect ScrollShaft(int bar) const;
    CRect ScrollThumb(int bar) const;

protected:
    BOOL Create();
    void Layout();
    void SetAllScroll();

    // CTreeListModel's hooks.
    LRESULT Notify(int code, CTreeListItem* item, int column) override;
    LRESULT NotifyDrop(int code, CTreeListCtrl* source, CTreeListItem* item);
    void Changed(bool layout) override;
    void SetRedraw(bool on) override;
    int TextExtent(const char16_t* text) const override;
    void ItemFreeing(CTreeListItem* item) override;

    void PreSubclassWindow() override;

    // Painting (TreeListPaint.cpp).
    void DrawCtrl(CDC* dc);
    void DrawBkgnd(CDC* dc, const CRect& clip);
    void DrawFrame(CDC* dc);
    void DrawScrollBars(CDC* dc);
    // A press on a drawn scroll bar, and the thumb's drag (TreeListInput.cpp).
    bool ClickScrollBar(CPoint point);
    void DragScrollThumb(CPoint point);
    void EndScrollThumbDrag();
    // An arrow held down repeats its line while the mouse stays on it:
    // after the delay, then at the rate (milliseconds), on its own timer
    // (the drag's are 1 and 2).
    static constexpr UINT_PTR kArrowRepeatTimer = 3;
    static constexpr UINT kArrowRepeatDelay = 400;
    static constexpr UINT kArrowRepeatRate = 50;
    void RepeatScrollArrow();
    void EndScrollArrow();
    void DrawItem(CDC* dc, CTreeListItem* item, const CRect& row);
    void DrawItemBkgnd(CDC* dc, CTreeListItem* item, const CRect& row);
    void DrawItemTree(CDC* dc, CTreeListItem* item, int column, const CRect& cell);
    void DrawItemMain(CDC* dc, CTreeListItem* item, int column, const CRect& cell);
    void DrawItemList(CDC* dc, CTreeListItem* item, int column, const CRect& cell);
    int DrawItemBoxes(CDC* dc, CTreeListItem* item, int x, const CRect& cell, bool tree);
    void DrawItemText(CDC* dc, const CRect& fill, const CRect& text, CTreeListItem* item, int column);
    // Column 0's text from its x on, and the cell's grid lines.
    void DrawColumnZeroText(CDC* dc, CTreeListItem* item, int column, const CRect& cell, int textX);
    void DrawItemTreeLine(CDC* dc, const CRect& cell, const CRect& slot, int mask);
    void DrawItemTreeButton(CDC* dc, const CRect& cell, const CRect& slot, int mask);
    void DrawEmptyRow(CDC* dc, int row, const CRect& rect);
    void DrawCellGrid(CDC* dc, int column, const CRect& cell, bool tree);
    COLORREF RowColour(int row) const;
    // Calls visit(column, cell) for each column of the display order with
    // a width, left to right, its cell in the row rectangle.
    template <class Visit>
    void ForEachCell(const CRect& row, Visit visit) const
    {
        int x = row.left;
        for (int column : GetColumnOrder()) {
            const int w = m_columns[static_cast<size_t>(column)]->m_nWidth;
            if (w == 0)
                continue;
            visit(column, CRect(x, row.top, x + w, row.bottom));
            x += w;
        }
    }
    COLORREF FaceColour() const;
    // The x where column 0's text starts, from the cell's left.
    int TextIndent(const CTreeListItem* item) const;
    int BoxesWidth(const CTreeListItem* item) const;
    void GetItemRectTree(const CTreeListItem* item, LPRECT rect) const;
    void GetItemRectMain(const CTreeListItem* item, LPRECT rect) const;

    // Input (TreeListInput.cpp).
    BOOL OnNavigationKey(UINT key);
    BOOL OnEditingKey(UINT key);
    void SetPartCursor(UINT flags);
    bool IsOwnWindow(CWnd* window) const;
    bool IsOwnWindow(HWND window) const;
    int PrevDisplayedColumn(int column) const;
    int NextDisplayedColumn(int column) const;
    int DisplayPosition(int column) const;

    // Editing (TreeListEdit.cpp).
    BOOL BeginControl(CTreeListItem* item, int column);
    BOOL RestoreControl(CTreeListItem* item, int column);
    void CancelControl(bool notify = true);
    BOOL PlaceBox(CWnd* editor, CTreeListItem* item, int column, CRect rect, bool edit);
    BOOL PlaceCombo(CTreeListItem* item, int column, CRect rect);
    BOOL UpdateModify();
    BOOL UpdateModifyColumn();
    BOOL UpdateModifyColumns();
    int GetPrevModifyCol() const;
    int GetNextModifyCol() const;
    bool EditChanged(int column) const;
    bool AnyEditChanged() const;
    void RestoreEditTexts(bool all);
    void EndEditCycle(int endColumn);
    CWnd* EditorOfKind(int kind) const;

    // Dragging (TreeListDrag.cpp).
    BOOL BeginDraging(CPoint point);
    void DoDraging(CPoint point);
    void EndDraging(CPoint point);
    void EndDraging();
    void FreeDragWindows();
    bool InSelectionTree(CTreeListItem* item) const;
    void ApplyDragResult(int result, CTreeListItem* item);
    void OnDragTimer(UINT_PTR id);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnEnable(BOOL enable);
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnDestroy();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnCancelMode();
    void OnSetFocus(CWnd* old);
    void OnKillFocus(CWnd* next);
    void OnTimer(UINT_PTR id);
    UINT OnGetDlgCode();
    LRESULT OnSetRedrawMessage(WPARAM on, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

    friend class CTreeListHeaderCtrl;

    // Colours.
    COLORREF m_crBk[3];
    COLORREF m_crBkExtra;
    COLORREF m_crBkDisabled[3];
    COLORREF m_crBkDisabledExtra;
    COLORREF m_crBkSelected;
    COLORREF m_crSelected;
    COLORREF m_crSelectColumn;
    COLORREF m_crNoFocus;
    COLORREF m_crTextSelected;
    COLORREF m_crTextPrimary;
    COLORREF m_crTextSelectColumn;
    COLORREF m_crTextNoFocus;
    COLORREF m_crText;
    COLORREF m_crGrid;
    COLORREF m_crTreeLine;

    CFont m_font;
    CPalette m_palette;
    HCURSOR m_hButton = nullptr;
    HCURSOR m_hCheck = nullptr;
    HCURSOR m_hLock = nullptr;
    HCURSOR m_hDrop = nullptr;
    HCURSOR m_hNoDrop = nullptr;
    HCURSOR m_hArrow = nullptr;
    CBitmap m_bmpBk;
    CBitmap m_bmpBkDisabled;
    CImageList m_checks;
    CImageList m_locks;
    CImageList m_images;
    CImageList* m_pImageList = nullptr;

    std::unique_ptr<CTreeListHeaderCtrl> m_header;
    std::unique_ptr<CTreeListTipCtrl> m_tip;
    std::unique_ptr<CTreeListStaticCtrl> m_static;
    std::unique_ptr<CTreeListEditCtrl> m_edit;
    std::unique_ptr<CTreeListComboCtrl> m_combo;

    int m_nItemHeight = 0;
    CRect m_rcClient;
    CRect m_rcHeader;
    CRect m_rcView;
    int m_nTopRow = 0;
    int m_nScrollX = 0;
    bool m_bHBar = false;
    // A layout asked for while redrawing was held, done when it resumes;
    // holds the model's own brackets met inside a caller's hold.
    bool m_bLayoutPending = false;
    int m_nInnerHolds = 0;
    bool m_bVBar = false;
    // The thumb being dragged: its bar (-1 for none), where the press held
    // it (pixels from its start) and the position it was dragged to.
    int m_nThumbBar = -1;
    int m_nThumbGrab = 0;
    int m_nThumbPos = 0;
    // The arrow held down: its bar (-1 for none) and whether it is the end's.
    int m_nArrowBar = -1;
    bool m_bArrowEnd = false;

    // Edit cycle.
    int m_nEditCol = -1;
    std::unique_ptr<CTreeListItem> m_pSaved;

    // Drag.
    CPoint m_ptBegin;
    CPoint m_ptOffset;
    CTLCDragWnd* m_dragWnd = nullptr;
    std::unique_ptr<CTLCDropWnd> m_dropWnd;
    CTreeListCtrl* m_pTarget = nullptr;
};
