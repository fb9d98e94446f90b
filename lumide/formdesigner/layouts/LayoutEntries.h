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
#include "lumide/core/MergeSite.h"

#include <functional>

struct _xmlNode;
class Cy_LayoutManager;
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
// The same, the host's `InitValue` and the entry (for a tab page inside its
// tab's entry) made when missing; null without a host.
_xmlNode* MakeInitValueEntry(CTiObject* component);

// The engine's layout manager told the merged value of one property of a
// component (null when it is no component): the initial value, the
// element's value and the shown layout's value, each null when there is
// none.
using MergeProperty = std::function<void(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                                         const Cy_XString* element, const Cy_XString* layout)>;
// Such a merge told to a layout manager (null: nobody).
MergeProperty MergeThrough(Cy_LayoutManager* manager);

// What the merge of a property needs of the form view and the engine
// (lumide/core/MergeSite.h).
using lumide::MergeSite;

// Tells the layout manager the merged value of the property: the initial
// value (attribute names without regard to case), the element's value and,
// while a named layout is shown, the value of the component's entry in the
// layout of its container (the form's current one, or the container's
// current sub layout). 1 when told, 0 without engine object or merge.
int MergeLayoutProperty(CTiObject* component, const char* name, MergeSite& site);

// Writes newId into the component's entries in every named `Layout` of its
// owner and into its initial-value entry (not for the form). Called before
// the component's own `id` changes: the entries are found by the old id.
// The number of entries renamed.
int RenameInLayouts(CTiObject* component, const char* newId);

}  // namespace lumide::layouts
