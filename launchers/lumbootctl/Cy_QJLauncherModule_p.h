// What the launcher control's files share with its module: the count of
// live objects and server locks that DllCanUnloadNow reads, the type
// library the control describes itself with, and the module's own path.
#pragma once

#include "platform/com/TypeInfo.h"

#include <string>

namespace cy_ax {

__attribute__((visibility("hidden"))) void ModuleLock();
__attribute__((visibility("hidden"))) void ModuleUnlock();
__attribute__((visibility("hidden"))) long ModuleLockCount();

// The table of "LumetraLauncherAXLib", and the type information of one of
// its types (a new reference), registered in the process on first use.
__attribute__((visibility("hidden"))) const ComTypeLibTable& LauncherTypeLibTable();
__attribute__((visibility("hidden"))) HRESULT LauncherTypeInfo(REFGUID guid, ITypeInfo** info);

// The full path of this library's file.
__attribute__((visibility("hidden"))) std::string ModulePath();

}  // namespace cy_ax
