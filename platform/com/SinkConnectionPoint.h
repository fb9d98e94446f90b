// A control's outgoing interface as a connection point over the list of
// sinks advised to it, by cookie. The point lives inside its control and
// counts on the control's references, so a sink holding the point keeps
// the control alive.
#pragma once

#include "platform/com/ConnectionPoint.h"

#include <utility>
#include <vector>

namespace plat {

class SinkConnectionPoint : public IConnectionPoint {
public:
    // How Advise takes a sink: whether a sink lacking the point's interface
    // may answer IDispatch instead (an event interface, which is called only
    // through IDispatch), and what Advise answers a sink it cannot take.
    struct Policy {
        bool acceptDispatch;
        HRESULT refusal;
    };

    SinkConnectionPoint(IConnectionPointContainer& owner, const IID& iid, Policy policy)
        : m_owner(owner), m_iid(iid), m_policy(policy)
    {
    }
    ~SinkConnectionPoint() { Clear(); }
    SinkConnectionPoint(const SinkConnectionPoint&) = delete;
    SinkConnectionPoint& operator=(const SinkConnectionPoint&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return m_owner.AddRef(); }
    ULONG Release() override { return m_owner.Release(); }
    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    // Cookies start at 1 and are never reused.
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

    // The sinks in the order they were advised, each counted for the
    // caller, who releases it after use (a sink may unadvise while it is
    // called).
    std::vector<IUnknown*> Sinks() const;
    // Drops every connection (the control going away).
    void Clear();

private:
    IConnectionPointContainer& m_owner;
    IID m_iid;
    Policy m_policy;
    DWORD m_nextCookie = 1;
    std::vector<std::pair<DWORD, IUnknown*>> m_sinks;
};

}  // namespace plat
