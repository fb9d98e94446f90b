// The script module context: a loaded script, its context variables and the
// routing of its errors to the owner.
#include "lumbase/ScriptLib/Cy_ScriptModuleContext.h"

#include "lumbase/error/Cy_LastError.h"

// Holds one compiled script module and a table of context variables, and ties both to an owner
// object. The owner pointer is handed to ParseScript while loading, so it has to be set before
// LoadScript; the same pointer later receives the script errors. AddVariable fills the table that
// the lookups and SetVariable work on, and names missing there are left to Cy_Object.
CY_IMPLEMENT_TYPE(Cy_ScriptModuleContext, Cy_Object, "ScriptModuleContext")

Cy_ScriptModuleContext::~Cy_ScriptModuleContext()
{
    m_variables = Cy_VariableArray();
    m_module = nullptr;
    m_globalObject = nullptr;
    m_name = Cy_XString();
}

const char* Cy_ScriptModuleContext::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ScriptModuleContext::LoadScript(const Cy_XString& name, const Cy_XString& text, int type)
{
    if (m_module.Get()) {
        m_module->OnDestroy();
        m_module->SetParentObject(nullptr);
        m_module = nullptr;
    }
    m_name = name;
    m_module = new Cy_ScriptModule;
    if (!m_module.Get())
        return CY_E_INTERNAL;
    // The text must be in place before ParseScript, which returns 0 at once for a module already
    // marked compiled.
    m_module->SetScriptInfo(name, text, type);
    m_module->SetModuleContext(this);
    return m_module->ParseScript(m_globalObject);
}

int Cy_ScriptModuleContext::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                            CY_OBJECT_RELATION relation) const
{
    const int found = Cy_Object::GetObjectByName(name, holder, info, relation);
    // Only -1 means not found; any other answer is final, so a context variable of the same name
    // stays hidden.
    if (found != -1)
        return found;
    Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return -1;
    // A null holder makes this a mere existence test. Otherwise the caller gets a reference to the
    // table entry's own value, not a copy.
    if (holder)
        holder->SetReference(&variable->value);
    return 1;
}

int32_t Cy_ScriptModuleContext::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        if (byReference)
            out.SetReference(&variable->value);
        else
            out.SetValue(variable->value);
        return 0;
    }
    return Cy_Object::GetVariable(name, out, byReference);
}

int32_t Cy_ScriptModuleContext::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        // The entry's attribute byte is kept across the assignment: an entry with flags 3 still
        // has 3 afterwards, whatever the new value carries. Deref stores the value behind a
        // reference, not the reference.
        const uint8_t flags = variable->value.GetVarAttrib();
        variable->value = value.Deref();
        variable->value.SetVarAttrib(flags);
        return 0;
    }
    return Cy_Object::SetVariable(name, value);
}

int32_t Cy_ScriptModuleContext::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    Cy_VariableArrayObject* table = m_variables.Create();
    if (!table)
        return -1;
    const int index = table->SetValue(name.GetString(), value);
    if (index < 0)
        return -1;
    // Flags are replaced here even for an existing name, unlike in SetVariable. Only the low byte
    // counts: 0x103 is stored as 3.
    table->GetPtrAt(index)->value.SetVarAttrib(uint8_t(flags & 0xFF));
    return 0;
}

void Cy_ScriptModuleContext::OnScriptErrorV(int code, const char* file, int line, const Cy_XString& kind,
                                            const Cy_Variant& arg, int outsideTry)
{
    if (m_globalObject)
        m_globalObject->OnScriptErrorV(code, file, line, kind, arg, outsideTry);
    else
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

void Cy_ScriptModuleContext::OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& kind,
                                             const Cy_Variant& first, const Cy_Variant& second, int outsideTry)
{
    if (m_globalObject)
        m_globalObject->OnScriptErrorVV(code, file, line, kind, first, second, outsideTry);
    else
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

void Cy_ScriptModuleContext::OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& kind,
                                             const Cy_VariantArray& args, int outsideTry)
{
    if (m_globalObject)
        m_globalObject->OnScriptErrorVA(code, file, line, kind, args, outsideTry);
    else
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}
