// Instances of script-defined classes: member creation from the class's
// template, name resolution through the super chain, accessors and
// enumeration.
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

namespace {

// Reads, writes and calls by name try m_members first, then the Cy_Object base, and last m_super,
// which may be another such instance with the same three steps. Functions stored in m_members are
// called with m_runBase and GetOuterObject(), so one run base is shared down the super chain. The
// class, the super object and the run base have to be set before OnCreate, which finds the globals
// through the run base and fills m_members from the class template. OnDestroy takes the super
// object down first and the own members after it.
constexpr uint8_t kNotEnumerable = 1;
constexpr uint8_t kNotDeletable = 2;
// The one attribute that a value brings along by itself: AddVariable keeps it from the source
// value, and OnCreate keeps it from the template entry.
constexpr uint8_t kConstantMark = 4;

// Follows a reference first, then checks the type code before the static_cast. Null means no
// object, a null object or an object of another type, and callers then treat the member as plain
// data.
Cy_JFunctionObject* FunctionIn(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                           : nullptr;
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_UserInstanceObject, Cy_Object, "UserInstanceObject")

const char* Cy_UserInstanceObject::GetTypeName() const { return _TypeName(); }

int Cy_UserInstanceObject::ConvToValue(Cy_Variant& out) const
{
    if (!m_class)
        return 0;
    out.Set(Cy_XString(m_class->GetClassName()));
    return 1;
}

int Cy_UserInstanceObject::ConvToString(Cy_XString& out) const
{
    if (!m_class)
        return Cy_Object::ConvToString(out);
    out = Cy_XString(m_class->GetClassName());
    return 1;
}

void Cy_UserInstanceObject::SetSuperObject(const Cy_Object* super)
{
    // The super is held by a counted pointer while its link back to this instance is not counted,
    // so the pair forms no ownership cycle.
    m_super = const_cast<Cy_Object*>(super);
    if (m_super)
        m_super->SetDerivedObject(this);
}

void Cy_UserInstanceObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_class = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_UserInstanceObject::SetRunBaseObject(Cy_Object* base)
{
    // Passes the base down so that functions at each level get the same first argument.
    // SetSuperObject does not pass it on, so a super attached after this call still lacks it.
    m_runBase = base;
    if (m_super)
        m_super->SetRunBaseObject(base);
}

int32_t Cy_UserInstanceObject::SetOverrideMethods(Cy_Object* source)
{
    return m_super ? m_super->SetOverrideMethods(source) : 0;
}

const char* Cy_UserInstanceObject::GetName() const
{
    Cy_Variant value;
    if (GetProperty(Cy_XString("name"), value) != CY_OK)
        return nullptr;
    // The text is copied into m_name because value ends with this call and the returned pointer
    // must outlive it. A script getter for "name" runs on each call.
    m_name = value.ToString();
    return m_name.GetString();
}

void Cy_UserInstanceObject::SetName(const char* name)
{
    SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString(name)));
}

Cy_BindEvent* Cy_UserInstanceObject::GetBindEvent() const
{
    return m_super ? m_super->GetBindEvent() : m_bindEvent;
}

void Cy_UserInstanceObject::SetBindEvent(const Cy_BindEvent* bind)
{
    if (m_super)
        m_super->SetBindEvent(bind);
    else
        m_bindEvent = const_cast<Cy_BindEvent*>(bind);
}

int Cy_UserInstanceObject::NotifyBindColumn(Cy_XString columnId, Cy_Object* source, int a, int b, int c)
{
    return m_super ? m_super->NotifyBindColumn(columnId, source, a, b, c)
                   : Cy_Object::NotifyBindColumn(columnId, source, a, b, c);
}

Cy_Variant Cy_UserInstanceObject::GetBindableProperties()
{
    return m_super ? m_super->GetBindableProperties() : Cy_Object::GetBindableProperties();
}

Cy_Object* Cy_UserInstanceObject::GetGlobalObject() const
{
    // When this instance is its own run base, asking m_runBase would call this method again
    // without end, so the search starts from the parent.
    Cy_Object* from = m_runBase == this ? GetParentObject() : m_runBase;
    Cy_Object* global = from ? from->GetGlobalObject() : nullptr;
    // Climbs until an object has no global or is its own global. The limit of 64 steps ends the
    // walk if the links form a loop.
    for (int depth = 0; global && depth < 64; ++depth) {
        Cy_Object* next = global->GetGlobalObject();
        if (!next || next == global)
            break;
        global = next;
    }
    return global;
}

// --- members ---------------------------------------------------------------------------------

