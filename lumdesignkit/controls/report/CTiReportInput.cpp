// CTiReportControl's mouse and keyboard: the grid's selection by presses,
// drags (auto-scrolling on timer 513), arrows, Tab, Enter and F2, typing
// and IME input that start an edit, and the owner messages of read-only
// lists. Lists keep the kit's row selection and keys; what the kit does
// with a press, key or double click handed to it is the kit's.
//
// A press in the grid:
//   1. an owner that handles it (ResetClick from a notification) ends it;
//   2. on the header: a caption press selects its column (all rows for
//      "No", the check-all for a check-box column) and may start a drag;
//   3. on a cell: the fixed column selects the row, a check-box cell
//      toggles, any other selects the cell (or edits a selected one);
//   4. a drag holds the capture and scrolls every 25 ms past the edges.
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lummfc/frame/FrameIds.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Imm.h"

#include <algorithm>

// The three edit commands are mapped with their update handlers, so a frame's menu or accelerator
// can reach the grid's clipboard methods. OnKeyDown covers copy and paste for a control that no
// such frame serves.
LUM_BEGIN_MESSAGE_MAP(CTiReportControl, CXTPReportControl)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_TIMER()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CHAR()
    LUM_ON_WM_HSCROLL()
    LUM_ON_WM_VSCROLL()
    LUM_ON_COMMAND(ID_EDIT_COPY, OnCmdEditCopy)
    LUM_ON_COMMAND(ID_EDIT_CUT, OnCmdEditCut)
    LUM_ON_COMMAND(ID_EDIT_PASTE, OnCmdEditPaste)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
LUM_END_MESSAGE_MAP()

