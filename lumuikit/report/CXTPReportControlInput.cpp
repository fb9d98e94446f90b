// The report's input: mouse presses (header, tree buttons, check boxes,
// selection, editing), the keyboard (navigation, expansion, editing keys,
// the owner's preview of each key) and scrolling.
#include "lumuikit/report/CXTPReportControl.h"

#include <algorithm>
#include <cstdlib>

namespace report_input {

bool KeyHeld(int key)
{
    return (::GetKeyState(key) & 0x8000) != 0;
}

// The bar's 32-bit track position (the message's is 16 bits), else now.
int TrackPosition(CWnd* pWnd, int bar, int now)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    return pWnd->GetScrollInfo(bar, &info, SIF_TRACKPOS) ? info.nTrackPos : now;
}

}  // namespace report_input

UINT CXTPReportControl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CXTPReportControl::OnSetFocus(CWnd*)
{
    RedrawControl();
}

void CXTPReportControl::OnKillFocus(CWnd*)
{
    RedrawControl();
}

void CXTPReportControl::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd != this)
        m_pHeader->CancelMouseMode();
}

void CXTPReportControl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CloseEditors(TRUE);
    AdjustScrollBars();
    RedrawControl();
}

// ---- scrolling ----

void CXTPReportControl::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    const int page = GetReportAreaRows();
    int top = m_nTopRow;
    switch (nSBCode) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = m_rows.GetCount(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = report_input::TrackPosition(this, SB_VERT, top); break;
    default: return;
    }
    SetTopRow(top);
}

void CXTPReportControl::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    const int page = std::max(client.Width() - GetFixedColumnsWidth(), 1);
    int left = m_nLeftOffset;
    switch (nSBCode) {
    case SB_LINELEFT: left -= 20; break;
    case SB_LINERIGHT: left += 20; break;
    case SB_PAGELEFT: left -= page; break;
    case SB_PAGERIGHT: left += page; break;
    case SB_LEFT: left = 0; break;
    case SB_RIGHT: left = VisibleColumnsWidth(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: left = report_input::TrackPosition(this, SB_HORZ, left); break;
    default: return;
    }
    const int most = std::max(VisibleColumnsWidth() - GetFixedColumnsWidth() - page, 0);
    left = std::clamp(left, 0, most);
    if (left == m_nLeftOffset)
        return;
    CloseEditors(TRUE);
    m_nLeftOffset = left;
    SetScrollPos(SB_HORZ, left, TRUE);
    LayoutColumns();
    RedrawControl();
}

BOOL CXTPReportControl::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Three rows a notch, as the system's default.
    SetTopRow(m_nTopRow - zDelta / 120 * 3);
    return TRUE;
}

// ---- mouse ----

BOOL CXTPReportControl::IsTreeButtonHit(const CXTPReportRow* pRow, const CXTPReportColumn* pColumn,
                                        CPoint point) const
{
    if (!pRow || !pColumn || !pColumn->IsTreeColumn() || !pRow->HasChildren())
        return FALSE;
    const int indent = m_pPaintManager->m_nTreeIndent;
    const int left = pColumn->m_rcColumn.left + pRow->m_nDepth * indent;
    return point.x >= left && point.x < left + indent;
}

void CXTPReportControl::ToggleCheck(CXTPReportRow* pRow, CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    if (!pItem->IsEditable() || !m_bAllowEdit || (pColumn && !pColumn->IsEditable()))
        return;
    int state = pItem->GetCheckedState();
    state = pItem->IsTristate() ? (state + 1) % 3 : !state;
    pItem->SetCheckedState(state);
    RedrawControl();
    SendMessageToParent(pRow, pItem, pColumn, XTP_NM_REPORT_CHECKED, nullptr);
}

void CXTPReportControl::ToggleFocusedCheck(CXTPReportRow* pRow)
{
    if (!pRow->m_pRecord)
        return;
    // The focused cell's box, else the row's first.
    CXTPReportColumn* column = m_pFocusedColumn;
    for (int i = 0; !column && i < m_pColumns->GetCount(); ++i) {
        CXTPReportRecordItem* item = pRow->m_pRecord->GetItem(m_pColumns->GetAt(i));
        if (m_pColumns->GetAt(i)->IsVisible() && item && item->GetHasCheckbox())
            column = m_pColumns->GetAt(i);
    }
    CXTPReportRecordItem* item = pRow->m_pRecord->GetItem(column);
    if (item && item->GetHasCheckbox())
        ToggleCheck(pRow, column, item);
}

