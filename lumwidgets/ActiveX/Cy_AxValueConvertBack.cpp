// VARIANTs back into script values: the untyped table, the typed meanings
// (enumeration names, colour texts, font objects), writing script values
// into by-reference VARIANTs, and reading font objects.
#include "lumwidgets/ActiveX/Cy_AxValueConvert.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "ActiveX/Cy_AxValueNesting_p.h"

#include <cstring>

namespace {

// Arrays from a control are taken up to this many elements, and only when
// their element size is the one their type has.
constexpr ULONG kMaxElements = ULONG(1) << 24;

ULONG ElementSizeOf(VARTYPE type)
{
    switch (type) {
    case VT_I1: case VT_UI1: return 1;
    case VT_BOOL: return 2;
    case VT_I4: case VT_ERROR: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: return 4;
    case VT_R8: case VT_DATE: case VT_CY: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
    }
}

// A dispatch value as a wrapper; nothing when it has no IDispatch.
void WrapInterface(Cy_Object* owner, const Cy_AxEnumInfoArray* enums, IUnknown* object, Cy_Variant& out)
{
    if (!object) {
        out.Clear();
        return;
    }
    IDispatch* dispatch = nullptr;
    if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch)
        return;
    Cy_AxDispatchWrap* wrap = new Cy_AxDispatchWrap(owner, dispatch, enums);
    dispatch->Release();
    if (wrap)
        out.SetObject(wrap, 0);
}

// One element of a one-dimensional array into a script value.
void ElementToScript(Cy_Object* owner, const Cy_AxEnumInfoArray* enums, VARTYPE type, SAFEARRAY* array, LONG index,
                     Cy_Variant& out)
{
    VARIANT element;
    VariantInit(&element);
    if (type == VT_VARIANT) {
        if (SUCCEEDED(SafeArrayGetElement(array, &index, &element)))
            Cy_AxValueConvert::FromVariant(owner, enums, element, out);
        VariantClear(&element);
        return;
    }
    if (FAILED(SafeArrayGetElement(array, &index, &element.llVal)))
        return;
    element.vt = type;
    if (type == VT_BOOL)
        out.Set(int32_t(element.boolVal));  // array flags keep their -1
    else
        Cy_AxValueConvert::FromVariant(owner, enums, element, out);
    if (type == VT_BSTR)
        SysFreeString(element.bstrVal);
}

void ArrayToScript(Cy_Object* owner, const Cy_AxEnumInfoArray* enums, const VARIANT& in, Cy_Variant& out)
{
    SAFEARRAY* array = (in.vt & VT_BYREF) ? (in.pparray ? *in.pparray : nullptr) : in.parray;
    if (!array || array->cDims < 1)
        return;
    // The array is read as one-dimensional, over its first bounds record.
    const ULONG count = array->rgsabound[0].cElements;
    const LONG lower = array->rgsabound[0].lLbound;
    VARTYPE type = VARTYPE(in.vt & VT_TYPEMASK);
    if (type == VT_EMPTY)
        type = VT_VARIANT;
    if (count > kMaxElements || array->cbElements != ElementSizeOf(type) || (count > 0 && !array->pvData))
        return;
    switch (type) {
    case VT_I1:
    case VT_UI1:
        if (count > 0)
            out.SetBinary(static_cast<const unsigned char*>(array->pvData), int(count));
        return;
    case VT_CY: {
        Cy_VariantArray none;
        out.Set(none);
        return;
    }
    case VT_DATE: case VT_VARIANT: case VT_I4: case VT_ERROR: case VT_UI4: case VT_INT: case VT_UINT:
    case VT_R4: case VT_R8: case VT_BSTR: case VT_BOOL:
        break;
    default:
        return;
    }
    Cy_VariantArray elements;
    if (!elements.Create() || (count > 0 && !elements.SetSize(int(count))))
        return;
    if (type != VT_DATE) {
        for (ULONG i = 0; i < count; ++i)
            ElementToScript(owner, enums, type, array, LONG(int64_t(lower) + i), *elements.GetPtrAt(int(i)));
    }
    out.Set(elements);
}

}  // namespace

