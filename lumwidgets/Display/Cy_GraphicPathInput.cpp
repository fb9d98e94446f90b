// The graphic path's input: the left button and the pointer's coming and
// going drive its push and hover states by the shared rules of
// Cy_DisplayInput.h, taking only messages for its own canvas and showing
// the disabled look while disabled; a hot key clicks it.
#include "lumwidgets/Display/Cy_GraphicPath.h"

#include "lumwidgets/Display/Cy_DisplayInput.h"

namespace {

constexpr unsigned kPathRules = cy_display_input::kOwnCanvas | cy_display_input::kDisabledLook;

}  // namespace

int Cy_GraphicPath::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Press(*this, target, info, kPathRules);
}

int Cy_GraphicPath::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Release(*this, target, info, kPathRules);
}

int Cy_GraphicPath::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Hover(*this, target, info, true, kPathRules);
}

int Cy_GraphicPath::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Hover(*this, target, info, false, kPathRules);
}

int32_t Cy_GraphicPath::OnPushStateChange(void* info)
{
    return cy_display_input::PushChanged(*this, info, kPathRules);
}

int32_t Cy_GraphicPath::OnMouseOverStateChange(void* info)
{
    return cy_display_input::HoverChanged(*this, info, kPathRules);
}

int Cy_GraphicPath::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_GraphicPath> keep(this);
    (void)cy_display_input::FireHotKeyClick(*this, info);
    return 1;
}
