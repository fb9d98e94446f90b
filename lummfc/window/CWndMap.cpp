// The handle maps, the framework's window procedure and the binding of an
// object to its window: at creation (the window's first message), by
// Attach and by subclassing.
#include "window/CWnd_p.h"

#include <vector>

LumWindowThread::~LumWindowThread()
{
    for (auto& [hWnd, pWnd] : temporary) {
        pWnd->m_hWnd = nullptr;
        delete pWnd;
    }
}

LumWindowThread& LumThreadWindows()
{
    thread_local LumWindowThread state;
    return state;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    const auto& permanent = LumThreadWindows().permanent;
    const auto found = permanent.find(hWnd);
    return found != permanent.end() ? found->second : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    if (hWnd == nullptr || !::IsWindow(hWnd))
        return nullptr;
    auto& temporary = LumThreadWindows().temporary;
    CWnd*& slot = temporary[hWnd];
    if (slot == nullptr) {
        slot = new CWnd;
        slot->m_hWnd = hWnd;
    }
    return slot;
}

void CWnd::DeleteTempMap()
{
    // A destructor may ask for a wrapper again; take the map out first.
    std::unordered_map<HWND, CWnd*> doomed;
    doomed.swap(LumThreadWindows().temporary);
    for (auto& [hWnd, pWnd] : doomed) {
        pWnd->m_hWnd = nullptr;
        delete pWnd;
    }
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWndNew) != nullptr || !::IsWindow(hWndNew))
        return FALSE;
    LumThreadWindows().permanent[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd == nullptr)
        return nullptr;
    auto& permanent = LumThreadWindows().permanent;
    if (const auto found = permanent.find(hWnd); found != permanent.end() && found->second == this)
        permanent.erase(found);
    if (m_pModalLoop != nullptr) {
        m_pModalLoop->windowGone = true;
        m_pModalLoop->running = false;
        m_pModalLoop = nullptr;
        // Wakes the loop should it wait for a message.
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    }
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
    return hWnd;
}

namespace CWndMapHelpers {

// Puts the framework's procedure on a window; the one it had, unless it
// was the framework's already.
WNDPROC TakeOverProcedure(HWND hWnd)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
    if (previous == &LumWndProc || previous == nullptr)
        return nullptr;
    SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LumWndProc));
    return previous;
}

// The child with the id, among the direct children.
HWND FindChildById(HWND parent, int nID)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (static_cast<int>(GetWindowLongPtrW(child, GWLP_ID)) == nID)
            return child;
    }
    return nullptr;
}

}  // namespace CWndMapHelpers

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    m_pfnSuper = CWndMapHelpers::TakeOverProcedure(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_hWnd == nullptr)
        return FALSE;
    HWND hWndControl = CWndMapHelpers::FindChildById(pParent->m_hWnd, static_cast<int>(nID));
    return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == nullptr)
        return nullptr;
    if (m_pfnSuper != nullptr)
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    return Detach();
}

void LumWndAccess::BindCreated(CWnd* pWnd, HWND hWnd)
{
    if (pWnd->Attach(hWnd))
        pWnd->m_pfnSuper = CWndMapHelpers::TakeOverProcedure(hWnd);
}

void LumWndAccess::FinishNcDestroy(CWnd* pWnd)
{
    pWnd->Detach();
    pWnd->PostNcDestroy();
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return m_hWnd != nullptr ? FromHandle(CWndMapHelpers::FindChildById(m_hWnd, nID)) : nullptr;
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const
{
    if (phWnd != nullptr)
        *phWnd = m_hWnd != nullptr ? CWndMapHelpers::FindChildById(m_hWnd, nID) : nullptr;
}

bool LumWndAccess::HoldsPaint(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam)
{
    if (message == WM_SETREDRAW) {
        const bool on = wParam != 0;
        // What was held paints again, children included.
        if (on && pWnd->m_bRedrawOff && pWnd->m_bPaintHeld)
            ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        pWnd->m_bRedrawOff = !on;
        pWnd->m_bPaintHeld = false;
        return false;
    }
    if (message != WM_PAINT)
        return false;
    // A window whose redraw is off holds its own paints and its children's,
    // as a hidden window would.
    CWnd* holder = RedrawHolder(pWnd, hWnd);
    if (holder == nullptr)
        return false;
    ::ValidateRect(hWnd, nullptr);
    holder->m_bPaintHeld = true;
    return true;
}

CWnd* LumWndAccess::RedrawHolder(CWnd* pWnd, HWND hWnd)
{
    for (HWND h = hWnd; h != nullptr;) {
        CWnd* holder = h == hWnd ? pWnd : CWnd::FromHandlePermanent(h);
        if (holder != nullptr && holder->m_bRedrawOff)
            return holder;
        h = (::GetWindowLongW(h, GWL_STYLE) & WS_CHILD) != 0 ? ::GetParent(h) : nullptr;
    }
    return nullptr;
}

bool CWnd::IsRedrawHeld() const
{
    return m_hWnd != nullptr && LumWndAccess::RedrawHolder(const_cast<CWnd*>(this), m_hWnd) != nullptr;
}

LRESULT LumCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_SETREDRAW || message == WM_PAINT) && LumWndAccess::HoldsPaint(pWnd, hWnd, message, wParam))
        return 0;
    LumWindowThread& thread = LumThreadWindows();
    const MSG saved = thread.current;
    thread.current = MSG{hWnd, message, wParam, lParam, 0, POINT{0, 0}};
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY && thread.windowGone)
        thread.windowGone(hWnd);
    // The object may be gone now (a self-deleting window): only the map
    // says whether WM_NCDESTROY's cleanup is still to do.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
        LumWndAccess::FinishNcDestroy(pWnd);
    thread.current = saved;
    return result;
}

LRESULT LumWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr) {
        LumWindowThread& thread = LumThreadWindows();
        // A new window's first message is one of these two; any other
        // message of an unbound window is not the creation's.
        const bool first = message == WM_GETMINMAXINFO || message == WM_NCCREATE;
        if (thread.creating == nullptr || !first)
            return DefWindowProcW(hWnd, message, wParam, lParam);
        pWnd = thread.creating;
        thread.creating = nullptr;
        LumWndAccess::BindCreated(pWnd, hWnd);
    }
    return LumCallWndProc(pWnd, hWnd, message, wParam, lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    return &LumThreadWindows().current;
}
