// The command bar base: its control list, layout in a row or column,
// drawing through the paint manager, the mouse (hot and pressed
// controls), and the update of its controls through routing.
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "XTPOwnerRouting_p.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

// Keeps one bar's controls, their rectangles and the mouse and keyboard state that acts on them. A
// change marks the layout dirty and invalidates the window; the next paint then measures and
// places the controls before it draws them, so several changes in a row cost one layout. Mouse
// messages find a control by its rectangle and keys find it by the selected index, and both end in
// the control's OnClick. The selected and pressed controls are held as indexes into the list, with
// -1 for none, so they mean something only for the list they were taken from. OnExecute sends a
// command to the owner site, and the update pass asks handlers for each command control's state.
LUM_IMPLEMENT_DYNCREATE(CXTPCommandBar, CControlBar)

LUM_BEGIN_MESSAGE_MAP(CXTPCommandBar, CControlBar)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_MOUSELEAVE()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

namespace {

// The update pass's view of one control: what a handler enables, checks
// or names lands on the control.
class ControlCmdUI : public CCmdUI {
public:
    // The control's ID becomes the command ID that the update is routed by; callers skip IDs of
    // zero or less, so the cast to unsigned loses nothing.
    explicit ControlCmdUI(CXTPControl* control) : m_control(control) { m_nID = static_cast<UINT>(control->GetID()); }
    void Enable(BOOL bOn) override
    {
        m_control->SetEnabled(bOn);
        // The override does not call the base class, so it has to set the flag itself. In MFC's
        // scheme DoUpdate reads it to learn that a handler has already decided the enabled state.
        m_bEnableChanged = TRUE;
    }
    // A control has two check states here, so the indeterminate value 2 shows as checked, just
    // like 1.
    void SetCheck(int nCheck) override { m_control->SetChecked(nCheck != 0); }
    void SetRadio(BOOL bOn) override { m_control->SetChecked(bOn); }
    void SetText(const char16_t* lpszText) override { m_control->SetCaption(lpszText); }

private:
    CXTPControl* m_control;
};

constexpr int kBarPad = 2;

}  // namespace

CXTPCommandBar::CXTPCommandBar()
{
    // The list exists from construction on and SetControls refuses null, which is why the other
    // methods use m_pControls without a check.
    m_pControls = new CXTPControls;
    m_pControls->SetParent(this);
}

CXTPCommandBar::~CXTPCommandBar()
{
    // A window still there goes with the CWnd part, without handlers
    // (InternalRelease destroys it first, with them).
    delete m_pControls;
    m_pControls = nullptr;
    // The bar owns the manager given to SetPaintManager; one borrowed from the command bars or the
    // default is never stored in this member.
    delete m_pPaintManager;
}

void CXTPCommandBar::InternalRelease()
{
    // With two references the first release only counts down to 1; the second reaches 0 and goes
    // on to destroy the object.
    if (--m_nRefs > 0)
        return;
    // The window goes while the object is still whole, so the handlers of a derived class still
    // run for its last messages.
    if (m_hWnd)
        DestroyWindow();
    delete this;
}

// Takes ownership of the new list and deletes the old one, so pointers to the old list are dead
// afterwards. Null, or the list already in use, changes nothing.
void CXTPCommandBar::SetControls(CXTPControls* pControls)
{
    if (!pControls || pControls == m_pControls)
        return;
    // The index belongs to the old list and would pick out an unrelated control in the new one.
    m_nSelected = -1;
    delete m_pControls;
    m_pControls = pControls;
    m_pControls->SetParent(this);
    DelayLayout();
}

int CXTPCommandBar::GetControlCount() const
{
    return m_pControls->GetCount();
}

CXTPControl* CXTPCommandBar::GetControl(int nIndex) const
{
    return m_pControls->GetAt(nIndex);
}

CXTPControl* CXTPCommandBar::FindControl(int nId) const
{
    return m_pControls->FindControl(nId);
}

CXTPControl* CXTPCommandBar::FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const
{
    return m_pControls->FindControl(type, nId, bVisible, bRecursive);
}

// Returns the first visible control in list order whose rectangle holds the point. The rectangles
// come from the last layout.
CXTPControl* CXTPCommandBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* control = GetControl(i);
        if (control->IsVisible() && control->GetRect().PtInRect(point))
            return control;
    }
    return nullptr;
}

