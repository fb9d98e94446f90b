// The mini toolbar: a popup bar in a row, tracked alone or with a popup.
#include "lumuikit/commandbars/CXTPMiniToolBar.h"

#include "XTPPopupTracker_p.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/window/CPaintDC.h"

// Shows a popup bar as a single row just above a point. TrackMiniBar is TrackPopupMenu without a
// second bar, and both run on one popup tracker, which holds the mini bar and any popup under it.
// The chosen command is sent from here once tracking is over.
LUM_IMPLEMENT_DYNCREATE(CXTPMiniToolBar, CXTPPopupBar)

namespace {

// The gap between the mini bar and the popup (or point) under it.
constexpr int kMiniBarGap = 4;

}  // namespace

CXTPMiniToolBar::CXTPMiniToolBar() = default;
CXTPMiniToolBar::~CXTPMiniToolBar() = default;

CXTPMiniToolBar* CXTPMiniToolBar::CreateMiniToolBar(LPCWSTR lpszTitle, CXTPCommandBars* pCommandBars, UINT nID)
{
    auto* bar = new CXTPMiniToolBar;
    bar->SetTitle(lpszTitle);
    bar->SetBarID(nID);
    bar->SetCommandBars(pCommandBars);
    return bar;
}

CSize CXTPMiniToolBar::CalcDockingLayout(int nLength, DWORD)
{
    CClientDC dc(GetSafeHwnd() ? this : nullptr);
    CSize size = LayoutControls(&dc, TRUE, nLength);
    if (m_nFixedWidth > size.cx)
        size.cx = m_nFixedWidth;
    return size;
}

UINT CXTPMiniToolBar::TrackMiniBar(UINT nFlags, int x, int y, CWnd* pOwner)
{
    return TrackPopupMenu(nullptr, nFlags, x, y, pOwner);
}

UINT CXTPMiniToolBar::TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y, CWnd* pOwner)
{
    if (!pOwner && GetCommandBars())
        pOwner = GetCommandBars()->GetSite();
    if (!pOwner || !::IsWindow(pOwner->GetSafeHwnd()))
        return 0;
    const HWND owner = pOwner->GetSafeHwnd();
    // Measured before opening because the height decides the top edge: for y = 300 and a height of
    // 26 it is 300 - 26 - 4 = 270.
    const CSize size = CalcDockingLayout(0, CBRS_ORIENT_HORZ);
    UINT command = 0;
    {
        // The tracker is given TPM_RETURNCMD in every case; the caller's own flags decide below
        // whether the command is sent.
        XTPPopupTracker tracker(owner, nFlags | TPM_RETURNCMD, nullptr);
        if (!tracker.OpenAt(this, CPoint(x, y - size.cy - kMiniBarGap), nullptr))
            return 0;
        if (pPopup && !tracker.OpenAt(pPopup, CPoint(x, y), nullptr))
            return 0;
        command = tracker.Run();
    }
    // The owner is tested again because it may have been destroyed during tracking.
    if (command != 0 && !(nFlags & TPM_RETURNCMD) && ::IsWindow(owner))
        ::SendMessageW(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    return command;
}
