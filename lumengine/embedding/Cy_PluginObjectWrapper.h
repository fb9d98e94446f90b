// What script does with a hosted object's handle: call a method, read or
// write a property, drop the object. The members take the record the
// handle names (Cy_PluginObjectHandleManager); the call members take the
// script call's arguments as the script API passes them: the handle, the
// method name, then the method's own arguments.
//
// Records of COM dispatch interfaces (kind 0) go through IDispatch, those
// of plug-in objects (kind 1) through the object's class; a record of any
// other kind answers undefined.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"

#include <v8.h>

namespace lumrt {

class LUMRT_API Cy_PluginObjectWrapper {
public:
    // Releases the object; its pointer becomes null.
    static void Destroy(PLUGINOBJECT* record);
    static v8::Local<v8::Value> CallMethod(PLUGINOBJECT* record, int argc, const v8::Local<v8::Value>* argv);
    // As CallMethod, but never through the class wrap: every argument is
    // rebuilt inside the script engine behind the record's object.
    static v8::Local<v8::Value> CallScriptMethod(PLUGINOBJECT* record, int argc, const v8::Local<v8::Value>* argv);
    static v8::Local<v8::Value> GetAttribute(PLUGINOBJECT* record, const char16_t* name);
    static void SetAttribute(PLUGINOBJECT* record, const char16_t* name, v8::Local<v8::Value> value);
};

}  // namespace lumrt