void Cy_AxValueConvert::FromVariant(Cy_Object* owner, const Cy_AxEnumInfoArray* enums, const VARIANT& in,
                                    Cy_Variant& out)
{
    const Cy_AxValueNesting nesting;
    if (nesting.TooDeep())
        return;
    const bool byRef = (in.vt & VT_BYREF) != 0;
    if ((in.vt & VT_ARRAY) != 0) {
        ArrayToScript(owner, enums, in, out);
        return;
    }
    const VARTYPE type = VARTYPE(in.vt & VT_TYPEMASK);
    if (byRef && !in.byref)
        return;
    // The value itself, or where a by-reference VARIANT points.
    auto at = [&](auto plain, auto pointed) { return byRef ? *pointed : plain; };
    switch (type) {
    case VT_I2: out.Set(int32_t(at(in.iVal, in.piVal))); return;
    case VT_I1: out.Set(int32_t(int8_t(at(in.cVal, in.pcVal)))); return;
    case VT_I4: case VT_ERROR: case VT_INT: out.Set(int32_t(at(in.lVal, in.plVal))); return;
    case VT_UI1: out.Set(int32_t(at(in.bVal, in.pbVal))); return;
    case VT_UI2: out.Set(int32_t(at(in.uiVal, in.puiVal))); return;
    case VT_UI4: case VT_UINT: out.Set(int32_t(at(in.ulVal, in.pulVal))); return;
    case VT_BOOL:
        // A by-reference flag keeps its -1; a plain one reads as 1.
        out.Set(byRef ? int32_t(*in.pboolVal) : int32_t(in.boolVal != 0 ? 1 : 0));
        return;
    case VT_R4: out.Set(double(at(in.fltVal, in.pfltVal))); return;
    case VT_R8: out.Set(at(in.dblVal, in.pdblVal)); return;
    case VT_DATE: {
        SYSTEMTIME time {};
        if (VariantTimeToSystemTime(at(in.date, in.pdate), &time))
            out.SetDateTime(time.wYear, time.wMonth - 1, time.wDay, time.wHour, time.wMinute, time.wSecond,
                            time.wMilliseconds);
        return;
    }
    case VT_BSTR: out = CyAxTextOfBstr(at(in.bstrVal, in.pbstrVal)); return;
    case VT_CY:
        // Currency comes across as its number (a font's size in points).
        out.Set(double(at(in.cyVal, in.pcyVal).int64) / 10000.0);
        return;
    case VT_DISPATCH: case VT_UNKNOWN:
        WrapInterface(owner, enums, at(in.punkVal, in.ppunkVal), out);
        return;
    case VT_VARIANT:
        if (byRef && in.pvarVal != &in)
            FromVariant(owner, enums, *in.pvarVal, out);
        return;
    case VT_EMPTY:
        if (byRef)  // VT_BYREF alone points at a VARIANT
            FromVariant(owner, enums, *in.pvarVal, out);
        return;
    default:
        return;
    }
}

void Cy_AxValueConvert::FromTypedVariant(Cy_Object* owner, const Cy_AxParamInfo* type,
                                         const Cy_AxEnumInfoArray* enums, const VARIANT& in, Cy_Variant& out)
{
    if (!type)
        return;
    switch (type->valueType) {
    case cy_ax::kEnum: {
        Cy_Variant number;
        FromVariant(owner, enums, in, number);
        const int32_t value = number.ToInt32();
        if (!number.IsEmpty() && value >= 0)
            out = type->GetEnumName(value);
        return;
    }
    case cy_ax::kColor: {
        Cy_Variant number;
        FromVariant(owner, enums, in, number);
        COLORREF rgb = 0;
        if (!number.IsEmpty() && SUCCEEDED(OleTranslateColor(OLE_COLOR(number.ToInt32()), nullptr, &rgb)))
            out = GetRGBColorValue(rgb);
        return;
    }
    case cy_ax::kFont:
        if (in.vt == VT_DISPATCH) {
            if (!in.pdispVal) {
                out.Clear();
                return;
            }
            Cy_ObjectPtr reader(new Cy_AxDispatchWrap(owner, in.pdispVal, enums));
            Cy_Variant readerValue;
            readerValue.SetObject(reader.Get(), 0);
            Cy_AxFontText font;
            ReadFontObject(readerValue, font);
            if (Cy_AxFontDispatchWrap* wrap = new Cy_AxFontDispatchWrap(owner, in.pdispVal, enums, font.Format()))
                out.SetObject(wrap, 0);
            return;
        }
        break;
    default:
        break;
    }
    FromVariant(owner, enums, in, out);
}

