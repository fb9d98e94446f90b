// Script arguments to VARIANTs by a parameter's declared type code, the
// enumeration names a text may give for a number, and references.
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"

#include "lumengine/embedding/Cy_PluginValueConvert.h"

namespace lumrt {

namespace {

// Turns script values into the VARIANTs an automation call needs. ConvertArgument picks the
// conversion from the parameter's type code: plain types go through ConvertPlain, undeclared ones
// through ToVariant, and by-reference ones put the value in temp and point out at it. temp must
// therefore stay in place until the control has answered. ScriptNumbers reads the script value and
// yields 0 or an empty text when the value is missing or its conversion throws.
struct ScriptNumbers {
    explicit ScriptNumbers(v8::Local<v8::Value> value) : value(value) {}
    double Number() const
    {
        return value.IsEmpty() ? 0.0 : value->NumberValue(Context()).FromMaybe(0.0);
    }
    int32_t Int32() const { return value.IsEmpty() ? 0 : value->Int32Value(Context()).FromMaybe(0); }
    uint32_t Uint32() const { return value.IsEmpty() ? 0 : value->Uint32Value(Context()).FromMaybe(0); }
    bool IsString() const { return !value.IsEmpty() && value->IsString(); }
    Cy_XString Text() const
    {
        Cy_XString out;
        if (value.IsEmpty())
            return out;
        v8::Local<v8::String> text;
        if (!value->ToString(Context()).ToLocal(&text))
            return out;
        v8::String::Value units(v8::Isolate::GetCurrent(), text);
        out.Set(reinterpret_cast<const char16_t*>(*units), units.length());
        return out;
    }
    static v8::Local<v8::Context> Context() { return v8::Isolate::GetCurrent()->GetCurrentContext(); }

