// The "ComboBox" window class: a selection field with a list, simple
// (CBS_SIMPLE: an edit over a list always shown), drop-down (CBS_DROPDOWN:
// an edit and a button that opens the list) or drop-down list
// (CBS_DROPDOWNLIST: the field shows the chosen item), drawn by us or by
// the owner.
//
// The open list is a caption-less popup ("ComboLBox") that takes the
// mouse capture:
// 1. opening tells CBN_DROPDOWN first, so the parent may fill the list;
// 2. a release over an item chooses it (CBN_SELCHANGE when it changed) and
//    closes with CBN_SELENDOK; Enter does the same for the highlighted row;
// 3. a press outside the list, Escape, losing the focus or the capture
//    closes it with CBN_SELENDCANCEL;
// 4. closing, either way, ends with CBN_CLOSEUP.
// The CB_ messages change the selection silently and answer CB_ERR (-1)
// for a bad index.
#include "controlwindows/ComboBoxControl_p.h"

#include "controlwindows/ControlText_p.h"
#include "controlwindows/ListMessages_p.h"
#include "controlwindows/EditControl_p.h"

#include <algorithm>

namespace lummfc::controls {

namespace {

// Open creates its window from this name and RegisterComboBoxClass registers it. The two must
// agree, or CreateWindowExW fails and the list stays closed.
constexpr char16_t kComboPopupClass[] = u"ComboLBox";
// Row count PopupRows falls back on when m_droppedHeight cannot hold even one row.
constexpr int kComboDroppedRows = 8;

// Layout and ButtonRect both take the width from here, so the edit ends just before the button
// begins.
int ComboButtonWidth() { return std::max(12, GetSystemMetrics(SM_CXVSCROLL)); }

// Declared ahead because Create installs it as the edit's window procedure, while its body stands
// further down.
LRESULT ComboEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The open list: everything it hears goes to its combo box.
class ComboPopup : public ControlBase {
public:
    using ControlBase::ControlBase;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The combo box is looked up from its handle on every message, so a popup that outlives
        // its combo box gets nullptr here and not a stale pointer.
        ComboBoxControl* combo = ComboBoxControl::Of(m_combo);
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            // Open passes the combo box's handle as the creation parameter. Later creation
            // messages already reach PopupMessage, before Open has stored m_popup, which is why
            // PopupMessage is given the popup's handle as an argument.
            m_combo = static_cast<HWND>(create->lpCreateParams);
        }
        // Anything that arrives before the handle is known, or after the combo box is gone, gets
        // the default handling.
        if (combo == nullptr || message == WM_NCCREATE)
            return DefWindowProcW(m_hwnd, message, wParam, lParam);
        return combo->PopupMessage(m_hwnd, message, wParam, lParam);
    }

private:
    HWND m_combo = nullptr;
};

}  // namespace

// Starts from the default font's height, with 8 pixels more for the field: text of 16 gives rows
// of 16 and a field of 24. Create, WM_SETFONT and CB_SETITEMHEIGHT may replace both values.
ComboBoxControl::ComboBoxControl(HWND hwnd)
    : ControlBase(hwnd), m_itemHeight(TextHeight(nullptr)), m_fieldHeight(TextHeight(nullptr) + 8)
{
}

// Turns a window handle into its control object, or nullptr. The class name is checked before the
// cast, because the pointer in the window's extra bytes is a ComboBoxControl just for these two
// classes.
ComboBoxControl* ComboBoxControl::Of(HWND combo)
{
    WCHAR name[16];
    if (combo == nullptr || GetClassNameW(combo, name, 16) == 0 ||
        (std::u16string_view(name) != WC_COMBOBOXW && std::u16string_view(name) != WC_COMBOBOXEXW))
        return nullptr;
    auto* base = reinterpret_cast<ControlBase*>(GetWindowLongPtrW(combo, 0));
    // The pointer is null when no object is attached to the window, and an object that is no
    // longer alive counts as none.
    return base != nullptr && base->Alive() ? static_cast<ComboBoxControl*>(base) : nullptr;
}

// ---- Layout ----------------------------------------------------------------

void ComboBoxControl::Create(const CREATESTRUCTW* create)
{
    WCHAR name[16];
    // Both window classes run this same code. This flag decides whether Handle offers messages to
    // HandleExtended.
    m_extended = GetClassNameW(m_hwnd, name, 16) != 0 && std::u16string_view(name) == WC_COMBOBOXEXW;
    if (OwnerDraw()) {
        // Index -1 asks the parent for the field's height. The 6 pixels are the margin of 3 above
        // and below that Layout leaves around the edit.
        m_fieldHeight = Measure(-1) + 6;
        // Measure sends a message to the parent, whose handler may destroy this window, so nothing
        // more may be touched without this check.
        if (!Alive())
            return;
        // Fixed rows share one height, asked for once here. Rows of variable height are measured
        // one at a time in AddItem.
        if (Style() & CBS_OWNERDRAWFIXED)
            m_itemHeight = Measure(0);
    }
    // A drop-down list gets no edit, and the other methods test m_edit against nullptr to tell
    // that case.
    if (Kind() != CBS_DROPDOWNLIST) {
        DWORD editStyle = WS_CHILD | WS_VISIBLE | (Style() & CBS_AUTOHSCROLL ? ES_AUTOHSCROLL : 0) |
                          (Style() & CBS_UPPERCASE ? ES_UPPERCASE : 0) | (Style() & CBS_LOWERCASE ? ES_LOWERCASE : 0);
        // The size of 10 by 10 is a placeholder, since the Layout call at the end of Create places
        // the edit.
        m_edit = CreateWindowExW(0, WC_EDITW, create->lpszName, editStyle, 0, 0, 10, 10, m_hwnd,
                                 reinterpret_cast<HMENU>(static_cast<uintptr_t>(kEditId)), nullptr, nullptr);
        // From here on the edit's messages pass through ComboEditProc first, which hands what it
        // does not take to ControlProc<EditControl> itself, so the former procedure need not be
        // kept.
        if (m_edit != nullptr)
            SetWindowLongPtrW(m_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboEditProc));
    }
    // The height a table gives a drop-down combo box is that of its open
    // list; the window itself is the field.
    if (Kind() != CBS_SIMPLE) {
        // With a height of 200 asked for and a field of 24, the open list gets 176.
        m_droppedHeight = std::max(0, create->cy - m_fieldHeight);
        // This sends WM_WINDOWPOSCHANGING to OnWindowPosChanging. The new height equals
        // m_fieldHeight there, so the list height just stored is left alone.
        SetWindowPos(m_hwnd, nullptr, 0, 0, create->cx, m_fieldHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    Layout();
}

// Places the edit inside the field. It must run again whenever the client size or m_fieldHeight
// changes.
void ComboBoxControl::Layout()
{
    if (m_edit == nullptr)
        return;
    RECT client;
    GetClientRect(m_hwnd, &client);
    // In a client 120 wide with a button of 17, right is 100, so the edit spans 3 to 100 and the
    // button starts at 101. A simple combo box has no button and gives that room to the edit.
    int right = client.right - 3 - (Kind() == CBS_SIMPLE ? 0 : ComboButtonWidth());
    MoveWindow(m_edit, 3, 3, std::max(1, right - 3), m_fieldHeight - 6, FALSE);
}

// The button's height comes from m_fieldHeight and not from the client's bottom. OnLButtonDown
// uses this rectangle for its hit test.
RECT ComboBoxControl::ButtonRect() const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    return RECT{client.right - 2 - ComboButtonWidth(), 2, client.right - 2, m_fieldHeight - 2};
}