void CXTPReportControl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_bHeaderVisible && GetHeaderRect().PtInRect(point)) {
        CloseEditors(TRUE);
        m_pHeader->OnLButtonDown(point);
        return;
    }
    CXTPReportRow* row = HitTest(point);
    if (!row)
        return;
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = row->HitTest(point, nullptr, &column);
    if (IsTreeButtonHit(row, column, point)) {
        row->SetExpanded(!row->IsExpanded());
        return;
    }
    const bool wasFocused = m_pFocusedRow == row && (!m_bFocusSubItems || m_pFocusedColumn == column);
    m_bPrepareDrag = row->IsSelected();
    m_pointDrag = point;
    const BOOL shift = (nFlags & MK_SHIFT) != 0;
    const BOOL ctrl = (nFlags & MK_CONTROL) != 0;
    if (ctrl && m_bMultipleSelection) {
        if (SetFocusedRow(row, FALSE, TRUE)) {
            m_pSelectedRows->SetChanged(FALSE);
            m_pSelectedRows->Invert(row);
            if (!row->IsSelected() && m_pSelectedRows->GetCount() == 0)
                m_pSelectionAnchor = nullptr;
            else
                m_pSelectionAnchor = row;
            if (m_pSelectedRows->IsChanged())
                OnSelectionChanged();
        }
    } else {
        SetFocusedRow(row, shift, FALSE);
    }
    if (m_bFocusSubItems && column && item && item->IsFocusable())
        SetFocusedColumn(column);
    if (!item || !column)
        return;
    if (item->GetHasCheckbox() &&
        GetCheckboxRect(row, column, GetCellRect(row, column)).PtInRect(point)) {
        ToggleCheck(row, column, item);
        return;
    }
    XTP_REPORTRECORDITEM_CLICKARGS click;
    click.pControl = this;
    click.pRow = row;
    click.pColumn = column;
    click.pItem = item;
    click.rcItem = GetCellRect(row, column);
    click.ptClient = point;
    item->OnClick(&click);
    if (m_bAllowEdit && !shift && !ctrl && (m_bEditOnClick || wasFocused))
        EditItem(&click);
}

void CXTPReportControl::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bPrepareDrag = FALSE;
    m_pHeader->OnLButtonUp(nFlags, point);
}

void CXTPReportControl::OnBeginDrag(CPoint) {}

void CXTPReportControl::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_bHeaderVisible && GetHeaderRect().PtInRect(point)) {
        m_pHeader->OnLButtonDblClk(point);
        return;
    }
    CXTPReportRow* row = HitTest(point);
    CXTPReportColumn* column = nullptr;
    CXTPReportRecordItem* item = row ? row->HitTest(point, nullptr, &column) : nullptr;
    CPoint at = point;
    SendMessageToParent(row, item, column, NM_DBLCLK, &at);
    if (row && IsWindow())
        row->OnDblClick(point);
}

void CXTPReportControl::OnRButtonDown(UINT, CPoint point)
{
    SetFocus();
    CXTPReportRow* row = HitTest(point);
    // A right press inside the selection keeps it, for a context menu.
    if (row && !row->IsSelected())
        SetFocusedRow(row, FALSE, FALSE);
}

void CXTPReportControl::OnMouseMove(UINT nFlags, CPoint point)
{
    m_pHeader->OnMouseMove(nFlags, point);
    if (m_nMouseMode == xtpReportMouseNothing)
        if (CXTPReportRow* row = HitTest(point))
            row->OnMouseMove(nFlags, point);
    if (m_bPrepareDrag && (nFlags & MK_LBUTTON) &&
        (std::abs(point.x - m_pointDrag.x) > 3 || std::abs(point.y - m_pointDrag.y) >= 4)) {
        m_bPrepareDrag = FALSE;
        OnBeginDrag(m_pointDrag);
    }
}

// ---- keys ----

BOOL CXTPReportControl::OnPreviewKeyDown(UINT& rnChar, UINT nRepCnt, UINT nFlags)
{
    XTP_NM_REPORTPREVIEWKEYDOWN record{};
    record.nChar = rnChar;
    record.nRepCnt = nRepCnt;
    record.nFlags = nFlags;
    record.bCancel = FALSE;
    SendNotifyMessage(XTP_NM_REPORT_PREVIEWKEYDOWN, &record.hdr);
    rnChar = record.nChar;
    return !record.bCancel;
}

