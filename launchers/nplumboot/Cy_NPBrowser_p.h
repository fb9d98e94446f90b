// The browser's functions the launcher plug-in calls, kept from
// NP_Initialize, and the browser's version. One browser loads the library
// at a time; its table stays valid until NP_Shutdown.
#pragma once

#include "platform/npapi/NPAPI.h"

#include <string>

namespace cy_np {

struct __attribute__((visibility("hidden"))) Browser {
    uint16_t version = 0;
    NPError (*getvalue)(NPP, NPNVariable, void*) = nullptr;
    NPError (*setvalue)(NPP, NPPVariable, void*) = nullptr;
    void* (*memalloc)(uint32_t) = nullptr;
    NPIdentifier (*getstringidentifier)(const NPUTF8*) = nullptr;
    NPObject* (*createobject)(NPP, NPClass*) = nullptr;
    NPObject* (*retainobject)(NPObject*) = nullptr;
    void (*releaseobject)(NPObject*) = nullptr;
    bool (*getproperty)(NPP, NPObject*, NPIdentifier, NPVariant*) = nullptr;
    bool (*invoke)(NPP, NPObject*, NPIdentifier, const NPVariant*, uint32_t, NPVariant*) = nullptr;
    void (*releasevariantvalue)(NPVariant*) = nullptr;
};

__attribute__((visibility("hidden"))) extern Browser g_browser;

// The browser's identifier of a name; null without a browser.
__attribute__((visibility("hidden"))) NPIdentifier Identifier(const std::string& name);
// What a value the browser handed over owns goes back to it.
__attribute__((visibility("hidden"))) void Release(NPVariant& value);
// A UTF-8 string in the browser's memory, as a result value; void when the
// memory cannot be had.
__attribute__((visibility("hidden"))) void SetString(const std::string& text, NPVariant* result);
// The text of a string value; false for any other type.
__attribute__((visibility("hidden"))) bool StringOf(const NPVariant& value, std::string& out);

// Cuts the plug-in's script object loose from its instance, which the
// browser may free once the plug-in is destroyed while the page still holds
// the object: its members then answer as unknown.
__attribute__((visibility("hidden"))) void DetachScriptObject(NPObject* object);

}  // namespace cy_np
