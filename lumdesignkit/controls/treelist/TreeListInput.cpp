// Input of CTreeListCtrl (CTreeListCtrl.h): hit testing, the selection with
// its primary item, the focus item and the select column, the mouse and
// keyboard rules, the focus state, and the message filter that keeps
// clicks and keys consistent while an edit cycle or an item drag is open.
#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"

#include "lumdesignkit/controls/treelist/CTreeListHeaderCtrl.h"
#include "lumdesignkit/controls/treelist/TreeListEdit.h"
#include "lumdesignkit/controls/treelist/TreeListPaint.h"

#include "platform/window/WinUser.h"

#include <algorithm>

namespace tree_list_input {

// Both halves have to be set: the style bit turns a kind of box on for the whole list, the state
// bit for the single row. HitTest gives a box no width when either is missing.
bool Shows(DWORD style, DWORD styleBit, const CTreeListItem* item, DWORD itemBit)
{
    return (style & styleBit) && (item->m_dwState & itemBit);
}

}  // namespace tree_list_input

using namespace tree_list_input;

// ---- hit testing ----

CTreeListItem* CTreeListCtrl::HitTest(CPoint point, UINT* flags, int* column, LPRECT rect) const
{
    // Outputs are zeroed before any early return, so a miss leaves column at 0, which is also a
    // real column; only the returned item tells a hit from a miss. rect is written for a hit on
    // text and otherwise left as the caller had it.
    if (flags)
        *flags = 0;
    if (column)
        *column = 0;
    // The height test keeps the division below from dividing by zero, and the rectangle test keeps
    // the row offset from going negative.
    if (m_nItemHeight <= 0 || !m_rcView.PtInRect(point))
        return nullptr;
    // With m_nTopRow 10, a view top of 20 and rows 18 high, y = 60 gives 10 + 40 / 18 = row 12;
    // its top is worked back below as 20 + 2 * 18 = 56.
    const int row = m_nTopRow + (point.y - m_rcView.top) / m_nItemHeight;
    if (row >= GetVisibleCount())
        return nullptr;
    CTreeListItem* item = GetTreeListItem(row);
    if (!item)
        return nullptr;
    const int top = m_rcView.top + (row - m_nTopRow) * m_nItemHeight;
    // Columns are walked in display order from the scrolled left edge, but the number reported is
    // the model's index. The ranges are half open, so a shared border belongs to the right-hand
    // column, and a column of width 0 cannot be hit.
    int x = m_rcView.left - m_nScrollX;
    int hitColumn = -1;
    CRect cell;
    for (int at : GetColumnOrder()) {
        const int w = m_columns[at]->m_nWidth;
        if (w > 0 && point.x >= x && point.x < x + w) {
            hitColumn = at;
            cell.SetRect(x, top, x + w, top + m_nItemHeight);
            break;
        }
        x += w;
    }
    if (hitColumn < 0)
        return nullptr;
    if (column)
        *column = hitColumn;
    UINT part = TLHT_ONROW;
    CRect text = cell;
    // Indent, button and boxes exist in column 0 only; any other column is text over its whole
    // cell.
    if (hitColumn != 0) {
        part = TLHT_ONTEXT;
    } else {
        const DWORD style = GetStyle();
        int left = cell.left + 2;
        if (style & TLC_TREE)
            left += (item->m_nLevel - 1) * kTreeListSlot;
        const bool slot = (style & (TLC_LINES | TLC_BUTTONS)) != 0;
        part = 0;
        if (slot) {
            // An item never expanded still counts as having a button, because Expand lets the
            // TLN_ITEM_EXPANDING handler insert its children at that moment.
            const bool button = item->m_pChild || !(item->m_dwState & TLIS_EXPANDED_ONCE);
            const int cx = left + kTreeListSlot / 2 - 1;
            const int cy = cell.top + cell.Height() / 2 - 1;
            // The target is nine pixels square around the centre: with a cell top of 20 and height
            // 18, cy is 28 and y from 24 to 32 hits.
            if (button && point.x >= cx - 4 && point.x < cx + 5 && point.y >= cy - 4 && point.y < cy + 5)
                part = TLHT_ONBUTTON;
            left += kTreeListSlot;
        }
        // A shown box moves left on by its width whether or not it was hit, so the next one starts
        // beside it; a box that is not shown takes no room. The first match wins, since part is
        // tested before it is set. The order and widths agree with ItemIndent, which sizes column
        // 0.
        const auto box = [&](bool shown, int width, UINT bit) {
            if (!shown)
                return;
            if (!part && point.x >= left && point.x < left + width)
                part = bit;
            left += width;
        };
        box(Shows(style, TLC_CHECKBOXES, item, TLIS_SHOW_CHECK), 16, TLHT_ONCHECK);
        box(Shows(style, TLC_LOCKBOXES, item, TLIS_SHOW_LOCK), 8, TLHT_ONLOCK);
        box(Shows(style, TLC_IMAGES, item, TLIS_SHOW_IMAGE), 16, TLHT_ONIMAGE);
        // The gap depends on the control's style alone, so a row without its own image or lock
        // gets it too.
        if (style & (TLC_LOCKBOXES | TLC_IMAGES))
            left += 2;
        text.left = left;
        // Everything right of the last box is text, provided the column is wide enough to leave
        // any; what remains, such as the indent or the gap, is reported as TLHT_ONROW below.
        if (!part && point.x >= left && text.Width() >= 1)
            part = TLHT_ONTEXT;
        if (!part)
            part = TLHT_ONROW;
    }
    if (flags)
        *flags = part;
    if (rect && part == TLHT_ONTEXT)
        *rect = text;
    return item;
}

