// The binary form of a value (Cy_Variant::Save / Load), as stored in
// variable lists and the dataset library's binary rows. Big-endian:
//
//   [tag:u16] payload by tag:
//     BOOLEAN  u16 (0 or 1)
//     INT32    i32
//     DOUBLE   binary64 (NaN and infinities are saved as a bare EMPTY tag)
//     STRING, BLOB, DECIMAL (its text)
//              u16 length, or u32 length | 0x80000000 from 32768 bytes up,
//              then the bytes
//     DATE     binary64 milliseconds
//     EMPTY, NULL, OBJECT, ARRAY, OBJPROP, OBJMETHOD: nothing
//
// Load reads ARRAY, OBJPROP, OBJMETHOD and BYREF tags as EMPTY, so a list
// that holds one loads on past it; a tag whose high byte is set is refused.
#include "lumbase/value/Cy_Variant.h"

#include "lumbase/core/Cy_BigEndian.h"
#include "lumbase/text/Cy_Dtoa.h"
#include "value/Cy_VariantTypes_p.h"

#include <cmath>
#include <cstring>

namespace {

using lum::GetU16;
using lum::GetU32;
using lum::PutU16;
using lum::PutU32;

constexpr int kShortLengthLimit = 0x7FFF;

// Appends bytes to out; false when out cannot grow.
bool Append(Cy_Buffer& out, const unsigned char* bytes, int length)
{
    return out.Append(bytes, length);
}

bool AppendTag(Cy_Buffer& out, uint8_t tag)
{
    unsigned char bytes[2];
    PutU16(bytes, tag);
    return Append(out, bytes, 2);
}

bool AppendLengthAndBytes(Cy_Buffer& out, uint8_t tag, const char* bytes, int length)
{
    unsigned char header[6];
    PutU16(header, tag);
    int headerSize = 4;
    if (length <= kShortLengthLimit) {
        PutU16(header + 2, uint32_t(length));
    } else {
        PutU32(header + 2, uint32_t(length) | 0x80000000u);
        headerSize = 6;
    }
    const int before = out.GetLength();
    if (!Append(out, header, headerSize) || !Append(out, reinterpret_cast<const unsigned char*>(bytes), length)) {
        out.Delete(before, out.GetLength() - before);
        return false;
    }
    return true;
}

bool AppendDouble(Cy_Buffer& out, uint8_t tag, double value)
{
    unsigned char bytes[10];
    PutU16(bytes, tag);
    cy_dtobyte(value, reinterpret_cast<char*>(bytes + 2));
    return Append(out, bytes, 10);
}

}  // namespace

int Cy_Variant::Save(Cy_Buffer& out) const
{
    const Cy_Variant& v = Deref();
    bool ok = true;
    switch (v.m_tag) {
    case CY_VT_BOOLEAN: {
        unsigned char bytes[4];
        PutU16(bytes, CY_VT_BOOLEAN);
        PutU16(bytes + 2, v.m_payload.i != 0 ? 1 : 0);  // true is 1, whatever was stored
        ok = Append(out, bytes, 4);
        break;
    }
    case CY_VT_INT32: {
        unsigned char bytes[6];
        PutU16(bytes, CY_VT_INT32);
        PutU32(bytes + 2, uint32_t(v.m_payload.i));
        ok = Append(out, bytes, 6);
        break;
    }
    case CY_VT_DOUBLE:
        ok = std::isfinite(v.m_payload.d) ? AppendDouble(out, CY_VT_DOUBLE, v.m_payload.d) : AppendTag(out, CY_VT_EMPTY);
        break;
    case CY_VT_STRING:
    case CY_VT_BLOB: {
        const char* data = v.m_payload.data;
        const int length = data ? Cy_SharedBuffer::FromData(data)->length : 0;
        ok = AppendLengthAndBytes(out, v.m_tag, data, length);
        break;
    }
    case CY_VT_DECIMAL: {
        const Cy_Decimal* decimal = v.GetDecimalRaw();
        if (!decimal || !CyDecimalIsFinite(decimal)) {
            ok = AppendTag(out, CY_VT_EMPTY);
            break;
        }
        const Cy_XString text = CyDecimalText(decimal);
        ok = text.GetLength() <= kShortLengthLimit &&
             AppendLengthAndBytes(out, CY_VT_DECIMAL, text.GetString(), text.GetLength());
        break;
    }
    case CY_VT_DATE: {
        const Cy_DateTime* dateTime = v.GetDateTimeRaw();
        ok = AppendDouble(out, CY_VT_DATE, dateTime ? CyDateTimeMs(dateTime) : 0.0);
        break;
    }
    case CY_VT_EMPTY:
    case CY_VT_NULL:
    case CY_VT_OBJECT:
    case CY_VT_ARRAY:
    case CY_VT_OBJPROP:
    case CY_VT_OBJMETHOD:
        ok = AppendTag(out, v.m_tag);
        break;
    default:
        ok = AppendTag(out, CY_VT_EMPTY);
        break;
    }
    return ok ? out.GetLength() : -1;
}

