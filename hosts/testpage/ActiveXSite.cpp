// The page's objects around one embedded control.
#include "ActiveXSite.h"

#include "platform/com/OleControl.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <cstdio>

namespace lumrt::lumpage {

namespace {

// Turns UTF-16 into UTF-8, taking the length from the caller so that embedded nulls survive.
std::string Utf8(const char16_t* text, size_t length)
{
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        uint32_t c = text[i];
        // A high surrogate followed by a low one makes a single code point: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80. The bound on i + 1
        // keeps a high surrogate at the end from reading past the text. An unpaired surrogate goes
        // through the three-byte branch.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Turns UTF-8 into UTF-16. The lead byte gives the number of bytes to follow and the first bits of
// the code point; each following byte adds six more. The bytes are not validated.
std::u16string Utf16(const std::string& text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const uint8_t b = uint8_t(text[i]);
        uint32_t c = b;
        int more = 0;
        if (b >= 0xF0) {
            c = b & 0x07;
            more = 3;
        } else if (b >= 0xE0) {
            c = b & 0x0F;
            more = 2;
        } else if (b >= 0xC0) {
            c = b & 0x1F;
            more = 1;
        }
        ++i;
        // The size test ends a sequence that the text cuts short, leaving the bits gathered so
        // far.
        for (; more > 0 && i < text.size(); --more, ++i)
            c = c << 6 | (uint8_t(text[i]) & 0x3F);
        // Code points above 0xFFFF need two units: 0x1F600 less 0x10000 is 0xF600, whose upper ten
        // bits 0x3D give D83D and lower ten 0x200 give DE00.
        if (c >= 0x10000) {
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

// A null BSTR counts as an empty string in Automation, so it is not treated as an error.
std::string BstrUtf8(BSTR text)
{
    return text ? Utf8(text, SysStringLen(text)) : std::string();
}

// The caller owns the new string, and a VARIANT holding it frees it through VariantClear. Passing
// the length keeps embedded nulls, which a plain SysAllocString would cut at.
BSTR NewBstr(const std::string& text)
{
    const std::u16string wide = Utf16(text);
    return SysAllocStringLen(wide.data(), UINT(wide.size()));
}

// IDispatch's four members for objects that are reached only through
// their own interface.
#define LUMPAGE_NO_DISPATCH                                                                                  \
    HRESULT GetTypeInfoCount(UINT* count) override                                                           \
    {                                                                                                        \
        if (count)                                                                                           \
            *count = 0;                                                                                      \
        return S_OK;                                                                                         \
    }                                                                                                        \
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }                              \
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }

// Reference counting shared by the objects below. Each passes itself as Self, so the delete
// reaches the right destructor without a virtual one. Those destructors are private, with this
// class as a friend, so that only the last Release can destroy an object.
template <class Self>
class Counted {
public:
    ULONG AddRefImpl() { return ++count_; }
    ULONG ReleaseImpl()
    {
        // The result is kept in a local because count_ must not be read once the object is
        // deleted.
        const ULONG left = --count_;
        if (left == 0)
            delete static_cast<Self*>(this);
        return left;
    }

private:
    // Starts at one: whoever calls new already owns a reference and must not add another for
    // itself.
    std::atomic<ULONG> count_ {1};
};

// The container, which is also the page's HTML document.
class Document final : public IOleContainer, public IHTMLDocument2, private Counted<Document> {
public:
    explicit Document(Page* page) : page_(page) {}
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // The two bases each carry their own IUnknown. It is always answered through
        // IOleContainer, because COM compares IUnknown pointers to tell whether two interfaces
        // belong to one object.
        if (iid == IID_IUnknown || iid == IID_IOleContainer || iid == IID_IParseDisplayName)
            *object = static_cast<IOleContainer*>(this);
        else if (iid == IID_IHTMLDocument2 || iid == IID_IDispatch)
            *object = static_cast<IHTMLDocument2*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return AddRefImpl(); }
    ULONG Release() override { return ReleaseImpl(); }
    HRESULT ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
    HRESULT EnumObjects(DWORD, IEnumUnknown**) override { return E_NOTIMPL; }
    // Accepts the lock without counting it; the document lives by its references alone.
    HRESULT LockContainer(BOOL) override { return S_OK; }
    LUMPAGE_NO_DISPATCH
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    // Asks the page each time, so the control sees the address as it is at that moment. The string
    // handed out belongs to the control.
    HRESULT get_URL(BSTR* url) override
    {
        if (!url)
            return E_POINTER;
        *url = NewBstr(page_->Url());
        LogLine("page: document.URL -> " + PageValue::String(page_->Url()).LogText());
        return S_OK;
    }
    // Works as get_URL does, with a fresh string from the page on each call.
    HRESULT get_cookie(BSTR* cookie) override
    {
        if (!cookie)
            return E_POINTER;
        *cookie = NewBstr(page_->Cookie());
        LogLine("page: document.cookie -> " + PageValue::String(page_->Cookie()).LogText());
        return S_OK;
    }

private:
    friend class Counted<Document>;
    ~Document() = default;
    // Not owned, so the page has to outlive every reference a control keeps to this document.
    Page* page_;
};

// The element's extended control: its attributes.
class Element final : public IHTMLElement, private Counted<Element> {
public:
    // The site owns its element: the element does not count the site back.
    explicit Element(ActiveXSite* site) : site_(site) {}
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IHTMLElement)
            return E_NOINTERFACE;
        *object = static_cast<IHTMLElement*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return AddRefImpl(); }
    ULONG Release() override { return ReleaseImpl(); }
    LUMPAGE_NO_DISPATCH
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    // Hands the change to the site, which records it on the page and may resize the window. Flags
    // other than 1 are logged but change nothing, and S_OK is returned whatever the page made of
    // the value.
    HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) override
    {
        const std::string attribute = BstrUtf8(name);
        if (flags != 1)
            LogLine("attribute: " + site_->element.id + " " + attribute + " flags " + std::to_string(flags));
        site_->OnAttribute(attribute, VariantToPageValue(value));
        return S_OK;
    }

