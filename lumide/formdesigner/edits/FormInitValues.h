// Property edits made while the property pane shows initial values: the
// value goes to the component's entry in its container's `InitValue`
// element, never to the component's own element, and the engine is told
// the merged value. One record (action 17) holds the whole `InitValue`
// before and after.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/formdesigner/edits/FormStyles.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"

#include <functional>

struct _xmlNode;
class CTiObject;

namespace lumide::formedits {

struct InitValueSite {
    // The style writer's needs (recorder, pseudo state, rows, merge).
    StyleEditSite style;
    // What the merge of a restyled property needs.
    layouts::MergeSite merge;
    // A grid row shows a value as set.
    std::function<void(const char* row, const Cy_XString& value)> showRowValue;
};

// Initial-value mode: 1 when written, 0 when the item has no container to
// hold its initial values.
int ApplyInitValueEdit(CTiObject* item, const Cy_XString& name, const Cy_XString& value, const InitValueSite& site);

// One value other than a style property into an initial-value entry: the
// attribute of the name's first part, removed for an empty value. A dataset
// reference is written "@<id>"; the item's own inner dataset ("innerdataset")
// also writes one attribute per column of it, named and valued by the
// column's id. 1 when written, 0 when removed.
int SetInitValueProperty(CTiObject* item, const Cy_XString& name, const Cy_XString& value, _xmlNode* initEntry,
                         const InitValueSite& site);

}  // namespace lumide::formedits
