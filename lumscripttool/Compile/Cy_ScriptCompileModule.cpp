// Cy_ScriptCompileModule's identity and lifetime, and its array class; the
// conversion itself is Cy_ScriptCompile.cpp.
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"

CY_IMPLEMENT_TYPE(Cy_ScriptCompileModule, Cy_ScriptModule, "ScriptCompileModule")

Cy_ScriptCompileModule::~Cy_ScriptCompileModule()
{
    m_tokens.Clear();
}

const char* Cy_ScriptCompileModule::GetTypeName() const
{
    return _TypeName();
}

CY_IMPLEMENT_ARRAY_TYPE(Cy_ScriptCompileModuleArrayObject, "ScriptCompileModuleArray")
