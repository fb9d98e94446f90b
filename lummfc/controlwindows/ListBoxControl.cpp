// The "ListBox" window class: a scrolling list of items with single,
// multiple (LBS_MULTIPLESEL: a click toggles) or extended selection
// (LBS_EXTENDEDSEL: Shift extends, Ctrl toggles), sorted or in the order
// added, drawn by us or by the owner (WM_MEASUREITEM, WM_DRAWITEM,
// WM_DELETEITEM, and WM_COMPAREITEM for sorted items without strings).
//
// Only a user's choice is told (LBN_SELCHANGE, LBN_DBLCLK with
// LBS_NOTIFY); the LB_ messages change the selection silently, and answer
// LB_ERR (-1) for a bad index or a message that does not fit the
// selection kind.
#include "controlwindows/ListBoxControl_p.h"

#include "controlwindows/ControlText_p.h"
#include "controlwindows/ListMessages_p.h"

#include <algorithm>

namespace lummfc::controls {

namespace {

// The high bit of GetKeyState means the key is down, as of the message being handled.
bool ListKeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

// Rows start with the height of text when no font is set; WM_SETFONT, Measure or LB_SETITEMHEIGHT
// may change it later.
ListBoxControl::ListBoxControl(HWND hwnd) : ControlBase(hwnd), m_itemHeight(TextHeight(nullptr)) {}

// ---- Geometry --------------------------------------------------------------

int ListBoxControl::ItemHeight(int index) const { return ItemHeight(index, HasVariableHeights()); }

// A stored height of 0 means the item has none of its own, so it gets the common height, as does
// an index out of range. Callers that loop pass variable in so as not to read the style for each
// row.
int ListBoxControl::ItemHeight(int index, bool variable) const
{
    if (variable && m_items.Valid(index) && m_items.At(index)->height > 0)
        return m_items.At(index)->height;
    return m_itemHeight;
}

bool ListBoxControl::HasVariableHeights() const { return (Style() & LBS_OWNERDRAWVARIABLE) != 0; }

// The client area less the frame on all sides and the scroll bar on the right. Hit testing and row
// placing both start from it, so they agree.
RECT ListBoxControl::ItemsArea() const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    int frame = FrameWidth(m_hwnd);
    return RECT{client.left + frame, client.top + frame, client.right - frame - ChildScrollBarWidth(m_hwnd),
                client.bottom - frame};
}

// Counts the rows that fit completely from m_top on: 50 pixels of room with rows of 16 gives 3.
// The answer is at least 1 even if no row fits or the list is empty, which ShowItem relies on to
// bring a row to the top.
int ListBoxControl::VisibleCount() const
{
    RECT area = ItemsArea();
    int room = area.bottom - area.top, count = 0;
    const bool variable = HasVariableHeights();
    for (int i = m_top; i < m_items.Count() && room >= ItemHeight(i, variable); ++i) {
        room -= ItemHeight(i, variable);
        ++count;
    }
    return std::max(1, count);
}

// Works for rows scrolled out of view too. With m_top at 2, rows of 16 and the area starting at 0,
// item 4 starts at 32 and item 0 at -32.
RECT ListBoxControl::ItemRect(int index) const
{
    RECT client = ItemsArea();
    int y = client.top;
    // The style is read once: reading it takes the window table's lock, and
    // a row far below the top sums the heights of every row above it.
    const bool variable = HasVariableHeights();
    if (index >= m_top)
        for (int i = m_top; i < index; ++i)
            y += ItemHeight(i, variable);
    else
        for (int i = index; i < m_top; ++i)
            y -= ItemHeight(i, variable);
    return RECT{client.left, y, client.right, y + ItemHeight(index, variable)};
}

// Finds the nearest row and tells separately whether the point misses. Above the area it gives
// m_top, and below the last row the last item. An empty list gives 0, with outside set by the area
// alone, so callers must still check that the index is valid.
int ListBoxControl::ItemAt(int x, int y, bool* outside) const
{
    RECT client = ItemsArea();
    *outside = x < client.left || x >= client.right || y < client.top || y >= client.bottom;
    if (m_items.Count() == 0)
        return 0;
    int top = client.top;
    const bool variable = HasVariableHeights();
    for (int i = m_top; i < m_items.Count(); ++i) {
        int bottom = top + ItemHeight(i, variable);
        if (y < bottom)
            return std::max(i, 0);
        top = bottom;
    }
    *outside = true;
    return m_items.Count() - 1;
}

// The one way to scroll. Callers may pass a number out of range, since it is clamped here; the
// last item can reach the top, and an empty list stays at 0.
void ListBoxControl::SetTop(int index)
{
    index = std::clamp(index, 0, std::max(0, m_items.Count() - 1));
    if (index != m_top) {
        m_top = index;
        Redraw();
    }
}

// Scrolls just far enough. With top 0 and 5 rows visible, item 7 sets the top to 3, which shows
// items 3 to 7; an item already in view moves nothing.
void ListBoxControl::ShowItem(int index)
{
    if (!m_items.Valid(index))
        return;
    if (index < m_top)
        SetTop(index);
    else if (index >= m_top + VisibleCount())
        SetTop(index - VisibleCount() + 1);
}

// ---- Items -----------------------------------------------------------------

void ListBoxControl::Measure(int index)
{
    // The current height goes out as the suggestion, so a parent that does not answer leaves it as
    // it was. When OnCreate asks for item 0 the list is still empty, and itemData stays 0.
    MEASUREITEMSTRUCT measure{ODT_LISTBOX, Id(), static_cast<UINT>(index), 0, static_cast<UINT>(m_itemHeight), 0};
    if (ListItems::Item* item = m_items.At(index))
        measure.itemData = item->data;
    SendMessageW(Parent(), WM_MEASUREITEM, Id(), reinterpret_cast<LPARAM>(&measure));
    // The parent's handler may have destroyed the window, so nothing is stored after that.
    if (!Alive())
        return;
    // An answer of 0 becomes 1 and one of 400 becomes 255, so each row takes some room and the
    // loops over rows move on.
    int height = std::clamp(static_cast<int>(measure.itemHeight), 1, 255);
    if (Style() & LBS_OWNERDRAWVARIABLE) {
        if (ListItems::Item* item = m_items.At(index))
            item->height = height;
    } else {
        m_itemHeight = height;
    }
}

// Serves both LB_ADDSTRING and LB_INSERTSTRING. Just the first respects LBS_SORT; an explicit
// insert goes where the caller says, even in a sorted list.
LRESULT ListBoxControl::AddItem(LPARAM lParam, int at, bool insert)
{
    ListItems::Item item = MakeListItem(Owner(), lParam);
    int index = !insert && (Style() & LBS_SORT) ? m_items.Add(std::move(item), ListSortOrder(Owner()))
                                             : m_items.Insert(insert ? at : -1, std::move(item));
    if (index < 0)
        return LB_ERR;
    // Keeps the selection on the same item: with item 2 current, inserting at 2 makes it 3. No
    // selection is -1 and is never shifted.
    if (m_cur >= index)
        ++m_cur;
    // Has to follow the insertion, because Measure reads the item's data and stores the height in
    // it.
    if (Style() & LBS_OWNERDRAWVARIABLE)
        Measure(index);
    if (m_redraw)
        Redraw();
    return index;
}

void ListBoxControl::TellDeleted(int index)
{
    TellListItemDeleted(Owner(), m_items, index);
}

// Built anew for each call, so the shared list helpers see the current style.
ListOwner ListBoxControl::Owner() const
{
    return ListOwner{m_hwnd, Id(), ODT_LISTBOX, HasStrings(), OwnerDraw()};
}

// Removes one item and returns how many are left, or LB_ERR for a bad index. The selection, the
// caret and the top are then brought back into range.
LRESULT ListBoxControl::DeleteItem(int index)
{
    if (!m_items.Valid(index))
        return LB_ERR;
    // The parent is told while the item is still in the list, so that its data can be passed
    // along. It may destroy the window in reply, hence the check after it.
    TellDeleted(index);
    if (!Alive())
        return LB_ERR;
    m_items.Delete(index);
    // Deleting the current item leaves nothing selected; deleting one above it moves the number
    // down, so the same item stays current.
    if (m_cur == index)
        m_cur = -1;
    else if (m_cur > index)
        --m_cur;
    // A caret at 3 becomes 2 when item 1 goes. A caret on the deleted item keeps its number and so
    // lands on the next one, or on the new last one; an empty list gives 0.
    m_caret = std::clamp(m_caret > index ? m_caret - 1 : m_caret, 0, std::max(0, m_items.Count() - 1));
    // Looks idle, but SetTop clamps: the old top may now lie past the last item.
    SetTop(m_top);
    Redraw();
    return m_items.Count();
}

void ListBoxControl::Reset()
{
    // Alive is asked before each item, because any of these messages can end with the window
    // destroyed.
    for (int i = 0; i < m_items.Count() && Alive(); ++i)
        TellDeleted(i);
    m_items.Clear();
    m_cur = -1;
    // The caret goes back to 0, not -1, as it is used as an index as soon as there are items. The
    // anchor is -1, which makes Choose ignore Shift until a new one is set.
    m_caret = 0;
    m_anchor = -1;
    m_top = 0;
    Redraw();
}

// ---- Selection -------------------------------------------------------------

int ListBoxControl::SelectOnly(int index)
{
    // A bad index, such as the -1 of LB_SETCURSEL, is a request to clear the selection. The caret
    // then stays where it was.
    if (!m_items.Valid(index))
        index = -1;
    if (Multiple()) {
        for (int i = 0; i < m_items.Count(); ++i)
            m_items.At(i)->selected = i == index;
    }
    // The selection is kept in two ways: m_cur with single selection, the items' own flags with
    // the others.
    m_cur = Multiple() ? -1 : index;
    if (index >= 0) {
        m_caret = index;
        ShowItem(index);
    }
    Redraw();
    return index;
}

// Changes one flag without touching the caret or the anchor, and without telling the parent. An
// index that names no item changes nothing.
void ListBoxControl::SetSel(int index, bool selected)
{
    if (ListItems::Item* item = m_items.At(index))
        item->selected = selected;
    Redraw();
}

// The path for a user's choice by mouse, arrow key or typed character. It applies the rules of the
// selection kind, moves the caret, brings the item into view and reports LBN_SELCHANGE if
// something changed. keys uses the MK_ flags of mouse messages.
void ListBoxControl::Choose(int index, WPARAM keys, bool fromMouse)
{
    if (!m_items.Valid(index) || (Style() & LBS_NOSEL))
        return;
    bool changed = false;
    if (Style() & LBS_MULTIPLESEL) {
        // With LBS_MULTIPLESEL the keyboard just moves the caret here; toggling by key is done by
        // the space bar in Key.
        if (fromMouse) {
            m_items.At(index)->selected = !m_items.At(index)->selected;
            changed = true;
        }
        m_caret = index;
    } else if (Style() & LBS_EXTENDEDSEL) {
        bool shift = (keys & MK_SHIFT) != 0, ctrl = (keys & MK_CONTROL) != 0;
        // Selects from the anchor to the item and leaves the anchor in place, so the range can
        // grow and shrink: anchor 2 and item 5 select 2 to 5, and then item 3 leaves 2 to 3. With
        // Ctrl held as well, items outside the range keep their state.
        if (shift && m_anchor >= 0) {
            int low = std::min(m_anchor, index), high = std::max(m_anchor, index);
            for (int i = 0; i < m_items.Count(); ++i) {
                bool wanted = (i >= low && i <= high) || (ctrl && m_items.At(i)->selected);
                changed |= m_items.At(i)->selected != wanted;
                m_items.At(i)->selected = wanted;
            }
        } else if (ctrl) {
            // Toggles this item alone and makes it the start of the next Shift range.
            m_items.At(index)->selected = !m_items.At(index)->selected;
            m_anchor = index;
            changed = true;
        } else {
            // A plain choice clears all others. Comparing each flag first means that choosing the
            // one selected item again reports nothing.
            for (int i = 0; i < m_items.Count(); ++i) {
                bool wanted = i == index;
                changed |= m_items.At(i)->selected != wanted;
                m_items.At(i)->selected = wanted;
            }
            m_anchor = index;
        }
        m_caret = index;
    } else {
        changed = m_cur != index;
        m_cur = index;
        m_caret = index;
    }
    ShowItem(index);
    Redraw();
    // Comes last, because the parent may do anything in reply, even destroy the window.
    if (changed && NotifyStyle())
        Notify(LBN_SELCHANGE);
}

void ListBoxControl::Key(WPARAM key)
{
    int count = m_items.Count();
    if (count == 0)
        return;
    // Movement starts from the selected item with single selection, or from the caret when nothing
    // is selected or the kind is multiple.
    int from = Multiple() ? m_caret : (m_cur < 0 ? m_caret : m_cur);
    int to = from;
    switch (key) {
    case VK_UP: to = from - 1; break;
    case VK_DOWN: to = from + 1; break;
    // A page moves one row less than is visible, so one row stays in view: with 10 visible rows it
    // moves 9.
    case VK_PRIOR: to = from - (VisibleCount() - 1); break;
    case VK_NEXT: to = from + (VisibleCount() - 1); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    case VK_SPACE:
        // The space bar toggles the caret's item with LBS_MULTIPLESEL; for the other kinds it does
        // nothing here.
        if (Style() & LBS_MULTIPLESEL) {
            m_items.At(m_caret)->selected = !m_items.At(m_caret)->selected;
            Redraw();
            if (NotifyStyle())
                Notify(LBN_SELCHANGE);
        }
        return;
    default:
        return;
    }
    to = std::clamp(to, 0, count - 1);
    // Turns the held keys into the MK_ flags Choose expects, so Shift with an arrow extends a
    // range just as a Shift click does.
    WPARAM keys = (ListKeyHeld(VK_SHIFT) ? WPARAM{MK_SHIFT} : 0) | (ListKeyHeld(VK_CONTROL) ? WPARAM{MK_CONTROL} : 0);
    // Moving the caret changes no selection in this kind, so the parent is not told.
    if (Style() & LBS_MULTIPLESEL) {
        m_caret = to;
        ShowItem(to);
        Redraw();
    } else {
        Choose(to, keys, false);
    }
}

// ---- Messages --------------------------------------------------------------

LRESULT ListBoxControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Font messages are answered before the table is used. A new font sets the row height, except
    // for owner-drawn lists, whose height comes from the parent.
    if (HandleFont(message, wParam, lParam, &result)) {
        if (message == WM_SETFONT && !OwnerDraw())
            m_itemHeight = TextHeight(m_font);
        return result;
    }
    // Built once and shared by all list boxes. Some handlers serve two messages, such as
    // OnSetFocus and OnFindString, and look at message to tell them apart.
    static const MessageRow<ListBoxControl> kRows[] = {
        {WM_CREATE, &ListBoxControl::OnCreate},
        {WM_DESTROY, &ListBoxControl::OnDestroy},
        {WM_GETDLGCODE, &ListBoxControl::OnGetDlgCode},
        {WM_PAINT, &ListBoxControl::OnPaint},
        {WM_ERASEBKGND, &ListBoxControl::OnEraseBackground},
        {WM_SETREDRAW, &ListBoxControl::OnSetRedraw},
        {WM_SIZE, &ListBoxControl::OnSize},
        {WM_ENABLE, &ListBoxControl::OnSize},
        {WM_SETFOCUS, &ListBoxControl::OnSetFocus},
        {WM_KILLFOCUS, &ListBoxControl::OnSetFocus},
        {WM_LBUTTONDOWN, &ListBoxControl::OnLButtonDown},
        {WM_MOUSEMOVE, &ListBoxControl::OnMouseMove},
        {WM_LBUTTONUP, &ListBoxControl::OnLButtonUp},
        {WM_CAPTURECHANGED, &ListBoxControl::OnCaptureChanged},
        {WM_LBUTTONDBLCLK, &ListBoxControl::OnLButtonDoubleClick},
        {WM_KEYDOWN, &ListBoxControl::OnKeyDown},
        {WM_CHAR, &ListBoxControl::OnChar},
        {WM_MOUSEWHEEL, &ListBoxControl::OnMouseWheel},
        {WM_VSCROLL, &ListBoxControl::OnVScroll},
        {LB_ADDSTRING, &ListBoxControl::OnAddString},
        {LB_INSERTSTRING, &ListBoxControl::OnInsertString},
        {LB_DELETESTRING, &ListBoxControl::OnDeleteString},
        {LB_RESETCONTENT, &ListBoxControl::OnResetContent},
        {LB_GETCOUNT, &ListBoxControl::OnGetCount},
        {LB_GETCURSEL, &ListBoxControl::OnGetCurSel},
        {LB_SETCURSEL, &ListBoxControl::OnSetCurSel},
        {LB_GETSEL, &ListBoxControl::OnGetSel},
        {LB_SETSEL, &ListBoxControl::OnSetSel},
        {LB_GETSELCOUNT, &ListBoxControl::OnGetSelCount},
        {LB_GETSELITEMS, &ListBoxControl::OnGetSelItems},
        {LB_SELITEMRANGE, &ListBoxControl::OnSelItemRange},
        {LB_GETTEXT, &ListBoxControl::OnGetText},
        {LB_GETTEXTLEN, &ListBoxControl::OnGetTextLen},
        {LB_GETITEMDATA, &ListBoxControl::OnGetItemData},
        {LB_SETITEMDATA, &ListBoxControl::OnSetItemData},
        {LB_FINDSTRING, &ListBoxControl::OnFindString},
        {LB_FINDSTRINGEXACT, &ListBoxControl::OnFindString},
        {LB_SELECTSTRING, &ListBoxControl::OnSelectString},
        {LB_GETTOPINDEX, &ListBoxControl::OnGetTopIndex},
        {LB_SETTOPINDEX, &ListBoxControl::OnSetTopIndex},
        {LB_GETITEMRECT, &ListBoxControl::OnGetItemRect},
        {LB_ITEMFROMPOINT, &ListBoxControl::OnItemFromPoint},
        {LB_SETITEMHEIGHT, &ListBoxControl::OnSetItemHeight},
        {LB_GETITEMHEIGHT, &ListBoxControl::OnGetItemHeight},
        {LB_GETCARETINDEX, &ListBoxControl::OnGetCaretIndex},
        {LB_SETCARETINDEX, &ListBoxControl::OnSetCaretIndex},
        {LB_GETANCHORINDEX, &ListBoxControl::OnGetAnchorIndex},
        {LB_SETANCHORINDEX, &ListBoxControl::OnSetAnchorIndex},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

// With LBS_OWNERDRAWFIXED the parent is asked once, here, for the height of all rows; with
// LBS_OWNERDRAWVARIABLE AddItem asks for each item.
LRESULT ListBoxControl::OnCreate(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Style() & LBS_OWNERDRAWFIXED)
        Measure(0);
    return 0;
}

// The items still in the list are reported as deleted, so that the parent can free what it
// attached to them.
LRESULT ListBoxControl::OnDestroy(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (int i = 0; i < m_items.Count() && Alive(); ++i)
        TellDeleted(i);
    return 0;
}

// Without these codes a dialog would use the arrow keys and characters for its own navigation, and
// Key and OnChar would not see them.
LRESULT ListBoxControl::OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT ListBoxControl::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT ListBoxControl::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    return 1;
}

