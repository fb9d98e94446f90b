// Column descriptions of a dataset (Cy_ColInfo), the ordered id-keyed list
// that holds them (Cy_ColArrayObject, held through Cy_ColArray), the keyword
// tables of column types and summary kinds, and the value rules that cell
// access and aggregates share.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// Column types: what typed cell access converts a value to.
enum : int16_t {
    CY_COLTYPE_STRING = 1,
    CY_COLTYPE_INT = 2,
    CY_COLTYPE_FLOAT = 3,
    CY_COLTYPE_BIGDECIMAL = 4,
    CY_COLTYPE_DATE = 5,
    CY_COLTYPE_TIME = 6,
    CY_COLTYPE_DATETIME = 7,
    CY_COLTYPE_BLOB = 8,
};

// Summary kinds, kept in the high nibble of a 16-bit word.
enum : int16_t {
    CY_COLPROP_NONE = 0x0000,
    CY_COLPROP_COUNT = 0x1000,
    CY_COLPROP_SUM = 0x2000,
    CY_COLPROP_MAX = 0x3000,
    CY_COLPROP_MIN = 0x4000,
    CY_COLPROP_AVG = 0x5000,
    CY_COLPROP_TEXT = 0x6000,
    CY_COLPROP_KEY = 0x7000,
};

extern Cy_EnumInfo g_Enum_ColumnType;
extern Cy_EnumInfo g_Enum_ColumnProp;

// The script class "ColumnInfo". Its type name is its class object's name:
// "Cy_ColInfo" until the platform library registers the class.
class Cy_ColInfo : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_ColInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ColInfo() = default;
    Cy_ColInfo(const Cy_XString& id, int16_t type, int16_t size, int16_t prop = CY_COLPROP_NONE);
    ~Cy_ColInfo() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_id.GetString(); }
    const Cy_XString& GetId() const { return m_id; }
    void SetId(const Cy_XString& id) { m_id = id; }
    int16_t GetColType() const { return m_type; }
    void SetColType(int16_t type) { m_type = type; }
    int16_t GetColProp() const { return m_prop; }
    void SetColProp(int16_t prop) { m_prop = prop; }
    int16_t GetColSize() const { return m_size; }
    void SetColSize(int16_t size) { m_size = size; }
    const Cy_XString& GetSumText() const { return m_sumText; }
    void SetSumText(const Cy_XString& text) { m_sumText = text; }

    // Copies id, type, size, summary kind and summary text; the class
    // object stays.
    void Set(const Cy_ColInfo& other);
    // Set from another column description; anything else changes nothing.
    void FromObject(const Cy_Object* other) override;

    // Ids case-insensitively (empty first), then type, then size; 0 when
    // equal. Summary kind and text take no part.
    int Compare(const Cy_ColInfo& other) const;
    // The id against a text, case-insensitively with the same empty rule.
    int Compare(const char* id) const;

    // --- script members ("ColumnInfo") ---------------------------------------------
    int32_t get_name(Cy_Variant& out) const;
    // The type and summary kind read as names and are written by name; a
    // number written is taken as its text, so 2 names no type (STRING).
    int32_t get_type(Cy_Variant& out) const;
    int32_t set_type(const Cy_Variant& value);
    int32_t get_size(Cy_Variant& out) const;
    int32_t set_size(const Cy_Variant& value);
    int32_t get_prop(Cy_Variant& out) const;
    int32_t set_prop(const Cy_Variant& value);
    int32_t get_sumtext(Cy_Variant& out) const;
    int32_t set_sumtext(const Cy_Variant& value);
    // constructor([id[, type[, size]]]): any argument also resets the
    // summary kind and text; none changes nothing.
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

private:
    Cy_ClassObjectBasePtr m_classObject;
    int16_t m_size = 0;
    Cy_XString m_sumText;
    Cy_XString m_id;
    int16_t m_type = CY_COLTYPE_STRING;
    int16_t m_prop = CY_COLPROP_NONE;
};

using Cy_ColInfoPtr = Cy_ObjectPtrT<Cy_ColInfo>;

// The columns of a dataset in column-index order, keyed by id (exact
// bytes). Only Cy_ColInfo objects are stored; a slot may be empty.
class Cy_ColArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    using Cy_Object::Load;
    using Cy_Object::Save;

    // The column at index, or null.
    Cy_ColInfo* GetColInfo(int index) const { return static_cast<Cy_ColInfo*>(GetObjectAt(index)); }

    // Keyword lookups: names in any case; unknown type names give STRING
    // (1), unknown summary-kind names give 1 (a number that names no kind);
    // unknown numbers give the empty text.
    static const Cy_XString& GetTypeStr(int type);
    static int GetTypeNo(const char* name);
    static const Cy_XString& GetPropStr(int prop);
    static int GetPropNo(const char* name);

    // Appends the binary form of the list; the buffer's new length, or -1
    // (the buffer as it was) when memory runs out or there are more columns
    // than the 16-bit count can tell.
    [[nodiscard]] int Save(Cy_Buffer& out) const;
    // Replaces the list with the one read; the bytes read, or -1 (the
    // columns read so far stay).
    int Load(const unsigned char* bytes, int length);
};

class Cy_ColArray : public Cy_ArrayHandleT<Cy_ColArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_ColArray() = default;

    Cy_ColInfo* GetColInfo(int index) const { return Get() ? Get()->GetColInfo(index) : nullptr; }
    int IndexOf(const char* id) const { return Get() ? Get()->IndexOf(id) : -1; }
};

// Value rules shared by cell access and the aggregates.
namespace lumdata {

// The common numeric kind of two values: CY_VT_INT32, CY_VT_DOUBLE,
// CY_VT_DECIMAL, or CY_VT_EMPTY when there is none.
uint8_t NumericPromotion(const Cy_Variant& a, const Cy_Variant& b);
// Exponent bits all ones and a mantissa that is not zero.
bool IsNotANumber(double value);
// Exponent bits not all ones.
inline bool IsFiniteDouble(double value)
{
    uint64_t bits;
    __builtin_memcpy(&bits, &value, sizeof bits);
    return ((bits >> 52) & 0x7FF) != 0x7FF;
}

}  // namespace lumdata
