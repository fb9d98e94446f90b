// The state behind a "ComboBox" window and its drop-down list (see
// ComboBoxControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "controlwindows/MessageTable_p.h"
#include "controlwindows/ListMessages_p.h"
#include "lummfc/controlwindows/ListItems.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/gdi/CImageList.h"

class CDC;

namespace lummfc::controls {

class ComboBoxControl : public ControlBase {
public:
    explicit ComboBoxControl(HWND hwnd);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // What the drop-down list window and the edit inside pass on.
    LRESULT PopupMessage(HWND popup, UINT message, WPARAM wParam, LPARAM lParam);
    bool EditKey(UINT message, WPARAM key);
    bool Dropped() const { return m_dropped; }
    // Focus coming to or leaving the combo box or its edit; other is the
    // window it comes from or goes to.
    void FocusChanged(bool focused, HWND other);
    static ComboBoxControl* Of(HWND combo);

    // The id of the edit inside a simple or drop-down combo box.
    static constexpr UINT kEditId = 1001;

private:
    // The members of the message table (ComboBoxControl.cpp).
    LRESULT OnCreate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanging(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEnable(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCommand(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSysKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnChar(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnAddString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnResetContent(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCurSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLbText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLbTextLen(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemData(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemData(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFindString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectString(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnShowDropDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDroppedState(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDroppedControlrect(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemHeight(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemHeight(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetExtendedUi(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetExtendedUi(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTopIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTopIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDroppedWidth(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDroppedWidth(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLimitText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetEditSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetEditSel(UINT message, WPARAM wParam, LPARAM lParam);

    DWORD Kind() const { return Style() & 3; }
    bool OwnerDraw() const { return (Style() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
    bool HasStrings() const { return !OwnerDraw() || (Style() & CBS_HASSTRINGS); }

    void Create(const CREATESTRUCTW* create);
    void Layout();
    RECT ButtonRect() const;
    RECT ListRect() const;  // the list of a simple combo box, client coordinates
    int ItemHeight(int index) const;
    int Measure(int index);
    LRESULT AddItem(LPARAM lParam, int at, bool insert);
    LRESULT DeleteItem(int index);
    void TellDeleted(int index);
    ListOwner Owner() const;
    int Select(int index);
    void ShowSelectionText();
    void SetEditText(const std::u16string& text);
    // A user's choice from the list or the keys, told as CBN_SELCHANGE.
    void Choose(int index);
    void Step(int delta);

    void Open();
    void Close(bool accept);
    int PopupItemAt(int y) const;
    int PopupRows() const;
    bool Key(WPARAM key);
    void Paint();
    // The extended combo box's messages (CBEM_*); false for any other.
    bool HandleExtended(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    LRESULT InsertExtendedItem(const COMBOBOXEXITEMW* item);
    LRESULT GetExtendedItem(COMBOBOXEXITEMW* item) const;
    // The image list's width and the gap after it, 0 without images.
    int ImageIndent() const;
    void PaintPopup(HWND popup);
    // One row (or the field) in the list's colours, or by the owner.
    void DrawRow(CDC& dc, int index, const CRect& row, bool selected, bool field);
    // The open list's scroll bar, empty when every row shows.
    CRect PopupBar(HWND popup) const;

    ListItems m_items;
    int m_cur = -1;
    int m_itemHeight;
    int m_fieldHeight;
    int m_droppedHeight = 0;
    int m_droppedWidth = 0;
    int m_top = 0;  // first row shown in the list
    int m_hot = -1;  // the highlighted row of the open list
    HWND m_edit = nullptr;
    HWND m_popup = nullptr;
    bool m_dropped = false;
    bool m_focused = false;
    bool m_extendedUI = false;
    bool m_settingEditText = false;
    bool m_redraw = true;
    bool m_onBar = false;  // the press in the open list was on its scroll bar
    // "ComboBoxEx32": the items' images come from m_images (not owned).
    bool m_extended = false;
    HIMAGELIST m_images = nullptr;
};

}  // namespace lummfc::controls
