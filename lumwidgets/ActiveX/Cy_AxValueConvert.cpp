// Script values into VARIANTs: the untyped table, the typed table by
// declared type, by-reference storage, and fonts made from font texts.
#include "lumwidgets/ActiveX/Cy_AxValueConvert.h"

#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/OlePicture.h"
#include "ActiveX/Cy_AxValueNesting_p.h"

#include <cstring>

namespace {

// ---- the VARIANT setters -----------------------------------------------------

void SetNumber(VARIANT& out, VARTYPE type, int64_t bits)
{
    if (out.vt != type)
        VariantClear(&out);
    out.vt = type;
    out.llVal = 0;
    std::memcpy(&out.llVal, &bits, sizeof bits);
}

void SetI2(VARIANT& out, int32_t value)
{
    if (out.vt != VT_I2)
        VariantClear(&out);
    out.vt = VT_I2;
    out.iVal = int16_t(value);
}

void SetI4(VARIANT& out, VARTYPE type, int32_t value)
{
    if (out.vt != type)
        VariantClear(&out);
    out.vt = type;
    out.lVal = value;
}

void SetR8(VARIANT& out, double value)
{
    if (out.vt != VT_R8)
        VariantClear(&out);
    out.vt = VT_R8;
    out.dblVal = value;
}

void SetR4(VARIANT& out, double value)
{
    if (out.vt != VT_R4)
        VariantClear(&out);
    out.vt = VT_R4;
    out.fltVal = float(value);
}

// A text that cannot be allocated leaves VT_ERROR with E_OUTOFMEMORY.
int SetText(VARIANT& out, const Cy_XString& text)
{
    VariantClear(&out);
    BSTR copy = CyAxAllocBstr(text);
    if (!copy) {
        out.vt = VT_ERROR;
        out.scode = E_OUTOFMEMORY;
        return -1;
    }
    out.vt = VT_BSTR;
    out.bstrVal = copy;
    return 0;
}

void SetInterface(VARIANT& out, VARTYPE type, IUnknown* object)
{
    VariantClear(&out);
    out.vt = type;
    out.punkVal = object;
    if (object)
        object->AddRef();
}

// The script value behind references; null for a reference to nothing
// (and for a chain of references that does not end).
const Cy_Variant* Followed(const Cy_Variant* value)
{
    for (int hops = 0; value && value->GetTag() == CY_VT_BYREF; ++hops)
        value = hops < 16 ? value->GetReferenceRaw() : nullptr;
    return value;
}

int32_t IntegerOf(const Cy_Variant* value)
{
    return value ? value->ToInt32() : 0;
}

double DoubleOf(const Cy_Variant* value)
{
    return value ? value->ToDouble() : 0.0;
}

Cy_Object* ObjectOf(const Cy_Variant* value)
{
    return value && value->GetTag() == CY_VT_OBJECT ? value->GetObjectRaw() : nullptr;
}

// A one-dimensional VT_ARRAY|VT_VARIANT of the values, or nothing for none.
template <class At>
int SetVariantArray(const Cy_AxEnumInfoArray* enums, int count, At at, VARIANT& out)
{
    if (count <= 0)
        return 0;
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, ULONG(count));
    if (!array)
        return -1;
    VARIANT* elements = static_cast<VARIANT*>(array->pvData);
    int result = 0;
    for (int i = 0; i < count; ++i) {
        const Cy_Variant* element = at(i);
        if (element && Cy_AxValueConvert::ToVariant(enums, *element, elements[i]) < 0)
            result = -1;
    }
    VariantClear(&out);
    out.vt = VT_ARRAY | VT_VARIANT;
    out.parray = array;
    return result;
}

int SetBinary(const Cy_Buffer& bytes, VARIANT& out)
{
    if (bytes.IsEmpty())
        return 0;
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, ULONG(bytes.GetLength()));
    if (!array)
        return -1;
    std::memcpy(array->pvData, bytes.GetData(), size_t(bytes.GetLength()));
    VariantClear(&out);
    out.vt = VT_ARRAY | VT_UI1;
    out.parray = array;
    return 0;
}

int SetDate(const Cy_DateTime* date, VARIANT& out)
{
    if (!date)
        return 0;
    SYSTEMTIME time {};
    time.wYear = WORD(date->GetYear());
    time.wMonth = WORD(date->GetMonth() + 1);
    time.wDay = WORD(date->GetDay());
    time.wHour = WORD(date->GetHour());
    time.wMinute = WORD(date->GetMinute());
    time.wSecond = WORD(date->GetSecond());
    time.wMilliseconds = WORD(date->GetMilliSeconds());
    DATE value = 0;
    if (!SystemTimeToVariantTime(&time, &value))
        return 0;
    VariantClear(&out);
    out.vt = VT_DATE;
    out.date = value;
    return 0;
}

