// The kit's push button: the "Button" window keeps clicks and check
// states, this class tracks the mouse for the hot state, splits off the
// drop-down part and paints in the kit's plain look (README.md).
#include "lumuikit/controls/CXTPButton.h"

#include "controls/ButtonIcons_p.h"
#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>

using namespace lumuikit::controls_look;

LUM_IMPLEMENT_DYNAMIC(CXTPButton, CButton)

LUM_BEGIN_MESSAGE_MAP(CXTPButton, CButton)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_MOUSELEAVE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
LUM_END_MESSAGE_MAP()

CXTPButton::CXTPButton() = default;

CXTPButton::~CXTPButton()
{
    FreeIcons();
}

void CXTPButton::FreeIcons()
{
    lumuikit::button_icons::Free(m_icons);
}

void CXTPButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    m_bHot = false;
}

// ---- look ----

void CXTPButton::SetPushButtonStyle(XTPPushButtonStyle nStyle)
{
    m_nPushButtonStyle = nStyle;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPButton::SetFlatStyle(BOOL bFlat)
{
    m_bFlatStyle = bFlat ? TRUE : FALSE;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPButton::SetBorderGap(int nGap)
{
    m_nBorderGap = std::max(0, nGap);
}

DWORD CXTPButton::GetTextAlignment() const
{
    return m_hWnd != nullptr ? GetStyle() & (BS_LEFT | BS_RIGHT | BS_CENTER) : 0;
}

void CXTPButton::SetTextAlignment(DWORD dwAlignment)
{
    if (m_hWnd == nullptr)
        return;
    ModifyStyle(BS_LEFT | BS_RIGHT | BS_CENTER, dwAlignment & (BS_LEFT | BS_RIGHT | BS_CENTER));
    Invalidate(FALSE);
}

// ---- icons ----

BOOL CXTPButton::SetIcon(CSize size, HICON hIcon, HICON hIconHot, BOOL bRedraw)
{
    CXTPButtonIcons icons;
    if (!lumuikit::button_icons::Copy(size, hIcon, hIconHot, icons))
        return FALSE;
    FreeIcons();
    m_icons = icons;
    if (bRedraw && m_hWnd != nullptr)
        Invalidate(FALSE);
    return TRUE;
}

BOOL CXTPButton::SetIcon(CSize size, UINT nID, UINT nHotID, BOOL bRedraw)
{
    return SetIcon(size, MAKEINTRESOURCEW(nID), nHotID != 0 ? MAKEINTRESOURCEW(nHotID) : nullptr, bRedraw);
}

BOOL CXTPButton::SetIcon(CSize size, LPCWSTR lpszID, LPCWSTR lpszHotID, BOOL bRedraw)
{
    lumuikit::button_icons::Loaded normal(size, lpszID);
    lumuikit::button_icons::Loaded hot(size, lpszHotID);
    return SetIcon(size, normal.icon, hot.icon, bRedraw);
}

BOOL CXTPButton::SetDisabledIcon(HICON hIcon)
{
    if (!lumuikit::button_icons::SetDisabled(m_icons, hIcon))
        return FALSE;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
    return TRUE;
}

HICON CXTPButton::GetCurrentIcon() const
{
    const BOOL enabled = m_hWnd != nullptr ? IsWindowEnabled() : TRUE;
    return lumuikit::button_icons::Current(m_icons, enabled, m_bHot || IsPushed());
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
        if (!IsPushButton() || (GetStyle() & BS_PUSHLIKE) != 0)
            SetCheck(m_bChecked ? BST_CHECKED : BST_UNCHECKED);
        Invalidate(FALSE);
    }
}

BOOL CXTPButton::GetChecked() const
{
    const DWORD type = GetButtonType();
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
    rc.left = std::max(rc.left, rc.right - (m_nBorderGap + kDropDownWidth));
    return rc;
}

BOOL CXTPButton::HitDropDown(CPoint point) const
{
    const CRect rc = GetDropDownRect();
    return !rc.IsRectEmpty() && rc.PtInRect(point);
}

CRect CXTPButton::ContentRect() const
{
    CRect rc;
    GetClientRect(&rc);
    if (m_nPushButtonStyle == xtpButtonSplitDropDown)
        rc.right = GetDropDownRect().left;
    rc.DeflateRect(m_nBorderGap, m_nBorderGap);
    return rc;
}

CRect CXTPButton::GetGroupBoxTextRect(CDC* pDC) const
{
    CString text;
    GetWindowText(text);
    CRect client;
    GetClientRect(&client);
    const CSize extent = pDC->GetTextExtent(text);
    if (text.IsEmpty())
        return CRect(client.left + 8, client.top, client.left + 8, client.top + extent.cy);
    const DWORD align = GetTextAlignment();
    int left = client.left + 8;
    if ((align & BS_CENTER) == BS_CENTER)
        left = client.left + (client.Width() - extent.cx) / 2 - 2;
    else if (align & BS_RIGHT)
        left = client.right - 8 - extent.cx - 4;
    return CRect(left, client.top, left + extent.cx + 4, client.top + extent.cy);
}

CRect CXTPButton::GetGroupBoxFrameRect(CDC* pDC) const
{
    CRect client;
    GetClientRect(&client);
    client.top += pDC->GetTextExtent(u"X", 1).cy / 2;
    return client;
}

// ---- drawing ----

COLORREF CXTPButton::GetTextColor()
{
    if (!IsWindowEnabled())
        return kDisabledText;
    if (!IsPushButton())
        return kText;
    if (IsPushed() || GetChecked())
        return kAccentText;
    if (m_bHot)
        return kHotText;
    return kText;
}

void CXTPButton::DrawButtonBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    const bool pushed = IsPushed() != FALSE;
    const bool checked = GetChecked() != FALSE;
    if (!IsWindowEnabled()) {
        if (!m_bFlatStyle)
            FillFramed(pDC, rc, kFace, kFaceDark);
        return;
    }
    if (pushed || checked)
        FillFramed(pDC, rc, kPressedFill, kPressedFrame);
    else if (m_bHot)
        FillFramed(pDC, rc, kHotFill, kHotFrame);
    else if (!m_bFlatStyle)
        FillFramed(pDC, rc, kFace, kGroundLight);
    if (m_nPushButtonStyle == xtpButtonSplitDropDown && (!m_bFlatStyle || m_bHot || pushed || checked)) {
        const CRect part = GetDropDownRect();
        const COLORREF line = pushed || checked ? kPressedFrame : m_bHot ? kHotFrame : kGroundLight;
        pDC->FillSolidRect(part.left, part.top + 3, 1, std::max(0, part.Height() - 6), line);
    }
}

