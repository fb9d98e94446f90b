// Conversions of Cy_Variant: to booleans, integers, doubles, decimals,
// date-times, texts and script numbers, and the compatibility tests.
//
// Every conversion follows a BYREF first. A conversion that asks an object
// for its value (ConvToValue / ConvToNumber) works on a temporary value.
#include "lumbase/value/Cy_Variant.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "value/Cy_VariantTypes_p.h"

#include <cmath>
#include <cstring>

namespace {

// A double cut to 32 bits the way the script engine does it: NaN and the
// infinities give 0, values below the range the largest, values above the
// smallest.
int32_t DoubleToInt32(double d)
{
    // The finite test has to come first. NaN fails both range comparisons below, so it would
    // otherwise reach the cast, whose result is undefined for it.
    if (!std::isfinite(d))
        return 0;
    if (d < -2147483648.0)
        return INT32_MAX;
    if (d >= 2147483648.0)
        return INT32_MIN;
    // The cast drops the fraction toward zero: -1.9 gives -1, and 2147483647.5, which passes both
    // range tests, gives 2147483647.
    return int32_t(d);
}

// Wraps modulo 2^32 instead of swapping the ends of the range as DoubleToInt32 does: -1.0 gives
// 4294967295 and 4294967296.0 gives 0.
uint32_t DoubleToUInt32(double d)
{
    // The limit is 2^63 because the cast to int64_t is undefined from there on. Such values give
    // 0, as NaN and the infinities do.
    if (!std::isfinite(d) || std::fabs(d) >= 9223372036854775808.0)
        return 0;
    // Going through int64_t keeps negative values defined, since a direct cast of a negative
    // double to an unsigned type is not. The last cast keeps the low 32 bits.
    return uint32_t(uint64_t(int64_t(d)));
}

// The value an object gives through ConvToNumber / ConvToValue, or false.
bool ObjectNumber(const Cy_Object* object, Cy_Variant& out)
{
    return object && object->ConvToNumber(out) != 0;
}

bool ObjectValue(const Cy_Object* object, Cy_Variant& out)
{
    return object && object->ConvToValue(out) != 0;
}

// The integer rule of script numbers: integral values in the 32-bit range
// become INT32, everything else DOUBLE.
Cy_Variant NumberOf(double x)
{
    // The range is tested before the cast, which is undefined outside it. 3.0 becomes INT32 3,
    // while 3.5 and 2147483648.0 stay DOUBLE. Negative zero passes the test and becomes INT32 0,
    // losing its sign.
    if (std::isfinite(x) && x >= -2147483648.0 && x <= 2147483647.0 && std::floor(x) == x)
        return Cy_Variant(int32_t(x));
    return Cy_Variant(x);
}

double ArrayNumber(const Cy_VariantArrayObject* array)
{
    if (CyArrayCount(array) != 1)
        return NAN;
    const Cy_Variant* only = CyArrayAt(array, 0);
    return only ? only->ToDouble(0, 0) : NAN;
}

// The integer test stands for every numeric question, because the integer, double and decimal
// checks at the end all pass dateTime as false.
bool TextIsNumberLike(const Cy_XString& text, bool dateTime)
{
    return dateTime ? text.IsCompatibleToDateTime() != 0 : text.IsCompatibleToInteger() != 0;
}

}  // namespace

// Each kind has its own truth rule, and no object is asked for its value. EMPTY, NULL and the
// property and method tags fall to the default and are false.
int Cy_Variant::ToBoolean() const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return v.m_payload.i != 0;
    // The infinities count as false here, just as NaN and zero do.
    case CY_VT_DOUBLE: return std::isfinite(v.m_payload.d) && v.m_payload.d != 0;
    case CY_VT_STRING: return v.GetStringRaw().ToBoolean();
    case CY_VT_BLOB: return v.m_payload.data && Cy_SharedBuffer::FromData(v.m_payload.data)->length != 0;
    // The tag alone decides: these are true even when the payload holds no object, and an array is
    // true even when it has no elements.
    case CY_VT_OBJECT:
    case CY_VT_ARRAY:
    case CY_VT_DATE: return 1;
    case CY_VT_DECIMAL: {
        const Cy_Decimal* d = v.GetDecimalRaw();
        return d && CyDecimalIsFinite(d) && !CyDecimalIsZero(d);
    }
    default: return 0;
    }
}