int Cy_UserInstanceObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                           CY_OBJECT_RELATION relation) const
{
    // The class check comes before any lookup, so a refused name is not searched for in the super
    // object either.
    if (m_class && !m_class->CanAccess(name, relation))
        return CY_NO_VARIABLE;
    if (Cy_Variable* member = m_members.Lookup(name.GetString())) {
        // The holder refers to the stored value itself, so a write through it changes the member.
        // A null holder only asks whether the name exists.
        if (holder)
            holder->SetReference(&member->value);
        return 1;
    }
    const int found = Cy_Object::GetObjectByName(name, holder, info, relation);
    // Only CY_NOT_FOUND lets the search go on; any other answer of the base, a refusal included,
    // is final.
    if (found != CY_NOT_FOUND || !m_super)
        return found;
    const int fromSuper = m_super->GetObjectByName(name, holder, info, relation == 2 ? 3 : relation);
    // For these two answers a holder without an object receives the super, so the caller learns
    // which object answered. With several levels the deepest one fills it first, and the levels
    // above then leave it as it is.
    if ((fromSuper == 17 || fromSuper == 18) && holder && !holder->Deref().GetObjectRaw())
        holder->SetObjectValue(m_super.Get(), 0);
    return fromSuper;
}

// Unlike GetProperty this runs no getter: a member that holds an accessor gives the function
// itself.
int32_t Cy_UserInstanceObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (Cy_Variable* member = m_members.Lookup(name.GetString())) {
        if (byReference)
            out.SetReference(&member->value);
        else
            out.SetValue(member->value);
        return CY_OK;
    }
    const int32_t code = Cy_Object::GetVariable(name, out, byReference);
    if (code == CY_OK || !m_super)
        return code;
    return m_super->GetVariable(name, out, byReference);
}

int32_t Cy_UserInstanceObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    // Stores straight into the member, so a setter kept there is replaced and not called;
    // SetProperty is the path that calls it.
    if (Cy_Variable* member = m_members.Lookup(name.GetString())) {
        member->value.SetValue(value);
        return CY_OK;
    }
    const int32_t code = Cy_Object::SetVariable(name, value);
    if (code == CY_OK || !m_super)
        return code;
    return m_super->SetVariable(name, value);
}

int32_t Cy_UserInstanceObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    // The value may refer to a member of this same instance, and Set below puts a null under the
    // name. Copying first keeps the content when a member is added from itself.
    Cy_Variant copy;
    copy.SetValue(value);
    // Only the low eight bits of flags count. Flags 1 with a constant source gives 1 | 4 = 5;
    // flags 0 with the same source gives 4.
    uint8_t attributes = uint8_t(flags & 0xFF);
    if (value.Deref().GetVarAttrib() & kConstantMark)
        attributes |= kConstantMark;
    const int index = m_members.Set(name.GetString(), Cy_Variant::_CyNullVariant);
    if (index < 0)
        return CY_NOT_FOUND;
    Cy_Variant& stored = m_members.GetAt(index)->value;
    stored = copy;
    // Set after the assignment, so that the computed attributes stand whatever the copy carried.
    stored.SetVarAttrib(attributes);
    return CY_OK;
}

int32_t Cy_UserInstanceObject::DelVariable(const Cy_XString& name)
{
    // Looks at own members only: a name that just the super object has gives CY_NO_MEMBER.
    const Cy_Variable* member = m_members.Lookup(name.GetString());
    if (!member)
        return CY_NO_MEMBER;
    if (member->value.GetVarAttrib() & kNotDeletable)
        return CY_NOT_FOUND;
    // Must run while the member still exists; the pointer is not to be used after Delete.
    CyScriptMemberLeaving(member);
    return m_members.Delete(name.GetString()) ? CY_OK : CY_NOT_FOUND;
}

int32_t Cy_UserInstanceObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (const Cy_Variable* member = m_members.Lookup(name.GetString())) {
        Cy_JFunctionObject* function = FunctionIn(member->value);
        // The getter's result code goes back as it is, so a failing getter does not send the
        // search to the super. An ordinary method is not run here but returned as a function
        // value.
        if (function && (function->GetFunctionKind() == CY_JFUNC_GETTER ||
                         function->GetFunctionKind() == CY_JFUNC_ACCESSOR))
            return function->CallMethod(m_runBase, GetOuterObject(), nullptr, nullptr, 0, out);
        // A setter alone has no value to give: the member reads as undefined,
        // never as the setter's function.
        if (function && function->GetFunctionKind() == CY_JFUNC_SETTER)
            out = Cy_Variant();
        else
            out.SetValue(member->value);
        return CY_OK;
    }
    const int32_t code = Cy_Object::GetProperty(name, out);
    if (code == CY_OK || !m_super)
        return code;
    return m_super->GetProperty(name, out);
}

int32_t Cy_UserInstanceObject::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* member = m_members.Lookup(name.GetString())) {
        Cy_JFunctionObject* function = FunctionIn(member->value);
        if (function && (function->GetFunctionKind() == CY_JFUNC_SETTER ||
                         function->GetFunctionKind() == CY_JFUNC_ACCESSOR)) {
            Cy_Variant ignored;
            // The setter gets the new value as its only argument, and what it returns is dropped.
            return function->CallMethod2(m_runBase, GetOuterObject(), nullptr, &value, 1, ignored);
        }
        member->value.SetValue(value);
        return CY_OK;
    }
    const int32_t code = Cy_Object::SetProperty(name, value);
    if (code == CY_OK || !m_super)
        return code;
    return m_super->SetProperty(name, value);
}

