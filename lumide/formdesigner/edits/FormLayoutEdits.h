// One property value in a component's layout entry, and a set value taken
// away again: the writers under the layout-aware edits of the property
// pane and the canvas. Which entry an edit belongs to (the shown named
// layout, a sub-edited container's sub layout) the form view decides; these
// write it, tell the engine and its layout manager, and mark the grid rows.
//
//   1. "style" is written into the entry unchanged.
//   2. A coordinate or position form ("left" ... "bottom", "position1",
//      "position2") is set on the engine object and the entry's position
//      attributes are rewritten from the object's position.
//   3. An empty value is a reset.
//   4. Anything else is set on the engine object and, when it takes it,
//      written into the entry; a dataset reference as "@<id>", the own inner
//      dataset also with one attribute per column of it.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/LayoutEditSite.h"
#include "lumide/core/LayoutPropertySite.h"
#include "lumide/core/SubEditSite.h"
#include "lumide/formdesigner/edits/FormStyles.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"

struct _xmlNode;
class CTiObject;

namespace lumide::formedits {

// What the entry writers need of the property pane and of the engine
// (lumide/core/LayoutEditSite.h).
using lumide::LayoutEditSite;

// 1 when the value was written into the entry, else 0 (no engine object,
// the engine refused it, or a reset).
int SetLayoutEntryValue(CTiObject* item, _xmlNode* layoutNode, _xmlNode* entry, const Cy_XString& name,
                        const Cy_XString& value, LayoutEditSite& site);

// Takes a set value away: from the entry when one is given (an entry left
// with its id alone goes), from the component's own element when neither a
// layout node nor an entry is given; the row then shows the value that
// applies. 1 when a value was removed, 0 when there was nothing to remove.
int ResetPropertyValue(CTiObject* item, const Cy_XString& name, _xmlNode* layoutNode, _xmlNode* entry,
                       LayoutEditSite& site);

// What an edit of the sub-edited container needs of the form view
// (lumide/core/SubEditSite.h).
using lumide::SubEditSite;

// An edit of the container in sub-edit mode: into its sub layout of the
// selected tab, a value equal to the container's own (or to the row's
// default when it has none) taken away from it instead; recorded as action
// 11 (the sub layout before and after). 0 when the default layout is shown
// (the container's own element takes the edit), else 1, also when nothing
// could be stored (no row, no such sub layout).
int ApplySubEditPropertyEdit(CTiObject* container, const Cy_XString& name, const Cy_XString& value,
                             SubEditSite& site);

// What the layout-aware road needs of the form view beyond the sub-edit
// site (lumide/core/LayoutPropertySite.h).
using lumide::LayoutPropertySite;

// The layout-aware road of a property edit: 1 when the value was stored as
// a layout value (or dropped because it cannot be: no row, no layout node,
// nothing to reset), 0 when the ordinary road must apply it to the
// component's own element.
int ApplyLayoutPropertyEdit(CTiObject* item, const Cy_XString& name, const Cy_XString& value,
                            LayoutPropertySite& site);

}  // namespace lumide::formedits
