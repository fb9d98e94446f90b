// A frame set's children among themselves: their stacking order, which one
// is active, the Ctrl+Tab walk over them, dragging the set inside its
// owner, and a child dragged over another trading places with it.
//
// The Ctrl+Tab walk works on an order list, the visible children top-most
// first, taken when the change key's modifier goes down and dropped when
// it comes up, so that every Tab of one press walks the same list:
//   modifier down -> list taken, held (and fresh for the index walk)
//   Tab           -> ActivateNextFrame walks the list
//   modifier up   -> list dropped
// The change key is the main frame's "changekey"; without one, Ctrl.
#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace {

constexpr uint32_t kMsgKeyDown = 1280;
constexpr uint32_t kMsgKeyUp = 1281;
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkMenu = 18;
constexpr int kPseudoNormal = 0;
constexpr int kPseudoDeactivate = 19;
constexpr uint16_t kDragStatusDragging = 80;

bool IsCtrlDown()
{
    // GetKeyState reports a held key in its high bit; the low bit is the toggle state, so the mask
    // keeps an earlier, finished press from counting as down.
    return (GetKeyState(kVkControl) & 0x8000) != 0;
}

// The virtual key of each modifier bit of a key code.
bool IsModifierKeyOf(int modifiers, int virtualKey)
{
    // Several bits may be set, and a match on one of them is enough: with modifiers 3, both Ctrl
    // and Shift answer true, so letting go of either ends the walk in ProcessPreTranslateMsg.
    return ((modifiers & 1) && virtualKey == kVkControl) || ((modifiers & 2) && virtualKey == kVkShift) ||
           ((modifiers & 4) && virtualKey == kVkMenu);
}

// The frame a child canvas belongs to (its attached object: GetComponent
// answers the component that hosts it).
Cy_FrameBase* FrameOfCanvas(Cy_Canvas* canvas)
{
    // The type test comes before the cast because a set's canvas may also have child canvases that
    // belong to no frame; those, and a null canvas, give nullptr.
    Cy_Object* attached = canvas ? canvas->GetAttachedObject() : nullptr;
    return attached && attached->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(attached)
                                                                         : nullptr;
}

Cy_Rect CanvasRectOf(Cy_FrameBase* frame)
{
    Cy_Canvas* canvas = frame ? frame->GetComponentCanvas() : nullptr;
    return canvas ? canvas->GetCanvasRect() : Cy_Rect();
}

}  // namespace

// --- stacking order ----------------------------------------------------------------------

Cy_FrameBase* Cy_FrameSet::GetTopOrderFrame(int visibleOnly)
{
    // Child canvases are taken from the bottom of the stack to the top, so the last match is the
    // top-most one. Frames that are not in this set's list are passed over, and nullptr means that
    // nothing matched.
    Cy_FrameBase* top = nullptr;
    const int count = canvas ? canvas->GetChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        Cy_FrameBase* frame = FrameOfCanvas(canvas->GetChildCanvas(i));
        if (frame && IndexOf(frame) >= 0 && (!visibleOnly || frame->IsVisible()))
            top = frame;
    }
    return top;
}

// Gives the child directly beneath frame. For canvases A, B, C from bottom to top, the answer for
// C is B and for A nullptr, which is what ends the loop in BuildOrderList. A frame whose canvas is
// not found gives nullptr too.
Cy_FrameBase* Cy_FrameSet::GetNextOrderFrame(Cy_FrameBase* frame, int visibleOnly)
{
    Cy_FrameBase* below = nullptr;
    const int count = canvas ? canvas->GetChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        Cy_FrameBase* candidate = FrameOfCanvas(canvas->GetChildCanvas(i));
        if (!candidate)
            continue;
        // Tested before visibility and list membership, so a hidden frame can still serve as the
        // starting point.
        if (candidate == frame)
            return below;
        if (IndexOf(candidate) >= 0 && (!visibleOnly || candidate->IsVisible()))
            below = candidate;
    }
    return nullptr;
}

