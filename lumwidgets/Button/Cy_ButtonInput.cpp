// The button's input: presses and releases of the left button, the
// pointer entering and leaving, Space and Enter, hot keys, the focus and
// capture changes, and performing a click. Each handler updates its state
// pair and runs the pair's change hook, which picks the pseudo state and
// decides whether the change is a click:
//
//   1. A click is a change of the push state from 71 or 72 to 70 whose
//      message point lies over the button, or a key push going back to 70;
//      a disabled button never clicks and keeps its look.
//   2. A click fires onclick (events enabled, a handler present), then
//      runs the click effect. A pointer click also tells accessibility
//      clients of the state change.
//   3. A change hook given no message only asks for a repaint.
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

namespace {

using namespace cy_widget_events;

// Turns mouse, key, focus and capture messages into state changes and clicks of the button. A
// handler writes a pair with Change and then calls the pair's hook, which compares the saved code
// with the new one, so the two calls belong together and in that order. Pointer clicks come out of
// onchange_push; Space, Enter, hot keys and the script's click meet in PerformClick. Both roads
// end in RunClickEffect, after onclick has been fired.
constexpr uint32_t kEventStateChange = 0x800A;
constexpr uint32_t kEventFocus = 0x8005;
constexpr int kKeySpace = 0x20;
constexpr int kKeyEnter = 0x0D;
constexpr int kVirtualLeftButton = 1;

// Codes for ApplyPseudoClass beside those Cy_ButtonBase declares (2, 12, 15 and 17); a code added
// here must not collide with them.
enum : int {
    kPseudoNormal = 0,
    kPseudoSelected = 14,
};

}  // namespace

// --- clicks --------------------------------------------------------------------------------------

void Cy_Button::RunClickEffect()
{
    // The style may hold no value or one of another kind, so the type is checked before the cast;
    // without a trigger or an animation the click just runs no effect.
    const Cy_Variant value = GetStyleValue(clickeffect, Cy_XString("clickeffect"), nullptr);
    Cy_Object* object = value.ToObject();
    if (!object || !object->IsInstanceOf(Cy_EffectTrigger::_TypeCode()))
        return;
    const Cy_ObjectPtrT<Cy_Animation> animation(static_cast<Cy_EffectTrigger*>(object)->GetAnimation());
    if (!animation)
        return;
    (void)animation->DoBeginTransition(this);
    (void)animation->DoEndTransition(this);
    (void)animation->DoRun(this);
}

// Clicks without touching the push or key pair, so the callers settle the look themselves. With a
// null info, onclick runs over a record on the button's own canvas.
void Cy_Button::PerformClick(Cy_WinMsgEventInfo* info)
{
    // An onclick handler may drop the last other reference to the button; this one keeps it alive
    // for RunClickEffect.
    const Cy_ObjectPtrT<Cy_Button> keep(this);
    (void)FireClickWithoutPointer(info);
    RunClickEffect();
}

int32_t Cy_Button::method_click(const Cy_Variant*, int argc, Cy_Variant&)
{
    // The script's click takes no arguments; a call with any is turned down before anything fires.
    if (argc > 0)
        return CY_COMPONENT_E_ARGCOUNT;
    PerformClick(nullptr);
    return 0;
}

int Cy_Button::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // No press is opened, so a hot key shows no pushed look and needs no release to end it.
    PerformClick(info);
    return 1;
}

int32_t Cy_Button::onchange_click(void*)
{
    return 0;
}

// --- the push state ----------------------------------------------------------------------------

int Cy_Button::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Button> keep(this);
    const int result = Cy_Component::OnLButtonDown(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    // Asked after the base handling: the press starts only when both the record and the key status
    // report the left button.
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && CheckKeyStatus(kVirtualLeftButton, 0)) {
        Change(pushStatus, previousPushStatus, kPressed);
        onchange_push(info);
    }
    return result;
}

int Cy_Button::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Button> keep(this);
    const int result = Cy_Component::OnLButtonUp(target, info);
    // Written even when no press was under way: the pair then reads 70 over 70, which matches no
    // branch of onchange_push, so a release whose press began elsewhere does not click.
    Change(pushStatus, previousPushStatus, kReleased);
    onchange_push(info);
    return result;
}

