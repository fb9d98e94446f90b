// The binary form of a named variable list, shared with the dataset and
// transaction formats. Big-endian:
//
//   [header, optional]  FE 10  [record type:u16]  [body length]
//                       body length: u16, or u32 | 0x80000000 above 0x7FFF
//   body                [count:u16] then per variable:
//                       [name length:u16][name bytes][value]  (value in the
//                       value binary form; an empty name has no value)
//
// Counts and name lengths that do not fit their 16 bits are refused rather
// than cut.
#include "lumbase/value/Cy_VariantArray.h"

#include "lumbase/core/Cy_BigEndian.h"

#include <cstring>

namespace {

using lum::GetU16;
using lum::GetU32;
using lum::PutU16;
using lum::PutU32;

constexpr unsigned kMarker = 0xFE10;

bool AppendU16(Cy_Buffer& out, uint32_t v)
{
    unsigned char bytes[2];
    PutU16(bytes, v);
    return out.Append(bytes, 2);
}

bool WriteBody(const Cy_VariableArrayBase& list, Cy_Buffer& body)
{
    const int count = list.GetCount();
    if (count > 0xFFFF || !AppendU16(body, uint32_t(count)))
        return false;
    for (int i = 0; i < count; ++i) {
        const Cy_Variable& variable = list.GetAt(i);
        const int nameLength = variable.name.GetLength();
        if (nameLength > 0xFFFF || !AppendU16(body, uint32_t(nameLength)))
            return false;
        if (nameLength == 0)
            continue;
        if (!body.Append(reinterpret_cast<const unsigned char*>(variable.name.GetString()), nameLength) ||
            variable.value.Save(body) < 0)
            return false;
    }
    return true;
}

}  // namespace

int Cy_VariableArrayBase::Save(Cy_Buffer& out, int withHeader, int recordType) const
{
    Cy_Buffer body;
    if (!WriteBody(*this, body))
        return -1;
    const int before = out.GetLength();
    bool stored = true;
    if (withHeader) {
        unsigned char header[8];
        PutU16(header, kMarker);
        PutU16(header + 2, uint32_t(recordType) & 0xFFFF);
        int headerSize = 6;
        const uint32_t bodyLength = uint32_t(body.GetLength());
        if (bodyLength <= 0x7FFF) {
            PutU16(header + 4, bodyLength);
        } else {
            header[4] = uint8_t((bodyLength >> 24) | 0x80);
            header[5] = uint8_t(bodyLength >> 16);
            header[6] = uint8_t(bodyLength >> 8);
            header[7] = uint8_t(bodyLength);
            headerSize = 8;
        }
        stored = out.Append(header, headerSize);
    }
    if (!stored || !out.Append(body.GetData(), body.GetLength())) {
        out.Delete(before, out.GetLength() - before);
        return -1;
    }
    return out.GetLength();
}

int Cy_VariableArrayBase::Load(const unsigned char* bytes, int length, int withHeader)
{
    RemoveAll();
    if (!bytes || length <= 0)
        return 0;
    int offset = 0, end = length;
    if (withHeader) {
        // A missing or foreign header, or a body the input does not cover,
        // is a failure: nothing was read.
        if (length < 6 || GetU16(bytes) != kMarker)
            return -1;
        int field = 0;
        const int64_t bodyLength = lum::ReadLengthField(bytes + 4, length - 4, field);
        offset = 4 + field;
        if (bodyLength < 0 || offset + bodyLength > length)
            return -1;
        end = int(offset + bodyLength);
    }
    if (end - offset < 2)
        return -1;
    const int count = int(GetU16(bytes + offset));
    offset += 2;
    for (int i = 0; i < count; ++i) {
        if (end - offset < 2)
            return -1;
        const int nameLength = int(GetU16(bytes + offset));
        offset += 2;
        if (nameLength == 0)
            continue;
        if (nameLength > end - offset)
            return -1;
        const char* nameBytes = reinterpret_cast<const char*>(bytes + offset);
        // A name holding a zero byte cannot name a variable: its entry is
        // read past and dropped.
        const bool validName = std::memchr(nameBytes, 0, size_t(nameLength)) == nullptr;
        const Cy_XString name(nameBytes, nameLength);
        offset += nameLength;
        Cy_Variant value;
        const int used = value.Load(bytes + offset, end - offset);
        if (used < 0)
            return used;
        offset += used;
        // The first of a repeated name wins (-1); -2 is memory running out.
        if (validName && Add(name.GetString(), value) == -2)
            return -1;
    }
    return offset;
}