// A string naming constants of the class, as their value.
bool EnumValueOf(const Cy_AxEnumInfoArray* enums, const Cy_Variant* value, int32_t& number)
{
    return enums && value && value->GetTag() == CY_VT_STRING &&
           enums->FindEnumValue(value->ToString().GetString(), number) >= 0;
}

// By-reference storage of one of the plain number types.
int SetStorageNumber(VARIANT& storage, VARTYPE type, const Cy_Variant* value)
{
    const int32_t number = IntegerOf(value);
    switch (type) {
    case VT_I1: SetI4(storage, VT_I1, 0); storage.cVal = char(number); break;
    case VT_UI1: SetI4(storage, VT_UI1, 0); storage.bVal = uint8_t(number); break;
    case VT_UI2: SetI4(storage, VT_UI2, 0); storage.uiVal = USHORT(number); break;
    case VT_I2: SetI2(storage, number); break;
    default: SetI4(storage, type, number); break;
    }
    return 0;
}

int ToFontVariant(const Cy_Variant* value, VARIANT& arg)
{
    if (IDispatch* dispatch = Cy_AxValueConvert::DispatchOf(ObjectOf(value))) {
        SetInterface(arg, VT_DISPATCH, dispatch);
        return 0;
    }
    if (!value || value->GetTag() != CY_VT_STRING)
        return 0;
    Cy_AxFontText font;
    if (!font.Parse(value->ToString().GetString()))
        return 0;
    FONTDESC description {};
    Cy_AxValueConvert::FontToFontDesc(font, description);
    IDispatch* made = nullptr;
    const HRESULT hr = OleCreateFontIndirect(&description, IID_IDispatch, reinterpret_cast<void**>(&made));
    SysFreeString(description.lpstrName);
    if (FAILED(hr) || !made)
        return 0;
    VariantClear(&arg);
    arg.vt = VT_DISPATCH;
    arg.pdispVal = made;  // the reference made is the argument's
    return 0;
}

int ToByRefVariant(const Cy_AxParamInfo& type, const Cy_AxEnumInfoArray* enums, const Cy_Variant* value,
                   VARIANT& arg, VARIANT& storage)
{
    const VARTYPE base = VARTYPE(type.valueType & ~VT_BYREF);
    int result = 0;
    switch (base) {
    case VT_EMPTY:
    case VT_VARIANT:
        if (value)
            result = Cy_AxValueConvert::ToVariant(enums, *value, storage);
        break;
    case VT_I2: case VT_ERROR: case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4: case VT_UINT:
        SetStorageNumber(storage, base, value);
        break;
    case VT_I4: case VT_INT: case cy_ax::kEnum: {
        int32_t number = 0;
        if (!EnumValueOf(enums, value, number))
            number = IntegerOf(value);
        SetI4(storage, VT_I4, number);
        break;
    }
    case VT_R4: SetR4(storage, DoubleOf(value)); break;
    case VT_R8: SetR8(storage, DoubleOf(value)); break;
    case VT_BSTR:
        // Without a value the argument is an empty text, not a reference.
        if (!value)
            return SetText(arg, Cy_XString());
        result = SetText(storage, value->ToString());
        break;
    case VT_DISPATCH:
        if (value)
            result = Cy_AxValueConvert::ToVariant(enums, *value, storage);
        if (storage.vt != VT_DISPATCH)
            SetInterface(storage, VT_DISPATCH, nullptr);
        VariantClear(&arg);
        arg.vt = VT_BYREF | VT_DISPATCH;
        arg.ppdispVal = &storage.pdispVal;
        return result;
    case VT_BOOL:
        SetI4(storage, VT_BOOL, 0);
        storage.boolVal = IntegerOf(value) != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    default:
        // Currency, dates, interfaces, decimals and 64-bit numbers by
        // reference: untyped into the argument itself.
        return value ? Cy_AxValueConvert::ToVariant(enums, *value, arg) : 0;
    }
    if (result < 0)
        return result;
    if (base == VT_I1 || base == VT_UI1 || base == VT_I2 || base == VT_UI2 || base == VT_UI4 || base == VT_UINT ||
        base == VT_ERROR || base == VT_R4) {
        // Types MakeByRef does not point at directly.
        VariantClear(&arg);
        arg.vt = VARTYPE(VT_BYREF | storage.vt);
        arg.byref = &storage.llVal;
        return 0;
    }
    return Cy_AxValueConvert::MakeByRef(storage, arg);
}

}  // namespace

