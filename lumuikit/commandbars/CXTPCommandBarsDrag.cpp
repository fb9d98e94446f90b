// The customise drag of a control: a loop of its own that holds the mouse
// while the left button is down, as the popup tracker does for menus, and
// answers where the control was let go. The program that holds the bars in
// customise mode decides what a drop there means.
#include "lumuikit/commandbars/CXTPCommandBars.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "XTPPopupTracker_p.h"
#include "lummfc/frame/CFrameWnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsDragMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool IsOtherButtonDown(UINT message)
{
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

}  // namespace

CXTPCommandBar* CXTPCommandBars::CommandBarFromPoint(CPoint ptScreen) const
{
    for (HWND hWnd = ::WindowFromPoint(ptScreen); hWnd; hWnd = ::GetParent(hWnd)) {
        auto* bar = dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(hWnd));
        if (bar && bar->GetCommandBars() == this)
            return bar;
    }
    return nullptr;
}

CXTPCommandBars::CustomizeDropPlace CXTPCommandBars::TrackCustomizeDrag(CXTPControl* pControl, CPoint ptStart)
{
    CustomizeDropPlace place;
    place.bCancelled = TRUE;
    CXTPCommandBar* source = pControl ? pControl->GetParent() : nullptr;
    if (!source || !(::GetKeyState(VK_LBUTTON) & 0x8000))
        return place;
    // The capture goes to the site, which outlives the drop-downs that
    // close while the control is carried about.
    HWND hCapture = m_pFrame && m_pFrame->GetSafeHwnd() ? m_pFrame->GetSafeHwnd() : source->GetSafeHwnd();
    if (!hCapture)
        return place;
    const int dx = std::max(::GetSystemMetrics(SM_CXDRAG), 2);
    const int dy = std::max(::GetSystemMetrics(SM_CYDRAG), 2);
    pControl->InternalAddRef();
    ::SetCapture(hCapture);
    BOOL dragged = FALSE;
    for (;;) {
        if (::GetCapture() != hCapture)
            break;  // another window took the mouse: no drop
        MSG msg;
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got < 0)
            break;
        if (IsDragMouseMessage(msg.message)) {
            POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            if (msg.message < WM_NCMOUSEMOVE || msg.message > WM_NCMBUTTONDBLCLK)
                ::ClientToScreen(msg.hwnd, &screen);
            if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
                if (!dragged && (std::abs(screen.x - ptStart.x) > dx || std::abs(screen.y - ptStart.y) > dy))
                    dragged = TRUE;
                if (dragged) {
                    OpenDropDownUnder(pControl, CPoint(screen.x, screen.y));
                    // The tracker hands the mouse to the drop-down it
                    // opened: the drag takes it back.
                    if (::GetCapture() != hCapture)
                        ::SetCapture(hCapture);
                }
                continue;
            }
            if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
                if (dragged) {
                    place.bCancelled = FALSE;
                    place.pBar = CommandBarFromPoint(CPoint(screen.x, screen.y));
                    place.ptDrop = CPoint(screen.x, screen.y);
                    if (place.pBar)
                        place.pBar->ScreenToClient(&place.ptDrop);
                }
                break;
            }
            if (IsOtherButtonDown(msg.message))
                break;
            continue;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            if (msg.wParam == VK_ESCAPE)
                break;
            continue;  // the keys belong to the drag while it runs
        }
        if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP || msg.message == WM_CHAR ||
            msg.message == WM_SYSCHAR)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (::GetCapture() == hCapture)
        ::ReleaseCapture();
    place.bDragged = dragged;
    pControl->InternalRelease();
    return place;
}

void CXTPCommandBars::OpenDropDownUnder(CXTPControl* pDragged, CPoint ptScreen)
{
    // Only within a popup chain being tracked: its origin's drop-downs and
    // those of the open bars open as under a moving pointer.
    XTPPopupTracker* tracker = XTPPopupTracker::Current();
    CXTPCommandBar* bar = tracker ? CommandBarFromPoint(ptScreen) : nullptr;
    if (!bar)
        return;
    if (bar != tracker->m_pOrigin &&
        std::find(tracker->m_open.begin(), tracker->m_open.end(), bar) == tracker->m_open.end())
        return;
    CPoint client = ptScreen;
    bar->ScreenToClient(&client);
    auto* popup = dynamic_cast<CXTPControlPopup*>(bar->HitTest(client));
    if (popup && popup != pDragged && popup->GetEnabled() && !popup->GetPopuped())
        tracker->OpenFrom(popup, FALSE);
}
