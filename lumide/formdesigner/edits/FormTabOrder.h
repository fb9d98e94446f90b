// The renumbering of tab orders after a component's "taborder" was typed
// into the property grid. Siblings for tab order are the component items
// of the same component-list item (item type 39) of the project tree, the
// components of one container; a class without a "taborder" property takes
// no part.
//
//   1. ShiftTabOrders moves every other sibling at or above the typed value
//      T one up, so that the typed value is free.
//   2. RenumberTabOrders then gives all of them 0, 1, 2 ... in the order of
//      their values; of equal values the later in the tree comes first.
//
// Each change is offered to the layout-aware property write first (a named
// layout shown takes it into the component's entry); when that does not
// take it, the element's "taborder" is written and action 3 recorded, so
// that one undo group holds the typed value and every change it caused.
#pragma once

#include "lumide/core/TabOrderSite.h"

class CTiObject;

namespace lumide::formedits {

// The recorder and the layout-aware write (lumide/core/TabOrderSite.h).
using lumide::TabOrderSite;

// The number of siblings shifted.
int ShiftTabOrders(CTiObject* item, TabOrderSite& site);
// The number of elements rewritten.
int RenumberTabOrders(CTiObject* item, TabOrderSite& site);

}  // namespace lumide::formedits