// radix and lenient matter only to a STRING held directly or behind a reference. The value taken
// from an object or from a one-element array is converted with 0 for both. Whatever has no number
// gives 0.
int32_t Cy_Variant::ToInt32(int radix, int lenient) const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return v.m_payload.i;
    case CY_VT_DOUBLE: return DoubleToInt32(v.m_payload.d);
    case CY_VT_STRING: return v.GetStringRaw().ToInt32(radix, lenient);
    case CY_VT_OBJECT: {
        Cy_Variant number;
        return ObjectNumber(v.HeldObject(), number) ? number.ToInt32(0, 0) : 0;
    }
    case CY_VT_ARRAY: {
        const Cy_VariantArrayObject* array = v.GetArrayRaw();
        return CyArrayCount(array) == 1 && CyArrayAt(array, 0) ? CyArrayAt(array, 0)->ToInt32(0, 0) : 0;
    }
    case CY_VT_DECIMAL: return v.GetDecimalRaw() ? CyDecimalToInt32(v.GetDecimalRaw()) : 0;
    case CY_VT_DATE: return v.GetDateTimeRaw() ? v.GetDateTimeRaw()->ToInt32ByType() : 0;
    default: return 0;
    }
}

// Handles only the kinds whose unsigned result needs its own route. The rest go through ToInt32
// and are reinterpreted, so INT32 -1 gives 4294967295, and a decimal passes through
// CyDecimalToInt32 first.
uint32_t Cy_Variant::ToUInt32(int radix, int lenient) const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_DOUBLE: return DoubleToUInt32(v.m_payload.d);
    case CY_VT_STRING: return v.GetStringRaw().ToUInt32(radix, lenient);
    case CY_VT_OBJECT: {
        Cy_Variant number;
        return ObjectNumber(v.HeldObject(), number) ? number.ToUInt32(0, 0) : 0;
    }
    case CY_VT_ARRAY: {
        const Cy_VariantArrayObject* array = v.GetArrayRaw();
        return CyArrayCount(array) == 1 && CyArrayAt(array, 0) ? CyArrayAt(array, 0)->ToUInt32(0, 0) : 0;
    }
    case CY_VT_DATE: return v.GetDateTimeRaw() ? v.GetDateTimeRaw()->ToUInt32ByType() : 0;
    default: return uint32_t(v.ToInt32(radix, lenient));
    }
}

// Differs from ToInt32 in how a string is read: ConvToInt32 takes it, with no lenient flag. The
// tag is tested without Deref, so a reference is followed by a recursive call, and a null one
// gives 0.
int32_t Cy_Variant::ToInt32Primitive(int radix) const
{
    if (m_tag == CY_VT_BYREF)
        return m_payload.ref ? m_payload.ref->ToInt32Primitive(0) : 0;
    if (m_tag == CY_VT_STRING)
        return GetStringRaw().ConvToInt32(radix);
    return ToInt32(radix, 0);
}

// EMPTY gives NaN but NULL gives 0, as undefined and null do in script arithmetic. Kinds without a
// number, and objects that refuse to give one, yield NaN, so callers must be ready for it.
double Cy_Variant::ToDouble(int radix, int lenient) const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_EMPTY: return NAN;
    case CY_VT_NULL: return 0.0;
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return v.m_payload.i;
    case CY_VT_DOUBLE: return v.m_payload.d;
    case CY_VT_STRING: return v.GetStringRaw().ToDouble(radix, lenient);
    case CY_VT_OBJECT: {
        Cy_Variant number;
        return ObjectNumber(v.HeldObject(), number) ? number.ToDouble(0, 0) : NAN;
    }
    case CY_VT_ARRAY: return ArrayNumber(v.GetArrayRaw());
    case CY_VT_DECIMAL: return v.GetDecimalRaw() ? CyDecimalToDouble(v.GetDecimalRaw()) : NAN;
    case CY_VT_DATE: return v.GetDateTimeRaw() ? v.GetDateTimeRaw()->ToDoubleByType() : NAN;
    default: return NAN;
    }
}

double Cy_Variant::ToDoublePrimitive(int radix) const
{
    if (m_tag == CY_VT_BYREF)
        return m_payload.ref ? m_payload.ref->ToDouble(0, 0) : NAN;
    if (m_tag == CY_VT_STRING)
        return GetStringRaw().ConvToDouble(radix);
    return ToDouble(radix, 0);
}

