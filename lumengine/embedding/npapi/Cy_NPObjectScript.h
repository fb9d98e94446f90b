// What script does with a plug-in's object: call a method, read and write
// a property, through the object's class. A class function the object
// lacks counts as answering false; anything that does not succeed answers
// undefined.
#pragma once

#include "platform/npapi/NPRuntime.h"

#include <v8.h>

namespace lumrt {

class Cy_NPObjectScript {
public:
    // argv: the element handle, the method name, then the arguments.
    static v8::Local<v8::Value> Call(NPObject* object, int argc, const v8::Local<v8::Value>* argv);
    static v8::Local<v8::Value> Get(NPObject* object, const char16_t* name);
    static void Set(NPObject* object, const char16_t* name, v8::Local<v8::Value> value);
};

}  // namespace lumrt
