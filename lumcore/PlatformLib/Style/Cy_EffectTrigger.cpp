// The effect trigger value: name resolution and the inline animation
// definitions.
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_RepeatingAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/value/Cy_Variant.h"

#include <climits>
#include <cstring>

CY_IMPLEMENT_STYLE_VALUE(Cy_EffectTrigger, Cy_PropertyValue_Interface)

namespace {

bool IsAnimation(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Animation::_TypeCode());
}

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
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    int64_t number = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        number = number * 10 + (*p - '0');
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

void ApplyOption(Cy_Animation& animation, const Cy_XStrArray& words, int count)
{
    const Cy_XString& option = words.GetAt(0);
    const Cy_XString& argument = words.GetAt(1);
    const bool repeating = animation.IsInstanceOf(Cy_MoveAnimation::_TypeCode()) ||
                           animation.IsInstanceOf(Cy_PropertyAnimation::_TypeCode());
    if (option.CompareNoCase("starttime") == 0) {
        animation.SetProperty(Cy_XString("starttime"), TextVariant(argument));
    } else if (option.CompareNoCase("repeatcount") == 0) {
        if (repeating) {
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

}  // namespace

Cy_EffectTrigger::Cy_EffectTrigger(Cy_VisualObject* owner) : m_owner(owner) {}

Cy_EffectTrigger::~Cy_EffectTrigger() = default;

void Cy_EffectTrigger::SetDefault()
{
    Reset();
    CyNoteStyleValueChange();
}

void Cy_EffectTrigger::Reset()
{
    m_animation.Release();
    m_text.Release();
}

int Cy_EffectTrigger::ChkDefault() const { return !m_animation && m_text.IsEmpty() ? 1 : 0; }

void Cy_EffectTrigger::Init(const Cy_XString& text, Cy_VisualObject* owner)
{
    m_owner = owner;
    Load(text, Cy_XString(" "));
}

void Cy_EffectTrigger::Init(const Cy_XString& text, Cy_Object* owner)
{
    m_owner = owner;
    Load(text, Cy_XString(" "));
}

void Cy_EffectTrigger::Init(const Cy_XString& text) { Load(text, Cy_XString(" ")); }

void Cy_EffectTrigger::Init(Cy_ObjectPtr object)
{
    if (!IsAnimation(object.Get()))
        return;
    m_animation = static_cast<Cy_Animation*>(object.Get());
    m_text.Release();
    CyNoteStyleValueChange();
}

int32_t Cy_EffectTrigger::Load(const Cy_XString& text, const Cy_XString& separator)
{
    (void)separator;
    const Cy_StyleValueWrite write;
    // A variable of that name on the owner or above it wins over every
    // other reading of the text.
    for (Cy_Object* object = m_owner; object; object = object->GetParentObject()) {
        Cy_Variant found;
        object->GetVariable(text, found, 0);
        Cy_Object* held = found.ToObject();
        if (!held)
            continue;
        if (IsAnimation(held)) {
            m_text = text;
            m_animation = static_cast<Cy_Animation*>(held);
        }
        return 0;
    }
    if (!text.IsEmpty()) {
        if (std::strcmp(text.GetString(), "none") == 0) {
            m_text = text;
            m_animation.Release();
            return 0;
        }
        if (ParseInlineAnimation(text) == 1)
            return 0;
    }
    Cy_Object* form = nullptr;
    if (m_owner && m_owner->IsInstanceOf(Cy_Component::_TypeCode()))
        form = static_cast<Cy_Component*>(m_owner)->GetBaseForm();
    if (!form) {
        Reset();
        return -1;
    }
    m_text = text;
    Cy_Object* named = Cy_FormLookup::IsForm(form) ? Cy_FormLookup::FindInvisible(form, text, 1) : nullptr;
    if (IsAnimation(named))
        m_animation = static_cast<Cy_Animation*>(named);
    else if (!named && !text.IsEmpty())
        m_animation.Release();
    return 0;
}

int32_t Cy_EffectTrigger::Save(Cy_XString& out, const Cy_XString& separator) const
{
    (void)separator;
    out.Release();
    if (ChkDefault())
        return 0;
    if (!m_text.IsEmpty())
        out = m_text;
    else if (const char* name = m_animation->GetName())
        out = Cy_XString(name);
    return 0;
}

int Cy_EffectTrigger::ParseInlineAnimation(const Cy_XString& text)
{
    const Cy_StyleValueWrite write;
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return 0;
    Cy_XStrArray definitions;
    const int count = Split(trimmed, "|", definitions);
    Cy_ObjectPtrT<Cy_CompositeAnimation> composite;
    if (count > 1) {
        composite = new Cy_CompositeAnimation;
        if (!composite)
            return -1;
        composite->SetParentObject(m_owner);
        composite->OnCreated();
    }
    Cy_ObjectPtrT<Cy_Animation> single;
    for (int index = 0; index < count; ++index) {
        // A later definition follows "|" and normally starts with a blank,
        // which the split reads as an empty first word.
        const int first = index == 0 ? 0 : 1;
        const Cy_XString& definition = definitions.GetAt(index);
        Cy_XStrArray parts;
        Split(definition, "[]", parts);
        Cy_XStrArray words;
        if (Split(parts.GetAt(0), " ", words) < 3) {
            Reset();
            return -1;
        }
        Cy_ObjectPtrT<Cy_Animation> animation = BuildDefinition(definition, first);
        if (!animation)
            return -1;
        if (!composite)
            single = animation;
        else if (composite->AddItem(animation.Get()) < 0)
            return -1;
    }
    if (composite)
        m_animation = composite.Get();
    else
        m_animation = single;
    m_text = text;
    return 1;
}

Cy_ObjectPtrT<Cy_Animation> Cy_EffectTrigger::BuildDefinition(const Cy_XString& definition, int first)
{
    Cy_XStrArray parts;
    const int partCount = Split(definition, "[]", parts);
    Cy_XStrArray words;
    const int n = Split(parts.GetAt(0), " ", words);
    const Cy_XString& kind = words.GetAt(first);

    Cy_ObjectPtrT<Cy_Animation> animation;
    const auto made = [&](Cy_Animation* fresh) {
        animation = fresh;
        if (animation) {
            animation->SetParentObject(m_owner);
            animation->OnCreated();
        }
        return bool(animation);
    };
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
            if (Split(words.GetAt(i), ":", pair) != 2)
                return {};
            animation->SetProperty(pair.GetAt(0), TextVariant(pair.GetAt(1)));
        }
    } else {
        return {};
    }
    animation->SetProperty(Cy_XString("duration"), TextVariant(words.GetAt(first + 1)));
    Cy_XString easing;
    easing.Format("Interpolation.%s", words.GetAt(first + 2).GetString());
    animation->SetProperty(Cy_XString("interpolation"), TextVariant(easing));

    for (int part = 1; part < partCount; ++part) {
        Cy_XStrArray optionWords;
        const int optionCount = Split(parts.GetAt(part), " ", optionWords);
        if (optionCount >= 2)
            ApplyOption(*animation, optionWords, optionCount);
    }
    return animation;
}

CY_PUBLISH_CLASS(Style, 39, "EffectTrigger", Cy_EffectTrigger, 0, CY_CLASSGROUP_STYLEVALUE)