// Switching back on repaints, because AddItem skips its own redraw while it is off. A long fill
// can therefore be wrapped in the two messages.
LRESULT ListBoxControl::OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_redraw = wParam != 0;
    if (m_redraw)
        Redraw();
    return 0;
}

LRESULT ListBoxControl::OnSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    Redraw();
    return 0;
}

// Repaints in both directions, as the look may depend on the focus, and then tells the parent if
// the style asks for it.
LRESULT ListBoxControl::OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_focused = message == WM_SETFOCUS;
    Redraw();
    if (NotifyStyle())
        Notify(m_focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
    return 0;
}

LRESULT ListBoxControl::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Taking the focus runs handlers here and in the window that loses it, so the window may be
    // gone afterwards.
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    if (!Alive())
        return 0;
    bool outside = false;
    int at = ItemAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &outside);
    if (!outside) {
        Choose(at, wParam, true);
        // Dragging is left out for LBS_MULTIPLESEL, where each item passed would be toggled. The
        // capture is taken after Choose, whose notification may have destroyed the window.
        if (Alive() && !(Style() & LBS_MULTIPLESEL)) {
            m_tracking = true;
            SetCapture(m_hwnd);
        }
    }
    return 0;
}

LRESULT ListBoxControl::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_tracking) {
        bool outside = false;
        int at = ItemAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &outside);
        // Acts when the pointer reaches another item, since Choose moves the caret to it. Ctrl is
        // masked out, or each item passed would be toggled; Shift still extends from the anchor.
        if (!outside && at != m_caret)
            Choose(at, MK_SHIFT & wParam, true);
    }
    return 0;
}

