// The property animation's members, owner resolution, value computation,
// step and end.
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "PlatformLib/Animation/Cy_AnimationRows_p.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/object/Cy_ObjectLoad.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <cstring>

namespace {

using PA = Cy_PropertyAnimation;

// Animates one numeric property, which may sit on an object inside the target, as in a dotted
// name. DoRun resolves the owning object first, and OnBeforeAddManager then fixes the start and
// end values before any step. Each step event goes through DoPropertyAnimation, which gets the
// progress from AdvancePasses, has ValueAt compute the number and writes it with SetProperty. A
// non-zero result ends the run, and DoEndAnimation writes the closing value that the ending mode
// selects.
const Cy_EnumInfo g_EndingModeKeywords(3, "from", 0, 0, "to", 1, 0, "current", 2, 0);

void Redraw(Cy_Object* target)
{
    Cy_ComponentLookup::Get().Redraw(target, 4, false);
}

void MarkInAnimation(Cy_Object* target, int on)
{
    Cy_ComponentLookup::Get().SetInAnimation(target, on);
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_PropertyAnimation, Cy_Animation, 0)

template <>
struct Cy_ScriptTable<Cy_PropertyAnimation> {
    static const _MAP_OBJPROP_INFO properties[10];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_PropertyAnimation>::properties[10] = {
    CyAnimationPropRow<CyReadMember<&Cy_PropertyAnimation::m_targetProp>, &PA::set_targetprop>("targetprop", 0, 0x64,
                                                                                               "targetprop Property"),
    CyAnimationPropRow<&PA::get_fromvalue, &PA::set_fromvalue>("fromvalue", 0, 0x64, "fromvalue Property"),
    CyAnimationPropRow<&PA::get_tovalue, &PA::set_tovalue>("tovalue", 0, 0x64, "tovalue Property"),
    CyAnimationPropRow<&PA::get_byvalue, &PA::set_byvalue>("byvalue", 0, 0x64, "byvalue Property"),
    CyAnimationKeywordRow<&PA::get_endingmode, &PA::set_endingmode>("endingmode", g_EndingModeKeywords,
                                                                    "endingmode Property"),
    CyAnimationPropRow<&PA::get_repeat, &PA::set_repeat>("repeat", 0, 0, "repeat Property"),
    CyAnimationKeywordRow<&PA::get_repeattype, &PA::set_repeattype>(
        "repeattype", Cy_RepeatingAnimation::s_repeatTypeKeywords, "repeattype Property"),
    CyAnimationEventRow<&PA::get_onstart>("onstart", "onstart(obj:PropertyAnimation,e:lumetra.AnimationEventInfo)"),
    CyAnimationEventRow<&PA::get_onend>("onend", "onend(obj:PropertyAnimation,e:lumetra.AnimationEventInfo)"),
    CyAnimationEventRow<&PA::get_onrepeat>("onrepeat",
                                           "onrepeat(obj:PropertyAnimation,e:lumetra.AnimationRepeatEventInfo)"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PropertyAnimation, Cy_Animation, Cy_ScriptTable<Cy_PropertyAnimation>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_PropertyAnimation::Cy_PropertyAnimation() { Init(); }
Cy_PropertyAnimation::~Cy_PropertyAnimation() = default;

const char* Cy_PropertyAnimation::GetTypeName() const { return _TypeName(); }

void Cy_PropertyAnimation::Init()
{
    InitRepeats();
    // Mode 1 is "to", so an animation finishes on its end value unless told otherwise.
    m_endingMode = 1;
}

int32_t Cy_PropertyAnimation::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    Init();
    return Cy_Animation::OnCreate(parent, node, args, argc);
}

// --- script properties -------------------------------------------------------------

int32_t Cy_PropertyAnimation::set_targetprop(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    // The value is not converted: a number is refused and the previous name stays in force.
    if (given.GetTag() != CY_VT_STRING)
        return CY_ANIM_W_ARGUMENT_CLASS;
    m_targetProp = given.ToString();
    return 0;
}

int32_t Cy_PropertyAnimation::get_fromvalue(Cy_Variant& out) const
{
    out.SetValue(m_fromValue);
    return 0;
}

int32_t Cy_PropertyAnimation::set_fromvalue(const Cy_Variant& value)
{
    // Stored as given and converted to a number later, in ValueAt. An empty value means that the
    // start is read from the property itself.
    m_fromValue.SetValue(value);
    return 0;
}

int32_t Cy_PropertyAnimation::get_tovalue(Cy_Variant& out) const
{
    out.SetValue(m_toValue);
    return 0;
}

int32_t Cy_PropertyAnimation::set_tovalue(const Cy_Variant& value)
{
    m_toValue.SetValue(value);
    return 0;
}

int32_t Cy_PropertyAnimation::get_byvalue(Cy_Variant& out) const
{
    out.SetValue(m_byValue);
    return 0;
}

int32_t Cy_PropertyAnimation::set_byvalue(const Cy_Variant& value)
{
    m_byValue.SetValue(value);
    return 0;
}

int32_t Cy_PropertyAnimation::get_endingmode(Cy_Variant& out) const
{
    static const char* const kNames[] = {"from", "to", "current"};
    // The positions in kNames match the numbers in g_EndingModeKeywords and must stay in step with
    // them.
    if (m_endingMode >= 0 && m_endingMode <= 2)
        out.Set(Cy_XString(kNames[m_endingMode]));
    else
        out.Clear();
    return 0;
}

int32_t Cy_PropertyAnimation::set_endingmode(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // The comparison is exact and case-sensitive. Any other text, "to" included, selects mode 1
    // without an error.
    if (std::strcmp(text.GetString(), "from") == 0)
        m_endingMode = 0;
    else if (std::strcmp(text.GetString(), "current") == 0)
        m_endingMode = 2;
    else
        m_endingMode = 1;
    return 0;
}

// --- the animated property -------------------------------------------------------------

bool Cy_PropertyAnimation::HasMember() const
{
    // Greater than zero, not zero or more: a name whose sole dot comes first has no owner part and
    // counts as plain.
    return m_targetProp.ReverseFind('.') > 0;
}

Cy_XString Cy_PropertyAnimation::MemberName() const
{
    const int dot = m_targetProp.ReverseFind('.');
    // Splits at the last dot. For "font.size" the dot is at 4 and the length is 9, so the 4
    // characters after it, "size", are returned.
    return dot > 0 ? m_targetProp.Mid(dot + 1, m_targetProp.GetLength() - dot - 1) : m_targetProp;
}

bool Cy_PropertyAnimation::ResolveOwner(Cy_Object* target)
{
    if (!target)
        return false;
    const int dot = m_targetProp.ReverseFind('.');
    // For a target named "box" and the property "font.size" the path becomes "box.font". Without a
    // dot the path names the property itself, and in both cases the value found must be an object.
    const Cy_XString prefix = dot > 0 ? m_targetProp.Left(dot) : m_targetProp;
    Cy_XString path(target->GetName() ? target->GetName() : "");
    path += ".";
    path += prefix;
    Cy_Variant value;
    Cy_Object* owner = nullptr;
    {
        // A temporary scope holds the target under its own name, so that the first part of the
        // path can be resolved. It is destroyed once the lookup is done.
        Cy_ObjectPtrT<Cy_ExprObject> scope(new Cy_ExprObject);
        if (!scope)
            return false;
        if (scope->AddProperty(Cy_XString(target->GetName() ? target->GetName() : ""), target) == 0 &&
            GetDecendantProperty(scope, path, value) == 0)
            owner = value.Deref().ToObject();
        scope->Destroy();
    }
    // A failed lookup returns before the assignment, so m_owner keeps what it held.
    if (!owner)
        return false;
    m_owner = owner;
    return true;
}

int32_t Cy_PropertyAnimation::GetProperty(Cy_Variant& out) const
{
    // A plain name is read from the target itself; a dotted one is read from the resolved owner by
    // its last part.
    if (!HasMember()) {
        Cy_Object* target = m_target.Get();
        return target ? target->GetProperty(m_targetProp, out) : -1;
    }
    if (!m_owner)
        return -1;
    return m_owner->GetProperty(MemberName(), out);
}

int32_t Cy_PropertyAnimation::SetProperty(const Cy_Variant& value)
{
    // An owner is required even for a plain name. Refusing an empty value keeps DoEndAnimation
    // from blanking the property when no start or end value was ever set.
    if (!m_owner || value.IsEmpty())
        return -1;
    if (!HasMember()) {
        Cy_Object* target = m_target.Get();
        if (!target)
            return -1;
        target->SetProperty(m_targetProp, value);
        Redraw(target);
        return 0;
    }
    m_owner->SetProperty(MemberName(), value);
    return 0;
}

int Cy_PropertyAnimation::ValueAt(double p, Cy_Variant& out)
{
    double start = 0;
    // The property is read just while no start value is known, because the result is stored below.
    if (!m_fromValue.IsEmpty()) {
        start = m_fromValue.ToDouble();
    } else {
        Cy_Variant current;
        GetProperty(current);
        if (Cy_Object* object = current.Deref().ToObject()) {
            Cy_Variant converted;
            // An object counts as a number only if it offers the conversion and the result is not
            // an object again; otherwise the start stays 0.
            if (object->IsInstanceOf("PropertyValue_Interface") && object->ConvToValue(converted) &&
                !converted.Deref().ToObject())
                start = converted.ToDouble();
        } else {
            start = current.ToDouble();
        }
        // Fixes the start. Without this, later steps would read back the value they had just
        // written and drift.
        m_fromValue.Set(start);
    }
    // An explicit end value wins over byvalue. With a start of 100 and a byvalue of 50 the end is
    // stored as 150, and progress 0.5 gives 125. With neither set there is nothing to animate
    // towards, so the call fails.
    if (m_toValue.IsEmpty()) {
        if (m_byValue.IsEmpty())
            return -1;
        m_toValue.Set(start + m_byValue.ToDouble());
    }
    const double end = m_toValue.ToDouble();
    out.Set(start + (end - start) * p);
    return 0;
}

// --- running ------------------------------------------------------------------------------

int Cy_PropertyAnimation::CanRun(Cy_Object* target)
{
    return Cy_Animation::CanRun(target) && m_owner ? 1 : 0;
}

int32_t Cy_PropertyAnimation::DoRun(Cy_Object* argument)
{
    // A target already set takes precedence over the argument. The owner is resolved before
    // RunOnTarget because CanRun refuses to go on without one.
    Cy_Object* target = m_target ? m_target.Get() : argument;
    if (!target || !ResolveOwner(target))
        return -1;
    return RunOnTarget(argument);
}

void Cy_PropertyAnimation::OnBeforeAddManager()
{
    Cy_Variant value;
    // Called for its side effect: it fills m_fromValue and m_toValue. The computed value is
    // dropped.
    ValueAt(0, value);
}

Cy_Animation* Cy_PropertyAnimation::Clone()
{
    Cy_PropertyAnimation* clone = new Cy_PropertyAnimation;
    if (!clone)
        return nullptr;
    clone->SetClassObjectBase(m_classObject);
    CopyRepeatsTo(*clone);
    clone->m_endingMode = m_endingMode;
    // The clone takes over the owner already resolved by DoRun, so it can write the property
    // without a lookup of its own.
    clone->m_owner = m_owner;
    clone->m_targetProp = m_targetProp;
    clone->m_byValue.SetValue(m_byValue);
    clone->m_fromValue.SetValue(m_fromValue);
    clone->m_toValue.SetValue(m_toValue);
    CopyToClone(clone);
    return clone;
}

int Cy_PropertyAnimation::DoPropertyAnimation()
{
    double progress = 0;
    const int state = AdvancePasses(progress, [] {});
    if (state <= 0)
        return state;
    m_progress = progress;
    Cy_Variant value;
    if (ValueAt(progress, value) != 0)
        return -1;
    // The local pointer makes both marks go to the same object, even if m_target changes while the
    // property is being set.
    Cy_ObjectPtr target(m_target);
    MarkInAnimation(target, 1);
    const int32_t result = SetProperty(value);
    MarkInAnimation(target, 0);
    // A failed write is passed on, and OnAnimation answers it by ending the animation.
    return result;
}

int32_t Cy_PropertyAnimation::OnAnimation(const Cy_Object* sender, Cy_Object* info)
{
    if (!IsStepEvent(info))
        return 0;
    if (DoPropertyAnimation() != 0)
        EndFromStep(sender);
    return 0;
}

void Cy_PropertyAnimation::DoEndAnimation(Cy_Canvas* canvas)
{
    m_repeatMode = -1;
    if (canvas)
        canvas->EndAnimation(this);
    // Mode 2, "current", matches neither branch, so the property keeps the value of the last step.
    if (m_endingMode == 0)
        SetProperty(m_fromValue);
    else if (m_endingMode == 1)
        SetProperty(m_toValue);
    // Comes after the closing write, so a handler reads the final property value.
    OnEndEvent();
    FinishClone();
}

CY_PUBLISH_CLASS(Platform, 4, "PropertyAnimation", Cy_PropertyAnimation, 0, CY_CLASSGROUP_ANIMATION)
