// The animation base: script members, name resolution, the clone list, the
// run frame and the base step.
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"

#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"
#include "PlatformLib/Animation/Cy_AnimationRows_p.h"
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/object/Cy_ObjectLoad.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr auto kAnimationMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_Animation::method_run>("run", "run([targetcomp])", 0x3e9, 1),
    CyMethodRow<&Cy_Animation::method_stop>("stop", "stop([targetcomp])", 0x3e9, 0),
});

// Null and objects of another class both give null, and the cast is reached only after the type
// check, so callers can pass whatever ToObject returned and simply test the result.
Cy_JFunctionObject* AsScriptFunction(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                            : nullptr;
}

Cy_FunctionObject* AsNativeFunction(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_FunctionObject::_TypeCode()) ? static_cast<Cy_FunctionObject*>(object)
                                                                           : nullptr;
}

// The object of a method argument (a by-reference value followed), when it
// can be animated; refused (false) for anything else.
bool AnimatableArgument(const Cy_Variant& value, Cy_Object*& object)
{
    // The object is written even when the argument is refused, so callers go by the return value.
    // A value that yields no object is refused as well, which makes passing one different from
    // passing no argument: method_run and method_stop skip this check when argc is 0 and go on
    // with a null target.
    object = value.Deref().ToObject();
    return Cy_Animation::IsAnimatable(object);
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Animation, Cy_Object, 0)

template <>
struct Cy_ScriptTable<Cy_Animation> {
    // The bound is repeated in the definition below, so adding a row means changing both.
    static const _MAP_OBJPROP_INFO properties[6];
};

// The name, duration and starttime rows read and write their members directly, with no setter code
// in between. The targetcomp and interpolation rows go through accessors, because assigning them
// may also have to look up an object and replace m_target or m_easing. Running clones hold their
// own copies, so a write to the template does not reach them.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Animation>::properties[6] = {
    CyAnimationPropRow<CyReadMember<&Cy_Animation::m_name>, CyWriteMember<&Cy_Animation::m_name>>("name", 0x20, 1,
                                                                                                  "name"),
    CyAnimationPropRow<CyReadMember<&Cy_Animation::m_duration>, CyWriteMember<&Cy_Animation::m_duration>>(
        "duration", 0, 0, "duration"),
    CyAnimationPropRow<CyReadMember<&Cy_Animation::m_startTime>, CyWriteMember<&Cy_Animation::m_startTime>>(
        "starttime", 0, 0, "starttime"),
    CyAnimationPropRow<&Cy_Animation::get_targetcomp, &Cy_Animation::set_targetcomp>("targetcomp", 0, 0x6e,
                                                                                     "targetcomp"),
    CyAnimationPropRow<&Cy_Animation::get_interpolation, &Cy_Animation::set_interpolation>("interpolation", 0, 0x6d,
                                                                                           "interpolation"),
    CyAnimationPropRow<&Cy_Animation::get_accessibility, &Cy_Animation::set_accessibility>(
        "accessibility", 0x80, 0x64, "Accessibility Property", -1, 5),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Animation, Cy_Object, Cy_ScriptTable<Cy_Animation>::properties, kAnimationMethods)

Cy_Animation::Cy_Animation() = default;

// A template first ends its running clones that have a target (the base
// stop, whatever the class); clones still listed then lose their origin.
Cy_Animation::~Cy_Animation()
{
    // This has to run before the list is deleted: DoStop walks m_clones and takes each clone it
    // ends out of it.
    Cy_Animation::DoStop(nullptr);
    {
        // Clearing m_origin stops a surviving clone from calling DelClone on a destroyed template,
        // which it would otherwise do from method_runStep, EndFromStep or its own destructor.
        plat::CriticalSectionLock lock(m_cloneLock);
        if (m_clones)
            for (Cy_Animation* clone : *m_clones)
                clone->m_origin = nullptr;
        delete m_clones;
        m_clones = nullptr;
    }
    // The other role of the same class: a clone that is destroyed while still listed takes itself
    // out of its template's list, which holds plain uncounted pointers.
    if (m_origin)
        m_origin->DelClone(this);
}

