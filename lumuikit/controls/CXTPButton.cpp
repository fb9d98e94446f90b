// The kit's push button: the "Button" window keeps clicks and check
// states; this class tracks the mouse for the hot state, splits off the
// drop-down part, and hands its state to its theme to paint.
#include "lumuikit/controls/CXTPButton.h"


#include "lumuikit/image/CXTPImageManager.h"

#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>

// Puts the kit's own face on a window that keeps its click and check logic. Setters and state
// messages change a field or the window and then invalidate; the next paint gathers everything
// through GetButtonState into one value and hands it to the theme. Several getters answer with a
// fixed or stored value while there is no window, so they can be called before creation. The
// drop-down part is not stored: its rectangle is worked out from the client area and the theme's
// width whenever a hit test or the notification needs it.
LUM_IMPLEMENT_DYNAMIC(CXTPButton, CButton)

LUM_BEGIN_MESSAGE_MAP(CXTPButton, CButton)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_MOUSELEAVE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
LUM_END_MESSAGE_MAP()

CXTPButton::CXTPButton() : m_pTheme(std::make_unique<CXTPButtonTheme>())
{
    // This runs before the button has a window, so a theme's RefreshMetrics must cope with a null
    // m_hWnd.
    m_pTheme->RefreshMetrics(this);
}

CXTPButton::~CXTPButton() = default;

void CXTPButton::Redraw()
{
    // Without a window there is nothing to repaint, which lets the setters run before creation.
    // FALSE leaves out the erase, as OnDraw fills the whole client rectangle itself.
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

// ---- theme ----

void CXTPButton::SetTheme(CXTPButtonTheme* pTheme)
{
    // The old theme is deleted here, so a pointer taken earlier from GetTheme is invalid
    // afterwards. The new one must come from new, since the unique_ptr deletes it.
    m_pTheme.reset(pTheme != nullptr ? pTheme : new CXTPButtonTheme);
    m_pTheme->RefreshMetrics(this);
    Redraw();
}

XTP_BUTTON_STATE CXTPButton::GetButtonState() const
{
    XTP_BUTTON_STATE state;
    if (m_hWnd == nullptr)
        return state;
    GetClientRect(&state.rcButton);
    GetWindowText(state.strText);
    CFont* font = GetFont();
    state.hFont = font != nullptr ? static_cast<HFONT>(font->GetSafeHandle()) : nullptr;
    const DWORD type = GetButtonType();
    // The type with BS_PUSHLIKE, which draws a check box as a push button.
    state.nStyle = static_cast<UINT>(GetStyle() & (BS_TYPEMASK | BS_PUSHLIKE));
    state.nTextAlign = GetTextAlignment();
    state.nPushButtonStyle = m_nPushButtonStyle;
    state.bEnabled = IsWindowEnabled();
    state.bHot = m_bHot && state.bEnabled;
    state.bPushed = IsPushed();
    state.bChecked = GetChecked();
    state.bFocused = IsFocused();
    state.bDefault = type == BS_DEFPUSHBUTTON;
    state.bFlat = m_bFlatStyle;
    state.bUseVisualStyle = m_bUseVisualStyle;
    state.pIcon = GetButtonIcon();
    // Pushed counts as well as hot, so a press from the keyboard with the mouse elsewhere also
    // shows the hot icon, if the icon has that form.
    state.bIconHot = state.pIcon != nullptr && (state.bHot || state.bPushed) && state.pIcon->HasState(xtpImageHot);
    return state;
}

// ---- look ----

void CXTPButton::SetPushButtonStyle(XTPPushButtonStyle nStyle)
{
    m_nPushButtonStyle = nStyle;
    Redraw();
}

void CXTPButton::SetFlatStyle(BOOL bFlat)
{
    m_bFlatStyle = bFlat ? TRUE : FALSE;
    Redraw();
}

void CXTPButton::SetUseVisualStyle(BOOL bUseVisualStyle)
{
    m_bUseVisualStyle = bUseVisualStyle ? TRUE : FALSE;
    m_pTheme->RefreshMetrics(this);
    Redraw();
}

DWORD CXTPButton::GetTextAlignment() const
{
    return m_hWnd != nullptr ? GetStyle() & (BS_LEFT | BS_RIGHT | BS_CENTER) : 0;
}

void CXTPButton::SetTextAlignment(DWORD dwAlignment)
{
    if (m_hWnd == nullptr)
        return;
    // All the alignment bits go before the new ones are set. BS_CENTER (0x300) is BS_LEFT (0x100)
    // and BS_RIGHT (0x200) together, so merely adding BS_LEFT to a right-aligned button would
    // centre it.
    ModifyStyle(BS_LEFT | BS_RIGHT | BS_CENTER, dwAlignment & (BS_LEFT | BS_RIGHT | BS_CENTER));
    Redraw();
}

// ---- icons ----

void CXTPButton::OnIconChanged(BOOL bRedraw)
{
    if (bRedraw && m_hWnd != nullptr)
        Redraw();
}

// ---- state ----

DWORD CXTPButton::GetButtonType() const
{
    return m_hWnd != nullptr ? GetStyle() & BS_TYPEMASK : BS_PUSHBUTTON;
}

BOOL CXTPButton::IsPushButton() const
{
    const DWORD type = GetButtonType();
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW)
        return TRUE;
    // A check box or radio button with BS_PUSHLIKE looks like a push button.
    return m_hWnd != nullptr && (GetStyle() & BS_PUSHLIKE) != 0 && type != BS_GROUPBOX;
}

