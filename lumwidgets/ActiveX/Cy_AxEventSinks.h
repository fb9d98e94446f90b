// The two sinks a class wrapper advises on a hosted control's connection
// points: the event sink (the control's outgoing dispatch interface) and
// the property-change sink. Both hand what they hear to their wrapper's
// event dispatch.
//
// They live as members of the wrapper, which outlives every pointer it
// hands out: their COM counts destroy nothing, so a control that keeps a
// sink past Release never reaches freed memory. The wrapper takes them
// off the control before it goes, and clears their owner so a late call
// answers E_NOTIMPL.
#pragma once

#include "platform/com/ConnectionPoint.h"

#include <cstdint>

class Cy_AxClassWrap;

class Cy_AxEventSink final : public IDispatch {
public:
    void SetOwner(Cy_AxClassWrap* owner) { m_owner = owner; }
    int32_t GetRefCount() const { return m_refCount; }

    // Every interface identifier answers the sink itself: controls ask for
    // their own event interface, which is this dispatch interface.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    // The new count; 0 destroys nothing.
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    // The owner's event dispatch; E_NOTIMPL without an owner.
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

private:
    Cy_AxClassWrap* m_owner = nullptr;
    int32_t m_refCount = 0;
};

class Cy_AxPropertyNotifySink final : public IPropertyNotifySink {
public:
    void SetOwner(Cy_AxClassWrap* owner) { m_owner = owner; }

    // IID_IUnknown and IID_IPropertyNotifySink; anything else E_NOTIMPL.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    // Always 1 and 0.
    ULONG AddRef() override;
    ULONG Release() override;
    // A change raises the event of the same dispatch id, if any: the
    // dispatch's answer (E_NOTIMPL when there is none).
    HRESULT OnChanged(DISPID id) override;
    // Every edit is allowed.
    HRESULT OnRequestEdit(DISPID id) override;

private:
    Cy_AxClassWrap* m_owner = nullptr;
};
