// Cy_Variant: the tagged value that every script value, property, argument
// and dataset cell travels in across the engine.
//
// Layout (16 bytes):
//
//   byte 0  tag         the kind of value (CY_VT_*)
//   byte 1  varAttrib   attribute byte of the variable holding the value
//   byte 2  ownsObject  1 when an OBJECT value owns its object
//   byte 3  typedNull   1 when an OBJECT with no object carries a class
//                       object in the payload (a typed null)
//   4..7    reserved    always 0
//   8..15   payload     the scalar, or the pointer the tag names
//
// Two tag bits carry the release rule: 0x10 (STRING, BLOB) means the payload
// points at the data of a counted block; 0x20 (OBJECT, ARRAY, DECIMAL, DATE)
// means it is a counted object. A value shares, never copies: storing or
// copying takes one more share or reference. Releasing an owning OBJECT calls
// the object's OnDestroy and SetParentObject(nullptr) before the reference
// goes.
//
// A BYREF points at a live value owned by somebody else and is followed by
// every reader; chains are one level deep. Write-through setters store into
// a BYREF's target; direct setters (the ...Value forms) replace the value
// itself.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

class Cy_Decimal;
class Cy_DateTime;
class Cy_VariantArray;
class Cy_VariantArrayObject;
using Cy_DecimalPtr = Cy_ObjectPtrT<Cy_Decimal>;
using Cy_DateTimePtr = Cy_ObjectPtrT<Cy_DateTime>;

enum : uint8_t {
    CY_VT_EMPTY = 0,
    CY_VT_NULL = 1,
    CY_VT_BOOLEAN = 2,
    CY_VT_INT32 = 3,
    CY_VT_DOUBLE = 4,
    CY_VT_OBJPROP = 11,
    CY_VT_OBJMETHOD = 12,
    CY_VT_BYREF = 15,
    CY_VT_STRING = 21,
    CY_VT_BLOB = 26,
    CY_VT_OBJECT = 38,
    CY_VT_ARRAY = 39,
    CY_VT_DECIMAL = 40,
    CY_VT_DATE = 41,

    CY_VT_BLOCK_BIT = 0x10,
    CY_VT_OBJECT_BIT = 0x20,
};

class Cy_Variant {
public:
    using _InvokeFuncInfo = Cy_Object::_InvokeFuncInfo;

    Cy_Variant() : m_tag(CY_VT_EMPTY), m_varAttrib(0), m_ownsObject(0), m_typedNull(0), m_reserved(0) { m_payload.bits = 0; }
    Cy_Variant(const Cy_Variant& other)
        : m_tag(other.m_tag),
          m_varAttrib(other.m_varAttrib),
          m_ownsObject(0),
          m_typedNull(other.m_typedNull),
          m_reserved(0),
          m_payload(other.m_payload)
    {
        if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
            RetainHeld();
    }
    // The value moves whole, ownership included (inline: the interpreter's
    // value stack moves values on every operation).
    Cy_Variant(Cy_Variant&& other) noexcept
        : m_tag(other.m_tag),
          m_varAttrib(other.m_varAttrib),
          m_ownsObject(other.m_ownsObject),
          m_typedNull(other.m_typedNull),
          m_reserved(0),
          m_payload(other.m_payload)
    {
        other.m_tag = CY_VT_EMPTY;
        other.m_ownsObject = 0;
        other.m_typedNull = 0;
        other.m_payload.bits = 0;
    }
    // A copy of the other's words and resources (a BYREF stays a BYREF);
    // the copy never owns an object.
    Cy_Variant& operator=(const Cy_Variant& other);
    Cy_Variant& operator=(Cy_Variant&& other) noexcept
    {
        if (this != &other) {
            if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
                Clear();
            // The four bytes of tag, attribute and flags move as one word.
            MoveHeadFrom(other);
            m_payload = other.m_payload;
            other.m_tag = CY_VT_EMPTY;
            other.m_ownsObject = 0;
            other.m_typedNull = 0;
            other.m_payload.bits = 0;
        }
        return *this;
    }
    ~Cy_Variant()
    {
        if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
            Clear();
    }

