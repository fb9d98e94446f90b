// A registry store of the test's own: a fresh configuration folder made the
// user's for the life of the object (the previous one is put back and the
// folder removed after), and the writing of class keys into it, for the
// tests of what the IDE reads from the class registry.
#pragma once

#include "platform/registry/Registry.h"

#include <optional>
#include <string>

class TiRegistryStore {
public:
    TiRegistryStore();
    ~TiRegistryStore();
    TiRegistryStore(const TiRegistryStore&) = delete;
    TiRegistryStore& operator=(const TiRegistryStore&) = delete;

    // Makes the key under HKEY_CLASSES_ROOT with the value as its default
    // (none for an empty value); false when the key cannot be made.
    static bool Write(const std::u16string& path, const std::u16string& value, uint32_t type = plat::REG_SZ);
    // A class entry: its user type (empty: none), whether it implements the
    // control category, and one server key with its value.
    static void WriteClass(const std::u16string& clsid, const std::u16string& userType, bool control,
                           const std::u16string& serverKey, const std::u16string& server,
                           uint32_t type = plat::REG_SZ);

private:
    std::string m_root;
    std::optional<std::string> m_saved;
};
