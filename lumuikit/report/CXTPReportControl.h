// The report control: a table of records under a header of columns, with
// a tree column, check boxes, row selection, in-place editing and
// notifications to its owner. It is one window; rows are plain records
// made by Populate, and a paint draws only the rows in view, so a large
// table costs its records' memory and a page of drawing.
//
// Notifications (WM_NOTIFY to the owner, else the parent; records in
// XTPReportDefines.h, codes in KitMessages.h): value changed after an edit
// commits a different value, check changed after a check box toggles,
// NM_DBLCLK on a double click on no row, key down and character records
// for every key and character, the in-place button record for buttons
// other than the combo button, and the preview of each key press.
//
// Scrolling is by whole rows vertically and by pixels horizontally; the
// first frozen columns stay in place.
#pragma once

#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportHeader.h"
#include "lumuikit/report/CXTPReportInplaceControls.h"
#include "lumuikit/report/CXTPReportNavigator.h"
#include "lumuikit/report/CXTPReportPaintManager.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lumstrings/collections/CArray.h"
#include "lummfc/window/CWnd.h"

#include <memory>
#include <vector>

class CXTPReportRowStore;

class CXTPReportControl : public CWnd {
    LUM_DECLARE_DYNAMIC(CXTPReportControl)
public:
    CXTPReportControl();
    ~CXTPReportControl() override;

    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);

    // ---- virtual operations, in the order derived controls override them ----
    // Rebuilds the rows from the records (keeps the focused record's row
    // focused when it is still shown) and redraws.
    virtual void Populate();
    virtual void AdjustScrollBars();
    // Draws the text an empty report shows.
    virtual void DrawNoItems(CDC* pDC, const CRect& rcClient);
    virtual BOOL IsEditMode();
    virtual BOOL CanCopy();
    virtual BOOL CanCut();
    virtual BOOL CanPaste();
    // The clipboard text of the selected rows: visible columns' captions
    // joined by tabs, "\r\n" after each row.
    virtual CString _GetSelectedRowsVisibleColsText();
    // TRUE skips the record when rows are copied.
    virtual BOOL OnBeforeCopyToText(CXTPReportRecord* pRecord, CStringArray& captions);
    // FALSE swallows the key; the default asks the owner (preview record).
    virtual BOOL OnPreviewKeyDown(UINT& rnChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSelectionChanged();
    virtual BOOL OnFocusChanging(CXTPReportRow* pNewRow, CXTPReportColumn* pNewCol);
    // A press on a selected row that moved past the drag distance: the
    // rows may be dragged (the kit itself starts no drag).
    virtual void OnBeginDrag(CPoint point);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- settings ----
    void SetTheme(int theme, BOOL bEnableMetrics = FALSE) { m_nTheme = theme; (void)bEnableMetrics; }
    int GetTheme() const { return m_nTheme; }
    CXTPReportPaintManager* GetPaintManager() { return m_pPaintManager.get(); }
    CXTPReportHeader* GetReportHeader() { return m_pHeader.get(); }
    CXTPReportNavigator* GetNavigator() { return m_pNavigator.get(); }
    void SetGridStyle(BOOL bVertical, int style);
    void SetGridColor(COLORREF colour);
    void SetScrollMode(int orientation, int mode);
    int GetScrollMode(int orientation) const;
    void EnableDoubleBuffering(BOOL enable) { m_bDoubleBuffering = enable != FALSE; }
    void EditOnClick(BOOL edit) { m_bEditOnClick = edit != FALSE; }
    BOOL IsEditOnClick() const { return m_bEditOnClick; }
    void AllowEdit(BOOL allow);
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    void SetMultipleSelection(BOOL multiple) { m_bMultipleSelection = multiple != FALSE; }
    BOOL IsMultipleSelection() const { return m_bMultipleSelection; }
    void EnableSelection(BOOL enable) { m_bSelectionEnable = enable != FALSE; }
    BOOL IsSelectionEnabled() const { return m_bSelectionEnable; }
    void FocusSubItems(BOOL focus) { m_bFocusSubItems = focus != FALSE; }
    BOOL IsFocusSubItems() const { return m_bFocusSubItems; }
    // Tab on a focused row, in the control or in the cell being edited,
    // ends the edit and moves the focus to the row's next focusable column
    // (the previous one with Shift; nothing past either end); with editing
    // on Tab, and editing allowed, the cell there is edited at once.
    void AllowTabBetweenColumns(BOOL allow) { m_bTabBetweenColumns = allow != FALSE; }
    BOOL IsTabBetweenColumns() const { return m_bTabBetweenColumns; }
    void EditOnTab(BOOL edit) { m_bEditOnTab = edit != FALSE; }
    BOOL IsEditOnTab() const { return m_bEditOnTab; }
    void SetFreezeColumnsCount(int count, BOOL bAdjust = TRUE);
    int GetFreezeColumnsCount() const { return m_nFreezeColumnsCount; }
    void ShowHeader(BOOL show = TRUE);
    BOOL IsHeaderVisible() const { return m_bHeaderVisible; }
    BOOL IsVirtualMode() const { return FALSE; }
    void SetNoItemsText(LPCWSTR text) { m_strNoItems = text ? text : u""; }
    // The icons of the items' icon indexes (icon id = index, 16 wide).
    CXTPImageManager* GetImageManager() { return m_pImageManager.get(); }
    // Takes the manager (null: an empty one).
    void SetImageManager(CXTPImageManager* pImageManager);
    static constexpr int kIconSize = 16;

    // ---- columns, records and rows ----
    // Takes the column (appended); answers it.
    CXTPReportColumn* AddColumn(CXTPReportColumn* pColumn);
    CXTPReportColumns* GetColumns() { return m_pColumns.get(); }
    CXTPReportRecords* GetRecords() { return m_pRecords.get(); }
    // Adds a record to the records (takes it); its row appears at Populate.
    CXTPReportRecord* AddRecord(CXTPReportRecord* pRecord);
    CXTPReportRows* GetRows() { return &m_rows; }
    CXTPReportSelectedRows* GetSelectedRows() { return m_pSelectedRows.get(); }
    // Deletes the records (and, with the flag, the columns) and the rows.
    void ResetContent(BOOL bResetColumns = TRUE);
    // Removes the row and its record (children with it); FALSE for a row
    // that is not one of the control's.
    BOOL RemoveRowEx(CXTPReportRow* pRow, BOOL bAdjustLayout = TRUE);
    BOOL RemoveRecordEx(CXTPReportRecord* pRecord, BOOL bAdjustLayout = TRUE);
    void ExpandAll(BOOL bRecursive = TRUE);
    void CollapseAll();
    void RedrawControl();
    void Recalc(BOOL bAll = FALSE);

    // ---- focus, selection and view ----
    CXTPReportRow* GetFocusedRow() const { return m_pFocusedRow; }
    // Focuses the row; with bIgnoreSelection the selection stays.
    BOOL SetFocusedRow(CXTPReportRow* pRow, BOOL bIgnoreSelection = FALSE);
    // Focuses the row the way a click does: Shift selects from the anchor,
    // Ctrl keeps the others (multiple selection only).
    BOOL SetFocusedRow(CXTPReportRow* pRow, BOOL bShiftKey, BOOL bControlKey);
    CXTPReportColumn* GetFocusedColumn() const { return m_pFocusedColumn; }
    BOOL SetFocusedColumn(CXTPReportColumn* pColumn);
    // The next column after (or before, direction < 0) position nIndex whose
    // item in the row can take the focus, or null.
    CXTPReportColumn* GetNextFocusableColumn(CXTPReportRow* pRow, int nColumnIndex, int nDirection);
    void SelectRows(CXTPReportRow* pFirst, CXTPReportRow* pLast);
    void EnsureVisible(CXTPReportRow* pRow);
    void EnsureVisible(CXTPReportColumn* pColumn);
    int GetTopRowIndex() const { return m_nTopRow; }
    void SetTopRow(int index);
    // Rows that fit the body whole.
    int GetReportAreaRows(int nStartRow = 0, BOOL bMoveDown = TRUE) const;
    CRect GetReportRectangle() const;
    CRect GetHeaderRect() const;
    CXTPReportRow* HitTest(CPoint point) const;
    // The cell under the mouse is the tool (its rectangle, one id a cell)
    // when its item has a tooltip and no mouse button is down; the control
    // turns the framework's tooltips on as it is made (EnableToolTips
    // turns them off).
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const override;
    int GetMouseMode() const { return m_nMouseMode; }
    // A press on a selected row prepares a drag from m_pointDrag; a move
    // past 3 pixels across or 4 down starts it, the release forgets it.
    BOOL m_bPrepareDrag = FALSE;
    CPoint m_pointDrag;
    void SetMouseMode(int mode) { m_nMouseMode = mode; }

    // ---- editing ----
    // Edits the cell; null ends the edit in progress (its text applied).
    void EditItem(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    CXTPReportRecordItem* GetActiveItem() const { return m_pActiveItem; }
    CXTPReportInplaceEdit* GetInplaceEdit() { return m_pInplaceEdit.get(); }
    CXTPReportInplaceList* GetInplaceList() { return m_pInplaceList.get(); }
    // The buttons shown for the cell being edited.
    std::vector<CXTPReportInplaceButton*>& GetInplaceButtons() { return m_inplaceButtons; }
    // Ends the edit of the item when it is the one edited.
    void CancelItemEdit(CXTPReportRecordItem* pItem, BOOL bApply);
    // Destroys the in-place buttons' windows.
    void HideInplaceButtons();

    // ---- clipboard ----
    void Copy();
    void Cut() {}
    // Fills the cells from the focused row and column with the clipboard's
    // text, within the rows and columns that exist.
    void Paste();
    // The same from a text: the cells set, each told as a value change.
    int PasteText(const CString& text, int nRow, int nColumnPosition);

    // ---- notifications ----
    using CWnd::SendNotifyMessage;
    // Sends WM_NOTIFY to the owner with the record's header filled in
    // (a bare header when the record is null); the owner's answer.
    LRESULT SendNotifyMessage(UINT nMessage, NMHDR* pNMHDR = nullptr) const;
    LRESULT SendMessageToParent(CXTPReportRow* pRow, CXTPReportRecordItem* pItem, CXTPReportColumn* pColumn,
                                UINT nMessage, CPoint* pPoint, int nHyperlink = -1) const;

    // ---- layout helpers for items, header and rows ----
    // Positions of the visible columns, in client coordinates.
    void LayoutColumns();
    CRect GetRowRect(int nRowIndex) const;
    CRect GetCellRect(const CXTPReportRow* pRow, const CXTPReportColumn* pColumn) const;
    // Where the check box and the caption of a cell begin (tree indent,
    // expand button, check box and icon before).
    CRect GetCheckboxRect(const CXTPReportRow* pRow, const CXTPReportColumn* pColumn, const CRect& rcCell) const;
    int GetCaptionLeft(const CXTPReportRow* pRow, CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem,
                       const CRect& rcCell) const;
    CXTPReportColumn* ColumnAt(int x) const;
    int GetFixedColumnsWidth() const;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnCaptureChanged(CWnd* pWnd);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

    // Draws one row's cells (rows in view only).
    virtual void DrawRow(CDC* pDC, CXTPReportRow* pRow, const CRect& rcRow);
    void DrawHeader(CDC* pDC, const CRect& rcHeader);
    // Calls draw(column, frozen) for the visible columns that meet the band
    // across: the scrolled ones first, clipped right of the frozen ones.
    template <class Draw>
    void ForEachColumnScrolledFirst(CDC* pDC, const CRect& band, Draw&& draw);

private:
    friend class CXTPReportRow;
    friend class CXTPReportSelectedRows;
    friend class CXTPReportInplaceEdit;
    friend class CXTPReportInplaceList;
    void AppendRows(CXTPReportRecords* pRecords, CXTPReportRow* pParent, int depth, std::vector<CXTPReportRow*>& out);
    void ClearRows();
    // Records are being deleted outside RemoveRowEx: the rows that could
    // show them go (Populate makes them again) and so does any edit.
    void OnRecordsRemoving();
    friend class CXTPReportRecords;
    void Reindex(int from);
    void ExpandRow(CXTPReportRow* pRow, BOOL expand);
    void CollectVisibleChildren(CXTPReportRow* pRow, std::vector<CXTPReportRow*>& out) const;
    void ForgetRow(CXTPReportRow* pRow);
    void ToggleCheck(CXTPReportRow* pRow, CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem);
    void ToggleFocusedCheck(CXTPReportRow* pRow);
    BOOL IsTreeButtonHit(const CXTPReportRow* pRow, const CXTPReportColumn* pColumn, CPoint point) const;
    void CloseEditors(BOOL bApply);
    int BodyTop() const;
    int VisibleColumnsWidth() const;

    std::unique_ptr<CXTPReportPaintManager> m_pPaintManager;
    std::unique_ptr<CXTPImageManager> m_pImageManager;
    std::unique_ptr<CXTPReportColumns> m_pColumns;
    std::unique_ptr<CXTPReportRecords> m_pRecords;
    std::unique_ptr<CXTPReportHeader> m_pHeader;
    std::unique_ptr<CXTPReportNavigator> m_pNavigator;
    std::unique_ptr<CXTPReportSelectedRows> m_pSelectedRows;
    std::unique_ptr<CXTPReportRowStore> m_pRowStore;
    std::unique_ptr<CXTPReportInplaceEdit> m_pInplaceEdit;
    std::unique_ptr<CXTPReportInplaceList> m_pInplaceList;
    std::vector<CXTPReportInplaceButton*> m_inplaceButtons;
    CXTPReportRows m_rows;        // shown rows, display order
    CXTPReportRows m_plainTree;   // top-level rows
    CXTPReportRow* m_pFocusedRow = nullptr;
    CXTPReportRow* m_pSelectionAnchor = nullptr;
    CXTPReportColumn* m_pFocusedColumn = nullptr;
    CXTPReportRecordItem* m_pActiveItem = nullptr;
    CString m_strNoItems;
    int m_nTheme = 0;
    int m_nTopRow = 0;
    int m_nLeftOffset = 0;
    int m_nFreezeColumnsCount = 0;
    int m_nMouseMode = xtpReportMouseNothing;
    int m_nScrollModeVert = xtpReportScrollModeBlockCount;
    int m_nScrollModeHorz = xtpReportScrollModeSmooth;
    bool m_bDoubleBuffering = true;
    bool m_bEditOnClick = true;
    bool m_bAllowEdit = false;
    bool m_bMultipleSelection = true;
    bool m_bSelectionEnable = true;
    bool m_bFocusSubItems = false;
    bool m_bTabBetweenColumns = false;
    bool m_bEditOnTab = false;
    bool m_bHeaderVisible = true;
    bool m_bInAdjust = false;
    bool m_bRemovingRow = false;
};
