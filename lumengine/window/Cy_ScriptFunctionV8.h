// The window's script functions as V8 persistents: the script layer's
// side of the hooks in Cy_ScriptFunction.h. A function (or the window's
// script object passed to it) is a persistent handle behind the opaque
// pointer; calls run only on the script thread, in the function's own
// context, and disposing hands the handle to the script thread, so a timer
// or table dropped elsewhere never resets a handle off that thread.
//
// Arguments are the window's pointer-sized values: one that is a live
// handle made here becomes its script value, any other a number.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/window/Cy_ScriptFunction.h"

#include <v8.h>

namespace lumrt {

// Installs the V8 call and dispose into CyScriptHooks().
LUMRT_API void CyInstallV8ScriptHooks();
// A new handle of value for the window's tables; null for an empty value
// or off the script thread.
LUMRT_API Cy_ScriptFunction CyMakeScriptFunction(v8::Local<v8::Value> value);
// The handle's value in the caller's handle scope; empty for null, a
// pointer not made here, or off the script thread.
LUMRT_API v8::Local<v8::Value> CyScriptFunctionValue(Cy_ScriptFunction fn);

}  // namespace lumrt
