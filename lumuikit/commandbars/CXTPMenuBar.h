// CXTPMenuBar: the command bar at the top of the frame that shows its
// menu: one popup control a top-level popup of the menu. A click on a
// popup control, Alt with its mnemonic or F10 opens its drop-down (the
// controls brought up to date through the frame's routing first); Left
// and Right move to the neighbouring drop-down; the pick goes to the frame
// as WM_COMMAND.
#pragma once

#include "lumuikit/commandbars/CXTPToolBar.h"

class CXTPMenuBar : public CXTPToolBar {
    LUM_DECLARE_DYNCREATE(CXTPMenuBar)
public:
    CXTPMenuBar();
    ~CXTPMenuBar() override;

    // The controls of menu table nIDMenu; FALSE when there is none.
    BOOL LoadMenuBar(UINT nIDMenu);
    // The menu the bar was last loaded from (its id), 0 when none.
    UINT GetCurrentMenuResource() const { return m_nIDResource; }
    // The popup control whose mnemonic is ch (any case), or -1.
    int FindMnemonic(char16_t ch) const;
    // Opens control nIndex's drop-down and tracks it; the command chosen
    // (already sent to the frame), 0 for none.
    UINT TrackPopup(int nIndex, BOOL bKeyboard = FALSE);

    BOOL LoadMenu(CMenu* pMenu, BOOL bRemoveControls = TRUE) override;
    BOOL OnHookKeyDown(UINT nChar, LPARAM lParam) override;

protected:
    UINT m_nIDResource = 0;
};