int32_t Cy_Button::onchange_push(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(4);
        return 0;
    }
    if (IsDisabled())
        return 0;
    const int base = BasePseudo();
    if (previousPushStatus == kReleased && pushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    } else if (previousPushStatus == kPressed && pushStatus == kReleased) {
        // Asked once, before onclick runs: a handler can move the button, and the look and the
        // click must rest on the same answer.
        const int inside = PointInside(record);
        ApplyPseudoClass(inside ? kPseudoMouseOver : base);
        if (inside) {
            (void)FireClick(record);
            NotifyEvent(kEventStateChange, 0, 1);
            RunClickEffect();
        }
    } else if (previousPushStatus == kPressedOutside && pushStatus == kReleased) {
        // The press had left the button, so the hover pair goes to outside first. Its hook gets no
        // message and only repaints, which leaves the look to the next line.
        Change(hoverStatus, previousHoverStatus, kHoverOutside);
        onchange_mouseover(nullptr);
        ApplyPseudoClass(base);
        if (PointInside(record)) {
            (void)FireClick(record);
            RunClickEffect();
        }
    } else {
        // What remains are steps between 71 and 72 and repeats: 71 to 72 drops to the base look,
        // 72 to 71 brings the pushed look back, 71 to 71 changes nothing.
        if (pushStatus == kPressedOutside)
            ApplyPseudoClass(base);
        if (previousPushStatus == kPressedOutside)
            ApplyPseudoClass(kPseudoPushed);
    }
    return 0;
}

// --- hover ------------------------------------------------------------------------------------

int32_t Cy_Button::onchange_mouseover(void* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(1);
        return 0;
    }
    // An inner control's owner follows the press itself.
    if (IsControl() && (pushStatus == kPressed || pushStatus == kPressedOutside))
        return 0;
    if (hoverStatus == kHoverInside) {
        const int inside = PointInside(record);
        // Moves a held press between 71 and 72 to match the pointer. It reaches onchange_push
        // without a message, so no click can come of it.
        FollowPressAcross(inside, 1);
        // Only the step from outside to inside restyles; a repeated 80 over 80 does not. A focused
        // button held down with the pointer off it keeps the focused look.
        if (previousHoverStatus == kHoverOutside && !IsDisabled()) {
            if (IsFocused())
                ApplyPseudoClass(inside || pushStatus == kReleased ? kPseudoMouseOver : kPseudoFocused);
            else
                ApplyPseudoClass(kPseudoMouseOver);
        }
    } else if (!IsDisabled()) {
        // Focus outranks selection: a focused button shows 12 even when selected, an unfocused
        // selected one 14, and otherwise 0.
        ApplyPseudoClass(IsFocused() ? kPseudoFocused : selectStatus == 1 ? kPseudoSelected : kPseudoNormal);
    }
    return 0;
}

int Cy_Button::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const int result = Cy_Component::OnLButtonDblClk(target, info);
    NotifyEvent(kEventStateChange, 0, 1);
    return result;
}

// --- keys -------------------------------------------------------------------------------------

int Cy_Button::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Button> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // onkeydown runs before the key is judged, and its result is returned whatever the key does
    // next.
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeydown, record);
    const int key = VirtualKeyOf(record);
    if (key == kKeySpace || key == kKeyEnter) {
        // The push pair follows the key without a message, leaving the look to the key pair.
        // Auto-repeat writes 71 over 71, which onchange_keypush ignores.
        Change(pushStatus, previousPushStatus, kPressed);
        onchange_push(nullptr);
        Change(keyPushStatus, previousKeyPushStatus, kPressed);
        onchange_keypush(info);
    }
    return result;
}

int Cy_Button::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Button> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeyup, record);
    const int key = VirtualKeyOf(record);
    if (key == kKeySpace || key == kKeyEnter) {
        // Without a message this step cannot click, so the key gives one click, from
        // onchange_keypush below.
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(nullptr);
        Change(keyPushStatus, previousKeyPushStatus, kReleased);
        onchange_keypush(info);
    }
    return result;
}

int32_t Cy_Button::onchange_keypush(void* info)
{
    if (!RecordOf(info)) {
        Redraw(4);
        return 0;
    }
    // A key pressed elsewhere and released here gives 70 to 70, matches neither branch and does
    // not click.
    if (previousKeyPushStatus == kReleased && keyPushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    } else if ((previousKeyPushStatus == kPressed || previousKeyPushStatus == kPressedOutside) &&
               keyPushStatus == kReleased) {
        // The look is set before the click, so a look that an onclick handler sets is not
        // overwritten here.
        ApplyPseudoClass(selectStatus == 1 ? kPseudoSelected : kPseudoFocused);
        PerformClick(static_cast<Cy_WinMsgEventInfo*>(info));
    }
    return 0;
}

// --- focus and capture --------------------------------------------------------------------------

int32_t Cy_Button::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(kPseudoFocused);
        Redraw(4);
        NotifyEvent(kEventFocus, 0, 1);
    } else {
        // A press in progress ends without a click.
        Change(pushStatus, previousPushStatus, kReleased);
        // A mouse release that arrives after the focus has gone finds 70 over 70 and does not
        // click either.
        onchange_push(nullptr);
        ApplyPseudoClass(IsDisabled() ? kPseudoDisabled : selectStatus == 1 ? kPseudoSelected : kPseudoNormal);
    }
    return 0;
}

int32_t Cy_Button::onchange_capture(void* info)
{
    if (captureStatus == CY_STATUS_CAPTURE_CHANGED) {
        // The release and the capture change can come in either order: the first takes the pair to
        // 70, the second writes 70 over 70, so one press gives at most one click.
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(info);
    }
    return 0;
}
