// A script function as the window's tables hold it: the address of its
// persistent handle, opaque to the window layer. The script layer, which
// owns the isolate and runs only on the UI and script thread, installs the
// two operations the window needs: calling a function with arguments and
// disposing its handle. Without them a call does nothing and answers 0.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <cstdint>

namespace lumrt {

using Cy_ScriptFunction = void*;

// One argument of a script event, as the window builds it: the script
// layer turns each into its script value.
struct Cy_EventArg {
    enum Kind : int32_t { kNull, kHandle, kElement, kBool, kInt, kText };
    Kind kind = kNull;
    intptr_t value = 0;             // kHandle: a function-table handle; kElement: a Cy_SGElement*
    const char16_t* text = nullptr;  // kText, zero-terminated
    int32_t length = 0;

    static Cy_EventArg Null() { return {}; }
    static Cy_EventArg Handle(const void* h) { return {h ? kHandle : kNull, reinterpret_cast<intptr_t>(h)}; }
    static Cy_EventArg Element(const void* e) { return {e ? kElement : kNull, reinterpret_cast<intptr_t>(e)}; }
    static Cy_EventArg Bool(bool b) { return {kBool, b ? 1 : 0}; }
    static Cy_EventArg Int(intptr_t v) { return {kInt, v}; }
    static Cy_EventArg Text(const char16_t* t, int32_t n) { return {kText, 0, t, n}; }
};

// What a script event answered: whether it was the value false (which
// cancels a built-in action), whether it reads as true, and the first two
// integers of an array.
struct Cy_EventResult {
    int32_t isFalse = 0;
    // The answer read as a boolean (an edit's context menu asks for true).
    int32_t isTrue = 0;
    int32_t isArray = 0;
    int32_t arrayCount = 0;
    int32_t array[2] = {0, 0};
};

struct Cy_ScriptHooks {
    // Calls fn with argc arguments (pointer-sized values the script layer
    // reads by the event); the call's answer as an integer.
    intptr_t (*call)(Cy_ScriptFunction fn, int argc, const intptr_t* argv) = nullptr;
    // Disposes fn's persistent handle.
    void (*dispose)(Cy_ScriptFunction fn) = nullptr;
    // Calls fn with typed arguments; receiver is a function-table handle,
    // or null for the context's global object.
    Cy_EventResult (*callEvent)(Cy_ScriptFunction fn, Cy_ScriptFunction receiver, int argc,
                                const Cy_EventArg* argv) = nullptr;
};

// The process-wide hooks (set once by the script layer, before windows).
LUMRT_API Cy_ScriptHooks& CyScriptHooks();

inline intptr_t CyCallScriptFunction(Cy_ScriptFunction fn, int argc, const intptr_t* argv)
{
    return fn && CyScriptHooks().call ? CyScriptHooks().call(fn, argc, argv) : 0;
}

inline Cy_EventResult CyCallScriptEvent(Cy_ScriptFunction fn, Cy_ScriptFunction receiver, int argc,
                                        const Cy_EventArg* argv)
{
    return fn && CyScriptHooks().callEvent ? CyScriptHooks().callEvent(fn, receiver, argc, argv) : Cy_EventResult{};
}

inline void CyDisposeScriptFunction(Cy_ScriptFunction& fn)
{
    if (fn && CyScriptHooks().dispose)
        CyScriptHooks().dispose(fn);
    fn = nullptr;
}

}  // namespace lumrt