LRESULT ListBoxControl::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_tracking) {
        m_tracking = false;
        ReleaseCapture();
    }
    return 0;
}

// Ends the drag also when another window takes the capture and no button release arrives here.
LRESULT ListBoxControl::OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_tracking = false;
    return 0;
}

// This message comes in place of the second WM_LBUTTONDOWN, so the selection made by the first
// click stays. The validity check is for an empty list, where ItemAt gives 0.
LRESULT ListBoxControl::OnLButtonDoubleClick(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool outside = false;
    int at = ItemAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &outside);
    if (!outside && NotifyStyle() && m_items.Valid(at))
        Notify(LBN_DBLCLK);
    return 0;
}

LRESULT ListBoxControl::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    Key(wParam);
    return 0;
}

LRESULT ListBoxControl::OnChar(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A typed character selects the next item starting with it.
    char16_t typed[1] = {static_cast<char16_t>(wParam)};
    // Codes below 0x20 are control characters such as Enter, Tab and Escape. Choose gets no keys,
    // so the find acts like a plain choice, or just moves the caret with LBS_MULTIPLESEL.
    if (HasStrings() && typed[0] >= 0x20) {
        int found = m_items.FindText(m_caret, std::u16string_view(typed, 1), false);
        if (found >= 0)
            Choose(found, 0, false);
    }
    return 0;
}

