// CTiSplitBarBase (CTiSplitBarBase.h): creation, the cursor, the drag and
// the drop that both split bars share.
#include "lumdesignkit/controls/splitbar/CTiSplitBarBase.h"

#include "lummfc/gdi/CDC.h"
#include "lumuikit/resources/KitResources.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdlib>

LUM_IMPLEMENT_DYNAMIC(CTiSplitBarBase, CWnd)

LUM_BEGIN_MESSAGE_MAP(CTiSplitBarBase, CWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_NCHITTEST()
    LUM_ON_WM_SETCURSOR()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
LUM_END_MESSAGE_MAP()

LPARAM CTiSplitBarBase::MovedParam(BOOL vertical, int distance, BOOL forward)
{
    // Distance and direction travel apart, since the distance has no sign. A vertical bar moved 30
    // to the right gives low word 30, high word 1; a horizontal one moved 30 up gives low word 0,
    // high word 30.
    const WORD far = static_cast<WORD>(distance);
    const WORD way = forward ? 1 : 0;
    return vertical ? MAKELPARAM(far, way) : MAKELPARAM(way, far);
}

BOOL CTiSplitBarBase::CreateBar(DWORD style, const RECT& rect, CWnd* parent, UINT id, int orientation)
{
    // Must be set before CreateEx: WM_CREATE arrives during that call, and OnCreate already
    // chooses the limits by the orientation.
    m_nOrientation = orientation;
    return CreateEx(0, nullptr, u"", style | WS_CHILD, rect, parent, id);
}

int CTiSplitBarBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // m_rcBar is kept in screen coordinates, the limits in the parent's client coordinates.
    // OnLButtonUp has to bring the two together.
    GetWindowRect(&m_rcBar);
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Until the caller says otherwise the bar may go anywhere in its parent.
    if (CWnd* parent = GetParent()) {
        CRect client;
        parent->GetClientRect(&client);
        m_nLower = IsVertical() ? client.left : client.top;
        m_nUpper = IsVertical() ? client.right : client.bottom;
    }
    return 0;
}

LRESULT CTiSplitBarBase::OnNcHitTest(CPoint)
{
    // The whole window counts as client area, so presses and moves arrive as the client mouse
    // messages handled below.
    return HTCLIENT;
}

BOOL CTiSplitBarBase::IsCursorOverSplitter(const CPoint& screenPoint) const
{
    CRect bar;
    GetWindowRect(&bar);
    return bar.PtInRect(screenPoint);
}

BOOL CTiSplitBarBase::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    if (IsCursorOverSplitter(point)) {
        if (HCURSOR cursor = lumuikit::LoadKitCursor(IsVertical() ? XTP_IDC_VSPLITBAR : XTP_IDC_HSPLITBAR)) {
            ::SetCursor(cursor);
            // TRUE ends the handling; passed on, the message would let the default cursor replace
            // this one.
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

CRect CTiSplitBarBase::BarInParent() const
{
    CRect bar;
    GetWindowRect(&bar);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&bar);
    return bar;
}

// Draws the moving outline on the parent, as the bar's own window is too small for it. The outline
// follows the mouse without regard to the limits, which count only at the drop.
void CTiSplitBarBase::DrawDraggingBar(CPoint point, DRAGFLAG flag)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    ClientToScreen(&point);
    CRect drag = m_rcBar;
    if (IsVertical())
        drag.OffsetRect(point.x - drag.left, 0);
    else
        drag.OffsetRect(0, point.y - drag.top);
    parent->ScreenToClient(&drag);
    // The whole rectangle in the halftone pattern: the frame is as thick as
    // the rectangle is wide and high.
    CDC* dc = parent->GetDC();
    if (!dc)
        return;
    const CSize size(drag.Width(), drag.Height());
    const CSize lastSize(m_rcLast.Width(), m_rcLast.Height());
    // The start has no earlier outline to erase, a move erases the one in m_rcLast, and the end
    // draws that one once more. m_rcLast must therefore always hold what is on the screen.
    if (flag == DRAG_START)
        dc->DrawDragRect(&drag, size, nullptr, lastSize);
    else if (flag == DRAG_MOVE)
        dc->DrawDragRect(&drag, size, &m_rcLast, lastSize);
    else
        dc->DrawDragRect(&m_rcLast, lastSize, nullptr, lastSize);  // erased: drawn again by XOR
    parent->ReleaseDC(dc);
    m_rcLast = drag;
}

void CTiSplitBarBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    if (!IsCursorOverSplitter(screen)) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // The bar is only a few pixels thick, so without the capture the moves and the release would
    // soon go to other windows.
    SetCapture();
    m_bDragging = TRUE;
    // Read afresh, since the bar may have been moved since it was made; the drag and the drop both
    // measure from it.
    GetWindowRect(&m_rcBar);
    DrawDraggingBar(point, DRAG_START);
}

void CTiSplitBarBase::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_LBUTTON) && m_bDragging)
        DrawDraggingBar(point, DRAG_MOVE);
    else
        CWnd::OnMouseMove(nFlags, point);
}

void CTiSplitBarBase::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        // The outline has to go before the windows move, while the parent still shows what it was
        // drawn over.
        DrawDraggingBar(point, DRAG_END);
        CWnd* parent = GetParent();
        CPoint screen = point;
        ClientToScreen(&screen);
        // The limit fills both coordinates because the orientation decides later which one is
        // used.
        CPoint lower(m_nLower, m_nLower);
        CPoint upper(m_nUpper, m_nUpper);
        if (parent) {
            parent->ClientToScreen(&lower);
            parent->ClientToScreen(&upper);
        }
        const bool vertical = IsVertical();
        int at = vertical ? screen.x : screen.y;
        // The limits hold the bar's left or top edge. With the parent at screen 1000 and limits
        // 100 and 500, a drop at 1650 becomes 1500; a bar that was at 1300 moves by 200. If the
        // limits cross, the upper one wins.
        at = std::max(at, vertical ? int(lower.x) : int(lower.y));
        at = std::min(at, vertical ? int(upper.x) : int(upper.y));
        const int old = vertical ? m_rcBar.left : m_rcBar.top;
        CRect moved = m_rcBar;
        if (vertical)
            moved.OffsetRect(at - old, 0);
        else
            moved.OffsetRect(0, at - old);
        if (parent)
            parent->ScreenToClient(&moved);
        m_rcBar.OffsetRect(vertical ? at - old : 0, vertical ? 0 : at - old);
        // The capture and m_bDragging are still set here. An override has to release the one and
        // clear the other, as CTiSplitBar does.
        OnDropped(moved);
        // Posted rather than sent, so the parent handles it after this method has returned and
        // with the panes in their new places.
        if (parent)
            parent->PostMessage(WM_SPLITBAR_MOVED, reinterpret_cast<WPARAM>(GetSafeHwnd()),
                                MovedParam(vertical, std::abs(at - old), at > old));
    }
    CWnd::OnLButtonUp(nFlags, point);
}
