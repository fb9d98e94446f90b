// Cy_Registry: the launchers' reader of one key of the registry store
// (platform/registry/Registry.h), for the engine's uninstall entry. Texts
// are UTF-8 here and UTF-16 in the store.
//
// The class is the library's own and stays out of its exported symbols:
// the engine library and the installer each have a registry class of this
// name, and a process may load them beside this one.
#pragma once

#include "platform/registry/Registry.h"

#include <cstdint>
#include <string>

class __attribute__((visibility("hidden"))) Cy_Registry {
public:
    Cy_Registry() = default;
    ~Cy_Registry() { (void)CloseKey(); }
    Cy_Registry(const Cy_Registry&) = delete;
    Cy_Registry& operator=(const Cy_Registry&) = delete;

    // Closes a key still open (false when that fails), then opens subKey
    // below root with the access mask: 1 or 0.
    int OpenKey(plat::HKEY root, const std::string& subKey, uint32_t access);
    // Non-zero with the whole value when it exists and is REG_SZ,
    // REG_EXPAND_SZ or REG_MULTI_SZ (up to its first zero unit); other
    // types give 0.
    int GetValueString(const std::string& name, std::string& out) const;
    // Flushes and closes the key; true when nothing was open or it closed.
    bool CloseKey();

private:
    plat::HKEY m_key = nullptr;
};
