// The browser's functions as the plug-in keeps them: one copy per process
// of the table NP_Initialize was given, taken through the end of its
// setexception entry (the last one the plug-in calls), and the calls the
// plug-in makes through it. Each call checks that the browser filled the
// entry; a missing entry answers as a failed call would.
#pragma once

#include "platform/npapi/NPAPI.h"

#include <string>

namespace lumrt::np {

// The table checks of the two entry points: the codes they return.
NPError CheckAndKeepBrowserFuncs(const NPNetscapeFuncs* funcs);
NPError FillPluginFuncs(NPPluginFuncs* funcs);
// Forgets the browser's table (NP_Shutdown).
void ForgetBrowserFuncs();
// The kept copy (all null before NP_Initialize).
const NPNetscapeFuncs& Browser();

NPError NPN_GetValue(NPP instance, NPNVariable variable, void* value);
NPIdentifier NPN_GetStringIdentifier(const char* name);
bool NPN_GetProperty(NPP instance, NPObject* object, NPIdentifier name, NPVariant* result);
bool NPN_SetProperty(NPP instance, NPObject* object, NPIdentifier name, const NPVariant* value);
bool NPN_Invoke(NPP instance, NPObject* object, NPIdentifier method, const NPVariant* args, uint32_t count,
                NPVariant* result);
NPObject* NPN_CreateObject(NPP instance, NPClass* type);
NPObject* NPN_RetainObject(NPObject* object);
void NPN_ReleaseObject(NPObject* object);
void* NPN_MemAlloc(uint32_t size);
void NPN_ReleaseVariantValue(NPVariant* variant);

// A UTF-8 string variant in browser memory (void when that fails).
void StringToVariant(const std::string& utf8, NPVariant* out);
// The UTF-8 text of a string variant; empty for any other kind.
std::string VariantText(const NPVariant& variant);

}  // namespace lumrt::np
