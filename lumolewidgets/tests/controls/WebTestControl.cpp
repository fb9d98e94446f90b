// The tests' web browser: its history and page model behind IWebBrowser2
// and IDispatch, the document object, the policy it asks, the call log,
// its events and the type library that describes it.
#include "tests/controls/WebTestControl.h"

#include "platform/com/ClassRegistry.h"

#include <cwchar>
#include <utility>

namespace web_test {

namespace {

// Plays a web browser from a table of pages instead of a network. A navigation, called directly or
// through Call, is logged first and may be failed by name; otherwise Open asks the policy, checks
// for unreachable addresses, updates the history and either shows the page or holds it for
// CompleteLoad. Show replaces the document object and then fires the load events at the advised
// sink. The history with its current place, the held loads and the options are the state these
// steps share. The type library built here must be loadable when a control is constructed, since
// the constructor takes its type information from it.
WebTestControl* g_last = nullptr;

constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
constexpr IID kWebEventsIid = DIID_DWebBrowserEvents2;

// These are positions in the table TypeLibTable builds, where the coclass row also uses them as
// references. Moving a row there means changing its value here.
enum TypeIndex : HREFTYPE {
    // 0-2 are the standard types (OLE_COLOR, IFontDisp, IPictureDisp).
    kBrowserInterface = 3,
    kBrowserEvents = 4,
    kBrowserClass = 5,
};

// An optional argument counts as left out in three forms: a null pointer, an empty variant, or the
// error value DISP_E_PARAMNOTFOUND that automation callers pass in place of a skipped argument.
bool Missing(const VARIANT* value)
{
    return !value || value->vt == VT_EMPTY || (value->vt == VT_ERROR && value->scode == DISP_E_PARAMNOTFOUND);
}

// The argument at script position i (DISPPARAMS keep them reversed),
// following one reference; null when not given.
VARIANT* ArgAt(DISPPARAMS& params, UINT i)
{
    const UINT positional = params.cArgs - params.cNamedArgs;
    if (i >= positional)
        return nullptr;
    // Named arguments come first in rgvarg and the positional ones follow, last one first. With
    // cArgs 3 and one named argument, positional is 2: position 0 reads rgvarg[2], position 1
    // reads rgvarg[1], and position 2 has already answered null.
    VARIANT* arg = &params.rgvarg[params.cNamedArgs + positional - 1 - i];
    return arg->vt == (VT_BYREF | VT_VARIANT) ? arg->pvarVal : arg;
}

// A read-only dispatch object of named texts and objects, without type
// information: the document ("title", "URL", "readyState", "body") and its
// body ("innerText").
class PageObject final : public IDispatch {
public:
    struct Member {
        const char16_t* name;
        DISPID id;
        std::u16string text;
        IDispatch* object = nullptr;  // counted
    };
    // Takes over the references held in the members without adding its own; the destructor
    // releases them. The object starts with a count of 1 that belongs to whoever created it.
    explicit PageObject(std::vector<Member> members) : m_members(std::move(members)) { }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch)
            return E_NOINTERFACE;
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override
    {
        const ULONG left = --m_count;
        if (left == 0)
            delete this;
        return left;
    }
    // Reporting no type information sends callers to GetIDsOfNames and Invoke, and GetTypeInfo
    // accordingly refuses every index.
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        // Looks up one name per call. A request with further names, which would be parameter
        // names, is answered as unknown.
        if (count != 1 || !names || !names[0])
            return DISP_E_UNKNOWNNAME;
        // Both sides are lowered before comparing, so "innertext" and "innerText" find the same
        // member.
        const std::u16string asked = LowerOf(names[0]);
        for (const Member& member : m_members)
            if (LowerOf(member.name) == asked) {
                ids[0] = member.id;
                return S_OK;
            }
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (!(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;  // read-only
        for (const Member& member : m_members) {
            if (member.id != id)
                continue;
            // A read without a place for the value still succeeds, provided the member exists.
            if (!result)
                return S_OK;
            if (member.object) {
                result->vt = VT_DISPATCH;
                result->pdispVal = member.object;
                // The variant gets a reference of its own, which the caller drops with
                // VariantClear; the member keeps the one it had.
                member.object->AddRef();
            } else {
                ax_test::ReturnBstr(result, member.text);
            }
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    // Private, so the object can live only on the heap and ends through Release.
    ~PageObject()
    {
        for (Member& member : m_members)
            if (member.object)
                member.object->Release();
    }
    // Lowers A to Z only and leaves other characters as they are, so the result doesn't depend on
    // a locale.
    static std::u16string LowerOf(const char16_t* name)
    {
        std::u16string out(name);
        for (char16_t& unit : out)
            if (unit >= u'A' && unit <= u'Z')
                unit = char16_t(unit - u'A' + u'a');
        return out;
    }
    ULONG m_count = 1;
    std::vector<Member> m_members;
};

// Answers a new document with one reference for the caller. The body's first reference passes into
// the document's member list, so it isn't released here; it goes when the document does.
IDispatch* MakeDocument(const std::u16string& url, const WebPage& page)
{
    auto* body = new PageObject({{u"innerText", kBodyInnerTextId, page.text}});
    return new PageObject({{u"title", kDocTitleId, page.title}, {u"URL", kDocUrlId, url},
        {u"readyState", kDocReadyStateId, u"complete"}, {u"body", kDocBodyId, u"", body}});
}

// The class's factory function. Release gives up the reference from creation, which leaves the one
// QueryInterface added to hold the control when it succeeds.
HRESULT Make(REFIID iid, void** object)
{
    auto* control = new WebTestControl();
    const HRESULT hr = control->QueryInterface(iid, object);
    control->Release();
    return hr;
}

// Registers the library before each load, so a control can be made without RegisterClass having
// run. Answers null when registering, loading or the lookup fails; otherwise the caller owns a
// reference to the type.
ITypeInfo* LoadWebTestTypeInfo(HREFTYPE index)
{
    if (FAILED(RegisterInprocTypeLib(WebTestControl::TypeLibTable())))
        return nullptr;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:WebTestLib", &library)))
        return nullptr;
    ITypeInfo* info = nullptr;
    library->GetTypeInfo(index, &info);
    library->Release();
    return info;
}

// The variant owns a newly allocated string, so each caller has to pass it to VariantClear once
// the event has been fired.
VARIANT TextVariant(const std::u16string& text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = ax_test::NewBstr(text);
    return value;
}

}  // namespace

// --- the type library
// -----------------------------------------------------------------

ComTypeLibTable WebTestControl::TypeLibTable()
{
    ComTypeRow browser;
    browser.name = u"IWebBrowser2";
    browser.guid = IID_IWebBrowser2;
    browser.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    const std::pair<DISPID, const char16_t*> plain[] = {
        {kGoBackId, u"GoBack"}, {kGoForwardId, u"GoForward"}, {kRefreshId, u"Refresh"}, {kStopId, u"Stop"}};
    for (const auto& [id, name] : plain)
        browser.funcs.push_back({id, name, INVOKE_FUNC, {VT_HRESULT}, {}});
    const std::vector<ComParamRow> optional = {{u"Flags", {VT_VARIANT, 1}, PARAMFLAG_FIN | PARAMFLAG_FOPT},
        {u"TargetFrameName", {VT_VARIANT, 1}, PARAMFLAG_FIN | PARAMFLAG_FOPT},
        {u"PostData", {VT_VARIANT, 1}, PARAMFLAG_FIN | PARAMFLAG_FOPT},
        {u"Headers", {VT_VARIANT, 1}, PARAMFLAG_FIN | PARAMFLAG_FOPT}};
    // Navigate and Navigate2 share the four optional parameters. The list is copied into the first
    // row, then only its URL entry is swapped from a string to a variant for the second.
    std::vector<ComParamRow> navigate = {{u"URL", {VT_BSTR}}};
    navigate.insert(navigate.end(), optional.begin(), optional.end());
    browser.funcs.push_back({kNavigateId, u"Navigate", INVOKE_FUNC, {VT_HRESULT}, navigate});
    navigate[0] = {u"URL", {VT_VARIANT, 1}};
    browser.funcs.push_back({kNavigate2Id, u"Navigate2", INVOKE_FUNC, {VT_HRESULT}, navigate});
    browser.funcs.push_back(
        {kDocumentId, u"Document", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_DISPATCH, 1}, kRetval}}});
    browser.funcs.push_back(
        {kLocationUrlId, u"LocationURL", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_BSTR, 1}, kRetval}}});

    ComTypeRow events;
    events.name = u"DWebBrowserEvents2";
    events.guid = kWebEventsIid;
    const ComParamRow disp {u"pDisp", {VT_DISPATCH}};
    const ComParamRow url {u"URL", {VT_VARIANT, 1}};
    // Parameters are listed in script order here, the same order in which the Fire methods give
    // their arguments to FireEvent.
    events.funcs = {
        {DISPID_NAVIGATECOMPLETE2, u"NavigateComplete2", INVOKE_FUNC, {VT_VOID}, {disp, url}},
        {DISPID_DOCUMENTCOMPLETE, u"DocumentComplete", INVOKE_FUNC, {VT_VOID}, {disp, url}},
        {DISPID_TITLECHANGE, u"TitleChange", INVOKE_FUNC, {VT_VOID}, {{u"Text", {VT_BSTR}}}},
        {DISPID_NAVIGATEERROR, u"NavigateError", INVOKE_FUNC, {VT_VOID},
            {disp, url, {u"Frame", {VT_VARIANT, 1}}, {u"StatusCode", {VT_VARIANT, 1}}, {u"Cancel", {VT_BOOL, 1}}}},
    };

    ComTypeRow coclass;
    coclass.kind = TKIND_COCLASS;
    coclass.name = u"WebBrowser";
    coclass.guid = CLSID_WebBrowser;
    coclass.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    coclass.impls = {
        {kBrowserInterface, IMPLTYPEFLAG_FDEFAULT}, {kBrowserEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};

    ComTypeLibTable table;
    table.name = u"WebTestLib";
    // The three standard rows must come first, so that the browser, events and coclass rows get
    // indexes 3, 4 and 5.
    table.types = ComStandardTypeRows();
    table.types.push_back(std::move(browser));
    table.types.push_back(std::move(events));
    table.types.push_back(std::move(coclass));
    return table;
}

