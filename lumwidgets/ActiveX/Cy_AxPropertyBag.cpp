// The initialisation property bag over a component's argument list.
#include "lumwidgets/ActiveX/Cy_AxPropertyBag.h"

#include "lumwidgets/ActiveX/Cy_AxText.h"

namespace {

bool IsNumberRequest(VARTYPE type)
{
    return type == VT_I2 || type == VT_I4 || type == VT_UI2 || type == VT_UI4 || type == VT_R4 || type == VT_R8;
}

// The text as the number type asked for, into value; the value stays as
// it was when the text is no such number.
HRESULT ReadNumber(const Cy_XString& text, VARTYPE type, VARIANT* value)
{
    VARIANT textValue;
    VariantInit(&textValue);
    textValue.vt = VT_BSTR;
    textValue.bstrVal = CyAxAllocBstr(text);
    if (!textValue.bstrVal)
        return E_OUTOFMEMORY;
    VARIANT number;
    VariantInit(&number);
    const HRESULT hr = VariantChangeType(&number, &textValue, 0, type);
    VariantClear(&textValue);
    if (FAILED(hr))
        return hr;
    *value = number;
    return S_OK;
}

}  // namespace

HRESULT Cy_AxPropertyBag::Load(IUnknown* control, const Cy_NamedStrArray* arguments)
{
    if (!control)
        return E_FAIL;
    m_arguments = arguments;
    IPersistPropertyBag* persist = nullptr;
    IPersistPropertyBag2* persist2 = nullptr;
    if (FAILED(control->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&persist))))
        persist = nullptr;
    if (FAILED(control->QueryInterface(IID_IPersistPropertyBag2, reinterpret_cast<void**>(&persist2))))
        persist2 = nullptr;
    HRESULT hr = E_FAIL;
    if (persist2) {
        persist2->InitNew();
        hr = persist2->Load(static_cast<IPropertyBag2*>(this), nullptr);
    } else if (persist) {
        persist->InitNew();
        hr = persist->Load(static_cast<IPropertyBag*>(this), nullptr);
    }
    if (persist)
        persist->Release();
    if (persist2)
        persist2->Release();
    return hr;
}

HRESULT Cy_AxPropertyBag::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IPropertyBag)
        *object = static_cast<IPropertyBag*>(this);
    else if (iid == IID_IPropertyBag2)
        *object = static_cast<IPropertyBag2*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Cy_AxPropertyBag::AddRef()
{
    return ULONG(++m_refCount);
}

ULONG Cy_AxPropertyBag::Release()
{
    return ULONG(--m_refCount);
}

HRESULT Cy_AxPropertyBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog*)
{
    if (!name || !value)
        return E_POINTER;
    if (!m_arguments)
        return S_OK;
    const Cy_NamedStr* entry = m_arguments->Lookup(CyAxTextOf(name).GetString());
    if (!entry)
        return E_INVALIDARG;
    const VARTYPE type = value->vt;
    if (type == VT_EMPTY || type == VT_BSTR) {
        BSTR text = CyAxAllocBstr(entry->value);
        if (!text)
            return E_OUTOFMEMORY;
        value->vt = VT_BSTR;
        value->bstrVal = text;
        return S_OK;
    }
    if (type == VT_BOOL) {
        value->boolVal = entry->value.ToBoolean() ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    if (IsNumberRequest(type))
        return ReadNumber(entry->value, type, value);
    return E_INVALIDARG;
}

HRESULT Cy_AxPropertyBag::Write(LPCOLESTR name, VARIANT* value)
{
    return name && value ? S_OK : E_POINTER;
}

HRESULT Cy_AxPropertyBag::Read(ULONG count, PROPBAG2* properties, IErrorLog* log, VARIANT* values, HRESULT* results)
{
    if (!properties || !values)
        return E_INVALIDARG;
    if (!m_arguments)
        return S_OK;
    for (ULONG i = 0; i < count; ++i) {
        VariantInit(&values[i]);
        values[i].vt = properties[i].vt;
        const HRESULT hr = Read(properties[i].pstrName, &values[i], log);
        if (results)
            results[i] = FAILED(hr) ? DISP_E_PARAMNOTFOUND : hr;
    }
    return S_OK;
}

HRESULT Cy_AxPropertyBag::Write(ULONG, PROPBAG2*, VARIANT*)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxPropertyBag::CountProperties(ULONG* count)
{
    if (!m_arguments)
        return S_OK;
    if (!count)
        return E_POINTER;
    const Cy_NamedStrArrayObject* list = m_arguments->Get();
    *count = list ? ULONG(list->GetCount()) : 0;
    return S_OK;
}

HRESULT Cy_AxPropertyBag::GetPropertyInfo(ULONG, ULONG, PROPBAG2*, ULONG*)
{
    return S_OK;
}

HRESULT Cy_AxPropertyBag::LoadObject(LPCOLESTR, DWORD, IUnknown*, IErrorLog*)
{
    return E_NOTIMPL;
}
