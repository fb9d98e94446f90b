// The effect trigger value: inline animation definitions and their options,
// the order in which a text is resolved (variables, "none", inline, the
// form's non-visual objects), assigned animations that outlive their maker,
// and Save, Load, Save over generated texts.
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

// Loads texts into an effect trigger and looks at the animation it then holds, its properties and
// the text Save returns. Most tests use OnForm, a button in a group on a form, so that a name can
// be found as a variable further up the parents or as an object kept by the form. Variables are
// tried first, then "none" and inline definitions, and the form last. A trigger without an owner
// shows what happens when there is no form to ask: a text it cannot read resets it. The helpers
// here reduce values to std::string for comparison.
std::string Saved(const Cy_PropertyValue_Interface& value)
{
    Cy_XString out;
    value.Save(out);
    return out.GetString();
}

std::string Text(const Cy_Variant& value) { return value.Deref().ToString().GetString(); }

// The result code is not looked at; a property that does not exist shows up as a wrong text in the
// comparison.
std::string Property(const Cy_Object& object, const char* name)
{
    Cy_Variant out;
    object.GetProperty(Cy_XString(name), out);
    return Text(out);
}

// Reads script variables, which are separate from properties: a pair such as opacity:0 in a
// property animation ends up here.
std::string Variable(const Cy_Object& object, const char* name)
{
    Cy_Variant out;
    object.GetVariable(Cy_XString(name), out, 0);
    return Text(out);
}

// A component with script variables and a parent, on a form that keeps
// non-visual objects by name.
class Cy_EffectComponent : public Cy_FormBase {
public:
    Cy_Object* GetBaseForm() override { return form; }
    // Answers from the map by exact name, with null for an unknown one. The flag is noted even on
    // a miss, so a test can check how the form was asked.
    Cy_Object* GetInvisibleObject(const Cy_XString& name, int flag) override
    {
        lastFlag = flag;
        auto found = invisibles.find(name.GetString());
        return found == invisibles.end() ? nullptr : found->second.Get();
    }
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        (void)flags;
        // Not found is -1 with the output untouched, which lets the search go on to the next
        // parent.
        auto found = variables.find(name.GetString());
        if (found == variables.end())
            return -1;
        out.SetObject(found->second.Get(), 0);
        return 0;
    }

    // Not owned. OnForm keeps the form alive through its own pointer; on the form object itself
    // this stays null.
    Cy_Object* form = nullptr;
    // Counted pointers, so an object created in the assignment lives as long as its map entry.
    std::map<std::string, Cy_ObjectPtr> invisibles;
    std::map<std::string, Cy_ObjectPtr> variables;
    int lastFlag = -1;
};

// A button inside a group on a form.
struct OnForm {
    // The members are already built when this body runs, so the trigger is constructed before its
    // button has a parent or a form. It has to look both up when a text is loaded, not when it is
    // made.
    OnForm()
    {
        button->form = form.Get();
        group->form = form.Get();
        button->SetParentObject(group.Get());
        group->SetParentObject(form.Get());
    }
    // The order of these members matters: value takes button in its initialiser, and members are
    // destroyed in reverse order, so the trigger goes before the components it refers to.
    Cy_ObjectPtrT<Cy_EffectComponent> form{new Cy_EffectComponent};
    Cy_ObjectPtrT<Cy_EffectComponent> group{new Cy_EffectComponent};
    Cy_ObjectPtrT<Cy_EffectComponent> button{new Cy_EffectComponent};
    Cy_ObjectPtrT<Cy_EffectTrigger> value{new Cy_EffectTrigger(button.Get())};
};

// The name is what a form or variable lookup result is told apart by, and what Save falls back on
// when the value has no text.
Cy_ObjectPtrT<Cy_Animation> NamedMove(const char* name)
{
    Cy_ObjectPtrT<Cy_Animation> move(new Cy_MoveAnimation);
    move->SetName(name);
    return move;
}