    Cy_Variant(int32_t value) : Cy_Variant() { SetScalar(CY_VT_INT32, value); }
    Cy_Variant(bool value) : Cy_Variant() { SetScalar(CY_VT_BOOLEAN, value ? 1 : 0); }
    Cy_Variant(double value) : Cy_Variant() { *this = value; }
    Cy_Variant(const Cy_XString& text) : Cy_Variant() { *this = text; }
    Cy_Variant(const Cy_Buffer& bytes) : Cy_Variant() { *this = bytes; }
    // A literal text would otherwise become a boolean (a pointer converts to
    // bool before any constructor of Cy_XString is tried): say Cy_XString.
    Cy_Variant(const char*) = delete;
    Cy_Variant(const char16_t*) = delete;
    // Numbers and booleans are set inline: the interpreter stores them on
    // nearly every operation.
    Cy_Variant& operator=(int32_t value)
    {
        SetScalar(CY_VT_INT32, value);
        m_varAttrib = 0;
        return *this;
    }
    Cy_Variant& operator=(bool value)
    {
        SetScalar(CY_VT_BOOLEAN, value ? 1 : 0);
        m_varAttrib = 0;
        return *this;
    }
    Cy_Variant& operator=(double value)
    {
        SetScalar(CY_VT_DOUBLE, 0);
        m_payload.d = value;
        m_varAttrib = 0;
        return *this;
    }
    Cy_Variant& operator=(const Cy_XString& text);
    Cy_Variant& operator=(const Cy_Buffer& bytes);
    Cy_Variant& operator=(const char*) = delete;
    Cy_Variant& operator=(const char16_t*) = delete;

    // The always-EMPTY value members return for "no value".
    static const Cy_Variant _CyNullVariant;

    // Releases the held block or object; the payload becomes 0 and the tag
    // stays for the caller to overwrite.
    void Clear();