int Cy_AxValueConvert::WriteBackVariant(const Cy_AxEnumInfoArray* enums, const Cy_Variant* value, VARIANT& byRef)
{
    if (!(byRef.vt & VT_BYREF) || !byRef.byref)
        return 0;
    const Cy_Variant* v = value;
    for (int hops = 0; v && v->GetTag() == CY_VT_BYREF; ++hops)
        v = hops < 16 ? v->GetReferenceRaw() : nullptr;
    const int32_t number = v ? v->ToInt32() : 0;
    switch (VARTYPE(byRef.vt & ~VT_BYREF)) {
    case VT_I2: *byRef.piVal = int16_t(number); return 0;
    case VT_UI2: *byRef.puiVal = USHORT(number); return 0;
    case VT_I4: {
        // A constant's name sends its value (FindEnumValue leaves named
        // alone when the text names none).
        int32_t named = number;
        if (enums && v && v->GetTag() == CY_VT_STRING)
            enums->FindEnumValue(v->ToString().GetString(), named);
        *byRef.plVal = named;
        return 0;
    }
    case VT_R4: *byRef.pfltVal = float(v ? v->ToDouble() : 0.0); return 0;
    case VT_R8: *byRef.pdblVal = v ? v->ToDouble() : 0.0; return 0;
    case VT_BSTR: {
        if (!v)
            return 0;
        BSTR text = CyAxAllocBstr(v->ToString());
        if (!text)
            return -1;
        SysFreeString(*byRef.pbstrVal);
        *byRef.pbstrVal = text;
        return 0;
    }
    case VT_DISPATCH: {
        IDispatch* dispatch = nullptr;
        if (const Cy_Object* object = v && v->GetTag() == CY_VT_OBJECT ? v->GetObjectRaw() : nullptr)
            dispatch = static_cast<IDispatch*>(object->GetInnerObject());
        if (dispatch)
            dispatch->AddRef();
        if (*byRef.ppdispVal)
            (*byRef.ppdispVal)->Release();
        *byRef.ppdispVal = dispatch;
        return 0;
    }
    case VT_ERROR: case VT_UI4: case VT_INT: case VT_UINT: *byRef.plVal = number; return 0;
    case VT_BOOL:
        if (v)
            *byRef.pboolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return 0;
    case VT_VARIANT: {
        if (!v)
            return 0;
        VARIANT temporary;
        VariantInit(&temporary);
        int result = ToVariant(enums, *v, temporary);
        if (result == 0 && FAILED(VariantCopy(byRef.pvarVal, &temporary)))
            result = -1;
        VariantClear(&temporary);
        return result;
    }
    case VT_I1: case VT_UI1: *byRef.pbVal = uint8_t(number); return 0;
    default: return 0;
    }
}

bool Cy_AxValueConvert::ReadFontObject(const Cy_Variant& value, Cy_AxFontText& font)
{
    const Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    if (!object)
        return false;
    Cy_Variant read;
    if (object->GetProperty(Cy_XString("Name"), read) == 0 && !read.IsEmpty())
        font.face = read.ToString();
    struct Field {
        const char* name;
        int32_t* target;
    };
    const Field fields[] = {{"Size", &font.size},           {"Bold", &font.bold},
                            {"Italic", &font.italic},       {"Underline", &font.underline},
                            {"Strikethrough", &font.strikeout}};
    for (const Field& field : fields) {
        read.Clear();
        if (object->GetProperty(Cy_XString(field.name), read) == 0 && !read.IsEmpty())
            *field.target = read.ToInt32();
    }
    return true;
}
