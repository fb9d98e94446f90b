// The in-process class registry behind CoCreateInstance, CoGetClassObject
// and CLSIDFromProgID.
//
// Only classes registered here, by code of this process, can be made. A
// registration also writes what the system's registry would hold, so code
// that reads the registry finds the class as it expects:
//   HKEY_CLASSES_ROOT\CLSID\{…}\InprocServer32   (default) "inproc:<type library>"
//   HKEY_CLASSES_ROOT\CLSID\{…}\ProgID            (default) the ProgID
//   HKEY_CLASSES_ROOT\<ProgID>\CLSID              (default) "{…}"
// The server value names a type library registered with
// RegisterInprocTypeLib, never a file; a registration may give it a file
// version, which the version calls (Version.h) answer for that text. Whatever a registry value says, a
// class not registered in this process is REGDB_E_CLASSNOTREG: nothing is
// ever loaded from a path the registry names. The servers that ship beside
// this library (servers/: "Excel.Application") are known by their class
// ids and ProgIDs; the first request for one loads its plug-in from the
// module folder, whose entry registers it.
#pragma once

#include "platform/com/ComBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Makes a new object of the class and asks it for iid.
using ComClassFactoryFunc = std::function<HRESULT(REFIID iid, void** object)>;

enum : DWORD {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
    CLSCTX_REMOTE_SERVER = 0x10,
    CLSCTX_ALL = 0x17,
};

// A file version as version resources hold it: four 16-bit parts, most
// significant first (2,1,0,7 reads "2.1.0.7").
struct ComFileVersion {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t build = 0;
    uint16_t revision = 0;
    bool operator==(const ComFileVersion&) const = default;
};

// progId and typeLibName may be null or empty (then nothing of theirs is
// written). A second registration of a class id replaces the first. The
// registry writes are best effort: a store that cannot be written leaves
// the class registered in the process. With a version, the class's server
// text answers it as its file version while the class stays registered.
HRESULT CoRegisterInprocClass(REFCLSID clsid, LPCOLESTR progId, ComClassFactoryFunc factory, LPCOLESTR typeLibName,
                              std::optional<ComFileVersion> version = std::nullopt);
// The server text of a registered class, as its InprocServer32 key holds
// it ("inproc:<type library>"); REGDB_E_CLASSNOTREG (text emptied) for a
// class not registered in this process, E_POINTER for a null out pointer.
HRESULT CoGetInprocServerName(REFCLSID clsid, std::u16string* server);
// Forgets the class (the registry keys stay, as an uninstalled server's
// do); REGDB_E_CLASSNOTREG when it was not registered.
HRESULT CoRevokeInprocClass(REFCLSID clsid);
// A number that moves on whenever a class or a type library is registered
// or revoked: what was read from the registrations while it had one value
// is still what they say as long as it keeps that value.
uint64_t CoInprocRegistrationGeneration();

// Aggregation is not offered (CLASS_E_NOAGGREGATION); a context without
// CLSCTX_INPROC_SERVER is REGDB_E_CLASSNOTREG.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
// The class object: IClassFactory (or IUnknown) of the registration.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID iid, void** object);
// A registered ProgID first, then HKEY_CLASSES_ROOT\<ProgID>\CLSID and
// HKEY_CURRENT_USER\SoftWare\Classes\<ProgID>\CLSID; CO_E_CLASSSTRING
// when none names a class id.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
