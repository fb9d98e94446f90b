// Cy_CanvasComponents: what a canvas asks of the component attached to it
// beyond what the component answers as its Cy_CanvasOwner: whether an
// object is a component at all, the component it stands for (most stand for
// themselves), its owner, canvas and application, and the few questions
// focus and capture ask. Components are a class of the Component area above this one;
// that area registers its answers when the library loads
// (Component/Cy_ComponentCanvasAnswers.cpp). Before that every object
// answers as one that is no component: nothing attaches to a canvas.
#pragma once

#include <atomic>

class Cy_Canvas;
class Cy_CanvasOwner;
class Cy_Component;
class Cy_Object;
class Cy_PlatformGlobal;

class Cy_CanvasComponents {
public:
    // Whether object is a component; false for null.
    virtual bool IsComponent(const Cy_Object* object) const = 0;
    // The component a component stands for: itself, or the one its
    // GetComponent names when that is a component; null otherwise. The
    // object must be a component.
    virtual Cy_Component* OwnComponent(Cy_Object* component) const = 0;
    // The component as the object it is, its canvas owner and its
    // application; null for null.
    virtual Cy_Object* AsObject(Cy_Component* component) const = 0;
    virtual Cy_CanvasOwner* OwnerOf(Cy_Object* component) const = 0;
    // The canvas of an object that is a component; null for none.
    virtual Cy_Canvas* CanvasOf(Cy_Object* object) const = 0;
    virtual Cy_PlatformGlobal* PlatformGlobalOf(Cy_Component* component) const = 0;
    // Whether object is a component made with a creation object, and
    // whether a component can keep focus as a container.
    virtual bool HoldsCreationObject(const Cy_Object* object) const = 0;
    virtual bool CanHaveContainerOnlyFocus(const Cy_Component* component) const = 0;
    // Gives the component its own mouse cursor back after a capture.
    virtual void ResetMouseCursor(Cy_Component* component) const = 0;

    static void Register(const Cy_CanvasComponents* answers) noexcept
    {
        s_answers.store(answers, std::memory_order_release);
    }
    // The registered answers, or those of a world without components before
    // the Component area registered them.
    static const Cy_CanvasComponents& Get() noexcept;

protected:
    ~Cy_CanvasComponents() = default;

private:
    static inline std::atomic<const Cy_CanvasComponents*> s_answers{nullptr};
};

class Cy_NoCanvasComponents final : public Cy_CanvasComponents {
public:
    bool IsComponent(const Cy_Object*) const override { return false; }
    Cy_Component* OwnComponent(Cy_Object*) const override { return nullptr; }
    Cy_Object* AsObject(Cy_Component*) const override { return nullptr; }
    Cy_CanvasOwner* OwnerOf(Cy_Object*) const override { return nullptr; }
    Cy_Canvas* CanvasOf(Cy_Object*) const override { return nullptr; }
    Cy_PlatformGlobal* PlatformGlobalOf(Cy_Component*) const override { return nullptr; }
    bool HoldsCreationObject(const Cy_Object*) const override { return false; }
    bool CanHaveContainerOnlyFocus(const Cy_Component*) const override { return false; }
    void ResetMouseCursor(Cy_Component*) const override {}
};

inline const Cy_CanvasComponents& Cy_CanvasComponents::Get() noexcept
{
    static const Cy_NoCanvasComponents none;
    const Cy_CanvasComponents* answers = s_answers.load(std::memory_order_acquire);
    return answers ? *answers : none;
}
