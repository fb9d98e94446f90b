// Control bars: docking in the frame's layout and the idle update.
#include "lummfc/frame/CControlBar.h"

#include "lummfc/frame/CFrameWnd.h"

// Lays out docked bars by passing one shrinking rectangle from child to child.
// CWnd::RepositionBars sends WM_SIZEPARENT to the children in an id range, and each visible docked
// bar cuts its strip from the rectangle and queues its own move in the shared hDWP batch. Child
// order therefore decides which bar gets the outer strip. What remains goes to the left-over child
// or, in a query, back to the caller. Separately, WM_IDLEUPDATECMDUI makes a visible bar refresh
// its items against a frame.
LUM_IMPLEMENT_DYNAMIC(CControlBar, CWnd)

LUM_BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    LUM_ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    LUM_ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
LUM_END_MESSAGE_MAP()

CControlBar::CControlBar() = default;
CControlBar::~CControlBar() = default;

void CControlBar::PostNcDestroy()
{
    // Bars are usually members of their frame: the frame deletes them.
}

BOOL CControlBar::CreateBar(DWORD dwStyle, CWnd* pParentWnd, UINT nID, const RECT& rect)
{
    // The two kinds of style are split here because their bits overlap: CBRS_GRIPPER has the value
    // of WS_DLGFRAME and would give the window a frame. Only WS_VISIBLE is passed on from the
    // caller's window bits.
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD windowStyle = WS_CHILD | (dwStyle & WS_VISIBLE) | WS_CLIPSIBLINGS;
    return CreateEx(0, nullptr, nullptr, windowStyle, rect, pParentWnd, nID);
}

// Replaces all the CBRS_ bits, so a caller adding one must pass the present ones too.
// CBRS_TOOLTIPS alone would drop the alignment, and the bar would lose its strip.
void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return GetParentFrame();
}

// With a default size of 200 by 28, a stretched horizontal bar answers 32767 by 28. OnSizeParent
// uses only the depth, here 28, and takes the length from the free rectangle.
CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = m_sizeDefault;
    if (bStretch) {
        // The whole length of the side: the frame's layout cuts it.
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // The bar's own visibility: a frame laid out while still hidden gives
    // its bars their strips all the same.
    if (!layout || !(GetStyle() & WS_VISIBLE))
        return 0;
    RECT& free = layout->rect;
    const bool horz = IsHorizontal();
    const CSize size = CalcFixedLayout(layout->bStretch, horz);
    // Negative room counts as zero, so a bar in a crowded frame gets an empty strip, not an
    // inverted one.
    const int freeWidth = free.right - free.left > 0 ? free.right - free.left : 0;
    const int freeHeight = free.bottom - free.top > 0 ? free.bottom - free.top : 0;
    RECT bar = free;
    // From a free area of 0,0,800,600 a top bar 30 deep takes 0,0,800,30 and leaves 0,30,800,600;
    // a left bar asked next starts below it. If several sides are set, the first one tested wins.
    if (m_dwStyle & CBRS_ALIGN_TOP) {
        const int depth = size.cy < freeHeight ? size.cy : freeHeight;
        bar.bottom = bar.top + depth;
        free.top += depth;
    } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        const int depth = size.cy < freeHeight ? size.cy : freeHeight;
        bar.top = bar.bottom - depth;
        free.bottom -= depth;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        const int depth = size.cx < freeWidth ? size.cx : freeWidth;
        bar.right = bar.left + depth;
        free.left += depth;
    } else if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        const int depth = size.cx < freeWidth ? size.cx : freeWidth;
        bar.left = bar.right - depth;
        free.right -= depth;
    } else {
        // A bar docked nowhere floats and takes nothing.
        return 0;
    }
    layout->sizeTotal.cx += bar.right - bar.left;
    layout->sizeTotal.cy += bar.bottom - bar.top;
    // The handle is null in a query, so the strip is cut but nothing moves. DeferWindowPos may
    // return a different handle, or null on failure, so the result must be stored for the next
    // child.
    if (layout->hDWP)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, m_hWnd, nullptr, bar.left, bar.top, bar.right - bar.left,
                                        bar.bottom - bar.top, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // This also needs visible parents, unlike the style test in OnSizeParent.
    if (!IsWindowVisible())
        return 0;
    // An owner that is not a frame cannot be the target, so the docking frame stands in for it.
    CFrameWnd* target = GetOwner() ? LUM_DYNAMIC_DOWNCAST(CFrameWnd, GetOwner()) : nullptr;
    if (!target)
        target = GetDockingFrame();
    if (target)
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

// ---- the layout of a window's bars ----

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout{};
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    layout.bStretch = bStretch;
    const bool query = (nFlag & reposQuery) != 0;
    // Counts all the children, an upper bound on the moves queued, as each child is moved at most
    // once.
    int children = 0;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ++children;
    layout.hDWP = query ? nullptr : ::BeginDeferWindowPos(children);
    HWND leftOver = nullptr;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const UINT id = static_cast<UINT>(::GetWindowLongW(child, GWL_ID));
        // Tested before the range, so the left-over child is never asked for a strip even when its
        // id lies inside the range.
        if (id == nIDLeftOver)
            leftOver = child;
        else if (id >= nIDFirst && id <= nIDLast)
            ::SendMessageW(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    // A query returns before reposExtra is looked at, so lpRectParam is purely output here.
    if (query) {
        if (lpRectParam)
            *lpRectParam = layout.rect;
        return;
    }
    RECT rest = layout.rect;
    // Here lpRectParam holds four margins, not a rectangle: 2,2,2,2 turns 0,30,800,600 into
    // 2,32,798,598.
    if ((nFlag & reposExtra) && lpRectParam) {
        rest.left += lpRectParam->left;
        rest.top += lpRectParam->top;
        rest.right -= lpRectParam->right;
        rest.bottom -= lpRectParam->bottom;
    }
    if (leftOver && layout.hDWP)
        layout.hDWP = ::DeferWindowPos(layout.hDWP, leftOver, nullptr, rest.left, rest.top,
                                       rest.right > rest.left ? rest.right - rest.left : 0,
                                       rest.bottom > rest.top ? rest.bottom - rest.top : 0,
                                       SWP_NOZORDER | SWP_NOACTIVATE);
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}
