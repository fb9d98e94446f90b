// CCmdUI's defaults on menus and windows, and a window's update of its
// child controls through its commands' update handlers.
#include "lummfc/object/CCmdUI.h"

#include "window/CWnd_p.h"
#include "platform/window/WinMenu.h"

namespace CmdUIButtons {

// Button messages and styles, Win32's numbers.
constexpr UINT kButtonSetCheck = 0x00F1;
constexpr DWORD kButtonTypeMask = 0x0000000F;
constexpr DWORD kButtonAutoCheckBox = 0x00000003;
constexpr DWORD kButtonAutoRadio = 0x00000009;
constexpr DWORD kButtonAuto3State = 0x00000006;

}  // namespace CmdUIButtons

void CCmdUI::Enable(BOOL bOn)
{
    if (m_hMenu != nullptr) {
        EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != nullptr && m_pOther->m_hWnd != nullptr) {
        // A control losing the focus as it is disabled hands it on first.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            HWND parent = ::GetParent(m_pOther->m_hWnd);
            if (parent != nullptr)
                ::SendMessageW(parent, WM_NEXTDLGCTL, 0, FALSE);
        }
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_hMenu != nullptr) {
        CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != nullptr && m_pOther->m_hWnd != nullptr) {
        // Only buttons check.
        if ((::SendMessageW(m_pOther->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) != 0)
            m_pOther->SendMessage(CmdUIButtons::kButtonSetCheck, static_cast<WPARAM>(nCheck), 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (m_hMenu != nullptr) {
        // A radio item shows a dot rather than a tick.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        if (GetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &info)) {
            info.fType |= MFT_RADIOCHECK;
            SetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &info);
        }
    }
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(const char16_t* lpszText)
{
    const char16_t* text = lpszText != nullptr ? lpszText : u"";
    if (m_hMenu != nullptr) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<LPWSTR>(text);
        SetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &info);
        return;
    }
    if (m_pOther != nullptr && m_pOther->m_hWnd != nullptr) {
        CString current;
        m_pOther->GetWindowText(current);
        // Unchanged text is not set again (no repaint, no flicker).
        if (!(current == text))
            m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr || m_nID == 0 || m_nID == 0xFFFF)
        return FALSE;
    m_bEnableChanged = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{nullptr, nullptr};
        if (!pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info))
            Enable(FALSE);
    }
    return handled;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_hWnd == nullptr || pTarget == nullptr)
        return;
    CCmdUI state;
    CWnd wrapper;
    state.m_pOther = &wrapper;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wrapper.m_hWnd = child;
        state.m_nID = static_cast<UINT>(::GetWindowLongPtrW(child, GWLP_ID)) & 0xFFFF;
        // Statics (id 0 or 0xFFFF) have no command.
        if (state.m_nID == 0 || state.m_nID == 0xFFFF)
            continue;
        // Check boxes and radio buttons the user toggles are left alone
        // unless a handler says otherwise: only push buttons are disabled
        // for want of a handler.
        const LRESULT code = ::SendMessageW(child, WM_GETDLGCODE, 0, 0);
        bool disableIfNoHandler = bDisableIfNoHndler != FALSE;
        if ((code & DLGC_BUTTON) != 0) {
            const DWORD type = static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE)) & CmdUIButtons::kButtonTypeMask;
            using namespace CmdUIButtons;
            if (type == kButtonAutoCheckBox || type == kButtonAutoRadio || type == kButtonAuto3State)
                disableIfNoHandler = false;
        } else {
            disableIfNoHandler = false;
        }
        state.DoUpdate(pTarget, disableIfNoHandler ? TRUE : FALSE);
    }
    wrapper.m_hWnd = nullptr;
}
