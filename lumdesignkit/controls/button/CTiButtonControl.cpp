// The IDE's buttons (CTiButtonControl.h).
#include "lumdesignkit/controls/button/CTiButtonControl.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumuikit/image/CXTPImageManager.h"

#include <memory>

namespace CTiButtonParts {

// Gives two unrelated button classes the same icon and tooltip features. Each button owns a
// CTiButtonTips and passes its tooltip calls on to it, and its PreTranslateMessage shows each
// message to the tips before the base class. The disabled icon goes through one shared function,
// which works only once the button has an icon.
BOOL SetDisabledImage(CXTPButtonIconHost& host, HICON hIcon)
{
    CXTPImageManagerIcon* icon = host.GetButtonIcon();
    return icon ? icon->SetDisabledIcon(hIcon) : FALSE;
}

}  // namespace CTiButtonParts

// ---- tips ----

void CTiButtonTips::Enable(CWnd* button, BOOL enable)
{
    // The window is made once and takes the text known by then; later calls only flip the switch.
    if (!m_ctrlToolTip.GetSafeHwnd() && m_ctrlToolTip.Create(button))
        m_ctrlToolTip.AddTool(button, m_strText.GetString());
    m_bEnabled = enable;
    // Qualified so that it reaches CWnd's version and not the button's own EnableToolTips, which
    // calls this method.
    button->CWnd::EnableToolTips(enable);
}

void CTiButtonTips::SetText(CWnd* button, const CString& text)
{
    // An existing tip window gets the new text at once; otherwise the stored text waits for
    // Enable.
    if (m_ctrlToolTip.GetSafeHwnd())
        m_ctrlToolTip.AddTool(button, text.GetString());
    m_strText = text;
}

void CTiButtonTips::Relay(MSG* pMsg)
{
    if (!m_bEnabled || !m_ctrlToolTip.GetSafeHwnd())
        return;
    // Only the moves and left clicks that time and hide a tip are relayed.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP)
        m_ctrlToolTip.RelayEvent(pMsg);
}

// ---- CTiButtonControl ----

LUM_IMPLEMENT_DYNCREATE(CTiButtonControl, CXTButton)

CTiButtonControl::CTiButtonControl(CRuntimeClass* pThemeFactoryClass) : CXTButton(pThemeFactoryClass) {}

CTiButtonControl::~CTiButtonControl() = default;

BOOL CTiButtonControl::SetIcon(HICON hIcon, CSize size)
{
    // Same icon, but the base overload takes the size first.
    return CXTButton::SetIcon(size, hIcon, nullptr, TRUE);
}

BOOL CTiButtonControl::SetDisableIcon(HICON hIcon)
{
    return CTiButtonParts::SetDisabledImage(*this, hIcon);
}

void CTiButtonControl::EnableToolTips(BOOL bEnable)
{
    m_tips.Enable(this, bEnable);
}

void CTiButtonControl::SetTooltipText(const CString& text)
{
    m_tips.SetText(this, text);
}

BOOL CTiButtonControl::PreTranslateMessage(MSG* pMsg)
{
    // Relaying consumes nothing; the base class still decides what happens to the message.
    m_tips.Relay(pMsg);
    return CXTButton::PreTranslateMessage(pMsg);
}

// ---- CTiPButtonControl ----

LUM_IMPLEMENT_DYNCREATE(CTiPButtonControl, CXTPButton)

CTiPButtonControl::CTiPButtonControl() = default;

CTiPButtonControl::~CTiPButtonControl() = default;

BOOL CTiPButtonControl::SetDisableIcon(HICON hIcon)
{
    return CTiButtonParts::SetDisabledImage(*this, hIcon);
}

void CTiPButtonControl::EnableToolTips(BOOL bEnable)
{
    m_tips.Enable(this, bEnable);
}

void CTiPButtonControl::SetTooltipText(const CString& text)
{
    m_tips.SetText(this, text);
}

BOOL CTiPButtonControl::PreTranslateMessage(MSG* pMsg)
{
    m_tips.Relay(pMsg);
    return CXTPButton::PreTranslateMessage(pMsg);
}

// ---- CTiStyleButtonControl ----

LUM_IMPLEMENT_DYNCREATE(CTiStyleButtonControl, CTiPButtonControl)

CTiStyleButtonControl::CTiStyleButtonControl()
{
    // This theme is the class's only difference from CTiPButtonControl.
    SetTheme(new CTiStyleButtonTheme);
}

CTiStyleButtonControl::~CTiStyleButtonControl() = default;