// --- the control
// ------------------------------------------------------------------------

WebTestControl::WebTestControl() :
      AxSiteControl(ax_test::SiteKind::Windowed, LoadWebTestTypeInfo(kBrowserInterface), kWebEventsIid),
      options(Options())
{
    // Not counted: the pointer just follows the newest control and doesn't keep it alive.
    g_last = this;
}

WebTestControl::~WebTestControl()
{
    // Only the control that is still the latest clears the pointer. When an older one dies after a
    // newer one was made, Last() goes on answering the newer.
    if (g_last == this)
        g_last = nullptr;
    if (m_document)
        m_document->Release();
    if (policy)
        policy->Release();
}

WebTestControl* WebTestControl::Last()
{
    return g_last;
}

WebOptions& WebTestControl::Options()
{
    static WebOptions options;
    return options;
}

void WebTestControl::RegisterClass()
{
    (void)RegisterInprocTypeLib(TypeLibTable());
    CoRegisterInprocClass(CLSID_WebBrowser, u"Shell.Explorer.2", &Make, u"WebTestLib");
}

// Undoes RegisterClass and puts the shared options back to their defaults, so one test's pages and
// failures don't reach the next.
void WebTestControl::RevokeClass()
{
    CoRevokeInprocClass(CLSID_WebBrowser);
    (void)RevokeInprocTypeLib(u"WebTestLib");
    Options() = WebOptions {};
}

