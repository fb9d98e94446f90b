// Scene elements as V8 persistents: the script layer's answers to the
// scene graph's element hooks (Cy_SGElement.h). An element is a persistent
// handle of the node's script object; two elements are one when they hold
// the same object, and disposing one hands its handle to the script thread
// (at once there, by the isolate owner's queue from the pre-render thread).
// Pointers the V8 side did not make keep the defaults: compared by address
// and forgotten.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <v8.h>

namespace lumrt {

struct Cy_SGElement;

// Installs the V8 answers into the scene graph's hooks.
LUMRT_API void CySGInstallV8ElementHooks();
// A new element holding value; null off the script thread or for an empty
// value.
LUMRT_API Cy_SGElement* CySGMakeElement(v8::Local<v8::Value> value);
// The element's script object in the caller's handle scope; empty for null,
// a pointer the V8 side did not make, or off the script thread.
LUMRT_API v8::Local<v8::Value> CySGElementValue(const Cy_SGElement* element);

}  // namespace lumrt
