// The packed cell codec of the store's records.
//
// Cell tags:
//
//   0-4        EMPTY, NULL, BOOLEAN, INT32, DOUBLE: the payload word as is
//   0x10       a text longer than 8 bytes (or an empty block): a Cy_XString
//   0x11       bytes: a Cy_Buffer
//   0x12       a decimal object: a Cy_DecimalPtr
//   0x13       a decimal of up to 3 groups in the word (layout below)
//   0x20-0x21  a date object of any kind (a Cy_DateTimePtr); 0x21 carries
//              the date mark
//   0x24-0x26  a date of kind 0-2 whose milliseconds are the word's double;
//   0x28-0x2A  the same with the date mark
//   0x80-0x88  a text of 0-8 bytes in the word (0: the null text)
//
// The date mark is the attribute byte CY_VT_DATE that the value setters of
// dates leave; a date stored by a direct copy has none, and reads back the
// same.
#include "Cy_RecordCells_p.h"

#include "lumbase/text/Cy_SharedBuffer.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"

#include <cmath>
#include <cstring>
#include <new>

namespace lumdata {

namespace {

enum : uint8_t {
    kCellText = 0x10,
    kCellBlob = 0x11,
    kCellDecimal = 0x12,
    kCellDecimalInline = 0x13,
    kCellDate = 0x20,
    kCellDateMarked = 0x21,
    kCellDateInline = 0x24,
    kCellDateInlineMarked = 0x28,
    kCellShortText = 0x80,
};

constexpr int kShortTextMax = 8;

static_assert(sizeof(Cy_XString) == sizeof(uint64_t) && sizeof(Cy_Buffer) == sizeof(uint64_t) &&
                  sizeof(Cy_DecimalPtr) == sizeof(uint64_t) && sizeof(Cy_DateTimePtr) == sizeof(uint64_t),
              "held cells keep their handle in the payload word");

template <class T>
T& Held(uint64_t& word)
{
    return *std::launder(reinterpret_cast<T*>(&word));
}

template <class T>
const T& Held(const uint64_t& word)
{
    return *std::launder(reinterpret_cast<const T*>(&word));
}

uint64_t WordOf(const Cy_Variant& v)
{
    const double raw = v.GetDoubleRaw();
    uint64_t word;
    std::memcpy(&word, &raw, sizeof word);
    return word;
}

// Decimal word: groups 0-2 in 14 bits each from bit 0, the group count in
// bits 42-43, sign + 1 in bits 44-45, the weight (16 bits) from bit 46.
bool PackDecimal(const _CYDECIMAL& d, uint64_t& word)
{
    if (d.special != 0 || d.count < 0 || d.count > 3 || d.sign < -1 || d.sign > 1)
        return false;
    for (int i = 0; i < 8; ++i) {
        const int16_t g = d.groups[i];
        if (i >= d.count ? g != 0 : (g < 0 || g > 9999))
            return false;
    }
    word = uint64_t(uint16_t(d.groups[0])) | uint64_t(uint16_t(d.groups[1])) << 14 |
           uint64_t(uint16_t(d.groups[2])) << 28 | uint64_t(d.count) << 42 | uint64_t(d.sign + 1) << 44 |
           uint64_t(uint16_t(d.weight)) << 46;
    return true;
}

_CYDECIMAL UnpackDecimal(uint64_t word)
{
    _CYDECIMAL d{};
    d.groups[0] = int16_t(word & 0x3FFF);
    d.groups[1] = int16_t((word >> 14) & 0x3FFF);
    d.groups[2] = int16_t((word >> 28) & 0x3FFF);
    d.count = int16_t((word >> 42) & 0x3);
    d.sign = int16_t(int((word >> 44) & 0x3) - 1);
    d.weight = int16_t(uint16_t(word >> 46));
    return d;
}

// A date value the double setter gives back unchanged.
bool IsPlainDateValue(double ms)
{
    return ms >= Cy_DateTime::kMinValue && ms <= Cy_DateTime::kMaxValue && std::floor(ms) == ms;
}

bool PackDate(const Cy_Variant& v, uint8_t& tag, uint64_t& word)
{
    const uint8_t attrib = v.GetVarAttrib();
    if (attrib != 0 && attrib != CY_VT_DATE)
        return false;
    const Cy_DateTime* date = v.GetDateTimeRaw();
    if (!date)
        return false;
    const bool marked = attrib == CY_VT_DATE;
    // A date object somebody else holds stays that object: the holder may
    // compare it with what the record gives back.
    if (date->GetRefCount() <= 1 && PackDateValue(*date, marked, tag, word))
        return true;
    tag = marked ? kCellDateMarked : kCellDate;
    new (&word) Cy_DateTimePtr(const_cast<Cy_DateTime*>(date));
    return true;
}

bool PackText(const Cy_Variant& v, uint8_t& tag, uint64_t& word)
{
    const char* data = v.GetBlockRaw();
    if (!data) {
        tag = kCellShortText;
        word = 0;
        return true;
    }
    // Read through the block itself: a short text is copied out and needs
    // no share of it.
    const int length = Cy_SharedBuffer::FromData(data)->length;
    if (length > 0 && length <= kShortTextMax && !std::memchr(data, 0, size_t(length))) {
        tag = uint8_t(kCellShortText + length);
        word = 0;
        std::memcpy(&word, data, size_t(length));
        return true;
    }
    tag = kCellText;
    new (&word) Cy_XString(v.GetStringRaw());
    return true;
}

}  // namespace

bool PackDecimalValue(const _CYDECIMAL& d, uint8_t& tag, uint64_t& word)
{
    if (!PackDecimal(d, word))
        return false;
    tag = kCellDecimalInline;
    return true;
}

bool PackDateValue(const Cy_DateTime& date, bool marked, uint8_t& tag, uint64_t& word)
{
    const int32_t kind = date.GetKind();
    const double ms = date.ToDouble();
    if (kind < Cy_DateTime::kDate || kind > Cy_DateTime::kDateTime || !IsPlainDateValue(ms))
        return false;
    tag = uint8_t((marked ? kCellDateInlineMarked : kCellDateInline) + kind);
    std::memcpy(&word, &ms, sizeof word);
    return true;
}

bool PackCell(const Cy_Variant& v, uint8_t& tag, uint64_t& word)
{
    if (v.OwnsObject() || v.GetTypedNullClass())
        return false;
    const uint8_t valueTag = v.GetTag();
    if (valueTag == CY_VT_DATE)
        return PackDate(v, tag, word);
    if (v.GetVarAttrib() != 0)
        return false;
    switch (valueTag) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
    case CY_VT_BOOLEAN:
    case CY_VT_INT32:
    case CY_VT_DOUBLE: {
        const uint64_t raw = WordOf(v);
        // Only the words the value setters leave read back the same.
        if ((valueTag <= CY_VT_NULL && raw != 0) || (valueTag == CY_VT_BOOLEAN && raw > 1) ||
            (valueTag == CY_VT_INT32 && (raw >> 32) != 0))
            return false;
        tag = valueTag;
        word = raw;
        return true;
    }
    case CY_VT_STRING:
        return PackText(v, tag, word);
    case CY_VT_BLOB:
        tag = kCellBlob;
        new (&word) Cy_Buffer(v.GetBlobRaw());
        return true;
    case CY_VT_DECIMAL: {
        const Cy_Decimal* decimal = v.GetDecimalRaw();
        if (!decimal)
            return false;
        // As with dates, a decimal held elsewhere stays the same object.
        if (decimal->GetRefCount() <= 1 && PackDecimalValue(*decimal, tag, word))
            return true;
        tag = kCellDecimal;
        new (&word) Cy_DecimalPtr(const_cast<Cy_Decimal*>(decimal));
        return true;
    }
    default:
        return false;
    }
}

