// Cy_AnimationTarget: what an animation asks of the object it plays on
// beyond what any lower area asks (its canvas and repaint, through
// Cy_ComponentLookup): the application object (which may switch animations
// off), the mark that the component moves or changes because of an
// animation, and the move itself. The objects
// animations play on are components, a class of the Component area above
// this one; that area registers its answers when the library loads
// (Component/Cy_ComponentAnimationTarget.cpp). An object that is no
// component answers nothing and is neither moved nor redrawn, and so is
// every object while nothing is registered.
#pragma once

#include <atomic>
#include <cstdint>

class Cy_Object;
struct Cy_Rect;

class Cy_AnimationTarget {
public:
    // The application object of the component's form; null for none.
    virtual Cy_Object* GetApplicationObject(Cy_Object* target) const = 0;
    // Marks the component as changed by an animation (on 1) or not (0).
    virtual void SetInAnimation(Cy_Object* target, int on) const = 0;
    // Moves the component to a pixel rectangle as a step of a move.
    virtual void MoveTo(Cy_Object* target, const Cy_Rect& rect) const = 0;

    static void Register(const Cy_AnimationTarget* target) noexcept
    {
        s_target.store(target, std::memory_order_release);
    }
    // The registered answers, or those of an object that is no component
    // before the Component area registered them.
    static const Cy_AnimationTarget& Get() noexcept;

protected:
    ~Cy_AnimationTarget() = default;

private:
    static inline std::atomic<const Cy_AnimationTarget*> s_target{nullptr};
};

// What an object that is no component answers.
class Cy_NoAnimationTarget final : public Cy_AnimationTarget {
public:
    Cy_Object* GetApplicationObject(Cy_Object*) const override { return nullptr; }
    void SetInAnimation(Cy_Object*, int) const override {}
    void MoveTo(Cy_Object*, const Cy_Rect&) const override {}
};

inline const Cy_AnimationTarget& Cy_AnimationTarget::Get() noexcept
{
    static const Cy_NoAnimationTarget none;
    const Cy_AnimationTarget* target = s_target.load(std::memory_order_acquire);
    return target ? *target : none;
}
