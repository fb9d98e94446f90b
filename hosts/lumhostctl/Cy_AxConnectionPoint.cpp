// The control's connection points.
#include "Cy_AxConnectionPoint.h"

namespace lumrt {

Cy_AxConnectionPoint::~Cy_AxConnectionPoint()
{
    Clear();
}

HRESULT Cy_AxConnectionPoint::QueryInterface(REFIID iid, void** object)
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

HRESULT Cy_AxConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = m_iid;
    return S_OK;
}

HRESULT Cy_AxConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = m_owner;
    m_owner->AddRef();
    return S_OK;
}

HRESULT Cy_AxConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    if (!sink)
        return E_POINTER;
    IUnknown* held = nullptr;
    if (FAILED(sink->QueryInterface(m_iid, reinterpret_cast<void**>(&held))) &&
        (m_iid == IID_IPropertyNotifySink || FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&held)))))
        return CONNECT_E_CANNOTCONNECT;
    *cookie = m_nextCookie++;
    m_sinks.emplace_back(*cookie, held);
    return S_OK;
}

HRESULT Cy_AxConnectionPoint::Unadvise(DWORD cookie)
{
    for (auto entry = m_sinks.begin(); entry != m_sinks.end(); ++entry)
        if (entry->first == cookie) {
            IUnknown* sink = entry->second;
            m_sinks.erase(entry);
            sink->Release();
            return S_OK;
        }
    return CONNECT_E_NOCONNECTION;
}

std::vector<IUnknown*> Cy_AxConnectionPoint::Sinks() const
{
    std::vector<IUnknown*> sinks;
    sinks.reserve(m_sinks.size());
    for (const auto& entry : m_sinks) {
        entry.second->AddRef();
        sinks.push_back(entry.second);
    }
    return sinks;
}

void Cy_AxConnectionPoint::Clear()
{
    std::vector<std::pair<DWORD, IUnknown*>> sinks;
    sinks.swap(m_sinks);
    for (const auto& entry : sinks)
        entry.second->Release();
}

}  // namespace lumrt
