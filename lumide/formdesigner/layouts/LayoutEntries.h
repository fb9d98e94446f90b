// A component's entries outside its own element: its entry in a `Layout`
// (the values that differ in that layout) and its entry in its container's
// `InitValue` element (its initial values), and the rename of its id in
// all of them.
//
// An entry is the first child named as the component's element (any case)
// whose `id` equals the component's id exactly. A tab page's entry lies in
// its tab's entry, inside that entry's `Tabpages` child. Looking up the
// element name "Form" in a `Layout` yields the `Layout` itself.
#pragma once

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;
class Cy_Object;
class CTiObject;

namespace lumide::layouts {

// The entry of (elementName, id) among the children of holder.
_xmlNode* FindLayoutEntry(_xmlNode* holder, const char* elementName, const char* id);

// The component's entry in a `Layout` of its owner (for a tab page inside
// the tab's entry); made when create is set. Null when missing.
_xmlNode* FindComponentEntry(CTiObject* component, _xmlNode* layout, bool create);

// The project object holding the component's initial values: its
// container's (for a tab page the tab's container, the form for a
// component on the form); null when there is none.
CTiObject* FindInitValueHost(CTiObject* component);
// The component's entry in its host's `InitValue`, never made here.
_xmlNode* FindInitValueEntry(CTiObject* component);

// Writes newId into the component's entries in every named `Layout` of its
// owner and into its initial-value entry (not for the form). Called before
// the component's own `id` changes: the entries are found by the old id.
// The number of entries renamed.
int RenameInLayouts(CTiObject* component, const char* newId);

}  // namespace lumide::layouts
