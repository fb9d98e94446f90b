// Walking engine text (UTF-8 with each UTF-16 unit of a surrogate pair as
// its own 3-byte sequence) character by character for drawing, measuring
// and line breaking. A character takes the bytes its lead byte announces,
// but never more than the text has left: a character cut short by the end
// of the text is taken short and read as '?'.
#pragma once

#include <algorithm>
#include <cstdint>

// Bytes of the character at text[pos], pos < length.
inline int32_t Cy_VGCharBytes(const char* text, int32_t pos, int32_t length)
{
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    const int32_t announced = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : 3;
    return std::min(announced, length - pos);
}

// The UTF-16 unit of a character of the given byte count.
inline uint32_t Cy_VGDecodeUnit(const char* p, int32_t bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    const unsigned char lead = b[0];
    const int32_t announced = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : 3;
    if (bytes < announced)
        return '?';
    if (announced == 1)
        return lead;
    if (announced == 2)
        return ((lead & 0x1Fu) << 6) | (b[1] & 0x3Fu);
    return ((lead & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
}

// One character for drawing: a UTF-16 unit, or a surrogate pair packed as
// (lead << 16) | trail, and the bytes it takes.
struct Cy_VGTextChar {
    uint32_t code = 0;
    int32_t bytes = 0;
};

inline Cy_VGTextChar Cy_VGNextChar(const char* text, int32_t pos, int32_t length)
{
    Cy_VGTextChar c;
    c.bytes = Cy_VGCharBytes(text, pos, length);
    c.code = Cy_VGDecodeUnit(text + pos, c.bytes);
    if (c.code >= 0xD800 && c.code <= 0xDBFF && pos + c.bytes < length) {
        const int32_t next = Cy_VGCharBytes(text, pos + c.bytes, length);
        const uint32_t trail = Cy_VGDecodeUnit(text + pos + c.bytes, next);
        if (trail >= 0xDC00 && trail <= 0xDFFF) {
            c.code = (c.code << 16) | trail;
            c.bytes += next;
        }
    }
    return c;
}