HRESULT WebTestControl::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // Gives one of three answers: E_NOINTERFACE, S_OK with a null pointer, or the real interface.
    // Only the last adds a reference, so the first two leave nothing for the caller to release.
    const auto answer = [&](Answer how, void* face) {
        *object = nullptr;
        if (how == Answer::Refuse)
            return E_NOINTERFACE;
        if (how == Answer::Empty)
            return S_OK;
        *object = face;
        AddRef();
        return S_OK;
    };
    if (iid == IID_IWebBrowser2)
        return answer(options.browser2, static_cast<IWebBrowser2*>(this));
    if (iid == IID_IWebBrowser)
        return answer(options.browser, static_cast<IWebBrowser*>(this));
    if (iid == IID_IUrlPolicyClient)
        return answer(Answer::Give, static_cast<IUrlPolicyClient*>(this));
    // Interfaces other than these three are left to the base class, and the options have no say in
    // them here.
    return AxSiteControl::QueryInterface(iid, object);
}

HRESULT WebTestControl::GetClassID(CLSID* clsid)
{
    *clsid = CLSID_WebBrowser;
    return S_OK;
}

HRESULT WebTestControl::SetUrlPolicy(IHostUrlPolicy* given)
{
    // The new policy is counted before the old one is released. If the host hands over the same
    // object again, it can't drop to zero in between. Null just lets go of the current policy.
    if (given)
        given->AddRef();
    if (policy)
        policy->Release();
    policy = given;
    return S_OK;
}