void CXTPButton::DrawButtonContent(CDC* pDC)
{
    CRect rc = ContentRect();
    CString text;
    GetWindowText(text);
    const COLORREF colour = GetTextColor();
    const HICON icon = GetCurrentIcon();
    const CSize iconSize = icon != nullptr ? m_icons.size : CSize(0, 0);
    const CSize textSize = text.IsEmpty() ? CSize(0, 0) : pDC->GetTextExtent(text);
    const bool arrowAfterText = m_nPushButtonStyle == xtpButtonDropDown;
    const int arrowWidth = arrowAfterText ? 7 + m_nImageGap : 0;

    if (m_nPushButtonStyle == xtpButtonDropDownRight) {
        DrawDownArrow(pDC, CRect(rc.right - 7, rc.top, rc.right, rc.bottom), colour);
        rc.right -= 7 + m_nImageGap;
    }
    int blockWidth = iconSize.cx + textSize.cx + arrowWidth;
    if (icon != nullptr && textSize.cx > 0)
        blockWidth += m_nImageGap;
    const DWORD align = GetTextAlignment();
    int x = rc.left + (rc.Width() - blockWidth) / 2;
    if ((align & BS_CENTER) != BS_CENTER && (align & BS_LEFT))
        x = rc.left;
    else if ((align & BS_CENTER) != BS_CENTER && (align & BS_RIGHT))
        x = rc.right - blockWidth;
    x = std::max(x, rc.left);

    if (icon != nullptr) {
        pDC->DrawIcon(x, rc.top + (rc.Height() - iconSize.cy) / 2, icon);
        x += iconSize.cx + (textSize.cx > 0 ? m_nImageGap : 0);
    }
    if (!text.IsEmpty()) {
        CRect textRect(x, rc.top, std::min<int>(rc.right - arrowWidth, x + textSize.cx), rc.bottom);
        pDC->SetTextColor(colour);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
        x = textRect.right;
    }
    if (arrowAfterText)
        DrawDownArrow(pDC, CRect(x + m_nImageGap, rc.top, x + m_nImageGap + 7, rc.bottom), colour);
    if (m_nPushButtonStyle == xtpButtonSplitDropDown)
        DrawDownArrow(pDC, GetDropDownRect(), colour);
}

