// The variables a script adds to a push client object at run time, method
// calls by name (a variable holding a script function is callable), and the
// enumeration of properties, variables and children.
//
// A variable keeps the low byte of the attributes it was added with (bit 0
// hides it from enumeration, bit 1 refuses its deletion) and a mark that
// any of bits 8-15 was set. Only variables added with attributes are listed
// in the marks.
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

// Properties flagged with any of these are left out of a skipping
// enumeration.
constexpr uint32_t kSkippedPropertyFlags = 0x30000u | 0x88u;

}  // namespace

Cy_Variable* Cy_PushObject::FindVariable(const Cy_XString& name) const
{
    const char* text = name.GetString();
    return m_variables && *text ? m_variables->Lookup(text) : nullptr;
}

int Cy_PushObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                   CY_OBJECT_RELATION relation) const
{
    const int own = Cy_EventSinkObject::GetObjectByName(name, holder, info, relation);
    if (own != CY_NOT_FOUND)
        return own;
    Cy_Variable* variable = FindVariable(name);
    if (!variable)
        return own;
    if (holder)
        holder->SetReference(&variable->value);
    return 1;
}

int32_t Cy_PushObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    Cy_Variable* variable = FindVariable(name);
    if (!variable)
        return Cy_EventSinkObject::GetVariable(name, out, byReference);
    if (byReference)
        out.SetReference(&variable->value);
    else
        out.SetValue(variable->value);
    return 0;
}

int32_t Cy_PushObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_Variable* variable = FindVariable(name);
    if (!variable)
        return Cy_EventSinkObject::SetVariable(name, value);
    variable->value.SetValue(value);
    return 0;
}

int32_t Cy_PushObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const char* text = name.GetString();
    if (!*text)
        return -1;
    if (!m_variables)
        m_variables = new Cy_VariableArrayObject;
    // A present name keeps its place and takes the value.
    if (!m_variables || m_variables->SetValue(text, value) < 0)
        return -1;
    const VariableMark mark{uint8_t(flags & 0xff), (flags & 0xff00) != 0};
    if (mark.attributes || mark.high)
        m_variableMarks[text] = mark;
    else
        m_variableMarks.erase(text);
    return 0;
}

int32_t Cy_PushObject::DelVariable(const Cy_XString& name)
{
    if (!FindVariable(name))
        return CY_NO_MEMBER;
    const char* text = name.GetString();
    if (GetVariableAttributes(name) & kVariableFixed)
        return -1;
    (void)m_variables->Remove(text);
    m_variableMarks.erase(text);
    return 0;
}

int Cy_PushObject::GetVariableAttributes(const Cy_XString& name) const
{
    const auto found = m_variableMarks.find(name.GetString());
    return found == m_variableMarks.end() ? 0 : found->second.attributes;
}

bool Cy_PushObject::HasVariableHighAttributes(const Cy_XString& name) const
{
    const auto found = m_variableMarks.find(name.GetString());
    return found != m_variableMarks.end() && found->second.high;
}

int32_t Cy_PushObject::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Variable* variable = FindVariable(name);
    if (!variable)
        return Cy_EventSinkObject::CallMethod(name, args, argc, result);
    Cy_Object* object = variable->value.Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()))
        return CY_E_DATATYPE_MISMATCH;
    // The function may replace the variable while it runs.
    Cy_ObjectPtrT<Cy_JFunctionObject> function(static_cast<Cy_JFunctionObject*>(object));
    const bool withArguments = args && argc > 0;
    return function->CallMethod(m_runBase, this, this, withArguments ? args : nullptr, withArguments ? argc : 0,
                                result);
}

int Cy_PushObject::GetNextEnumerable(int index, Cy_XString& name, int skip) const
{
    if (index < -1) {
        name.Release();
        return -2;
    }
    const int properties = GetObjPropMapCount();
    const int variables = m_variables ? m_variables->GetCount() : 0;
    const int children = GetChildCount();
    int next = index + 1;
    if (next < properties) {
        next = CyNextEnumerableProperty(*this, next, skip ? kSkippedPropertyFlags : 0u, name);
        if (next < properties)
            return next;
    }
    for (; next < properties + variables; ++next) {
        const Cy_Variable& variable = m_variables->GetAt(next - properties);
        if (GetVariableAttributes(variable.name) & kVariableHidden)
            continue;
        name = variable.name;
        return next;
    }
    for (int child = next - properties - variables; child < children; ++child)
        if (const char* id = GetChildObjectID(child); id && *id) {
            name = id;
            return properties + variables + child;
        }
    name.Release();
    return -2;
}