// The line is recorded before the failure lookup, so a call told to fail still shows in webLog.
// Failures are keyed by the bare name: "Navigate" matches whatever address the line carries.
HRESULT WebTestControl::Log(const std::string& name, const std::string& line)
{
    webLog.push_back(line);
    const auto failure = options.failing.find(name);
    return failure == options.failing.end() ? S_OK : failure->second;
}

// --- loads
// -------------------------------------------------------------------------------

void WebTestControl::Open(const std::u16string& url, bool record)
{
    // Only an exact S_OK allows the address; S_FALSE, though a success code, refuses it. Without a
    // policy nothing but about:blank opens.
    const bool allowed = policy ? policy->AllowUrl(url.c_str()) == S_OK : url == u"about:blank";
    if (!allowed) {
        webLog.push_back("Refused(" + ax_test::AsciiOf(url) + ")");
        (void)FireNavigateError(url, u"", kRefusedStatus);
        return;
    }
    const auto unreachable = options.unreachable.find(url);
    // An address listed as unreachable fires the error with its listed status. Like a refusal, it
    // returns before the history and the current document are touched.
    if (unreachable != options.unreachable.end()) {
        (void)FireNavigateError(url, u"", unreachable->second);
        return;
    }
    if (record) {
        // A new navigation drops the entries ahead of the current place. With history a, b, c and
        // place 0, opening d cuts the list to a, appends d and sets place to 1. Back, forward and
        // refresh pass record as false and keep the list as it is.
        history.resize(size_t(place + 1));
        history.push_back(url);
        place = int(history.size()) - 1;
    }
    // A held load is already in the history; only its document, location and events wait for
    // CompleteLoad.
    if (options.deferLoads)
        m_deferred.push_back(url);
    else
        Show(url);
}

void WebTestControl::Show(const std::u16string& url)
{
    const auto found = options.pages.find(url);
    // Works on a copy of the page, so a handler that changes the options during the events below
    // doesn't alter this load. An address without an entry shows a default page.
    const WebPage page = found == options.pages.end() ? WebPage {} : found->second;
    // A page may name another location, as after a redirect. LocationURL and the document's URL
    // then give that one, while the events carry the address that was asked for.
    location = page.location.empty() ? url : page.location;
    if (m_document)
        m_document->Release();
    // The document is in place before the first event, so a handler reading Document gets the new
    // page.
    m_document = MakeDocument(location, page);
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_DISPATCH;
    // The cast goes through AxTestControl to pick that base's IDispatch. No reference is added, so
    // self must not be cleared afterwards; address owns its string and is.
    self.pdispVal = static_cast<IDispatch*>(static_cast<AxTestControl*>(this));
    VARIANT address = TextVariant(url);
    (void)FireEvent(DISPID_NAVIGATECOMPLETE2, {self, address});
    VariantClear(&address);
    if (!page.title.empty())
        (void)FireTitleChange(page.title);
    // Frames complete in their listed order and the page itself last, so the final
    // DocumentComplete is the one with the page's own address.
    for (const std::u16string& frame : page.frames)
        (void)FireDocumentComplete(frame);
    (void)FireDocumentComplete(url);
}

void WebTestControl::CompleteLoad()
{
    std::vector<std::u16string> held;
    // The list is taken out before anything is shown, because events may start new navigations.
    // Those are held in the emptied m_deferred until the next CompleteLoad, and the loop doesn't
    // see them.
    held.swap(m_deferred);
    for (const std::u16string& url : held)
        Show(url);
}

// --- IWebBrowser and IWebBrowser2
// ------------------------------------------------------

