// The bar controls' members that do more than send one message, and their
// creation by class name.
#include "lummfc/controls/CProgressCtrl.h"
#include "lummfc/controls/CScrollBar.h"
#include "lummfc/controls/CSliderCtrl.h"
#include "lummfc/controls/CSpinButtonCtrl.h"
#include "lummfc/controlwindows/ControlClasses.h"

#include <algorithm>

// Creates the bar controls' windows from their system class names and turns the answers of some of
// their messages into structures, numbers or window objects. Each Create registers the control
// classes first, because a window cannot be made from an unregistered class name. The reading
// members keep no copy of what they return; each call asks the window again.
LUM_IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
LUM_IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
LUM_IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
LUM_IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LumRegisterControlClasses();
    return CWnd::Create(WC_SCROLLBARW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    // Size and mask are set here, so whatever the caller left in those two fields is overwritten.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return static_cast<BOOL>(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpScrollInfo)));
}

int CScrollBar::GetScrollLimit() const
{
    SCROLLINFO info{};
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
        return 0;
    // The furthest position the thumb can reach: a maximum of 100 with a page of 10 gives 91. With
    // a page of 0 the max keeps the subtraction at 0, giving 100.
    return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LumRegisterControlClasses();
    return CWnd::Create(TRACKBAR_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LumRegisterControlClasses();
    return CWnd::Create(UPDOWN_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    auto previous = reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy != nullptr ? pWndBuddy->GetSafeHwnd() : nullptr)));
    // The wrapper can be a temporary one that the idle pass deletes, so it should not be stored.
    return previous != nullptr ? CWnd::FromHandle(previous) : nullptr;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    auto buddy = reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY));
    return buddy != nullptr ? CWnd::FromHandle(buddy) : nullptr;
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LumRegisterControlClasses();
    return CWnd::Create(PROGRESS_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range{};
    // The limits are read from the structure, not from the message's result, which carries only
    // one of them.
    SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}
