// The mini toolbar's popup buttons (alignment, line width, line style and
// the colour popups), whose click the IDE handles itself: on a popup bar
// the command part of a split button only stops the bar's timer, and in
// customise mode a press starts a drag of the control instead of opening
// its popup.
#pragma once

#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControlPopupColor.h"

class CQDToolBarPopup : public CXTPControlPopup {
    LUM_DECLARE_DYNCREATE(CQDToolBarPopup)
public:
    // A popup button of the type (3 a button that drops down, 4 a split
    // button), the caller's reference.
    static CQDToolBarPopup* CreateToolBarPopup(XTPControlType controlType);

    BOOL OnLButtonDown(CPoint point) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
};

class CQDToolBarPopupColor : public CXTPControlPopupColor {
    LUM_DECLARE_DYNCREATE(CQDToolBarPopupColor)
public:
    BOOL OnLButtonDown(CPoint point) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
};

// The click both popup classes share; a timer id popup bars run while a
// submenu waits to open.
inline constexpr UINT kPopupBarOpenTimer = 112223;
void ToolBarPopupClick(CXTPControlPopup& control, BOOL bKeyboard, CPoint pt);
BOOL ToolBarPopupPress(CXTPControlPopup& control, CPoint point);
