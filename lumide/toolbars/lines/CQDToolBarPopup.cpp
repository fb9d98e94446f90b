// The popup buttons' click, in order:
//  1. a disabled control does nothing;
//  2. in customise mode the control becomes the bars' drag control (no
//     parent bar or no command bars: nothing more);
//  3. an open popup on a docked bar ends that bar's tracking, then 6;
//  4. outside customise mode a split button (type 4) runs its command for
//     a keyboard click, and for a mouse click inside its command part runs
//     it too, except on a popup bar, where that click only stops the
//     bar's open timer;
//  5. the popup opens from the parent bar (cleared when it does not);
//  6. in customise mode the drag starts at the click point.
// The kit enables a control whole, so the split button's "only the arrow"
// and "only the command" states never arise here.
#include "lumide/toolbars/lines/CQDToolBarPopup.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"

LUM_IMPLEMENT_DYNCREATE(CQDToolBarPopup, CXTPControlPopup)
LUM_IMPLEMENT_DYNCREATE(CQDToolBarPopupColor, CXTPControlPopupColor)

namespace {

// Step 4 outside customise mode; true when the click ended there.
bool SplitButtonClick(CXTPControlPopup& control, CXTPCommandBar& bar, BOOL bKeyboard, CPoint pt)
{
    if (control.GetType() != xtpControlSplitButtonPopup)
        return false;
    if (bKeyboard) {
        control.Execute();
        return true;
    }
    if (!control.GetSplitButtonCommandRect().PtInRect(pt))
        return false;
    if (bar.GetType() == xtpBarTypePopup) {
        if (bar.GetSafeHwnd())
            bar.KillTimer(kPopupBarOpenTimer);
        return true;
    }
    control.Execute();
    return true;
}

} // namespace

void ToolBarPopupClick(CXTPControlPopup& control, BOOL bKeyboard, CPoint pt)
{
    if (!control.GetEnabled())
        return;
    CXTPCommandBar* bar = control.GetParent();
    CXTPCommandBars* bars = bar ? bar->GetCommandBars() : nullptr;
    const bool customize = control.IsCustomizeMode();
    if (customize) {
        if (!bars)
            return;
        bars->SetDragControl(&control);
    }
    if (!bar)
        return;
    if (control.GetPopuped() && bar->GetPosition() != xtpBarPopup) {
        bar->SetTrackingMode(FALSE);
    } else {
        if (!customize && SplitButtonClick(control, *bar, bKeyboard, pt))
            return;
        CXTPCommandBar* popup = control.GetCommandBar();
        if (!customize || !popup || popup->IsCustomizable()) {
            if (!bar->SetPopuped(control.GetIndex(), bKeyboard))
                bar->SetPopuped(-1);
        }
    }
    if (customize)
        control.CustomizeStartDrag(pt);
}

BOOL ToolBarPopupPress(CXTPControlPopup& control, CPoint point)
{
    if (control.IsCustomizeMode() && !control.IsCustomizeMovable())
        return FALSE;
    control.OnClick(FALSE, point);
    return TRUE;
}

CQDToolBarPopup* CQDToolBarPopup::CreateToolBarPopup(XTPControlType controlType)
{
    auto* popup = new CQDToolBarPopup;
    popup->SetType(controlType);
    return popup;
}

BOOL CQDToolBarPopup::OnLButtonDown(CPoint point)
{
    return ToolBarPopupPress(*this, point);
}

void CQDToolBarPopup::OnClick(BOOL bKeyboard, CPoint pt)
{
    ToolBarPopupClick(*this, bKeyboard, pt);
}

BOOL CQDToolBarPopupColor::OnLButtonDown(CPoint point)
{
    return ToolBarPopupPress(*this, point);
}

void CQDToolBarPopupColor::OnClick(BOOL bKeyboard, CPoint pt)
{
    ToolBarPopupClick(*this, bKeyboard, pt);
}