void CXTPButton::SetChecked(BOOL bChecked)
{
    m_bChecked = bChecked ? TRUE : FALSE;
    if (m_hWnd != nullptr) {
        const DWORD type = GetButtonType();
        // The window keeps no check state for these push types, so m_bChecked alone holds it. The
        // other types are set in the window, where GetChecked reads them back.
        if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_OWNERDRAW)
            SetCheck(m_bChecked ? BST_CHECKED : BST_UNCHECKED);
        Redraw();
    }
}

BOOL CXTPButton::GetChecked() const
{
    const DWORD type = GetButtonType();
    // The window's state wins for check boxes and radio buttons, since a click changes it without
    // touching m_bChecked. The indeterminate state also counts as checked.
    if (m_hWnd != nullptr && type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_OWNERDRAW)
        return GetCheck() != BST_UNCHECKED;
    return m_bChecked;
}

BOOL CXTPButton::IsPushed() const
{
    return m_hWnd != nullptr && (GetState() & BST_PUSHED) != 0;
}

BOOL CXTPButton::IsFocused() const
{
    return m_hWnd != nullptr && ::GetFocus() == m_hWnd;
}

// ---- geometry ----

CRect CXTPButton::GetDropDownRect() const
{
    CRect rc;
    if (m_hWnd == nullptr || m_nPushButtonStyle != xtpButtonSplitDropDown)
        return CRect(0, 0, 0, 0);
    GetClientRect(&rc);
    // Keeps the part inside a narrow button: 10 pixels wide with a part of 18 gives max(0, 10 -
    // 18) = 0, so the part covers the whole button.
    rc.left = std::max(rc.left, rc.right - m_pTheme->GetDropDownWidth());
    return rc;
}

BOOL CXTPButton::HitDropDown(CPoint point) const
{
    const CRect rc = GetDropDownRect();
    return !rc.IsRectEmpty() && rc.PtInRect(point);
}

// ---- drawing ----

void CXTPButton::OnDraw(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    // What lies under a flat face, a mark or a group box: the dialog's face.
    pDC->FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    CFont* font = GetFont();
    CFont* oldFont = font != nullptr ? pDC->SelectObject(font) : nullptr;
    m_pTheme->DrawButton(pDC, this, GetButtonState());
    if (oldFont != nullptr)
        pDC->SelectObject(oldFont);
}

// ---- messages ----

void CXTPButton::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CXTPButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPButton::SetHot(bool bHot)
{
    if (m_bHot == bHot)
        return;
    m_bHot = bHot;
    Redraw();
}

void CXTPButton::OnMouseMove(UINT nFlags, CPoint point)
{
    SetHot(lumuikit::controls_look::MouseOver(this, point, m_bHot));
    CButton::OnMouseMove(nFlags, point);
}

void CXTPButton::OnMouseLeave()
{
    SetHot(false);
    CButton::OnMouseLeave();
}

void CXTPButton::NotifyDropDown()
{
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    NMBCDROPDOWN info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    info.hdr.code = BCN_DROPDOWN;
    info.rcButton = GetDropDownRect();
    parent->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

void CXTPButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (HitDropDown(point) && IsWindowEnabled()) {
        // The part drops its menu at once; the button itself is not pressed.
        HWND self = m_hWnd;
        SetFocus();
        NotifyDropDown();
        // The parent may destroy the button while it handles the notification. The handle kept in
        // a local is tested before any member is touched again.
        if (::IsWindow(self))
            Redraw();
        return;
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CXTPButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a double click on the part is swallowed, so two fast clicks send one
    // BCN_DROPDOWN.
    if (HitDropDown(point))
        return;
    CButton::OnLButtonDblClk(nFlags, point);
}

LRESULT CXTPButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window repaints a button as its state changes; redraw the kit's
    // face after each of these.
    switch (message) {
    case BM_SETSTATE:
    case BM_SETCHECK:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT: {
        // A disabled window gets no more mouse moves to correct the hot flag. Left set, it could
        // show the button hot once enabled again with the mouse elsewhere.
        if (message == WM_ENABLE && wParam == FALSE)
            m_bHot = false;
        const LRESULT result = CButton::WindowProc(message, wParam, lParam);
        Redraw();
        return result;
    }
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}