LRESULT ListBoxControl::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    // One notch is 120 and scrolls 3 rows, up for a positive value. Multiplying before dividing
    // keeps small steps: 40 * 3 / 120 is 1 row.
    SetTop(m_top - GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA);
    return 0;
}

LRESULT ListBoxControl::OnVScroll(UINT message, WPARAM wParam, LPARAM lParam)
{
    // One row of overlap between pages, but a page moves at least one row even in a very low
    // window.
    int page = std::max(1, VisibleCount() - 1);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: SetTop(m_top - 1); break;
    case SB_LINEDOWN: SetTop(m_top + 1); break;
    case SB_PAGEUP: SetTop(m_top - page); break;
    case SB_PAGEDOWN: SetTop(m_top + page); break;
    case SB_TOP: SetTop(0); break;
    // One past the last index is enough, as SetTop clamps it to the last item.
    case SB_BOTTOM: SetTop(m_items.Count()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTop(static_cast<SHORT>(HIWORD(wParam))); break;
    default: break;
    }
    return 0;
}

LRESULT ListBoxControl::OnAddString(UINT message, WPARAM wParam, LPARAM lParam)
{
    return AddItem(lParam, -1, false);
}

LRESULT ListBoxControl::OnInsertString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return AddItem(lParam, index, true);
}

