// CXTPControlPopup: a control with a drop-down bar of its own (types 2 a
// menu item with a submenu, 3 a button that drops down, 4 a split button:
// its main part executes, its arrow part drops down). The control holds
// one reference to its drop-down.
#pragma once

#include "lumuikit/commandbars/CXTPControlButton.h"

class CMenu;
class CXTPPopupBar;

class CXTPControlPopup : public CXTPControlButton {
    LUM_DECLARE_DYNCREATE(CXTPControlPopup)
public:
    CXTPControlPopup();
    ~CXTPControlPopup() override;

    // A new popup control of the type (2, 3 or 4).
    static CXTPControlPopup* CreateControlPopup(XTPControlType controlType);

    // The drop-down: a bar given (a reference taken), or one made from a
    // menu (the menu is read, not kept).
    void SetCommandBar(CXTPCommandBar* pBar);
    void SetCommandBar(CMenu* pMenu);
    CXTPCommandBar* GetCommandBar() const override;
    // The drop-down as a popup bar (made empty on first use).
    CXTPPopupBar* GetPopupBar();
    // Whether the drop-down shows now.
    BOOL GetPopuped() const { return m_bPopup; }
    // The split button's arrow part in the bar's client area (empty for
    // other types).
    CRect GetSplitArrowRect() const;
    // The split button's command part (the control less its arrow part)
    // in the bar's client area: a click there executes rather than drops
    // down. Empty for other types.
    CRect GetSplitButtonCommandRect() const;

    void SetType(XTPControlType controlType) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    BOOL OnSetPopup(BOOL bPopup) override;
    BOOL IsContainPopup(CXTPControlPopup* pControlPopup) override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
    BOOL OnHookKeyDown(UINT nChar, LPARAM lParam) override;

protected:
    friend class CXTPCommandBar;
    friend struct XTPPopupTracker;
    // Opens the drop-down from the parent bar (inside its tracking, or a
    // tracking of its own for a docked bar); FALSE when it did not open.
    BOOL OpenDropDown(BOOL bKeyboard);

    CXTPCommandBar* m_pCommandBar = nullptr;
    BOOL m_bPopup = FALSE;
};
