// Scrolling views: the bars' ranges from the document and window sizes,
// the scroll codes, and the window's contents moved with the position.
#include "lummfc/docview/CScrollView.h"

#include <algorithm>

LUM_IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

LUM_BEGIN_MESSAGE_MAP(CScrollView, CView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_HSCROLL()
    LUM_ON_WM_VSCROLL()
    LUM_ON_WM_MOUSEWHEEL()
LUM_END_MESSAGE_MAP()

namespace {

// The window's own bars, and the scroll codes, with the system's values.
constexpr int kSbHorz = 0;
constexpr int kSbVert = 1;
constexpr UINT kSbLineup = 0;
constexpr UINT kSbLinedown = 1;
constexpr UINT kSbPageup = 2;
constexpr UINT kSbPagedown = 3;
constexpr UINT kSbThumbposition = 4;
constexpr UINT kSbThumbtrack = 5;
constexpr UINT kSbTop = 6;
constexpr UINT kSbBottom = 7;
constexpr int kBars[2] = {kSbHorz, kSbVert};

}  // namespace

CScrollView::CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    // Other modes are measured in pixels as MM_TEXT is until the device
    // context maps them.
    m_nMapMode = nMapMode;
    m_totalLog = CSize(std::max(0, static_cast<int>(sizeTotal.cx)), std::max(0, static_cast<int>(sizeTotal.cy)));
    m_bPageDefault = sizePage.cx == 0 && sizePage.cy == 0;
    m_bLineDefault = sizeLine.cx == 0 && sizeLine.cy == 0;
    m_pageDev = sizePage;
    m_lineDev = sizeLine;
    UpdateBars();
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalLog;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::UpdateBars()
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    const int clientSize[2] = {client.Width(), client.Height()};
    const int total[2] = {m_totalLog.cx, m_totalLog.cy};
    if (m_bPageDefault)
        m_pageDev = CSize(clientSize[0], clientSize[1]);
    if (m_bLineDefault)
        m_lineDev = CSize(std::max(1, m_pageDev.cx / 10), std::max(1, m_pageDev.cy / 10));
    for (int i = 0; i < 2; ++i) {
        // The largest position shows the document's end at the window's.
        const int limit = std::max(0, total[i] - clientSize[i]);
        const int before = GetScrollPos(kBars[i]);
        SetScrollRange(kBars[i], 0, limit, FALSE);
        const int after = GetScrollPos(kBars[i]);
        if (after != before)
            ScrollWindow(i == 0 ? before - after : 0, i == 1 ? before - after : 0);
    }
}

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(GetScrollPos(kSbHorz), GetScrollPos(kSbVert));
}

void CScrollView::ScrollToPosition(POINT pt)
{
    const CPoint before = GetScrollPosition();
    SetScrollPos(kSbHorz, pt.x, FALSE);
    SetScrollPos(kSbVert, pt.y, FALSE);
    const CPoint after = GetScrollPosition();
    if (after.x != before.x || after.y != before.y)
        ScrollWindow(before.x - after.x, before.y - after.y);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const CPoint before = GetScrollPosition();
    const CPoint wanted(before.x + sizeScroll.cx, before.y + sizeScroll.cy);
    if (!bDoScroll) {
        int minPos = 0, maxPos = 0;
        GetScrollRange(kSbHorz, &minPos, &maxPos);
        const bool moveX = std::clamp(static_cast<int>(wanted.x), minPos, maxPos) != before.x;
        GetScrollRange(kSbVert, &minPos, &maxPos);
        return moveX || std::clamp(static_cast<int>(wanted.y), minPos, maxPos) != before.y;
    }
    ScrollToPosition(wanted);
    const CPoint after = GetScrollPosition();
    return after.x != before.x || after.y != before.y;
}

int CScrollView::ScrollTarget(int nBar, UINT nSBCode, UINT nPos) const
{
    const int current = GetScrollPos(nBar);
    const int line = nBar == kSbHorz ? m_lineDev.cx : m_lineDev.cy;
    const int page = nBar == kSbHorz ? m_pageDev.cx : m_pageDev.cy;
    int minPos = 0, maxPos = 0;
    GetScrollRange(nBar, &minPos, &maxPos);
    switch (nSBCode) {
    case kSbLineup: return current - line;
    case kSbLinedown: return current + line;
    case kSbPageup: return current - page;
    case kSbPagedown: return current + page;
    case kSbThumbtrack:
    case kSbThumbposition: return static_cast<int>(nPos);
    case kSbTop: return minPos;
    case kSbBottom: return maxPos;
    default: return current;
    }
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar)
        return CView::OnHScroll(nSBCode, nPos, pScrollBar);
    ScrollToPosition(CPoint(ScrollTarget(kSbHorz, nSBCode, nPos), GetScrollPos(kSbVert)));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar)
        return CView::OnVScroll(nSBCode, nPos, pScrollBar);
    ScrollToPosition(CPoint(GetScrollPos(kSbHorz), ScrollTarget(kSbVert, nSBCode, nPos)));
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Three lines a notch, as the system's default.
    const int lines = -zDelta * 3 / 120;
    return OnScrollBy(CSize(0, lines * m_lineDev.cy));
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}
