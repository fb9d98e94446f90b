// The animation area's answers to the effect trigger value: which objects
// are animations, and the animations its inline definitions build ("move",
// "trans", "property" and the composite of several), set up from their
// words and "[...]" options.
#include "lumcore/PlatformLib/Style/Cy_EffectAnimations.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_RepeatingAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/value/Cy_Variant.h"

#include <climits>
#include <cstring>

namespace {

// Builds animations from the words of an inline effect definition and registers itself as the
// provider of them during static initialization. BuildDefinition splits the text at the brackets:
// the first part chooses the kind and gives its duration and easing, and each later part goes to
// ApplyOption. Most values are passed on as text, leaving their conversion to the animation's own
// properties. A new object gets its parent, then OnCreated, and only then its properties. A
// definition that does not fit gives an empty pointer.
Cy_Variant TextVariant(const Cy_XString& text)
{
    Cy_Variant value;
    value.Set(text);
    return value;
}

// Leading decimal digits with an optional sign, as an integer; saturates
// instead of overflowing, 0 without digits.
int32_t LeadingInteger(const Cy_XString& text)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    // Either sign is stepped over, but only a minus is remembered.
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    int64_t number = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        number = number * 10 + (*p - '0');
        // The cap is one above INT32_MAX so that the lowest negative value can still be reached:
        // 9999999999 gives 2147483647 and -9999999999 gives -2147483648. Capping at each digit
        // also keeps the 64-bit number from overflowing.
        if (number > int64_t(INT32_MAX) + 1)
            number = int64_t(INT32_MAX) + 1;
    }
    if (negative)
        return int32_t(-number);
    return number > INT32_MAX ? INT32_MAX : int32_t(number);
}

// The collapsing split without an escape character.
int Split(const Cy_XString& text, const char* separators, Cy_XStrArray& parts)
{
    return CyStyleSplit(text, Cy_XString(separators), true, false, parts);
}

// Expects at least two words, the option name and its argument, which BuildDefinition checks.
// Names match in any letter case, and an unknown name is ignored.
void ApplyOption(Cy_Animation& animation, const Cy_XStrArray& words, int count)
{
    const Cy_XString& option = words.GetAt(0);
    const Cy_XString& argument = words.GetAt(1);
    // Guards the casts to Cy_RepeatingAnimation below; for other kinds the repeat options do
    // nothing.
    const bool repeating = animation.IsInstanceOf(Cy_MoveAnimation::_TypeCode()) ||
                           animation.IsInstanceOf(Cy_PropertyAnimation::_TypeCode());
    if (option.CompareNoCase("starttime") == 0) {
        animation.SetProperty(Cy_XString("starttime"), TextVariant(argument));
    } else if (option.CompareNoCase("repeatcount") == 0) {
        if (repeating) {
            // The count is passed as a number, not as text, so trailing characters are dropped: 3x
            // gives 3.
            Cy_Variant value;
            value.Set(LeadingInteger(argument));
            static_cast<Cy_RepeatingAnimation&>(animation).set_repeat(value);
        }
    } else if (option.CompareNoCase("repeattype") == 0) {
        if (repeating)
            static_cast<Cy_RepeatingAnimation&>(animation).set_repeattype(TextVariant(argument));
    } else if (option.CompareNoCase("direction") == 0) {
        animation.SetProperty(Cy_XString("direction"), TextVariant(argument));
    } else if (option.CompareNoCase("changeproplist") == 0) {
        // Only transitions apply change items; an unpaired last word is
        // dropped.
        if (count < 3 || !animation.IsInstanceOf(Cy_TransitionAnimation::_TypeCode()))
            return;
        auto& transition = static_cast<Cy_TransitionAnimation&>(animation);
        // Word 0 is the option name, so pairs start at 1. With changeproplist a 1 b 2 c the count
        // is 6: the pairs at 1 and 3 are added, and at 5 the loop ends without c.
        for (int i = 1; i + 1 < count; i += 2) {
            Cy_ObjectPtrT<Cy_TransitionPropItem> item(
                new Cy_TransitionPropItem(words.GetAt(i), TextVariant(words.GetAt(i + 1))));
            if (item)
                transition.AddItem(item.Get());
        }
    } else if (option.CompareNoCase("endingmode") == 0) {
        animation.SetProperty(Cy_XString("endingmode"), TextVariant(argument));
    }
}

class EffectAnimations final : public Cy_EffectAnimations {
public:
    Cy_Animation* AsAnimation(Cy_Object* object) const override
    {
        return object && object->IsInstanceOf(Cy_Animation::_TypeCode()) ? static_cast<Cy_Animation*>(object)
                                                                          : nullptr;
    }

