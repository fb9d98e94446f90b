// What both directions of the dataset converters share of the binary form:
// its markers, value tags, column types, summary properties and row types
// with their SSV names, and a bounds-checked big-endian reader.
#pragma once

#include "lumv8base/core/Cy_DoubleBytes.h"

#include <cstddef>
#include <cstdint>

namespace lumrt::binform {

constexpr uint32_t kDatasetMarker = 0xFE01;
constexpr uint32_t kVariableMarker = 0xFE10;
constexpr uint32_t kVersion = 5000;

enum : uint32_t {
    kTagEmpty = 0,
    kTagNull = 1,
    kTagBoolean = 2,
    kTagInt = 3,
    kTagDouble = 4,
    kTagString = 21,
    kTagBlob = 26,
    kTagDecimal = 40,
    kTagDate = 41,
};

constexpr uint32_t kPropText = 0x6000;
constexpr uint32_t kPropKey = 0x7000;
constexpr uint32_t kRowNormal = 1;
constexpr uint32_t kRowInserted = 2;
constexpr uint32_t kRowUpdated = 4;
constexpr uint32_t kRowDeleted = 8;

// The SSV type name of a variable's or constant's tag; null for a tag that
// has none.
inline const char* TagName(uint32_t tag)
{
    switch (tag) {
    case kTagBoolean:
    case kTagInt:
        return "INT";
    case kTagDouble:
        return "FLOAT";
    case kTagString:
        return "STRING";
    case kTagBlob:
        return "BLOB";
    case kTagDecimal:
        return "BIGDECIMAL";
    case kTagDate:
        return "DATETIME";
    default:
        return nullptr;
    }
}

// Column types 1 to 8; null outside.
inline const char* ColumnTypeName(uint32_t type)
{
    static const char* const kNames[] = {"STRING", "INT", "FLOAT", "BIGDECIMAL", "DATE", "TIME", "DATETIME", "BLOB"};
    return type >= 1 && type <= 8 ? kNames[type - 1] : nullptr;
}

// The summary kind in the top four bits; null for none.
inline const char* PropertyName(uint32_t prop)
{
    static const char* const kNames[] = {"COUNT", "SUM", "MAX", "MIN", "AVG", "TEXT", "KEY"};
    const uint32_t kind = (prop & 0xF000) >> 12;
    return kind >= 1 && kind <= 7 ? kNames[kind - 1] : nullptr;
}

inline char16_t RowCharacter(uint32_t type)
{
    switch (type) {
    case kRowInserted:
        return u'i';
    case kRowUpdated:
        return u'u';
    case kRowDeleted:
        return u'd';
    default:
        return u'n';
    }
}

enum Result { kBad = -1, kShort = 0, kDone = 1 };

// Reads forward inside [p, end); a read that does not fit fails and leaves
// the position where it was.
class Reader {
public:
    Reader(const uint8_t* p, const uint8_t* end) : m_p(p), m_end(end) {}

    size_t Left() const { return size_t(m_end - m_p); }
    const uint8_t* Position() const { return m_p; }
    void SetPosition(const uint8_t* p) { m_p = p <= m_end ? p : m_end; }
    void Skip(size_t n) { m_p += n <= Left() ? n : Left(); }
    // The size of the last size field read: 2 or 4.
    int LastFieldSize() const { return m_field; }

    bool Peek(uint32_t& v) const
    {
        if (Left() < 2)
            return false;
        v = uint32_t(m_p[0]) << 8 | m_p[1];
        return true;
    }
    bool Word(uint32_t& v)
    {
        if (!Peek(v))
            return false;
        m_p += 2;
        return true;
    }
    bool Int32(int32_t& v)
    {
        if (Left() < 4)
            return false;
        v = int32_t(uint32_t(m_p[0]) << 24 | uint32_t(m_p[1]) << 16 | uint32_t(m_p[2]) << 8 | m_p[3]);
        m_p += 4;
        return true;
    }
    bool Double(double& v)
    {
        if (Left() < 8)
            return false;
        v = cy_bytetod(m_p);
        m_p += 8;
        return true;
    }
    bool Size(uint32_t& v)
    {
        if (Left() < 2)
            return false;
        if (!(m_p[0] & 0x80)) {
            v = uint32_t(m_p[0]) << 8 | m_p[1];
            m_field = 2;
            m_p += 2;
            return true;
        }
        if (Left() < 4)
            return false;
        v = (uint32_t(m_p[0]) & 0x7F) << 24 | uint32_t(m_p[1]) << 16 | uint32_t(m_p[2]) << 8 | m_p[3];
        m_field = 4;
        m_p += 4;
        return true;
    }
    bool Bytes(uint32_t n, const uint8_t*& bytes)
    {
        if (n > Left())
            return false;
        bytes = m_p;
        m_p += n;
        return true;
    }
    // A size field and the bytes it counts.
    Result SizedBytes(const uint8_t*& bytes, uint32_t& n)
    {
        const uint8_t* start = m_p;
        if (!Size(n) || !Bytes(n, bytes)) {
            m_p = start;
            return kShort;
        }
        return kDone;
    }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
    int m_field = 2;
};

}  // namespace lumrt::binform
