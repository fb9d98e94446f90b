// The state behind a "ListBox" window (see ListBoxControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "controlwindows/MessageTable_p.h"
#include "controlwindows/ListMessages_p.h"
#include "lummfc/controlwindows/ListItems.h"

namespace lummfc::controls {

// Keeps a list box's items together with the marks that go with them: selection, caret, anchor,
// first visible row and default row height. The On members share one signature so that a message
// table can hold them. The style questions read the window style on each call instead of storing
// an answer. Paint draws from m_top downwards, places rows with ItemRect inside ItemsArea and
// stops at the first row below that area. With a multiple-selection style the selection is the
// mark in each item, otherwise it is the index m_cur, so readers must ask Multiple first.
class ListBoxControl : public ControlBase {
public:
    explicit ListBoxControl(HWND hwnd);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The members of the message table (ListBoxControl.cpp).
    LRESULT OnCreate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDoubleClick(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnChar(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnVScroll(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnAddString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnResetContent(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCurSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSelCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSelItems(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSelItemRange(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLen(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemData(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemData(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFindString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTopIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTopIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemRect(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnItemFromPoint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemHeight(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemHeight(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCaretIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCaretIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAnchorIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetAnchorIndex(UINT message, WPARAM wParam, LPARAM lParam);

    bool Multiple() const { return (Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    // Either owner-draw style hands the drawing of rows to the parent. Paint then sends
    // WM_DRAWITEM per visible row and tests Alive after each, because the parent may destroy the
    // list while it draws.
    bool OwnerDraw() const { return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    // A list that draws itself has texts whether or not LBS_HASSTRINGS is set; the bit matters
    // only for owner-drawn lists, whose items hold just data without it.
    bool HasStrings() const { return !OwnerDraw() || (Style() & LBS_HASSTRINGS); }
    bool NotifyStyle() const { return (Style() & LBS_NOTIFY) != 0; }

    // Inside the frame, left of the scroll bar.
    RECT ItemsArea() const;
    int ItemHeight(int index) const;
    // The same with the style's LBS_OWNERDRAWVARIABLE already read, for loops.
    int ItemHeight(int index, bool variable) const;
    bool HasVariableHeights() const;
    int VisibleCount() const;
    RECT ItemRect(int index) const;
    int ItemAt(int x, int y, bool* outside) const;
    void ShowItem(int index);
    void SetTop(int index);

    LRESULT AddItem(LPARAM lParam, int at, bool insert);
    LRESULT DeleteItem(int index);
    void Reset();
    void TellDeleted(int index);
    ListOwner Owner() const;
    void Measure(int index);
    int SelectOnly(int index);
    void SetSel(int index, bool selected);
    // A user's choice: selects as the style says and tells the parent.
    void Choose(int index, WPARAM keys, bool fromMouse);
    void Key(WPARAM key);
    // The paint DC is created before m_redraw is tested, because that is what validates the update
    // region; returning earlier would make Windows send WM_PAINT again and again.
    void Paint();

    // m_cur, m_caret, m_anchor and m_top are positions in this list, so an insertion or removal
    // can leave them pointing at another item unless they are adjusted too.
    ListItems m_items;
    int m_cur = -1;  // single selection; -1 for none
    int m_caret = 0;  // the item with the focus rectangle
    int m_anchor = -1;
    int m_top = 0;
    // Has no default here, so the constructor must set it. Paint also uses it as the height of the
    // focus frame in an empty list.
    int m_itemHeight;
    // Paint shows the caret row's focus frame only while this is true.
    bool m_focused = false;
    bool m_tracking = false;
    bool m_redraw = true;
};

}  // namespace lummfc::controls
