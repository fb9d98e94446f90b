// CMenuBar: the strip at the top of a frame that shows the frame's menu.
// Windows here have no non-client area, so the frame draws its menu bar
// itself: a control bar docked above every other bar, one item a top-level
// popup of the menu (its title, the "&" mnemonic underlined). A click on an
// item, Alt with an item's mnemonic, or F10 (the first item) opens the
// popup under the item: the frame brings its items up to date first
// (WM_INITMENUPOPUP, so the update handlers run) and the pick is sent to
// the frame as WM_COMMAND.
//
// The menu shown is the frame's window menu (SetMenu) when it has one,
// else its default menu (LoadFrame's table); the bar repaints when the
// queue empties after it changed.
#pragma once

#include "lummfc/frame/CControlBar.h"

class CMenuBar : public CControlBar {
    LUM_DECLARE_DYNAMIC(CMenuBar)
public:
    CMenuBar();
    ~CMenuBar() override;

    // The bar's window, docked at the top of pParentWnd.
    using CControlBar::Create;
    BOOL Create(CFrameWnd* pParentWnd);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The menu shown, or null.
    HMENU GetMenu() const;
    int GetItemCount() const;
    // Item nIndex's rectangle in the bar's client area; empty when there
    // is no such item.
    CRect GetItemRect(int nIndex) const;
    // The item under a client point, or -1.
    int HitTest(CPoint point) const;
    // The item whose mnemonic is ch (any case), or -1.
    int FindMnemonic(char16_t ch) const;
    // Opens popup nIndex under its item and runs it; FALSE when there is
    // no such popup.
    BOOL TrackPopup(int nIndex);
    // The item whose popup is open, or -1.
    int GetOpenItem() const { return m_nOpen; }

    // The bar's depth, in pixels.
    static constexpr int kHeight = 20;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    // A second quick click opens the popup again, as the first did.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CString ItemText(int nIndex) const;

    HMENU m_hShownMenu = nullptr;
    int m_nOpen = -1;
};

// The key work of a frame's menu bar: F10 opens the first popup, Alt with
// a mnemonic the item's. TRUE when the key was taken.
BOOL LumTranslateMenuBarKey(CMenuBar* pBar, const MSG* pMsg);
