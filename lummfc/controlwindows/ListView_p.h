// The state of one "SysListView32" window: columns, rows with their
// subitem texts, selection, the view's layout and its header child.
// Painting lives in ListViewPaint.cpp.
//
// Layout by view (client coordinates, before scrolling):
//   report      row i at y = header height + i * row height, across the
//               columns' widths, in the header's order
//   list        column-major: i / rows-per-column columns of equal width
//   small icon  row-major cells of equal width, wrapping at the edge
//   icon        row-major cells of kIconCellWidth, icon over label
#pragma once

#include "controlwindows/ControlSupport_p.h"
#include "controlwindows/MessageTable_p.h"

#include <string>

// Keeps the state of one list-view window and declares the operations on it. Raw messages enter
// through Handle; the private On... members share the signature that a message table row needs,
// while the private members after them take unpacked arguments such as an index or an LVITEMW. The
// measuring members relate item numbers to rectangles and points. Selection, focus and label-edit
// state refer to rows by index, so code that inserts, removes or reorders rows has to mind them.
class CDC;
#include <vector>


namespace lummfc::controls {

class ListView : public ControlBase {
public:
    explicit ListView(HWND hwnd);
    ~ListView();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Columns stand in m_columns by column index, not by their place on screen, which
    // ColumnOrder() gives. subItem need not equal the column's own index.
    struct Column {
        int format = LVCFMT_LEFT;
        int width = 0;
        std::u16string text;
        int subItem = 0;
        int image = 0;
    };
    struct Cell {
        std::u16string text;
        bool callback = false;
        int image = 0;
    };
    // Nothing in the types ties the length of cells to m_columns: a fresh Row has no cell at all,
    // not even cells[0]. Check the size before using a subitem number as an index.
    struct Row {
        std::vector<Cell> cells; // [0] the item, then subitems
        LPARAM lParam = 0;
        // LVIS_ bits, with the state image's number in bits 12 to 15: 0x2003 is focused, selected
        // and state image 2. Change it under a mask, or one field wipes out another.
        UINT state = 0;
        int indent = 0;
    };

    HWND m_header = nullptr;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    // A position in m_rows, -1 for none, as are m_mark, m_hot, m_editIndex and m_pressIndex. They
    // don't follow a row by themselves: inserting at 2 turns focused row 5 into row 6, so the
    // index has to move with it.
    int m_focus = -1;
    int m_mark = -1;
    // Kept beside the rows rather than counted from them, so a path that flips LVIS_SELECTED or
    // removes a selected row has to adjust it.
    int m_selectedCount = 0;
    int m_hot = -1;
    int m_widestLabel = -1; // of the items' labels, -1 until measured
    // With a header of 24 and rows of 20, report row 10 lies at 24 + 10 * 20 = 224; a vertical
    // scroll of 100 brings it to 124 in the client area.
    POINT m_scroll{}; // pixels in report, list and icon views
    DWORD m_exStyle = 0;
    COLORREF m_bkColor = CLR_DEFAULT;
    COLORREF m_textColor = CLR_DEFAULT;
    COLORREF m_textBkColor = CLR_DEFAULT;
    HIMAGELIST m_images[3] = {};
    RedrawSwitch m_redraw;
    bool m_focused = false;
    int m_editIndex = -1;
    LabelEdit m_labelEdit;
    int m_pressIndex = -1;
    int m_pressButton = 0;
    POINT m_pressPoint{};
    bool m_pressWasSelected = false;
    std::u16string m_search;
    LONG m_searchTime = 0;

