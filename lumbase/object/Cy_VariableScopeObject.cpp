// The variable members of objects that keep their own named variables.
#include "lumbase/object/Cy_VariableScopeObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "object/Cy_VariableScope_p.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

// Serves the variable members from m_variables through the lum::varscope helpers, handing over to
// Cy_Object where the list or the rules call for it. Variable writes, additions and deletions
// choose their path from m_rules. Enumeration treats property rows and variables as one run of
// indexes, so a caller passes each returned index back in to go on.
int Cy_VariableScopeObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                            CY_OBJECT_RELATION relation) const
{
    const int found = Cy_Object::GetObjectByName(name, holder, info, relation);
    // Only CY_NOT_FOUND reaches the variables; any other result of the base lookup is returned as
    // it came.
    if (found == CY_NOT_FOUND && lum::varscope::Reference(m_variables, name, holder))
        return 1;
    return found;
}

int32_t Cy_VariableScopeObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (lum::varscope::Get(m_variables, name, out, byReference))
        return CY_OK;
    return Cy_Object::GetVariable(name, out, byReference);
}

int32_t Cy_VariableScopeObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (lum::varscope::Set(m_variables, name, value))
        return CY_OK;
    return m_rules->unknownSetFallsThrough ? Cy_Object::SetVariable(name, value) : CY_NOT_FOUND;
}

int32_t Cy_VariableScopeObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    // Put applies the flags to a replaced variable too: 0x102 gives attribute byte 0x02 and
    // ownership whether or not the name was present.
    if (m_rules->addReplaces)
        return lum::varscope::Put(m_variables, name, value, flags);
    return lum::varscope::Add(m_variables, name, value, flags);
}

int32_t Cy_VariableScopeObject::DelVariable(const Cy_XString& name)
{
    if (!m_rules->deleteAndEnumerate)
        return Cy_Object::DelVariable(name);
    // A script may still hold the variable by reference (a callee waiting
    // for its arguments): it takes the value before the variable goes.
    if (const Cy_Variable* variable = m_variables.Lookup(name.GetString());
        variable && !(variable->value.GetVarAttrib() & lum::varscope::kUndeletable))
        CyScriptMemberLeaving(variable);
    // Repeats the lookup and the undeletable test, as the block above skips both failures without
    // returning.
    return lum::varscope::Delete(m_variables, name);
}

int Cy_VariableScopeObject::GetNextEnumerable(int previous, Cy_XString& name, int skipHidden) const
{
    if (!m_rules->deleteAndEnumerate)
        return Cy_Object::GetNextEnumerable(previous, name, skipHidden);
    // A walk starts with -1; the end result -2, passed back in, ends again.
    if (previous <= -2) {
        name.Release();
        return -2;
    }
    const int properties = GetObjPropMapCount();
    int i = CyNextEnumerableProperty(*this, previous + 1, skipHidden ? uint32_t(m_rules->hiddenPropertyFlags) : 0u, name);
    if (i < properties)
        return i;
    const int variables = m_variables.GetCount();
    // With 3 property rows, previous = 3 (variable 0) gives i = 4 and k = 1. This needs a start
    // past the rows to come back unchanged.
    for (int k = i - properties; k < variables; ++k) {
        const Cy_Variable* variable = m_variables.GetAt(k);
        if (!variable || (variable->value.GetVarAttrib() & m_rules->hiddenVariableAttrib) ||
            (m_rules->skipUnnamedVariables && variable->name.IsEmpty()))
            continue;
        name = variable->name;
        return properties + k;
    }
    name.Release();
    return -2;
}