    // --- raw access --------------------------------------------------------
    uint8_t GetTag() const { return m_tag; }
    uint8_t GetVarAttrib() const { return m_varAttrib; }
    void SetVarAttrib(uint8_t attrib) { m_varAttrib = attrib; }
    bool OwnsObject() const { return m_ownsObject != 0; }
    void SetOwnsObject(bool owns) { m_ownsObject = owns && m_tag == CY_VT_OBJECT && !m_typedNull ? 1 : 0; }
    uint16_t GetVarKind() const { return uint16_t(m_varAttrib & 0xF0); }
    void SetVarKind(uint8_t kind) { m_varAttrib = uint8_t((m_varAttrib & 0x0F) | kind); }
    // This value, or the target of a BYREF.
    const Cy_Variant& Deref() const { return m_tag == CY_VT_BYREF && m_payload.ref ? *m_payload.ref : *this; }
    Cy_Variant& Deref() { return m_tag == CY_VT_BYREF && m_payload.ref ? *m_payload.ref : *this; }
    bool IsEmpty() const { return Deref().m_tag == CY_VT_EMPTY; }
    bool IsNull() const { return Deref().m_tag == CY_VT_NULL; }
    bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }

    // Payload readers for a value already known to have the tag (no BYREF
    // following, no conversion).
    int32_t GetInt32Raw() const { return m_payload.i; }
    double GetDoubleRaw() const { return m_payload.d; }
    Cy_XString GetStringRaw() const;
    Cy_Buffer GetBlobRaw() const;
    // The bytes of a STRING or BLOB value where they lie, without taking a
    // share (null for an empty one or another tag); their length is the
    // block's (Cy_SharedBuffer::FromData).
    const char* GetBlockRaw() const { return (m_tag & CY_VT_BLOCK_BIT) ? m_payload.data : nullptr; }
    Cy_Object* GetObjectRaw() const { return HeldObject(); }
    Cy_Decimal* GetDecimalRaw() const;
    Cy_DateTime* GetDateTimeRaw() const;
    Cy_VariantArrayObject* GetArrayRaw() const;
    const Cy_Variant* GetReferenceRaw() const { return m_tag == CY_VT_BYREF ? m_payload.ref : nullptr; }
    void* GetInvokeInfoRaw() const { return m_tag == CY_VT_OBJPROP || m_tag == CY_VT_OBJMETHOD ? m_payload.ptr : nullptr; }
    // The class object of a typed null OBJECT, else null.
    const Cy_ClassObjectBase* GetTypedNullClass() const { return m_typedNull ? m_payload.cls : nullptr; }

    // --- type information --------------------------------------------------
    const char* GetTypeString() const;
    const char* GetDatasetTypeString() const;
    static int GetTypeNo(const char* name);
    static int GetDatasetTypeNo(const char* name);
    int IsInstanceOf(const char* name) const;
    int IsInstanceOf(uintptr_t code) const;
    int IsDerivedFrom(const char*) const { return 0; }
    int IsDerivedFrom(uintptr_t) const { return 0; }
    // The object of an OBJECT or ARRAY value (possibly null); else null.
    Cy_Object* ToObject() const;

    // --- write-through setters (a BYREF stores into its target) -------------
    Cy_Variant* Set(const Cy_Variant& value);
    Cy_Variant* Set(const Cy_XString& text);
    Cy_Variant* SetStr(const char* text, int length);
    Cy_Variant* SetBoolean(int value);
    Cy_Variant* SetBoolean(const char* text);
    Cy_Variant* Set(int32_t value);
    Cy_Variant* Set(uint32_t value);
    Cy_Variant* SetInt32(const char* text);
    Cy_Variant* Set(double value);
    Cy_Variant* SetDouble(const char* text);
    Cy_Variant* Set(const Cy_Decimal* decimal);
    Cy_Variant* SetDecimal(const char* text);
    Cy_Variant* Set(const Cy_DateTime* dateTime);
    Cy_Variant* SetDate(const Cy_DateTime* dateTime);
    Cy_Variant* SetTime(const Cy_DateTime* dateTime);
    Cy_Variant* SetDateTime(const Cy_DateTime* dateTime);
    Cy_Variant* SetDate(double ms);
    Cy_Variant* SetTime(double ms);
    Cy_Variant* SetDateTime(double ms);
    Cy_Variant* SetDate(int year, int month, int day);
    Cy_Variant* SetTime(int hour, int minute, int second, int ms);
    Cy_Variant* SetDateTime(int year, int month, int day, int hour, int minute, int second, int ms);
    Cy_Variant* SetDate(const Cy_XString& text);
    Cy_Variant* SetTime(const Cy_XString& text);
    Cy_Variant* SetDateTime(const Cy_XString& text);
    Cy_Variant* SetBinary(const Cy_Buffer& bytes);
    Cy_Variant* SetBinary(const unsigned char* bytes, int length);
    Cy_Variant* SetObject(const Cy_Object* object, int owned);
    Cy_Variant* Set(const Cy_VariantArray& array);
    Cy_Variant* SetNULL();
    Cy_Variant* SetObjProp(_InvokeFuncInfo info);
    Cy_Variant* SetObjMethod(_InvokeFuncInfo info);

    // --- direct setters (replace this value itself) --------------------------
    Cy_Variant* SetValue(const Cy_Variant& value)
    {
        // Numbers, booleans and other plain words copy in place; texts and
        // objects take the counted road.
        const Cy_Variant& source = value.Deref();
        if (!((source.m_tag | m_tag) & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && &source != this &&
            !(m_tag == CY_VT_BYREF && m_payload.ref == &source)) {
            m_tag = source.m_tag;
            m_ownsObject = 0;
            m_typedNull = source.m_typedNull;
            m_payload = source.m_payload;
            return this;
        }
        return SetValueCounted(source);
    }
    // SetValue of one plain word (a number, boolean, null or EMPTY) over
    // another, for callers that know both are plain: the words are copied
    // and nothing is counted or released.
    void SetPlainWord(const Cy_Variant& word)
    {
        m_tag = word.m_tag;
        m_ownsObject = 0;
        m_typedNull = word.m_typedNull;
        m_payload = word.m_payload;
    }
    // A whole number over a whole number with no attribute bits, for
    // callers that know the tag is INT32 already: only the payload changes.
    void SetInt32Raw(int32_t value)
    {
        m_payload.bits = 0;
        m_payload.i = value;
    }
    // A number over a number, boolean or null, its attribute bits kept, as
    // SetPlainWord copies such a number: tag and payload set in place.
    void SetPlainNumber(int32_t value)
    {
        m_tag = CY_VT_INT32;
        m_ownsObject = 0;
        m_typedNull = 0;
        m_payload.bits = 0;
        m_payload.i = value;
    }
    void SetPlainNumber(double value)
    {
        m_tag = CY_VT_DOUBLE;
        m_ownsObject = 0;
        m_typedNull = 0;
        m_payload.d = value;
    }
    Cy_Variant* SetObjectValue(const Cy_Object* object, int owned);
    // SetObjectValue(object, 0) for a caller that hands over a count it
    // holds on object (not null) and knows the tag the object takes
    // (CY_VT_OBJECT for a script object): the value keeps that count
    // instead of taking one of its own.
    void SetObjectValueHanded(Cy_Object* object, uint8_t tag)
    {
        // The value counts the object already: the handed count is one too many.
        if (HeldObject() == object) {
            object->Release();
            return;
        }
        if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
            Clear();
        m_tag = tag;
        m_ownsObject = 0;
        m_typedNull = 0;
        m_payload.bits = 0;
        m_payload.object = object;
    }
    Cy_Variant* SetStrValue(const char* text, int length);
    Cy_Variant* SetBooleanValue(const char* text);
    Cy_Variant* SetInt32Value(const char* text);
    Cy_Variant* SetDoubleValue(const char* text);
    Cy_Variant* SetDecimalValue(const char* text);
    // A reference to target (to the end of target's own reference); a
    // reference to itself is refused.
    Cy_Variant* SetReference(const Cy_Variant* target)
    {
        if (!target)
            return this;
        const Cy_Variant* to = target->m_tag == CY_VT_BYREF && target->m_payload.ref ? target->m_payload.ref : target;
        if (to == this)
            return this;  // a reference to itself would loop
        SetScalar(CY_VT_BYREF, 0);
        m_payload.ref = const_cast<Cy_Variant*>(to);
        return this;
    }
    Cy_Variant* SetObjPropValue(_InvokeFuncInfo info);
    Cy_Variant* SetObjMethodValue(_InvokeFuncInfo info);

    // --- conversions (BYREFs followed) ---------------------------------------
    int ToBoolean() const;
    int32_t ToInt32(int radix = 0, int lenient = 0) const;
    uint32_t ToUInt32(int radix = 0, int lenient = 0) const;
    int32_t ToInt32Primitive(int radix = 0) const;
    double ToDouble(int radix = 0, int lenient = 0) const;
    double ToDoublePrimitive(int radix = 0) const;
    double ToIntDouble() const;
    Cy_DecimalPtr ToDecimal() const;
    Cy_DateTimePtr ToDateTime() const;
    Cy_DateTimePtr ToDate() const;
    Cy_DateTimePtr ToTime() const;
    void ToString(Cy_XString& out) const;
    Cy_XString ToString() const;
    void ToLocaleString(Cy_XString& out, const char* locale) const;
    Cy_XString ArrayToString() const;
    Cy_Variant ToNumber(int radix = 0) const;
    Cy_Variant ToNumber(const Cy_Variant& nanValue, const Cy_Variant& posInfValue, const Cy_Variant& negInfValue,
                        int radix = 0) const;
    int IsCompatibleToString() const;
    int IsCompatibleToInteger() const;
    int IsCompatibleToDouble() const;
    int IsCompatibleToDecimal() const;
    int IsCompatibleToDateTime() const;

    // --- binary form -------------------------------------------------------
    // Appends the value's binary form to out; returns out's new length, or
    // −1 (out unchanged) when a text is too long for its length field.
    int Save(Cy_Buffer& out) const;
    // Reads one value from data; the bytes consumed, or −1 (value EMPTY).
    int Load(const unsigned char* data, int length);

private:
    union Payload {
        uint64_t bits;
        int32_t i;
        double d;
        void* ptr;
        char* data;
        Cy_Object* object;
        Cy_Variant* ref;
        const Cy_ClassObjectBase* cls;
    };

    Cy_Object* HeldObject() const { return (m_tag & CY_VT_OBJECT_BIT) && !m_typedNull ? m_payload.object : nullptr; }
    // Release, then store a scalar; varAttrib is left to the caller.
    void SetScalar(uint8_t tag, int32_t value)
    {
        if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
            Clear();
        m_tag = tag;
        m_ownsObject = 0;
        m_typedNull = 0;
        m_payload.bits = 0;
        m_payload.i = value;
    }
    // The counted halves of the copy and of SetValue.
    void RetainHeld();
    Cy_Variant* SetValueCounted(const Cy_Variant& source);
    // Replace by tag + payload taking a share or reference; keeps varAttrib.
    void Replace(uint8_t tag, Payload payload, bool owned);
    void ReplaceWithBlock(uint8_t tag, char* data);
    void ReplaceWithObject(uint8_t tag, Cy_Object* object, bool owned);
    // The write-through target: the BYREF's target or this value.
    Cy_Variant& Target() { return m_tag == CY_VT_BYREF && m_payload.ref ? *m_payload.ref : *this; }
    void CopyFrom(const Cy_Variant& other);
    void MarkDate(Cy_Variant& target);
    void SetNewDateTime(Cy_DateTime* created);

    // m_tag, m_varAttrib, m_ownsObject and m_typedNull copied together.
    void MoveHeadFrom(const Cy_Variant& other)
    {
        static_assert(offsetof(Cy_Variant, m_tag) == 0 && offsetof(Cy_Variant, m_varAttrib) == 1 &&
                      offsetof(Cy_Variant, m_ownsObject) == 2 && offsetof(Cy_Variant, m_typedNull) == 3);
        uint32_t head;
        std::memcpy(&head, reinterpret_cast<const unsigned char*>(&other), sizeof head);
        std::memcpy(reinterpret_cast<unsigned char*>(this), &head, sizeof head);
    }

    uint8_t m_tag;
    uint8_t m_varAttrib;
    uint8_t m_ownsObject;
    uint8_t m_typedNull;
    uint32_t m_reserved;
    Payload m_payload;
};

static_assert(sizeof(Cy_Variant) == 16, "values are four words on 64-bit builds");
