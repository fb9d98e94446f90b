// The kit's flat combo boxes: the frame and button drawn over the
// window's own painting, and the hot state the mouse and focus give.
#include "lumuikit/controls/CXTPComboBox.h"

#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

using namespace lumuikit::controls_look;

// Paints a flat frame and drop-down button over what the base combo has drawn, and tracks whether
// the mouse is over it. WindowProc starts the tracking on a mouse move, SetHot runs a timer for as
// long as the hot state lasts, and CheckMouse ends it once the cursor is outside. Changes of state
// only invalidate the window; the drawing itself happens in WM_PAINT. With the flat style off,
// messages go straight to the base.
LUM_IMPLEMENT_DYNAMIC(CXTPComboBox, CComboBox)
LUM_IMPLEMENT_DYNAMIC(CXTFlatComboBox, CXTPComboBox)

namespace {

// The timer that watches the mouse leave a hot combo.
constexpr UINT_PTR kHotTimer = 0x7A11;
constexpr UINT kHotTimerMs = 50;

}  // namespace

void CXTPComboBox::SetFlatStyle(BOOL bFlatStyle)
{
    m_bFlatStyle = bFlatStyle ? TRUE : FALSE;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

BOOL CXTPComboBox::IsHot() const
{
    if (m_bHot)
        return TRUE;
    const HWND focus = ::GetFocus();
    // The focus may sit in the edit inside the combo, hence the child test. This part of the hot
    // state is asked for afresh each time and not stored in m_bHot.
    return focus != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

CRect CXTPComboBox::GetButtonRect() const
{
    // The low two style bits hold a number, not separate flags, so they are compared as a whole.
    if (m_hWnd == nullptr || (GetStyle() & 0x3) == CBS_SIMPLE)
        return CRect(0, 0, 0, 0);
    CRect client;
    GetClientRect(&client);
    const int width = std::max(12, GetSystemMetrics(SM_CXVSCROLL));
    // With a client right edge of 120 and a 17-pixel scroll bar, the button runs from 101 to 119,
    // leaving the outermost pixel to the frame.
    return CRect(client.right - 1 - width - 1, client.top + 1, client.right - 1, client.bottom - 1);
}

void CXTPComboBox::DrawFlatFrame(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    const BOOL enabled = IsWindowEnabled();
    const bool hot = enabled && IsHot();
    const bool dropped = enabled && GetDroppedState();
    // The window's sunken edge gives way to a flat frame.
    const COLORREF ground = enabled ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE);
    CRect inner = client;
    inner.DeflateRect(1, 1);
    Frame(pDC, inner, ground);
    Frame(pDC, client, !enabled ? kFaceDark : hot || dropped ? kHotFrame : kGroundLight);

    const CRect button = GetButtonRect();
    if (button.IsRectEmpty())
        return;
    // Disabled wins over dropped, and dropped over hot; the arrow's colour follows the same order.
    const COLORREF fill = !enabled ? kFace : dropped ? kPressedFill : hot ? kHotFill : kFace;
    const COLORREF arrow = !enabled ? kDisabledText : dropped ? kAccentText : hot ? kHotText : kText;
    pDC->FillSolidRect(&button, fill);
    DrawDownArrow(pDC, button, arrow);
}

void CXTPComboBox::RedrawFrame()
{
    if (m_hWnd == nullptr || !m_bFlatStyle)
        return;
    Invalidate(FALSE);
}

void CXTPComboBox::SetHot(bool bHot)
{
    // Mouse moves call this again and again; returning early keeps them from restarting the timer
    // and repainting.
    if (m_bHot == bHot)
        return;
    m_bHot = bHot;
    if (bHot)
        SetTimer(kHotTimer, kHotTimerMs);
    else
        KillTimer(kHotTimer);
    RedrawFrame();
}

void CXTPComboBox::CheckMouse()
{
    POINT cursor;
    CRect rc;
    GetWindowRect(&rc);
    // The whole window rectangle is tested in screen coordinates, so the edit inside counts as the
    // combo. A failed GetCursorPos counts as the mouse having left.
    SetHot(::GetCursorPos(&cursor) && rc.PtInRect(cursor));
}

LRESULT CXTPComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_bFlatStyle)
        return CComboBox::WindowProc(message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        // The base must paint first, or it would cover the flat frame. Its own paint cycle is over
        // by then, so the frame is drawn through a client DC.
        const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
        if (m_hWnd != nullptr) {
            CClientDC dc(this);
            DrawFlatFrame(&dc);
        }
        return result;
    }
    case WM_MOUSEMOVE:
        SetHot(true);
        break;
    case WM_TIMER:
        if (wParam == kHotTimer) {
            CheckMouse();
            return 0;
        }
        break;
    case WM_DESTROY:
        KillTimer(kHotTimer);
        break;
    default:
        break;
    }
    const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
    // States the frame shows: focus coming or going (to the edit inside
    // as well), the list opening or closing, enabling.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_ENABLE || message == CB_SHOWDROPDOWN ||
        (message == WM_COMMAND && (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == EN_KILLFOCUS)))
        RedrawFrame();
    return result;
}