LRESULT ListBoxControl::OnDeleteString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return DeleteItem(index);
}

LRESULT ListBoxControl::OnResetContent(UINT message, WPARAM wParam, LPARAM lParam)
{
    Reset();
    return 0;
}

LRESULT ListBoxControl::OnGetCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_items.Count();
}

LRESULT ListBoxControl::OnGetCurSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    // With several selections there is no current item, so the caret's index is given. With a
    // single one, m_cur is already -1, the same as LB_ERR, when nothing is selected.
    if (Multiple())
        return m_items.Count() > 0 ? m_caret : LB_ERR;
    return m_cur;
}

LRESULT ListBoxControl::OnSetCurSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    if (Multiple())
        return LB_ERR;
    // Clearing with -1 also answers LB_ERR, although the selection has been cleared.
    return SelectOnly(index) < 0 ? LB_ERR : index;
}

LRESULT ListBoxControl::OnGetSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    if (!m_items.Valid(index))
        return LB_ERR;
    return Multiple() ? m_items.At(index)->selected : index == m_cur;
}

LRESULT ListBoxControl::OnSetSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Multiple())
        return LB_ERR;
    // An index of -1 means all items; the caret and the anchor then stay where they were.
    if (static_cast<int>(lParam) == -1) {
        for (int i = 0; i < m_items.Count(); ++i)
            m_items.At(i)->selected = wParam != 0;
        Redraw();
        return 0;
    }
    if (!m_items.Valid(static_cast<int>(lParam)))
        return LB_ERR;
    SetSel(static_cast<int>(lParam), wParam != 0);
    // Selecting moves the caret and the anchor to the item, so a later Shift click extends from
    // it. Deselecting moves neither.
    if (wParam) {
        m_caret = static_cast<int>(lParam);
        m_anchor = m_caret;
    }
    return 0;
}

