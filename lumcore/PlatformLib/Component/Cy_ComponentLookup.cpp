// The component's answers to what the areas below it ask of a component
// they hold as a plain object (AppServices/Cy_ComponentLookup.h),
// registered when the library loads.
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

class ComponentLookupAnswers final : public Cy_ComponentLookup {
public:
    bool IsComponent(const Cy_Object* object) const override
    {
        return object && object->IsInstanceOf(Cy_Component::_TypeCode());
    }
    Cy_Component* AsComponent(Cy_Object* object) const override
    {
        return IsComponent(object) ? static_cast<Cy_Component*>(object) : nullptr;
    }
    Cy_Component* ComponentOf(Cy_VisualObject* object) const override
    {
        return object ? CyObjectAs<Cy_Component>(object) : nullptr;
    }
    Cy_Component* OwnComponent(Cy_Object* object) const override
    {
        Cy_Component* own = static_cast<Cy_Component*>(object)->GetComponent();
        // Mostly the attached component is its own: its type is known already.
        if (own == object)
            return own;
        return own && own->IsInstanceOf(Cy_Component::_TypeCode()) ? own : nullptr;
    }
    Cy_Object* AsObject(Cy_Component* component) const override { return component; }
    Cy_Object* VisualAsObject(Cy_VisualObject* object) const override { return object; }
    bool IsVisualObject(const Cy_Object* object) const override
    {
        return object && object->IsInstanceOf(Cy_VisualObject::_TypeCode());
    }
    Cy_LayoutManager* LayoutManagerOf(Cy_Component* component) const override
    {
        return component ? component->GetLayoutManager() : nullptr;
    }
    Cy_Component* ParentComponentOf(const Cy_Component* component) const override
    {
        return component ? component->GetParentComponent() : nullptr;
    }
    Cy_CanvasOwner* OwnerOf(Cy_Object* object) const override
    {
        Cy_Component* component = AsComponent(object);
        return component ? component->GetCanvasOwner() : nullptr;
    }
    Cy_PositionOwner* PositionOwnerOf(Cy_Component* component) const override
    {
        return component ? component->GetPositionOwner() : nullptr;
    }
    Cy_PlatformGlobal* PlatformGlobalOf(Cy_Component* component) const override
    {
        return component ? component->GetPlatformGlobal() : nullptr;
    }
    Cy_Canvas* CanvasOf(Cy_Object* object) const override
    {
        Cy_Component* component = AsComponent(object);
        return component ? component->GetComponentCanvas() : nullptr;
    }
    Cy_Object* GetApplicationObject(Cy_Object* object) const override
    {
        Cy_Component* component = AsComponent(object);
        return component ? component->GetApplicationObject() : nullptr;
    }
    void SetInAnimation(Cy_Object* object, int on) const override
    {
        if (Cy_Component* component = AsComponent(object))
            component->SetInAnimation(on);
    }
    void MoveTo(Cy_Object* object, const Cy_Rect& rect) const override
    {
        if (Cy_Component* component = AsComponent(object))
            component->OnMovePosition(rect);
    }
    Cy_Object* BaseFormOf(Cy_Object* object) const override
    {
        Cy_Component* component = AsComponent(object);
        return component ? component->GetBaseForm() : nullptr;
    }
    bool IsDesign(const Cy_Component* component) const override { return component && component->IsDesign(); }
    void Redraw(Cy_Object* object, int kind, bool createdOnly) const override
    {
        Cy_Component* component = AsComponent(object);
        if (component && (!createdOnly || component->IsInit() == 0))
            component->Redraw(kind);
    }
    void ApplyCanvasEffect(Cy_Object* object, CanvasEffect effect) const override
    {
        Cy_Component* component = AsComponent(object);
        if (!component)
            return;
        if (effect == CanvasEffect::Blur)
            component->ApplyCanvasStyleBlur();
        else if (effect == CanvasEffect::Glow)
            component->ApplyCanvasStyleGlow();
        else
            component->ApplyCanvasStyleShadow();
    }
    // A C++ cast, not the type code: the request matching has always
    // asked the object's class itself.
    Cy_Object* ParentFormOf(Cy_Object* object) const override
    {
        auto* component = dynamic_cast<Cy_Component*>(object);
        return component ? component->GetParentForm() : nullptr;
    }
    Cy_Window* WindowOf(const Cy_Object* object) const override
    {
        auto* component = dynamic_cast<const Cy_Component*>(object);
        return component ? component->GetWindow() : nullptr;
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
    bool GetClientAccessible(Cy_Object* object, Cy_Accessible*& accessible) const override
    {
        Cy_Component* component = AsComponent(object);
        if (!component)
            return false;
        if (component->GetAccessibleChildCount() == 1 && component->GetAccessibleName(0).GetLength() == 0)
            return false;
        accessible = component->GetAccessible();
        return true;
    }
    void GetAccessibilityValue(Cy_Object* object, Cy_Variant& out) const override
    {
        if (Cy_Component* component = AsComponent(object))
            component->get_accessibility(out);
    }
    void NotifyAccessibleEvent(Cy_Object* object, uint32_t event, int child, int flag) const override
    {
        if (Cy_Component* component = AsComponent(object))
            component->NotifyEvent(event, child, flag);
    }
    int SetLinkInfo(Cy_Component* component, Link link, Cy_BindExprProperty* holder,
                    const Cy_XString& text) const override
    {
        return link == Link::Bind ? component->SetBindPropInfo(holder, text) : component->SetExprPropInfo(holder, text);
    }
    int SetBoundValue(Cy_Component* component, Cy_BindExprProperty* holder, const Cy_Variant& value, int row,
                      int column) const override
    {
        return component->SetBindPropValue(holder, value, row, column);
    }
    int GetLinkedValue(Cy_Component* component, Link link, Cy_BindExprProperty* holder, Cy_Variant& out, int row,
                       int column) const override
    {
        return link == Link::Bind ? component->GetBindPropValue(holder, out, row, column)
                                  : component->GetExprPropValue(holder, out, row, column);
    }
};

const ComponentLookupAnswers g_componentLookupAnswers;
[[maybe_unused]] const bool g_componentLookupAnswersRegistered =
    (Cy_ComponentLookup::Register(&g_componentLookupAnswers), true);

}  // namespace
