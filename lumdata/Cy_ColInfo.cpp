// Column descriptions, the column list with its binary form, and the
// keyword tables of column types and summary kinds.
#include "lumdata/Cy_ColInfo.h"

#include "lumbase/core/Cy_BigEndian.h"
#include "lumbase/core/Cy_CString.h"

#include <cstring>

// "VARIANT" is not a column type: a column declared so reads as STRING.
Cy_EnumInfo g_Enum_ColumnType(9, "STRING", 1, 0, "INT", 2, 0, "FLOAT", 3, 0, "DECIMAL", 3, 0, "BIGDECIMAL", 4, 0,
                              "DATE", 5, 0, "TIME", 6, 0, "DATETIME", 7, 0, "BLOB", 8, 0);
// The leading number counts the name, value and flag triples that follow, nine in the type table
// and eight here. It must change together with the rows.
Cy_EnumInfo g_Enum_ColumnProp(8, "NONE", 0x0000, 0, "COUNT", 0x1000, 0, "SUM", 0x2000, 0, "MAX", 0x3000, 0, "MIN",
                              0x4000, 0, "AVG", 0x5000, 0, "TEXT", 0x6000, 0, "KEY", 0x7000, 0);


namespace {

// The name row has a getter alone and the read-only flag, so a script gives a column its id
// through the constructor and not by assignment.
constexpr _MAP_OBJPROP_INFO kColInfoProps[] = {
    CyPropRow<&Cy_ColInfo::get_name>("name", 0, CY_PROPFLAG_READONLY),
    CyPropRow<&Cy_ColInfo::get_type, &Cy_ColInfo::set_type>("type", 0, 0, "column type"),
    CyPropRow<&Cy_ColInfo::get_size, &Cy_ColInfo::set_size>("size", 0),
    CyPropRow<&Cy_ColInfo::get_prop, &Cy_ColInfo::set_prop>("prop", 0, 0, "column property"),
    CyPropRow<&Cy_ColInfo::get_sumtext, &Cy_ColInfo::set_sumtext>("sumtext", 0),
};

constexpr _MAP_OBJMETHOD_INFO kColInfoMethods[] = {
    CyMethodRow<&Cy_ColInfo::method_constructor>("constructor", "", 1000),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ColInfo, Cy_Object, kColInfoProps, kColInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_ColInfo, Cy_Object, 1)

Cy_ColInfo::Cy_ColInfo(const Cy_XString& id, int16_t type, int16_t size, int16_t prop)
    : m_size(size), m_id(id), m_type(type), m_prop(prop)
{
}

Cy_ColInfo::~Cy_ColInfo()
{
    m_type = CY_COLTYPE_STRING;
    m_size = 0;
    m_prop = CY_COLPROP_NONE;
}

const char* Cy_ColInfo::GetTypeName() const
{
    return _TypeName();
}

void Cy_ColInfo::Set(const Cy_ColInfo& other)
{
    // A column set from itself returns at once, before any field is assigned.
    if (&other == this)
        return;
    m_id = other.m_id;
    m_type = other.m_type;
    m_size = other.m_size;
    m_prop = other.m_prop;
    m_sumText = other.m_sumText;
}

void Cy_ColInfo::FromObject(const Cy_Object* other)
{
    // The type test is what makes the static_cast valid. Null, the object itself and objects of
    // other classes are ignored without an error.
    if (other && other != this && other->IsInstanceOf(_TypeCode()))
        Set(*static_cast<const Cy_ColInfo*>(other));
}

void Cy_ColInfo::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

// Settles the empty cases first, so a null text never reaches cy_stricmp. An empty id against "A"
// gives -1, "A" against null gives 1, and an empty id against null gives 0.
static int CompareIds(const Cy_XString& own, const char* other)
{
    const bool ownEmpty = own.IsEmpty();
    const bool otherEmpty = !other || !other[0];
    if (ownEmpty || otherEmpty)
        return ownEmpty == otherEmpty ? 0 : (ownEmpty ? -1 : 1);
    return cy_stricmp(own.GetString(), other);
}

int Cy_ColInfo::Compare(const Cy_ColInfo& other) const
{
    int result = CompareIds(m_id, other.m_id.GetString());
    // Both operands are 16-bit and are subtracted as int, so the difference cannot overflow: the
    // extreme is -32768 - 32767 = -65535.
    if (result == 0)
        result = m_type - other.m_type;
    if (result == 0)
        result = m_size - other.m_size;
    return result;
}

int Cy_ColInfo::Compare(const char* id) const
{
    return CompareIds(m_id, id);
}

int32_t Cy_ColInfo::get_name(Cy_Variant& out) const
{
    out = m_id;
    return 0;
}

int32_t Cy_ColInfo::get_type(Cy_Variant& out) const
{
    out = Cy_ColArrayObject::GetTypeStr(m_type);
    return 0;
}

int32_t Cy_ColInfo::set_type(const Cy_Variant& value)
{
    // The text "INT" stores 2. Text that names no type stores STRING instead of failing, so the
    // setter reports success either way.
    m_type = int16_t(Cy_ColArrayObject::GetTypeNo(value.ToString().GetString()));
    return 0;
}

int32_t Cy_ColInfo::get_size(Cy_Variant& out) const
{
    out = int32_t(m_size);
    return 0;
}

int32_t Cy_ColInfo::set_size(const Cy_Variant& value)
{
    // The number is narrowed to 16 bits without a range check, so 65537 is stored as 1.
    m_size = int16_t(value.ToInt32());
    return 0;
}

int32_t Cy_ColInfo::get_prop(Cy_Variant& out) const
{
    out = Cy_ColArrayObject::GetPropStr(m_prop);
    return 0;
}

int32_t Cy_ColInfo::set_prop(const Cy_Variant& value)
{
    // "MAX" stores 0x3000. An unknown name stores 1, which get_prop then reads back as the empty
    // text.
    m_prop = int16_t(Cy_ColArrayObject::GetPropNo(value.ToString().GetString()));
    return 0;
}

int32_t Cy_ColInfo::get_sumtext(Cy_Variant& out) const
{
    out = m_sumText;
    return 0;
}

int32_t Cy_ColInfo::set_sumtext(const Cy_Variant& value)
{
    m_sumText = value.ToString();
    return 0;
}

int32_t Cy_ColInfo::method_constructor(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!args || argc < 1)
        return 0;
    m_id = args[0].ToString();
    // A type or size that is not passed keeps its present value, unlike the summary kind and text,
    // which are reset below.
    if (argc >= 2)
        m_type = int16_t(Cy_ColArrayObject::GetTypeNo(args[1].ToString().GetString()));
    if (argc >= 3)
        m_size = int16_t(args[2].ToInt32());
    m_prop = CY_COLPROP_NONE;
    m_sumText.Release();
    return 0;
}

