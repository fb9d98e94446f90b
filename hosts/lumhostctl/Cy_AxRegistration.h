// The control's class and type-library registration, as the server's
// registration script states it and the system's type-library
// registration writes it: the two ProgIDs, the class key with its server,
// threading model, status bits, type library and version, and the keys of
// the library and its two interfaces.
//
// The script, under the classes root:
//
//   LumetraAX.LumetraAXCtrl14.1.1 = "LumetraAXCtrl14 Class"   CLSID = {class}
//   LumetraAX.LumetraAXCtrl14.1   = "LumetraAXCtrl14 Class"   CurVer = LumetraAX.LumetraAXCtrl14.1.1
//   NoRemove CLSID
//     ForceRemove {class} = "LumetraAXCtrl14 Class"
//       ProgID, VersionIndependentProgID, ForceRemove Programmable,
//       InprocServer32 = <module path> (ThreadingModel = Apartment),
//       ForceRemove Control, ForceRemove ToolboxBitmap32 = "<module path>, 106",
//       MiscStatus = "0" with 1 = "131473", TypeLib = {library}, Version = "1.0"
//
// A ForceRemove key is removed with everything under it before it is
// written again; unregistering removes every key of the script but the
// NoRemove ones, which keep what other classes put there.
#pragma once

#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"

#include <cstdint>
#include <string>

namespace lumrt {

// Where the classes go: the classes root itself, or, per user,
// HKEY_CURRENT_USER\Software\Classes.
struct Cy_AxRegistryRoot {
    plat::HKEY key = plat::HKEY_CLASSES_ROOT;
    std::u16string prefix;  // empty, or a path ending in "\"

    static Cy_AxRegistryRoot Machine() { return {}; }
    static Cy_AxRegistryRoot PerUser() { return {plat::HKEY_CURRENT_USER, u"Software\\Classes\\"}; }
};

// Writes the script's keys with modulePath as the server: 0 (S_OK), or
// an error result (SELFREG_E_CLASS) when a key cannot be written, after
// which what was written is removed again.
int32_t CyAxRegisterClass(const Cy_AxRegistryRoot& root, const std::u16string& modulePath);
// Removes the script's keys; 0 also when they were not there.
int32_t CyAxUnregisterClass(const Cy_AxRegistryRoot& root);
// The type library's keys: TypeLib\{library}\1.0 with its name, the
// module as its 32-bit file, FLAGS and HELPDIR, and the Interface keys of
// the dual interface and the event interface. SELFREG_E_TYPELIB when one
// cannot be written.
int32_t CyAxRegisterTypeLib(const Cy_AxRegistryRoot& root, const std::u16string& modulePath);
int32_t CyAxUnregisterTypeLib(const Cy_AxRegistryRoot& root);

inline constexpr int32_t SELFREG_E_TYPELIB = int32_t(0x80040200u);
inline constexpr int32_t SELFREG_E_CLASS = int32_t(0x80040201u);

}  // namespace lumrt
