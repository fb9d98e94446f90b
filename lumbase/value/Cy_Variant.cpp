// Cy_Variant life cycle, raw setters and type information.
//
// Conversions live in Cy_VariantConvert.cpp, the setters that build
// decimals, dates and arrays in Cy_VariantValues.cpp, and the binary forms in
// Cy_VariantBinary.cpp.
#include "lumbase/value/Cy_Variant.h"

#include "lumbase/core/Cy_Array.h"
#include "lumbase/core/Cy_CString.h"
#include "value/Cy_VariantTypes_p.h"

#include <cstring>
#include <utility>

const Cy_Variant Cy_Variant::_CyNullVariant;

const Cy_Variant& Cy_TraitT<Cy_Variant>::Null()
{
    return Cy_Variant::_CyNullVariant;
}

namespace {

void AddShare(char* data)
{
    if (data)
        Cy_SharedBuffer::AddRef(Cy_SharedBuffer::FromData(data));
}

void DropShare(char* data)
{
    if (data)
        Cy_SharedBuffer::Release(Cy_SharedBuffer::FromData(data));
}

}  // namespace

// --- life cycle ---------------------------------------------------------------

void Cy_Variant::RetainHeld()
{
    if (m_tag & CY_VT_BLOCK_BIT)
        AddShare(m_payload.data);
    else if (Cy_Object* object = HeldObject())
        object->AddRef();
}