// Repaints only when the canvas reports success, and leaves a canvas without a container parent
// alone, since it has no siblings to be ordered among.
void Cy_FrameSet::BringCanvasToFront(Cy_FrameBase* frame)
{
    Cy_Canvas* child = frame ? frame->GetComponentCanvas() : nullptr;
    if (child && child->GetContainerParent() && child->BringToFront())
        (void)child->RedrawCanvas(1);
}

void Cy_FrameSet::SendCanvasToBack(Cy_FrameBase* frame)
{
    Cy_Canvas* child = frame ? frame->GetComponentCanvas() : nullptr;
    if (child && child->GetContainerParent() && child->BringToBack())
        (void)child->RedrawCanvas(1);
}

// --- activation --------------------------------------------------------------------------

Cy_FrameBase* Cy_FrameSet::GetActiveFrame()
{
    // The remembered child wins. The choices below are computed for each call and not stored, so
    // asking for the active frame does not activate anything.
    if (m_activeChild)
        return m_activeChild;
    if (!IsInit())
        return nullptr;
    if (Cy_FrameBase* maximized = GetMaximizedChild())
        return maximized;
    if (Cy_FrameBase* top = GetTopOrderFrame(1))
        return top;
    // Last resort when no child is maximised or visible: the first child in list order, even a
    // hidden one, or nullptr for an empty set.
    std::vector<Cy_FrameBase*> children = Children();
    return children.empty() ? nullptr : children.front();
}

// Both activation paths call this after m_activeChild has changed, with a flag read before the
// change. A next child that is already the maximised one is skipped, so onmaximize does not run
// for it again.
void Cy_FrameSet::HandOverMaximize(Cy_FrameBase*, bool previousWasMaximized, Cy_FrameBase* next)
{
    // Going from a maximised child to another keeps the set maximised.
    if (previousWasMaximized && next && next != GetMaximizedChild())
        (void)next->onmaximize(next, nullptr);
}

int32_t Cy_FrameSet::SetActivate(Cy_FrameBase* frame)
{
    // Null just forgets the active child; that child gets no OnDeActivate here.
    if (!frame) {
        m_activeChild = nullptr;
        return 0;
    }
    if (frame == m_activeChild)
        return 0;
    // Activation runs handlers that may remove frames, so the set and the new child are both held
    // by counted references until the end of the call.
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    const Cy_ObjectPtrT<Cy_FrameBase> held(frame);
    // A frame that is not a nested child of this set leaves m_activeChild as it is, but the owner
    // below is still told to make this set active.
    if (frame->IsNestedFrame() && IndexOf(frame) >= 0) {
        const Cy_ObjectPtrT<Cy_FrameBase> previous(m_activeChild);
        // With no previous active child, any maximised child counts. Otherwise the previous
        // child's own status decides, and it is read before OnDeActivate has a chance to change
        // it.
        bool previousWasMaximized = GetMaximizedChild() != nullptr;
        if (previous) {
            previousWasMaximized = previous->GetCurOpenStatus() == CY_OPENSTATUS_MAXIMIZE;
            (void)previous->OnDeActivate(nullptr, nullptr);
        }
        // Stored before OnActivate, so that a nested SetActivate for the same frame returns at the
        // equality test above instead of starting over.
        m_activeChild = frame;
        (void)frame->OnActivate(nullptr, nullptr);
        HandOverMaximize(previous.Get(), previousWasMaximized, frame);
    }
    // Activation climbs through the nested owners, each making the set below it its active child.
    // It stops at an owner that is not a nested frame.
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this && owner->IsNestedFrame())
        (void)owner->SetActivate(this);
    return 0;
}

int Cy_FrameSet::OnActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_FrameBase::OnActivate(target, info);
    // The set's own state changes first, then the message goes down to the active child; if that
    // child is a frame set, it passes it on in the same way.
    if (m_activeChild)
        (void)m_activeChild->OnActivate(target, info);
    return result;
}