// Records the side and mirrors it in the CBRS_ALIGN bits of the style; the window itself is not
// moved here. Each case clears the old alignment first, so two sides are never set together.
BOOL CXTPCommandBar::SetPosition(XTPBarPosition barPosition)
{
    m_barPosition = barPosition;
    switch (barPosition) {
    case xtpBarTop:
        m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP;
        break;
    case xtpBarBottom:
        m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_BOTTOM;
        break;
    case xtpBarLeft:
        m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_LEFT;
        break;
    case xtpBarRight:
        m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_RIGHT;
        break;
    default:
        // Positions other than the four sides, such as a popup, carry no alignment bit.
        m_dwStyle &= ~CBRS_ALIGN_ANY;
        break;
    }
    DelayLayout();
    return TRUE;
}

void CXTPCommandBar::SetFlags(DWORD dwFlagsAdd, DWORD dwFlagsRemove)
{
    // Removal comes after adding, so a flag named in both ends up cleared: from 0, adding 3 and
    // removing 1 leaves 2.
    m_dwFlags = (m_dwFlags | dwFlagsAdd) & ~dwFlagsRemove;
}

BOOL CXTPCommandBar::IsVisible() const
{
    // Tests the bar's own style bit, so a shown bar inside a hidden parent still counts as
    // visible.
    return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0;
}

void CXTPCommandBar::SetVisible(BOOL bVisible)
{
    // The argument is brought to TRUE or FALSE before the comparison, since a caller may pass
    // another nonzero value. No change means no frame layout.
    if (!m_hWnd || IsVisible() == (bVisible ? TRUE : FALSE))
        return;
    // SW_SHOWNA shows the bar without activating it, so the active window stays as it was.
    ShowWindow(bVisible ? SW_SHOWNA : SW_HIDE);
    // Showing or hiding a docked bar changes the space left for its neighbours, so the frame lays
    // out again; a WS_POPUP window takes no space in the frame.
    if (CFrameWnd* frame = GetDockingFrame(); frame && !(GetStyle() & WS_POPUP))
        frame->RecalcLayout();
}

void CXTPCommandBar::SetShowGripper(BOOL bShow)
{
    m_bShowGripper = bShow ? TRUE : FALSE;
    DelayLayout();
}

CWnd* CXTPCommandBar::GetOwnerSite() const
{
    // GetOwner falls back to the parent when no owner was set, as in MFC, so an owner that differs
    // from the parent was chosen explicitly and wins over the command bars' site.
    if (CWnd* owner = GetOwner(); owner && owner != GetParent())
        return owner;
    if (m_pCommandBars && m_pCommandBars->GetSite())
        return m_pCommandBars->GetSite();
    if (CWnd* owner = GetOwner())
        return owner;
    return GetParent();
}

CFrameWnd* CXTPCommandBar::GetFrameSite() const
{
    // The order differs from GetOwnerSite: the command bars' site comes first, even where an
    // explicit owner would receive the commands.
    if (m_pCommandBars && m_pCommandBars->GetSite())
        return m_pCommandBars->GetSite();
    CWnd* site = GetOwnerSite();
    if (!site)
        return nullptr;
    if (auto* frame = LUM_DYNAMIC_DOWNCAST(CFrameWnd, site))
        return frame;
    return site->GetParentFrame();
}

CXTPPaintManager* CXTPCommandBar::GetPaintManager() const
{
    // The bar's own manager wins, then the one shared through the command bars, then the default,
    // so a bar that stands alone can still measure and draw.
    if (m_pPaintManager)
        return m_pPaintManager;
    if (m_pCommandBars)
        return m_pCommandBars->GetPaintManager();
    return CXTPCommandBars::GetDefaultPaintManager();
}

// The bar takes ownership, so one manager must not be given to two bars. Null drops the bar's own
// manager and returns it to the shared one. Sizes depend on the manager, hence the new layout.
void CXTPCommandBar::SetPaintManager(CXTPPaintManager* pPaintManager)
{
    if (pPaintManager == m_pPaintManager)
        return;
    delete m_pPaintManager;
    m_pPaintManager = pPaintManager;
    DelayLayout();
}

CXTPControl* CXTPCommandBar::GetSelected() const
{
    return GetControl(m_nSelected);
}

