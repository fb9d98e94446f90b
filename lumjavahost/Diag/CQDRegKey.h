// CQDRegKey: one open key of the registry store, with the few reads and
// writes the applet host needs to find the Java runtime. Every operation
// answers 1 on success and 0 on failure unless its comment says otherwise;
// destroying or closing the holder closes the key.
#pragma once

#include "platform/registry/Registry.h"

#include <cstdint>

class Cy_Variant;

class CQDRegKey {
public:
    CQDRegKey() = default;
    ~CQDRegKey() { Close(); }
    CQDRegKey(const CQDRegKey&) = delete;
    CQDRegKey& operator=(const CQDRegKey&) = delete;

    // A failed open or create leaves no key held. Texts are UTF-8.
    int Open(plat::HKEY root, const char* subKey) { return Open(root, subKey, plat::KEY_ALL_ACCESS); }
    int Open(plat::HKEY root, const char* subKey, uint32_t access);
    int Create(plat::HKEY root, const char* subKey) { return Create(root, subKey, plat::KEY_ALL_ACCESS); }
    int Create(plat::HKEY root, const char* subKey, uint32_t access);

    // A string value, stored with its terminating zero (so "abc" is 8
    // bytes), and a 32-bit number; both flushed.
    int WriteString(const char* name, const char* text);
    int WriteDWord(const char* name, uint32_t value);
    // The out value is 0 first.
    int ReadDWord(const char* name, uint32_t& value);
    // Text values as STRING (cut at their first zero, no expansion), 32-bit
    // numbers as INT32, anything else as a BLOB of its bytes.
    int ReadValue(const char* name, Cy_Variant& value);

    // Needs no open key.
    static int DeleteKey(plat::HKEY root, const char* subKey);
    int DeleteValue(const char* name);
    // The store's result (ERROR_SUCCESS, 0, when closed or none was open);
    // the handle is cleared either way.
    uint32_t Close();

    // Hive files have no counterpart in the store: these always fail.
    int SaveKey(const char* file);
    int RestoreKey(const char* file, uint32_t flags);
    static int LoadKey(plat::HKEY root, const char* subKey, const char* file);

    plat::HKEY GetHandle() const { return m_key; }

private:
    plat::HKEY m_key = nullptr;
};
