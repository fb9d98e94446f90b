// The plug-in's scriptable object: what the page's script sees of the
// element. Its class (structure version 1) answers the properties and
// methods of the table in Cy_NPScriptObject.cpp, the same members the
// ActiveX control offers. Members are matched by string identifier,
// taken for every name when an instance is created.
#pragma once

#include "platform/npapi/NPAPI.h"

#include <string>

namespace lumrt {

class Cy_KestrelixPlugin;

struct Cy_NPScriptObject : NPObject {
    // The instance the object was made for; cleared when the instance is
    // destroyed, so that a page keeping the object reaches nothing.
    NPP instance = nullptr;
};

NPClass* CyNPScriptClass();
// Takes the string identifiers of every member name from the browser.
void CyNPRefreshIdentifiers();
// Sets the property of exactly that name (letter case counts) from a
// text, as an element parameter; false when no property has the name.
bool CyNPSetPropertyFromText(Cy_KestrelixPlugin* plugin, const char* name, const char* value);

}  // namespace lumrt