// Moves the hot or keyboard selection and repaints only the two controls concerned. An index of -1
// clears it; a missing or hidden control is refused and the old selection stays. The enabled state
// is not tested here, so OnMouseMove tests it itself.
BOOL CXTPCommandBar::SetSelected(int nItem, BOOL)
{
    CXTPControl* control = GetControl(nItem);
    if (nItem != -1 && (!control || !control->IsVisible()))
        return FALSE;
    if (nItem == m_nSelected)
        return TRUE;
    if (CXTPControl* old = GetSelected())
        InvalidateControl(old);
    m_nSelected = nItem;
    if (control)
        InvalidateControl(control);
    return TRUE;
}

// Walks the list in a circle and returns -1 if nothing qualifies. The starting control is looked
// at last: with 4 controls, from 3 with step 1, the order is 0, 1, 2, 3, so a lone selectable
// control finds itself again.
int CXTPCommandBar::FindNextSelectable(int nFrom, int nStep) const
{
    const int count = GetControlCount();
    if (count == 0)
        return -1;
    int at = nFrom;
    for (int tries = 0; tries < count; ++tries) {
        // A negative start enters at the first control going forward or the last going back.
        // Adding count keeps the remainder from going negative: from 0 with step -1 and 4
        // controls, (0 - 1 + 4) % 4 is 3.
        at = at < 0 ? (nStep > 0 ? 0 : count - 1) : (at + nStep + count) % count;
        CXTPControl* control = GetControl(at);
        if (control->IsVisible() && control->IsFocusable() && control->GetType() != xtpControlLabel)
            return at;
    }
    return -1;
}

// A negative index closes the open popup and succeeds even if none is open. Otherwise the index
// has to name an enabled popup control, and one that is already open is left alone.
BOOL CXTPCommandBar::SetPopuped(int nPopuped, BOOL bKeyboard)
{
    if (nPopuped < 0) {
        if (m_pOpenPopup)
            m_pOpenPopup->OnSetPopup(FALSE);
        return TRUE;
    }
    auto* popup = dynamic_cast<CXTPControlPopup*>(GetControl(nPopuped));
    if (!popup || !popup->GetEnabled())
        return FALSE;
    if (m_pOpenPopup == popup)
        return TRUE;
    return popup->OpenDropDown(bKeyboard);
}

BOOL CXTPCommandBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL)
{
    m_bTracking = bMode ? TRUE : FALSE;
    if (m_bTracking) {
        // A selection made before tracking began is kept; only an empty one is filled with the
        // first selectable control.
        if (bSelectFirst && m_nSelected < 0)
            SetSelected(FindNextSelectable(-1, 1), TRUE);
    } else {
        if (m_pOpenPopup)
            m_pOpenPopup->OnSetPopup(FALSE);
        SetSelected(-1);
        m_nPressed = -1;
        // The handle is cleared before the focus moves, because SetFocus sends messages at once
        // and code run from them may come back here.
        const HWND before = m_hWndFocusBefore;
        m_hWndFocusBefore = nullptr;
        // The focus goes back only if the bar still holds it, so a window that took it meanwhile
        // keeps it. The earlier window may have been destroyed during tracking, hence IsWindow.
        if (before && m_hWnd && ::GetFocus() == m_hWnd && ::IsWindow(before))
            ::SetFocus(before);
    }
    return TRUE;
}

BOOL CXTPCommandBar::LoadMenu(CMenu* pMenu, BOOL bRemoveControls)
{
    // Checked before RemoveAll, so a call without a usable menu leaves the present controls in
    // place.
    if (!pMenu || !pMenu->GetSafeHmenu())
        return FALSE;
    if (bRemoveControls)
        m_pControls->RemoveAll();
    const BOOL loaded = m_pControls->LoadMenu(pMenu);
    DelayLayout();
    return loaded;
}

void CXTPCommandBar::OnCustomizeDrop(CXTPControl* pDataObject, DWORD& dropEffect, CPoint ptDrop, CPoint)
{
    // The plain drop: a copy of the control before the one under the point.
    dropEffect = 0;
    if (!pDataObject)
        return;
    int before = -1;
    for (int i = 0; i < GetControlCount(); ++i) {
        // Visibility is not tested here; the layout gives hidden controls an empty rectangle,
        // which contains no point. If no control is hit, -1 is passed on as the place.
        const CRect rc = GetControl(i)->GetRect();
        if (rc.PtInRect(ptDrop)) {
            before = i;
            break;
        }
    }
    if (m_pControls->AddClone(pDataObject, before, TRUE))
        dropEffect = 1;
}

