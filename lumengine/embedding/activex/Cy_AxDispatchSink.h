// The sink a hosted control fires its events at: an IDispatch that
// answers every interface identifier (so the control's connection point
// takes it for its own event interface) and hands each Invoke to its class
// wrap's event call. Its class wrap makes and destroys it; Release only
// counts.
#pragma once

#include "platform/com/OleAuto.h"

#include <atomic>

namespace lumrt {

class Cy_AxClassWrap;

class Cy_AxDispatchSink final : public IDispatch {
public:
    explicit Cy_AxDispatchSink(Cy_AxClassWrap* owner) : m_owner(owner) {}

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // Null while detached: calls then reach nothing.
    void SetOwner(Cy_AxClassWrap* owner) { m_owner = owner; }
    ULONG Count() const { return m_count; }

private:
    Cy_AxClassWrap* m_owner;
    std::atomic<ULONG> m_count {0};
};

}  // namespace lumrt
