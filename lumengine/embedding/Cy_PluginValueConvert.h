// The generic conversions between script values and automation VARIANTs
// that need no declared type: what a hosted control's property reads and
// events give to script, and what script gives to an untyped parameter.
// They run on the script thread, inside the caller's handle scope.
#pragma once

#include "platform/com/OleAuto.h"
#include "platform/npapi/NPRuntime.h"

#include <v8.h>

namespace lumrt {

// Initialises out, then: a Boolean VT_BOOL, a Date VT_DATE (days since
// 1899-12-30), an Int32 VT_I4, a String VT_BSTR; anything else (doubles
// that are not 32-bit integers, null, undefined, arrays, objects,
// functions) stays VT_EMPTY.
void ToVariant(v8::Local<v8::Value> value, VARIANT* out);
// The VARIANT as a script value; an object becomes a Number object
// holding a new handle (Cy_PluginObjectHandleManager); by-reference
// values are read through.
v8::Local<v8::Value> ToScriptValue(const VARIANT* value);
// The value rebuilt inside the script engine behind target: arrays and
// objects as new "Array" and "Object" instances of that engine, filled
// member by member; booleans, 32-bit integers and texts as their VARIANTs;
// anything else leaves out as it was. 1 when out was set, else 0.
int ToScriptVariant(IDispatch* target, v8::Local<v8::Value> value, VARIANT* out);

// Script values for a plug-in: a Boolean Bool, an Int32 Int32, null
// Null, any other number the Int32 of its integer part, a String a new
// UTF-8 copy (CyMemAlloc, owned by the variant, with its byte length);
// anything else Void.
void ToNPVariant(v8::Local<v8::Value> value, NPVariant* out);
// A plug-in's value for script; a String's bytes are read for exactly
// their length; an object becomes a Number object holding a new handle
// (kind 1).
v8::Local<v8::Value> FromNPVariant(const NPVariant* value);

}  // namespace lumrt