double Cy_Variant::ToIntDouble() const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_BOOLEAN: return v.m_payload.i ? 1.0 : 0.0;
    case CY_VT_INT32: return v.m_payload.i;
    case CY_VT_DOUBLE: return v.m_payload.d;
    case CY_VT_STRING: return v.GetStringRaw().ToIntDouble();
    case CY_VT_OBJECT: {
        Cy_Variant number;
        return ObjectNumber(v.HeldObject(), number) ? number.ToIntDouble() : NAN;
    }
    case CY_VT_DECIMAL: return v.GetDecimalRaw() ? CyDecimalToDouble(v.GetDecimalRaw()) : 0.0;
    case CY_VT_DATE: return v.GetDateTimeRaw() ? v.GetDateTimeRaw()->ToDoubleByType() : 0.0;
    default: return 0.0;
    }
}

Cy_DecimalPtr Cy_Variant::ToDecimal() const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_NULL: return CyNewDecimal(0.0);
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return CyNewDecimal(double(v.m_payload.i));
    case CY_VT_DOUBLE: return CyNewDecimal(v.m_payload.d);
    case CY_VT_STRING: return CyNewDecimalText(v.GetStringRaw().GetString());
    case CY_VT_OBJECT: {
        Cy_Variant number;
        if (ObjectNumber(v.HeldObject(), number))
            return number.ToDecimal();
        return CyNewDecimal(NAN);
    }
    case CY_VT_DECIMAL:
        if (v.GetDecimalRaw())
            return v.GetDecimalRaw();
        return CyNewDecimal(NAN);
    case CY_VT_DATE: return CyNewDecimal(v.GetDateTimeRaw() ? v.GetDateTimeRaw()->ToDoubleByType() : NAN);
    default: return CyNewDecimal(NAN);
    }
}

namespace {

enum class DateKind { Date, Time, DateTime };

// Serves ToDateTime, ToDate and ToTime, with kind choosing the setter or converter. A held
// date-time converts itself; other kinds fill a new object. Kinds with no case below, such as
// EMPTY, BOOLEAN and ARRAY, return that object as constructed, so a result does not prove that the
// value was a date.
Cy_DateTimePtr ConvertToDateTime(const Cy_Variant& value, DateKind kind)
{
    const Cy_Variant& v = value.Deref();
    // A DATE tag without an object fails this test and falls through to the switch, whose default
    // leaves the new object untouched.
    if (v.GetTag() == CY_VT_DATE && v.GetDateTimeRaw()) {
        const Cy_DateTime* held = v.GetDateTimeRaw();
        return kind == DateKind::Date ? held->ConvToDate() : kind == DateKind::Time ? held->ConvToTime() : held->ConvToDateTime();
    }
    Cy_DateTimePtr result(new Cy_DateTime());
    Cy_DateTime* t = result.Get();
    if (!t)
        return result;
    auto setNumber = [&](double x) {
        if (kind == DateKind::Date)
            t->SetDate(x, 1);
        else if (kind == DateKind::Time)
            t->SetTime(x, 1);
        else
            t->SetDateTime(x, 1);
    };
    switch (v.GetTag()) {
    case CY_VT_INT32: setNumber(v.GetInt32Raw()); break;
    case CY_VT_DOUBLE: setNumber(v.GetDoubleRaw()); break;
    case CY_VT_DECIMAL:
        if (v.GetDecimalRaw())
            setNumber(CyDecimalToDouble(v.GetDecimalRaw()));
        break;
    case CY_VT_STRING: {
        const Cy_XString text = v.GetStringRaw();
        if (kind == DateKind::Date)
            t->SetDate(text.GetString());
        else if (kind == DateKind::Time)
            t->SetTime(text.GetString());
        else
            t->SetDateTime(text.GetString());
        break;
    }
    case CY_VT_OBJECT: {
        Cy_Variant inner;
        // An object whose value is again an object, directly or behind a reference, is refused.
        // The recursive call therefore never enters this case again, and the recursion ends after
        // one step.
        if (ObjectValue(v.GetObjectRaw(), inner) && inner.Deref().GetTag() != CY_VT_OBJECT) {
            Cy_DateTimePtr converted = ConvertToDateTime(inner, kind);
            // Copied into result only when the inner conversion gave an object; otherwise result
            // stays as constructed.
            if (converted)
                *t = *converted;
        }
        break;
    }
    default: break;
    }
    return result;
}

}  // namespace