private:
    friend class Counted<Element>;
    ~Element() = default;
    ActiveXSite* site_;
};

// The param entries, read by name without regard to case.
class ParamBag final : public IPropertyBag, private Counted<ParamBag> {
public:
    explicit ParamBag(const ElementSpec& element) : element_(element) {}
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IPropertyBag)
            return E_NOINTERFACE;
        *object = static_cast<IPropertyBag*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return AddRefImpl(); }
    ULONG Release() override { return ReleaseImpl(); }
    // Gives every parameter as a string, whatever type the control asked for in the variant, so
    // the control converts it. When two names differ only in case, the first entry wins.
    HRESULT Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        if (!name || !value)
            return E_POINTER;
        const std::string wanted = Lower(Utf8(name, std::char_traits<char16_t>::length(name)));
        for (const auto& [param, text] : element_.params)
            if (Lower(param) == wanted) {
                // Frees what the variant held before it is overwritten, so the caller has to pass
                // an initialised one.
                VariantClear(value);
                value->vt = VT_BSTR;
                value->bstrVal = NewBstr(text);
                LogLine("road: activex " + element_.id + " param " + param + " read");
                return S_OK;
            }
        // Tells the control that the parameter is absent, so that it can keep its own default.
        return E_INVALIDARG;
    }
    HRESULT Write(LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }

private:
    friend class Counted<ParamBag>;
    ~ParamBag() = default;
    // Folds only ASCII letters and ignores the locale; the bytes of multi-byte UTF-8 characters
    // pass through unchanged.
    static std::string Lower(std::string text)
    {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return text;
    }
    // A copy, so the bag stays valid if a control keeps it after the load.
    ElementSpec element_;
};

