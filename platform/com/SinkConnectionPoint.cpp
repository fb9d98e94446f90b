// The connection point over a sink list.
#include "platform/com/SinkConnectionPoint.h"

namespace plat {

// Holds the sinks of one outgoing interface as pairs of cookie and pointer, each pair owning one
// reference. Advise queries a sink and adds a pair, Unadvise and Clear remove pairs and give the
// references back, and Sinks returns a counted copy that can be walked while the list changes. No
// lock guards the list, so calls from different threads must not overlap.
HRESULT SinkConnectionPoint::QueryInterface(REFIID iid, void** object)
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

HRESULT SinkConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = m_iid;
    return S_OK;
}

HRESULT SinkConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = &m_owner;
    m_owner.AddRef();
    return S_OK;
}

HRESULT SinkConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    if (!sink)
        return E_POINTER;
    void* held = nullptr;
    if (FAILED(sink->QueryInterface(m_iid, &held)) || !held) {
        held = nullptr;
        if (!m_policy.acceptDispatch || FAILED(sink->QueryInterface(IID_IDispatch, &held)) || !held)
            return m_policy.refusal;
    }
    *cookie = m_nextCookie++;
    // The reference QueryInterface gave passes to the list. The pointer kept is the one for m_iid
    // or IDispatch, not the sink's identity pointer.
    m_sinks.emplace_back(*cookie, static_cast<IUnknown*>(held));
    return S_OK;
}

HRESULT SinkConnectionPoint::Unadvise(DWORD cookie)
{
    for (auto entry = m_sinks.begin(); entry != m_sinks.end(); ++entry)
        if (entry->first == cookie) {
            IUnknown* sink = entry->second;
            // Erased before Release, because Release can run sink code that calls back and changes
            // m_sinks, which would make entry invalid.
            m_sinks.erase(entry);
            sink->Release();
            return S_OK;
        }
    return CONNECT_E_NOCONNECTION;
}

std::vector<IUnknown*> SinkConnectionPoint::Sinks() const
{
    std::vector<IUnknown*> sinks;
    sinks.reserve(m_sinks.size());
    for (const auto& entry : m_sinks) {
        entry.second->AddRef();
        sinks.push_back(entry.second);
    }
    return sinks;
}

void SinkConnectionPoint::Clear()
{
    std::vector<std::pair<DWORD, IUnknown*>> sinks;
    // Emptied first, so a sink that calls back during its Release finds no connections.
    sinks.swap(m_sinks);
    for (const auto& entry : sinks)
        entry.second->Release();
}

}  // namespace plat
