// The value setters that build or share decimals, date-times and arrays,
// and the adapters through which the rest of the value code reaches those
// classes.
#include "lumbase/value/Cy_Variant.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "value/Cy_VariantTypes_p.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <typeinfo>

// --- adapters -----------------------------------------------------------------

namespace {

uint8_t TagOfClass(const Cy_Object* object)
{
    if (object->IsInstanceOf(Cy_VariantArrayObject::_TypeCode()))
        return CY_VT_ARRAY;
    if (object->IsInstanceOf(Cy_Decimal::_TypeCode()))
        return CY_VT_DECIMAL;
    if (object->IsInstanceOf(Cy_DateTime::_TypeCode()))
        return CY_VT_DATE;
    return CY_VT_OBJECT;
}

// Every object put into a value asks for its tag, and the answer depends on
// its class alone: the classes last asked about are remembered, each slot
// one word (the class's type record with the tag in the top byte), so
// threads that share the slots never read half an entry. A class found in
// no slot, or pushed out by another, is asked again.
constexpr int kTagSlots = 16;
constexpr int kTagShift = 56;
constexpr uintptr_t kTypeBits = (uintptr_t(1) << kTagShift) - 1;
std::atomic<uintptr_t> s_tagSlots[kTagSlots];

}  // namespace

uint8_t CyVariantTagOfObject(const Cy_Object* object)
{
    const uintptr_t type = reinterpret_cast<uintptr_t>(&typeid(*object));
    if (type & ~kTypeBits)
        return TagOfClass(object);
    std::atomic<uintptr_t>& slot = s_tagSlots[(type >> 4) % kTagSlots];
    const uintptr_t kept = slot.load(std::memory_order_relaxed);
    if ((kept & kTypeBits) == type)
        return uint8_t(kept >> kTagShift);
    const uint8_t tag = TagOfClass(object);
    slot.store(type | (uintptr_t(tag) << kTagShift), std::memory_order_relaxed);
    return tag;
}

// A typed null answers as an instance of its class would: by the class
// name (the instances' type name) or its address (their type code), for the
// class object and each base class object up its chain.
int CyTypedNullIsInstanceOf(const Cy_ClassObjectBase* classObject, const char* name, uintptr_t code)
{
    if (!classObject || !classObject->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()))
        return 0;
    // A chain that loops back would never end: stop after a bounded walk.
    for (int steps = 0; classObject && steps < 1024; ++steps) {
        const char* className = classObject->GetClassName();
        if (className) {
            if (name ? *name && cy_strcmp(name, className) == 0 : code == reinterpret_cast<uintptr_t>(className))
                return 1;
        }
        const Cy_ClassObjectBase* base = classObject->GetBaseClassObject();
        classObject = base == classObject ? nullptr : base;
    }
    return 0;
}

Cy_XString CyDecimalText(const Cy_Decimal* decimal)
{
    return decimal->ToString();
}

Cy_XString CyDecimalLocaleText(const Cy_Decimal* decimal, const char* locale)
{
    return decimal->ToLocaleString(locale);
}

bool CyDecimalIsFinite(const Cy_Decimal* decimal)
{
    return decimal->special == 0;
}

bool CyDecimalIsNaN(const Cy_Decimal* decimal)
{
    return decimal->special < 0;
}

bool CyDecimalIsZero(const Cy_Decimal* decimal)
{
    if (decimal->special != 0)
        return false;
    for (int i = 0; i < decimal->count && i < 8; ++i)
        if (decimal->groups[i] != 0)
            return false;
    return true;
}

int CyDecimalSign(const Cy_Decimal* decimal)
{
    return decimal->sign;
}

int32_t CyDecimalToInt32(const Cy_Decimal* decimal)
{
    return decimal->ToInt32();
}

double CyDecimalToDouble(const Cy_Decimal* decimal)
{
    return decimal->ToDouble();
}

