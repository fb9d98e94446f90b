// CTiSplitBar (CTiSplitBar.h).
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace {

// The static edge extended style, which the window layer does not draw.
constexpr DWORD kStaticEdge = 0x00020000;

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CTiSplitBar, CTiSplitBarBase)

LUM_BEGIN_MESSAGE_MAP(CTiSplitBar, CTiSplitBarBase)
    LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

BOOL CTiSplitBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int orientation)
{
    if (!CreateBar(dwStyle, rect, pParentWnd, nID, orientation))
        return FALSE;
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(kStaticEdge | WS_EX_CLIENTEDGE, 0);
    return TRUE;
}

// GetWindowRect gives screen coordinates, while MoveWindow on a child and the limits count in the
// parent's client area.
CRect CTiSplitBar::PlaceOf(CWnd* pane) const
{
    CRect place;
    pane->GetWindowRect(&place);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&place);
    return place;
}

// Sets the limits to the panes' outer edges, so SetPanesLimit has to come after this call or its
// limits are lost. With a pane missing, only the pointers are stored.
void CTiSplitBar::SetPanes(CWnd* first, CWnd* second)
{
    m_pFirst = first;
    m_pSecond = second;
    if (!first || !second)
        return;
    const CRect a = PlaceOf(first);
    const CRect b = PlaceOf(second);
    if (IsVertical()) {
        const int top = std::min(a.top, b.top);
        // The bar is laid 2 pixels over the first pane, and MovePanes then cuts both panes back to
        // it. A first pane ending at 200 gives a bar from 198 to 203; the first pane then ends at
        // 198 and the second starts at 203.
        MoveWindow(a.right - 2, top, kThickness, std::max(a.bottom, b.bottom) - top);
    } else {
        const int left = std::min(a.left, b.left);
        MoveWindow(left, a.bottom - 2, std::max(a.right, b.right) - left, kThickness);
    }
    GetWindowRect(&m_rcBar);
    MovePanes();
    const CRect movedA = PlaceOf(first);
    const CRect movedB = PlaceOf(second);
    m_nLower = IsVertical() ? movedA.left : movedA.top;
    m_nUpper = IsVertical() ? movedB.right : movedB.bottom;
    if (CWnd* parent = GetParent())
        parent->InvalidateRect(nullptr, FALSE);
}

void CTiSplitBar::SetPanesLimit(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    if (!m_pFirst || !m_pSecond)
        return;
    const CRect a = PlaceOf(m_pFirst);
    const CRect b = PlaceOf(m_pSecond);
    // With panes from 0 to 600 and limits 100 and 500, both margins are 100. When the second pane
    // later ends at 800, ResetPanesPos makes the limits 100 and 700.
    m_nLowerMargin = lower - (IsVertical() ? a.left : a.top);
    m_nUpperMargin = (IsVertical() ? b.right : b.bottom) - upper;
}

// Moves neither bar nor panes; it reads where the panes are now, so they must have their new
// places before the call.
void CTiSplitBar::ResetPanesPos()
{
    if (!m_pFirst || !m_pSecond)
        return;
    const CRect a = PlaceOf(m_pFirst);
    const CRect b = PlaceOf(m_pSecond);
    m_nLower = (IsVertical() ? a.left : a.top) + m_nLowerMargin;
    m_nUpper = (IsVertical() ? b.right : b.bottom) - m_nUpperMargin;
}

// Moves just the two edges that meet the bar; the outer edges stay. The bar must already be in its
// place.
void CTiSplitBar::MovePanes()
{
    if (!m_pFirst || !m_pSecond)
        return;
    const CRect bar = BarInParent();
    CRect a = PlaceOf(m_pFirst);
    CRect b = PlaceOf(m_pSecond);
    if (IsVertical()) {
        a.right = bar.left;
        b.left = bar.right;
    } else {
        a.bottom = bar.top;
        b.top = bar.bottom;
    }
    m_pFirst->MoveWindow(&a, TRUE);
    m_pSecond->MoveWindow(&b, TRUE);
    if (CWnd* parent = GetParent())
        parent->InvalidateRect(nullptr, TRUE);
}

void CTiSplitBar::OnDropped(const CRect& newRect)
{
    CWnd* parent = GetParent();
    // Drawing in the parent is held back until bar and panes have all moved. Switching it on again
    // repaints nothing by itself, hence the RedrawWindow with the children.
    if (parent)
        parent->SendMessage(WM_SETREDRAW, FALSE);
    MoveWindow(&newRect);
    ReleaseCapture();
    m_bDragging = FALSE;
    MovePanes();
    if (parent) {
        parent->SendMessage(WM_SETREDRAW, TRUE);
        parent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        parent->InvalidateRect(nullptr, TRUE);
    }
}

void CTiSplitBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kFill);
    CBrush frame(kFrame);
    dc.FrameRect(&client, &frame);
}
