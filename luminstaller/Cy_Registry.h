// Cy_Registry: the installer's wrapper around one open key of the registry
// store (platform/registry/Registry.h). Results are 1 for success and 0 for
// failure; texts are UTF-8 here and UTF-16 in the store. The store has one
// view, so no second open with another view is tried.
#pragma once

#include "Cy_Text.h"
#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"

#include <cstdint>
#include <string>
#include <vector>

class Cy_Registry {
public:
    Cy_Registry() = default;
    virtual ~Cy_Registry();
    Cy_Registry(const Cy_Registry&) = delete;
    Cy_Registry& operator=(const Cy_Registry&) = delete;

    int Open(plat::HKEY root, const std::string& path, uint32_t access = plat::KEY_ALL_ACCESS);
    int Create(plat::HKEY root, const std::string& path, uint32_t access = plat::KEY_ALL_ACCESS);
    int Close();
    bool IsOpen() const { return m_key != nullptr; }

    // The supported types (the three text types, binary, the two numbers);
    // the data with two zero bytes after it.
    int Query(const std::string& name, uint32_t& type, std::vector<uint8_t>& data) const;
    // Only the three text types count.
    int GetText(const std::string& name, std::string& out) const;
    // REG_DWORD as stored, REG_DWORD_BIG_ENDIAN with its bytes reversed.
    int GetNumber(const std::string& name, uint32_t& out) const;
    // An existing value of a non-text type is left and the call fails; an
    // expandable or multi-text value keeps its type, anything else is
    // REG_SZ; the data is the text and its terminating zero.
    int SetText(const std::string& name, const std::string& text);
    // An existing value of another type than the two numbers is left and
    // the call fails; a big-endian one keeps its type and byte order.
    int SetNumber(const std::string& name, uint32_t value);
    int DeleteValue(const std::string& name);

    // Deletes the key with all its sub-keys and values: 1 when it is gone
    // afterwards (or was never there).
    static int DeleteTree(plat::HKEY root, const std::string& path);

private:
    plat::HKEY m_key = nullptr;
};