    v8::Local<v8::Value> value;
};

// The number a VT_I4 argument carries: a text names enumeration
// constants; a text that names none, and any other value, is its int32.
int32_t EnumOrInt(const ScriptNumbers& in, const Cy_PtrArray<Cy_AxEnumInfo>* first,
                  const Cy_PtrArray<Cy_AxEnumInfo>* second)
{
    if (!in.IsString())
        return in.Int32();
    const Cy_XString text = in.Text();
    // The lists are tried in order and a null one is skipped. value restarts at 0 for each because
    // FindEnumValue adds to it. A text "7" that names no constant becomes 7, and a text that is no
    // number ends as 0.
    for (const Cy_PtrArray<Cy_AxEnumInfo>* list : {first, second}) {
        int32_t value = 0;
        if (list && FindEnumValue(*list, text, value) >= 0)
            return value;
    }
    return in.Int32();
}

// The plain (not by-reference) types; false for a type this table does
// not make, which leaves out VT_EMPTY.
bool ConvertPlain(VARTYPE type, const ScriptNumbers& in, const Cy_PtrArray<Cy_AxEnumInfo>& enums, VARIANT* out)
{
    // The type tag is set last, after the switch, so an unsupported type leaves out as VT_EMPTY.
    VariantInit(out);
    switch (type) {
    case VT_I2: out->iVal = static_cast<int16_t>(in.Int32()); break;
    case VT_I4: out->lVal = EnumOrInt(in, &enums, nullptr); break;
    case VT_R4: out->fltVal = static_cast<float>(in.Number()); break;
    case VT_R8: out->dblVal = in.Number(); break;
    case VT_DATE:
    case VT_BSTR: {
        // A missing value or a failed allocation leaves VT_EMPTY and still returns true, since the
        // type itself is handled.
        if (in.value.IsEmpty())
            return true;
        const Cy_XString text = in.Text();
        out->bstrVal = SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
        if (!out->bstrVal)
            return true;
        out->vt = VT_BSTR;
        // The date is parsed from the text in place; when that fails the text is freed and out
        // ends as VT_EMPTY.
        if (type == VT_DATE && FAILED(VariantChangeType(out, out, 0, VT_DATE)))
            VariantClear(out);
        return true;
    }
    case VT_ERROR: out->scode = in.Int32(); break;
    case VT_BOOL: out->boolVal = in.Int32() != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I1: out->cVal = static_cast<char>(in.Int32()); break;
    case VT_UI1: out->bVal = static_cast<uint8_t>(in.Uint32()); break;
    case VT_UI2: out->uiVal = static_cast<uint16_t>(in.Uint32()); break;
    case VT_UI4:
    case VT_UINT: out->ulVal = in.Uint32(); break;
    case VT_INT: out->intVal = in.Int32(); break;
    default: return false;
    }
    out->vt = type;
    return true;
}

}  // namespace

int32_t FindEnumValue(const Cy_PtrArray<Cy_AxEnumInfo>& enums, const Cy_XString& text, int32_t& value)
{
    auto find = [&](const char16_t* name, int32_t length) -> int32_t {
        for (int32_t i = 0; i < enums.GetSize(); ++i) {
            const Cy_XString& candidate = enums[i]->name;
            // The lengths are compared first because a piece of a longer text has no terminator of
            // its own.
            if (candidate.GetLength() == length &&
                std::char_traits<char16_t>::compare(candidate.GetString(), name, static_cast<size_t>(length)) == 0)
                return i;
        }
        return -1;
    };
    if (text.Find(u',') < 0) {
        const int32_t at = find(text.GetString(), text.GetLength());
        if (at >= 0)
            value += enums[at]->value;
        return at;
    }
    const char16_t* units = text.GetString();
    const int32_t length = text.GetLength();
    int32_t last = -1;
    // The sum is kept apart until each name is found, so a missing name leaves value unchanged.
    int32_t sum = 0;
    // For "a, b" with a = 1 and b = 4, the pieces at 0 and 3 are found, the blank gives an empty
    // piece that is skipped, and 5 is added. Plus signs, blanks and tabs separate names only in a
    // text that also has a comma.
    for (int32_t start = 0; start <= length;) {
        int32_t end = start;
        while (end < length && units[end] != u',' && units[end] != u'+' && units[end] != u' ' && units[end] != u'\t')
            ++end;
        if (end > start) {
            last = find(units + start, end - start);
            if (last < 0)
                return -1;
            sum += enums[last]->value;
        }
        start = end + 1;
    }
    value += sum;
    return last;
}

void MakeVariantRef(VARIANT* src, VARIANT* dst)
{
    if (!src || !dst)
        return;
    // VariantCopy clears dst first, so dst must already be a valid VARIANT on this path; the other
    // path overwrites it unread.
    if (src->vt & VT_BYREF) {
        VariantCopy(dst, src);
        return;
    }
    VariantInit(dst);
    switch (src->vt) {
    case VT_I4: dst->plVal = &src->lVal; break;
    case VT_R8: dst->pdblVal = &src->dblVal; break;
    case VT_CY: dst->pcyVal = &src->cyVal; break;
    case VT_DATE: dst->pdate = &src->date; break;
    case VT_BSTR: dst->pbstrVal = &src->bstrVal; break;
    case VT_BOOL: dst->pboolVal = &src->boolVal; break;
    default:
        // A type without a case of its own is passed as a reference to the whole VARIANT: a VT_I2
        // source goes out as VT_BYREF | VT_VARIANT.
        dst->vt = VT_VARIANT | VT_BYREF;
        dst->pvarVal = src;
        return;
    }
    dst->vt = static_cast<VARTYPE>(src->vt | VT_BYREF);
}

void Cy_AxClassWrap::ConvertArgument(const Cy_AxParamInfo* param, const Cy_PtrArray<Cy_AxEnumInfo>& enums,
                                     v8::Local<v8::Value> value, VARIANT* out, VARIANT* temp)
{
    if (!out || !temp)
        return;
    // temp is left untouched for by-value codes, so a caller that clears it afterwards must
    // initialise it first, as CallMethod does.
    VariantInit(out);
    const uint16_t type = param ? param->type : 0;
    const ScriptNumbers in(value);
    switch (type) {
    case 0:
    case 1:
    case VT_VARIANT:
        ToVariant(value, out);
        return;
    case CY_AXTYPE_ENUM:
        out->vt = VT_I4;
        // A script integer is taken as it is; other values go through the name lookup, first in
        // the parameter's own constants and then in enums. param cannot be null here, as a null
        // one gives type 0.
        out->lVal = !value.IsEmpty() && value->IsInt32() ? in.Int32() : EnumOrInt(in, &param->enums, &enums);
        return;
    case VT_BYREF:
    case VT_BYREF | VT_VARIANT:
        ToVariant(value, temp);
        MakeVariantRef(temp, out);
        return;
    case VT_BYREF | VT_I4:
    case CY_AXTYPE_ENUM_BYREF:
        VariantInit(temp);
        temp->vt = VT_I4;
        temp->lVal = EnumOrInt(in, &enums, nullptr);
        out->vt = VT_BYREF | VT_I4;
        out->plVal = &temp->lVal;
        return;
    case VT_BYREF | VT_INT:
        VariantInit(temp);
        temp->vt = VT_I4;
        temp->lVal = in.Int32();
        out->vt = VT_BYREF | VT_I4;
        out->plVal = &temp->lVal;
        return;
    case VT_BYREF | VT_I2: case VT_BYREF | VT_R4: case VT_BYREF | VT_R8: case VT_BYREF | VT_BSTR:
    case VT_BYREF | VT_ERROR: case VT_BYREF | VT_BOOL: case VT_BYREF | VT_I1: case VT_BYREF | VT_UI1:
    case VT_BYREF | VT_UI2: case VT_BYREF | VT_UI4: case VT_BYREF | VT_UINT: {
        const VARTYPE plain = static_cast<VARTYPE>(type & ~VT_BYREF);
        ConvertPlain(plain, in, enums, temp);
        if (temp->vt == VT_EMPTY && plain == VT_BSTR) {
            // A missing text is still a place the control may write to.
            temp->vt = VT_BSTR;
            temp->bstrVal = nullptr;
        }
        out->vt = type;
        // The members of the VARIANT's union start at one address, so this pointer serves each
        // type listed above. A text the control writes through it lands in temp and is freed when
        // temp is cleared.
        out->byref = &temp->llVal;
        return;
    }
    case VT_BYREF | VT_DISPATCH:
        ToVariant(value, temp);
        out->vt = VT_BYREF | VT_DISPATCH;
        out->ppdispVal = &temp->pdispVal;
        return;
    default:
        // Plain codes lie below 0x8000. Other codes that get this far, such as CY_AXTYPE_COLOR,
        // leave out as VT_EMPTY.
        if (!(type & VT_BYREF) && type < CY_AXTYPE_ENUM)
            ConvertPlain(type, in, enums, out);
        return;
    }
}

}  // namespace lumrt
