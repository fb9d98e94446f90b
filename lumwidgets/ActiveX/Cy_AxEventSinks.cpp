// The event and property-change sinks of a class wrapper.
#include "lumwidgets/ActiveX/Cy_AxEventSinks.h"

#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"

HRESULT Cy_AxEventSink::QueryInterface(REFIID /*iid*/, void** object)
{
    if (!object)
        return E_POINTER;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG Cy_AxEventSink::AddRef()
{
    return static_cast<ULONG>(++m_refCount);
}

ULONG Cy_AxEventSink::Release()
{
    if (m_refCount > 0)
        --m_refCount;
    return static_cast<ULONG>(m_refCount);
}

HRESULT Cy_AxEventSink::GetTypeInfoCount(UINT* /*count*/)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxEventSink::GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** /*info*/)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxEventSink::GetIDsOfNames(REFIID /*iid*/, LPOLESTR* /*names*/, UINT /*count*/, LCID /*locale*/,
                                      DISPID* /*ids*/)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxEventSink::Invoke(DISPID id, REFIID /*iid*/, LCID /*locale*/, WORD /*flags*/, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* exception, UINT* argError)
{
    if (!m_owner)
        return E_NOTIMPL;
    return m_owner->InvokeEvent(id, params, result, exception, argError);
}

HRESULT Cy_AxPropertyNotifySink::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IPropertyNotifySink)
        return E_NOTIMPL;
    *object = static_cast<IPropertyNotifySink*>(this);
    AddRef();
    return S_OK;
}

ULONG Cy_AxPropertyNotifySink::AddRef()
{
    return 1;
}

ULONG Cy_AxPropertyNotifySink::Release()
{
    return 0;
}

HRESULT Cy_AxPropertyNotifySink::OnChanged(DISPID id)
{
    if (!m_owner)
        return E_NOTIMPL;
    return m_owner->InvokeEvent(id, nullptr, nullptr, nullptr, nullptr);
}

HRESULT Cy_AxPropertyNotifySink::OnRequestEdit(DISPID /*id*/)
{
    return S_OK;
}
