// The operations of a named-variable scope (Cy_VariableScopeObject) on its
// variable list: script-added variables kept in a list created on first use,
// each with the attribute bytes its flags give it.
//
// Flags of an added variable: the low byte goes to the value's attribute
// byte (bit 2 there marks it undeletable); any of bits 8-15 makes the value
// own its object, which is then torn down with the variable.
#pragma once

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

namespace lum::varscope {

// Attribute byte bit of a variable scripts cannot delete.
constexpr uint8_t kUndeletable = 0x02;

// The variable as a reference (byReference non-zero) or a copy: true, or
// false (out untouched) when there is none.
inline bool Get(const Cy_VariableArray& variables, const Cy_XString& name, Cy_Variant& out, int byReference)
{
    const Cy_Variable* variable = variables.Lookup(name.GetString());
    if (!variable)
        return false;
    if (byReference)
        out.SetReference(&variable->value);
    else
        out.SetValue(variable->value);
    return true;
}

// An existing variable takes a copy of value: true; false when there is none.
inline bool Set(Cy_VariableArray& variables, const Cy_XString& name, const Cy_Variant& value)
{
    Cy_Variable* variable = variables.Lookup(name.GetString());
    if (!variable)
        return false;
    variable->value.SetValue(value);
    return true;
}

// Gives a stored variable the attribute byte and ownership its flags name.
inline void ApplyFlags(Cy_Variant& stored, int flags)
{
    stored.SetVarAttrib(static_cast<uint8_t>(flags & 0xFF));
    stored.SetOwnsObject((flags & 0xFF00) != 0);
}

// Adds a new variable (the list is created on first use): 0, or -1 when the
// name is present or memory runs out.
inline int32_t Add(Cy_VariableArray& variables, const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = variables.Add(name.GetString(), value);
    if (index < 0)
        return CY_NOT_FOUND;
    ApplyFlags(variables.GetAt(index)->value, flags);
    return CY_OK;
}

// Adds a variable or replaces the value of the one of that name, giving it
// the flags: 0, or -1 when no entry could be made.
inline int32_t Put(Cy_VariableArray& variables, const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = variables.Set(name.GetString(), value);
    Cy_Variable* variable = index >= 0 ? variables.GetAt(index) : nullptr;
    if (!variable)
        return CY_NOT_FOUND;
    ApplyFlags(variable->value, flags);
    return CY_OK;
}

// Removes a variable: 0; CY_NO_MEMBER when there is none, -1 when it is
// undeletable.
inline int32_t Delete(Cy_VariableArray& variables, const Cy_XString& name)
{
    const Cy_Variable* variable = variables.Lookup(name.GetString());
    if (!variable)
        return CY_NO_MEMBER;
    if (variable->value.GetVarAttrib() & kUndeletable)
        return CY_NOT_FOUND;
    variables.Delete(name.GetString());
    return CY_OK;
}

// A reference to the variable in holder (when given): true; false when
// there is none.
inline bool Reference(const Cy_VariableArray& variables, const Cy_XString& name, Cy_Variant* holder)
{
    const Cy_Variable* variable = variables.Lookup(name.GetString());
    if (!variable)
        return false;
    if (holder)
        holder->SetReference(&variable->value);
    return true;
}

}  // namespace lum::varscope
