// The browser's half of the NPAPI road: the function table handed to the
// plug-in (memory, identifiers, objects, values, the page's window object)
// and the page's script objects as NPObjects: the window (its properties
// are the page's functions, its "document"), the document ("URL",
// "cookie", "getElementById"), each element ("style", "id") and each
// element's style, whose writes the page records.
#pragma once

#include "Page.h"
#include "PageValue.h"

#include "platform/npapi/NPAPI.h"
#include "platform/window/WinDef.h"

#include <string>
#include <vector>

namespace lumrt::lumpage::np {

// The browser's table, filled once; size the whole struct.
NPNetscapeFuncs& BrowserFuncs();

// What the browser keeps of an instance (its NPP's ndata).
struct InstanceData {
    Page* page = nullptr;
    HWND pageWindow = nullptr;
    std::string elementId;
};

// The page's window object of the instance's page, one new reference.
NPObject* NewWindowObject(Page* page);

// A page value as a variant for the plug-in; strings point into `keep`,
// which must outlive the call.
NPVariant ToVariant(const PageValue& value, std::vector<std::string>& keep);
// A variant the plug-in gave, as a page value (objects by their class).
PageValue FromVariant(const NPVariant& variant);
// The browser's NPN_ReleaseVariantValue.
void ReleaseVariant(NPVariant* variant);

NPIdentifier StringIdentifier(const std::string& name);

// Live page objects and allocated blocks the plug-in has not given back:
// both 0 after a clean run.
int LiveObjects();
int LiveBlocks();

}  // namespace lumrt::lumpage::np
