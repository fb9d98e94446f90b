// The design surface's keyboard and its 64 hooks. The keys no overlay
// takes are the surface's own commands (selection walk, Esc, the arrows,
// Delete, the context-menu key, F2, Ctrl+F4); every other key goes to the
// host. The hooks follow in slot order with the bodies the surface gives
// them: most do nothing and answer 0, and a host overrides what it needs.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "platform/window/WinUser.h"

// --- keys ------------------------------------------------------------------------------
//
// A key stops a pending in-place edit, then goes to the overlay stack
// (from the top); what no overlay takes is a key command or the host's.

int Cy_PIDFormBase::OnFormKeyDown(unsigned int& key)
{
    // Runs for every key, before it is known who takes it. An overlay that answers 0 has used the
    // key up, and the surface's own commands are then not tried.
    StopInplaceTimer();
    (void)RequestStopAnimation();
    if (m_pLayoutControl && m_pLayoutControl->RouteKeyDown(key) == 0)
        return 0;
    return KeyCommand(key);
}

// The keys the surface knows itself once no overlay took them; the rest
// go to the host's OnKeyDown.
int Cy_PIDFormBase::KeyCommand(unsigned int key)
{
    constexpr unsigned kTab = 9, kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kDelete = 46;
    constexpr unsigned kShift = 16, kCtrl = 17, kAlt = 18, kF4 = 115;
    // The key status counts too, so Esc with Shift or Ctrl registered as held cancels instead of
    // selecting the parent. Only Esc uses this value.
    const int idle = m_nInputMode == 0 && m_nClickType == 0 && m_nMouseTrackerMode == 0 && m_nKeyStatus == 0;
    switch (key) {
    case kTab:
        if (IsKeyPressed(kShift))
            SelectNextComponent(1);
        else if (IsKeyPressed(kCtrl)) {
            (void)ForwardSpecialAction(CYPIDSPECACT_CTRLTAB);
            return -1;
        } else
            SelectNextComponent(0);
        return 0;
    case kShift:
    case kCtrl: {
        const int shift = IsKeyPressed(kShift), ctrl = IsKeyPressed(kCtrl);
        // The combined status exists only while the click type is 6; otherwise Shift wins when
        // both keys are down. These are the values GetResizeRect chooses its deltas by, so the
        // tracker is redrawn below as soon as a key changes them.
        m_nKeyStatus = shift && ctrl && m_nClickType == 6 ? CYKEYSTATUS_CTRLSHIFT
                       : shift                           ? CYKEYSTATUS_SHIFT
                       : ctrl                            ? CYKEYSTATUS_CTRL
                                                         : CYKEYSTATUS_NONE;
        if (m_nClickType == 6)
            InvalidateMouseTracker();
        return 0;
    }
    case kAlt:
        if (m_nClickType == 3 || m_nClickType == 6) {
            InvalidateMouseTracker();
            return 0;
        }
        (void)ForwardSpecialAction(CYPIDSPECACT_ALT);
        return -1;
    case kEsc:
        if (idle)
            SelectParentOfMain();
        else {
            // Cancels whatever is under way by returning all four states to idle and dropping the
            // pressed mark. The cancelled-insert hook is called for any such state, not just for
            // an insertion.
            m_nInputMode = 0;
            m_nClickType = 0;
            m_nMouseTrackerMode = 0;
            m_nKeyStatus = CYKEYSTATUS_NONE;
            m_pPressedTracker = nullptr;
            (void)OnCanceledInsertComp();
            InvalidateForm();
        }
        return 0;
    case kF4:
        // F4 with any other combination ends here with -1 and does not reach the host's OnKeyDown.
        if (IsKeyPressed(kCtrl) && !IsKeyPressed(kShift) && !IsKeyPressed(kAlt)) {
            (void)ForwardSpecialAction(CYPIDSPECACT_CTRLF4);
            return 0;
        }
        return -1;
    default:
        break;
    }
    // The four arrow codes are consecutive, 37 to 40, so a range test is enough.
    if (key >= kLeft && key <= kDown) {
        // Ctrl gives the fine step. With m_nKeyMoveAmount at 10, Left is (-10, 0) and Ctrl+Up is
        // (0, -1).
        const int step = IsKeyPressed(kCtrl) ? 1 : m_nKeyMoveAmount;
        Cy_Point delta(key == kLeft ? -step : key == kRight ? step : 0, key == kUp ? -step : key == kDown ? step : 0);
        // While a move is dragged the pointer itself steps, and the drag
        // follows it.
        if (m_nClickType == 3) {
            // These are screen pixels, with no zoom applied. No component is moved here, so no
            // undo point is set either.
            POINT at{};
            if (GetCursorPos(&at))
                (void)SetCursorPos(at.x + delta.x, at.y + delta.y);
            return 0;
        }
        // Shift and Ctrl change only the key status: they do not end idling.
        if (m_nInputMode != 0 || m_nClickType != 0 || m_nMouseTrackerMode != 0 || m_bReadOnly)
            return 0;
        // Shift turns the move into a resize of the right and bottom sides. An undo point is set
        // only when at least one component changed.
        if (MovePositionSelected(delta, IsKeyPressed(kShift))) {
            m_bRedrawAllComp = 1;
            (void)OnUndoPoint();
        }
        return 0;
    }
    constexpr unsigned kMenu = 93, kF2 = 113;
    if (key == kMenu) {
        Cy_Object* first = GetSelectedComp(0);
        (void)PopupRoad(first ? first : this, 0);
        return -1;
    }
    if (key == kF2) {
        if (!m_bReadOnly)
            if (Cy_Object* main = GetMainSelectedComp())
                StartInplaceEdit(main, Cy_Point(0, 0));
        return -1;
    }
    // In the read-only state Delete answers -1 and leaves the components alone; otherwise the
    // answer is 0 whatever the deletion returns.
    if (key == kDelete) {
        if (m_bReadOnly)
            return -1;
        (void)DeleteComponent();
        return 0;
    }
    // The host's answer becomes the answer of OnFormKeyDown, so an override decides how the key
    // counts.
    return int(OnKeyDown(key));
}