int Cy_FrameSet::OnDeActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_FrameBase::OnDeActivate(target, info);
    if (m_activeChild)
        (void)m_activeChild->OnDeActivate(target, info);
    return result;
}

int32_t Cy_FrameSet::onchange_activatestatus(void* arg)
{
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    auto* object = static_cast<Cy_Object*>(arg);
    // The argument counts only if it is a frame in this set's list. Anything else, null included,
    // leaves frame null and no child is switched.
    Cy_FrameBase* frame = object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()) && IndexOf(static_cast<Cy_FrameBase*>(object)) >= 0
                              ? static_cast<Cy_FrameBase*>(object)
                              : nullptr;
    if (GetActivateStatus() == CY_ACTIVATE_ACTIVE && frame && frame != m_activeChild) {
        const Cy_ObjectPtrT<Cy_FrameBase> previous(m_activeChild);
        const bool previousWasMaximized = previous ? previous->GetCurOpenStatus() == CY_OPENSTATUS_MAXIMIZE
                                                   : GetMaximizedChild() != nullptr;
        // Changed before the previous child is notified, so handlers that ask for the active frame
        // already get the new one.
        m_activeChild = frame;
        if (previous && previous->GetActivateStatus() != CY_ACTIVATE_INACTIVE) {
            // The status is set before the notification because onchange_activatestatus reads it
            // back to choose its branch.
            previous->SetActivateStatus(CY_ACTIVATE_INACTIVE);
            (void)previous->onchange_activatestatus(nullptr);
        }
        HandOverMaximize(previous.Get(), previousWasMaximized, frame);
        (void)ApplyPseudoClass(kPseudoNormal);
    } else if (GetActivateStatus() == CY_ACTIVATE_INACTIVE) {
        (void)ApplyPseudoClass(kPseudoDeactivate);
        // Deactivation reaches every nested child that is not yet inactive. A child that is itself
        // a frame set takes this same branch, so the whole subtree follows.
        for (Cy_FrameBase* child : Children())
            if (child->IsNestedFrame() && child->GetActivateStatus() != CY_ACTIVATE_INACTIVE) {
                child->SetActivateStatus(CY_ACTIVATE_INACTIVE);
                (void)child->onchange_activatestatus(nullptr);
            }
    }
    // The frame base fires onactivate and ondeactivate on the set's own
    // transitions and makes a nested set's owner active.
    return Cy_FrameBase::onchange_activatestatus(nullptr);
}

// --- the Ctrl+Tab walk -------------------------------------------------------------------

void Cy_FrameSet::BuildOrderList()
{
    // Runs from the top of the stack down: canvases A, B, C from bottom to top give C, B, A. The
    // entries are counted references, so a child removed during a walk stays a valid object until
    // the list is dropped.
    m_orderList.clear();
    for (Cy_FrameBase* frame = GetTopOrderFrame(1); frame; frame = GetNextOrderFrame(frame, 1))
        m_orderList.emplace_back(frame);
}

void Cy_FrameSet::DropOrderList()
{
    m_orderList.clear();
}