BOOL CXTPReportControl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        UINT key = static_cast<UINT>(pMsg->wParam);
        if (!OnPreviewKeyDown(key, LOWORD(pMsg->lParam), HIWORD(pMsg->lParam)))
            return TRUE;
        pMsg->wParam = key;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CXTPReportControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    XTP_NM_REPORTKEY record{};
    record.nVKey = nChar;
    record.uFlags = nFlags;
    SendNotifyMessage(XTP_NM_REPORT_KEYDOWN, &record.hdr);
    if (!IsWindow())
        return;
    const BOOL shift = report_input::KeyHeld(VK_SHIFT);
    const BOOL ctrl = report_input::KeyHeld(VK_CONTROL);
    CXTPReportRow* focused = m_pFocusedRow;
    switch (nChar) {
    case VK_UP: m_pNavigator->MoveUp(shift, ctrl); break;
    case VK_DOWN: m_pNavigator->MoveDown(shift, ctrl); break;
    case VK_PRIOR: m_pNavigator->MovePageUp(shift, ctrl); break;
    case VK_NEXT: m_pNavigator->MovePageDown(shift, ctrl); break;
    case VK_HOME: m_pNavigator->MoveFirstRow(shift, ctrl); break;
    case VK_END: m_pNavigator->MoveLastRow(shift, ctrl); break;
    case VK_LEFT:
        if (m_bFocusSubItems)
            m_pNavigator->MoveLeft(shift, ctrl);
        else if (focused && focused->HasChildren() && focused->IsExpanded())
            focused->SetExpanded(FALSE);
        else if (focused && focused->GetParentRow())
            SetFocusedRow(focused->GetParentRow(), FALSE, FALSE);
        break;
    case VK_RIGHT:
        if (m_bFocusSubItems)
            m_pNavigator->MoveRight(shift, ctrl);
        else if (focused && focused->HasChildren() && !focused->IsExpanded())
            focused->SetExpanded(TRUE);
        break;
    case VK_ADD:
        if (ctrl)
            ExpandAll();
        else if (focused && focused->HasChildren())
            focused->SetExpanded(TRUE);
        break;
    case VK_SUBTRACT:
        if (ctrl)
            CollapseAll();
        else if (focused && focused->HasChildren())
            focused->SetExpanded(FALSE);
        break;
    case VK_RETURN:
        if (focused && focused->HasChildren())
            focused->SetExpanded(!focused->IsExpanded());
        break;
    case VK_SPACE:
        if (focused && ctrl && m_bMultipleSelection) {
            m_pSelectedRows->Invert(focused);
            OnSelectionChanged();
        } else if (focused) {
            ToggleFocusedCheck(focused);
        }
        break;
    case VK_ESCAPE: m_pHeader->CancelMouseMode(); break;
    case VK_F2: m_pNavigator->BeginEdit(); break;
    case VK_F5: Recalc(shift); break;
    case 'A':
        if (ctrl && !shift && m_bMultipleSelection && m_bSelectionEnable && m_rows.GetCount() > 0) {
            SelectRows(m_rows.GetAt(0), m_rows.GetAt(m_rows.GetCount() - 1));
            OnSelectionChanged();
        }
        break;
    default: break;
    }
    (void)nRepCnt;
}

void CXTPReportControl::OnChar(UINT nChar, UINT, UINT)
{
    XTP_NM_REPORTCHAR record{};
    record.ch = nChar;
    SendNotifyMessage(XTP_NM_REPORT_CHAR, &record.hdr);
    if (IsWindow() && nChar == VK_TAB && m_bTabBetweenColumns && m_pFocusedRow && m_pFocusedRow->m_pRecord) {
        // The owner may rebuild the rows as the edit's value arrives: the
        // focused row is asked for again after it.
        EditItem(nullptr);
        CXTPReportRow* row = m_pFocusedRow;
        if (!IsWindow() || !row || !row->m_pRecord)
            return;
        const bool back = report_input::KeyHeld(VK_SHIFT);
        const int from = m_pFocusedColumn ? m_pColumns->IndexOf(m_pFocusedColumn) : back ? m_pColumns->GetCount() : -1;
        CXTPReportColumn* next = GetNextFocusableColumn(row, from, back ? -1 : 1);
        if (!next || row->m_nIndex < 0 || !SetFocusedColumn(next))
            return;
        CXTPReportRecordItem* item = row->m_pRecord->GetItem(next);
        if (m_bEditOnTab && m_bAllowEdit && item && item->IsEditable() && next->IsEditable()) {
            XTP_REPORTRECORDITEM_ARGS args(this, row, next);
            EditItem(&args);
        }
        return;
    }
    if (!IsWindow() || !m_pFocusedRow || !m_pFocusedRow->m_pRecord || nChar == VK_RETURN || nChar == VK_ESCAPE ||
        nChar == VK_TAB || nChar == u' ')
        return;
    // The focused cell, else the row's first cell that may be typed into.
    CXTPReportColumn* column = m_pFocusedColumn;
    for (int i = 0; !column && i < m_pColumns->GetCount(); ++i) {
        CXTPReportColumn* candidate = m_pColumns->GetAt(i);
        CXTPReportRecordItem* item = m_pFocusedRow->m_pRecord->GetItem(candidate);
        if (candidate->IsVisible() && candidate->IsEditable() && item && item->IsEditable() &&
            !item->GetHasCheckbox())
            column = candidate;
    }
    CXTPReportRecordItem* item = m_pFocusedRow->m_pRecord->GetItem(column);
    if (!item)
        return;
    XTP_REPORTRECORDITEM_ARGS args(this, m_pFocusedRow, column);
    item->OnChar(&args, nChar);
}
