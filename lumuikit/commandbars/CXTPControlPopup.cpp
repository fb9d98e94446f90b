// Popup controls: their drop-down bar and how a click opens it (inside a
// tracking popup: beside it; on a docked bar: a tracking of its own).
#include "lumuikit/commandbars/CXTPControlPopup.h"

#include "XTPCounted_p.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "XTPPopupTracker_p.h"
#include "lummfc/controls/CMenu.h"

#include <algorithm>

// Gives a button a drop-down bar and decides how that bar is made, shared, opened and closed. The
// bar is supplied, built from a menu, or made empty on first use, and the control holds one
// reference to it. A click either executes the command or goes through OpenDropDown, which joins
// the running popup tracking or starts one. Menu loading and recursive copying share a per-thread
// depth count that ends their nesting.
LUM_IMPLEMENT_DYNCREATE(CXTPControlPopup, CXTPControlButton)

namespace {

// Menus nest; a menu that holds itself must not recurse without end.
constexpr int kMaxMenuDepth = 16;
// Counts the levels being built on this thread. Depths 0 to 15 load their menus; a menu nested
// below those gets an empty bar.
thread_local int t_menuDepth = 0;

// The split part of a split button (the arrow at its right).
constexpr int kSplitArrowWidth = 12;

}  // namespace

CXTPControlPopup::CXTPControlPopup()
{
    m_controlType = xtpControlPopup;
}

CXTPControlPopup::~CXTPControlPopup()
{
    if (m_pCommandBar) {
        // A shared bar may by now point to another control that was given it later, so the pointer
        // is cleared only if it is still this one.
        if (auto* popup = dynamic_cast<CXTPPopupBar*>(m_pCommandBar); popup && popup->GetControlPopup() == this)
            popup->SetControlPopup(nullptr);
        m_pCommandBar->InternalRelease();
    }
}

// The caller owns the new control's one reference. A type that SetType refuses leaves the
// constructor's xtpControlPopup.
CXTPControlPopup* CXTPControlPopup::CreateControlPopup(XTPControlType controlType)
{
    auto* popup = new CXTPControlPopup;
    popup->SetType(controlType);
    return popup;
}

void CXTPControlPopup::SetType(XTPControlType controlType)
{
    if (controlType == xtpControlPopup || controlType == xtpControlButtonPopup ||
        controlType == xtpControlSplitButtonPopup)
        m_controlType = controlType;
}

void CXTPControlPopup::SetCommandBar(CXTPCommandBar* pBar)
{
    if (pBar == m_pCommandBar)
        return;
    XTPSetCounted(m_pCommandBar, pBar);
    // The bar points back to the control it was given to last. With a null bar the cast gives null
    // and nothing is set.
    if (auto* popup = dynamic_cast<CXTPPopupBar*>(m_pCommandBar))
        popup->SetControlPopup(this);
}

void CXTPControlPopup::SetCommandBar(CMenu* pMenu)
{
    CXTPPopupBar* bar = CXTPPopupBar::CreatePopupBar(GetCommandBars());
    // CXTPControls::AddMenuItem calls this method for each submenu, which is how the depth grows.
    // A null menu leaves the bar empty.
    if (pMenu && t_menuDepth < kMaxMenuDepth) {
        ++t_menuDepth;
        bar->LoadMenu(pMenu, TRUE);
        --t_menuDepth;
    }
    SetCommandBar(bar);
    // SetCommandBar took a reference of its own, so the one from creation is given up and the
    // control's remains.
    bar->InternalRelease();
}

CXTPCommandBar* CXTPControlPopup::GetCommandBar() const
{
    return m_pCommandBar;
}

CXTPPopupBar* CXTPControlPopup::GetPopupBar()
{
    if (!m_pCommandBar) {
        CXTPPopupBar* bar = CXTPPopupBar::CreatePopupBar(GetCommandBars());
        SetCommandBar(bar);
        bar->InternalRelease();
    }
    // Null when the bar that was set is not a popup bar.
    return dynamic_cast<CXTPPopupBar*>(m_pCommandBar);
}

CRect CXTPControlPopup::GetSplitArrowRect() const
{
    if (m_controlType != xtpControlSplitButtonPopup)
        return CRect(0, 0, 0, 0);
    // For a control from x 100 to 160 the arrow is 148 to 160 and the command part 100 to 148. A
    // right edge lies outside its rectangle, so x 148 belongs to the arrow.
    return CRect(m_rcControl.right - kSplitArrowWidth, m_rcControl.top, m_rcControl.right, m_rcControl.bottom);
}