namespace ti_report_input {

// Row and column must be non-null because the cell rectangle is computed from them. The item may
// be null: a left press on a cell without one still gets its record.
XTP_REPORTRECORDITEM_CLICKARGS ClickArgs(CXTPReportControl* control, CXTPReportRow* row, CXTPReportColumn* column,
                                         CXTPReportRecordItem* item, CPoint point)
{
    XTP_REPORTRECORDITEM_CLICKARGS click;
    click.pControl = control;
    click.pRow = row;
    click.pColumn = column;
    click.pItem = item;
    click.rcItem = control->GetCellRect(row, column);
    click.ptClient = point;
    return click;
}

bool IsArrow(UINT key)
{
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

}  // namespace ti_report_input

// The type test sits here so that shared paths such as scrolling and pressing can call this
// without checking for a read-only list. The message is sent, not posted, so the owner has
// finished with it before the caller goes on.
void CTiReportControl::SendOwnerMessage(UINT message, LPARAM lParam)
{
    if (m_nReportType != TIR_CONTROL_READONLYLIST)
        return;
    CWnd* owner = GetOwner();
    if (owner && owner->m_hWnd)
        ::SendMessageW(owner->m_hWnd, message, 0, lParam);
}

// A list's check image: the icon-wide strip before the caption, when the
// first column's cells are of type 10 (or the column is not described).
BOOL CTiReportControl::IsCheckImageHit(CXTPReportRow* pRow, CPoint point)
{
    const tig_header_info_* info = GetHeaderInfo(0);
    if (info && info->type != TIG_CELL_TEXT2)
        return FALSE;
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = pRow ? pRow->HitTest(point, nullptr, &column) : nullptr;
    if (!item || !column || item->GetIconIndex() < 0)
        return FALSE;
    const CRect cell = GetCellRect(pRow, column);
    int captionLeft = GetCaptionLeft(pRow, column, item, cell);
    // For a shift of zero or more, the amount added to captionLeft is taken off again below, so
    // the strip ends at the original caption edge. With an icon of 16, a margin of 4 and a caption
    // at 40, shift is 12, captionLeft becomes 52 and the strip runs from 24 to 40. A margin wider
    // than the icon makes shift negative and moves the strip right: a margin of 20 gives 28 to 44.
    const int shift = kIconSize - GetPaintManager()->m_nIconMargin;
    if (shift >= 0)
        captionLeft += shift;
    const CRect strip(captionLeft - kIconSize - shift, cell.top, captionLeft - shift, cell.bottom);
    return strip.PtInRect(point);
}

// ---- mouse ----

void CTiReportControl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Cleared before Default so that a value left by an earlier press cannot end this one. A
    // handler that runs during the next calls may set it, and the test after SetFocus then stops
    // all further handling of the press.
    m_bClickConsumed = FALSE;
    SendOwnerMessage(kTiReportOwnerScroll, 0);
    Default();
    SetFocus();
    if (m_bClickConsumed) {
        m_bClickConsumed = FALSE;
        return;
    }
    if (IsHeaderVisible() && GetHeaderRect().PtInRect(point)) {
        EditItem(nullptr);
        // The header must see the press first, because its handling sets the mouse mode tested
        // next. Only the prepare-drag mode selects columns; in another mode m_bDragging stays
        // FALSE and OnMouseMove keeps passing moves to the header.
        GetReportHeader()->OnLButtonDown(point);
        if (m_nReportType == TIR_CONTROL_GRID && GetMouseMode() == xtpReportMousePrepareDragColumn) {
            m_bDragging = TRUE;
            // A non-null m_pLastDragColumn marks a column drag. OnMouseMove and DragSelectAt read
            // it to choose between extending columns and extending cells, and OnLButtonUp clears
            // it.
            m_pLastDragColumn = GetReportHeader()->HitTest(point);
            SelectHeaderColumn(point);
        } else {
            m_bDragging = FALSE;
        }
        if (m_bDragging) {
            SetCapture();
            m_nScrollTimer = SetTimer(kTiReportScrollTimer, kTiReportScrollPeriod);
        }
        return;
    }
    CXTPReportRow* row = HitTest(point);
    if (!row)
        return;
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = row->HitTest(point, nullptr, &column);
    if (!column)
        return;
    if (m_nReportType != TIR_CONTROL_GRID) {
        // The kit handles the row press before the check changes, so SetMultiCheckItem runs after
        // the kit's selection step. A check image hit implies that the row hit test found an item,
        // since IsCheckImageHit rejects a missing one. A checked icon becomes unchecked, and any
        // other icon becomes checked.
        CXTPReportControl::OnLButtonDown(nFlags, point);
        if (m_nReportType == TIR_CONTROL_READONLYLIST && IsCheckImageHit(row, point))
            SetMultiCheckItem(item->GetIconIndex() == kTiCheckChecked ? kTiCheckUnchecked : kTiCheckChecked);
        return;
    }
    XTP_REPORTRECORDITEM_CLICKARGS click = ti_report_input::ClickArgs(this, row, column, item, point);
    m_bDragging = TRUE;
    // Two column numbers are in use. GetIndex gives the column's own index, which selects cell
    // types and record items, while IndexOf gives its position in the column list, which is
    // compared with the fixed count. With m_nFixedColumns at 1, only the column at position 0
    // selects rows.
    const int index = column->GetIndex();
    if (GetColumns()->IndexOf(column) < m_nFixedColumns) {
        m_bRowSelectMode = TRUE;
        m_bColumnSelectMode = FALSE;
        SelectItemsRow(&click);
    } else if (CellTypeOf(index) == TIG_CELL_CHECKBOX) {
        // A toggle is complete on the press, so the drag flag is dropped and the branch returns
        // before the capture and timer are set up. Otherwise moving the mouse after the toggle
        // would start selecting cells.
        m_bDragging = FALSE;
        RemoveSelectedItemAll();
        if (item && IsAllowEdit() && item->IsEditable()) {
            // Keep this order: the header update gets the record while its cell still holds the
            // old check state, and the parent is told only after the new state is in place.
            UpdateCheckAllHeader(index, row->GetRecord());
            item->SetChecked(!item->IsChecked());
            SendMessageToParent(row, item, column, XTP_NM_REPORT_CHECKED, nullptr);
        }
        RedrawControl();
        return;
    } else {
        SelectItems(&click);
    }
    RedrawControl();
    // The flag is tested again after the selection calls. A press with Shift or Ctrl held changes
    // the selection once and starts no drag, so it takes neither the capture nor the timer.
    if (m_bDragging && !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL)) {
        SetCapture();
        m_nScrollTimer = SetTimer(kTiReportScrollTimer, kTiReportScrollPeriod);
    } else {
        m_bDragging = FALSE;
    }
}

