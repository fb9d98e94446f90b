// The push and hover state machine the edit and the text area share: the
// pseudo class a release, an entry or a leave shows, and the repaint each
// asks for. The components keep their own virtual change hooks and call
// these with their status words; each hook hands over the other one, so
// a component that overrides a hook is still called through it.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>
#include <functional>

class Cy_Canvas;
class Cy_Component;

namespace cy_edit_pseudo {

// The status words' values, as the components keep them.
enum StatusWord : int16_t {
    kReleased = 70,
    kPressed = 71,
    kPressedOutside = 72,
    kHoverInside = 80,
    kHoverOutside = 81,
};

// The component's press and hover words with their previous values.
struct PushHover {
    int16_t& push;
    int16_t& previousPush;
    int16_t& hover;
    int16_t& previousHover;
};

// One of the component's own change hooks.
using Hook = std::function<int32_t(void*)>;

// onchange_push: the look after a release, then a repaint of kind
// `redraw`. `mouseOver` is the component's onchange_mouseover.
int32_t ChangePush(Cy_Component& owner, PushHover state, int redraw, void* info, const Hook& mouseOver);

// onchange_mouseover: a press follows the pointer out of the region and
// back, then the look of an entry or a leave. Without a message it only
// repaints with kind `redraw`; an entry or a leave repaints the client
// (kind 1). `push` is the component's onchange_push.
int32_t ChangeMouseOver(Cy_Component& owner, PushHover state, int redraw, int focused, int disabled, void* info,
                        const Hook& push);

// The hover part of OnMouseEnter and OnMouseLeave: for the component's
// own canvas, the hover word becomes `hover` and `mouseOver` runs with
// the message.
void Hover(Cy_Component& owner, PushHover state, Cy_Canvas* target, int16_t hover, void* info,
           const Hook& mouseOver);

// The same for a component with its own status words and hooks: what
// its onchange_push, onchange_mouseover and enter and leave handlers run.
template <class Component>
PushHover StateOf(Component& owner)
{
    static_assert(int(Component::kReleased) == kReleased && int(Component::kPressed) == kPressed &&
                  int(Component::kPressedOutside) == kPressedOutside &&
                  int(Component::kHoverInside) == kHoverInside && int(Component::kHoverOutside) == kHoverOutside);
    return {owner.pushStatus, owner.previousPushStatus, owner.hoverStatus, owner.previousHoverStatus};
}

template <class Component>
Hook MouseOverHook(Component& owner)
{
    return [&owner](void* message) { return owner.onchange_mouseover(message); };
}

template <class Component>
int32_t OnPush(Component& owner, int redraw, void* info)
{
    return ChangePush(owner, StateOf(owner), redraw, info, MouseOverHook(owner));
}

template <class Component>
int32_t OnMouseOver(Component& owner, int redraw, void* info)
{
    return ChangeMouseOver(owner, StateOf(owner), redraw, owner.IsFocused(), owner.IsDisabled(), info,
                           [&owner](void* message) { return owner.onchange_push(message); });
}

template <class Component>
void OnHover(Component& owner, Cy_Canvas* target, int16_t hover, void* info)
{
    Hover(owner, StateOf(owner), target, hover, info, MouseOverHook(owner));
}

}  // namespace cy_edit_pseudo
