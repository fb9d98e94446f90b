// Property edits made while the property pane shows initial values: the
// value goes to the component's entry in its container's `InitValue`
// element, never to the component's own element, and the engine is told
// the merged value. One record (action 17) holds the whole `InitValue`
// before and after.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/InitValueSite.h"
#include "lumide/formdesigner/edits/FormStyles.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"

#include <functional>

struct _xmlNode;
class CTiObject;

namespace lumide::formedits {

// The style writer, the merge and the rows (lumide/core/InitValueSite.h).
using lumide::InitValueSite;

// Initial-value mode: 1 when written, 0 when the item has no container to
// hold its initial values.
int ApplyInitValueEdit(CTiObject* item, const Cy_XString& name, const Cy_XString& value, InitValueSite& site);

// One value other than a style property into an initial-value entry: the
// attribute of the name's first part, removed for an empty value. A dataset
// reference is written "@<id>"; the item's own inner dataset ("innerdataset")
// also writes one attribute per column of it, named and valued by the
// column's id. 1 when written, 0 when removed.
int SetInitValueProperty(CTiObject* item, const Cy_XString& name, const Cy_XString& value, _xmlNode* initEntry,
                         InitValueSite& site);

// --- the initial-value entries themselves -----------------------------------
// An entry among a container element's children: the first whose tag is
// the tag (any case) and whose id is the id exactly; the tag "Form" (any
// case), an empty tag or an empty id stand for the container itself.
_xmlNode* FindChildByTagAndId(_xmlNode* container, const char* tag, const char* id);

// Whether the element has an attribute of the name, compared without case
// (an empty name: an attribute with an empty name).
bool HasAttribute(_xmlNode* element, const char* name);

// The initial-value entry of a component's item (for the form's own item
// its InitValue element), made when create is set (its host's InitValue,
// for a tab page its tab's entry and Tabpages, and the entry), then
// markIdRow told that the id row now shows an edited value. Null when
// there is none, or no host to hold it.
_xmlNode* FindInitValueEntry(CTiObject* item, bool create, const std::function<void()>& markIdRow);

// Undo's restore of a host's InitValue element: the element (made when
// missing) becomes a copy of copy; a copy with neither attributes nor
// children, or none, removes it. The element now, or null.
_xmlNode* RestoreInitValue(_xmlNode* copy, CTiObject* host, _xmlNode* initValue);

// The nearest form that encloses the item's object lays itself out again
// (RecalcLayout 4): 1, or 0 when there is none.
int RecalcEnclosingForm(CTiObject* item);

}  // namespace lumide::formedits