// Receives the control's events and passes them to the page by name. For one event it also carries
// the page function's answer back into a property of the control.
class EventSink final : public IDispatch, private Counted<EventSink> {
public:
    EventSink(Page* page, std::string id, std::vector<std::pair<DISPID, std::string>> names, IDispatch* control)
        : page_(page), id_(std::move(id)), names_(std::move(names)), control_(control)
    {
    }
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // The sink answers any interface it is advised on: it is a
        // dispatch interface whatever its id.
        *object = static_cast<IDispatch*>(this);
        AddRef();
        (void)iid;
        return S_OK;
    }
    ULONG AddRef() override { return AddRefImpl(); }
    ULONG Release() override { return ReleaseImpl(); }
    LUMPAGE_NO_DISPATCH
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // Used when the type information had no name for this id: an unnamed event 7 arrives as
        // event7.
        std::string name = "event" + std::to_string(id);
        for (const auto& [dispid, text] : names_)
            if (dispid == id)
                name = text;
        // Event arguments arrive last to first, so walking the array from its end restores the
        // order the page function expects. The loop tests before it decrements, which keeps the
        // unsigned index from wrapping when there are no arguments.
        std::vector<PageValue> args;
        if (params)
            for (UINT i = params->cArgs; i-- > 0;)
                args.push_back(VariantToPageValue(params->rgvarg[i]));
        // The page is told of every event, while the function call below happens only if the page
        // defines one of that name.
        page_->Event(id_, name, args);
        if (!page_->HasFunction(name))
            return S_OK;
        PageValue answer;
        (void)page_->CallFunction(name, args, &answer);
        // An answer that is not a boolean, such as from a function that returns nothing, leaves
        // the control's property as it was.
        if (name == "beforeexit" && answer.kind == PageValue::Kind::Bool && control_) {
            // The page keeps the application open by clearing handledflag.
            DISPID handled = 20, put = DISPID_PROPERTYPUT;
            LPOLESTR member = const_cast<LPOLESTR>(u"handledflag");
            (void)control_->GetIDsOfNames(IID_NULL, &member, 1, 0, &handled);
            VARIANT flag;
            VariantInit(&flag);
            flag.vt = VT_BOOL;
            // VARIANT_TRUE is -1 and not 1, so the bool is mapped and not assigned directly.
            flag.boolVal = answer.boolValue ? VARIANT_TRUE : VARIANT_FALSE;
            DISPPARAMS call {&flag, &put, 1, 1};
            (void)control_->Invoke(handled, IID_NULL, 0, DISPATCH_PROPERTYPUT, &call, nullptr, nullptr, nullptr);
        }
        return S_OK;
    }

private:
    friend class Counted<EventSink>;
    ~EventSink() = default;
    Page* page_;
    std::string id_;
    std::vector<std::pair<DISPID, std::string>> names_;
    IDispatch* control_;  // not counted: the road holds the control
};

}  // namespace

// Fills a variant that the caller must later clear, since a string is allocated for it. The old
// content is overwritten without being freed, so out has to be new or already cleared. Kinds
// without a case leave it VT_EMPTY.
void PageValueToVariant(const PageValue& value, VARIANT* out)
{
    VariantInit(out);
    switch (value.kind) {
    case PageValue::Kind::Null:
        out->vt = VT_NULL;
        break;
    case PageValue::Kind::Bool:
        out->vt = VT_BOOL;
        out->boolVal = value.boolValue ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case PageValue::Kind::Int:
        out->vt = VT_I4;
        out->lVal = value.intValue;
        break;
    case PageValue::Kind::Double:
        out->vt = VT_R8;
        out->dblVal = value.doubleValue;
        break;
    case PageValue::Kind::String:
        out->vt = VT_BSTR;
        out->bstrVal = NewBstr(value.text);
        break;
    default:
        break;
    }
}

