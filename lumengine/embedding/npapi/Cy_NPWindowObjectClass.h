// The plug-in's "window" object: a small script bridge through which a
// plug-in reads its embed arguments as properties, evaluates script text
// and calls the script functions registered for its events. An object of
// this class may carry one such function (not owned: the component's
// event table holds it).
#pragma once

#include "lumengine/window/Cy_ScriptFunction.h"
#include "platform/npapi/NPAPI.h"

namespace lumrt {

struct Cy_NPWindowObject {
    NPObject header;
    Cy_ScriptFunction function;
};

class Cy_NPWindowObjectClass {
public:
    static NPClass* GetClass();
    static bool Is(const NPObject* object);
    // A new window object (reference count 1) carrying function, or null.
    static NPObject* Create(Cy_ScriptFunction function);

    static bool GetProperty(NPP npp, NPObject* object, NPIdentifier name, NPVariant* result);
    static bool HasProperty(NPP npp, NPObject* object, NPIdentifier name);
    static bool Invoke(NPP npp, NPObject* object, NPIdentifier method, const NPVariant* args, uint32_t count,
                       NPVariant* result);
    static bool InvokeDefault(NPP npp, NPObject* object, NPVariant* result);
    static bool Evaluate(NPP npp, const NPString* script, NPVariant* result);
};

}  // namespace lumrt
