// A stand-in for the ActiveX host control's library in the registration
// tests: DllRegisterServer records that it ran (in the user's class keys,
// under CLSID\{LUM-TEST}) and answers $LUM_TESTCOM_RESULT (0 when unset);
// DllUnregisterServer removes that key again.
#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"

#include <cstdint>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int32_t DllRegisterServer()
{
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(plat::HKEY_CLASSES_ROOT, u"CLSID\\{LUM-TEST}", 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                              nullptr, &key, nullptr) == plat::ERROR_SUCCESS) {
        const uint32_t one = 1;
        plat::RegSetValueExW(key, u"Registered", 0, plat::REG_DWORD, reinterpret_cast<const uint8_t*>(&one), 4);
        plat::RegCloseKey(key);
    }
    const char* result = std::getenv("LUM_TESTCOM_RESULT");
    return result ? int32_t(std::strtol(result, nullptr, 10)) : 0;
}

extern "C" __attribute__((visibility("default"))) int32_t DllUnregisterServer()
{
    return plat::RegDeleteKeyW(plat::HKEY_CLASSES_ROOT, u"CLSID\\{LUM-TEST}") == plat::ERROR_SUCCESS ? 0 : 1;
}
