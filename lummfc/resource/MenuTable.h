// Menu tables as code: the window layer's MENUTABLEROW rows (WinMenu.h),
// registered under a module and an id both with the window layer (so
// LoadMenuW finds them) and with the framework's registry (so
// AfxFindResourceHandle finds the module that holds them).
#pragma once

#include "platform/window/WinDef.h"
#include "platform/window/WinMenu.h"

namespace lummfc {

// The rows are kept by reference (a library's static table).
void RegisterMenuTable(HINSTANCE module, int id, const MENUTABLEROW* rows, int count);
// A new menu of table `id` of the current resource module, else of the
// application's; the caller owns it (DestroyMenu). Null when neither has it.
HMENU LoadMenuFromModules(UINT id);

}  // namespace lummfc