const char* Cy_Animation::GetTypeName() const { return _TypeName(); }
Cy_ClassObjectBase* Cy_Animation::GetClassObjectBase() const { return m_classObject.Get(); }
void Cy_Animation::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}
const char* Cy_Animation::GetName() const { return m_name.GetString(); }
void Cy_Animation::SetName(const char* name) { m_name.Set(name ? name : ""); }
Cy_Object* Cy_Animation::GetParentObject() const { return m_parent; }
void Cy_Animation::SetParentObject(const Cy_Object* parent) { m_parent = const_cast<Cy_Object*>(parent); }
void Cy_Animation::SetParentObject(Cy_Object* parent) { m_parent = parent; }

int32_t Cy_Animation::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The parent is set before the base creation runs, and ResolveTarget and ResolveInterpolation
    // later start their searches from it.
    SetParentObject(parent);
    return Cy_Object::OnCreate(parent, node, args, argc);
}

int32_t Cy_Animation::OnCreated()
{
    // Names assigned before creation were only stored by the setters, so they are looked up here.
    // A target name that ResolveTarget reports as unresolved also leaves the interpolation name
    // unresolved; creation still answers 0.
    bool resolved = true;
    if (m_targetValue.Deref().GetTag() == CY_VT_STRING)
        resolved = ResolveTarget(m_targetValue.ToString());
    if (resolved && m_interpolationValue.Deref().GetTag() == CY_VT_STRING)
        ResolveInterpolation(m_interpolationValue.ToString());
    // The flags are saved before the created bit is added, so m_savedFlags lacks a bit set here.
    // From this point on, assigning a string to targetcomp or interpolation looks the name up at
    // once.
    m_savedFlags = m_stateFlags;
    m_stateFlags |= CY_ANIM_STATE_CREATED;
    return 0;
}

// --- variables the scripts add to the animation itself ------------------------------

int32_t Cy_Animation::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    // The animation's own variables are asked before the base class. With nonzero flags the caller
    // gets a reference into the stored variable, so writing through it changes the variable; with
    // 0 it gets the value.
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        if (flags)
            out.SetReference(&variable->value);
        else
            out.SetValue(variable->value);
        return 0;
    }
    return Cy_Object::GetVariable(name, out, flags);
}

int32_t Cy_Animation::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        // The attribute bits are put back after the assignment, so a variable that is hidden from
        // enumeration (1) or protected from deletion (2) stays so whatever value a script gives
        // it.
        const uint8_t attrib = variable->value.GetVarAttrib();
        variable->value.SetValue(value);
        variable->value.SetVarAttrib(attrib);
        return 0;
    }
    return Cy_Object::SetVariable(name, value);
}

int32_t Cy_Animation::AddVariable(const Cy_XString& name) { return AddVariable(name, Cy_Variant::_CyNullVariant, 0); }

int32_t Cy_Animation::AddVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return AddVariable(name, value, 0);
}

int32_t Cy_Animation::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = m_variables.Add(name.GetString(), value);
    if (index < 0)
        return -1;
    // Only the low byte of flags is kept: 0x102 is stored as 0x02, which makes DelVariable refuse
    // the variable.
    m_variables.GetAt(index)->value.SetVarAttrib(uint8_t(flags & 0xff));
    return 0;
}

int32_t Cy_Animation::DelVariable(const Cy_XString& name)
{
    const int index = m_variables.IndexOf(name.GetString());
    if (index < 0)
        return -5;
    // The two failures differ: -5 means there is no such variable, -1 that attribute bit 2
    // protects it.
    if (m_variables.GetAt(index)->value.GetVarAttrib() & 2)
        return -1;
    m_variables.Get()->RemoveAt(index, 1);
    return 0;
}

// Lists the property rows, then the own variables not hidden from
// enumeration (flag 1), then the child objects, one per call after index.
int Cy_Animation::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    // One index runs through three ranges laid end to end: property rows, then variables, then
    // children. With 6 rows and 2 variables, 6 and 7 are the variables and 8 is the first child. A
    // caller starts with -1 and passes back each answer until it gets -2, which comes with an
    // empty name. Skipped entries still use up their index, so the answers can have gaps.
    if (index < -1) {
        name.Release();
        return -2;
    }
    const int properties = GetObjPropMapCount();
    const int variables = m_variables.GetCount();
    int i = CyNextEnumerableProperty(*this, index + 1, visibleOnly ? uint32_t(0x30000u | 0x88u) : 0u, name);
    if (i < properties)
        return i;
    for (; i < properties + variables; ++i) {
        const Cy_Variable* variable = m_variables.GetAt(i - properties);
        if (!variable || (variable->value.GetVarAttrib() & 1))
            continue;
        name = variable->name;
        return i;
    }
    for (; i - properties - variables < GetChildCount(); ++i)
        if (const char* id = GetChildObjectID(i - properties - variables)) {
            name = id;
            return i;
        }
    name.Release();
    return -2;
}

