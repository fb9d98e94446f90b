// The browser class's type library, "LumWebBrowserLib": IWebBrowser2's
// members as a dual interface, the event interface with the four events
// the control fires, and the coclass under CLSID_WebBrowser. A host reads
// the class's members and events from it before it makes the control.
#include "BrowserControl_p.h"

#include "WebServer.h"

#include "platform/com/TypeInfo.h"

namespace plat::web {

namespace {

// Builds the browser class's type library as a table of rows and registers it in the process.
// Interface, Events and CoClass each make one row, and Table appends them to the standard rows in
// the order these index values state. The same values link the coclass to its two interfaces and
// pick the type info in LoadBrowserTypeInfo, so the enum and the order in Table have to change
// together.
enum TypeIndex : HREFTYPE {
    // 0-2 are the standard types.
    kInterface = 3,
    kEvents = 4,
    kClass = 5,
};

constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
constexpr USHORT kOptional = PARAMFLAG_FIN | PARAMFLAG_FOPT;

// Navigate and Navigate2 differ only in how the address is passed, as a BSTR or as a VARIANT, so
// the caller gives that shape and the four optional arguments are shared.
std::vector<ComParamRow> NavigateParams(ComTypeShape url)
{
    const ComTypeShape optional {VT_VARIANT, 1};
    return {{u"URL", url},
            {u"Flags", optional, kOptional},
            {u"TargetFrameName", optional, kOptional},
            {u"PostData", optional, kOptional},
            {u"Headers", optional, kOptional}};
}

ComTypeRow Interface()
{
    ComTypeRow row;
    row.name = u"IWebBrowser2";
    row.guid = IID_IWebBrowser2;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    const std::pair<DISPID, const char16_t*> plain[] = {
        {kGoBackId, u"GoBack"}, {kGoForwardId, u"GoForward"}, {kRefreshId, u"Refresh"}, {kStopId, u"Stop"}};
    for (const auto& [id, name] : plain)
        row.funcs.push_back({id, name, INVOKE_FUNC, {VT_HRESULT}, {}});
    row.funcs.push_back({kNavigateId, u"Navigate", INVOKE_FUNC, {VT_HRESULT}, NavigateParams({VT_BSTR})});
    row.funcs.push_back({kNavigate2Id, u"Navigate2", INVOKE_FUNC, {VT_HRESULT}, NavigateParams({VT_VARIANT, 1})});
    // The value is an out parameter marked as the return value, so a script or late-bound caller
    // sees a property that yields it, while the function itself returns an HRESULT.
    row.funcs.push_back({kDocumentId, u"Document", INVOKE_PROPERTYGET, {VT_HRESULT},
                         {{u"value", {VT_DISPATCH, 1}, kRetval}}});
    row.funcs.push_back({kLocationUrlId, u"LocationURL", INVOKE_PROPERTYGET, {VT_HRESULT},
                         {{u"value", {VT_BSTR, 1}, kRetval}}});
    return row;
}

ComTypeRow Events()
{
    ComTypeRow row;
    row.name = u"DWebBrowserEvents2";
    row.guid = DIID_DWebBrowserEvents2;
    row.funcs = {
        {DISPID_TITLECHANGE, u"TitleChange", INVOKE_FUNC, {VT_VOID}, {{u"Text", {VT_BSTR}}}},
        {DISPID_NAVIGATECOMPLETE2, u"NavigateComplete2", INVOKE_FUNC, {VT_VOID},
         {{u"pDisp", {VT_DISPATCH}}, {u"URL", {VT_BSTR}}}},
        {DISPID_DOCUMENTCOMPLETE, u"DocumentComplete", INVOKE_FUNC, {VT_VOID},
         {{u"pDisp", {VT_DISPATCH}}, {u"URL", {VT_BSTR}}}},
        {DISPID_NAVIGATEERROR, u"NavigateError", INVOKE_FUNC, {VT_VOID},
         {{u"pDisp", {VT_DISPATCH}},
          {u"URL", {VT_BSTR}},
          {u"Frame", {VT_BSTR}},
          {u"StatusCode", {VT_I4}},
          {u"Cancel", {VT_BOOL}}}},
    };
    return row;
}

ComTypeRow CoClass()
{
    ComTypeRow row;
    row.kind = TKIND_COCLASS;
    row.name = u"WebBrowser";
    row.guid = CLSID_WebBrowser;
    row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    // The source flag marks the events as an interface the control calls and the host implements.
    // Default together with source is what a host looks for when it wants the class's main event
    // set.
    row.impls = {{kInterface, IMPLTYPEFLAG_FDEFAULT}, {kEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return row;
}

ComTypeLibTable Table()
{
    ComTypeLibTable table;
    table.name = kBrowserTypeLib;
    // The standard rows have to come first: they take indexes 0 to 2, which puts the next three at
    // 3, 4 and 5.
    table.types = ComStandardTypeRows();
    table.types.push_back(Interface());
    table.types.push_back(Events());
    table.types.push_back(CoClass());
    return table;
}

}  // namespace

HRESULT RegisterBrowserTypeLib()
{
    return RegisterInprocTypeLib(Table());
}

// Works whether or not the library was registered before: when the first load fails, it registers
// the table and tries once more. It returns null when that fails too; otherwise the caller owns
// the reference to the type info.
ITypeInfo* LoadBrowserTypeInfo(bool events)
{
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib((u"inproc:" + std::u16string(kBrowserTypeLib)).c_str(), &library))) {
        if (FAILED(RegisterBrowserTypeLib()) ||
            FAILED(LoadTypeLib((u"inproc:" + std::u16string(kBrowserTypeLib)).c_str(), &library)))
            return nullptr;
    }
    ITypeInfo* info = nullptr;
    library->GetTypeInfo(events ? kEvents : kInterface, &info);
    library->Release();
    return info;
}

}  // namespace plat::web
