// The design canvas's sites over the main frame: its shell (commands,
// accelerators, bars, status panes, output, title, the dataset editing
// lock), the component icons, the design-time engines with the project's
// service URLs and form upgrade, and the project pane's items. One set
// for the process, given (with the property pane's site of
// FormViewAssembly.cpp) to every form view the templates make, which
// passes it to its canvas.
#pragma once

#include "lumide/core/CanvasSites.h"

namespace lumide {

// The assembly's canvas sites, each answering from the main frame of the
// moment (none while there is no main frame).
const CanvasSites& FrameCanvasSites();

}  // namespace lumide
