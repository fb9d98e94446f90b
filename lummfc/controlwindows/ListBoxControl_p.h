// The state behind a "ListBox" window (see ListBoxControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "controlwindows/ListMessages_p.h"
#include "lummfc/controlwindows/ListItems.h"

namespace lummfc::controls {

class ListBoxControl : public ControlBase {
public:
    explicit ListBoxControl(HWND hwnd);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool Multiple() const { return (Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    bool OwnerDraw() const { return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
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
    void Paint();

    ListItems m_items;
    int m_cur = -1;  // single selection; -1 for none
    int m_caret = 0;  // the item with the focus rectangle
    int m_anchor = -1;
    int m_top = 0;
    int m_itemHeight;
    bool m_focused = false;
    bool m_tracking = false;
    bool m_redraw = true;
};

}  // namespace lummfc::controls