// Capture and timer are given up before the kit handles the release, and the drag fields are
// cleared after it, so code called from the kit's handler still sees the drag as it was. The timer
// id doubles as the running flag, hence the reset to 0.
void CTiReportControl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    if (m_nScrollTimer) {
        KillTimer(kTiReportScrollTimer);
        m_nScrollTimer = 0;
    }
    CXTPReportControl::OnLButtonUp(nFlags, point);
    m_bPrepareDrag = FALSE;
    m_bDragging = FALSE;
    m_pLastDragItem = nullptr;
    m_pLastDragColumn = nullptr;
}

void CTiReportControl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    m_bClickConsumed = FALSE;
    Default();
    if (m_bClickConsumed) {
        m_bClickConsumed = FALSE;
        return;
    }
    if (IsHeaderVisible() && GetHeaderRect().PtInRect(point)) {
        GetReportHeader()->OnLButtonDblClk(point);
        return;
    }
    CXTPReportRow* row = HitTest(point);
    if (!row) {
        // A double click outside the rows is still reported, with null row, item and column and
        // the point as the only detail.
        CPoint at = point;
        SendMessageToParent(nullptr, nullptr, nullptr, NM_DBLCLK, &at);
        return;
    }
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = row->HitTest(point, nullptr, &column);
    if (m_nReportType == TIR_CONTROL_READONLYLIST) {
        // The owner gets the column's position in the column list. A double click that hits no
        // column is reported as 0, the same value as the first column.
        SendOwnerMessage(kTiReportOwnerDblClick, column ? GetColumns()->IndexOf(column) : 0);
        // Windows delivers the second press of a quick pair as a double click instead of a
        // button-down message. Replaying it as a press lets two fast clicks on the check image
        // toggle it twice.
        if (IsCheckImageHit(row, point))
            OnLButtonDown(nFlags, point);
        return;
    }
    // The flag decides what the arrows do in the editor this may open: TRUE lets them leave the
    // cell, FALSE leaves them to the editor. Cells with text, and number cells, get FALSE; an
    // empty text cell gets TRUE. A null item fails both casts and also gets TRUE. It is set before
    // OnDblClick so that an edit started there finds it.
    const bool filledText = dynamic_cast<CXTPReportRecordItemText*>(item) && !item->GetCaption(nullptr).IsEmpty();
    const bool number = dynamic_cast<CXTPReportRecordItemNumber*>(item) != nullptr;
    m_bTypingEdit = !filledText && !number;
    row->OnDblClick(point);
}

void CTiReportControl::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_bClickConsumed = FALSE;
    // Lists hand the whole press to the kit, without the Default and consumed-flag steps that the
    // grid goes through.
    if (m_nReportType != TIR_CONTROL_GRID) {
        CXTPReportControl::OnRButtonDown(nFlags, point);
        return;
    }
    Default();
    SetFocus();
    if (m_bClickConsumed) {
        m_bClickConsumed = FALSE;
        return;
    }
    if (IsHeaderVisible() && GetHeaderRect().PtInRect(point)) {
        CXTPReportColumn* column = GetReportHeader()->HitTest(point);
        // A press on a selected column keeps the selection for a menu.
        if (GetMouseMode() == xtpReportMouseNothing && column && IsSelectedColumn(column->GetIndex()) >= 0)
            return;
        SelectHeaderColumn(point);
        return;
    }
    CXTPReportRow* row = HitTest(point);
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = row ? row->HitTest(point, nullptr, &column) : nullptr;
    if (row && column && item) {
        XTP_REPORTRECORDITEM_CLICKARGS click = ti_report_input::ClickArgs(this, row, column, item, point);
        // A press inside the existing selection keeps it, so a context menu can act on all of it:
        // a selected cell in the scrolling columns, or a selected row in row mode in the fixed
        // ones. Elsewhere the pressed cell or row is selected first. No drag starts from this
        // button.
        if (GetColumns()->IndexOf(column) >= m_nFixedColumns || m_nFixedColumns == 0) {
            if (!item->IsItemSelected())
                SelectItems(&click);
        } else if (!(row->IsSelected() && m_bRowSelectMode && !m_bColumnSelectMode)) {
            m_bRowSelectMode = TRUE;
            m_bColumnSelectMode = FALSE;
            SelectItemsRow(&click);
        }
        RedrawControl();
    }
    m_bClickConsumed = FALSE;
}