TEST(EffectTriggerTest, InlineDefinitionsBuildTheirAnimation)
{
    struct Case {
        const char* text;
        const char* type;  // null: no animation
        // Rows without an animation leave these two out, since the loop stops before comparing
        // them.
        const char* duration = "";
        const char* interpolation = "";
    };
    // An inline text needs the kind, a duration and an interpolation, with the kind in lower case.
    // "move" takes exactly those three words, "trans" needs a fourth, and "property" needs a
    // target and then pairs with a single colon, so "opacity" alone and "a:1:2" both fail.
    const Case cases[] = {
        {"move 300 linear", "MoveAnimation", "300", "Interpolation.linear"},
        {"  move 300 linear  ", "MoveAnimation", "300", "Interpolation.linear"},
        {"trans 500 sine fade", "TransitionAnimation", "500", "Interpolation.sine"},
        {"property 500 linear opacity opacity:0", "PropertyAnimation", "500", "Interpolation.linear"},
        {"move 300", nullptr},
        {"move 300 linear extra", nullptr},
        {"Move 300 linear", nullptr},
        {"trans 500 sine", nullptr},
        {"property 500 linear opacity", nullptr},
        {"property 500 linear opacity opacity", nullptr},
        {"property 500 linear opacity a:1:2", nullptr},
        {"fly 300 linear", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new owner and trigger for each row, so a row that expects no animation cannot see one
        // left by an earlier text.
        OnForm f;
        EXPECT_EQ(f.value->Load(Cy_XString(c.text)), 0);
        // Whatever the inline reading makes of it, the text stays.
        EXPECT_EQ(f.value->GetText(), c.text);
        Cy_Animation* animation = f.value->GetAnimation();
        if (!c.type) {
            EXPECT_EQ(animation, nullptr);
            continue;
        }
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->IsInstanceOf((std::string("Cy_") + c.type).c_str()));
        // The animation is attached to the trigger's owner, here the button, not to the trigger.
        EXPECT_EQ(animation->GetParentObject(), f.button.Get());
        EXPECT_EQ(Property(*animation, "duration"), c.duration);
        EXPECT_EQ(Property(*animation, "interpolation"), c.interpolation);
        EXPECT_EQ(Saved(*f.value), c.text);
    }
}

TEST(EffectTriggerTest, KindPartsReachTheirAnimation)
{
    OnForm f;
    f.value->Load(Cy_XString("trans 500 sine fade"));
    EXPECT_EQ(static_cast<Cy_TransitionAnimation*>(f.value->GetAnimation())->GetType(), CY_TRANSITION_FADE);

    f.value->Load(Cy_XString("property 500 linear opacity opacity:0 tovalue:40"));
    auto* property = static_cast<Cy_PropertyAnimation*>(f.value->GetAnimation());
    ASSERT_TRUE(property->IsInstanceOf(Cy_PropertyAnimation::_TypeCode()));
    EXPECT_EQ(Property(*property, "targetprop"), "opacity");
    // A pair whose name is no property of the animation is kept as a variable, so opacity:0 is
    // read with Variable, whereas tovalue:40 sets the property of that name.
    EXPECT_EQ(Variable(*property, "opacity"), "0");
    EXPECT_EQ(Property(*property, "tovalue"), "40");
}

TEST(EffectTriggerTest, DefinitionsJoinedByBarMakeAComposite)
{
    OnForm f;
    const char* text = "move 300 linear | move 200 linear | move 100 linear";
    ASSERT_EQ(f.value->Load(Cy_XString(text)), 0);
    auto* composite = static_cast<Cy_CompositeAnimation*>(f.value->GetAnimation());
    ASSERT_NE(composite, nullptr);
    ASSERT_TRUE(composite->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()));
    EXPECT_EQ(composite->GetParentObject(), f.button.Get());
    ASSERT_EQ(composite->GetItemCount(), 3);
    const char* durations[] = {"300", "200", "100"};
    for (int i = 0; i < 3; ++i) {
        Cy_Animation* item = composite->GetItem(i);
        ASSERT_TRUE(item->IsInstanceOf(Cy_MoveAnimation::_TypeCode()));
        EXPECT_EQ(Property(*item, "duration"), durations[i]);
        // The items also have the button as parent, not the composite that holds them.
        EXPECT_EQ(item->GetParentObject(), f.button.Get());
    }
    EXPECT_EQ(Saved(*f.value), text);

    // A later definition is read from its second word: one written without
    // the blank after the bar fails the whole text.
    f.value->Load(Cy_XString("move 300 linear|move 200 linear"));
    EXPECT_EQ(f.value->GetAnimation(), nullptr);
}