// --- the column list ----------------------------------------------------------------

CY_IMPLEMENT_ARRAY_TYPE(Cy_ColArrayObject, "ColArray")

const Cy_XString& Cy_ColArrayObject::GetTypeStr(int type)
{
    return g_Enum_ColumnType.ConvToName(type);
}

int Cy_ColArrayObject::GetTypeNo(const char* name)
{
    if (!name || !name[0])
        return CY_COLTYPE_STRING;
    return g_Enum_ColumnType.ConvToValue(name, CY_COLTYPE_STRING);
}

const Cy_XString& Cy_ColArrayObject::GetPropStr(int prop)
{
    return g_Enum_ColumnProp.ConvToName(prop);
}

int Cy_ColArrayObject::GetPropNo(const char* name)
{
    if (!name || !name[0])
        return 1;
    return g_Enum_ColumnProp.ConvToValue(name, 1);
}

// Writes the column count, then for each column the id length, the id, and the type, size and
// summary kind. A length and text follow for the TEXT kind alone. One column "A" without a summary
// kind takes 2 + 2 + 1 + 6 = 11 bytes. Load reads the same layout, so the two must change
// together.
int Cy_ColArrayObject::Save(Cy_Buffer& out) const
{
    const int count = GetCount();
    // The count field is 16 bits: a longer list cannot be written faithfully,
    // and writing none of it must not pass for success.
    if (count > 0xFFFF)
        return -1;
    // The buffer may already hold other data. Its length on entry marks where to cut if an append
    // fails.
    const int before = out.GetLength();
    auto put = [&out](const void* bytes, int n) { return out.Append(static_cast<const unsigned char*>(bytes), n); };
    unsigned char field[8];
    lum::PutU16(field, uint32_t(count));
    bool stored = put(field, 2);
    for (int i = 0; stored && i < count; ++i) {
        const Cy_ColInfo* column = GetColInfo(i);
        // An empty slot, or an id too long for its 16-bit length, is written as a bare zero
        // length. Load makes no column for it, so the columns behind it move down by one index.
        if (!column || column->GetId().GetLength() > 0xFFFF) {
            lum::PutU16(field, 0);
            stored = put(field, 2);
            continue;
        }
        const Cy_XString& id = column->GetId();
        lum::PutU16(field, uint32_t(id.GetLength()));
        stored = put(field, 2) && put(id.GetString(), id.GetLength());
        lum::PutU16(field, uint16_t(column->GetColType()));
        lum::PutU16(field + 2, uint16_t(column->GetColSize()));
        lum::PutU16(field + 4, uint16_t(column->GetColProp()));
        // The test of stored keeps an earlier failure from being overwritten by a later append
        // that succeeds.
        stored = stored && put(field, 6);
        if (stored && column->GetColProp() == CY_COLPROP_TEXT) {
            const Cy_XString& text = column->GetSumText();
            // A long summary text is cut to 65535 bytes so that its length fits the field. An id
            // is not cut this way, because a shortened id would be a different key.
            const int length = text.GetLength() > 0xFFFF ? 0xFFFF : text.GetLength();
            lum::PutU16(field, uint32_t(length));
            stored = put(field, 2) && put(text.GetString(), length);
        }
    }
    // Half a list would read back as another list: none of it stays.
    if (!stored) {
        out.Delete(before, out.GetLength() - before);
        return -1;
    }
    return out.GetLength();
}

