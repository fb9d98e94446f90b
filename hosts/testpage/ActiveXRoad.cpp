// The road of ActiveX controls, in the order a browser takes them: the
// library loaded from the trusted folder, its class object from its own
// DllGetClassObject (never through a class registration, which would
// rewrite the server value the library registered), the control made,
// its status asked, the client site set first when the control asks for
// that, the param entries loaded from the property bag, the events
// connected, in-place activation into the element's window, script calls
// through IDispatch, and destruction. The library stays loaded for the
// life of the page host, as a browser keeps a control's library until the
// page's thread ends.
#include "ActiveXSite.h"
#include "BrowserRoad.h"

#include "platform/com/ConnectionPoint.h"
#include "platform/com/ObjectSafety.h"
#include "platform/com/OleControl.h"
#include "platform/window/WinUser.h"

#include <cstdio>

namespace lumrt::lumpage {

namespace {

using GetClassObjectFunc = HRESULT (*)(REFCLSID, REFIID, void**);
using CanUnloadNowFunc = HRESULT (*)();

// Formats a result for the log as eight hex digits, so E_NOINTERFACE reads 0x80004002. The cast
// matters because HRESULT is signed while %X takes an unsigned value. The text needs 11 bytes with
// its terminator, which fits the 16 given.
std::string Hex(HRESULT hr)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", uint32_t(hr));
    return text;
}

// Widens byte by byte with no UTF-8 decoding, so it suits ASCII text such as class ids and member
// names.
std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// Drops one counted reference and nulls the caller's pointer, so a second call on the same field
// does nothing.
template <class T>
void ReleaseAndClear(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

// The names of the events of the control's default source interface, by
// dispatch id, from its class information.
std::vector<std::pair<DISPID, std::string>> EventNames(ITypeInfo* events)
{
    std::vector<std::pair<DISPID, std::string>> names;
    TYPEATTR* attributes = nullptr;
    // A control without usable type information gives an empty list. The sink then falls back to
    // names built from the dispatch id.
    if (!events || FAILED(events->GetTypeAttr(&attributes)) || !attributes)
        return names;
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        if (FAILED(events->GetFuncDesc(i, &function)) || !function)
            continue;
        BSTR name = nullptr;
        UINT count = 0;
        // Asking for one name yields the member's own name; its parameter names would follow in a
        // longer array.
        if (SUCCEEDED(events->GetNames(function->memid, &name, 1, &count)) && count == 1) {
            std::string text;
            for (UINT k = 0; k < SysStringLen(name); ++k)
                text += char(name[k] < 0x80 ? name[k] : '?');
            names.emplace_back(function->memid, text);
        }
        // The name and the description belong to this loop and are given back on each pass, even
        // when GetNames failed. SysFreeString accepts a null string.
        SysFreeString(name);
        events->ReleaseFuncDesc(function);
    }
    events->ReleaseTypeAttr(attributes);
    return names;
}

// Walks the interfaces of the control's coclass to the one marked both default and source. Returns
// a counted reference that the caller releases, or null when there is no such interface.
ITypeInfo* DefaultSource(IProvideClassInfo2* info)
{
    ITypeInfo* coclass = nullptr;
    if (!info || FAILED(info->GetClassInfo(&coclass)) || !coclass)
        return nullptr;
    ITypeInfo* source = nullptr;
    TYPEATTR* attributes = nullptr;
    if (SUCCEEDED(coclass->GetTypeAttr(&attributes)) && attributes) {
        for (UINT i = 0; i < attributes->cImplTypes && !source; ++i) {
            INT flags = 0;
            HREFTYPE ref = 0;
            // Both bits have to be set. With default as 1 and source as 2, flags of 3 match, while
            // 1 is the default interface the control itself implements and 2 is a secondary event
            // interface.
            if (SUCCEEDED(coclass->GetImplTypeFlags(i, &flags)) &&
                (flags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) ==
                    (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE) &&
                SUCCEEDED(coclass->GetRefTypeOfImplType(i, &ref)))
                (void)coclass->GetRefTypeInfo(ref, &source);
        }
        coclass->ReleaseTypeAttr(attributes);
    }
    coclass->Release();
    return source;
}

// Holds one control and the page objects tied to it. Until Create has made the control, Attach
// returns false, script calls end in E_NOINTERFACE and Destroy does nothing.
class ActiveXRoad final : public BrowserRoad {
public:
    explicit ActiveXRoad(const RoadContext& context) : context_(context) {}
    // Runs the same teardown as an explicit Destroy. If that has already happened, the null
    // object_ makes this call return at once.
    ~ActiveXRoad() override { Destroy(); }