TEST(EffectTriggerTest, OptionsSetTheirPropertiesWhateverTheirCase)
{
    OnForm f;
    // Unknown options and options without a value, here [bogus 1] and [x], are skipped and do not
    // fail the definition.
    f.value->Load(Cy_XString("move 300 linear [STARTTIME 50] [RepeatCount 3] [repeattype reverse] [bogus 1] [x]"));
    auto* move = static_cast<Cy_MoveAnimation*>(f.value->GetAnimation());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetStartTime(), 50);
    EXPECT_EQ(move->GetRepeat(), 3);
    EXPECT_EQ(move->GetRepeatType(), 1);

    // Twenty digits do not fit in 32 bits; the count stops at INT32_MAX instead of wrapping.
    f.value->Load(Cy_XString("move 300 linear [repeatcount 99999999999999999999]"));
    EXPECT_EQ(static_cast<Cy_MoveAnimation*>(f.value->GetAnimation())->GetRepeat(), INT32_MAX);

    // The list is read in pairs of name and value: "left 10 top" gives left with 10, and the last
    // name has no value and is dropped, which leaves one item.
    f.value->Load(Cy_XString("trans 500 sine fade [changeproplist left 10 top] [direction right]"));
    auto* trans = static_cast<Cy_TransitionAnimation*>(f.value->GetAnimation());
    ASSERT_EQ(trans->GetItemCount(), 1);
    Cy_Variant items;
    trans->get_items(items);
    // get_items hands the list out as an array object inside a variant, so the variant is
    // dereferenced and cast before the first entry can be read.
    auto* item = static_cast<Cy_TransitionPropItem*>(
        static_cast<Cy_ObjectArrayObject*>(items.Deref().ToObject())->GetObjectAt(0));
    EXPECT_STREQ(item->propid.GetString(), "left");
    EXPECT_EQ(Text(item->propval), "10");
    EXPECT_EQ(trans->GetDirection(), "right");

    f.value->Load(Cy_XString("property 500 linear left left:0 [endingmode from]"));
    EXPECT_EQ(static_cast<Cy_PropertyAnimation*>(f.value->GetAnimation())->GetEndingMode(), 0);
    f.value->Load(Cy_XString("property 500 linear left left:0 [endingmode current]"));
    EXPECT_EQ(static_cast<Cy_PropertyAnimation*>(f.value->GetAnimation())->GetEndingMode(), 2);
}