void CXTPButton::DrawCheckMark(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    const DWORD type = GetButtonType();
    const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    const bool right = (GetStyle() & BS_LEFTTEXT) != 0;
    const int markX = right ? rc.right - kMarkSize : rc.left;
    const int markY = rc.top + (rc.Height() - kMarkSize) / 2;
    const BOOL enabled = IsWindowEnabled();
    if (radio)
        DrawRadioMark(pDC, markX, markY, GetCheck() == BST_CHECKED, enabled);
    else
        lumuikit::controls_look::DrawCheckMark(pDC, markX, markY, static_cast<int>(GetCheck()), enabled);
    if (m_bHot && enabled)
        Frame(pDC, CRect(markX, markY, markX + kMarkSize, markY + kMarkSize), kHotFrame);

    CString text;
    GetWindowText(text);
    CRect textRect = rc;
    if (right)
        textRect.right = markX - m_nImageGap;
    else
        textRect.left = markX + kMarkSize + m_nImageGap;
    pDC->SetTextColor(GetTextColor());
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | (right ? DT_RIGHT : DT_LEFT) | DT_END_ELLIPSIS);
}

void CXTPButton::DrawGroupBox(CDC* pDC)
{
    const CRect frame = GetGroupBoxFrameRect(pDC);
    const CRect textRect = GetGroupBoxTextRect(pDC);
    const int saved = pDC->SaveDC();
    pDC->ExcludeClipRect(&textRect);
    Frame(pDC, frame, IsWindowEnabled() ? kGroundLight : kFaceDark);
    pDC->RestoreDC(saved);
    CString text;
    GetWindowText(text);
    CRect inner = textRect;
    inner.DeflateRect(2, 0);
    pDC->SetTextColor(GetTextColor());
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(text, &inner, DT_SINGLELINE | DT_LEFT | DT_TOP);
}

void CXTPButton::OnDraw(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    // What lies under a flat face, a mark or a group box: the dialog's face.
    pDC->FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    CFont* font = GetFont();
    CFont* oldFont = font != nullptr ? pDC->SelectObject(font) : nullptr;
    const DWORD type = GetButtonType();
    if (type == BS_GROUPBOX) {
        DrawGroupBox(pDC);
    } else if (IsPushButton()) {
        DrawButtonBackground(pDC);
        DrawButtonContent(pDC);
        if (IsFocused() && !m_bFlatStyle) {
            CRect focus = rc;
            focus.DeflateRect(2, 2);
            if (m_nPushButtonStyle == xtpButtonSplitDropDown)
                focus.right = GetDropDownRect().left - 1;
            pDC->DrawFocusRect(&focus);
        }
    } else {
        DrawCheckMark(pDC);
    }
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
    Invalidate(FALSE);
}

void CXTPButton::OnMouseMove(UINT nFlags, CPoint point)
{
    CRect rc;
    GetClientRect(&rc);
    const bool inside = rc.PtInRect(point) != FALSE;
    if (inside && !m_bHot) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
    // While the window captures the mouse (a press), hot follows the point.
    SetHot(inside);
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
        if (::IsWindow(self))
            Invalidate(FALSE);
        return;
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CXTPButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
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
        const LRESULT result = CButton::WindowProc(message, wParam, lParam);
        if (m_hWnd != nullptr)
            Invalidate(FALSE);
        if (message == WM_ENABLE && wParam == FALSE)
            m_bHot = false;
        return result;
    }
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}