void CXTPCommandBar::OnTrackLost()
{
    SetTrackingMode(FALSE);
}

void CXTPCommandBar::DrawCommandBar(CDC* pDC, CRect)
{
    CXTPPaintManager* paint = GetPaintManager();
    // The background has to come first, as the gripper, separators and controls are painted over
    // it.
    paint->FillCommandBarEntry(pDC, this);
    paint->DrawCommandBarGripper(pDC, this, TRUE);
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* control = GetControl(i);
        if (!control->IsVisible())
            continue;
        if (control->GetBeginGroup() && i > 0)
            paint->DrawCommandBarSeparator(pDC, this, control, TRUE);
        control->Draw(pDC);
    }
}

BOOL CXTPCommandBar::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    // The selected control sees the key before the bar does, so it can keep keys for itself that
    // would otherwise move the selection.
    if (CXTPControl* selected = GetSelected())
        if (selected->OnHookKeyDown(nChar, lParam))
            return TRUE;
    // A popup lists its controls downwards, so it shares the up and down keys with the bars at the
    // left and right. Arrows across the bar's direction return FALSE and are left to the caller.
    const bool vertical = m_barPosition == xtpBarPopup || m_barPosition == xtpBarLeft || m_barPosition == xtpBarRight;
    switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT:
        if (vertical)
            return FALSE;
        SetSelected(FindNextSelectable(m_nSelected, nChar == VK_RIGHT ? 1 : -1), TRUE);
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        if (!vertical)
            return FALSE;
        SetSelected(FindNextSelectable(m_nSelected, nChar == VK_DOWN ? 1 : -1), TRUE);
        return TRUE;
    case VK_RETURN:
    case VK_SPACE:
        if (CXTPControl* selected = GetSelected()) {
            selected->OnClick(TRUE);
            return TRUE;
        }
        return FALSE;
    case VK_ESCAPE:
        SetTrackingMode(FALSE);
        return TRUE;
    default:
        return FALSE;
    }
}

// Copies settings and controls, but no window, selection or paint manager. The manager is owned
// and deleted by its bar, so sharing the pointer would delete it twice; the copy looks one up
// through the same command bars.
void CXTPCommandBar::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive)
{
    if (!pCommandBar || pCommandBar == this)
        return;
    m_nBarID = pCommandBar->m_nBarID;
    m_strTitle = pCommandBar->m_strTitle;
    m_barPosition = pCommandBar->m_barPosition;
    m_dwFlags = pCommandBar->m_dwFlags;
    m_bCustomizable = pCommandBar->m_bCustomizable;
    m_bShowGripper = pCommandBar->m_bShowGripper;
    m_bBuiltIn = pCommandBar->m_bBuiltIn;
    m_pCommandBars = pCommandBar->m_pCommandBars;
    m_pControls->Copy(pCommandBar->m_pControls, bRecursive);
}

CXTPCommandBar* CXTPCommandBar::Clone(BOOL bRecursive)
{
    // The runtime class is the one of the actual object, so a derived bar clones as its own type,
    // provided that class supports dynamic creation. The caller receives the new bar.
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* bar = dynamic_cast<CXTPCommandBar*>(made);
    if (!bar) {
        delete made;
        return nullptr;
    }
    bar->Copy(this, bRecursive);
    return bar;
}

void CXTPCommandBar::DoPropExchange(CXTPPropExchange* pPX)
{
    // The names are the keys the values are stored under, so renaming one cuts it off from
    // settings already saved. The controls are not exchanged here.
    PX_String(pPX, u"Title", m_strTitle);
    PX_DWord(pPX, u"Flags", m_dwFlags, 0);
    PX_Bool(pPX, u"ShowGripper", m_bShowGripper, TRUE);
}

