// What the control's tests play the page host with: a client site whose
// container offers a page document (URL and cookie), an event sink that
// keeps every error it hears with the argument types, a property bag of
// the object tag's parameters, and Invoke by member name.
#pragma once

#include "lumbootctl/Cy_QJLauncher.h"
#include "platform/com/ComObject.h"

#include "TestVariants.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ax_driver {

using testvar::Bool;
using testvar::Long;
using testvar::Text;
using testvar::Wide;

inline std::string Narrow(const char16_t* text, size_t length)
{
    std::string out;
    for (size_t i = 0; i < length; ++i)
        out += text[i] < 0x80 ? char(text[i]) : '?';
    return out;
}
inline std::string Narrow(BSTR text)
{
    return text ? Narrow(text, SysStringLen(text)) : std::string();
}

// Stubs for the dispatch entries a test object does not use.
template <class Derived, class Interface>
class Dispatch : public plat::ComObjectT<Derived, Interface> {
public:
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
};

class Document final : public Dispatch<Document, IHTMLDocument2> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IHTMLDocument2; }
    HRESULT get_URL(BSTR* out) override
    {
        ++urlReads;
        const std::u16string wide = Wide(url);
        *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
        return S_OK;
    }
    HRESULT get_cookie(BSTR* out) override
    {
        const std::u16string wide = Wide(cookie);
        *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
        return S_OK;
    }
    std::string url;
    std::string cookie;
    int urlReads = 0;
};

class Container final : public plat::ComObjectT<Container, IOleContainer> {
public:
    explicit Container(Document* document) : m_document(document) {}
    ~Container()
    {
        if (m_document)
            m_document->Release();
    }
    static bool Answers(REFIID iid) { return iid == IID_IOleContainer || iid == IID_IParseDisplayName; }
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IHTMLDocument2 && object) {
            *object = nullptr;
            if (!m_document)
                return E_NOINTERFACE;
            m_document->AddRef();
            *object = static_cast<IHTMLDocument2*>(m_document);
            return S_OK;
        }
        return ComObjectT::QueryInterface(iid, object);
    }
    HRESULT ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
    HRESULT EnumObjects(DWORD, IEnumUnknown**) override { return E_NOTIMPL; }
    HRESULT LockContainer(BOOL) override { return S_OK; }

private:
    Document* m_document;
};

// A client site; document null: a container without a page document.
class Site final : public plat::ComObjectT<Site, IOleClientSite> {
public:
    explicit Site(Document* document) : m_container(new Container(document)) {}
    ~Site() { m_container->Release(); }
    static bool Answers(REFIID iid) { return iid == IID_IOleClientSite; }
    HRESULT SaveObject() override { return S_OK; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT GetContainer(IOleContainer** container) override
    {
        m_container->AddRef();
        *container = m_container;
        return S_OK;
    }
    HRESULT ShowObject() override { return S_OK; }
    HRESULT OnShowWindow(BOOL) override { return S_OK; }
    HRESULT RequestNewObjectLayout() override { return S_OK; }

private:
    Container* m_container;
};

// One event as a sink heard it.
struct Heard {
    DISPID id = 0;
    WORD flags = 0;
    LCID locale = 0;
    bool nullIid = false;
    std::vector<VARTYPE> types;
    int32_t code = 0;
    std::string message;
};

class Sink final : public Dispatch<Sink, IDispatch> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override
    {
        Heard heard;
        heard.id = id;
        heard.flags = flags;
        heard.locale = locale;
        heard.nullIid = iid == IID_NULL;
        for (UINT i = 0; i < params->cArgs; ++i)
            heard.types.push_back(params->rgvarg[i].vt);
        if (params->cArgs == 2 && params->rgvarg[0].vt == VT_BSTR && params->rgvarg[1].vt == VT_I4) {
            heard.message = Narrow(params->rgvarg[0].bstrVal);
            heard.code = params->rgvarg[1].lVal;
        }
        heard.nullIid = heard.nullIid && result != nullptr;
        events.push_back(heard);
        return failing ? E_FAIL : S_OK;
    }
    std::vector<Heard> events;
    bool failing = false;
};

class Bag final : public plat::ComObjectT<Bag, IPropertyBag> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IPropertyBag; }
    ~Bag()
    {
        for (auto& [name, value] : values)
            VariantClear(&value);
    }
    HRESULT Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        const auto found = values.find(name);
        if (found == values.end())
            return E_INVALIDARG;
        return VariantCopy(value, &found->second);
    }
    HRESULT Write(LPCOLESTR name, VARIANT* value) override
    {
        VARIANT copy;
        VariantInit(&copy);
        VariantCopy(&copy, value);
        VariantClear(&values[name]);
        values[name] = copy;
        return S_OK;
    }
    std::map<std::u16string, VARIANT> values;
};

// Invoke by name, as a page's script calls: args in script order.
inline DISPID IdOf(IDispatch* object, const std::string& name)
{
    std::u16string wide = Wide(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    return SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) ? id : DISPID_UNKNOWN;
}

inline HRESULT Put(IDispatch* object, const std::string& name, VARIANT value)
{
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params {&value, &named, 1, 1};
    const HRESULT hr =
        object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                       nullptr, nullptr);
    VariantClear(&value);
    return hr;
}

// The property's value; VT_EMPTY when the get failed.
inline VARIANT Get(IDispatch* object, const std::string& name)
{
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS params {nullptr, nullptr, 0, 0};
    (void)object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, &result,
                         nullptr, nullptr);
    return result;
}

inline std::string GetText(IDispatch* object, const std::string& name)
{
    VARIANT value = Get(object, name);
    std::string out = value.vt == VT_BSTR ? Narrow(value.bstrVal) : "<not text>";
    VariantClear(&value);
    return out;
}

inline VARIANT Call(IDispatch* object, const std::string& name, std::vector<VARIANT> args = {})
{
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params {reversed.data(), nullptr, UINT(reversed.size()), 0};
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                      &result, nullptr, nullptr);
    EXPECT_EQ(hr, S_OK) << name;
    for (VARIANT& arg : reversed)
        VariantClear(&arg);
    return result;
}

// Connects the sink to the control's error event; the cookie back.
inline DWORD Advise(IUnknown* control, Sink* sink)
{
    IConnectionPointContainer* container = nullptr;
    EXPECT_EQ(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(DIID__ILumetraLauncherEvents, &point), S_OK);
    DWORD cookie = 0;
    EXPECT_EQ(point->Advise(sink, &cookie), S_OK);
    point->Release();
    container->Release();
    return cookie;
}

}  // namespace ax_driver