// The part of the client below the field, where a simple combo box shows its rows.
RECT ComboBoxControl::ListRect() const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    return RECT{0, m_fieldHeight, client.right, client.bottom};
}

// A row's own height counts just for CBS_OWNERDRAWVARIABLE and once it is set. An invalid index
// falls back to the common height, so Open still gets a row's height for an empty list.
int ComboBoxControl::ItemHeight(int index) const
{
    if ((Style() & CBS_OWNERDRAWVARIABLE) && m_items.Valid(index) && m_items.At(index)->height > 0)
        return m_items.At(index)->height;
    return m_itemHeight;
}

// Asks the parent for a row's height, or the field's for -1. The current m_itemHeight is filled in
// beforehand, so a parent that does not answer leaves it in force. The parent's code runs during
// the call, so callers must check Alive or look the item up again afterwards.
int ComboBoxControl::Measure(int index)
{
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX, Id(), static_cast<UINT>(index), 0, static_cast<UINT>(m_itemHeight), 0};
    if (const ListItems::Item* item = m_items.At(index))
        measure.itemData = item->data;
    SendMessageW(Parent(), WM_MEASUREITEM, Id(), reinterpret_cast<LPARAM>(&measure));
    // Keeps the answer from 1 to 255, the range that CB_SETITEMHEIGHT accepts too.
    return std::clamp(static_cast<int>(measure.itemHeight), 1, 255);
}

// ---- Items and selection ---------------------------------------------------

LRESULT ComboBoxControl::AddItem(LPARAM lParam, int at, bool insert)
{
    ListItems::Item item = MakeListItem(Owner(), lParam);
    // Sorting applies to CB_ADDSTRING alone; CB_INSERTSTRING puts the item where it was told, even
    // with CBS_SORT. An unsorted add uses position -1, which means the end.
    int index = !insert && (Style() & CBS_SORT) ? m_items.Add(std::move(item), ListSortOrder(Owner()))
                                             : m_items.Insert(insert ? at : -1, std::move(item));
    if (index < 0)
        return CB_ERR;
    // Keeps the selection on the same item: with row 2 selected, an insertion at 1 or 2 makes it
    // 3, and one at 3 leaves it. No selection (-1) is never shifted.
    if (m_cur >= index)
        ++m_cur;
    if (Style() & CBS_OWNERDRAWVARIABLE) {
        // Measured after the insertion, because Measure reads the item's data by index. The item
        // is then looked up afresh, since the parent may have changed the list while answering.
        int height = Measure(index);
        if (ListItems::Item* added = m_items.At(index))
            added->height = height;
    }
    // With WM_SETREDRAW off, a long run of additions does not repaint; OnSetRedraw repaints when
    // it is turned on again.
    if (m_redraw)
        Redraw();
    return index;
}

// Must be called while the item is still in m_items, since the helper finds it there by index.
void ComboBoxControl::TellDeleted(int index)
{
    TellListItemDeleted(Owner(), m_items, index);
}

// The description of this control that the shared list helpers work from, built anew for each call
// so that it reflects the current id and styles.
ListOwner ComboBoxControl::Owner() const
{
    return ListOwner{m_hwnd, Id(), ODT_COMBOBOX, HasStrings(), OwnerDraw()};
}

LRESULT ComboBoxControl::DeleteItem(int index)
{
    if (!m_items.Valid(index))
        return CB_ERR;
    // The parent hears of the deletion before the item goes, and may destroy the window in reply,
    // hence the check that follows.
    TellDeleted(index);
    if (!Alive())
        return CB_ERR;
    m_items.Delete(index);
    // Deleting the selected row leaves nothing selected. Deleting one above it moves the index
    // down: with row 4 selected, deleting row 2 makes it 3.
    if (m_cur == index)
        m_cur = -1;
    else if (m_cur > index)
        --m_cur;
    Redraw();
    // CB_DELETESTRING answers with the number of items left.
    return m_items.Count();
}

void ComboBoxControl::SetEditText(const std::u16string& text)
{
    if (m_edit == nullptr)
        return;
    // The edit reports its new text through WM_COMMAND while SetWindowTextW runs. OnCommand sees
    // this flag and does not pass the change on as if the user had typed it.
    m_settingEditText = true;
    SetWindowTextW(m_edit, text.c_str());
    m_settingEditText = false;
    // With the focus in the edit the whole text is selected, so the next typed character replaces
    // it.
    if (Alive() && GetFocus() == m_edit)
        SendMessageW(m_edit, EM_SETSEL, 0, -1);
}

void ComboBoxControl::ShowSelectionText()
{
    // With no selection the item is null and the edit is emptied. A list without strings leaves
    // the edit's text as it was.
    const ListItems::Item* item = m_items.At(m_cur);
    if (m_edit != nullptr && HasStrings())
        SetEditText(item != nullptr ? item->text : std::u16string());
    Redraw();
}

// The silent way to change the selection, used by the messages and by Choose. An invalid index
// clears the selection and gives -1. The highlight follows, so the field and an open list agree.
int ComboBoxControl::Select(int index)
{
    m_cur = m_items.Valid(index) ? index : -1;
    m_hot = m_cur;
    ShowSelectionText();
    return m_cur;
}

