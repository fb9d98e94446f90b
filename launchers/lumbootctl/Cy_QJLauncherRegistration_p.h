// The launcher control's registration: its class key under
// HKEY_CLASSES_ROOT\CLSID with the server, control and type-library
// values, its type library and its interfaces, and their removal.
#pragma once

#include "platform/com/ComBase.h"

#include <string>

namespace cy_ax {

// modulePath: the server's file, as InprocServer32 and ToolboxBitmap32
// name it. S_OK, or 0x80070000 | the store's error when a key cannot be
// written.
__attribute__((visibility("hidden"))) HRESULT RegisterLauncher(const std::string& modulePath);
// Removes the class key (the CLSID key stays), the type library's and the
// interfaces' keys. S_OK also when they were not there.
__attribute__((visibility("hidden"))) HRESULT UnregisterLauncher();

}  // namespace cy_ax
