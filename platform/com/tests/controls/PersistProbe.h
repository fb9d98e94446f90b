// A control of the tests that loads itself from a property bag: it offers
// IPersistPropertyBag, IPersistPropertyBag2, both or neither, and records
// which one the host used and what the bag answered.
#pragma once

#include "platform/com/OleControl.h"

#include <string>
#include <vector>

namespace ax_test {

// Plays the control's side of a property-bag load. QueryInterface offers interfaces according to
// the constructor's two flags, and whichever Load the host then calls reads the property named
// text and notes the outcome in public fields. A test sets loadResult beforehand and inspects
// used, readResult and text afterwards. Nothing resets these fields between loads.
class PersistProbe final : public IPersistPropertyBag, public IPersistPropertyBag2 {
public:
    PersistProbe(bool bag1, bool bag2) : m_bag1(bag1), m_bag2(bag2) {}
    IUnknown* Unknown() { return static_cast<IPersistPropertyBag*>(this); }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        // IUnknown is answered through the IPersistPropertyBag base even when m_bag1 is false, so
        // the object has one identity pointer; the two bases have different addresses, hence the
        // casts.
        if (iid == IID_IUnknown || (m_bag1 && iid == IID_IPersistPropertyBag))
            *object = static_cast<IPersistPropertyBag*>(this);
        else if (m_bag2 && iid == IID_IPersistPropertyBag2)
            *object = static_cast<IPersistPropertyBag2*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // The probe lives on the test's stack; counts are only watched.
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT GetClassID(CLSID* clsid) override
    {
        *clsid = CLSID {};
        return S_OK;
    }
    HRESULT InitNew() override
    {
        ++initNewCalls;
        return S_OK;
    }
    HRESULT Load(IPropertyBag* bag, IErrorLog*) override
    {
        used = 1;
        VARIANT value;
        VariantInit(&value);
        readResult = bag->Read(u"text", &value, nullptr);
        if (value.vt == VT_BSTR)
            text.assign(value.bstrVal, SysStringLen(value.bstrVal));
        VariantClear(&value);
        return loadResult;
    }
    HRESULT Load(IPropertyBag2* bag, IErrorLog*) override
    {
        used = 2;
        char16_t name[] = u"text";
        PROPBAG2 property {};
        property.vt = VT_BSTR;
        property.pstrName = name;
        VARIANT value;
        // The answer for this one property, while readResult holds that of the whole call; text
        // changes only when the property itself succeeded.
        HRESULT result = E_FAIL;
        readResult = bag->Read(1, &property, nullptr, &value, &result);
        if (SUCCEEDED(result) && value.vt == VT_BSTR)
            text.assign(value.bstrVal, SysStringLen(value.bstrVal));
        VariantClear(&value);
        return loadResult;
    }
    HRESULT Save(IPropertyBag*, BOOL, BOOL) override { return E_NOTIMPL; }
    HRESULT Save(IPropertyBag2*, BOOL, BOOL) override { return E_NOTIMPL; }
    HRESULT IsDirty() override { return S_FALSE; }

    ULONG count = 1;
    int used = 0;
    int initNewCalls = 0;
    // Both Load overloads return this whatever the read gave, so a test can make loading fail.
    HRESULT loadResult = S_OK;
    HRESULT readResult = E_FAIL;
    std::u16string text;

private:
    bool m_bag1;
    bool m_bag2;
};

}  // namespace ax_test