int Cy_Variant::Load(const unsigned char* data, int length)
{
    if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
        Clear();
    SetScalar(CY_VT_EMPTY, 0);
    m_varAttrib = 0;
    if (!data || length < 2)
        return -1;
    // Every tag fits in the low byte; one with a high byte is none of them.
    const uint32_t wideTag = GetU16(data);
    if (wideTag > 0xFF)
        return -1;
    const uint8_t tag = uint8_t(wideTag);
    switch (tag) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
        m_tag = tag;
        return 2;
    case CY_VT_OBJECT:
        m_tag = CY_VT_OBJECT;  // with no object
        return 2;
    case CY_VT_BYREF:
    case CY_VT_ARRAY:
    case CY_VT_OBJPROP:
    case CY_VT_OBJMETHOD:
        return 2;  // saved as bare tags: nothing to restore
    case CY_VT_BOOLEAN:
        if (length < 4)
            return -1;
        SetScalar(CY_VT_BOOLEAN, int32_t(GetU16(data + 2)));
        return 4;
    case CY_VT_INT32:
        if (length < 6)
            return -1;
        SetScalar(CY_VT_INT32, int32_t(GetU32(data + 2)));
        return 6;
    case CY_VT_DOUBLE: {
        if (length < 10)
            return -1;
        const double value = cy_bytetod(reinterpret_cast<const char*>(data + 2));
        if (std::isfinite(value)) {
            m_tag = CY_VT_DOUBLE;
            m_payload.d = value;
        }
        return 10;
    }
    case CY_VT_STRING:
    case CY_VT_BLOB:
    case CY_VT_DECIMAL: {
        int field = 0;
        const int64_t size = lum::ReadLengthField(data + 2, length - 2, field);
        const int header = 2 + field;
        if (size < 0 || header + size > length)
            return -1;
        const char* bytes = reinterpret_cast<const char*>(data + header);
        if (tag == CY_VT_DECIMAL) {
            if (size > 0)
                if (Cy_Object* decimal = CyNewDecimalFromText(bytes, int(size)))
                    ReplaceWithObject(CY_VT_DECIMAL, decimal, false);
        } else if (tag == CY_VT_STRING) {
            SetStrValue(size ? bytes : "", int(size));
        } else {
            SetBinary(reinterpret_cast<const unsigned char*>(bytes), int(size));
        }
        if (size > 0 && m_payload.bits == 0) {
            SetScalar(CY_VT_EMPTY, 0);  // out of memory: report it, hold nothing
            return -1;
        }
        return int(header + size);
    }
    case CY_VT_DATE: {
        if (length < 10)
            return -1;
        if (Cy_Object* dateTime = CyNewDateTimeFromMs(cy_bytetod(reinterpret_cast<const char*>(data + 2))))
            ReplaceWithObject(CY_VT_DATE, dateTime, false);
        else
            return -1;
        return 10;
    }
    default:
        return -1;
    }
}