IDispatch* Cy_AxValueConvert::DispatchOf(const Cy_Object* object)
{
    if (!object ||
        !(object->IsInstanceOf("AxComponent") || object->IsInstanceOf("AxDispatchWrap") ||
          object->IsInstanceOf("ActiveX")))
        return nullptr;
    return static_cast<IDispatch*>(object->GetInnerObject());
}

int Cy_AxValueConvert::ToVariant(const Cy_AxEnumInfoArray* enums, const Cy_Variant& value, VARIANT& out)
{
    const Cy_AxValueNesting nesting;
    const Cy_Variant* followed = Followed(&value);
    if (!followed || nesting.TooDeep())
        return 0;
    const Cy_Variant& v = *followed;
    switch (v.GetTag()) {
    case CY_VT_BOOLEAN:
        SetI4(out, VT_BOOL, 0);
        out.boolVal = v.ToBoolean() ? VARIANT_TRUE : VARIANT_FALSE;
        return 0;
    case CY_VT_INT32: SetI4(out, VT_I4, v.GetInt32Raw()); return 0;
    case CY_VT_DOUBLE: SetR8(out, v.GetDoubleRaw()); return 0;
    case CY_VT_STRING: return SetText(out, v.ToString());
    case CY_VT_BLOB: return SetBinary(v.GetBlobRaw(), out);
    case CY_VT_DATE: return SetDate(v.GetDateTimeRaw(), out);
    case CY_VT_ARRAY: {
        const Cy_VariantArrayObject* array = v.GetArrayRaw();
        return SetVariantArray(enums, array ? array->GetCount() : 0,
                               [array](int i) { return &array->GetAt(i); }, out);
    }
    case CY_VT_OBJECT: {
        const Cy_Object* object = v.GetObjectRaw();
        if (!object)
            return 0;
        if (object->IsInstanceOf("AxComponent") || object->IsInstanceOf("AxDispatchWrap") ||
            object->IsInstanceOf("ActiveX")) {
            if (IDispatch* dispatch = DispatchOf(object))
                SetInterface(out, VT_DISPATCH, dispatch);
            return 0;
        }
        if (object->IsInstanceOf(Cy_JArrayObject::_TypeCode())) {
            const auto* array = static_cast<const Cy_JArrayObject*>(object);
            return SetVariantArray(enums, array->GetMemberCount(), [array](int i) -> const Cy_Variant* {
                const Cy_Variable* element = array->DenseElement(i);
                return element ? &element->value : nullptr;
            }, out);
        }
        return 0;
    }
    default:
        return 0;
    }
}

namespace {

// A date parameter takes a date object's text or the value's own, turned
// into a date; a text that reads as no date stays a text.
int SetDate(VARIANT& arg, const Cy_Variant* v)
{
    if (!v)
        return 0;
    Cy_XString text;
    if (const Cy_Object* object = ObjectOf(v)) {
        if (!object->IsInstanceOf("JDateObject"))
            return 0;
        object->ConvToString(text);
    } else {
        text = v->ToString();
    }
    if (SetText(arg, text) < 0)
        return -1;
    VariantChangeType(&arg, &arg, 0, VT_DATE);
    return 0;
}

// An object parameter: the object's interface, as IUnknown where declared
// so; no object passes a null dispatch.
void SetObjectInterface(VARIANT& arg, VARTYPE declared, const Cy_Variant* v)
{
    const Cy_Object* object = ObjectOf(v);
    if (!object) {
        SetInterface(arg, VT_DISPATCH, nullptr);
        return;
    }
    if (IDispatch* dispatch = Cy_AxValueConvert::DispatchOf(object))
        SetInterface(arg, declared == VT_UNKNOWN ? VT_UNKNOWN : VT_DISPATCH, dispatch);
}

// An enumeration parameter: a number as it is; a name looked up in the
// parameter's own values, then the control's, else read as a number.
void SetEnum(VARIANT& arg, const Cy_AxParamInfo& type, const Cy_AxEnumInfoArray* enums, const Cy_Variant* v)
{
    int32_t number = 0;
    if (v && v->GetTag() == CY_VT_INT32) {
        number = v->GetInt32Raw();
    } else if (v) {
        const Cy_XString text = v->ToString();
        if (type.FindEnumValue(text.GetString(), number) < 0 &&
            !(enums && enums->FindEnumValue(text.GetString(), number) >= 0))
            number = v->ToInt32();
    }
    SetI4(arg, VT_I4, number);
}

// A picture parameter: an object's interface, else, for a control with an
// owner, the picture a path text loads. The loader never fetches a URL
// (see OlePicture.h).
void SetPicture(VARIANT& arg, Cy_Object* owner, const Cy_Variant* v)
{
    if (IDispatch* dispatch = Cy_AxValueConvert::DispatchOf(ObjectOf(v))) {
        SetInterface(arg, VT_DISPATCH, dispatch);
        return;
    }
    if (!owner || !v || v->GetTag() != CY_VT_STRING)
        return;
    BSTR path = CyAxAllocBstr(v->ToString());
    IDispatch* picture = nullptr;
    if (path && SUCCEEDED(OleLoadPicturePath(path, nullptr, 0, 0xFFFFFFFFu, IID_IDispatch,
                                             reinterpret_cast<void**>(&picture))) && picture) {
        VariantClear(&arg);
        arg.vt = VT_DISPATCH;
        arg.pdispVal = picture;
    }
    SysFreeString(path);
}

}  // namespace