// The user's way to change the selection. An invalid index is ignored, so Enter with nothing
// highlighted changes nothing.
void ComboBoxControl::Choose(int index)
{
    if (!m_items.Valid(index))
        return;
    // Compared before Select overwrites m_cur. Choosing the selected row again still puts its text
    // back into the edit, but sends no CBN_SELCHANGE.
    bool changed = index != m_cur;
    Select(index);
    // Sent after Select, so a parent that asks for CB_GETCURSEL in its handler gets the new row.
    if (changed && Alive())
        Notify(CBN_SELCHANGE);
}

void ComboBoxControl::Step(int delta)
{
    if (m_items.Count() == 0)
        return;
    // An open list moves just the highlight and leaves the selection until the user accepts. A
    // closed one chooses at once.
    int from = m_dropped ? m_hot : m_cur;
    // With nothing to start from, any step lands on row 0. Otherwise the result is held inside the
    // list: in 10 rows, 8 plus 5 gives 9, and 3 minus 5 gives 0.
    int to = std::clamp(from < 0 ? 0 : from + delta, 0, m_items.Count() - 1);
    if (m_dropped) {
        m_hot = to;
        int rows = PopupRows();
        // Scrolls just far enough to show the highlight: with 8 rows from top 0, moving to row 8
        // makes the top 1.
        if (m_hot < m_top)
            m_top = m_hot;
        else if (m_hot >= m_top + rows)
            m_top = m_hot - rows + 1;
        if (m_popup != nullptr)
            InvalidateRect(m_popup, nullptr, TRUE);
        return;
    }
    Choose(to);
}

// ---- The open list ---------------------------------------------------------

int ComboBoxControl::PopupRows() const
{
    // A list height of 176 with rows of 16 gives 11 rows, cut down to the number of items but
    // never below one, so an empty list still opens with a blank row.
    int rows = m_droppedHeight >= m_itemHeight ? m_droppedHeight / m_itemHeight : kComboDroppedRows;
    return std::max(1, std::min(rows, std::max(1, m_items.Count())));
}

void ComboBoxControl::Open()
{
    if (m_dropped || Kind() == CBS_SIMPLE)
        return;
    // This comes before rows are counted or sizes taken, because the parent may fill the list in
    // its handler. When Notify answers false, nothing further is touched.
    if (!Notify(CBN_DROPDOWN))
        return;
    RECT window;
    GetWindowRect(m_hwnd, &window);
    // The list is never narrower than the combo box; CB_SETDROPPEDWIDTH can only widen it.
    int width = std::max(static_cast<int>(window.right - window.left), m_droppedWidth);
    int height = 0;
    int rows = PopupRows();
    m_hot = m_cur;
    // Brings the selected row into view without blank rows at the end: row 10 of 12 with 8 visible
    // gives a top of 4. No selection gives 0.
    m_top = std::clamp(m_cur, 0, std::max(0, m_items.Count() - rows));
    for (int i = 0; i < rows; ++i)
        height += ItemHeight(m_top + i);
    height += 2;
    if (m_popup == nullptr) {
        // The popup is made once and then reused until OnDestroy. WS_EX_NOACTIVATE leaves the
        // focus with the combo box or its edit; losing it would close the list through
        // FocusChanged. The last argument is the handle ComboPopup picks up in WM_NCCREATE.
        m_popup = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kComboPopupClass, u"",
                                  WS_POPUP | WS_BORDER, window.left, window.bottom, width, height,
                                  GetAncestor(m_hwnd, GA_ROOT), nullptr, nullptr, m_hwnd);
        if (m_popup == nullptr)
            return;
    } else {
        SetWindowPos(m_popup, HWND_TOPMOST, window.left, window.bottom, width, height, SWP_NOACTIVATE);
    }
    // Set before the capture is taken, since the WM_CAPTURECHANGED case relies on it to know that
    // losing the capture must close the list.
    m_dropped = true;
    ShowWindow(m_popup, SW_SHOWNA);
    InvalidateRect(m_popup, nullptr, TRUE);
    // With the capture, presses outside the list also arrive in PopupMessage, which is how they
    // can close it.
    SetCapture(m_popup);
    Redraw();
}

void ComboBoxControl::Close(bool accept)
{
    if (!m_dropped)
        return;
    // Cleared before anything is sent. ReleaseCapture below brings WM_CAPTURECHANGED back to
    // PopupMessage, and without this the list would be closed a second time, with a
    // CBN_SELENDCANCEL after the CBN_SELENDOK.
    m_dropped = false;
    if (!Notify(accept ? CBN_SELENDOK : CBN_SELENDCANCEL))
        return;
    if (m_popup != nullptr) {
        // The capture is given up only if the popup still holds it; another window may have taken
        // it already, which is one of the reasons for closing.
        if (GetCapture() == m_popup)
            ReleaseCapture();
        ShowWindow(m_popup, SW_HIDE);
    }
    Redraw();
    Notify(CBN_CLOSEUP);
}

// Finds the row by adding up heights from m_top, as rows may differ. Rows start one pixel down:
// with m_top 3 and rows of 16, row 3 covers 1 to 16 and row 4 covers 17 to 32, so y 20 gives 4.
// Above or below the rows the answer is -1.
int ComboBoxControl::PopupItemAt(int y) const
{
    int top = 1;
    for (int i = m_top; i < m_items.Count(); ++i) {
        int bottom = top + ItemHeight(i);
        if (y >= top && y < bottom)
            return i;
        top = bottom;
    }
    return -1;
}

