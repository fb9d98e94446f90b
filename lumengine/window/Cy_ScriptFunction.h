// A script function as the window's tables hold it: the address of its
// persistent handle, opaque to the window layer. The script layer, which
// owns the isolate and runs only on the UI and script thread, installs the
// two operations the window needs: calling a function with arguments and
// disposing its handle. Without them a call does nothing and answers 0.
#pragma once

#include <cstdint>

namespace lumrt {

using Cy_ScriptFunction = void*;

struct Cy_ScriptHooks {
    // Calls fn with argc arguments (pointer-sized values the script layer
    // reads by the event); the call's answer as an integer.
    intptr_t (*call)(Cy_ScriptFunction fn, int argc, const intptr_t* argv) = nullptr;
    // Disposes fn's persistent handle.
    void (*dispose)(Cy_ScriptFunction fn) = nullptr;
};

// The process-wide hooks (set once by the script layer, before windows).
Cy_ScriptHooks& CyScriptHooks();

inline intptr_t CyCallScriptFunction(Cy_ScriptFunction fn, int argc, const intptr_t* argv)
{
    return fn && CyScriptHooks().call ? CyScriptHooks().call(fn, argc, argv) : 0;
}

inline void CyDisposeScriptFunction(Cy_ScriptFunction& fn)
{
    if (fn && CyScriptHooks().dispose)
        CyScriptHooks().dispose(fn);
    fn = nullptr;
}

}  // namespace lumrt
