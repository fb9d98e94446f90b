// The container window of a hosted control: its identity, the fixed
// answers of the container and frame, and the bind host that vets every
// URL a control names.
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"

#include <cstring>

namespace {

// The full URL of a name a control asks for, made against the form as the
// application makes any address full: a name beginning with "/" against
// the definition's URL, another relative one against the form's own, a
// full one as it is. False when the application cannot make it full or
// refuses to load or reach it.
bool TrustedUrlOf(Cy_FormBase& form, const Cy_XString& name, Cy_XString& fullUrl)
{
    // The address rules belong to the form's application; when it has none, nothing can be checked
    // and the name is refused.
    Cy_AppUrls* urls = Cy_AppUrlsOf(form.GetPlatformGlobal());
    if (!urls)
        return false;
    if (std::strstr(name.GetString(), "://")) {
        fullUrl = name;
    } else {
        // For example "/x/a.dat" is resolved against GetADLUrl(), while "a.dat" and "x/a.dat" are
        // resolved against the form's GetUrl().
        const Cy_XString base = name.GetString()[0] == '/' ? urls->GetADLUrl() : form.GetUrl();
        Cy_Service* service = nullptr;
        if (urls->TransUrlIntoFullUrl(base, name, fullUrl, service) < 0)
            return false;
    }
    // The checks run on the full URL and not on the name as given, so a relative name is judged by
    // where it ends up. An empty result is refused before either check is asked.
    return !fullUrl.IsEmpty() && urls->CanLoadDefinitionUrl(fullUrl) && urls->CanReachUrl(fullUrl);
}

}  // namespace

// The form is kept as a plain pointer with no reference taken, so it must stay alive for as long
// as CreateMoniker can be called.
int32_t Cy_AXContainerImpl::SetForm(Cy_FormBase* form)
{
    if (form)
        m_form = form;
    return 0;
}

HRESULT Cy_AXContainerImpl::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Each cast picks one base, because the object holds several IUnknown parts and COM needs the
    // same pointer for every IID_IUnknown query. The parse, UI window and OLE window interfaces
    // are bases of the container and frame interfaces, so those pointers serve them as well.
    if (iid == IID_IUnknown || iid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else if (iid == IID_IOleContainer || iid == IID_IParseDisplayName)
        *object = static_cast<IOleContainer*>(this);
    else if (iid == IID_IOleInPlaceFrame || iid == IID_IOleInPlaceUIWindow || iid == IID_IOleWindow)
        *object = static_cast<IOleInPlaceFrame*>(this);
    else if (iid == IID_IBindHost)
        *object = static_cast<IBindHost*>(this);
    else
        return E_NOINTERFACE;
    // The caller owns one reference for the pointer it got; the E_NOINTERFACE path above leaves
    // null and an unchanged count.
    AddRef();
    return S_OK;
}

ULONG Cy_AXContainerImpl::AddRef()
{
    return ULONG(++m_refCount);
}

// The owner frees the container; the count only follows the pointers.
ULONG Cy_AXContainerImpl::Release()
{
    return ULONG(--m_refCount);
}

HRESULT Cy_AXContainerImpl::ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**)
{
    return E_NOTIMPL;
}

HRESULT Cy_AXContainerImpl::EnumObjects(DWORD, IEnumUnknown**)
{
    return E_NOTIMPL;
}

HRESULT Cy_AXContainerImpl::LockContainer(BOOL)
{
    return E_NOTIMPL;
}

HRESULT Cy_AXContainerImpl::GetWindow(HWND* window)
{
    if (window)
        *window = windowHandle;
    return S_OK;
}

HRESULT Cy_AXContainerImpl::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

// INPLACE_E_NOTOOLSPACE tells the control that the frame has no room for its toolbars.
HRESULT Cy_AXContainerImpl::GetBorder(LPRECT)
{
    return INPLACE_E_NOTOOLSPACE;
}

