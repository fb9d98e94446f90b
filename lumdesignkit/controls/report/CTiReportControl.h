// The IDE's table control: the UI kit's report control with typed columns
// (each column's cell type makes its records' items), per-column drop-down
// lists, a tri-state check tree on the first column, check-box columns with
// a check-all header and clipboard copy and paste of cell text. It comes in
// three kinds:
//   0 grid           editable, a fixed leading "No" column of row numbers,
//                    its own selection of cells, blocks, rows and columns
//                    (CTiReportSelect.cpp, CTiReportInput.cpp);
//   1 editable list  the kit's single row selection;
//   2 read-only list not editable; tells its owner about double clicks
//                    (9024) and scrolling (9025).
// Column numbers that callers pass leave out the fixed columns: column c
// is item index c + GetFixedColumnCount() and the kit column at that
// position; row numbers are indexes into the control's records.
#pragma once

#include "lumuikit/report/CXTPReportControl.h"
#include "lumstrings/collections/CArray.h"
#include "lummfc/gdi/CImageList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class COleDataObject;
class CCmdUI;

enum tir_control_type : int {
    TIR_CONTROL_GRID = 0,
    TIR_CONTROL_EDITLIST = 1,
    TIR_CONTROL_READONLYLIST = 2,
};

// What a column's cells are; any value below -1 or above 11 makes text.
enum tig_cell_type : int32_t {
    TIG_CELL_PLAIN = -1,       // read-only plain item
    TIG_CELL_TEXT = 0,
    TIG_CELL_COMBO = 1,        // drop-down, text may be typed
    TIG_CELL_COMBOLIST = 2,    // drop-down, choices only
    TIG_CELL_CHECKBOX = 3,
    TIG_CELL_BUTTON = 4,       // text with a "..." button
    TIG_CELL_NUMBER = 5,
    TIG_CELL_COMBOEXPAND = 6,  // drop-down with a "..." button
    TIG_CELL_READONLY = 7,
    TIG_CELL_ROWNUMBER = 8,
    TIG_CELL_IMAGECOMBO = 9,
    TIG_CELL_TEXT2 = 10,
    TIG_CELL_MULTIENUM = 11,   // several choices, ticked in a list
};

// One column's description: the input of InitHeader and AddColumn, and the
// record the control keeps per item index (the caption pointer of a kept
// record is not read again).
struct tig_header_info_ {
    const char16_t* caption;
    int32_t type;
    int32_t width;
    int32_t data;
};

// Owner messages of read-only lists (wParam 0): a double click on a row
// (lParam the kit column's index under the point), and before every scroll
// and at every left press (lParam 0).
inline constexpr UINT kTiReportOwnerDblClick = 9024;
inline constexpr UINT kTiReportOwnerScroll = 9025;

// The check states the check tree keeps in the icon index of item 0, and
// the images of the check strip (resource 3004): 0 empty, 1 unchecked, 2
// checked, 3 partly checked.
inline constexpr int kTiCheckUnchecked = 1;
inline constexpr int kTiCheckChecked = 2;
inline constexpr int kTiCheckPartial = 3;
inline constexpr int kTiCheckStripResource = 3004;

// The auto-scroll timer of a drag selection.
inline constexpr UINT_PTR kTiReportScrollTimer = 513;
inline constexpr UINT kTiReportScrollPeriod = 25;

class CTiReportControl : public CXTPReportControl {
    LUM_DECLARE_DYNAMIC(CTiReportControl)
public:
    CTiReportControl();
    ~CTiReportControl() override;