// Works on a private copy, so the control's variant stays untouched and number conversions can be
// done in place.
PageValue VariantToPageValue(const VARIANT& given)
{
    VARIANT value;
    VariantInit(&value);
    // Follows a by-reference variant to its value, so a VT_BYREF boolean reaches the switch as
    // plain VT_BOOL. If that fails there is nothing to convert and the result is void.
    if (FAILED(VariantCopyInd(&value, &given)))
        return PageValue::Void();
    PageValue out;
    switch (value.vt) {
    case VT_NULL:
        out = PageValue::Null();
        break;
    case VT_BOOL:
        // Compares with false and not with VARIANT_TRUE, so a control that stores 1 for true is
        // still understood.
        out = PageValue::Bool(value.boolVal != VARIANT_FALSE);
        break;
    // These types all fit a 32-bit signed integer, so the change to VT_I4 loses nothing. Types
    // without a case, VT_UI4 among them, yield a default PageValue.
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
        if (SUCCEEDED(VariantChangeType(&value, &value, 0, VT_I4)))
            out = PageValue::Int(value.lVal);
        break;
    case VT_R4:
    case VT_R8:
        if (SUCCEEDED(VariantChangeType(&value, &value, 0, VT_R8)))
            out = PageValue::Double(value.dblVal);
        break;
    case VT_BSTR:
        out = PageValue::String(BstrUtf8(value.bstrVal));
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // Only a label goes to the page. The interface pointer is not passed on, and the copy's
        // reference to it is dropped by the clear below.
        out = PageValue::Object("control");
        break;
    default:
        break;
    }
    // Has to follow the switch: it frees the copied string that the VT_BSTR case reads.
    VariantClear(&value);
    return out;
}

ActiveXSite::ActiveXSite(Page* page_, const ElementSpec& element_, HWND window_)
    : page(page_), element(element_), window(window_)
{
}

// Gives up the site's own references only. A document or element that the control still holds
// lives on until the control releases it.
ActiveXSite::~ActiveXSite()
{
    if (document_)
        document_->Release();
    if (extended_)
        extended_->Release();
}

// The site deletes itself at zero, so it must be made with new and never owned by other means.
ULONG ActiveXSite::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

// The site has several bases with an IUnknown each; it always answers IUnknown through
// IOleClientSite to keep one identity. IOleWindow is reached through IOleInPlaceSite, which
// derives from it.
HRESULT ActiveXSite::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
        *object = static_cast<IOleInPlaceSite*>(this);
    else if (iid == IID_IOleControlSite)
        *object = static_cast<IOleControlSite*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

// The out pointer is nulled even on failure, so a caller that looks only at the pointer finds no
// moniker.
HRESULT ActiveXSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

// Makes the document on first request and hands out the same one afterwards, so the control sees a
// single document. The first reference is the site's own and the added one belongs to the caller.
HRESULT ActiveXSite::GetContainer(IOleContainer** container)
{
    if (!container)
        return E_POINTER;
    if (!document_)
        document_ = new Document(page);
    *container = document_;
    document_->AddRef();
    return S_OK;
}

HRESULT ActiveXSite::GetWindow(HWND* out)
{
    if (!out)
        return E_POINTER;
    // The control's window goes into the element's own window.
    *out = window;
    return window ? S_OK : E_FAIL;
}

HRESULT ActiveXSite::OnInPlaceActivate()
{
    LogLine("road: activex " + element.id + " in-place active");
    return S_OK;
}

HRESULT ActiveXSite::OnInPlaceDeactivate()
{
    LogLine("road: activex " + element.id + " in-place inactive");
    return S_OK;
}

// Relative to the element's window, which is the parent given to the control, so left and top are
// 0. If the window cannot be measured the rectangle stays empty.
RECT ActiveXSite::Position() const
{
    RECT client {};
    GetClientRect(window, &client);
    return client;
}

