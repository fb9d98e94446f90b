// The options dialog joined to the running IDE: its pages see the open
// project's environment file through the frame's project, and a page that
// changes the menu's entries has menu 142 loaded again.
#pragma once

#include "platform/window/WinDef.h"

class CMainFrame;

namespace lumide {

// "&Options...": the main tree over the process's option items, run
// modally over the frame, on General or on the page of the entry named
// firstPage; IDOK once the pages are stored and the configuration file
// written.
INT_PTR RunOptionsDialog(CMainFrame& frame, const char* firstPage = nullptr);

}  // namespace lumide
