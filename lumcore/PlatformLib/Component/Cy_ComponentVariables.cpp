// How a component's script-added variables stand beside its native members.
//
//   1. Reading: the native property wins; a variable of that name is read
//      only when no row answers. A variable holding a script getter (function
//      kind 3 or 5) is run, with the component as its this object.
//   2. Writing: the variable wins; one holding a script setter (kind 4 or 5)
//      is run with the value, any other variable takes the value. Without a
//      variable the native row is written, else the super object's.
//   3. Calling: a variable of the method's name must hold a script function;
//      without one the native method runs.
//
// Each entry keeps two attribute marks: the low byte of the flags it was
// added with (bit 0x1 hides it from script loops, bit 0x2 protects it from
// deletion) and whether it owns its object (any of bits 0xff00).
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

namespace {

constexpr uint8_t kProtected = 0x02;

Cy_JFunctionObject* ScriptFunction(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf("JFunctionObject") ? static_cast<Cy_JFunctionObject*>(object) : nullptr;
}

Cy_Variable* Lookup(const Cy_ObjectPtrT<Cy_VariableArrayObject>& variables, const Cy_XString& name)
{
    return variables ? variables->Lookup(name.GetString()) : nullptr;
}

}  // namespace

int Cy_Component::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                  CY_OBJECT_RELATION relation) const
{
    const int found = Cy_VisualObject::GetObjectByName(name, holder, info, relation);
    if (found != CY_NOT_FOUND)
        return found;
    Cy_Variable* variable = Lookup(variables, name);
    if (!variable)
        return found;
    if (holder)
        holder->SetReference(&variable->value);
    return 1;
}

int32_t Cy_Component::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    const int32_t native = Cy_VisualObject::GetProperty(name, out);
    if (native == CY_OK)
        return CY_OK;
    Cy_Variable* variable = Lookup(variables, name);
    if (!variable)
        return native;
    Cy_JFunctionObject* function = ScriptFunction(variable->value);
    if (function && (function->GetFunctionKind() == 3 || function->GetFunctionKind() == 5))
        return function->CallMethod(runBaseObject, const_cast<Cy_Component*>(this), nullptr, nullptr, 0, out);
    out.SetReference(&variable->value);
    return CY_OK;
}

int32_t Cy_Component::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* variable = Lookup(variables, name)) {
        Cy_JFunctionObject* function = ScriptFunction(variable->value);
        if (function && (function->GetFunctionKind() == 4 || function->GetFunctionKind() == 5)) {
            Cy_Variant dropped;
            return function->CallMethod2(runBaseObject, this, nullptr, &value, 1, dropped);
        }
        variable->value.SetValue(value);
        return CY_OK;
    }
    const int32_t native = Cy_VisualObject::SetProperty(name, value);
    if (native != CY_OK && superObject)
        return superObject->SetProperty(name, value);
    return native;
}

int32_t Cy_Component::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (Cy_Variable* variable = Lookup(variables, name)) {
        Cy_JFunctionObject* function = ScriptFunction(variable->value);
        if (!function)
            return CY_NO_MEMBER;
        // The variable may go while the function runs: hold the function.
        Cy_ObjectPtr keep(variable->value.Deref().ToObject());
        return function->CallMethod(this, this, nullptr, argc > 0 ? args : nullptr, argc > 0 ? argc : 0, result);
    }
    return Cy_VisualObject::CallMethod(name, args, argc, result);
}

int32_t Cy_Component::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (Cy_Variable* variable = Lookup(variables, name)) {
        if (byReference)
            out.SetReference(&variable->value);
        else
            out.SetValue(variable->value);
        return CY_OK;
    }
    return Cy_VisualObject::GetVariable(name, out, byReference);
}

int32_t Cy_Component::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* variable = Lookup(variables, name)) {
        variable->value.SetValue(value);
        return CY_OK;
    }
    return Cy_VisualObject::SetVariable(name, value);
}

int32_t Cy_Component::AddVariable(const Cy_XString& name)
{
    Cy_Variant null;
    null.SetNULL();
    return AddVariable(name, null, 0);
}

int32_t Cy_Component::AddVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return AddVariable(name, value, 0);
}

int32_t Cy_Component::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    if (!variables)
        variables = new Cy_VariableArrayObject;
    if (!variables)
        return CY_NOT_FOUND;
    // The entry shares the caller's name rather than copying it: a form's
    // attributes name many variables.
    const int index = variables->SetShared(name, value);
    Cy_Variable* variable = index >= 0 ? variables->GetPtrAt(index) : nullptr;
    if (!variable)
        return CY_NOT_FOUND;
    variable->value.SetVarAttrib(static_cast<uint8_t>(flags & 0xff));
    variable->value.SetOwnsObject((flags & 0xff00) != 0);
    return CY_OK;
}

int32_t Cy_Component::DelVariable(const Cy_XString& name)
{
    const Cy_Variable* variable = Lookup(variables, name);
    if (!variable)
        return CY_NO_MEMBER;
    if (variable->value.GetVarAttrib() & kProtected)
        return CY_NOT_FOUND;
    variables->Remove(name.GetString());
    return CY_OK;
}
