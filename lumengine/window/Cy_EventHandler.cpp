// The event table's operations over the text-keyed map.
#include "lumengine/window/Cy_EventHandler.h"

namespace lumrt {

void Cy_EventHandler::SetHandle(const Cy_XString& name, Cy_ScriptFunction fn)
{
    m_map.Insert(name, fn);
}

void Cy_EventHandler::RemoveHandle(const Cy_XString& name)
{
    m_map.Remove(name);
}

Cy_ScriptFunction Cy_EventHandler::FromHandle(const Cy_XString& name)
{
    // Lookup gives the address of the stored entry, so it is tested before being read.
    Cy_ScriptFunction* fn = m_map.Lookup(name);
    return fn ? *fn : nullptr;
}

void* Cy_EventHandler::operator new(size_t size) noexcept
{
    return CyMemAlloc(size);
}

void Cy_EventHandler::operator delete(void* block) noexcept
{
    CyMemFree(block);
}

Cy_ScriptHooks& CyScriptHooks()
{
    // A function-local static, built on the first call, so the hooks exist even for code that runs
    // during static initialisation.
    static Cy_ScriptHooks hooks;
    return hooks;
}

}  // namespace lumrt