TEST(EffectTriggerTest, NoneEmptyAndNoForm)
{
    OnForm f;
    // "none" is a value of its own: there is no animation, but the text is kept and saved, so the
    // trigger does not count as default.
    ASSERT_EQ(f.value->Load(Cy_XString("none")), 0);
    EXPECT_EQ(f.value->GetAnimation(), nullptr);
    EXPECT_EQ(Saved(*f.value), "none");
    EXPECT_FALSE(f.value->ChkDefault());

    // On a form the empty text keeps the animation.
    f.value->Load(Cy_XString("move 300 linear"));
    Cy_Animation* kept = f.value->GetAnimation();
    EXPECT_EQ(f.value->Load(Cy_XString("")), 0);
    EXPECT_EQ(f.value->GetAnimation(), kept);
    EXPECT_EQ(f.value->GetText(), "");

    // Without a form an unknown text resets the value; inline texts and
    // "none" still read.
    Cy_ObjectPtrT<Cy_EffectTrigger> loose(new Cy_EffectTrigger);
    EXPECT_EQ(loose->Load(Cy_XString("move 300 linear")), 0);
    ASSERT_NE(loose->GetAnimation(), nullptr);
    EXPECT_EQ(loose->GetAnimation()->GetParentObject(), nullptr);
    // The same text returns 0 and is kept on a form, as in the inline table above; with no form
    // left to ask it returns -1 and clears the animation.
    EXPECT_EQ(loose->Load(Cy_XString("move 300")), -1);
    EXPECT_TRUE(loose->ChkDefault());
    EXPECT_EQ(Saved(*loose), "");
    // Loads an animation again so that the empty text has something to reset. This is the opposite
    // of the form case, where the empty text keeps it.
    loose->Load(Cy_XString("move 300 linear"));
    EXPECT_EQ(loose->Load(Cy_XString("")), -1);
    EXPECT_TRUE(loose->ChkDefault());
}

TEST(EffectTriggerTest, VariablesWinThenTheFormIsAsked)
{
    OnForm f;
    Cy_ObjectPtrT<Cy_Animation> fromGroup = NamedMove("slide");
    Cy_ObjectPtrT<Cy_Animation> fromForm = NamedMove("fade1");
    // A variable above the owner, even one named like an inline text.
    f.group->variables["fx"] = fromGroup.Get();
    // Without this variable the text would build a new move animation; the later check for
    // fromGroup shows that the variable wins over the inline reading.
    f.group->variables["move 300 linear"] = fromGroup.Get();
    f.group->variables["notanim"] = Cy_ObjectPtr(new Cy_EffectComponent);
    f.form->invisibles["fade1"] = fromForm.Get();
    f.form->invisibles["plain"] = Cy_ObjectPtr(new Cy_EffectComponent);
    f.form->invisibles["plain x y"] = Cy_ObjectPtr(new Cy_EffectComponent);

    // The variable belongs to the group, so the search has to climb from the button to its parent.
    EXPECT_EQ(f.value->Load(Cy_XString("fx")), 0);
    EXPECT_EQ(f.value->GetAnimation(), fromGroup.Get());
    EXPECT_EQ(Saved(*f.value), "fx");
    f.value->Load(Cy_XString("move 300 linear"));
    EXPECT_EQ(f.value->GetAnimation(), fromGroup.Get());

    // A variable holding something else ends the search with no change.
    EXPECT_EQ(f.value->Load(Cy_XString("notanim")), 0);
    EXPECT_EQ(f.value->GetAnimation(), fromGroup.Get());
    EXPECT_EQ(f.value->GetText(), "move 300 linear");

    EXPECT_EQ(f.value->Load(Cy_XString("fade1")), 0);
    EXPECT_EQ(f.value->GetAnimation(), fromForm.Get());
    // The trigger passes 1 when it asks the form for an object.
    EXPECT_EQ(f.form->lastFlag, 1);
    // A form object that is no animation leaves the animation; no object
    // drops it. Both keep the text. A text of fewer than three words has
    // already reset the value on its way through the inline reading.
    EXPECT_EQ(f.value->Load(Cy_XString("plain x y")), 0);
    EXPECT_EQ(f.value->GetAnimation(), fromForm.Get());
    EXPECT_EQ(f.value->GetText(), "plain x y");
    EXPECT_EQ(f.value->Load(Cy_XString("plain")), 0);
    EXPECT_EQ(f.value->GetAnimation(), nullptr);
    EXPECT_EQ(f.value->GetText(), "plain");
    // Puts an animation back first; "plain" had dropped it, and "missing" needs one to lose.
    f.value->Load(Cy_XString("fade1"));
    EXPECT_EQ(f.value->Load(Cy_XString("missing")), 0);
    EXPECT_EQ(f.value->GetAnimation(), nullptr);
    EXPECT_EQ(Saved(*f.value), "missing");
}

