// The event and property-change sinks of a hosted control.
#include "lumengine/embedding/activex/Cy_AxDispatchSink.h"
#include "lumengine/embedding/activex/Cy_AxPropertyNotifySink.h"

#include "lumengine/embedding/activex/Cy_AxClassWrap.h"

namespace lumrt {

HRESULT Cy_AxDispatchSink::QueryInterface(REFIID, void** object)
{
    if (!object)
        return E_POINTER;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG Cy_AxDispatchSink::Release()
{
    ULONG count = m_count.load();
    do {
        if (count == 0)
            return 0;
    } while (!m_count.compare_exchange_weak(count, count - 1));
    return count - 1;
}

HRESULT Cy_AxDispatchSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*)
{
    if (!m_owner)
        return E_NOTIMPL;
    return m_owner->FireEvent(id, params);
}

HRESULT Cy_AxPropertyNotifySink::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IPropertyNotifySink) {
        *object = nullptr;
        return E_NOTIMPL;
    }
    *object = static_cast<IPropertyNotifySink*>(this);
    return S_OK;
}

HRESULT Cy_AxPropertyNotifySink::OnChanged(DISPID id)
{
    if (!m_owner)
        return E_NOTIMPL;
    return m_owner->FireEvent(id, nullptr);
}

}  // namespace lumrt