int Cy_FrameSet::ProcessPreTranslateMsg(void* message)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    // The size is checked before the cast, because the key record is larger than the general
    // message record and a short one must not be read as a key. Every path returns 0: the set only
    // watches the keys.
    if (!record || (record->code != kMsgKeyDown && record->code != kMsgKeyUp) ||
        record->size < sizeof(CY_WINMSG_KEY_ARG))
        return 0;
    const auto* key = static_cast<const CY_WINMSG_KEY_ARG*>(record);
    const bool down = record->code == kMsgKeyDown;
    // The change key is read afresh: the application may change it at any
    // time.
    int code = -1;
    if (Cy_FrameBase* root = GetRootOwnerFrame()) {
        Cy_Variant text;
        if (root->GetProperty(Cy_XString("changekey"), text) == 0 && !text.ToString().IsEmpty())
            code = Cy_HotKey::ConvToKeyCode(text.ToString());
    }
    // Three cases: a negative code means no usable change key, so Ctrl frames the walk; 256 or
    // more carries modifier bits above the low byte; anything smaller is a plain key without a
    // modifier.
    if (code < 0) {
        // The held test ignores the key's auto-repeat. With m_ctrltabtype 1 and the order C, B, A,
        // one step gives B, C, A; a list rebuilt then would lead from B back to C and not reach A.
        if (down && key->virtualKey == kVkControl && !m_orderHeld) {
            BuildOrderList();
            m_orderHeld = m_orderFresh = 1;
        } else if (!down && key->virtualKey == kVkControl && m_orderHeld) {
            DropOrderList();
            m_orderHeld = 0;
        }
    } else if (code >= 256) {
        // Code 265 gives 265 / 256 = 1, the Ctrl bit.
        const int modifiers = code / 256;
        // The pressed modifiers must match exactly: for modifiers 3 the list is taken once both
        // Ctrl and Shift are down, and not while Alt is held as well.
        if (down && key->keys == modifiers && !m_orderHeld) {
            BuildOrderList();
            m_orderHeld = m_orderFresh = 1;
        } else if (!down && m_orderHeld && IsModifierKeyOf(modifiers, key->virtualKey)) {
            DropOrderList();
            m_orderHeld = 0;
        }
    } else if (down && key->virtualKey == code) {
        // A plain key has no modifier whose release could end the walk, so each press takes a new
        // list and leaves it unheld. ActivateNextFrame finds it filled and does not build its own.
        BuildOrderList();
        m_orderFresh = 0;
    }
    return 0;
}

void Cy_FrameSet::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // Ctrl may have gone down while the focus was elsewhere, in which case this set saw no key
    // message for it.
    if (IsCtrlDown() && !m_orderHeld) {
        BuildOrderList();
        m_orderHeld = m_orderFresh = 1;
    }
    Cy_FrameBase::OnSetFocus(target, info);
}

void Cy_FrameSet::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // With Ctrl still down, its release may be delivered to another window, so the list is dropped
    // now rather than at the key up.
    if (IsCtrlDown() && m_orderHeld) {
        DropOrderList();
        m_orderHeld = 0;
    }
    Cy_FrameBase::OnKillFocus(target, info);
}

int32_t Cy_FrameSet::ActivateNextFrame(int backward)
{
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    // A walk without a held press (the modifier went down elsewhere) takes
    // its list for this one step.
    const bool ownList = !m_orderHeld && m_orderList.empty();
    // Decided before the list is built, so that the drop below removes only a list taken for this
    // step and leaves a held one for the next Tab.
    if (ownList)
        BuildOrderList();
    const int32_t result = WalkOrder(backward);
    if (ownList)
        DropOrderList();
    return result;
}

int32_t Cy_FrameSet::WalkOrder(int backward)
{
    const Cy_ObjectPtrT<Cy_FrameBase> active(m_activeChild);
    // The walk is relative to the active child; without one it does nothing.
    if (!active)
        return 0;
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> list;
    const bool byIndex = m_ctrltaborder == 1;
    // The index walk goes through the children in list order, with one exception: when
    // m_ctrltabtype is 1, the first step after the modifier goes down uses the stacking order.
    // Clearing m_orderFresh below returns the later steps to list order.
    if (byIndex && !(m_ctrltabtype == 1 && m_orderFresh)) {
        for (Cy_FrameBase* child : Children())
            list.emplace_back(child);
    } else {
        // A copy, because activating a child can run handlers that drop or rebuild m_orderList. It
        // also keeps the chosen child alive to the end of the step.
        list = m_orderList;
        if (byIndex)
            m_orderFresh = 0;
    }
    if (list.empty())
        return 0;
    const int count = int(list.size());
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held == active; });
    const int at = found == list.end() ? -1 : int(found - list.begin());
    // Both directions wrap. With three entries, forward from 2 goes to 0 and backward from 0 to 2.
    // An active child missing from the list has index -1, so forward starts at 0 and backward at
    // 2.
    int next = 0;
    if (!backward)
        next = at + 1 >= count ? 0 : at + 1;
    else
        next = at <= 0 ? count - 1 : at - 1;
    Cy_FrameBase* chosen = list[size_t(next)].Get();
    BringCanvasToFront(chosen);
    // Sending the old child to the back turns the stack without shuffling it: C, B, A becomes B,
    // A, C. The comparison matters for a list of one, where the child just raised would otherwise
    // be sent to the back.
    if (!byIndex && m_ctrltabtype != 1 && chosen != active.Get())
        SendCanvasToBack(active.Get());
    (void)SetActivate(chosen);
    return 0;
}

