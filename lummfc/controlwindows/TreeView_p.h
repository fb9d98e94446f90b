// The state of one "SysTreeView32" window and its message handling; the
// painting lives in TreeViewPaint.cpp.
//
// Geometry of a row (client coordinates, rows from the top item down):
//   y = (row - top row) * item height
//   x = (level + 1 when lines or buttons reach the top items) * indent
//   [button centred in the indent left of x] [state image] [icon] [label]
// The label is the text's width plus a margin of 2 on either side.
#pragma once

#include "controlwindows/ControlSupport_p.h"
#include "controlwindows/MessageTable_p.h"
#include "controlwindows/TreeItems_p.h"

#include <string>

// Holds the state of one tree window: the items, plain pointers to those with a special part, the
// look, and the label edit or mouse press under way. Messages enter through Handle; the On...
// members share one signature so that a message table can hold them, while the members after them
// take typed arguments. Painting reads the same state through PartsOf, TextOf and ImageOf. Null,
// 0, -1 or CLR_DEFAULT marks several values as not set, to be worked out when they are needed.
class CDC;


namespace lummfc::controls {

// The item pointers kept here own nothing and must not outlive their items. Code that notifies the
// parent has to expect items to vanish meanwhile, as Paint does with IsLive.
class TreeView : public ControlBase {
public:
    explicit TreeView(HWND hwnd);
    ~TreeView();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // What painting reads.
    struct RowParts {
        // Its right edge is where the fill ends under TVS_FULLROWSELECT, and its top and bottom
        // centre the images.
        RECT row;      // the whole row
        RECT button;   // the expand button's box (empty without one)
        // Skipped by DrawRow when it has no width, which is how CreateDragImage leaves it out.
        RECT stateIcon;
        // Painting takes just the left edge from it; the height comes from the image list.
        RECT icon;
        // Includes the margins, so DrawRow moves the text in by 2 from its left edge.
        RECT label;
    };
    // The row is an index into m_items.Rows(), not a position on the page, and has to be the
    // item's own.
    RowParts PartsOf(tree::Item* item, int row);
    // Returns a string of its own, which DrawRow holds while it draws.
    std::u16string TextOf(tree::Item* item);
    int ImageOf(tree::Item* item, bool selected);
    bool ShowsButton(tree::Item* item);
    void Paint();
    // Puts the rows' numbers in the window's vertical scroll-bar state.
    void UpdateScrollBar();
    // The colours are final: Paint has already been through custom draw with them. Focus adds the
    // focus rectangle around the label.
    void DrawRow(CDC& dc, tree::Item* item, const RowParts& parts, COLORREF text, COLORREF back, bool focus);
    void DrawLines(CDC& dc, tree::Item* item, const RowParts& parts);
    // The caller owns the list it gets, and gets null on failure.
    HIMAGELIST CreateDragImage(tree::Item* item);

    tree::Items m_items;
    // Painted as selected even when its state lacks TVIS_SELECTED, as long as there is no drop
    // target and the selection is being shown.
    tree::Item* m_caret = nullptr;
    // While set, the caret is no longer highlighted for being the caret. The highlight of the
    // target itself comes from TVIS_DROPHILITED in its state.
    tree::Item* m_dropHilite = nullptr;
    tree::Item* m_top = nullptr; // the first visible item, null for the first row
    // In painting this does no more than add CDIS_HOT to what the parent is told.
    tree::Item* m_hot = nullptr;
    // Pixels per level: at level 2 with lines at the root, content starts at 3 * 19 = 57.
    int m_indent = 19;
    int m_itemHeight = 0; // 0: from the font
    int m_textHeight = -1; // the font's line height, once measured
    // Subtracted from x when drawing, so a larger value moves the content left.
    int m_scrollX = 0;
    // The three colours stay CLR_DEFAULT until set, and painting then looks up the system colour
    // each time, so a change of system colours needs no update here.
    COLORREF m_bkColor = CLR_DEFAULT;
    COLORREF m_textColor = CLR_DEFAULT;
    COLORREF m_lineColor = CLR_DEFAULT;
    // Null means rows without icons, and a drag image that starts at the label.
    HIMAGELIST m_normalImages = nullptr;
    // Null doesn't hide the states: DrawRow then draws check boxes by itself.
    HIMAGELIST m_stateImages = nullptr;
    // While it is off, Paint validates the window but draws nothing.
    RedrawSwitch m_redraw;
    // Chooses between the highlight and the button-face colours, and whether the caret gets a
    // focus rectangle.
    bool m_focused = false;
    bool m_deleting = false; // TVN_DELETEITEMs are being told

