// The edit model's script events: handlers found by name in the model's
// own table, called only when one is registered.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/window/Cy_EventHandler.h"

namespace lumrt {

intptr_t Cy_InputContext::FireEvent(const char16_t* name, int argc, const intptr_t* argv)
{
    if (!m_events)
        return 0;
    Cy_ScriptFunction fn = m_events->FromHandle(Cy_XString(name));
    return fn ? CyCallScriptFunction(fn, argc, argv) : 0;
}

}  // namespace lumrt
