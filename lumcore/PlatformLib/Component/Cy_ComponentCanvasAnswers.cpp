// The component's answers to what the canvas area below asks of the
// component attached to a canvas (Canvas/Cy_CanvasComponents.h), registered
// when the library loads.
#include "lumcore/PlatformLib/Canvas/Cy_CanvasComponents.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

// Answers a canvas's questions about its attached object by checking that the object is a
// component and then forwarding to it. IsComponent is the gate for the owner, canvas and
// creation-object answers: a null or foreign object gets null or false there. OwnComponent casts
// without that check, so it must be given a component, never null. The class holds no state, so
// one constant instance serves all canvases.
class ComponentCanvasAnswers final : public Cy_CanvasComponents {
public:
    bool IsComponent(const Cy_Object* object) const override
    {
        return object && object->IsInstanceOf(Cy_Component::_TypeCode());
    }
    Cy_Component* OwnComponent(Cy_Object* object) const override
    {
        Cy_Component* own = static_cast<Cy_Component*>(object)->GetComponent();
        // Mostly the attached component is its own: its type is known already.
        if (own == object)
            return own;
        // A component that answers another object is believed only after a type check; otherwise
        // the result is null.
        return own && own->IsInstanceOf(Cy_Component::_TypeCode()) ? own : nullptr;
    }
    Cy_Object* AsObject(Cy_Component* component) const override { return component; }
    Cy_CanvasOwner* OwnerOf(Cy_Object* object) const override
    {
        return IsComponent(object) ? static_cast<Cy_Component*>(object)->GetCanvasOwner() : nullptr;
    }
    Cy_Canvas* CanvasOf(Cy_Object* object) const override
    {
        return IsComponent(object) ? static_cast<Cy_Component*>(object)->GetComponentCanvas() : nullptr;
    }
    Cy_PlatformGlobal* PlatformGlobalOf(Cy_Component* component) const override
    {
        return component ? component->GetPlatformGlobal() : nullptr;
    }
    bool HoldsCreationObject(const Cy_Object* object) const override
    {
        return IsComponent(object) && static_cast<const Cy_Component*>(object)->GetCreateObject();
    }
    bool CanHaveContainerOnlyFocus(const Cy_Component* component) const override
    {
        return component && component->CanHaveContainerOnlyFocus();
    }
    void ResetMouseCursor(Cy_Component* component) const override
    {
        if (component)
            component->SetMouseCursor(-9, nullptr);
    }
};

const ComponentCanvasAnswers g_componentCanvasAnswers;
// The comma expression registers during static initialisation and yields true; the instance must
// stay defined above, as initialisers run in order.
[[maybe_unused]] const bool g_componentCanvasAnswersRegistered =
    (Cy_CanvasComponents::Register(&g_componentCanvasAnswers), true);

}  // namespace