Cy_Variant& Cy_Variant::operator=(const Cy_Variant& other)
{
    if (this != &other) {
        Cy_Variant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Cy_Variant::CopyFrom(const Cy_Variant& other)
{
    m_tag = other.m_tag;
    m_varAttrib = other.m_varAttrib;
    m_ownsObject = 0;
    m_typedNull = other.m_typedNull;
    m_payload = other.m_payload;
    if (m_tag & CY_VT_BLOCK_BIT)
        AddShare(m_payload.data);
    else if (Cy_Object* object = HeldObject())
        object->AddRef();
}

void Cy_Variant::Clear()
{
    if (m_tag & CY_VT_BLOCK_BIT) {
        char* data = m_payload.data;
        m_payload.bits = 0;
        DropShare(data);
    } else if (Cy_Object* object = HeldObject()) {
        const bool owned = m_ownsObject != 0;
        m_payload.bits = 0;
        m_ownsObject = 0;
        if (owned) {
            object->Destroy();
            object->SetParentObject(nullptr);
        }
        object->Release();
    } else {
        m_payload.bits = 0;
    }
    m_ownsObject = 0;
    m_typedNull = 0;
}

Cy_Variant& Cy_Variant::operator=(const Cy_XString& text)
{
    ReplaceWithBlock(CY_VT_STRING, text.GetDataPointer());
    m_varAttrib = 0;
    return *this;
}

Cy_Variant& Cy_Variant::operator=(const Cy_Buffer& bytes)
{
    ReplaceWithBlock(CY_VT_BLOB, bytes.GetDataPointer());
    m_varAttrib = 0;
    return *this;
}

// The new resource is taken before the old one goes, so a value may be
// given its own text or object again.
void Cy_Variant::ReplaceWithBlock(uint8_t tag, char* data)
{
    AddShare(data);
    if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
        Clear();
    m_tag = tag;
    m_ownsObject = 0;
    m_typedNull = 0;
    m_payload.bits = 0;
    m_payload.data = data;
}

void Cy_Variant::ReplaceWithObject(uint8_t tag, Cy_Object* object, bool owned)
{
    if (object)
        object->AddRef();
    if (m_tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT))
        Clear();
    m_tag = tag;
    m_ownsObject = owned && object && tag == CY_VT_OBJECT ? 1 : 0;
    m_typedNull = 0;
    m_payload.bits = 0;
    m_payload.object = object;
}

// --- raw access -----------------------------------------------------------------

Cy_XString Cy_Variant::GetStringRaw() const
{
    Cy_XString text;
    if (m_tag == CY_VT_STRING)
        text.ShareData(m_payload.data);
    return text;
}

Cy_Buffer Cy_Variant::GetBlobRaw() const
{
    Cy_Buffer bytes;
    if (m_tag == CY_VT_BLOB)
        bytes.ShareData(m_payload.data);
    return bytes;
}

// --- type information -------------------------------------------------------

const char* Cy_Variant::GetTypeString() const
{
    switch (m_tag) {
    case CY_VT_EMPTY: return "EMPTY";
    case CY_VT_NULL: return "NULL";
    case CY_VT_BOOLEAN: return "BOOLEAN";
    case CY_VT_INT32: return "INT32";
    case CY_VT_DOUBLE: return "DOUBLE";
    case CY_VT_BYREF: return "BYREF";
    case CY_VT_STRING: return "STRING";
    case CY_VT_BLOB: return "BLOB";
    case CY_VT_OBJECT: return "OBJECT";
    case CY_VT_ARRAY: return "ARRAY";
    case CY_VT_DECIMAL: return "DECIMAL";
    case CY_VT_DATE: return "DATE";
    default: return "UNKNOWN";
    }
}

int Cy_Variant::GetTypeNo(const char* name)
{
    struct Row {
        const char* name;
        int tag;
    };
    static const Row rows[] = {
        {"INTEGER", CY_VT_INT32}, {"INT32", CY_VT_INT32},   {"UINT32", CY_VT_INT32},  {"DECIMAL", CY_VT_DECIMAL},
        {"DOUBLE", CY_VT_DOUBLE}, {"STRING", CY_VT_STRING}, {"DATE", CY_VT_DATE},     {"BLOB", CY_VT_BLOB},
        {"ARRAY", CY_VT_ARRAY},   {"BYREF", CY_VT_BYREF},   {"BOOLEAN", CY_VT_BOOLEAN}, {"NULL", CY_VT_NULL},
        {"OBJECT", CY_VT_NULL},
    };
    if (!name || !*name)
        return 0;
    for (const Row& row : rows)
        if (cy_stricmp(name, row.name) == 0)
            return row.tag;
    return 0;
}

int Cy_Variant::GetDatasetTypeNo(const char* name)
{
    struct Row {
        const char* name;
        int tag;
    };
    static const Row rows[] = {
        {"INTEGER", CY_VT_INT32}, {"INT32", CY_VT_INT32},   {"UINT32", CY_VT_INT32}, {"DECIMAL", CY_VT_DECIMAL},
        {"DOUBLE", CY_VT_DOUBLE}, {"STRING", CY_VT_STRING}, {"DATE", CY_VT_DATE},    {"TIME", CY_VT_DATE},
        {"DATETIME", CY_VT_DATE}, {"BLOB", CY_VT_BLOB},
    };
    if (name && *name)
        for (const Row& row : rows)
            if (cy_stricmp(name, row.name) == 0)
                return row.tag;
    return CY_VT_STRING;
}

int Cy_Variant::IsInstanceOf(const char* name) const
{
    const Cy_Variant& v = Deref();
    if (v.m_tag != CY_VT_OBJECT)
        return 0;
    if (const Cy_Object* object = v.HeldObject())
        return object->IsInstanceOf(name);
    return CyTypedNullIsInstanceOf(v.GetTypedNullClass(), name, 0);
}

int Cy_Variant::IsInstanceOf(uintptr_t code) const
{
    const Cy_Variant& v = Deref();
    if (v.m_tag != CY_VT_OBJECT)
        return 0;
    if (const Cy_Object* object = v.HeldObject())
        return object->IsInstanceOf(code);
    return CyTypedNullIsInstanceOf(v.GetTypedNullClass(), nullptr, code);
}

Cy_Object* Cy_Variant::ToObject() const
{
    const Cy_Variant& v = Deref();
    return v.m_tag == CY_VT_OBJECT || v.m_tag == CY_VT_ARRAY ? v.HeldObject() : nullptr;
}

// --- setters ------------------------------------------------------------------

Cy_Variant* Cy_Variant::SetValueCounted(const Cy_Variant& source)
{
    if (&source == this || (m_tag == CY_VT_BYREF && m_payload.ref == &source))
        return this;
    const uint8_t attrib = m_varAttrib;
    Cy_Variant copy(source);
    *this = std::move(copy);
    m_varAttrib = attrib;
    return this;
}

Cy_Variant* Cy_Variant::Set(const Cy_Variant& value)
{
    Target().SetValue(value);
    return this;
}

Cy_Variant* Cy_Variant::Set(const Cy_XString& text)
{
    Cy_Variant& target = Target();
    target.ReplaceWithBlock(CY_VT_STRING, text.GetDataPointer());
    return this;
}

Cy_Variant* Cy_Variant::SetStrValue(const char* text, int length)
{
    Cy_XString copy(text, length);
    ReplaceWithBlock(CY_VT_STRING, copy.GetDataPointer());
    m_varAttrib = 0;
    return this;
}

Cy_Variant* Cy_Variant::SetStr(const char* text, int length)
{
    Cy_XString copy(text, length);
    Target().ReplaceWithBlock(CY_VT_STRING, copy.GetDataPointer());
    return this;
}

Cy_Variant* Cy_Variant::SetBoolean(int value)
{
    Target().SetScalar(CY_VT_BOOLEAN, value);
    return this;
}

namespace {

int BooleanOfText(const char* text)
{
    if (!text || !*text)
        return 0;
    if (std::strcmp(text, "true") == 0)
        return 1;
    const double number = Cy_XString(text).ToIntDouble();
    return number != 0 && number == number ? 1 : 0;
}

int32_t Int32OfText(const char* text)
{
    if (!text || !*text)
        return 0;
    if (std::strcmp(text, "true") == 0)
        return 1;
    return Cy_XString(text).ToInt32(0, 0);
}

double DoubleOfText(const char* text)
{
    return text && *text ? Cy_XString(text).ToDouble(0, 0) : 0.0;
}

}  // namespace

Cy_Variant* Cy_Variant::SetBoolean(const char* text)
{
    return SetBoolean(BooleanOfText(text));
}

Cy_Variant* Cy_Variant::SetBooleanValue(const char* text)
{
    SetScalar(CY_VT_BOOLEAN, BooleanOfText(text));
    m_varAttrib = 0;
    return this;
}

Cy_Variant* Cy_Variant::Set(int32_t value)
{
    Target().SetScalar(CY_VT_INT32, value);
    return this;
}

Cy_Variant* Cy_Variant::Set(uint32_t value)
{
    return Set(static_cast<int32_t>(value));
}

Cy_Variant* Cy_Variant::SetInt32(const char* text)
{
    return Set(Int32OfText(text));
}

Cy_Variant* Cy_Variant::SetInt32Value(const char* text)
{
    SetScalar(CY_VT_INT32, Int32OfText(text));
    m_varAttrib = 0;
    return this;
}

Cy_Variant* Cy_Variant::Set(double value)
{
    Cy_Variant& target = Target();
    target.SetScalar(CY_VT_DOUBLE, 0);
    target.m_payload.d = value;
    return this;
}

Cy_Variant* Cy_Variant::SetDouble(const char* text)
{
    return Set(DoubleOfText(text));
}

Cy_Variant* Cy_Variant::SetDoubleValue(const char* text)
{
    SetScalar(CY_VT_DOUBLE, 0);
    m_payload.d = DoubleOfText(text);
    m_varAttrib = 0;
    return this;
}

Cy_Variant* Cy_Variant::SetBinary(const Cy_Buffer& bytes)
{
    Target().ReplaceWithBlock(CY_VT_BLOB, bytes.GetDataPointer());
    return this;
}

Cy_Variant* Cy_Variant::SetBinary(const unsigned char* bytes, int length)
{
    Cy_Buffer copy(bytes, length);
    return SetBinary(copy);
}

Cy_Variant* Cy_Variant::SetObjectValue(const Cy_Object* object, int owned)
{
    if (!object) {
        SetScalar(CY_VT_NULL, 0);
        return this;
    }
    if (HeldObject() == object)
        return this;
    ReplaceWithObject(CyVariantTagOfObject(object), const_cast<Cy_Object*>(object), owned != 0);
    return this;
}

Cy_Variant* Cy_Variant::SetObject(const Cy_Object* object, int owned)
{
    Cy_Variant& target = Target();
    target.SetObjectValue(object, &target == this ? owned : 0);
    return this;
}

Cy_Variant* Cy_Variant::SetNULL()
{
    Cy_Variant& target = Target();
    const uint8_t kind = target.m_varAttrib & 0xF0;
    // A typed null keeps the class object it already carries.
    const Cy_ClassObjectBase* keep = kind == 0x30 ? target.GetTypedNullClass() : nullptr;
    if (kind == 0x30 || kind == 0x40) {
        target.SetScalar(CY_VT_OBJECT, 0);
        target.m_payload.cls = keep;
        target.m_typedNull = keep ? 1 : 0;
    } else {
        target.SetScalar(CY_VT_NULL, 0);
    }
    return this;
}

Cy_Variant* Cy_Variant::SetObjPropValue(_InvokeFuncInfo info)
{
    SetScalar(CY_VT_OBJPROP, 0);
    m_payload.ptr = info.any;
    m_varAttrib = 0;
    return this;
}

Cy_Variant* Cy_Variant::SetObjMethodValue(_InvokeFuncInfo info)
{
    SetScalar(CY_VT_OBJMETHOD, 0);
    m_payload.ptr = info.any;
    m_varAttrib = 0;
    return this;
}

Cy_Variant* Cy_Variant::SetObjProp(_InvokeFuncInfo info)
{
    Cy_Variant& target = Target();
    target.SetScalar(CY_VT_OBJPROP, 0);
    target.m_payload.ptr = info.any;
    return this;
}

Cy_Variant* Cy_Variant::SetObjMethod(_InvokeFuncInfo info)
{
    Cy_Variant& target = Target();
    target.SetScalar(CY_VT_OBJMETHOD, 0);
    target.m_payload.ptr = info.any;
    return this;
}
