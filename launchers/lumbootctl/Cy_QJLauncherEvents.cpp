// The launcher control's event connection point.
#include "Cy_QJLauncherEvents_p.h"

#include "Cy_QJLauncherIds.h"

HRESULT Cy_QJLauncherEventPoint::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint)
        return E_NOINTERFACE;
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

HRESULT Cy_QJLauncherEventPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = DIID__ILumetraLauncherEvents;
    return S_OK;
}

HRESULT Cy_QJLauncherEventPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = &m_owner;
    m_owner.AddRef();
    return S_OK;
}

HRESULT Cy_QJLauncherEventPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    if (!sink)
        return E_POINTER;
    // The sink answers the event interface, or at least IDispatch, which is
    // all the firing calls.
    void* dispatch = nullptr;
    if (FAILED(sink->QueryInterface(DIID__ILumetraLauncherEvents, &dispatch)) || !dispatch) {
        dispatch = nullptr;
        if (FAILED(sink->QueryInterface(IID_IDispatch, &dispatch)) || !dispatch)
            return CONNECT_E_NOCONNECTION;
    }
    *cookie = m_nextCookie++;
    m_sinks.emplace_back(*cookie, static_cast<IDispatch*>(dispatch));
    return S_OK;
}

HRESULT Cy_QJLauncherEventPoint::Unadvise(DWORD cookie)
{
    for (auto it = m_sinks.begin(); it != m_sinks.end(); ++it) {
        if (it->first != cookie)
            continue;
        IDispatch* sink = it->second;
        m_sinks.erase(it);
        sink->Release();
        return S_OK;
    }
    return CONNECT_E_NOCONNECTION;
}

void Cy_QJLauncherEventPoint::UnadviseAll()
{
    std::vector<std::pair<DWORD, IDispatch*>> sinks;
    sinks.swap(m_sinks);
    for (auto& [cookie, sink] : sinks)
        sink->Release();
}

void Cy_QJLauncherEventPoint::FireError(int32_t code, const std::u16string& message)
{
    // A sink may unadvise itself or another while it runs: each is held for
    // its call.
    std::vector<IDispatch*> sinks;
    for (auto& [cookie, sink] : m_sinks) {
        sink->AddRef();
        sinks.push_back(sink);
    }
    for (IDispatch* sink : sinks) {
        VARIANT args[2];
        VariantInit(&args[0]);
        VariantInit(&args[1]);
        args[0].vt = VT_BSTR;
        args[0].bstrVal = SysAllocStringLen(message.data(), UINT(message.size()));
        args[1].vt = VT_I4;
        args[1].lVal = code;
        DISPPARAMS params {args, nullptr, 2, 0};
        VARIANT result;
        VariantInit(&result);
        (void)sink->Invoke(DISPID_LL_EVENT_ERROR, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result,
                           nullptr, nullptr);
        VariantClear(&result);
        VariantClear(&args[0]);
        sink->Release();
    }
}