// Used by the scroll timer with a point already moved inside the client area. Points above the
// header's lower edge extend the column selection. Cells are extended only outside a column drag
// and with the header's mouse mode idle. Unlike OnMouseMove, this may pass a null row to
// SelectItemsOnMove.
void CTiReportControl::DragSelectAt(CPoint point)
{
    if (GetHeaderRect().PtInRect(point) || point.y < GetHeaderRect().bottom)
        SelectColumnsOnMove(point);
    if (GetMouseMode() == xtpReportMouseNothing && m_pLastDragColumn == nullptr)
        SelectItemsOnMove(HitTest(point), point);
}

void CTiReportControl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nReportType != TIR_CONTROL_GRID) {
        CXTPReportControl::OnMouseMove(nFlags, point);
        return;
    }
    Default();
    // Holding Shift or Ctrl pauses a drag without ending it: m_bDragging stays set, so neither the
    // column selection nor the header gets the move, and releasing the key resumes the drag.
    const bool dragging = m_bDragging && !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL);
    if (dragging && m_pLastDragColumn)
        SelectColumnsOnMove(point);
    else if (!m_bDragging)
        GetReportHeader()->OnMouseMove(nFlags, point);
    if (GetMouseMode() != xtpReportMouseNothing && !dragging)
        return;
    CXTPReportRow* row = HitTest(point);
    if (row && dragging && !m_pLastDragColumn)
        SelectItemsOnMove(row, point);
    // Null when the mouse is over no row, so a row the mouse has left is not kept.
    m_pMouseRow = row;
}

void CTiReportControl::OnTimer(UINT_PTR nIDEvent)
{
    Default();
    if (nIDEvent != kTiReportScrollTimer)
        return;
    // The cursor is polled because a mouse held still outside the window sends no further moves,
    // yet the scrolling has to go on. Other timer ids have had only the default handling by this
    // point.
    POINT cursor{};
    if (!GetCursorPos(&cursor))
        return;
    ScreenToClient(&cursor);
    CRect client;
    GetClientRect(&client);
    CPoint at(cursor);
    const auto dragSelect = [&] {
        if (m_nReportType == TIR_CONTROL_GRID && m_bDragging)
            DragSelectAt(at);
    };
    // Scrolling comes before the selection, so the hit test finds the row just brought into view.
    // The point is then pulled inside: with a client area 300 high and the cursor at y 320, the
    // grid scrolls one line down and selects at y 297. Upwards, it selects just below the header.
    if (cursor.y >= client.bottom || cursor.y < client.top) {
        const bool down = cursor.y >= client.bottom;
        SendMessage(WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
        at.y = down ? client.bottom - 3 : GetHeaderRect().Height() + 1;
        at.x = std::clamp(static_cast<int>(cursor.x), static_cast<int>(client.left), static_cast<int>(client.right) - 1);
        dragSelect();
    }
    // Both blocks run when the cursor is past a corner. In a client area of 500 by 300 with fixed
    // columns 40 wide, a cursor at (-10, 320) selects first at (0, 297), then scrolls left and
    // selects at (41, 299). Adding the fixed width aims at the first scrolling column instead of
    // the fixed one.
    if (cursor.x >= client.right || cursor.x < client.left) {
        const bool right = cursor.x >= client.right;
        SendMessage(WM_HSCROLL, right ? SB_LINERIGHT : SB_LINELEFT, 0);
        at.x = right ? client.right - 1 : GetFixedColumnWidth() + 1;
        at.y = std::clamp(static_cast<int>(cursor.y), static_cast<int>(client.top), static_cast<int>(client.bottom) - 1);
        dragSelect();
    }
}

void CTiReportControl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The owner of a read-only list hears of the scroll before the content moves.
    SendOwnerMessage(kTiReportOwnerScroll, 0);
    CXTPReportControl::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CTiReportControl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    SendOwnerMessage(kTiReportOwnerScroll, 0);
    CXTPReportControl::OnVScroll(nSBCode, nPos, pScrollBar);
}

