// The tables of the player control's type library.
#include "PlayerTypeLib_p.h"

#include <utility>

namespace plat::media {

namespace {

// Builds the rows from which the COM layer makes the control's type information, and hands out
// single types from it. Each interface builder starts from Interface and appends function rows,
// mostly through the Add helpers, and PlayerTypeLibTable puts the finished rows behind the
// standard ones. Types refer to one another by their index in that table, so the order of the
// pushes there must agree with TypeIndex. LoadPlayerTypeInfo registers the table and reads a type
// back through LoadTypeLib.
constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

void AddGet(ComTypeRow& row, DISPID id, const char16_t* name, ComTypeShape type)
{
    row.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", type, kRetval}}});
}

// Pushes two rows under one id, told apart by their invoke kind. The put row's parameter carries
// no out flags, as its value goes in.
void AddProperty(ComTypeRow& row, DISPID id, const char16_t* name, ComTypeShape type)
{
    AddGet(row, id, name, type);
    row.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", type}}});
}

void AddMethod(ComTypeRow& row, DISPID id, const char16_t* name, std::vector<ComParamRow> params = {})
{
    row.funcs.push_back({id, name, INVOKE_FUNC, {VT_HRESULT}, std::move(params)});
}

ComTypeRow Interface(const char16_t* name, const IID& iid)
{
    ComTypeRow row;
    row.name = name;
    row.guid = iid;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    return row;
}

ComTypeRow Player()
{
    ComTypeRow row = Interface(u"IWMPPlayer4", IID_IWMPPlayer4);
    AddProperty(row, kUrlId, u"URL", {VT_BSTR});
    AddProperty(row, kUiModeId, u"uiMode", {VT_BSTR});
    AddProperty(row, kContextMenuId, u"enableContextMenu", {VT_BOOL});
    AddProperty(row, kStretchId, u"stretchToFit", {VT_BOOL});
    AddProperty(row, kWindowlessId, u"windowlessVideo", {VT_BOOL});
    AddGet(row, kPlayStateId, u"playState", {VT_I4});
    // The last number is the referred type's index in the library's table, not an id: a reordering
    // in PlayerTypeLibTable would make it name another interface.
    AddGet(row, kControlsId, u"controls", {VT_USERDEFINED, 1, kControlsType});
    AddGet(row, kSettingsId, u"settings", {VT_USERDEFINED, 1, kSettingsType});
    row.funcs.push_back({kNewMediaId, u"newMedia", INVOKE_FUNC, {VT_HRESULT},
                         {{u"url", {VT_BSTR}}, {u"media", {VT_USERDEFINED, 2, kMediaType}, kRetval}}});
    AddMethod(row, kCloseId, u"close");
    return row;
}

ComTypeRow Controls()
{
    ComTypeRow row = Interface(u"IWMPControls", IID_IWMPControls);
    AddMethod(row, kPlayId, u"play");
    AddMethod(row, kStopId, u"stop");
    AddMethod(row, kPauseId, u"pause");
    AddMethod(row, kFastReverseId, u"fastReverse");
    AddProperty(row, kPositionId, u"currentPosition", {VT_R8});
    AddGet(row, kCurrentItemId, u"currentItem", {VT_USERDEFINED, 1, kMediaType});
    return row;
}

ComTypeRow Settings()
{
    ComTypeRow row = Interface(u"IWMPSettings", IID_IWMPSettings);
    AddProperty(row, kAutoStartId, u"autoStart", {VT_BOOL});
    AddProperty(row, kMuteId, u"mute", {VT_BOOL});
    AddProperty(row, kVolumeId, u"volume", {VT_I4});
    row.funcs.push_back({kGetModeId, u"getMode", INVOKE_FUNC, {VT_HRESULT},
                         {{u"mode", {VT_BSTR}}, {u"on", {VT_BOOL, 1}, kRetval}}});
    AddMethod(row, kSetModeId, u"setMode", {{u"mode", {VT_BSTR}}, {u"on", {VT_BOOL}}});
    return row;
}

ComTypeRow Media()
{
    ComTypeRow row = Interface(u"IWMPMedia", IID_IWMPMedia);
    AddGet(row, kSourceUrlId, u"sourceURL", {VT_BSTR});
    AddGet(row, kWidthId, u"imageSourceWidth", {VT_I4});
    AddGet(row, kHeightId, u"imageSourceHeight", {VT_I4});
    AddGet(row, kDurationId, u"duration", {VT_R8});
    return row;
}

// Event members return nothing, where the members of the interfaces return an HRESULT.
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
    // The order counts: a host that asks the class for implemented type 1 gets the event
    // interface, and type 0 is the player.
    row.impls = {{kPlayerType, IMPLTYPEFLAG_FDEFAULT}, {kEventsType, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return row;
}

}  // namespace

ComTypeLibTable PlayerTypeLibTable()
{
    ComTypeLibTable table;
    table.name = kTypeLibName;
    // The three standard rows take the indexes 0 to 2, so Player lands on 3 (kPlayerType) and
    // CoClass on 8 (kClassType). A row put in between shifts the later ones, and TypeIndex must
    // shift with them.
    table.types = ComStandardTypeRows();
    table.types.push_back(Player());
    table.types.push_back(Controls());
    table.types.push_back(Settings());
    table.types.push_back(Media());
    table.types.push_back(Events());
    table.types.push_back(CoClass());
    return table;
}

ITypeInfo* LoadPlayerTypeInfo(HREFTYPE index)
{
    // The static is set on the first call and keeps its result: a failed registration is not tried
    // again, and later calls answer null too.
    static const HRESULT registered = RegisterInprocTypeLib(PlayerTypeLibTable());
    if (FAILED(registered))
        return nullptr;
    std::u16string path = u"inproc:";
    path += kTypeLibName;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(path.c_str(), &library)))
        return nullptr;
    ITypeInfo* info = nullptr;
    library->GetTypeInfo(index, &info);
    // Only the library's reference is given back here; the one on info passes to the caller.
    library->Release();
    return info;
}

}  // namespace plat::media