// --- the set's own mouse -----------------------------------------------------------------

int Cy_FrameSet::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    Cy_FrameBase* owner = GetOwnerFrameField();
    // An owner that lays out its children but does not let them change places offers nothing to
    // drag, and a minimised set in a self-arranging owner stays in its place; neither press goes
    // further.
    if (owner && owner->IsAutoRecalcFrame() &&
        (!owner->CanDragChangeChildIdx() || GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE))
        return 0;
    if (target && canvas) {
        // A press that comes from a canvas in another root window neither raises nor activates
        // this set.
        if (target->GetRootWindow() != canvas->GetRootWindow())
            return 0;
        if (canvas->BringToFront())
            (void)canvas->RedrawCanvas(1);
        SetActivateStatus(CY_ACTIVATE_ACTIVE);
        (void)onchange_activatestatus(info);
    }
    if (const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::ArgumentOf<CY_WINMSG_MOUSE_ARG>(info)) {
        // The base point for the first drag step; onchange_dragstatus moves the set by the
        // distance from here.
        m_lastMousePoint = Cy_Point(mouse->x, mouse->y);
        (void)CheckDragMoveAndResize(target, const_cast<CY_WINMSG_MOUSE_ARG*>(mouse));
    }
    return 0;
}

int Cy_FrameSet::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_FrameBase::OnMouseMove(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse || !IsDragMoving() || !(mouse->buttons & 1))
        return result;
    // A grabbed border makes the drag a resize, which must not also move the set or reach the
    // owner as a child drag.
    if (GetGrabBorder() != 0) {
        (void)GrabResize(const_cast<CY_WINMSG_MOUSE_ARG*>(mouse));
        return result;
    }
    if (Cy_FrameBase* owner = GetOwnerFrameField()) {
        Cy_Rect area;
        (void)owner->GetClientRect(area, CY_COORD_ROOTWINDOW);
        // Outside the owner's client area the set stands still and m_lastMousePoint keeps its
        // value, so on return it makes up the whole distance: last seen at x 100 and back at 130,
        // it moves by 30.
        if (mouse->x >= area.left && mouse->x <= area.right && mouse->y >= area.top && mouse->y <= area.bottom) {
            m_prevDragStatus = m_dragStatus;
            m_dragStatus = kDragStatusDragging;
            (void)onchange_dragstatus(info);
        }
        // Told on every drag move, even with the pointer outside the area, since the owner decides
        // the swap by the centre of the child and not by the pointer.
        owner->OnChildMouseMove(this, nullptr);
    }
    return result;
}

