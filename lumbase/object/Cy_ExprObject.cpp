// The expression scope and the stopwatch.
#include "lumbase/object/Cy_ExprObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "object/Cy_ScriptFunctions_p.h"
#include "platform/clock/Clock.h"

namespace {

// Keeps a name scope whose variables live in the base class under the fixed rules below, with its
// own script global held from construction to destruction, and measures elapsed seconds as the
// difference of two wall-clock readings.
constexpr Cy_VariableScopeRules kExprScope = {
    .unknownSetFallsThrough = false,
    .addReplaces = false,
    .deleteAndEnumerate = false,
    .hiddenPropertyFlags = 0,
    .hiddenVariableAttrib = 0,
    .skipUnnamedVariables = false,
};

}  // namespace

CY_IMPLEMENT_TYPE(Cy_ExprObject, Cy_Object, "ExprObject")

Cy_ExprObject::Cy_ExprObject() : Cy_VariableScopeObject(kExprScope), m_global(CyNewScriptGlobal()) {}

Cy_ExprObject::~Cy_ExprObject()
{
    // The variables go before the global object. The global is destroyed and detached from its
    // parent while the reference held here still keeps it reachable.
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
    // Every failure of AddVariable is folded into the one code.
    return AddVariable(name, value, 0) == CY_OK ? CY_OK : CY_NOT_FOUND;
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
    // Whole seconds and the rest are converted apart: 1500 ms gives 1 + 500 / 1000.0 = 1.5.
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
