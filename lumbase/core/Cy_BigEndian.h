// Big-endian reads and writes of the stored binary forms (private).
#pragma once

#include <cstdint>

namespace lum {

inline void PutU16(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

inline void PutU32(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

inline uint32_t GetU16(const unsigned char* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}

inline uint32_t GetU32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A length field of the stored forms at p, available bytes there: 2 bytes,
// or 4 bytes when the top bit of the first is set (that bit not counted).
// The field's own size goes to fieldSize; -1 when the field is cut off.
inline int64_t ReadLengthField(const unsigned char* p, int available, int& fieldSize)
{
    if (available < 2)
        return -1;
    if (p[0] & 0x80) {
        if (available < 4)
            return -1;
        fieldSize = 4;
        return GetU32(p) & 0x7FFFFFFFu;
    }
    fieldSize = 2;
    return GetU16(p);
}

}  // namespace lum
