// CWnd's thin members over the window layer's calls: text, state,
// geometry, painting, focus, capture, timers, relations, dialog items,
// styles and the window's own scroll bars.
#include "window/CWnd_p.h"

#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"

#include <string>

// ---- messages ----

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

// TRUE says only that the message was queued. The handler runs later and its answer is lost, so
// anything lParam points at must outlive this call.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

// Calls the handler directly when the window belongs to the calling thread and queues the message
// otherwise, so the caller never waits on another thread's handler. The handler's answer is
// dropped on both paths.
BOOL CWnd::SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    if (GetWindowThreadProcessId(m_hWnd, nullptr) != GetCurrentThreadId())
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    ::SendMessageW(m_hWnd, message, wParam, lParam);
    return TRUE;
}

// Walks the direct children in sibling order and, with bDeep, a child's whole subtree right after
// the child itself. With bOnlyPerm a child without a permanent object gets no message, but its
// subtree is still walked.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) const
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;) {
        // Taken first: a handler may destroy the child.
        HWND next = ::GetWindow(child, GW_HWNDNEXT);
        if (!bOnlyPerm)
            ::SendMessageW(child, message, wParam, lParam);
        else if (CWnd* pWnd = FromHandlePermanent(child))
            pWnd->SendMessage(message, wParam, lParam);
        // The message just sent may have destroyed the child, so its handle is checked again
        // before going down.
        if (bDeep && ::IsWindow(child)) {
            // A stack object borrows the handle so that this member can recurse on a window that
            // may have no CWnd of its own.
            CWnd wrapper;
            wrapper.m_hWnd = child;
            wrapper.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            // The borrowed handle is taken back before the wrapper's destructor runs, since the
            // wrapper does not own the window.
            wrapper.m_hWnd = nullptr;
        }
        child = next;
    }
}

// ---- text ----

void CWnd::SetWindowText(LPCWSTR lpszString)
{
    ::SetWindowTextW(m_hWnd, lpszString != nullptr ? lpszString : u"");
}

// nMaxCount includes the terminating null: a buffer of 4 receives at most 3 characters and longer
// text is cut.
int CWnd::GetWindowText(LPWSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    const int length = ::GetWindowTextLengthW(m_hWnd);
    // One unit more than the length, for the terminator. The text "abc" gives a buffer of 4, and
    // an empty or failed length still gives 1.
    std::u16string text(static_cast<size_t>(length > 0 ? length : 0) + 1, u'\0');
    const int copied = ::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()));
    // Cut to what was really copied, which drops the terminator and covers a text that became
    // shorter between the two calls.
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    rString = CString(std::move(text));
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLengthW(m_hWnd);
}

// ---- state and geometry ----

BOOL CWnd::ShowWindow(int nCmdShow)
{
    // The result tells whether the window was visible before, not whether the call worked.
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    // Nonzero means the window was disabled before the call.
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    // A null rectangle leaves the window where it is. {10, 20, 110, 70} becomes position 10, 20
    // and size 100 by 50.
    if (lpRect != nullptr)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

// A null pWndInsertAfter has the same value as HWND_TOP, so a caller that wants to keep the
// stacking order must pass SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // The places HWND_TOP, HWND_BOTTOM, ... come as &wndTop, &wndBottom, ...
    return ::SetWindowPos(m_hWnd, pWndInsertAfter != nullptr ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy,
                          nFlags);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    // A failed call yields an empty rectangle, so the caller never reads unset coordinates.
    if (lpRect != nullptr && !::GetClientRect(m_hWnd, lpRect))
        *lpRect = RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (lpRect != nullptr && !::GetWindowRect(m_hWnd, lpRect))
        *lpRect = RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}

// A RECT is laid out as two consecutive points, top left and bottom right, hence the cast and the
// count of 2. The null window stands for the screen.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(lpRect), 2);
}

