// The effect properties (a trigger made on first read, an animation
// object taken as the trigger's animation, null dropping it), the geometry and show data handed to composite effects,
// and which form or frame is told to draw its windowed controls as bitmaps
// while an animation runs, by the application's windowedbitmapanimation.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form and a frame that count the bitmap-drawing calls they get.
class CountingForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
    void BeginAxBitmapDrawing() override { ++begins; }
    void EndAxBitmapDrawing() override { ++ends; }
    int begins = 0, ends = 0;
};

class CountingFrame : public Cy_FrameBase {
public:
    void BeginAxBitmapDrawing() override { ++begins; }
    void EndAxBitmapDrawing() override { ++ends; }
    int begins = 0, ends = 0;
};

using EffectGetter = int32_t (Cy_Component::*)(Cy_Variant&);
using EffectSetter = int32_t (Cy_Component::*)(const Cy_Variant&);

struct EffectProperty {
    const char* name;
    EffectGetter get;
    EffectSetter set;
    Cy_StyleProperty Cy_Component::*holder;
};

const EffectProperty kEffects[] = {
    {"showeffect", &Cy_Component::get_showeffect, &Cy_Component::set_showeffect, &Cy_Component::showeffect},
    {"hideeffect", &Cy_Component::get_hideeffect, &Cy_Component::set_hideeffect, &Cy_Component::hideeffect},
    {"moveeffect", &Cy_Component::get_moveeffect, &Cy_Component::set_moveeffect, &Cy_Component::moveeffect},
    {"mouseentereffect", &Cy_Component::get_mouseentereffect, &Cy_Component::set_mouseentereffect,
     &Cy_Component::mouseentereffect},
    {"mouseleaveeffect", &Cy_Component::get_mouseleaveeffect, &Cy_Component::set_mouseleaveeffect,
     &Cy_Component::mouseleaveeffect},
    {"clickeffect", &Cy_Component::get_clickeffect, &Cy_Component::set_clickeffect, &Cy_Component::clickeffect},
};

Cy_EffectTrigger* TriggerOf(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Cy_EffectTrigger::_TypeCode()) ? static_cast<Cy_EffectTrigger*>(object)
                                                                          : nullptr;
}

}  // namespace

TEST(Cy_ComponentEffectsTest, EffectPropertiesHoldTriggersOfTheirOwn)
{
    for (const EffectProperty& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
        Cy_StyleProperty& holder = (*component).*effect.holder;

        EXPECT_TRUE(holder.IsNull());

        // A plain read makes an empty trigger owned by the component, the
        // same one each time.
        Cy_Variant first, second;
        EXPECT_EQ(((*component).*effect.get)(first), 0);
        Cy_EffectTrigger* trigger = TriggerOf(first);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->GetOwner(), component.Get());
        EXPECT_NE(trigger->ChkDefault(), 0);
        EXPECT_EQ(((*component).*effect.get)(second), 0);
        EXPECT_EQ(second.ToObject(), trigger);

        // An animation object becomes the trigger's animation; through a
        // reference too.
        Cy_ObjectPtrT<Cy_MoveAnimation> slide(new Cy_MoveAnimation);
        Cy_Variant object;
        object.SetObject(slide.Get(), 0);
        Cy_Variant reference;
        reference.SetReference(&object);
        EXPECT_EQ(((*component).*effect.set)(reference), 0);
        EXPECT_EQ(TriggerOf(first)->GetAnimation(), slide.Get());

        // Null drops the trigger; the next script read makes a new one.
        Cy_Variant null;
        null.SetNULL();
        EXPECT_EQ(((*component).*effect.set)(null), 0);
        EXPECT_TRUE(holder.IsNull());

        // A fresh holder given the object takes it as well.
        EXPECT_EQ(((*component).*effect.set)(object), 0);
        Cy_Variant again;
        EXPECT_EQ(((*component).*effect.get)(again), 0);
        ASSERT_NE(TriggerOf(again), nullptr);
        EXPECT_EQ(TriggerOf(again)->GetAnimation(), slide.Get());

        // "none" is a text the trigger reads; it stays a trigger without
        // an animation.
        EXPECT_EQ(((*component).*effect.set)(Cy_Variant(Cy_XString("none"))), 0);
        ASSERT_NE(TriggerOf(again), nullptr);
        EXPECT_EQ(TriggerOf(again)->GetAnimation(), nullptr);
    }
}