// Members first; then the animation's own variables, by reference so that
// a script assignment lands in them.
int Cy_Animation::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                  CY_OBJECT_RELATION relation) const
{
    // Here the members win over a variable of the same name, the reverse of GetVariable and
    // CallMethod, which ask the variables first. Any answer but -1 from the base is final.
    const int kind = Cy_Object::GetObjectByName(name, holder, info, relation);
    if (kind != -1)
        return kind;
    Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable || !holder)
        return -1;
    holder->SetReference(&variable->value);
    return 1;
}

int32_t Cy_Animation::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A variable hides a method of the same name: once a script has added a variable called "run"
    // that holds a function, that function is called and method_run is not reached. If the
    // variable holds anything but a script function the call fails with -1 and does not fall back
    // to the base.
    if (const Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        Cy_JFunctionObject* function = AsScriptFunction(variable->value.Deref().ToObject());
        if (!function)
            return -1;
        // The function is held for the length of the call, since the script may assign another
        // value to the very variable it was called through.
        Cy_ObjectPtr keep(function);
        return function->CallMethod(this, this, nullptr, argc > 0 ? args : nullptr, argc > 0 ? argc : 0, result);
    }
    return Cy_Object::CallMethod(name, args, argc, result);
}

// --- script properties --------------------------------------------------------------------

int32_t Cy_Animation::get_targetcomp(Cy_Variant& out) const
{
    out.SetValue(m_targetValue);
    return 0;
}

int32_t Cy_Animation::set_targetcomp(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    // A string is remembered as given even when the lookup finds nothing, so get_targetcomp can
    // answer a name while m_target is still the earlier object. Before creation the name is only
    // stored, and OnCreated resolves it. An empty string is stored as null.
    if (given.GetTag() == CY_VT_STRING) {
        const Cy_XString name = given.ToString();
        if (m_stateFlags & CY_ANIM_STATE_CREATED)
            (void)ResolveTarget(name);  // a name found nowhere keeps the current target
        if (name.GetLength() == 0)
            m_targetValue.SetNULL();
        else
            m_targetValue.SetValue(given);
        return 0;
    }
    if (given.IsEmptyOrNull()) {
        m_target.Release();
        m_targetValue.SetNULL();
        return 0;
    }
    Cy_Object* object = given.ToObject();
    // The check comes before either member is touched, so a refused object leaves both the target
    // and the stored value as they were.
    if (!IsAnimatable(object))
        return CY_ANIM_W_ARGUMENT_CLASS;
    m_target = object;
    m_targetValue.SetValue(given);
    return 0;
}

int32_t Cy_Animation::get_interpolation(Cy_Variant& out) const
{
    out.SetValue(m_interpolationValue);
    return 0;
}

int32_t Cy_Animation::set_interpolation(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    // As with the target, a name is kept whether or not it resolves, and an unresolved one leaves
    // the earlier easing in force. Before creation it waits for OnCreated.
    if (given.GetTag() == CY_VT_STRING) {
        if (m_stateFlags & CY_ANIM_STATE_CREATED)
            ResolveInterpolation(given.ToString());
        m_interpolationValue.SetValue(given);
        return 0;
    }
    // Without an easing function CanRun answers 0, so clearing the property makes RunOnTarget
    // refuse to run until another function is set.
    if (given.IsEmptyOrNull()) {
        m_easing.Release();
        m_interpolationValue.SetValue(given);
        return 0;
    }
    Cy_Object* object = given.ToObject();
    // Ease calls the easing only through a Cy_FunctionObject, so a script function is wrapped in
    // one with this animation as the handler's object, while a native function is used as it is.
    // Every refusal returns before m_easing or the stored value changes.
    if (Cy_JFunctionObject* script = AsScriptFunction(object)) {
        Cy_ObjectPtrT<Cy_FunctionObject> function(new Cy_FunctionObject);
        if (!function || function->SetScriptHandler(this, script) != 0)
            return CY_ANIM_W_ARGUMENT_VALUE;
        function->SetName(script->GetName());
        m_easing = function;
    } else if (Cy_FunctionObject* native = AsNativeFunction(object)) {
        m_easing = native;
    } else {
        return CY_ANIM_W_ARGUMENT_CLASS;
    }
    m_interpolationValue.SetValue(given);
    return 0;
}