// ---- keys ----

BOOL CTiReportControl::OnPreviewKeyDown(UINT& rnChar, UINT nRepCnt, UINT nFlags)
{
    // FALSE means the key is used up, and PreTranslateMessage then stops the message. In an edit
    // begun by typing, an arrow closes the editor and moves to the neighbouring cell; in any other
    // edit the key goes on to the kit. The editor is closed before the selection moves.
    if (m_nReportType == TIR_CONTROL_GRID && m_bTypingEdit && ti_report_input::IsArrow(rnChar)) {
        EditItem(nullptr);
        m_bTypingEdit = FALSE;
        switch (rnChar) {
        case VK_LEFT: SelectItemMoveLeft(); break;
        case VK_UP: SelectItemMoveUp(); break;
        case VK_RIGHT: SelectItemMoveRight(); break;
        default: SelectItemMoveDown(); break;
        }
        return FALSE;
    }
    if (m_nReportType == TIR_CONTROL_GRID && m_bCopyAndPaste && rnChar == VK_TAB) {
        EditItem(nullptr);
        SelectItemMoveNext(IsKeyDown(VK_SHIFT));
        m_bTypingEdit = FALSE;
        return FALSE;
    }
    return CXTPReportControl::OnPreviewKeyDown(rnChar, nRepCnt, nFlags);
}

void CTiReportControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const BOOL shift = IsKeyDown(VK_SHIFT);
    const BOOL ctrl = IsKeyDown(VK_CONTROL);
    if (m_nReportType != TIR_CONTROL_GRID) {
        const tig_header_info_* first = GetHeaderInfo(0);
        // Space needs a described first column of the check type, whereas IsCheckImageHit also
        // accepts an undescribed one. The key notification is sent by hand because this path
        // returns without the kit's OnKeyDown. The -1 stands in place of the explicit check state
        // that a mouse press passes.
        if (m_nReportType == TIR_CONTROL_READONLYLIST && nChar == VK_SPACE && first && first->type == TIG_CELL_TEXT2) {
            XTP_NM_REPORTKEY record{};
            record.nVKey = nChar;
            record.uFlags = nFlags;
            SendNotifyMessage(XTP_NM_REPORT_KEYDOWN, &record.hdr);
            SetMultiCheckItem(-1);
            RedrawControl();
            return;
        }
        CXTPReportControl::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    XTP_NM_REPORTKEY record{};
    record.nVKey = nChar;
    record.uFlags = nFlags;
    SendNotifyMessage(XTP_NM_REPORT_KEYDOWN, &record.hdr);
    // The notification's handler can destroy the window or empty the report, so both are tested
    // after it. The cases below rely on at least one row: with 5 rows, Ctrl+A selects from index 0
    // to 4.
    if (!IsWindow() || GetRows()->GetCount() == 0)
        return;
    switch (nChar) {
    case VK_TAB:
        SelectItemMoveNext(shift);
        m_bTypingEdit = FALSE;
        EditItem(nullptr);
        break;
    case VK_RETURN:
    case VK_SPACE:
    case VK_F2:
        // With the flag off, the arrows stay with the editor this opens instead of leaving the
        // cell.
        m_bTypingEdit = FALSE;
        BeginEdit();
        break;
    case VK_ESCAPE: GetReportHeader()->CancelMouseMode(); break;
    case VK_PRIOR: GetNavigator()->MovePageUp(shift, FALSE); break;
    case VK_NEXT: GetNavigator()->MovePageDown(shift, FALSE); break;
    case VK_HOME: GetNavigator()->MoveFirstRow(shift, FALSE); break;
    case VK_END: GetNavigator()->MoveLastRow(shift, FALSE); break;
    case VK_LEFT: SelectItemMoveLeft(); break;
    case VK_RIGHT: SelectItemMoveRight(); break;
    case VK_UP: SelectItemMoveUp(); break;
    case VK_DOWN: SelectItemMoveDown(); break;
    case 'C':
    case 'V':
        // The frame's accelerators send these as commands; a control
        // without such a frame takes the keys itself.
        if (ctrl && !shift && m_bCopyAndPaste)
            nChar == 'C' ? OnEditCopy() : OnEditPaste();
        break;
    case 'A':
        if (ctrl && !shift && IsSelectionEnabled() && IsMultipleSelection()) {
            SelectRows(GetRows()->GetAt(0), GetRows()->GetAt(GetRows()->GetCount() - 1));
            RedrawControl();
        }
        break;
    case VK_ADD:
    case VK_SUBTRACT: {
        const bool expand = nChar == VK_ADD;
        CXTPReportRow* focused = GetFocusedRow();
        // Ctrl applies to the whole tree; without it only the focused row changes, and only if it
        // has children and is not already in the wanted state.
        if (ctrl)
            expand ? ExpandAll() : CollapseAll();
        else if (focused && focused->HasChildren() && focused->IsExpanded() != expand)
            focused->SetExpanded(expand);
        break;
    }
    case VK_F5: Recalc(shift); break;
    default: break;
    }
}