TEST(EffectTriggerTest, AssignedAnimationOutlivesItsMaker)
{
    Cy_ObjectPtrT<Cy_EffectTrigger> value(new Cy_EffectTrigger);
    {
        Cy_ObjectPtrT<Cy_Animation> made = NamedMove("bounce");
        // Gives the value a text first, so the check for an empty text below proves that assigning
        // an animation clears it.
        value->Load(Cy_XString("none"));
        // The trigger must take its own reference here, because the maker's pointer ends with this
        // block.
        value->Init(Cy_ObjectPtr(made.Get()));
    }
    // The maker let its animation go; the value still names it.
    ASSERT_NE(value->GetAnimation(), nullptr);
    EXPECT_EQ(value->GetText(), "");
    // With no text of its own, the value saves the name of its animation.
    EXPECT_EQ(Saved(*value), "bounce");

    // An object that is no animation is ignored and "bounce" stays; Init without an argument is
    // what resets the value.
    value->Init(Cy_ObjectPtr(new Cy_EffectComponent));
    EXPECT_STREQ(value->GetAnimation()->GetName(), "bounce");
    value->Init();
    EXPECT_TRUE(value->ChkDefault());
}

TEST(EffectTriggerTest, MadeByItsStyleTypeName)
{
    Cy_StyleProperty holder;
    // The type is asked for without the Cy_ prefix that the created object reports as its type
    // name.
    Cy_Object* made = holder.InitNewObject(nullptr, Cy_XString("EffectTrigger"));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetTypeName(), "Cy_EffectTrigger");
    EXPECT_TRUE(made->IsInstanceOf("PropertyValue_Interface"));
    // The text given to the holder must reach the very object returned above, which is why made is
    // saved here and not the holder.
    EXPECT_EQ(holder.SetValue(Cy_Variant(Cy_XString("move 300 linear"))), 0);
    EXPECT_EQ(Saved(*static_cast<Cy_PropertyValue_Interface*>(made)), "move 300 linear");
}

TEST(EffectTriggerTest, PrintsReadBackUnchanged)
{
    // A fixed seed repeats the same texts on each run. The generator's raw numbers are used with a
    // remainder, because the standard distributions may give different results on different
    // libraries.
    std::mt19937 random(20261217);
    // Mixes whole and broken pieces: valid words, stray bars and brackets, complete options,
    // quotes, a backslash and an empty token, which makes two blanks in a row.
    const char* const tokens[] = {"move", "trans", "property", "Move", "300", "linear", "sine", "fade", "opacity",
                                  "opacity:0", "a:b:c", "|", " | ", "[", "]", "[starttime 5]", "[changeproplist a 1 b]",
                                  "[repeatcount 1e300]", "none", "'q r'", "\\", ""};
    OnForm f;
    Cy_ObjectPtrT<Cy_EffectTrigger> loose(new Cy_EffectTrigger);
    // Both owners are needed, since a form keeps texts it cannot resolve while a trigger without
    // one resets. Each object runs through its 400 rounds without being cleared, so a text also
    // meets what the round before left.
    for (Cy_EffectTrigger* value : {f.value.Get(), loose.Get()}) {
        for (int round = 0; round < 400; ++round) {
            std::string text;
            // Between 0 and 7 tokens; 0 gives the empty text.
            const int count = int(random() % 8);
            for (int i = 0; i < count; ++i) {
                if (i)
                    text += ' ';
                text += tokens[random() % std::size(tokens)];
            }
            SCOPED_TRACE(text);
            value->Load(Cy_XString(text.c_str()));
            // The first save is the reference, not the generated text, because a refused text may
            // save as empty. Loading what was saved must then change nothing.
            const std::string first = Saved(*value);
            value->Load(Cy_XString(first.c_str()));
            EXPECT_EQ(Saved(*value), first);
        }
    }
}

}  // namespace