int Cy_AxValueConvert::ToTypedVariant(Cy_Object* owner, const Cy_AxParamInfo* type, const Cy_AxEnumInfoArray* enums,
                                      const Cy_Variant* value, VARIANT& arg, VARIANT& storage)
{
    const Cy_Variant* v = Followed(value);
    if (!type)
        return v ? ToVariant(enums, *v, arg) : 0;
    const VARTYPE declared = type->valueType;
    if (declared == cy_ax::kEnumByRef || (declared & VT_BYREF))
        return ToByRefVariant(*type, enums, v, arg, storage);
    switch (declared) {
    case VT_EMPTY: case VT_NULL: case VT_VARIANT:
        return v ? ToVariant(enums, *v, arg) : 0;
    case VT_I2: SetI2(arg, IntegerOf(v)); return 0;
    case VT_I4: {
        int32_t number = 0;
        if (!EnumValueOf(enums, v, number))
            number = IntegerOf(v);
        SetI4(arg, VT_I4, number);
        return 0;
    }
    case VT_R4: SetR4(arg, DoubleOf(v)); return 0;
    case VT_R8: SetR8(arg, DoubleOf(v)); return 0;
    case VT_DATE: return SetDate(arg, v);
    case VT_BSTR: return v ? SetText(arg, v->ToString()) : 0;
    case VT_DISPATCH: case VT_USERDEFINED: case VT_UNKNOWN: SetObjectInterface(arg, declared, v); return 0;
    case VT_ERROR: case VT_UI4: case VT_INT: case VT_UINT: SetI4(arg, declared, IntegerOf(v)); return 0;
    case VT_BOOL: {
        if (!v)
            return 0;
        SetI2(arg, IntegerOf(v) != 0 ? -1 : 0);
        return 0;
    }
    case VT_I1: case VT_UI1: case VT_UI2:
        SetNumber(arg, declared, declared == VT_UI2 ? int64_t(uint16_t(IntegerOf(v))) : int64_t(uint8_t(IntegerOf(v))));
        return 0;
    case cy_ax::kEnum: SetEnum(arg, *type, enums, v); return 0;
    case cy_ax::kColor:
        if (v)
            SetI4(arg, VT_UI4, GetColorValue(v->ToString().GetString()));
        return 0;
    case cy_ax::kFont:
        return ToFontVariant(v, arg);
    case cy_ax::kPicture: SetPicture(arg, owner, v); return 0;
    default:
        return v ? ToVariant(enums, *v, arg) : 0;
    }
}

int Cy_AxValueConvert::MakeByRef(VARIANT& storage, VARIANT& arg)
{
    if (storage.vt & VT_BYREF)
        return SUCCEEDED(VariantCopy(&arg, &storage)) ? 0 : -1;
    VariantClear(&arg);
    switch (storage.vt) {
    case VT_I4: case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR: case VT_BOOL:
        arg.vt = VARTYPE(VT_BYREF | storage.vt);
        arg.byref = &storage.llVal;
        return 0;
    default:
        arg.vt = VT_BYREF | VT_VARIANT;
        arg.pvarVal = &storage;
        return 0;
    }
}

void Cy_AxValueConvert::FontToFontDesc(const Cy_AxFontText& font, FONTDESC& description)
{
    description = FONTDESC {};
    description.cbSizeofstruct = 32;
    if (!font.face.IsEmpty())
        description.lpstrName = CyAxAllocBstr(font.face);
    if (font.size != -1)
        description.cySize.int64 = int64_t(font.size) * 10000;
    description.sWeight = 400;
    description.sCharset = 0;
    description.fItalic = font.italic;
    description.fUnderline = font.underline;
    description.fStrikethrough = 0;
}