int32_t Cy_UserInstanceObject::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc,
                                          Cy_Variant& result)
{
    if (const Cy_Variable* member = m_members.Lookup(name.GetString())) {
        Cy_JFunctionObject* function = FunctionIn(member->value);
        // An own member that is not a function ends the search, so it hides a method of the same
        // name in the super.
        if (!function)
            return CY_NOT_FOUND;
        // Script run by the call may delete or replace the member that holds this function, so it
        // is held until the call returns.
        Cy_ScriptHold held(function);
        return function->CallMethod(m_runBase, GetOuterObject(), nullptr, args, argc, result);
    }
    const int32_t code = Cy_Object::CallMethod(name, args, argc, result);
    if (code == CY_OK || !m_super)
        return code;
    return m_super->CallMethod(name, args, argc, result);
}

// --- life --------------------------------------------------------------------------------------

int32_t Cy_UserInstanceObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The first global object that has the Function constructor.
    Cy_Object* global = GetGlobalObject();
    Cy_Variant functionCtor;
    for (int depth = 0; global && depth < 64; ++depth) {
        if (global->GetVariable(Cy_XString("Function"), functionCtor, 0) == CY_OK)
            break;
        Cy_Object* next = global->GetGlobalObject();
        global = next == global ? nullptr : next;
    }
    Cy_Variant objectCtor;
    // Without a global that has both constructors no members are made, and neither the base nor
    // the super is created, yet the answer is CY_OK. A run base that is still null ends here too.
    if (!global || global->GetVariable(Cy_XString("Object"), objectCtor, 0) != CY_OK)
        return CY_OK;

    Cy_VariableArrayObject* members = nullptr;
    if (auto* userClass = dynamic_cast<Cy_UserClassObject*>(m_class.Get()))
        members = dynamic_cast<Cy_VariableArrayObject*>(userClass->GetUserObject(Cy_UserClassObject::kTemplateSlot));
    const int count = members ? members->GetCount() : 0;
    for (int k = 0; k < count; ++k) {
        const Cy_Variable* entry = members->GetPtrAt(k);
        if (!entry)
            continue;
        if (const Cy_JFunctionObject* declared = FunctionIn(entry->value)) {
            // Each instance gets its own function objects, bound to it.
            Cy_ObjectPtrT<Cy_JFunctionObject> bound(CyMakeFunctionValue(*declared, this, nullptr, parent, global));
            if (!bound)
                return CY_E_INTERNAL;
            // GetProperty and SetProperty choose by this kind, so the bound copy needs the same
            // one as its declaration.
            bound->SetFunctionKind(declared->GetFunctionKind());
            Cy_Variant value;
            value.SetObjectValue(bound, 0);
            AddVariable(entry->name, value, 0);
        } else {
            Cy_Variant value;
            value.SetValue(entry->value);
            // Attributes 5 in the template become 5 & 4 = 4, so the copy stays constant but is
            // enumerable. AddVariable gets flags 0 and picks the mark up from the value.
            value.SetVarAttrib(entry->value.GetVarAttrib() & kConstantMark);
            AddVariable(entry->name, value, 0);
        }
    }
    int32_t code = Cy_Object::OnCreate(parent, node, args, argc);
    // The own members exist by now, and a negative code from the base leaves the super uncreated.
    if (code >= 0 && m_super) {
        code = m_super->RunOnCreate(parent, node, args, argc);
        m_super->SetOverrideMethods(this);
    }
    return code;
}

void Cy_UserInstanceObject::OnDestroy()
{
    // Moved out of the field first, so calls that come back here during Destroy find no super. The
    // local pointer keeps the object alive for SetParentObject.
    if (Cy_ObjectPtr super = std::move(m_super)) {
        super->Destroy();
        super->SetParentObject(nullptr);
    }
    m_bindEvent = nullptr;
    m_class.Release();
    m_runBase = nullptr;
    m_outer = nullptr;
    m_members.OnDestroy();
    m_members.Release();
    Cy_Object::OnDestroy();
}

// --- enumeration -------------------------------------------------------------------------------

int Cy_UserInstanceObject::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    // Start with -1 and pass each result back in. The end answer -2 lands here again, so asking on
    // after the end stays at the end.
    if (index < -1) {
        name = "";
        return -2;
    }
    const int ownCount = m_members.GetCount();
    for (int i = index + 1; i < ownCount; ++i) {
        const Cy_Variable* member = m_members.GetAt(i);
        if (member && !(member->value.GetVarAttrib() & kNotEnumerable)) {
            name = member->name;
            return i;
        }
    }
    if (m_super) {
        // Super indexes follow the own ones. With 3 own members, index 4 continues the super from
        // 1, and its answer 2 comes back as 5; index 2 starts the super at -1. Adding or deleting
        // own members between steps shifts these numbers.
        const int previous = index >= ownCount ? index - ownCount : -1;
        const int next = m_super->GetNextEnumerable(previous, name, visibleOnly);
        if (next >= 0)
            return ownCount + next;
    }
    name = "";
    return -2;
}
