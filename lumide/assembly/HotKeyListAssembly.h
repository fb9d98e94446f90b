// The form view's HotKey List (34672) joined to the IDE: the dialog over
// the form's design view (its read-only state, its shown layout, its
// canvas's edits and undo step) and the project's global datasets.
#pragma once

#include "platform/window/WinDef.h"

class CTiFDLItem;

namespace lumide {

// The form's hotkey list, modal over its design view; IDCANCEL when the
// form is shown in no design view.
INT_PTR RunHotKeyList(CTiFDLItem* form);

}  // namespace lumide
