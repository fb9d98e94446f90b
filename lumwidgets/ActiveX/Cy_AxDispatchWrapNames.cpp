// The dispatch wrapper's script face: member lookup, property reads and
// writes and method calls by name, indexes taken from member names, and
// the font wrapper.
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "lumwidgets/ActiveX/Cy_AxValueConvert.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// What the engine's member lookup is told a name is.
constexpr int kPropertyMember = 0x11;  // 17
constexpr int kMethodMember = 0x12;    // 18
constexpr int kDispatchMember = 260;   // a name only the object's IDispatch knows
constexpr int32_t kNotPossible = -1;

// An integer text ("-12", "7"), as a 32-bit number.
bool IntegerText(const char* name, int32_t& number)
{
    if (!name || !*name)
        return false;
    const char* digits = name[0] == '-' ? name + 1 : name;
    if (!*digits)
        return false;
    for (const char* p = digits; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
    }
    const double value = std::strtod(name, nullptr);
    if (!std::isfinite(value))
        return false;
    number = value >= 2147483647.0 ? 2147483647 : value <= -2147483648.0 ? int32_t(-2147483647 - 1) : int32_t(value);
    return true;
}

bool TakesNumber(VARTYPE type)
{
    switch (type) {
    case VT_I2: case VT_I4: case VT_VARIANT: case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4: case VT_INT:
    case VT_UINT: case cy_ax::kEnum:
        return true;
    default:
        return false;
    }
}

bool HasPrefix(const char* name, const char* prefix)
{
    for (; *prefix; ++prefix, ++name) {
        if (!*name || (*name | 0x20) != (*prefix | 0x20))
            return false;
    }
    return true;
}

}  // namespace

bool Cy_AxDispatchWrap::IndexFromName(const char* name, const Cy_AxParamInfo* param, Cy_Variant& index) const
{
    if (!name || !*name || !param)
        return false;
    int32_t number = 0;
    if (IntegerText(name, number)) {
        if (!TakesNumber(param->valueType))
            return false;
        index = number;
        return true;
    }
    if (param->valueType == VT_BSTR) {
        index = Cy_XString(name);
        return true;
    }
    if (param->valueType == cy_ax::kEnum && m_enums) {
        int32_t value = -1;
        if (param->FindEnumValue(name, value) < 0)
            m_enums->FindEnumValue(name, value);
        // A name found nowhere is still taken, as an empty index.
        if (value >= 0)
            index = value;
        return true;
    }
    return false;
}

HRESULT Cy_AxDispatchWrap::IdOfName(const char* name, DISPID& id) const
{
    id = DISPID_UNKNOWN;
    BSTR text = CyAxAllocBstr(Cy_XString(name ? name : ""));
    if (!text)
        return E_OUTOFMEMORY;
    LPOLESTR names[] = {text};
    HRESULT hr = kNotPossible;
    try {
        hr = m_dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    } catch (...) {
        hr = kNotPossible;
    }
    SysFreeString(text);
    return hr;
}

int Cy_AxDispatchWrap::GetObjectByName(const Cy_XString& name, Cy_Variant*, _InvokeFuncInfo& info,
                                       CY_OBJECT_RELATION) const
{
    info.any = nullptr;
    if (!m_dispatch)
        return kNotPossible;
    if (Desc().GetProperty(name.GetString()))
        return kPropertyMember;
    if (!HasTypeInfo()) {
        DISPID id = 0;
        return SUCCEEDED(IdOfName(name.GetString(), id)) ? kDispatchMember : kNotPossible;
    }
    if (Desc().GetMethod(name.GetString()))
        return kMethodMember;
    const Cy_AxPropInfo* item = Desc().GetProperty("Item");
    Cy_Variant index;
    if (item && item->GetIndexCount() > 0 && IndexFromName(name.GetString(), item->GetIndexParam(0), index))
        return kPropertyMember;
    return kNotPossible;
}

int32_t Cy_AxDispatchWrap::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    // The script face is const; the calls it makes are not.
    auto* self = const_cast<Cy_AxDispatchWrap*>(this);
    if (!m_dispatch)
        return kNotPossible;
    if (!HasTypeInfo()) {
        DISPID id = 0;
        const HRESULT hr = IdOfName(name.GetString(), id);
        return FAILED(hr) ? hr : self->ReadUntyped(id, out);
    }
    if (const Cy_AxPropInfo* prop = Desc().GetProperty(name.GetString()))
        return self->GetProperty(prop, nullptr, 0, out);
    const Cy_AxPropInfo* item = Desc().GetProperty("Item");
    Cy_VariantArray indexes;
    if (!item || item->GetIndexCount() == 0 || indexes.SetSize(1) == 0 ||
        !IndexFromName(name.GetString(), item->GetIndexParam(0), *indexes.GetPtrAt(0)))
        return kNotPossible;
    return self->GetPropertyByName("Item", &indexes, 1, out);
}