// A null pwndTo maps to screen coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo != nullptr ? pwndTo->m_hWnd : nullptr, reinterpret_cast<POINT*>(lpRect), 2);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo != nullptr ? pwndTo->m_hWnd : nullptr, lpPoint, nCount);
}

// Centres over the given window, else over the parent of a child or the owner of another window,
// else in the work area of the window's monitor. Only the position changes.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT mine{}, around{};
    ::GetWindowRect(m_hWnd, &mine);
    HWND centre = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd : nullptr;
    // An alternate owner that has no window yet counts as none given.
    if (centre == nullptr)
        centre = (GetStyle() & WS_CHILD) != 0 ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    if (centre != nullptr) {
        ::GetWindowRect(centre, &around);
    } else {
        MONITORINFO info{};
        // The size must be filled in before the call, which uses it to recognise the record.
        info.cbSize = sizeof info;
        GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), &info);
        around = info.rcWork;
    }
    // Half the spare room goes on each side: 300 by 200 within 1000 by 800 at 0, 0 gives 350, 300.
    // A window wider than its surroundings gets a negative offset and overhangs both sides
    // equally.
    POINT origin{around.left + ((around.right - around.left) - (mine.right - mine.left)) / 2,
                 around.top + ((around.bottom - around.top) - (mine.bottom - mine.top)) / 2};
    // The origin is in screen coordinates up to here, but a child is placed in its parent's client
    // coordinates.
    if ((GetStyle() & WS_CHILD) != 0)
        ::ScreenToClient(::GetParent(m_hWnd), &origin);
    ::SetWindowPos(m_hWnd, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}

BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

