// One outgoing interface of the control: the sinks the page advised, by
// cookie. The point lives inside its control and counts on it, so a sink
// holding the point keeps the control alive.
#pragma once

#include "platform/com/ConnectionPoint.h"

#include <utility>
#include <vector>

namespace lumrt {

class Cy_AxConnectionPoint final : public IConnectionPoint {
public:
    Cy_AxConnectionPoint(IConnectionPointContainer* owner, const IID& iid) : m_owner(owner), m_iid(iid) {}
    ~Cy_AxConnectionPoint();
    Cy_AxConnectionPoint(const Cy_AxConnectionPoint&) = delete;
    Cy_AxConnectionPoint& operator=(const Cy_AxConnectionPoint&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return m_owner->AddRef(); }
    ULONG Release() override { return m_owner->Release(); }
    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    // The sink must answer the point's interface (or IDispatch for an
    // event interface); cookies start at 1 and are never reused.
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

    // The sinks in the order they were advised, each counted by the caller
    // for the length of its use (a sink may unadvise while it is called).
    std::vector<IUnknown*> Sinks() const;
    void Clear();

private:
    IConnectionPointContainer* m_owner;
    IID m_iid;
    DWORD m_nextCookie = 1;
    std::vector<std::pair<DWORD, IUnknown*>> m_sinks;
};

}  // namespace lumrt
