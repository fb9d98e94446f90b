// What the object model needs of the script engine: telling a script
// function from other objects, calling one, and a fresh script global object.
// Events, function slots, expression scopes and the DOM hold and call script
// functions, but the engine is built on top of the object model; so the
// object model declares these here, knowing Cy_JFunctionObject only by name,
// and the engine defines them (Cy_JFunctionObject.cpp, Cy_JGlobalObject.cpp).
#pragma once

#include <cstdint>

class Cy_JFunctionObject;
class Cy_Object;
class Cy_Variant;

// The script function object is, or null when object is null or anything else.
Cy_JFunctionObject* CyAsScriptFunction(Cy_Object* object);

// The function as a Cy_Object (the pointer a counted holder or a value
// takes); null for null. Never cast a Cy_JFunctionObject* by hand where it is
// incomplete: Cy_Object need not sit at its start.
Cy_Object* CyScriptFunctionObject(Cy_JFunctionObject* function);

// Runs function: 0 with its return value in result, or the engine's result
// code, already reported to context's script-error hooks. A null thisObject
// means the function's owner.
int32_t CyCallScriptFunction(Cy_JFunctionObject* function, Cy_Object* context, Cy_Object* thisObject,
                             Cy_Object* caller, const Cy_Variant* args, int count, Cy_Variant& result);

// A new script global object with no references yet; null when memory runs
// out.
Cy_Object* CyNewScriptGlobal();