// ---- selection ----

BOOL CTreeListCtrl::SelectItem(CTreeListItem* item, int column, BOOL single)
{
    // Selecting the current item again in the same column sends no notification and leaves the
    // rest of the selection alone; it is just scrolled into view.
    if (item && item == GetSelectedItem() && column == m_nSelectCol) {
        EnsureVisible(item, column);
        Invalidate();
        return TRUE;
    }
    const ItemWatch watch(this, item);
    // The handler can refuse with -1 or delete the item, and the watch catches the second case
    // before the pointer is used. A null item means "clear the selection" and has nothing to
    // watch.
    if (Notify(TLN_SEL_CHANGING, item, column) == -1 || (item && !watch.Alive()))
        return FALSE;
    // TLIS_SELECTED and membership of m_selection have to change together, so the bit is taken off
    // each member before the list is emptied.
    const auto clear = [this] {
        for (CTreeListItem* member : m_selection)
            member->ChangeState(0, TLIS_SELECTED);
        m_selection.clear();
    };
    // Clearing leaves m_pFocusItem and m_nSelectCol as they were, so the keyboard can carry on
    // from the last focus item.
    if (!item) {
        clear();
        Notify(TLN_SEL_CHANGED, nullptr, column);
        Invalidate();
        return TRUE;
    }
    if (!(GetStyle() & TLC_MULTI_SELECT) || single) {
        clear();
        item->ChangeState(TLIS_SELECTED, 0);
        m_selection.push_back(item);
    } else {
        // In multiple selection a member is toggled out and a new item goes to the front, the
        // place of the primary item. From {A, B}, adding C gives {C, A, B}; toggling B then gives
        // {C, A}. The focus moves to the item in both cases.
        const auto found = std::find(m_selection.begin(), m_selection.end(), item);
        if (found != m_selection.end()) {
            item->ChangeState(0, TLIS_SELECTED);
            m_selection.erase(found);
        } else {
            item->ChangeState(TLIS_SELECTED, 0);
            m_selection.insert(m_selection.begin(), item);
        }
    }
    m_pFocusItem = item;
    m_nSelectCol = column;
    Notify(TLN_SEL_CHANGED, item, column);
    EnsureVisible(item, column);
    Invalidate();
    return TRUE;
}

// A row outside the shown range becomes a null item, so the call then clears the selection. With
// multiple selection the row is toggled, because single is passed as 0.
int CTreeListCtrl::SetSelectionMark(int row)
{
    const int old = GetSelectionMark();
    SelectItem(GetTreeListItem(row), 0, 0);
    Invalidate();
    return old;
}

