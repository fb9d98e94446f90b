// Result codes shared by the object model: 0 or positive is success,
// negative is failure. Engine codes have the top bit set; the small negative
// codes are the member-access answers.
#pragma once

#include <cstdint>

enum : int32_t {
    CY_OK = 0,
    CY_NOT_FOUND = -1,         // not found, refused, or no such child
    CY_NO_VARIABLE = -2,       // no such variable, access denied
    CY_NO_MEMBER = -5,         // no such member
};

constexpr int32_t CyEngineCode(uint32_t code)
{
    return static_cast<int32_t>(code);
}

inline constexpr int32_t CY_E_DATATYPE_MISMATCH = CyEngineCode(0x85000001u);
inline constexpr int32_t CY_E_INTERNAL = CyEngineCode(0x85000002u);
inline constexpr int32_t CY_E_INVALID_ASSIGNMENT = CyEngineCode(0x85000107u);
inline constexpr int32_t CY_E_NEGATIVE_ARRAY_LENGTH = CyEngineCode(0x8500010Cu);
inline constexpr int32_t CY_E_READONLY_PROPERTY = CyEngineCode(0x85000114u);
inline constexpr int32_t CY_E_WRITEONLY_PROPERTY = CyEngineCode(0x85000115u);
inline constexpr int32_t CY_E_MORE_ARGUMENTS = CyEngineCode(0x8500012Bu);
// A syntax error in script text; the object model answers it for a
// malformed property path too.
inline constexpr int32_t CY_E_SCRIPT_SYNTAX = CyEngineCode(0x85000006u);