LRESULT ListBoxControl::OnGetSelCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Multiple())
        return LB_ERR;
    int count = 0;
    for (int i = 0; i < m_items.Count(); ++i)
        count += m_items.At(i)->selected ? 1 : 0;
    return count;
}

LRESULT ListBoxControl::OnGetSelItems(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Multiple() || lParam == 0)
        return LB_ERR;
    auto* out = reinterpret_cast<int*>(lParam);
    int room = static_cast<int>(wParam), n = 0;
    // Writes the indices in rising order and stops at wParam entries, so the result can be lower
    // than what LB_GETSELCOUNT gives.
    for (int i = 0; i < m_items.Count() && n < room; ++i)
        if (m_items.At(i)->selected)
            out[n++] = i;
    return n;
}

LRESULT ListBoxControl::OnSelItemRange(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Multiple())
        return LB_ERR;
    // Both ends come in one lParam: 0x00050002 covers items 2 to 5. The ends may be given in
    // either order, and the part past the last item is ignored.
    int first = LOWORD(static_cast<uintptr_t>(lParam)), last = HIWORD(static_cast<uintptr_t>(lParam));
    for (int i = std::min(first, last); i <= std::max(first, last) && i < m_items.Count(); ++i)
        m_items.At(i)->selected = wParam != 0;
    Redraw();
    return 0;
}

