// Reading the wrapper object's parameters as a control's property bag.
#include "lumengine/embedding/activex/Cy_AxPropertyBag.h"

namespace lumrt {

HRESULT Cy_AxPropertyBag::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IPropertyBag)
        *object = static_cast<IPropertyBag*>(this);
    else if (iid == IID_IPropertyBag2)
        *object = static_cast<IPropertyBag2*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT Cy_AxPropertyBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog*)
{
    if (!name || !value || !m_params)
        return E_POINTER;
    const Cy_WrapperParam* found = nullptr;
    for (int32_t i = m_params->GetSize() - 1; i >= 0 && !found; --i)
        if ((*m_params)[i].name.CompareNoCase(name) == 0)
            found = &(*m_params)[i];
    if (!found)
        return E_INVALIDARG;
    const VARTYPE wanted = value->vt;
    switch (wanted) {
    case VT_EMPTY:
    case VT_BSTR: {
        VARIANT text;
        VariantInit(&text);
        if (FAILED(VariantChangeType(&text, &found->value, 0, VT_BSTR))) {
            // A value without a text reads as the empty text.
            text.vt = VT_BSTR;
            text.bstrVal = SysAllocString(u"");
        }
        *value = text;
        return S_OK;
    }
    case VT_BOOL:
    case VT_R4:
    case VT_R8:
    case VT_I2:
    case VT_I4:
    case VT_UI2:
    case VT_UI4: {
        // The number the parameter's text gives; a text that is none
        // leaves the caller's value as it was.
        VARIANT number;
        VariantInit(&number);
        if (SUCCEEDED(VariantChangeType(&number, &found->value, 0, wanted)))
            *value = number;
        value->vt = wanted;
        return S_OK;
    }
    default:
        return E_INVALIDARG;
    }
}

HRESULT Cy_AxPropertyBag::Write(LPCOLESTR name, VARIANT* value)
{
    return name && value ? S_OK : E_POINTER;
}

HRESULT Cy_AxPropertyBag::Read(ULONG count, PROPBAG2* requests, IErrorLog* log, VARIANT* values, HRESULT* results)
{
    if (!requests || !values)
        return E_INVALIDARG;
    if (!m_params)
        return S_OK;
    HRESULT last = E_INVALIDARG;
    for (ULONG i = 0; i < count; ++i) {
        VariantInit(&values[i]);
        values[i].vt = requests[i].vt;
        last = Read(requests[i].pstrName, &values[i], log);
        if (FAILED(last))
            values[i].vt = VT_EMPTY;
        if (results)
            results[i] = FAILED(last) ? DISP_E_PARAMNOTFOUND : last;
    }
    return last;
}

HRESULT Cy_AxPropertyBag::CountProperties(ULONG* count)
{
    if (count && m_params)
        *count = static_cast<ULONG>(m_params->GetSize());
    return S_OK;
}

}  // namespace lumrt
