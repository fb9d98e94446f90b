// CXTPPopupBar: a command bar shown as a drop-down: the bars' own caption-
// less popup window (WS_POPUP, a tool window that never takes activation;
// override-redirect on the GTK back end), not the window layer's menu, so
// that it can hold combos, colour pickers and galleries.
//
// Tracking (CXTPCommandBars::TrackPopupMenu, or a popup control of
// another bar opening it) runs a loop of its own while messages are
// pumped:
// 1. the controls are brought up to date through the owner's routing
//    (the owner, then its frame) before the window shows;
// 2. the mouse selects, a release on an enabled control executes it when
//    its press was made while the popup was open, or the press that
//    opened it was dragged onto the control (that press's release without
//    a drag chooses nothing); a popup control opens its drop-down beside
//    it, and the arrow keys, Enter and Escape work the open bars from the
//    deepest one out;
// 3. a press outside every open bar, Escape on the outermost bar, the
//    owner's window going away or the bar's own window destroyed ends the
//    tracking with no command;
// 4. the loop holds a reference to each open bar, so a bar released by
//    a handler meanwhile is deleted only after the loop has let it go.
#pragma once

#include "lumuikit/commandbars/CXTPCommandBar.h"

class CXTPControlPopup;

class CXTPPopupBar : public CXTPCommandBar {
    LUM_DECLARE_DYNCREATE(CXTPPopupBar)
public:
    CXTPPopupBar();
    ~CXTPPopupBar() override;

    // A new popup bar with one reference, the caller's; pCommandBars may
    // be null (the bar then takes the default paint manager).
    static CXTPPopupBar* CreatePopupBar(CXTPCommandBars* pCommandBars);

    // Shows the bar at the screen point (moved to stay on its monitor's
    // work area, and beside rcExclude when given) and tracks it; the
    // answer is the command chosen, 0 for none. Commands of the controls
    // go to pOwner unless nFlags has TPM_RETURNCMD.
    UINT TrackPopup(UINT nFlags, int x, int y, CWnd* pOwner, LPCRECT rcExclude = nullptr);
    // Opens the bar as the drop-down of pControlPopup (under a bar docked
    // at the top or bottom and in the menu bar, else beside).
    virtual BOOL Popup(CXTPControlPopup* pControlPopup, BOOL bSelectFirst = FALSE);
    // Shows the bar at x, y without tracking (the tracking loop does).
    virtual BOOL Popup(int x, int y, LPCRECT rcExclude);
    // The popup control the bar drops down from, or null.
    CXTPControlPopup* GetControlPopup() const { return m_pControlPopup; }
    void SetControlPopup(CXTPControlPopup* pControlPopup) { m_pControlPopup = pControlPopup; }
    // Whether the bar's window shows as a drop-down now.
    BOOL IsPopupOpen() const;
    // Hides the window (and closes any drop-down of its own).
    void ClosePopup();
    // A fixed width for the bar (0: as wide as its widest control).
    void SetWidth(int nWidth) { m_nFixedWidth = nWidth; }
    int GetFixedWidth() const { return m_nFixedWidth; }

    BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
    BOOL LoadMenu(CMenu* pMenu, BOOL bRemoveControls = TRUE) override;
    void OnTrackLost() override;
    CSize CalcDockingLayout(int nLength, DWORD dwMode) override;
    void OnExecute(CXTPControl* pControl) override;

protected:
    friend struct XTPPopupTracker;
    // The window (created on first show).
    BOOL EnsureWindow(CWnd* pOwner);
    // Places the window's top-left at pt (screen), keeping the whole bar
    // on the work area; rcExclude is the rectangle it must not cover.
    void PlaceAt(CPoint pt, LPCRECT rcExclude, BOOL bBeside);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LUM_DECLARE_MESSAGE_MAP()

    CXTPControlPopup* m_pControlPopup = nullptr;
    int m_nFixedWidth = 0;
};
