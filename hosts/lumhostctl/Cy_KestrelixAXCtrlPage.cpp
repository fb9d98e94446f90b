// What the control does to its page: the nine events through its
// connection point, the page address from the container's HTML document
// and the sizing of its own HTML element.
#include "Cy_KestrelixAXCtrl.h"

#include "Cy_AxIdentity.h"

#include "platform/window/WinUser.h"

#include <vector>

namespace lumrt {

namespace {

// Event arguments as fired: last first, as Invoke takes them.
class EventArgs {
public:
    ~EventArgs()
    {
        for (VARIANT& value : m_values)
            VariantClear(&value);
    }
    EventArgs& Text(const Cy_XString& text)
    {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocStringLen(text.GetString(), UINT(text.GetLength()));
        m_values.insert(m_values.begin(), value);
        return *this;
    }
    EventArgs& Flag(bool flag)
    {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_BOOL;
        value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
        m_values.insert(m_values.begin(), value);
        return *this;
    }
    EventArgs& Number(int32_t number)
    {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_I4;
        value.lVal = number;
        m_values.insert(m_values.begin(), value);
        return *this;
    }
    VARIANT* Data() { return m_values.empty() ? nullptr : m_values.data(); }
    UINT Count() const { return UINT(m_values.size()); }

private:
    std::vector<VARIANT> m_values;
};

}  // namespace

HRESULT Cy_KestrelixAXCtrl::Fire(DISPID id, VARIANT* args, UINT count)
{
    HRESULT last = S_OK;
    // The control stays while a sink runs, whatever the page does.
    AddRef();
    for (IUnknown* sink : m_events.Sinks()) {
        IDispatch* dispatch = nullptr;
        if (SUCCEEDED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) && dispatch) {
            DISPPARAMS params {args, nullptr, count, 0};
            last = dispatch->Invoke(id, IID_NULL, kAxEventLocale, DISPATCH_METHOD, &params, nullptr, nullptr,
                                    nullptr);
            dispatch->Release();
        }
        sink->Release();
    }
    Release();
    return last;
}

int32_t Cy_KestrelixAXCtrl::OnLoad(const Cy_XString& url)
{
    if (m_autoSize == 1)
        if (HWND engine = GetEngineWindow()) {
            RECT rect {};
            ::GetWindowRect(engine, &rect);
            (void)ResizeElement(rect.right - rect.left, rect.bottom - rect.top);
        }
    EventArgs args;
    args.Text(url);
    (void)Fire(kAxEventLoad, args.Data(), args.Count());
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnLoadingGlobalVariables(const Cy_XString& url)
{
    EventArgs args;
    args.Text(url);
    (void)Fire(kAxEventLoadingGlobalVariables, args.Data(), args.Count());
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnLoadTypeDefinition(const Cy_XString& url)
{
    EventArgs args;
    args.Text(url);
    (void)Fire(kAxEventLoadTypeDefinition, args.Data(), args.Count());
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnError(const Cy_XString& code, const Cy_XString& message)
{
    EventArgs args;
    args.Text(code).Text(message);
    (void)Fire(kAxEventError, args.Data(), args.Count());
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnBeforeExit(int32_t& closeFlag)
{
    // The page answers through handledflag; a sink that fails closes.
    const HRESULT last = Fire(kAxEventBeforeExit, nullptr, 0);
    closeFlag = FAILED(last) ? 1 : m_handledFlag;
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnExit()
{
    (void)Fire(kAxEventExit, nullptr, 0);
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnCommunication(int32_t start)
{
    EventArgs args;
    args.Flag(start == 1);
    (void)Fire(kAxEventCommunication, args.Data(), args.Count());
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnUserNotify(int32_t id, const Cy_XString& message)
{
    EventArgs args;
    args.Number(id).Text(message);
    (void)Fire(kAxEventUserNotify, args.Data(), args.Count());
    return 0;
}

int32_t Cy_KestrelixAXCtrl::OnAddLog(const Cy_XString& message)
{
    EventArgs args;
    args.Text(message);
    (void)Fire(kAxEventAddLog, args.Data(), args.Count());
    return 0;
}

HRESULT Cy_KestrelixAXCtrl::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    if (iid == DIID__ILumetraAXCtrlEvents)
        *point = &m_events;
    else if (iid == IID_IPropertyNotifySink)
        *point = &m_propertyNotify;
    else
        return CONNECT_E_NOCONNECTION;
    (*point)->AddRef();
    return S_OK;
}

// ---- the page --------------------------------------------------------------

IHTMLDocument2* Cy_KestrelixAXCtrl::PageDocument()
{
    if (!m_site)
        return nullptr;
    IOleContainer* container = nullptr;
    if (FAILED(m_site->GetContainer(&container)) || !container)
        return nullptr;
    IHTMLDocument2* document = nullptr;
    if (FAILED(container->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&document))))
        document = nullptr;
    container->Release();
    return document;
}

Cy_XString Cy_KestrelixAXCtrl::GetPageUrl()
{
    if (m_pageUrl.IsEmpty())
        if (IHTMLDocument2* document = PageDocument()) {
            BSTR url = nullptr;
            if (SUCCEEDED(document->get_URL(&url)) && url)
                m_pageUrl = Cy_XString(url, int32_t(SysStringLen(url)));
            SysFreeString(url);
            document->Release();
        }
    return m_pageUrl;
}

int32_t Cy_KestrelixAXCtrl::ResizeElement(int32_t width, int32_t height)
{
    if (!m_site)
        return -1;
    IOleControlSite* site = nullptr;
    if (FAILED(m_site->QueryInterface(IID_IOleControlSite, reinterpret_cast<void**>(&site))) || !site)
        return -1;
    IDispatch* extended = nullptr;
    IHTMLElement* element = nullptr;
    if (SUCCEEDED(site->GetExtendedControl(&extended)) && extended &&
        FAILED(extended->QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(&element))))
        element = nullptr;
    int32_t result = -1;
    if (element) {
        const std::pair<const char16_t*, int32_t> sizes[] = {{u"width", width}, {u"height", height}};
        for (const auto& [name, value] : sizes) {
            BSTR attribute = SysAllocString(name);
            VARIANT number;
            VariantInit(&number);
            number.vt = VT_INT;
            number.intVal = value;
            (void)element->setAttribute(attribute, number, 1);
            SysFreeString(attribute);
        }
        result = 0;
        element->Release();
    }
    if (extended)
        extended->Release();
    site->Release();
    return result;
}

}  // namespace lumrt
