// The "Static" window class: text (aligned, wrapped or not, with or
// without '&' prefixes, cut with an ellipsis), a bitmap or an icon
// (STM_SETIMAGE), filled rectangles, frames and etched lines.
//
// A bitmap static (SS_BITMAP) takes the size of its bitmap unless it has
// SS_REALSIZECONTROL or SS_CENTERIMAGE. A static lets the mouse through to what lies below (HTTRANSPARENT)
// unless it has SS_NOTIFY, when a click tells the parent STN_CLICKED and
// a double click STN_DBLCLK. Before it paints it asks its parent for its
// colours with WM_CTLCOLORSTATIC.
#include "controlwindows/StaticControl_p.h"

#include "lummfc/gdi/CBitmap.h"

namespace lummfc::controls {

HANDLE StaticControl::SetImage(UINT type, HANDLE image)
{
    HANDLE& slot = type == IMAGE_ICON || type == IMAGE_CURSOR ? m_icon : m_bitmap;
    HANDLE previous = slot;
    slot = image;
    // A bitmap static takes its bitmap's size, unless told to keep its own.
    if (type == IMAGE_BITMAP && Type() == SS_BITMAP && !(Style() & (SS_REALSIZECONTROL | SS_CENTERIMAGE))) {
        if (CBitmap* bitmap = CBitmap::FromHandle(static_cast<HBITMAP>(image)))
            SetWindowPos(m_hwnd, nullptr, 0, 0, bitmap->GetWidth(), bitmap->GetHeight(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Redraw();
    return previous;
}

LRESULT StaticControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFont(message, wParam, lParam, &result))
        return result;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        return (Style() & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETTEXT:
        result = DefWindowProcW(m_hwnd, message, wParam, lParam);
        Redraw();
        return result;
    case WM_ENABLE:
        Redraw();
        if (Style() & SS_NOTIFY)
            Notify(wParam ? STN_ENABLE : STN_DISABLE);
        return 0;
    case WM_LBUTTONDOWN:
        if (Style() & SS_NOTIFY)
            Notify(STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (Style() & SS_NOTIFY)
            Notify(STN_DBLCLK);
        return 0;
    case STM_SETIMAGE:
        return reinterpret_cast<LRESULT>(SetImage(static_cast<UINT>(wParam), reinterpret_cast<HANDLE>(lParam)));
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(wParam == IMAGE_ICON || wParam == IMAGE_CURSOR ? m_icon : m_bitmap);
    case STM_SETICON:
        return reinterpret_cast<LRESULT>(SetImage(IMAGE_ICON, reinterpret_cast<HANDLE>(wParam)));
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(m_icon);
    default:
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

void RegisterStaticClass()
{
    RegisterControlClass(WC_STATICW, ControlProc<StaticControl>, CS_DBLCLKS | CS_PARENTDC);
}

}  // namespace lummfc::controls