// Changes which member is primary without changing who is selected and without notifying: {A, B,
// C} with B becomes {B, A, C}. OnLButtonDown uses it so that a plain press on a selected item
// keeps the whole selection, which may be about to be dragged.
BOOL CTreeListCtrl::ActiveItem(CTreeListItem* item, int column)
{
    const auto found = std::find(m_selection.begin(), m_selection.end(), item);
    if (!item || found == m_selection.end())
        return FALSE;  // only a member of the selection can be made active
    if (GetStyle() & TLC_MULTI_SELECT) {
        m_selection.erase(found);
        m_selection.insert(m_selection.begin(), item);
    }
    m_pFocusItem = item;
    m_nSelectCol = column;
    EnsureVisible(item, column);
    return TRUE;
}

void CTreeListCtrl::InitiateCellEditIfSensible()
{
    // ValidColumn raises an exception for a column out of range instead of quietly answering
    // false, so it is asked only once there is a selected item.
    if (GetSelectedItem() && ValidColumn(m_nSelectCol))
        BeginModify(GetSelectedItem(), m_nSelectCol);
}

// The pointer is not owned; ItemFreeing resets it, like the target item's, when the item is
// deleted.
void CTreeListCtrl::SetHoverItem(CTreeListItem* item)
{
    m_pHoverItem = item;
    Invalidate();
}

void CTreeListCtrl::SetTargetItem(CTreeListItem* item)
{
    m_pTargetItem = item;
    Invalidate();
}

// ---- mouse ----

void CTreeListCtrl::SetPartCursor(UINT flags)
{
    if (flags & TLHT_ONBUTTON)
        ::SetCursor(m_hButton);
    else if (flags & TLHT_ONCHECK)
        ::SetCursor(m_hCheck);
    else if (flags & TLHT_ONLOCK)
        ::SetCursor(m_hLock);
}

bool CTreeListCtrl::ClickScrollBar(CPoint point)
{
    // An arrow scrolls a line; the shaft beside the thumb pages towards the
    // press; the thumb is taken for a drag, held where it was pressed.
    // (SB_LINEUP and SB_PAGEUP are SB_LINELEFT and SB_PAGELEFT.)
    for (int bar : {SB_VERT, SB_HORZ}) {
        if (!ScrollTrack(bar).PtInRect(point))
            continue;
        const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
        if (ScrollArrow(bar, false).PtInRect(point) || ScrollArrow(bar, true).PtInRect(point)) {
            // The bar and the end are remembered for RepeatScrollArrow and EndScrollArrow. SB_HORZ
            // is 0, so "no arrow held" has to be -1.
            m_nArrowBar = bar;
            m_bArrowEnd = ScrollArrow(bar, true).PtInRect(point);
            SendMessage(message, m_bArrowEnd ? SB_LINEDOWN : SB_LINEUP, 0);
            SetCapture();
            SetTimer(kArrowRepeatTimer, kArrowRepeatDelay, nullptr);
            return true;
        }
        const CRect thumb = ScrollThumb(bar);
        if (thumb.PtInRect(point)) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_POS;
            CWnd::GetScrollInfo(bar, &info);
            m_nThumbBar = bar;
            // The distance from the thumb's leading edge to the press. DragScrollThumb subtracts
            // it, so the thumb does not jump to put its edge under the mouse.
            m_nThumbGrab = bar == SB_VERT ? point.y - thumb.top : point.x - thumb.left;
            m_nThumbPos = info.nPos;
            SetCapture();
            return true;
        }
        const bool before = bar == SB_VERT ? point.y < thumb.top : point.x < thumb.left;
        const bool after = bar == SB_VERT ? point.y >= thumb.bottom : point.x >= thumb.right;
        if (before || after)
            SendMessage(message, before ? SB_PAGEUP : SB_PAGEDOWN, 0);
        // Any press on a track is used up, even one that moved nothing; otherwise OnLButtonDown
        // would go on and treat it as a click on the list.
        return true;
    }
    return false;
}