HRESULT WebTestControl::GoBack()
{
    HRESULT hr = Log("GoBack", "GoBack()");
    // Place 0 is the oldest entry, so there is nothing to go back to; the failure comes after the
    // call was logged.
    if (SUCCEEDED(hr) && place <= 0)
        hr = E_FAIL;
    if (SUCCEEDED(hr))
        Open(history[size_t(--place)], false);
    return hr;
}

HRESULT WebTestControl::GoForward()
{
    HRESULT hr = Log("GoForward", "GoForward()");
    // Fails on the newest entry: with three entries and place 2, place + 1 is 3 and nothing lies
    // ahead.
    if (SUCCEEDED(hr) && place + 1 >= int(history.size()))
        hr = E_FAIL;
    if (SUCCEEDED(hr))
        Open(history[size_t(++place)], false);
    return hr;
}

HRESULT WebTestControl::Refresh()
{
    const HRESULT hr = Log("Refresh", "Refresh()");
    // With no current entry a refresh opens nothing but still answers success.
    if (SUCCEEDED(hr) && place >= 0)
        Open(history[size_t(place)], false);
    return hr;
}

HRESULT WebTestControl::Stop()
{
    const HRESULT hr = Log("Stop", "Stop()");
    // Drops the held loads without firing anything. Their history entries stay.
    if (SUCCEEDED(hr))
        m_deferred.clear();
    return hr;
}

HRESULT WebTestControl::Navigate(BSTR url, VARIANT*, VARIANT*, VARIANT*, VARIANT*)
{
    const std::u16string address = ax_test::BstrText(url);
    const HRESULT hr = Log("Navigate", "Navigate(" + ax_test::AsciiOf(address) + ")");
    if (SUCCEEDED(hr))
        Open(address, true);
    // The answer tells only whether the call was accepted. A refused or unreachable address still
    // gives success here and is reported through NavigateError.
    return hr;
}

HRESULT WebTestControl::Navigate2(
    VARIANT* url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData, VARIANT* headersGiven)
{
    const std::u16string address = ax_test::VariantText(url);
    const HRESULT hr = Log("Navigate2", "Navigate2(" + ax_test::AsciiOf(address) + ")");
    // A call told to fail stops here, so the recorded arguments below remain those of the last
    // accepted Navigate2.
    if (FAILED(hr))
        return hr;
    flagsMissing = Missing(flags);
    targetMissing = Missing(targetFrame);
    postType = postData ? postData->vt : VARTYPE(VT_EMPTY);
    // Reset first, so a call without post data doesn't show the bytes of an earlier one.
    postElementType = VT_EMPTY;
    postBytes.clear();
    if (postData && (postData->vt & VT_ARRAY) && postData->parray && SafeArrayGetDim(postData->parray) == 1) {
        SAFEARRAY* array = postData->parray;
        (void)SafeArrayGetVartype(array, &postElementType);
        LONG low = 0, high = -1;
        (void)SafeArrayGetLBound(array, 1, &low);
        (void)SafeArrayGetUBound(array, 1, &high);
        void* data = nullptr;
        // Only a one-dimensional array of bytes is copied; for another element type just the type
        // is recorded. The access locks the array, so each successful one is paired with an
        // unaccess.
        if (postElementType == VT_UI1 && SUCCEEDED(SafeArrayAccessData(array, &data))) {
            // The bounds are inclusive: 0 to 4 gives 5 bytes, and an empty array's 0 to -1 gives
            // 0.
            postBytes.assign(static_cast<const char*>(data), size_t(high - low + 1));
            (void)SafeArrayUnaccessData(array);
        }
    }
    headers = ax_test::VariantText(headersGiven);
    // Opens last, so handlers of the events this fires already find the arguments of this call
    // recorded.
    Open(address, true);
    return hr;
}

HRESULT WebTestControl::get_Document(IDispatch** document)
{
    const HRESULT hr = Log("Document", "Document?");
    if (FAILED(hr))
        return hr;
    *document = m_document;
    // The caller gets its own reference. Before the first page is shown the answer is S_OK with a
    // null document.
    if (m_document)
        m_document->AddRef();
    return S_OK;
}

HRESULT WebTestControl::get_LocationURL(BSTR* url)
{
    const HRESULT hr = Log("LocationURL", "LocationURL?");
    if (SUCCEEDED(hr))
        *url = ax_test::NewBstr(location);
    return hr;
}