int32_t Cy_AxDispatchWrap::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (!m_dispatch)
        return kNotPossible;
    if (!HasTypeInfo()) {
        DISPID id = 0;
        const HRESULT hr = IdOfName(name.GetString(), id);
        return FAILED(hr) ? hr : WriteUntyped(id, value);
    }
    if (const Cy_AxPropInfo* prop = Desc().GetProperty(name.GetString()))
        return SetProperty(prop, nullptr, 0, value);
    const Cy_AxPropInfo* item = Desc().GetProperty("Item");
    Cy_VariantArray indexes;
    if (!item || item->GetIndexCount() == 0 || indexes.SetSize(1) == 0 ||
        !IndexFromName(name.GetString(), item->GetIndexParam(0), *indexes.GetPtrAt(0)))
        return kNotPossible;
    return SetPropertyByName("Item", &indexes, 1, value);
}

int32_t Cy_AxDispatchWrap::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!m_dispatch)
        return kNotPossible;
    const int given = args ? argc : 0;
    if (!HasTypeInfo()) {
        // A name the control does not know is called as its member 0.
        DISPID id = 0;
        if (FAILED(IdOfName(name.GetString(), id)))
            id = 0;
        std::vector<VARIANT> values(static_cast<size_t>(given));
        for (VARIANT& value : values)
            VariantInit(&value);
        int32_t hr = 0;
        for (int i = 0; i < given && hr == 0; ++i)
            hr = Cy_AxValueConvert::ToVariant(m_enums, args[i], values[size_t(given - 1 - i)]);
        if (hr == 0) {
            DISPPARAMS params {values.empty() ? nullptr : values.data(), nullptr, UINT(given), 0};
            VARIANT returned;
            VariantInit(&returned);
            try {
                hr = m_dispatch->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &params, &returned,
                                        nullptr, nullptr);
            } catch (...) {
                hr = kNotPossible;
            }
            if (FAILED(hr))
                result = int32_t(hr);
            else
                Cy_AxValueConvert::FromVariant(m_owner, m_enums, returned, result);
            VariantClear(&returned);
        }
        for (VARIANT& value : values)
            VariantClear(&value);
        return hr;
    }
    const char* text = name.GetString();
    if (HasPrefix(text, "get_")) {
        const Cy_AxPropInfo* prop = Desc().GetProperty(text + 4);
        return prop ? GetProperty(prop, args, argc, result) : kNotPossible;
    }
    if (HasPrefix(text, "set_")) {
        // As the declared "set_" methods do: the indexes, then the value.
        const Cy_AxPropInfo* prop = Desc().GetProperty(text + 4);
        if (!prop || given < 1)
            return kNotPossible;
        return SetProperty(prop, args, given - 1, args[given - 1]);
    }
    if (const Cy_AxMethodInfo* method = Desc().GetMethod(text))
        return CallMethod(method, args, argc, result, nullptr);
    if (const Cy_AxPropInfo* prop = Desc().GetProperty(text))
        return GetProperty(prop, args, argc, result);
    return kNotPossible;
}

int32_t Cy_AxDispatchWrap::GetPropertyByName(const char* name, const Cy_VariantArray* indexes, int count,
                                             Cy_Variant& result)
{
    if (!m_dispatch)
        return kNotPossible;
    if (HasTypeInfo()) {
        const Cy_AxPropInfo* prop = Desc().GetProperty(name);
        return prop ? GetProperty2(prop, indexes, count, result) : kNotPossible;
    }
    DISPID id = 0;
    const HRESULT hr = IdOfName(name, id);
    return FAILED(hr) ? hr : ReadUntyped(id, result);
}

int32_t Cy_AxDispatchWrap::SetPropertyByName(const char* name, const Cy_VariantArray* indexes, int count,
                                             const Cy_Variant& value)
{
    if (!m_dispatch)
        return kNotPossible;
    if (HasTypeInfo()) {
        const Cy_AxPropInfo* prop = Desc().GetProperty(name);
        return prop ? SetProperty2(prop, indexes, count, value) : kNotPossible;
    }
    DISPID id = 0;
    const HRESULT hr = IdOfName(name, id);
    return FAILED(hr) ? hr : WriteUntyped(id, value);
}

// ---- the font wrapper ----------------------------------------------------------

Cy_AxFontDispatchWrap::Cy_AxFontDispatchWrap(Cy_Object* owner, IDispatch* dispatch, const Cy_AxEnumInfoArray* enums,
                                             const Cy_XString& fontText)
    : Cy_AxDispatchWrap(owner, dispatch, enums), m_fontText(fontText)
{
}

int Cy_AxFontDispatchWrap::ConvToString(Cy_XString& out) const
{
    if (!m_text.IsEmpty())
        out = m_text;
    else if (m_dispatch)
        out = m_fontText;
    return 1;
}

int Cy_AxFontDispatchWrap::ConvToStream(Cy_Buffer&) const
{
    return 0;
}