int32_t Cy_FrameSet::onchange_dragstatus(void* arg)
{
    // The set follows the pointer only without an owner or inside another frame set.
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (owner && !owner->IsFrameSet())
        return 0;
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::ArgumentOf<CY_WINMSG_MOUSE_ARG>(static_cast<Cy_WinMsgEventInfo*>(arg));
    if (!mouse) {
        Redraw(1);
        return 0;
    }
    // In the application's outline mode the outline follows the pointer
    // and the set stays until the release; without an outline window, and
    // in the other mode, the set itself moves.
    const int dx = mouse->x - m_lastMousePoint.x, dy = mouse->y - m_lastMousePoint.y;
    if (FrameMoveType() != 1 || StepDragOutline(dx, dy) != 0) {
        Cy_Rect rect = GetPositionValue() ? GetPositionValue()->GetRect() : Cy_Rect();
        // All edges shift by the same step, so the size is kept: (10, 10, 110, 60) moved by 5 and
        // -3 becomes (15, 7, 115, 57).
        rect = Cy_Rect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
        SetMoved(0);
        (void)MovePosition(rect);
        Redraw(1);
    }
    // Advanced in both modes, because each step is measured from the one before; otherwise the
    // distance already covered would be added again.
    m_lastMousePoint = Cy_Point(mouse->x, mouse->y);
    return 0;
}

int Cy_FrameSet::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!IsDragMoving())
        return Cy_FrameBase::OnLButtonUp(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    // The outline of a drag in outline mode places the set where it was let go.
    if (FrameMoveType() == 1) {
        Cy_Point point = mouse ? Cy_Point(mouse->x, mouse->y) : Cy_Point();
        (void)DropDragOutline(mouse ? &point : nullptr);
    }
    if (canvas)
        (void)canvas->ReleaseCapture();
    const Cy_Point& start = GetDragStartPoint();
    // Compared with the start of the drag, so a plain click, or a release without mouse data,
    // counts as not moved and causes no new layout in the owner.
    const int moved = mouse && (mouse->x != start.x || mouse->y != start.y) ? 1 : 0;
    if (Cy_FrameBase* owner = GetOwnerFrameField())
        owner->OnChildLButtonUp(this, moved);
    SetGrabBorder(0);
    m_prevDragStatus = m_dragStatus;
    m_dragStatus = 0;
    return 0;
}

int Cy_FrameSet::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo*)
{
    Cy_FormBase* bar = GetTitlebar();
    Cy_FrameBase* owner = GetOwnerFrameField();
    // Only a double click on the set's own title bar counts, and only where the owner, if there is
    // one, is a frame set.
    if (bar && target && target == bar->GetComponentCanvas() && (!owner || owner->IsFrameSet()))
        (void)onmaximize(this, nullptr);
    return 0;
}

void Cy_FrameSet::OnNcLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)onmaximize(this, nullptr);
}

int Cy_FrameSet::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr)
        record->result = 1;
    return 1;
}

// --- children dragged over one another ---------------------------------------------------

int32_t Cy_FrameSet::GetChildFrameDestRect(Cy_FrameBase* frame, Cy_Rect& rect)
{
    rect = GetLaidOutRect(frame);
    // All four values must be -1 to mean that no layout has placed the child yet, since a placed
    // child may well have a single edge at -1. The current canvas rectangle then stands in.
    if (rect.left == -1 && rect.top == -1 && rect.right == -1 && rect.bottom == -1)
        rect = CanvasRectOf(frame);
    return 0;
}

bool Cy_FrameSet::CachedChildRect(const Cy_FrameBase* frame, Cy_Rect& rect)
{
    // Rectangles are looked up by list position, so after a swap a child answers with the
    // rectangle of its new slot. The dragged child's centre then lies over its own slot, and the
    // two do not swap back on the next mouse move. On false, rect is left untouched.
    const int index = IndexOf(frame);
    if (!m_hasCachedRects || index < 0 || size_t(index) >= m_cachedRects.size())
        return false;
    rect = m_cachedRects[size_t(index)];
    return true;
}

Cy_FrameBase* Cy_FrameSet::HitTestChildFrame(const Cy_Point& point, const Cy_FrameBase* excluded)
{
    for (Cy_FrameBase* child : Children()) {
        if (child == excluded || !child->IsVisible() || child->GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE)
            continue;
        Cy_Rect rect;
        if (!CachedChildRect(child, rect))
            (void)GetChildFrameDestRect(child, rect);
        // Right and bottom edges are exclusive, so neighbours that share an edge do not both
        // match: with 0 to 100 and 100 to 200, x 100 hits the second. Where children overlap, list
        // order decides, not stacking.
        if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom)
            return child;
    }
    return nullptr;
}