Cy_Variant CellValue(uint8_t tag, uint64_t word)
{
    Cy_Variant v;
    if (tag >= kCellShortText) {
        const int length = tag - kCellShortText;
        if (length > 0)
            v.SetStrValue(reinterpret_cast<const char*>(&word), length);
        else
            v = Cy_XString();
        return v;
    }
    switch (tag) {
    case CY_VT_EMPTY:
        return v;
    case CY_VT_NULL:
        v.SetNULL();
        return v;
    case CY_VT_BOOLEAN:
        return Cy_Variant(word != 0);
    case CY_VT_INT32:
        return Cy_Variant(int32_t(uint32_t(word)));
    case CY_VT_DOUBLE: {
        double d;
        std::memcpy(&d, &word, sizeof d);
        return Cy_Variant(d);
    }
    case kCellText:
        return Cy_Variant(Held<Cy_XString>(word));
    case kCellBlob:
        return Cy_Variant(Held<Cy_Buffer>(word));
    case kCellDecimal:
        v.Set(Held<Cy_DecimalPtr>(word).Get());
        return v;
    case kCellDecimalInline: {
        Cy_DecimalPtr decimal(new Cy_Decimal(UnpackDecimal(word)));
        if (decimal)
            v.Set(decimal.Get());
        return v;
    }
    case kCellDate:
    case kCellDateMarked: {
        // The date-time setter keeps the object's kind.
        v.SetDateTime(Held<Cy_DateTimePtr>(word).Get());
        if (tag == kCellDate)
            v.SetVarAttrib(0);
        return v;
    }
    default:
        break;
    }
    if (tag >= kCellDateInline && tag < kCellDateInlineMarked + 3) {
        const bool marked = tag >= kCellDateInlineMarked;
        const int32_t kind = tag - (marked ? kCellDateInlineMarked : kCellDateInline);
        double ms;
        std::memcpy(&ms, &word, sizeof ms);
        Cy_DateTimePtr date(new Cy_DateTime());
        if (!date)
            return v;
        date->SetDateTime(ms, 1);
        date->SetKind(kind);
        v.SetDateTime(date.Get());
        if (!marked)
            v.SetVarAttrib(0);
    }
    return v;
}

