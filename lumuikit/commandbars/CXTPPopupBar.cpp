// Popup bars: their caption-less popup window, its placement on the work
// area, and the entry to tracking (the loop is XTPPopupTracker.cpp).
#include "lumuikit/commandbars/CXTPPopupBar.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "XTPPopupTracker_p.h"
#include "platform/window/Monitor.h"

#include <algorithm>

// Gives a popup bar its window, places it on the screen and connects it to the popup tracker.
// TrackPopup creates a tracker, opens the bar through it and runs its loop until a choice or a
// cancel, whereas the Popup overload taking a point only shows the bar. While a tracker is
// current, executing a control or leaving tracking mode is passed on to it if it lists this bar as
// open.
LUM_IMPLEMENT_DYNCREATE(CXTPPopupBar, CXTPCommandBar)

LUM_BEGIN_MESSAGE_MAP(CXTPPopupBar, CXTPCommandBar)
    LUM_ON_WM_MOUSEACTIVATE()
LUM_END_MESSAGE_MAP()

CXTPPopupBar::CXTPPopupBar()
{
    m_barType = xtpBarTypePopup;
    m_barPosition = xtpBarPopup;
    m_bShowGripper = FALSE;
}

CXTPPopupBar::~CXTPPopupBar() = default;

CXTPPopupBar* CXTPPopupBar::CreatePopupBar(CXTPCommandBars* pCommandBars)
{
    auto* bar = new CXTPPopupBar;
    bar->SetCommandBars(pCommandBars);
    return bar;
}

BOOL CXTPPopupBar::EnsureWindow(CWnd* pOwner)
{
    if (m_hWnd)
        return TRUE;
    // The window is owned by the top-level window above pOwner, so a child control may be passed
    // in. The 1 by 1 size is a placeholder until PlaceAt sets the real one.
    HWND root = pOwner && pOwner->GetSafeHwnd() ? ::GetAncestor(pOwner->GetSafeHwnd(), GA_ROOT) : nullptr;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, nullptr, u"", WS_POPUP, 0, 0, 1, 1, root,
                    nullptr);
}

namespace {

RECT WorkAreaAt(POINT pt)
{
    // The monitor containing the point wins. A point on no monitor falls back to the primary one,
    // or to the first listed if none is marked primary.
    const std::vector<plat::MonitorDesc> monitors = plat::DisplayMonitors();
    RECT work = monitors.front().work;
    for (const plat::MonitorDesc& monitor : monitors) {
        if (monitor.primary)
            work = monitor.work;
    }
    for (const plat::MonitorDesc& monitor : monitors) {
        if (pt.x >= monitor.monitor.left && pt.x < monitor.monitor.right && pt.y >= monitor.monitor.top &&
            pt.y < monitor.monitor.bottom)
            return monitor.work;
    }
    return work;
}

}  // namespace

void CXTPPopupBar::PlaceAt(CPoint pt, LPCRECT rcExclude, BOOL bBeside)
{
    CSize size = CalcDockingLayout(0, CBRS_ORIENT_VERT);
    size.cx = std::max<int>(size.cx, m_nFixedWidth);
    const RECT work = WorkAreaAt(pt);
    int x = pt.x, y = pt.y;
    // With a work area ending at 1920, a bar 200 wide asked for at 1800 moves to 1720; beside a
    // parent popup whose left edge is 1600 it opens at 1400 instead.
    if (x + size.cx > work.right) {
        // Beside a parent popup it opens on the other side; else it moves in.
        x = bBeside && rcExclude ? rcExclude->left - size.cx : work.right - size.cx;
    }
    if (y + size.cy > work.bottom) {
        // A drop-down flips above the excluded rectangle so as not to cover it, while a cascade
        // slides up until it fits.
        y = !bBeside && rcExclude ? rcExclude->top - size.cy : work.bottom - size.cy;
    }
    // These come last, so a bar larger than the work area keeps its top left corner in view and
    // runs over at the right or bottom.
    x = std::max<int>(x, work.left);
    y = std::max<int>(y, work.top);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE);
    // The layout runs again for the width the window got.
    m_sizeDefault.cx = size.cx - 4;
    OnRecalcLayout();
}