// --- IDispatch over the same members
// -------------------------------------------------

HRESULT WebTestControl::Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result)
{
    const bool get = flags & DISPATCH_PROPERTYGET;
    switch (id) {
    case kGoBackId:
        return GoBack();
    case kGoForwardId:
        return GoForward();
    case kRefreshId:
        return Refresh();
    case kStopId:
        return Stop();
    case kNavigateId: {
        // The address may come as another variant type, so it is turned into a temporary string
        // that is freed once Navigate returns.
        BSTR url = ax_test::NewBstr(ax_test::VariantText(ArgAt(params, 0)));
        const HRESULT hr = Navigate(url, ArgAt(params, 1), ArgAt(params, 2), ArgAt(params, 3), ArgAt(params, 4));
        SysFreeString(url);
        return hr;
    }
    case kNavigate2Id:
        return Navigate2(ArgAt(params, 0), ArgAt(params, 1), ArgAt(params, 2), ArgAt(params, 3), ArgAt(params, 4));
    case kDocumentId: {
        // A write or a plain call to this read-only property is turned away before it reaches the
        // log.
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        IDispatch* document = nullptr;
        const HRESULT hr = get_Document(&document);
        // The reference from get_Document moves into result; with no result to take it, it is
        // released instead.
        if (SUCCEEDED(hr) && result) {
            result->vt = VT_DISPATCH;
            result->pdispVal = document;
        } else if (document) {
            document->Release();
        }
        return hr;
    }
    case kLocationUrlId: {
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        BSTR url = nullptr;
        const HRESULT hr = get_LocationURL(&url);
        if (SUCCEEDED(hr) && result) {
            result->vt = VT_BSTR;
            result->bstrVal = url;
        } else {
            // Nobody took the string, so it is freed here; after a failed read url is still null,
            // which SysFreeString accepts.
            SysFreeString(url);
        }
        return hr;
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// --- events
// ------------------------------------------------------------------------------

HRESULT WebTestControl::FireEvent(DISPID id, const std::vector<VARIANT>& args)
{
    if (!sink)
        return E_FAIL;
    // DISPPARAMS want the arguments last first, so {self, address} is sent as {address, self}. The
    // variants are copied as they are, without new references or strings, so the caller still owns
    // and clears what they hold.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    // With no arguments the array pointer is null and the count 0.
    DISPPARAMS params {reversed.empty() ? nullptr : reversed.data(), nullptr, UINT(reversed.size()), 0};
    return sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

HRESULT WebTestControl::FireTitleChange(const std::u16string& title)
{
    VARIANT text = TextVariant(title);
    const HRESULT hr = FireEvent(DISPID_TITLECHANGE, {text});
    VariantClear(&text);
    return hr;
}

HRESULT WebTestControl::FireDocumentComplete(const std::u16string& url)
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_DISPATCH;
    self.pdispVal = static_cast<IDispatch*>(static_cast<AxTestControl*>(this));
    VARIANT address = TextVariant(url);
    const HRESULT hr = FireEvent(DISPID_DOCUMENTCOMPLETE, {self, address});
    VariantClear(&address);
    return hr;
}

HRESULT WebTestControl::FireNavigateError(const std::u16string& url, const std::u16string& frame, int32_t status)
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_DISPATCH;
    self.pdispVal = static_cast<IDispatch*>(static_cast<AxTestControl*>(this));
    VARIANT address = TextVariant(url);
    VARIANT target = TextVariant(frame);
    VARIANT code;
    VariantInit(&code);
    code.vt = VT_I4;
    code.lVal = status;
    VARIANT_BOOL cancelled = VARIANT_FALSE;
    VARIANT cancel;
    VariantInit(&cancel);
    // Cancel is passed by reference so that the sink can write to it. It points at a local, so it
    // is valid only while the event is being fired.
    cancel.vt = VT_BYREF | VT_BOOL;
    cancel.pboolVal = &cancelled;
    const HRESULT hr = FireEvent(DISPID_NAVIGATEERROR, {self, address, target, code, cancel});
    // Only the two texts own memory; the status, the cancel reference and the uncounted self need
    // no clearing.
    VariantClear(&address);
    VariantClear(&target);
    return hr;
}

}  // namespace web_test
