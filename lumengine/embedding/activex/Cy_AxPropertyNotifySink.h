// The sink a hosted control tells of property changes: each change goes to
// the class wrap's event call under the property's dispatch id, with no
// parameters. Its class wrap makes and destroys it; the counts are fixed.
#pragma once

#include "platform/com/ConnectionPoint.h"

namespace lumrt {

class Cy_AxClassWrap;

class Cy_AxPropertyNotifySink final : public IPropertyNotifySink {
public:
    explicit Cy_AxPropertyNotifySink(Cy_AxClassWrap* owner) : m_owner(owner) {}

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 0; }
    HRESULT OnChanged(DISPID id) override;
    HRESULT OnRequestEdit(DISPID) override { return S_OK; }

    void SetOwner(Cy_AxClassWrap* owner) { m_owner = owner; }

private:
    Cy_AxClassWrap* m_owner;
};

}  // namespace lumrt
