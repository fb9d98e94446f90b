// CTiSplitBarMulti (CTiSplitBarMulti.h).
#include "lumdesignkit/controls/splitbar/CTiSplitBarMulti.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

LUM_IMPLEMENT_DYNAMIC(CTiSplitBarMulti, CTiSplitBarBase)

LUM_BEGIN_MESSAGE_MAP(CTiSplitBarMulti, CTiSplitBarBase)
    LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

BOOL CTiSplitBarMulti::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int orientation)
{
    return CreateBar(dwStyle, rect, pParentWnd, nID, orientation);
}

void CTiSplitBarMulti::AddTo(Side& side, CWnd* pane)
{
    for (CWnd*& slot : side)
        if (!slot) {
            slot = pane;
            return;
        }
}

int CTiSplitBarMulti::GetPaneCount(BOOL secondSide) const
{
    int count = 0;
    for (CWnd* pane : secondSide ? m_second : m_first)
        count += pane != nullptr;
    return count;
}

void CTiSplitBarMulti::MovePanes()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    const CRect bar = BarInParent();
    const int w = bar.Width();
    const int h = bar.Height();
    auto place = [parent](CWnd* pane) {
        CRect r;
        pane->GetWindowRect(&r);
        parent->ScreenToClient(&r);
        return r;
    };
    for (CWnd* pane : m_first) {
        if (!pane)
            break;
        CRect r = place(pane);
        if (IsVertical())
            r.right = bar.left + w / 2 - 1;
        else
            r.bottom = bar.top + h / 2 - 1;
        pane->MoveWindow(&r, TRUE);
    }
    for (CWnd* pane : m_second) {
        if (!pane)
            break;
        CRect r = place(pane);
        if (IsVertical())
            r.left = bar.right + w / 2 + 1;
        else
            r.top = bar.bottom + h / 2 + 1;
        pane->MoveWindow(&r, TRUE);
    }
}

void CTiSplitBarMulti::OnDropped(const CRect& newRect)
{
    MoveWindow(&newRect);
    UpdateWindow();
    ReleaseCapture();
    m_bDragging = FALSE;
    MovePanes();
}

void CTiSplitBarMulti::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&client, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}
