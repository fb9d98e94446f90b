// One open registry key of the landed store, for the update code and the
// control host (installed locations, control versions). Destroying the
// object flushes and closes the key.
//
// The store has one view, so the fall-back of a failed open to the 64-bit
// view is a second read-only open of the same key.
#pragma once

#include "platform/registry/Registry.h"

#include <cstdint>

namespace lumrt {

class Cy_Registry {
public:
    Cy_Registry() = default;
    virtual ~Cy_Registry();
    Cy_Registry(const Cy_Registry&) = delete;
    Cy_Registry& operator=(const Cy_Registry&) = delete;

    // Opens sub under one of the four roots (classes root, current user,
    // local machine, users); a key that is open is closed first (a failed
    // close ends the call with 0). 1 opened, 0 not.
    int OpenKey(plat::HKEY root, const char16_t* sub, uint32_t access);
    // 1 when nothing was open or the close succeeded.
    int CloseKey();
    // The value's type and size (bytes); with out, a zero-filled copy of
    // size + 2 bytes (so a text always ends) the caller frees with
    // CyMemFree. Types other than 1-5 and 7 give 0.
    int QueryValue(const char16_t* name, uint32_t* type, uint8_t** out, uint32_t* size);
    // As QueryValue for the three text types (1, 2, 7); 0 and no buffer
    // for any other.
    int GetValue(const char16_t* name, uint8_t** out, uint32_t* size);
    // Clears buffer (length units), copies as much of a text value as fits
    // (never more than the value holds) and sets length to the value's
    // byte size; 1, or 0 when the value is missing or not text.
    int GetValueString(const char16_t* name, char16_t* buffer, uint32_t* length);

    plat::HKEY Key() const { return m_key; }

private:
    plat::HKEY m_key = nullptr;
};

}  // namespace lumrt