Cy_FrameBase* Cy_FrameSet::GetSwappableFrame(Cy_FrameBase* frame)
{
    if (!frame || !frame->GetComponentCanvas())
        return nullptr;
    // Frames move live here (mode 0): the centre of the dragged child.
    const Cy_Rect rect = CanvasRectOf(frame);
    // For (10, 20, 110, 80) the centre is (60, 50). The dragged child is excluded from the hit
    // test because it would otherwise be found under its own centre.
    const Cy_Point centre(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2);
    return HitTestChildFrame(centre, frame);
}

int Cy_FrameSet::MoveSeparateSizeIndex(int from, int to)
{
    return m_separateSize.MoveIndex(from, to);
}

// Exchanges two entries and leaves those between them in place: A, B, C from 0 to 2 becomes C, B,
// A. Returns 0 and changes nothing when an index is out of range, including the -1 of a frame not
// in the list.
int Cy_FrameSet::MoveIndexByDrag(int from, int to, Cy_FrameBase*)
{
    Cy_FrameBaseArrayObject* frames = GetFrames();
    const int count = frames->GetCount();
    if (from < 0 || to < 0 || from >= count || to >= count)
        return 0;
    // Both objects are held and both names copied before the first SetAt, which overwrites an
    // entry that the second one still needs.
    const Cy_ObjectPtr first(frames->GetObjectAt(from));
    const Cy_ObjectPtr second(frames->GetObjectAt(to));
    const Cy_XString firstName = frames->GetAt(from).name;
    const Cy_XString secondName = frames->GetAt(to).name;
    (void)frames->SetAt(from, secondName.GetString(), second.Get());
    (void)frames->SetAt(to, firstName.GetString(), first.Get());
    if (m_keepseparatesizewhenswap)
        (void)MoveSeparateSizeIndex(from, to);
    // The other children are marked as moved ahead of the new layout; the dragged one is left out
    // because it follows the pointer until the release.
    for (Cy_FrameBase* child : Children())
        if (!child->IsDragMoving())
            child->SetMoved(1);
    (void)RecalcFrameLayout(4);
    return 1;
}

void Cy_FrameSet::OnChildLButtonDown(Cy_FormBase*, Cy_Point*)
{
    m_cachedRects.clear();
    // Hidden and minimised children are recorded too, so that positions here agree with those
    // IndexOf gives.
    for (Cy_FrameBase* child : Children())
        m_cachedRects.push_back(CanvasRectOf(child));
    m_hasCachedRects = true;
}

void Cy_FrameSet::OnChildMouseMove(Cy_FormBase* form, Cy_Point*)
{
    // A plain set answers 0 to both questions, so this works only in derived sets that override
    // them.
    if (!form || !form->IsInstanceOf(Cy_FrameBase::_TypeCode()) || !IsAutoRecalcFrame() ||
        !CanDragChangeChildIdx())
        return;
    auto* child = static_cast<Cy_FrameBase*>(form);
    if (!child->IsDragMoving() || child->GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE || !child->IsVisible())
        return;
    Cy_FrameBase* target = GetSwappableFrame(child);
    if (!target)
        return;
    // Runs during the drag, so the children change places as soon as the centre enters another
    // slot and not at the release.
    const int from = IndexOf(child), to = IndexOf(target);
    (void)MoveIndexByDrag(from, to, child);
}

void Cy_FrameSet::OnChildLButtonUp(Cy_FormBase* form, int moved)
{
    if (!form || !IsAutoRecalcFrame() || !CanDragChangeChildIdx() || !moved)
        return;
    // The dragged child was left unmarked by MoveIndexByDrag; marking it now lets the layout below
    // bring it from where it was dropped into its slot.
    if (form->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        static_cast<Cy_FrameBase*>(form)->SetMoved(1);
    (void)RecalcFrameLayout(4);
}