void CXTPCommandBar::OnExecute(CXTPControl* pControl)
{
    if (!pControl)
        return;
    const int id = pControl->GetID();
    CWnd* site = GetOwnerSite();
    // ID 0 stands for no command. The ID travels in the low word of WM_COMMAND, so it has to fit
    // in 16 bits, and SendMessage returns only after the handler has run.
    if (id == 0 || !site || !site->GetSafeHwnd())
        return;
    ::SendMessageW(site->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
}

// ---- layout ----

BOOL CXTPCommandBar::IsLayoutHorizontal() const
{
    return m_barPosition != xtpBarPopup && m_barPosition != xtpBarLeft && m_barPosition != xtpBarRight;
}

void CXTPCommandBar::DelayLayout()
{
    // Without a window only the mark is kept, and the first paint or size calculation does the
    // layout.
    m_bLayoutDirty = TRUE;
    if (m_hWnd)
        Invalidate();
}

void CXTPCommandBar::DelayRedraw()
{
    if (m_hWnd)
        Invalidate();
}

// Lays out at once rather than at the next paint, for callers that need current rectangles
// straight away.
void CXTPCommandBar::OnRecalcLayout()
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    const bool horz = IsLayoutHorizontal();
    LayoutControls(&dc, horz, horz ? client.Width() : client.Height());
    Invalidate();
}

void CXTPCommandBar::RedrawBar()
{
    if (m_hWnd) {
        Invalidate();
        // UpdateWindow makes the paint happen before this returns, where DelayRedraw leaves it to
        // the message loop.
        UpdateWindow();
    }
}

// Places the controls in a single line without wrapping; the length passed in is not used.
// Example: pad 2, gripper 7, controls of 23x22 and 40x20, the second starting a group with
// separator 6. The first lands at (9, 2, 32, 24), the second at (38, 2, 78, 24), and the result is
// 80 by 26. Both get the height of the tallest.
CSize CXTPCommandBar::LayoutControls(CDC* pDC, BOOL bHorz, int)
{
    CXTPPaintManager* paint = GetPaintManager();
    const CSize gripper = paint->DrawCommandBarGripper(pDC, this, FALSE);
    const bool popup = m_barPosition == xtpBarPopup;
    const int pad = popup ? 2 : kBarPad;
    int along = pad + (bHorz ? gripper.cx : gripper.cy);
    int across = 0;
    // Controls that stand for others make them first; the count is read
    // again each time, as they change the list after themselves.
    for (int i = 0; i < GetControlCount(); ++i)
        GetControl(i)->OnCalcDynamicSize(bHorz ? DWORD(CBRS_ORIENT_HORZ) : DWORD(CBRS_ORIENT_VERT));
    // Sized only after the loop above, which may have changed the number of controls.
    std::vector<CSize> sizes(static_cast<size_t>(GetControlCount()));
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* control = GetControl(i);
        if (!control->IsVisible())
            continue;
        sizes[static_cast<size_t>(i)] = control->GetSize(pDC);
        across = std::max(across, static_cast<int>(bHorz ? sizes[static_cast<size_t>(i)].cy : sizes[static_cast<size_t>(i)].cx));
    }
    // A popup is at least as wide as its default size, however short its controls are.
    if (popup && !bHorz)
        across = std::max(across, m_sizeDefault.cx);
    bool first = true;
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* control = GetControl(i);
        if (!control->IsVisible()) {
            // The empty rectangle replaces the old one, so a control hidden since the last layout
            // cannot be hit at its former place.
            control->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        // A group mark on the first visible control adds no gap, as nothing stands before it.
        if (control->GetBeginGroup() && !first)
            along += paint->m_nSeparatorWidth;
        first = false;
        const CSize size = sizes[static_cast<size_t>(i)];
        if (bHorz) {
            control->SetRect(CRect(along, pad, along + size.cx, pad + across));
            along += size.cx;
        } else {
            control->SetRect(CRect(pad, along, pad + across, along + size.cy));
            along += size.cy;
        }
    }
    along += pad;
    m_bLayoutDirty = FALSE;
    const int depth = across + 2 * pad;
    return bHorz ? CSize(along, depth) : CSize(depth, along);
}