CRect CXTPControlPopup::GetSplitButtonCommandRect() const
{
    if (m_controlType != xtpControlSplitButtonPopup)
        return CRect(0, 0, 0, 0);
    return CRect(m_rcControl.left, m_rcControl.top, m_rcControl.right - kSplitArrowWidth, m_rcControl.bottom);
}

void CXTPControlPopup::OnClick(BOOL bKeyboard, CPoint pt)
{
    if (!m_bEnabled)
        return;
    if (IsCustomizeMode()) {
        CXTPControl::OnClick(bKeyboard, pt);
        return;
    }
    // Only a mouse click off the arrow executes; the keyboard opens the drop-down, as it has no
    // point to tell the parts apart.
    if (m_controlType == xtpControlSplitButtonPopup && !bKeyboard && !GetSplitArrowRect().PtInRect(pt)) {
        Execute();
        return;
    }
    OpenDropDown(bKeyboard);
}

BOOL CXTPControlPopup::OpenDropDown(BOOL bKeyboard)
{
    if (XTPPopupTracker* tracker = XTPPopupTracker::Current()) {
        // The running tracking is joined only if this control's bar is its origin or one of its
        // open popups. Any other bar starts a tracking of its own.
        if (m_pParent && (m_pParent == tracker->m_pOrigin ||
                          std::find(tracker->m_open.begin(), tracker->m_open.end(), m_pParent) != tracker->m_open.end()))
            return tracker->OpenFrom(this, bKeyboard);
    }
    // A docked bar's popup: a tracking of its own, the command to the site.
    BOOL opened = FALSE;
    XTPPopupTracker::TrackFromDockedBar(this, bKeyboard, &opened);
    return opened;
}

BOOL CXTPControlPopup::OnSetPopup(BOOL bPopup)
{
    // Opening needs a running tracking; without one the answer is FALSE. Closing answers TRUE even
    // if the drop-down was not open.
    if (bPopup) {
        if (XTPPopupTracker* tracker = XTPPopupTracker::Current())
            return tracker->OpenFrom(this, FALSE);
        return FALSE;
    }
    if (XTPPopupTracker* tracker = XTPPopupTracker::Current()) {
        for (size_t i = 0; i < tracker->m_open.size(); ++i) {
            if (tracker->m_open[i] == m_pCommandBar) {
                tracker->CloseFrom(i);
                return TRUE;
            }
        }
    }
    m_bPopup = FALSE;
    return TRUE;
}

// Searches down through the drop-downs, depth first. A control without a drop-down answers FALSE,
// even when asked about itself.
BOOL CXTPControlPopup::IsContainPopup(CXTPControlPopup* pControlPopup)
{
    if (!pControlPopup || !m_pCommandBar)
        return FALSE;
    if (pControlPopup == this)
        return TRUE;
    for (int i = 0; i < m_pCommandBar->GetControlCount(); ++i) {
        if (auto* child = dynamic_cast<CXTPControlPopup*>(m_pCommandBar->GetControl(i)))
            if (child->IsContainPopup(pControlPopup))
                return TRUE;
    }
    return FALSE;
}

void CXTPControlPopup::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControlButton::Copy(pControl, bRecursive);
    auto* source = dynamic_cast<CXTPControlPopup*>(pControl);
    if (!source || !source->m_pCommandBar)
        return;
    // Cloning a bar copies the popups inside it, which come back here one level deeper. At the
    // depth limit, or for a copy that is not recursive, the source's bar is shared instead. If
    // cloning fails, the drop-down stays as it was.
    if (bRecursive && t_menuDepth < kMaxMenuDepth) {
        ++t_menuDepth;
        CXTPCommandBar* clone = source->m_pCommandBar->Clone(TRUE);
        --t_menuDepth;
        if (clone) {
            SetCommandBar(clone);
            clone->InternalRelease();
        }
    } else {
        SetCommandBar(source->m_pCommandBar);
    }
}

BOOL CXTPControlPopup::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    // On a bar that is not a popup, the down arrow opens the drop-down. Inside a popup the key
    // goes to the base class.
    if (nChar == VK_DOWN && m_pParent && m_pParent->GetPosition() != xtpBarPopup) {
        OnClick(TRUE);
        return TRUE;
    }
    return CXTPControlButton::OnHookKeyDown(nChar, lParam);
}
