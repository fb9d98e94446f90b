// The launcher control's type library, "LumetraLauncherAXLib" 1.0: the
// dual interface ILumetraLauncher, the event interface
// _ILumetraLauncherEvents and the creatable control class LumetraLauncher.
#include "Cy_QJLauncherIds.h"
#include "Cy_QJLauncherModule_p.h"


namespace {

constexpr HREFTYPE kInterfaceIndex = 0;
constexpr HREFTYPE kEventsIndex = 1;

struct PropertyRow {
    DISPID id;
    const char16_t* name;
    VARTYPE type;
};

// In the interface's order.
constexpr PropertyRow kProperties[] = {
    {DISPID_LL_KEY, u"key", VT_BSTR},
    {DISPID_LL_BJSON, u"bjson", VT_BSTR},
    {DISPID_LL_COMPONENTPATH, u"componentpath", VT_BSTR},
    {DISPID_LL_COMMTHREADCOUNT, u"commthreadcount", VT_I4},
    {DISPID_LL_ERRORFILE, u"errorfile", VT_BSTR},
    {DISPID_LL_ONLYONE, u"onlyone", VT_BOOL},
    {DISPID_LL_GLOBALVALUE, u"globalvalue", VT_BSTR},
    {DISPID_LL_SPLASHIMAGE, u"splashimage", VT_BSTR},
    {DISPID_LL_COMMTHREADWAITTIME, u"commthreadwaittime", VT_I4},
    {DISPID_LL_VERSION, u"version", VT_BSTR},
    {DISPID_LL_SHOWINITERROR, u"showiniterror", VT_BOOL},
    {DISPID_LL_USEWININET, u"usewininet", VT_BOOL},
    {DISPID_LL_ENGINESETUPKEY, u"enginesetupkey", VT_BSTR},
    {DISPID_LL_SPLASHMESSAGE, u"splashmessage", VT_BSTR},
};

ComParamRow In(const char16_t* name, VARTYPE type)
{
    return {name, {type}, PARAMFLAG_FIN};
}
ComParamRow Out(const char16_t* name, VARTYPE type)
{
    return {name, {type, 1}, USHORT(PARAMFLAG_FOUT | PARAMFLAG_FRETVAL)};
}

ComTypeRow InterfaceRow()
{
    ComTypeRow row;
    row.kind = TKIND_DISPATCH;
    row.name = u"ILumetraLauncher";
    row.guid = IID_ILumetraLauncher;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    for (const PropertyRow& property : kProperties) {
        row.funcs.push_back({property.id, property.name, INVOKE_PROPERTYGET, {property.type}, {}, 0});
        row.funcs.push_back({property.id, property.name, INVOKE_PROPERTYPUT, {VT_VOID}, {In(u"newVal", property.type)}, 0});
    }
    const auto method = [&row](DISPID id, const char16_t* name, std::vector<ComParamRow> params) {
        row.funcs.push_back({id, name, INVOKE_FUNC, {VT_VOID}, std::move(params), 0});
    };
    method(DISPID_LL_MAKESHORTCUT, u"makeshortcut",
           {In(u"bstrShortcutName", VT_BSTR), In(u"bstrIconPath", VT_BSTR), In(u"bstrPos", VT_BSTR),
            In(u"bAllUser", VT_BOOL)});
    method(DISPID_LL_LAUNCH, u"launch", {});
    method(DISPID_LL_DOWNLOAD, u"download", {});
    method(DISPID_LL_ADDWEBINFO, u"addwebinfo", {});
    method(DISPID_LL_ISEXISTSHORTCUT, u"isexistshortcut",
           {In(u"bstrShortcutName", VT_BSTR), In(u"bstrPos", VT_BSTR), In(u"bAllUser", VT_BOOL),
            Out(u"bvalRet", VT_BOOL)});
    method(DISPID_LL_GETENGINEVERSION, u"getengineversion", {In(u"bstrEnginkey", VT_BSTR), Out(u"bstrEngineVer", VT_BSTR)});
    method(DISPID_LL_DELETESHORTCUT, u"deleteshortcut",
           {In(u"bstrShortcutName", VT_BSTR), In(u"bstrPos", VT_BSTR), In(u"bAllUser", VT_BOOL),
            Out(u"bvalRet", VT_BOOL)});
    return row;
}

ComTypeRow EventsRow()
{
    ComTypeRow row;
    row.kind = TKIND_DISPATCH;
    row.name = u"_ILumetraLauncherEvents";
    row.guid = DIID__ILumetraLauncherEvents;
    row.funcs.push_back({DISPID_LL_EVENT_ERROR, u"error", INVOKE_FUNC, {VT_VOID},
                         {In(u"nError", VT_I4), In(u"bstrErrorMsg", VT_BSTR)}, 0});
    return row;
}

ComTypeRow ClassRow()
{
    ComTypeRow row;
    row.kind = TKIND_COCLASS;
    row.name = u"LumetraLauncher";
    row.guid = CLSID_LumetraLauncher;
    row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    row.impls = {{kInterfaceIndex, IMPLTYPEFLAG_FDEFAULT}, {kEventsIndex, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return row;
}

}  // namespace

namespace cy_ax {

const ComTypeLibTable& LauncherTypeLibTable()
{
    static const ComTypeLibTable table = [] {
        ComTypeLibTable out;
        out.name = kLauncherTypeLibName;
        out.libid = LIBID_LumetraLauncherAXLib;
        out.types = {InterfaceRow(), EventsRow(), ClassRow()};
        return out;
    }();
    return table;
}

HRESULT LauncherTypeInfo(REFGUID guid, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    // Registering an equal table again changes nothing; after an
    // unregistration this brings the library back for a control still alive.
    (void)RegisterInprocTypeLib(LauncherTypeLibTable());
    ITypeLib* library = nullptr;
    const std::u16string path = std::u16string(u"inproc:") + kLauncherTypeLibName;
    HRESULT hr = LoadTypeLib(path.c_str(), &library);
    if (FAILED(hr))
        return hr;
    hr = library->GetTypeInfoOfGuid(guid, info);
    library->Release();
    return hr;
}

}  // namespace cy_ax