void CTiReportControl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_nReportType != TIR_CONTROL_GRID) {
        CXTPReportControl::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    XTP_NM_REPORTCHAR record{};
    record.ch = nChar;
    SendNotifyMessage(XTP_NM_REPORT_CHAR, &record.hdr);
    // The window is tested again because the notification's handler may have destroyed it. Enter,
    // Space and Tab were already acted on in OnKeyDown, and their characters follow as separate
    // messages; without this test they could also be typed into the cell.
    if (!IsWindow() || nChar == VK_RETURN || nChar == VK_ESCAPE || nChar == u' ' || nChar == VK_TAB)
        return;
    // The anchor holds a record number and an item index, not a visible row or column position, so
    // the row is looked up through its record. A missing row, record or item gives a null item and
    // ends the call below.
    CXTPReportRow* row = RowOfRecord(m_nAnchorRow);
    CXTPReportColumn* column = GetColumns()->Find(m_nAnchorColumn);
    CXTPReportRecordItem* item = row && row->GetRecord() ? row->GetRecord()->GetItem(m_nAnchorColumn) : nullptr;
    if (!item || !column || !item->IsEditable() || !IsAllowEdit() || !item->GetEditOptions(column)->m_bAllowEdit)
        return;
    SetFocusedColumn(column);
    XTP_REPORTRECORDITEM_ARGS args(this, row, column);
    args.pItem = item;
    if (item->OnChar(&args, nChar)) {
        // Set only once the item has accepted the character, so that the next arrow or Tab leaves
        // the cell. A refused character gets the default handling and sends no notification.
        m_bTypingEdit = TRUE;
        SendMessageToParent(row, item, column, XTP_NM_REPORT_EDITBYCHAR, nullptr);
        return;
    }
    Default();
}