Cy_DateTimePtr Cy_Variant::ToDateTime() const
{
    return ConvertToDateTime(*this, DateKind::DateTime);
}

Cy_DateTimePtr Cy_Variant::ToDate() const
{
    return ConvertToDateTime(*this, DateKind::Date);
}

Cy_DateTimePtr Cy_Variant::ToTime() const
{
    return ConvertToDateTime(*this, DateKind::Time);
}

void Cy_Variant::ToString(Cy_XString& out) const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_EMPTY: out = "undefined"; break;
    case CY_VT_NULL: out = "null"; break;
    case CY_VT_BOOLEAN: out = v.m_payload.i ? "true" : "false"; break;
    case CY_VT_INT32: out.Set(v.m_payload.i, nullptr); break;
    case CY_VT_DOUBLE: out.Set(v.m_payload.d, nullptr); break;
    case CY_VT_OBJPROP:
    case CY_VT_OBJMETHOD: {
        const char* name = v.m_tag == CY_VT_OBJPROP
                               ? CyPropInfoName(static_cast<const _OBJECTPROPINFO*>(v.m_payload.ptr))
                               : CyMethodInfoName(static_cast<const _OBJECTMETHODINFO*>(v.m_payload.ptr));
        // Has the form of a script engine's text for a built-in function. A missing name leaves
        // the place before the brackets empty.
        out.Format("function %s() {\n\t[native code]\n}", name ? name : "");
        break;
    }
    case CY_VT_STRING: out = v.GetStringRaw(); break;
    case CY_VT_BLOB: out = "[object Binary]"; break;
    case CY_VT_OBJECT:
        if (const Cy_Object* object = v.HeldObject())
            object->ConvToString(out);
        else
            out = "null";
        break;
    case CY_VT_ARRAY: out = v.ArrayToString(); break;
    case CY_VT_DECIMAL:
        // out is written only when a decimal is held. Otherwise it keeps the caller's text, which
        // is empty when the call comes from the overload that returns the string. The DATE case
        // works the same way.
        if (v.GetDecimalRaw())
            out = CyDecimalText(v.GetDecimalRaw());
        break;
    case CY_VT_DATE:
        if (v.GetDateTimeRaw())
            out = v.GetDateTimeRaw()->ToStringByType();
        break;
    default: break;
    }
}

Cy_XString Cy_Variant::ToString() const
{
    Cy_XString out;
    ToString(out);
    return out;
}

namespace {

// The array text: elements joined by ",", EMPTY and NULL elements leaving
// their field empty; locale null means the plain text.
Cy_XString JoinArray(const Cy_VariantArrayObject* array, const char* locale, bool useLocale, int depth)
{
    Cy_XString out;
    const int count = CyArrayCount(array);
    for (int i = 0; i < count; ++i) {
        // The comma is added before the element is looked at, so skipped elements still keep their
        // place: [1, null, 2] gives "1,,2".
        if (i > 0)
            out += ",";
        const Cy_Variant* element = CyArrayAt(array, i);
        if (!element || element->GetTag() == CY_VT_EMPTY || element->GetTag() == CY_VT_NULL)
            continue;
        // An array that holds itself would recurse without end.
        const Cy_Variant& target = element->Deref();
        // The outermost array has depth 0 and the last one entered has depth 65. An array nested
        // deeper leaves an empty field.
        if (target.GetTag() == CY_VT_ARRAY && depth > 64)
            continue;
        Cy_XString text;
        // Nested arrays recurse here directly, because ToString and ToLocaleString would start
        // again at depth 0 and the limit would never be reached by an array that holds itself.
        if (target.GetTag() == CY_VT_ARRAY)
            text = JoinArray(target.GetArrayRaw(), locale, useLocale, depth + 1);
        else if (useLocale)
            element->ToLocaleString(text, locale);
        else
            element->ToString(text);
        out += text;
    }
    return out;
}

}  // namespace

Cy_XString Cy_Variant::ArrayToString() const
{
    return JoinArray(Deref().GetArrayRaw(), nullptr, false, 0);
}