LRESULT ListBoxControl::OnGetText(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListGetText(Owner(), m_items, index, lParam);
}

LRESULT ListBoxControl::OnGetTextLen(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListGetTextLength(Owner(), m_items, index);
}

LRESULT ListBoxControl::OnGetItemData(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListGetData(m_items, index);
}

LRESULT ListBoxControl::OnSetItemData(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListSetData(m_items, index, lParam);
}

LRESULT ListBoxControl::OnFindString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return ListFind(Owner(), m_items, index, lParam, message == LB_FINDSTRINGEXACT);
}

LRESULT ListBoxControl::OnSelectString(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    // Only for single selection. The item found becomes current and is scrolled into view, and the
    // parent is not notified.
    if (Multiple())
        return LB_ERR;
    int found = static_cast<int>(ListFind(Owner(), m_items, index, lParam, false));
    if (found < 0)
        return LB_ERR;
    return SelectOnly(found);
}

LRESULT ListBoxControl::OnGetTopIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_top;
}

LRESULT ListBoxControl::OnSetTopIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    // An empty list accepts any index, and SetTop turns it into 0.
    if (m_items.Count() > 0 && !m_items.Valid(index))
        return LB_ERR;
    SetTop(index);
    return 0;
}

LRESULT ListBoxControl::OnGetItemRect(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    // Index 0 of an empty list is allowed and gives the place the first item would take.
    if (lParam == 0 || (!m_items.Valid(index) && !(index == 0 && m_items.Count() == 0)))
        return LB_ERR;
    *reinterpret_cast<RECT*>(lParam) = ItemRect(index);
    RECT client = ItemsArea(), r = ItemRect(index);
    // Tells whether any part of the row is in view. In an area from 0 to 50, a row from 48 to 64
    // gives 1 and one from 64 to 80 gives 0. The rectangle itself is not clipped.
    return r.bottom > client.top && r.top < client.bottom ? 1 : 0;
}

