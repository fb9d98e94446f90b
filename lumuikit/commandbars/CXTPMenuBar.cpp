// The menu bar: a stretched toolbar of the menu's top-level popups, and
// the keys that open them.
#include "lumuikit/commandbars/CXTPMenuBar.h"

#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "XTPPopupTracker_p.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/frame/CFrameWnd.h"

// Fills a bar from a menu and opens its drop-downs. LoadMenuBar reads the resource and passes it
// to LoadMenu, which has the docking frame lay itself out again for the new controls. Down or
// Enter on a selected popup goes to TrackPopup, which hands the control to the popup tracker.
LUM_IMPLEMENT_DYNCREATE(CXTPMenuBar, CXTPToolBar)

CXTPMenuBar::CXTPMenuBar()
{
    m_barType = xtpBarTypeMenuBar;
    m_bShowGripper = FALSE;
    m_dwFlags = xtpFlagStretched;
}

CXTPMenuBar::~CXTPMenuBar() = default;

BOOL CXTPMenuBar::LoadMenuBar(UINT nIDMenu)
{
    CMenu menu;
    if (!menu.LoadMenu(nIDMenu))
        return FALSE;
    if (!LoadMenu(&menu, TRUE))
        return FALSE;
    // Set only after both loads succeed, so a failed load leaves the earlier id standing.
    m_nIDResource = nIDMenu;
    return TRUE;
}

BOOL CXTPMenuBar::LoadMenu(CMenu* pMenu, BOOL bRemoveControls)
{
    if (!CXTPToolBar::LoadMenu(pMenu, bRemoveControls))
        return FALSE;
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
    return TRUE;
}

int CXTPMenuBar::FindMnemonic(char16_t ch) const
{
    return XTPFindMnemonic(this, ch);
}

UINT CXTPMenuBar::TrackPopup(int nIndex, BOOL bKeyboard)
{
    auto* popup = dynamic_cast<CXTPControlPopup*>(GetControl(nIndex));
    // The cast gives null for a control that is no popup; a refusal returns 0, just like tracking
    // without a choice.
    if (!popup || !popup->GetEnabled() || !popup->IsVisible())
        return 0;
    return XTPPopupTracker::TrackFromDockedBar(popup, bKeyboard);
}

BOOL CXTPMenuBar::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    if (nChar == VK_DOWN || nChar == VK_RETURN) {
        if (GetSelected() && dynamic_cast<CXTPControlPopup*>(GetSelected())) {
            TrackPopup(SelectedIndex(), TRUE);
            return TRUE;
        }
    }
    return CXTPToolBar::OnHookKeyDown(nChar, lParam);
}