    // Label editing.
    tree::Item* m_editItem = nullptr;
    LabelEdit m_labelEdit;
    BoldFace m_bold;
    // Passes the current m_font at each call, so callers need not keep a bold handle, which could
    // go stale when the font changes.
    HANDLE BoldFont() { return m_bold.Of(m_font); }

    // A press that may become a drag.
    tree::Item* m_pressItem = nullptr;
    POINT m_pressPoint{};
    int m_pressButton = 0;

    // Type-ahead.
    std::u16string m_search;
    LONG m_searchTime = 0;

    // Must give more than 0, as Paint divides by it.
    int ItemHeight();
    // The index in m_items.Rows() of the row drawn at y = 0; Paint counts its rows from here.
    int TopRow();
    int RowsPerPage();
    int LabelWidth(std::u16string_view text, bool bold);

private:
    // The members of the message table (TreeView.cpp).
    LRESULT OnInsertItemW(UINT message, WPARAM wParam, LPARAM lParam);
    // These handlers get the raw message arguments and have to unpack wParam and lParam
    // themselves.
    LRESULT OnDeleteItem(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnExpand(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetNextItem(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectItem(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemsTate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetVisibleCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemRect(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnHitTest(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEnsureVisible(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSortChildRen(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMoveItem(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSortChildRencb(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImageList(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetImageList(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEditLabelW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEndeditlabelnow(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetEditControl(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetIndent(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetIndent(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemHeight(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemHeight(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLineColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCreatedragimage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnVScrollMessage(UINT message, WPARAM wParam, LPARAM lParam);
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
    LRESULT OnStyleChanged(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT InsertItem(const TVINSERTSTRUCTW* insert);
    // Takes the handle as the messages carry it, where many of the neighbouring members take the
    // item itself.
    BOOL DeleteItem(HTREEITEM handle);
    BOOL Expand(tree::Item* item, UINT action, UINT cause, bool notifyAlways);
    HTREEITEM GetNextItem(UINT kind, HTREEITEM handle);
    BOOL Select(UINT kind, tree::Item* item, UINT cause);
    BOOL SelectCaret(tree::Item* item, UINT cause);
    BOOL GetItem(TVITEMW* item);
    BOOL SetItem(const TVITEMW* item);
    BOOL GetItemRect(WPARAM textOnly, RECT* rect);
    HTREEITEM HitTest(TVHITTESTINFO* info);
    BOOL EnsureVisible(tree::Item* item);
    BOOL SortChildren(tree::Item* parent, bool recurse, const TVSORTCB* callback);
    HWND EditLabel(tree::Item* item);
    BOOL EndEditLabel(bool cancel);

    void OnButtonDown(WPARAM keys, POINT point, int button, bool doubleClick);
    void OnMouseMove(WPARAM keys, POINT point);
    void OnButtonUp(POINT point, int button);
    void OnKeyDown(UINT key);
    void OnChar(char16_t unit);
    void ScrollTo(int topRow);
    void OnVScroll(WORD code);

    // Callers with no mouse position leave the point out, which makes it (0, 0).
    LRESULT NotifyTree(UINT code, UINT action, tree::Item* oldItem, tree::Item* newItem, POINT point = {});
    void FillItem(TVITEMW* out, tree::Item* item);
    void ForgetItem(tree::Item* item);
    void InvalidateItem(tree::Item* item);
    void InvalidateFrom(tree::Item* item);
};

bool RegisterTreeViewClass();

} // namespace lummfc::controls