    bool Create(const ElementSpec& element, HWND elementWindow) override
    {
        element_ = element;
        window_ = elementWindow;
        std::string name;
        plat::ModuleHandle module = LoadTrustedModule(element.library, &name);
        if (!module)
            return false;
        auto getClassObject = reinterpret_cast<GetClassObjectFunc>(plat::GetProcAddress(module, "DllGetClassObject"));
        // This export may be absent: the pointer is used only for the log line at the end of
        // Destroy, which then prints none.
        canUnloadNow_ = reinterpret_cast<CanUnloadNowFunc>(plat::GetProcAddress(module, "DllCanUnloadNow"));
        if (!getClassObject) {
            Log("lib" + name + ".so has no DllGetClassObject");
            return false;
        }
        CLSID clsid {};
        const std::u16string text = Wide(element.clsid);
        if (FAILED(CLSIDFromString(text.c_str(), &clsid))) {
            Log("bad class id " + element.clsid);
            return false;
        }
        IClassFactory* factory = nullptr;
        // The class object is needed for a single CreateInstance and is released right after it,
        // whether or not that call succeeded.
        HRESULT hr = getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
        Log("DllGetClassObject -> " + Hex(hr));
        if (FAILED(hr) || !factory)
            return false;
        // The null outer object means no aggregation. Asking for IOleObject at once makes a class
        // that cannot be embedded fail here.
        hr = factory->CreateInstance(nullptr, IID_IOleObject, reinterpret_cast<void**>(&object_));
        factory->Release();
        Log("CreateInstance -> " + Hex(hr));
        if (FAILED(hr) || !object_)
            return false;
        (void)object_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch_));
        site_ = new ActiveXSite(context_.page, element, elementWindow);
        site_->SetControl(object_);
        // Zero stands if the control does not answer, which selects the ordinary order of
        // parameters first and site second.
        DWORD status = 0;
        (void)object_->GetMiscStatus(DVASPECT_CONTENT, &status);
        Log("misc status " + std::to_string(status));
        // The flag is one bit of the status, so a status of 131072 (0x20000) alone turns this on.
        // A control that sets it may need its site while it loads, for instance to reach the
        // document. Exactly one of the two SetClientSite calls below runs.
        const bool siteFirst = status & OLEMISC_SETCLIENTSITEFIRST;
        if (siteFirst)
            Log("SetClientSite -> " + Hex(object_->SetClientSite(site_)));
        LoadParams();
        if (!siteFirst)
            Log("SetClientSite -> " + Hex(object_->SetClientSite(site_)));
        // Needs dispatch_ already filled, as the sink is handed that pointer. Events fired during
        // loading or while the site is set come before the connection and do not reach the page.
        // Failures in these later steps are logged, but Create still returns true.
        ConnectEvents();
        return true;
    }

    // The first successful call activates the control; later calls only pass on the element's
    // current rectangle. A failed activation leaves active_ false, so the next call tries the verb
    // again.
    bool Attach() override
    {
        if (!object_)
            return false;
        const RECT place = site_->Position();
        if (!active_) {
            const HRESULT hr = object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_, 0, window_, &place);
            Log("DoVerb(in-place activate) -> " + Hex(hr));
            active_ = SUCCEEDED(hr);
            return active_;
        }
        IOleInPlaceObject* inPlace = nullptr;
        if (FAILED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace))))
            return false;
        const HRESULT hr = inPlace->SetObjectRects(&place, &place);
        inPlace->Release();
        // The position is a client rectangle with its corner at 0,0, so right and bottom are the
        // width and height.
        Log("SetObjectRects " + std::to_string(place.right) + "x" + std::to_string(place.bottom) + " -> " + Hex(hr));
        return SUCCEEDED(hr);
    }

    // The caller gets only the value: a failed call shows its HRESULT in the log and nowhere else.
    PageValue Call(const std::string& method, const std::vector<PageValue>& args) override
    {
        PageValue result;
        const HRESULT hr = Invoke(method, DISPATCH_METHOD, args, &result);
        Log("call " + method + LogArguments(args) + " -> " + Hex(hr) + " " + result.LogText());
        return result;
    }

    PageValue Get(const std::string& property) override
    {
        PageValue result;
        const HRESULT hr = Invoke(property, DISPATCH_PROPERTYGET, {}, &result);
        Log("get " + property + " -> " + Hex(hr) + " " + result.LogText());
        return result;
    }

    // Passes no result slot, since a property put returns no value; success is judged by the
    // HRESULT alone.
    bool Set(const std::string& property, const PageValue& value) override
    {
        const HRESULT hr = Invoke(property, DISPATCH_PROPERTYPUT, {value}, nullptr);
        Log("set " + property + "=" + value.LogText() + " -> " + Hex(hr));
        return SUCCEEDED(hr);
    }

    // Undoes Create from the outside in. The null test makes repeated calls harmless, and site_,
    // point_ and sink_ need no test of their own because they are made only after object_.
    void Destroy() override
    {
        if (!object_)
            return;
        // The connection goes first, so that closing the control no longer sends events to the
        // page. The sink keeps an uncounted pointer to the control's dispatch, so it has to be
        // disconnected before dispatch_ is released.
        if (point_) {
            (void)point_->Unadvise(cookie_);
            ReleaseAndClear(point_);
        }
        ReleaseAndClear(sink_);
        IOleInPlaceObject* inPlace = nullptr;
        if (SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
            (void)inPlace->InPlaceDeactivate();
            inPlace->Release();
        }
        (void)object_->Close(OLECLOSE_NOSAVE);
        (void)object_->SetClientSite(nullptr);
        ReleaseAndClear(dispatch_);
        ReleaseAndClear(object_);
        // The control may still hold references to the site, so the site can outlive this call.
        // Clearing its control pointer keeps a late attribute change from reaching a released
        // object.
        if (site_)
            site_->SetControl(nullptr);
        ReleaseAndClear(site_);
        // Asked only after the references above are dropped: 0x00000000 means the library reports
        // nothing in use, 0x00000001 that something still holds it.
        Log(std::string("destroyed; DllCanUnloadNow -> ") + (canUnloadNow_ ? Hex(canUnloadNow_()) : "none"));
    }