BOOL CXTPPopupBar::Popup(int x, int y, LPCRECT rcExclude)
{
    CWnd* owner = GetOwner();
    if (!EnsureWindow(owner))
        return FALSE;
    PlaceAt(CPoint(x, y), rcExclude, FALSE);
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
    return TRUE;
}

BOOL CXTPPopupBar::Popup(CXTPControlPopup* pControlPopup, BOOL bSelectFirst)
{
    // A cascade can open only within a running tracker; without one the call fails.
    if (XTPPopupTracker* tracker = XTPPopupTracker::Current())
        return tracker->OpenFrom(pControlPopup, bSelectFirst);
    return FALSE;
}

UINT CXTPPopupBar::TrackPopup(UINT nFlags, int x, int y, CWnd* pOwner, LPCRECT rcExclude)
{
    if (!pOwner || !::IsWindow(pOwner->GetSafeHwnd()))
        return 0;
    if (XTPPopupTracker::Current() && !(nFlags & TPM_RECURSE)) {
        // One popup at a time: the open one ends first.
        XTPPopupTracker::Current()->Cancel();
    }
    XTPPopupTracker tracker(pOwner->GetSafeHwnd(), nFlags, nullptr);
    if (!tracker.OpenAt(this, CPoint(x, y), rcExclude))
        return 0;
    return tracker.Run();
}

BOOL CXTPPopupBar::IsPopupOpen() const
{
    return m_hWnd != nullptr && IsWindowVisible();
}

void CXTPPopupBar::ClosePopup()
{
    if (m_pOpenPopup)
        m_pOpenPopup->OnSetPopup(FALSE);
    m_bTracking = FALSE;
    m_nSelected = -1;
    if (m_hWnd) {
        // Capture is given up only if this window holds it, so another window's capture is left
        // alone.
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        ShowWindow(SW_HIDE);
    }
}

BOOL CXTPPopupBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard)
{
    CXTPCommandBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
    if (!bMode) {
        if (XTPPopupTracker* tracker = XTPPopupTracker::Current()) {
            // The tracker is told this bar's place in its open list. ClosePopup below runs in
            // either case, so a bar shown without a tracker is hidden too.
            for (size_t i = 0; i < tracker->m_open.size(); ++i) {
                if (tracker->m_open[i] == this) {
                    tracker->CloseFrom(i);
                    break;
                }
            }
        }
        ClosePopup();
    }
    return TRUE;
}

BOOL CXTPPopupBar::LoadMenu(CMenu* pMenu, BOOL bRemoveControls)
{
    return CXTPCommandBar::LoadMenu(pMenu, bRemoveControls);
}

void CXTPPopupBar::OnTrackLost()
{
    SetTrackingMode(FALSE);
}

CSize CXTPPopupBar::CalcDockingLayout(int nLength, DWORD dwMode)
{
    CSize size = CXTPCommandBar::CalcDockingLayout(nLength, dwMode);
    // An empty bar still gets a small visible area, at least 40 wide and 8 high.
    if (GetControlCount() == 0)
        size = CSize(std::max(m_nFixedWidth, 40), 8);
    return size;
}

void CXTPPopupBar::OnExecute(CXTPControl* pControl)
{
    if (XTPPopupTracker* tracker = XTPPopupTracker::Current()) {
        // Only a bar this tracker holds open reports its choice there; any other bar executes the
        // control the ordinary way.
        for (CXTPPopupBar* open : tracker->m_open) {
            if (open == this) {
                tracker->Choose(pControl);
                return;
            }
        }
    }
    CXTPCommandBar::OnExecute(pControl);
}

int CXTPPopupBar::OnMouseActivate(CWnd*, UINT, UINT)
{
    // A click must not take activation from the frame; the mouse message itself is still
    // delivered.
    return MA_NOACTIVATE;
}