BOOL CTiReportControl::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg)
        return FALSE;
    const UINT message = pMsg->message;
    // While the report is being filled, mouse moves, button presses, the wheel and context menu
    // requests are swallowed, so no handler works on half-built rows.
    if (m_bPopulating && ((message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP) || message == WM_MOUSEWHEEL ||
                          message == WM_CONTEXTMENU))
        return TRUE;
    // Child windows count too, because keys typed into the in-place editor are addressed to that
    // window and not to the control.
    const bool ours = pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd);
    if (message == WM_CHAR && ours) {
        // SetImmString has already put the composed text into the editor, so the characters that
        // follow for the same text are dropped; otherwise it would appear twice.
        if (SkipImmMessage())
            return TRUE;
        // Sent straight to the editor, so that no later pre-translation step can take the slash as
        // a shortcut.
        if (pMsg->wParam == u'/' && IsEditWnd(pMsg->hwnd)) {
            ::SendMessageW(pMsg->hwnd, WM_CHAR, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    if (message == WM_KEYDOWN && ours) {
        // The typing flag would end here outside edit mode; this control is
        // always in it.
        if (m_nReportType == TIR_CONTROL_GRID && m_bTypingEdit && !IsEditMode())
            m_bTypingEdit = FALSE;
        // The preview takes the key by reference and may replace it, so the result is written back
        // to the message. The call then goes to CWnd, past the kit's own pre-translation, since
        // the preview step has been done here.
        UINT key = static_cast<UINT>(pMsg->wParam);
        if (!OnPreviewKeyDown(key, LOWORD(pMsg->lParam), HIWORD(pMsg->lParam)))
            return TRUE;
        pMsg->wParam = key;
        return CWnd::PreTranslateMessage(pMsg);
    }
    return CXTPReportControl::PreTranslateMessage(pMsg);
}

LRESULT CTiReportControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The IME's messages are sent, so they are seen here rather than in the
    // pump's pre-translation.
    if (message == WM_IME_ENDCOMPOSITION) {
        CString text;
        // The count is in UTF-16 units, one per expected WM_CHAR: a result of three units makes
        // the next three characters be skipped. If nothing was placed in a cell the count is 0,
        // and the characters take the normal typing path.
        if (GetImmCompositionString(m_hWnd, text) && !text.IsEmpty() && SetImmString(text))
            m_nImeSkip = text.GetLength();
        else
            m_nImeSkip = 0;
    }
    return CXTPReportControl::WindowProc(message, wParam, lParam);
}

// ---- IME ----

BOOL CTiReportControl::GetImmCompositionString(HWND hWnd, CString& text)
{
    HIMC context = ImmGetContext(hWnd);
    if (!context)
        return FALSE;
    // The first call only asks for the size in bytes, so 6 bytes mean 3 units. Error results are
    // negative and are raised to 0, which leaves the text empty. TRUE therefore means only that a
    // context existed, and the caller has to test for empty text. The context must be released
    // once obtained.
    const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    std::u16string units(static_cast<size_t>(std::max<LONG>(bytes, 0)) / sizeof(char16_t), u'\0');
    if (!units.empty())
        ImmGetCompositionStringW(context, GCS_RESULTSTR, units.data(), static_cast<DWORD>(units.size() * 2));
    ImmReleaseContext(hWnd, context);
    text = CString(units.c_str());
    return TRUE;
}

// Works on the anchor cell, and only if its type is TIG_CELL_TEXT and it may be edited. FALSE
// leaves the composed characters to arrive as ordinary typing.
BOOL CTiReportControl::SetImmString(const CString& text)
{
    const tig_header_info_* info = GetHeaderInfo(m_nAnchorColumn);
    if (m_nAnchorRow < 0 || m_nAnchorColumn < 0 || !info || info->type != TIG_CELL_TEXT)
        return FALSE;
    CXTPReportRow* row = RowOfRecord(m_nAnchorRow);
    CXTPReportColumn* column = GetColumns()->Find(m_nAnchorColumn);
    CXTPReportRecordItem* item = row && row->GetRecord() ? row->GetRecord()->GetItem(m_nAnchorColumn) : nullptr;
    if (!item || !item->IsEditable() || !IsAllowEdit())
        return FALSE;
    const bool editable = column ? column->IsEditable() : item->GetEditOptions(nullptr)->m_bAllowEdit;
    if (!editable)
        return FALSE;
    SetFocusedColumn(column);
    XTP_REPORTRECORDITEM_ARGS args(this, row, column);
    args.pItem = item;
    EditItem(&args);
    CXTPReportInplaceEdit* edit = GetInplaceEdit();
    // An edit request can be refused, so the text is written only if the editor is open on this
    // very item. It replaces what the editor showed, and the empty selection at its end lets
    // further typing append.
    if (edit->IsEditing() && edit->GetItem() == item) {
        edit->SetFocus();
        edit->SetWindowText(text.GetString());
        edit->SetSel(text.GetLength(), -1);
        edit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
    return TRUE;
}

BOOL CTiReportControl::SkipImmMessage()
{
    if (m_nImeSkip <= 0)
        return FALSE;
    --m_nImeSkip;
    return TRUE;
}
