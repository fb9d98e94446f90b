// The window DCs over the windows' back buffers.
#include "lummfc/window/CPaintDC.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CWnd.h"

#include "platform/window/WinUser.h"

#include <algorithm>

CPaintDC::CPaintDC(HWND hwnd) : m_hWnd(hwnd)
{
    // Bound before BeginPaint, limited to the update rectangles, so that a
    // WM_ERASEBKGND handler that wraps the paint's HDC draws through this
    // DC and inside the update.
    RECT rects[plat::kUpdateRects];
    int count = plat::GetUpdateRects(hwnd, rects, plat::kUpdateRects);
    if (!AttachWindow(hwnd, true))
        return;
    LimitVisible(rects, std::min(count, plat::kUpdateRects));
    plat::BeginPaintTakingRects(hwnd, &m_ps, rects, plat::kUpdateRects, &count);
    if (count > plat::kUpdateRects || count <= 0) {
        rects[0] = m_ps.rcPaint;
        count = 1;
    }
    LimitVisible(rects, count);
}

CPaintDC::~CPaintDC()
{
    if (!m_hWnd)
        return;
    // The whole update is presented: what was not drawn shows the buffer
    // as it was, which is what the window showed there.
    PresentDrawn(&m_ps.rcPaint);
    if (IsWindow(m_hWnd))
        EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(HWND hwnd) : m_hWnd(hwnd) { AttachWindow(hwnd, false); }

CClientDC::~CClientDC() { PresentDrawn(); }

CWindowDC::CWindowDC(HWND hwnd) : m_hWnd(hwnd) { AttachWindow(hwnd, false); }

CWindowDC::~CWindowDC() { PresentDrawn(); }

namespace {

HWND HandleOf(CWnd* window) { return window ? window->GetSafeHwnd() : nullptr; }

}  // namespace

CPaintDC::CPaintDC(CWnd* window) : CPaintDC(HandleOf(window)) {}

CClientDC::CClientDC(CWnd* window) : CClientDC(HandleOf(window)) {}

CWindowDC::CWindowDC(CWnd* window) : CWindowDC(HandleOf(window)) {}

// The drawing layer's members that take or give a window, defined where
// CWnd is known.
CWnd* CDC::GetWindow() const
{
    HWND hwnd = GetWindowHandle();
    return hwnd ? CWnd::FromHandle(hwnd) : nullptr;
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point) { return DragEnter(HandleOf(lock), point); }

BOOL CImageList::DragLeave(CWnd* lock) { return DragLeave(HandleOf(lock)); }