    // Compare the result with ==, not &: the views are the numbers 0 to 3, and LVS_LIST (3)
    // contains the bit of LVS_REPORT (1).
    DWORD View() const { return Style() & LVS_TYPEMASK; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    int RowHeight();
    int HeaderHeight();
    int CellWidth();
    int CellHeight();
    // Divides item numbers in list view, so it must not fall to 0 in a window lower than one row.
    // With 7 a column, item 16 stands in column 16 / 7 = 2 at place 16 % 7 = 2.
    int PerColumn();
    int PerRow();
    RECT ItemBounds(int index);
    RECT SubItemRect(int index, int subItem, int code);
    RECT ItemPart(int index, int code);
    int HitTest(LVHITTESTINFO* info, bool subItems);
    // Follows the header's order, not the index: widths 50, 60, 70 in order 2, 0, 1 put column 0
    // at 70 and column 1 at 120, before scrolling.
    int ColumnLeft(int column);
    std::vector<int> ColumnOrder();
    std::u16string TextOf(int index, int subItem);
    int ImageOf(int index);
    UINT ItemState(int index, UINT mask);
    void Paint();
    // Puts the view's scroll numbers in the window's scroll-bar state.
    void UpdateScrollBars();
    void DrawItem(CDC& dc, int index, NMLVCUSTOMDRAW& itemDraw, LRESULT answer, bool selected);
    void DrawGrid(CDC& dc, const RECT& area);

private:
    // The members of the message table (ListView.cpp).
    LRESULT OnGetItemCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertItemW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteItem(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteAllItems(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemTextW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemTextW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemsTate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemsTate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetNextItem(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSelectEdcount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSelectionMark(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetSelectionMark(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFindItemW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSortItems(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSortItemsEx(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEnsureVisible(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnScroll(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTopIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCountPerpage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemRect(UINT message, WPARAM wParam, LPARAM lParam);
    // LVM_GETSUBITEMRECT passes its input in the RECT to be filled, the subitem in top and the
    // LVIR_ code in left; both have to be read before a result is written.
    LRESULT OnGetSubItemRect(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnHitTest(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertColumnW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteColumn(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetColumnW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetColumnW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetColumnWidth(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetColumnWidth(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHeader(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImageList(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetImageList(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetExtendedListViewStyle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetExtendedListViewStyle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTextColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTextBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEditLabelW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetEditControl(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnRedrawItems(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStringWidthW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCreate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNotify(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnVScroll(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDoubleClick(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnRButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnRButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMoveMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDownMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCharMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(UINT message, WPARAM wParam, LPARAM lParam);

    int InsertItem(const LVITEMW* in);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL SetItem(const LVITEMW* in);
    BOOL GetItem(LVITEMW* out);
    BOOL SetState(int index, UINT state, UINT mask);
    BOOL ChangeState(int index, UINT state, UINT mask);
    int GetNextItem(int start, UINT flags);
    int FindItem(int start, const LVFINDINFOW* find);
    int InsertColumn(int at, const LVCOLUMNW* in);
    BOOL DeleteColumn(int column);
    BOOL SetColumn(int column, const LVCOLUMNW* in);
    BOOL GetColumn(int column, LVCOLUMNW* out);
    BOOL SetColumnWidth(int column, int width);
    BOOL EnsureVisible(int index, bool partialOk);
    // LVM_SORTITEMS hands the comparison two lParam values, LVM_SORTITEMSEX two item indexes;
    // byIndex tells the two apart.
    BOOL Sort(PFNLVCOMPARE compare, LPARAM data, bool byIndex);
    HWND EditLabel(int index);
    BOOL EndEditLabel(bool cancel);
    void SyncHeader();
    void LayoutHeader();
    void ScrollBy(int dx, int dy);
    POINT MaxScroll();
    LRESULT OnHeaderNotify(NMHDR* header);

    void OnButtonDown(WPARAM keys, POINT point, int button, bool doubleClick);
    void OnMouseMove(WPARAM keys, POINT point);
    void OnButtonUp(WPARAM keys, POINT point, int button);
    void OnKeyDown(UINT key);
    void OnChar(char16_t unit);
    void SelectOnly(int index);
    void SelectRange(int from, int to);
    void MoveFocus(int index, bool extend, bool focusOnly);
    // WM_NOTIFY is sent, not posted: the parent runs before the call returns and may delete rows
    // or the window. Check indexes again afterwards and hold no reference into m_rows across it.
    LRESULT NotifyList(UINT code, int index, int subItem, UINT oldState, UINT newState, UINT changed, POINT point = {});
    LRESULT NotifyActivate(UINT code, int index, int subItem, POINT point);
    void InvalidateItem(int index);
    void Invalidate() { m_redraw.Invalidate(m_hwnd); }
};

bool RegisterListViewClass();

} // namespace lummfc::controls
