// CCmdUI: one command's user-interface item (a menu item, a bar's button,
// a dialog's control) while its update handler decides its state. The
// frame or the control bar fills one per item and calls DoUpdate; the
// handler found by command routing calls Enable, SetCheck, SetRadio or
// SetText. With bDisableIfNoHndler an item whose command nobody handles and
// whose update handler did not enable it ends up disabled.
//
// The members that touch windows are defined with the window layer
// (window/CCmdUI.cpp): the defaults act on m_hMenu's item m_nIndex, else on
// the window m_pOther. A caller that shows items its own way derives and
// overrides them.
#pragma once

#include "platform/window/WinDef.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const char16_t* lpszText);
    // Tells routing to offer the command to the next target as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's routing for the item's update handler; true when one
    // ran (and did not continue routing).
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    // The item's position in its menu, and the menu's item count.
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    // A menu item: the menu (m_hMenu is what the defaults act on; whoever
    // fills m_pMenu fills m_hMenu too), the item's own popup, the parent.
    CMenu* m_pMenu = nullptr;
    HMENU m_hMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CMenu* m_pParentMenu = nullptr;
    // Any other item: its window (a control, a bar).
    CWnd* m_pOther = nullptr;
    // Set by Enable: an update handler took care of the item's state.
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