CWnd* CWnd::SetActiveWindow()
{
    // The wrapped handle is the previously active window, not this one.
    return FromHandle(::SetActiveWindow(m_hWnd));
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(
        ::SendMessageW(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

// ---- styles ----

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

namespace CWndMembersHelpers {

// Shared by the four style members. FALSE means that the bits were already as asked and nothing
// was touched.
BOOL ModifyLong(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD before = static_cast<DWORD>(::GetWindowLongW(hWnd, index));
    // Removal comes first, so a bit in both masks ends up set: 0x6 with 0x2 removed and 0x1 added
    // gives 0x5.
    const DWORD after = (before & ~dwRemove) | dwAdd;
    if (before == after)
        return FALSE;
    ::SetWindowLongW(hWnd, index, static_cast<LONG>(after));
    // With nFlags 0 only the stored value changes. Otherwise the frame is worked out again, while
    // size, place, order and activation are held.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | nFlags);
    return TRUE;
}

}  // namespace CWndMembersHelpers

// The overloads that take a handle work on a window that has no CWnd object.
BOOL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return CWndMembersHelpers::ModifyLong(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return CWndMembersHelpers::ModifyLong(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return CWndMembersHelpers::ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return CWndMembersHelpers::ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// ---- painting ----

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

// A null rectangle marks the whole client area.
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    ::ValidateRect(m_hWnd, lpRect);
}

// Paints now if some area is invalid, instead of waiting for the message loop to get to it.
void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}


void CWnd::SetRedraw(BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETREDRAW, bRedraw ? TRUE : FALSE, 0);
}

// ---- focus, capture, timers ----

CWnd* CWnd::SetFocus()
{
    // The wrapped handle is the window that had the focus before; SetCapture answers in the same
    // way.
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

// Without lpfnTimer the ticks arrive as WM_TIMER messages. Setting an nIDEvent already running on
// this window replaces that timer.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

// ---- relations ----

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    // A null parent makes this a window of the desktop, and the result is the former parent.
    // WS_CHILD is not changed here.
    return FromHandle(::SetParent(m_hWnd, pWndNewParent != nullptr ? pWndNewParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // A child window has no owner, so its parent is answered instead.
    return FromHandle(owner != nullptr ? owner : ::GetParent(m_hWnd));
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT,
                        reinterpret_cast<LONG_PTR>(pOwnerWnd != nullptr ? pOwnerWnd->m_hWnd : nullptr));
}

// Climbs only while the window has WS_CHILD, so it stops at the first popup or overlapped window
// even if that one is owned.
CWnd* CWnd::GetTopLevelParent() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    HWND top = m_hWnd;
    while ((::GetWindowLongW(top, GWL_STYLE) & WS_CHILD) != 0) {
        HWND parent = ::GetParent(top);
        if (parent == nullptr)
            break;
        top = parent;
    }
    return FromHandle(top);
}

// Climbs through parents and owners alike. For a button in an owned dialog it goes on to the
// dialog's owner, where GetTopLevelParent stops at the dialog.
CWnd* CWnd::GetTopLevelOwner() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    HWND top = m_hWnd;
    // The owner is asked for only when there is no parent. When both are null, top keeps the last
    // window reached.
    for (HWND next; (next = ::GetParent(top)) != nullptr || (next = ::GetWindow(top, GW_OWNER)) != nullptr;)
        top = next;
    return FromHandle(top);
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetNextWindow(UINT nFlag) const
{
    return FromHandle(::GetWindow(m_hWnd, nFlag));
}

CWnd* CWnd::GetTopWindow() const
{
    return FromHandle(::GetTopWindow(m_hWnd));
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    // Descendants at every depth count, but a window is not its own child.
    return pWnd != nullptr && ::IsChild(m_hWnd, pWnd->m_hWnd);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    // The point is in client coordinates. Over no child the handle is this window itself, a case
    // OnToolHitTest has to sort out.
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    return FromHandle(::WindowFromPoint(point));
}

// ---- dialog items ----

int CWnd::GetDlgCtrlID() const
{
    return static_cast<int>(::GetWindowLongPtrW(m_hWnd, GWLP_ID));
}

int CWnd::SetDlgCtrlID(int nID)
{
    return static_cast<int>(::SetWindowLongPtrW(m_hWnd, GWLP_ID, nID));
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    HWND item = nullptr;
    GetDlgItem(nID, &item);
    // A missing item answers 0, which a caller cannot tell from a handler's own 0.
    return item != nullptr ? ::SendMessageW(item, message, wParam, lParam) : 0;
}

void CWnd::SetDlgItemText(int nID, LPCWSTR lpszString)
{
    HWND item = nullptr;
    GetDlgItem(nID, &item);
    if (item != nullptr)
        ::SetWindowTextW(item, lpszString != nullptr ? lpszString : u"");
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing item leaves no old text behind. The result 0 covers both a
    // missing item and an empty one.
    rString.Empty();
    HWND item = nullptr;
    GetDlgItem(nID, &item);
    if (item == nullptr)
        return 0;
    CWnd wrapper;
    wrapper.m_hWnd = item;
    wrapper.GetWindowText(rString);
    wrapper.m_hWnd = nullptr;
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    // The same bits read differently: 0xFFFFFFFF is written as -1 when signed and as 4294967295
    // otherwise. The digits are plain ASCII, so widening them one by one is exact.
    const std::string digits =
        bSigned ? std::to_string(static_cast<int>(nValue)) : std::to_string(static_cast<unsigned>(nValue));
    SetDlgItemText(nID, std::u16string(digits.begin(), digits.end()).c_str());
}

// Skips blanks, takes a minus only when bSigned, then reads digits up to the first other
// character: "  42px" gives 42. Since 0 is also a valid value, only lpTrans tells failure apart.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    // Set before the work starts, so every early return below reports failure.
    if (lpTrans != nullptr)
        *lpTrans = FALSE;
    CString text;
    if (GetDlgItemText(nID, text) == 0)
        return 0;
    const std::u16string& s = text.str();
    size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool negative = false;
    if (bSigned && i < s.size() && s[i] == u'-') {
        negative = true;
        ++i;
    }
    // At least one digit is needed, so an empty text, a lone "-" and "+5" are refused.
    if (i >= s.size() || s[i] < u'0' || s[i] > u'9')
        return 0;
    // Values past the 32-bit range are refused, as Win32 does.
    unsigned long long value = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        value = value * 10 + static_cast<unsigned>(s[i] - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // The signed limit lets 2147483648 through because it is valid after a minus.
        if (value > (bSigned ? 0x80000000ull : 0xFFFFFFFFull))
            return 0;
    }
    // Without the minus, 2147483648 does not fit an int and is refused here.
    if (bSigned && !negative && value > 0x7FFFFFFFull)
        return 0;
    if (lpTrans != nullptr)
        *lpTrans = TRUE;
    // Negated in 64 bits, where even 2147483648 has a negative. -5 comes back as 0xFFFFFFFB, which
    // the caller casts to int.
    return negative ? static_cast<UINT>(-static_cast<long long>(value)) : static_cast<UINT>(value);
}

namespace CWndMembersHelpers {

// Button messages, Win32's numbers.
constexpr UINT kButtonGetCheck = 0x00F0;
constexpr UINT kButtonSetCheck = 0x00F1;

}  // namespace CWndMembersHelpers

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    SendDlgItemMessage(nIDButton, CWndMembersHelpers::kButtonSetCheck, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    // A missing button reads as 0, the same as an unchecked one.
    return static_cast<UINT>(SendDlgItemMessage(nIDButton, CWndMembersHelpers::kButtonGetCheck, 0, 0));
}

// ---- scroll bars ----

int CWnd::GetScrollPos(int nBar) const
{
    return ::GetScrollPos(m_hWnd, nBar);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const
{
    // Read into locals so that the caller may pass null for an end it does not need.
    int minPos = 0, maxPos = 0;
    ::GetScrollRange(m_hWnd, nBar, &minPos, &maxPos);
    if (lpMinPos != nullptr)
        *lpMinPos = minPos;
    if (lpMaxPos != nullptr)
        *lpMaxPos = maxPos;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

// The highest position the thumb can reach: a range of 0 to 99 with a page of 10 gives 99 - 9 =
// 90.
int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    // Widened first because nPage is unsigned. A page larger than the range would land below nMin,
    // as 99 - 199 = -100 does, and is raised to nMin.
    const long long limit =
        static_cast<long long>(info.nMax) - (info.nPage > 0 ? static_cast<long long>(info.nPage) - 1 : 0);
    return static_cast<int>(limit < info.nMin ? info.nMin : limit);
}

// Writes cbSize into the caller's record; fMask must already say which members count. TRUE means
// only that a record was given.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    // The mask argument replaces whatever fMask the caller had set.
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
}

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    ::EnableScrollBar(m_hWnd, static_cast<UINT>(nBar), bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    return nullptr;
}

// The distances and the clip rectangle are ignored, so the handler must draw at the new scroll
// position when the paint comes.
void CWnd::ScrollWindow(int, int, LPCRECT lpRect, LPCRECT)
{
    // The layer keeps no copy of what was shown: the area paints again.
    ::InvalidateRect(m_hWnd, lpRect, TRUE);
}

// ---- tools ----

INT_PTR CWnd::OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const
{
    // The visible child control under the point is the tool, named by its
    // window; its text is asked for when the tip shows (TTN_NEEDTEXT).
    HWND child = ::ChildWindowFromPoint(m_hWnd, point);
    // Over no child the call answers this window itself, and it can also find hidden children.
    // Neither is a tool.
    if (child == nullptr || child == m_hWnd || !::IsWindowVisible(child))
        return -1;
    const int nID = static_cast<int>(::GetWindowLongPtrW(child, GWLP_ID));
    // Controls that share 0 or -1 have no identity of their own, and -1 is also this method's
    // answer for no tool.
    if (nID == 0 || nID == -1)
        return -1;
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(child);
        // Added to the flags the caller set; it says that uId is a window handle and not a number.
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACKW;
    }
    return nID;
}
