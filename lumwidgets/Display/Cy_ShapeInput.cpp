// The shape's input: the left button and the pointer's coming and going
// drive its push and hover states by the shared rules of
// Cy_DisplayInput.h, taking any message and keeping its look while
// disabled; a hot key clicks it. It takes no keys of its own.
#include "lumwidgets/Display/Cy_Shape.h"

#include "lumwidgets/Display/Cy_DisplayInput.h"

namespace {

// Any message moves the states; a release needs the press's capture.
constexpr unsigned kShapeRules = 0;

}  // namespace

int Cy_Shape::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Press(*this, target, info, kShapeRules);
}

int Cy_Shape::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Release(*this, target, info, kShapeRules);
}

int Cy_Shape::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Hover(*this, target, info, true, kShapeRules);
}

int Cy_Shape::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Hover(*this, target, info, false, kShapeRules);
}

int32_t Cy_Shape::OnPushStateChange(void* info)
{
    return cy_display_input::PushChanged(*this, info, kShapeRules);
}

int32_t Cy_Shape::OnMouseOverStateChange(void* info)
{
    return cy_display_input::HoverChanged(*this, info, kShapeRules);
}

int Cy_Shape::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Shape> keep(this);
    (void)cy_display_input::FireHotKeyClick(*this, info);
    return 1;
}
