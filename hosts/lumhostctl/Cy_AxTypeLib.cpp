// The tables of "LumetraAXLib". The members keep the interface's order: a
// property's put follows its get, except bjson, whose put comes first.
// beforeexit is declared with its two out booleans although it is fired
// without arguments; the page answers through handledflag.
#include "Cy_AxTypeLib.h"

#include "Cy_AxIdentity.h"

namespace lumrt {

namespace {

constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
constexpr USHORT kOut = PARAMFLAG_FOUT;

void AddInheritedMembers(ComTypeRow& row)
{
    const std::pair<MEMBERID, const char16_t*> members[] = {
        {0x60000000, u"QueryInterface"},   {0x60000001, u"AddRef"},      {0x60000002, u"Release"},
        {0x60010000, u"GetTypeInfoCount"}, {0x60010001, u"GetTypeInfo"}, {0x60010002, u"GetIDsOfNames"},
        {0x60010003, u"Invoke"},
    };
    for (const auto& [id, name] : members)
        row.funcs.push_back({id, name, INVOKE_FUNC, {VT_HRESULT}, {}, FUNCFLAG_FRESTRICTED});
}

void AddProperty(ComTypeRow& row, MEMBERID id, const char16_t* name, VARTYPE type)
{
    row.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"pVal", {type, 1}, kRetval}}});
    row.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"newVal", {type}}}});
}

ComTypeRow ControlInterface()
{
    ComTypeRow row;
    row.kind = TKIND_DISPATCH;
    row.name = u"ILumetraAXCtrl";
    row.guid = IID_ILumetraAXCtrl;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    AddInheritedMembers(row);
    AddProperty(row, kAxKey, u"key", VT_BSTR);
    AddProperty(row, kAxCacheDir, u"cachedir", VT_BSTR);
    AddProperty(row, kAxCommThreadCount, u"commthreadcount", VT_I4);
    AddProperty(row, kAxErrorFile, u"errorfile", VT_BSTR);
    AddProperty(row, kAxComponentPath, u"componentpath", VT_BSTR);
    AddProperty(row, kAxAutoSize, u"autosize", VT_BOOL);
    AddProperty(row, kAxCommThreadWaitTime, u"commthreadwaittime", VT_I4);
    AddProperty(row, kAxAutoStart, u"autostart", VT_BOOL);
    AddProperty(row, kAxSplashMessage, u"splashmessage", VT_BSTR);
    AddProperty(row, kAxComponentJSPath, u"componentjspath", VT_BSTR);
    AddProperty(row, kAxFrameworkJSPath, u"frameworkjspath", VT_BSTR);
    row.funcs.insert(row.funcs.end(), {
        {kAxRun, u"run", INVOKE_FUNC, {VT_HRESULT}, {}},
        {kAxQuit, u"quit", INVOKE_FUNC, {VT_HRESULT}, {}},
        {kAxCallScript, u"callscript", INVOKE_FUNC, {VT_HRESULT},
         {{u"bstrExpr", {VT_BSTR}}, {u"pbResult", {VT_BOOL, 1}, kRetval}}},
        {kAxGetVariableValue, u"getvariablevalue", INVOKE_FUNC, {VT_HRESULT},
         {{u"bstrName", {VT_BSTR}}, {u"pvValue", {VT_VARIANT, 1}, kRetval}}},
        {kAxSetVariableValue, u"setvariablevalue", INVOKE_FUNC, {VT_HRESULT},
         {{u"bstrName", {VT_BSTR}}, {u"bstrValue", {VT_BSTR}}, {u"pbResult", {VT_BOOL, 1}, kRetval}}},
        {kAxStop, u"stop", INVOKE_FUNC, {VT_HRESULT}, {}},
        {kAxAddWebInfo, u"addwebinfo", INVOKE_FUNC, {VT_HRESULT}, {}},
    });
    AddProperty(row, kAxHandledFlag, u"handledflag", VT_BOOL);
    row.funcs.push_back({kAxBJson, u"bjson", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"newVal", {VT_BSTR}}}});
    row.funcs.push_back({kAxBJson, u"bjson", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"pVal", {VT_BSTR, 1}, kRetval}}});
    return row;
}

ComTypeRow ControlEvents()
{
    ComTypeRow row;
    row.kind = TKIND_DISPATCH;
    row.name = u"_ILumetraAXCtrlEvents";
    row.guid = DIID__ILumetraAXCtrlEvents;
    row.funcs = {
        {kAxEventLoad, u"load", INVOKE_FUNC, {VT_VOID}, {{u"bstrUrl", {VT_BSTR}}}},
        {kAxEventLoadingGlobalVariables, u"loadingglobalvariables", INVOKE_FUNC, {VT_VOID}, {{u"bstrUrl", {VT_BSTR}}}},
        {kAxEventLoadTypeDefinition, u"loadtypedefinition", INVOKE_FUNC, {VT_VOID}, {{u"bstrUrl", {VT_BSTR}}}},
        {kAxEventError, u"error", INVOKE_FUNC, {VT_VOID}, {{u"bstrErrorCode", {VT_BSTR}}, {u"bstrErrorMsg", {VT_BSTR}}}},
        {kAxEventBeforeExit, u"beforeexit", INVOKE_FUNC, {VT_VOID},
         {{u"pbcloseflag", {VT_BOOL, 1}, kOut}, {u"pbhandledflag", {VT_BOOL, 1}, kOut}}},
        {kAxEventExit, u"exit", INVOKE_FUNC, {VT_VOID}, {}},
        {kAxEventCommunication, u"communication", INVOKE_FUNC, {VT_VOID}, {{u"bStart", {VT_BOOL}}}},
        {kAxEventUserNotify, u"usernotify", INVOKE_FUNC, {VT_VOID}, {{u"nId", {VT_I4}}, {u"bstrMsg", {VT_BSTR}}}},
        {kAxEventAddLog, u"addlog", INVOKE_FUNC, {VT_VOID}, {{u"bstrMsg", {VT_BSTR}}}},
    };
    return row;
}

ComTypeRow ControlClass()
{
    ComTypeRow row;
    row.kind = TKIND_COCLASS;
    row.name = u"LumetraAXCtrl14";
    row.guid = CLSID_LumetraAXCtrl14;
    row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    row.impls = {{kAxTypeInterface, IMPLTYPEFLAG_FDEFAULT},
                 {kAxTypeEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return row;
}

}  // namespace

ComTypeLibTable CyAxTypeLibTable()
{
    ComTypeLibTable table;
    table.name = kAxTypeLibName;
    table.libid = LIBID_LumetraAXLib;
    table.types = {ControlInterface(), ControlEvents(), ControlClass()};
    return table;
}

ITypeInfo* CyAxLoadTypeInfo(HREFTYPE index)
{
    static const HRESULT registered = RegisterInprocTypeLib(CyAxTypeLibTable());
    if (FAILED(registered))
        return nullptr;
    ITypeLib* library = nullptr;
    const std::u16string path = std::u16string(u"inproc:") + kAxTypeLibName;
    if (FAILED(LoadTypeLib(path.c_str(), &library)) || !library)
        return nullptr;
    ITypeInfo* info = nullptr;
    (void)library->GetTypeInfo(index, &info);
    library->Release();
    return info;
}

}  // namespace lumrt