namespace {

// The element's window in the page's client coordinates.
RECT PlaceInPage(HWND window)
{
    RECT rect {};
    ::GetWindowRect(window, &rect);
    // Only the corner is converted; the size is taken from the screen rectangle. A window at
    // 300,250 to 620,490 on screen, in a parent whose client area starts at 100,50, gives 200,200
    // to 520,440.
    POINT origin {rect.left, rect.top};
    ScreenToClient(GetParent(window), &origin);
    return RECT {origin.x, origin.y, origin.x + (rect.right - rect.left), origin.y + (rect.bottom - rect.top)};
}

}  // namespace

// Each out parameter is optional. The control learns that there is no frame object to negotiate
// menus or tool space with, and that it may draw over the whole of the element's window.
HRESULT ActiveXSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                      LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo)
{
    if (frame)
        *frame = nullptr;
    if (document)
        *document = nullptr;
    const RECT place = Position();
    if (position)
        *position = place;
    if (clip)
        *clip = place;
    if (frameInfo) {
        frameInfo->fMDIApp = FALSE;
        // Although no frame interface is given, the top-level window is named here for a control
        // that needs a frame handle.
        frameInfo->hwndFrame = GetAncestor(window, GA_ROOT);
        frameInfo->haccel = nullptr;
        frameInfo->cAccelEntries = 0;
    }
    return S_OK;
}

// Made on first request and then shared, like the document. The element points back to the site
// without counting it; a counted pointer would form a cycle that kept both alive.
HRESULT ActiveXSite::GetExtendedControl(IDispatch** control)
{
    if (!control)
        return E_POINTER;
    if (!extended_)
        extended_ = new Element(this);
    *control = extended_;
    extended_->AddRef();
    return S_OK;
}

// S_FALSE says that the site did not use the key, so the control goes on to handle it itself. The
// message may be null, in which case the log shows 0.
HRESULT ActiveXSite::TranslateAccelerator(MSG* message, DWORD modifiers)
{
    ++translateCalls_;
    LogLine("page: site.TranslateAccelerator(" + std::to_string(message ? message->wParam : 0) + ", " +
            std::to_string(modifiers) + ") -> S_FALSE");
    return S_FALSE;
}

// Called when the control sets an attribute on its element. Every attribute is recorded on the
// page, but only an integer width or height also moves the window; a string such as "640" is
// stored without a resize.
void ActiveXSite::OnAttribute(const std::string& name, const PageValue& value)
{
    (void)page->SetAttribute(element.id, name, value);
    if ((name != "width" && name != "height") || value.kind != PageValue::Kind::Int)
        return;
    // The browser lays the element out again at its new size and tells the
    // control where it is now.
    const RECT place = PlaceInPage(window);
    int width = place.right - place.left, height = place.bottom - place.top;
    (name == "width" ? width : height) = value.intValue;
    // Besides saving work, this ends a loop: a control that sets the same size again from within
    // SetObjectRects comes back here, finds the window already at that size and stops.
    if (width == place.right - place.left && height == place.bottom - place.top)
        return;
    MoveWindow(window, place.left, place.top, width, height, TRUE);
    (void)page->SetStyle(element.id, name, PageValue::Int(value.intValue));
    IOleInPlaceObject* object = nullptr;
    if (control_ && SUCCEEDED(control_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&object)))) {
        // Measured again after the move, and in the element's client coordinates, not the page
        // coordinates used to move the window.
        const RECT now = Position();
        (void)object->SetObjectRects(&now, &now);
        object->Release();
    }
}

// The caller owns the returned reference and releases it after the load.
IPropertyBag* MakeParamBag(Page* page, const ElementSpec& element)
{
    (void)page;
    return new ParamBag(element);
}

// The caller owns the sink's first reference. The control pointer is stored without a count, so it
// has to stay valid for as long as events can arrive; it may be null, and then no answer is
// written back.
IDispatch* MakeEventSink(Page* page, const std::string& elementId, std::vector<std::pair<DISPID, std::string>> names,
                         IDispatch* control)
{
    return new EventSink(page, elementId, std::move(names), control);
}

}  // namespace lumrt::lumpage
