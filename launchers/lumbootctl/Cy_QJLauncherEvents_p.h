// The connection point of the launcher control's event interface,
// _ILumetraLauncherEvents: its sinks in the order they were advised and
// the firing of error(code, message) to each. It lives inside the control
// and counts on the control's references.
#pragma once

#include "platform/com/ConnectionPoint.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class __attribute__((visibility("hidden"))) Cy_QJLauncherEventPoint final : public IConnectionPoint {
public:
    // owner: the control (its IConnectionPointContainer) whose count this
    // point shares.
    explicit Cy_QJLauncherEventPoint(IConnectionPointContainer& owner) : m_owner(owner) {}
    ~Cy_QJLauncherEventPoint() { UnadviseAll(); }
    Cy_QJLauncherEventPoint(const Cy_QJLauncherEventPoint&) = delete;
    Cy_QJLauncherEventPoint& operator=(const Cy_QJLauncherEventPoint&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return m_owner.AddRef(); }
    ULONG Release() override { return m_owner.Release(); }
    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

    // Calls every sink in connection order with DISPID 1 and the two
    // arguments in reverse order (argument 0 the message, argument 1 the
    // code); a failing sink does not stop the others.
    void FireError(int32_t code, const std::u16string& message);
    // Drops every connection (the control going away).
    void UnadviseAll();

private:
    IConnectionPointContainer& m_owner;
    std::vector<std::pair<DWORD, IDispatch*>> m_sinks;
    DWORD m_nextCookie = 1;
};