int Cy_ColArrayObject::Load(const unsigned char* bytes, int length)
{
    // The list is emptied before the input is checked, so null or too short input also leaves it
    // empty.
    RemoveAll();
    if (!bytes || length < 2)
        return -1;
    const int count = int(::lum::GetU16(bytes));
    int pos = 2;
    for (int i = 0; i < count; ++i) {
        // Each read is checked against the bytes left. Since pos never passes length, the
        // subtraction cannot go negative or overflow, as adding an untested length to pos might.
        if (length - pos < 2)
            return -1;
        const int idLength = int(::lum::GetU16(bytes + pos));
        pos += 2;
        if (idLength == 0)
            continue;
        // The id and the six bytes of type, size and kind behind it are checked together, so the
        // reads down to the kind need no further test.
        if (length - pos < idLength + 6)
            return -1;
        Cy_ColInfoPtr column(new Cy_ColInfo());
        if (!column)
            return -1;
        column->SetId(Cy_XString(reinterpret_cast<const char*>(bytes + pos), idLength));
        pos += idLength;
        column->SetColType(int16_t(::lum::GetU16(bytes + pos)));
        column->SetColSize(int16_t(::lum::GetU16(bytes + pos + 2)));
        column->SetColProp(int16_t(::lum::GetU16(bytes + pos + 4)));
        pos += 6;
        // The text is present for this kind alone, as Save writes it. Reading it for another kind
        // would take the next column's bytes for a length.
        if (column->GetColProp() == CY_COLPROP_TEXT) {
            if (length - pos < 2)
                return -1;
            const int textLength = int(::lum::GetU16(bytes + pos));
            pos += 2;
            if (length - pos < textLength)
                return -1;
            column->SetSumText(Cy_XString(reinterpret_cast<const char*>(bytes + pos), textLength));
            pos += textLength;
        }
        // A repeated id keeps the first column (-1); -2 is memory running out.
        if (Add(column->GetId().GetString(), column.Get()) == -2)
            return -1;
    }
    // This may be less than length: bytes behind the last column are not an error.
    return pos;
}

namespace lumdata {

// Tries the narrowest kind first and widens until both tags fit, relying on the tag values rising
// from BOOLEAN through INT32 and DOUBLE to DECIMAL. A boolean with an int32 gives INT32, an int32
// with a double gives DOUBLE. One tag outside the range is enough for EMPTY. References are judged
// by the value they lead to.
uint8_t NumericPromotion(const Cy_Variant& a, const Cy_Variant& b)
{
    const uint8_t ta = a.Deref().GetTag();
    const uint8_t tb = b.Deref().GetTag();
    auto within = [](uint8_t tag, uint8_t high) { return tag >= CY_VT_BOOLEAN && tag <= high; };
    if (within(ta, CY_VT_INT32) && within(tb, CY_VT_INT32))
        return CY_VT_INT32;
    if (within(ta, CY_VT_DOUBLE) && within(tb, CY_VT_DOUBLE))
        return CY_VT_DOUBLE;
    if (within(ta, CY_VT_DECIMAL) && within(tb, CY_VT_DECIMAL))
        return CY_VT_DECIMAL;
    return CY_VT_EMPTY;
}

bool IsNotANumber(double value)
{
    // Copying the bytes is the defined way to see the bits of a double. Infinity,
    // 0x7FF0000000000000, has a zero mantissa and gives false, while 0x7FF8000000000000 gives
    // true.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return ((bits >> 52) & 0x7FF) == 0x7FF && (bits & ((uint64_t(1) << 52) - 1)) != 0;
}

}  // namespace lumdata
