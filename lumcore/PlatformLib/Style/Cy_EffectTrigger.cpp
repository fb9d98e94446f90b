// The effect trigger value: name resolution and the inline animation
// definitions.
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Style/Cy_EffectAnimations.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstring>

CY_IMPLEMENT_STYLE_VALUE(Cy_EffectTrigger, Cy_PropertyValue_Interface)

namespace {

bool IsAnimation(Cy_Object* object)
{
    return Cy_EffectAnimations::Get().AsAnimation(object) != nullptr;
}

// The collapsing split without an escape character.
int Split(const Cy_XString& text, const char* separators, Cy_XStrArray& parts)
{
    return CyStyleSplit(text, Cy_XString(separators), true, false, parts);
}

}  // namespace

Cy_EffectTrigger::Cy_EffectTrigger(Cy_VisualObject* owner) : m_owner(Cy_ComponentLookup::Get().VisualAsObject(owner)) {}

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
    m_owner = Cy_ComponentLookup::Get().VisualAsObject(owner);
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
    m_animation = object;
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
            m_animation = held;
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
    Cy_Object* form = Cy_ComponentLookup::Get().BaseFormOf(m_owner);
    if (!form) {
        Reset();
        return -1;
    }
    m_text = text;
    Cy_Object* named = Cy_FormLookup::IsForm(form) ? Cy_FormLookup::FindInvisible(form, text, 1) : nullptr;
    if (IsAnimation(named))
        m_animation = named;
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
    const Cy_EffectAnimations& animations = Cy_EffectAnimations::Get();
    Cy_ObjectPtr composite;
    if (count > 1) {
        composite = animations.MakeComposite(m_owner);
        if (!composite)
            return -1;
    }
    Cy_ObjectPtr single;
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
        Cy_ObjectPtr animation = animations.BuildDefinition(definition, first, m_owner);
        if (!animation)
            return -1;
        if (!composite)
            single = animation;
        else if (animations.AddToComposite(composite.Get(), animation.Get()) < 0)
            return -1;
    }
    if (composite)
        m_animation = composite;
    else
        m_animation = single;
    m_text = text;
    return 1;
}

Cy_Animation* Cy_EffectTrigger::GetAnimation() const
{
    return Cy_EffectAnimations::Get().AsAnimation(m_animation.Get());
}

CY_PUBLISH_CLASS(Style, 39, "EffectTrigger", Cy_EffectTrigger, 0, CY_CLASSGROUP_STYLEVALUE)
