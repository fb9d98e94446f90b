// What the effect trigger value (Cy_EffectTrigger) asks of the animations
// it names and builds: whether an object is one, and the animations of an
// inline definition. The animations live above the style values, so the
// value holds its animation as a plain object and asks here. The animation
// area registers the answers when the library loads
// (Animation/Cy_EffectAnimations.cpp); before that no object is an
// animation and nothing is built.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include <atomic>

class Cy_Animation;
class Cy_XString;

class Cy_EffectAnimations {
public:
    // The object as an animation, or null (also for null).
    virtual Cy_Animation* AsAnimation(Cy_Object* object) const = 0;
    // An empty composite animation with owner as its parent object,
    // created; null when none can be made.
    virtual Cy_ObjectPtr MakeComposite(Cy_Object* owner) const = 0;
    // Adds an animation to a composite one (both made here): as the
    // composite's AddItem answers, negative when refused.
    virtual int AddToComposite(Cy_Object* composite, Cy_Object* item) const = 0;
    // The animation of one inline definition, whose kind is its word
    // first, made with owner as its parent object and set up from its
    // words and its "[...]" options; null when the definition is rejected.
    virtual Cy_ObjectPtr BuildDefinition(const Cy_XString& definition, int first, Cy_Object* owner) const = 0;

    static void Register(const Cy_EffectAnimations* answers) noexcept
    {
        s_answers.store(answers, std::memory_order_release);
    }
    // The registered answers, or those of a world without animations.
    static const Cy_EffectAnimations& Get() noexcept;

protected:
    ~Cy_EffectAnimations() = default;

private:
    static inline std::atomic<const Cy_EffectAnimations*> s_answers{nullptr};
};

class Cy_NoEffectAnimations final : public Cy_EffectAnimations {
public:
    Cy_Animation* AsAnimation(Cy_Object*) const override { return nullptr; }
    Cy_ObjectPtr MakeComposite(Cy_Object*) const override { return {}; }
    int AddToComposite(Cy_Object*, Cy_Object*) const override { return -1; }
    Cy_ObjectPtr BuildDefinition(const Cy_XString&, int, Cy_Object*) const override { return {}; }
};

inline const Cy_EffectAnimations& Cy_EffectAnimations::Get() noexcept
{
    static const Cy_NoEffectAnimations none;
    const Cy_EffectAnimations* answers = s_answers.load(std::memory_order_acquire);
    return answers ? *answers : none;
}
