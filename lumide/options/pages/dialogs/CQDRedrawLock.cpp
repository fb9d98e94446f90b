// The redraw lock (CQDRedrawLock.h).
#include "lumide/options/pages/dialogs/CQDRedrawLock.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

// Turns painting off with WM_SETREDRAW until the destructor turns it on again; a null window makes
// both do nothing, and one destroyed meanwhile is left alone.
CQDRedrawLock::CQDRedrawLock(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr)
{
    if (m_hWnd != nullptr)
        (void)::SendMessageW(m_hWnd, WM_SETREDRAW, FALSE, 0);
}

CQDRedrawLock::~CQDRedrawLock()
{
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
        return;
    (void)::SendMessageW(m_hWnd, WM_SETREDRAW, TRUE, 0);
    (void)::InvalidateRect(m_hWnd, nullptr, TRUE);
}
