// Accelerator tables as code: what a resource script's ACCELERATORS holds,
// as ACCEL rows registered under a module and an id. LoadAcceleratorsW
// makes the window layer's table of them once and hands out that handle
// for the life of the process, as a module's tables live with the module
// on Windows (so the caller never destroys it).
#pragma once

#include "platform/window/WinDef.h"
#include "platform/window/WinUser.h"

// Null when the module has no table of that name.
HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name);

namespace lummfc {

// The rows are kept by reference (a library's static table).
void RegisterAcceleratorTable(HINSTANCE module, int id, const ACCEL* rows, int count);
// Table `id` of the current resource module, else of the application's.
HACCEL LoadAcceleratorsFromModules(UINT id);

}  // namespace lummfc
