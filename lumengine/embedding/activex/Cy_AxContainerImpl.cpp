// The hosted control's container: its interface answers and the bind host.
#include "lumengine/embedding/activex/Cy_AxContainerImpl.h"

namespace lumrt {

HRESULT Cy_AxContainerImpl::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else if (iid == IID_IOleContainer || iid == IID_IParseDisplayName)
        *object = static_cast<IOleContainer*>(this);
    else if (iid == IID_IOleInPlaceFrame || iid == IID_IOleInPlaceUIWindow || iid == IID_IOleWindow)
        *object = static_cast<IOleInPlaceFrame*>(this);
    else if (iid == IID_IBindHost)
        *object = static_cast<IBindHost*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT Cy_AxContainerImpl::GetWindow(HWND* window)
{
    if (window)
        *window = windowHandle;
    return S_OK;
}

HRESULT Cy_AxContainerImpl::GetTypeInfoCount(UINT* count)
{
    if (count)
        *count = 0;
    return S_OK;
}

HRESULT Cy_AxContainerImpl::CreateMoniker(LPOLESTR name, IBindCtx*, IMoniker** moniker, DWORD)
{
    return CreateURLMoniker(nullptr, name, moniker);
}

HRESULT Cy_AxContainerImpl::MonikerBindToStorage(IMoniker* moniker, IBindCtx* context, IBindStatusCallback* callback,
                                                 REFIID iid, void** object)
{
    if (!moniker)
        return E_INVALIDARG;
    IBindCtx* used = context;
    if (used) {
        used->AddRef();
    } else {
        const HRESULT hr = CreateBindCtx(0, &used);
        if (FAILED(hr))
            return hr;
    }
    if (callback)
        RegisterBindStatusCallback(used, callback, nullptr, 0);
    const HRESULT hr = moniker->BindToStorage(used, nullptr, iid, object);
    used->Release();
    return hr;
}

}  // namespace lumrt
