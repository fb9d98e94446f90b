// The control's dual interface: its thirteen properties and seven methods
// over the browser host base, the property bag of the page's param
// elements, its class information and its safety options.
#include "Cy_KestrelixAXCtrl.h"

#include "Cy_AxDispatch.h"
#include "Cy_AxIdentity.h"
#include "Cy_AxTypeLib.h"

namespace lumrt {

namespace {

Cy_XString TextOf(BSTR text)
{
    return Cy_XString(text ? text : u"", text ? int32_t(SysStringLen(text)) : 0);
}

// A text property's put: copied and trimmed.
void PutTrimmed(Cy_XString& field, BSTR text)
{
    field = TextOf(text);
    field.Trim();
}

// A text property's get: a copy, or null when it is empty.
HRESULT GetText(const Cy_XString& field, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = field.IsEmpty() ? nullptr : SysAllocStringLen(field.GetString(), UINT(field.GetLength()));
    return S_OK;
}

HRESULT GetFlag(int32_t field, VARIANT_BOOL* out)
{
    if (!out)
        return E_POINTER;
    *out = field == 1 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// Only the two boolean values change a flag; anything else is ignored.
void PutFlag(int32_t& field, VARIANT_BOOL value)
{
    if (value == VARIANT_TRUE)
        field = 1;
    else if (value == VARIANT_FALSE)
        field = 0;
}

HRESULT GetNumber(int32_t field, LONG* out)
{
    if (!out)
        return E_POINTER;
    *out = field;
    return S_OK;
}

}  // namespace

HRESULT Cy_KestrelixAXCtrl::get_key(BSTR* value) { return GetText(m_key, value); }
HRESULT Cy_KestrelixAXCtrl::put_key(BSTR value) { PutTrimmed(m_key, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_cachedir(BSTR* value) { return GetText(m_cacheFolder, value); }
HRESULT Cy_KestrelixAXCtrl::put_cachedir(BSTR value) { PutTrimmed(m_cacheFolder, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_commthreadcount(LONG* value) { return GetNumber(m_commThreadCount, value); }
HRESULT Cy_KestrelixAXCtrl::put_commthreadcount(LONG value) { m_commThreadCount = value; return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_errorfile(BSTR* value) { return GetText(m_errorFile, value); }
HRESULT Cy_KestrelixAXCtrl::put_errorfile(BSTR value) { PutTrimmed(m_errorFile, value); return S_OK; }

HRESULT Cy_KestrelixAXCtrl::get_componentpath(BSTR* value)
{
    if (!value)
        return E_POINTER;
    return GetText(m_componentPath.IsEmpty() ? DefaultComponentFolder() : m_componentPath, value);
}

HRESULT Cy_KestrelixAXCtrl::put_componentpath(BSTR value) { PutTrimmed(m_componentPath, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_autosize(VARIANT_BOOL* value) { return GetFlag(m_autoSize, value); }
HRESULT Cy_KestrelixAXCtrl::put_autosize(VARIANT_BOOL value) { PutFlag(m_autoSize, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_commthreadwaittime(LONG* value) { return GetNumber(m_commThreadWaitTime, value); }
HRESULT Cy_KestrelixAXCtrl::put_commthreadwaittime(LONG value) { m_commThreadWaitTime = value; return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_autostart(VARIANT_BOOL* value) { return GetFlag(m_autoStart, value); }
HRESULT Cy_KestrelixAXCtrl::put_autostart(VARIANT_BOOL value) { PutFlag(m_autoStart, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_splashmessage(BSTR* value) { return GetText(m_splashMessage, value); }
HRESULT Cy_KestrelixAXCtrl::put_splashmessage(BSTR value) { PutTrimmed(m_splashMessage, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_componentjspath(BSTR* value) { return GetText(m_componentJSPath, value); }
HRESULT Cy_KestrelixAXCtrl::put_componentjspath(BSTR value) { PutTrimmed(m_componentJSPath, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_frameworkjspath(BSTR* value) { return GetText(m_frameworkJSPath, value); }
HRESULT Cy_KestrelixAXCtrl::put_frameworkjspath(BSTR value) { PutTrimmed(m_frameworkJSPath, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_handledflag(VARIANT_BOOL* value) { return GetFlag(m_handledFlag, value); }
HRESULT Cy_KestrelixAXCtrl::put_handledflag(VARIANT_BOOL value) { PutFlag(m_handledFlag, value); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::put_bjson(BSTR value) { ResolveBootstrapUrl(TextOf(value)); return S_OK; }
HRESULT Cy_KestrelixAXCtrl::get_bjson(BSTR* value) { return GetText(m_givenBootstrap, value); }

HRESULT Cy_KestrelixAXCtrl::run()
{
    (void)Run();
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::quit()
{
    Cy_HostScriptScope scope;
    (void)Quit();
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::stop()
{
    Cy_HostScriptScope scope;
    (void)StopTransactions();
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::callscript(BSTR expression, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    const Cy_XString text = TextOf(expression);
    if (text.IsEmpty()) {
        (void)ReportError(kHostErrorParameter);
        return S_OK;
    }
    *result = CallScript(text) == 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::getvariablevalue(BSTR name, VARIANT* value)
{
    if (!value)
        return E_POINTER;
    const Cy_XString text = TextOf(name);
    if (text.IsEmpty()) {
        (void)ReportError(kHostErrorParameter);
        return S_OK;
    }
    Cy_HostScriptValue read;
    if (GetVariableValue(text, read) != 0)
        return S_OK;
    VARIANT converted;
    VariantInit(&converted);
    switch (read.kind) {
    case Cy_HostScriptValue::kBoolean:
        converted.vt = VT_BOOL;
        converted.boolVal = read.boolean ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case Cy_HostScriptValue::kString:
        converted.vt = VT_BSTR;
        converted.bstrVal = SysAllocStringLen(read.text.GetString(), UINT(read.text.GetLength()));
        break;
    case Cy_HostScriptValue::kNull:
        converted.vt = VT_NULL;
        break;
    case Cy_HostScriptValue::kInt32:
    case Cy_HostScriptValue::kNumber:
        converted.vt = VT_INT;
        converted.intVal = read.int32;
        break;
    default:  // objects and anything else
        break;
    }
    VariantClear(value);
    *value = converted;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::setvariablevalue(BSTR name, BSTR value, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    const Cy_XString text = TextOf(name);
    if (text.IsEmpty()) {
        (void)ReportError(kHostErrorParameter);
        return S_OK;
    }
    if (SetVariableValue(text, TextOf(value)) == 0)
        *result = VARIANT_TRUE;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::addwebinfo()
{
    if (IHTMLDocument2* document = PageDocument()) {
        BSTR cookie = nullptr;
        if (SUCCEEDED(document->get_cookie(&cookie)))
            SetPageCookies(TextOf(cookie));
        SysFreeString(cookie);
        document->Release();
    }
    return S_OK;
}

// ---- persistence -----------------------------------------------------------

namespace {

// The persisted properties in the order a bag is read: the extent first,
// then the members, bjson last so that it resolves against the page once
// the client site is known.
struct BagRow {
    const char16_t* name;
    DISPID id;  // 0: the extent's width, -1: its height
};
constexpr BagRow kBagRows[] = {
    {u"_cx", 0},
    {u"_cy", -1},
    {u"key", kAxKey},
    {u"cachedir", kAxCacheDir},
    {u"commthreadcount", kAxCommThreadCount},
    {u"errorfile", kAxErrorFile},
    {u"componentpath", kAxComponentPath},
    {u"autosize", kAxAutoSize},
    {u"commthreadwaittime", kAxCommThreadWaitTime},
    {u"autostart", kAxAutoStart},
    {u"splashmessage", kAxSplashMessage},
    {u"componentjspath", kAxComponentJSPath},
    {u"frameworkjspath", kAxFrameworkJSPath},
    {u"handledflag", kAxHandledFlag},
    {u"bjson", kAxBJson},
};

}  // namespace

HRESULT Cy_KestrelixAXCtrl::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_LumetraAXCtrl14;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::IsDirty()
{
    return S_FALSE;
}

HRESULT Cy_KestrelixAXCtrl::Load(IStream*)
{
    return E_NOTIMPL;
}

HRESULT Cy_KestrelixAXCtrl::Save(IStream*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT Cy_KestrelixAXCtrl::InitNew()
{
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::Load(IPropertyBag* bag, IErrorLog* log)
{
    if (!bag)
        return E_POINTER;
    for (const BagRow& row : kBagRows) {
        VARIANT value;
        VariantInit(&value);
        if (FAILED(bag->Read(row.name, &value, log))) {
            VariantClear(&value);
            continue;
        }
        if (row.id <= 0) {
            LONG number = 0;
            if (SUCCEEDED(CyAxArgInt32(value, &number)))
                (row.id == 0 ? m_extent.cx : m_extent.cy) = number;
        } else {
            // Through the property's own put, as a page script would.
            DISPID put = DISPID_PROPERTYPUT;
            DISPPARAMS params {&value, &put, 1, 1};
            (void)CyAxInvoke(this, row.id, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr);
        }
        VariantClear(&value);
    }
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::Save(IPropertyBag* bag, BOOL, BOOL)
{
    if (!bag)
        return E_POINTER;
    for (const BagRow& row : kBagRows) {
        VARIANT value;
        VariantInit(&value);
        if (row.id <= 0) {
            value.vt = VT_I4;
            value.lVal = row.id == 0 ? m_extent.cx : m_extent.cy;
        } else {
            DISPPARAMS none {nullptr, nullptr, 0, 0};
            if (FAILED(CyAxInvoke(this, row.id, DISPATCH_PROPERTYGET, &none, &value, nullptr)))
                continue;
        }
        const HRESULT written = bag->Write(row.name, &value);
        VariantClear(&value);
        if (FAILED(written))
            return written;
    }
    return S_OK;
}

// ---- class information and safety -----------------------------------------

HRESULT Cy_KestrelixAXCtrl::GetClassInfo(ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = CyAxLoadTypeInfo(kAxTypeClass);
    return *info ? S_OK : E_FAIL;
}

HRESULT Cy_KestrelixAXCtrl::GetGUID(DWORD kind, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
        *guid = IID_NULL;
        return E_INVALIDARG;
    }
    *guid = DIID__ILumetraAXCtrlEvents;
    return S_OK;
}

namespace {

constexpr DWORD kSafetySupported = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;

}  // namespace

HRESULT Cy_KestrelixAXCtrl::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled)
{
    if (!supported || !enabled)
        return E_POINTER;
    *supported = *enabled = 0;
    void* probe = nullptr;
    if (FAILED(QueryInterface(iid, &probe)))
        return E_NOINTERFACE;
    static_cast<IUnknown*>(probe)->Release();
    *supported = kSafetySupported;
    *enabled = m_safety;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled)
{
    void* probe = nullptr;
    if (FAILED(QueryInterface(iid, &probe)))
        return E_NOINTERFACE;
    static_cast<IUnknown*>(probe)->Release();
    if (mask & ~kSafetySupported)
        return E_FAIL;
    m_safety = (m_safety & ~mask) | (enabled & mask);
    return S_OK;
}

}  // namespace lumrt