    Cy_ObjectPtr MakeComposite(Cy_Object* owner) const override
    {
        Cy_ObjectPtrT<Cy_CompositeAnimation> composite(new Cy_CompositeAnimation);
        if (!composite)
            return {};
        composite->SetParentObject(owner);
        // The composite is still empty here, so this call reaches no items; those made by
        // BuildDefinition have had their own OnCreated call.
        composite->OnCreated();
        return Cy_ObjectPtr(composite.Get());
    }

    // Returns -1 both for objects of the wrong class and for an item that AddItem refuses, so the
    // caller cannot tell them apart.
    int AddToComposite(Cy_Object* composite, Cy_Object* item) const override
    {
        Cy_Animation* animation = AsAnimation(item);
        if (!animation || !composite || !composite->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
            return -1;
        return static_cast<Cy_CompositeAnimation*>(composite)->AddItem(animation);
    }

    Cy_ObjectPtr BuildDefinition(const Cy_XString& definition, int first, Cy_Object* owner) const override;
};

// The kind word stands at index first; words before it are not looked at here. Kinds are matched
// in exact letter case, unlike the options.
Cy_ObjectPtr EffectAnimations::BuildDefinition(const Cy_XString& definition, int first, Cy_Object* owner) const
{
    Cy_XStrArray parts;
    const int partCount = Split(definition, "[]", parts);
    Cy_XStrArray words;
    const int n = Split(parts.GetAt(0), " ", words);
    const Cy_XString& kind = words.GetAt(first);

    Cy_ObjectPtrT<Cy_Animation> animation;
    // Stores the new object in animation before using it, so an early return further down also
    // lets go of it.
    const auto made = [&](Cy_Animation* fresh) {
        animation = fresh;
        if (animation) {
            animation->SetParentObject(owner);
            animation->OnCreated();
        }
        return bool(animation);
    };
    // The word count must fit exactly: with first at 0, a move has three words, the kind, the
    // duration and the easing, and a trans has a fourth for its type.
    if (std::strcmp(kind.GetString(), "move") == 0 && n == first + 3) {
        if (!made(new Cy_MoveAnimation))
            return {};
    } else if (std::strcmp(kind.GetString(), "trans") == 0 && n == first + 4) {
        if (!made(new Cy_TransitionAnimation))
            return {};
        animation->SetProperty(Cy_XString("type"), TextVariant(words.GetAt(first + 3)));
    } else if (std::strcmp(kind.GetString(), "property") == 0 && n > first + 4) {
        if (!made(new Cy_PropertyAnimation))
            return {};
        static_cast<Cy_PropertyAnimation*>(animation.Get())->set_targetprop(TextVariant(words.GetAt(first + 3)));
        for (int i = first + 4; i < n; ++i) {
            Cy_XStrArray pair;
            // A word that does not split into exactly two, such as a:1:2, rejects the whole
            // definition, not just that word.
            if (Split(words.GetAt(i), ":", pair) != 2)
                return {};
            animation->SetProperty(pair.GetAt(0), TextVariant(pair.GetAt(1)));
        }
    } else {
        return {};
    }
    // Set after the pairs of a property animation, so this duration replaces one given there as a
    // pair.
    animation->SetProperty(Cy_XString("duration"), TextVariant(words.GetAt(first + 1)));
    // The easing word is completed to the form the property takes: linear becomes
    // Interpolation.linear.
    Cy_XString easing;
    easing.Format("Interpolation.%s", words.GetAt(first + 2).GetString());
    animation->SetProperty(Cy_XString("interpolation"), TextVariant(easing));

    for (int part = 1; part < partCount; ++part) {
        Cy_XStrArray optionWords;
        const int optionCount = Split(parts.GetAt(part), " ", optionWords);
        // Passes over parts without an argument, such as the blank between two bracketed options.
        // Options come last and so can replace values set above.
        if (optionCount >= 2)
            ApplyOption(*animation, optionWords, optionCount);
    }
    return Cy_ObjectPtr(animation.Get());
}

// Must be defined before the flag below: objects in one source file are initialized in order, and
// the registration takes this one's address.
const EffectAnimations g_effectAnimations;
// The comma expression runs the registration and yields true, so initializing the flag is what
// performs it.
[[maybe_unused]] const bool g_effectAnimationsRegistered =
    (Cy_EffectAnimations::Register(&g_effectAnimations), true);

}  // namespace
