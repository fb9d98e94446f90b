// lumrtrun's side of the test module's host table: the windows the
// scripts make, each with a scene of coloured text boxes, controls
// (buttons, inputs, a hosted test component) and embedded controls added,
// placed and decorated by commands queued to the pre-render thread, their
// tooltips, and the pictures of what they show at the end of the run.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>

#include <string>
#include <vector>

namespace lumrt {
class Cy_SceneGraph;
class Cy_Window;
}  // namespace lumrt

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
// A script's window by number and its scene; null for none.
Cy_Window* RunWindowObject(int32_t number);
Cy_SceneGraph* RunWindowGraph(int32_t number);

// The embedded controls (LumRtRunWrappers.cpp): the "__wrapper" native's
// operations, the picture's updates of a window's controls, and their
// unload before the windows go. Their nodes draw themselves in the
// window's scene.
void WrapperOperation(void* info);
void UpdateWrappers(int32_t window);
void UnloadWrappers();
// The shared test controls and their type library, in this process.
bool RegisterTestControls();
void RevokeTestControls();

}  // namespace lumrt::lumrtrun