LRESULT ComboBoxControl::PopupMessage(HWND popup, UINT message, WPARAM wParam, LPARAM lParam)
{
    RECT client;
    GetClientRect(popup, &client);
    // These mean something for the button and move messages, which carry client coordinates,
    // negative ones included while the mouse is captured outside. The wheel message carries a
    // screen position, and its case does not use them.
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    bool inside = x >= client.left && x < client.right && y >= client.top && y < client.bottom;
    switch (message) {
    case WM_MOUSEACTIVATE:
        // A click in the list must not activate it, or the focus would leave the combo box.
        return MA_NOACTIVATE;
    case WM_PAINT:
        PaintPopup(popup);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE:
        // The highlight follows the mouse over rows, but not over the scroll bar nor while a press
        // on the bar is still held.
        if (inside && !m_onBar && x < PopupBar(popup).left) {
            int at = PopupItemAt(y);
            if (at >= 0 && at != m_hot) {
                m_hot = at;
                InvalidateRect(popup, nullptr, TRUE);
            }
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        // The press just closes the list; it is not passed on to the window beneath the mouse.
        if (!inside) {
            Close(false);
            return 0;
        }
        CRect bar = PopupBar(popup);
        if (message == WM_LBUTTONDOWN && bar.Width() > 0 && x >= bar.left) {
            // The arrows are as tall as the bar is wide, but at most half its height each, so they
            // cannot overlap on a short bar.
            int rows = PopupRows(), arrow = std::min(bar.Width(), bar.Height() / 2);
            // On a bar 17 wide and 130 tall, the first 17 pixels go up a row and the last 17 down
            // a row. Between them, the upper half goes back a page and the lower half on a page.
            int step = y < bar.top + arrow ? -1 : y >= bar.bottom - arrow ? 1 : (y < bar.top + bar.Height() / 2 ? -rows : rows);
            m_top = std::clamp(m_top + step, 0, std::max(0, m_items.Count() - rows));
            // Remembered until the release, so that letting go over a row after a press on the bar
            // does not choose that row.
            m_onBar = true;
            InvalidateRect(popup, nullptr, TRUE);
        }
        return 0;
    }
    case WM_LBUTTONUP:
        // Tested before the position, so the press on the bar ends wherever the button is let go.
        if (m_onBar) {
            m_onBar = false;
            return 0;
        }
        // A release elsewhere leaves the list open. The click that opened the list relies on this:
        // its release reaches the popup through the capture, with a position up in the field.
        if (inside && x < PopupBar(popup).left) {
            int at = PopupItemAt(y);
            if (at >= 0) {
                // Choose comes before Close, so CBN_SELCHANGE precedes CBN_SELENDOK. The parent
                // may destroy the window in its handler, hence the check between them.
                Choose(at);
                if (Alive())
                    Close(true);
            }
        }
        return 0;
    case WM_MOUSEWHEEL: {
        int rows = PopupRows();
        // One notch of 120 scrolls three rows. A smaller delta is scaled down and rounded towards
        // zero, so 40 moves one row and 30 none. The highlight stays on its row.
        m_top = std::clamp(m_top - GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA, 0,
                           std::max(0, m_items.Count() - rows));
        InvalidateRect(popup, nullptr, TRUE);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Close has already cleared m_dropped when it releases the capture itself, so this acts
        // only when something else takes it.
        if (m_dropped && reinterpret_cast<HWND>(lParam) != popup)
            Close(false);
        return 0;
    default:
        return DefWindowProcW(popup, message, wParam, lParam);
    }
}

// ---- Focus and keys --------------------------------------------------------

void ComboBoxControl::FocusChanged(bool focused, HWND other)
{
    // Focus moving between the combo box and its own edit is no change.
    if (!focused && other != nullptr && (other == m_hwnd || other == m_edit || other == m_popup))
        return;
    // Reports that repeat the known state are dropped, so the parent gets one CBN_SETFOCUS or
    // CBN_KILLFOCUS for each real change.
    if (focused == m_focused)
        return;
    m_focused = focused;
    Redraw();
    if (!focused) {
        // The list closes first, so the parent hears CBN_SELENDCANCEL and CBN_CLOSEUP before
        // CBN_KILLFOCUS.
        Close(false);
        if (!Alive())
            return;
    }
    Notify(focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

// Answers true when the key was used. ComboEditProc gives the edit whatever gets false; OnKeyDown
// ignores the answer.
bool ComboBoxControl::Key(WPARAM key)
{
    switch (key) {
    case VK_F4:
        if (m_dropped)
            Close(true);
        else
            Open();
        return true;
    case VK_UP:
    case VK_LEFT:
        // With an edit, left and right belong to its caret. The same holds for Home and End below.
        if (key == VK_LEFT && m_edit != nullptr)
            return false;
        Step(-1);
        return true;
    case VK_DOWN:
    case VK_RIGHT:
        if (key == VK_RIGHT && m_edit != nullptr)
            return false;
        // In the extended interface Down opens a closed list and does not change the selection.
        if (key == VK_DOWN && m_extendedUI && !m_dropped) {
            Open();
            return true;
        }
        Step(1);
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        // A page is one row less than is visible, so a row of the old page stays in view: 8 rows
        // move by 7.
        Step((key == VK_PRIOR ? -1 : 1) * std::max(1, PopupRows() - 1));
        return true;
    case VK_HOME:
    case VK_END:
        if (m_edit != nullptr)
            return false;
        // A step of the whole count always overshoots and Step clamps it: from row 2 of 5, End
        // gives 7 and then 4, Home gives -3 and then 0.
        Step(key == VK_HOME ? -m_items.Count() : m_items.Count());
        return true;
    case VK_RETURN:
        // With the list closed, Enter is left to others, such as the edit. Escape works the same
        // way.
        if (!m_dropped)
            return false;
        Choose(m_hot);
        if (Alive())
            Close(true);
        return true;
    case VK_ESCAPE:
        if (!m_dropped)
            return false;
        Close(false);
        return true;
    default:
        return false;
    }
}

// Alt with Up or Down opens or closes the list. Other Alt keys give false, so they keep their
// usual meaning. OnSysKeyDown comes here too when the combo box itself has the focus.
bool ComboBoxControl::EditKey(UINT message, WPARAM key)
{
    if (message == WM_SYSKEYDOWN && (key == VK_DOWN || key == VK_UP)) {
        if (m_dropped)
            Close(true);
        else
            Open();
        return true;
    }
    return message == WM_KEYDOWN && Key(key);
}

namespace {

// The edit of a combo box: the list's keys go to the combo box first.
LRESULT ComboEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Looked up for every message, as the edit may still get some while its combo box is going
    // away. It then behaves as a plain edit.
    ComboBoxControl* combo = ComboBoxControl::Of(GetParent(hwnd));
    if (combo != nullptr) {
        if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && combo->EditKey(message, wParam))
            return 0;
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
            // The edit handles its focus change first. That may run other code and destroy the
            // windows, so the combo box is looked up again before it is told.
            LRESULT result = ControlProc<EditControl>(hwnd, message, wParam, lParam);
            if ((combo = ComboBoxControl::Of(GetParent(hwnd))) != nullptr)
                combo->FocusChanged(message == WM_SETFOCUS, reinterpret_cast<HWND>(wParam));
            return result;
        }
        if (message == WM_CHAR && combo->Dropped() && (wParam == u'\r' || wParam == 27))
            return 0;
        if (message == WM_GETDLGCODE) {
            LRESULT code = ControlProc<EditControl>(hwnd, message, wParam, lParam);
            auto* msg = reinterpret_cast<const MSG*>(lParam);
            // In a dialog box, Enter and Escape would otherwise go to the default and cancel
            // buttons. They are claimed only while the list is open, when they accept or cancel
            // it.
            if (combo->Dropped() && msg != nullptr && msg->message == WM_KEYDOWN &&
                (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
                code |= DLGC_WANTMESSAGE;
            return code;
        }
    }
    return ControlProc<EditControl>(hwnd, message, wParam, lParam);
}

}  // namespace

// ---- Messages --------------------------------------------------------------

LRESULT ComboBoxControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The font is handled before the table and passed on to the edit, so that field and edit show
    // the same one.
    if (HandleFont(message, wParam, lParam, &result)) {
        if (m_edit != nullptr)
            SendMessageW(m_edit, message, wParam, lParam);
        // Owner-drawn heights come from the parent and are not tied to the font, so they are kept.
        if (message == WM_SETFONT && !OwnerDraw()) {
            m_itemHeight = TextHeight(m_font);
            m_fieldHeight = m_itemHeight + 8;
            Layout();
        }
        return result;
    }
    // The CBEM_ messages are tried first. Everything else falls through to the table, so an
    // extended combo box answers the CB_ messages too.
    if (m_extended && HandleExtended(message, wParam, lParam, &result))
        return result;
    // The handlers share one signature, so a new message needs a method and a row here. A message
    // without a row goes to DefWindowProcW. Some handlers serve two rows and look at the message
    // to tell them apart.
    static const MessageRow<ComboBoxControl> kRows[] = {
        {WM_CREATE, &ComboBoxControl::OnCreate},
        {WM_DESTROY, &ComboBoxControl::OnDestroy},
        {WM_WINDOWPOSCHANGING, &ComboBoxControl::OnWindowPosChanging},
        {WM_SIZE, &ComboBoxControl::OnSize},
        {WM_GETDLGCODE, &ComboBoxControl::OnGetDlgCode},
        {WM_PAINT, &ComboBoxControl::OnPaint},
        {WM_ERASEBKGND, &ComboBoxControl::OnEraseBackground},
        {WM_ENABLE, &ComboBoxControl::OnEnable},
        {WM_SETREDRAW, &ComboBoxControl::OnSetRedraw},
        {WM_SETFOCUS, &ComboBoxControl::OnSetFocus},
        {WM_KILLFOCUS, &ComboBoxControl::OnKillFocus},
        {WM_COMMAND, &ComboBoxControl::OnCommand},
        {WM_LBUTTONDOWN, &ComboBoxControl::OnLButtonDown},
        {WM_LBUTTONDBLCLK, &ComboBoxControl::OnLButtonDown},
        {WM_KEYDOWN, &ComboBoxControl::OnKeyDown},
        {WM_SYSKEYDOWN, &ComboBoxControl::OnSysKeyDown},
        {WM_CHAR, &ComboBoxControl::OnChar},
        {WM_MOUSEWHEEL, &ComboBoxControl::OnMouseWheel},
        {WM_SETTEXT, &ComboBoxControl::OnSetText},
        {WM_GETTEXT, &ComboBoxControl::OnGetText},
        {WM_GETTEXTLENGTH, &ComboBoxControl::OnGetText},
        {CB_ADDSTRING, &ComboBoxControl::OnAddString},
        {CB_INSERTSTRING, &ComboBoxControl::OnInsertString},
        {CB_DELETESTRING, &ComboBoxControl::OnDeleteString},
        {CB_RESETCONTENT, &ComboBoxControl::OnResetContent},
        {CB_GETCOUNT, &ComboBoxControl::OnGetCount},
        {CB_GETCURSEL, &ComboBoxControl::OnGetCurSel},
        {CB_SETCURSEL, &ComboBoxControl::OnSetCurSel},
        {CB_GETLBTEXT, &ComboBoxControl::OnGetLbText},
        {CB_GETLBTEXTLEN, &ComboBoxControl::OnGetLbTextLen},
        {CB_GETITEMDATA, &ComboBoxControl::OnGetItemData},
        {CB_SETITEMDATA, &ComboBoxControl::OnSetItemData},
        {CB_FINDSTRING, &ComboBoxControl::OnFindString},
        {CB_FINDSTRINGEXACT, &ComboBoxControl::OnFindString},
        {CB_SELECTSTRING, &ComboBoxControl::OnSelectString},
        {CB_SHOWDROPDOWN, &ComboBoxControl::OnShowDropDown},
        {CB_GETDROPPEDSTATE, &ComboBoxControl::OnGetDroppedState},
        {CB_GETDROPPEDCONTROLRECT, &ComboBoxControl::OnGetDroppedControlrect},
        {CB_SETITEMHEIGHT, &ComboBoxControl::OnSetItemHeight},
        {CB_GETITEMHEIGHT, &ComboBoxControl::OnGetItemHeight},
        {CB_SETEXTENDEDUI, &ComboBoxControl::OnSetExtendedUi},
        {CB_GETEXTENDEDUI, &ComboBoxControl::OnGetExtendedUi},
        {CB_GETTOPINDEX, &ComboBoxControl::OnGetTopIndex},
        {CB_SETTOPINDEX, &ComboBoxControl::OnSetTopIndex},
        {CB_GETDROPPEDWIDTH, &ComboBoxControl::OnGetDroppedWidth},
        {CB_SETDROPPEDWIDTH, &ComboBoxControl::OnSetDroppedWidth},
        {CB_LIMITTEXT, &ComboBoxControl::OnLimitText},
        {CB_GETEDITSEL, &ComboBoxControl::OnGetEditSel},
        {CB_SETEDITSEL, &ComboBoxControl::OnSetEditSel},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

LRESULT ComboBoxControl::OnCreate(UINT message, WPARAM wParam, LPARAM lParam)
{
    Create(reinterpret_cast<const CREATESTRUCTW*>(lParam));
    return 0;
}

LRESULT ComboBoxControl::OnDestroy(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The parent is told of each remaining item while it is still in the list. The loop stops if
    // the control dies during a notice.
    for (int i = 0; i < m_items.Count() && Alive(); ++i)
        TellDeleted(i);
    if (m_popup != nullptr) {
        // Both members are cleared before the popup is destroyed. Destroying it can send
        // WM_CAPTURECHANGED back to PopupMessage, which would otherwise try to close the list and
        // notify the parent.
        HWND popup = m_popup;
        m_popup = nullptr;
        m_dropped = false;
        DestroyWindow(popup);
    }
    return 0;
}

LRESULT ComboBoxControl::OnWindowPosChanging(UINT message, WPARAM wParam, LPARAM lParam)
{
    // As at creation: a drop-down combo box moved onto a taller
    // rectangle takes the extra height as its open list's, and the
    // window stays the field.
    auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    // With SWP_NOSIZE the height in the structure means nothing and is skipped. With a field of
    // 24, a new height of 150 leaves 126 for the list.
    if (Kind() != CBS_SIMPLE && pos != nullptr && !(pos->flags & SWP_NOSIZE) && pos->cy != m_fieldHeight) {
        m_droppedHeight = std::max(0, pos->cy - m_fieldHeight);
        pos->cy = m_fieldHeight;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT ComboBoxControl::OnSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    Layout();
    Redraw();
    return 0;
}

LRESULT ComboBoxControl::OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Keeps arrow keys and characters out of the dialog box's own navigation, since Key and OnChar
    // need them.
    LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS;
    auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (m_dropped && msg != nullptr && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
    return code;
}

LRESULT ComboBoxControl::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT ComboBoxControl::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    return 1;
}

LRESULT ComboBoxControl::OnEnable(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The edit is a window of its own and has to be enabled or disabled along with the combo box.
    if (m_edit != nullptr)
        EnableWindow(m_edit, static_cast<BOOL>(wParam));
    Redraw();
    return 0;
}

LRESULT ComboBoxControl::OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_redraw = wParam != 0;
    if (m_redraw)
        Redraw();
    return 0;
}

LRESULT ComboBoxControl::OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_edit != nullptr) {
        // The combo box passes the focus on to its edit and tells nobody here. ComboEditProc
        // reports the edit's WM_SETFOCUS to FocusChanged, and the WM_KILLFOCUS this causes for the
        // combo box is ignored there because the focus goes to m_edit.
        SetFocus(m_edit);
        if (Alive() && GetFocus() == m_edit)
            SendMessageW(m_edit, EM_SETSEL, 0, -1);
        return 0;
    }
    FocusChanged(true, reinterpret_cast<HWND>(wParam));
    return 0;
}

