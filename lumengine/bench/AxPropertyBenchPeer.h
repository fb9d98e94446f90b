// The native engine's side of the property-read bench, behind plain
// functions so that its names and the runtime's never meet in one file.
#pragma once

#include "platform/com/OleAuto.h"

namespace axbench {

// lumwidgets' class wrap of the class, attached to dispatch (not owned);
// false when it cannot be made.
bool PeerOpen(const char* progId, IDispatch* dispatch);
// One property read by name, converted to the native engine's value; the
// text's length, or -1.
int PeerRead(const char* name);
void PeerClose();

}  // namespace axbench