// Only integers, doubles, objects, arrays and decimals use the locale. Everything else, booleans
// and dates included, gets its ToString text.
void Cy_Variant::ToLocaleString(Cy_XString& out, const char* locale) const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_INT32: out.Set(v.m_payload.i, locale); break;
    case CY_VT_DOUBLE: out.Set(v.m_payload.d, locale); break;
    case CY_VT_OBJECT:
        if (const Cy_Object* object = v.HeldObject())
            object->ConvToLocaleString(out, locale);
        else
            out = "null";
        break;
    case CY_VT_ARRAY: out = JoinArray(v.GetArrayRaw(), locale, true, 0); break;
    case CY_VT_DECIMAL:
        if (v.GetDecimalRaw())
            out = CyDecimalLocaleText(v.GetDecimalRaw(), locale);
        break;
    default: v.ToString(out); break;
    }
}

// Works on its own tag without Deref and follows a reference by recursion, which passes the radix
// on. EMPTY stays EMPTY instead of becoming NaN, so the result is not always a numeric kind.
Cy_Variant Cy_Variant::ToNumber(int radix) const
{
    switch (m_tag) {
    case CY_VT_EMPTY: return Cy_Variant();
    case CY_VT_NULL: return Cy_Variant(int32_t(0));
    case CY_VT_BOOLEAN: return Cy_Variant(m_payload.i);
    case CY_VT_INT32:
    case CY_VT_DOUBLE:
    case CY_VT_DECIMAL: {
        // A number keeps its kind: DOUBLE 3.0 stays DOUBLE, whereas a string converting to 3.0
        // becomes INT32 3 through NumberOf. The attributes are cleared so that the result carries
        // none from the source.
        Cy_Variant copy;
        copy.SetValue(*this);
        copy.m_varAttrib = 0;
        return copy;
    }
    case CY_VT_OBJPROP:
    case CY_VT_OBJMETHOD:
    case CY_VT_BLOB: return Cy_Variant(double(NAN));
    case CY_VT_BYREF: return m_payload.ref ? m_payload.ref->ToNumber(radix) : Cy_Variant();
    case CY_VT_STRING: return NumberOf(GetStringRaw().ConvToDouble(radix));
    case CY_VT_OBJECT: {
        Cy_Variant number;
        if (ObjectNumber(HeldObject(), number))
            return number.ToNumber(0);
        return Cy_Variant(double(NAN));
    }
    case CY_VT_ARRAY: return NumberOf(ArrayNumber(GetArrayRaw()));
    // A date's number skips NumberOf and so stays DOUBLE even when it is integral.
    case CY_VT_DATE: return Cy_Variant(GetDateTimeRaw() ? GetDateTimeRaw()->ToDoubleByType() : double(NAN));
    default: return Cy_Variant();
    }
}

Cy_Variant Cy_Variant::ToNumber(const Cy_Variant& nanValue, const Cy_Variant& posInfValue,
                                const Cy_Variant& negInfValue, int radix) const
{
    // An EMPTY or NULL substitute means "use the default", so callers can pass an empty variant to
    // get plain NaN or infinity. Recursive calls hand on the prepared values.
    auto prepare = [](const Cy_Variant& given, double fallback) {
        Cy_Variant copy;
        copy.SetValue(given);
        copy.m_varAttrib = 0;
        if (copy.m_tag == CY_VT_EMPTY || copy.m_tag == CY_VT_NULL)
            copy = fallback;
        return copy;
    };
    const Cy_Variant n = prepare(nanValue, NAN), p = prepare(posInfValue, INFINITY), m = prepare(negInfValue, -INFINITY);
    // Finite values come back as DOUBLE without NumberOf, so a string converting to 5.0 gives
    // DOUBLE 5.0 here but INT32 5 in the overload above.
    auto clampDouble = [&](double x) {
        if (std::isnan(x))
            return n;
        if (std::isinf(x))
            return x > 0 ? p : m;
        return Cy_Variant(x);
    };
    // EMPTY and NULL yield the NaN substitute here, while the overload above turns them into EMPTY
    // and 0.
    switch (m_tag) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
    case CY_VT_OBJPROP:
    case CY_VT_OBJMETHOD:
    case CY_VT_BLOB: return n;
    case CY_VT_BOOLEAN: return Cy_Variant(m_payload.i);
    case CY_VT_INT32: return Cy_Variant(m_payload.i);
    case CY_VT_DOUBLE:
        if (std::isfinite(m_payload.d))
            return Cy_Variant(m_payload.d);
        return clampDouble(m_payload.d);
    case CY_VT_BYREF: return m_payload.ref ? m_payload.ref->ToNumber(n, p, m, radix) : Cy_Variant();
    case CY_VT_STRING: return clampDouble(GetStringRaw().ConvToDouble(radix));
    case CY_VT_OBJECT: {
        // The object is asked for its value, not its number, so any kind may come back. The
        // recursive call converts it under the same three substitutes.
        Cy_Variant value;
        if (ObjectValue(HeldObject(), value))
            return value.ToNumber(n, p, m, 0);
        return n;
    }
    case CY_VT_ARRAY: return clampDouble(ArrayNumber(GetArrayRaw()));
    case CY_VT_DECIMAL: {
        const Cy_Decimal* d = GetDecimalRaw();
        // NaN is sorted out before the finite test, so that the sign is consulted only for an
        // infinity. A finite decimal is returned as a DECIMAL and never passes through a double.
        if (!d || CyDecimalIsNaN(d))
            return n;
        if (!CyDecimalIsFinite(d))
            return CyDecimalSign(d) > 0 ? p : m;
        Cy_Variant copy;
        copy.SetValue(*this);
        copy.m_varAttrib = 0;
        return copy;
    }
    case CY_VT_DATE: return clampDouble(GetDateTimeRaw() ? GetDateTimeRaw()->ToDoubleByType() : double(NAN));
    default: return Cy_Variant();
    }
}

