// The shared push and hover state machine of the edit components.
#include "lumwidgets/Edit/Cy_EditPseudoState.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_EditPointer.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace cy_edit_pseudo {

using namespace cy_widget_events;

namespace {

// These are the codes ApplyPseudoClass takes, numbered apart from the status words (70 to 81).
enum : int {
    kPseudoNormal = 1,
    kPseudoFocused = 12,
    kPseudoMouseOver = 17,
};

// A status word keeps the value it had.
void Change(int16_t& current, int16_t& previous, int value)
{
    // The old value must be saved first, because the change hooks recognise a transition by
    // comparing the pair. A press dragged out goes from push 71 to 72 and leaves previousPush at
    // 71.
    previous = current;
    current = static_cast<int16_t>(value);
}

}  // namespace

int32_t ChangePush(Cy_Component& owner, PushHover state, int redraw, void* info, const Hook& mouseOver)
{
    // The two hooks call each other with no message; the missing record stops the called one from
    // calling back, so it just repaints.
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (record) {
        if (state.previousPush == kPressed && state.push == kReleased) {
            owner.ApplyPseudoClass(cy_edit_pointer::PointInside(owner, record) ? kPseudoMouseOver : kPseudoFocused);
        } else if (state.previousPush == kPressedOutside && state.push == kReleased) {
            // The press was let go outside the region, so the hover word is set to outside here,
            // before the hook that reads it runs.
            Change(state.hover, state.previousHover, kHoverOutside);
            mouseOver(nullptr);
            owner.ApplyPseudoClass(kPseudoFocused);
        }
    }
    owner.Redraw(redraw);
    return 0;
}

int32_t ChangeMouseOver(Cy_Component& owner, PushHover state, int redraw, int focused, int disabled, void* info,
                        const Hook& push)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        owner.Redraw(redraw);
        return 0;
    }
    const int inside = cy_edit_pointer::PointInside(owner, record);
    if (state.hover == kHoverInside) {
        // While pressed, the push word follows the pointer: 71 becomes 72 on the way out and 72
        // becomes 71 on the way back.
        if (state.push == kPressed && !inside) {
            Change(state.push, state.previousPush, kPressedOutside);
            push(nullptr);
        } else if (state.push == kPressedOutside && inside) {
            Change(state.push, state.previousPush, kPressed);
            push(nullptr);
        }
        // Only an entry (81 to 80) goes on to change the look. A move that stays inside (80 to 80)
        // ends here, and so does a disabled component.
        if (state.previousHover != kHoverOutside || disabled)
            return 0;
        // A focused component entered with the pointer outside its region shows the focused look
        // while a press lasts, and the hover look once it is released.
        if (!focused || inside)
            owner.ApplyPseudoClass(kPseudoMouseOver);
        else
            owner.ApplyPseudoClass(state.push == kReleased ? kPseudoMouseOver : kPseudoFocused);
    } else {
        // The look falls back even when the hover word was already outside; the repaint below
        // needs a real leave (80 to 81).
        if (!disabled)
            owner.ApplyPseudoClass(focused ? kPseudoFocused : kPseudoNormal);
        if (state.previousHover != kHoverInside)
            return 0;
    }
    owner.Redraw(1);
    return 0;
}

void Hover(Cy_Component& owner, PushHover state, Cy_Canvas* target, int16_t hover, void* info,
           const Hook& mouseOver)
{
    if (!owner.canvas || (target && target != owner.canvas.Get()))
        return;
    // The words change before the hook runs, since ChangeMouseOver reads the transition from them.
    Change(state.hover, state.previousHover, hover);
    mouseOver(info);
}

}  // namespace cy_edit_pseudo
