// What the areas below the components ask of a component they hold only as
// a Cy_Object (a canvas's attached object, the target of an animation or a
// gesture, a style value's owner, the component an image was loaded for),
// beyond what it answers as their owner (Cy_CanvasOwner, Cy_PositionOwner):
// whether it is one, the component it stands for (most stand for
// themselves), its canvas, application and base form, whether it is in
// design mode, its repaint, what the animations playing on it ask, the few
// questions focus and capture ask, and what a window gives a screen reader
// for it.
// The component area registers the answers when the library loads
// (Component/Cy_ComponentLookup.cpp); before that no object is a component
// and nothing is found or done.
#pragma once

#include <atomic>
#include <cstdint>

class Cy_Accessible;
class Cy_BindExprProperty;
class Cy_Canvas;
class Cy_CanvasOwner;
class Cy_Component;
class Cy_LayoutManager;
class Cy_Object;
class Cy_PlatformGlobal;
class Cy_PositionOwner;
struct Cy_Rect;
class Cy_Variant;
class Cy_VisualObject;
class Cy_Window;
class Cy_XString;

class Cy_ComponentLookup {
public:
    // The canvas effects a style value asks a component to apply again.
    enum class CanvasEffect { Blur, Glow, Shadow };
    // The two links a style value may hold to a component's data.
    enum class Link { Bind, Expr };

    // Whether object is a component; false for null. AsComponent: the
    // object as one, or null.
    virtual bool IsComponent(const Cy_Object* object) const = 0;
    virtual Cy_Component* AsComponent(Cy_Object* object) const = 0;
    // The same for a visual object, as style values hold their owner.
    virtual Cy_Component* ComponentOf(Cy_VisualObject* object) const = 0;
    // The component a component stands for: itself, or the one its
    // GetComponent names when that is a component; null otherwise. The
    // object must be a component.
    virtual Cy_Component* OwnComponent(Cy_Object* component) const = 0;
    // The component as the object it is; its owners and its application;
    // null for null.
    virtual Cy_Object* AsObject(Cy_Component* component) const = 0;
    // A visual object (a style value's owner, which may be no component) as
    // the object it is; null for null.
    virtual Cy_Object* VisualAsObject(Cy_VisualObject* object) const = 0;
    // Whether an object is a visual object (a component or a part of one
    // that holds style values); false for null.
    virtual bool IsVisualObject(const Cy_Object* object) const = 0;
    // The component's layout manager and the component it sits in, for the
    // swipe between the steps of a form; null for none.
    virtual Cy_LayoutManager* LayoutManagerOf(Cy_Component* component) const = 0;
    virtual Cy_Component* ParentComponentOf(const Cy_Component* component) const = 0;
    virtual Cy_CanvasOwner* OwnerOf(Cy_Object* object) const = 0;
    virtual Cy_PositionOwner* PositionOwnerOf(Cy_Component* component) const = 0;
    virtual Cy_PlatformGlobal* PlatformGlobalOf(Cy_Component* component) const = 0;
    // The canvas and the base form of an object that is a component; null
    // for none. Whether a component is in design mode.
    virtual Cy_Canvas* CanvasOf(Cy_Object* object) const = 0;
    virtual Cy_Object* BaseFormOf(Cy_Object* object) const = 0;
    virtual bool IsDesign(const Cy_Component* component) const = 0;
    // Repaints an object that is a component (kind as Cy_Component::Redraw
    // takes it), only once it is created when createdOnly is set.
    virtual void Redraw(Cy_Object* object, int kind, bool createdOnly) const = 0;
    // Applies a canvas effect of an object that is a component again, after
    // its style value changed.
    virtual void ApplyCanvasEffect(Cy_Object* object, CanvasEffect effect) const = 0;
    // For matching a request to a form: the form an object that is a
    // component sits on and the window it shows in; null for any other
    // object.
    virtual Cy_Object* ParentFormOf(Cy_Object* object) const = 0;
    virtual Cy_Window* WindowOf(const Cy_Object* object) const = 0;
    // For the animations that play on a component: the application object
    // of its form (which may switch animations off; null for none), the
    // mark that it moves or changes because of an animation (on 1 or 0) and
    // a move to a pixel rectangle as a step of a move.
    virtual Cy_Object* GetApplicationObject(Cy_Object* object) const = 0;
    virtual void SetInAnimation(Cy_Object* object, int on) const = 0;
    virtual void MoveTo(Cy_Object* object, const Cy_Rect& rect) const = 0;
    // Whether object is a component made with a creation object, and
    // whether a component can keep focus as a container.
    virtual bool HoldsCreationObject(const Cy_Object* object) const = 0;
    virtual bool CanHaveContainerOnlyFocus(const Cy_Component* component) const = 0;
    // Gives the component its own mouse cursor back after a capture.
    virtual void ResetMouseCursor(Cy_Component* component) const = 0;
    // What a window gives a screen reader for its client area when object
    // is its root: false when the window leaves that to the system (no
    // component, or one that only wraps one nameless child), else true
    // with the component's accessible object, counted, or null.
    virtual bool GetClientAccessible(Cy_Object* object, Cy_Accessible*& accessible) const = 0;
    // For the accessibility value: the value a component holds, as its
    // script property reads it (left as it is for any other object), and a
    // screen-reader event a component that is one sends (event, child and
    // flag as Cy_Component::NotifyEvent takes them).
    virtual void GetAccessibilityValue(Cy_Object* object, Cy_Variant& out) const = 0;
    virtual void NotifyAccessibleEvent(Cy_Object* object, uint32_t event, int child, int flag) const = 0;
    // For a style value linked to a component's data: its link info set
    // from the text, the bound value written and a linked value read, as
    // the component's Set...PropInfo, SetBindPropValue and Get...PropValue
    // answer them.
    virtual int SetLinkInfo(Cy_Component* component, Link link, Cy_BindExprProperty* holder,
                            const Cy_XString& text) const = 0;
    virtual int SetBoundValue(Cy_Component* component, Cy_BindExprProperty* holder, const Cy_Variant& value, int row,
                              int column) const = 0;
    virtual int GetLinkedValue(Cy_Component* component, Link link, Cy_BindExprProperty* holder, Cy_Variant& out,
                               int row, int column) const = 0;