// After the first delay the held arrow steps again at the repeat rate, but
// only while the mouse is on it (leaving it pauses the steps, coming back
// resumes them, as a scroll bar's arrow does).
void CTreeListCtrl::RepeatScrollArrow()
{
    // A timer message already queued can still arrive after KillTimer, so a tick without a held
    // arrow has to be harmless.
    if (m_nArrowBar < 0) {
        KillTimer(kArrowRepeatTimer);
        return;
    }
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (ScrollArrow(m_nArrowBar, m_bArrowEnd).PtInRect(point))
        SendMessage(m_nArrowBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, m_bArrowEnd ? SB_LINEDOWN : SB_LINEUP, 0);
    // Setting a timer under an id already in use replaces it, so the first delay turns into the
    // repeat rate without a second timer.
    SetTimer(kArrowRepeatTimer, kArrowRepeatRate, nullptr);
}

void CTreeListCtrl::EndScrollArrow()
{
    if (m_nArrowBar < 0)
        return;
    const UINT message = m_nArrowBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    // The message is chosen above because the bar is forgotten here. The reset comes before
    // ReleaseCapture, which sends WM_CAPTURECHANGED at once, so nothing that runs from it finds an
    // arrow still held. Capture taken meanwhile by another window is left alone.
    m_nArrowBar = -1;
    KillTimer(kArrowRepeatTimer);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    SendMessage(message, SB_ENDSCROLL, 0);
}

// The thumb follows the mouse along its shaft; the position is the one
// whose thumb starts there (SB_THUMBTRACK, the position read from
// m_nThumbPos since a message's word holds no more than 65535).
void CTreeListCtrl::DragScrollThumb(CPoint point)
{
    const int bar = m_nThumbBar;
    const CRect shaft = ScrollShaft(bar);
    const CRect thumb = ScrollThumb(bar);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (shaft.IsRectEmpty() || !CWnd::GetScrollInfo(bar, &info) || info.nMax <= info.nMin)
        return;
    const bool vertical = bar == SB_VERT;
    // room is how many pixels the thumb's start can travel, range how many positions it covers.
    // With a shaft of 100, a thumb of 20, limits 0 to 199 and a page of 40, room is 80 and range
    // 160; a start of 30 gives (30 * 160 + 40) / 80 = position 60. Adding room / 2 rounds to the
    // nearest, and the 64-bit product cannot overflow.
    const int room = vertical ? shaft.Height() - thumb.Height() : shaft.Width() - thumb.Width();
    const int total = info.nMax - info.nMin + 1;
    const int range = std::max(0, total - static_cast<int>(info.nPage));
    const int start = std::clamp((vertical ? point.y - shaft.top : point.x - shaft.left) - m_nThumbGrab, 0,
                                 std::max(0, room));
    const int pos = info.nMin + (room > 0 ? static_cast<int>((static_cast<long long>(start) * range + room / 2) /
                                                             room)
                                          : 0);
    // Mouse moves too small to reach another position send no scroll message.
    if (pos == m_nThumbPos)
        return;
    m_nThumbPos = pos;
    SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, LOWORD(pos)), 0);
}

// The release sets the position the thumb was dragged to and ends the
// scroll, as a bar's own drag does.
void CTreeListCtrl::EndScrollThumbDrag()
{
    const int bar = m_nThumbBar;
    // OnCancelMode calls this without knowing whether a thumb is held; -1 makes it do nothing.
    if (bar < 0)
        return;
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, LOWORD(m_nThumbPos)), 0);
    m_nThumbBar = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    SendMessage(message, SB_ENDSCROLL, 0);
    Invalidate();
}

void CTreeListCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    CWnd::OnLButtonDown(flags, point);
    if (ClickScrollBar(point))
        return;
    UINT part = 0;
    int column = 0;
    CTreeListItem* item = HitTest(point, &part, &column);
    // Handlers of the notifications below may delete the item.
    const ItemWatch watch(this, item);
    // A press outside every row closes the edit and clears the selection.
    if (!item) {
        FinishModify();
        SelectItem(nullptr, 0, TRUE);
    } else if (part & TLHT_ONBUTTON) {
        if ((GetStyle() & TLC_TREE) && item->m_pChild)
            Expand(item, item->IsExpanded() ? TLE_COLLAPSE : TLE_EXPAND, column);
        SetPartCursor(part);
    } else if (part & (TLHT_ONCHECK | TLHT_ONLOCK)) {
        if (part & TLHT_ONCHECK)
            ClickCheck(item);
        else
            ClickLock(item);
        SetPartCursor(part);
    } else {
        // During an edit, a press on text of the item being edited asks for an edit in the pressed
        // column, while text of another item finishes the edit. Either may run handlers, which is
        // why the watch is asked again before the item is used.
        if ((part & TLHT_ONTEXT) && GetState(TLS_MODIFY)) {
            if (item == m_pEditItem)
                BeginModify(item, column);
            else
                FinishModify();
        }
        const bool control = (flags & MK_CONTROL) != 0;
        if (watch.Alive() && (item->m_dwState & TLIS_SELECTED) && !control)
            ActiveItem(item, column);
        else if (watch.Alive())
            SelectItem(item, column, control ? FALSE : TRUE);
        // Handlers may have destroyed the window by now, so m_hWnd is tested first. The capture
        // brings the moves and the release here even outside the window, and TLS_CAPTURE tells
        // OnLButtonUp and OnCancelMode to give it back.
        if (m_hWnd && watch.Alive() && BeginDraging(point)) {
            SetState(TLS_CAPTURE);
            SetCapture();
        }
    }
    if (!m_hWnd)
        return;
    Layout();
    Invalidate();
}

void CTreeListCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    CWnd::OnLButtonDblClk(flags, point);
    if (!(GetStyle() & TLC_TREE))
        return;
    UINT part = 0;
    int column = 0;
    CTreeListItem* item = HitTest(point, &part, &column);
    // Double clicks on the button and on the check and lock boxes do not get this far, since
    // PreTranslateMessage turns them into plain presses. An item never expanded may be toggled
    // without children, so that the expanding handler can supply them.
    if (item && (part & TLHT_ONIMAGE) && (item->m_pChild || !(item->m_dwState & TLIS_EXPANDED_ONCE)))
        Expand(item, TLE_TOGGLE, column);
    else if (item && (part & TLHT_ONTEXT))
        InitiateCellEditIfSensible();
    SetPartCursor(part);
    Layout();
    Invalidate();
}

// Unlike the left button, a right press outside the rows cancels an open edit instead of finishing
// it. A press on an expand button leaves the selection alone.
void CTreeListCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    CWnd::OnRButtonDown(flags, point);
    UINT part = 0;
    int column = 0;
    CTreeListItem* item = HitTest(point, &part, &column);
    if (item && !(part & TLHT_ONBUTTON)) {
        SelectItem(item, column, (flags & MK_CONTROL) ? FALSE : TRUE);
    } else if (!item) {
        CancelModify();
        SelectItem(nullptr, 0, TRUE);
    }
    Layout();
    Invalidate();
}

void CTreeListCtrl::OnMouseMove(UINT flags, CPoint point)
{
    // An item drag or a thumb drag owns the mouse: neither hit testing nor the tip takes part
    // until it ends.
    if (GetState(TLS_DRAGGING)) {
        DoDraging(point);
        CWnd::OnMouseMove(flags, point);
        return;
    }
    if (m_nThumbBar >= 0) {
        DragScrollThumb(point);
        CWnd::OnMouseMove(flags, point);
        return;
    }
    UINT part = 0;
    int column = 0;
    CRect rect;
    CTreeListItem* item = HitTest(point, &part, &column, &rect);
    if (item) {
        // The tip is offered only while the control has the focus and no mouse button is down.
        if (!GetState(TLS_FOCUS) || (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
            m_tip->Hide();
        } else {
            // Off the text the rectangle is emptied, which CTreeListTipCtrl::Show takes as a
            // request to hide.
            if (part != TLHT_ONTEXT)
                rect.SetRectEmpty();
            const char16_t* text = GetItemText(item, column);
            m_tip->Show(rect, text ? text : u"", m_columns[column]->GetTextFormat());
        }
        if ((part & TLHT_ONBUTTON) && item->m_pChild)
            SetPartCursor(part);
        else if (part & (TLHT_ONCHECK | TLHT_ONLOCK))
            SetPartCursor(part);
    } else if (m_tip) {
        m_tip->Hide();
    }
    CWnd::OnMouseMove(flags, point);
}

void CTreeListCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_nArrowBar >= 0) {
        EndScrollArrow();
    } else if (m_nThumbBar >= 0) {
        // The release point may differ from the last reported move, so the thumb is brought there
        // before the drag is closed.
        DragScrollThumb(point);
        EndScrollThumbDrag();
    } else if (GetState(TLS_DRAGGING)) {
        ::ReleaseCapture();
        SetState(0, TLS_CAPTURE);
        EndDraging(point);
        Invalidate();
    } else {
        if (GetState(TLS_CAPTURE)) {
            ::ReleaseCapture();
            SetState(0, TLS_CAPTURE);
        }
        UINT part = 0;
        HitTest(point, &part);
        SetPartCursor(part);
    }
    CWnd::OnLButtonUp(flags, point);
}

