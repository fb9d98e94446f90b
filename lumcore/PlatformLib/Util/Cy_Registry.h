// Cy_Registry: one open registry key, with typed reads and writes of its
// values, engine values for scripts and the joined text of its string
// values. The update code, the control version checks, the automation
// look-ups and the browser's user-agent additions all reach the registry
// through it.
//
// Every operation answers 1 on success and 0 on failure, and a failure
// leaves its error number for GetLastError. Texts are UTF-16; only GetValue
// and GetAllValue give engine values. Blocks handed out through a
// pointer-to-pointer come from CyMemAlloc with two zero bytes past the
// value, and the caller frees them with CyMemFree.
#pragma once

#include "platform/registry/Registry.h"

#include <cstdint>

class Cy_Variant;

class Cy_Registry {
public:
    // The predefined keys; their values are the system's predefined
    // handles, so a handle value may also be passed in this form.
    enum ERootKey : uint32_t {
        ClassesRoot = 0x80000000u,
        CurrentUser = 0x80000001u,
        LocalMachine = 0x80000002u,
        Users = 0x80000003u,
    };

    // A length for SetValueString meaning "up to the terminator".
    static constexpr uint32_t kWholeText = 0xFFFFFFFFu;

    Cy_Registry() = default;
    virtual ~Cy_Registry();
    Cy_Registry(const Cy_Registry&) = delete;
    Cy_Registry& operator=(const Cy_Registry&) = delete;

    // Each open or create first closes the key held (when that fails,
    // nothing is opened and 0 comes back); a failure leaves no key open.
    int OpenKey(ERootKey root, const char16_t* subKey, uint32_t access);
    int OpenKey(plat::HKEY parent, const char16_t* subKey, uint32_t access);
    // The sub-key under the given parent, as OpenKey.
    int OpenSubKey(plat::HKEY parent, const char16_t* subKey, uint32_t access);
    // Creates (or opens) the sub-key under one of the four predefined keys;
    // any other root gives 0 with ERROR_FILE_NOT_FOUND.
    int CreateKey(ERootKey root, const char16_t* subKey, uint32_t access);
    // A null parent gives 0.
    int CreateKey(plat::HKEY parent, const char16_t* subKey, uint32_t access);
    // Flushes and closes the key; 1 when none was open.
    int CloseKey();
    // The open key, for a caller that opens beneath it; null when none.
    plat::HKEY GetKey() const { return m_key; }

    // A string, expandable string or string-list value. size receives its
    // size in bytes. A value of another type frees the block and nulls the
    // pointer.
    int GetValueString(const char16_t* name, char16_t** out, uint32_t& size);
    // The same into a caller's buffer of size characters: the buffer is
    // cleared, at most size - 1 characters are copied so that a terminator
    // always stays inside it, and size receives the value's size in bytes
    // (a longer value is cut, which that size tells the caller).
    int GetValueString(const char16_t* name, char16_t* buffer, uint32_t& size);
    // A 32-bit number, big-endian ones turned to the machine's order; out
    // is left alone for another type.
    int GetValueDWORD(const char16_t* name, uint32_t& out);
    int GetValueBinary(const char16_t* name, unsigned char** out, uint32_t& size);
    // At most size bytes are copied; size receives the value's size.
    int GetValueBinary(const char16_t* name, unsigned char* buffer, uint32_t& size);

    // Each setter keeps the type of a value of its kind that is already
    // there and refuses (0, the value untouched) one of another kind.
    // length counts characters (kWholeText: up to the terminator); the text
    // is written without its terminator, a null text as an empty value.
    int SetValueString(const char16_t* name, const char16_t* text, uint32_t length);
    // Under the big-endian type the number is stored big-endian.
    int SetValueDWORD(const char16_t* name, uint32_t value);
    int SetValueBinary(const char16_t* name, const unsigned char* data, uint32_t size);

    // Any value as an engine value: a string for the two string types, a
    // number for a 32-bit number, the exact bytes as a binary block for
    // every other type.
    int GetValue(const char16_t* name, Cy_Variant& out);
    // The key's string values joined as "name=text; " ("; " left off after
    // the key's last value, a name holding "=" added alone with " "), into
    // out as a string.
    int GetAllValue(Cy_Variant& out);

    // The thread's last error number.
    uint32_t GetLastError() const;

private:
    // Asks a value's type and size and, when data is wanted, reads it into
    // a zeroed block of its size plus two bytes. Values of a type outside
    // the six this class knows count as absent.
    int QueryValue(const char16_t* name, uint32_t& type, uint32_t& size, unsigned char** data);
    // QueryValue into a block, kept only when accepts takes the value's
    // type; otherwise the block is freed and the answer is 0.
    int QueryValueOf(const char16_t* name, bool (*accepts)(uint32_t), uint32_t& type, uint32_t& size,
                     unsigned char** block);
    // The type of the value there: 1 with type set, 0 when there is none
    // (or no key is open), -1 when the query failed otherwise.
    int StoredType(const char16_t* name, uint32_t& type);
    int Write(const char16_t* name, uint32_t type, const unsigned char* data, uint32_t size);
    // A registry call's result: 1, or 0 with the error kept as the last
    // error.
    static int Succeeded(uint32_t result);

    plat::HKEY m_key = nullptr;
};