// Esc: the last mark of a component gives way to its parent's (the form's
// for a top-level component).
void Cy_PIDFormBase::SelectParentOfMain()
{
    // Searches from the last mark back, passing over marks whose component is missing or has no
    // canvas, and handles just the first one that fits.
    for (int i = GetTrackerCount() - 1; i >= 0; --i) {
        Cy_Object* component = GetTracker(i)->GetComponent();
        if (!component || !component->GetCanvas())
            continue;
        Cy_Object* parent = component->GetParentObject();
        // A component without a parent, on the surface or on another form leads to the form's
        // mark, since a form is not marked as a component.
        if (!parent || parent == this || IsPIDFormBase(parent))
            (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
        else
            (void)AddTracker(CYTRCK_COMPONENT, nullptr, parent, 0);
        // Needed because AddTracker works on the list being walked. The selection hook below the
        // loop is called even when no mark was suitable.
        break;
    }
    (void)OnUpdateSelection();
}

int Cy_PIDFormBase::OnFormKeyUp(unsigned int& key)
{
    StopInplaceTimer();
    if (m_pLayoutControl && m_pLayoutControl->RouteKeyUp(key) == 0)
        return 0;
    // Shift, Ctrl and Alt (16 to 18) are kept from the host's OnKeyUp. Alt does nothing here; the
    // other two recompute the key status.
    if (key < 16 || key > 18)
        (void)OnKeyUp(key);
    else if (key != 18) {
        // Asks which keys are still down, not which one was released: letting go of Shift with
        // Ctrl held leaves CYKEYSTATUS_CTRL.
        const int shift = IsKeyPressed(16), ctrl = IsKeyPressed(17);
        m_nKeyStatus = shift && ctrl && m_nClickType == 6 ? CYKEYSTATUS_CTRLSHIFT
                       : shift                           ? CYKEYSTATUS_SHIFT
                       : ctrl                            ? CYKEYSTATUS_CTRL
                                                         : CYKEYSTATUS_NONE;
    }
    return 0;
}

int Cy_PIDFormBase::OnFormChar(CY_WINMSG_CHARCHANGE_ARG* arg)
{
    // Characters go to the overlays only; without a layout control the answer is -1.
    return m_pLayoutControl ? m_pLayoutControl->RouteChar(arg) : -1;
}

void Cy_PIDFormBase::OnFormKillFocus()
{
    // IsFocusInplaceEditLayout answers 0 when the editor overlay does not exist, so this test also
    // covers the pointer used below. Losing the focus cancels the edit.
    if (IsFocusInplaceEditLayout())
        m_pInplaceEditorLayout->EndCancelEdit();
}

int Cy_PIDFormBase::ForwardExecKeyDown(unsigned int& key)
{
    // Passes on Tab, Esc, the arrows and Delete only. Another key returns 0 without any effect,
    // the same value a handled key usually gives, so 0 does not tell a caller which happened.
    const bool handled = key == 9 || key == 27 || (key >= 37 && key <= 40) || key == 46;
    return handled ? OnFormKeyDown(key) : 0;
}

// --- the hooks' own bodies -------------------------------------------------------------

long Cy_PIDFormBase::OnChangeCursor(_CYPIDCURSORTYPE) { return 0; }
long Cy_PIDFormBase::OnUpdateSelection() { return 0; }
long Cy_PIDFormBase::OnUpdateInvSelection() { return 0; }
// MovePositionSelected calls this once per keyboard move with "position1" and an empty second
// string, not once per component.
long Cy_PIDFormBase::OnUpdateProperty(Cy_XString, Cy_XString) { return 0; }
long Cy_PIDFormBase::OnUpdateInvProperty(Cy_XString) { return 0; }
long Cy_PIDFormBase::OnCreatedComponent(Cy_Object*, Cy_XmlNode*) { return 0; }
long Cy_PIDFormBase::OnDeletedComponent(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnDblClkdComponent(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnCreatedInvObject(Cy_Object*, Cy_XmlNode*) { return 0; }
long Cy_PIDFormBase::OnDeletedInvObject(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnDblClkdInvObject(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnKeyDown(unsigned int) { return 0; }
long Cy_PIDFormBase::OnKeyUp(unsigned int) { return 0; }
// While this answers 0, the surface sees no modifier: Tab only walks forward, Ctrl+F4 is not
// recognised, arrows use the full step without resizing, and Shift or Ctrl sets no key status. A
// host must override it for those to work.
int Cy_PIDFormBase::IsKeyPressed(unsigned int) { return 0; }
long Cy_PIDFormBase::OnMouseWheel(unsigned int, short, Cy_Point) { return 0; }
long Cy_PIDFormBase::OnUndoPoint() { return 0; }
long Cy_PIDFormBase::OnPopupMenu(_CYPIDLAYOUTKIND, int) { return 0; }
long Cy_PIDFormBase::OnCanceledInsertComp() { return 0; }
long Cy_PIDFormBase::OnCanvasScrollChanged() { return 0; }
long Cy_PIDFormBase::OnClickedBindInfo(Cy_Object*, _CYPIDBINDINFOTYPE) { return 0; }
// ApplyOrder calls this after each child it has moved, so an override sees the canvas order as it
// stands at that moment, with other selected children perhaps still to come.
long Cy_PIDFormBase::OnZOrderChanged(Cy_Object*, _CYPIDORDERTYPE) { return 0; }
void Cy_PIDFormBase::OnMouseMove(Cy_Point) {}
void Cy_PIDFormBase::OnResetProperty() {}
void Cy_PIDFormBase::SetSubLayoutChange(int) {}
int Cy_PIDFormBase::PtInFormWindow(Cy_Point) { return 0; }
void Cy_PIDFormBase::SetCompProperty(Cy_XString, Cy_XString, Cy_XString, Cy_XString) {}
void Cy_PIDFormBase::SetInvContents(Cy_XString, Cy_XmlNode*) {}
void Cy_PIDFormBase::OnScroll(int, unsigned int, unsigned int) {}
int Cy_PIDFormBase::ForwardSpecialAction(_CYPIDSPECACT) { return 0; }
// Unlike its neighbours this answers 1 by default.
int Cy_PIDFormBase::OnDropDataset(Cy_Object*, Cy_Object*) { return 1; }
int Cy_PIDFormBase::HasBoundSimpleBind(Cy_Object*) { return 0; }
Cy_ImageLoadInfoList* Cy_PIDFormBase::LoadMFCResourceImage(int) { return nullptr; }
void Cy_PIDFormBase::SetFocusFormLayout()
{
    if (!m_pLayoutControl)
        return;
    // Takes the focus from the overlays first; an open sub-edit then gets it back, since input
    // belongs to it while it is open.
    m_pLayoutControl->SetFocus(nullptr);
    if (IsSubEdit())
        m_pLayoutControl->SetFocus(m_pSubEditLayout.Get());
}
void Cy_PIDFormBase::SetFocusInvLayout()
{
    // Without an invisible-objects overlay this passes null, the same call SetFocusFormLayout uses
    // to give the focus back to the form.
    if (m_pLayoutControl)
        m_pLayoutControl->SetFocus(m_pInvCompLayout.Get());
}
int Cy_PIDFormBase::IsFocusInvLayout() { return m_pInvCompLayout ? m_pInvCompLayout->IsLayoutFocus() : 0; }
// The step and sub-edit overlays never take the input from the form.
int Cy_PIDFormBase::IsFocusFormLayout()
{
    const Cy_PIDLayout* const looked[] = {
        m_pGridLayout.Get(),   m_pRulerLayout.Get(),    m_pInvCompLayout.Get(),
        m_pInplaceEditorLayout.Get(), m_pTabOrderLayout.Get(), m_pBindLayout.Get(),
        m_pTransformLayout.Get(),     m_pGraphicPathLayout.Get(), m_pResizeLayout.Get(),
    };
    // A missing overlay answers 0 just as a focused one does, so 1 means that all nine listed
    // overlays exist and none has the focus.
    for (const Cy_PIDLayout* layout : looked)
        if (!layout || layout->IsLayoutFocus())
            return 0;
    return 1;
}
int Cy_PIDFormBase::IsFocusInplaceEditLayout()
{
    // An answer other than 0 also proves that the overlay exists, which OnFormKillFocus relies on.
    return m_pInplaceEditorLayout ? m_pInplaceEditorLayout->IsLayoutFocus() : 0;
}
int Cy_PIDFormBase::IsFocusGraphicpathLayout()
{
    return m_pGraphicPathLayout ? m_pGraphicPathLayout->IsLayoutFocus() : 0;
}
// Without an override each class of component starts at 100 by 40, as the name passed in is
// ignored.
int Cy_PIDFormBase::GetDefaultCompWidth(Cy_XString) { return 100; }
int Cy_PIDFormBase::GetDefaultCompHeight(Cy_XString) { return 40; }
// Only the exact value 1 counts; other non-zero values answer 0.
int Cy_PIDFormBase::IsCompositeCompForm() { return m_bCompositeCompForm == 1 ? 1 : 0; }
// The rectangle passed in is left untouched, so a caller has to look at the answer before using
// it.
int Cy_PIDFormBase::GetHandledWndClientRect(Cy_Rect&) { return 0; }
// OnFormKeyDown calls this on every key before routing it and ignores the answer, so an override
// cannot hold a key back.
int Cy_PIDFormBase::RequestStopAnimation() { return 0; }
int Cy_PIDFormBase::IsGraphicpathComp(Cy_Object*) { return 0; }
int Cy_PIDFormBase::GetFixedResize(Cy_Object*) { return 0; }
void Cy_PIDFormBase::SetFixedResize(Cy_Object*, int) {}
int Cy_PIDFormBase::IsTabPage(Cy_Object*) { return 0; }
int Cy_PIDFormBase::IsLockMessage(unsigned int) { return 0; }
int Cy_PIDFormBase::OnPopupMiniToolbar(Cy_Point, void*) { return 0; }
int Cy_PIDFormBase::GetLayoutWidth(int) { return 0; }
int Cy_PIDFormBase::GetStepcount(int) { return 0; }