int Cy_Variant::IsCompatibleToString() const
{
    const Cy_Variant& v = Deref();
    switch (v.m_tag) {
    case CY_VT_BOOLEAN:
    case CY_VT_INT32:
    case CY_VT_DOUBLE:
    case CY_VT_STRING: return 1;
    case CY_VT_BLOB:
    case CY_VT_OBJECT:
    case CY_VT_ARRAY:
    case CY_VT_DECIMAL:
    // The kinds that hold a pointer need a payload and must not be marked as a typed null. A
    // STRING is accepted above without such a test.
    case CY_VT_DATE: return v.m_payload.ptr && !v.m_typedNull ? 1 : 0;
    default: return 0;
    }
}

namespace {

int NumberCompatible(const Cy_Variant& value, bool dateTime, int depth)
{
    const Cy_Variant& v = value.Deref();
    switch (v.GetTag()) {
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return 1;
    case CY_VT_DOUBLE: return std::isfinite(v.GetDoubleRaw()) ? 1 : 0;
    case CY_VT_STRING: return TextIsNumberLike(v.GetStringRaw(), dateTime) ? 1 : 0;
    case CY_VT_OBJECT: {
        Cy_Variant inner;
        // Objects and arrays share one depth count. At depth 16 the object is no longer asked and
        // the answer is 0, which ends a chain of values that leads back to itself.
        if (depth < 16 && ObjectValue(v.GetObjectRaw(), inner))
            return NumberCompatible(inner, dateTime, depth + 1);
        return 0;
    }
    case CY_VT_ARRAY: {
        const Cy_VariantArrayObject* array = v.GetArrayRaw();
        // Follows the single-element rule of ArrayNumber: [[5]] is compatible, [1, 2] is not.
        return depth < 16 && CyArrayCount(array) == 1 && CyArrayAt(array, 0)
                   ? NumberCompatible(*CyArrayAt(array, 0), dateTime, depth + 1)
                   : 0;
    }
    case CY_VT_DECIMAL: return v.GetDecimalRaw() && CyDecimalIsFinite(v.GetDecimalRaw()) ? 1 : 0;
    case CY_VT_DATE: return v.GetDateTimeRaw() ? 1 : 0;
    default: return 0;
    }
}

}  // namespace

// The integer, double and decimal questions share one answer, so DOUBLE 2.5 counts as compatible
// with an integer.
int Cy_Variant::IsCompatibleToInteger() const { return NumberCompatible(*this, false, 0); }
int Cy_Variant::IsCompatibleToDouble() const { return NumberCompatible(*this, false, 0); }
int Cy_Variant::IsCompatibleToDecimal() const { return NumberCompatible(*this, false, 0); }
int Cy_Variant::IsCompatibleToDateTime() const { return NumberCompatible(*this, true, 0); }
