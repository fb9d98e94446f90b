// The six binders that put the module's natives on the global object's
// template, each binding its families' names in a fixed order: the
// element-handle binder 264 names, the window binder 34, the observer
// binder 8, the system binder 80 (it first fills the keyword tables that
// are still empty), the XML DOM binder 50 and the local-database binder 22.
//
// Names whose family has no body in this build are bound to the shared
// no-op, so the global object always carries every name.
#pragma once

#include <v8.h>

namespace lumrt {

struct Cy_NativeBinding {
    const char16_t* name;
    v8::FunctionCallback body;
};

// Each native as a function template (no data, no signature, length 0)
// set under its name with no attribute: writable, enumerable, deletable.
void CyBindNatives(v8::Isolate* isolate, v8::Local<v8::ObjectTemplate> shape, const Cy_NativeBinding* natives,
                   int count);

void BindElementHandleNatives(v8::Local<v8::ObjectTemplate> shape);
void BindWindowHandleNatives(v8::Local<v8::ObjectTemplate> shape);
void BindObserverNatives(v8::Local<v8::ObjectTemplate> shape);
void BindSystemNatives(v8::Local<v8::ObjectTemplate> shape);
void BindXmlDomNatives(v8::Local<v8::ObjectTemplate> shape);
void BindLiteDBNatives(v8::Local<v8::ObjectTemplate> shape);

}  // namespace lumrt

namespace lumrt {

// The binding of a name in the binders' tables, or null.
const Cy_NativeBinding* CyFindNativeBinding(const char16_t* name);

}  // namespace lumrt