    static void Register(const Cy_ComponentLookup* answers) noexcept
    {
        s_answers.store(answers, std::memory_order_release);
    }
    // The registered answers, or those of a world without components before
    // the component area registered them.
    static const Cy_ComponentLookup& Get() noexcept;

protected:
    ~Cy_ComponentLookup() = default;

private:
    static inline std::atomic<const Cy_ComponentLookup*> s_answers{nullptr};
};

class Cy_NoComponentLookup final : public Cy_ComponentLookup {
public:
    bool IsComponent(const Cy_Object*) const override { return false; }
    Cy_Component* AsComponent(Cy_Object*) const override { return nullptr; }
    Cy_Component* ComponentOf(Cy_VisualObject*) const override { return nullptr; }
    Cy_Component* OwnComponent(Cy_Object*) const override { return nullptr; }
    Cy_Object* AsObject(Cy_Component*) const override { return nullptr; }
    Cy_Object* VisualAsObject(Cy_VisualObject*) const override { return nullptr; }
    bool IsVisualObject(const Cy_Object*) const override { return false; }
    Cy_LayoutManager* LayoutManagerOf(Cy_Component*) const override { return nullptr; }
    Cy_Component* ParentComponentOf(const Cy_Component*) const override { return nullptr; }
    Cy_CanvasOwner* OwnerOf(Cy_Object*) const override { return nullptr; }
    Cy_PositionOwner* PositionOwnerOf(Cy_Component*) const override { return nullptr; }
    Cy_PlatformGlobal* PlatformGlobalOf(Cy_Component*) const override { return nullptr; }
    Cy_Canvas* CanvasOf(Cy_Object*) const override { return nullptr; }
    Cy_Object* BaseFormOf(Cy_Object*) const override { return nullptr; }
    bool IsDesign(const Cy_Component*) const override { return false; }
    void Redraw(Cy_Object*, int, bool) const override {}
    void ApplyCanvasEffect(Cy_Object*, CanvasEffect) const override {}
    Cy_Object* ParentFormOf(Cy_Object*) const override { return nullptr; }
    Cy_Window* WindowOf(const Cy_Object*) const override { return nullptr; }
    Cy_Object* GetApplicationObject(Cy_Object*) const override { return nullptr; }
    void SetInAnimation(Cy_Object*, int) const override {}
    void MoveTo(Cy_Object*, const Cy_Rect&) const override {}
    bool HoldsCreationObject(const Cy_Object*) const override { return false; }
    bool CanHaveContainerOnlyFocus(const Cy_Component*) const override { return false; }
    void ResetMouseCursor(Cy_Component*) const override {}
    bool GetClientAccessible(Cy_Object*, Cy_Accessible*&) const override { return false; }
    void GetAccessibilityValue(Cy_Object*, Cy_Variant&) const override {}
    void NotifyAccessibleEvent(Cy_Object*, uint32_t, int, int) const override {}
    int SetLinkInfo(Cy_Component*, Link, Cy_BindExprProperty*, const Cy_XString&) const override { return 0; }
    int SetBoundValue(Cy_Component*, Cy_BindExprProperty*, const Cy_Variant&, int, int) const override { return 1; }
    int GetLinkedValue(Cy_Component*, Link, Cy_BindExprProperty*, Cy_Variant&, int, int) const override { return 0; }
};

inline const Cy_ComponentLookup& Cy_ComponentLookup::Get() noexcept
{
    static const Cy_NoComponentLookup none;
    const Cy_ComponentLookup* answers = s_answers.load(std::memory_order_acquire);
    return answers ? *answers : none;
}