void CTreeListCtrl::OnCancelMode()
{
    // Both calls do nothing when no arrow or thumb is held, so each open mouse mode can be ended
    // here in turn, leaving no capture or repeat timer behind.
    EndScrollArrow();
    EndScrollThumbDrag();
    if (GetState(TLS_DRAGGING))
        EndDraging();
    if (GetState(TLS_CAPTURE)) {
        SetState(0, TLS_CAPTURE);
        ::ReleaseCapture();
    }
    CWnd::OnCancelMode();
}

// ---- focus ----

bool CTreeListCtrl::IsOwnWindow(HWND window) const
{
    // Children count as the control itself, so focus passing between it and its editors is not a
    // loss of focus. A null window, as when focus goes to another program, counts as outside.
    return window && (window == m_hWnd || ::IsChild(m_hWnd, window));
}

bool CTreeListCtrl::IsOwnWindow(CWnd* window) const
{
    return window && IsOwnWindow(window->m_hWnd);
}

void CTreeListCtrl::OnSetFocus(CWnd* old)
{
    CWnd::OnSetFocus(old);
    if (m_tip)
        m_tip->Hide();
    if (!IsOwnWindow(old))
        SetState(TLS_FOCUS);
    Invalidate();
}

void CTreeListCtrl::OnKillFocus(CWnd* next)
{
    CWnd::OnKillFocus(next);
    if (m_tip)
        m_tip->Hide();
    // An open edit is cancelled only when the focus leaves the control and its children
    // altogether.
    if (!IsOwnWindow(next)) {
        CancelModify();
        SetState(0, TLS_FOCUS);
    }
    Invalidate();
}

// ---- keys ----