    // ---- creation and settings ----
    using CXTPReportControl::Create;
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle, int nReportType);
    void SetReportType(int type) { m_nReportType = type; }
    int GetReportType() const { return m_nReportType; }
    // Matters only before Create.
    void ShowCheckBox(BOOL show) { m_bShowCheckBox = show; }
    void SetCopyAndPaste(BOOL enable) { m_bCopyAndPaste = enable; }
    BOOL IsCopyAndPaste() const { return m_bCopyAndPaste; }
    void SetReadOnly(BOOL readOnly) { AllowEdit(!readOnly); }
    void SetRedraw(int, int) {}
    BOOL IsPopulating() const { return m_bPopulating; }
    int GetFixedColumnCount() const { return m_nFixedColumns; }
    int GetFixedRowCount() const { return 0; }
    // An owner that handles a press itself calls this from the notification
    // it receives; the control then does no selection work for the press.
    void ResetClick() { m_bClickConsumed = TRUE; }
    void SetSelectItem(CXTPReportRecordItem* pItem) { m_pSelectItem = pItem; }
    CXTPReportRecordItem* GetSelectItem() const { return m_pSelectItem; }
    // The edit in progress was started by typing (or on an empty cell), so
    // an arrow key ends it.
    BOOL IsTypingEdit() const { return m_bTypingEdit; }
    void SetTypingEdit(BOOL typing) { m_bTypingEdit = typing; }
    CImageList& GetCheckImageList() { return m_checkImages; }
    // Copies every image of the list into the kit's image manager as icon i.
    void SetImageList(CImageList* pImageList);

    // ---- the kit's virtual operations ----
    void Populate() override;
    void AdjustScrollBars() override;
    void DrawNoItems(CDC* pDC, const CRect& rcClient) override;
    BOOL IsEditMode() override { return TRUE; }
    BOOL CanCopy() override;
    BOOL CanCut() override;
    BOOL CanPaste() override;
    CString _GetSelectedRowsVisibleColsText() override;
    BOOL OnPreviewKeyDown(UINT& rnChar, UINT nRepCnt, UINT nFlags) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- columns ----
    BOOL InitHeader(const tig_header_info_* pInfo, int nCount);
    using CXTPReportControl::AddColumn;
    BOOL AddColumn(LPCWSTR caption, int nWidth, int nCellType, int nData);
    BOOL AddColumn(const tig_header_info_& info);
    int InsertColumn(LPCWSTR caption, int nColumn, int nWidth, int nCellType, int nData);
    // The column goes; its items stay in every record, its header
    // information stays.
    BOOL DeleteColumn(int nColumn);
    BOOL SetHeaderData(int nRow, int nColumn, LPCWSTR text);
    BOOL GetHeaderData(int nRow, int nColumn, CString& text);
    int GetColCount();
    int GetColumnIndex(CXTPReportColumn* pColumn);
    int GetColumnIndex(LPCWSTR caption);
    void AutoSizeColumns();
    BOOL SetTreeColumn(int nPosition, BOOL bTree);
    int GetFixedColumnWidth();
    int GetFixedRowHeight();
    // The header information of an item index, or null.
    const tig_header_info_* GetHeaderInfo(int nItemIndex) const;
    int GetHeaderInfoCount() const { return static_cast<int>(m_headerInfo.size()); }

    // ---- drop-down lists of a column (the row is not used) ----
    BOOL AddCellList(int nRow, int nColumn, LPCWSTR text);
    // Adds the comma-separated choices and the switches and buttons of the
    // column's cell type; a second call adds a second set of buttons.
    BOOL SetCellList(int nRow, int nColumn, LPCWSTR list);
    BOOL SetCellList(int nRow, LPCWSTR caption, LPCWSTR list);
    BOOL ClearCellList(int nColumn);
    int GetComboStrIndex(int nRow, int nColumn, LPCWSTR text);

    // ---- rows and records ----
    int GetRowCount();
    // The text is not used; with bRenumber the row numbers from the index
    // are refreshed.
    int InsertRow(LPCWSTR text, int nIndex, BOOL bRenumber = TRUE);
    int AddRow(LPCWSTR text = nullptr, BOOL bRenumber = TRUE);
    CXTPReportRecord* AddRow2(BOOL bRenumber = TRUE);
    int AddChildRow(CXTPReportRecord* pParent);
    BOOL DeleteRow(int nIndex);
    void MoveRecord(CXTPReportRecords* pRecords, int nTo, int nFrom);
    void ResetContent(BOOL bResetColumns = TRUE);
    void Clear(BOOL bColumns);
    void RefreshRowNumber(int nFrom);
    // One item per kit column, made by its cell type; FALSE for no record.
    BOOL AddRecordItems(LPCWSTR text, CXTPReportRecord* pRecord);
    CXTPReportRecord* GetParentRecord(CXTPReportRecord* pRecord);
    CXTPReportRecord* GetChildRecord(CXTPReportRecord* pRecord, int nIndex);
    CXTPReportRecordItem* GetChildRecordItem(CXTPReportRecord* pRecord, int nIndex, int nItemIndex);
    CXTPReportRecordItem* GetPrevSiblingItem(CXTPReportRecordItem* pItem);
    CXTPReportRecordItem* GetNextSiblingItem(CXTPReportRecordItem* pItem);
    void SetTreeExpand(int nRow, BOOL bExpand);
    void SetRecordTextColor(int nRow, COLORREF colour);

    // ---- cells ----
    BOOL SetCellData(int nRow, int nColumn, LPCWSTR text);
    BOOL SetCellData(CXTPReportRecord* pRecord, int nColumn, LPCWSTR text);
    BOOL SetCellData(int nRow, LPCWSTR caption, LPCWSTR text);
    BOOL SetChildCellData(CXTPReportRecord* pParent, int nRow, int nColumn, LPCWSTR text);
    BOOL GetCellData(CXTPReportRecord* pRecord, int nColumn, CString& text);
    BOOL GetCellData(int nRow, int nColumn, CString& text, LPCWSTR unused = nullptr);
    BOOL GetCellData(int nRow, LPCWSTR caption, CString& text, LPCWSTR unused = nullptr);
    // The item's own 32-bit data.
    BOOL SetCellData(int nRow, int nColumn, int32_t data, CXTPReportRecords* pRecords = nullptr);
    int32_t GetCellData(int nRow, int nColumn);
    int32_t GetCellData(CXTPReportRecord* pRecord, int nColumn);
    CXTPReportRecordItem* GetRecordItem(int nRow, int nColumn);
    CXTPReportRecordItem* GetCellItem(int nRow, int nColumn);
    BOOL SetItemImage(int nRow, int nColumn, int nIcon, CXTPReportRecords* pRecords = nullptr);
    BOOL SetItemImageAlignment(int nRow, int nColumn, int nAlignment);
    BOOL IsCellSelected(int nRow, int nColumn);
    void EnsureVisible(int nRow, int nColumn);
    using CXTPReportControl::EnsureVisible;
    // Leaves in `name` the first of name, name_00, name_01, ... that no
    // cell of the column equals (ignoring case).
    void MakeNewName(int nColumn, CString& name);
    // Empties the selected grid cells that may be edited (-57 each).
    void ClearItemText();

    // ---- check tree (states in the icon of item 0) ----
    void SetCheckItem(CXTPReportRecord* pRecord, int nState);
    void SetCheckChildItem(CXTPReportRecord* pRecord, int nState);
    void SetCheckParentItem(CXTPReportRecord* pRecord, int nState);
    // Every selected row; a state below 0 toggles (decided from the first).
    void SetMultiCheckItem(int nState);
    // The check-all header of a check-box column (item index): inverts it,
    // sets every box and tells the owner (-53) of each record.
    BOOL ToggleCheckAllHeader(int nItemIndex);
    // The header after a press on the box of one record: all set when every
    // other record's box is set and the pressed one is not yet.
    void UpdateCheckAllHeader(int nItemIndex, CXTPReportRecord* pPressed);

    // ---- clipboard ----
    void OnEditCopy();
    void OnEditCut() {}
    void OnEditPaste();
    // Fills cells from (row, column) with the data object's text, a tab
    // between cells and a line feed between rows; FALSE when nothing could
    // be pasted there.
    BOOL PasteTextToGrid(int nRow, int nColumn, COleDataObject* pData, BOOL bSelect);
    // The same from text already read (at most `count` units).
    BOOL PasteUnitsToGrid(int nRow, int nColumn, const char16_t* units, size_t count, BOOL bSelect);
    // The text a copy of the grid's selected cells puts on the clipboard.
    CString GetSelectedBlockText();

    // ---- grid selection (kit items, in selection order) ----
    void RemoveSelectedItemAll();
    void RemoveSelectedItem(CXTPReportRecordItem* pItem);
    void SetSelectedItem(CXTPReportRow* pRow, CXTPReportRecordItem* pItem, BOOL bKeep,
                         XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs = nullptr);
    void SetSelectedBlockColItems(CXTPReportRecordItem* pItem);
    void SetSelectedRowItems(int nRow, BOOL bKeep);
    void SetSelectedColumnItems(int nItemIndex, BOOL bKeep);
    void SetSelectedBlock(int nRow, int nItemIndex);
    void SetSelectedBlockRow(int nRow);
    void SetSelectedBlockColumn(int nItemIndex);
    void SetSelectedCopyRow(int nFrom, int nTo);
    void SelectItemsAll();
    void SelectItemsAllRows();
    void SetCurCell(int nRow, int nColumn);
    int GetFocusRow();
    int GetFocusCol();
    BOOL IsFirstSell();
    BOOL IsLastSell();
    int IsSelectedRow(int nRow);
    BOOL IsRowSelected(int nRow) { return IsSelectedRow(nRow) >= 0; }
    int IsSelectedColumn(int nItemIndex);
    void GetGridSelectedRows(CDWordArray& rows);
    const std::vector<CXTPReportRecordItem*>& GetSelectedItems() const { return m_selectedItems; }
    int GetAnchorRow() const { return m_nAnchorRow; }
    int GetAnchorColumn() const { return m_nAnchorColumn; }
    void SetAnchor(int nRow, int nItemIndex)
    {
        m_nAnchorRow = nRow;
        m_nAnchorColumn = nItemIndex;
    }
    BOOL IsValidEditCell(CXTPReportRecordItem* pItem, int nRow, int nColumn);

    // ---- mouse and keyboard selection (grid) ----
    void SelectItems(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
    void SelectItems2(int nRow, int nItemIndex, BOOL bUseShift);
    void SelectItemsRow(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
    void SelectItemsColumn(int nItemIndex);
    void SelectHeaderColumn(CPoint point);
    void SelectItemsOnMove(CXTPReportRow* pRow, CPoint point);
    void SelectColumnsOnMove(CPoint point);
    void SelectItemMove(int& nRow, int& nItemIndex);
    void SelectItemMoveUp();
    void SelectItemMoveDown();
    void SelectItemMoveLeft();
    void SelectItemMoveRight();
    void SelectItemMoveNext(BOOL bBackwards);
    void BeginEdit();

    // ---- IME ----
    BOOL GetImmCompositionString(HWND hWnd, CString& text);
    BOOL SetImmString(const CString& text);
    BOOL SkipImmMessage();

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnCmdEditCopy() { OnEditCopy(); }
    void OnCmdEditCut() { OnEditCut(); }
    void OnCmdEditPaste() { OnEditPaste(); }
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The item index of column c, or -1 with the framework's invalid-
    // argument report when it lies outside the header information.
    int CellIndex(int nColumn) const;
    // The record's item of column c and its item index; null when either
    // is missing (the column as CellIndex reports it).
    CXTPReportRecordItem* CellItem(CXTPReportRecord* pRecord, int nColumn, int& index) const;
    int CellTypeOf(int nItemIndex) const;
    CXTPReportRecordItem* MakeItem(int nCellType) const;
    CXTPReportColumn* MakeColumn(int nItemIndex, LPCWSTR caption, int nWidth) const;
    BOOL AddExpandButtonFor(CXTPReportColumn* pColumn);
    CXTPReportRecord* RecordAt(int nRow, CXTPReportRecords* pRecords = nullptr);
    CXTPReportRow* RowOfRecord(int nRow);
    // The row that shows the record, or null.
    CXTPReportRow* RowOf(CXTPReportRecord* pRecord);
    // Sends WM_NOTIFY with the record-item record straight to the owner.
    LRESULT NotifyOwner(UINT code, CXTPReportRow* pRow, CXTPReportRecordItem* pItem, CXTPReportColumn* pColumn);
    // Owner message of read-only lists.
    void SendOwnerMessage(UINT message, LPARAM lParam);
    BOOL IsCheckImageHit(CXTPReportRow* pRow, CPoint point);
    void ApplyCheckToParents(CXTPReportRecord* pRecord);
    void EnsureCellVisible(int nRow, int nItemIndex);
    void DragSelectAt(CPoint point);
    BOOL IsKeyDown(int key) const;

    CImageList m_checkImages;
    std::vector<tig_header_info_> m_headerInfo;
    // The captions m_headerInfo points at, copied: a caller's text may go
    // as soon as the column is added.
    std::vector<std::unique_ptr<const std::u16string>> m_headerCaptions;
    int m_nFixedColumns = 0;
    int m_nReportType = TIR_CONTROL_GRID;
    BOOL m_bPopulating = FALSE;
    BOOL m_bClickConsumed = FALSE;
    BOOL m_bShowCheckBox = TRUE;
    BOOL m_bCopyAndPaste = TRUE;
    BOOL m_bCheckAll = FALSE;

    // Grid selection state (-1: none).
    int m_nAnchorRow = -1;
    int m_nAnchorColumn = -1;
    int m_nRowBlockAnchor = -1;
    int m_nColumnBlockAnchor = -1;
    std::vector<CXTPReportRecordItem*> m_selectedItems;
    std::vector<int> m_selectedRows;
    std::vector<int> m_selectedColumns;
    CXTPReportRecordItem* m_pSelectItem = nullptr;
    BOOL m_bRowSelectMode = FALSE;
    BOOL m_bColumnSelectMode = FALSE;
    BOOL m_bDragging = FALSE;
    CXTPReportRecordItem* m_pLastDragItem = nullptr;
    CXTPReportColumn* m_pLastDragColumn = nullptr;
    UINT_PTR m_nScrollTimer = 0;
    BOOL m_bTypingEdit = FALSE;
    int m_nImeSkip = 0;
    CXTPReportRow* m_pMouseRow = nullptr;
};