LRESULT ComboBoxControl::OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    FocusChanged(false, reinterpret_cast<HWND>(wParam));
    return 0;
}

LRESULT ComboBoxControl::OnCommand(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The second test matters without an edit: a menu command has a null lParam, which would equal
    // a null m_edit.
    if (reinterpret_cast<HWND>(lParam) == m_edit && m_edit != nullptr) {
        switch (HIWORD(wParam)) {
        case EN_CHANGE:
            if (!m_settingEditText)
                Notify(CBN_EDITCHANGE);
            break;
        case EN_UPDATE:
            if (!m_settingEditText)
                Notify(CBN_EDITUPDATE);
            break;
        default:
            break;
        }
    }
    return 0;
}

LRESULT ComboBoxControl::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Moving the focus runs handlers that may destroy the window, so Alive is checked before going
    // on.
    if (GetFocus() != m_hwnd && GetFocus() != m_edit)
        SetFocus(m_hwnd);
    if (!Alive())
        return 0;
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (Kind() == CBS_SIMPLE) {
        RECT list = ListRect();
        int y = at.y - list.top;
        if (at.y >= list.top && y >= 0) {
            // With the list's top at 24, m_top 2 and rows of 16, a click at 60 is 36 pixels down,
            // two rows below the top one, so it hits row 4.
            int row = m_top + y / std::max(1, m_itemHeight);
            if (m_items.Valid(row)) {
                Choose(row);
                // The first press of a double click has already chosen the row, so Choose above
                // normally sends nothing the second time and the parent gets just CBN_DBLCLK.
                if (message == WM_LBUTTONDBLCLK && Alive())
                    Notify(CBN_DBLCLK);
            }
        }
        return 0;
    }
    RECT button = ButtonRect();
    bool onButton = at.x >= button.left && at.x < button.right && at.y >= button.top && at.y < button.bottom;
    // A drop-down list opens from a press anywhere on it. A combo box with an edit needs the
    // button.
    if (Kind() == CBS_DROPDOWNLIST || onButton)
        Open();
    return 0;
}

