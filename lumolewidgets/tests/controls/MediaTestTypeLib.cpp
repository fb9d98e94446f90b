// The tables of the tests' media player type library: IWMPPlayer4 as a
// dual interface with three of its properties, its source interface with
// the four events the component listens to, and the coclass under the
// media player's class id.
#include "tests/controls/MediaTestTypeLib.h"

#include <utility>

namespace media_test {

namespace {

// Builds the table of a small type library and loads single types back out of it. Three helpers
// each fill one row: the player interface, its event interface and the coclass that ties the two
// together. MediaTestTypeLibTable appends them behind the standard rows, and LoadMediaTestTypeInfo
// registers that table before it asks the loader for a type by index. The coclass refers to the
// other rows by position, so the order of the rows and the TypeIndex values have to change
// together.
constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

ComTypeRow PlayerInterface()
{
    ComTypeRow row;
    row.name = u"IWMPPlayer4";
    row.guid = IID_IWMPPlayer4;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    // A property's read and write rows share one dispatch id and differ in the invoke kind. The
    // read hands its text out through a kRetval parameter, the write takes it in as a plain one.
    for (const auto& [id, name] : {std::pair<DISPID, const char16_t*> {kUrlId, u"URL"}, {kUiModeId, u"uiMode"}}) {
        row.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_BSTR}, kRetval}}});
        row.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", {VT_BSTR}}}});
    }
    row.funcs.push_back({kPlayStateId, u"playState", INVOKE_PROPERTYGET, {VT_HRESULT},
                         {{u"value", {VT_I4}, kRetval}}});
    return row;
}

ComTypeRow Events()
{
    ComTypeRow row;
    row.name = u"_WMPOCXEvents";
    row.guid = DIID_WMPOCXEvents;
    row.funcs = {
        {DISPID_WMPCOREEVENT_PLAYSTATECHANGE, u"PlayStateChange", INVOKE_FUNC, {VT_VOID}, {{u"NewState", {VT_I4}}}},
        {DISPID_WMPCOREEVENT_POSITIONCHANGE, u"PositionChange", INVOKE_FUNC, {VT_VOID},
         {{u"oldPosition", {VT_R8}}, {u"newPosition", {VT_R8}}}},
        {DISPID_WMPCOREEVENT_ERROR, u"Error", INVOKE_FUNC, {VT_VOID}, {}},
        {DISPID_WMPCOREEVENT_MEDIAERROR, u"MediaError", INVOKE_FUNC, {VT_VOID}, {{u"pMediaObject", {VT_DISPATCH}}}},
    };
    return row;
}

ComTypeRow CoClass()
{
    ComTypeRow row;
    row.kind = TKIND_COCLASS;
    row.name = u"WindowsMediaPlayer";
    row.guid = CLSID_WindowsMediaPlayer;
    row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    row.impls = {{kPlayerInterface, IMPLTYPEFLAG_FDEFAULT}, {kPlayerEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return row;
}

}  // namespace

ComTypeLibTable MediaTestTypeLibTable()
{
    ComTypeLibTable table;
    table.name = u"MediaTestLib";
    // The standard rows take indexes 0 to 2, so the three rows pushed next land on 3, 4 and 5, as
    // TypeIndex says.
    table.types = ComStandardTypeRows();
    table.types.push_back(PlayerInterface());
    table.types.push_back(Events());
    table.types.push_back(CoClass());
    return table;
}

ITypeInfo* LoadMediaTestTypeInfo(HREFTYPE index)
{
    if (FAILED(RegisterInprocTypeLib(MediaTestTypeLibTable())))
        return nullptr;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:MediaTestLib", &library)))
        return nullptr;
    ITypeInfo* info = nullptr;
    // A failed lookup leaves info null, which is then the answer. The library's reference is
    // dropped either way, and the caller releases the type.
    library->GetTypeInfo(index, &info);
    library->Release();
    return info;
}

}  // namespace media_test