int CTreeListCtrl::DisplayPosition(int column) const
{
    // Turns a model column number into its place on screen, -1 for a hidden column. With the order
    // {2, 0, 1}, column 0 is at place 1, its left neighbour is 2 and its right neighbour 1.
    const std::vector<int>& order = GetColumnOrder();
    const auto found = std::find(order.begin(), order.end(), column);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// Stops at the first column instead of wrapping, and a hidden column leads to the first one. The
// order must not be empty, which OnNavigationKey checks before it gets here.
int CTreeListCtrl::PrevDisplayedColumn(int column) const
{
    const std::vector<int>& order = GetColumnOrder();
    const int at = DisplayPosition(column);
    return at <= 0 ? order.front() : order[static_cast<size_t>(at) - 1];
}

int CTreeListCtrl::NextDisplayedColumn(int column) const
{
    const std::vector<int>& order = GetColumnOrder();
    const int at = DisplayPosition(column);
    if (at < 0)
        return order.front();
    return static_cast<size_t>(at) + 1 < order.size() ? order[static_cast<size_t>(at) + 1] : order.back();
}

BOOL CTreeListCtrl::OnNavigationKey(UINT key)
{
    // With no column displayed every key is used up, and the steps below can rely on a non-empty
    // order.
    if (GetColumnOrder().empty())
        return TRUE;
    const bool handled = key == VK_RETURN || key == VK_SPACE || key == VK_PRIOR || key == VK_NEXT ||
                         key == VK_HOME || key == VK_END || key == VK_UP || key == VK_DOWN || key == VK_LEFT ||
                         key == VK_RIGHT || key == VK_ADD || key == VK_SUBTRACT;
    if (!handled)
        return FALSE;
    const bool tree = (GetStyle() & TLC_TREE) != 0;
    // Without the tree style these keys have no meaning here and are passed on.
    if ((key == VK_SPACE || key == VK_ADD || key == VK_SUBTRACT) && !tree)
        return FALSE;
    // The select column may have been hidden since, or set to -1 by DeleteColumn.
    if (DisplayPosition(m_nSelectCol) < 0)
        m_nSelectCol = 0;
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    CTreeListItem* focus = m_pFocusItem;
    const int shown = GetVisibleCount();
    // One less than the whole rows that fit, so m_nTopRow + page is the last row fully in view: a
    // height of 100 with rows of 18 holds 5, page is 4, and from row 10 the bottom row is 14.
    int page = m_nItemHeight > 0 ? m_rcView.Height() / m_nItemHeight : 0;
    if (page > 0)
        --page;
    CTreeListItem* target = nullptr;
    switch (key) {
    case VK_RETURN:
        if (GetSelectedItem() && ValidColumn(m_nSelectCol))
            BeginModify(GetSelectedItem(), m_nSelectCol);
        return TRUE;
    case VK_SPACE:
        if (focus && focus->m_pChild)
            Expand(focus, TLE_TOGGLE);
        return TRUE;
    case VK_ADD:
    case VK_SUBTRACT:
        if (focus)
            Expand(focus, key == VK_ADD ? TLE_EXPAND : TLE_COLLAPSE);
        return TRUE;
    case VK_PRIOR: {
        if (!focus) {
            target = GetFirstVisibleItem();
            break;
        }
        // A focus item scrolled out above the view is only brought back; the next press moves it.
        if (GetTreeListItem(focus) < m_nTopRow) {
            EnsureVisible(focus, m_nSelectCol);
            break;
        }
        CTreeListItem* top = GetTreeListItem(m_nTopRow);
        if (top != focus) {
            target = top;
        } else {
            // The focus goes to the top row first and only from there a full page up: top row 10
            // with page 4 becomes row 5.
            m_nTopRow = std::max(0, m_nTopRow - (page + 1));
            target = GetTreeListItem(m_nTopRow);
        }
        break;
    }
    case VK_NEXT: {
        if (!focus) {
            target = GetFirstVisibleItem();
            break;
        }
        const int last = shown - 1;
        const int bottom = std::min(m_nTopRow + page, last);
        if (GetTreeListItem(focus) > bottom) {
            EnsureVisible(focus, m_nSelectCol);
            break;
        }
        CTreeListItem* atBottom = GetTreeListItem(bottom);
        if (atBottom != focus) {
            target = atBottom;
        } else {
            // With top row 10, page 4 and 50 rows, the view moves to 15 and the focus from 14 to
            // 19. Close to the end the top row stays here, and EnsureVisible in SelectItem does
            // the scrolling.
            if (m_nTopRow + page + 1 < shown - page - 1)
                m_nTopRow += page + 1;
            target = GetTreeListItem(std::min(bottom + page + 1, last));
        }
        break;
    }
    case VK_HOME: target = GetFirstVisibleItem(); break;
    case VK_END: target = shown > 0 ? GetTreeListItem(shown - 1) : nullptr; break;
    case VK_UP: target = focus ? GetPrevVisibleItem(focus) : GetFirstVisibleItem(); break;
    case VK_DOWN: target = focus ? GetNextVisibleItem(focus) : GetFirstVisibleItem(); break;
    case VK_LEFT:
    case VK_RIGHT:
        if (shift && tree) {
            if (focus)
                Expand(focus, key == VK_LEFT ? TLE_COLLAPSE : TLE_EXPAND);
            return TRUE;
        }
        m_nSelectCol = key == VK_LEFT ? PrevDisplayedColumn(m_nSelectCol) : NextDisplayedColumn(m_nSelectCol);
        target = focus ? focus : GetFirstVisibleItem();
        break;
    default: break;
    }
    // No target, as for Up on the first row, still counts as handled. The keys select singly, so
    // they replace a multiple selection.
    if (target)
        SelectItem(target, m_nSelectCol, TRUE);
    return TRUE;
}

// ---- the message filter ----

BOOL CTreeListCtrl::PreTranslateMessage(MSG* msg)
{
    if (!m_hWnd || !IsOwnWindow(msg->hwnd))
        return CWnd::PreTranslateMessage(msg);
    const bool dragging = GetState(TLS_DRAGGING) != 0;
    const bool editing = GetState(TLS_MODIFY) != 0;
    const bool toHeader = m_header && msg->hwnd == m_header->m_hWnd;
    const bool toSelf = msg->hwnd == m_hWnd;
    // The message's point in the control's client coordinates.
    const auto ownPoint = [&] {
        // Messages to the header or an editor carry that window's coordinates and have to be
        // mapped before they are compared with the control's rectangles.
        CPoint point(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
        if (!toSelf)
            ::MapWindowPoints(msg->hwnd, m_hWnd, &point, 1);
        return point;
    };
    switch (msg->message) {
    case WM_KEYDOWN:
        if (dragging)
            return TRUE;
        if (editing ? OnEditingKey(static_cast<UINT>(msg->wParam))
                    : OnNavigationKey(static_cast<UINT>(msg->wParam)))
            return TRUE;
        break;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        if (dragging)
            return TRUE;
        break;
    case WM_MOUSEMOVE:
        if (m_rcHeader.PtInRect(ownPoint()) && m_tip)
            m_tip->Hide();
        break;
    case WM_LBUTTONDOWN:
        // A press on the header or on another row has to close the edit first. If FinishModify
        // refuses, the press is swallowed and the edit stays open.
        if (editing) {
            const CPoint point = ownPoint();
            if (toHeader && m_rcHeader.PtInRect(point)) {
                if (!FinishModify())
                    return TRUE;
            } else if (toSelf) {
                CTreeListItem* item = HitTest(point);
                if (item != m_pEditItem && !FinishModify())
                    return TRUE;
            }
        }
        break;
    case WM_LBUTTONDBLCLK:
        if (toSelf) {
            UINT part = 0;
            // Windows reports the second of two quick presses as a double click. Turning it back
            // into a press lets fast clicks on a box or button count one by one; the nested call
            // ends because the message now takes the other case.
            if (HitTest(ownPoint(), &part) && (part & (TLHT_ONBUTTON | TLHT_ONCHECK | TLHT_ONLOCK))) {
                msg->message = WM_LBUTTONDOWN;
                return PreTranslateMessage(msg);
            }
        }
        break;
    case WM_RBUTTONDOWN:
        if (dragging)
            return TRUE;
        if (editing) {
            const CPoint point = ownPoint();
            if (toHeader && m_rcHeader.PtInRect(point)) {
                CancelModify();
                return TRUE;
            }
            // During an edit a right press in the view never reaches OnRButtonDown, so the
            // selection stays. Anywhere but on the edited item it also cancels the edit, empty
            // space included.
            if (toSelf && m_rcView.PtInRect(point)) {
                if (HitTest(point) != m_pEditItem)
                    CancelModify();
                return TRUE;
            }
        }
        break;
    case WM_RBUTTONDBLCLK:
        if (toSelf) {
            msg->message = WM_RBUTTONDOWN;
            return PreTranslateMessage(msg);
        }
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        // The press is taken out and posted again with a release, so that both arrive after the
        // edit has been cancelled.
        if (editing) {
            CancelModify();
            const UINT up = msg->message == WM_NCLBUTTONDOWN ? WM_NCLBUTTONUP : WM_NCRBUTTONUP;
            PostMessage(msg->message, msg->wParam, msg->lParam);
            PostMessage(up, msg->wParam, msg->lParam);
            return TRUE;
        }
        break;
    default: break;
    }
    return CWnd::PreTranslateMessage(msg);
}