CSize CXTPCommandBar::CalcDockingLayout(int nLength, DWORD dwMode)
{
    // Horizontal unless only the vertical bit is set: a mode with neither bit, or with both,
    // counts as horizontal.
    const bool horz = (dwMode & CBRS_ORIENT_VERT) == 0 || (dwMode & CBRS_ORIENT_HORZ) != 0;
    // Without a window this is a DC for the screen, so a bar can be measured before it is created.
    CClientDC dc(m_hWnd ? this : nullptr);
    CSize size = LayoutControls(&dc, horz, nLength);
    // An empty bar has no control to give it depth, so it takes that of one button plus padding on
    // both sides, and remains a strip that can be seen and dropped on.
    if (m_pControls->GetCount() == 0)
        size = horz ? CSize(size.cx, GetPaintManager()->m_szButton.cy + 2 * kBarPad)
                    : CSize(GetPaintManager()->m_szButton.cx + 2 * kBarPad, size.cy);
    return size;
}

CSize CXTPCommandBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CalcDockingLayout(32767, bHorz ? CBRS_ORIENT_HORZ : CBRS_ORIENT_VERT);
    // In MFC's convention 32767 asks for all the length there is, and the docking code cuts it
    // down. Stretched bars and menu bars ask for it even when the caller does not.
    if (bStretch || (m_dwFlags & xtpFlagStretched) || m_barType == xtpBarTypeMenuBar) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

INT_PTR CXTPCommandBar::OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const
{
    CXTPControl* control = HitTest(point);
    if (!control || (control->GetID() <= 0 && control->GetTooltip().IsEmpty()))
        return -1;
    // Each control its own hit, so that moving between two of one id
    // still changes the tip.
    const INT_PTR hit = control->GetIndex() + 1;
    if (pTI) {
        pTI->hwnd = m_hWnd;
        // A control without a positive command ID but with a tooltip of its own is identified by
        // its hit number instead.
        pTI->uId = static_cast<UINT_PTR>(control->GetID() > 0 ? control->GetID() : hit);
        pTI->uFlags = 0;
        pTI->rect = control->GetRect();
        // The tip copies a text handed to it.
        pTI->lpszText = control->GetTooltip().IsEmpty() ? LPSTR_TEXTCALLBACKW
                                                        : const_cast<LPWSTR>(control->m_strTooltip.GetString());
    }
    return hit;
}

void CXTPCommandBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // A bar placed in a pane or a dialog serves that window's commands:
    // the window is asked before the frame the idle pass names.
    CWnd* site = GetOwnerSite();
    if (site && site != pTarget && !LUM_DYNAMIC_DOWNCAST(CFrameWnd, site)) {
        // The routing object lives on the stack, for the length of this one pass.
        XTPOwnerRouting routing(site, pTarget);
        UpdateControls(&routing, bDisableIfNoHndler);
        return;
    }
    UpdateControls(pTarget, bDisableIfNoHndler);
}

void CXTPCommandBar::UpdateControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (!pTarget)
        pTarget = GetFrameSite();
    if (!pTarget)
        return;
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* control = GetControl(i);
        // These controls keep the state they were given: without a command ID there is nothing to
        // route, manual ones are set by the program, and popups and labels are left out by type.
        if (control->GetID() <= 0 || (control->GetFlags() & xtpFlagManualUpdate) ||
            control->GetType() == xtpControlPopup || control->GetType() == xtpControlLabel)
            continue;
        ControlCmdUI state(control);
        state.m_pOther = this;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(GetControlCount());
        // Handlers are called inside this loop, so the count is read afresh for each control.
        state.DoUpdate(pTarget, bDisableIfNoHandler);
    }
}

void CXTPCommandBar::InvalidateControl(CXTPControl* pControl)
{
    if (!m_hWnd || !pControl)
        return;
    // While the layout is dirty the control's rectangle may be out of date, so the whole bar is
    // repainted.
    if (m_bLayoutDirty) {
        Invalidate();
        return;
    }
    CRect rc = pControl->GetRect();
    // One pixel more on each side also covers an edge drawn just outside: (10, 2, 33, 24) becomes
    // (9, 1, 34, 25).
    rc.InflateRect(1, 1);
    InvalidateRect(&rc);
}

// ---- window messages ----

void CXTPCommandBar::OnPaint()
{
    // The window layer presents from a back buffer of its own, so the bar
    // draws straight into the paint DC.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Controls draw at their stored rectangles, so a pending layout has to run before the drawing.
    if (m_bLayoutDirty) {
        const bool horz = IsLayoutHorizontal();
        LayoutControls(&dc, horz, horz ? client.Width() : client.Height());
    }
    CRect clip;
    dc.GetClipBox(&clip);
    DrawCommandBar(&dc, clip);
}

