// CWnd's device contexts, fonts and region redraws, on the drawing layer's
// objects: a window's DC draws on its back buffer (see CDC.h).
#include "window/CWnd_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"

CDC* LumTempDC(HDC hDC)
{
    return hDC != nullptr ? CDC::FromHandle(hDC) : nullptr;
}

CDC* CWnd::GetDC()
{
    return m_hWnd != nullptr ? LumTempDC(::GetDC(m_hWnd)) : nullptr;
}

CDC* CWnd::GetWindowDC()
{
    // Windows here have no frame: the window's DC is its client DC.
    return GetDC();
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (pDC == nullptr || pDC->m_hDC == nullptr)
        return 0;
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->m_hObject : nullptr),
                   bRedraw);
}

CFont* CWnd::GetFont() const
{
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    return font != nullptr ? CFont::FromHandle(font) : nullptr;
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    HRGN region = prgnUpdate != nullptr ? static_cast<HRGN>(prgnUpdate->m_hObject) : nullptr;
    return ::RedrawWindow(m_hWnd, lpRectUpdate, region, flags);
}
