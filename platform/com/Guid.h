// GUID: the 128-bit identifier of classes, interfaces and type libraries,
// with the braced text form the registry stores ("{xxxxxxxx-xxxx-xxxx-
// xxxx-xxxxxxxxxxxx}"). Shared by the tray's notification record and the
// COM layer, so both can be included together.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

inline bool operator==(const GUID& a, const GUID& b)
{
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline bool operator!=(const GUID& a, const GUID& b)
{
    return !(a == b);
}
inline bool operator<(const GUID& a, const GUID& b)
{
    return std::memcmp(&a, &b, sizeof(GUID)) < 0;
}
