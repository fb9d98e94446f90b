// lumrtrun's side of the test module's host table: the windows the
// scripts make, each with a scene of coloured text boxes and controls
// (buttons, inputs, a hosted test component) added, placed and decorated
// by commands queued to the pre-render thread, their tooltips, and the
// pictures of what they show at the end of the run.
#pragma once

#include "platform/window/WinDef.h"

#include <string>
#include <vector>

namespace lumrt::lumrtrun {

// Hands the table to the test module already loaded from the module
// folder; false when the module or its export is missing.
bool InstallHost();
// Writes one PNG per window into folder, named by number and back end;
// the paths written.
std::vector<std::string> WritePictures(const std::string& folder, const char* backend);
// Destroys the windows (on the UI thread, the loop still pumping).
void DestroyWindows();
// Windows the scripts made and that are still open.
int OpenWindowCount();
// The scripts' first window, the main one, while it is open; null.
HWND MainWindowHandle();

}  // namespace lumrt::lumrtrun
