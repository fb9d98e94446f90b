// Cy_AxPropertyBag: the initialisation property bag a hosted control reads
// its first properties from. It serves IPropertyBag and IPropertyBag2 over
// the component's argument list (the name="value" parameters of the
// component in the form definition); reads only, writes are dropped.
//
// The bag is owned by its canvas and lives as long as the canvas keeps it:
// its COM count starts at 1 and reaching 0 destroys nothing, so a control
// that keeps a pointer past Release never reaches freed memory. It must
// not outlive the argument list it points to.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "platform/com/OleControl.h"

#include <cstdint>

class Cy_AxPropertyBag final : public IPropertyBag, public IPropertyBag2 {
public:
    Cy_AxPropertyBag() = default;
    Cy_AxPropertyBag(const Cy_AxPropertyBag&) = delete;
    Cy_AxPropertyBag& operator=(const Cy_AxPropertyBag&) = delete;

    // Attaches the list and loads the control through IPersistPropertyBag2
    // when it has it, else IPersistPropertyBag: Load's result (InitNew's is
    // not checked). No control, or neither interface: E_FAIL.
    HRESULT Load(IUnknown* control, const Cy_NamedStrArray* arguments);

    // IUnknown: IID_IPropertyBag and IID_IPropertyBag2 only (IID_IUnknown
    // too is E_NOINTERFACE). Plain counts, never destroying.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    int32_t GetRefCount() const { return m_refCount; }

    // IPropertyBag. Read fills the value by the type the caller put in it:
    // VT_EMPTY and VT_BSTR the text, VT_BOOL -1 for a true text else 0, the
    // numbers VT_I2, VT_I4, VT_UI2, VT_UI4, VT_R4, VT_R8 the text converted
    // (DISP_E_TYPEMISMATCH, value untouched, when it is no such number);
    // names are case-sensitive, an unknown one E_INVALIDARG.
    HRESULT Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) override;
    HRESULT Write(LPCOLESTR name, VARIANT* value) override;

    // IPropertyBag2. Read: each value takes its entry's type (zeroed
    // first, so a failed slot holds nothing to free) and is read as above;
    // a failed slot's code is DISP_E_PARAMNOTFOUND.
    HRESULT Read(ULONG count, PROPBAG2* properties, IErrorLog* log, VARIANT* values, HRESULT* results) override;
    HRESULT Write(ULONG count, PROPBAG2* properties, VARIANT* values) override;
    HRESULT CountProperties(ULONG* count) override;
    HRESULT GetPropertyInfo(ULONG first, ULONG count, PROPBAG2* properties, ULONG* fetched) override;
    HRESULT LoadObject(LPCOLESTR name, DWORD hint, IUnknown* object, IErrorLog* log) override;

private:
    int32_t m_refCount = 1;
    const Cy_NamedStrArray* m_arguments = nullptr;
};