// The accessibility value has no class of its own yet: the property keeps
// the object a script hands it.
int32_t Cy_Animation::get_accessibility(Cy_Variant& out) const
{
    if (m_accessibility)
        out.SetObjectValue(m_accessibility.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_Animation::set_accessibility(const Cy_Variant& value)
{
    m_accessibility = value.Deref().ToObject();
    return 0;
}

int32_t Cy_Animation::ReservedMethod(int, void*, int, void**) { return 0; }

// --- script methods -------------------------------------------------------------------------

int32_t Cy_Animation::method_run(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Object* argument = nullptr;
    if (argc > 0 && args && !AnimatableArgument(args[0], argument))
        return CY_ANIM_W_ARGUMENT_CLASS;
    // The animation holds itself while DoRun works, as script code reached from there may drop the
    // last outside reference. Only -1 from DoRun becomes a warning; the base DoRun answers just
    // that, so a class has to override it to be runnable from scripts.
    Cy_ObjectPtr keep(this);
    result.Set(int32_t(0));
    return DoRun(argument) == -1 ? CY_ANIM_W_ARGUMENT_VALUE : 0;
}

int32_t Cy_Animation::method_stop(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Object* argument = nullptr;
    if (argc > 0 && args && !AnimatableArgument(args[0], argument))
        return CY_ANIM_W_ARGUMENT_CLASS;
    Cy_ObjectPtr keep(this);
    // Without an argument this passes null, which DoStop takes as every listed clone that has a
    // target.
    DoStop(argument);
    result.Set(int32_t(0));
    return 0;
}

// --- targets and easing by name ---------------------------------------------------------------

bool Cy_Animation::IsAnimatable(const Cy_Object* object)
{
    return object && (object->IsInstanceOf("Component") || object->IsInstanceOf("UserInstanceCreator"));
}

Cy_Canvas* Cy_Animation::CanvasOf(Cy_Object* object)
{
    return Cy_ComponentLookup::Get().CanvasOf(object);
}

bool Cy_Animation::ResolveTarget(const Cy_XString& name)
{
    // An empty name counts as resolved and clears the target. The other paths replace m_target
    // only with an object that can be animated, and otherwise leave it alone.
    if (name.GetLength() == 0) {
        m_target.Release();
        return true;
    }
    Cy_Object* form = nullptr;
    // Guard against a parent chain that loops back on itself.
    int depth = 0;
    for (Cy_Object* ancestor = m_parent; ancestor && depth < 4096; ancestor = ancestor->GetParentObject(), ++depth) {
        // The nearest form on the way up is remembered for the fallback, but a variable on any
        // ancestor, even one above that form, is preferred to the form's child of that name.
        if (!form && ancestor->IsInstanceOf("FormBase"))
            form = ancestor;
        Cy_Variant value;
        if (ancestor->GetVariable(name, value, 0) != 0)
            continue;
        Cy_Object* object = value.Deref().ToObject();
        if (!object)
            continue;
        // The first ancestor whose variable holds an object ends the search, even if that object
        // cannot be animated. True therefore means the search was settled, not that m_target
        // changed.
        if (IsAnimatable(object))
            m_target = object;
        return true;
    }
    if (!form)
        return false;
    Cy_Object* child = Cy_FormLookup::FindChild(form, name);
    if (IsAnimatable(child))
        m_target = child;
    return true;
}

bool Cy_Animation::ResolveInterpolation(const Cy_XString& name)
{
    Cy_Object* found = nullptr;
    Cy_Variant value;
    {
        // The name is first looked up in a temporary scope whose one added property is the
        // Interpolation class object. Only when that yields no object is the parent asked for a
        // variable of the name.
        Cy_ObjectPtrT<Cy_ExprObject> scope(new Cy_ExprObject);
        if (scope && scope->AddProperty(Cy_XString("Interpolation"), Cy_InterpolationObject::GetClassObject()) == 0 &&
            GetDecendantProperty(scope, name, value) == 0)
            found = value.Deref().ToObject();
        if (scope)
            scope->Destroy();
    }
    if (!found) {
        if (!m_parent)
            return false;
        value.Clear();
        if (m_parent->GetVariable(name, value, 0) != 0)
            return false;
        found = value.Deref().ToObject();
        if (!found)
            return false;
    }
    // The same wrapping as in set_interpolation, but a failed wrap or an object that is no
    // function is not reported: the earlier easing stays and the answer is still true, since the
    // name did lead to an object.
    if (Cy_JFunctionObject* script = AsScriptFunction(found)) {
        Cy_ObjectPtrT<Cy_FunctionObject> function(new Cy_FunctionObject);
        if (function && function->SetScriptHandler(this, script) == 0) {
            function->SetName(script->GetName());
            m_easing = function;
        }
    } else if (Cy_FunctionObject* native = AsNativeFunction(found)) {
        m_easing = native;
    }
    return true;
}

int32_t Cy_Animation::GetTargetComp(Cy_Variant* out) const
{
    if (!out)
        return 0;
    // Unlike get_targetcomp, which answers what the script assigned, this prefers the resolved
    // object. After a target was assigned by name and found, the property answers the string and
    // this answers the component.
    if (m_target)
        out->SetObjectValue(m_target.Get(), 0);
    else
        out->SetValue(m_targetValue);
    return 0;
}

int32_t Cy_Animation::GetInterpolationFunc(Cy_Variant* out) const
{
    if (!out)
        return 0;
    // The same split as GetTargetComp: the function in use if there is one, here possibly the
    // wrapper around a script function, and otherwise the value as assigned.
    if (m_easing)
        out->SetObjectValue(m_easing.Get(), 0);
    else
        out->SetValue(m_interpolationValue);
    return 0;
}

// --- clones ---------------------------------------------------------------------------------------

int Cy_Animation::AddClone(Cy_Animation* clone)
{
    if (!clone)
        return 0;
    // The list is made on first use and holds uncounted pointers. Duplicates are not looked for,
    // and DelClone removes one entry per call, so a clone should be added once.
    plat::CriticalSectionLock lock(m_cloneLock);
    if (!m_clones)
        m_clones = new std::vector<Cy_Animation*>;
    m_clones->push_back(clone);
    return 1;
}

int Cy_Animation::DelClone(Cy_Animation* clone)
{
    plat::CriticalSectionLock lock(m_cloneLock);
    if (!m_clones)
        return 0;
    auto it = std::find(m_clones->begin(), m_clones->end(), clone);
    if (it == m_clones->end())
        return 0;
    m_clones->erase(it);
    return 1;
}

int Cy_Animation::DelCloneAll()
{
    plat::CriticalSectionLock lock(m_cloneLock);
    if (!m_clones)
        return 0;
    m_clones->clear();
    return 1;
}

Cy_Animation* Cy_Animation::FindClone(const Cy_Object* target)
{
    // The lock covers only the search. The clone comes back uncounted, and a null target finds a
    // clone that has none.
    plat::CriticalSectionLock lock(m_cloneLock);
    if (m_clones)
        for (Cy_Animation* clone : *m_clones)
            if (clone->m_target.Get() == target)
                return clone;
    return nullptr;
}

int Cy_Animation::GetCloneCount()
{
    plat::CriticalSectionLock lock(m_cloneLock);
    return m_clones ? int(m_clones->size()) : 0;
}

void Cy_Animation::CopyToClone(Cy_Animation* clone)
{
    // The clone gets the resolved target and easing, not the values the script assigned, and none
    // of the script-added variables. Its getters for the assigned values therefore do not mirror
    // the template's, while GetTargetComp and GetInterpolationFunc answer the objects it runs
    // with.
    clone->m_name = m_name;
    clone->m_progressTime = m_progressTime;
    clone->m_progress = m_progress;
    clone->m_duration = m_duration;
    clone->m_startTime = m_startTime;
    clone->m_easing = m_easing;
    clone->m_target = m_target;
    clone->m_ownBitmap = m_ownBitmap;
    clone->m_origin = this;
    // The run's reference, dropped when the clone ends.
    clone->AddRef();
    AddClone(clone);
}

Cy_Animation* Cy_Animation::Clone()
{
    Cy_Animation* clone = new Cy_Animation;
    if (!clone)
        return nullptr;
    clone->SetClassObjectBase(m_classObject);
    CopyToClone(clone);
    return clone;
}

void Cy_Animation::DoStop(Cy_Object* target)
{
    plat::CriticalSectionLock lock(m_cloneLock);
    if (!m_clones)
        return;
    for (size_t i = 0; i < m_clones->size();) {
        Cy_Animation* clone = (*m_clones)[i];
        Cy_Object* cloneTarget = clone->m_target.Get();
        // A null target matches clones that have some target; clones without one are left listed.
        const bool matches = target ? cloneTarget == target : cloneTarget != nullptr;
        if (!matches) {
            ++i;
            continue;
        }
        // The index stays put after an erase, because the next clone has moved into the slot. With
        // targets A, B, A and a stop for A, slot 0 is erased, B is then seen at 0 and passed over,
        // and the second A is erased at 1.
        m_clones->erase(m_clones->begin() + std::ptrdiff_t(i));
        // The clone is unlisted and its origin cleared before it is ended, since ending it may
        // destroy it. Its destructor would otherwise call DelClone on this list in the middle of
        // the walk.
        clone->m_origin = nullptr;
        if (Cy_Canvas* canvas = CanvasOf(cloneTarget))
            clone->DoEndAnimation(canvas);
    }
}

void Cy_Animation::FinishClone()
{
    // Gives back the reference CopyToClone took. It may be the last one, so nothing may use the
    // object's members after this call.
    Release();
}

void Cy_Animation::DoEndAnimation(Cy_Canvas* canvas)
{
    // The canvas has to let go of the animation first, while the run's reference still keeps it
    // alive.
    if (canvas)
        canvas->EndAnimation(this);
    FinishClone();
}

void Cy_Animation::EndFromStep(const Cy_Object* sender)
{
    // Only a canvas can end the animation this way; a null sender or one of another class changes
    // nothing.
    if (!sender || !sender->IsInstanceOf(Cy_Canvas::_TypeCode()))
        return;
    if (m_origin)
        m_origin->DelClone(this);
    // Clearing the origin after unlisting keeps the destructor from doing it a second time, should
    // DoEndAnimation drop the last reference.
    m_origin = nullptr;
    DoEndAnimation(const_cast<Cy_Canvas*>(static_cast<const Cy_Canvas*>(sender)));
}

// --- running ------------------------------------------------------------------------------------------

int Cy_Animation::CanRun(Cy_Object* target) { return (m_target || target) && m_easing ? 1 : 0; }

int32_t Cy_Animation::DoRun(Cy_Object*) { return -1; }
int32_t Cy_Animation::DoBeginTransition(Cy_Object*) { return 0; }
int32_t Cy_Animation::DoEndTransition(Cy_Object*) { return 0; }
void Cy_Animation::OnBeforeAddManager() {}
int32_t Cy_Animation::OnAnimation(const Cy_Object*, Cy_Object*) { return 0; }

int32_t Cy_Animation::RunOnTarget(Cy_Object* argument)
{
    // Minus one means that there is no target at all or no easing. A target that cannot be
    // animated, or has no canvas, gives 0 and starts nothing.
    if (!CanRun(argument))
        return -1;
    // The animation's own target wins over the argument, which is used only when none is set. The
    // counted pointer keeps the component alive through the calls below.
    Cy_ObjectPtr target(m_target ? m_target.Get() : argument);
    if (!IsAnimatable(target))
        return 0;
    Cy_Canvas* canvas = CanvasOf(target);
    if (!canvas)
        return 0;
    canvas->BeginAnimation(this);
    // An application that switched animations off sees the end state at once.
    if (Cy_Object* application = Cy_ComponentLookup::Get().GetApplicationObject(target)) {
        // Animations count as switched on when the property cannot be read or is empty; only a
        // value that converts to false stops them. The stop follows BeginAnimation because DoStop
        // can end only clones that are already listed.
        Cy_Variant enabled;
        if (application->GetProperty(Cy_XString("enableanimation"), enabled) == 0 && !enabled.IsEmpty() &&
            !enabled.ToBoolean())
            DoStop(target);
    }
    return 0;
}

double Cy_Animation::Ease(double t, int32_t d)
{
    // The time and duration passed in are also stored in the animation, so a call with another
    // duration changes m_duration for later steps.
    m_progressTime = t;
    m_duration = d;
    Cy_InterpolationInfoPtr info(new Cy_InterpolationInfo);
    if (!info || !m_easing)
        return 0.0;
    info->progressTime = t;
    info->duration = d;
    // The easing function delivers its result by writing progressValue into the info object; one
    // that never writes it yields 0.
    info->progressValue = 0.0;
    // A second reference keeps the function alive during the call, in case the script sets another
    // interpolation on this animation.
    Cy_ObjectPtrT<Cy_FunctionObject> easing(m_easing);
    easing->CallMethod_A1(info, 0);
    return info->progressValue;
}

int Cy_Animation::method_runStep(Cy_Canvas* canvas, Cy_Painter*)
{
    if (!canvas || m_duration <= 0)
        return -1;
    const double elapsed = Cy_AnimationManager::Now() - m_startTick;
    // The start time is a delay counted from m_startTick. With a start time of 100 and a duration
    // of 400, an elapsed 50 answers 2 (still waiting), 300 eases 200 of 400 and answers 1, and 500
    // ends the run with -1. The comparison is written negated so that a value that is not a number
    // also counts as waiting.
    const double waited = elapsed - m_startTime;
    if (!(waited >= 0))
        return 2;
    if (elapsed < double(m_startTime) + m_duration) {
        m_progress = Ease(waited, m_duration);
        return 1;
    }
    // The ending step does not call Ease, so m_progress keeps the value of the last running step.
    // DoEndAnimation comes last because it may destroy this object.
    if (m_origin)
        m_origin->DelClone(this);
    m_origin = nullptr;
    DoEndAnimation(canvas);
    return -1;
}

// --- the shared events of move and property animations --------------------------------------------

Cy_EventObject* Cy_AnimationEvents::Get(int which, const char* name)
{
    // Each event is created when first asked for, and the name matters only then. The slot owns
    // the event; the pointer returned is uncounted.
    if (!m_events[which]) {
        Cy_EventObject* event = new Cy_EventObject;
        if (!event)
            return nullptr;
        event->SetName(name);
        m_events[which] = event;
    }
    return m_events[which].Get();
}

void Cy_AnimationEvents::ShareTo(Cy_AnimationEvents& other) const
{
    // The event objects themselves are shared, not their handlers copied, so a handler added later
    // to a shared event is seen from both sides. An empty slot is copied too and clears the
    // other's; an event created afterwards stays with the side that created it.
    for (int i = 0; i < kCount; ++i)
        other.m_events[i] = m_events[i];
}

void Cy_AnimationEvents::Fire(int which, Cy_Animation* sender, int32_t repeatCount) const
{
    // The event is held across the call, as a handler may lead to Release being called on this
    // set. With no handlers the info object is not even built.
    Cy_ObjectPtrT<Cy_EventObject> event(m_events[which]);
    if (!event || event->GetHandlerCount() < 1)
        return;
    Cy_ObjectPtrT<Cy_AnimationEventInfo> info(which == kRepeat
                                                  ? new Cy_AnimationRepeatEventInfo(sender->GetTarget(), repeatCount)
                                                  : new Cy_AnimationEventInfo(sender->GetTarget(), CY_ANIMATION_PROPERTY));
    if (info)
        event->FireEvent(sender, info, 0);
}

void Cy_AnimationEvents::FireAs(const Cy_AnimationEvents& events, int which, Cy_Animation* sender, int32_t mode)
{
    // Works like Fire but on the set passed in, and the caller chooses the mode the info carries.
    // No slot gets the repeat info here, so a repeat count cannot be passed on this way.
    Cy_ObjectPtrT<Cy_EventObject> event(events.m_events[which]);
    if (!event || event->GetHandlerCount() < 1)
        return;
    Cy_ObjectPtrT<Cy_AnimationEventInfo> info(new Cy_AnimationEventInfo(sender->GetTarget(), mode));
    if (info)
        event->FireEvent(sender, info, 0);
}

void Cy_AnimationEvents::Release()
{
    for (auto& event : m_events)
        event.Release();
}
