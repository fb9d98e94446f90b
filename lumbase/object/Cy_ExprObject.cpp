// The expression scope and the stopwatch.
#include "lumbase/object/Cy_ExprObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "object/Cy_VariableScope_p.h"
#include "platform/clock/Clock.h"

CY_IMPLEMENT_TYPE(Cy_ExprObject, Cy_Object, "ExprObject")

Cy_ExprObject::Cy_ExprObject() : m_global(new Cy_JGlobalObject) {}

Cy_ExprObject::~Cy_ExprObject()
{
    m_variables.Release();
    if (m_global) {
        m_global->Destroy();
        m_global->SetParentObject(nullptr);
        m_global.Release();
    }
}

const char* Cy_ExprObject::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ExprObject::AddProperty(const Cy_XString& name, Cy_Object* object)
{
    Cy_Variant value;
    value.SetObjectValue(object, 0);
    return AddVariable(name, value, 0) == CY_OK ? CY_OK : CY_NOT_FOUND;
}

int Cy_ExprObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                   CY_OBJECT_RELATION relation) const
{
    const int found = Cy_Object::GetObjectByName(name, holder, info, relation);
    if (found == CY_NOT_FOUND && lum::varscope::Reference(m_variables, name, holder))
        return 1;
    return found;
}

int32_t Cy_ExprObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (lum::varscope::Get(m_variables, name, out, byReference))
        return CY_OK;
    return Cy_Object::GetVariable(name, out, byReference);
}

int32_t Cy_ExprObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return lum::varscope::Set(m_variables, name, value) ? CY_OK : CY_NOT_FOUND;
}

int32_t Cy_ExprObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return lum::varscope::Add(m_variables, name, value, flags);
}

Cy_Object* Cy_ExprObject::GetRunBaseObject() const
{
    return m_runBase;
}

void Cy_ExprObject::SetRunBaseObject(Cy_Object* base)
{
    m_runBase = base;
}

Cy_Object* Cy_ExprObject::GetGlobalObject() const
{
    return m_global.Get();
}

namespace {

double NowSeconds()
{
    const int64_t ms = plat::UnixTimeMs();
    return static_cast<double>(ms / 1000) + static_cast<double>(ms % 1000) / 1000.0;
}

}  // namespace

void Cy_ElapsedTime::SetStartTime()
{
    m_start = NowSeconds();
}

double Cy_ElapsedTime::GetElapsedTime() const
{
    return NowSeconds() - m_start;
}