HRESULT Cy_AXContainerImpl::RequestBorderSpace(LPCBORDERWIDTHS)
{
    return INPLACE_E_NOTOOLSPACE;
}

HRESULT Cy_AXContainerImpl::SetBorderSpace(LPCBORDERWIDTHS)
{
    return E_UNEXPECTED;
}

// Accepted but not stored: the canvas gets the active object itself, by a query in
// Cy_AxCanvas::CreateAxObject.
HRESULT Cy_AXContainerImpl::SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR)
{
    return S_OK;
}

HRESULT Cy_AXContainerImpl::InsertMenus(HMENU, OLEMENUGROUPWIDTHS*)
{
    return E_UNEXPECTED;
}

HRESULT Cy_AXContainerImpl::SetMenu(HMENU, HOLEMENU, HWND)
{
    return E_UNEXPECTED;
}

HRESULT Cy_AXContainerImpl::RemoveMenus(HMENU)
{
    return E_UNEXPECTED;
}

HRESULT Cy_AXContainerImpl::SetStatusText(LPCOLESTR)
{
    return E_UNEXPECTED;
}

HRESULT Cy_AXContainerImpl::EnableModeless(BOOL)
{
    return E_UNEXPECTED;
}

// S_FALSE says that the frame did not use the keystroke.
HRESULT Cy_AXContainerImpl::TranslateAccelerator(MSG*, WORD)
{
    return S_FALSE;
}

HRESULT Cy_AXContainerImpl::CreateMoniker(LPOLESTR name, IBindCtx*, IMoniker** moniker, DWORD)
{
    // The result is cleared before any other check, so each refusal below leaves the caller a null
    // moniker.
    if (!moniker)
        return E_INVALIDARG;
    *moniker = nullptr;
    if (!name)
        return E_INVALIDARG;
    Cy_XString fullUrl;
    // m_form is tested first because TrustedUrlOf takes it by reference.
    if (!m_form || !TrustedUrlOf(*m_form, CyAxTextOf(name), fullUrl))
        return E_ACCESSDENIED;
    BSTR url = CyAxAllocBstr(fullUrl);
    if (!url)
        return E_OUTOFMEMORY;
    // The moniker is made from the checked full URL, never from the raw name, so what was approved
    // is what gets bound. It needs no base moniker, hence the null first argument.
    const HRESULT result = CreateURLMoniker(nullptr, url, moniker);
    SysFreeString(url);
    return result;
}

HRESULT Cy_AXContainerImpl::MonikerBindToStorage(IMoniker* moniker, IBindCtx* context,
                                                 IBindStatusCallback* callback, REFIID iid, void** object)
{
    if (object)
        *object = nullptr;
    if (!moniker)
        return E_INVALIDARG;
    IBindCtx* bind = context;
    // A caller's context gets an extra reference and a new one starts with its own, so the single
    // Release below balances both cases.
    if (bind) {
        bind->AddRef();
    } else {
        const HRESULT made = CreateBindCtx(0, &bind);
        if (FAILED(made))
            return made;
    }
    // A failed registration does not stop the binding; it then runs without this callback.
    if (callback)
        (void)RegisterBindStatusCallback(bind, callback, nullptr, 0);
    const HRESULT result = moniker->BindToStorage(bind, nullptr, iid, object);
    bind->Release();
    return result;
}

HRESULT Cy_AXContainerImpl::MonikerBindToObject(IMoniker*, IBindCtx*, IBindStatusCallback*, REFIID, void**)
{
    return E_NOTIMPL;
}

HRESULT Cy_AXContainerImpl::GetTypeInfoCount(UINT* count)
{
    // A count of zero tells callers that there is no type information, in line with GetTypeInfo
    // below.
    if (count)
        *count = 0;
    return S_OK;
}

HRESULT Cy_AXContainerImpl::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT Cy_AXContainerImpl::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT Cy_AXContainerImpl::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}
