// CQDRegKey: one open key of the registry store, with the reads and writes
// the IDE's recent lists and browser search and the applet host need.
// Every operation answers 1 on success and 0 on failure unless its comment
// says otherwise; destroying or closing the holder closes the key. Texts
// are UTF-8. Readers open with KEY_READ, so a key this account may not
// write (the machine part) still reads.
#pragma once

#include "platform/registry/Registry.h"

#include <cstdint>
#include <string>

class CQDRegKey {
public:
    CQDRegKey() = default;
    ~CQDRegKey() { Release(); }
    CQDRegKey(const CQDRegKey&) = delete;
    CQDRegKey& operator=(const CQDRegKey&) = delete;

    // A failed open or create leaves no key held.
    int Open(plat::HKEY root, const char* subKey) { return Open(root, subKey, plat::KEY_ALL_ACCESS); }
    int Open(plat::HKEY root, const char* subKey, uint32_t access);
    int Create(plat::HKEY root, const char* subKey) { return Create(root, subKey, plat::KEY_ALL_ACCESS); }
    int Create(plat::HKEY root, const char* subKey, uint32_t access);

    // A string value, stored with its terminating zero (so "abc" is 8
    // bytes), and a 32-bit number; both flushed.
    int WriteString(const char* name, const char* text);
    int WriteDWord(const char* name, uint32_t value);
    // The string value; with flush, the key is flushed after a write that
    // succeeded.
    int SetString(const char* name, const char* text, int flush);
    // The out value is 0 first.
    int ReadDWord(const char* name, uint32_t& value);
    // A text value read whole (cut at its first zero, no expansion); the
    // out text is emptied on failure.
    int QueryString(const char* name, std::string& text);
    // The value's raw form: its type and bytes.
    int QueryRaw(const char* name, uint32_t& type, std::string& bytes);
    // The name of the value at index (UTF-8, at most size - 1 bytes and a
    // zero); 0 past the last value or when the name does not fit.
    int EnumValueName(uint32_t index, char* name, uint32_t size);

    // Need no open key. DeleteKey deletes a key without sub-keys;
    // DeleteSubKey the key with everything below it.
    static int DeleteKey(plat::HKEY root, const char* subKey);
    static int DeleteSubKey(plat::HKEY root, const char* subKey);
    int DeleteValue(const char* name);
    // The store's result (ERROR_SUCCESS, 0, when closed or none was open);
    // the handle is cleared either way.
    uint32_t Close();
    // The holder's last step (its destructor's, also when an exception
    // leaves its scope): the key closed whether or not one is held, the
    // result dropped; afterwards no key is held.
    void Release() { (void)Close(); }

    // Hive files have no counterpart in the store: these always fail.
    int SaveKey(const char* file);
    int RestoreKey(const char* file, uint32_t flags);
    static int LoadKey(plat::HKEY root, const char* subKey, const char* file);

    plat::HKEY GetHandle() const { return m_key; }

private:
    plat::HKEY m_key = nullptr;
};