LRESULT ListBoxControl::OnItemFromPoint(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool outside = false;
    int at = ItemAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &outside);
    // The index is in the low word, and the high word is 1 when the point misses the area or lies
    // below the last row.
    return MAKELRESULT(static_cast<uint32_t>(at), outside ? 1u : 0u);
}

LRESULT ListBoxControl::OnSetItemHeight(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    int height = LOWORD(static_cast<uintptr_t>(lParam));
    // Heights outside 1 to 255 are refused here, while Measure brings a parent's answer into the
    // same range.
    if (height <= 0 || height > 255)
        return LB_ERR;
    // With variable heights the index picks the item; otherwise it is ignored and all rows change.
    if (Style() & LBS_OWNERDRAWVARIABLE) {
        if (!m_items.Valid(index))
            return LB_ERR;
        m_items.At(index)->height = height;
    } else {
        m_itemHeight = height;
    }
    Redraw();
    return 0;
}

LRESULT ListBoxControl::OnGetItemHeight(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    // Does not fail for a bad index; it gives the common height.
    return ItemHeight(index);
}

LRESULT ListBoxControl::OnGetCaretIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_items.Count() > 0 ? m_caret : LB_ERR;
}

// Moves the caret and scrolls to it, but leaves the selection as it is.
LRESULT ListBoxControl::OnSetCaretIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    if (!m_items.Valid(index))
        return LB_ERR;
    m_caret = index;
    ShowItem(index);
    Redraw();
    return 0;
}

LRESULT ListBoxControl::OnGetAnchorIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_anchor;
}

LRESULT ListBoxControl::OnSetAnchorIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    if (!m_items.Valid(index))
        return LB_ERR;
    // The next Shift choice with LBS_EXTENDEDSEL selects from here; nothing on screen changes, so
    // there is no redraw.
    m_anchor = index;
    return 0;
}

// CS_DBLCLKS is needed for WM_LBUTTONDBLCLK and so for LBN_DBLCLK.
void RegisterListBoxClass()
{
    RegisterControlClass(WC_LISTBOXW, ControlProc<ListBoxControl>, CS_DBLCLKS | CS_PARENTDC);
}

}  // namespace lummfc::controls
