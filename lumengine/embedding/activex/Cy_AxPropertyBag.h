// The property bag a hosted control loads its state from: the wrapper
// object's named parameters, newest first, names compared without case.
// It writes nothing. Its host owns it; the counts only count.
#pragma once

#include "lumengine/embedding/Cy_WrapperComponent.h"
#include "platform/com/OleControl.h"

namespace lumrt {

class Cy_AxPropertyBag final : public IPropertyBag, public IPropertyBag2 {
public:
    // params is borrowed (the wrapper object's); null: no list.
    explicit Cy_AxPropertyBag(const Cy_ArrayT<Cy_WrapperParam>* params) : m_params(params) {}

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return static_cast<ULONG>(++m_count); }
    ULONG Release() override { return static_cast<ULONG>(m_count > 0 ? --m_count : 0); }

    HRESULT Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) override;
    HRESULT Write(LPCOLESTR name, VARIANT* value) override;

    HRESULT Read(ULONG count, PROPBAG2* requests, IErrorLog* log, VARIANT* values, HRESULT* results) override;
    HRESULT Write(ULONG, PROPBAG2*, VARIANT*) override { return E_NOTIMPL; }
    HRESULT CountProperties(ULONG* count) override;
    HRESULT GetPropertyInfo(ULONG, ULONG, PROPBAG2*, ULONG*) override { return S_OK; }
    HRESULT LoadObject(LPCOLESTR, DWORD, IUnknown*, IErrorLog*) override { return E_NOTIMPL; }

private:
    const Cy_ArrayT<Cy_WrapperParam>* m_params;
    int32_t m_count = 1;
};

}  // namespace lumrt
