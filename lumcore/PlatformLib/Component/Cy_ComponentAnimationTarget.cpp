// The component's answers to what the animations below this area ask of the
// object they play on (Animation/Cy_AnimationTarget.h), registered when the
// library loads.
#include "lumcore/PlatformLib/Animation/Cy_AnimationTarget.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

class ComponentAnimationTarget final : public Cy_AnimationTarget {
public:
    Cy_Object* GetApplicationObject(Cy_Object* target) const override
    {
        Cy_Component* component = CyObjectAs<Cy_Component>(target);
        return component ? component->GetApplicationObject() : nullptr;
    }
    void SetInAnimation(Cy_Object* target, int on) const override
    {
        if (Cy_Component* component = CyObjectAs<Cy_Component>(target))
            component->SetInAnimation(on);
    }
    void MoveTo(Cy_Object* target, const Cy_Rect& rect) const override
    {
        if (Cy_Component* component = CyObjectAs<Cy_Component>(target))
            component->OnMovePosition(rect);
    }
};

const ComponentAnimationTarget g_componentAnimationTarget;
[[maybe_unused]] const bool g_componentAnimationTargetRegistered =
    (Cy_AnimationTarget::Register(&g_componentAnimationTarget), true);

}  // namespace