LRESULT ComboBoxControl::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    Key(wParam);
    return 0;
}

LRESULT ComboBoxControl::OnSysKeyDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Other Alt keys must reach DefWindowProcW, or the window's menu would no longer respond to
    // them.
    if (wParam == VK_DOWN || wParam == VK_UP) {
        EditKey(message, wParam);
        return 0;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT ComboBoxControl::OnChar(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Kind() == CBS_DROPDOWNLIST && HasStrings() && wParam >= 0x20) {
        char16_t typed[1] = {static_cast<char16_t>(wParam)};
        // Looks for an item by one typed character, with the highlighted or selected row as the
        // starting point. As with the arrow keys, an open list moves the highlight and a closed
        // one chooses.
        int found = m_items.FindText(m_dropped ? m_hot : m_cur, std::u16string_view(typed, 1), false);
        if (found >= 0) {
            if (m_dropped) {
                m_hot = found;
                InvalidateRect(m_popup, nullptr, TRUE);
            } else {
                Choose(found);
            }
        }
    }
    return 0;
}

LRESULT ComboBoxControl::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_dropped)
        Step(GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -1 : 1);
    return 0;
}

LRESULT ComboBoxControl::OnSetText(UINT message, WPARAM wParam, LPARAM lParam)
{
    // With an edit, the window's text is the edit's. Without one it is the selected item's, so
    // setting it selects the item with exactly that text, silently, or fails with CB_ERR.
    if (m_edit != nullptr)
        return SendMessageW(m_edit, message, wParam, lParam);
    if (lParam != 0) {
        int found = m_items.FindText(-1, reinterpret_cast<LPCWSTR>(lParam), true);
        if (found < 0)
            return CB_ERR;
        Select(found);
    }
    return TRUE;
}

