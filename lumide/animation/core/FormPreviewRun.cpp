// Running a form animation on the design surface.
#include "lumide/animation/core/FormPreviewRun.h"

#include "lumide/animation/core/AnimationUtil.h"

#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumbase/value/Cy_Variant.h"

namespace lumide::animation {

namespace {

constexpr int kMoveStep = 100;

bool IsMove(const Cy_Object* animation)
{
    return animation->IsInstanceOf(Cy_MoveAnimation::_TypeCode());
}

int Run(Cy_Object* animation, Cy_Object* component)
{
    if (IsMove(animation))
        return TriggerMove(animation, component);
    Cy_Variant result;
    if (!component)
        return animation->CallMethod(Cy_XString("run"), nullptr, 0, result) >= 0 ? 1 : 0;
    Cy_Variant argument;
    argument.SetObjectValue(component, 0);
    return animation->CallMethod(Cy_XString("run"), &argument, 1, result) >= 0 ? 1 : 0;
}

}  // namespace

int TriggerMove(Cy_Object* animation, Cy_Object* component)
{
    if (!component)
        component = CQdAnimationUtil::GetTargetObject(animation);
    if (!component)
        return 0;
    Cy_Variant position;
    if (component->GetProperty(Cy_XString("position1"), position) != 0)
        return 0;
    Cy_Object* value = position.Deref().ToObject();
    if (!value || !value->IsInstanceOf(Cy_Position::_TypeCode()))
        return 0;
    Cy_Rect rect = static_cast<Cy_Position*>(value)->GetRect();
    rect.left += kMoveStep;
    rect.top += kMoveStep;
    rect.right += kMoveStep;
    rect.bottom += kMoveStep;
    if (component->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(component)->MovePosition(rect) >= 0 ? 1 : 0;
    Cy_XString text;
    text.Format("absolute %d %d %d %d", rect.left, rect.top, rect.right, rect.bottom);
    return component->SetProperty(Cy_XString("position1"), Cy_Variant(text)) >= 0 ? 1 : 0;
}

int RunInForm(Cy_Object* animation, Cy_PIDFormBase* surface)
{
    if (!animation)
        return 0;
    if (CQdAnimationUtil::HasTargetComponent(animation))
        return Run(animation, nullptr);
    int runs = 0;
    for (int i = 0; surface && i < surface->GetSelectedCompCount(); ++i)
        if (Cy_Object* component = surface->GetSelectedComp(i))
            runs += Run(animation, component);
    return runs;
}

}  // namespace lumide::animation
