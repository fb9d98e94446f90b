// Style values outside the component's own element: the text form of a
// `style` attribute as the designer composes it, and one style property
// written into a component's entry of a named layout (or a sub-edited
// container's own `Layout`) and into its initial-value entry.
//
// The text form:
//   1. an entry is "name:value;", entries follow one another without
//      separators, only values that are not empty;
//   2. the states go in the class's pseudo-state order, a state without
//      entries gives nothing;
//   3. the normal state's entries stand bare (pseudo code 1, and 0 counts as
//      normal); any other state is ":" + its text + " {" + entries + "}";
//   4. one blank separates each group from the text before it.
// So a normal colour red and a mouse-over colour blue give
// "color:red; :mouseover {color:blue;}".
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/StyleEditSite.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"

#include <functional>
#include <vector>

struct _xmlNode;
class Cy_Object;
class CTiObject;

namespace lumide::formedits {

class FormEditRecorder;

struct StyleEntry {
    Cy_XString name;
    Cy_XString value;
};
struct StyleState {
    int pseudo = 1;
    std::vector<StyleEntry> entries;
};
Cy_XString ComposeStyleText(const std::vector<StyleState>& states);

// What the style writers need of the property pane and of the engine
// (lumide/core/StyleEditSite.h).
using lumide::StyleEditSite;

// The style property of a name "style.<property>[.<part>]"; empty when the
// name has no second part.
Cy_XString StylePropertyOf(const Cy_XString& name);

// Writes one style property (name "style.<property>...") into the `style`
// of the item's entry of layoutNode (for a sub-edited container the
// `Layout` itself), records action 10 on the owner (layout before and
// after) and tells the layout manager. 1 when the entry keeps a style, 0
// when its style went or the item has no engine object.
int SetLayoutEntryStyle(CTiObject* item, CTiObject* owner, const Cy_XString& name, const Cy_XString& value,
                        _xmlNode* entry, _xmlNode* layoutNode, StyleEditSite& site);

// The same into the item's initial-value entry; nothing is recorded here
// (the caller records the whole `InitValue`). 0 also without a grid row for
// the style property.
int SetInitValueStyle(CTiObject* item, const Cy_XString& name, const Cy_XString& value, _xmlNode* initEntry,
                      StyleEditSite& site);

}  // namespace lumide::formedits