BOOL CXTPCommandBar::OnEraseBkgnd(CDC*)
{
    // Reports the background as done; OnPaint fills it, and erasing it first would only flicker.
    return TRUE;
}

void CXTPCommandBar::OnMouseMove(UINT, CPoint point)
{
    // During keyboard tracking the pointer must not take the selection away from the keys.
    if (m_bTracking)
        return;
    CXTPControl* control = HitTest(point);
    const int index = control ? control->GetIndex() : -1;
    if (m_nPressed >= 0) {
        // While a button is held, it looks pressed only with the pointer on it.
        if (CXTPControl* pressed = GetControl(m_nPressed)) {
            pressed->SetPressed(index == m_nPressed);
            InvalidateControl(pressed);
        }
        return;
    }
    SetSelected(control && control->GetEnabled() ? index : -1);
    if (!m_bTrackingMouse) {
        // A TME_LEAVE request is used up by the one WM_MOUSELEAVE it brings, so it is made again
        // on the first move after each leave.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_bTrackingMouse = ::TrackMouseEvent(&track);
    }
}

void CXTPCommandBar::OnMouseLeave()
{
    m_bTrackingMouse = FALSE;
    // The selection stays while a button is held or the keyboard is tracking.
    if (!m_bTracking && m_nPressed < 0)
        SetSelected(-1);
}

void CXTPCommandBar::OnLButtonDown(UINT, CPoint point)
{
    CXTPControl* control = HitTest(point);
    if (!control)
        return;
    // A control that handles the press itself returns TRUE and gets no pressed state or click from
    // the bar.
    if (control->OnLButtonDown(point))
        return;
    // In customize mode disabled controls react too, so they can be picked for editing.
    if (!control->GetEnabled() && !(m_pCommandBars && m_pCommandBars->IsCustomizeMode()))
        return;
    if (dynamic_cast<CXTPControlPopup*>(control) != nullptr || control->GetType() == xtpControlComboBox ||
        (m_pCommandBars && m_pCommandBars->IsCustomizeMode())) {
        // Drop-downs open on the press.
        control->OnClick(FALSE, point);
        return;
    }
    m_nPressed = control->GetIndex();
    control->SetPressed(TRUE);
    InvalidateControl(control);
    // With the capture, the release arrives here even outside the bar, so the pressed state can
    // end.
    SetCapture();
}

void CXTPCommandBar::OnLButtonUp(UINT, CPoint point)
{
    if (m_nPressed < 0)
        return;
    CXTPControl* pressed = GetControl(m_nPressed);
    // Cleared before the capture is released and the click runs, so nothing called from here still
    // finds a button held.
    m_nPressed = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!pressed)
        return;
    pressed->SetPressed(FALSE);
    InvalidateControl(pressed);
    // Releasing the button away from the pressed control cancels the click.
    if (HitTest(point) != pressed)
        return;
    // The command may destroy the bar: nothing of it is touched after.
    pressed->InternalAddRef();
    // The added reference keeps the control alive through its own click, even if the command
    // removes it from the bar.
    pressed->OnClick(FALSE, point);
    pressed->InternalRelease();
}

void CXTPCommandBar::OnRButtonDown(UINT, CPoint point)
{
    if (CXTPControl* control = HitTest(point))
        control->OnRButtonDown(point);
}

void CXTPCommandBar::OnDestroy()
{
    // The bar object can outlive its window, so a window created later starts without leftover
    // mouse or keyboard state.
    m_nPressed = -1;
    m_nSelected = -1;
    m_bTracking = FALSE;
    CControlBar::OnDestroy();
}

BOOL CXTPCommandBar::PreTranslateMessage(MSG* pMsg)
{
    // A bar that has the keyboard selection (SetToolBarFocus) takes the keys.
    if (pMsg && m_bTracking && pMsg->message == WM_KEYDOWN &&
        OnHookKeyDown(static_cast<UINT>(pMsg->wParam), pMsg->lParam))
        return TRUE;
    return CControlBar::PreTranslateMessage(pMsg);
}
