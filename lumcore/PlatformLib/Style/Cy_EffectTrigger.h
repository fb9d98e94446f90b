// Cy_EffectTrigger: the value of a component's effect properties
// ("showeffect", "hideeffect", "moveeffect", "mouseentereffect",
// "mouseleaveeffect", "clickeffect"), the animation the component plays
// when it is shown, hidden, moved, entered or left by the mouse, or
// clicked. Its text names an animation that already exists (a script
// variable of the owner or of an object above it, or a non-visual object of
// the owner's form), is "none", or defines animations inline, which the
// value then builds itself:
//
//   definition  := head ( "[" option "]" )*
//   definitions := definition ( "|" definition )*     (several: a composite)
//   head        := "move" duration easing
//                | "trans" duration easing type
//                | "property" duration easing targetprop ( name ":" value )+
//
// The value holds its animation by counted reference, so an animation that
// its maker drops while the value still names it stays valid; the
// animations it builds get the owner as their parent object. It has no
// sub-properties and never plays the animation: the component does.
// Every member that changes the text, the animation held or the owner
// moves the style values' era once, after its last write; playing the
// animation changes none of them.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include <cstdint>

class Cy_Animation;

class Cy_EffectTrigger : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_EffectTrigger)
public:
    explicit Cy_EffectTrigger(Cy_VisualObject* owner = nullptr);
    ~Cy_EffectTrigger() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override { SetDefault(); }
    void SetDefault() override;
    int ChkDefault() const override;
    // Resolves the text: a variable holding an animation, "none", an inline
    // definition, then a non-visual object of the owner's form. -1 (value
    // default) when none of these apply and the owner is no component with
    // a form; otherwise 0. The separator is not used.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The loaded text; without one the animation's name. The separator is
    // not used.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;

    virtual void Init(const Cy_XString& text, Cy_VisualObject* owner);
    virtual void Init(const Cy_XString& text, Cy_Object* owner);
    virtual void Init(const Cy_XString& text);
    // Takes the object as the animation, with no text, when it is one;
    // anything else leaves the value as it was.
    virtual void Init(Cy_ObjectPtr object);

    // Builds the animations of an inline definition: 1 when it made the
    // value's animation, otherwise 0 (nothing to build) or -1 (rejected).
    int ParseInlineAnimation(const Cy_XString& text);

    const Cy_XString& GetText() const { return m_text; }
    // The animation held, or null; the caller includes Cy_Animation.h to
    // use it.
    Cy_Animation* GetAnimation() const;
    Cy_Object* GetOwner() const { return m_owner; }

private:
    // SetDefault without the change notice, for a member that writes on.
    void Reset();

    Cy_XString m_text;
    // Always an animation (or null): the animation area, which the style
    // values may not include, answers which objects are
    // (Cy_EffectAnimations).
    Cy_ObjectPtr m_animation;
    Cy_Object* m_owner;
};