private:
    void Log(const std::string& text) { LogLine("road: activex " + element_.id + " " + text); }

    void LoadParams()
    {
        IPersistPropertyBag* persist = nullptr;
        if (FAILED(object_->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&persist))) || !persist) {
            Log("no property bag persistence");
            return;
        }
        IPropertyBag* bag = MakeParamBag(context_.page, element_);
        // The bag starts with one reference, owned here. A control that wants it after Load has to
        // take its own.
        Log("Load(params) -> " + Hex(persist->Load(bag, nullptr)));
        bag->Release();
        persist->Release();
    }

    void ConnectEvents()
    {
        IProvideClassInfo2* info = nullptr;
        IConnectionPointContainer* container = nullptr;
        GUID source {};
        // The chain stops at the first failure, so later pointers remain null and ReleaseAndClear
        // can run on both. The source id comes from the control itself, which lets this work for
        // event interfaces not known in advance.
        if (FAILED(object_->QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&info))) ||
            FAILED(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source)) ||
            FAILED(object_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container))) ||
            FAILED(container->FindConnectionPoint(source, &point_))) {
            Log("no event interface");
            ReleaseAndClear(info);
            ReleaseAndClear(container);
            return;
        }
        ITypeInfo* events = DefaultSource(info);
        // The sink is built with its names before Advise, because a control may fire as soon as it
        // is connected. The type information can then be released, since the names were copied
        // out.
        sink_ = MakeEventSink(context_.page, element_.id, EventNames(events), dispatch_);
        ReleaseAndClear(events);
        ReleaseAndClear(info);
        ReleaseAndClear(container);
        Log("Advise -> " + Hex(point_->Advise(sink_, &cookie_)));
    }

    // Looks the name up on every call and then invokes by id. A null result means no answer is
    // wanted; otherwise it is filled even when the call fails, usually with an empty value.
    HRESULT Invoke(const std::string& member, WORD flags, const std::vector<PageValue>& args, PageValue* result)
    {
        if (!dispatch_)
            return E_NOINTERFACE;
        std::u16string wide = Wide(member);
        LPOLESTR name = wide.data();
        DISPID id = 0;
        HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
        if (FAILED(hr))
            return hr;
        std::vector<VARIANT> values(args.size());
        // IDispatch takes arguments last to first: for a call with 1, 2, 3 the array holds 3, 2,
        // 1.
        for (size_t i = 0; i < args.size(); ++i)
            PageValueToVariant(args[args.size() - 1 - i], &values[i]);
        // A property put has to name its value argument with this reserved id. Methods and gets
        // pass no named arguments.
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS params {values.empty() ? nullptr : values.data(), flags == DISPATCH_PROPERTYPUT ? &put : nullptr,
                           UINT(values.size()), flags == DISPATCH_PROPERTYPUT ? 1u : 0u};
        VARIANT answer;
        VariantInit(&answer);
        UINT argError = 0;
        hr = dispatch_->Invoke(id, IID_NULL, 0, flags, &params, result ? &answer : nullptr, nullptr, &argError);
        if (result)
            *result = VariantToPageValue(answer);
        // The caller owns both the answer and the arguments under Automation rules, so the strings
        // made for the call are freed here. The answer is converted before it is cleared.
        VariantClear(&answer);
        for (VARIANT& value : values)
            VariantClear(&value);
        return hr;
    }

    RoadContext context_;
    ElementSpec element_;
    HWND window_ = nullptr;
    IOleObject* object_ = nullptr;
    // Null when the control has no IDispatch; the control then still activates, but script calls
    // fail.
    IDispatch* dispatch_ = nullptr;
    ActiveXSite* site_ = nullptr;
    IConnectionPoint* point_ = nullptr;
    IDispatch* sink_ = nullptr;
    // Identifies the connection made by Advise and is needed to undo it in Destroy.
    DWORD cookie_ = 0;
    bool active_ = false;
    CanUnloadNowFunc canUnloadNow_ = nullptr;
};

}  // namespace

// Only stores the context; no library is loaded until Create is called.
std::unique_ptr<BrowserRoad> MakeActiveXRoad(const RoadContext& context)
{
    return std::make_unique<ActiveXRoad>(context);
}

}  // namespace lumrt::lumpage