TEST(Cy_ComponentEffectsTest, CompositeEffectsGetTheWayAndTheShowState)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    (void)component->position->SetValueRect(Cy_Rect(1, 2, 11, 12));

    Cy_ObjectPtrT<Cy_CompositeAnimation> composite(new Cy_CompositeAnimation);
    Cy_ObjectPtrT<Cy_CompositeAnimation> inner(new Cy_CompositeAnimation);
    Cy_ObjectPtrT<Cy_MoveAnimation> outerMove(new Cy_MoveAnimation), innerMove(new Cy_MoveAnimation);
    Cy_ObjectPtrT<Cy_TransitionAnimation> fade(new Cy_TransitionAnimation), wipe(new Cy_TransitionAnimation);
    ASSERT_GE(inner->AddItem(innerMove.Get()), 0);
    ASSERT_GE(composite->AddItem(outerMove.Get()), 0);
    ASSERT_GE(composite->AddItem(fade.Get()), 0);
    ASSERT_GE(composite->AddItem(inner.Get()), 0);
    ASSERT_GE(composite->AddItem(wipe.Get()), 0);

    EXPECT_EQ(component->SetMoveAnimationData(composite.Get(), Cy_Rect(20, 30, 40, 50)), 0);
    for (Cy_MoveAnimation* move : {outerMove.Get(), innerMove.Get()}) {
        EXPECT_EQ(move->GetFromPos(), Cy_Rect(1, 2, 11, 12));
        EXPECT_EQ(move->GetToPos(), Cy_Rect(20, 30, 40, 50));
    }

    // Only the composite's own transitions count; a hide takes no pictures.
    EXPECT_EQ(component->SetTransitionAnimationData(composite.Get(), 0), 2);
    EXPECT_EQ(fade->GetShown(), 0);
    EXPECT_EQ(wipe->GetShown(), 0);
    EXPECT_EQ(component->SetTransitionAnimationData(composite.Get(), 1), 2);
    EXPECT_EQ(fade->GetShown(), 1);
    // Not a composite, or none: nothing.
    EXPECT_EQ(component->SetTransitionAnimationData(fade.Get(), 1), 0);
    EXPECT_EQ(component->SetTransitionAnimationData(nullptr, 1), 0);
    EXPECT_EQ(component->SetMoveAnimationData(nullptr, Cy_Rect()), 0);
}

TEST(Cy_ComponentEffectsTest, TheInAnimationMarkLivesOnTheCanvas)
{
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    EXPECT_EQ(bare->SetInAnimation(1), 0);
    EXPECT_EQ(bare->IsInAnimation(), 0);

    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_ObjectPtrT<Cy_ContainerCanvas> canvas(new Cy_ContainerCanvas);
    component->canvas = canvas.Get();
    canvas->Create(component.Get(), nullptr, nullptr, Cy_Rect(0, 0, 4, 4), 0, 0);
    EXPECT_EQ(component->SetInAnimation(1), 1);
    EXPECT_EQ(component->IsInAnimation(), 1);
    EXPECT_EQ(component->SetInAnimation(0), 1);
    EXPECT_EQ(component->IsInAnimation(), 0);
    canvas->AttachObject(nullptr);
    component->canvas = nullptr;
}

// A component on a form owned by a frame whose owner is the outermost
// frame: "form" tells the form, "all" the outermost frame, "none" nobody.
TEST(Cy_ComponentEffectsTest, AnimationsSwitchTheHostThatTheSettingNames)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_ObjectPtrT<CountingFrame> outer(new CountingFrame), frame(new CountingFrame);
    Cy_ObjectPtrT<CountingForm> form(new CountingForm);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    frame->SetOwnerFrame(outer.Get());
    form->SetOwnerFrame(frame.Get());
    form->SetPlatformGlobal(global.Get());
    component->SetParentObject(form.Get());
    component->SetPlatformGlobal(global.Get());

    Cy_Object* application = global->GetApplicationObject();
    ASSERT_NE(application, nullptr);
    struct Case {
        const char* setting;
        int form, frame, outer;
    };
    const Case cases[] = {{"form", 1, 0, 0}, {"all", 0, 0, 1}, {"none", 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        ASSERT_EQ(application->SetProperty(Cy_XString("windowedbitmapanimation"), Cy_Variant(Cy_XString(c.setting))),
                  0);
        form->begins = form->ends = frame->begins = frame->ends = outer->begins = outer->ends = 0;
        component->OnBeginAnimation(nullptr, nullptr);
        EXPECT_EQ(form->begins, c.form);
        EXPECT_EQ(frame->begins, c.frame);
        EXPECT_EQ(outer->begins, c.outer);
        EXPECT_EQ(form->ends + frame->ends + outer->ends, 0);
        component->OnEndAnimation(nullptr, nullptr);
        EXPECT_EQ(form->ends, c.form);
        EXPECT_EQ(outer->ends, c.outer);
    }

    // Without an application to ask, the form is told.
    Cy_ObjectPtrT<CountingForm> lone(new CountingForm);
    Cy_ObjectPtrT<Cy_Component> child(new Cy_Component);
    child->SetParentObject(lone.Get());
    child->OnBeginAnimation(nullptr, nullptr);
    EXPECT_EQ(lone->begins, 1);

    child->SetParentObject(nullptr);
    component->SetParentObject(nullptr);
    form->SetOwnerFrame(nullptr);
    frame->SetOwnerFrame(nullptr);
}