// Serves WM_GETTEXT and WM_GETTEXTLENGTH. With nothing selected the text is empty and its length
// 0.
LRESULT ComboBoxControl::OnGetText(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_edit != nullptr)
        return SendMessageW(m_edit, message, wParam, lParam);
    const ListItems::Item* item = m_items.At(m_cur);
    std::u16string text = item != nullptr ? item->text : std::u16string();
    if (message == WM_GETTEXTLENGTH)
        return static_cast<LRESULT>(text.size());
    // A size of 0 has to leave here, as subtracting 1 from it below would wrap to a huge count.
    if (wParam == 0 || lParam == 0)
        return 0;
    // The size includes the closing null: a buffer of 4 for "Apple" gets "App" and the null, and
    // the answer is 3.
    size_t n = std::min(text.size(), static_cast<size_t>(wParam) - 1);
    auto* out = reinterpret_cast<char16_t*>(lParam);
    std::copy_n(text.data(), n, out);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT ComboBoxControl::OnAddString(UINT message, WPARAM wParam, LPARAM lParam)
{
    return AddItem(lParam, -1, false);
}

LRESULT ComboBoxControl::OnInsertString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return AddItem(lParam, index, true);
}

LRESULT ComboBoxControl::OnDeleteString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return DeleteItem(index);
}

LRESULT ComboBoxControl::OnResetContent(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The parent gets its notices while the items still exist; they are cleared together
    // afterwards.
    for (int i = 0; i < m_items.Count() && Alive(); ++i)
        TellDeleted(i);
    m_items.Clear();
    m_cur = m_hot = -1;
    m_top = 0;
    SetEditText(u"");
    Redraw();
    return CB_OKAY;
}

LRESULT ComboBoxControl::OnGetCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_items.Count();
}

LRESULT ComboBoxControl::OnGetCurSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_cur;
}

LRESULT ComboBoxControl::OnSetCurSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    // An index of -1 clears the selection and also answers CB_ERR, so that answer does not always
    // mean that nothing happened.
    return Select(index) < 0 ? CB_ERR : index;
}

LRESULT ComboBoxControl::OnGetLbText(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListGetText(Owner(), m_items, index, lParam);
}

LRESULT ComboBoxControl::OnGetLbTextLen(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListGetTextLength(Owner(), m_items, index);
}

LRESULT ComboBoxControl::OnGetItemData(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListGetData(m_items, index);
}

LRESULT ComboBoxControl::OnSetItemData(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListSetData(m_items, index, lParam);
}

LRESULT ComboBoxControl::OnFindString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListFind(Owner(), m_items, index, lParam, message == CB_FINDSTRINGEXACT);
}

LRESULT ComboBoxControl::OnSelectString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    int found = static_cast<int>(ListFind(Owner(), m_items, index, lParam, false));
    // The selection changes through Select, so the parent gets no CBN_SELCHANGE. If nothing is
    // found, the old selection stays.
    return found < 0 ? CB_ERR : Select(found);
}

LRESULT ComboBoxControl::OnShowDropDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam)
        Open();
    else
        Close(false);
    return TRUE;
}

LRESULT ComboBoxControl::OnGetDroppedState(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_dropped;
}

LRESULT ComboBoxControl::OnGetDroppedControlrect(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return CB_ERR;
    RECT window;
    GetWindowRect(m_hwnd, &window);
    // Adds the list height kept from creation or resizing, whether the list is open or not: a
    // window from 100 to 124 with 176 for the list ends at 300.
    window.bottom += m_droppedHeight;
    *reinterpret_cast<RECT*>(lParam) = window;
    return TRUE;
}

LRESULT ComboBoxControl::OnSetItemHeight(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    int height = static_cast<int>(lParam);
    if (height <= 0 || height > 255)
        return CB_ERR;
    if (index == -1) {
        // The margin of 6 is taken off again by OnGetItemHeight, so a height set as 18 makes a
        // field of 24 and reads back as 18. It must be stored before SetWindowPos, or
        // OnWindowPosChanging would take the new height for a change of the list's.
        m_fieldHeight = height + 6;
        if (Kind() != CBS_SIMPLE) {
            RECT window;
            GetWindowRect(m_hwnd, &window);
            SetWindowPos(m_hwnd, nullptr, 0, 0, window.right - window.left, m_fieldHeight,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Layout();
    } else if ((Style() & CBS_OWNERDRAWVARIABLE) && m_items.Valid(index)) {
        // Sets the height of this row alone, in place of the one measured when it was added.
        m_items.At(index)->height = height;
    } else {
        // Without variable heights the value holds for all rows, whatever index came with it.
        m_itemHeight = height;
    }
    Redraw();
    return 0;
}

LRESULT ComboBoxControl::OnGetItemHeight(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return index == -1 ? m_fieldHeight - 6 : ItemHeight(index);
}

LRESULT ComboBoxControl::OnSetExtendedUi(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_extendedUI = wParam != 0;
    return CB_OKAY;
}

LRESULT ComboBoxControl::OnGetExtendedUi(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_extendedUI;
}

LRESULT ComboBoxControl::OnGetTopIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_top;
}

LRESULT ComboBoxControl::OnSetTopIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    if (!m_items.Valid(index))
        return CB_ERR;
    m_top = index;
    Redraw();
    return 0;
}

LRESULT ComboBoxControl::OnGetDroppedWidth(UINT message, WPARAM wParam, LPARAM lParam)
{
    RECT window;
    GetWindowRect(m_hwnd, &window);
    // The same rule Open uses, so this is the width the list will have even if a smaller one was
    // set.
    return std::max(static_cast<int>(window.right - window.left), m_droppedWidth);
}

LRESULT ComboBoxControl::OnSetDroppedWidth(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    m_droppedWidth = index;
    return index;
}

LRESULT ComboBoxControl::OnLimitText(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_edit == nullptr)
        return CB_ERR;
    SendMessageW(m_edit, EM_LIMITTEXT, wParam, 0);
    return TRUE;
}