Cy_Decimal* CyNewDecimal(double value)
{
    Cy_Decimal* decimal = new Cy_Decimal();
    if (decimal)
        decimal->SetDouble(value);
    return decimal;
}

Cy_Decimal* CyNewDecimalText(const char* text)
{
    Cy_Decimal* decimal = new Cy_Decimal();
    if (decimal)
        decimal->SetString(text ? text : "");
    return decimal;
}

Cy_Object* CyNewDecimalFromText(const char* text, int length)
{
    const Cy_XString copy(text, length);  // the text is not terminated
    return CyNewDecimalText(copy.GetString());
}

double CyDateTimeMs(const Cy_DateTime* dateTime)
{
    return dateTime->ToDouble();
}

Cy_Object* CyNewDateTimeFromMs(double ms)
{
    Cy_DateTime* dateTime = new Cy_DateTime();
    if (dateTime)
        dateTime->SetDateTime(ms, 1);
    return dateTime;
}

int CyArrayCount(const Cy_VariantArrayObject* array)
{
    return array ? array->GetCount() : 0;
}

const Cy_Variant* CyArrayAt(const Cy_VariantArrayObject* array, int index)
{
    return array && index >= 0 && index < array->GetCount() ? &array->GetAt(index) : nullptr;
}

// --- raw access -----------------------------------------------------------------

Cy_Decimal* Cy_Variant::GetDecimalRaw() const
{
    return m_tag == CY_VT_DECIMAL ? static_cast<Cy_Decimal*>(HeldObject()) : nullptr;
}

Cy_DateTime* Cy_Variant::GetDateTimeRaw() const
{
    return m_tag == CY_VT_DATE ? static_cast<Cy_DateTime*>(HeldObject()) : nullptr;
}

Cy_VariantArrayObject* Cy_Variant::GetArrayRaw() const
{
    return m_tag == CY_VT_ARRAY ? static_cast<Cy_VariantArrayObject*>(HeldObject()) : nullptr;
}

// --- decimals -----------------------------------------------------------------

namespace {

// A decimal from text, where the words a value may hold as text stand for
// the numbers they mean.
Cy_Decimal* DecimalOfText(const char* text)
{
    Cy_Decimal* decimal = CyNewDecimalText(text);
    if (decimal && decimal->special != 0 && text) {
        if (std::strcmp(text, "true") == 0)
            decimal->SetInt32(1);
        else if (std::strcmp(text, "false") == 0)
            decimal->SetInt32(0);
        else if (std::strcmp(text, "Infinity") == 0)
            decimal->SetInfinity(1);
        else if (std::strcmp(text, "-Infinity") == 0)
            decimal->SetInfinity(-1);
    }
    return decimal;
}

}  // namespace

Cy_Variant* Cy_Variant::Set(const Cy_Decimal* decimal)
{
    Cy_Variant& target = Target();
    if (decimal && target.HeldObject() != decimal)
        target.ReplaceWithObject(CY_VT_DECIMAL, const_cast<Cy_Decimal*>(decimal), false);
    return this;
}

Cy_Variant* Cy_Variant::SetDecimal(const char* text)
{
    if (Cy_Decimal* decimal = DecimalOfText(text))
        Target().ReplaceWithObject(CY_VT_DECIMAL, decimal, false);
    return this;
}

Cy_Variant* Cy_Variant::SetDecimalValue(const char* text)
{
    if (Cy_Decimal* decimal = DecimalOfText(text)) {
        ReplaceWithObject(CY_VT_DECIMAL, decimal, false);
        m_varAttrib = 0;
    }
    return this;
}

// --- dates ------------------------------------------------------------------------

// Every date setter marks the value named, and a BYREF's target, with 41.
void Cy_Variant::MarkDate(Cy_Variant& target)
{
    target.m_varAttrib = CY_VT_DATE;
    m_varAttrib = CY_VT_DATE;
}

void Cy_Variant::SetNewDateTime(Cy_DateTime* created)
{
    if (!created)
        return;
    Cy_Variant& target = Target();
    target.ReplaceWithObject(CY_VT_DATE, created, false);
    MarkDate(target);
}