void ReadCell(uint8_t tag, uint64_t word, Cy_Variant& out)
{
    switch (tag) {
    case CY_VT_EMPTY:
        out = Cy_Variant();
        return;
    case CY_VT_INT32:
        out = int32_t(uint32_t(word));
        return;
    case CY_VT_DOUBLE: {
        double d;
        std::memcpy(&d, &word, sizeof d);
        out = d;
        return;
    }
    default:
        break;
    }
    const uint8_t held = out.GetTag();
    if (tag > kCellShortText && held == CY_VT_STRING && out.GetVarAttrib() == 0) {
        const int length = tag - kCellShortText;
        if (const char* data = out.GetBlockRaw()) {
            Cy_SharedBuffer* block = Cy_SharedBuffer::FromData(data);
            if (plat::InterlockedRead(&block->refCount) == 1 && block->capacity >= length) {
                char* bytes = block->Data();
                block->ForgetTextFacts();
                std::memcpy(bytes, &word, size_t(length));
                bytes[length] = 0;
                bytes[length + 1] = 0;
                block->length = length;
                return;
            }
        }
    } else if (tag == kCellDecimalInline && held == CY_VT_DECIMAL && out.GetVarAttrib() == 0) {
        Cy_Decimal* decimal = out.GetDecimalRaw();
        if (decimal && decimal->GetRefCount() == 1) {
            static_cast<_CYDECIMAL&>(*decimal) = UnpackDecimal(word);
            return;
        }
    } else if (tag >= kCellDateInline && tag < kCellDateInlineMarked + 3 && held == CY_VT_DATE) {
        const bool marked = tag >= kCellDateInlineMarked;
        Cy_DateTime* date = out.GetDateTimeRaw();
        if (date && date->GetRefCount() == 1 && out.GetVarAttrib() == (marked ? CY_VT_DATE : 0)) {
            double ms;
            std::memcpy(&ms, &word, sizeof ms);
            date->SetDateTime(ms, 1);
            date->SetKind(tag - (marked ? kCellDateInlineMarked : kCellDateInline));
            return;
        }
    }
    out = CellValue(tag, word);
}

uint64_t CopyCell(uint8_t tag, uint64_t word)
{
    uint64_t copy = word;
    switch (tag) {
    case kCellText:
        new (&copy) Cy_XString(Held<Cy_XString>(word));
        break;
    case kCellBlob:
        new (&copy) Cy_Buffer(Held<Cy_Buffer>(word));
        break;
    case kCellDecimal:
        new (&copy) Cy_DecimalPtr(Held<Cy_DecimalPtr>(word));
        break;
    case kCellDate:
    case kCellDateMarked:
        new (&copy) Cy_DateTimePtr(Held<Cy_DateTimePtr>(word));
        break;
    default:
        break;
    }
    return copy;
}

void ReleaseCell(uint8_t& tag, uint64_t& word)
{
    switch (tag) {
    case kCellText:
        Held<Cy_XString>(word).~Cy_XString();
        break;
    case kCellBlob:
        Held<Cy_Buffer>(word).~Cy_Buffer();
        break;
    case kCellDecimal:
        Held<Cy_DecimalPtr>(word).~Cy_DecimalPtr();
        break;
    case kCellDate:
    case kCellDateMarked:
        Held<Cy_DateTimePtr>(word).~Cy_DateTimePtr();
        break;
    default:
        break;
    }
    tag = CY_VT_EMPTY;
    word = 0;
}

uint8_t CellValueTag(uint8_t tag)
{
    if (tag >= kCellShortText || tag == kCellText)
        return CY_VT_STRING;
    if (tag <= CY_VT_DOUBLE)
        return tag;
    if (tag == kCellBlob)
        return CY_VT_BLOB;
    if (tag == kCellDecimal || tag == kCellDecimalInline)
        return CY_VT_DECIMAL;
    return CY_VT_DATE;
}

bool CellText(uint8_t tag, const uint64_t& word, const char*& text, int& length)
{
    if (tag >= kCellShortText) {
        text = reinterpret_cast<const char*>(&word);
        length = tag - kCellShortText;
        return true;
    }
    if (tag != kCellText)
        return false;
    const Cy_XString& held = Held<Cy_XString>(word);
    text = held.GetString();
    length = held.GetLength();
    return true;
}

}  // namespace lumdata