LRESULT ComboBoxControl::OnGetEditSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_edit == nullptr)
        return CB_ERR;
    return SendMessageW(m_edit, EM_GETSEL, wParam, lParam);
}

LRESULT ComboBoxControl::OnSetEditSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_edit == nullptr)
        return CB_ERR;
    // The start is in the low word and the end in the high word. Going through SHORT keeps the
    // sign, so 0xFFFF becomes -1, which EM_SETSEL treats specially, and not 65535.
    SendMessageW(m_edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam)))),
                 static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(lParam))));
    return TRUE;
}

// ---- The extended combo box -----------------------------------------------

int ComboBoxControl::ImageIndent() const
{
    int cx = 0;
    int cy = 0;
    // Without an image list, or if its size cannot be read, there is no indent.
    if (m_images == nullptr || !ImageList_GetIconSize(m_images, &cx, &cy))
        return 0;
    // Leaves 4 pixels next to the image: one 16 wide gives 20.
    return cx + 4;
}

LRESULT ComboBoxControl::InsertExtendedItem(const COMBOBOXEXITEMW* item)
{
    // Positions run from -1, which stands for the end, up to the count, which also appends. Others
    // are refused.
    if (item == nullptr || item->iItem < -1 || item->iItem > m_items.Count())
        return -1;
    ListItems::Item added;
    if ((item->mask & CBEIF_TEXT) && item->pszText != nullptr)
        added.text = item->pszText;
    if (item->mask & CBEIF_IMAGE)
        added.image = item->iImage;
    // Without a selected image of its own, an item uses its normal one in both states.
    added.selectedImage = (item->mask & CBEIF_SELECTEDIMAGE) ? item->iSelectedImage : added.image;
    if (item->mask & CBEIF_LPARAM)
        added.data = static_cast<uintptr_t>(item->lParam);
    const int at = m_items.Insert(static_cast<int>(item->iItem), std::move(added));
    if (at < 0)
        return -1;
    // Keeps the selection on the same item, as in AddItem.
    if (m_cur >= at)
        ++m_cur;
    if (m_redraw)
        Redraw();
    return at;
}

// Fills just the fields asked for in the mask and leaves the rest of the caller's structure alone.
LRESULT ComboBoxControl::GetExtendedItem(COMBOBOXEXITEMW* item) const
{
    // The field's item is index -1, as for the combo box's own messages.
    const ListItems::Item* found = item == nullptr ? nullptr : m_items.At(item->iItem < 0 ? m_cur : static_cast<int>(item->iItem));
    if (found == nullptr)
        return FALSE;
    if ((item->mask & CBEIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0) {
        // One place is kept for the closing null, so a buffer of 5 gets at most 4 characters.
        // Longer text is cut off.
        const size_t room = static_cast<size_t>(item->cchTextMax) - 1;
        const size_t length = std::min(room, found->text.size());
        std::copy_n(found->text.data(), length, item->pszText);
        item->pszText[length] = 0;
    }
    if (item->mask & CBEIF_IMAGE)
        item->iImage = found->image;
    if (item->mask & CBEIF_SELECTEDIMAGE)
        item->iSelectedImage = found->selectedImage;
    if (item->mask & CBEIF_LPARAM)
        item->lParam = static_cast<LPARAM>(found->data);
    return TRUE;
}

// The return value says whether the message was one of these, and the answer itself goes to
// result. A message that failed is still true here, so it does not go on to the table.
bool ComboBoxControl::HandleExtended(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case CBEM_SETIMAGELIST: {
        *result = reinterpret_cast<LRESULT>(m_images);
        // The former list goes back to the sender as the answer and is not destroyed here.
        m_images = reinterpret_cast<HIMAGELIST>(lParam);
        int cx = 0;
        int cy = 0;
        // Rows are at least as tall as an image with a pixel above and below.
        if (m_images != nullptr && ImageList_GetIconSize(m_images, &cx, &cy) && cy + 2 > m_itemHeight) {
            // Heights only grow: images 32 tall give rows of 34 and a field of at least 40. A
            // smaller list set later, or none, does not shrink them.
            m_itemHeight = cy + 2;
            m_fieldHeight = std::max(m_fieldHeight, m_itemHeight + 6);
            Layout();
        }
        Redraw();
        return true;
    }
    case CBEM_GETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(m_images);
        return true;
    case CBEM_INSERTITEMW:
        *result = InsertExtendedItem(reinterpret_cast<const COMBOBOXEXITEMW*>(lParam));
        return true;
    case CBEM_GETITEMW:
        *result = GetExtendedItem(reinterpret_cast<COMBOBOXEXITEMW*>(lParam));
        return true;
    case CBEM_SETITEMW: {
        const auto* item = reinterpret_cast<const COMBOBOXEXITEMW*>(lParam);
        ListItems::Item* found = item == nullptr ? nullptr : m_items.At(static_cast<int>(item->iItem));
        *result = found != nullptr;
        if (found == nullptr)
            return true;
        // Changes the item in place, just the fields named in the mask, so its position and the
        // selection stay as they are.
        if ((item->mask & CBEIF_TEXT) && item->pszText != nullptr)
            found->text = item->pszText;
        if (item->mask & CBEIF_IMAGE)
            found->image = item->iImage;
        if (item->mask & CBEIF_SELECTEDIMAGE)
            found->selectedImage = item->iSelectedImage;
        if (item->mask & CBEIF_LPARAM)
            found->data = static_cast<uintptr_t>(item->lParam);
        Redraw();
        return true;
    }
    default:
        return false;
    }
}

void RegisterComboBoxClass()
{
    // CS_DBLCLKS makes the system send WM_LBUTTONDBLCLK, which CBN_DBLCLK depends on. Both classes
    // share one procedure, and Create tells them apart by name.
    RegisterControlClass(WC_COMBOBOXW, ControlProc<ComboBoxControl>, CS_DBLCLKS | CS_PARENTDC);
    RegisterControlClass(WC_COMBOBOXEXW, ControlProc<ComboBoxControl>, CS_DBLCLKS | CS_PARENTDC);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_DROPSHADOW;
    wc.lpfnWndProc = ControlProc<ComboPopup>;
    // Room for one pointer in each window, the same kind of slot at offset 0 from which Of reads a
    // combo box's object.
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = kComboPopupClass;
    RegisterClassExW(&wc);
}

}  // namespace lummfc::controls