Cy_Variant* Cy_Variant::Set(const Cy_DateTime* dateTime)
{
    return SetDateTime(dateTime);
}

Cy_Variant* Cy_Variant::SetDate(const Cy_DateTime* dateTime)
{
    Cy_Variant& target = Target();
    if (dateTime && target.HeldObject() != dateTime) {
        const_cast<Cy_DateTime*>(dateTime)->SetKind(Cy_DateTime::kDate);
        target.ReplaceWithObject(CY_VT_DATE, const_cast<Cy_DateTime*>(dateTime), false);
    }
    if (dateTime)
        MarkDate(target);
    return this;
}

Cy_Variant* Cy_Variant::SetTime(const Cy_DateTime* dateTime)
{
    return SetDateTime(dateTime);
}

Cy_Variant* Cy_Variant::SetDateTime(const Cy_DateTime* dateTime)
{
    Cy_Variant& target = Target();
    if (dateTime && target.HeldObject() != dateTime)
        target.ReplaceWithObject(CY_VT_DATE, const_cast<Cy_DateTime*>(dateTime), false);
    if (dateTime)
        MarkDate(target);
    return this;
}

namespace {

template <typename Setter>
Cy_DateTime* NewDateTime(Setter&& set)
{
    Cy_DateTime* dateTime = new Cy_DateTime();
    if (dateTime)
        set(*dateTime);
    return dateTime;
}

}  // namespace

Cy_Variant* Cy_Variant::SetDate(double ms)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetDate(ms / Cy_DateTime::kMsPerDay, 1); }));
    return this;
}

Cy_Variant* Cy_Variant::SetTime(double ms)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetTime(ms, 1); }));
    return this;
}

Cy_Variant* Cy_Variant::SetDateTime(double ms)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetDateTime(ms, 1); }));
    return this;
}

Cy_Variant* Cy_Variant::SetDate(int year, int month, int day)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetDate(year, month, day); }));
    return this;
}

Cy_Variant* Cy_Variant::SetTime(int hour, int minute, int second, int ms)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetTime(hour, minute, second, ms); }));
    return this;
}

Cy_Variant* Cy_Variant::SetDateTime(int year, int month, int day, int hour, int minute, int second, int ms)
{
    SetNewDateTime(
        NewDateTime([&](Cy_DateTime& t) { t.SetDateTime(year, month, day, hour, minute, second, ms); }));
    return this;
}

Cy_Variant* Cy_Variant::SetDate(const Cy_XString& text)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetDate(text.GetString()); }));
    return this;
}

Cy_Variant* Cy_Variant::SetTime(const Cy_XString& text)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetTime(text.GetString()); }));
    return this;
}

Cy_Variant* Cy_Variant::SetDateTime(const Cy_XString& text)
{
    SetNewDateTime(NewDateTime([&](Cy_DateTime& t) { t.SetDateTime(text.GetString()); }));
    return this;
}

// --- arrays -------------------------------------------------------------------------

Cy_Variant* Cy_Variant::Set(const Cy_VariantArray& array)
{
    Cy_Variant& target = Target();
    Cy_VariantArrayObject* object = array.Get();
    if (!object || target.HeldObject() != object)
        target.ReplaceWithObject(CY_VT_ARRAY, object, false);
    return this;
}

// --- dataset type text ------------------------------------------------------------

const char* Cy_Variant::GetDatasetTypeString() const
{
    switch (m_tag) {
    case CY_VT_INT32: return "INT";
    case CY_VT_DOUBLE: return "FLOAT";
    case CY_VT_BLOB: return "BLOB";
    case CY_VT_DECIMAL: return "BIGDECIMAL";
    case CY_VT_DATE: return GetDateTimeRaw() ? GetDateTimeRaw()->GetTypeString() : "DATETIME";
    default: return "STRING";
    }
}
