// Byte buffers: arbitrary binary data in a counted, copy-on-write block,
// with text, byte-order-mark, Base64 and hexadecimal operations.
//
// Files, sockets, shared memory, compression, XML and binary values all pass
// bytes in a Cy_Buffer; copies cost one locked increment.
#pragma once

#include "lumbase/text/Cy_SharedBuffer.h"

#include <cstdint>

class Cy_XString;

// The value (0-63) of a standard Base64 digit; -1 for any other byte.
int CyBase64DigitValue(unsigned char c);

class Cy_Buffer : public Cy_SharedBufferObj {
public:
    Cy_Buffer() = default;
    Cy_Buffer(const unsigned char* data, int length);

    static const Cy_Buffer _CyNullBuffer;

    const unsigned char* GetData() const { return reinterpret_cast<const unsigned char*>(m_pData); }
    int GetLength() const { return GetDataLength(); }
    bool IsEmpty() const { return GetDataLength() == 0; }

    unsigned char GetAt(int pos) const;
    void SetAt(int pos, unsigned char value);

    Cy_Buffer* Set(const unsigned char* data, int length);
    // Adds length bytes (data null: not initialised) at the end / at pos,
    // clamped into the buffer. False, the buffer unchanged, when memory runs
    // out or the length would pass INT32_MAX; nothing to add is success.
    [[nodiscard]] bool Append(const unsigned char* data, int length);
    [[nodiscard]] bool Insert(int pos, const unsigned char* data, int length);
    int Delete(int pos, int count);

    // Appends the text encoded in a code page, with no byte-order mark;
    // false as Append.
    [[nodiscard]] bool AppendStr(const Cy_XString& text, uint32_t codePage);

    // Decodes the bytes as text; 0xFFFFFFFF detects the encoding.
    Cy_XString ToString(uint32_t codePage) const;

    // 65001 (UTF-8 mark), 1200 (UTF-16LE mark) or 0.
    uint32_t CheckBOM() const;
    // Adds, swaps or removes the byte-order mark; never re-encodes. False
    // when memory runs out for the mark (the buffer then has none).
    [[nodiscard]] bool SetBOM(uint32_t codePage);

    Cy_XString EncodeBase64() const;
    Cy_Buffer* DecodeBase64(const char* text, int length);
    Cy_XString EncodeHexString() const;
    Cy_Buffer* DecodeHexString(const char* text, int length);

    // Lengthens by count bytes (not initialised); returns the new length,
    // the old one when memory runs out.
    [[nodiscard]] int Extend(int count);

    static constexpr uint32_t kAutoDetect = 0xFFFFFFFFu;
};
